#pragma once
// The print engine: builds one document of a policy transaction from its template and query file
// (or takes the stored copy of an earlier job), shows it, and archives it under a new print job
// with its queue row. The selections call it through PrintEngineMain; the print worker uses its
// production steps on the server's own session.

#include "documents/engine_session.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace koru {

class DocumentQueries;

struct PrintEngineCall {
    qint16 connection = 0;  // 0: the engine opens its own
    QString server, database, user;
    QString documentCd;
    QString wipNo, wipIterNo, officeCd, policyNo;
    qint32 certNo = 0;
    QString renewalCertNo;
    qint32 endorNo = 0;
    qint32 jobNo = -1;  // the document's last print job, -1 for none
    // 1 shows the document read-only and stores nothing; any other value archives it.
    qint16 outputMode = 2;
    // 3 shows the job's stored copy when it has one; any other value always builds the document.
    qint16 sourceMode = 3;
};

using PrintEngineFn = std::function<bool(const PrintEngineCall&)>;
// The engine in use; an empty one puts the stand-in back (it only records the calls). The program
// installs RunPrintEngine when it registers its screens.
void setPrintEngine(PrintEngineFn engine);
bool PrintEngineMain(const PrintEngineCall& call);
// The calls the stand-in was given, oldest first.
QVector<PrintEngineCall>& printEngineCalls();

// The engine's run on the session's main connection: true when the document was stored and its
// queue row written. A fill step that failed is shown before anything is stored, and the user
// decides whether the document is archived as it is.
bool RunPrintEngine(const PrintEngineCall& call);

// The document of the call as View shows it: the job's stored copy in source mode 3, else built
// again from its template and queries. Nothing is stored and no job is recorded: a view is no
// print. The file's path, or empty when none could be made.
QString ProduceDocumentForView(const PrintEngineCall& call);

// The job record of a run from the call: the code's first four characters, the policy key.
void InitPrintJob(PrintEngineRun& run, const PrintEngineCall& call);

// Builds the run's document: its stored copy in source mode 3 when the job has one (fromStore),
// else the template filled from the query file's answers. 1 with run.currentDocumentFile the
// filled document; 2 when the template, the main query or the stored copy failed (nothing made).
// failures: the fill steps that failed, in order.
int ProduceDocument(PrintEngineRun& run, qint16 sourceMode, QStringList* failures, bool* fromStore = nullptr);

// Fills the working file at its bookmarks (none from the store) and saves it under a new working
// name, which becomes the current document. Answers 1 once through the steps; each failed step is
// added to failures and the next one runs.
int FillDocumentInWord(PrintEngineRun& run, DocumentQueries& queries, bool fromStore, QStringList* failures);

// The queue row of the document the run stored last (the job record's key, the whole code).
QString PrintQueueJobCommand(const PrintEngineRun& run, const QString& documentCd, const QString& user);

}  // namespace koru
