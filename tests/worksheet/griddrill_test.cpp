#include "worksheet/griddrill.h"

#include "common/globals.h"
#include "tests/worksheet/host_fixture.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"

#include <memory>

namespace koru::test {
namespace {

// policy; location 1: section 1: risk 1: coverage 1 (rate and premium may be typed, "A")
class GridDrillTest : public HostWorksheetTest {
protected:
    void SetUp() override {
        HostWorksheetTest::SetUp();
        if (HasFatalFailure()) return;
        gaGridRows[0].UserPremiumAllowed = QStringLiteral("A");
        loc = addRow("L", 0, 1, 0, 0, 0);
        sect = addRow("S", loc, 1, 1, 0, 0);
        risk = addRow("R", sect, 1, 1, 1, 0, [](GridRow& r) { r.RateModifyAllowed = r.UserPremiumAllowed = "A"; });
        cov = addRow("C", risk, 1, 1, 1, 1, [](GridRow& r) { r.RateModifyAllowed = r.UserPremiumAllowed = "A"; });
        ASSERT_EQ(GridRefresh(0), kGridOk);
    }
    qint16 doubleClick(qint16 row, int col) {
        host->sprRating->SetActiveCell(col, line(row));
        return GridDblClickHandler(line(row), col);
    }
    bool opened(qint16 row, int col) const {
        qint16 r = 0, c = 0;
        GridGetPendingCell(r, c);
        return r == line(row) && c == col && host->sprRating->CellType(line(row), col) == forms::Grid::CellTypeEdit;
    }

    qint16 loc = 0, sect = 0, risk = 0, cov = 0;
};

TEST_F(GridDrillTest, AmountCellsOpenByTransactionLevelAndPermission) {
    const struct {
        const char* mode;
        const char* endt;
        const char* cancel;
        const char* row;
        int col;
        qint16 result;
        bool opens;
    } cases[] = {
        {"NS", "", "", "cov", 7, kGridOk, true},
        {"NS", "", "", "cov", 14, kGridOk, true},
        {"NS", "", "", "sect", 7, kGridDrillDownRefused, false},  // rates only on risks and coverages
        {"NS", "", "", "cov", 10, kGridOk, false},  // an endorsement premium only in an endorsement
        {"ES", "", "", "cov", 10, kGridOk, true},
        {"ES", "80", "", "cov", 7, kGridOk, false},  // change codes 80 and 81 open no amount
        {"ES", "81", "", "cov", 14, kGridOk, false},
        {"XS", "", "", "cov", 7, kGridOk, false},
        {"XS", "", "", "cov", 14, kGridOk, false},
        {"QS", "", "", "cov", 9, kGridOk, false},
        {"NS", "", "", "policy", 7, kGridOk, false},  // the policy line opens only limits and deductible
        {"NS", "", "", "cov", 12, kGridOk, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 col %4").arg(c.mode, c.endt, c.row).arg(c.col).toStdString());
        GridSetPendingCell(0, 0);
        GridRefresh(0);
        gstrAppMode = QString::fromLatin1(c.mode);
        gstrEndtTypeCd = QString::fromLatin1(c.endt);
        gstrCancelTypeCd = QString::fromLatin1(c.cancel);
        const qint16 row = QLatin1String(c.row) == "cov" ? cov : QLatin1String(c.row) == "sect" ? sect : qint16(0);
        EXPECT_EQ(doubleClick(row, c.col), c.result);
        EXPECT_EQ(opened(row, c.col), c.opens);
    }
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GridDrillTest, ThePolicysReturnPremiumOpensInACancellationOfType011) {
    gstrAppMode = QStringLiteral("XS");
    gstrCancelTypeCd = QStringLiteral("011");
    host->sprRating->SetActiveCell(10, 1);
    EXPECT_EQ(GridDrillDown(0, 10), kGridOk);
    EXPECT_TRUE(opened(0, 10));
}

TEST_F(GridDrillTest, ColumnOneCollapsesAndExpandsARow) {
    EXPECT_EQ(doubleClick(loc, 1), kGridOk);
    EXPECT_TRUE(gaGridLines[size_t(at(loc).Phys)].RolledUp);
    EXPECT_TRUE(host->sprRating->RowHidden(line(sect)));
    EXPECT_TRUE(host->sprRating->RowHidden(line(cov)));
    EXPECT_EQ(doubleClick(loc, 1), kGridOk);
    EXPECT_FALSE(host->sprRating->RowHidden(line(cov)));
    EXPECT_EQ(doubleClick(cov, 1), kGridOk) << "a coverage only beeps";
    EXPECT_EQ(doubleClick(0, 1), kGridOk) << "nothing on the policy line";
    EXPECT_FALSE(gaGridLines[0].RolledUp);
}

TEST_F(GridDrillTest, ADeletedRowOpensNothing) {
    gaGridRows[size_t(cov)].Deleted = true;
    EXPECT_EQ(doubleClick(cov, 7), kGridDrillDownRefused);
    EXPECT_EQ(boxes->boxes().size(), 1);
    EXPECT_FALSE(opened(cov, 7));
    gobjGridSpread = nullptr;
    EXPECT_EQ(GridDblClickHandler(line(cov), 7), kGridNoSpreadForClick);
}

}  // namespace
}  // namespace koru::test
