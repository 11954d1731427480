// The listing's pages: wrapping, the entries and their marks, page breaks that never split an
// entry, the footer of a page with marked entries, and the PDF that carries them.
#include "labels/label_listing.h"

#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

ListingHeading heading(bool english) {
    ListingHeading h;
    h.english = english;
    h.translationLine = "(Translation in Chinese)";
    h.sortedOn = "Label Id";
    h.date = "05 Mar 2026";
    h.time = "02:05:09 PM";
    h.columns = english ? "S.No.  Lbl Id  Label" : "S.No.  Lbl Id  Label/Translation";
    h.footer = "* The marked ids have no translation in this language.";
    return h;
}

TEST(LabelListingTest, WrapAroundBreaksAfterTheLastBlankThatFits) {
    const QString word65 = QString(65, u'a');
    struct Case {
        QString text;
        QStringList pieces;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {word65, {word65}},
        {word65 + "   ", {word65 + "   "}},  // trailing blanks do not count
        {QString(60, u'b') + " cc " + "dddd", {QString(60, u'b') + " cc ", "dddd"}},
        {QString(70, u'e'), {QString(65, u'e'), "eeeee"}},  // a word too long is cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(WrapAround(c.text, 65), c.pieces);
    }
}

TEST(LabelListingTest, EnglishEntriesAreNumberedWithoutMarksOrFooter) {
    const auto pages = ListingPages(heading(true), {{"17", "Client Name", ""}, {"123456", "Address", ""}});
    ASSERT_EQ(pages.size(), 1);
    const QStringList& p = pages[0];
    EXPECT_EQ(p[0], QString(36, u' ') + "LABELS");
    EXPECT_EQ(p[1], "");
    EXPECT_EQ(p[2], QString(58, u' ') + "Sorted On: Label Id");
    EXPECT_EQ(p[5], QString(58, u' ') + "Page No. : 1");
    EXPECT_EQ(p[6], QString(80, u'-'));
    EXPECT_EQ(p[7], "S.No.  Lbl Id  Label");
    EXPECT_EQ(p.mid(9), (QStringList{"    1     17   Client Name", "", "    2  23456   Address", ""}));
}

TEST(LabelListingTest, AnotherLanguageShowsTranslationsAndMarksTheMissing) {
    auto h = heading(false);
    h.messages = true;
    const auto pages = ListingPages(h, {{"1", "Client Name", "Kehu Mingcheng"}, {"2", "Address", ""}});
    ASSERT_EQ(pages.size(), 1);
    const QStringList& p = pages[0];
    EXPECT_EQ(p[0], QString(35, u' ') + "MESSAGES");
    EXPECT_EQ(p[1], QString(27, u' ') + "(Translation in Chinese)");  // (80 - 24) / 2 = 28
    const QStringList entries = p.mid(9, 6);
    EXPECT_EQ(entries, (QStringList{"    1      1   Client Name", "", QString(15, u' ') + "Kehu Mingcheng", "",
                                    "    2      2 * Address", ""}));
    // The footer takes lines 53 and 54 of the page.
    EXPECT_EQ(p.size(), 9 + 54);
    EXPECT_EQ(p[9 + 52], QString(80, u'_'));
    EXPECT_EQ(p.last(), "* The marked ids have no translation in this language.");
}

TEST(LabelListingTest, AnEntryIsNeverSplitOverTwoPages) {
    // Entries of three lines and the empty line after them.
    const QString text = QString(60, u'x') + " " + QString(60, u'y') + " " + QString(60, u'z');
    QVector<ListingEntry> entries;
    for (int i = 1; i <= 30; ++i) entries.append({QString::number(i), text, ""});
    const auto pages = ListingPages(heading(true), entries);
    ASSERT_EQ(pages.size(), 3);
    for (const QStringList& p : pages) {
        EXPECT_LE(p.size() - 9, 54);
        // Each page's entries start on their first line and end with their empty line.
        EXPECT_GT(p[9].left(5).trimmed().toInt(), 0) << p[9].toStdString();
        EXPECT_EQ(p.last(), "");
    }
    EXPECT_EQ(pages[1][5], QString(58, u' ') + "Page No. : 2");
    EXPECT_EQ(pages[0].size() - 9, 13 * 4);  // 13 entries of 4 lines; a 14th would pass line 54
}

TEST(LabelListingTest, PageNumbersGroupTheirThousands) {
    QVector<ListingEntry> entries;
    // 26 entries of one line and its empty one fill a page: a 27th would leave no spare line.
    for (int i = 0; i < 26 * 1000; ++i) entries.append({QString::number(i % 99999 + 1), "x", ""});
    const auto pages = ListingPages(heading(true), entries);
    ASSERT_EQ(pages.size(), 1000);
    EXPECT_EQ(pages[999][5], QString(58, u' ') + "Page No. : 1,000");
}

TEST(LabelListingTest, NoEntriesGiveNoPage) { EXPECT_TRUE(ListingPages(heading(false), {}).isEmpty()); }

// The PDF carries the pages' text as the listing lays it out.
TEST(LabelListingTest, ThePdfHoldsTheListingsText) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils, installed by scripts/bootstrap)";
    QTemporaryDir dir;
    QVector<ListingEntry> entries;
    for (int i = 1; i <= 40; ++i) entries.append({QString::number(i), "Label number " + QString::number(i), i % 2 ? "Yi" : ""});
    const auto pages = ListingPages(heading(false), entries);
    ASSERT_GE(pages.size(), 2);
    QString why;
    ASSERT_TRUE(WriteListingPdf(pages, dir.filePath("listing.pdf"), &why)) << why.toStdString();
    QProcess p;
    p.start(pdftotext, {"-layout", dir.filePath("listing.pdf"), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    // The text extraction keeps the lines but not every blank between words: compare words.
    QStringList sheets;
    for (const QString& sheet : QString::fromUtf8(p.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts)) {
        QStringList lines;
        for (const QString& line : sheet.split(u'\n')) lines << line.simplified();
        sheets << lines.join(u'\n');
    }
    ASSERT_GE(sheets.size(), 2);
    for (const char* line : {"LABELS", "(Translation in Chinese)", "Sorted On: Label Id", "Page No. : 1",
                             "S.No. Lbl Id Label/Translation", "1 1 Label number 1\n\nYi", "2 2 * Label number 2",
                             "* The marked ids have no translation in this language."})
        EXPECT_TRUE(sheets[0].contains(QString::fromUtf8(line))) << line << "\n" << sheets[0].toStdString();
    EXPECT_TRUE(sheets[1].contains("Page No. : 2"));
    EXPECT_TRUE(sheets.last().contains("Label number 40"));
    QString none;
    EXPECT_FALSE(WriteListingPdf(pages, dir.filePath("no/such/folder/x.pdf"), &none));
    EXPECT_FALSE(none.isEmpty());
}

}  // namespace
}  // namespace koru::test
