// The mid-term maintenance procedures on the demo office: P000013600 was issued with producer 1,
// M-agent BRK002 and additional producer 5, and a maintenance (endorsement 1, record type 'K')
// made BRK001 its M-agent.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// A TEST_P here finds its WIP by fixed number: kLoad puts W813600001 in work and change() writes
// to that same WIP, so a test of a change has to run the load first.
class MidtermProcedures : public ProcedureTest {
protected:
    // The login works for office 001.
    void asOfficeUser() {
        // Both sides are upper-cased, so the login matches in whatever case the table holds it. A
        // failed ASSERT leaves only this helper: the failure is recorded and the calling test goes
        // on.
        ASSERT_TRUE(run(QStringLiteral("update tuserid set pol_iss_off_cd = '001' where upper(userid_cd) = upper('%1')")
                            .arg(tester()))
                        .ok);
    }
};

// The two 1997 dates do not decide the period that comes back: the first test passes them and
// still gets the policy's own Apr 1 2026 to Apr 1 2027.
const char* const kLoad = "Execute cl_chl_midterm_load 'W813600001','1','001','P000013600',0,'000000','000000',1,"
                          "'06/01/1997','06/01/1997',0";

// Puts the key of the WIP made by kLoad in front, so the values start at the producer: producer,
// M-agent, change code, effective date, the producer's commission type and amount, the M-agent's
// type and amount, then the additional producer with its type and amount. Calls for another WIP or
// office have to be spelled out in full.
QString change(const char* proc, const char* values) {
    return QStringLiteral("Execute %1 'W813600001','1','001',%2").arg(QLatin1String(proc), QLatin1String(values));
}

TEST_P(MidtermProcedures, TheLoadPutsTheLatestBoundTransactionInWorkAndKeepsItsProducers) {
    // The last transaction went out of sequence; this one has not chosen yet.
    ASSERT_TRUE(run("update tpolicy set osp_mode = 1 where policy_no = 'P000013600'").ok);
    const auto loaded = run(kLoad);
    ASSERT_EQ(firstError(loaded), 0) << messages(loaded).value(0).text.toStdString();
    const auto rs = firstResult(loaded);
    ASSERT_EQ(rs.rows.size(), 1);
    // The size is asserted before any indexing, because the checks below read up to r[16].
    ASSERT_EQ(rs.rows[0].size(), 17);
    const QStringList r = rs.rows[0];
    EXPECT_EQ(r[0], "Apr  1 2026 12:00:00:000AM");
    EXPECT_EQ(r[1], "Apr  1 2027 12:00:00:000AM");
    EXPECT_EQ((QStringList{r[2], r[3].trimmed(), r[4]}), (QStringList{"PRP01", "Great Wall Logistics Ltd", "8000002"}));
    // From column 5 on the row runs in fours, one per producer: code, name, commission amount,
    // commission type. The producer takes 5 to 8, the M-agent 9 to 12 and the additional producer
    // 13 to 16.
    EXPECT_EQ((QStringList{r[5], r[6], r[7], r[8]}), (QStringList{"1", "Zhang", "15.0000", "P"}));
    // BRK001 shows that the maintenance was read; the issue alone would give BRK002.
    EXPECT_EQ((QStringList{r[9], r[10], r[11], r[12]}),
              (QStringList{"BRK001", "Eastern Harbour Brokers Ltd", "10.0000", "P"}));
    EXPECT_EQ((QStringList{r[13], r[14], r[15], r[16]}), (QStringList{"5", "Peng", "5.0000", "P"}));

    // The WIP's key names the policy; the producers before the change are kept aside.
    EXPECT_EQ(value(run("select trans_type_cd from tpolkeyw where wip_no = 'W813600001'")), "ES");
    // The policy was given osp_mode 1 above, so a null here proves that the load does not carry
    // the old choice into the new work.
    EXPECT_EQ(value(run("select count(*) from tpolicyw where wip_no = 'W813600001' and osp_mode is null")), "1");
    EXPECT_EQ(firstResult(run("select old_producer_cd, old_sub_producer_cd, old_addl_producer_cd, policy_no, "
                              "endorsement_no from tpolmaintw where wip_no = 'W813600001'"))
                  .rows,
              (QVector<QStringList>{{"1", "BRK001", "5", "P000013600", "1"}}));

    // Again for the same policy (a resume): the work stays, the same row comes back.
    run("update tpolicyw set sub_producer_cd = 'BRK002' where wip_no = 'W813600001'");
    // The M-agent was changed in work just before. A load that copied the policy again would bring
    // back BRK001, so BRK002 shows that the existing row was kept.
    const auto again = run(kLoad);
    EXPECT_EQ(firstError(again), 0);
    EXPECT_EQ(firstResult(again).rows.value(0).value(9), "BRK002");
}

TEST_P(MidtermProcedures, TheLoadRefusesAPolicyNeverIssuedAndAWipOfAnother) {
    EXPECT_EQ(firstError(run("Execute cl_chl_midterm_load 'W813600002','1','001','P999999999',0,'000000','000000',0,"
                             "'06/01/1997','06/01/1997',0")),
              21950);
    EXPECT_EQ(value(run("select count(*) from tpolkeyw where wip_no = 'W813600002'")), "0");
    EXPECT_EQ(firstError(run("Execute cl_chl_midterm_load 'W900000001','1','001','P000013600',0,'000000','000000',0,"
                             "'06/01/1997','06/01/1997',0")),
              21951);
    // Another office's policy is not the login's to put in work.
    asOfficeUser();
    // The policy is moved to office 002 in both tables so that it can be found there. The refusal
    // is then about the login's office (21145), not about a policy never issued (21950).
    run("update tpolicy set policy_iss_off_cd = '002' where policy_no = 'P000013600'");
    run("update tpolkey set policy_iss_off_cd = '002' where policy_no = 'P000013600'");
    EXPECT_EQ(firstError(run("Execute cl_chl_midterm_load 'W813600002','1','002','P000013600',0,'000000','000000',1,"
                             "'06/01/1997','06/01/1997',0")),
              21145);
    EXPECT_EQ(value(run("select count(*) from tpolkeyw where wip_no = 'W813600002'")), "0");
}

TEST_P(MidtermProcedures, ParticipationByRoleFromTheBoundTransaction) {
    // A share of 33.5 on the maintenance's record sets it apart from the issue's 30, so the two
    // "F" cases below show which transaction was read.
    ASSERT_TRUE(run("update tprdrpart set magt_pct = 33.5 where wip_no = 'W913600002'").ok);
    // The lower-case "d" is taken as a role too, and endorsement 5, past the maintenance's 1,
    // still answers with the 50.0000 of endorsement 1.
    const struct {
        const char* role;
        qint64 endorsement;
        const char* share;  // nullptr: no row
    } cases[] = {{"L", 1, "50.0000"}, {"F", 1, "33.5000"}, {"d", 1, "20.0000"},
                 {"F", 0, "30.0000"},  // the issue's own share, before the maintenance
                 {"L", 5, "50.0000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.role) + " " + std::to_string(c.endorsement));
        // The arguments fill the lowest free place in turn, so the endorsement has to come before
        // the role.
        const auto rs = firstResult(run(QStringLiteral("exec cl_chl_Get_MidTerm_Particip '001','P000013600',0,'000000',"
                                                       "%1,'%2'")
                                            .arg(c.endorsement)
                                            .arg(QLatin1String(c.role))));
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_EQ(Currency::fromWire(rs.rows[0][0]), Currency::fromWire(QLatin1String(c.share))) << rs.rows[0][0].toStdString();
    }
    // A policy without participation gives an empty result and no error, while an unknown role is
    // refused with a number.
    EXPECT_TRUE(firstResult(run("exec cl_chl_Get_MidTerm_Particip '001','P000000001',0,'000000',0,'L'")).rows.isEmpty());
    EXPECT_EQ(firstError(run("exec cl_chl_Get_MidTerm_Particip '001','P000013600',0,'000000',1,'X'")), 20191);
}

// Every refusal names its fault and leaves the WIP's producers and maintenance record as loaded.
TEST_P(MidtermProcedures, ABadChangeIsRefusedAndWritesNothing) {
    ASSERT_EQ(firstError(run(kLoad)), 0);
    // Each entry spoils one thing in an otherwise good call. With a period of Apr 1 2026 to Apr 1
    // 2027, 03/31/2026 is a day too early and 04/02/2027 a day too late. 06/01/2026 is good for a
    // change but refused for a clerical error. The producer and the M-agent may be neither the
    // same code nor both blank.
    const struct {
        const char* proc;
        const char* values;
        qint32 error;
    } cases[] = {
        {"cl_chl_midterm_change_prod", "'1','BRK002','X','06/01/2026','P',15,'P',8,'5','P',5", 21953},
        {"cl_chl_midterm_change_prod", "'1','1','F','06/01/2026','P',15,'P',8,'5','P',5", 21955},
        {"cl_chl_midterm_change_prod", "' ',' ','F','06/01/2026','P',15,'P',8,'5','P',5", 21955},
        {"cl_chl_midterm_change_prod", "'1','BRK002','F','06/01/2026','P',150,'P',8,'5','P',5", 21954},
        {"cl_chl_midterm_change_prod", "'1','BRK002','F','06/01/2026','P',15,'P',-1,'5','P',5", 21954},
        {"cl_chl_midterm_change_prod", "'1','BRK002','F','06/01/2026','P',15,'Q',8,'5','P',5", 21954},
        {"cl_chl_midterm_change_prod", "'1','BRK002','F','03/31/2026','P',15,'P',8,'5','P',5", 21956},
        {"cl_chl_midterm_change_prod", "'1','BRK002','F','04/02/2027','P',15,'P',8,'5','P',5", 21956},
        {"cl_chl_midterm_clerical_err", "'1','BRK002','F','06/01/2026','P',15,'P',8,'5','P',5", 21956},
        {"cl_chl_midterm_change_prod", "'1','NOSUCH','F','06/01/2026','P',15,'P',8,'5','P',5", 21957},
        {"cl_chl_midterm_change_prod", "'1','BRK002','F','06/01/2026','P',15,'P',8,'NOSUCH','P',5", 21957},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        EXPECT_EQ(firstError(run(change(c.proc, c.values))), c.error);
        // The cases share one loaded WIP, so the state is checked after each; a write that slipped
        // through shows up under the case that made it.
        EXPECT_EQ(firstResult(run("select sub_producer_cd, sub_comm_pct from tpolicyw where wip_no = 'W813600001'")).rows,
                  (QVector<QStringList>{{"BRK001", "10.0000"}}));
        EXPECT_EQ(value(run("select change_cd from tpolmaintw where wip_no = 'W813600001'")), "NULL");
    }
    // Another office's maintenance WIP.
    asOfficeUser();
    // The key is written out because change() names office 001.
    EXPECT_EQ(firstError(run("Execute cl_chl_midterm_change_prod 'W813600001','1','002','1','BRK002','F','06/01/2026',"
                             "'P',15,'P',8,'5','P',5")),
              21145);
    EXPECT_EQ(value(run("select change_cd from tpolmaintw where wip_no = 'W813600001'")), "NULL");
    // A WIP that was never loaded for a maintenance.
    putInWork("W813600009");
    // Being in work is not enough: without the maintenance record that the load makes, the change
    // has nothing to record itself on.
    EXPECT_EQ(firstError(run("Execute cl_chl_midterm_change_prod 'W813600009','1','001','1','BRK002','F','06/01/2026',"
                             "'P',15,'P',8,'5','P',5")),
              21952);
}

TEST_P(MidtermProcedures, AChangeWritesTheProducersAndItsCodeAndDate) {
    ASSERT_EQ(firstError(run(kLoad)), 0);
    // Producer and additional producer together: a code of their own; an amount past 100 is no percentage.
    auto o = run(change("cl_chl_midterm_change_prod", "'BRK002','BRK001','C','06/01/2026','A',1200.5,'P',10,'1','P',"
                                                      "12.3456"));
    ASSERT_EQ(firstError(o), 0) << messages(o).value(0).text.toStdString();
    EXPECT_EQ(returnStatus(o), 0);
    // Type "A" takes 1200.5, where type "P" was refused at 150. The percentage 12.3456 keeps its
    // four decimals.
    EXPECT_EQ(firstResult(run("select producer_cd, prod_comm_type_cd, prod_comm_pct, addl_producer_cd, addl_comm_pct, "
                              "endors_eff_dt from tpolicyw where wip_no = 'W813600001'"))
                  .rows,
              (QVector<QStringList>{{"BRK002", "A", "1200.5000", "1", "12.3456", "Jun  1 2026 12:00:00:000AM"}}));
    // old_producer_cd still holds the "1" set aside by the load, although the WIP's producer is
    // now BRK002. The kind "P" goes with this procedure; the clerical error below leaves "C".
    EXPECT_EQ(firstResult(run("select change_cd, change_kind_cd, change_eff_dt, old_producer_cd from tpolmaintw "
                              "where wip_no = 'W813600001'"))
                  .rows,
              (QVector<QStringList>{{"C", "P", "Jun  1 2026 12:00:00:000AM", "1"}}));

    // A clerical error takes effect on the inception day; a blank code (a resume) is taken.
    o = run(change("cl_chl_midterm_clerical_err", "'1','BRK002',' ','04/01/2026','P',15,'P',8,' ','P',0"));
    ASSERT_EQ(firstError(o), 0) << messages(o).value(0).text.toStdString();
    const auto kept = firstResult(run("select change_cd, change_kind_cd from tpolmaintw where wip_no = 'W813600001'"));
    ASSERT_EQ(kept.rows.size(), 1);
    // Trimming makes a blank code read as "/C". A code stored as no value would read "NULL/C" and
    // fail.
    EXPECT_EQ(kept.rows[0][0].trimmed() + "/" + kept.rows[0][1], "/C");
    // The blank additional producer clears the "1" written by the change before it.
    EXPECT_EQ(value(run("select addl_producer_cd from tpolicyw where wip_no = 'W813600001'")), "NULL");
}

TEST_P(MidtermProcedures, TheDisplayReadsOnlyAMaintenanceRecord) {
    const auto rs = firstResult(run("exec cl_chl_get_midterm_info '001','P000013600' , 0 , '000000',1"));
    ASSERT_EQ(rs.rows.size(), 1);
    const QStringList r = rs.rows[0];
    ASSERT_EQ(r.size(), 26);
    // Takes column numbers counted from 1, so cells({4}) reads r[3]; the size check above covers
    // the highest one used, 26.
    const auto cells = [&r](std::initializer_list<int> columns) {
        QStringList out;
        for (int c : columns) out << r[c - 1].trimmed();
        return out;
    };
    // The columns come in pairs, the value after the maintenance first and the one it replaced
    // second: M-agent Eastern Harbour (BRK001) at 10.0000 in place of Pearl River at 8.0000. The
    // pairs for the producer and the additional producer are equal because the maintenance left
    // them alone.
    EXPECT_EQ(cells({4, 5, 8, 9}), (QStringList{"Zhang", "Zhang", "Eastern Harbour Brokers Ltd", "Pearl River Brokers Ltd"}));
    EXPECT_EQ(cells({10, 11, 12, 13, 14, 15, 16, 17}),
              (QStringList{"15.0000", "15.0000", "P", "P", "10.0000", "8.0000", "P", "P"}));
    EXPECT_EQ(cells({18, 19, 21, 22, 23, 24, 25, 26}),
              (QStringList{"May  1 2026 12:00:00:000AM", "F", "Peng", "Peng", "5.0000", "5.0000", "P", "P"}));
    // Endorsement 0 is the issue, not a maintenance, so it gives no row; another office's request
    // is likewise answered with an empty result.
    EXPECT_TRUE(firstResult(run("exec cl_chl_get_midterm_info '001','P000013600' , 0 , '000000',0")).rows.isEmpty());
    EXPECT_TRUE(firstResult(run("exec cl_chl_get_midterm_info '002','P000013600' , 0 , '000000',1")).rows.isEmpty());
}

TEST_P(MidtermProcedures, TheMaintenanceWritesNeedItsRight) {
    // The right is taken away before the load, so the refusal has to come from the load itself.
    server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM taccess WHERE group_id = 'TESTER' AND item_name = "
                                                       "'MTCOP'"));
    // Only a refusal is required here, not a particular number; the count below shows that no key
    // row was left behind.
    EXPECT_NE(firstError(run(kLoad)), 0);
    EXPECT_EQ(value(run("select count(*) from tpolkeyw where wip_no = 'W813600001'")), "0");
    // The reads stay open to the office.
    EXPECT_EQ(firstResult(run("exec cl_chl_get_midterm_info '001','P000013600' , 0 , '000000',1")).rows.size(), 1);
}

// The TEST_P bodies above are only patterns; this line makes them into tests that run against the
// stores.
KORU_INSTANTIATE_STORES(MidtermProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
