// Client-server queue procedures: posting, the user's list with and without the right, status, delete.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using SvcNumbering = ProcedureTest;  // instantiated in numbering_test.cpp

TEST_P(SvcNumbering, QueueListsAndStatus) {
    const QString post = QStringLiteral(
        "exec cl_cr_tclntsvr_pri 'CHN001','%1','1','%2','1','N',' ','%3',0,'','A','NS','P1',0,0,'000000','17','N',"
        "'desc','001','03/15/2021','03/15/2021'");
    // WIP 100 is rated and holds the number its bind is posted for; P1 is issued (the copy's source).
    for (const char* sql :
         {"insert into tpolkey (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, wip_no, "
          "wip_iteration_no, record_type_cd) values ('001', 'P1', 0, '000000', 0, 'W0', '1', 'N')",
          "insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no) values ('001', '100', '1', 'P1')",
          "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd) values ('001', '100', '1', "
          "'CHN001')",
          "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, rated_fg) values "
          "('100', '1', 1, 1, 1, 1, 'C', 'Y')"})
        ASSERT_TRUE(run(QString::fromLatin1(sql)).ok) << sql;
    // The session's own requests; another user's need a right (shell_test.cpp).
    ASSERT_TRUE(run(post.arg("100", "B", tester())).ok);
    // Another user's request: the server's own session posts it (a user posts only their own).
    ASSERT_TRUE(ownerSession().execute(post.arg("200", "M", "BEN")).ok);
    // The worker does a preparation on the right of the user it names: nobody else names them.
    for (const char* service : {"M", "E", "Q"}) {
        SCOPED_TRACE(service);
        const auto refused = run(post.arg("300", service, "BEN"));
        ASSERT_FALSE(messages(refused).isEmpty());
        EXPECT_EQ(messages(refused).first().number, 21147);
    }
    EXPECT_EQ(value(run(QStringLiteral("select count(*) from tclntsvr where wip_no = '300'"))), "0");
    ASSERT_TRUE(run("update tuserid set user_group_cd = 'SUPER' where userid_cd = '" + tester() + "'").ok);
    for (const char* item : {"ViewAllPolicy", "NewBusiness"})
        ASSERT_TRUE(run(QStringLiteral("insert into taccess (ref_group_cd, group_id, app_name, item_name) values "
                                       "('CHN001', 'SUPER', 'KORU', '%1')")
                            .arg(QLatin1String(item)))
                        .ok);
    ASSERT_TRUE(run(QStringLiteral("update tclntsvr set bind_cd = 'Y' where wip_no = '100'")).ok);

    const auto mine = firstResult(run("exec cl_cr_tclntsvr_prs ' ',' ',' ',' ','" + tester() + "',1"));
    ASSERT_EQ(mine.rows.size(), 1);
    EXPECT_EQ(mine.rows[0][0], "100");
    EXPECT_EQ(mine.rows[0][4], "Y");
    EXPECT_EQ(mine.rows[0][18], "desc");
    // Without the right the successful binds are not listed.
    EXPECT_TRUE(firstResult(run("exec cl_cr_tclntsvr_prs ' ',' ',' ',' ','" + tester() + "',0")).rows.isEmpty());
    EXPECT_EQ(firstResult(run(QStringLiteral("exec cl_cr_tclntsvr_prs ' ',' ',' ',' ','(ALL)',1"))).rows.size(), 2);

    EXPECT_EQ(firstResult(run(QStringLiteral("exec cl_cr_chk_tclntsvr_status \"200\""))).rows[0][0], "N");
    ASSERT_TRUE(run(QStringLiteral("exec cl_cr_tclntsvr_prd '100','1','B',' ','x'")).ok);
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_cr_chk_tclntsvr_status \"100\""))).rows.isEmpty());
}

// A WIP is issued once: a second post of its bind (another sign-on's Issue of the same WIP) is told
// that it is being issued, or that it is issued, and queues nothing; the status says when a worker
// has the bind in hand.
TEST_P(SvcNumbering, AWipsBindIsPostedOnceAndItsStatusSaysWhoHasIt) {
    for (const char* sql :
         {"insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no) values ('001', '100', '1', 'P1')",
          "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd) values ('001', '100', '1', "
          "'CHN001')",
          "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, rated_fg) values "
          "('100', '1', 1, 1, 1, 1, 'C', 'Y')"})
        ASSERT_TRUE(run(QString::fromLatin1(sql)).ok) << sql;
    const QString post = QStringLiteral(
        "exec cl_cr_tclntsvr_pri 'CHN001','100','1','B','1','N',' ','%1',0,'','A','NS','P1',0,0,'000000','10','N',"
        "'desc','001','03/15/2021','03/15/2021'")
                             .arg(tester());
    const QString count = QStringLiteral("select count(*) from tclntsvr where wip_no = '100'");
    ASSERT_EQ(firstError(run(post)), 0);
    // The bind's code and whether a worker has it in hand.
    const auto status = [&] {
        const QStringList row = firstResult(run(QStringLiteral("exec cl_cr_chk_tclntsvr_status \"100\""))).rows.value(0);
        return row.value(0) + u'|' + row.value(2);
    };
    EXPECT_EQ(status(), "N|");
    // The second sign-on's post.
    auto second = login(tester(), QStringLiteral("secret-1"));
    ASSERT_TRUE(second);
    second->use(QStringLiteral("KORU"));
    const auto again = second->execute(post);
    EXPECT_EQ(firstError(again), 22700);
    EXPECT_TRUE(messages(again).value(0).text.contains(QStringLiteral("is being issued"))) << messages(again).value(0).text.toStdString();
    EXPECT_EQ(value(run(count)), "1");
    // A worker has it in hand; then it is done, and a post after that is told so.
    ASSERT_TRUE(run(QStringLiteral("update tclntsvr set start_dt = '2026-12-29T10:00:00.000' where wip_no = '100'")).ok);
    EXPECT_EQ(status(), "N|S");
    ASSERT_TRUE(run(QStringLiteral("update tclntsvr set bind_cd = 'Y', end_dt = '2026-12-29T10:00:01.000' where wip_no = '100'")).ok);
    EXPECT_EQ(status(), "Y|");
    const auto after = second->execute(post);
    EXPECT_EQ(firstError(after), 22700);
    EXPECT_TRUE(messages(after).value(0).text.contains(QStringLiteral("is issued already"))) << messages(after).value(0).text.toStdString();
    // A failed bind may be posted again.
    ASSERT_TRUE(run(QStringLiteral("update tclntsvr set bind_cd = 'X' where wip_no = '100'")).ok);
    EXPECT_EQ(firstError(second->execute(post)), 0);
    EXPECT_EQ(value(run(count)), "2");
}

}  // namespace
}  // namespace koru::test
