/*
 * Checks the lookups of a producer's supervisors and sales campaigns, of the supervisor commission
 * and campaign stored with a policy, and of a group's booked name beside its name at a date. Each
 * test sends the Exec text through run and compares columns, values or message numbers.
 * Supervisors, campaigns and names are read from the demo data, while the stored commission and
 * campaign are inserted by the test that reads them. The tests are parameterised and run for the
 * stores that the closing macro instantiates.
 */
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using GenInfoProducerProcedures = ProcedureTest;

// The demo producers' supervisors and campaigns; codes come padded as the screens send them.
TEST_P(GenInfoProducerProcedures, SupervisorsAndCampaignOfAProducer) {
    // The last campaign argument is a number given as text, so '07' and '7' find the same
    // campaign. The argument before it must match as well: empty finds RP02, 'D1' finds nothing.
    // An empty producer code gives no supervisors and is not refused.
    const struct {
        const char* call;
        QStringList codes;
    } cases[] = {
        {"Exec CL_CHN_GET_SALES_SUPERVISOR 'CHN001','1         ','PRP01',0,''", {"SV01", "SV02"}},
        {"Exec CL_CHN_GET_SALES_SUPERVISOR 'CHN001','1','PRP01',2,'P0001'", {"SV01", "SV02"}},
        {"Exec CL_CHN_GET_SALES_SUPERVISOR 'CHN001','1','LIA01',0,''", {}},
        {"Exec CL_CHN_GET_SALES_SUPERVISOR 'CHN001','','PRP01',0,''", {}},
        {"Exec CL_CHN_GET_SALESCAMPPROD 'CHN001','2','01','','07'", {"RP02"}},
        {"Exec CL_CHN_GET_SALESCAMPPROD 'CHN001','2','01','','7'", {"RP02"}},
        {"Exec CL_CHN_GET_SALESCAMPPROD 'CHN001','2','02','','07'", {}},
        {"Exec CL_CHN_GET_SALESCAMPPROD 'CHN001','2','01','D1','07'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(column(firstResult(run(c.call)), 0), c.codes);
    }
    const auto sv = firstResult(run("Exec CL_CHN_GET_SALES_SUPERVISOR 'CHN001','1','PRP01',0,''"));
    ASSERT_EQ(sv.columns.size(), 6);
    EXPECT_EQ(sv.rows[0].value(1), "Liu Yang");
    // Compared as a number, since 2.5 and 2.50 are the same rate.
    EXPECT_DOUBLE_EQ(sv.rows[0].value(4).toDouble(), 2.5);
    EXPECT_EQ(sv.rows[0].value(5), "N");
    const auto camp = firstResult(run("Exec CL_CHN_GET_SALESCAMPPROD 'CHN001','1','01','','12'"));
    ASSERT_EQ(camp.rows.size(), 1);
    EXPECT_EQ(camp.rows[0].value(1), "Ma Jun");
    EXPECT_DOUBLE_EQ(camp.rows[0].value(4).toDouble(), 1.0);
}

TEST_P(GenInfoProducerProcedures, StoredSupervisorCommissionAndCampaignOfAPolicy) {
    ASSERT_TRUE(run("insert into tpolsupv (policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                    "policy_iss_off_cd, wip_no, wip_iteration_no, supervisor_cd, commission) "
                    "values ('P1', 0, '000000', 2, '001', 'W1', '1', 'SV01', 3.75)")
                    .ok);
    ASSERT_TRUE(run("insert into tpolsalescamp (policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                    "policy_iss_off_cd, wip_no, wip_iteration_no, related_cd, related_nm, commission, override_cd) "
                    "values ('P1', 0, '000000', 2, '001', 'W1', '1', 'RP01', 'Ma Jun', 1.25, 'Y')")
                    .ok);
    // Supervisor, endorsement and WIP must all match the stored row: SV02, endorsement 1 or W2
    // each give nothing. Blank WIP arguments drop the WIP from the match, and the campaign call
    // may leave them out altogether.
    const struct {
        const char* call;
        const char* value;
    } cases[] = {
        {"Exec CL_CHN_POL_SUPERVISOR_COMM 'SV01','P1',0,'000000',2,'001','W1','1'", "3.75"},
        {"Exec CL_CHN_POL_SUPERVISOR_COMM 'SV01','P1        ',0,'000000',2,'001','',''", "3.75"},  // enquiry: no WIP
        {"Exec CL_CHN_POL_SUPERVISOR_COMM 'SV02','P1',0,'000000',2,'001','W1','1'", ""},
        {"Exec CL_CHN_POL_SUPERVISOR_COMM 'SV01','P1',0,'000000',1,'001','W1','1'", ""},
        {"Exec CL_CHN_POL_SUPERVISOR_COMM 'SV01','P1',0,'000000',2,'001','W2','1'", ""},
        {"Exec CL_CHN_POL_SALES_CAMP 'P1',0,'000000',2,'001','W1','1'", "RP01"},
        {"Exec CL_CHN_POL_SALES_CAMP 'P1',0,'000000',2,'001'", "RP01"},
        {"Exec CL_CHN_POL_SALES_CAMP 'P1',1,'000000',2,'001','W1','1'", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const QString v = value(run(c.call));
        // The expected text picks the comparison: one with a point, such as 3.75, is compared as a
        // number so that 3.7500 passes too, while a code such as RP01 or an empty value must match
        // exactly.
        if (QString(c.value).contains(u'.')) EXPECT_DOUBLE_EQ(v.toDouble(), QString(c.value).toDouble());
        else EXPECT_EQ(v, c.value);
    }
    const auto camp = firstResult(run("Exec CL_CHN_POL_SALES_CAMP 'P1',0,'000000',2,'001','W1','1'"));
    // The last column checked is the override_cd stored above.
    EXPECT_EQ(camp.rows[0].value(5), "Y");
}

TEST_P(GenInfoProducerProcedures, BadArgumentsAreRefusedWithAMessage) {
    // Text that is no number must be refused too, but here the message number is left open, unlike
    // in the calls below.
    expectRefused("Exec CL_CHN_GET_SALESCAMPPROD 'CHN001','1','01','','ab'");
    // 13 and 00 lie just outside the accepted range of 1 to 12. A negative endorsement number and
    // an empty or blank policy number are refused with the same message number.
    for (const char* call : {"Exec CL_CHN_GET_SALESCAMPPROD 'CHN001','1','01','','13'",
                             "Exec CL_CHN_GET_SALESCAMPPROD 'CHN001','1','01','','00'",
                             "Exec CL_CHN_GET_SALES_SUPERVISOR 'CHN001','1','PRP01',-1,''",
                             "Exec CL_CHN_POL_SUPERVISOR_COMM 'SV01','',0,'000000',0,'001','',''",
                             "Exec CL_CHN_POL_SALES_CAMP ' ',0,'000000',0,'001'"}) {
        expectRefused(call);
        // The call is sent a second time to read the number of its first message.
        EXPECT_EQ(messages(run(call)).value(0).number, 20140);
    }
    // Arguments are values, never SQL.
    EXPECT_TRUE(firstResult(run("Exec CL_CHN_GET_SALES_SUPERVISOR 'CHN001','1'' OR ''1''=''1','PRP01',0,''")).rows.isEmpty());
}

// The booked name and the date the dated name took effect come with the name at a date.
TEST_P(GenInfoProducerProcedures, BookedNameAndDateChangedOfAGroup) {
    // The date picks the name in force: 2021 falls under the name of Jan 1 2016, 2024 under the
    // one of Apr 1 2023, and 2015 lies before the first, so there is no row. The second column is
    // the booked name, which stays empty when no policy number is given.
    const struct {
        const char* call;
        QStringList row;
    } cases[] = {
        {"exec cl_cr_enq_book_name 'CHN001','001','8000007','P2020001',0,'2021-01-01'",
         {"Pearl River Trading Group Ltd", "Pearl River Trading Group Ltd", "Jan  1 2016"}},
        {"exec cl_cr_enq_book_name 'CHN001','001','8000007','',0,'2024-01-01'",
         {"Pearl River Holdings", "", "Apr  1 2023"}},
        {"exec cl_cr_enq_book_name 'CHN001','001','8000007','P2020001',0,'2015-01-01'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(c.call));
        ASSERT_EQ(rs.columns.size(), 3);
        // An empty expectation means no row at all, and the checks further down would index a row
        // that does not exist.
        if (c.row.isEmpty()) {
            EXPECT_TRUE(rs.rows.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_EQ(rs.rows[0].value(0), c.row[0]);
        EXPECT_EQ(rs.rows[0].value(1), c.row[1]);
        // Only the beginning is compared, because the value may carry a time after the date.
        EXPECT_TRUE(rs.rows[0].value(2).startsWith(c.row[2])) << rs.rows[0].value(2).toStdString();
    }
}

KORU_INSTANTIATE_STORES(GenInfoProducerProcedures);

}  // namespace
}  // namespace koru::test
