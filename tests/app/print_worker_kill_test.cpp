// The print worker killed in the middle of a job, on each store: koru-admin's worker process stores
// the document of the first of three queued jobs and prints its first copy, and is killed while it
// prints the second (the spool file of that copy is a pipe nobody reads, so the worker waits in it).
// The next worker takes the job up at once, though the dead one's claim has most of its lease to
// run: every job ends printed, each copy once, the first job's document archived once and its
// first copy not printed again.
#include "documents/print_worker.h"
#include "tests/database/procedures/procedures_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

namespace koru::test {
namespace KORU_FILE_NS {

class PrintWorkerKill : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        QString why;
        ASSERT_TRUE(server->storeDemoTemplates(&why)) << why.toStdString();
        spool = files.filePath(QStringLiteral("spool"));
        ASSERT_TRUE(QDir().mkpath(spool));
    }
    void TearDown() override {
        if (worker && worker->state() != QProcess::NotRunning) {
            worker->kill();
            worker->waitForFinished(10000);
        }
        ProcedureTest::TearDown();
    }

    engine::StoreResult sql(const QString& text, const QVariantList& params = {}) {
        return server->sql(QStringLiteral("KORU"), text, params);
    }
    QString sqlValue(const QString& text, const QVariantList& params = {}) {
        const auto r = sql(text, params);
        return r.rows.isEmpty() || r.rows[0].value(0).isNull() ? QString() : r.rows[0].value(0).toString().trimmed();
    }

    // The issued demo policy's declaration page queued with two original copies, for a user with
    // no printer of its own (the office's default: PDF into the spool).
    qint64 queue() {
        const qint64 job = value(ownerSession().execute(QStringLiteral("exec koru_gr_get_print_job_no '001'"))).toLongLong();
        EXPECT_GT(job, 0);
        sql(QStringLiteral("INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                           "renewal_cert_no, document_cd, copy_col_no, userid_cd) VALUES (?, 'W900000001', '1', '001', "
                           "'P000000001', '000000', 'PEDC', 2, 'KILLTEST')"),
            {job});
        sql(QStringLiteral("INSERT INTO trecpt_cl (recipient_no, wip_no, wip_iteration_no, policy_iss_off_cd, "
                           "document_cd, copy_desc, copy_cnt) VALUES (?, 'W900000001', '1', '001', 'PEDC', "
                           "'Original Copy', 2)"),
            {job});
        return job;
    }
    QString copyFile(qint64 job, int copy) const {
        return spool + QStringLiteral("/P000000001-PEDC-%1-%2.pdf").arg(job).arg(copy);
    }

    // koru-admin's worker, one pass, printing into the spool.
    void startWorker() {
        worker = std::make_unique<QProcess>();
        worker->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        worker->setProcessChannelMode(QProcess::MergedChannels);
        worker->start(QStringLiteral(KORU_BIN_DIR "/koru-admin"),
                      {QStringLiteral("worker"), QStringLiteral("--server"), server->adminPlace(),
                       QStringLiteral("--database"), QStringLiteral("KORU"), QStringLiteral("--spool"), spool,
                       QStringLiteral("--once")});
        ASSERT_TRUE(worker->waitForStarted(10000));
    }

    // Waits until the job's first copy is recorded printed while the worker still runs.
    bool firstCopyPrinted(qint64 job) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000 && worker->state() == QProcess::Running) {
            if (sqlValue(QStringLiteral("SELECT copies_done FROM tpolprtq WHERE job_no = ?"), {job}) == u"1") return true;
            QThread::msleep(20);
        }
        return false;
    }

    QTemporaryDir files;
    QString spool;
    std::unique_ptr<QProcess> worker;
};

TEST_P(PrintWorkerKill, AJobWhoseWorkerIsKilledIsFinishedAtOnceEachCopyOnce) {
    const qint64 first = queue(), second = queue(), third = queue();
    // The second copy's file waits for a reader that never comes: the worker stops in it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(copyFile(first, 2)).constData(), 0600), 0);
    ASSERT_NO_FATAL_FAILURE(startWorker());
    ASSERT_TRUE(firstCopyPrinted(first)) << worker->readAll().toStdString();
    const qint64 pid = worker->processId();
    worker->kill();
    ASSERT_TRUE(worker->waitForFinished(10000));
    QElapsedTimer sinceKill;
    sinceKill.start();
    ASSERT_TRUE(QFile::remove(copyFile(first, 2)));

    // Left as the kill found it: claimed by the dead process, its document stored, one copy out.
    EXPECT_EQ(sqlValue(QStringLiteral("SELECT status_cd FROM tpolprtq WHERE job_no = ?"), {first}), "Q");
    EXPECT_TRUE(sqlValue(QStringLiteral("SELECT worker_cd FROM tpolprtq WHERE job_no = ?"), {first})
                    .contains(QStringLiteral(":%1:").arg(pid)));
    EXPECT_EQ(sqlValue(QStringLiteral("SELECT COUNT(*) FROM tpoldoc WHERE job_no = ?"), {first}), "1");
    // What was printed of it is marked, so that a second print of it would show.
    QFile printed(copyFile(first, 1));
    ASSERT_TRUE(printed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    printed.write("printed by the killed worker");
    printed.close();

    PrintWorker next(spool, files.filePath(QStringLiteral("work")));
    bool alive = false;
    EXPECT_EQ(next.runPass(ownerSession(), &alive), 3);
    EXPECT_TRUE(alive);
    EXPECT_LT(sinceKill.elapsed(), 60000);

    for (const qint64 job : {first, second, third}) {
        SCOPED_TRACE(job);
        EXPECT_EQ(sqlValue(QStringLiteral("SELECT status_cd || '/' || COALESCE(fail_reason_txt, '') FROM tpolprtq "
                                          "WHERE job_no = ?"),
                           {job}),
                  "P/");
        EXPECT_EQ(sqlValue(QStringLiteral("SELECT COUNT(*) FROM tpoldoc WHERE job_no = ?"), {job}), "1");
        EXPECT_EQ(sqlValue(QStringLiteral("SELECT copies_done FROM tpolprtq WHERE job_no = ?"), {job}), "2");
    }
    QStringList expected;
    for (const qint64 job : {first, second, third})
        expected << QFileInfo(copyFile(job, 1)).fileName() << QFileInfo(copyFile(job, 2)).fileName();
    expected.sort();
    EXPECT_EQ(QDir(spool).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name), expected);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_EQ(printed.readAll(), "printed by the killed worker");  // not printed a second time
    QFile second2(copyFile(first, 2));
    ASSERT_TRUE(second2.open(QIODevice::ReadOnly));
    EXPECT_TRUE(second2.readAll().startsWith("%PDF"));
}

KORU_INSTANTIATE_STORES(PrintWorkerKill);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
