// The printed-documents archive: a document compressed into a one-entry zip comes back whole under
// the name the caller gives, and nothing is written when it cannot be.
#include "platform/archive/archive.h"

#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <cstring>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace archive;

// The ASSERT macros need a void function and return only from this helper, so after a failure here
// the calling test runs on, already marked as failed.
void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(data), data.size());
}

// A file that cannot be opened gives "<missing>" rather than an empty array, so an absent file is
// not mistaken for an empty one. The empty-document case depends on this.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct Entry {
    const char* name;
    QByteArray data;
    const char* comment;
};

// A zip as another program may have made it: stored (not deflated) entries with their comments.
void makeZip(const QString& path, const QVector<Entry>& entries, const char* archiveComment = nullptr) {
    int code = 0;
    // ZIP_TRUNCATE starts from an empty archive even when the path exists, which lets one test
    // rebuild names.zip on each pass.
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    for (const Entry& e : entries) {
        // The last argument 0 leaves ownership with the caller and libzip keeps only the pointer.
        // The bytes are read at zip_close, so the entries must stay alive and unchanged until
        // then.
        zip_source_t* src = zip_source_buffer(zip, e.data.constData(), zip_uint64_t(e.data.size()), 0);
        const zip_int64_t i = zip_file_add(zip, e.name, src, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0);
        // Storing keeps the payload readable in the zip's raw bytes, which the damaged-entry test
        // needs in order to find and change it.
        zip_set_file_compression(zip, zip_uint64_t(i), ZIP_CM_STORE, 0);
        if (e.comment) zip_file_set_comment(zip, zip_uint64_t(i), e.comment, zip_uint16_t(strlen(e.comment)), 0);
    }
    if (archiveComment) zip_set_archive_comment(zip, archiveComment, zip_uint16_t(strlen(archiveComment)));
    // libzip writes the file here, so write errors show up at this call and not when the entries
    // are added.
    ASSERT_EQ(zip_close(zip), 0);
}

TEST(ArchiveTest, TheLibraryLoadsAndFreesWithNothingToLoad) {
    EXPECT_TRUE(LoadArchiveLibrary());
    FreeArchiveLibrary();
}

// Every byte value, and no byte at all, comes back as it went in, under the name given.
TEST(ArchiveTest, ADocumentComesBackWholeUnderAnotherName) {
    QByteArray everyByte;
    // The counter is an int because a char could not reach 256. The first byte is zero, so
    // handling the content as a C string would lose all of it.
    for (int b = 0; b < 256; ++b) everyByte.append(char(b));
    const struct { const char* what; QByteArray data; } cases[] = {{"every byte value", everyByte}, {"empty", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString doc = dir.filePath("~tmpDEC1.doc"), zip = dir.filePath("~tmpDEC1.zip");
        writeFile(doc, c.data);
        QString why;
        ASSERT_EQ(CompressFile(zip, doc, &why), kCompressDone) << why.toStdString();
        // With the source gone, the bytes read back later can only have come from the zip, and the
        // later check that this path stays absent means something.
        ASSERT_TRUE(QFile::remove(doc));

        ArchiveEntryList list = EmptyEntryList();
        // Neither out-parameter starts at the expected result, so a count left untouched would
        // fail the check for 1.
        qint16 count = -1, status = -1;
        ArchiveLoadEntries(list, zip, count, status);
        ASSERT_EQ(status, kArchiveOk);
        ASSERT_EQ(count, 1);
        // One entry gives two elements: the entry itself and, after it, the element for the
        // archive, which count leaves out.
        ASSERT_EQ(list.size(), 2);
        EXPECT_EQ(list[0].name, "~tmpDEC1.doc");  // the file's name, no folder
        EXPECT_FALSE(list[0].isArchive);
        EXPECT_TRUE(list[1].isArchive);
        EXPECT_EQ(list[1].name, zip);

        const QString other = dir.filePath("shown.doc");
        // A nonzero mark selects the entry for extraction, and the name, now a full path, decides
        // where it is written.
        list[0].mark = 1;
        list[0].name = other;
        EXPECT_EQ(ArchiveExtractMarked(list), kArchiveOk);
        EXPECT_EQ(readFile(other), c.data);
        EXPECT_FALSE(QFile::exists(doc));  // only under the name given
        ArchiveClose(list);
        // Closing drops the entries and keeps the archive element, its handle now null.
        ASSERT_EQ(list.size(), 1);
        EXPECT_TRUE(list[0].isArchive);
        EXPECT_EQ(list[0].archive, nullptr);
    }
}

TEST(ArchiveTest, ACompressionThatCannotBeDoneWritesNothing) {
    QTemporaryDir dir;
    const QString doc = dir.filePath("a.doc");
    writeFile(doc, "document");
    const QString oldZip = dir.filePath("old.zip");
    makeZip(oldZip, {{"kept.doc", "kept", nullptr}});
    // These bytes are compared at the end to show that a failed compression did not touch an
    // existing archive.
    const QByteArray oldBytes = readFile(oldZip);
    writeFile(dir.filePath("plain"), "a file, not a folder");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));

    // The first two cases have a source that cannot be read and a usable target, giving
    // kCompressError. The other three have a good source and a target that cannot be created,
    // giving kCompressRefused.
    const struct { const char* what; QString file, zip; CompressResult result; } cases[] = {
        {"missing file", dir.filePath("missing.doc"), dir.filePath("m.zip"), kCompressError},
        {"a folder to compress", dir.filePath("folder"), dir.filePath("f.zip"), kCompressError},
        {"missing folder", doc, dir.filePath("nowhere/a.zip"), kCompressRefused},
        {"below a plain file", doc, dir.filePath("plain/a.zip"), kCompressRefused},
        {"a folder as the archive", doc, dir.filePath("folder"), kCompressRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString why;
        EXPECT_EQ(CompressFile(c.zip, c.file, &why), c.result);
        EXPECT_FALSE(why.isEmpty());
        // The test is isFile and not exists because in the last case the target path is a folder
        // that is there from the start.
        EXPECT_FALSE(QFileInfo(c.zip).isFile());
    }
    // A refused file to compress leaves an archive already there as it was.
    EXPECT_EQ(CompressFile(oldZip, dir.filePath("missing.doc")), kCompressError);
    EXPECT_EQ(readFile(oldZip), oldBytes);
    // The listing is sorted by name and leaves out folders, so an m.zip, an f.zip or a visible
    // partial file left by any case above would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.doc", "old.zip", "plain"}));
}

TEST(ArchiveTest, TheEntryListFollowsTheDirectoryWithTheArchiveElementLast) {
    QTemporaryDir dir;
    const QString zip = dir.filePath("two.zip");
    makeZip(zip, {{"first.doc", "one", "the first"}, {"second.doc", "two", nullptr}}, "the archive");
    ArchiveEntryList list = EmptyEntryList();
    qint16 count = 0, status = -1;
    ArchiveLoadEntries(list, zip, count, status);
    EXPECT_EQ(status, kArchiveOk);
    ASSERT_EQ(count, 2);
    ASSERT_EQ(list.size(), 3);
    const struct { QString name, comment; bool isArchive; } expected[] = {
        {"first.doc", "the first", false}, {"second.doc", "", false}, {zip, "the archive", true}};
    // Three elements for a count of 2: the entries in the order they were added, then the archive
    // with its full path as name and its own comment.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].name, expected[i].name);
        EXPECT_EQ(list[i].comment, expected[i].comment);
        EXPECT_EQ(list[i].isArchive, expected[i].isArchive);
        EXPECT_EQ(list[i].mark, 0);
        // Only the archive element holds the open handle; the entries' pointers are null.
        EXPECT_EQ(list[i].archive != nullptr, expected[i].isArchive);
    }

    // Only the marked entry is written, under its own name in the archive's folder.
    list[1].mark = 1;
    EXPECT_EQ(ArchiveExtractMarked(list), kArchiveOk);
    // The name was left as loaded, so the relative "second.doc" lands beside two.zip and not in
    // the process's working directory.
    EXPECT_EQ(readFile(dir.filePath("second.doc")), "two");
    EXPECT_FALSE(QFile::exists(dir.filePath("first.doc")));
    ArchiveClose(list);
    // The handle went with ArchiveClose, so extracting from the closed list reports a status
    // instead of reading.
    EXPECT_EQ(ArchiveExtractMarked(list), kArchiveNotOpened);
}

TEST(ArchiveTest, AnArchiveThatCannotBeOpenedGivesAnEmptyList) {
    QTemporaryDir dir;
    writeFile(dir.filePath("text.zip"), "not a zip at all");
    for (const QString& path : {dir.filePath("missing.zip"), dir.filePath("text.zip")}) {
        SCOPED_TRACE(path.toStdString());
        ArchiveEntryList list;
        // count starts at 5 to show that a failed load sets it to 0.
        qint16 count = 5, status = 0;
        ArchiveLoadEntries(list, path, count, status);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(status, kArchiveNotOpened);
        ASSERT_EQ(list.size(), 1);
        EXPECT_TRUE(list[0].isArchive);
        // The list of a failed load can still be passed on: its single archive element yields the
        // same status again.
        EXPECT_EQ(ArchiveExtractMarked(list), kArchiveNotOpened);
    }
}

// An entry's own name must not reach outside the archive's folder; a bad entry stops the whole
// extraction before anything is written.
TEST(ArchiveTest, ExtractionWritesNothingOutsideTheFolderNorAnythingWhenOneEntryFails) {
    // The archive sits one level down, in outer/in, so a name that climbs out would land in outer,
    // where the test can see it and the temporary directory cleans it up.
    QTemporaryDir outer;
    ASSERT_TRUE(QDir(outer.path()).mkdir("in"));
    const QString folder = outer.filePath("in");
    // For example, "sub/../../escaped.txt" goes from in/sub back to in, then to outer, although it
    // starts inside. Backslashes and drive prefixes must be refused on every platform.
    // "sub/inside.txt" shows that a plain subfolder is allowed.
    const struct { const char* name; qint16 status; } cases[] = {
        {"../escaped.txt", kArchiveUnsafeName},
        {"sub/../../escaped.txt", kArchiveUnsafeName},
        {"..\\escaped.txt", kArchiveUnsafeName},
        {"/escaped.txt", kArchiveUnsafeName},
        {"C:escaped.txt", kArchiveUnsafeName},
        {"sub/inside.txt", kArchiveOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString zip = folder + "/names.zip";
        // The good entry comes first, so an extraction that wrote entries while still checking
        // names would leave good.txt behind.
        makeZip(zip, {{"good.txt", "good", nullptr}, {c.name, "payload", nullptr}});
        ArchiveEntryList list;
        qint16 count = 0, status = 0;
        ArchiveLoadEntries(list, zip, count, status);
        ASSERT_EQ(count, 2);
        list[0].mark = list[1].mark = 1;
        EXPECT_EQ(ArchiveExtractMarked(list), c.status);
        EXPECT_EQ(QFile::exists(folder + "/good.txt"), c.status == kArchiveOk);
        EXPECT_FALSE(QFile::exists(outer.filePath("escaped.txt")));
        EXPECT_FALSE(QFile::exists("/escaped.txt"));
        if (c.status == kArchiveOk) {
            EXPECT_EQ(readFile(folder + "/sub/inside.txt"), "payload");
        }

        // Renamed by the caller, the same entry goes where the caller says.
        list[1].name = outer.filePath("chosen.txt");
        // Both marks are still set, and the list remains usable after a refusal. A name set by the
        // caller may lie outside the archive's folder, as chosen.txt does.
        EXPECT_EQ(ArchiveExtractMarked(list), kArchiveOk);
        EXPECT_EQ(readFile(outer.filePath("chosen.txt")), "payload");
        ArchiveClose(list);
        // The next pass checks that good.txt is absent after a refusal, so this pass's copy has to
        // go.
        QFile::remove(folder + "/good.txt");
        QFile::remove(outer.filePath("chosen.txt"));
    }
}

TEST(ArchiveTest, ADamagedEntryIsNotWritten) {
    QTemporaryDir dir;
    const QString zip = dir.filePath("damaged.zip");
    makeZip(zip, {{"a.doc", "first entry", nullptr}, {"b.doc", "the stored bytes", nullptr}});
    QByteArray bytes = readFile(zip);
    // The text occurs only in the second entry's data, not in a name, so the change leaves the
    // zip's structure alone.
    const qsizetype at = bytes.indexOf("stored bytes");
    ASSERT_GT(at, 0);
    // One byte replaces another, so the sizes and offsets in the directory still hold.
    bytes[at] = 'S';  // the check sum no longer matches
    writeFile(zip, bytes);

    ArchiveEntryList list;
    qint16 count = 0, status = 0;
    ArchiveLoadEntries(list, zip, count, status);
    // Loading succeeds despite the damage; it appears only when the data is read for extraction.
    ASSERT_EQ(count, 2);
    list[0].mark = list[1].mark = 1;
    EXPECT_EQ(ArchiveExtractMarked(list), kArchiveUnreadable);
    // a.doc is intact and comes first, yet it is not written either: the data of every marked
    // entry is checked before the first file is created.
    EXPECT_FALSE(QFile::exists(dir.filePath("a.doc")));
    EXPECT_FALSE(QFile::exists(dir.filePath("b.doc")));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
