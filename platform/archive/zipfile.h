#pragma once
// Whole zips read and written in one go: the archive of printed documents and the word processor's
// document packages both keep their files in zips.

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

struct zip;

namespace koru::archive {

struct ZipPart {
    QString name;
    QByteArray data;
};

// The data of one entry of an opened zip; false when it cannot be read back as stored (its check
// sum included).
bool ReadZipEntry(struct zip* archive, qint64 index, QByteArray* data);

// Every entry of the zip, in the order of its directory; none when the file is no readable zip.
std::optional<QVector<ZipPart>> ReadZip(const QString& path, QString* why = nullptr);

// Writes the zip with these entries, deflated. The zip is written beside the file and put in its
// place at the end, so a write that fails leaves the file as it was.
bool WriteZip(const QString& path, const QVector<ZipPart>& parts, QString* why = nullptr);

}  // namespace koru::archive
