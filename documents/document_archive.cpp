/*
 * Moves printed documents between files and the tpoldoc table, in both directions. On the way out
 * CompressDocumentFile points run.currentDocumentFile at the archive and StoreDocumentText stores
 * whatever that field names, so compression has to come first. On the way back
 * RetrieveStoredDocument chooses the file name, ReadStoredDocument fills the file, and
 * ExpandDocumentFile turns an archive into a docx beside it. The SQL goes through the link held in
 * PrintEngineRun, which must be set before.
 */
#include "documents/document_archive.h"

#include "common/db/spcall.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

#include <QFile>
#include <QFileInfo>

namespace koru {

namespace {

// Returns the refusal code itself, so a failing step of StoreDocumentText can log, report and
// leave in one statement.
int refusedStore(const QString& why) {
    WriteEngineLog(why);
    if (!EngineIsServerSide()) forms::MsgBox(GetMessageText(4006), forms::vbExclamation, QStringLiteral("Print Engine"));
    return 2;
}

}  // namespace

int CompressDocumentFile(PrintEngineRun& run, const QString& fileName) {
    const qint64 fileLength = QFileInfo(fileName).size();
    // The length test also keeps the percentage below from dividing by zero.
    if (!QFileInfo(fileName).isFile() || fileLength <= 0) return 0;
    const QString archiveFile = WithExtension(fileName, QStringLiteral("zip"));
    const archive::CompressResult r = archive::CompressFile(archiveFile, fileName);
    if (r == archive::kCompressRefused) return 2;
    if (r != archive::kCompressDone) return 0;
    const qint64 archiveLength = QFileInfo(archiveFile).size();
    // 100 - 100 * archive / file, rounded down: a larger archive saves a negative percent.
    const qint64 ratioUp = (100 * archiveLength + fileLength - 1) / fileLength;
    // A file of 1000 bytes with an archive of 333 gives (33300 + 999) / 1000 = 34, logged as 66
    // percent saved; an archive of 1500 gives 150, logged as -50.
    WriteEngineLog(QStringLiteral("Original File Length:  %1; Final File Length:  %2; Percent Saved:  %3%")
                       .arg(fileLength)
                       .arg(archiveLength)
                       .arg(100 - ratioUp));
    // Reached only on success, so after a result of 0 or 2 the run still names its earlier
    // document.
    run.currentDocumentFile = archiveFile;
    return 1;
}

int StoreDocumentText(PrintEngineRun& run, qint32 givenJobNo) {
    // No job number is drawn in this case, and lastPrintJobNo keeps its earlier value.
    if (run.currentDocumentFile.isEmpty()) return 1;
    QFile file(run.currentDocumentFile);
    if (!file.open(QIODevice::ReadOnly)) return refusedStore(QStringLiteral("The document cannot be read"));
    // The file is read whole before the server is asked for anything, so an unreadable file uses
    // up no job number.
    const QByteArray bytes = file.readAll();
    file.close();
    const PrintJobRecord& j = run.job;

    qint32 jobNo = givenJobNo;
    if (jobNo <= 0) {
        QVector<QStringList> rows;
        if (SendEngineSql(run, QStringLiteral("execute koru_gr_get_print_job_no ") + EngineLiteral(j.officeCd) + u' ',
                          true, &rows) != 1 ||
            rows.isEmpty())
            return refusedStore(QStringLiteral("No print job number was handed out"));
        bool number = false;
        jobNo = rows[0].value(0).trimmed().toInt(&number);
        if (!number) return refusedStore(QStringLiteral("No print job number was handed out"));
    }
    const QString job = QString::number(jobNo);

    // The procedure receives these by position, so their order is part of the call.
    const QStringList values{EngineLiteral(j.wipNo),         EngineLiteral(j.wipIterNo),
                             EngineLiteral(j.officeCd),      EngineLiteral(j.policyNo),
                             QString::number(j.certNo), EngineLiteral(j.renewalCertNo),
                             QString::number(j.endorNo), EngineLiteral(j.documentCd),
                             EngineLiteral(QStringLiteral(":  ") + j.wipNo.str()), EngineLiteral(QString(8, u' ')),
                             job};
    // The text write below needs a row that answers a text pointer, so it can only follow these
    // two commands. The second is not sent when the first is refused.
    if (SendEngineSql(run, QStringLiteral("execute koru_ml_insert_tpoldoc ") + values.join(QStringLiteral(", ")), true) !=
            1 ||
        SendEngineSql(run, QStringLiteral("execute koru_ml_update_tpoldoc_null ") + job, true) != 1)
        return refusedStore(QStringLiteral("The row of print job %1 was refused").arg(job));
    const QString select = QStringLiteral("execute koru_ml_select_poldoc_row ") + job;
    WriteEngineLog(select);
    if (!run.link || !run.link->writeText(select, QStringLiteral("tpoldoc.doc_text"), bytes))
        return refusedStore(QStringLiteral("The document of print job %1 was refused").arg(job));
    // Set only after the bytes were written, so a refused store never passes for the last copy.
    run.lastPrintJobNo = jobNo;
    return 1;
}

int CheckStoredDocument(PrintEngineRun& run, qint32 jobNo) {
    QVector<QStringList> rows;
    // A failed command and a job without a row both give 2; the caller cannot tell them apart.
    if (SendEngineSql(run, QStringLiteral("execute koru_ml_check_tpoldoc ") + QString::number(jobNo), true, &rows) != 1)
        return 2;
    return rows.isEmpty() ? 2 : 1;
}

bool ReadStoredDocument(PrintEngineRun& run, const QString& office, const QString& job, const QString& file) {
    QFile::remove(file);  // nothing of an earlier read-back stays
    const QString stored = AskEngineValue(run, QStringLiteral("Select datalength (doc_text) from tpoldoc where  job_no = ") + job);
    if (stored.trimmed().isEmpty()) return false;  // no such job, or no document stored
    const qint64 length = stored.trimmed().toLongLong();
    // For office 01, job 57 and a length of 3000, the second piece is asked for with "Execute
    // cl_cr_tpoldoc_prs '01',57, 1, 2048, 952".
    const QString head = QStringLiteral("Execute cl_cr_tpoldoc_prs ") + EngineLiteral(office) + QLatin1Char(',') + job;
    const QByteArray bytes = ReadTextPieces(
        run, [&](qint64 offset, qint64 n) { return head + QStringLiteral(", 1, %1, %2").arg(offset).arg(n); }, length);
    // ReadTextPieces skips a lost piece without reporting it, so this comparison is what catches
    // the gap. A stored length of 0 asks for no piece and yields an empty file and true.
    if (bytes.size() != length) {
        WriteEngineLog(QStringLiteral("Print job %1: %2 of %3 bytes received; not used").arg(job).arg(bytes.size()).arg(length));
        return false;
    }
    QFile out(file);
    // A partly written file is removed, so that a later step cannot open half a document.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        out.close();
        QFile::remove(file);
        return false;
    }
    return true;
}

int RetrieveStoredDocument(PrintEngineRun& run, const QString& office) {
    const QString file = GetEngineTempFileName(kStoredArchive, run.job.documentCd);
    if (file.isEmpty()) return 2;
    // Set before the read, so the run names this file even when the result is 2 and no file is
    // there.
    run.workingFile = file;
    return ReadStoredDocument(run, office, QString::number(run.job.jobNo), file) ? 1 : 2;
}

void MarkEntriesForExpansion(archive::ArchiveEntryList& list, qint16 count, const QString& archiveFile) {
    // Bounded by both the count the library reported and the list's own size. Marked entries all
    // get the same name, which suits an archive with a single document in it.
    for (qint16 i = 0; i < count && i < list.size(); ++i) {
        if (list[i].isArchive) continue;
        list[i].mark = 1;
        list[i].name = WithExtension(archiveFile, QStringLiteral("docx"));
    }
}

bool ExpandDocumentFile(const QString& archiveFile, QString* expanded) {
    archive::ArchiveEntryList list = archive::EmptyEntryList();
    qint16 count = 0, status = 0;
    archive::ArchiveLoadEntries(list, archiveFile, count, status);
    // The list is closed on this path too, since loading may have opened the archive before it
    // failed.
    if (status < 0 || count < 1) {
        archive::ArchiveClose(list);
        return false;
    }
    MarkEntriesForExpansion(list, count, archiveFile);
    const qint16 rc = archive::ArchiveExtractMarked(list);
    archive::ArchiveClose(list);
    // Filled in even when the extraction reported an error; the return value tells whether the
    // file can be used.
    if (expanded) *expanded = WithExtension(archiveFile, QStringLiteral("docx"));
    return rc == 0;
}

}  // namespace koru
