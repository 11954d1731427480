#pragma once
// The text of a PDF file as pdftotext reads it.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace koru::test {

// pdftotext's output for the arguments, or nothing when it cannot be run or fails.
inline QString pdftotextOutput(const QStringList& args, bool* found = nullptr) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (found) *found = !pdftotext.isEmpty();
    if (pdftotext.isEmpty()) return {};
    QProcess p;
    p.start(pdftotext, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each page's text, in order.
inline QStringList pdfPages(const QString& pdf) {
    bool found = false;
    const QString text = pdftotextOutput({pdf, QStringLiteral("-")}, &found);
    if (!found) {
        ADD_FAILURE() << "pdftotext (poppler-utils, installed by scripts/bootstrap)";
        return {};
    }
    return text.split(u'\f', Qt::SkipEmptyParts);
}

// The layout text, each line's blanks run together; empty when the file cannot be read.
inline QString PdfText(const QString& path) {
    QStringList lines;
    for (const QString& line : pdftotextOutput({QStringLiteral("-layout"), path, QStringLiteral("-")}).split(u'\n'))
        lines << line.simplified();
    return lines.join(u'\n');
}

// A print of one page per body: each page's first lines the header's, then its body, and its
// number last, at its foot.
inline void expectNumberedPages(const QString& pdf, const QStringList& header, const QStringList& bodies) {
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), bodies.size());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(pages[i].toStdString());
        QStringList lines = pages[i].split(u'\n', Qt::SkipEmptyParts);
        for (QString& line : lines) line = line.trimmed();
        ASSERT_GE(lines.size(), header.size() + 2);
        EXPECT_EQ(lines.mid(0, header.size()), header);
        EXPECT_EQ(lines[header.size()], bodies[i]);
        EXPECT_EQ(lines.last(), QString::number(i + 1));
    }
}

}  // namespace koru::test
