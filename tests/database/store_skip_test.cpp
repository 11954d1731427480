// Without a cluster every PostgreSQL case of this program skips: a fixture that goes on after its
// base skipped would crash the program at its first case and hide every case after it.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(StoreSkip, EveryPostgreSQLCaseSkipsWithoutACluster) {
    // CI would make a missing cluster a failure; the rule under test is the skip.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"KORU_TEST_PG_PLACE", "CI", "KORU_TEST_EVERY_STORE", "KORU_TEST_SESSION_STORE"})
        env.remove(QString::fromLatin1(name));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), {QStringLiteral("--gtest_filter=*/PostgreSQL:*/Server")});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString out = QString::fromUtf8(p.readAll());
    const std::string tail = out.right(4000).toStdString();  // where a crash or a failure shows
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << tail;
    EXPECT_EQ(p.exitCode(), 0) << tail;

    const auto count = [&out](const char* pattern) {
        const auto m = QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::MultilineOption).match(out);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    const int ran = count("^\\[==========\\] (\\d+) tests? from .* ran");
    EXPECT_GT(ran, 0) << tail;
    EXPECT_EQ(count("^\\[  SKIPPED \\] (\\d+) tests?"), ran) << tail;
    // The two fixtures that once went on after the skip.
    for (const char* suite : {"Stores/LocationRemoval.", "Stores/NumberRanges."}) {
        SCOPED_TRACE(suite);
        EXPECT_TRUE(out.contains(QStringLiteral("[  SKIPPED ] ") + QLatin1String(suite))) << tail;
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
