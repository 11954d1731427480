// The commission rows, shares, participations and default rates of a policy in work, on the demo
// office of each store (its WIPs W900000010 and W900000011 carry commissions).
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using GenInfoCommissionProcedures = ProcedureTest;

TEST_P(GenInfoCommissionProcedures, CommissionRowsComeByProducerInSlotOrderWithTheAdditionalOnesMarked) {
    for (const char* call : {"exec cl_chn_commiss_prs1 'CHN001','W900000010','1',' ',' ',' '",
                             "exec cl_chn_commiss_prs1 'CHN001', 'W900000010 ', '1', 'tester'"}) {
        SCOPED_TRACE(call);
        const auto rs = firstResult(run(call));
        ASSERT_EQ(rs.columns.size(), 30);
        ASSERT_EQ(rs.rows.size(), 3);
        EXPECT_EQ(column(rs, 0), (QStringList{"1", "1", "3"}));
        EXPECT_EQ(column(rs, 9), (QStringList{"0", "1", "0"}));  // the policy level before the location
        EXPECT_EQ(column(rs, 29), (QStringList{" ", " ", "D"}));
        EXPECT_DOUBLE_EQ(rs.rows[2].value(5).toDouble(), 1.5);
        EXPECT_EQ(rs.rows[0].value(23), "Wei Zhang");
        EXPECT_EQ(rs.rows[2].value(23), "Pearl Delta Agency");
        EXPECT_EQ(rs.rows[1].value(2), "Public liability");
    }
    const struct {
        const char* call;
        int rows;
    } others[] = {
        {"exec cl_chn_commiss_prs1 'CHN001','W900000010','2',' ',' ',' '", 0},
        {"exec cl_chn_commiss_prs1 'CHN001','W900000011','1',' ',' ',' '", 3},
        // Arguments are values, never SQL.
        {"exec cl_chn_commiss_prs1 'CHN001','W900000010'' OR ''1''=''1','1',' ',' ',' '", 0},
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(firstResult(run(c.call)).rows.size(), c.rows);
    }
}

TEST_P(GenInfoCommissionProcedures, SharesArePolicyLevelRowsOfTheWipOrInEnquiryOfThePolicy) {
    ASSERT_TRUE(run("insert into tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, producer_cd, producer_role_cd, location_no, share_pct) "
                    "values ('W900000011', '1', '001', 'P000000001', 0, '000000', 1, 'BRK001', 'L', 2, 55)")
                    .ok);
    const struct {
        const char* call;
        QStringList producers;
        QStringList shares;
    } cases[] = {
        {"exec CL_CHN_GET_TPOLCOMMW_BC 'P000000001',0,'000000',1,'001','W900000011','1'",
         {"BRK001", "2", "3"}, {"70", "30", "0"}},
        // New business has no policy number yet: the WIP decides.
        {"exec CL_CHN_GET_TPOLCOMMW_BC '          ',0,'000000',0,'001','W900000010','1'", {"1", "3"}, {"100", "0"}},
        {"exec CL_CHN_GET_TPOLCOMMW_BC 'P000000001',0,'000000',1,'001','W900000011','2'", {}, {}},
        // Enquiry reads by the policy, whatever the WIP.
        {"exec CL_CHN_GET_TPOLCOMMW_BC 'P000000001',0,'000000',1,'001','W000000000','1','Y'",
         {"BRK001", "2", "3"}, {"70", "30", "0"}},
        {"exec CL_CHN_GET_TPOLCOMMW_BC 'P000000001',0,'000000',2,'001','W900000011','1','Y'", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(c.call));
        ASSERT_EQ(rs.columns.size(), 10);
        EXPECT_EQ(column(rs, 0), c.producers);
        QStringList shares;
        for (const QString& v : column(rs, 9)) shares << QString::number(v.toDouble());
        EXPECT_EQ(shares, c.shares);
    }
}

TEST_P(GenInfoCommissionProcedures, ParticipationOfEachRole) {
    const struct {
        const char* role;
        const char* wip;
        const char* value;  // empty: no row
    } cases[] = {
        {"L", "W900000011", "60"}, {"F", "W900000011", "30"}, {"d", "W900000011", "10"},
        {"L", "W900000010", "80"}, {"F", "W900000010", "0"},  {"L", "W900000001", ""},
    };
    for (const auto& c : cases) {
        const QString call = QStringLiteral("exec cl_chl_Get_Prdr_Particip '%1','1','001','P000000001',0,'000000',1,"
                                            "'%2','E'")
                                 .arg(QLatin1String(c.wip), QLatin1String(c.role));
        SCOPED_TRACE(call.toStdString());
        const auto rs = firstResult(run(call));
        if (*c.value == 0) {
            EXPECT_TRUE(rs.rows.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_DOUBLE_EQ(rs.rows[0].value(0).toDouble(), QString(c.value).toDouble());
    }
}

TEST_P(GenInfoCommissionProcedures, DefaultRatesOfTheMainAndSubProducerForAProduct) {
    const struct {
        const char* call;
        QStringList row;  // rate, kind, source of the main producer, then of the sub-producer; empty: no row
    } cases[] = {
        {"exec cl_cr_prod_sub_comm_calc '001', '1', '2', 'PRP01', 'NS', 'CHN001', '8000001', '01/01/2020'",
         {"15", "P", "PC", "5", "P", "PC"}},
        // A renewal proposes the renewal rates.
        {"exec cl_cr_prod_sub_comm_calc '001', '1', '2', 'PRP01', 'RS', 'CHN001', ' ', '01/01/2020'",
         {"10", "P", "PC", "4", "P", "PC"}},
        // A rate for both roles serves either; a producer without a rate gets none.
        {"exec cl_cr_prod_sub_comm_calc '001', 'BRK001', 'BRK001', 'PRP01', 'NB', 'CHN001'",
         {"17.5", "P", "BA", "17.5", "P", "BA"}},
        {"exec cl_cr_prod_sub_comm_calc '001', '3', ' ', 'LIA01', 'NS', 'CHN001', ' ', NULL",
         {"2500", "A", "FX", "0", "P", " "}},
        {"exec cl_cr_prod_sub_comm_calc '001', ' ', '1', 'LIA01', 'NS', 'CHN001'", {"0", "P", " ", "12.5", "P", "PC"}},
        // The main producer's rate is only for the main producer.
        {"exec cl_cr_prod_sub_comm_calc '001', '2', '1', 'PRP01', 'NS', 'CHN001'", {}},
        {"exec cl_cr_prod_sub_comm_calc '001', '1', '2', 'ENG01', 'NS', 'CHN001'", {}},
        {"exec cl_cr_prod_sub_comm_calc '001', '1', '2', 'PRP01', 'NS', 'CHN''001'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromLatin1(c.call));
        ASSERT_TRUE(o.ok);
        const auto rs = firstResult(o);
        ASSERT_EQ(rs.columns.size(), 6);
        if (c.row.isEmpty()) {
            EXPECT_TRUE(rs.rows.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.rows.size(), 1);
        QStringList got = rs.rows[0];
        for (int i : {0, 3}) got[i] = QString::number(got[i].toDouble());
        EXPECT_EQ(got, c.row);
    }
}

TEST_P(GenInfoCommissionProcedures, BadArgumentsAreRefusedWithAMessage) {
    const struct {
        const char* call;
        qint32 number;
    } cases[] = {
        {"exec cl_chn_commiss_prs1 'CHN001',' ','1',' ',' ',' '", 20190},
        {"exec CL_CHN_GET_TPOLCOMMW_BC 'P000000001',0,'000000',1,'001',' ','1'", 20190},
        {"exec CL_CHN_GET_TPOLCOMMW_BC ' ',0,'000000',1,'001','W900000011','1','Y'", 20192},
        {"exec cl_chl_Get_Prdr_Particip ' ','1','001','P1',0,'000000',1,'L','N'", 20190},
        {"exec cl_chl_Get_Prdr_Particip 'W900000011','1','001','P1',0,'000000',1,'X','N'", 20191},
        {"exec cl_chl_Get_Prdr_Particip 'W900000011','1','001','P1',0,'000000',1,' ','N'", 20191},
        {"exec cl_cr_prod_sub_comm_calc '001', '1', '2', ' ', 'NS', 'CHN001'", 20193},
    };
    for (const auto& c : cases) {
        expectRefused(c.call);
        EXPECT_EQ(messages(run(c.call)).value(0).number, c.number) << c.call;
    }
    // A product date that is no date never reaches the procedure.
    expectRefused("exec cl_cr_prod_sub_comm_calc '001', '1', '2', 'PRP01', 'NS', 'CHN001', ' ', '13/45/2020'");
}

KORU_INSTANTIATE_STORES(GenInfoCommissionProcedures);

}  // namespace
}  // namespace koru::test
