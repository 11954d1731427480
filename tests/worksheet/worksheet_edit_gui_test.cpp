// The worksheet on the rating host, its spread's change event wired as the rating screen wires
// it: the user opens amount cells, types into them and saves the worksheet.

#include "common/globals.h"
#include "tests/worksheet/host_fixture.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"
#include "worksheet/griddrill.h"
#include "worksheet/gridedit.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridtotals.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

class WorksheetEditGui : public HostWorksheetTest {
protected:
    void SetUp() override {
        HostWorksheetTest::SetUp();
        if (HasFatalFailure()) return;
        propertyInWork();
        if (HasFatalFailure()) return;
        setWorkInProgress();
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrEnsureUserID = QStringLiteral("tester");
        forms::Grid* spread = host->sprRating;
        const auto all = [](GridRow& r) { r.RateModifyAllowed = r.UserPremiumAllowed = QStringLiteral("A"); };
        loc = addRow("L", 0, 1, 0, 0, 0, [](GridRow& r) { r.Name = "Warehouse"; });
        sect = addRow("S", loc, 1, 1, 0, 0, [](GridRow& r) { r.Name = "Material Damage"; });
        risk = addRow("R", sect, 1, 1, 1, 0, [&](GridRow& r) {
            all(r);
            r.Name = "Buildings";
        });
        fire = addRow("C", risk, 1, 1, 1, 1, [&](GridRow& r) {
            all(r);
            r.Name = "Fire";
        });
        for (qint16 n = 0; n < giGridRowsInUse; ++n) gaGridRows[size_t(n)].Changed = true;
        ASSERT_EQ(GridRefresh(0), kGridOk);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        ASSERT_GT(spread->Rows(), line(fire));
        // Wired once the worksheet is drawn, as the rating screen does after its load.
        QObject::connect(spread, &forms::Grid::Change, spread, [](int col, int row) { GridChangeHandler(row, col); });
    }

    // Clicks the cell, opens it as the double-click event does, and commits the typed text.
    void typeInto(qint16 row, int col, const QString& text) {
        forms::Grid* spread = host->sprRating;
        spread->setLeftCol(col);  // in view
        QApplication::processEvents();
        const QRect cell = spread->CellRect(line(row), col);
        ASSERT_FALSE(cell.isEmpty()) << spread->Rows() << "x" << spread->Cols() << " line " << line(row) << " w "
                                     << spread->ColWidth(col) << " fixed " << spread->FixedRows() << spread->FixedCols();
        // CellRect is in the grid's own coordinates; the click goes to its viewport.
        QTest::mouseClick(spread->viewport(), Qt::LeftButton, {}, cell.center() - spread->viewport()->geometry().topLeft());
        ASSERT_EQ(spread->ActiveRow(), line(row)) << "the click puts the cursor there";
        ASSERT_EQ(spread->ActiveCol(), col);
        // What the spread's double-click event runs.
        ASSERT_EQ(GridDblClickHandler(spread->ActiveRow(), spread->ActiveCol()), kGridOk);
        qint16 pendingRow = 0, pendingCol = 0;
        GridGetPendingCell(pendingRow, pendingCol);
        ASSERT_EQ(pendingRow, line(row)) << "the double-click opens the cell";
        ASSERT_EQ(pendingCol, col);
        ASSERT_EQ(spread->CellType(line(row), col), forms::Grid::CellTypeEdit);
        // The in-place editor commits the typed text into the cell's item, as the user's edit does.
        QTableWidgetItem* item = spread->item(line(row) - spread->FixedRows(), col - spread->FixedCols());
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->flags() & Qt::ItemIsEditable);
        item->setText(text);
    }

    qint16 loc = 0, sect = 0, risk = 0, fire = 0;
};

TEST_F(WorksheetEditGui, TheUserEditsAmountsAndSavesTheWorksheet) {
    typeInto(fire, 9, QStringLiteral("1250.5"));
    EXPECT_EQ(gaGridRows[size_t(fire)].UserPremium, Money("1250.5"));
    EXPECT_TRUE(gaGridRows[size_t(fire)].UserPremiumEntered);
    typeInto(fire, 14, QStringLiteral("15"));
    EXPECT_EQ(gaGridRows[size_t(fire)].AddlPremium, Money("15"));

    // A refused rate shows its box and leaves the stored rate in view.
    typeInto(fire, 7, QStringLiteral("250"));
    EXPECT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(gaGridRows[size_t(fire)].Rate, Money("0"));
    EXPECT_EQ(host->sprRating->TextMatrix(line(fire), 7), "0.0000");

    GridDeferUpdate(false);
    ASSERT_EQ(GridSave(), kGridOk) << boxes->texts().join(" | ").toStdString();
    const auto r = server->sql(QStringLiteral("SELECT level_cd, user_premium_amt, addl_premium_amt FROM twrkgrid "
                                              "WHERE wip_no = '0000000042' ORDER BY loc_no, sect_no, risk_no, cov_no"));
    ASSERT_EQ(r.rows.size(), 5);
    EXPECT_EQ(r.rows[4][0].toString(), "C");
    EXPECT_DOUBLE_EQ(r.rows[4][1].toDouble(), 1250.5);
    EXPECT_DOUBLE_EQ(r.rows[4][2].toDouble(), 15);
    EXPECT_TRUE(host->isEnabled()) << "the screen takes input again";
    for (qint16 n = 0; n < giGridRowsInUse; ++n) EXPECT_FALSE(gaGridRows[size_t(n)].Changed) << n;
}

}  // namespace
}  // namespace koru::test
