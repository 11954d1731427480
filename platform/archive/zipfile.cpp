/*
 * Reads and writes whole zips through libzip, holding the bytes of the entries in memory. ReadZip
 * opens the file, passes each directory position to ReadZipEntry and answers a list only when
 * every entry was read back; WriteZip hands its parts to the library as buffers and leaves the
 * writing to zip_close. A failure comes back as false or no value, with a sentence in why when the
 * caller gave one.
 */
#include "platform/archive/zipfile.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace koru::archive {

namespace {

void zipfileSay(QString* why, const QString& text) {
    if (why) *why = text;
}

QString openError(int code) {
    // A failed zip_open leaves no archive to ask, only a number, so a temporary error object turns
    // it into text. The text is copied before zip_error_fini releases the object.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

}  // namespace

bool ReadZipEntry(zip_t* zip, qint64 index, QByteArray* data) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
    zip_file_t* file = zip_fopen_index(zip, zip_uint64_t(index), 0);
    if (!file) return false;
    data->resize(qsizetype(st.size));
    zip_int64_t got = 0;
    bool ok = true;
    // One read may give less than asked: of 100 bytes, a first answer of 60 leads to a read of 40
    // at offset 60. An empty entry skips the loop.
    while (ok && got < zip_int64_t(st.size)) {
        const zip_int64_t n = zip_fread(file, data->data() + got, st.size - zip_uint64_t(got));
        if (n <= 0) ok = false;
        else got += n;
    }
    // The check sum is tested once the end is read.
    char extra;
    if (ok && zip_fread(file, &extra, 1) != 0) ok = false;
    if (zip_fclose(file) != 0) ok = false;
    return ok;
}

std::optional<QVector<ZipPart>> ReadZip(const QString& path, QString* why) {
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!zip) {
        zipfileSay(why, QStringLiteral("%1 cannot be opened: %2").arg(path, openError(code)));
        return std::nullopt;
    }
    QVector<ZipPart> parts;
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        ZipPart part;
        part.name = QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
        if (!ReadZipEntry(zip, i, &part.data)) {
            zipfileSay(why, QStringLiteral("%1 is damaged: %2 cannot be read").arg(path, part.name));
            zip_discard(zip);
            return std::nullopt;
        }
        parts.append(part);
    }
    zip_discard(zip);
    return parts;
}

bool WriteZip(const QString& path, const QVector<ZipPart>& parts, QString* why) {
    if (QFileInfo(path).isDir()) {
        zipfileSay(why, QStringLiteral("%1 is a folder").arg(path));
        return false;
    }
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        zipfileSay(why, QStringLiteral("%1 cannot be written: %2").arg(path, openError(code)));
        return false;
    }
    for (const ZipPart& part : parts) {
        const QByteArray name = part.name.toUtf8();
        // The final 0 leaves the bytes owned by parts; libzip reads them during zip_close, so they
        // must live until then.
        zip_source_t* source = zip_source_buffer(zip, part.data.constData(), zip_uint64_t(part.data.size()), 0);
        if (!source || zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes over the source only when the add succeeds; after a failure, such
            // as a duplicate name, it is still ours to free.
            if (source) zip_source_free(source);
            zipfileSay(why, QStringLiteral("%1 cannot be written: %2").arg(path, QString::fromUtf8(zip_strerror(zip))));
            zip_discard(zip);
            return false;
        }
    }
    if (zip_close(zip) != 0) {
        zipfileSay(why, QStringLiteral("%1 cannot be written: %2").arg(path, QString::fromUtf8(zip_strerror(zip))));
        // A failed zip_close leaves the archive open, so it is discarded, after its error text was
        // read.
        zip_discard(zip);
        return false;
    }
    return true;
}

}  // namespace koru::archive
