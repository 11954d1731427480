/*
 * Drives the in-place editing of a grid with real key events. A small screen wires the signals of
 * a grid and the key presses of a text box to the edit functions, which share one set of controls,
 * state and column definitions. A character typed on the grid opens the text box, and Enter checks
 * the text by the column's data type, stores it and moves on. The row tests insert and delete
 * whole rows and answer the message box in advance. The last tests format amounts with the
 * separators held in globals.
 */
#include "common/ui/editgrid.h"
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "platform/forms/keypress.h"
#include "platform/forms/msgbox.h"
#include "tests/support/grid_fixture.h"
#include "tests/support/locale_fixture.h"
#include "tests/worksheet/money.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// A detail screen as the screens wire the kit: columns 1 text, 2 number, 3 date, 4 year, 5 text;
// the grid has a heading row and column.
class EditGridScreen : public QWidget {
public:
    // The order matters: the columns are defined before the editors are initialised from them, the
    // signals are connected after that, and focus is set once the window is active.
    EditGridScreen() {
        resize(700, 300);
        grid = new forms::Grid(this);
        grid->setGeometry(0, 0, 600, 200);
        grid->setCols(6);
        grid->setRows(3);
        box = new QLineEdit(this);
        box->setGeometry(0, 210, 200, 22);
        cancel = new QPushButton("&X", this);
        accept = new QPushButton("&Y", this);
        controls = {nullptr, grid, box, cancel, accept};
        // -1 is the value that grants the right. Another nonzero value such as 1 does not.
        state.InsertAllowed = -1;
        state.DeleteAllowed = -1;
        state.MoveMode = 1;
        // Columns 0 and 6 are not edited in place: 0 is the heading column and 6 lies one past the
        // grid's last column, 5.
        EditGridDefineColumn(columns, 0, kEditNotInPlace, kDataText, 0, "", "", 0);
        EditGridDefineColumn(columns, 1, kEditInTextBox, kDataText, 20, "", "", 0);
        // The first pattern is for the text box and the second for the cell, so the same amount
        // reads 1234.50 while it is edited and 1,234.50 in the grid. 12 is the length limit of the
        // text box.
        EditGridDefineColumn(columns, 2, kEditInTextBox, kDataNumber, 12, "0.00", "##,##0.00", 0);
        EditGridDefineColumn(columns, 3, kEditInTextBox, kDataDate, 10, "", "", 0);
        EditGridDefineColumn(columns, 4, kEditInTextBox, kDataYear, 4, "", "", 0);
        EditGridDefineColumn(columns, 5, kEditInTextBox, kDataText, 20, "", "", 0);
        EditGridDefineColumn(columns, 6, kEditNotInPlace, kDataText, 0, "", "", 0);
        EditGridInitEditors(controls, state, columns);

        // Moving the current cell raises SelChange, which loads the text box. That is why select()
        // alone is enough to prepare an edit.
        QObject::connect(grid, &forms::Grid::SelChange, this, [this] { EditGridSelChange(controls, state, columns); });
        QObject::connect(grid, &forms::Grid::Click, this, [this] { EditGridClick(controls, state, columns); });
        // The key arrives by reference, so the edit functions can change it before the grid goes
        // on with it.
        QObject::connect(grid, &forms::Grid::KeyDown, this,
                         [this](qint16& k, qint16) { EditGridKeyDown(controls, state, columns, k); });
        QObject::connect(grid, &forms::Grid::KeyPress, this,
                         [this](qint16& k) { EditGridKeyPress(controls, state, columns, k); });
        // Once the editor is open the keys go to the text box, so Enter and Esc have to be caught
        // here and not on the grid.
        forms::onKeyPress(box, [this](qint16& k) { EditGridEditorKeyPress(controls, state, columns, k); });
        show();
        activateWindow();
        (void)QTest::qWaitForWindowActive(this);
        // Focus counts only in an active window. Set before the wait, it could leave the hasFocus
        // checks failing.
        grid->setFocus();
    }

    // The move takes two steps, so the cell in the new row and the old column is current for a
    // moment.
    void select(int row, int col) {
        grid->setRow(row);
        grid->setCol(col);
    }
    // The first character goes to the grid, because it is what opens the editor, and the rest to
    // the text box: for "2049" the grid gets "2" and the box "049".
    void typeIntoCell(int row, int col, const QString& text) {
        select(row, col);
        QTest::keyClicks(grid, text.left(1));
        QTest::keyClicks(box, text.mid(1));
    }
    QString cell(int row, int col) const { return grid->TextMatrix(row, col); }
    // Starts at row 1 to leave out the heading row.
    QStringList column1() const {
        QStringList out;
        for (int r = 1; r < grid->Rows(); ++r) out << grid->TextMatrix(r, 1);
        return out;
    }

    // The screen is the Qt parent of these widgets and deletes them.
    forms::Grid* grid;
    QLineEdit* box;
    QPushButton* cancel;
    QPushButton* accept;
    EditGridControls controls;
    EditGridState state;
    EditGridColumns columns;
};

// Sets the separators and message texts and builds a fresh screen for each test.
class EditGridTest : public LocaleTest {
protected:
    void SetUp() override {
        LocaleTest::SetUp();
        // Comes before any check can fail, so that the boxes show the message number in angle
        // brackets, such as "<602>".
        writeGridMessages();
        gstrDecimalSep = ".";
        gstrThousandSep = ",";
        gstrAppTitle = "KORU";
        screen = std::make_unique<EditGridScreen>();
    }
    void TearDown() override {
        // The screen goes first, while everything the base class set up still exists.
        screen.reset();
        LocaleTest::TearDown();
    }
    std::unique_ptr<EditGridScreen> screen;
};

// Calls the store step directly, without the text box. Blanks or an empty text clear a number or
// date cell, and thousand separators in the input are accepted. A refused text gives false, one
// message and an untouched cell.
TEST_F(EditGridTest, StoreCellChecksAndFormatsByDataType) {
    struct Case {
        int col;
        QString text;
        bool stored;
        QString cell;
        QString box;
    };
    const Case cases[] = {
        {1, "free text", true, "free text", ""},
        {2, "1234.5", true, "1,234.50", ""},
        {2, "1,234.5", true, "1,234.50", ""},
        {2, "  ", true, "", ""},
        {2, "12a", false, "old", "<602>"},
        {3, "2/3/2024", true, "2/3/2024", ""},
        {3, "", true, "", ""},
        {3, "not a date", false, "old", "<46>"},
        {4, "2049", true, "2049", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        boxes->clear();
        // The old text makes a refusal visible: a cell that still reads "old" was not written.
        screen->grid->setTextMatrix(1, c.col, "old");
        screen->select(1, c.col);
        EXPECT_EQ(EditGridStoreCell(screen->grid, c.text, screen->columns), c.stored);
        EXPECT_EQ(screen->cell(1, c.col), c.cell);
        // An empty expected text means that no box was shown.
        EXPECT_EQ(boxes->texts().join("|"), c.box);
    }
}

TEST_F(EditGridTest, TypingStartsTheEditAndEnterStoresAndMovesAcross) {
    screen->grid->setTextMatrix(1, 1, "before");
    screen->select(1, 1);
    QTest::keyClick(screen->grid, 'a');
    EXPECT_TRUE(screen->box->isVisible());
    EXPECT_TRUE(screen->box->hasFocus());
    // The typed character replaces the cell's text in the editor. It is not added to "before".
    EXPECT_EQ(screen->box->text(), "a");
    QTest::keyClicks(screen->box, "bc");
    QTest::keyClick(screen->box, Qt::Key_Return);
    EXPECT_EQ(screen->cell(1, 1), "abc");
    EXPECT_EQ(screen->grid->Row(), 1);
    EXPECT_EQ(screen->grid->Col(), 2);
    EXPECT_TRUE(screen->grid->hasFocus());
    // The state has to follow the grid, since later edits work from it.
    EXPECT_EQ(screen->state.CurrentCol, 2);
}

TEST_F(EditGridTest, EnterMovesByTheMoveMode) {
    struct Case {
        qint16 mode;
        int row, col;
        int toRow, toCol;
    };
    // With three rows and six columns the data cells run from 1,1 to 2,5. Mode 1 goes from 1,5 on
    // to 2,1, mode 2 from 2,1 to 1,2, and mode 0 stores the text without moving.
    const Case cases[] = {
        {1, 1, 1, 1, 2},  // across
        {1, 1, 5, 2, 1},  // last column: first data column of the next row
        {1, 2, 5, 2, 5},  // last cell: stays
        {2, 1, 1, 2, 1},  // down
        {2, 2, 1, 1, 2},  // last row: first data row of the next column
        {2, 2, 5, 2, 5},  // last cell: stays
        {0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " from " << c.row << "," << c.col);
        screen->state.MoveMode = c.mode;
        // The cases start in columns 1 and 5, which hold text, so "x" passes the check and the
        // move alone is tested.
        screen->typeIntoCell(c.row, c.col, "x");
        QTest::keyClick(screen->box, Qt::Key_Return);
        EXPECT_EQ(screen->cell(c.row, c.col), "x");
        EXPECT_EQ(screen->grid->Row(), c.toRow);
        EXPECT_EQ(screen->grid->Col(), c.toCol);
    }
}

TEST_F(EditGridTest, NumberCellLoadsIntoTheTextBoxWithTheEditFormat) {
    screen->grid->setTextMatrix(1, 2, "1,234.50");
    screen->select(1, 2);
    // Selecting the cell already fills the text box with the thousand separator removed, though
    // the box stays hidden until an edit starts.
    EXPECT_EQ(screen->box->text(), "1234.50");
    EXPECT_EQ(screen->box->maxLength(), 12);
    EXPECT_FALSE(screen->box->isVisible());

    // F2 opens the editor on the loaded text instead of replacing it. The "x" then spoils the
    // number, so Enter is refused and the editor keeps the focus.
    QTest::keyClick(screen->grid, Qt::Key_F2);
    QTest::keyClicks(screen->box, "x");
    QTest::keyClick(screen->box, Qt::Key_Return);
    EXPECT_EQ(boxes->texts(), QStringList{"<602>"});
    EXPECT_EQ(screen->cell(1, 2), "1,234.50");
    EXPECT_TRUE(screen->box->hasFocus());
}

TEST_F(EditGridTest, YearIsCheckedAsAFourDigitNumber) {
    struct Case {
        QString typed;
        QString cell;  // empty: refused
    };
    // Two digits are completed to four: up to 49 they mean 20xx, from 50 on 19xx. The result must
    // lie from 1900 to 2050, so 2051 and 1899 fail, as do three digits or a letter.
    const Case cases[] = {{"49", "2049"}, {"50", "1950"}, {"1900", "1900"}, {"2050", "2050"},
                          {"2051", ""},   {"1899", ""},   {"195", ""},      {"19x5", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        boxes->clear();
        screen->grid->setTextMatrix(1, 4, "old");
        screen->typeIntoCell(1, 4, c.typed);
        QTest::keyClick(screen->box, Qt::Key_Return);
        if (c.cell.isEmpty()) {
            EXPECT_EQ(boxes->texts(), QStringList{"<1567>"});
            EXPECT_EQ(screen->cell(1, 4), "old");
            // A refused year empties the text box, whereas a refused date stays there to be
            // corrected.
            EXPECT_EQ(screen->box->text(), "");
        } else {
            EXPECT_TRUE(boxes->texts().isEmpty());
            EXPECT_EQ(screen->cell(1, 4), c.cell);
        }
    }
    // An empty year is refused the same way.
    boxes->clear();
    screen->select(1, 4);
    // Backspace on the grid opens the editor with nothing in it, which is how an empty text gets
    // to the check.
    QTest::keyClick(screen->grid, Qt::Key_Backspace);
    QTest::keyClick(screen->box, Qt::Key_Return);
    EXPECT_EQ(boxes->texts(), QStringList{"<1567>"});
}

TEST_F(EditGridTest, InvalidDateKeepsTheTypedTextAndTheEditor) {
    screen->grid->setTextMatrix(1, 3, "1/1/2020");
    // The text has the form of a date, but February has no 30th, so the calendar has to be checked
    // too.
    screen->typeIntoCell(1, 3, "2/30/2024");
    QTest::keyClick(screen->box, Qt::Key_Return);
    EXPECT_EQ(boxes->texts(), QStringList{"<46>"});
    EXPECT_EQ(screen->box->text(), "2/30/2024");
    EXPECT_TRUE(screen->box->hasFocus());
    EXPECT_EQ(screen->cell(1, 3), "1/1/2020");
    EXPECT_EQ(screen->grid->Col(), 3);

    // Corrected, it goes in.
    screen->box->setText("2/28/2024");
    QTest::keyClick(screen->box, Qt::Key_Return);
    EXPECT_EQ(screen->cell(1, 3), "2/28/2024");
}

// The text from before the edit is remembered apart from the cell. That is what lets a cancel work
// even after the new text has been stored.
TEST_F(EditGridTest, EscAndCancelPutBackTheTextBeforeTheEdit) {
    screen->grid->setTextMatrix(1, 1, "kept");
    screen->typeIntoCell(1, 1, "changed");
    QTest::keyClick(screen->box, Qt::Key_Escape);
    EXPECT_EQ(screen->cell(1, 1), "kept");
    EXPECT_EQ(screen->grid->Col(), 1);  // Esc does not move

    screen->typeIntoCell(1, 1, "other");
    // Writes "other" into the cell first, so the cancel cannot simply reread the grid.
    EditGridStoreCell(screen->grid, screen->box->text(), screen->columns);
    EditGridCancelEdit(screen->controls, screen->state, screen->columns);
    EXPECT_EQ(screen->cell(1, 1), "kept");
    EXPECT_EQ(screen->box->text(), "kept");
}

// Adds rows to work on: a heading and r1 to r4 in column 1.
class EditGridRowsTest : public EditGridTest {
protected:
    void SetUp() override {
        EditGridTest::SetUp();
        screen->grid->setRows(5);
        for (int r = 1; r <= 4; ++r) screen->grid->setTextMatrix(r, 1, "r" + QString::number(r));
    }
    // Selects from column 1 to 5, since the row keys act on whole rows alone.
    void pressOnRows(int first, int last, Qt::Key key) {
        screen->grid->SetSelection(first, 1, last, 5);
        QTest::keyClick(screen->grid, key);
    }
};

TEST_F(EditGridRowsTest, InsertAddsAsManyRowsBeforeOrAfterTheSelection) {
    // The answer is queued before the key, because the box opens and is answered while the key is
    // being handled.
    boxes->queueAnswer(forms::vbYes);
    pressOnRows(2, 3, Qt::Key_Insert);
    // Two rows were selected, so two empty ones appear before r2. With No, the selection of r2 and
    // r3 gets two more after r3, which makes nine rows with the heading.
    EXPECT_EQ(screen->column1(), (QStringList{"r1", "", "", "r2", "r3", "r4"}));
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text,
              "<634>\r<635>\t<636>\rNO\tto insert after the current selection\rCancel\tto cancel the opration");
    EXPECT_EQ(boxes->boxes()[0].buttons(), forms::vbYesNoCancel);

    boxes->queueAnswer(forms::vbNo);
    pressOnRows(4, 5, Qt::Key_Insert);
    EXPECT_EQ(screen->column1(), (QStringList{"r1", "", "", "r2", "r3", "", "", "r4"}));

    boxes->queueAnswer(forms::vbCancel);
    pressOnRows(1, 1, Qt::Key_Insert);
    EXPECT_EQ(screen->grid->Rows(), 9);
}

TEST_F(EditGridRowsTest, DeleteRemovesTheSelectedRowsButKeepsOneRow) {
    boxes->queueAnswer(forms::vbYes);
    pressOnRows(2, 3, Qt::Key_Delete);
    EXPECT_EQ(screen->column1(), (QStringList{"r1", "r4"}));
    EXPECT_EQ(boxes->texts(), QStringList{"<601>"});

    boxes->queueAnswer(forms::vbNo);
    pressOnRows(1, 2, Qt::Key_Delete);
    EXPECT_EQ(screen->column1(), (QStringList{"r1", "r4"}));

    boxes->queueAnswer(forms::vbYes);
    // The selection covers both remaining data rows. One of them has to stay, so r1 goes and r4 is
    // kept.
    pressOnRows(1, 2, Qt::Key_Delete);
    EXPECT_EQ(screen->grid->Rows(), 2);
    EXPECT_EQ(screen->column1(), QStringList{"r4"});
}

// No answer is queued, because no box may open: first the rights are missing, then the selection
// leaves out column 5.
TEST_F(EditGridRowsTest, RowKeysNeedTheRightAndWholeRows) {
    screen->state.InsertAllowed = 0;
    screen->state.DeleteAllowed = 1;  // only -1 allows
    pressOnRows(1, 2, Qt::Key_Insert);
    pressOnRows(1, 2, Qt::Key_Delete);
    screen->state.DeleteAllowed = -1;
    screen->grid->SetSelection(1, 1, 2, 4);  // not every column
    QTest::keyClick(screen->grid, Qt::Key_Delete);
    EXPECT_TRUE(boxes->boxes().isEmpty());
    EXPECT_EQ(screen->grid->Rows(), 5);
}

// A 0 in the pattern forces a digit and a # shows one where there is one, so 12.5 is "12.50" with
// "0.00" but "12.5" with "####.##". An empty pattern gives the plain number.
TEST(FormatNumberPattern, PatternsOfTheScreens) {
    gstrDecimalSep = ".";
    gstrThousandSep = ",";
    EXPECT_EQ(FormatNumberPattern(Money("1234.5"), "##,##0.00"), "1,234.50");
    EXPECT_EQ(FormatNumberPattern(Money("1234567.891"), "##,##0.00"), "1,234,567.89");
    EXPECT_EQ(FormatNumberPattern(Currency(), "##,##0.00"), "0.00");
    EXPECT_EQ(FormatNumberPattern(Money("-12.5"), "0.00"), "-12.50");
    EXPECT_EQ(FormatNumberPattern(Money("12.5"), "####.##"), "12.5");
    EXPECT_EQ(FormatNumberPattern(Currency::fromWhole(2049), ""), "2049");
    // The comma and point in a pattern are placeholders. What is shown comes from the globals, so
    // swapping them turns 1,234.50 into 1.234,50 with the same pattern.
    gstrDecimalSep = ",";
    gstrThousandSep = ".";
    EXPECT_EQ(FormatNumberPattern(Money("1234.5"), "##,##0.00"), "1.234,50");
    EXPECT_EQ(standardNumber(Money("-1234567.005")), "-1.234.567,01");
    gstrDecimalSep = ".";
    gstrThousandSep = ",";
    EXPECT_EQ(standardNumber(Money("500000")), "500,000.00");
    EXPECT_EQ(standardNumber(Currency()), "0.00");
    // No fixture resets these globals here, so the test clears them for the ones that follow.
    gstrDecimalSep.clear();
    gstrThousandSep.clear();
}

// The amounts a double shows wrong, through the screens' patterns: halves away from zero, every
// digit of the largest amounts, and the exact text where no pattern is given.
TEST(FormatNumberPattern, AmountsAreShownExactly) {
    gstrDecimalSep = ".";
    gstrThousandSep = ",";
    // As a double, 2.675 lies slightly below the half and would round to 2.67. The amounts with 19
    // digits have more than a double can hold.
    const struct {
        const char* value;
        const char* pattern;
        const char* shown;
    } cases[] = {
        {"2.675", "##,##0.00", "2.68"},
        {"1.005", "0.00", "1.01"},
        {"-2.675", "0.00", "-2.68"},
        {"-0.005", "0.00", "-0.01"},
        {"-0.004", "0.00", "0.00"},  // nothing left to be negative
        {"100000000000000.0001", "#,##0.0000", "100,000,000,000,000.0001"},
        {"922337203685477.5807", "##,##0.00", "922,337,203,685,477.58"},
        {"-922337203685477.5807", "0.00", "-922337203685477.58"},
        {"12.3456", "0.000000", "12.345600"},  // decimals past an amount's four are zeros
        {"100000000000000.0001", "", "100000000000000.0001"},
        {"0.1", "", "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.pattern);
        EXPECT_EQ(FormatNumberPattern(Money(c.value), c.pattern), c.shown);
    }
    // The sum is exactly 0.3, and the places after it are filled with zeros.
    EXPECT_EQ(FormatNumberPattern(Money("0.1") + Money("0.2"), "0.0000000000"), "0.3000000000");
    gstrDecimalSep.clear();
    gstrThousandSep.clear();
}

}  // namespace
}  // namespace koru::test
