// The copy source, the multinational row a copy carries over, and the linked policy's existence
// and period, on the demo office of each store.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class MasterLinkProcedures : public ProcedureTest {};

// The latest issued version of the policy and certificate decides; another office's or an unknown
// policy gives no row, and a policy number never reaches SQL as text.
TEST_P(MasterLinkProcedures, CopySourceIsTheLatestVersionOfTheCertificate) {
    const auto latest = firstResult(run("Execute cl_cr_get_copy_policy '001', 'P000013600', 0"));
    ASSERT_EQ(latest.rows.size(), 1);
    EXPECT_EQ(latest.rows[0][0].trimmed(), "000000");
    EXPECT_EQ(latest.rows[0][1].trimmed(), "1");
    EXPECT_EQ(latest.rows[0][2].left(11), "May  1 2026");
    const char* const none[] = {
        "Execute cl_cr_get_copy_policy '001', 'P000013600', 7",
        "Execute cl_cr_get_copy_policy '001', 'P000099999', 0",
        "Execute cl_cr_get_copy_policy '002', 'P000013600', 0",
        "Execute cl_cr_get_copy_policy '001', 'P000013600'' or ''1''=''1', 0",
    };
    for (const char* call : none) {
        SCOPED_TRACE(call);
        EXPECT_EQ(firstResult(run(QString::fromUtf8(call))).rows.size(), 0);
    }
    EXPECT_TRUE(expectRefused("Execute cl_cr_get_copy_policy ' ', 'P000013600', 0").contains("issuing office"));
}

// The update writes the eight DURL values in the order the caller sends them (value 4 before 3)
// and makes the row when the WIP had none; a WIP not in work is refused and nothing is written.
TEST_P(MasterLinkProcedures, MultinationalRowWrittenAndReadBack) {
    putInWork(QStringLiteral("W000000001"));
    const QString call = QStringLiteral(
        "exec cl_cr_tmultnatw_pru'W000000001' , '1' , '001' , ' ' , '0' , ' ' , '0' , 'D1' , 'D2' , 'D4' , 'D3',"
        "'N','CL','%1',1200.5,'NS',3,'seven',8");
    for (int round = 0; round < 2; ++round) {  // made, then updated in place
        SCOPED_TRACE(round);
        const auto o = run(call.arg(tester()));
        ASSERT_TRUE(o.ok);
        EXPECT_TRUE(messages(o).isEmpty());
    }
    const auto rs = firstResult(run("EXECUTE cl_cr_tmultnatw_prs 'W000000001','1 '"));
    ASSERT_EQ(rs.rows.size(), 1);
    QStringList values;
    for (const QString& v : rs.rows[0]) values << v.trimmed();
    ASSERT_EQ(values.size(), 8);
    EXPECT_EQ(values.mid(0, 4), (QStringList{"D1", "D2", "D3", "D4"}));
    EXPECT_EQ(values[4].toDouble(), 1200.5);
    EXPECT_EQ(values.mid(5), (QStringList{"3", "seven", "8"}));
    EXPECT_EQ(value(run("select count(*) from tmultnatw where wip_no = 'W000000001'")), "1");

    EXPECT_TRUE(firstError(run(call.arg(tester()).replace("W000000001", "W000000009"))) != 0);
    EXPECT_EQ(value(run("select count(*) from tmultnatw where wip_no = 'W000000009'")), "0");
    // Another iteration of a WIP in work is not in work: no row is made for it.
    EXPECT_EQ(firstError(run(call.arg(tester()).replace("'W000000001' , '1'", "'W000000001' , '7'"))), 22411);
    EXPECT_EQ(value(run("select count(*) from tmultnatw where wip_no = 'W000000001'")), "1");
}

// A policy exists for the office that issued it; its period comes from the latest version.
TEST_P(MasterLinkProcedures, LinkedPolicyExistsAndItsPeriod) {
    const struct {
        const char* call;
        int rows;
    } exists[] = {
        {"execute cl_cr_policy_exists 'P000000006','001'", 1},
        {"execute cl_cr_policy_exists ' P000000006 ','001 '", 1},
        {"execute cl_cr_policy_exists 'P000099999','001'", 0},
        {"execute cl_cr_policy_exists 'P000000006','002'", 0},
        {"execute cl_cr_policy_exists 'P000000006'' or ''1''=''1','001'", 0},
    };
    for (const auto& c : exists) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(firstResult(run(QString::fromUtf8(c.call))).rows.size(), c.rows);
    }
    const auto dates = firstResult(run("execute cl_cr_get_link_dates 'P000000006','001'"));
    ASSERT_EQ(dates.rows.size(), 1);
    EXPECT_EQ(dates.rows[0][0].left(11), "Apr  1 2026");
    EXPECT_EQ(dates.rows[0][1].left(11), "Apr  1 2027");
    EXPECT_EQ(firstResult(run("execute cl_cr_get_link_dates 'P000099999','001'")).rows.size(), 0);
    EXPECT_TRUE(expectRefused("execute cl_cr_get_link_dates ' ','001'").contains("policy number"));
}

KORU_INSTANTIATE_STORES(MasterLinkProcedures);

}  // namespace
}  // namespace koru::test
