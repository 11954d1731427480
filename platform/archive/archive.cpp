/*
 * Packs a single file into a zip archive, and lists and extracts the entries of an existing one
 * through libzip. A list of entries ends with one record for the archive itself, which holds the
 * open handle; loading puts it there, extraction reads through it and closing releases it. The
 * caller marks or renames entries between loading and extracting. Extraction works in stages,
 * reading all marked data, then writing all files, then committing them, so most failures leave
 * the existing files as they were.
 */
#include "platform/archive/archive.h"

#include "platform/archive/zipfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <vector>

namespace koru::archive {

// Owns the libzip handle, shared by all copies of an entry list. It cannot be copied, since two
// owners would discard the same handle twice.
class OpenedArchive {
public:
    OpenedArchive(zip_t* zip, QString path) : zip_(zip), path_(std::move(path)) {}
    ~OpenedArchive() { close(); }
    OpenedArchive(const OpenedArchive&) = delete;
    OpenedArchive& operator=(const OpenedArchive&) = delete;

    zip_t* zip() const { return zip_; }
    const QString& path() const { return path_; }
    // Read only: nothing to write back.
    void close() {
        if (zip_) zip_discard(zip_);
        // Makes a second close, such as the destructor's, do nothing, and lets extraction see that
        // the archive is closed.
        zip_ = nullptr;
    }

private:
    zip_t* zip_;
    QString path_;
};

namespace {

void say(QString* why, const QString& text) {
    if (why) *why = text;
}

// An entry's own name, kept when the caller did not rename it, may come from anyone: it must be a
// plain relative path that stays in the archive's folder.
bool safeStoredName(const QString& name) {
    // Backslashes are turned first so that both separators are judged alike. "a/../b" cleans to
    // "b" and passes; "a/../../b" cleans to "../b" and is refused. A colon is refused because it
    // can name a drive.
    const QString path = QString(name).replace(u'\\', u'/');
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u':')) return false;
    const QString clean = QDir::cleanPath(path);
    return clean != QStringLiteral("..") && !clean.startsWith(QStringLiteral("../"));
}

}  // namespace

// The zip functions are called directly, so there is nothing to load or free.
bool LoadArchiveLibrary() { return true; }

void FreeArchiveLibrary() {}

// The result tells the two sides apart: kCompressError when the source cannot be read,
// kCompressRefused when the archive cannot be written.
CompressResult CompressFile(const QString& archivePath, const QString& filePath, QString* why) {
    QFile in(filePath);
    if (!QFileInfo(filePath).isFile() || !in.open(QIODevice::ReadOnly)) {
        say(why, QStringLiteral("%1 cannot be read").arg(filePath));
        return kCompressError;
    }
    const QByteArray data = in.readAll();
    // readAll returns whatever it got before an error, so without this check a cut-off file could
    // be packed as if whole.
    if (in.error() != QFileDevice::NoError) {
        say(why, QStringLiteral("%1 cannot be read: %2").arg(filePath, in.errorString()));
        return kCompressError;
    }
    // The entry carries the bare file name, without its folders.
    if (!WriteZip(archivePath, {{QFileInfo(filePath).fileName(), data}}, why)) return kCompressRefused;
    return kCompressDone;
}

ArchiveEntryList EmptyEntryList() {
    ArchiveEntryRecord archiveElement;
    archiveElement.isArchive = true;
    return {archiveElement};
}

void ArchiveLoadEntries(ArchiveEntryList& list, const QString& archivePath, qint16& count, qint16& status) {
    // Closing first releases the previous archive and leaves the empty list in place, which is
    // what the caller keeps if the open fails.
    ArchiveClose(list);
    count = 0;
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code);
    if (!zip) {
        status = kArchiveNotOpened;
        return;
    }
    auto opened = std::make_shared<OpenedArchive>(zip, archivePath);
    const zip_int64_t entries = zip_get_num_entries(zip, 0);
    list.clear();
    for (zip_int64_t i = 0; i < entries; ++i) {
        ArchiveEntryRecord e;
        e.index = i;
        e.storedName = QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
        e.name = e.storedName;
        zip_uint32_t length = 0;
        if (const char* c = zip_file_get_comment(zip, zip_uint64_t(i), &length, ZIP_FL_ENC_GUESS))
            e.comment = QString::fromUtf8(c, qsizetype(length));
        list.append(e);
    }
    ArchiveEntryRecord archiveElement;
    archiveElement.isArchive = true;
    archiveElement.archive = opened;
    archiveElement.name = archivePath;
    int length = 0;
    if (const char* c = zip_get_archive_comment(zip, &length, ZIP_FL_ENC_GUESS))
        archiveElement.comment = QString::fromUtf8(c, length);
    // Must be appended last: extraction and closing look for the handle in the last record.
    list.append(archiveElement);
    count = qint16(entries);
    status = kArchiveOk;
}

qint16 ArchiveExtractMarked(const ArchiveEntryList& list) {
    // The handle can be null although the record is there, when another copy of the list has been
    // closed.
    if (list.isEmpty() || !list.last().archive || !list.last().archive->zip()) return kArchiveNotOpened;
    const OpenedArchive& opened = *list.last().archive;
    const QDir folder = QFileInfo(opened.path()).absoluteDir();
    struct Target {
        QString path;
        QByteArray data;
    };
    std::vector<Target> targets;
    // Stops one short of the end, as the last record is the archive, not an entry.
    for (qsizetype i = 0; i + 1 < list.size(); ++i) {
        const ArchiveEntryRecord& e = list[i];
        if (e.mark != 1 || e.storedName.endsWith(u'/')) continue;  // a folder entry holds no data
        if (e.name == e.storedName && !safeStoredName(e.name)) return kArchiveUnsafeName;
        Target t;
        // Relative names land beside the archive file; an absolute name given by the caller is
        // used as it is.
        t.path = folder.absoluteFilePath(QString(e.name).replace(u'\\', u'/'));
        // Reading by index still finds the entry after a rename.
        if (!ReadZipEntry(opened.zip(), e.index, &t.data)) return kArchiveUnreadable;
        targets.push_back(std::move(t));
    }
    // Every file is written in full before any is put in place.
    std::vector<std::unique_ptr<QSaveFile>> files;
    for (const Target& t : targets) {
        if (const QString dir = QFileInfo(t.path).absolutePath(); !QDir().mkpath(dir)) return kArchiveUnwritable;
        // QSaveFile writes to a temporary file and drops it if destroyed uncommitted, so a return
        // from this loop replaces no target, though folders already made remain.
        auto f = std::make_unique<QSaveFile>(t.path);
        if (!f->open(QIODevice::WriteOnly) || f->write(t.data) != t.data.size()) return kArchiveUnwritable;
        files.push_back(std::move(f));
    }
    // Commits go one by one: if the second fails, the first file is already in place.
    for (auto& f : files)
        if (!f->commit()) return kArchiveUnwritable;
    return kArchiveOk;
}

// Closes the handle for every copy of the list, then leaves a list with only an unopened archive
// record.
void ArchiveClose(ArchiveEntryList& list) {
    if (!list.isEmpty() && list.last().archive) list.last().archive->close();
    list = EmptyEntryList();
}

}  // namespace koru::archive
