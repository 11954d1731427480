// The label help: its binary search over the sorted list, the filter as the user types it, the
// pick handed back and the list in each order.
#include "labels/frmLabelHelp.h"

#include "labels/LabelHelp_cr.h"
#include "tests/labels/labels_fixture.h"
#include "tests/support/qt_print.h"

#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using LabelHelp_cr::ListEntry;
using LabelHelp_cr::SearchEntries;

// With text keys the search ignores case and returns the lowest matching index: three entries
// begin with "client", and 2 is the first of them. A filter that no entry begins with gives -2,
// whether it falls between entries ("Cb"), after the last ("Zz") or before the first ("0").
TEST(LabelHelpSearch, FindsTheFirstEntryThatBeginsWithTheFilter) {
    const QStringList list{ListEntry("7", "Address", ""), ListEntry("12", "Broker", ""), ListEntry("3", "Client", ""),
                           ListEntry("40", "Client Name", ""), ListEntry("41", "Client Type", ""),
                           ListEntry("9", "Zone", "")};
    struct Case {
        const char* filter;
        int index;
    } cases[] = {
        {"a", 0}, {"Address", 0}, {"br", 1}, {"client", 2}, {"Client ", 2} /* its blanks too */, {"Client N", 3}, {"CLIENT T", 4}, {"z", 5},
        {"Cb", -2}, {"Zz", -2}, {"0", -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // Both bounds are inclusive, so hi is 5 for six entries, and each case starts again from
        // the whole list.
        int lo = 0, hi = int(list.size()) - 1;
        EXPECT_EQ(SearchEntries(list, false, LabelHelp_cr::kLabelAt, c.filter, lo, hi), c.index);
    }
}

TEST(LabelHelpSearch, ByNumberFindsTheExactNumber) {
    QStringList list;
    // The numbers must rise by value, not as text: sorted as text, 10000 would stand before 17 and
    // the halving would go the wrong way.
    for (const char* n : {"3", "17", "205", "9999", "10000", "130160"}) list << ListEntry(n, "x", "");
    struct Case {
        const char* filter;
        // A number has to match whole: "1" begins 17 and "20" begins 205, yet both give -2.
        int index;
    } cases[] = {{"3", 0}, {"17", 1}, {"205", 2}, {"9999", 3}, {"10000", 4}, {"130160", 5}, {"1", -2}, {"20", -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        int lo = 0, hi = int(list.size()) - 1;
        EXPECT_EQ(SearchEntries(list, true, LabelHelp_cr::kNumberAt, c.filter, lo, hi), c.index);
    }
    // With one entry lo equals hi from the start, and that entry must still be compared.
    int lo = 0, hi = 0;
    const QStringList one{ListEntry("5", "x", "")};
    EXPECT_EQ(SearchEntries(one, true, LabelHelp_cr::kNumberAt, "5", lo, hi), 0);
}

class LabelHelpTest : public LabelsTest {
protected:
    // gstrLabelHelpText carries the language in and the result out, so it is filled before the
    // screen is made, and again for each opening because the screen overwrites it.
    frmLabelHelp* open(const QString& language) {
        gstrLabelHelpText = LanguageText(language);
        screen = new frmLabelHelp;
        screen->show();
        return screen;
    }
    // Pads the name with blanks to 150 characters.
    static QString LanguageText(const QString& language) { return language.leftJustified(150, u' '); }
    QStringList entries() const {
        QStringList out;
        for (int i = 0; i < screen->lstFind->count(); ++i) out << screen->lstFind->item(i)->text();
        return out;
    }
    // Keys go in one at a time after what the filter already holds, so the screen reacts to each
    // character as it would for a user.
    void type(const QString& text) { QTest::keyClicks(screen->txtFilter, text); }

    // Becomes null once the screen is deleted, which is how the tests see that it has closed.
    QPointer<frmLabelHelp> screen;
};

TEST_F(LabelHelpTest, EnglishListsTheLabelsByTextWithoutTranslations) {
    open("English");
    EXPECT_EQ(screen->windowTitle(), "Labels Help");
    EXPECT_EQ(screen->lblLanguage->text(), "English");
    EXPECT_FALSE(screen->optTranslation->isVisibleTo(screen));
    EXPECT_TRUE(screen->optLabel->isChecked());
    // The order follows the text, not the ids: 101, 205, 102, 100. In English the text fills both
    // columns.
    EXPECT_EQ(entries(), (QStringList{ListEntry("101", "Address", "Address"), ListEntry("205", "Broker", "Broker"),
                                      ListEntry("102", "City", "City"), ListEntry("100", "Client Name", "Client Name")}));
    EXPECT_EQ(gstrLabelHelpText, "0");
}

TEST_F(LabelHelpTest, TheFilterSelectsAndOkHandsThePickBack) {
    open("Chinese");
    EXPECT_TRUE(screen->optTranslation->isVisibleTo(screen));
    // Another language: its translation on the right, the English text on the left.
    EXPECT_EQ(entries().value(3), ListEntry("100", "Client Name", "Kehu Mingcheng"));
    screen->txtFilter->setFocus();
    // City stands before Client Name, so "ci" lands on row 2.
    type("ci");
    EXPECT_EQ(screen->lstFind->currentRow(), 2);
    type("x");  // nothing begins so: the selection stays
    EXPECT_EQ(screen->lstFind->currentRow(), 2);
    QTest::keyClick(screen->txtFilter, Qt::Key_Backspace);
    QTest::keyClick(screen->txtFilter, Qt::Key_Backspace);
    QTest::keyClick(screen->txtFilter, Qt::Key_Backspace);
    EXPECT_EQ(screen->lstFind->currentRow(), 0);  // an empty filter: the first entry
    type("Cl");
    EXPECT_EQ(screen->lstFind->currentRow(), 3);
    QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    // Without this the closed screen would still await its deletion and the pointer below would
    // not be null yet.
    gone();
    EXPECT_FALSE(screen);
    // A leading "1" marks a pick, where "0" means none. Then come the id in 6 characters, the text
    // in 30 with 15 blanks after it, and the translation in 30: 82 characters in all.
    EXPECT_EQ(gstrLabelHelpText, "1100   " + QString("Client Name").leftJustified(30) + QString(15, u' ') +
                                     QString("Kehu Mingcheng").leftJustified(30));
}

TEST_F(LabelHelpTest, ByNumberTheFilterTakesDigitsAndTheListReloadsInOrder) {
    open("English");
    QTest::mouseClick(screen->optLabelID, Qt::LeftButton);
    EXPECT_EQ(screen->lblFilter->text(), "Label Id Filter");
    // The number is right-aligned in the first six characters of an entry, and its text starts at
    // position 6.
    EXPECT_EQ(entries().value(0).left(6), "   100");
    EXPECT_EQ(entries().value(3).left(6), "   205");
    // The letters are dropped as they are typed; "2" and "20" match no id, and "205" then selects
    // row 3.
    type("2a0b5");
    EXPECT_EQ(screen->txtFilter->text(), "205");
    EXPECT_EQ(screen->lstFind->currentRow(), 3);
    type("1234");  // six digits at most
    EXPECT_EQ(screen->txtFilter->text(), "205123");
    // After a filter that found nothing the next click only ends that search; the one after it
    // puts the entry's key in the filter, without a search.
    const auto clickEntry = [&](int row) {
        // The list receives its mouse events on the viewport, and visualItemRect gives its
        // rectangle in the viewport's coordinates.
        QTest::mouseClick(screen->lstFind->viewport(), Qt::LeftButton, {},
                          screen->lstFind->visualItemRect(screen->lstFind->item(row)).center());
    };
    clickEntry(1);
    EXPECT_EQ(screen->txtFilter->text(), "205123");
    clickEntry(2);
    EXPECT_EQ(screen->txtFilter->text(), "102");
    EXPECT_EQ(screen->lstFind->currentRow(), 2);
    // Changing the order empties the filter.
    QTest::mouseClick(screen->optLabel, Qt::LeftButton);
    EXPECT_EQ(screen->txtFilter->text(), "");
    EXPECT_EQ(entries().value(0).mid(6, 7), "Address");
}

TEST_F(LabelHelpTest, OkWithoutAPickSaysSoAndCancelLeavesNothing) {
    open("English");
    QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    // The fixture stores each message as its number in brackets, so this is message 606, and the
    // screen stays open after it.
    EXPECT_EQ(boxes->texts(), QStringList{"<606>"});
    EXPECT_TRUE(screen);
    QTest::keyClick(screen, Qt::Key_Escape);
    gone();
    EXPECT_FALSE(screen);
    EXPECT_EQ(gstrLabelHelpText, "0");
}

TEST_F(LabelHelpTest, MessagesHaveTheirOwnCaption) {
    // The list is read from the database, so its single message has to be there before the help
    // opens.
    server->script({"DELETE FROM tmessage",
                    "INSERT INTO tmessage (message_id, language_id, message_text) VALUES (7, 1, 'It''s done.')"});
    QWidget* entry = forms::createScreen("frmLabelEntry");
    ASSERT_TRUE(entry);
    entry->show();
    // The choice made on the entry screen decides what a help opened afterwards lists, so this
    // click comes before open.
    QTest::mouseClick(entry->findChild<QRadioButton*>("optMessages"), Qt::LeftButton);
    open("English");
    EXPECT_EQ(screen->windowTitle(), "Messages Help");
    EXPECT_EQ(screen->lblLabelID->text(), "Msg Id");
    EXPECT_EQ(entries(), QStringList{ListEntry("7", "It's done.", "It's done.")});
    delete screen;
    delete entry;
}

}  // namespace
}  // namespace koru::test
