// The print worker's calls on each store: which queued requests a claim takes and which it marks
// failed, a request taken once by two workers, a claim of a worker that died taken again, the
// copies printed kept for the next worker, the engine's job row only after a stored document, and
// who may read the printer settings.
#include "tests/database/procedures/procedures_fixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSysInfo>

namespace koru::test {
namespace KORU_FILE_NS {

class PrintWorkerCalls : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // A quote, a bind still pending, a failed bind and a bound WIP.
        for (const char* wip : {"WQ00000001", "WP00000001", "WX00000001", "WY00000001"})
            ASSERT_TRUE(run(QStringLiteral("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, "
                                           "trans_type_cd, product_cd) values ('001', '%1', '1', '%2', 'PRP01')")
                                .arg(QLatin1String(wip), wip[1] == 'Q' ? QStringLiteral("QN") : QStringLiteral("NS")))
                            .ok);
        const struct {
            int id;
            const char* wip;
            const char* code;
            const char* remarks;
        } binds[] = {{71, "WP00000001", "N", ""}, {72, "WX00000001", "X", "Msg 21495: not rated"},
                     {73, "WY00000001", "N", ""}, {74, "WY00000001", "Y", ""}};
        for (const auto& b : binds)
            ASSERT_TRUE(run(QStringLiteral("insert into tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, "
                                           "bind_cd, remarks) values (%1, '%2', '1', 'B', '%3', '%4')")
                                .arg(b.id)
                                .arg(QLatin1String(b.wip), QLatin1String(b.code), QLatin1String(b.remarks)))
                            .ok);
    }
    void queue(int job, const char* wip, const char* document) {
        ASSERT_TRUE(run(QStringLiteral("insert into tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, "
                                       "document_cd, copy_col_no, userid_cd) values (%1, '%2', '1', '001', '%3', 2, "
                                       "'DEMO')")
                            .arg(job)
                            .arg(QLatin1String(wip), QLatin1String(document)))
                        .ok);
    }
    QString claim(const char* worker) {
        return value(ownerSession().execute(QStringLiteral("exec koru_ml_print_claim '%1'").arg(QLatin1String(worker))));
    }
    QStringList row(int job) {
        const auto r = server->sql(QStringLiteral("KORU"),
                                   QStringLiteral("SELECT status_cd, fail_reason_txt, worker_cd FROM tpolprtq WHERE "
                                                  "job_no = ?"),
                                   {job});
        if (r.rows.isEmpty()) return {};
        return {r.rows[0].value(0).toString(), r.rows[0].value(1).toString(), r.rows[0].value(2).toString()};
    }
};

TEST_P(PrintWorkerCalls, AClaimTakesWhatCanBeMadeAndFailsWhatCannot) {
    queue(901, "WP00000001", "PEDC");  // the bind is pending: waits
    queue(902, "WX00000001", "PEDC");  // the bind failed
    queue(903, "WQ00000001", "PEDC");  // a quote needs no bind
    queue(904, "WY00000001", "CVRB");  // no template
    queue(905, "WY00000001", "PEDC");  // the latest bind is done
    QStringList claimed;
    for (QString job = claim("w1"); !job.isEmpty() && claimed.size() < 9; job = claim("w1")) claimed << job.trimmed();
    EXPECT_EQ(claimed, (QStringList{"903", "905"}));
    const struct {
        int job;
        const char* status;
        const char* reason;
        const char* worker;
    } cases[] = {{901, "Q", "", ""},
                 {902, "F", "the bind failed: Msg 21495: not rated", ""},
                 {903, "Q", "", "w1"},
                 {904, "F", "no template", ""},
                 {905, "Q", "", "w1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        EXPECT_EQ(row(c.job), (QStringList{c.status, c.reason, c.worker}));
    }
}

TEST_P(PrintWorkerCalls, TwoWorkersTakeARequestOnceAndOnlyItsWorkerEndsIt) {
    queue(903, "WQ00000001", "PEDC");
    EXPECT_EQ(claim("w1").trimmed(), "903");
    EXPECT_TRUE(claim("w2").isEmpty());
    EXPECT_FALSE(messages(ownerSession().execute("exec koru_ml_print_done 903, 'PDF:/spool', 'w2'")).isEmpty());
    EXPECT_EQ(row(903).value(0), "Q");
    EXPECT_TRUE(messages(ownerSession().execute("exec koru_ml_print_done 903, 'PDF:/spool', 'w1'")).isEmpty());
    const auto done = server->sql(QStringLiteral("KORU"),
                                  QStringLiteral("SELECT status_cd, printer_name, completed_time FROM tpolprtq"));
    EXPECT_EQ(done.rows[0].value(0).toString(), "P");
    EXPECT_EQ(done.rows[0].value(1).toString(), "PDF:/spool");
    EXPECT_FALSE(done.rows[0].value(2).isNull());
    // Ended: neither a second mark nor another claim takes it.
    EXPECT_FALSE(messages(ownerSession().execute("exec koru_ml_print_failed 903, 'late', 'w1'")).isEmpty());
    EXPECT_TRUE(claim("w2").isEmpty());
}

// A claim names its worker's machine and process: one whose process is gone from this machine is
// taken at once; a live one, or one of another machine, waits for its lease to run out.
TEST_P(PrintWorkerCalls, AClaimOfAWorkerThatIsGoneIsTakenAtOnce) {
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted(10000));
    const qint64 gonePid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(10000));
    const QString host = QSysInfo::machineHostName().left(30);
    const struct {
        int job;
        QString worker;
        const char* started;  // an hour ago, or just now
        bool taken;
    } cases[] = {
        {910, QStringLiteral("%1:%2:1-aaaaaa").arg(host).arg(gonePid), "now", true},
        {911, QStringLiteral("%1:%2:1-bbbbbb").arg(host).arg(QCoreApplication::applicationPid()), "now", false},
        {912, QStringLiteral("elsewhere:%1:1-cccccc").arg(gonePid), "now", false},
        {913, QStringLiteral("no process named"), "now", false},
        {914, QStringLiteral("%1:%2:1-dddddd").arg(host).arg(QCoreApplication::applicationPid()), "old", true},
    };
    for (const auto& c : cases) {
        queue(c.job, "WQ00000001", "PEDC");
        const QDateTime at = QDateTime::currentDateTime().addSecs(qstrcmp(c.started, "old") == 0 ? -3600 : 0);
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE tpolprtq SET worker_cd = ?, start_time = ? WHERE job_no = ?"),
                    {c.worker, at, c.job});
    }
    QStringList claimed;
    for (QString job = claim("w9"); !job.isEmpty() && claimed.size() < 9; job = claim("w9")) claimed << job.trimmed();
    EXPECT_EQ(claimed, (QStringList{"910", "914"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        EXPECT_EQ(row(c.job).value(2), c.taken ? QStringLiteral("w9") : c.worker);
    }
}

// The claim answers whether the job's document is stored and how many copies are printed; the
// count is its worker's to keep, and never goes back.
TEST_P(PrintWorkerCalls, TheCopiesPrintedAreKeptForTheNextWorker) {
    queue(903, "WQ00000001", "PEDC");
    const auto claimedRow = [this](const char* worker) {
        const auto rs = firstResult(ownerSession().execute(QStringLiteral("exec koru_ml_print_claim '%1'").arg(worker)));
        return rs.rows.value(0);
    };
    const QStringList first = claimedRow("w1");
    ASSERT_EQ(first.size(), 14);
    EXPECT_EQ(first.value(12).trimmed(), "N");
    EXPECT_EQ(first.value(13).trimmed(), "0");
    EXPECT_TRUE(messages(ownerSession().execute("exec koru_ml_print_copied 903, 1, 'w1'")).isEmpty());
    EXPECT_FALSE(messages(ownerSession().execute("exec koru_ml_print_copied 903, 2, 'w2'")).isEmpty());
    expectRefused("exec koru_ml_print_copied 903, 2, 'w1'");  // the worker's call only
    EXPECT_TRUE(messages(ownerSession().execute("exec koru_ml_print_copied 903, 0, 'w1'")).isEmpty());
    // The document stored under the job, and the claim left: the next worker starts from there.
    ASSERT_TRUE(run("insert into tpoldoc (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, document_cd, doc_text) "
                    "values (903, 'WQ00000001', '1', '001', 'PEDC', 'PK')")
                    .ok);
    ASSERT_TRUE(run("update tpolprtq set start_time = '2020-01-01T00:00:00.000' where job_no = 903").ok);
    const QStringList again = claimedRow("w2");
    ASSERT_EQ(again.size(), 14);
    EXPECT_EQ(again.value(0).trimmed(), "903");
    EXPECT_EQ(again.value(12).trimmed(), "Y");
    EXPECT_EQ(again.value(13).trimmed(), "1");
}

TEST_P(PrintWorkerCalls, OnlyTheServersOwnSessionRunsTheWorkersCalls) {
    queue(903, "WQ00000001", "PEDC");
    for (const char* call : {"exec koru_ml_print_claim 'w1'", "exec koru_ml_print_done 903, '', 'w1'",
                             "exec koru_ml_print_failed 903, 'x', 'w1'"})
        expectRefused(call);
    EXPECT_EQ(row(903), (QStringList{"Q", "", ""}));
}

TEST_P(PrintWorkerCalls, TheEnginesJobRowFollowsOnlyAStoredDocument) {
    const qint64 job = value(run("exec koru_gr_get_print_job_no '001'")).toLongLong();
    const QString jobRow = QStringLiteral("exec koru_gr_tpolprtq_job_pri '001','WY00000001','1','P000000001',0,"
                                          "'000000',0,'PEDC1',%1,'DEMO'")
                               .arg(job);
    expectRefused(jobRow.toUtf8().constData());  // nothing stored under the job
    ASSERT_TRUE(messages(run(QStringLiteral("exec koru_ml_insert_tpoldoc 'WY00000001', '1', '001', 'P000000001', 0, "
                                            "'000000', 0, 'PEDC', ':  WY00000001', '        ', %1")
                                 .arg(job)))
                    .isEmpty());
    ASSERT_TRUE(messages(run(QStringLiteral("exec koru_ml_update_tpoldoc_null %1").arg(job))).isEmpty());
    const auto rs = firstResult(run(QStringLiteral("exec koru_ml_select_poldoc_row %1").arg(job)));
    ASSERT_EQ(rs.textPointers.size(), 1);
    ASSERT_TRUE(session->writeText(QStringLiteral("tpoldoc.doc_text"), rs.textPointers[0][0], "PK-bytes").ok);
    EXPECT_TRUE(messages(run(jobRow)).isEmpty());
    expectRefused(jobRow.toUtf8().constData());  // queued once
    const auto q = server->sql(QStringLiteral("KORU"),
                               QStringLiteral("SELECT wip_no, policy_no, document_cd, status_cd, completed_time FROM "
                                              "tpolprtq WHERE job_no = ?"),
                               {job});
    ASSERT_EQ(q.rows.size(), 1);
    EXPECT_EQ(q.rows[0].value(0).toString(), "WY00000001");
    EXPECT_EQ(q.rows[0].value(1).toString(), "P000000001");
    EXPECT_EQ(q.rows[0].value(2).toString(), "PEDC1");  // the whole code
    EXPECT_EQ(q.rows[0].value(3).toString(), "P");
    EXPECT_FALSE(q.rows[0].value(4).isNull());
}

// A queued request's document is archived under the user who asked for it, though the server's
// worker makes it; a login naming another user archives under its own.
TEST_P(PrintWorkerCalls, TheArchiveRowIsTheAskersNotTheWorkers) {
    const auto archivedBy = [this](qint64 job) {
        return server->sql(QStringLiteral("KORU"), QStringLiteral("SELECT userid_cd FROM tpoldoc WHERE job_no = ?"), {job})
            .rows.value(0)
            .value(0)
            .toString()
            .trimmed();
    };
    const QString insert = QStringLiteral("exec koru_ml_insert_tpoldoc 'WY00000001', '1', '001', 'P000000001', 0, "
                                          "'000000', 0, 'PEDC', ':  WY00000001', '        ', %1, 'SOMEONE'");
    const qint64 queued = value(run("exec koru_gr_get_print_job_no '001'")).toLongLong();
    ASSERT_NO_FATAL_FAILURE(queue(int(queued), "WY00000001", "PEDC"));
    ASSERT_TRUE(messages(ownerSession().execute(insert.arg(queued))).isEmpty());
    EXPECT_EQ(archivedBy(queued), "DEMO");

    const qint64 own = value(run("exec koru_gr_get_print_job_no '001'")).toLongLong();
    ASSERT_TRUE(messages(run(insert.arg(own))).isEmpty());
    EXPECT_EQ(archivedBy(own).toUpper(), tester().toUpper());
}

TEST_P(PrintWorkerCalls, APrinterSettingIsReadByItsUserTheDefaultsByAll) {
    const auto all = firstResult(run("exec koru_ml_SelectDeferPrinting 'ALL USER'"));
    EXPECT_EQ(column(all, 3), (QStringList{"PCDC", "PCRI", "PCSC", "PCWD", "PEDC", "PERI", "PESC", "PEWD"}));
    EXPECT_EQ(column(all, 1), QStringList(8, QStringLiteral("PDF:")));
    EXPECT_EQ(column(all, 2), QStringList(8, QStringLiteral("N")));
    expectRefused("exec koru_ml_SelectDeferPrinting 'DEMO'");
    const auto demo = firstResult(ownerSession().execute("exec koru_ml_SelectDeferPrinting 'demo'"));
    EXPECT_EQ(column(demo, 0), (QStringList{"Declaration Page (English)"}));
}

KORU_INSTANTIATE_STORES(PrintWorkerCalls);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
