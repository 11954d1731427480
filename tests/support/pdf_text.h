#pragma once
// The text of a PDF as pdftotext lays it out, each line's blanks run together; empty when the
// file cannot be read.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace koru::test {

inline QString PdfText(const QString& path) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return {};
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) lines << line.simplified();
    return lines.join(u'\n');
}

}  // namespace koru::test
