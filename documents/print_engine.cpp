/*
 * Builds a policy document as a word-processor file, then shows it, or stores it and queues it for
 * printing. RunPrintEngine and ProduceDocumentForView both prepare a PrintEngineRun, open the
 * connection and call ProduceDocument, which takes a stored copy or a template with its query data
 * and has FillDocumentInWord save the result. The run object carries the job's keys and file names
 * between these steps, so InitPrintJob must come first. The int results use 1 for success.
 * PrintEngineMain stands apart: it hands a call to the installed function or just records it.
 */
#include "documents/print_engine.h"

#include "common/db/spcall.h"
#include "common/text/messages.h"
#include "documents/document_archive.h"
#include "documents/query_files.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/wordproc/document.h"
#include "platform/wordproc/show.h"

#include <QFile>
#include "documents/documents_constants.h"

namespace koru {

namespace {

constexpr qint32 kMsgPartlyFilled = 1523;

// Empty until setPrintEngine is called, and PrintEngineMain tests for that.
PrintEngineFn& installedEngine() {
    static PrintEngineFn fn;
    return fn;
}

// Does nothing when the engine runs on the server side; the same holds for hourglass below.
void events() {
    if (!EngineIsServerSide()) forms::DoEvents();
}

void hourglass(int flag) {
    if (!EngineIsServerSide()) EngineHourglass(flag);
}

// The index matters as much as the definition, since the query's columns are in the same order and
// the index picks the value. With repeated names the first wins. On no match the index is left
// untouched.
const BookmarkDefinition* firstNamed(const QVector<BookmarkDefinition>& defs, const QString& name, qsizetype* index) {
    for (qsizetype i = 0; i < defs.size(); ++i)
        if (defs[i].name == name) {
            *index = i;
            return &defs[i];
        }
    return nullptr;
}

// Goes to the bookmark and inserts the text; a failure is noted and the fill goes on.
void fillBookmark(wordproc::Document& doc, const QString& name, const QString& text, QStringList* failures) {
    if (!doc.goToBookmark(name) || !doc.insert(text)) {
        failures->append(QStringLiteral("bookmark %1").arg(name));
        return;
    }
    WriteEngineLog(name + QStringLiteral(", ") + text);
}

}  // namespace

// Fills up while no engine is installed and is not emptied here; the reference lets callers read
// and clear it.
QVector<PrintEngineCall>& printEngineCalls() {
    static QVector<PrintEngineCall> calls;
    return calls;
}

void setPrintEngine(PrintEngineFn fn) { installedEngine() = std::move(fn); }

bool PrintEngineMain(const PrintEngineCall& call) {
    // With no engine installed the call is recorded and counts as a success.
    if (installedEngine()) return installedEngine()(call);
    printEngineCalls() << call;
    return true;
}

void InitPrintJob(PrintEngineRun& run, const PrintEngineCall& call) {
    PrintJobRecord& j = run.job;
    // Starts from an empty record, so nothing of an earlier job remains in fields that are not set
    // here.
    j = PrintJobRecord{};
    j.documentCd = call.documentCd.trimmed();
    j.wipNo = call.wipNo;
    j.wipIterNo = call.wipIterNo;
    j.officeCd = call.officeCd;
    j.policyNo = call.policyNo;
    j.certNo = call.certNo;
    j.renewalCertNo = call.renewalCertNo;
    j.endorNo = call.endorNo;
    j.jobNo = call.jobNo;
    run.workingFile.clear();
    run.currentDocumentFile.clear();
    // RunPrintEngine writes a queue row only when this is above zero, so a number left from an
    // earlier run must not survive.
    run.lastPrintJobNo = 0;
}

// Returns 1 in all cases; what went wrong is found in failures. ProduceDocument judges the outcome
// by whether the file exists.
int FillDocumentInWord(PrintEngineRun& run, DocumentQueries& queries, bool fromStore, QStringList* failures) {
    const QString code = run.job.documentCd.str().trimmed();
    QString why;
    std::unique_ptr<wordproc::Document> doc = wordproc::Document::open(run.workingFile, &why);
    if (!doc) {
        failures->append(QStringLiteral("open: ") + why);
        return 1;
    }
    const QString name = GetEngineTempFileName(kWorkingDocument, code);
    // Set before the test on purpose: an empty name here is what makes ProduceDocument report 2.
    run.currentDocumentFile = name;
    if (name.isEmpty()) {
        failures->append(QStringLiteral("no working file"));
        return 1;
    }
    events();
    const int n = doc->countBookmarks();
    // A document from the store skips the filling and is just saved under the working name.
    if (!fromStore && n > 0) {
        QStringList marks;
        // The names are collected before the first insert, so the loops do not depend on bookmark
        // numbers while the text changes. Numbering starts at 1.
        for (int k = 1; k <= n; ++k) marks << doc->bookmarkName(k);
        for (const QString& mark : marks) {
            qsizetype i = 0;
            const BookmarkDefinition* def = firstNamed(queries.mainDefinitions, mark, &i);
            if (!def) continue;  // a bookmark no definition names stays as it is
            // The main query supplies a single row. A missing row or column gives an empty text,
            // not an error.
            const QString value = queries.mainGrid.value(0).value(i);
            fillBookmark(*doc, mark, def->format.isEmpty() ? value : FormatBookmarkValue(value, def->format), failures);
        }
        // Tries Table1, Table2 and so on until a number has no SQL, so a gap ends the search: with
        // Table1 and Table3 defined, Table3 is not reached. A table whose query fails is skipped
        // and the next is tried.
        for (int t = 1;; ++t) {
            const QString table = QStringLiteral("Table") + QString::number(t);
            if (GetQuerySql(code, table).isEmpty()) break;
            if (queries.LoadDocumentQuery(run, code, table) != 1) continue;
            for (const QString& mark : marks) {
                qsizetype i = 0;
                const BookmarkDefinition* def = firstNamed(queries.tableDefinitions, mark, &i);
                if (!def) continue;
                // One line per row, joined into a single text because a bookmark is filled once. A
                // query without rows inserts an empty text.
                QStringList lines;
                for (const QStringList& row : queries.tableGrid) {
                    const QString value = row.value(i);
                    lines << (def->format.isEmpty() ? value : FormatBookmarkValue(value, def->format));
                }
                fillBookmark(*doc, mark, lines.join(kLineMark), failures);
            }
        }
    }
    // Written once, under the working name only: the file it was opened from (a cached template)
    // is never written, even when the working name cannot be.
    QFile::remove(name);
    // The old file of this name is removed beforehand, so after a failed save an earlier document
    // cannot be mistaken for this one.
    if (!doc->saveAs(name, &why)) failures->append(QStringLiteral("save as: ") + why);
    return 1;
}

int ProduceDocument(PrintEngineRun& run, qint16 sourceMode, QStringList* failures, bool* fromStore) {
    QStringList ignored;
    // Callers may pass null; the problems are then collected locally and still reach the log.
    if (!failures) failures = &ignored;
    bool stored = false;
    hourglass(-1);
    const QString code = run.job.documentCd.str().trimmed();
    const QString office = run.job.officeCd.str().trimmed();
    run.job.templateTextId = GetTemplateTextId(run, code);
    DocumentQueries queries;
    int made = 2;
    // A stored copy is used only if all three conditions hold; otherwise the document is built
    // from its template. Once this branch is taken there is no way back to the template: a failed
    // retrieval or expansion leaves the result at 2.
    if (sourceMode == 3 && run.job.jobNo > 0 && CheckStoredDocument(run, run.job.jobNo) == 1) {
        QString expanded;
        if (RetrieveStoredDocument(run, office) == 1 && ExpandDocumentFile(run.workingFile, &expanded)) {
            run.workingFile = expanded;
            run.currentDocumentFile = expanded;
            stored = true;
            made = 1;
        }
    } else if (FetchDocumentTemplate(run, office, run.job.templateTextId) == 1 &&
               queries.LoadDocumentQuery(run, code, QString()) == 1) {
        made = 1;
    }
    if (made == 1) {
        FillDocumentInWord(run, queries, stored, failures);
        // The fill reports no failure by its result, so the file itself is the proof.
        if (run.currentDocumentFile.isEmpty() || !QFile::exists(run.currentDocumentFile)) made = 2;
    } else {
        // A caller must not pick up a file name from a run that failed.
        run.currentDocumentFile.clear();
    }
    events();
    hourglass(0);
    if (fromStore) *fromStore = stored;
    for (const QString& f : *failures) WriteEngineLog(QStringLiteral("Not filled: ") + f);
    return made;
}

QString PrintQueueJobCommand(const PrintEngineRun& run, const QString& documentCd, const QString& user) {
    const PrintJobRecord& j = run.job;
    // The values are positional, so their order is part of the procedure's contract. The second
    // argument is 1 for texts and 2 for numbers.
    const QStringList values{SQL_FormatValue(j.officeCd, 1),
                             SQL_FormatValue(j.wipNo, 1),
                             SQL_FormatValue(j.wipIterNo, 1),
                             SQL_FormatValue(j.policyNo, 1),
                             SQL_FormatValue(QString::number(j.certNo), 2),
                             SQL_FormatValue(j.renewalCertNo, 1),
                             SQL_FormatValue(QString::number(j.endorNo), 2),
                             SQL_FormatValue(documentCd, 1),
                             SQL_FormatValue(QString::number(run.lastPrintJobNo), 2),
                             SQL_FormatValue(user, 1)};
    return QStringLiteral("exec koru_gr_tpolprtq_job_pri ") + values.join(u',');
}

QString ProduceDocumentForView(const PrintEngineCall& call) {
    PrintEngineRun run;
    InitPrintJob(run, call);
    // The log is started after the connection, so this early return has no log to close.
    if (OpenEngineConnection(run) != 1) return {};
    StartEngineLog();
    QStringList failures;
    const int made = ProduceDocument(run, call.sourceMode, &failures);
    EndEngineLog();
    // A partly filled document is returned as well; its gaps are noted in the log alone.
    return made == 1 ? run.currentDocumentFile : QString();
}

// True only when the queue row was written. With outputMode 1 the document is shown, nothing is
// stored, and the answer is false.
bool RunPrintEngine(const PrintEngineCall& call) {
    PrintEngineRun run;
    InitPrintJob(run, call);
    if (OpenEngineConnection(run) != 1) return false;
    StartEngineLog();
    QStringList failures;
    const int made = ProduceDocument(run, call.sourceMode, &failures);
    if (made == 1) {
        // Read-only: the user sees what was built but cannot change what a later View shows.
        if (wordproc::ShowDocumentFile(run.currentDocumentFile, call.outputMode == 1))
            wordproc::DocumentDoneBox(run.currentDocumentFile);
    }
    bool result = false;
    if (call.outputMode != 1) {
        bool archive = made == 1;
        // Gaps in the document leave the decision to the user. Answering No ends the run with
        // nothing stored.
        if (archive && !failures.isEmpty())
            archive = forms::MsgBox(GetMessageText(kMsgPartlyFilled) + QStringLiteral("\n\n") + failures.join(u'\n'),
                                    forms::vbYesNo | forms::vbQuestion) == forms::vbYes;
        // A failed build enters too, so that it reaches the message below. A user's No does not,
        // as nothing went wrong there.
        if (archive || made != 1) {
            if (made == 1 && CompressDocumentFile(run, run.currentDocumentFile) == 1) {
                // The queue row follows only a document that was stored.
                if (StoreDocumentText(run) == 1 && run.lastPrintJobNo > 0)
                    result = SendEngineSql(run, PrintQueueJobCommand(run, call.documentCd.trimmed(), call.user), true) == 1;
            } else {
                forms::MsgBox(QStringLiteral("Dec Page can not be produced"), forms::vbOKOnly);
            }
        }
    }
    EndEngineLog();
    return result;
}

}  // namespace koru
