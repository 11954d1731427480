// The remark lists kept by the remarks editor, a client's issued policies for the policy view and
// the renewal-date rules a WIP reads for another product, on the demo office of each store.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using RemarkProcedures = ProcedureTest;

TEST_P(RemarkProcedures, ARemarkListIsReadNewestFirstReplacedAndLinkedToItsWip) {
    // The demo WIP's list of two, newest first.
    auto rs = firstResult(run("exec cl_cr_select_ttext 'C', '001', 'CHN001', 71"));
    ASSERT_EQ(rs.rows.size(), 2);
    EXPECT_EQ(rs.rows[0].value(1), "2");
    EXPECT_EQ(rs.rows[0].value(2).trimmed(), "demo");
    EXPECT_TRUE(rs.rows[0].value(3).startsWith("Nov 20 2026")) << rs.rows[0].value(3).toStdString();
    EXPECT_EQ(rs.rows[0].value(5).trimmed(), "03");
    EXPECT_TRUE(firstResult(run("exec cl_cr_select_ttext 'P', '001', 'CHN001', 71")).rows.isEmpty());

    const QString id = value(run("exec cl_cr_get_remarks_id '001', '8000002   '"));
    EXPECT_GT(id.toInt(), 71) << "a new id is none that a stored text has";
    ASSERT_TRUE(run("exec cl_cr_delete_remarks 'C', 71").ok);
    ASSERT_TRUE(run("exec cl_cr_save_remark '001', 'CHN001', 'C', 71, '2', 2, 'it''s new', '12/18/2026', 'anna'").ok);
    ASSERT_TRUE(run("exec cl_cr_save_remark '001', 'CHN001', 'C', 71, '01', 1, 'unsigned', '', ''").ok);
    const auto stored = server->sql("KORU", "SELECT line_no, user_id, text_desc, comment_type_cd, text_dt FROM ttext "
                                            "WHERE text_id = 71 ORDER BY line_no DESC");
    ASSERT_EQ(stored.rows.size(), 2);
    EXPECT_EQ(stored.rows[0].value(1).toString(), "anna");
    EXPECT_EQ(stored.rows[0].value(2).toString(), "it's new");
    // Without a user id the row is the session's own; an empty date is none.
    EXPECT_EQ(stored.rows[1].value(1).toString(), tester().toLower());
    EXPECT_TRUE(stored.rows[1].value(4).isNull());

    const auto refused = run("exec cl_cr_save_remark '001', 'CHN001', 'C', 0, '2', 1, 'no id', '12/18/2026', 'anna'");
    EXPECT_FALSE(messages(refused).isEmpty());

    // The link answers for a WIP whose general information is stored and for one not saved yet.
    rs = firstResult(run("exec cl_cr_Up_remarks_id 'W900000017', '1', '', 72"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0], (QStringList{"72", "1"}));
    EXPECT_EQ(server->sql("KORU", "SELECT remarks_id FROM tpolicyw WHERE wip_no = 'W900000017'").rows[0][0].toInt(), 72);
    EXPECT_EQ(firstResult(run("exec cl_cr_Up_remarks_id 'W000000071', '1', '', 73")).rows.size(), 1);

    rs = firstResult(run("exec cl_cr_get_process_date"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_TRUE(rs.rows[0].value(0).endsWith("12:00:00:000AM")) << rs.rows[0].value(0).toStdString();
}

TEST_P(RemarkProcedures, AClientsIssuedPoliciesOneRowEach) {
    const auto rs = firstResult(run("exec cl_cr_clientpolicyDB_prs '8000002'"));
    ASSERT_FALSE(rs.rows.isEmpty());
    ASSERT_EQ(rs.columns.size(), 13);
    QStringList keys;
    for (const auto& row : rs.rows) keys << row.value(0).trimmed() + "/" + row.value(1) + "/" + row.value(5).trimmed();
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), rs.rows.size()) << "one row per policy, not per endorsement";
    EXPECT_FALSE(rs.rows[0].value(3).trimmed().isEmpty());
    EXPECT_TRUE(firstResult(run("exec cl_cr_clientpolicyDB_prs '0000000071'")).rows.isEmpty());
}

TEST_P(RemarkProcedures, AWipAskedForAnotherProductGetsThatProductsRulesAndKeepsItsOwn) {
    server->sql("KORU", "INSERT INTO tprnwrulw (wip_no, wip_iteration_no, policy_iss_off_cd, renewed_ct, "
                                    "dec_max_days_left, renewal1_notice, renewal2_notice, renewal3_notice, grace_ct, "
                                    "auto_lapse, final_lapse) VALUES ('W900000017', '1', '001', 1, 2, 3, 4, 5, 6, 7, 8)");
    const auto rules = [this](const char* product) {
        const auto rs = firstResult(run(QString("exec cl_cr_tprnwrulw_prs 'W900000017', '1', '001', '', 0, '000000', "
                                                "0, '%1', '01/01/2026', 'CHN001'")
                                            .arg(product)));
        return rs.rows.isEmpty() ? QStringList{} : rs.rows[0];
    };
    EXPECT_EQ(rules("PRP01"), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(rules("LIA01"), (QStringList{"71", "40", "50", "35", "20", "31", "61", "91"}));
    EXPECT_EQ(server->sql("KORU", "SELECT COUNT(*) FROM tprnwrulw").rows[0][0].toInt(), 1);

    ASSERT_TRUE(run("exec cl_cr_tprnwrulw_prd 'W900000017', '1'").ok);
    EXPECT_EQ(server->sql("KORU", "SELECT COUNT(*) FROM tprnwrulw").rows[0][0].toInt(), 0);
    EXPECT_EQ(rules("PRP01"), (QStringList{"60", "30", "45", "30", "15", "30", "60", "90"}));
}

KORU_INSTANTIATE_STORES(RemarkProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
