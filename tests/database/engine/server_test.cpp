// Logins against a server directory: passwords, suspended logins, unknown places, and the
// local login that is trusted only in its owner's private directory.
#include "database/engine/server.h"

#include "database/engine/engine.h"
#include "database/engine/master.h"
#include "database/engine/sqlite_store.h"
#include "tests/database/engine/engine_fixture.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace koru::test {
namespace KORU_FILE_NS {

using EngineLogin = EngineTest;
// Server directories, their files and the local login of the directory's owner are SQLite's.
using EngineLoginOnSQLite = EngineTestOnSQLite;

// Runs one table of logins through connect. Only bob and carol are added here, so alice must
// already exist with the password s3cret. The ASSERTs inside the loop leave the whole test, so the
// cases after a fatal failure are not tried.
TEST_P(EngineLogin, PasswordLogins) {
    ASSERT_TRUE(server->addLogin("bob", "pw-bob").ok);
    ASSERT_TRUE(server->addLogin("carol", "pw-carol").ok);
    // carol's password in the table is the right one, so her refusal can only come from the
    // suspension.
    ASSERT_TRUE(engine::suspendUser(admin(), user("carol")).ok);
    struct Case {
        const char* user;
        const char* password;
        bool ok;
    };
    const Case cases[] = {
        {"alice", "s3cret", true},
        {"ALICE", "s3cret", true},  // login names ignore case, passwords do not
        {"alice", "S3CRET", false},
        {"alice", "", false},
        {"nobody", "s3cret", false},
        {"bob", "pw-bob", true},
        {"carol", "pw-carol", false},  // suspended
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user + std::string("/") + c.password);
        // Login names ignore case: the test's name for "ALICE" is its own name in capitals.
        const QString name = QString(c.user).isUpper() ? user(QString(c.user).toLower()).toUpper() : user(c.user);
        engine::LoginOutcome out = engine::connect(place(), name, c.password, "ws", "TEST");
        if (c.ok) {
            ASSERT_TRUE(out.session);
            EXPECT_EQ(out.libraryError, 0);
        } else {
            EXPECT_FALSE(out.session);
            // A wrong password, an unknown name and a suspended login must all give this same
            // error and the same single message, so a client cannot tell from the numbers which of
            // them it met.
            EXPECT_EQ(out.libraryError, engine::liberr::LoginFailed);
            ASSERT_EQ(out.messages.size(), 1);
            EXPECT_EQ(out.messages[0].number, 4002);
            EXPECT_EQ(out.messages[0].severity, 14);
            // Nothing said back may carry the password.
            EXPECT_FALSE(out.libraryErrorText.contains(c.password) && *c.password);
            // contains() is true for an empty text, so the test of the password's first character
            // keeps a case with an empty password from failing here.
            EXPECT_FALSE(out.messages[0].text.contains(c.password) && *c.password);
        }
    }
}

TEST_P(EngineLogin, StoresOnlyHashesAndChangesThem) {
    if (store() == TestStore::SQLite) {  // PostgreSQL keeps its roles' verifiers itself
        engine::SqliteStore m(engine::master::masterPath(dir_));
        const auto r = m.query("SELECT password_hash FROM syslogins WHERE name = 'alice'");
        ASSERT_EQ(r.rows.size(), 1);
        EXPECT_FALSE(r.rows[0][0].toString().contains("s3cret"));
        // Argon2's encoded form begins with the name of its variant, so the prefix shows which
        // hash was stored as well as that it is one.
        EXPECT_TRUE(r.rows[0][0].toString().startsWith("$argon2id$"));
    }

    const QString alice = user("alice");
    // Replaces the first letter by a capital to show that setPassword ignores case too. This needs
    // user("alice") to begin with an "a"; otherwise the call would name another login.
    ASSERT_TRUE(engine::setPassword(admin(), "A" + alice.mid(1), "new-one").ok);
    EXPECT_FALSE(engine::connect(place(), alice, "s3cret", "", "").session);
    EXPECT_TRUE(engine::connect(place(), alice, "new-one", "", "").session);
    EXPECT_FALSE(engine::setPassword(admin(), user("nobody"), "x").ok);
    EXPECT_FALSE(engine::addUser(admin(), alice.toUpper(), "again").ok);  // already there, in any case
}

TEST_F(EngineLoginOnSQLite, UnknownPlaces) {
    for (const QString& p : {QString("sqlite:" + dir_ + "/missing"), QString("sqlite:"), QString("nowhere"),
                             QString("sqlite:" + QFileInfo(dir_).path())}) {  // a directory without master.db
        SCOPED_TRACE(p.toStdString());
        engine::LoginOutcome out = engine::connect(p, "alice", "s3cret", "", "");
        EXPECT_FALSE(out.session);
        // The name and password are ones that work at place(), so the place alone causes the
        // failure, and it is reported as UnknownServer, not as LoginFailed.
        EXPECT_EQ(out.libraryError, engine::liberr::UnknownServer);
    }
}

TEST_P(EngineLogin, DefaultDatabase) {
    ASSERT_TRUE(server->addLogin("dave", "pw", "gone").ok);  // its database does not exist
    ASSERT_TRUE(server->addLogin("erin", "pw").ok);
    auto a = login("alice");
    EXPECT_EQ(a->currentDatabase(), "koru");
    EXPECT_EQ(a->loginName(), user("alice"));
    engine::LoginOutcome d = engine::connect(place(), user("dave"), "pw", "", "");
    ASSERT_TRUE(d.session);
    // A missing default database does not refuse the login: the session falls back to master, just
    // as erin's does, who was given no default at all.
    EXPECT_EQ(d.session->currentDatabase(), "master");
    engine::LoginOutcome e = engine::connect(place(), user("erin"), "pw", "", "");
    ASSERT_TRUE(e.session);
    EXPECT_EQ(e.session->currentDatabase(), "master");
}

TEST_F(EngineLoginOnSQLite, LocalLoginTrustedOnlyInOwnersPrivateDirectory) {
    {
        // The block destroys this direct store before the first connect below.
        engine::SqliteStore m(engine::master::masterPath(dir_));
        m.exec("INSERT INTO syslogins (name, local_uid, default_database) VALUES ('me', ?, 'koru')",
               {qlonglong(::getuid())});
        // One more than the process's own uid is sure to differ from it, so this login must fail
        // even while the directory is still private.
        m.exec("INSERT INTO syslogins (name, local_uid) VALUES ('other', ?)", {qlonglong(::getuid()) + 1});
    }
    EXPECT_TRUE(engine::connect(place(), "me", "", "", "").session);
    // For a matching uid the password is not checked, and the name ignores case here as well.
    EXPECT_TRUE(engine::connect(place(), "ME", "anything", "", "").session);
    EXPECT_EQ(engine::connect(place(), "other", "", "", "").libraryError, engine::liberr::LoginFailed);

    // Each mode leaves the owner full access and opens the directory to the group, to others or to
    // both, so the refusal comes from the extra bits and not from a directory that cannot be read.
    for (mode_t mode : {0750, 0705, 0770, 0755}) {
        // The trace prints the mode in decimal: 0750 shows as 488, 0705 as 453.
        SCOPED_TRACE(mode);
        ::chmod(QFile::encodeName(dir_).constData(), mode);
        // The same login succeeded above, so the directory's mode has to be looked at on every
        // connect, not remembered from an earlier one.
        engine::LoginOutcome out = engine::connect(place(), "me", "", "", "");
        EXPECT_FALSE(out.session);
        EXPECT_EQ(out.libraryError, engine::liberr::LoginFailed);
    }
    ::chmod(QFile::encodeName(dir_).constData(), 0700);
}

TEST_F(EngineLoginOnSQLite, InitServerIsIdempotentAndMakesTheDemoLogin) {
    // A sibling of dir_, so the server of the fixture is left alone.
    const QString d = QDir(QFileInfo(dir_).path()).filePath("fresh");
    ASSERT_TRUE(engine::initServer(d, "koru", true).ok);
    ASSERT_TRUE(engine::initServer(d, "koru", true).ok);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(d).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also holds. 0700 is the mode under which the
    // previous test's local login is accepted.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // QStringList compares in order, so databases() must return the names in this sequence.
    EXPECT_EQ(engine::databases(d), (QStringList{"koru", "master"}));
    engine::LoginOutcome out = engine::connect("sqlite:" + d, "demo", "", "", "");
    ASSERT_TRUE(out.session);
    EXPECT_EQ(out.session->currentDatabase(), "koru");
    // A database name that would lead out of the server's directory is refused, even though the
    // server itself already exists.
    EXPECT_FALSE(engine::initServer(d, "../x", false).ok);
}

// Without this, GoogleTest has no parameters to run the TEST_P tests of EngineLogin with; the
// TEST_F ones do not depend on it.
KORU_INSTANTIATE_STORES(EngineLogin);

}  // namespace
}  // namespace koru::test
