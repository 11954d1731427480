/*
 * Runs GridSave on a small hand-built worksheet against a test server and compares the work tables
 * with what the rows held. The fixture fills the global rows; the tests change some of them, save,
 * then read twrkgrid, tdeductw and tpolstenw back through SQL. Replaceable hooks, called from
 * inside the save, record its order, make it fail at a chosen row or try a second save. The
 * failure tests check both sides: the tables keep what they had before the save, and the rows keep
 * their marks so that a later save can send them. The last tests cover the integrity, premium,
 * duplicate and status checks on the rows themselves.
 */
#include "worksheet/gridsave.h"

#include "common/globals.h"
#include "database/engine/engine.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "tests/support/test_procedures.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridedit.h"

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// The property product's worksheet of WIP 0000000042/01 in new business, nothing stored yet:
//   location 1: section 1 (Material Damage): risk 1 (Buildings): coverage 1 Fire, coverage 2 Flood
//   location 2: section 2 (Business Interruption): risk 1: coverage 1 Gross Profit
// Every row is changed, as after a worksheet is built by hand.
class GridSaveTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so the flag has to
        // be tested here before building on a session that did not start. The same holds for
        // startPropertyWorksheet.
        if (HasFatalFailure()) return;
        startPropertyWorksheet();
        if (HasFatalFailure()) return;
        loc1 = add("L", 0, 1, 0, 0, 0, "Warehouse");
        sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
        risk1 = add("R", sect1, 1, 1, 1, 0, "Buildings");
        // The one row with amounts, a rate and a deductible: the full save reads these values back
        // column by column. UserPremiumEntered and DeductibleEntered are both set because the save
        // treats them differently, clearing the first and keeping the second.
        fire = add("C", risk1, 1, 1, 1, 1, "Fire", [](GridRow& r) {
            r.PerOccLimit = Money("1000000");
            r.AggLimit = Money("2000000");
            r.UserRate = Money("0.125");
            r.UserPremium = Money("1250.5");
            r.UserPremiumEntered = true;
            r.Deductible = QStringLiteral("A-1000/T-see wording/");
            r.DeductibleEntered = true;
            r.AddlPremium = Money("15");
        });
        flood = add("C", risk1, 1, 1, 1, 2, "Flood");
        loc2 = add("L", 0, 2, 0, 0, 0, "Shop");
        // Number 2 is used for this section alone, so a hook testing SectNo == 2 acts in the
        // second half of a save, after location 1's section and risk have passed through it. That
        // is what makes the failures below happen half way.
        sect2 = add("S", loc2, 2, 2, 0, 0, "Business Interruption");
        risk3 = add("R", sect2, 2, 2, 1, 0, "Gross Profit");
        profit = add("C", risk3, 2, 2, 1, 1, "Loss of Gross Profit");
    }
    // The hooks are global and many hold references to a test's locals or to the fixture, so they
    // must be gone before the next test saves.
    void TearDown() override {
        GridSaveNeighbours() = GridSaveHooks{};
        GridDeleteNeighbours() = GridDeleteHooks{};
        GridHooks() = GridStandardHooks();
        // TearDown runs even when SetUp gave up early, in which case there may be no server yet.
        // Clearing also drops a fault that was injected but met no statement.
        if (server) engine::clearFaults(server->place());
        ProductSessionTest::TearDown();
    }

    qint16 add(const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov, const char* name,
               const std::function<void(GridRow&)>& fill = {}) {
        // The fill runs last and can therefore override the name and the Changed mark. It is
        // tested first because calling an empty std::function throws.
        return addRow(level, parent, loc, sect, risk, cov, [&](GridRow& r) {
            r.Name = QString::fromLatin1(name);
            r.Changed = true;
            if (fill) fill(r);
        });
    }

    const GridRow& at(qint16 n) const { return gaGridRows[size_t(n)]; }

    // The work grid of WIP 42 as "level loc/sect/risk/cov" lines, live rows only.
    QStringList workGrid() {
        // Parts a level does not have are 0 and sort first, so each parent comes right before its
        // children: L 1/0/0/0, S 1/1/0/0, R 1/1/1/0, C 1/1/1/1.
        const auto r = server->sql(QStringLiteral("SELECT level_cd, loc_no, sect_no, risk_no, cov_no FROM twrkgrid "
                                                  "WHERE wip_no = '0000000042' AND deleted_fg IS NULL "
                                                  "ORDER BY loc_no, sect_no, risk_no, cov_no"));
        QStringList out;
        for (const auto& row : r.rows)
            out << QStringLiteral("%1 %2/%3/%4/%5").arg(row[0].toString()).arg(row[1].toInt()).arg(row[2].toInt())
                       .arg(row[3].toInt()).arg(row[4].toInt());
        return out;
    }
    qint64 count(const char* table) {
        return server->sql(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).rows[0][0].toLongLong();
    }

    // Row numbers into gaGridRows. Row 0 is the policy's own row, which is why locations are added
    // with parent 0 and why loops over the worksheet start at 0.
    qint16 loc1 = 0, sect1 = 0, risk1 = 0, fire = 0, flood = 0, loc2 = 0, sect2 = 0, risk3 = 0, profit = 0;
};

// In the order workGrid() sorts, so the lists compare directly. The first six entries are the
// policy and the whole of location 1, which a test further down takes with mid(0, 6).
const QStringList kWholeWorksheet = {"P 0/0/0/0", "L 1/0/0/0", "S 1/1/0/0", "R 1/1/1/0", "C 1/1/1/1",
                                     "C 1/1/1/2", "L 2/0/0/0", "S 2/2/0/0", "R 2/2/1/0", "C 2/2/1/1"};

TEST_F(GridSaveTest, AFullSaveWritesEveryRowAndReadsBackRowByRow) {
    QStringList stats, riskLinks;
    // A hook returns 0 to let the save go on; any other result used here, such as the 1 in the
    // next test, fails it.
    GridSaveNeighbours().updateStatTables = [&](const GridRow& r) {
        stats << r.Level + QString::number(r.SectNo);
        return qint16(0);
    };
    GridSaveNeighbours().insertRiskLocation = [&](const GridRow& r) {
        riskLinks << QString::number(r.LocNo) + "/" + QString::number(r.RiskNo);
        return qint16(0);
    };
    ASSERT_EQ(GridSave(), kGridOk) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_FALSE(forms::isLoaded("frmProgress")) << "the progress window closes";

    EXPECT_EQ(workGrid(), kWholeWorksheet);
    // The number is the section's, for risks too: R2 is risk 1 of section 2. Locations, coverages
    // and the policy row do not reach this hook.
    EXPECT_EQ(stats, (QStringList{"S1", "R1", "S2", "R2"}));
    EXPECT_EQ(riskLinks, (QStringList{"1/1", "2/1"}));

    const auto f = server->sql(QStringLiteral("SELECT per_occ_limit_amt, agg_limit_amt, user_rate, user_premium_amt, "
                                              "addl_premium_amt, deductible_txt, cov_cd FROM twrkgrid WHERE loc_no = 1 "
                                              "AND sect_no = 1 AND risk_no = 1 AND cov_no = 1"));
    ASSERT_EQ(f.rows.size(), 1);
    const double amounts[] = {1000000, 2000000, 0.125, 1250.5, 15};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(f.rows[0][i].toDouble(), amounts[i]) << "column " << i;
    EXPECT_EQ(f.rows[0][5].toString(), "A-1000/T-see wording/");
    EXPECT_EQ(f.rows[0][6].toInt(), 1);
    // The work grid keeps the deductible as typed, while here it is split at the slashes: A-1000
    // becomes an amount with two decimals, T-see wording stays as it is, and the closing slash
    // makes no third row.
    const auto d = server->sql(QStringLiteral("SELECT deduct_txt FROM tdeductw ORDER BY deduct_seq_no"));
    ASSERT_EQ(d.rows.size(), 2);
    EXPECT_EQ(d.rows[0][0].toString(), "A-1000.00");
    EXPECT_EQ(d.rows[1][0].toString(), "T-see wording");
    // New rows get their mandatory endorsements: the policy's and the flood cover's.
    const auto e = server->sql(QStringLiteral("SELECT stend_cd, loc_no, cov_no FROM tpolstenw ORDER BY stend_cd"));
    QStringList endorsements;
    for (const auto& row : e.rows) endorsements << row[0].toString() + " " + row[1].toString() + "/" + row[2].toString();
    EXPECT_TRUE(endorsements.contains("FL01 1/2")) << endorsements.join(", ").toStdString();
    EXPECT_TRUE(endorsements.contains("PA01 0/0")) << endorsements.join(", ").toStdString();

    for (qint16 n = 0; n < giGridRowsInUse; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(at(n).Changed || at(n).UserPremiumEntered || at(n).EndorsePremiumEntered);
    }
    EXPECT_TRUE(at(fire).DeductibleEntered) << "stays set";
    // Sized by the grid's capacity rather than by the rows in use, so a row number indexes it
    // directly.
    ASSERT_EQ(gGridLimitSnapshot.perOcc.size(), size_t(giGridCapacity));
    EXPECT_EQ(gGridLimitSnapshot.agg[size_t(fire)], Money("2000000"));

    // Saved again, only a changed row is sent; its endorsements are not attached twice.
    const qint64 attached = count("tpolstenw");
    // The flood cover is the row to change because the first save gave it endorsement FL01:
    // attaching it again would raise the count.
    gaGridRows[size_t(flood)].Changed = true;
    gaGridRows[size_t(flood)].PerOccLimit = Money("750000");
    ASSERT_EQ(GridSave(), kGridOk);
    EXPECT_EQ(count("tpolstenw"), attached);
    // Location 1 has a single row with coverage 2, so section and risk can be left out of the
    // condition.
    EXPECT_EQ(server->sql(QStringLiteral("SELECT per_occ_limit_amt FROM twrkgrid WHERE loc_no = 1 AND cov_no = 2"))
                  .rows[0][0]
                  .toDouble(),
              750000);
}

TEST_F(GridSaveTest, AFailureHalfWayStoresNothingAndIsReported) {
    // The second section's detail record cannot be written.
    GridSaveNeighbours().updateStatTables = [](const GridRow& r) { return qint16(r.SectNo == 2 ? 1 : 0); };
    EXPECT_EQ(GridSave(), kGridFailed);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes()[0].text.contains("UpdateStatTables")) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(workGrid().isEmpty()) << workGrid().join(", ").toStdString();
    EXPECT_EQ(count("tdeductw") + count("tpolstenw"), 0);
    EXPECT_FALSE(forms::isLoaded("frmProgress"));
    // The marks must survive the failure, row 0's included: they are what lets the repeated save
    // below store the complete worksheet.
    for (qint16 n = 0; n < giGridRowsInUse; ++n) EXPECT_TRUE(at(n).Changed) << n << ": still to be saved";
    EXPECT_TRUE(at(fire).UserPremiumEntered);

    // Mended, the same save stores everything.
    GridSaveNeighbours().updateStatTables = {};
    ASSERT_EQ(GridSave(), kGridOk);
    EXPECT_EQ(workGrid(), kWholeWorksheet);
}

TEST_F(GridSaveTest, AStatementTheServerRefusesHalfWayStoresNothing) {
    // The server refuses the statement that comes right after the second section's own write:
    // what the save wrote before it, rows and the transaction levels of their calls, goes too.
    GridSaveNeighbours().updateStatTables = [this](const GridRow& r) {
        // The hook itself still returns 0, so the failure comes from the server and not from the
        // hook's result. The fault is spent on the one statement it refuses; the queries and the
        // second save below run without clearing it.
        if (r.SectNo == 2) engine::injectFault(server->place(), engine::Fault::FailStatement);
        return qint16(0);
    };
    EXPECT_EQ(GridSave(), kGridFailed);
    EXPECT_FALSE(boxes->boxes().isEmpty());
    EXPECT_TRUE(workGrid().isEmpty()) << workGrid().join(", ").toStdString();
    EXPECT_EQ(count("tdeductw") + count("tpolstenw"), 0);
    for (qint16 n = 0; n < giGridRowsInUse; ++n) EXPECT_TRUE(at(n).Changed) << n << ": still to be saved";

    GridSaveNeighbours().updateStatTables = {};
    // The failed save left its messages here; without clearing them they would be mixed into the
    // text printed if the next save fails.
    boxes->clear();
    ASSERT_EQ(GridSave(), kGridOk) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(workGrid(), kWholeWorksheet);
}

TEST_F(GridSaveTest, BadDeductibleTextFailsTheSaveWithoutStoringIt) {
    // After A- an amount is expected, as in the fire cover's A-1000. One unreadable part keeps the
    // entire worksheet from being stored, not just this coverage.
    gaGridRows[size_t(flood)].Deductible = QStringLiteral("A-lots/");
    gaGridRows[size_t(flood)].DeductibleEntered = true;
    EXPECT_EQ(GridSave(), kGridFailed);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes()[0].text.contains("A-lots")) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(workGrid().isEmpty());
}

TEST_F(GridSaveTest, DeletesAndRestoresGoInTheSameTransaction) {
    ASSERT_EQ(GridSave(), kGridOk);
    // Location 2 goes with its subtree: only the location is sent; the flood cover comes back
    // after its delete had reached the work grid and is not written again.
    QStringList deleted;
    // The text is level, location, section and coverage; the risk is left out. C 1/1/2 is thus the
    // flood cover and L 2/0/0 location 2.
    GridDeleteNeighbours().deleteSyncReins = [&](qint32 l, qint32 s, qint32, qint32 c, const QString& level) {
        deleted << QStringLiteral("%1 %2/%3/%4").arg(level).arg(l).arg(s).arg(c);
        return qint16(0);
    };
    for (qint16 n : {loc2, flood}) {
        gaGridRows[size_t(n)].CoverageExists = true;
        ASSERT_EQ(GridMarkRowDeleted(n), kGridOk);
    }
    ASSERT_EQ(GridSave(), kGridOk) << boxes->texts().join(" | ").toStdString();
    // Location 2 was marked first but the coverage is sent first: the order is the save's, not
    // that of the marking.
    EXPECT_EQ(deleted, (QStringList{"C 1/1/2", "L 2/0/0"}));
    ASSERT_EQ(GridUndeleteRow(flood), kGridOk);
    deleted.clear();
    ASSERT_EQ(GridSave(), kGridOk) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(deleted, QStringList{"L 2/0/0"}) << "a deleted row goes again at each save; the restored one not";
    EXPECT_FALSE(at(flood).Changed || at(flood).UndeletePending);
    EXPECT_EQ(workGrid(), kWholeWorksheet.mid(0, 6));
}

TEST_F(GridSaveTest, AFailingDeleteFailsTheSave) {
    ASSERT_EQ(GridSave(), kGridOk);
    gaGridRows[size_t(sect2)].CoverageExists = true;
    ASSERT_EQ(GridMarkRowDeleted(sect2), kGridOk);
    // An ordinary change beside the delete, to show that both belong to one transaction: the rate
    // must still read 0.125 from the first save once the delete has failed.
    gaGridRows[size_t(fire)].Changed = true;
    gaGridRows[size_t(fire)].UserRate = Money("0.5");
    // The server fails the statement that deletes the section.
    GridDeleteNeighbours().deleteStatTables = [this](const GridRow&) {
        engine::injectFault(server->place(), engine::Fault::FailStatement);
        return qint16(0);
    };
    EXPECT_EQ(GridSave(), kGridFailed);
    EXPECT_FALSE(boxes->boxes().isEmpty());
    EXPECT_TRUE(boxes->texts().join(" | ").contains("Business Interruption")) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(workGrid(), kWholeWorksheet) << "nothing deleted";
    EXPECT_EQ(server->sql(QStringLiteral("SELECT user_rate FROM twrkgrid WHERE loc_no = 1 AND cov_no = 1")).rows[0][0]
                  .toDouble(),
              0.125)
        << "nor the changed row written";
    // Both requests stay pending in memory, the delete as well as the new rate.
    EXPECT_TRUE(at(sect2).Deleted && at(fire).Changed);
}

TEST_F(GridSaveTest, ASecondSaveWhileOneRunsIsRefusedAndTheScreenTakesNoInput) {
    auto screen = std::make_unique<QWidget>();
    auto* spread = new forms::Grid(screen.get());
    ASSERT_EQ(GridAttach(spread), kGridOk);
    // The starting values are ones the checks below reject, so the test cannot pass if the hook is
    // never called. The -1 also limits the second save to the hook's first call.
    qint16 nested = -1;
    bool enabledDuringSave = true;
    GridSaveNeighbours().updateStatTables = [&](const GridRow&) {
        if (nested == -1) {
            enabledDuringSave = screen->isEnabled();
            EXPECT_TRUE(GridSaving());
            nested = GridSave();
        }
        return qint16(0);
    };
    ASSERT_EQ(GridSave(), kGridOk);
    EXPECT_EQ(nested, kGridNotAllowed);
    EXPECT_FALSE(enabledDuringSave);
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_FALSE(GridSaving());
    EXPECT_EQ(workGrid(), kWholeWorksheet);
    // Detach before the screen goes: the unique_ptr deletes it at the end of the test, and the
    // grid with it as its child.
    GridAttach(nullptr);
}

TEST_F(GridSaveTest, IntegrityChecks) {
    // With each detail marked done, only what a step changes below can alter the result.
    for (qint16 n = 0; n < giGridRowsInUse; ++n) gaGridRows[size_t(n)].DetailDone = true;
    qint32 status = 0;
    EXPECT_EQ(GridCheckIntegrity(status), kGridOk);
    EXPECT_EQ(status, kGridIntegrityOk);

    // The flood cover's detail screen is mandatory and was never completed.
    gaGridRows[size_t(flood)].DetailDone = false;
    // The call's result and the status are separate answers: a missing detail screen still returns
    // kGridOk, whereas a broken hierarchy below also changes the return value.
    EXPECT_EQ(GridCheckIntegrity(status), kGridOk);
    EXPECT_EQ(status, kGridDetailMissing);
    gaGridRows[size_t(flood)].DetailDone = true;

    // An element the product does not know passes.
    gaGridRows[size_t(profit)].CovCd = 77;
    EXPECT_EQ(GridCheckIntegrity(status), kGridOk);
    EXPECT_EQ(status, kGridIntegrityOk);

    // A location under another row, a coverage whose parent names another row as itself.
    const struct {
        qint16 row;
        qint16 parent;
    } broken[] = {{loc2, loc1}, {profit, risk1}};
    for (const auto& b : broken) {
        SCOPED_TRACE(b.row);
        const qint16 kept = at(b.row).Parent;
        gaGridRows[size_t(b.row)].Parent = b.parent;
        // A row's Row field holds its own number. Pointing risk 1's at risk3 makes profit's parent
        // disagree with the place it was found at; the line after the checks puts it back in both
        // rounds.
        if (b.row == profit) gaGridRows[size_t(risk1)].Row = risk3;
        EXPECT_EQ(GridCheckIntegrity(status), kGridNoSuchRow);
        EXPECT_EQ(status, kGridHierarchyBroken);
        gaGridRows[size_t(b.row)].Parent = kept;
        gaGridRows[size_t(risk1)].Row = risk1;
    }
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

// A cancellation's return premium the server refuses fails the save: nothing of it is stored.
TEST_F(GridSaveTest, ARefusedCancellationPremiumFailsTheSave) {
    gstrAppMode = QStringLiteral("XS");
    gstrCancelTypeCd = QStringLiteral("011");
    {
        // The refusal is limited to this block. The check inside is an EXPECT, not an ASSERT, so
        // that the global mode and cancel type are put back even when it fails.
        RefusedProcedure refused(QStringLiteral("CL_CHN_UPD_TWRKGRID_CANCEL_ARP"),
                                 QStringLiteral("The return premium is refused."));
        EXPECT_EQ(GridSave(), kGridFailed);
    }
    gstrCancelTypeCd.clear();
    gstrAppMode = QStringLiteral("NS");
    EXPECT_TRUE(boxes->texts().join(" | ").contains("The return premium is refused."))
        << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(workGrid().isEmpty()) << workGrid().join(", ").toStdString();
    EXPECT_TRUE(at(0).Changed) << "still to be saved";
}

TEST_F(GridSaveTest, EndorsementPremiumAndDuplicateKeys) {
    EXPECT_TRUE(GridNoEndorsementPremium());
    // Minus 20 on the policy row alone is enough: a return premium counts as a premium, not as
    // none.
    gaGridRows[0].EndorsePremium = Money("-20");
    EXPECT_FALSE(GridNoEndorsementPremium());

    EXPECT_FALSE(GridHasDuplicateKeys());
    // The same coverage twice: a duplicate, unless the first of the pair is deleted.
    const qint16 twin = addRow("C", risk1, 1, 1, 1, 2);
    EXPECT_TRUE(GridHasDuplicateKeys());
    gaGridRows[size_t(flood)].Deleted = true;
    EXPECT_FALSE(GridHasDuplicateKeys());
    (void)twin;
}

TEST_F(GridSaveTest, RowStatusFlags) {
    // The text has eleven fixed places, counted from 0. Place 2 is Y for a stored row; place 3
    // shows a change, C if the row is stored and N if not; place 4 is Y for the form modes 1 to 3
    // tried here; place 9 is Y in the case with RiskChanged. A stored, changed row in mode 0
    // therefore gives YC at places 2 and 3.
    const struct {
        bool stored, changed, risk;
        qint16 formMode;
        const char* flags;
    } cases[] = {
        {false, false, false, 0, "           "},
        {false, false, false, 1, "    Y      "},
        {true, true, false, 0, "  YC       "},
        {false, true, true, 2, "   NY    Y "},
        {true, false, false, 3, "  Y Y      "},
    };
    for (const auto& c : cases) {
        GridRow row;
        row.CoverageExists = c.stored;
        row.Changed = c.changed;
        row.RiskChanged = c.risk;
        row.FormMode = c.formMode;
        EXPECT_EQ(GetRowStatusFlags(row), QString::fromLatin1(c.flags)) << c.flags;
    }
}

}  // namespace
}  // namespace koru::test
