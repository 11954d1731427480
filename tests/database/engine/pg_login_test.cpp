// Logins on a shared PostgreSQL server: roles, refused logins as the embedded server refuses
// them, the rights of a user role, the password change.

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

QString pgPlace() { return qEnvironmentVariable("KORU_TEST_PG_PLACE"); }

QString unique(const char* prefix) {
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// One PostgreSQL database of its own with the office schema, and one user role.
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
        if (!admin_) return;
        engine::clearFaults(place_);
        engine::pg::administer(*admin_, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)"), {dbName_});
        if (!user_.isEmpty()) engine::pg::administer(*admin_, QStringLiteral("DROP ROLE IF EXISTS %1"), {user_});
    }

    engine::LoginOutcome login(const QString& password, const QString& place = QString()) {
        return engine::connect(place.isEmpty() ? place_ : place, user_, password, "ws", "TEST");
    }

    std::shared_ptr<engine::pg::Connection> admin_;
    QString dbName_, place_, user_;
};

bool hasMessage(const QVector<engine::ServerMessage>& ms, int number) {
    for (const auto& m : ms)
        if (m.number == number) return true;
    return false;
}

bool hasMessage(const engine::BatchOutcome& out, int number) {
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

    const QString missingSocket = QStringLiteral("postgresql://%2Ftmp%2Fno-such-koru-socket/koru");
    const QString missingDatabase = place_ + QStringLiteral("_gone");
    ASSERT_TRUE(engine::suspendUser(place_, unique("nobody_")).ok == false);
    struct Case {
        const char* what;
        QString password, place;
        bool suspend;
        int libraryError;
    };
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
        EXPECT_EQ(hasMessage(out.messages, 4002), c.libraryError == engine::liberr::LoginFailed) << c.what;
        // A server that does not answer says why, in the connection library's own words.
        if (c.libraryError == engine::liberr::Unavailable) {
            EXPECT_TRUE(out.libraryErrorText.contains(c.place == missingSocket ? "no-such-koru-socket" : "_gone"))
                << c.what << ": " << out.libraryErrorText.toStdString();
        }
    }
    ASSERT_TRUE(engine::suspendUser(place_, user_, false).ok);
    EXPECT_TRUE(login(QStringLiteral("first pw")).session);
}

TEST_F(PgLoginTest, ADroppedConnectionAndAMissingDatabaseFailAsOnSqlite) {
    auto a = login(QStringLiteral("first pw"));
    ASSERT_TRUE(a.session);
    const auto use = a.session->use(QStringLiteral("nosuchdb"));
    EXPECT_FALSE(use.ok);
    EXPECT_TRUE(hasMessage(use, 911));
    EXPECT_EQ(a.session->currentDatabase(), "koru");
    EXPECT_TRUE(a.session->use(QStringLiteral("master")).ok);
    EXPECT_TRUE(a.session->use(QStringLiteral("KORU")).ok);

    engine::injectFault(place_, engine::Fault::DropConnection);
    EXPECT_TRUE(a.session->isDead());
    EXPECT_FALSE(a.session->execute(QStringLiteral("select 1")).ok);
    EXPECT_TRUE(login(QStringLiteral("first pw")).session);  // the server itself is still there
}

TEST_F(PgLoginTest, AUserRoleWritesRowsButCannotAlterOrDropTables) {
    auto o = engine::pg::open(place_, user_, QStringLiteral("first pw"));
    ASSERT_TRUE(o.connection) << o.why.toStdString();
    auto store = engine::pg::schemaStore(o.connection, QStringLiteral("koru"));
    EXPECT_EQ(store->exec(QStringLiteral("UPDATE tmessage SET message_text = message_text WHERE message_id = ?"), {1}) >= 0,
              true);
    for (const char* sql : {"DROP TABLE tmessage", "ALTER TABLE tmessage ADD COLUMN x INT",
                            "CREATE TABLE tmine (id INT)", "CREATE ROLE koru_evil LOGIN"})
        EXPECT_THROW(store->exec(QString::fromLatin1(sql)), engine::StoreError) << sql;
    EXPECT_FALSE(store->tableColumns(QStringLiteral("tmessage")).isEmpty());
}

// koru-admin connects as whom libpq's environment names.
class AdminAs {
public:
    AdminAs(const QString& user, const QString& password) {
        qputenv("PGUSER", user.toUtf8());
        qputenv("PGPASSWORD", password.toUtf8());
    }
    ~AdminAs() {
        qunsetenv("PGUSER");
        qunsetenv("PGPASSWORD");
    }
    AdminAs(const AdminAs&) = delete;
    AdminAs& operator=(const AdminAs&) = delete;
};

TEST_F(PgLoginTest, AMemberOfTheAdministratorsKeepsLoginsAndAUserCannot) {
    const QString boss = unique("boss_"), newcomer = unique("new_");
    engine::pg::administer(*admin_, QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE %2"), {boss, QStringLiteral("koru_admins")});
    engine::pg::setRolePassword(*admin_, boss, QStringLiteral("boss pw"));
    {
        const AdminAs as(boss, QStringLiteral("boss pw"));
        const auto added = engine::addUser(place_, newcomer, QStringLiteral("new pw"), QStringLiteral("koru"));
        EXPECT_TRUE(added.ok) << added.error.toStdString();
        EXPECT_TRUE(engine::setPassword(place_, newcomer, QStringLiteral("newer pw")).ok);
        EXPECT_TRUE(engine::suspendUser(place_, newcomer).ok);
        EXPECT_TRUE(engine::suspendUser(place_, newcomer, false).ok);
    }
    {
        const AdminAs as(user_, QStringLiteral("first pw"));
        EXPECT_FALSE(engine::addUser(place_, unique("sneak_"), QStringLiteral("pw"), QStringLiteral("koru")).ok);
        EXPECT_FALSE(engine::setPassword(place_, newcomer, QStringLiteral("taken over")).ok);
    }
    const auto in = engine::connect(place_, newcomer, QStringLiteral("newer pw"), "ws", "TEST");
    ASSERT_TRUE(in.session) << in.libraryErrorText.toStdString();
    EXPECT_EQ(in.session->currentDatabase(), "koru");
    in.session->close();
    engine::pg::administer(*admin_, QStringLiteral("DROP ROLE IF EXISTS %1"), {newcomer});
    engine::pg::administer(*admin_, QStringLiteral("DROP ROLE IF EXISTS %1"), {boss});
}

// Name searches are ranges of an index: they need text compared character by character.
TEST_F(PgLoginTest, AnOfficeIsMadeOnlyInADatabaseThatComparesTextByCharacter) {
    const QString db = unique("icu_");
    try {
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
    engine::pg::administer(*admin_, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)"), {db});
}

TEST_F(PgLoginTest, SpPasswordChecksTheOldPasswordAndSetsTheNewOne) {
    auto a = login(QStringLiteral("first pw"));
    ASSERT_TRUE(a.session);
    const auto wrong = a.session->execute(QStringLiteral("exec SP_PASSWORD 'not it', 'new pw 2'"));
    EXPECT_TRUE(login(QStringLiteral("first pw")).session) << "a wrong old password changed nothing";

    const auto changed = a.session->execute(QStringLiteral("exec SP_PASSWORD 'first pw', 'new pw 2'"));
    ASSERT_TRUE(changed.ok);
    int status = -1;
    for (const auto& item : changed.items)
        if (const auto* r = std::get_if<engine::ReturnStatus>(&item)) status = r->status;
    EXPECT_EQ(status, 0);
    int wrongStatus = -1;
    for (const auto& item : wrong.items)
        if (const auto* r = std::get_if<engine::ReturnStatus>(&item)) wrongStatus = r->status;
    EXPECT_NE(wrongStatus, 0);

    EXPECT_FALSE(login(QStringLiteral("first pw")).session);
    EXPECT_TRUE(login(QStringLiteral("new pw 2")).session);
    ASSERT_TRUE(engine::setPassword(place_, user_, QStringLiteral("third pw")).ok);
    EXPECT_TRUE(login(QStringLiteral("third pw")).session);

    // The clear password reaches no server log (the test cluster logs next to its socket).
    const QString socketDir = QUrl::fromPercentEncoding(
        pgPlace().mid(13).section(QLatin1Char('/'), 0, 0).toUtf8());
    QFile log(socketDir + QStringLiteral("/server.log"));
    if (log.open(QIODevice::ReadOnly)) {
        const QByteArray text = log.readAll();
        EXPECT_FALSE(text.contains("new pw 2"));
        EXPECT_FALSE(text.contains("third pw"));
    }
}

}  // namespace
}  // namespace koru::test
