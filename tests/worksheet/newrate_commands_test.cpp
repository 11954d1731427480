// The rating screen's Save, Reinsurance, and the deletion and restoring of the row in hand, on the
// property product's worksheet stored in WIP 0000000042/01:
//   location 1: section 1 Material Damage (mandatory): risk 1 Buildings: coverage 1 Fire, coverage 2 Flood
//   location 2: section 2 Business Interruption: risk 1 Gross Profit: coverage 1
#include "common/globals.h"
#include "database/engine/store.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/NewRate_cr.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratingstate.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

class NewRateCommandsTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        useNumberedMessages({190, 191, 192, 193, 194, 195, 196, 624, 1358, 1359, 1360, 1502, 1503, 1504, 1505, 1753});
        if (HasFatalFailure()) return;
        propertyInWork();
        if (HasFatalFailure()) return;
        setWorkInProgress();
        gstrEnsureUserID = QStringLiteral("tester");
        gstrAppTitle = QStringLiteral("KORU");
        rate = std::make_unique<frmNewRate>();
        GridHooks() = GridStandardHooks();
        ASSERT_EQ(GridAttach(rate->sprRating()), kGridOk);
        GridSetup();
        DropGridKeys();
        GridClear();
        gaGridRows[0].Changed = true;
        loc1 = add("L", 0, 1, 0, 0, 0, "Warehouse");
        sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
        risk1 = add("R", sect1, 1, 1, 1, 0, "Buildings");
        fire = add("C", risk1, 1, 1, 1, 1, "Fire");
        flood = add("C", risk1, 1, 1, 1, 2, "Flood");
        loc2 = add("L", 0, 2, 0, 0, 0, "Shop");
        sect2 = add("S", loc2, 2, 2, 0, 0, "Business Interruption");
        risk3 = add("R", sect2, 2, 2, 1, 0, "Gross Profit");
        profit = add("C", risk3, 2, 2, 1, 1, "Loss of Gross Profit");
        ASSERT_EQ(GridSave(), kGridOk) << boxes->texts().join(" | ").toStdString();
        ASSERT_EQ(GridRefresh(0), kGridOk);
        boxes->clear();
    }
    void TearDown() override {
        GridDeleteNeighbours() = GridDeleteHooks{};
        if (server) engine::clearFaults(server->place());
        GridClear();
        gobjGridSpread = nullptr;
        rate.reset();
        gbConvertDispCur = false;
        gbWorksheetSaved = false;
        ProductSessionTest::TearDown();
    }

    qint16 add(const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov, const char* name) {
        return addRow(level, parent, loc, sect, risk, cov, [&](GridRow& r) {
            r.Name = QString::fromLatin1(name);
            r.Changed = true;
        });
    }
    const GridRow& at(qint16 n) const { return gaGridRows[size_t(n)]; }
    // Puts the grid's active line on the row, as a click does.
    void select(qint16 n) { rate->sprRating()->SetActiveCell(1, at(n).Phys + 1); }
    // The worksheet rows stored in the work grid.
    int stored() {
        return server->sql(QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000042' AND "
                                          "(deleted_fg IS NULL OR deleted_fg <> 'Y')"))
            .rows[0][0]
            .toInt();
    }
    // The row of that name, wherever the saves have moved it.
    static const GridRow& named(const char* name) {
        for (qint16 n = 0; n < giGridRowsInUse; ++n)
            if (gaGridRows[size_t(n)].Name == QLatin1String(name)) return gaGridRows[size_t(n)];
        ADD_FAILURE() << "no row " << name;
        return gaGridRows[0];
    }
    static bool has(const char* name) {
        for (qint16 n = 0; n < giGridRowsInUse; ++n)
            if (gaGridRows[size_t(n)].Name == QLatin1String(name)) return true;
        return false;
    }
    void select(const char* name) { rate->sprRating()->SetActiveCell(1, named(name).Phys + 1); }

public:
    std::unique_ptr<frmNewRate> rate;
    qint16 loc1 = 0, sect1 = 0, risk1 = 0, fire = 0, flood = 0, loc2 = 0, sect2 = 0, risk3 = 0, profit = 0;
};

TEST_F(NewRateCommandsTest, RefusedDeletionsSayWhyAndChangeNothing) {
    const struct {
        const char* what;
        qint16 NewRateCommandsTest::*row;
        const char* box;
    } cases[] = {
        {"the policy line", nullptr, "<624>"},
        {"a mandatory section", &NewRateCommandsTest::sect1, "<194>"},
        {"a mandatory risk", &NewRateCommandsTest::risk1, "<195>"},
        {"a mandatory coverage", &NewRateCommandsTest::fire, "<196>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes->clear();
        select(c.row ? this->*c.row : qint16(0));
        NewRate_cr::DeleteWorksheetRow(*rate);
        EXPECT_EQ(boxes->texts(), QStringList{c.box});
    }
    EXPECT_EQ(stored(), 10);
    for (qint16 n = 0; n < giGridRowsInUse; ++n) EXPECT_FALSE(at(n).Deleted) << n;
}

TEST_F(NewRateCommandsTest, DeletionAsksByNameAndFollowsTheAnswer) {
    select("Flood");
    boxes->queueAnswer(forms::vbNo);
    NewRate_cr::DeleteWorksheetRow(*rate);
    EXPECT_EQ(boxes->texts(), QStringList{"<193> 'Flood'?"});
    EXPECT_FALSE(named("Flood").Deleted);
    EXPECT_EQ(stored(), 10);

    // Rows the policy already holds stay deleted, to be restored.
    gstrAppMode = QStringLiteral("ES");
    for (qint16 n = 0; n < giGridRowsInUse; ++n) gaGridRows[size_t(n)].CoverageExists = true;
    boxes->clear();
    select("Shop");
    boxes->queueAnswer(forms::vbYes);
    NewRate_cr::DeleteWorksheetRow(*rate);
    EXPECT_EQ(boxes->texts(), QStringList{"<190> 'Shop'?"});
    ASSERT_TRUE(has("Shop"));
    EXPECT_TRUE(named("Shop").Deleted && named("Loss of Gross Profit").Deleted);
    EXPECT_EQ(stored(), 6) << "the location goes with its subtree";
    // The buttons follow the parent, the policy line.
    EXPECT_EQ(rate->cmdAdd->text(), "&Add " + GridLevelLabel("L"));
    EXPECT_EQ(rate->cmdDelete->text(), "&Delete");

    // The Delete button on the deleted location restores it.
    boxes->clear();
    GridShowDeleted(true);
    select("Shop");
    NewRate_cr::cmdDelete_Click(*rate);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_FALSE(named("Shop").Deleted);
    EXPECT_EQ(stored(), 10);
}

TEST_F(NewRateCommandsTest, AFailedSaveAfterTheMarkKeepsTheRow) {
    select("Flood");
    boxes->queueAnswer(forms::vbYes);
    GridDeleteNeighbours().deleteStatTables = [this](const GridRow&) {
        engine::injectFault(server->place(), engine::Fault::FailStatement);
        return qint16(0);
    };
    NewRate_cr::DeleteWorksheetRow(*rate);
    EXPECT_GE(boxes->boxes().size(), 2) << "the question, then the failure";
    EXPECT_FALSE(named("Flood").Deleted) << "not deleted in memory only";
    EXPECT_EQ(stored(), 10);

    // Mended, the same deletion goes through.
    GridDeleteNeighbours() = GridDeleteHooks{};
    engine::clearFaults(server->place());
    boxes->clear();
    select("Flood");
    boxes->queueAnswer(forms::vbYes);
    NewRate_cr::DeleteWorksheetRow(*rate);
    EXPECT_FALSE(has("Flood")) << "new business drops a deleted row once stored";
    EXPECT_EQ(stored(), 9);
}

TEST_F(NewRateCommandsTest, SaveAndReinsuranceWaitWhileADisplayCurrencyIsShown) {
    add("C", risk3, 2, 2, 1, 2, "Machinery Breakdown");
    gbConvertDispCur = true;
    EXPECT_TRUE(NewRate_cr::cmdSave_Click(*rate));
    EXPECT_TRUE(NewRate_cr::cmdReins_Click(*rate));
    EXPECT_FALSE(gbWorksheetSaved);
    EXPECT_EQ(stored(), 10);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // An enquiry stores nothing, yet counts the worksheet as saved.
    gbConvertDispCur = false;
    gstrAppMode = QStringLiteral("QS");
    EXPECT_TRUE(NewRate_cr::cmdSave_Click(*rate));
    EXPECT_TRUE(gbWorksheetSaved);
    EXPECT_EQ(stored(), 10);
    gstrAppMode = QStringLiteral("NS");
    gbWorksheetSaved = false;
    EXPECT_TRUE(NewRate_cr::cmdSave_Click(*rate));
    EXPECT_TRUE(gbWorksheetSaved);
    EXPECT_EQ(stored(), 11);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
