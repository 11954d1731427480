#pragma once
// A clause's stored text as a local file for the word processor: the file's name, the download
// in pieces, whether the user changed it, and the write-back of changed files.

#include <QString>
#include <QVector>

namespace koru {

class frmStdEndorsement;

namespace forms {
class Grid;
}

namespace clause_documents {

// Counts the names handed out in this run of the program (1 to 999, then 1 again).
inline int gClauseFileCounter = 0;
// Names tried before GetFileName gives up: every one of them exists.
inline constexpr int kClauseFileNames = 999;

// A new empty file ~KORUnnn.DOC in the temporary directory (the current one when there is
// none); empty after a message when all 999 names are taken or the file cannot be made.
QString GetFileName();

// The pieces a stored text of that many bytes is read in: the length modulo 2048 (2048 when it
// divides) each time, the last one cut to what is left.
QVector<qint64> ClausePieceLengths(qint64 total);

// The stored length of the clause text; -1 when it could not be read.
qint64 StoredClauseLength(qint64 clauseId);
// Appends the clause text to the file, piece by piece, on the main connection; the bytes the
// file received. A piece the server refuses adds nothing.
qint64 DownloadClauseText(const QString& path, qint64 clauseId, qint64 total);

// The size and date-time text a grid row keeps of a downloaded file.
QString FileStamp(const QString& path);

// True when the file exists and its size or date and time differ from those kept.
bool IsFileChanged(const QString& strFileName, qint32 lngOldSize, const QString& strOldDateTime);

// Writes every changed file of the grid back into its clause text, on the main connection.
// True when every row was handled.
bool WriteDocsToServer(frmStdEndorsement& s, forms::Grid* ctlControl);

// The clause text of the grid row into a file (downloaded once) and shown; always false.
bool LoadDocInMSWord(frmStdEndorsement& s, int lngListIndex);

// The double-click on a selected endorsement: a "W" row's document, a beep for any other.
bool grdSelEndorsement_DblClick_Core(frmStdEndorsement& s);

}  // namespace clause_documents
}  // namespace koru
