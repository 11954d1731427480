#pragma once
// The print worker: turns the document queue's requests (tpolprtq) into documents on the server's
// own session. Each request is claimed (no two workers take one), waits while its WIP's bind is
// pending, is built from its template and query file, stored under its own job number, and
// printed as many times as its copy kind's recipients ask, on the printer of the requesting user's
// setting for the document, or only archived when that printing is deferred. A request that cannot
// be made is marked failed with the reason, and nothing of it stays stored. Each copy printed is
// recorded at once: a request whose worker died (its process gone, or its claim's lease run out) is
// taken up where it stopped, its stored document printed again only for the copies still to print.

#include "database/jobs/bind_worker.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace koru {

class EngineLink;

struct PrintOutcome {
    qint64 job = 0;
    bool done = false;
    bool deferred = false;
    QString printer;
    QStringList files;  // the PDF files written
    QString remarks;    // why it failed
};
using PrintLog = std::function<void(const PrintOutcome&)>;

struct PrinterChoice {
    QString printer;  // "PDF:" + folder writes PDF files there; empty: the system's default printer
    bool deferred = false;
};
// [CL] DefaultPrinter of XQ5.INI, read on the thread that owns the settings.
QString IniDefaultPrinter();
// The user's own setting for the document, then "ALL USER"'s, then the default printer given.
// A "PDF:" printer without a folder prints into the spool folder.
PrinterChoice ChoosePrinter(EngineLink& link, const QString& user, const QString& documentCd, const QString& spool,
                            const QString& defaultPrinter);

class PrintWorker {
public:
    // spool: the server's spool folder; work: where the documents are built (a private folder when empty).
    // Made on the thread that owns XQ5.INI's settings: the default printer and the query folder are
    // read here, once, as its passes may run on a thread of their own.
    explicit PrintWorker(QString spool, QString work = QString(), PrintLog log = {});

    // Makes every request that can be made now; how many it finished (printed or failed).
    int runPass(engine::Session& session, bool* alive = nullptr);
    const QString& workerId() const { return id_; }

private:
    QString spool_, work_, id_, defaultPrinter_, queryDirectory_;
    PrintLog log_;
};

// The spool folder of a server place: beside the files of a sqlite: place (or a plain directory),
// else the user's data folder.
QString DefaultSpoolFolder(const QString& place);
// The print worker's pass for a bind worker (jobs::BindWorker::setAfterPass).
jobs::AfterPass MakePrintWorkerPass(const QString& spool, PrintLog log = {});
// The embedded server's bind worker prints too.
void installEmbeddedPrintWorker();

}  // namespace koru
