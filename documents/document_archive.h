#pragma once
// The archive of printed documents: a document compressed into its one-entry archive, stored under
// a new print job in tpoldoc, found and read back byte for byte, and expanded into a document file.

#include "documents/engine_session.h"
#include "platform/archive/archive.h"

#include <QString>

namespace koru {

// Compresses the file into the archive of the same name with extension "zip" and makes the archive
// the run's current document; logs the lengths and the percent saved. 1 done, 2 refused, 0 for a
// missing or empty file.
int CompressDocumentFile(PrintEngineRun& run, const QString& fileName);
// Stores the run's current document under a new print job of the job's policy (or under the job
// number given, one handed out before: a queued request's own): 1 done (also with no current
// document), 2 when any step was refused, which message 4006 reports.
int StoreDocumentText(PrintEngineRun& run, qint32 givenJobNo = 0);
// 1 when the job has a stored document, else 2.
int CheckStoredDocument(PrintEngineRun& run, qint32 jobNo);
// Reads the stored document of the run's job into the stored-archive file, which becomes the
// working file: 1 done, 2 failed (a read-back shorter than the stored length is removed, not used).
int RetrieveStoredDocument(PrintEngineRun& run, const QString& office);
// The document stored under the job (of the office) written to the file; false, with no file
// left, when none is stored or it could not be read whole.
bool ReadStoredDocument(PrintEngineRun& run, const QString& office, const QString& job, const QString& file);
// Every entry of the list (not its archive element) marked and named as the archive file with
// extension "docx".
void MarkEntriesForExpansion(archive::ArchiveEntryList& list, qint16 count, const QString& archiveFile);
// Expands the archive into its own name with extension "docx"; true when the library reported no
// error. expanded: that name.
bool ExpandDocumentFile(const QString& archiveFile, QString* expanded = nullptr);

}  // namespace koru
