// A worksheet save that the server stops half-way, by a refusal or by choosing it as a deadlock
// victim: nothing of it is kept, the user hears why as before, and a victim is saved again once.
#include "worksheet/gridsave.h"

#include "common/globals.h"
#include "database/engine/engine.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/grid_errors.h"

namespace koru::test {
namespace KORU_FILE_NS {

// WIP 0000000042/01 of the property product: one location, its section, a risk and two coverages,
// all changed and not stored yet.
class GridSaveUndoneTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        startPropertyWorksheet();
        if (HasFatalFailure()) return;
        const auto add = [](const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov) {
            return addRow(level, parent, loc, sect, risk, cov, [](GridRow& r) {
                r.Name = QStringLiteral("row");
                r.Changed = true;
            });
        };
        const qint16 loc = add("L", 0, 1, 0, 0, 0), sect = add("S", loc, 1, 1, 0, 0), risk = add("R", sect, 1, 1, 1, 0);
        add("C", risk, 1, 1, 1, 1);
        add("C", risk, 1, 1, 1, 2);
    }
    void TearDown() override {
        GridSaveNeighbours() = GridSaveHooks{};
        GridHooks() = GridStandardHooks();
        if (server) engine::clearFaults(server->place());
        ProductSessionTest::TearDown();
    }
    qint64 stored() {
        return server->sql(QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000042'")).rows[0][0].toLongLong() +
               server->sql(QStringLiteral("SELECT COUNT(*) FROM tpolstenw WHERE wip_no = '0000000042'")).rows[0][0].toLongLong();
    }
    bool allChanged() const {
        for (qint16 n = 0; n < giGridRowsInUse; ++n)
            if (!gaGridRows[size_t(n)].Changed) return false;
        return true;
    }
};

// The server chooses the save as its victim at a call of the first or the second coverage row
// (the first call of a row meets it before anything of that row is written, a later one after):
// the whole save is undone there, and sent again once from its start, which keeps every row.
TEST_F(GridSaveUndoneTest, ADeadlockVictimIsSavedAgainOnceWhole) {
    const char* const calls[] = {"CL_CHN_TWRKGRID_COVER_PRI", "cl_chn_twrkgrid_liab_pri"};
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        server->sql(QStringLiteral("DELETE FROM twrkgrid"));
        server->sql(QStringLiteral("DELETE FROM tpolstenw"));
        for (qint16 n = 0; n < giGridRowsInUse; ++n) gaGridRows[size_t(n)].Changed = true;
        engine::injectFaultAt(server->place(), engine::Fault::Deadlock, QString::fromLatin1(call));
        EXPECT_EQ(GridSave(), kGridOk) << boxes->texts().join(" | ").toStdString();
        EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(server->sql(QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000042' AND "
                                             "deleted_fg IS NULL")).rows[0][0].toInt(), 6);
        boxes->clear();
    }
}

// Chosen again when it is sent again, the save gives up: nothing is kept, the rows are still to
// be saved, and the user is told once.
TEST_F(GridSaveUndoneTest, AVictimTwiceKeepsNothingAndSaysSoOnce) {
    engine::injectFaultAt(server->place(), engine::Fault::Deadlock, QStringLiteral("CL_CHN_TWRKGRID_COVER_PRI"), 2);
    EXPECT_EQ(GridSave(), kGridFailed);
    EXPECT_EQ(stored(), 0);
    EXPECT_TRUE(allChanged());
    ASSERT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->boxes()[0].text.contains("deadlock victim")) << boxes->texts().join(" | ").toStdString();

    boxes->clear();
    ASSERT_EQ(GridSave(), kGridOk) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), 6 + 1 + 2);  // the rows, and the endorsements the product makes mandatory
}

// A row the server refuses half-way (the second coverage's limit) leaves nothing of the rows
// before it, and the user sees the server's words for that row and the row's failure, once each.
TEST_F(GridSaveUndoneTest, ARefusedRowHalfWayKeepsNothingAndIsSaidAsBefore) {
    gaGridRows[size_t(giGridRowsInUse - 1)].PerOccLimit = Currency::fromWhole(-5);
    EXPECT_EQ(GridSave(), kGridFailed);
    EXPECT_EQ(stored(), 0);
    EXPECT_TRUE(allChanged());
    ASSERT_EQ(boxes->boxes().size(), 2) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->boxes()[0].text.contains("Limit '-5' is not an amount.")) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->boxes()[1].text.contains("The server did not accept: EXECUTE CL_CHN_TWRKGRID_COVER_PRI"))
        << boxes->texts().join(" | ").toStdString();
}

// A write the server fails half-way (the second coverage's row meets a unique index the first one
// filled) is told with the store's words and that row's call, once each, and nothing is kept.
TEST_F(GridSaveUndoneTest, AFailedWriteHalfWayKeepsNothingAndIsSaidForItsRow) {
    server->sql(
        QStringLiteral("CREATE UNIQUE INDEX tkoru_one_cover ON twrkgrid (wip_no, wip_iter_no, level_cd, risk_no)"));
    EXPECT_EQ(GridSave(), kGridFailed);
    EXPECT_EQ(stored(), 0);
    EXPECT_TRUE(allChanged());
    ASSERT_EQ(boxes->boxes().size(), 2) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->boxes()[0].text.contains(
        "Cannot insert duplicate key row in object 'twrkgrid' with unique index 'tkoru_one_cover'."))
        << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->boxes()[1].text.contains("The server did not accept: EXECUTE CL_CHN_TWRKGRID_COVER_PRI"))
        << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->boxes()[1].text.contains("'00001','00002',1,'0'")) << boxes->texts().join(" | ").toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
