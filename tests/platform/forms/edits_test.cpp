// The special boxes of the screens: the formatted RUT box, the amount and count boxes, the list
// combo with columns, and values set by code raising the control's event as the user's change.
#include "platform/forms/edits.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/keypress.h"
#include "tests/worksheet/money.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// The mask has ten positions, nine % and one ?, while the raw length is 15, so raw data read back
// from this box ends in at least five blanks. Without a parent the caller owns the box, which is
// why the tests wrap it in a unique_ptr.
forms::FormattedEdit* rutBox(QWidget* parent = nullptr) {
    auto* box = new forms::FormattedEdit(parent);
    box->setMask("%%% %%% %%%-?");
    box->setAcceptedChars("0123456789Kk");
    box->setRawLength(15);
    return box;
}

// In the third row only 1, 2, 3 and 4 are accepted: they show as "123 4__ ___-_" and read back as
// four digits and eleven blanks.
TEST(FormsFormattedEdit, TypingFillsTheMaskAndRefusesOtherKeys) {
    std::unique_ptr<forms::FormattedEdit> box(rutBox());
    const struct {
        const char* typed;
        const char* shown;
        const char* raw;
    } cases[] = {
        {"12345678k", "123 456 78k-_", "12345678k      "},
        {"123456789K", "123 456 789-K", "123456789K     "},
        {"1a2-3 x.4", "123 4__ ___-_", "1234           "},  // letters, signs and blanks are refused
        {"", "", "               "},
        {"12345678901", "123 456 789-0", "1234567890     "},  // the mask is full
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // One box serves all the rows, so each starts by emptying it. The row that types nothing
        // shows that an empty box has no text at all, not a mask of underscores, yet still reads
        // as 15 blanks.
        box->clear();
        QTest::keyClicks(box.get(), c.typed);
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_EQ(box->RawData(), c.raw);
    }
    // This builds on the last row, which left 1234567890 in the box; Backspace takes the 0 and its
    // position reads as a blank again.
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    EXPECT_EQ(box->RawData(), "123456789      ");
}

TEST(FormsFormattedEdit, RawDataOfFifteenCharactersFillsThePositions) {
    std::unique_ptr<forms::FormattedEdit> box(rutBox());
    // A blank in the raw data holds its position and shows as an underscore, so the number is not
    // shifted left and reads back unchanged.
    box->setRawData(" 12345678K     ");  // right-aligned in its first ten characters
    EXPECT_EQ(box->text(), "_12 345 678-K");
    EXPECT_EQ(box->RawData(), " 12345678K     ");
    box->setRawData(QString(15, ' '));
    EXPECT_EQ(box->text(), "");
    // The X is refused but its ninth position stays open, so the 1 still lands in the tenth. The
    // five Z lie beyond the mask's ten positions and read back as blanks.
    box->setRawData("98765432X1ZZZZZ");  // what does not fit or is not accepted stays out
    EXPECT_EQ(box->text(), "987 654 32_-1");
    EXPECT_EQ(box->RawData(), "98765432 1     ");
}

// Typed text stays as typed, so "12.5" gets no second decimal; setValue is what writes two. A
// second point is dropped, as is a minus that does not come first.
TEST(FormsAmountEdit, TwoDecimalsAndOnlyNumberKeys) {
    forms::AmountEdit box;
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"12.5", "12.5"}, {"1a2b", "12"}, {"1.2.3", "1.23"}, {"-7", "-7"}, {"7-", "7"}, {" 4,5", "45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        box.clear();
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.text(), c.shown);
    }
    box.setValue(Money("12.5"));
    EXPECT_EQ(box.text(), "12.50");
    EXPECT_EQ(box.Value(), Money("12.5"));
    box.setValue(Money("33.335"));
    EXPECT_EQ(box.text(), "33.34");
}

// What binary floating point gets wrong, through the box: set by code, typed, read back and left.
TEST(FormsAmountEdit, AmountsAreReadAndShownExactly) {
    forms::AmountEdit box;
    const struct {
        const char* set;
        const char* shown;  // two decimals, halves away from zero
    } cases[] = {
        {"2.675", "2.68"},  // 2.67499999... as a double
        {"1.005", "1.01"},  // 1.00499999... as a double
        {"-2.675", "-2.68"},
        {"-0.005", "-0.01"},
        {"0.3", "0.30"},
        {"100000000000000.0001", "100000000000000.00"},
        {"922337203685477.5807", "922337203685477.58"},  // the largest amount
        {"-922337203685477.5808", "-922337203685477.58"},
    };
    // Setting an amount rounds it for good: Value() gives back the two decimals shown, not the
    // four that were set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        box.setValue(Money(c.set));
        EXPECT_EQ(box.text(), c.shown);
        EXPECT_EQ(box.Value(), Money(c.shown));
    }
    // Text set directly is not rounded to two decimals, so Value() reads all four from it.
    box.setText("100000000000000.0001");
    EXPECT_EQ(box.Value(), Money("100000000000000.0001")) << "no digit lost: a double keeps 1e14 only";
    box.setText("0.1");
    EXPECT_EQ(box.Value() + Money("0.2"), Money("0.3"));
    box.setText("abc");
    EXPECT_EQ(box.Value(), Currency()) << "no number reads as 0";
    // The first amount is one ten-thousandth above the largest; with a minus sign the same digits
    // are still accepted, as the table above shows.
    for (const char* large : {"922337203685477.5808", "1000000000000000.0001"}) {
        box.setText(large);
        EXPECT_THROW(box.Value(), CurrencyOverflow) << large << ": an error, never a wrapped or zero amount";
    }
}

TEST(FormsAmountEdit, NoKeyMakesTheAmountTooLarge) {
    forms::AmountEdit box;
    box.setFocus();
    QTest::keyClicks(&box, "9223372036854775");
    EXPECT_EQ(box.text(), "922337203685477") << "the sixteenth digit would not fit";
    QTest::keyClicks(&box, ".58079");
    EXPECT_EQ(box.text(), "922337203685477.5807");
    // The box is at its limit here, so a check on the old text plus the new digit would refuse the
    // 1.
    box.selectAll();
    QTest::keyClicks(&box, "12");
    EXPECT_EQ(box.text(), "12") << "a digit replacing the selection is judged on what it leaves";
}

TEST(FormsCountEdit, DigitsOnly) {
    forms::CountEdit box;
    QTest::keyClicks(&box, "1x-2 .3");
    EXPECT_EQ(box.text(), "123");
    EXPECT_EQ(box.Value(), 123);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Value(), 12);
}

TEST(FormsColumnCombo, ShowsColumnsAndKeepsTheWholeItem) {
    forms::ColumnCombo combo;
    // Widths are separated by semicolons, while the fields of an item may be separated by tabs or
    // semicolons. An item with fewer fields than columns gives just the fields it has.
    combo.setColumnSetting("25;6;5;3;5");
    EXPECT_EQ(combo.ColumnWidths(), (QList<int>{25, 6, 5, 3, 5}));
    forms::AddItem(&combo, "Property\t01/01/2026\tP01\tY\t12:00AM");
    forms::AddItem(&combo, "U01;Anna Wong");
    EXPECT_EQ(forms::ColumnCombo::Fields(forms::List(&combo, 0)),
              (QStringList{"Property", "01/01/2026", "P01", "Y", "12:00AM"}));
    EXPECT_EQ(forms::ColumnCombo::Fields(forms::List(&combo, 1)), (QStringList{"U01", "Anna Wong"}));
    forms::setListIndex(&combo, 0);
    EXPECT_EQ(forms::ListText(&combo), "Property\t01/01/2026\tP01\tY\t12:00AM");
    int dropDowns = 0;
    QObject::connect(&combo, &forms::DropDownCombo::DropDown, [&] { ++dropDowns; });
    combo.show();
    combo.showPopup();
    combo.hidePopup();
    EXPECT_EQ(dropDowns, 1);
}

// Each control's event counted once for one change by code, none for a value that stays.
TEST(FormsValueByCode, RaisesTheEventOnceAsTheUsersChangeWould) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* check = new QCheckBox;
    auto* optA = new QRadioButton;
    auto* optB = new QRadioButton;
    auto* button = new QPushButton;
    auto* combo = new QComboBox;
    // Adding the controls to the layout makes them children of the form, which then deletes them.
    // Sharing a parent is also what makes the two radio buttons exclude each other.
    for (QWidget* w : {static_cast<QWidget*>(check), static_cast<QWidget*>(optA), static_cast<QWidget*>(optB),
                       static_cast<QWidget*>(button), static_cast<QWidget*>(combo)})
        layout->addWidget(w);
    // The items go in before the counter is connected: the first item added to an empty combo
    // moves its index from -1 to 0, which would be counted as well.
    combo->addItems({"a", "b"});
    int checkClicks = 0, aClicks = 0, bClicks = 0, buttonClicks = 0, comboClicks = 0;
    QObject::connect(check, &QCheckBox::clicked, [&] { ++checkClicks; });
    QObject::connect(optA, &QRadioButton::clicked, [&] { ++aClicks; });
    QObject::connect(optB, &QRadioButton::clicked, [&] { ++bClicks; });
    QObject::connect(button, &QPushButton::clicked, [&] { ++buttonClicks; });
    QObject::connect(combo, &QComboBox::currentIndexChanged, [&] { ++comboClicks; });

    forms::setValue(check, 1);
    forms::setValue(check, 1);
    EXPECT_EQ(checkClicks, 1);
    EXPECT_EQ(forms::Value(check), 1);
    // A check box has a third value besides 0 and 1, so going from 1 to 2 is a change and raises a
    // second click.
    forms::setValue(check, 2);
    EXPECT_EQ(forms::Value(check), 2);
    EXPECT_EQ(checkClicks, 2);

    forms::setValue(optA, 1);
    forms::setValue(optB, 1);  // clears A without a Click of A
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 1);
    EXPECT_EQ(forms::Value(optA), 0);

    forms::setValue(button, 1);
    EXPECT_EQ(buttonClicks, 1);

    // The index was already 0 after the filling, so this is a single move from 0 to 1.
    forms::setListIndex(combo, 1);
    EXPECT_EQ(comboClicks, 1);
}

TEST(FormsDefaultButton, TurnsOffAndOn) {
    QPushButton ok;
    forms::setDefaultButton(&ok, true);
    EXPECT_TRUE(forms::isDefaultButton(&ok));
    forms::setDefaultButton(&ok, false);
    EXPECT_FALSE(forms::isDefaultButton(&ok));
}

}  // namespace
}  // namespace koru::test
