// Every registered screen renders offscreen on a fresh demo server, quickly, or says why not.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

struct Shot {
    int exitCode = -1;
    QString err;
};

// seeded: a folder where the first shot leaves its seeded demo server for the later ones to copy.
Shot screenshot(const QString& screen, const QString& out, const QString& seeded = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KORU_FAST_HASH"), QStringLiteral("1"));
    if (!seeded.isEmpty()) env.insert(QStringLiteral("KORU_SCREENSHOT_SEEDED"), seeded);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KORU_BIN_DIR "/koru-screenshot"), {screen, out});
    // The tool gives up by itself at 30 s; a little more here tells its failure from a hang.
    if (!p.waitForFinished(40000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("hung")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

TEST(KoruScreenshot, EveryRegisteredScreenRenders) {
    QTemporaryDir dir;
    const Shot unknown = screenshot(QStringLiteral("frmNoSuchScreen"), dir.filePath(QStringLiteral("x.png")));
    ASSERT_EQ(unknown.exitCode, 2);
    const qsizetype at = unknown.err.indexOf(QLatin1String("known: "));
    ASSERT_GE(at, 0) << unknown.err.toStdString();
    const QStringList screens = unknown.err.mid(at + 7).trimmed().split(QStringLiteral(", "), Qt::SkipEmptyParts);
    ASSERT_GT(screens.size(), 5);
    for (const QString& screen : screens) {
        SCOPED_TRACE(screen.toStdString());
        const QString png = dir.filePath(screen + QStringLiteral(".png"));
        const Shot shot = screenshot(screen, png, dir.filePath(QStringLiteral("seeded")));
        EXPECT_EQ(shot.exitCode, 0) << shot.err.toStdString();
        const QImage image(png);
        EXPECT_FALSE(image.isNull());
        EXPECT_GT(image.width(), 50);
    }
}

// A screen name may carry the state to show it in.
TEST(KoruScreenshot, ClientScreensRenderInTheirStates) {
    QTemporaryDir dir;
    for (const char* screen : {"frmThClientInfo:add", "frmCHNCRMDetails:individual"}) {
        SCOPED_TRACE(screen);
        const QString png = dir.filePath(QStringLiteral("shot.png"));
        const Shot shot = screenshot(QString::fromLatin1(screen), png);
        EXPECT_EQ(shot.exitCode, 0) << shot.err.toStdString();
        EXPECT_FALSE(QImage(png).isNull());
    }
}

// The validation dialog as an out-of-sequence check lists the demo endorsement's conflicts.
TEST(KoruScreenshot, TheConflictListRenders) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("conflicts.png"));
    const Shot shot = screenshot(QStringLiteral("frmValid:conflicts"), png);
    EXPECT_EQ(shot.exitCode, 0) << shot.err.toStdString();
    EXPECT_GT(QImage(png).width(), 50);
}

// The loss-history request screens, opened only through their entry operations, over the demo
// policies' requests: the request information of a new business and of a renewal, and the two it opens.
TEST(KoruScreenshot, TheRequestScreensRenderOverTheDemoPolicies) {
    QTemporaryDir dir;
    for (const char* screen : {"frmDURLMasterPolicy", "frmDURLMasterPolicy:renewal", "frmAddCountries", "frmInsertRequest"}) {
        SCOPED_TRACE(screen);
        const QString png = dir.filePath(QStringLiteral("shot.png"));
        QFile::remove(png);
        const Shot shot = screenshot(QString::fromLatin1(screen), png);
        EXPECT_EQ(shot.exitCode, 0) << shot.err.toStdString();
        EXPECT_GT(QImage(png).width(), 50);
    }
}

// The README's pictures of a first policy and of its later life are the roads' own steps, as
// scripts/docshots copies them: each step it names is still shot by its road, and each picture is
// in docs/ and shown by the README.
TEST(KoruScreenshot, FirstPolicyPicturesAreTheRoadsSteps) {
    const auto read = [](const char* path) {
        QFile f(QStringLiteral(KORU_SOURCE_DIR "/") + QLatin1String(path));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << path;
        return QString::fromUtf8(f.readAll());
    };
    const QString road = read("tests/scenarios/road_fixture.h") + read("tests/scenarios/main_road_scenario_test.cpp") +
                         read("tests/scenarios/scenario_fixture.cpp") + read("tests/scenarios/policy_life_fixture.h") +
                         read("tests/scenarios/policy_life_scenario_test.cpp");
    const QString readme = read("README.md");
    static const QRegularExpression entry(
        QStringLiteral("^\\s*\"((?:first-policy|later-life)-[^:\"]+):([^\"]+)\"\\s*\\\\?\\s*$"));
    int pictures = 0;
    for (const QString& line : read("scripts/docshots").split(u'\n')) {
        const auto m = entry.match(line);
        if (!m.hasMatch()) continue;
        ++pictures;
        const QString name = m.captured(1), step = m.captured(2);
        SCOPED_TRACE(name.toStdString());
        // A step is shot under its name, written as it is (a step's own default name included).
        EXPECT_TRUE(road.contains(u'"' + step + u'"')) << step.toStdString();
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(KORU_SOURCE_DIR "/docs/") + name + QStringLiteral(".png")));
        EXPECT_TRUE(readme.contains(QStringLiteral("(docs/") + name + QStringLiteral(".png)")));
    }
    EXPECT_GE(pictures, 8);
}

}  // namespace
}  // namespace koru::test
