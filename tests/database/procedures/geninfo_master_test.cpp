// The next endorsement of a linked policy and the worksheet row count of a policy in work, on the
// demo office.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using GenInfoMasterProcedures = ProcedureTest;

// The first row, or an empty list when the result has no rows, so a case that expects nothing can
// say {} and still use the same comparison as the others.
QStringList row(const engine::ResultSet& rs) { return rs.rows.isEmpty() ? QStringList() : rs.rows.first(); }

TEST_P(GenInfoMasterProcedures, NextEndorsementOfAnIssuedPolicy) {
    // Keys match with or without trailing blanks, and the certificate number may come as 0 or as
    // '0'. The doubled quote in the last case is one quote inside the literal, so the policy
    // number asked for is P00'0004, which must simply find nothing.
    const struct {
        const char* call;
        QStringList row;
    } cases[] = {
        // Issued and endorsed once: the next is the second; its period ends with the endorsement's.
        {"exec cl_cr_get_edsn '001','P000000004',0", {"2", "000000", "Nov  1 2026 12:00:00:000AM"}},
        {"exec cl_cr_get_edsn '001       ','P000000004   ',0", {"2", "000000", "Nov  1 2026 12:00:00:000AM"}},
        {"exec cl_cr_get_edsn '001','P000000006',0", {"1", "000000", "Apr  1 2027 12:00:00:000AM"}},
        {"exec cl_cr_get_edsn '001','P000000006','0'", {"1", "000000", "Apr  1 2027 12:00:00:000AM"}},
        // Another office, another certificate, a WIP never issued: no row.
        {"exec cl_cr_get_edsn '002','P000000004',0", {}},
        {"exec cl_cr_get_edsn '001','P000000004',1", {}},
        {"exec cl_cr_get_edsn '001','P00''0004',0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(QString::fromUtf8(c.call)));
        // Checked for the cases without a row too: a call that finds nothing must still return a
        // result set with these three columns.
        EXPECT_EQ(columnNames(rs), (QStringList{"endorsement_no", "renewal_cert_no", "next_endors_dt"}));
        EXPECT_EQ(row(rs), c.row);
    }
    // Without an endorsement expiry the policy's own expiry counts.
    ASSERT_TRUE(run("update tpolicy set endors_exp_dt = NULL, expiry_dt = '2027-05-01T00:00:00.000' "
                    "where policy_no = 'P000000006'").ok);
    // This has to follow the loop, whose cases expect Apr 1 2027 for the same policy. Only the
    // date is compared, since the update touches nothing else the row shows.
    EXPECT_EQ(row(firstResult(run("exec cl_cr_get_edsn '001','P000000006',0"))).value(2),
              "May  1 2027 12:00:00:000AM");
}

TEST_P(GenInfoMasterProcedures, WorksheetRowsOfAPolicyInWork) {
    // The five rows differ only in loc_no, so W1 in iteration 1 counts 5 and iteration 2 counts 0.
    for (int n = 1; n <= 5; ++n)
        ASSERT_TRUE(run(QStringLiteral("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "level_cd) values ('W1', '1', %1, 0, 0, 0, 'L')")
                            .arg(n))
                        .ok);
    // In the last case the whole text W1' OR '1'='1 is the WIP number. Were it spliced into the
    // statement the condition would hold for the rows above; a count of 0 shows that it is
    // compared as a plain value.
    const struct {
        const char* call;
        const char* count;
    } cases[] = {
        {"Exec cl_cr_twrkgrid_countw_prs 'W1', '1'", "5"},
        {"Exec cl_cr_twrkgrid_countw_prs 'W1        ', '1 '", "5"},
        {"Exec cl_cr_twrkgrid_countw_prs 'W1', '2'", "0"},
        {"Exec cl_cr_twrkgrid_countw_prs 'W1'' OR ''1''=''1', '1'", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(value(run(QString::fromUtf8(c.call))), c.count);
    }
}

TEST_P(GenInfoMasterProcedures, BlankKeysAreRefusedWithTheirMessages) {
    EXPECT_EQ(expectRefused("exec cl_cr_get_edsn '001',' ',0"),
              "A policy number is needed to find its next endorsement.");
    // An empty key is refused just as a blank one is. Each procedure has its own message number,
    // 20180 here and 20181 for the worksheet count.
    EXPECT_EQ(messages(run("exec cl_cr_get_edsn '001','',0")).value(0).number, 20180);
    EXPECT_EQ(expectRefused("Exec cl_cr_twrkgrid_countw_prs ' ', '1'"),
              "A WIP number is needed to count its worksheet rows.");
    EXPECT_EQ(messages(run("Exec cl_cr_twrkgrid_countw_prs '', '1'")).value(0).number, 20181);
}

KORU_INSTANTIATE_STORES(GenInfoMasterProcedures);

}  // namespace
}  // namespace koru::test
