// A shared office made as its README says, with nothing else: a database on the PostgreSQL
// cluster served by an office server, koru-admin init and user add for two underwriters, WIN.INI
// (naming the server and its certificate) and XQ5CTX.INI on the workstation. One underwriter signs on through the real sign-on to the main menu while the
// other's login works beside it.
#include "database/engine/engine.h"
#include "platform/context/context.h"
#include "platform/winapi/profile.h"
#include "tests/scenarios/scenario_fixture.h"
#include "tests/support/qt_print.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <variant>

namespace koru::test {
namespace KORU_FILE_NS {

struct AdminRun {
    int exitCode = -1;
    QString out, err;
};

class SharedOfficeScenario : public ScenarioTest {
protected:
    void SetUp() override {
        // The shared office is PostgreSQL behind its server, whichever store the other scenarios run on.
        KORU_SKIP_UNLESS_STORE(TestStore::Server);
        windir = std::make_unique<TempWinDir>();
        server = std::make_unique<TestServer>(TestStore::Server, TestServer::Content::Nothing);
        ASSERT_TRUE(server->ok()) << server->error().toStdString();
        const QString place = server->adminPlace();

        // 1. The office's schema, seed and demo office.
        const AdminRun init = admin({"init", place, "--demo"});
        ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
        EXPECT_EQ(init.out.trimmed().count(u'\n'), 0) << "init says what it made in one line";

        // 2. One login per underwriter; user add prints what the workstation must name.
        for (const char* name : {"alice", "bob"}) {
            const QString login = server->loginName(QString::fromLatin1(name));
            const AdminRun added =
                admin({"user", "add", login, "--server", place}, QStringLiteral("%1-pw-1\n").arg(name).toUtf8());
            ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
            const auto m = QRegularExpression(QStringLiteral("GroupID=(\\w+) RefGroup=(\\w+)")).match(added.out);
            ASSERT_TRUE(m.hasMatch()) << added.out.toStdString();
            group = m.captured(1);
            refGroup = m.captured(2);
        }
        user = server->loginName(QStringLiteral("alice"));
        password = QStringLiteral("alice-pw-1");

        // 3. The workstation: WIN.INI names the server, XQ5CTX.INI signs on to it.
        ASSERT_NO_FATAL_FAILURE(signOnThroughOfficeServer(group, refGroup));
    }

    static AdminRun admin(const QStringList& args, const QByteArray& input = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORU_FAST_HASH"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/koru-admin"), args);
        AdminRun r;
        if (!p.waitForStarted(10000)) return r;
        p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    QString group, refGroup;
};

TEST_F(SharedOfficeScenario, TwoUnderwritersMadeAsTheReadmeSaysSignOn) {
    EXPECT_EQ(group, "DEMO");
    EXPECT_EQ(refGroup, "CHN001");
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());

    // The second underwriter's login, beside the first one's session: the row of the office's
    // users that the sign-on reads is there for them too.
    const QString bob = server->loginName(QStringLiteral("bob"));
    auto second = engine::connect(server->place(), bob, QStringLiteral("bob-pw-1"), QStringLiteral("WS2"),
                                  QStringLiteral("KORU"))
                      .session;
    ASSERT_TRUE(second);
    second->use(QStringLiteral("KORU"));
    const engine::BatchOutcome row = second->execute(QStringLiteral("exec cl_cr_tuserid_prs '%1', '%2'").arg(bob, refGroup));
    ASSERT_TRUE(row.ok);
    qint64 rows = 0;
    for (const auto& item : row.items)
        if (const auto* rs = std::get_if<engine::ResultSet>(&item)) rows += rs->rows.size();
    EXPECT_EQ(rows, 1);
}

}  // namespace
}  // namespace koru::test
