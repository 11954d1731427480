#include "platform/forms/grid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(Grid, HeadingRowAndColumnKeepTheOldNumbers) {
    forms::Grid g;
    g.setCols(3);
    g.setRows(3);
    g.setTextMatrix(0, 0, "corner");
    g.setTextMatrix(0, 1, "Date");
    g.setTextMatrix(1, 0, ">");
    g.setTextMatrix(2, 2, "cell");
    EXPECT_EQ(g.rowCount(), 2);  // data rows only; row 0 is the header
    EXPECT_EQ(g.horizontalHeaderItem(0)->text(), "Date");
    EXPECT_EQ(g.item(1, 1)->text(), "cell");
    EXPECT_EQ(g.TextMatrix(0, 0), "corner");
    EXPECT_EQ(g.TextMatrix(1, 0), ">");

    // Without a heading column the texts keep their positions.
    g.setFixedCols(0);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(2, 2), "cell");
    EXPECT_EQ(g.TextMatrix(0, 1), "Date");

    g.AddItem("a\tb\tc", 1);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 2), "c");
    EXPECT_EQ(g.TextMatrix(3, 2), "cell");
    g.RemoveItem(1);
    EXPECT_EQ(g.TextMatrix(2, 2), "cell");
    g.RemoveItem(0);  // a heading row is not removed
    EXPECT_EQ(g.Rows(), 3);
}

TEST(Grid, FlexGridRowAndColMoveTheCursorAndFollowTheUser) {
    forms::Grid g;
    g.setCols(4);
    g.setRows(4);
    QSignalSpy sel(&g, &forms::Grid::SelChange);
    g.setRow(2);
    g.setCol(3);
    EXPECT_EQ(g.ActiveRow(), 2);
    EXPECT_EQ(g.ActiveCol(), 3);
    EXPECT_GE(sel.count(), 1);

    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 3);

    // A heading cell is addressed without moving the cursor.
    g.setRow(0);
    g.setText("Heading");
    EXPECT_EQ(g.TextMatrix(0, 3), "Heading");
    EXPECT_EQ(g.ActiveRow(), 1);
}

TEST(Grid, SpreadsheetAddressesCellsApartFromTheActiveCell) {
    forms::Grid g;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(3);
    g.setMaxRows(10);
    EXPECT_EQ(g.Rows(), 11);
    g.SetActiveCell(1, 1);
    g.setRow(7);
    g.setCol(2);
    g.setText("found");
    EXPECT_EQ(g.ActiveRow(), 1);
    g.setAction(forms::Grid::ActionActiveCell);
    EXPECT_EQ(g.ActiveRow(), 7);
    EXPECT_EQ(g.ActiveCol(), 2);
    EXPECT_EQ(g.GetText(2, 7), "found");
}

TEST(Grid, SpreadsheetCellTypesAndLocks) {
    forms::Grid g;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(3);
    g.setMaxRows(2);
    g.setCellType(-1, 1, forms::Grid::CellTypeCheckBox);
    g.setCellType(-1, 2, forms::Grid::CellTypeStaticText);
    g.setCellLocked(2, 3, true);
    g.setMaxRows(3);  // a new row takes its column's type

    g.SetText(1, 3, "1");
    EXPECT_EQ(g.item(2, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(g.GetText(1, 3), "1");
    EXPECT_EQ(g.GetText(1, 1), "0");
    EXPECT_FALSE(g.item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(g.item(0, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(g.item(1, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(g.CellLocked(2, 3));

    g.setCellBackColor(1, 3, 0x0000FF);  // BGR red
    EXPECT_EQ(g.item(0, 2)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(g.CellBackColor(1, 3), 0x0000FF);
    EXPECT_EQ(g.CellBackColor(2, 3), -1);
}

TEST(Grid, TypingInASpreadsheetCellRaisesChangeButCodeDoesNot) {
    forms::Grid g;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(2);
    g.setMaxRows(2);
    g.show();
    QSignalSpy change(&g, &forms::Grid::Change);
    g.SetText(1, 1, "by code");
    // Formats set by code are no change either, whichever cell property they set.
    g.setCellType(1, 2, forms::Grid::CellTypeComboBox);
    g.setTypeComboBoxList(1, 2, "a\tb\t");
    g.setTypeComboBoxEditable(1, 2, true);
    g.setTypeComboBoxCurSel(1, 2, 1);
    g.setTypeMaxEditLen(2, 1, 10);
    g.setTypeFloat(2, 2, {});
    g.setCellLocked(2, 2, false);
    g.setCellType(1, 2, forms::Grid::CellTypeEdit);
    EXPECT_EQ(change.count(), 0);
    g.SetActiveCell(2, 1);
    QTest::keyClicks(&g, "x");
    auto* editor = g.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view commits the edit from its queue
    EXPECT_EQ(g.GetText(2, 1), "x");
    ASSERT_EQ(change.count(), 1);
    EXPECT_EQ(change[0][0].toInt(), 2);
    EXPECT_EQ(change[0][1].toInt(), 1);
}

TEST(Grid, PicturesAlignmentAndWhatTheEditorsAccept) {
    forms::Grid g;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(3);
    g.setMaxRows(2);
    g.show();

    QPixmap plus(8, 8);
    plus.fill(Qt::black);
    g.setCellType(1, 1, forms::Grid::CellTypePicture);
    g.setCellPicture(1, 1, plus);
    EXPECT_EQ(g.CellPicture(1, 1).cacheKey(), plus.cacheKey());
    g.setCellType(1, 1, forms::Grid::CellTypeStaticText);
    EXPECT_TRUE(g.CellPicture(1, 1).isNull()) << "a text cell again shows no picture";

    g.setCellHAlign(1, 2, forms::Grid::HAlignRight);
    EXPECT_EQ(g.CellHAlign(1, 2), forms::Grid::HAlignRight);
    EXPECT_EQ(g.CellHAlign(2, 2), forms::Grid::HAlignLeft);

    // A limit set for the whole column holds for every row, also one added later.
    g.setTypeMaxEditLen(-1, 2, 4);
    g.setMaxRows(3);
    EXPECT_EQ(g.TypeMaxEditLen(3, 2), 4);
    const struct {
        int row, col;
        const char* typed;
        const char* stored;
    } cases[] = {
        {3, 2, "abcdefg", "abcd"},
        {1, 3, "12x3.456", "123.45"},  // a number cell: digits, one point, two decimals
    };
    g.setCellType(1, 3, forms::Grid::CellTypeFloat);
    g.setTypeFloat(1, 3, forms::Grid::FloatFormat{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        g.SetActiveCell(c.col, c.row);
        QTest::keyClicks(&g, QString::fromLatin1(c.typed).left(1));
        auto* editor = g.findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QString::fromLatin1(c.typed).mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor
        EXPECT_EQ(g.GetText(c.col, c.row), c.stored);
    }
}

TEST(Grid, ACancelledEditLeavesTheCellAsItWas) {
    forms::Grid g;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(2);
    g.setMaxRows(1);
    g.SetText(1, 1, "1,000.00");
    g.SetActiveCell(1, 1);
    EXPECT_FALSE(g.CancelEdit()) << "no cell was being edited";
    QTest::keyClicks(&g, "1");
    auto* editor = g.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "300");
    EXPECT_TRUE(g.CancelEdit());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(g.GetText(1, 1), "1,000.00");
    EXPECT_EQ(g.findChild<QLineEdit*>(), nullptr);
    EXPECT_FALSE(g.CancelEdit());
}

TEST(Grid, ComboCellShowsItsChosenEntry) {
    forms::Grid g;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(2);
    g.setMaxRows(1);
    g.setCellType(1, 1, forms::Grid::CellTypeComboBox);
    g.setTypeComboBoxList(1, 1, "Beijing  11\tShanghai  31\t");
    EXPECT_EQ(g.TypeComboBoxCurSel(1, 1), -1);
    const struct {
        int chosen;
        const char* shown;
        int read;
    } cases[] = {{1, "Shanghai  31", 1}, {0, "Beijing  11", 0}, {-1, "", -1}, {2, "", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        g.setTypeComboBoxCurSel(1, 1, c.chosen);
        EXPECT_EQ(g.GetText(1, 1), c.shown);
        EXPECT_EQ(g.TypeComboBoxCurSel(1, 1), c.read);
    }
    // The user's pick in the cell's drop-down is the chosen entry too.
    g.show();
    g.SetActiveCell(1, 1);
    g.editItem(g.item(0, 0));
    auto* editor = g.findChild<QComboBox*>();
    ASSERT_NE(editor, nullptr);
    editor->setCurrentIndex(1);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.TypeComboBoxCurSel(1, 1), 1);

    // Another cell type has no chosen entry, and choosing one writes nothing.
    g.SetText(2, 1, "typed");
    g.setTypeComboBoxCurSel(1, 2, 0);
    EXPECT_EQ(g.TypeComboBoxCurSel(1, 2), -1);
    EXPECT_EQ(g.GetText(2, 1), "typed");
}

// A pick-list cell that also takes typing: what is typed replaces the entry shown, whether the
// cell was opened by a key or otherwise, as in a text cell.
TEST(Grid, TypingIntoAnEditableComboCellReplacesWhatItShows) {
    forms::Grid g;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(1);
    g.setMaxRows(2);
    for (int row : {1, 2}) {
        g.setCellType(row, 1, forms::Grid::CellTypeComboBox);
        g.setTypeComboBoxList(row, 1, "500000\t1000000/1000000\t");
        g.setTypeComboBoxEditable(row, 1, true);
        g.SetText(1, row, "250,000.00");
    }
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    const struct {
        int row;
        bool byKey;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        g.SetActiveCell(1, c.row);
        if (c.byKey) {
            QTest::keyClicks(&g, "4");
        } else {
            g.editItem(g.item(c.row - 1, 0));
        }
        auto* editor = g.findChild<QComboBox*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor->lineEdit(), c.byKey ? "00000" : "400000");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(g.GetText(1, c.row), "400000");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor
    }
}

TEST(Grid, KeyDownSeesVirtualKeysAndMayCancelThem) {
    forms::Grid g;
    g.setCols(3);
    g.setRows(4);
    g.setRow(1);
    g.setCol(1);
    QList<int> seen;
    QObject::connect(&g, &forms::Grid::KeyDown, [&](qint16& key, qint16) {
        seen << key;
        if (key == 40) key = 0;  // Down is cancelled
    });
    QTest::keyClick(&g, Qt::Key_Insert);
    QTest::keyClick(&g, Qt::Key_F2);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(seen, (QList<int>{45, 113, 40}));
    EXPECT_EQ(g.Row(), 1);
}

TEST(Grid, WholeRowSelectionAndGeometryInTwips) {
    forms::Grid g;
    g.setCols(4);
    g.setRows(5);
    g.SetSelection(3, 1, 2, 3);
    EXPECT_EQ(g.SelStartRow(), 2);
    EXPECT_EQ(g.SelEndRow(), 3);
    EXPECT_EQ(g.SelStartCol(), 1);
    EXPECT_EQ(g.SelEndCol(), 3);
    g.setSelStartRow(g.SelEndRow());
    EXPECT_EQ(g.SelStartRow(), 3);

    g.setColWidth(2, 1500);
    EXPECT_EQ(g.ColWidth(2), 1500);
    g.setColWidth(3, 0);
    EXPECT_EQ(g.ColWidth(3), 0);
    g.setRowHidden(2, true);
    EXPECT_TRUE(g.RowHidden(2));
    EXPECT_EQ(g.RowHeight(2), 0);

    g.setReDraw(false);
    EXPECT_FALSE(g.updatesEnabled());
    g.setReDraw(true);
    EXPECT_TRUE(g.updatesEnabled());
}

// A column as wide as a text's cell width is as wide as the view's own fit of that text: the
// text shows whole, not cut short by the cell's margins.
TEST(Grid, ACellWidthForATextIsWhatTheViewsFitGives) {
    forms::Grid g;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(2);
    g.setMaxRows(1);
    for (const char* text : {"22/22/1992", "888888888888", "Limit of Liability/TSI"}) {
        SCOPED_TRACE(text);
        g.setTextMatrix(1, 1, QString::fromLatin1(text));
        g.setTextMatrix(0, 1, QString());
        g.setColWidthToFit(1, 15);
        EXPECT_EQ(g.CellTextWidth(QString::fromLatin1(text)), g.ColWidth(1));
        EXPECT_GT(g.CellTextWidth(QString::fromLatin1(text)), g.fontMetrics().horizontalAdvance(QString::fromLatin1(text)) * 15);
    }
}

// A height grown in twip steps is read back without the pixel rounding adding up.
TEST(Grid, HeightInTwipsScrollBarsAndTheDataCount) {
    forms::Grid g;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(3);
    g.setMaxRows(4);
    g.setHeight(595);
    for (int i = 0; i < 5; ++i) g.setHeight(g.Height() + 7);
    EXPECT_EQ(g.Height(), 630);
    EXPECT_EQ(g.height(), 630 / 15);
    g.setFixedHeight(100);  // a height from elsewhere is the grid's own again
    EXPECT_EQ(g.Height(), 1500);

    const struct {
        int bars;
        Qt::ScrollBarPolicy horizontal, vertical;
    } cases[] = {
        {0, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
        {1, Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff},
        {2, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded},
        {3, Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bars);
        g.setScrollBars(c.bars);
        EXPECT_EQ(g.ScrollBars(), c.bars);
        EXPECT_EQ(g.horizontalScrollBarPolicy(), c.horizontal);
        EXPECT_EQ(g.verticalScrollBarPolicy(), c.vertical);
    }

    // Headings and unticked check boxes are no data; the last row with a text is the count.
    g.setTextMatrix(0, 1, "Caption");
    g.setTextMatrix(4, 0, "heading");
    g.setCellType(4, 2, forms::Grid::CellTypeCheckBox);
    EXPECT_EQ(g.DataRowCnt(), 0);
    g.setTextMatrix(2, 3, "x");
    EXPECT_EQ(g.DataRowCnt(), 2);
    g.setTextMatrix(2, 3, "");
    g.setTextMatrix(1, 1, " ");
    EXPECT_EQ(g.DataRowCnt(), 1);
}

TEST(Grid, BlockLockProtectRowModeAndClear) {
    forms::Grid g;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(4);
    g.setMaxRows(3);
    const auto editable = [&](int row, int col) { return bool(g.item(row - 1, col - 1)->flags() & Qt::ItemIsEditable); };
    // Corners in any order; the rest stays open.
    g.LockBlock(3, 4, 2, 2, true);
    EXPECT_TRUE(g.CellLocked(2, 2));
    EXPECT_TRUE(g.CellLocked(3, 4));
    EXPECT_FALSE(g.CellLocked(1, 2));
    EXPECT_FALSE(g.CellLocked(2, 1));
    EXPECT_FALSE(editable(2, 3));
    EXPECT_TRUE(editable(1, 3));
    // Unprotected, a locked cell takes typing again; protected once more, it refuses it.
    g.setProtect(false);
    EXPECT_TRUE(editable(2, 3));
    EXPECT_TRUE(g.CellLocked(2, 3));
    g.setProtect(true);
    EXPECT_FALSE(editable(2, 3));
    g.LockBlock(1, 1, -1, -1, false);
    EXPECT_FALSE(g.CellLocked(3, 4));

    // Row mode: whole rows, nothing typed; back to normal, the cells edit again.
    g.setOperationMode(forms::Grid::OperationRow);
    EXPECT_EQ(g.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_FALSE(editable(1, 3));
    g.setOperationMode(forms::Grid::OperationNormal);
    EXPECT_TRUE(editable(1, 3));
    // Read-only mode: single cells chosen, none edited.
    g.setOperationMode(forms::Grid::OperationReadOnly);
    EXPECT_EQ(g.OperationMode(), forms::Grid::OperationReadOnly);
    EXPECT_EQ(g.selectionBehavior(), QAbstractItemView::SelectItems);
    EXPECT_FALSE(editable(1, 3));
    g.setOperationMode(forms::Grid::OperationNormal);
    EXPECT_TRUE(editable(1, 3));

    // Clearing the addressed cell takes its picture and text, not its type.
    QPixmap mark(5, 5);
    mark.fill(Qt::red);
    g.setCellType(2, 1, forms::Grid::CellTypePicture);
    g.setCellPicture(2, 1, mark);
    g.SetText(2, 3, "kept");
    g.setRow(2);
    g.setCol(1);
    g.setAction(forms::Grid::ActionClear);
    EXPECT_TRUE(g.CellPicture(2, 1).isNull());
    EXPECT_EQ(g.CellType(2, 1), forms::Grid::CellTypePicture);
    EXPECT_EQ(g.GetText(2, 3), "kept");
}

TEST(Grid, ClickLeaveCellAndRightClickNameTheirCells) {
    forms::Grid g;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(4);
    g.setMaxRows(4);
    g.resize(400, 200);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QSignalSpy clicks(&g, &forms::Grid::Click);
    QSignalSpy rights(&g, &forms::Grid::RightClick);
    QVector<QList<int>> leaves;
    bool refuse = false;
    QObject::connect(&g, &forms::Grid::LeaveCell, &g, [&](int c, int r, int nc, int nr, bool& cancel) {
        leaves.append({c, r, nc, nr});
        cancel = refuse;
    });

    g.SetActiveCell(1, 1);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(3, 2).center() - g.viewport()->pos());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 2);
    EXPECT_EQ(clicks[0][1].toInt(), 3);
    ASSERT_FALSE(leaves.isEmpty());
    EXPECT_EQ(leaves.last(), (QList<int>{1, 1, 2, 3}));

    // A refused leave keeps the cursor where it was.
    refuse = true;
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(4, 4).center() - g.viewport()->pos());
    EXPECT_EQ(leaves.last(), (QList<int>{2, 3, 4, 4}));
    EXPECT_EQ(g.ActiveRow(), 3);
    EXPECT_EQ(g.ActiveCol(), 2);
    refuse = false;

    // The right-click names its cell and the point in twips from the inner corner.
    const QPoint at = g.CellRect(2, 3).center();
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, at - g.viewport()->pos());
    QApplication::sendEvent(g.viewport(), &mouse);
    ASSERT_EQ(rights.size(), 1);
    EXPECT_EQ(rights[0][0].toInt(), 1);
    EXPECT_EQ(rights[0][1].toInt(), 3);
    EXPECT_EQ(rights[0][2].toInt(), 2);
    EXPECT_EQ(rights[0][3].toInt(), (at.x() - g.frameWidth()) * 15);
    EXPECT_EQ(rights[0][4].toInt(), (at.y() - g.frameWidth()) * 15);
    // The menu key: the active cell.
    QContextMenuEvent keys(QContextMenuEvent::Keyboard, QPoint());
    QApplication::sendEvent(&g, &keys);
    ASSERT_EQ(rights.size(), 2);
    EXPECT_EQ(rights[1][0].toInt(), 2);
    EXPECT_EQ(rights[1][1].toInt(), 2);
    EXPECT_EQ(rights[1][2].toInt(), 3);
}

TEST(Grid, AFrozenFirstColumnStaysInViewAndItsClicksAreTheGrids) {
    forms::Grid g;
    g.setObjectName("spread");
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(12);
    g.setMaxRows(30);
    for (int c = 1; c <= 12; ++c) g.setColWidth(c, 80 * 15);
    g.SetText(1, 5, "mark");
    g.setColsFrozen(1);
    g.resize(420, 200);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    auto* overlay = g.findChild<QTableView*>("spread_frozen");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(g.LeftCol(), 2);

    // Sideways by columns: column 1 keeps its place, the first scrolling column starts right of it.
    g.setLeftCol(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.LeftCol(), 5);
    EXPECT_EQ(g.columnViewportPosition(4), 80);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->columnViewportPosition(0), 0);
    EXPECT_EQ(overlay->model()->index(4, 0).data().toString(), "mark");
    // A scroll bar stop between columns goes on to the next column's edge.
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->value() + 10);
    EXPECT_EQ(g.LeftCol(), 6);
    EXPECT_EQ(g.columnViewportPosition(5), 80);

    // Down the rows, the overlay follows.
    g.setTopRow(10);
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay->rowAt(0), g.rowAt(0));
    g.setRowHidden(12, true);
    EXPECT_TRUE(overlay->isRowHidden(11));

    // Clicks on column 1 are the grid's, with the cell.
    QSignalSpy clicks(&g, &forms::Grid::Click);
    QSignalSpy doubles(&g, &forms::Grid::DblClick);
    const QRect cell = overlay->visualRect(overlay->model()->index(12, 0));
    QTest::mouseClick(overlay->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 1);
    EXPECT_EQ(clicks[0][1].toInt(), 13);
    EXPECT_EQ(g.ActiveRow(), 13);
    EXPECT_EQ(g.ActiveCol(), 1);
    EXPECT_EQ(g.LeftCol(), 6);  // choosing a frozen cell scrolls nothing sideways
    QTest::mouseDClick(overlay->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_GE(doubles.size(), 1);
    EXPECT_EQ(doubles.last()[0].toInt(), 1);
    EXPECT_EQ(doubles.last()[1].toInt(), 13);

    // A scrolling cell chosen by code comes out from under the overlay.
    g.SetActiveCell(4, 13);
    EXPECT_GE(g.columnViewportPosition(3), 80);
    g.setColsFrozen(0);
    EXPECT_EQ(g.findChild<QTableView*>("spread_frozen"), nullptr);
}

// A list grid between a box and a button, as a screen lays them out, on an active window.
struct GridBetweenControls {
    GridBetweenControls() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setCols(3);
        grid->setRows(4);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus();
    }
    QDialog window;
    QLineEdit* before = new QLineEdit;
    forms::Grid* grid = new forms::Grid;
    QPushButton* after = new QPushButton("Next");
};

TEST(Grid, AListGridReachedByTheKeysHasAChosenRowAndTabLeavesIt) {
    GridBetweenControls w;
    forms::Grid* g = w.grid;
    QList<std::pair<int, bool>> changes;  // the chosen row at each SelChange, and whether keys made it
    QObject::connect(g, &forms::Grid::SelChange, [&] { changes.append({g->SelStartRow(), g->MovedByKeys()}); });

    QTest::keyClick(w.before, Qt::Key_Tab);
    ASSERT_TRUE(g->hasFocus());
    EXPECT_EQ(g->ActiveRow(), 1);
    EXPECT_EQ(g->SelStartRow(), 1);
    EXPECT_EQ(g->SelEndRow(), 1);
    EXPECT_FALSE(g->selectedRanges().isEmpty()) << "the current row is shown chosen";
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->ActiveRow(), 2);
    EXPECT_EQ(changes, (QList<std::pair<int, bool>>{{1, true}, {2, true}}));
    EXPECT_FALSE(g->MovedByKeys());

    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_TRUE(w.after->hasFocus()) << "Tab leaves a list grid";
    QTest::keyClick(w.after, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(g->hasFocus());
    EXPECT_EQ(g->ActiveRow(), 2) << "coming back keeps the row";

    // Rows set by code are no key move; a grid emptied and filled again is entered on its first row.
    changes.clear();
    g->setRow(3);
    EXPECT_EQ(changes, (QList<std::pair<int, bool>>{{3, false}}));
    w.before->setFocus();
    g->setRows(1);
    g->setRows(3);
    QTest::keyClick(w.before, Qt::Key_Tab);
    EXPECT_EQ(g->ActiveRow(), 1);
    EXPECT_EQ(g->SelStartRow(), 1);
}

TEST(Grid, TabMovesFromCellToCellInASpreadsheet) {
    GridBetweenControls w;
    forms::Grid* g = w.grid;
    g->setGridStyle(forms::Grid::Spreadsheet);
    g->SetActiveCell(1, 1);
    g->setFocus(Qt::TabFocusReason);
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_TRUE(g->hasFocus());
    EXPECT_EQ(g->ActiveCol(), 2);
    EXPECT_EQ(g->ActiveRow(), 1);
}

TEST(Grid, AColumnFittedToItsTextsKeepsItsWidthAtLeastAndAtMostTheLimit) {
    forms::Grid g;
    g.setCols(4);
    g.setRows(2);
    g.setTextMatrix(0, 1, "Contact Person");
    g.setTextMatrix(0, 2, "No");
    g.setTextMatrix(1, 3, QString(200, 'W'));
    g.setColWidthToFit(1, 150);
    g.setColWidthToFit(2, 1500);
    g.setColWidthToFit(3, 1500, 4500);
    EXPECT_GE(g.ColWidth(1), g.horizontalHeader()->fontMetrics().horizontalAdvance("Contact Person") * 15)
        << "a heading is not cut";
    EXPECT_EQ(g.ColWidth(2), 1500) << "a short heading keeps the width given";
    EXPECT_EQ(g.ColWidth(3), 4500) << "a long text is cut at the limit";
    g.setColWidthToFit(3, 0);
    EXPECT_EQ(g.ColWidth(3), 0) << "0 still hides";
}

// Characters typed into an open cell go through KeyPress when the grid asks for it, the key that
// opened the cell once; Backspace keeps its meaning. With frozen columns the edit is the grid's
// alone: the overlay has no part in committing or closing it.
TEST(Grid, AnOpenCellsKeysGoThroughKeyPressWhenAsked) {
    forms::Grid g;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(3);
    g.setMaxRows(2);
    g.setColsFrozen(1);
    g.show();
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { warnings << m; });
    QString passed;
    QObject::connect(&g, &forms::Grid::KeyPress, &g, [&passed](qint16& key) {
        passed += QChar(key);
        if (!QChar(key).isDigit() && key != 8) key = 0;
    });
    const struct {
        bool asked;
        const char* typed;
        const char* kept;  // after a Backspace
        const char* raised;
    } cases[] = {
        {true, "1a23", "12", "1a23"},
        {false, "1a23", "1a2", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        g.setKeyPressWhileEditing(c.asked);
        passed.clear();
        g.SetActiveCell(2, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the editor Tab opened next
        QTest::keyClicks(&g, QString::fromLatin1(c.typed).left(1));
        auto* editor = g.findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QString::fromLatin1(c.typed).mid(1));
        QTest::keyClick(editor, Qt::Key_Backspace);
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(passed, QString::fromLatin1(c.raised));
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(g.GetText(2, 1), QString::fromLatin1(c.kept));
    }
    qInstallMessageHandler(before);
    EXPECT_EQ(warnings.filter("QAbstractItemView"), QStringList());
}

}  // namespace
}  // namespace koru::test
