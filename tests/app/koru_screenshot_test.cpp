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

Shot screenshot(const QString& screen, const QString& out) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KORU_FAST_HASH"), QStringLiteral("1"));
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
        const Shot shot = screenshot(screen, png);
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

// The README's pictures of a first policy are rendered from the screens and states that
// scripts/docshots names: each of the eight still renders.
TEST(KoruScreenshot, FirstPolicyPicturesRender) {
    QFile script(QStringLiteral(KORU_SOURCE_DIR "/scripts/docshots"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly | QIODevice::Text));
    static const QRegularExpression entry(QStringLiteral("^\\s*\"first-policy-[^:\"]+:([^\"]+)\"\\s*$"));
    QStringList screens;
    for (const QString& line : QString::fromUtf8(script.readAll()).split(u'\n'))
        if (const auto m = entry.match(line); m.hasMatch()) screens << m.captured(1);
    ASSERT_EQ(screens.size(), 8);
    QTemporaryDir dir;
    for (const QString& screen : screens) {
        SCOPED_TRACE(screen.toStdString());
        const QString png = dir.filePath(QStringLiteral("shot.png"));
        QFile::remove(png);
        const Shot shot = screenshot(screen, png);
        EXPECT_EQ(shot.exitCode, 0) << shot.err.toStdString();
        EXPECT_FALSE(QImage(png).isNull());
    }
}

}  // namespace
}  // namespace koru::test
