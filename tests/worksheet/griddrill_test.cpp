/*
 * Drives the worksheet's double-click handling from outside and checks what it leaves on the
 * spread. The fixture builds a single branch from policy down to coverage. A test then sets the
 * session globals, double-clicks a line and column, and compares the return code, the pending cell
 * and the cell type. The code and the cell are checked apart because a click can return kGridOk
 * and still open nothing. The table-driven tests clear the pending cell and refresh before each
 * case, so that a cell opened by one case can't pass for the next one's.
 */
#include "worksheet/griddrill.h"

#include "common/globals.h"
#include "tests/worksheet/host_fixture.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"

#include <QComboBox>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// policy; location 1: section 1: risk 1: coverage 1 (rate and premium may be typed, "A")
class GridDrillTest : public HostWorksheetTest {
protected:
    // An ASSERT in the base SetUp leaves only that function, so the failure has to be tested here
    // before the store is touched. Each addRow returns the row number that the next call needs as
    // its parent, which fixes the order from location to coverage. The policy is row 0 and is
    // already there.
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
    // The three globals outlive a test. A deductible kind or country left behind would change how
    // the policy's deductible opens in a later one.
    void TearDown() override {
        gstrDeductKind.clear();
        gstrCountryCd.clear();
        gstrPolChangeAuthority.clear();
        HostWorksheetTest::TearDown();
    }
    // Business interruption under the same location: its risk's limits stay closed, and both
    // its section and its risk pick their deductibles from a list.
    void addInterruption() {
        // A failed ASSERT here ends only this helper. The calling test records the failure and
        // carries on.
        sect2 = addRow("S", loc, 1, 2, 0, 0);
        risk2 = addRow("R", sect2, 1, 2, 1, 0);
        ASSERT_EQ(GridRefresh(0), kGridOk);
    }
    // The cell as a pick list: its items, or "closed" / "typed" for the other states.
    QString cellState(qint16 row, int col) const {
        // A cell that isn't the pending one counts as "closed" only if it is static text. For a
        // pending combo box the tab-separated items come first, then whether free typing is
        // allowed: "D-7/\tD-14/\t|list" is two items without typing, and "|free" alone is an empty
        // list that takes typing.
        qint16 r = 0, c = 0;
        GridGetPendingCell(r, c);
        const int type = host->sprRating->CellType(line(row), col);
        if (r != line(row) || c != col) return type == forms::Grid::CellTypeStaticText ? "closed" : "not pending";
        if (type == forms::Grid::CellTypeEdit) return QStringLiteral("typed");
        if (type != forms::Grid::CellTypeComboBox) return QStringLiteral("pending, type %1").arg(type);
        return host->sprRating->TypeComboBoxList(line(row), col) +
               (host->sprRating->TypeComboBoxEditable(line(row), col) ? "|free" : "|list");
    }
    // SetActiveCell takes the column first, while the handler takes the line first.
    qint16 doubleClick(qint16 row, int col) {
        host->sprRating->SetActiveCell(col, line(row));
        return GridDblClickHandler(line(row), col);
    }
    // True only for a pending edit cell. A cell that opened as a pick list gives false, so tests
    // of lists use cellState instead.
    bool opened(qint16 row, int col) const {
        qint16 r = 0, c = 0;
        GridGetPendingCell(r, c);
        return r == line(row) && c == col && host->sprRating->CellType(line(row), col) == forms::Grid::CellTypeEdit;
    }

    // Row numbers in the store, not spread lines; line() converts them. Until addInterruption has
    // run, sect2 and risk2 are 0, which is the policy's row.
    qint16 loc = 0, sect = 0, risk = 0, cov = 0, sect2 = 0, risk2 = 0;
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
        // The reset comes before the case's globals are set, so the refresh still runs under the
        // previous case's mode and only the click sees the new one.
        GridSetPendingCell(0, 0);
        GridRefresh(0);
        gstrAppMode = QString::fromLatin1(c.mode);
        gstrEndtTypeCd = QString::fromLatin1(c.endt);
        gstrCancelTypeCd = QString::fromLatin1(c.cancel);
        // Any name other than "cov" and "sect" falls through to row 0, the policy.
        const qint16 row = QLatin1String(c.row) == "cov" ? cov : QLatin1String(c.row) == "sect" ? sect : qint16(0);
        EXPECT_EQ(doubleClick(row, c.col), c.result);
        EXPECT_EQ(opened(row, c.col), c.opens);
    }
    // Holds for the section's refusal too: it returns kGridDrillDownRefused without a message,
    // unlike the refusal of a deleted row.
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
    // The collapsed state is kept per physical line, not per row, hence the step through Phys.
    // Collapsing the location must hide the whole branch, so the coverage three levels down is
    // checked as well as the section.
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
    // The row is still deleted, yet the result is now the missing-spread code, so that check comes
    // ahead of the one for deletion.
    gobjGridSpread = nullptr;
    EXPECT_EQ(GridDblClickHandler(line(cov), 7), kGridNoSpreadForClick);
}

TEST_F(GridDrillTest, LimitsOpenAsTheElementsLiabilityTypeSays) {
    addInterruption();
    // The row is held as a pointer to the fixture's field, with nullptr for the policy. The last
    // two cases look alike on screen but differ in result: a closed limit returns kGridOk, a
    // location is refused.
    const struct {
        const char* name;
        qint16* row;
        qint16 result;
        const char* state;
    } cases[] = {
        {"risk, list only", &risk, kGridOk, "1000000/2000000\t2500000/5000000\t|list"},
        {"coverage, list or typed", &cov, kGridOk, "500000\t1000000/1000000\t|free"},
        {"section without a type", &sect, kGridOk, "typed"},
        {"policy without a type", nullptr, kGridOk, "typed"},
        {"risk closed", &risk2, kGridOk, "closed"},
        {"location", &loc, kGridDrillDownRefused, "closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridSetPendingCell(0, 0);
        GridRefresh(0);
        const qint16 row = c.row ? *c.row : qint16(0);
        EXPECT_EQ(doubleClick(row, 6), c.result);
        EXPECT_EQ(cellState(row, 6), QString::fromLatin1(c.state));
    }
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // The in-place editor offers the list, and free typing only where the type allows it.
    for (qint16 row : {risk, cov}) {
        GridRefresh(0);
        ASSERT_EQ(doubleClick(row, 6), kGridOk);
        forms::Grid* spread = host->sprRating;
        // Items are numbered from the first cell that isn't fixed, so the fixed rows and columns
        // are taken off the spread's own line and column.
        QTableWidgetItem* item = spread->item(line(row) - spread->FixedRows(), 6 - spread->FixedCols());
        ASSERT_NE(item, nullptr);
        spread->openPersistentEditor(item);
        auto* combo = qobject_cast<QComboBox*>(spread->indexWidget(spread->indexFromItem(item)));
        ASSERT_NE(combo, nullptr);
        // The list text ends in a tab, as in "500000\t1000000/1000000\t". A plain split would give
        // three entries, the last one empty.
        EXPECT_EQ(combo->count(), 2) << "no empty item after the last tab";
        EXPECT_EQ(combo->isEditable(), row == cov);
        spread->closePersistentEditor(item);
    }
}

TEST_F(GridDrillTest, AnInvalidLimitsTextShowsItsMessageAndStaysOffered) {
    server->sql(QStringLiteral("INSERT INTO tliabamt (ref_group_cd, product_cd, code_txt, effective_dt, seq_no, "
                               "limit_txt) VALUES ('CHN001', 'PRP01', '0100001', '2000-01-01T00:00:00.000', 3, "
                               "'1000000/many')"));
    // The unreadable entry costs one message but not the click: the result stays kGridOk and the
    // cell still opens with all three texts.
    EXPECT_EQ(doubleClick(risk, 6), kGridOk);
    EXPECT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(cellState(risk, 6), "1000000/2000000\t2500000/5000000\t1000000/many\t|list");
}

TEST_F(GridDrillTest, DeductiblesOpenAsTheDeductibleKindSays) {
    addInterruption();
    // Coverage, section and risk take their kind from the product's element, so their globals stay
    // empty. The policy takes it from gstrDeductKind, where kind 02 also depends on country and
    // authority: 132 alone leaves a pending cell that is neither edit nor list, and adding SUW
    // makes it typed.
    const struct {
        const char* name;
        qint16* row;
        const char* policyKind;
        const char* country;
        const char* authority;
        const char* state;
    } cases[] = {
        {"coverage of kind 01", &cov, "", "", "", "closed"},
        {"section of kind 03", &sect2, "", "", "", "D-7/\tD-14/\t|list"},
        {"risk of kind 03", &risk2, "", "", "", "D-7/\tD-30/\t|list"},
        {"policy, 02 elsewhere", nullptr, "02", "156", "", "typed"},
        {"policy, 02 in 132", nullptr, "02", "132", "", "pending, type 5"},
        {"policy, 02 in 132 with SUW", nullptr, "02", "132", "SUW", "typed"},
        {"policy, no kind in 132", nullptr, "", "132", "", "typed"},
        {"policy, 04 without a list", nullptr, "04", "", "", "|free"},
        {"policy, 01", nullptr, "01", "", "", "closed"},
        {"policy, another kind", nullptr, "09", "", "", "closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridSetPendingCell(0, 0);
        GridRefresh(0);
        // Set after the refresh, so that only the double-click works with the case's kind, country
        // and authority.
        gstrDeductKind = QString::fromLatin1(c.policyKind);
        gstrCountryCd = QString::fromLatin1(c.country);
        gstrPolChangeAuthority = QString::fromLatin1(c.authority);
        const qint16 row = c.row ? *c.row : qint16(0);
        EXPECT_EQ(doubleClick(row, 8), kGridOk);
        EXPECT_EQ(cellState(row, 8), QString::fromLatin1(c.state));
    }
    GridRefresh(0);
    EXPECT_EQ(doubleClick(loc, 8), kGridOk);
    EXPECT_EQ(cellState(loc, 8), "closed") << "a location has no deductible";
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // An element the product does not have is reported and its look-up's result returned.
    GridGetPhysicalRow(qint16(line(sect) - 1), gGridRow);
    gGridRow.SectCd = 7;
    EXPECT_EQ(GridDrillDeduct(qint16(line(sect) - 1), 8), kProdNotFound);
    // The check above found no boxes, so this one comes from the failed look-up.
    EXPECT_EQ(boxes->boxes().size(), 1);
}

}  // namespace
}  // namespace koru::test
