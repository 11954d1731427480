/*
 * Checks the calls that read a user's surroundings and guard his account: office and user
 * profiles, date format, password change, user maintenance and the rights to other users'
 * requests. The plain suite works on the base fixture, while ProfileRights adds two groups, two
 * users and a request for each user. There the group in the login's own tuserid row, looked up in
 * taccess, decides what a call may do, so tests change that row between checks. Requests are used
 * up by the deletes, which fixes the order of the steps.
 */
#include "database/engine/engine.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using ShellProcedures = ProcedureTest;

TEST_P(ShellProcedures, OfficeProfileColumnsInDefaultsOrder) {
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_toffprof_prs '001'")));
    // The names are compared as an ordered list, so a column that changes place fails the test
    // even if its value is right.
    EXPECT_EQ(columnNames(rs),
              (QStringList{"pol_iss_off_cd", "pol_iss_off_sub_cd", "repl_iss_off_cd", "iss_comp_cd",
                           "currency_cd", "manager_cd", "manager_type_cd", "country_cd", "language_id",
                           "pol_iss_off_name"}));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0], (QStringList{"001", "01", "001", "KC0001", "CNY", "01", "1", "CN", "1",
                                       "Demo Office"}));
    // An office that is not on file gives no row and no error result.
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_cr_toffprof_prs '999'"))).rows.isEmpty());
}

TEST_P(ShellProcedures, UserProfileColumnsInDefaultsOrder) {
    // The text columns get values that differ from one another, so two columns exchanged in the
    // answer would show up in the comparison below.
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

    // ANNA exists, but under CHN001; the reference group is part of the key, so another group
    // finds nothing.
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_cr_tuserid_prs 'ANNA', 'OTHER'"))).rows.isEmpty());
}

TEST_P(ShellProcedures, DateFormatOfTheSessionsOwnLogin) {
    const auto rs = firstResult(run("exec cl_cr_get_datefmt '" + tester() + "'"));
    ASSERT_EQ(rs.rows.size(), 1);
    // The expected text follows the session's own date order instead of a fixed one, so the test
    // holds whichever order the login has.
    const QString expected = session->dateOrder() == engine::DateOrder::MDY   ? QStringLiteral("MDY")
                             : session->dateOrder() == engine::DateOrder::DMY ? QStringLiteral("DMY")
                                                                              : QStringLiteral("YMD");
    EXPECT_EQ(rs.rows[0], QStringList{expected});
    // Asking for another login's name gives an empty result.
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_cr_get_datefmt 'someone_else'"))).rows.isEmpty());
}

TEST_P(ShellProcedures, PasswordChangeChecksTheOldPassword) {
    const auto wrong = run(QStringLiteral("exec SP_PASSWORD 'not-it', 'new-pass-2'"));
    EXPECT_NE(returnStatus(wrong).value_or(0), 0);
    const auto msgs = messages(wrong);
    // Fatal because the next line takes the first message, which an empty list does not have.
    ASSERT_FALSE(msgs.isEmpty());
    EXPECT_EQ(msgs.first().severity, 16);
    // The message texts must repeat neither the old nor the new password, whichever of the
    // messages carries the refusal.
    for (const auto& m : msgs) {
        EXPECT_FALSE(m.text.contains(QStringLiteral("not-it")));
        EXPECT_FALSE(m.text.contains(QStringLiteral("new-pass-2")));
    }
    // After the refusal the old password still opens a session and the proposed one does not, so
    // nothing was changed halfway.
    EXPECT_TRUE(login(tester(), QStringLiteral("secret-1")));
    EXPECT_FALSE(login(tester(), QStringLiteral("new-pass-2")));

    // Another login's password is not this session's to change.
    const auto other = run(QStringLiteral("exec SP_PASSWORD 'secret-1', 'new-pass-2', 'DEMO'"));
    // The old password given was the session's own correct one, so this refusal comes from the
    // third argument naming another login.
    EXPECT_NE(returnStatus(other).value_or(0), 0);
    EXPECT_TRUE(login(tester(), QStringLiteral("secret-1")));

    const auto ok = run(QStringLiteral("exec SP_PASSWORD 'secret-1', 'new-pass-2'"));
    EXPECT_EQ(returnStatus(ok).value_or(-1), 0);
    EXPECT_TRUE(messages(ok).isEmpty());
    // A successful change replaces the password: the old one must stop working as well as the new
    // one start.
    EXPECT_FALSE(login(tester(), QStringLiteral("secret-1")));
    EXPECT_TRUE(login(tester(), QStringLiteral("new-pass-2")));
}

// The profile as user maintenance saves and reads it, and what only its own user or an
// administrator may change.
class ProfileRights : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // The base SetUp may have failed or skipped, and either returns only from that function.
        // Going on would run the inserts without the state they need.
        if (HasFatalFailure() || IsSkipped()) return;
        // SUPER receives three rights and PLAIN, below, only NewBusiness. Neither group gets DBA,
        // which is added by makeAdministrator alone.
        for (const char* right : {"ViewAllPolicy", "DPRequestDelete", "NewBusiness"})
            ASSERT_TRUE(run(QStringLiteral("insert into taccess (ref_group_cd, group_id, app_name, item_name) values "
                                           "('CHN001', 'SUPER', 'KORU', '%1')")
                                .arg(QLatin1String(right)))
                            .ok);
        ASSERT_TRUE(run(QStringLiteral("insert into taccess (ref_group_cd, group_id, app_name, item_name) values "
                                       "('CHN001', 'PLAIN', 'KORU', 'NewBusiness')"))
                        .ok);
        // Any existing profile of the login is removed first, so that the insert below leaves it
        // with one row in the group PLAIN.
        ASSERT_TRUE(run("delete from tuserid where userid_cd = '" + tester() + "'").ok);
        for (const QString& user : {tester(), QStringLiteral("ANNA")})
            ASSERT_TRUE(run("insert into tuserid (ref_group_cd, userid_cd, user_suspend_fg, user_group_cd, user_nm) "
                            "values ('CHN001', '" + user + "', 'N', 'PLAIN', 'Name of " + user + "')")
                            .ok);
        // Copies of an issued policy: the post refuses a process or a policy the server has none of.
        ASSERT_TRUE(run("insert into tpolkey (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                        "eff_dt_seq_no, wip_no, wip_iteration_no, record_type_cd) values ('001', 'P1', 0, '000000', "
                        "0, 'W0', '1', 'N')")
                        .ok);
        // The placeholders take the WIP, the bind code and the user in that order; everything else
        // is the same for both requests and refers to the policy P1 inserted just before.
        const QString post = QStringLiteral(
            "exec cl_cr_tclntsvr_pri 'CHN001','%1','1','M','1','%2',' ','%3',0,'','A','NS','P1',0,0,'000000','17','N',"
            "'desc','001','03/15/2021','03/15/2021'");
        ASSERT_TRUE(run(post.arg("W1", "Y", tester())).ok);
        // Anna's own request, which only she or the server posts.
        ASSERT_TRUE(ownerSession().execute(post.arg("W2", "Y", "ANNA")).ok);
    }

    // The save of user maintenance with the values that differ from a blank profile.
    QString save(const QString& user, const QString& name, const QString& type = QString(),
                 const QString& group = "PLAIN", const QString& amount = "0", const QString& flag = "0") {
        // The procedure takes 29 arguments by position. The list is counted from 0, so v[21] is
        // argument 22, the group. The language at v[23] and the amount at v[27] are numbers and go
        // without quotes.
        QStringList v(29, QStringLiteral("''"));
        v[0] = "'CHN001'";
        v[1] = "'" + user + "'";
        v[2] = "'" + name + "'";
        v[3] = "'" + type + "'";
        v[21] = "'" + group + "'";
        v[23] = "1";
        v[27] = amount;
        v[28] = "'" + flag + "'";
        return "exec cl_cr_useridfrm_updt " + v.join(", ");
    }

    // Judges by the messages: severity 11 and above is an error, while lower ones are information
    // and do not count as a refusal.
    bool refused(const QString& call) {
        const auto o = run(call);
        for (const auto& m : messages(o))
            if (m.severity >= 11) return true;
        return false;
    }

    // Changes the group in the login's own row, which takes effect for the calls that follow in
    // the same session.
    void setGroup(const QString& group) {
        ASSERT_TRUE(run("update tuserid set user_group_cd = '" + group + "' where userid_cd = '" + tester() + "'").ok);
    }
    // Makes a group that holds DBA and nothing else, then moves the login into it, so what an
    // administrator may do cannot come from one of the other rights.
    void makeAdministrator() {
        ASSERT_TRUE(run(QStringLiteral("insert into taccess (ref_group_cd, group_id, app_name, item_name) values "
                                       "('CHN001', 'ADMINS', 'KORU', 'DBA')"))
                        .ok);
        setGroup(QStringLiteral("ADMINS"));
    }
};

TEST_P(ProfileRights, OthersRequestsAndProfilesNeedTheRightOrAnAdministrator) {
    // A true field means the login may do it. The values are given by position in the calls below,
    // so the order of these fields must not change.
    struct Expect {
        bool all, other, deleteOther, otherProfile, ownAuthority;
    };
    // Runs the same series of calls for one kind of login and compares each refusal with the
    // negated permission. When deleting is allowed it uses up the request W2, which therefore has
    // to be there before the call.
    const auto check = [&](const Expect& e) {
        const QString list = QStringLiteral("exec cl_cr_tclntsvr_prs ' ',' ',' ',' ','%1',1");
        EXPECT_FALSE(refused(list.arg(tester())));
        EXPECT_EQ(refused(list.arg("(ALL)")), !e.all);
        // The user is written in lower case, so the right is judged without regard to case.
        EXPECT_EQ(refused(list.arg("anna")), !e.other);
        EXPECT_EQ(refused("exec cl_cr_tclntsvr_failed_prs ' ',' ',' ',' ','(ALL)',1"), !e.all);
        EXPECT_EQ(refused(save("ANNA", "Anna Changed")), !e.otherProfile);
        // Unlike a save of the name alone, this one also sends a type, another group, an amount
        // and a flag. Those are the login's own authority, which only an administrator may change.
        EXPECT_EQ(refused(save(tester(), "Own Name", "MGR", "SUPER", "500", "1")), !e.ownAuthority);
        // A refused call keeps nothing.
        EXPECT_EQ(value(run("select count(*) from tclntsvr where wip_no = 'W2'")), "1");
        // The call is made once and its answer kept, because a delete that is allowed changes what
        // the count below finds.
        const bool deleteRefused = refused("exec cl_cr_tclntsvr_prd 'W2','1','M',' ','" + tester() + "'");
        EXPECT_EQ(deleteRefused, !e.deleteOther);
        EXPECT_EQ(value(run("select count(*) from tclntsvr where wip_no = 'W2'")), e.deleteOther ? "0" : "1");
    };
    {
        // This block comes first because its refused delete leaves W2 in place for the next one.
        SCOPED_TRACE("a plain login");
        check({false, false, false, false, false});
        // Its own profile, name and address, it may save; its own requests it may delete.
        EXPECT_FALSE(refused(save(tester(), "Own Name")));
        EXPECT_EQ(value(run("select user_nm from tuserid where userid_cd = '" + tester() + "'")), "Own Name");
        EXPECT_FALSE(refused("exec cl_cr_tclntsvr_prd 'W1','1','M',' ','" + tester() + "'"));
        // A request that names no user is no other user's.
        ASSERT_TRUE(run(QStringLiteral("insert into tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, "
                                       "bind_cd) values (99, 'W3', '1', 'M', 'Y')"))
                        .ok);
        EXPECT_FALSE(refused("exec cl_cr_tclntsvr_prd 'W3','1','M',' ','" + tester() + "'"));
        // The refused save of Anna's profile must have left her name as SetUp wrote it.
        EXPECT_EQ(value(run(QStringLiteral("select user_nm from tuserid where userid_cd = 'ANNA'"))), "Name of ANNA");
    }
    {
        SCOPED_TRACE("a login whose group holds the rights");
        setGroup(QStringLiteral("SUPER"));
        // The group sent with the call counts for nothing: only the login's own row.
        check({true, true, true, false, false});
    }
    // The block before deleted W2, so it is posted again for the administrator's turn. The owner's
    // session sends it, since the request is in Anna's name.
    ASSERT_TRUE(ownerSession()
                    .execute("exec cl_cr_tclntsvr_pri 'CHN001','W2','1','M','1','Y',' ','ANNA',0,'','A','NS','P1',0,0,"
                             "'000000','17','N','desc','001','03/15/2021','03/15/2021'")
                    .ok);
    {
        SCOPED_TRACE("an administrator");
        // Takes the rights of SUPER away before the administrator's group is set, so that they
        // play no part in the checks.
        setGroup(QStringLiteral("PLAIN"));
        makeAdministrator();
        check({true, true, true, true, true});
        EXPECT_EQ(value(run(QStringLiteral("select user_nm from tuserid where userid_cd = 'ANNA'"))), "Anna Changed");
    }
}

TEST_P(ProfileRights, TheDirectoryOwnersLocalLoginIsAnAdministratorOfTheEmbeddedStore) {
    auto local = login(QStringLiteral("DEMO"), QString());
    // Only borrowed: local owns the session and has to live as long as this pointer is used.
    engine::Session* owner = local.get();
    if (onPostgreSQL(GetParam())) {
        // PostgreSQL has no local login: the server's owner administers it as a member of koru_admins.
        EXPECT_FALSE(local);
        owner = &ownerSession();
    }
    // Fatal, because the lines below go through the pointer; on the embedded store a failed local
    // login ends the test here.
    ASSERT_TRUE(owner);
    owner->use(QStringLiteral("KORU"));
    const auto o = owner->execute(save("ANNA", "Set By The Owner"));
    EXPECT_TRUE(messages(o).isEmpty());
    EXPECT_EQ(value(run(QStringLiteral("select user_nm from tuserid where userid_cd = 'ANNA'"))), "Set By The Owner");
}

TEST_P(ProfileRights, AProfileSavedReadsBackColumnByColumn) {
    makeAdministrator();
    // One letter per text argument, so that each fits the narrowest column.
    const auto letter = [](int argument) { return QString(QChar(u'A' + argument - 1)); };
    QStringList v;
    // Argument i gets the letter at its place from A on: 2 gives B, 26 gives Z and 27 gives the
    // next character, an opening bracket. A value found in the wrong column thus tells which
    // argument it came from.
    for (int i = 1; i <= 29; ++i) v << "'" + letter(i) + "'";
    v[0] = "'CHN001'";
    v[1] = "'anna'";  // user ids compare without regard to case
    // Arguments 24 and 28 are numbers and 29 is a flag, so they cannot take a letter and are
    // checked one by one after the loop.
    v[23] = "2";
    v[27] = "1500.5";
    v[28] = "'1'";
    const auto saved = run("exec cl_cr_useridfrm_updt " + v.join(", "));
    ASSERT_TRUE(messages(saved).isEmpty()) << messages(saved).value(0).text.toStdString();
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_useridfrm_select 'CHN001', 'Anna'")));
    ASSERT_EQ(rs.rows.size(), 1);
    const QStringList row = rs.rows[0];
    // Fatal because the checks below index the row by fixed positions.
    ASSERT_EQ(row.size(), 28);
    // Column of the row (from 1) -> argument of the save (from 1).
    const QMap<int, int> from{{2, 4},   {3, 22},  {4, 3},   {5, 23},  {6, 16},  {7, 18},  {8, 14},
                              {9, 15},  {11, 19}, {12, 17}, {13, 20}, {14, 25}, {15, 21}, {18, 26},
                              {19, 27}, {20, 5},  {21, 6},  {22, 8},  {23, 9},  {24, 10}, {25, 13},
                              {26, 11}, {27, 12}, {28, 7}};
    // Columns 1, 10, 16 and 17 are left out of the map and compared below. As an example, column 2
    // must hold argument 4, which was sent as D.
    for (auto it = from.cbegin(); it != from.cend(); ++it) {
        SCOPED_TRACE(it.key());
        EXPECT_EQ(row[it.key() - 1].trimmed(), letter(it.value()));
    }
    EXPECT_EQ(row[0], "CHN001");
    EXPECT_EQ(row[9], "1");
    EXPECT_EQ(row[15], "2");
    // Compared as a number, so the count of decimals in the text does not matter.
    EXPECT_EQ(row[16].toDouble(), 1500.5);
    // A user without a profile has no row, and gets none made by a save.
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_cr_useridfrm_select 'CHN001', 'NOBODY'"))).rows.isEmpty());
    // The login is an administrator here, so this is not a matter of rights: the save only updates
    // and has no row to work on.
    EXPECT_TRUE(refused(save("NOBODY", "x")));
    EXPECT_EQ(value(run(QStringLiteral("select count(*) from tuserid where userid_cd = 'NOBODY'"))), "0");
    // The flag is sent as Y, where the saves that succeed send 0 or 1; again the administrator has
    // the right to save, so the value itself is refused.
    EXPECT_TRUE(refused(save("ANNA", "x", "", "PLAIN", "0", "Y")));
}

TEST_P(ShellProcedures, RecordTypeOfARequestsWork) {
    // W1 carries the record type PM while W2 has none, which separates an answer taken with a
    // stored type from one that has to rest on the transaction type.
    ASSERT_TRUE(run(QStringLiteral("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, record_type_cd, "
                                   "trans_type_cd) values ('001', 'W1', '1', 'PM', 'ES')"))
                    .ok);
    ASSERT_TRUE(run(QStringLiteral("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, record_type_cd, "
                                   "trans_type_cd) values ('001', 'W2', '1', NULL, 'ES')"))
                    .ok);
    ASSERT_TRUE(run(QStringLiteral("insert into tpolicy (policy_iss_off_cd, policy_no, certificate_no, endorsement_no, "
                                   "trans_type_cd) values ('001', 'P9', 0, 2, 'RS')"))
                    .ok);
    // W1 with PM answers K, and W2 with only ES answers E. W9 is not in work, so the issued policy
    // P9 is looked up: endorsement 2 has RS and answers R, while endorsement 3 has no row and
    // gives a blank.
    const struct {
        const char* call;
        const char* type;
    } cases[] = {
        {"exec cl_cr_bind_record_type 'Y','W1','1','P1',0,0,'000000'", "K"},
        {"exec cl_cr_bind_record_type 'X','W2','1','',0,0,''", "E"},
        {"exec cl_cr_bind_record_type 'Y','W9','1','P9',2,0,'000000'", "R"},
        {"exec cl_cr_bind_record_type 'Y','W9','1','P9',3,0,'000000'", ""},
        {"exec cl_cr_bind_record_type 'N','','','',0,0,''", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(value(run(QString::fromLatin1(c.call))), QString::fromLatin1(c.type));
    }
    ASSERT_TRUE(run(QStringLiteral("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, expiry_dt) "
                                   "values ('001', 'W2', '1', '2027-03-31T00:00:00.000')"))
                    .ok);
    // Only the beginning is compared, since a time of day follows the date in the text.
    EXPECT_TRUE(value(run(QStringLiteral("exec cl_cr_get_policy_exp_date 'W2', '1'"))).startsWith("Mar 31 2027"));
}

// Each suite name needs its own line, also where the name is just an alias of the base fixture.
KORU_INSTANTIATE_STORES(ShellProcedures);
KORU_INSTANTIATE_STORES(ProfileRights);

}  // namespace
}  // namespace koru::test
