#pragma once
// The transfer files of the label and message maintenance: the random file (the record form of
// the session's label and message files) and the sequential file (one line per text: the id
// left-justified in six characters, then the text), written from the database's rows and
// converted into each other. Every failure is told: the first one and the copy goes on with the
// next text, the second one and the copy ends there.

#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

namespace koru {

// A failure of one step, numbered as the old runtime numbered its file errors.
struct FileError {
    long number = 0;
    QString description;
};
using ReportFileError = std::function<void(const FileError&)>;

// Rows of (id, text) from the database.
using TextRows = QVector<QPair<QString, QString>>;

// One line of a sequential file, without its line end.
QString SequentialLine(const QString& id, const QString& text);

// Over the random file's records (the others stay as they were).
void CopyRowsToRandomFile(const TextRows& rows, const QString& path, int recordLength, const ReportFileError& report);
// The sequential file written afresh.
void CopyRowsToSequentialFile(const TextRows& rows, const QString& path, const ReportFileError& report);
// Every record of the random file, from 1 to its last, one line each.
void ConvertRandomToSequential(const QString& source, const QString& target, int recordLength,
                               const ReportFileError& report);
// Every whole line of the sequential file into the record its id names.
void ConvertSequentialToRandom(const QString& source, const QString& target, int recordLength,
                               const ReportFileError& report);

}  // namespace koru
