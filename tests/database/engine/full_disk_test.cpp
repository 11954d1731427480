// A store with no room left: a database that reached its size, and a server directory on a file
// system that is full or may only be read. The user is told so with the old server's numbers
// (1105 the data, 9002 the log, 3906 read-only), at a save and at sign-on, and nothing of the
// refused work is kept.
#include "database/engine/engine.h"
#include "database/engine/server.h"
#include "database/engine/sqlite_store.h"
#include "database/engine/store.h"
#include "tests/database/engine/engine_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace koru::test {
namespace KORU_FILE_NS {

using FullStoreOnSQLite = EngineTestOnSQLite;

// A text that needs pages of its own.
QString bigText() { return QString(64 * 1024, u'x'); }

QString messageTexts(const QVector<engine::ServerMessage>& ms) {
    QStringList t;
    for (const auto& m : ms) t << QString::number(m.number) + u' ' + m.text;
    return t.join(u'\n');
}

qint64 count(engine::Session& s, const QString& where) {
    const auto sets = resultSets(s.execute("select count(*) from tnotes where " + where));
    return sets.isEmpty() || sets[0].rows.isEmpty() ? -1 : sets[0].rows[0].value(0).toLongLong();
}

TEST_F(FullStoreOnSQLite, AWriteThatOutgrowsTheDatabaseIsAFullDataFileAndKeepsNothing) {
    sql("create table tnotes (id int primary key, body text, tag varchar(10))");  // the width makes a statement journal
    sql("insert into tnotes (id, body) values (1, 'kept')");
    engine::limitDatabasePages(place(), 1);  // no room past its size now
    auto s = login();
    ASSERT_TRUE(s);
    const QString big = bigText();
    const struct {
        const char* what;
        QString batch;
        const char* gone;  // rows that must not be there afterwards
    } cases[] = {
        {"one insert", "insert into tnotes (id, body) values (2, '" + big + "')", "id = 2"},
        {"an update", "update tnotes set body = '" + big + "' where id = 1", "body <> 'kept'"},
        // The row that fitted goes with the transaction the full disk ended.
        {"a transaction", "begin transaction\ninsert into tnotes (id, body) values (3, 'small')\n"
                          "insert into tnotes (id, body) values (4, 'a'), (5, '" + big + "')\ncommit transaction",
         "id in (3, 4, 5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::BatchOutcome out = s->execute(c.batch);
        const auto ms = messages(out);
        ASSERT_FALSE(ms.isEmpty());
        const engine::ServerMessage& m = ms.back();
        EXPECT_EQ(m.number, 1105) << messageTexts(ms).toStdString();
        EXPECT_GE(m.severity, 17);
        EXPECT_TRUE(m.text.contains("'tnotes'") && m.text.contains("KORU", Qt::CaseInsensitive))
            << m.text.toStdString();
        EXPECT_EQ(count(*s, c.gone), 0);
        EXPECT_EQ(count(*s, "id = 1"), 1);
        // No transaction is left open to keep half of it.
        s->execute("commit transaction");
        EXPECT_EQ(count(*s, c.gone), 0);
    }
    // Room again: the same save goes through.
    engine::limitDatabasePages(place(), 0);
    auto again = login();
    ASSERT_TRUE(again);
    EXPECT_TRUE(messages(again->execute(cases[0].batch)).isEmpty());
    EXPECT_EQ(count(*again, "id = 2"), 1);
}

// The mount of a real small file system needs a user and mount namespace of its own: the test runs
// itself again in one (unshare), where KORU_TEST_FULL_DISK names the mounted directory.
constexpr char kFullDiskVar[] = "KORU_TEST_FULL_DISK";

void fillTheDisk(const QString& dir) {
    QFile f(QDir(dir).filePath("fill"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray chunk(64 * 1024, '\0');
    while (f.write(chunk) == chunk.size() && f.flush()) {
    }
}

// Signing on: the server's message, not a refused password.
void expectSignOnTold(const QString& place, qint32 number) {
    const engine::LoginOutcome out = engine::connect(place, "DEMO", "", "ws", "TEST");
    EXPECT_FALSE(out.session);
    EXPECT_EQ(out.libraryError, engine::liberr::SeeServerMessage) << out.libraryErrorText.toStdString();
    ASSERT_FALSE(out.messages.isEmpty());
    EXPECT_EQ(out.messages.back().number, number) << messageTexts(out.messages).toStdString();
}

// Inside the namespace: the server directory is on the small file system mounted at dir.
void signOnAndSaveOnAFullDisk(const QString& dir) {
    const QString srv = QDir(dir).filePath("srv");
    const QString place = "sqlite:" + srv;
    ASSERT_TRUE(engine::initServer(srv, "KORU", true).ok);
    {
        const auto db = engine::openStore(QDir(srv).filePath("KORU.db"));
        db->exec("CREATE TABLE tnotes (id int PRIMARY KEY, body text)");
        db->exec("INSERT INTO tnotes (id, body) VALUES (1, 'kept')");
    }
    {
        SCOPED_TRACE("sign-on on a full disk");
        fillTheDisk(dir);
        // There is no room for the log's index of master.
        expectSignOnTold(place, 9002);
        QFile::remove(QDir(dir).filePath("fill"));
    }
    {
        SCOPED_TRACE("a save on a full disk");
        // The directory's owner, who may write with command text.
        engine::LoginOutcome a = engine::connectAsOwner(place, "TEST");
        ASSERT_TRUE(a.session) << a.libraryErrorText.toStdString();
        a.session->use("KORU");
        fillTheDisk(dir);
        const auto ms = messages(a.session->execute("insert into tnotes (id, body) values (2, '" + bigText() + "')"));
        ASSERT_FALSE(ms.isEmpty());
        // On a full disk the log is what cannot grow.
        EXPECT_EQ(ms.back().number, 9002) << messageTexts(ms).toStdString();
        EXPECT_TRUE(ms.back().text.contains("'KORU'")) << ms.back().text.toStdString();
        EXPECT_EQ(count(*a.session, "id = 2"), 0);
        EXPECT_EQ(count(*a.session, "id = 1"), 1);
    }
    {
        SCOPED_TRACE("sign-on on a file system that may only be read");
        QFile::remove(QDir(dir).filePath("fill"));
        // A file system with files open for writing cannot be made read-only.
        engine::closeKeptConnections();
        ASSERT_EQ(::mount("none", QFile::encodeName(dir).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        expectSignOnTold(place, 3906);
    }
}

TEST(FullDiskOnSQLite, SignOnAndSaveOnAFullFileSystemAreToldSo) {
    const QString inside = qEnvironmentVariable(kFullDiskVar);
    if (!inside.isEmpty()) return signOnAndSaveOnAFullDisk(inside);
    if (QProcess::execute("unshare", {"-rm", "true"}) != 0) GTEST_SKIP() << "no user namespaces to mount a file system";
    QTemporaryDir mnt;
    ASSERT_TRUE(mnt.isValid());
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kFullDiskVar, mnt.path());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Room for the server's set-up (its database and the log it writes meanwhile), and little more.
    p.start("unshare", {"-rm", "sh", "-c", "mount -t tmpfs -o size=32m none \"$0\" && exec \"$1\" --gtest_filter=\"$2\"",
                        mnt.path(), QFile::symLinkTarget("/proc/self/exe"),
                        QString("%1.%2").arg(info->test_suite_name(), info->name())});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
}


}  // namespace KORU_FILE_NS
}  // namespace koru::test
