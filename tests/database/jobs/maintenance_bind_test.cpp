// A policy maintenance through its bind, on each store: the new business issued, its producers
// changed on a WIP the maintenance load put in work, the one-time step's 'PM' mark, and the bind
// leaving a 'K' record that the display reads with the old and new M-agent.
#include "tests/database/jobs/queue_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class MaintenanceBindTest : public QueueJobTest {};

TEST_P(MaintenanceBindTest, AMarkedMaintenanceIsBoundAsItsOwnRecordType) {
    makeWip("W800000001", "P000000101");
    sql("UPDATE tpolicyw SET producer_cd = '1', prod_comm_pct = 15, prod_comm_type_cd = 'P' WHERE wip_no = "
        "'W800000001'");
    post("W800000001", "NB", "P000000101");
    ASSERT_EQ(bindAll(), 1);

    auto o = run("Execute cl_chl_midterm_load 'W800000002','1','001','P000000101',0,'000000','000000',0,"
                 "'06/01/1997','06/01/1997',0");
    ASSERT_EQ(firstError(o), 0) << messages(o).value(0).text.toStdString();
    o = run("Execute cl_chl_midterm_change_prod 'W800000002','1','001','1','BRK001','F','06/01/2026','P',15,'P',"
            "7.5,' ','P',0");
    ASSERT_EQ(firstError(o), 0) << messages(o).value(0).text.toStdString();
    ASSERT_EQ(firstError(run("exec cl_cr_set_polkey_rectype 'W800000002', '1'")), 0);
    const qint64 id = post("W800000002", "ES", "P000000101", 1);
    ASSERT_EQ(bindAll(), 1);
    EXPECT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
    EXPECT_EQ(sqlValue("SELECT record_type_cd FROM tpolkey WHERE wip_no = 'W800000002'"), "K");
    EXPECT_EQ(sqlValue("SELECT record_type_cd FROM tpolkey WHERE wip_no = 'W800000001'"), "N");

    const auto shown = firstResult(run("exec cl_chl_get_midterm_info '001','P000000101' , 0 , '000000',1"));
    ASSERT_EQ(shown.rows.size(), 1);
    EXPECT_EQ(shown.rows[0][7].trimmed(), "Eastern Harbour Brokers Ltd");  // the new M-agent
    EXPECT_EQ(shown.rows[0][8], "NULL");                                  // none before
    EXPECT_EQ(shown.rows[0][13], "7.5000");
    EXPECT_EQ(shown.rows[0][18], "F");

    // An ordinary endorsement after it is an endorsement again.
    ASSERT_NO_FATAL_FAILURE(makeMidtermWip("W800000003", "P000000101", "ES"));
    post("W800000003", "ES", "P000000101", 2);
    ASSERT_EQ(bindAll(), 1);
    EXPECT_EQ(sqlValue("SELECT record_type_cd FROM tpolkey WHERE wip_no = 'W800000003'"), "E");
    EXPECT_TRUE(firstResult(run("exec cl_chl_get_midterm_info '001','P000000101' , 0 , '000000',2")).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(MaintenanceBindTest);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
