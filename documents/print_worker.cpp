/*
 * Works through the print queue on the server's own session. A pass claims one request at a time,
 * has makeRequest build, store and print it, and marks it done or failed before claiming the next.
 * The claimed row says how far an earlier worker came, and requestOf turns that into either a
 * fresh build or a reprint of the stored document. ChoosePrinter settles the printer from the
 * database's settings and the default. The worker's id goes with the claim, the record of each
 * copy and the final mark, and a session found dead ends the pass.
 */
#include "documents/print_worker.h"

#include "common/globals.h"
#include "database/jobs/job.h"
#include "documents/document_archive.h"
#include "documents/engine_session.h"
#include "documents/print_engine.h"
#include "documents/query_files.h"
#include "platform/winapi/profile.h"
#include "platform/wordproc/document.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace koru {

namespace {

const QString kAllUsers = QStringLiteral("ALL USER");


// The first row whose fourth column is the document's code, in either case, decides: its second
// column is the printer, and a third column starting with Y defers the printing. A failed command
// answers the same as a missing setting, so the caller goes on to its next source.
std::optional<PrinterChoice> settingOf(EngineLink& link, const QString& user, const QString& documentCd) {
    QVector<QStringList> rows;
    if (!link.run(jobs::jobCommand(QStringLiteral("koru_ml_SelectDeferPrinting"), {user}), &rows)) return {};
    for (const QStringList& r : rows)
        if (r.value(3).trimmed().compare(documentCd, Qt::CaseInsensitive) == 0)
            return PrinterChoice{r.value(1).trimmed(), r.value(2).trimmed().toUpper().startsWith(u'Y')};
    return {};
}

// A file name part from a key of the database: letters, digits and "-" only.
QString namePart(const QString& text) {
    QString out;
    for (const QChar c : text.trimmed())
        out += c.isLetterOrNumber() || c == u'-' ? c : QChar(u'_');
    return out;
}

// The request as the claim answers it.
struct PrintRequest {
    qint64 job = 0;
    PrintEngineCall call;
    QString user;
    int copies = 0;
    // What a worker before this one did of it: its document stored, so many copies printed.
    bool stored = false;
    int copiesDone = 0;
};

// Columns are taken by position, and the tenth is not used. A column the answer lacks reads as
// empty text or 0, because value() accepts an index past the end of the row.
PrintRequest requestOf(const QStringList& r) {
    PrintRequest q;
    q.job = r.value(0).trimmed().toLongLong();
    q.call.officeCd = r.value(1).trimmed();
    q.call.wipNo = r.value(2).trimmed();
    q.call.wipIterNo = r.value(3).trimmed();
    q.call.policyNo = r.value(4).trimmed();
    q.call.certNo = r.value(5).trimmed().toInt();
    q.call.renewalCertNo = r.value(6).trimmed();
    q.call.endorNo = r.value(7).trimmed().toInt();
    q.call.documentCd = r.value(8).trimmed();
    q.call.jobNo = -1;
    // A request not stored yet has no copy to go back to, so mode 1 has the document built from
    // its template.
    q.call.sourceMode = 1;
    q.user = r.value(10).trimmed();
    q.copies = r.value(11).trimmed().toInt();
    q.stored = r.value(12).trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
    q.copiesDone = r.value(13).trimmed().toInt();
    if (q.stored) {
        // Taken up again: the stored document is printed as it was archived.
        q.call.jobNo = qint32(q.job);
        q.call.sourceMode = 3;
    }
    return q;
}

// Builds, stores and prints one request, each step once: a request taken up from a worker that
// died prints its stored document, and only the copies not printed yet. The reason when it failed.
QString makeRequest(EngineLink& link, const PrintRequest& q, const QString& spool, const QString& defaultPrinter,
                    const QString& workerId, PrintOutcome* out) {
    // An empty return means success, printed or deferred alike; runPass takes any text as the
    // reason of a failure.
    PrintEngineRun run;
    run.link = &link;
    InitPrintJob(run, q.call);
    QStringList failures;
    bool fromStore = false;
    if (ProduceDocument(run, q.call.sourceMode, &failures, &fromStore) != 1)
        return q.stored ? QStringLiteral("the stored document could not be read back")
                        : QStringLiteral("the document could not be built from its template and query");
    // No user is here to accept an incomplete document, as there is in RunPrintEngine, so a single
    // failed fill step ends the request before anything is stored.
    if (!failures.isEmpty()) return QStringLiteral("not filled: ") + failures.join(QStringLiteral(", "));
    const QString filled = run.currentDocumentFile;
    // A document from the store is already archived under this job number. A new one is stored
    // before its first copy is printed, so that a worker taking over later can print the rest from
    // the store.
    if (!fromStore) {
        if (CompressDocumentFile(run, filled) != 1) return QStringLiteral("the document could not be compressed");
        if (StoreDocumentText(run, qint32(q.job)) != 1) return QStringLiteral("the document could not be stored");
    }

    // The job record keeps four characters of the code, so the setting is looked up by that short
    // code, while the PDF's name below carries the whole one.
    const PrinterChoice choice = ChoosePrinter(link, q.user, run.job.documentCd.trimmed(), spool, defaultPrinter);
    out->deferred = choice.deferred;
    out->printer = choice.printer;
    // Deferred printing ends here as a success: the document is archived, and no copy is made or
    // recorded.
    if (choice.deferred) return {};
    auto doc = wordproc::Document::open(filled);
    if (!doc) return QStringLiteral("the stored document could not be opened to print");
    // A request for a copy kind prints at least one copy.
    const int copies = std::max(1, q.copies);
    // Copies are numbered from 1 and go on after the last one recorded. With 3 asked and 1 done, k
    // runs through 2 and 3; with 0 asked and none done, k is 1 once; with all of them done the
    // loop is skipped and the request still succeeds.
    for (int k = q.copiesDone + 1; k <= copies; ++k) {
        QString why;
        if (choice.printer.startsWith(QLatin1String("PDF:"), Qt::CaseInsensitive)) {
            const QString dir = choice.printer.mid(4);
            if (!QDir().mkpath(dir)) return QStringLiteral("the spool folder %1 cannot be made").arg(dir);
            // Job and copy number keep the names of different requests and copies apart. Policy
            // "AB 12/3", document D001, job 57 and copy 2 give AB_12_3-D001-57-2.pdf; without a
            // policy number the WIP number stands first.
            const QString pdf = dir + u'/' +
                                QStringLiteral("%1-%2-%3-%4.pdf")
                                    .arg(namePart(q.call.policyNo.isEmpty() ? q.call.wipNo : q.call.policyNo),
                                         namePart(q.call.documentCd))
                                    .arg(q.job)
                                    .arg(k);
            if (!doc->writePdf(pdf, &why)) return QStringLiteral("printing failed: ") + why;
            out->files << pdf;
        } else if (!doc->print(choice.printer, &why)) {
            return QStringLiteral("printing failed: ") + why;
        }
        // Kept at once: a worker that dies after this copy leaves only the others to print.
        if (!link.run(jobs::jobCommand(QStringLiteral("koru_ml_print_copied"), {q.job, k, workerId})))
            return QStringLiteral("the printed copy could not be recorded");
    }
    return {};
}

}  // namespace

QString IniDefaultPrinter() {
    return winapi::GetPrivateProfileString(QStringLiteral("CL"), QStringLiteral("DefaultPrinter"), QString(),
                                           gstrIniFilename, 256)
        .trimmed();
}

// Printer and deferral can come from different settings. A user's row with no printer and no
// deferral takes only the printer of "ALL USER" and stays not deferred, even where "ALL USER"
// defers. A user's row that defers is kept without a second lookup, since nothing will be printed.
// Only a user without a row takes over both values.
PrinterChoice ChoosePrinter(EngineLink& link, const QString& user, const QString& documentCd, const QString& spool,
                            const QString& defaultPrinter) {
    std::optional<PrinterChoice> choice = settingOf(link, user, documentCd);
    if (!choice || (choice->printer.isEmpty() && !choice->deferred)) {
        if (auto all = settingOf(link, kAllUsers, documentCd)) {
            if (!choice) choice = all;
            else choice->printer = all->printer;
        }
    }
    if (!choice) choice = PrinterChoice{};
    if (choice->printer.isEmpty()) choice->printer = defaultPrinter;
    // Only a bare "PDF:" gets the spool folder; "PDF:/srv/out" keeps its own. This comes after the
    // default is filled in, so a default of "PDF:" is completed too.
    if (choice->printer.compare(QLatin1String("PDF:"), Qt::CaseInsensitive) == 0)
        choice->printer = QStringLiteral("PDF:") + spool;
    return *choice;
}

// The id is made once, so all passes of this worker claim and report under the same one.
PrintWorker::PrintWorker(QString spool, QString work, PrintLog log)
    : spool_(std::move(spool)),
      work_(std::move(work)),
      id_(jobs::newWorkerId()),
      defaultPrinter_(IniDefaultPrinter()),
      queryDirectory_(QueryDirectory()),
      log_(std::move(log)) {}

int PrintWorker::runPass(engine::Session& session, bool* alive) {
    if (alive) *alive = true;
    // Declared before the objects that use the folder, so it is destroyed after them and the
    // private folder outlasts the pass's work.
    std::unique_ptr<QTemporaryDir> own;
    QString folder = work_;
    if (folder.isEmpty()) {
        own = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/koru-printworker-XXXXXX"));
        // Ends before any claim is made, so the requests stay in the queue for another pass.
        if (!own->isValid()) return 0;
        folder = own->path();
    }
    ServerSideEngine serverSide(folder);
    QueryDirectoryScope queries(queryDirectory_);
    EngineSessionLink link(session);
    int finished = 0;
    for (;;) {
        QVector<QStringList> rows;
        const bool claimed = link.run(jobs::jobCommand(QStringLiteral("koru_ml_print_claim"), {id_}), &rows);
        // Checked before the claim's own result, because a lost session also makes the claim fail
        // and the caller must be able to tell that from an empty queue. A claim that fails on a
        // living session ends the pass just as an empty queue does.
        if (session.isDead()) {
            if (alive) *alive = false;
            return finished;
        }
        if (!claimed || rows.isEmpty()) return finished;
        const PrintRequest q = requestOf(rows[0]);
        PrintOutcome outcome;
        outcome.job = q.job;
        outcome.remarks = makeRequest(link, q, spool_, defaultPrinter_, id_, &outcome);
        if (session.isDead()) {
            // The claim runs out and another pass takes the request again.
            if (alive) *alive = false;
            return finished;
        }
        // No remarks means the request was made, but it counts as done only once the database has
        // marked it; if that mark fails, the request is marked failed instead. A deferred request
        // is marked with an empty printer name, although a printer was chosen for it.
        outcome.done = outcome.remarks.isEmpty();
        if (outcome.done)
            outcome.done = link.run(jobs::jobCommand(QStringLiteral("koru_ml_print_done"),
                                                     {q.job, outcome.deferred ? QString() : outcome.printer, id_}));
        if (!outcome.done) {
            if (outcome.remarks.isEmpty()) outcome.remarks = QStringLiteral("the request could not be marked done");
            link.run(jobs::jobCommand(QStringLiteral("koru_ml_print_failed"), {q.job, outcome.remarks, id_}));
        }
        ++finished;
        if (log_) log_(outcome);
    }
}

// "sqlite:/srv/koru/" and "/srv/koru" both give /srv/koru/spool: the prefix is cut off by its 7
// characters, and cleanPath drops the closing slash. A place that has a colon but not this prefix
// gets the user's data folder.
QString DefaultSpoolFolder(const QString& place) {
    if (place.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive))
        return QDir::cleanPath(place.mid(7)) + QStringLiteral("/spool");
    // A plain directory is a sqlite: place too.
    if (!place.contains(QLatin1Char(':'))) return QDir::cleanPath(place) + QStringLiteral("/spool");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/koru/spool");
}

// The callable and its copies share one worker, so they keep one id and one set of settings, and
// the worker lives as long as the last of them. The empty work folder gives each pass a private
// one.
jobs::AfterPass MakePrintWorkerPass(const QString& spool, PrintLog log) {
    auto worker = std::make_shared<PrintWorker>(spool, QString(), std::move(log));
    return [worker](engine::Session& session, bool* alive) { return worker->runPass(session, alive); };
}

// The spool folder depends on the server's place, so the worker is made when the place is handed
// in, not here. No log is given.
void installEmbeddedPrintWorker() {
    jobs::setEmbeddedAfterPass([](const QString& place) { return MakePrintWorkerPass(DefaultSpoolFolder(place)); });
}

}  // namespace koru
