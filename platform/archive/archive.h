#pragma once
// The compression library of the printed-documents archive: one document file compressed into a
// one-entry zip, an archive's entry list, and the marked entries expanded under names the caller
// gives. The routines are linked in, so there is no library file to load.

#include <QString>
#include <QVector>

#include <memory>

namespace koru::archive {

// Load and free the library: nothing to load, so both succeed.
bool LoadArchiveLibrary();
void FreeArchiveLibrary();

enum CompressResult : int { kCompressError = 0, kCompressDone = 1, kCompressRefused = 2 };

// Writes archivePath as a zip whose only entry is filePath, named as the file without its folder.
// An unreadable file is an error; an archive that cannot be written is refused. Either way the
// archive is left as it was and why (when given) says what went wrong.
CompressResult CompressFile(const QString& archivePath, const QString& filePath, QString* why = nullptr);

// Answers of the directory read and of an extraction: 0 done, negative when not.
enum ArchiveStatus : qint16 {
    kArchiveOk = 0,
    kArchiveNotOpened = -1,   // no such archive, or not a zip
    kArchiveUnreadable = -2,  // an entry's data cannot be read back whole
    kArchiveUnwritable = -3,  // a file to extract to cannot be written
    kArchiveUnsafeName = -4,  // an entry's own name would reach outside the archive's folder
};

// An opened archive, shared by the entry list that holds it; closed by ArchiveClose.
class OpenedArchive;

// One element of an entry list. The entries come in the order of the archive's directory; the
// element after the last entry is the archive element (isArchive set), which holds the opened
// archive, its file name and its comment.
struct ArchiveEntryRecord {
    QString name;     // the entry's file name; set before extraction to the file to extract to
    QString comment;  // the entry's comment
    std::shared_ptr<OpenedArchive> archive;  // the archive element's only
    bool isArchive = false;
    qint16 mark = 0;  // 1 marks the entry for extraction
    // The archive's own directory data, kept as read.
    qint64 index = -1;
    QString storedName;
};

using ArchiveEntryList = QVector<ArchiveEntryRecord>;

// An empty entry list: one archive element with no archive.
ArchiveEntryList EmptyEntryList();

// Opens the archive and fills the list with its entries and the archive element; count is the
// number of entries, status the answer to reading the directory. An archive that cannot be opened
// gives an empty list, a count of 0 and a negative status.
void ArchiveLoadEntries(ArchiveEntryList& list, const QString& archivePath, qint16& count, qint16& status);

// Writes every marked entry of the list's archive to the name set in its element, whole. A relative
// name is taken in the archive's folder; an entry's own name from the archive (not renamed) must
// stay inside that folder. Nothing is written unless every marked entry can be: 0, or a negative
// status.
qint16 ArchiveExtractMarked(const ArchiveEntryList& list);

// Closes the list's archive, if any, and empties the list.
void ArchiveClose(ArchiveEntryList& list);

}  // namespace koru::archive
