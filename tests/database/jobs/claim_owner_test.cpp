// A claim's worker name read for its machine and process, and when it counts as left by a worker
// that died.
#include "database/jobs/bind_worker.h"
#include "database/jobs/claim_owner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSysInfo>

namespace koru::test {
namespace KORU_FILE_NS {

// Table of names, where a case with a null host expects no result at all. Surrounding spaces are
// ignored, and the second colon is required even with nothing after it. A process id must be a
// number above zero.
TEST(ClaimOwner, TheMachineAndProcessOfAWorkersName) {
    const struct {
        const char* worker;
        const char* host;  // nullptr: no owner read
        qint64 pid;
    } cases[] = {
        {"box1:4242:3-00ab12", "box1", 4242},
        {"  box1:4242:3-00ab12 ", "box1", 4242},
        {"box1:4242:", "box1", 4242},
        {"box1:4242", nullptr, 0},  // not a worker's name
        {":4242:1-x", nullptr, 0},
        {"box1:0:1-x", nullptr, 0},
        {"box1:-7:1-x", nullptr, 0},
        {"box1:abc:1-x", nullptr, 0},
        {"w1", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worker);
        const auto owner = jobs::claimOwnerOf(QString::fromLatin1(c.worker));
        ASSERT_EQ(owner.has_value(), c.host != nullptr);
        // A refused name has no value to read, so its host and pid are not looked at.
        if (!owner) continue;
        EXPECT_EQ(owner->host, QLatin1String(c.host));
        EXPECT_EQ(owner->pid, c.pid);
    }
}

TEST(ClaimOwner, OnlyAProcessGoneFromThisMachineHasLeftItsClaim) {
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted(10000));
    // Read while the process is still held as running: QProcess reports 0 once it has finished.
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(10000));
    // Cut to 30 characters, so the first expectation holds only if the cut name still counts as
    // this machine.
    const QString host = QSysInfo::machineHostName().left(30);
    EXPECT_TRUE(jobs::claimOwnerGone(QStringLiteral("%1:%2:1-aaaaaa").arg(host).arg(gone)));
    EXPECT_FALSE(jobs::claimOwnerGone(QStringLiteral("%1:%2:1-aaaaaa").arg(host).arg(QCoreApplication::applicationPid())));
    EXPECT_FALSE(jobs::claimOwnerGone(jobs::newWorkerId()));  // this process's own worker
    // The same ended pid under another host: a pid says nothing about a process elsewhere.
    EXPECT_FALSE(jobs::claimOwnerGone(QStringLiteral("another-machine:%1:1-aaaaaa").arg(gone)));
    EXPECT_FALSE(jobs::claimOwnerGone(QStringLiteral("w1")));
    EXPECT_FALSE(jobs::claimOwnerGone(QString()));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
