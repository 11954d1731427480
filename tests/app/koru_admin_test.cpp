/*
 * Runs the koru-admin tool as a user would, with arguments and standard input, and checks its exit
 * code and text. What the tool left behind is then read through direct engine sessions, koru-isql
 * or the files on disk. Most cases begin with init or makeServer, add a login and sign on with it.
 * Checks on database files apply only when the store is SQLite.
 */
#include "database/engine/engine.h"
#include "tests/app/tools_fixture.h"

#include <QFile>
#include <QRegularExpression>

#include <variant>

namespace koru::test {
namespace KORU_FILE_NS {

// Adds to the tool fixture two ways to open a session, a one-value query and a short form of "user
// add". Each helper takes a plain name such as "tester" and passes it through user(), which gives
// the name used on the server.
class AdminTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        // Set in this process's environment before the test body starts, so that the tool runs of
        // the body come after it.
        qputenv("KORU_FAST_HASH", "1");
    }

    // The server's owner in KORU, whose plain statements may prepare a case.
    std::unique_ptr<engine::Session> owner() {
        // A failed connection gives a null pointer. Used as owner()->execute(...), the session
        // ends with that statement, so it holds nothing open for the next step.
        auto s = engine::connectAsOwner(place(), QStringLiteral("TEST")).session;
        if (s) s->use(QStringLiteral("KORU"));
        return s;
    }
    std::unique_ptr<engine::Session> login(const QString& user, const QString& password) {
        // The parameter hides the fixture's user(), hence this->. A refused sign-on gives a null
        // session, which the tests read as false.
        return engine::connect(place(), this->user(user), password, QStringLiteral("test"), QStringLiteral("TEST"))
            .session;
    }

    // First column of the first row of a select, on database db.
    QString scalar(engine::Session& s, const QString& db, const QString& sql) {
        // The session stays on db afterwards; a later plain execute on it would run there.
        s.use(db);
        const auto o = s.execute(sql);
        // Items that are not result sets are skipped. A result set without rows gives an empty
        // string and no failure, while a statement with no result set at all fails the test.
        for (const auto& item : o.items)
            if (const auto* rs = std::get_if<engine::ResultSet>(&item))
                return rs->rows.isEmpty() ? QString() : rs->rows.first().first();
        ADD_FAILURE() << "no result for " << sql.toStdString();
        return {};
    }

    // The input is the tool's standard input, from which it takes the password. No group or branch
    // is named, so the tool's own choice applies.
    ToolRun addUser(const QString& name, const QByteArray& input) {
        return admin({QStringLiteral("user"), QStringLiteral("add"), user(name), QStringLiteral("--server"), server},
                     input);
    }
};

TEST_P(AdminTest, InitCreatesSchemaAndSeedAndIsHarmlessTwice) {
    ASSERT_EQ(admin({QStringLiteral("init"), server}).exitCode, 0);
    if (onSQLite()) {
        EXPECT_TRUE(QFile::exists(server + QStringLiteral("/master.db")));
        EXPECT_TRUE(QFile::exists(server + QStringLiteral("/KORU.db")));
    }
    ASSERT_EQ(addUser(QStringLiteral("tester"), "pass-word-1\n").exitCode, 0);

    auto s = login(QStringLiteral("tester"), QStringLiteral("pass-word-1"));
    ASSERT_TRUE(s);
    const QString KORU = QStringLiteral("KORU");
    // Kept as text and compared after the second init, where a repeated seed would make the count
    // larger.
    const QString messages = scalar(*s, KORU, QStringLiteral("select count(*) from tmessage"));
    EXPECT_GT(messages.toInt(), 0);
    EXPECT_EQ(scalar(*s, KORU,
                     QStringLiteral("select message_text from tmessage where message_id = 317 "
                                    "and language_id = 1")),
              QStringLiteral("The policy in work could not be released."));
    // Without --demo there is no demo office.
    EXPECT_EQ(scalar(*s, KORU, QStringLiteral("select count(*) from toffprof")), QStringLiteral("0"));
    // tuserid is empty although "tester" was just added: without an office, user add makes a login
    // but no office user.
    for (const char* table : {"tuserid", "tlanguage", "tpolkeyw"})
        EXPECT_EQ(scalar(*s, KORU, QStringLiteral("select count(*) from %1").arg(QLatin1String(table))),
                  QStringLiteral("0"))
            << table;
    // A row of the test's own marks the database. After the second init the count must still be 1:
    // 0 would mean the row was lost, 2 or more that the demo office was seeded on top.
    ASSERT_TRUE(owner()->execute(QStringLiteral("insert into toffprof (pol_iss_off_cd) values ('XYZ')")).ok);
    s->close();

    // Again, even with --demo: no second seed, nothing lost, the login still works.
    ASSERT_EQ(admin({QStringLiteral("init"), server, QStringLiteral("--demo")}).exitCode, 0);
    // The same login and password must still open a session, so init has not remade the server's
    // users.
    s = login(QStringLiteral("tester"), QStringLiteral("pass-word-1"));
    ASSERT_TRUE(s);
    EXPECT_EQ(scalar(*s, KORU, QStringLiteral("select count(*) from tmessage")), messages);
    EXPECT_EQ(scalar(*s, KORU, QStringLiteral("select count(*) from toffprof")), QStringLiteral("1"));
}

// An older program must not rewrite a database that a newer one has upgraded.
TEST_P(AdminTest, InitRefusesADatabaseOfANewerSchema) {
    ASSERT_EQ(admin({QStringLiteral("init"), server}).exitCode, 0);
    ASSERT_EQ(addUser(QStringLiteral("tester"), "pass-word-1\n").exitCode, 0);
    auto s = login(QStringLiteral("tester"), QStringLiteral("pass-word-1"));
    ASSERT_TRUE(s);
    s->use(QStringLiteral("KORU"));
    // 999 stands for a schema far above the program's own. The owner writes it, since the
    // statement changes the schema's own record.
    ASSERT_TRUE(owner()->execute(QStringLiteral("update tschema_version set version = 999")).ok);
    s->close();

    const ToolRun again = admin({QStringLiteral("init"), server});
    EXPECT_NE(again.exitCode, 0);
    // The message must name the version found, so the refusal comes from the version check and not
    // from some other failure.
    EXPECT_TRUE(again.err.contains(QStringLiteral("999"))) << again.err.toStdString();
}

TEST_P(AdminTest, DemoSeedsTheOfficeItsUserAndLanguages) {
    // A database name other than KORU shows that the demo seed follows --database. The queries
    // below therefore name DEMODB, and owner(), which selects KORU, is not used here.
    ASSERT_EQ(admin({QStringLiteral("init"), server, QStringLiteral("--database"), QStringLiteral("DEMODB"),
                     QStringLiteral("--demo")})
                  .exitCode,
              0);
    if (onSQLite()) {
        EXPECT_TRUE(QFile::exists(server + QStringLiteral("/DEMODB.db")));
    }
    ASSERT_EQ(addUser(QStringLiteral("tester"), "pass-word-1\n").exitCode, 0);
    auto s = login(QStringLiteral("tester"), QStringLiteral("pass-word-1"));
    ASSERT_TRUE(s);
    const QString db = QStringLiteral("DEMODB");
    EXPECT_EQ(scalar(*s, db, QStringLiteral("select user_suspend_fg from tuserid where userid_cd = 'DEMO'")),
              QStringLiteral("N"));
    // Only the year is looked for, so the check does not depend on how the store writes a date.
    EXPECT_TRUE(scalar(*s, db, QStringLiteral("select password_exp_date from tuserid where userid_cd = 'DEMO'"))
                    .contains(QStringLiteral("2099")));
    EXPECT_EQ(scalar(*s, db, QStringLiteral("select count(*) from toffprof")), QStringLiteral("1"));
    EXPECT_EQ(scalar(*s, db, QStringLiteral("select language_name from tlanguage where language_id = 2")),
              QStringLiteral("Chinese"));
}

// A login added to a set-up office is one of its users at once: the row the sign-on reads, with
// the office's reference group, rights group and branch, and what the workstation must name.
TEST_P(AdminTest, UserAddMakesTheOfficeUserTheSignOnReads) {
    ASSERT_EQ(admin({QStringLiteral("init"), server, QStringLiteral("--demo")}).exitCode, 0);
    // The server-side name is needed inside the SQL below, while addUser and login take the plain
    // name and convert it themselves.
    const QString alice = user(QStringLiteral("alice"));
    const ToolRun added = addUser(QStringLiteral("alice"), "alice-pw-1\n");
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    EXPECT_TRUE(added.out.contains("GroupID=DEMO RefGroup=CHN001")) << added.out.toStdString();
    // One line feed in the whole output means exactly one line, ready to be copied to the
    // workstation's settings.
    EXPECT_EQ(added.out.count(u'\n'), 1) << "one line";

    auto s = login(QStringLiteral("alice"), QStringLiteral("alice-pw-1"));
    ASSERT_TRUE(s);
    const QString KORU = QStringLiteral("KORU");
    EXPECT_EQ(scalar(*s, KORU, QStringLiteral("select count(*) from tuserid where userid_cd = '%1' and "
                                              "ref_group_cd = 'CHN001'").arg(alice)),
              QStringLiteral("1"));
    EXPECT_EQ(scalar(*s, KORU, QStringLiteral("select branch_cd from tuserid where userid_cd = '%1'").arg(alice)),
              QStringLiteral("001"));
    EXPECT_EQ(scalar(*s, KORU, QStringLiteral("select user_suspend_fg from tuserid where userid_cd = '%1'").arg(alice)),
              QStringLiteral("N"));
    // The server decides the user's rights by the group of that row.
    EXPECT_EQ(scalar(*s, KORU, QStringLiteral("select user_group_cd from tuserid where userid_cd = '%1'").arg(alice)),
              QStringLiteral("DEMO"));

    // A group, reference group or branch the office does not have: refused, nothing made.
    const QString bob = user(QStringLiteral("bob"));
    // Each round names one value the office lacks and leaves the others to the tool, so a refusal
    // can be put down to that value alone.
    for (const QStringList& extra : {QStringList{"--group", "NOSUCH"}, QStringList{"--ref-group", "ZZZ999"},
                                     QStringList{"--branch", "999"}}) {
        SCOPED_TRACE(extra.join(' ').toStdString());
        // Called through admin because addUser takes no further options; bob already went through
        // user() and must not be converted again.
        const ToolRun refused = admin(QStringList{"user", "add", bob, "--server", server} + extra, "bob-pw-1\n");
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_FALSE(refused.err.isEmpty());
        // Neither half may remain: no login on the server and no row in tuserid. The three rounds
        // share one name, so something left by an earlier round would show in a later one as well.
        EXPECT_FALSE(login(QStringLiteral("bob"), QStringLiteral("bob-pw-1")));
        EXPECT_EQ(scalar(*s, KORU, QStringLiteral("select count(*) from tuserid where userid_cd = '%1'").arg(bob)),
                  QStringLiteral("0"));
    }
}

TEST_P(AdminTest, PasswordComesFromStdinAndIsNotStoredInTheClear) {
    ASSERT_EQ(admin({QStringLiteral("init"), server}).exitCode, 0);
    // Only the first line is the password; the second is there to show that it is neither joined
    // to the first nor used in its place.
    ASSERT_EQ(addUser(QStringLiteral("anna"), "Open-Sesame-77\nignored second line\n").exitCode, 0);
    EXPECT_TRUE(login(QStringLiteral("anna"), QStringLiteral("Open-Sesame-77")));
    // The same letters in lower case must fail, so the password is compared with its case.
    EXPECT_FALSE(login(QStringLiteral("anna"), QStringLiteral("open-sesame-77")));
    EXPECT_FALSE(login(QStringLiteral("anna"), QStringLiteral("ignored second line")));

    // The server's files (SQLite); PostgreSQL keeps its roles' verifiers itself.
    for (const QString& file : onSQLite() ? QDir(server).entryList(QDir::Files) : QStringList()) {
        // Each file in the server's folder is searched, not just the database that holds the
        // logins, for the password's plain bytes. On PostgreSQL the list is empty and the loop
        // does not run.
        QFile f(server + '/' + file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("Open-Sesame-77")) << file.toStdString();
    }

    const ToolRun change = admin({QStringLiteral("user"), QStringLiteral("password"), user(QStringLiteral("anna")),
                                  QStringLiteral("--server"), server},
                                 "Second-Key-88\n");
    ASSERT_EQ(change.exitCode, 0) << change.err.toStdString();
    // A change replaces the password: the old one stops working as the new one starts.
    EXPECT_FALSE(login(QStringLiteral("anna"), QStringLiteral("Open-Sesame-77")));
    EXPECT_TRUE(login(QStringLiteral("anna"), QStringLiteral("Second-Key-88")));

    const ToolRun suspend = admin({QStringLiteral("user"), QStringLiteral("suspend"), user(QStringLiteral("anna")),
                                   QStringLiteral("--server"), server});
    ASSERT_EQ(suspend.exitCode, 0) << suspend.err.toStdString();
    // The password is the right one here, so the refusal comes from the suspension.
    EXPECT_FALSE(login(QStringLiteral("anna"), QStringLiteral("Second-Key-88")));
}

TEST_P(AdminTest, BadArgumentsGiveUsageAndFail) {
    ASSERT_EQ(admin({QStringLiteral("init"), server}).exitCode, 0);
    // The cases cover no command at all, an unknown command or option, a missing value, name or
    // server, and a worker instance that is not a number. All but the first few name a real
    // server, so its absence is not what fails them.
    const QList<QStringList> cases = {
        {},
        {QStringLiteral("frobnicate")},
        {QStringLiteral("init")},
        {QStringLiteral("init"), server, QStringLiteral("--database")},
        {QStringLiteral("init"), server, QStringLiteral("--bogus")},
        {QStringLiteral("user")},
        {QStringLiteral("user"), QStringLiteral("add"), user(QStringLiteral("bob"))},
        {QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("--server"), server},
        {QStringLiteral("user"), QStringLiteral("remove"), user(QStringLiteral("bob")), QStringLiteral("--server"),
         server},
        // A password is never taken from the command line.
        {QStringLiteral("user"), QStringLiteral("add"), user(QStringLiteral("bob")), QStringLiteral("s3cret"),
         QStringLiteral("--server"), server},
        {QStringLiteral("worker")},
        {QStringLiteral("worker"), QStringLiteral("--server")},
        {QStringLiteral("worker"), QStringLiteral("--server"), server, QStringLiteral("--instance"), QStringLiteral("x")},
        {QStringLiteral("worker"), QStringLiteral("--server"), server, QStringLiteral("--bogus")},
    };
    for (const QStringList& args : cases) {
        // A usable password waits on standard input each time, so no case can fail merely for lack
        // of one.
        const ToolRun r = admin(args, "s3cret\n");
        EXPECT_NE(r.exitCode, 0) << args.join(' ').toStdString();
        // The usage text shows that the arguments themselves were refused; a failure further on
        // would not be enough.
        EXPECT_TRUE(r.err.contains(QStringLiteral("usage:"))) << args.join(' ').toStdString();
    }
    // Several cases name bob with a valid server, so a command that did its work before
    // complaining would be caught here.
    EXPECT_FALSE(login(QStringLiteral("bob"), QStringLiteral("s3cret")));
}

TEST_P(AdminTest, UserAddRefusesAMissingOrEmptyPassword) {
    ASSERT_EQ(admin({QStringLiteral("init"), server}).exitCode, 0);
    // The first input ends at once without a line; the second holds one empty line. Both must be
    // refused.
    for (const QByteArray& input : {QByteArray(), QByteArray("\n")}) {
        const ToolRun r = addUser(QStringLiteral("bob"), input);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_FALSE(r.err.isEmpty());
    }
    // An empty password must not open a session either, which it would if the user had been made
    // with one.
    EXPECT_FALSE(login(QStringLiteral("bob"), QString()));
}

// A demo WIP rated and posted for its bind with koru-isql (by a user with authority for its
// product) is bound by one pass of the worker, and an endorsement of it posted after is prepared
// by the next; a post that cannot be bound ends failed with its reason; an unknown place is no
// server.
TEST_P(AdminTest, WorkerOnceBindsARatedWipPostedWithIsql) {
    // A fatal failure inside makeServer only leaves that function; this macro ends the test too,
    // instead of letting it go on without a server.
    ASSERT_NO_FATAL_FAILURE(makeServer());
    testerAdministers();
    const QStringList isqlArgs{QStringLiteral("-S"), place(), QStringLiteral("-U"), user(QStringLiteral("tester")),
                               QStringLiteral("-D"), QStringLiteral("KORU")};
    // The five grid rows go down the levels P, L, S, R and C, each filling one more number:
    // 0,0,0,0 then 1,0,0,0 and so on to 1,1,1,1. Each go ends a batch, so the WIP is rated before
    // it gets its policy number, and the DEMO user has the product before the bind is posted.
    const QByteArray prepare =
        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, "
        "per_occ_limit_amt, sect_cd, risk_cd, cov_cd) values ('W900000010', '1', 0, 0, 0, 0, 'P', 'Policy', 1000000, 0, 0, 0)\n"
        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, "
        "per_occ_limit_amt, sect_cd, risk_cd, cov_cd) values ('W900000010', '1', 1, 0, 0, 0, 'L', 'Head office', null, 0, 0, 0)\n"
        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, "
        "per_occ_limit_amt, sect_cd, risk_cd, cov_cd) values ('W900000010', '1', 1, 1, 0, 0, 'S', 'Public Liability', 1000000, 1, 0, 0)\n"
        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, "
        "per_occ_limit_amt, sect_cd, risk_cd, cov_cd) values ('W900000010', '1', 1, 1, 1, 0, 'R', 'Premises', null, 1, 1, 0)\n"
        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, "
        "per_occ_limit_amt, sect_cd, risk_cd, cov_cd) values ('W900000010', '1', 1, 1, 1, 1, 'C', 'Bodily Injury', 1000000, 1, 1, 1)\n"
        "go\n"
        "exec koru_rate_wip 'W900000010', 1, '001', 'N'\n"
        "go\n"
        "update tpolkeyw set policy_no = 'P000000900' where wip_no = 'W900000010'\n"
        "update tpolicyw set policy_no = 'P000000900' where wip_no = 'W900000010'\n"
        "insert into tproduqt (ref_group_cd, userid_cd, product_cd) values ('CHN001', 'DEMO', 'LIA01')\n"
        "go\n"
        "exec cl_cr_tclntsvr_pri 'CHN001', 'W900000010', '1', 'B', '1', 'N', 'NS', 'DEMO', 0, '', 'A ', 'NB', "
        "'P000000900', 0, 0, '000000', '10', 'N', 'Bind', '001', '03/15/2026', '03/15/2026'\n"
        "go\n";
    const ToolRun posted = isql(isqlArgs, prepare, QStringLiteral("pass-word-1"));
    ASSERT_EQ(posted.exitCode, 0) << posted.out.toStdString() << posted.err.toStdString();
    // An endorsement WIP never put in work is refused at the post: nothing is queued for it.
    const ToolRun refused = isql(isqlArgs,
                                 "exec cl_cr_tclntsvr_pri 'CHN001', 'W900000011', '1', 'B', '1', 'N', 'ES', 'DEMO', 0, "
                                 "'', 'A ', 'ES', 'P000000001', 0, 2, '000000', '12', 'N', 'Bind', '001', '03/15/2026', "
                                 "'03/15/2026'\ngo\n",
                                 QStringLiteral("pass-word-1"));
    // The refusal is read from the message in the output; the exit code is left unchecked.
    EXPECT_TRUE(refused.out.contains(QStringLiteral("Msg 21495"))) << refused.out.toStdString();

    // The pass prints the demo's queued declaration page as well.
    QTemporaryDir spool;
    const ToolRun once = admin({QStringLiteral("worker"), QStringLiteral("--server"), server, QStringLiteral("--once"),
                                QStringLiteral("--spool"), spool.path()});
    ASSERT_EQ(once.exitCode, 0) << once.err.toStdString();
    EXPECT_TRUE(once.out.contains(QStringLiteral("request 1 bound."))) << once.out.toStdString();
    // The two are the bind and the demo's declaration page. The refused endorsement would have
    // made it three.
    EXPECT_TRUE(once.out.contains(QStringLiteral("2 requests done."))) << once.out.toStdString();

    // An endorsement of the issued policy, posted as the selection's WIP check posts it: the pass
    // puts the policy in work under the request's new WIP.
    const ToolRun asked = isql(isqlArgs,
                               "exec cl_cr_tclntsvr_pri 'CHN001', 'W900000777', '1', 'M', '1', 'N', ' ', 'DEMO', 0, "
                               "'', 'A', 'ES', 'P000000900', 0, 0, '000000', '11', '', 'Endorsement', '001', "
                               "'03/16/2026', '10/01/2026'\ngo\n",
                               QStringLiteral("pass-word-1"));
    ASSERT_EQ(asked.exitCode, 0) << asked.out.toStdString() << asked.err.toStdString();
    // No spool folder is given: the first pass has already printed the page, so only the
    // endorsement waits.
    const ToolRun prepared = admin({QStringLiteral("worker"), QStringLiteral("--server"), server, QStringLiteral("--once")});
    ASSERT_EQ(prepared.exitCode, 0) << prepared.err.toStdString();
    // The bind was request 1 and this is request 2, so the refused post took no number.
    EXPECT_TRUE(prepared.out.contains(QStringLiteral("request 2 prepared."))) << prepared.out.toStdString();
    EXPECT_TRUE(prepared.out.contains(QStringLiteral("1 request done."))) << prepared.out.toStdString();

    // Three batches in one run: the request list, the issued policy's key and the key of the
    // endorsement's WIP. All the checks below search this one output.
    const ToolRun listed = isql(isqlArgs,
                                "exec cl_cr_tclntsvr_prs ' ', ' ', ' ', ' ', '(ALL)', 1\ngo\n"
                                "select record_type_cd, pol_status_cd from tpolkey where policy_no = 'P000000900'\ngo\n"
                                "select trans_type_cd, policy_no from tpolkeyw where wip_no = 'W900000777'\ngo\n",
                                QStringLiteral("pass-word-1"));
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    const QStringList lines = listed.out.split(u'\n');
    // Splits the first line that starts with the WIP number into words, with runs of blanks
    // counted as one. A WIP that is not listed gives an empty list, on which value(4) is an empty
    // string, so the check fails without reading past the end.
    const auto row = [&lines](const QString& wip) {
        for (const QString& l : lines)
            if (l.startsWith(wip)) return l.split(u' ', Qt::SkipEmptyParts);
        return QStringList();
    };
    // Index 4 is the fifth word of the line.
    EXPECT_EQ(row(QStringLiteral("W900000010")).value(4), QStringLiteral("Y")) << listed.out.toStdString();
    EXPECT_TRUE(row(QStringLiteral("W900000011")).isEmpty()) << listed.out.toStdString();
    // The line feeds on both sides make the pattern match a whole output line, so N and BD must be
    // its only two columns.
    EXPECT_TRUE(listed.out.contains(QRegularExpression(QStringLiteral("\nN +BD\n")))) << listed.out.toStdString();
    EXPECT_EQ(row(QStringLiteral("W900000777")).value(4), QStringLiteral("Y")) << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains(QRegularExpression(QStringLiteral("\nES +P000000900\n")))) << listed.out.toStdString();

    // Nothing waits any more; a place with no server is refused.
    const ToolRun idle = admin({QStringLiteral("worker"), QStringLiteral("--server"), server, QStringLiteral("--once")});
    EXPECT_EQ(idle.exitCode, 0);
    // Both requests were completed for good: a further pass takes up neither of them again.
    EXPECT_TRUE(idle.out.contains(QStringLiteral("0 requests done."))) << idle.out.toStdString();
    const ToolRun none = admin({QStringLiteral("worker"), QStringLiteral("--server"),
                                QDir(windir.path()).filePath(QStringLiteral("nothing-here")), QStringLiteral("--once")});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains(QStringLiteral("cannot sign on"))) << none.err.toStdString();
}

// A fresh demo office holds a queued declaration page of its issued policy: one pass of the worker
// makes it a PDF in the spool folder and completes it; the next finds nothing.
TEST_P(AdminTest, WorkerOnceTurnsTheQueuedDemoRequestIntoAPdf) {
    ASSERT_NO_FATAL_FAILURE(makeServer());
    QTemporaryDir spool;
    // The same arguments serve both passes, so the second looks at the same server and the same
    // spool folder.
    const QStringList once{QStringLiteral("worker"), QStringLiteral("--server"), server,
                           QStringLiteral("--once"), QStringLiteral("--spool"),  spool.path()};
    const ToolRun printed = admin(once);
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    // The first group takes the job number, the second the folder up to the full stop that ends
    // the line. A dot does not match a line feed, so the folder cannot run on into the next line.
    const QRegularExpression job(QStringLiteral("print job ([0-9]+) printed on PDF:(.*)\\.\n"));
    const QRegularExpressionMatch m = job.match(printed.out);
    ASSERT_TRUE(m.hasMatch()) << printed.out.toStdString();
    EXPECT_EQ(m.captured(2), spool.path());
    EXPECT_TRUE(printed.out.contains(QStringLiteral("1 request done."))) << printed.out.toStdString();
    const QStringList pdfs = QDir(spool.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // The job number from the message is part of the file name: job 7 gives
    // P000000001-PEDC-7-1.pdf. Comparing the whole list also shows that no other PDF was written.
    ASSERT_EQ(pdfs, QStringList{QStringLiteral("P000000001-PEDC-%1-1.pdf").arg(m.captured(1))});
    QFile pdf(QDir(spool.path()).filePath(pdfs[0]));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, so an empty file or one of another format fails.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    const ToolRun again = admin(once);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.contains(QStringLiteral("0 requests done."))) << again.out.toStdString();
    // Still one file: the second pass did not print the page again under another job number.
    EXPECT_EQ(QDir(spool.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
}

// Tests written with TEST_P run only for the parameters a suite is instantiated with, so this line
// is needed for the cases above to run.
KORU_INSTANTIATE_STORES(AdminTest);

}  // namespace
}  // namespace koru::test
