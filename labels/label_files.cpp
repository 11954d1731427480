/*
 * Moves texts between database rows, a random file of fixed-length records and a sequential file
 * of lines. Each copy gathers its records or lines in memory and writes them together at the end,
 * so a text that fails is left out while the others still go in. An ErrorTrap made for each copy
 * reports the failures and counts them. The id is the record number in the random file and the
 * first six characters of a line in the sequential one.
 */
#include "labels/label_files.h"

#include "common/text/messages.h"
#include "common/text/numtext.h"

#include <QFile>
#include <QFileInfo>

namespace koru {

namespace {

constexpr int kIdWidth = 6;

// Counts the failures of one copy: true when the copy must end.
class ErrorTrap {
public:
    explicit ErrorTrap(const ReportFileError& report) : report_(report) {}
    bool fail(long number, const QString& description) {
        report_(FileError{number, description});
        // The first failure gives 1 and false, the second 2 and true.
        return ++count_ >= 2;
    }
    bool ended() const { return count_ >= 2; }

private:
    // A reference, not a copy: the callback must outlive the trap, as the copy functions'
    // parameters do.
    const ReportFileError& report_;
    int count_ = 0;
};

bool openFailed(ErrorTrap& trap, const QFile& f) {
    // A file that exists but will not open gives 75, one that is not there 53.
    const long number = QFileInfo::exists(f.fileName()) ? 75 : 53;
    return trap.fail(number, (number == 53 ? QStringLiteral("File not found: ") : QStringLiteral("Path/File access error: ")) +
                                 f.fileName() + " (" + f.errorString() + ")");
}

// A record of (number, text) when it can be one; else the failure is told (and may end the copy).
bool acceptRecord(ErrorTrap& trap, qint32 number, const QString& text, int recordLength, const QString& where,
                  QVector<QPair<qint32, QString>>* records) {
    if (number < 1) {
        trap.fail(63, QStringLiteral("Bad record number: %1 names no record").arg(where));
        return false;
    }
    // The limit counts UTF-8 bytes, not characters: a record of 60 holds 58, so 20 characters of
    // three bytes each are too long.
    if (!RecordFits(recordLength, text)) {
        trap.fail(59, QStringLiteral("Bad record length: the text of %1 is %2 bytes long; a record of %3 holds %4")
                          .arg(where)
                          .arg(text.toUtf8().size())
                          .arg(recordLength)
                          .arg(recordLength - 2));
        return false;
    }
    records->append({number, text});
    return true;
}

void writeRecords(ErrorTrap& trap, const QString& path, int recordLength,
                  const QVector<QPair<qint32, QString>>& records) {
    if (!WriteRecordsInto(path, recordLength, records))
        trap.fail(75, QStringLiteral("Path/File access error: %1 cannot be written").arg(path));
}

void writeLines(ErrorTrap& trap, const QString& path, const QStringList& lines) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        openFailed(trap, f);
        return;
    }
    QByteArray bytes;
    // The file is opened without text translation, so both line end characters are written here.
    for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
    // The write may only fill the buffer; a full disk can first show at the flush.
    if (f.write(bytes) != bytes.size() || !f.flush())
        trap.fail(75, QStringLiteral("Path/File access error: %1 (%2)").arg(path, f.errorString()));
}

}  // namespace

QString SequentialLine(const QString& id, const QString& text) {
    // A longer id is cut to six characters, so the text starts in the seventh position whatever
    // the id.
    return id.leftJustified(kIdWidth, u' ', true) + text;
}

void CopyRowsToRandomFile(const TextRows& rows, const QString& path, int recordLength, const ReportFileError& report) {
    ErrorTrap trap(report);
    QVector<QPair<qint32, QString>> records;
    for (const auto& [id, text] : rows) {
        acceptRecord(trap, ValInt32(id), text, recordLength, QStringLiteral("id ") + id.trimmed(), &records);
        // Ends the reading only: the records accepted before the second failure are still written
        // below.
        if (trap.ended()) break;
    }
    writeRecords(trap, path, recordLength, records);
}

void CopyRowsToSequentialFile(const TextRows& rows, const QString& path, const ReportFileError& report) {
    ErrorTrap trap(report);
    QStringList lines;
    for (const auto& [id, text] : rows) lines << SequentialLine(id, text);
    writeLines(trap, path, lines);
}

void ConvertRandomToSequential(const QString& source, const QString& target, int recordLength,
                               const ReportFileError& report) {
    ErrorTrap trap(report);
    QVector<QString> texts;
    QString why;
    if (!ReadRecordFile(source, recordLength, &texts, &why)) {
        // Nothing read, nothing to write: the target stays as it was.
        const bool found = QFileInfo::exists(source);
        trap.fail(found ? 75 : 53, (found ? QStringLiteral("Path/File access error: ") : QStringLiteral("File not found: ")) +
                                       source + " (" + why + ")");
        return;
    }
    QStringList lines;
    // The list counts from 0 and the records from 1, so the first text gets id 1.
    for (int i = 0; i < texts.size(); ++i) lines << SequentialLine(QString::number(i + 1), texts[i]);
    writeLines(trap, target, lines);
}

void ConvertSequentialToRandom(const QString& source, const QString& target, int recordLength,
                               const ReportFileError& report) {
    ErrorTrap trap(report);
    QFile f(source);
    if (!f.open(QIODevice::ReadOnly)) {
        openFailed(trap, f);  // the target stays as it was
        return;
    }
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    // A last line end closes the last line; it starts none.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    QVector<QPair<qint32, QString>> records;
    for (int i = 0; i < lines.size() && !trap.ended(); ++i) {
        QString line = lines[i];
        // Splitting at the line feed leaves the carriage return on; a file with bare line feeds
        // has none.
        if (line.endsWith(u'\r')) line.chop(1);
        // "12", four blanks and "Name" become record 12 with "Name"; a line of six characters or
        // fewer gives an empty text.
        acceptRecord(trap, ValInt32(RTrimBlanks(line.left(kIdWidth))), line.mid(kIdWidth), recordLength,
                     QStringLiteral("line %1").arg(i + 1), &records);
    }
    writeRecords(trap, target, recordLength, records);
}

}  // namespace koru
