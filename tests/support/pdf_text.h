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
