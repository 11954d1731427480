#pragma once
// The text of a PDF file's pages, as pdftotext reads it.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace koru::test {

inline QStringList pdfPages(const QString& pdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        ADD_FAILURE() << "pdftotext (poppler-utils, installed by scripts/bootstrap)";
        return {};
    }
    QProcess p;
    p.start(pdftotext, {pdf, "-"});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
}

}  // namespace koru::test
