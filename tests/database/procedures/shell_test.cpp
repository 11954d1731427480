#include "database/engine/engine.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using ShellProcedures = ProcedureTest;

TEST_P(ShellProcedures, OfficeProfileColumnsInDefaultsOrder) {
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_toffprof_prs '001'")));
    EXPECT_EQ(columnNames(rs),
              (QStringList{"pol_iss_off_cd", "pol_iss_off_sub_cd", "repl_iss_off_cd", "iss_comp_cd",
                           "currency_cd", "manager_cd", "manager_type_cd", "country_cd", "language_id",
                           "pol_iss_off_name"}));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0], (QStringList{"001", "01", "001", "KC0001", "CNY", "01", "1", "CN", "1",
                                       "Demo Office"}));
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_cr_toffprof_prs '999'"))).rows.isEmpty());
}

TEST_P(ShellProcedures, UserProfileColumnsInDefaultsOrder) {
    ASSERT_TRUE(run(QStringLiteral(
                        "insert into tuserid (ref_group_cd, userid_cd, user_suspend_fg, pol_iss_off_cd, "
                        "pol_iss_off_sub_cd, iss_comp_cd, country_cd, prodn_src_cd, manager_cd, "
                        "manager_type_cd, language_id, branch_cd) values ('CHN001', 'ANNA', 'N', 'o1', "
                        "'s1', 'c1', 'k1', 'p1', 'm1', 't', 2, 'b1')"))
                    .ok);
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_tuserid_prs 'ANNA', 'CHN001'")));
    EXPECT_EQ(columnNames(rs),
              (QStringList{"pol_iss_off_cd", "pol_iss_off_sub_cd", "iss_comp_cd", "country_cd",
                           "prodn_src_cd", "manager_cd", "manager_type_cd", "language_id", "branch_cd"}));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0], (QStringList{"o1", "s1", "c1", "k1", "p1", "m1", "t", "2", "b1"}));

    // The demo user leaves the office defaults in force: blank columns read NULL.
    const auto demo = firstResult(run(QStringLiteral("exec cl_cr_tuserid_prs 'DEMO', 'CHN001'")));
    ASSERT_EQ(demo.rows.size(), 1);
    EXPECT_EQ(demo.rows[0].first(), QStringLiteral("NULL"));
    EXPECT_EQ(demo.rows[0].last(), QStringLiteral("001"));

    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_cr_tuserid_prs 'ANNA', 'OTHER'"))).rows.isEmpty());
}

TEST_P(ShellProcedures, DateFormatOfTheSessionsOwnLogin) {
    const auto rs = firstResult(run("exec cl_cr_get_datefmt '" + tester() + "'"));
    ASSERT_EQ(rs.rows.size(), 1);
    const QString expected = session->dateOrder() == engine::DateOrder::MDY   ? QStringLiteral("MDY")
                             : session->dateOrder() == engine::DateOrder::DMY ? QStringLiteral("DMY")
                                                                              : QStringLiteral("YMD");
    EXPECT_EQ(rs.rows[0], QStringList{expected});
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_cr_get_datefmt 'someone_else'"))).rows.isEmpty());
}

TEST_P(ShellProcedures, PasswordChangeChecksTheOldPassword) {
    const auto wrong = run(QStringLiteral("exec SP_PASSWORD 'not-it', 'new-pass-2'"));
    EXPECT_NE(returnStatus(wrong).value_or(0), 0);
    const auto msgs = messages(wrong);
    ASSERT_FALSE(msgs.isEmpty());
    EXPECT_EQ(msgs.first().severity, 16);
    for (const auto& m : msgs) {
        EXPECT_FALSE(m.text.contains(QStringLiteral("not-it")));
        EXPECT_FALSE(m.text.contains(QStringLiteral("new-pass-2")));
    }
    EXPECT_TRUE(login(tester(), QStringLiteral("secret-1")));
    EXPECT_FALSE(login(tester(), QStringLiteral("new-pass-2")));

    // Another login's password is not this session's to change.
    const auto other = run(QStringLiteral("exec SP_PASSWORD 'secret-1', 'new-pass-2', 'DEMO'"));
    EXPECT_NE(returnStatus(other).value_or(0), 0);
    EXPECT_TRUE(login(tester(), QStringLiteral("secret-1")));

    const auto ok = run(QStringLiteral("exec SP_PASSWORD 'secret-1', 'new-pass-2'"));
    EXPECT_EQ(returnStatus(ok).value_or(-1), 0);
    EXPECT_TRUE(messages(ok).isEmpty());
    EXPECT_FALSE(login(tester(), QStringLiteral("secret-1")));
    EXPECT_TRUE(login(tester(), QStringLiteral("new-pass-2")));
}

KORU_INSTANTIATE_STORES(ShellProcedures);

}  // namespace
}  // namespace koru::test
