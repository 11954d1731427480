// The standard endorsement screen's procedures on the demo office: WIP W900000025 is a new
// business in work on the property product, W900000116 a cancellation whose rows carry clauses.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using StdEndorsementProcedures = ProcedureTest;

TEST_P(StdEndorsementProcedures, StoredCodesAndClauseIdsOfOneRow) {
    ASSERT_TRUE(run("update tpolstenw set clause_txt_id = 9001 where wip_no = 'W900000116' and stend_cd = 'FL01' "
                    "and cov_no = 1").ok);
    const struct {
        const char* call;
        QStringList codes;
    } cases[] = {
        {"exec cl_ch_tpolstenw_prs 'W900000116', '1', 1, 1, 1, 1", {"FL01", "FR01", "M000"}},
        {"exec cl_ch_tpolstenw_prs 'W900000116', '01', 0, 0, 0, 0", {"PA01", "PA02"}},
        {"exec cl_ch_tpolstenw_prs 'W900000116', '1', 1, 1, 1, 0", {}},
        // (WIP, iteration, risk, code, section, coverage, location): the code in any case.
        {"exec cl_ch_tpolstenw_doc_id_prs 'W900000116', '1', 1, 'fl01', 1, 1, 1", {"9001"}},
        // A stored endorsement without a clause text id answers nothing.
        {"exec cl_ch_tpolstenw_doc_id_prs 'W900000116', '1', 1, 'FL01', 1, 2, 1", {}},
        {"exec cl_ch_tpolstenw_doc_id_prs 'W900000116', '1', 1, 'SP01', 1, 1, 1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(column(firstResult(run(QString::fromLatin1(c.call))), 0), c.codes);
    }
    // A clause deleted with its worksheet row is not stored any more.
    ASSERT_TRUE(run("update tpolstenw set deleted_fg = 'Y' where wip_no = 'W900000116' and stend_cd = 'FR01'").ok);
    EXPECT_EQ(column(firstResult(run("exec cl_ch_tpolstenw_prs 'W900000116', '1', 1, 1, 1, 1")), 0),
              (QStringList{"FL01", "M000"}));
}

TEST_P(StdEndorsementProcedures, TheIssuedPolicysCodesTakeRiskBeforeSection) {
    ASSERT_TRUE(run("insert into tpolsten (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, stend_cd, "
                    "policy_no, certificate_no, renewal_cert_no, endorsement_no, clause_txt_id, policy_iss_off_cd, "
                    "ref_group_cd) values ('W900000116', '1', 1, 2, 3, 4, 'FL01', 'P000000116', 0, '000000', 1, "
                    "77, '001', 'CHN001')").ok);
    // (office, policy, certificate, renewal, group, risk, section, coverage, location, endorsement)
    const QString key = QStringLiteral("'001', 'P000000116', 0, '000000', 'CHN001', %1, 1");
    EXPECT_EQ(value(run("exec CL_CHN_ENQ_TPOLSTEN_PRS " + key.arg("3, 2, 4, 1"))), "FL01");
    EXPECT_TRUE(firstResult(run("exec CL_CHN_ENQ_TPOLSTEN_PRS " + key.arg("2, 3, 4, 1"))).rows.isEmpty());
    EXPECT_EQ(value(run("exec cl_ch_enq_tpolsten_doc_id_prs " + key.arg("3, 2, 4, 1") + ", 'fl01'")), "77");
    EXPECT_TRUE(firstResult(run("exec cl_ch_enq_tpolsten_doc_id_prs " + key.arg("3, 2, 4, 1") + ", 'PA01'"))
                    .rows.isEmpty());
}

TEST_P(StdEndorsementProcedures, TheIssuedRowsClauseIdsWithoutACode) {
    ASSERT_TRUE(run("insert into tpolsten (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, stend_cd, "
                    "policy_no, certificate_no, renewal_cert_no, endorsement_no, clause_txt_id, policy_iss_off_cd, "
                    "ref_group_cd) values ('W900000116', '1', 1, 2, 3, 4, 'FL01', 'P000000116', 0, '000000', 1, "
                    "78, '001', 'CHN001'), ('W900000116', '1', 1, 2, 3, 4, 'EQ01', 'P000000116', 0, '000000', 1, "
                    "77, '001', 'CHN001'), ('W900000116', '1', 1, 2, 3, 4, 'SP01', 'P000000116', 0, '000000', 1, "
                    "NULL, '001', 'CHN001')").ok);
    const QString call = QStringLiteral("exec cl_cr_enq_tpolsten_prs '001', 'P000000116', 0, '000000', 'CHN001', %1, 1");
    // By code, so the caller's last row is the same on both stores; a row without an id is left out.
    EXPECT_EQ(column(firstResult(run(call.arg("3, 2, 4, 1"))), 0), (QStringList{"77", "78"}));
    EXPECT_TRUE(firstResult(run(call.arg("3, 2, 4, 2"))).rows.isEmpty());
    // The template lookup answers under its second name as under its first.
    EXPECT_EQ(value(run("exec cl_cr_template_cd_prs 'CHN001', 'PRP01', 'fl01'")), "9001");
    EXPECT_TRUE(firstResult(run("exec cl_cr_template_cd_prs 'CHN001', 'PRP01', 'M000'")).rows.isEmpty());
}

TEST_P(StdEndorsementProcedures, ExclusivePairsHoldBothWaysOnTheProductDate) {
    const struct {
        const char* call;
        QStringList codes;
    } cases[] = {
        {"exec cl_cr_mutially_excl_stdend 'PRP01', 'CHN001', '01/01/2010', 'EQ01', 'E '", {"EQ02"}},
        {"exec cl_cr_mutially_excl_stdend 'PRP01', 'CHN001', '01/01/2010', 'eq02', 'E '", {"EQ01"}},
        {"exec cl_cr_mutially_excl_stdend 'PRP01', 'CHN001', '01/01/1990', 'EQ01', 'E '", {}},
        {"exec cl_cr_mutially_excl_stdend 'PRP01', 'CHN001', '01/01/2010', 'SP01', 'E '", {}},
        {"exec cl_cr_mutially_excl_stdend 'LIA01', 'CHN001', '01/01/2010', 'EQ01', 'E '", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(column(firstResult(run(QString::fromLatin1(c.call))), 0), c.codes);
    }
}

TEST_P(StdEndorsementProcedures, RemovingARowsSelectionLeavesTheOtherRows) {
    const char* count = "select count(*) from tpolstenw where wip_no = 'W900000025'";
    for (const char* code : {"EQ01", "SP01"})
        ASSERT_TRUE(run(QStringLiteral("exec cl_ch_tpolstenw_pri 'W900000025', '1', '', 0, '000000', 0, '%1', 'tester', "
                                       "'001', 'CHN001', 'CN', 'P', 1, 1, '', 0, 1, 1, ''")
                            .arg(QLatin1String(code)))
                        .ok);
    ASSERT_TRUE(run("exec cl_ch_tpolstenw_pri 'W900000025', '1', '', 0, '000000', 0, 'PA01', 'tester', '001', 'CHN001', "
                    "'CN', 'P', 0, 0, '', 0, 0, 0, ''").ok);
    ASSERT_EQ(value(run(count)), "3");
    // (WIP, iteration, policy, certificate, renewal, endorsement, risk, location, section, coverage)
    const auto out = run("exec cl_cr_tpolstenw_del 'W900000025', '1', '', 0, '000000', 0, 1, 1, 1, 1");
    EXPECT_TRUE(messages(out).isEmpty());
    EXPECT_EQ(column(firstResult(run("select stend_cd from tpolstenw where wip_no = 'W900000025'")), 0),
              QStringList{"PA01"});
    // Only a WIP in work has a selection to remove.
    expectRefused("exec cl_cr_tpolstenw_del 'W999999999', '1', '', 0, '000000', 0, 0, 0, 0, 0");
    EXPECT_EQ(value(run(count)), "1");
}

TEST_P(StdEndorsementProcedures, TheRiAttachmentFlagOfTheWorkAndTheIssuedCopy) {
    const QString read = QStringLiteral("exec cl_chn_ri_attach_prs '001', '', 0, '000000', 0, '%1', '1', %2");
    EXPECT_EQ(value(run(read.arg("W900000025", "-1"))), "0");
    EXPECT_TRUE(messages(run("exec cl_chn_ri_attach_pru 'W900000025', '1', '1'")).isEmpty());
    EXPECT_EQ(value(run(read.arg("W900000025", "-1"))), "1");
    // An enquiry reads the issued copy, which the work copy's flag does not touch.
    ASSERT_TRUE(run("update tpolicy set ri_attach_fg = '1' where wip_no = 'W900000115'").ok);
    EXPECT_EQ(value(run(read.arg("W900000115", "0"))), "1");
    EXPECT_TRUE(firstResult(run(read.arg("W900000025", "0"))).rows.isEmpty());
    for (const char* bad : {"exec cl_chn_ri_attach_pru 'W900000025', '1', 'Y'",
                            "exec cl_chn_ri_attach_pru 'W900000025', '1', ''",
                            "exec cl_chn_ri_attach_pru 'W999999999', '1', '0'"})
        expectRefused(bad);
    EXPECT_EQ(value(run(read.arg("W900000025", "-1"))), "1");
}

KORU_INSTANTIATE_STORES(StdEndorsementProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
