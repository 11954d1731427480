// Logins on a shared PostgreSQL server: checked by the server against the office's hashes, refused
// as the embedded server refuses them; no user has a role or a right on a table; an older office's
// user roles taken over; the password change.

#include "database/engine/engine.h"
#include "database/engine/pg_store.h"
#include "database/engine/server.h"

#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <variant>

namespace koru::test {

namespace KORU_FILE_NS {

// Exercises the engine's sign-on and login administration against a real PostgreSQL cluster, whose
// place comes from the environment. The fixture gives each test a new database with one office and
// one login, and keeps an administrative connection for making and dropping it together with the
// extra roles a test asks for. Tests sign on through the engine and in places open PostgreSQL
// directly with the same name and password, which tells apart what the engine admits and what the
// server admits. Some also set libpq's environment variables, which decide the role the process
// itself connects as.
QString pgPlace() { return qEnvironmentVariable("KORU_TEST_PG_PLACE"); }

// Twelve hex digits of a new UUID follow the prefix, so parallel or interrupted runs do not
// collide on names shared by the whole cluster. The result is lower case, which lets role() put it
// unquoted into SQL.
QString unique(const char* prefix) {
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// One PostgreSQL database of its own with the office schema, and one login.
class PgLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_STORE(test::TestStore::PostgreSQL);
        admin_ = engine::pg::open(pgPlace(), QString(), QString()).connection;
        ASSERT_TRUE(admin_);
        dbName_ = unique("pgl_");
        engine::pg::administer(*admin_, QStringLiteral("CREATE DATABASE %1"), {dbName_});
        place_ = pgPlace().left(pgPlace().lastIndexOf(QLatin1Char('/')) + 1) + dbName_;
        const auto init = engine::initServer(place_, QStringLiteral("KORU"), true);
        ASSERT_TRUE(init.ok) << init.error.toStdString();
        user_ = unique("u_");
        ASSERT_TRUE(engine::addUser(place_, user_, QStringLiteral("first pw"), QStringLiteral("koru")).ok);
    }
    void TearDown() override {
        // Without admin_, SetUp was skipped or could not connect, so there is nothing to drop.
        if (!admin_) return;
        engine::clearFaults(place_);
        // FORCE ends sessions a test left open, which would otherwise block the drop. The database
        // goes before the roles, because PostgreSQL refuses to drop a role that still owns
        // something or holds a right in a database.
        engine::pg::administer(*admin_, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)"), {dbName_});
        for (const QString& role : roles_) engine::pg::administer(*admin_, QStringLiteral("DROP ROLE IF EXISTS %1"), {role});
    }

    engine::LoginOutcome login(const QString& password, const QString& place = QString()) {
        // An empty place means the fixture's own office, so the case tables below name a place
        // only where it differs.
        return engine::connect(place.isEmpty() ? place_ : place, user_, password, "ws", "TEST");
    }

    // A role of the cluster, with a password (dropped with the test).
    QString role(const char* prefix, const QString& password, const QString& in = QString()) {
        const QString name = unique(prefix);
        // The name is noted before the role exists; if a later step fails, TearDown still drops
        // it, and IF EXISTS covers a role that was not made.
        roles_ << name;
        engine::pg::administer(*admin_,
                               in.isEmpty() ? QStringLiteral("CREATE ROLE %1 LOGIN") : QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE %2"),
                               in.isEmpty() ? QStringList{name} : QStringList{name, in});
        // ALTER ROLE takes no bound parameters, so the password is written into the statement as
        // text. Passwords given here must therefore contain no single quote.
        engine::pg::schemaStore(admin_, QStringLiteral("public"))
            ->exec(QStringLiteral("ALTER ROLE %1 PASSWORD '%2'").arg(name, password));
        return name;
    }

    std::shared_ptr<engine::pg::Connection> admin_;
    QString dbName_, place_, user_;
    QStringList roles_;
};

bool hasMessage(const QVector<engine::ServerMessage>& ms, int number) {
    for (const auto& m : ms)
        if (m.number == number) return true;
    return false;
}

bool hasMessage(const engine::BatchOutcome& out, int number) {
    // The items of a batch are variants of several kinds; get_if passes over those that are no
    // server message.
    for (const auto& item : out.items)
        if (const auto* m = std::get_if<engine::ServerMessage>(&item); m && m->number == number) return true;
    return false;
}

TEST_F(PgLoginTest, ARoleLogsInToTheOfficeAndRefusalsAnswerAsTheEmbeddedServer) {
    auto ok = login(QStringLiteral("first pw"));
    ASSERT_TRUE(ok.session) << ok.libraryErrorText.toStdString();
    EXPECT_EQ(ok.session->currentDatabase(), "koru");
    EXPECT_TRUE(hasMessage(ok.messages, 5701));
    const auto count = ok.session->execute(QStringLiteral("select count(*) from tmessage"));
    EXPECT_TRUE(count.ok);
    EXPECT_TRUE(engine::databases(place_).contains(QStringLiteral("koru")));
    ok.session->close();

    // %2F is an encoded slash: libpq decodes the host to /tmp/no-such-koru-socket and, as it
    // begins with a slash, looks for a socket in that directory. The other place keeps the real
    // server and names a database that was not made.
    const QString missingSocket = QStringLiteral("postgresql://%2Ftmp%2Fno-such-koru-socket/koru");
    const QString missingDatabase = place_ + QStringLiteral("_gone");
    // Suspending a login that does not exist reports a failure instead of passing silently.
    ASSERT_TRUE(engine::suspendUser(place_, unique("nobody_")).ok == false);
    struct Case {
        const char* what;
        QString password, place;
        bool suspend;
        int libraryError;
    };
    // The suspended case stands last because it changes user_ for whatever follows; before it, the
    // other cases would be refused for the wrong reason.
    const Case cases[] = {
        {"wrong password", QStringLiteral("second pw"), QString(), false, engine::liberr::LoginFailed},
        {"no password", QString(), QString(), false, engine::liberr::LoginFailed},
        {"server not there", QStringLiteral("first pw"), missingSocket, false, engine::liberr::Unavailable},
        {"database not there", QStringLiteral("first pw"), missingDatabase, false, engine::liberr::Unavailable},
        {"suspended", QStringLiteral("first pw"), QString(), true, engine::liberr::LoginFailed},
    };
    for (const Case& c : cases) {
        if (c.suspend) {
            ASSERT_TRUE(engine::suspendUser(place_, user_).ok);
        }
        const auto out = login(c.password, c.place);
        EXPECT_FALSE(out.session) << c.what;
        EXPECT_EQ(out.libraryError, c.libraryError) << c.what;
        // Compared both ways: message 4002 must come with a refused login and must be absent when
        // the server or database could not be reached.
        EXPECT_EQ(hasMessage(out.messages, 4002), c.libraryError == engine::liberr::LoginFailed) << c.what;
        // A server that does not answer says why, in the connection library's own words.
        if (c.libraryError == engine::liberr::Unavailable) {
            EXPECT_TRUE(out.libraryErrorText.contains(c.place == missingSocket ? "no-such-koru-socket" : "_gone"))
                << c.what << ": " << out.libraryErrorText.toStdString();
        }
    }
    // Passing false lifts the suspension. The same password works again, so suspending did not
    // touch the stored hash.
    ASSERT_TRUE(engine::suspendUser(place_, user_, false).ok);
    EXPECT_TRUE(login(QStringLiteral("first pw")).session);
}

TEST_F(PgLoginTest, ADroppedConnectionAndAMissingDatabaseFailAsOnSqlite) {
    auto a = login(QStringLiteral("first pw"));
    ASSERT_TRUE(a.session);
    // A failed use leaves the session where it was: the current database is still koru, and later
    // changes to master and back succeed. The name is also accepted in upper case.
    const auto use = a.session->use(QStringLiteral("nosuchdb"));
    EXPECT_FALSE(use.ok);
    EXPECT_TRUE(hasMessage(use, 911));
    EXPECT_EQ(a.session->currentDatabase(), "koru");
    EXPECT_TRUE(a.session->use(QStringLiteral("master")).ok);
    EXPECT_TRUE(a.session->use(QStringLiteral("KORU")).ok);

    // The fault is set by place, not by session, yet it reaches the session that is already open:
    // isDead answers true before another statement is tried. TearDown clears what is left of it.
    engine::injectFault(place_, engine::Fault::DropConnection);
    EXPECT_TRUE(a.session->isDead());
    EXPECT_FALSE(a.session->execute(QStringLiteral("select 1")).ok);
    EXPECT_TRUE(login(QStringLiteral("first pw")).session);  // the server itself is still there
}

TEST_F(PgLoginTest, ALoginsPasswordOpensNoPostgreSQLConnectionAndNoRoleButTheServersReachesATable) {
    // The login signs on through the engine, whose process role checks the password ...
    ASSERT_TRUE(login(QStringLiteral("first pw")).session);
    // ... but PostgreSQL knows no such role, so the password opens nothing there.
    const auto direct = engine::pg::open(place_, user_, QStringLiteral("first pw"));
    // Refused is a different failure from not reaching the server, so this shows that PostgreSQL
    // answered and turned the name away.
    EXPECT_FALSE(direct.connection);
    EXPECT_EQ(direct.failure, engine::pg::Opened::Failure::Refused) << direct.why.toStdString();

    // Every table of the office and the logins' table: out of reach to a role of the cluster that
    // is neither the server's nor an administrator's, to koru_users and to PUBLIC.
    const QString outsider = role("out_", QStringLiteral("out pw"));
    // Empty user and password connect as the process's own role, which can ask about the rights of
    // the others.
    const auto office = engine::pg::open(place_, {}, {}).connection;
    ASSERT_TRUE(office);
    auto pub = engine::pg::schemaStore(office, QStringLiteral("public"));
    // Covers ordinary tables, views and sequences, named with their schema so that the text can be
    // handed straight to has_table_privilege.
    const auto tables = pub->query(QStringLiteral(
        "SELECT n.nspname || '.' || c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "WHERE c.relkind IN ('r', 'v', 'S') AND (n.nspname = 'koru' OR (n.nspname = 'public' AND c.relname = 'syslogins'))"));
    // Guards the loop below: with an empty or short list it would find nothing reachable and pass
    // without having checked the office.
    ASSERT_GT(tables.rows.size(), 100);
    QStringList reachable;
    for (const QVariantList& row : tables.rows) {
        const QString table = row.value(0).toString();
        // PostgreSQL takes the name public here as the PUBLIC pseudo-role, meaning the rights
        // everyone has. For a real role the answer also includes rights it inherits.
        for (const QString& who : {outsider, QStringLiteral("koru_users"), QStringLiteral("public")}) {
            // Each question mark takes a value of its own, so the pair of role and table is bound
            // four times, once for each right.
            const auto r = pub->query(QStringLiteral("SELECT has_table_privilege(?, ?, 'SELECT') OR "
                                                     "has_table_privilege(?, ?, 'UPDATE') OR has_table_privilege(?, ?, 'INSERT') "
                                                     "OR has_table_privilege(?, ?, 'DELETE')"),
                                      {who, table, who, table, who, table, who, table});
            if (r.rows.value(0).value(0).toBool()) reachable << who + " " + table;
        }
        // The opposite check: the server's role must be able to read each of these relations. A
        // miss goes into the same list, so one assertion reports both kinds of error by name.
        const auto server = pub->query(QStringLiteral("SELECT has_table_privilege('koru_server', ?, 'SELECT')"), {table});
        if (!server.rows.value(0).value(0).toBool()) reachable << QStringLiteral("koru_server misses ") + table;
    }
    EXPECT_TRUE(reachable.isEmpty()) << reachable.join('\n').toStdString();

    // The outsider signs on to PostgreSQL and reads nothing of the office.
    const auto in = engine::pg::open(place_, outsider, QStringLiteral("out pw"));
    // Connecting is expected to work; the refusals that follow then come from the rights on the
    // tables and not from the sign-on.
    ASSERT_TRUE(in.connection) << in.why.toStdString();
    auto store = engine::pg::schemaStore(in.connection, QStringLiteral("koru"));
    for (const char* sql : {"SELECT * FROM koru.tpolicy", "UPDATE koru.tpolicy SET insured_name = 'x'",
                            "SELECT * FROM public.syslogins", "SELECT * FROM koru.tuserid"})
        EXPECT_THROW(store->query(QString::fromLatin1(sql)), engine::StoreError) << sql;
    // Nor may it be the server: it is refused the logins at sign-on, and says where to go.
    qputenv("PGUSER", outsider.toUtf8());
    qputenv("PGPASSWORD", "out pw");
    const auto asOutsider = login(QStringLiteral("first pw"));
    qunsetenv("PGUSER");
    qunsetenv("PGPASSWORD");
    EXPECT_FALSE(asOutsider.session);
    EXPECT_TRUE(asOutsider.libraryErrorText.contains(QLatin1String("koru://"))) << asOutsider.libraryErrorText.toStdString();
}

TEST_F(PgLoginTest, AnOlderOfficesUserRoleIsTakenOverAtItsFirstSignOnAndHoldsNothing) {
    // An office made before the server: its user a role in koru_users, PostgreSQL keeping the password.
    const QString old = role("old_", QStringLiteral("old pw"), QStringLiteral("koru_users"));
    ASSERT_TRUE(engine::initServer(place_, QStringLiteral("KORU"), false).ok);  // the upgrade
    {
        // The old password still opens PostgreSQL directly, but after the upgrade the role can no
        // longer read the office's tables. The inner block closes this connection before the
        // engine signs on.
        const auto direct = engine::pg::open(place_, old, QStringLiteral("old pw"));
        ASSERT_TRUE(direct.connection);
        EXPECT_THROW(engine::pg::schemaStore(direct.connection, QStringLiteral("koru"))
                         ->query(QStringLiteral("SELECT * FROM koru.tclient")),
                     engine::StoreError);
    }
    // The wrong password comes first: taking over a role must not accept whatever is typed at the
    // first sign-on, and the refused attempt must not spoil the right one after it.
    EXPECT_FALSE(engine::connect(place_, old, QStringLiteral("not it"), "ws", "TEST").session);
    auto first = engine::connect(place_, old, QStringLiteral("old pw"), "ws", "TEST");
    ASSERT_TRUE(first.session) << first.libraryErrorText.toStdString();
    EXPECT_EQ(first.session->currentDatabase(), "koru");
    // From now on the office's hash decides; a new password closes the role's door.
    ASSERT_TRUE(engine::setPassword(place_, old, QStringLiteral("new pw")).ok);
    EXPECT_TRUE(engine::connect(place_, old, QStringLiteral("new pw"), "ws", "TEST").session);
    // The very pair that connected directly before the password change is now turned away by
    // PostgreSQL itself.
    EXPECT_FALSE(engine::pg::open(place_, old, QStringLiteral("old pw")).connection);
}

// koru-admin connects as whom libpq's environment names.
class AdminAs {
public:
    // Sets the variables for the life of the object, so each engine call in the enclosing block
    // connects as this user. The destructor clears them instead of putting back earlier values, so
    // two of these must not overlap.
    AdminAs(const QString& user, const QString& password) {
        qputenv("PGUSER", user.toUtf8());
        qputenv("PGPASSWORD", password.toUtf8());
    }
    ~AdminAs() {
        qunsetenv("PGUSER");
        qunsetenv("PGPASSWORD");
    }
    // A copy would clear the variables when it ended, while the first object was still meant to
    // hold them.
    AdminAs(const AdminAs&) = delete;
    AdminAs& operator=(const AdminAs&) = delete;
};

TEST_F(PgLoginTest, AMemberOfTheAdministratorsKeepsLoginsAndAUserCannot) {
    const QString boss = role("boss_", QStringLiteral("boss pw"), QStringLiteral("koru_admins"));
    const QString newcomer = unique("new_");
    {
        // Membership of koru_admins is all this role is given; adding, setting a password,
        // suspending and lifting must work with that alone. The suspension is lifted again because
        // the newcomer signs on at the end.
        const AdminAs as(boss, QStringLiteral("boss pw"));
        const auto added = engine::addUser(place_, newcomer, QStringLiteral("new pw"), QStringLiteral("koru"));
        EXPECT_TRUE(added.ok) << added.error.toStdString();
        EXPECT_TRUE(engine::setPassword(place_, newcomer, QStringLiteral("newer pw")).ok);
        EXPECT_TRUE(engine::suspendUser(place_, newcomer).ok);
        EXPECT_TRUE(engine::suspendUser(place_, newcomer, false).ok);
    }
    {
        // user_ is a valid login of the office but no PostgreSQL role, so administration cannot
        // even connect under its name.
        const AdminAs as(user_, QStringLiteral("first pw"));
        EXPECT_FALSE(engine::addUser(place_, unique("sneak_"), QStringLiteral("pw"), QStringLiteral("koru")).ok);
        EXPECT_FALSE(engine::setPassword(place_, newcomer, QStringLiteral("taken over")).ok);
    }
    // Signing on with this password proves two things: the administrator's change took effect, and
    // the user's attempt to set another changed nothing. The guards have ended, so the engine uses
    // its normal role.
    const auto in = engine::connect(place_, newcomer, QStringLiteral("newer pw"), "ws", "TEST");
    ASSERT_TRUE(in.session) << in.libraryErrorText.toStdString();
    EXPECT_EQ(in.session->currentDatabase(), "koru");
    in.session->close();
}

// Name searches are ranges of an index: they need text compared character by character.
TEST_F(PgLoginTest, AnOfficeIsMadeOnlyInADatabaseThatComparesTextByCharacter) {
    const QString db = unique("icu_");
    try {
        // A locale other than the template's is only allowed with template0. Under en-US a sorts
        // before B, while by character B (66) comes before a (97), so a range of names would
        // enclose different rows.
        engine::pg::administer(*admin_,
                               QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 LOCALE_PROVIDER icu ICU_LOCALE 'en-US'"),
                               {db});
    } catch (const engine::StoreError& e) {
        // Only a server built without ICU may skip; any other refusal is a fault of the test.
        if (!QString::fromUtf8(e.what()).contains(QLatin1String("ICU"), Qt::CaseInsensitive)) throw;
        GTEST_SKIP() << "this server has no ICU collations: " << e.what();
    }
    const QString place = pgPlace().left(pgPlace().lastIndexOf(QLatin1Char('/')) + 1) + db;
    const auto init = engine::initServer(place, QStringLiteral("KORU"), false);
    EXPECT_FALSE(init.ok);
    EXPECT_TRUE(init.error.contains(QLatin1String("createdb --locale=C.UTF-8"))) << init.error.toStdString();
    // TearDown knows only dbName_, so this second database is dropped by the test itself.
    engine::pg::administer(*admin_, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)"), {db});
}

TEST_F(PgLoginTest, SpPasswordChecksTheOldPasswordAndSetsTheNewOne) {
    auto a = login(QStringLiteral("first pw"));
    ASSERT_TRUE(a.session);
    // Runs while the old password is still valid. Its return status is kept and judged further
    // down, after the good change.
    const auto wrong = a.session->execute(QStringLiteral("exec SP_PASSWORD 'not it', 'new pw 2'"));
    EXPECT_TRUE(login(QStringLiteral("first pw")).session) << "a wrong old password changed nothing";

    const auto changed = a.session->execute(QStringLiteral("exec SP_PASSWORD 'first pw', 'new pw 2'"));
    ASSERT_TRUE(changed.ok);
    // Starts at -1 so that a batch without any return status fails the check for 0.
    int status = -1;
    for (const auto& item : changed.items)
        if (const auto* r = std::get_if<engine::ReturnStatus>(&item)) status = r->status;
    EXPECT_EQ(status, 0);
    int wrongStatus = -1;
    for (const auto& item : wrong.items)
        if (const auto* r = std::get_if<engine::ReturnStatus>(&item)) wrongStatus = r->status;
    EXPECT_NE(wrongStatus, 0);

    // The change counts at once for new sign-ons, while session a, opened with the old password,
    // is still held.
    EXPECT_FALSE(login(QStringLiteral("first pw")).session);
    EXPECT_TRUE(login(QStringLiteral("new pw 2")).session);
    // The administrative way needs no old password and replaces the one set through SP_PASSWORD.
    ASSERT_TRUE(engine::setPassword(place_, user_, QStringLiteral("third pw")).ok);
    EXPECT_TRUE(login(QStringLiteral("third pw")).session);

    // The clear password reaches no server log (the test cluster logs next to its socket).
    const QString socketDir = QUrl::fromPercentEncoding(
        pgPlace().mid(13).section(QLatin1Char('/'), 0, 0).toUtf8());
    QFile log(socketDir + QStringLiteral("/server.log"));
    // The log is searched only where it can be opened; on a cluster that logs elsewhere this part
    // does not run.
    if (log.open(QIODevice::ReadOnly)) {
        const QByteArray text = log.readAll();
        EXPECT_FALSE(text.contains("new pw 2"));
        EXPECT_FALSE(text.contains("third pw"));
    }
}

}  // namespace
}  // namespace koru::test
