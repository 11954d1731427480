// A sign-on to a server that is not there says so once per try, naming the server and why: a
// PostgreSQL server that is stopped, a server directory that is gone, a server name WIN.INI
// does not map.
#include "platform/context/context.h"
#include "platform/winapi/profile.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QFile>

namespace koru::test {
namespace KORU_FILE_NS {

class SignOnServerDownScenario : public ScenarioTest {
protected:
    // The workstation signs on to the server name KORU, which WIN.INI maps to place (none: unmapped).
    void signOnTo(const QString& place) {
        if (!place.isEmpty()) {
            ASSERT_TRUE(winapi::WriteProfileString(QStringLiteral("SQLSERVER"), QStringLiteral("KORU"), place));
        }
        QFile ctx(windir->file(context::kContextFileName));
        ASSERT_TRUE(ctx.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ctx.write(
            ("[Context]\nServerName=KORU\nDBName=KORU\nUSERID=" + user + "\nGroupID=DEMO\nRefGroup=CHN001\n").toUtf8());
    }

    // The boxes the start-up shows until it gives up.
    QStringList boxesUntilTheEnd(const std::shared_ptr<std::atomic<bool>>& gaveUp) {
        QStringList seen;
        for (int i = 0; i < 5; ++i) {
            if (!waitUntil([&] { return !boxText().isEmpty() || gaveUp->load(); })) break;
            if (gaveUp->load()) break;
            if (i == 0) shoot(QStringLiteral("said"));
            seen << answerBox();
            waitUntil([&] { return gaveUp->load() || boxText() != seen.last(); }, 3000);
        }
        return seen;
    }
};

TEST_F(SignOnServerDownScenario, AServerThatIsNotThereIsSaidOnce) {
    const struct {
        const char* name;
        QString place;
        const char* why;
    } cases[] = {
        {"stopped", QStringLiteral("postgresql://%2Ftmp%2Fkoru-no-server-here/koru"), "20009 Unable to connect"},
        {"gone", "sqlite:" + windir->file("gone"), "20012 Server name not found"},
        {"unmapped", QString(), "20012 Server name not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(signOnTo(c.place));
        const auto gaveUp = startRefusedProgram();
        ASSERT_TRUE(waitForWindow(QStringLiteral("dlgSignOn"))) << activeWindow().toStdString();
        x.type(password);
        x.key("Return");
        const QStringList seen = boxesUntilTheEnd(gaveUp);
        ASSERT_EQ(seen.size(), 1) << seen.join("\n---\n").toStdString();
        EXPECT_TRUE(seen[0].startsWith("KORU server is unavailable or does not exist.")) << seen[0].toStdString();
        EXPECT_TRUE(seen[0].contains(QString::fromLatin1(c.why))) << seen[0].toStdString();
        ASSERT_TRUE(waitUntil([&] { return gaveUp->load(); }));
        // The next start begins where a user's would.
        TearDown();
        SetUp();
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
