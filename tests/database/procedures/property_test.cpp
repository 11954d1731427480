// The property screens' reads: the issued section record as of an endorsement, the China record of
// the work or the issued copy by the enquiry flag, the further details in list and place order,
// and a block or SIC read that finds nothing for a key it does not know.
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

using PropertyProcedures = ProcedureTest;

TEST_P(PropertyProcedures, TheIssuedRecordIsTheOneOfTheLatestEndorsementUpToTheOneAskedFor) {
    // Three issued copies of one policy, each from a WIP of its own (W0, W2, W5). The arg call
    // fills each %1 with the same number, so loc_desc tells which endorsement a read has picked.
    for (int endorsement : {0, 2, 5})
        ASSERT_TRUE(run(QStringLiteral("insert into tpprpty (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, "
                                       "certificate_no, renewal_cert_no, endorsement_no, loc_no, sect_no, risk_no, "
                                       "cov_no, loc_desc) values ('W%1', '1', '001', 'P59', 0, '000000', %1, 1, 1, 0, "
                                       "0, 'as of %1')")
                            .arg(endorsement))
                        .ok);
    // Asked for endorsement 3, which does not exist, the read falls back to 2; asked for 9 it
    // gives 5, the last there is. The other two cases change one key value each, and must find
    // nothing instead of a near match.
    const struct {
        const char* call;
        const char* desc;  // "" no row
    } cases[] = {
        {"exec CL_CHN_ENQ_PROPERTY_PRS '001', 'P59', 0, '000000', 3, 1, 1, 0, 1", "as of 2"},
        {"exec CL_CHN_ENQ_PROPERTY_PRS '001', 'P59', 0, '000000', 9, 1, 1, 0, 1", "as of 5"},
        {"exec CL_CHN_ENQ_PROPERTY_PRS '001', 'P59', 0, '000000', 9, 2, 1, 0, 1", ""},
        {"exec CL_CHN_ENQ_PROPERTY_PRS '001', 'P60', 0, '000000', 9, 1, 1, 0, 1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(c.call));
        ASSERT_EQ(rs.rows.size(), QString(c.desc).isEmpty() ? 0 : 1);
        if (!rs.rows.isEmpty()) {
            EXPECT_EQ(rs.rows[0].value(0), c.desc);
            // The width of the row is pinned as well, since the values are taken by position.
            EXPECT_EQ(rs.rows[0].size(), 30);
        }
    }
}

TEST_P(PropertyProcedures, TheEnquiryFlagReadsTheIssuedChinaRecordAndFurtherDetailsComeInOrder) {
    // Both copies get the same key, and risk_desc holds the table's own name, so column 16 below
    // says which table answered. The iteration is stored as '01' and asked for as '1'.
    for (const char* table : {"tpprptyw_chn", "tpprpty_chn"})
        ASSERT_TRUE(run(QStringLiteral("insert into %1 (wip_no, wip_iter_no, loc_no, section_cd, risk_desc, "
                                       "local_authority_ind) values ('W59', '01', 1, 1, '%1', 'Y')")
                            .arg(QLatin1String(table)))
                        .ok);
    // Place 2 goes in before place 1, and the FIRE list after the PROTECTION list. The expected
    // F159, P359, P159 therefore cannot be the order of insertion; it has to come from sorting by
    // list and then by place.
    for (const char* row : {"'PROTECTION-DETAILS-CODE', 2, 'P159'", "'PROTECTION-DETAILS-CODE', 1, 'P359'",
                            "'FIRE-BRIGADE-CODE', 1, 'F159'"})
        ASSERT_TRUE(run(QStringLiteral("insert into tpprptyw_adtnl (wip_no, wip_iter_no, loc_no, section_cd, list_nm, "
                                       "seq_no, item_cd) values ('W59', '1', 1, 1, %1)")
                            .arg(QLatin1String(row)))
                        .ok);
    // The iteration is found in either spelling.
    auto rs = firstResult(run("exec CL_CHN_GET_TPPRPTY_CHN '', 0, '', 0, '001', 'W59', '1', 1, 1, 'N'"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].value(16), "tpprptyw_chn");
    EXPECT_EQ(rs.rows[0].value(25), "1");
    // Only the last argument differs from the read above, so the flag alone moves the read from
    // the work table to the issued one.
    rs = firstResult(run("exec CL_CHN_GET_TPPRPTY_CHN '', 0, '', 0, '001', 'W59', '1', 1, 1, 'Y'"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].value(16), "tpprpty_chn");
    rs = firstResult(run("exec CL_CHN_GET_TPPRPTY_ADTNL_CHN '', 0, '', 0, '001', 'W59', '01', 1, 1, 'N'"));
    EXPECT_EQ(column(rs, 2), (QStringList{"F159", "P359", "P159"}));
    // Section 2 has no further details, and the read must not fall back on those of section 1.
    EXPECT_TRUE(firstResult(run("exec CL_CHN_GET_TPPRPTY_ADTNL_CHN '', 0, '', 0, '001', 'W59', '1', 1, 2, 'N'"))
                    .rows.isEmpty());
}

TEST_P(PropertyProcedures, ABlockOrLocationNotKnownGivesAnEmptyResult) {
    ASSERT_TRUE(run("insert into tblockno (ref_group_cd, block_no, hro_desc, hro_cd, interconn_fg) "
                    "values ('CHN001', 58, 'Warehousing', 'H59', 'Y')")
                    .ok);
    // The third call's doubled quotes make one value, x' OR '1'='1. It has to be compared as a
    // block number and match nothing; read as part of the condition, it would bring back block 58.
    const struct {
        const char* call;
        int rows;
    } cases[] = {
        {"exec cl_cr_tblockno_prs '58', '', 'F', 'CHN001'", 1},
        {"exec cl_cr_tblockno_prs '58', '', 'F', 'CHN002'", 0},
        {"exec cl_cr_tblockno_prs 'x'' OR ''1''=''1', '', 'F', 'CHN001'", 0},
        {"exec cl_cr_tblockno_prs '', '', 'F', 'CHN001'", 0},
        {"exec CL_CHN_SELECT_TSICCODES 'W59', '1', 1", 0},
        {"exec cl_cr_tlocatew_prs 'W59', '1', '', 0, 0, '000000', 1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(c.call);
        // A key that is not known must still be a successful call with zero rows, so success is
        // checked apart from the count.
        ASSERT_TRUE(o.ok);
        EXPECT_EQ(firstResult(o).rows.size(), c.rows);
    }
    // The columns are read by position: 10 is the description, 12 the code and 15 the flag of the
    // row inserted above.
    const auto block = firstResult(run("exec cl_cr_tblockno_prs '58', '', 'F', 'CHN001'"));
    EXPECT_EQ(block.rows[0].value(10), "Warehousing");
    EXPECT_EQ(block.rows[0].value(12), "H59");
    EXPECT_EQ(block.rows[0].value(15), "Y");
}

KORU_INSTANTIATE_STORES(PropertyProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
