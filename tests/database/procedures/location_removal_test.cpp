// A location's removal from the work copy takes everything hanging from it in one call, and a
// location's adjustment factors come back only for the worksheet rows that are live.
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/location_children.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

class LocationRemoval : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int loc : {1, 2})
            for (const QString& sql : locationChildrenInserts("W1", "1", loc)) ASSERT_TRUE(run(sql).ok) << sql.toStdString();
    }
    int count(const QString& sql) { return value(run(sql)).toInt(); }
};

TEST_P(LocationRemoval, ADeletedLocationLeavesNoLiveRowAndAnotherLocationKeepsAll) {
    ASSERT_TRUE(run("exec cl_cr_tlocatew_prd 'W1','1','P1',0,'000000',0,2,' '").ok);
    for (const LocationChildTable& t : kLocationChildTables) {
        SCOPED_TRACE(t.table);
        EXPECT_EQ(count(locationChildrenLeft(t, "W1", 2)), 0);
        // Worksheet rows, endorsements and factors stay marked, as the worksheet's delete leaves them.
        EXPECT_EQ(count(locationChildrenStored(t, "W1", 2)), t.marked ? count(locationChildrenStored(t, "W1", 1)) : 0);
        EXPECT_GT(count(locationChildrenLeft(t, "W1", 1)), 0);
    }
}

// Refused (no such location, or no WIP): nothing of either location changes.
TEST_P(LocationRemoval, ARefusedDeleteChangesNothing) {
    for (const char* call : {"exec cl_cr_tlocatew_prd 'W1','1','P1',0,'000000',0,3,' '",
                             "exec cl_cr_tlocatew_prd 'W1',' ','P1',0,'000000',0,2,' '"}) {
        EXPECT_FALSE(expectRefused(call).isEmpty());
        for (const LocationChildTable& t : kLocationChildTables) {
            SCOPED_TRACE(t.table);
            EXPECT_EQ(count(locationChildrenLeft(t, "W1", 2)), count(locationChildrenLeft(t, "W1", 1)));
        }
    }
}

// The rating screen's refresh marks a deleted location's factors and brings a live one's back,
// except those of a section deleted on its own.
TEST_P(LocationRemoval, ALocationsFactorsComeBackOnlyForLiveRows) {
    ASSERT_TRUE(run("insert into tadjfactw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, factor_cd, "
                    "factor_val) values ('W1', '1', 2, 0, 0, 0, 'LOC', 1.2)")
                    .ok);
    const auto live = [this] {
        QStringList out;
        for (const QStringList& r : firstResult(run("select sect_no, factor_cd from tadjfactw where wip_no = 'W1' and "
                                                    "loc_no = 2 and deleted_fg is null order by sect_no"))
                                        .rows)
            out << r.join(u'|');
        return out;
    };
    ASSERT_TRUE(run("exec CL_CHN_ADJFACT_PRD 'W1', '1', 2, 1, 'NS'").ok);
    EXPECT_EQ(live(), QStringList{});
    ASSERT_TRUE(run("exec CL_CHN_ADJFACT_PRUNDEL 'W1', '1', 2, 1, 'NS'").ok);
    EXPECT_EQ(live(), (QStringList{"0|LOC", "1|CAT"}));

    // Section 1 deleted on the worksheet: its factor stays gone when the location's come back.
    ASSERT_TRUE(run("exec CL_CHN_TWRKGRID_PRD 'W1','1',2,1,1,0,0,1,1,'Y','S','NS'").ok);
    ASSERT_TRUE(run("exec cl_cr_adjfact_prd 'W1','1',2,1,0,0,'NS'").ok);
    ASSERT_TRUE(run("exec CL_CHN_ADJFACT_PRUNDEL 'W1', '1', 2, 1, 'NS'").ok);
    EXPECT_EQ(live(), QStringList{"0|LOC"});
    // Restored on the worksheet: the section's factor is back with it.
    ASSERT_TRUE(run("exec CL_CHN_TWRKGRID_PRUNDEL 'W1','1',2,1,0,0,'S'").ok);
    ASSERT_TRUE(run("exec CL_CHN_ADJFACT_PRUNDEL 'W1', '1', 2, 1, 'NS'").ok);
    EXPECT_EQ(live(), (QStringList{"0|LOC", "1|CAT"}));
}

// A location the location screen deleted took its record with it: the worksheet cannot bring its
// rows back alone. One deleted on the worksheet comes back, and so do rows of a location that never
// had a record (the products whose locations are kept elsewhere).
TEST_P(LocationRemoval, AWorksheetRestoreRefusesALocationTheLocationScreenDeleted) {
    const QString liveRows = "select count(*) from twrkgrid where wip_no = 'W1' and loc_no = %1 and deleted_fg is null";
    ASSERT_TRUE(run("exec cl_cr_tlocatew_prd 'W1','1','P1',0,'000000',0,2,' '").ok);
    for (const char* level : {"L", "S"}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(firstError(run(QStringLiteral("exec CL_CHN_TWRKGRID_PRUNDEL 'W1','1',2,%1,0,0,'%2'")
                                     .arg(QLatin1String(*level == 'L' ? "0" : "1"), QLatin1String(level)))),
                  21445);
        EXPECT_EQ(count(liveRows.arg(2)), 0);
    }

    ASSERT_TRUE(run("exec CL_CHN_TWRKGRID_PRD 'W1','1',1,0,0,0,0,0,0,'Y','L','NS'").ok);
    ASSERT_EQ(count(liveRows.arg(1)), 0);
    ASSERT_TRUE(run("exec CL_CHN_TWRKGRID_PRUNDEL 'W1','1',1,0,0,0,'L'").ok);
    EXPECT_EQ(count(liveRows.arg(1)), 2);

    ASSERT_TRUE(run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, deleted_fg) "
                    "values ('W1', '1', 3, 0, 0, 0, 'L', 'Y')")
                    .ok);
    ASSERT_TRUE(run("exec CL_CHN_TWRKGRID_PRUNDEL 'W1','1',3,0,0,0,'L'").ok);
    EXPECT_EQ(count(liveRows.arg(3)), 1);
}

// The worksheet's delete of a location: one stored on the worksheet keeps its record for the
// revert; one never stored there goes with its record and details, and no other location changes.
TEST_P(LocationRemoval, ANeverStoredLocationDeletedOnTheWorksheetTakesItsRecordWithIt) {
    const QString records = "select count(*) from tlocatew where wip_no = 'W1' and loc_no = %1";
    ASSERT_TRUE(run("exec CL_CHN_TWRKGRID_PRD 'W1','1',1,0,0,0,0,0,0,'Y','L','NS'").ok);
    EXPECT_EQ(count(records.arg(1)), 1);
    ASSERT_TRUE(run("exec CL_CHN_TWRKGRID_PRD 'W1','1',2,0,0,0,0,0,0,' ','L','NS'").ok);
    for (const LocationChildTable& t : kLocationChildTables) {
        SCOPED_TRACE(t.table);
        if (!t.marked) {
            EXPECT_EQ(count(locationChildrenStored(t, "W1", 2)), 0);
        }
        EXPECT_GT(count(locationChildrenStored(t, "W1", 1)), 0);
    }
    EXPECT_EQ(count("select count(*) from twrkgrid where wip_no = 'W1' and loc_no = 2"), 0);
    // A section never stored goes alone: its location keeps its record.
    ASSERT_TRUE(run("exec CL_CHN_TWRKGRID_PRD 'W1','1',1,1,1,0,0,1,1,' ','S','NS'").ok);
    EXPECT_EQ(count(records.arg(1)), 1);
}

KORU_INSTANTIATE_STORES(LocationRemoval);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
