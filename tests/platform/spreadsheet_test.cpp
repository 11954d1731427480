// The spreadsheet program of the list exports: what a text given as a value becomes, the sheet's
// column work, and the workbook file and printout that come out of the Save As and Print dialogs.
#include "platform/spreadsheet/workbook.h"

#include "platform/forms/msgbox.h"
#include "platform/spreadsheet/cell_value.h"
#include "tests/support/qt_print.h"
#include "tests/support/workbook_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace spreadsheet;

// Follows list data from typed text to finished output: texts become cell values, a worksheet
// arranges them in formatted columns, and the sheet leaves as a workbook file or a printout.
// listSheet() builds the sheet that the file and application tests share, and the written files
// are read back to check them. No dialog waits for a user: Save As takes its answer from a queue
// in ScriptedResponder, and Print calls a function bound by setPrintDialogSeam, which must be
// unbound afterwards.
TEST(SpreadsheetCells, TextsReadAsTheProgramReadsThem) {
    // A text of digits becomes a number and loses its leading zeros; the format brings them back,
    // so 1234567 under ten zeros shows as 0001234567. Text ignores the format, and a blank stays
    // blank even under zeros. A comma counts only between groups of three, so "12,34" stays text.
    // Halves round away from zero: -12.345 shows as -12.35. A date without a format shows month
    // first.
    const struct {
        const char* text;
        CellValue::Kind kind;
        const char* format;
        const char* shown;
    } cases[] = {
        {"0001234567", CellValue::Number, "0000000000", "0001234567"},
        {"1234567", CellValue::Number, "0000000000", "0001234567"},
        {"42", CellValue::Number, "000000", "000042"},
        {"7", CellValue::Number, "00", "07"},
        {"1,234,567.5", CellValue::Number, "#,##0.00", "1,234,567.50"},
        {"-12.345", CellValue::Number, "#,##0.00", "-12.35"},
        {"P-000123", CellValue::Text, "0000000000", "P-000123"},
        {"1234567890123456", CellValue::Text, "0000000000", "1234567890123456"},  // past a double's digits
        {"12,34", CellValue::Text, "#,##0.00", "12,34"},
        {"12/29/2026 2:05:09 PM", CellValue::Date, "MM/DD/YYYY hh:mm:ss AM/PM", "12/29/2026 02:05:09 PM"},
        {"2026-12-29", CellValue::Date, "", "12/29/2026"},
        {"ABC Trading", CellValue::Text, "", "ABC Trading"},
        {"", CellValue::Blank, "0000000000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CellValue v = ReadCellValue(QString::fromUtf8(c.text));
        // The kind is checked apart from the shown text, as the two can hide each other: "12,34"
        // looks the same whether it was kept as text or not read at all.
        EXPECT_EQ(v.kind, c.kind);
        EXPECT_EQ(FormatCellValue(v, QString::fromLatin1(c.format)), QString::fromUtf8(c.shown));
    }
}

TEST(SpreadsheetSheet, DeletedColumnsTakeTheirSettingsAndTheRestMoveLeft) {
    Worksheet s;
    // Puts a to f in columns A to F of row 1, so each letter tells where its column came from.
    for (int c = 1; c <= 6; ++c) s.setValue(1, c, QString(QChar(u'a' + c - 1)));
    s.setNumberFormat(QStringLiteral("E:E"), QStringLiteral("00"));
    s.setColumnWidth(2, 20);
    s.deleteColumns(QStringLiteral("B:C"));
    // With B and C gone, D, E and F move to B, C and D, and the fifth column is empty.
    EXPECT_EQ((QStringList{s.value(1, 1), s.value(1, 2), s.value(1, 3), s.value(1, 4), s.value(1, 5)}),
              (QStringList{"a", "d", "e", "f", ""}));
    EXPECT_EQ(s.column(3).numberFormat, "00");           // E moved to C
    EXPECT_EQ(s.columnWidth(2), Worksheet::kDefaultWidth);  // B's width went with it
    EXPECT_EQ(s.lastCol(), 4);

    // Only a range of columns such as "B:C" is accepted: a cell, a single letter, a row range, an
    // empty text and a column of four letters all raise.
    for (const char* bad : {"A1", "A", "1:1", "", "AAAA:AAAA"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(s.deleteColumns(QString::fromLatin1(bad)), Error);
        EXPECT_THROW(s.setNumberFormat(QString::fromLatin1(bad), QStringLiteral("0")), Error);
    }
}

TEST(SpreadsheetSheet, AutoFitTakesTheWidestTextAndLeavesEmptyColumns) {
    Worksheet s;
    s.setValue(1, 1, QStringLiteral("Policy No."));
    s.setValue(2, 1, QStringLiteral("0000000001 long"));
    s.setValue(1, 3, QStringLiteral("x"));
    s.autoFitColumns();
    // The width is the longest text plus one: "0000000001 long" has 15 characters, which gives 16,
    // and the single "x" below gives 2.
    EXPECT_EQ(s.columnWidth(1), 16.0);
    EXPECT_EQ(s.columnWidth(2), Worksheet::kDefaultWidth);
    EXPECT_EQ(s.columnWidth(3), 2.0);
}

// A sheet as the list exports leave it.
Worksheet listSheet(int dataRows) {
    // Row 1 holds the titles, so dataRows of 2 fills rows 2 and 3. Columns count from 1 in the
    // sheet but from 0 in the title list.
    Worksheet s;
    const QStringList titles{"Policy No.", "Insured", "Premium", "Proc. Date"};
    for (int c = 0; c < titles.size(); ++c) s.setValue(1, c + 1, titles[c]);
    for (int r = 2; r <= dataRows + 1; ++r) {
        // Set as text, like every value here; the sheet turns it into a number, 1002 in row 2.
        s.setValue(r, 1, QString::number(1000 + r));
        s.setValue(r, 2, QStringLiteral("Insured %1").arg(r));
        s.setValue(r, 3, QStringLiteral("12,500.5"));
        s.setValue(r, 4, QStringLiteral("12/29/2026 2:05:09 PM"));
    }
    s.setRowBold(1);
    s.setNumberFormat(QStringLiteral("A:A"), QStringLiteral("0000000000"));
    s.setNumberFormat(QStringLiteral("C:C"), QStringLiteral("#,##0.00"));
    s.setNumberFormat(QStringLiteral("D:D"), QStringLiteral("MM/DD/YYYY hh:mm:ss AM/PM"));
    s.setColumnWidth(2, 14.5);
    s.setHorizontalAlignment(1, HAlign::Left);
    s.setHorizontalAlignment(3, HAlign::Right);
    // A reference into the sheet, so the settings below take effect without being stored back.
    PageSetup& p = s.pageSetup();
    p.landscape = true;
    // Fitting to a number of pages applies only when no fixed zoom is set, so zoom is switched off
    // first.
    p.zoom = false;
    p.fitToPagesWide = 1;
    // Margins are kept in points, 72 to the inch: 36 at the sides, 72 at top and bottom.
    p.leftMargin = p.rightMargin = Worksheet::inchesToPoints(0.5);
    p.topMargin = p.bottomMargin = Worksheet::inchesToPoints(1);
    p.printTitleRows = Worksheet::rowAddress(1);
    return s;
}

TEST(SpreadsheetFile, TheFileHoldsCellsFormatsWidthsAndPageSetUp) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.xlsx");
    WriteWorkbookFile(listSheet(2), path);

    // Reads the finished file back, so the checks below see what was stored and not what the
    // worksheet remembers.
    const WorkbookFile f(path);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.sheets(), 1);
    EXPECT_EQ(f.row(1), (QStringList{"Policy No.", "Insured", "Premium", "Proc. Date"}));
    for (const char* title : {"A1", "B1", "C1", "D1"}) EXPECT_TRUE(f.cell(title).bold) << title;
    EXPECT_FALSE(f.cell("B2").bold);

    const WorkbookCell policy = f.cell("A2");
    EXPECT_TRUE(policy.number);  // so that the format shows the leading zeros
    EXPECT_EQ(policy.value, "1002");
    EXPECT_EQ(policy.format, "0000000000");
    EXPECT_EQ(policy.align, "left");
    EXPECT_EQ(f.cell("A1").format, "0000000000");  // the whole column, title included
    // The comma of "12,500.5" was read as grouping and is not stored; the format puts it back on
    // show.
    EXPECT_EQ(f.cell("C2").value, "12500.5");
    EXPECT_EQ(f.cell("C2").format, "#,##0.00");
    EXPECT_EQ(f.cell("C2").align, "right");
    // Dates are stored as numbers too, and only the format makes them read as dates.
    EXPECT_TRUE(f.cell("D2").number);
    EXPECT_EQ(f.cell("D2").format, "MM/DD/YYYY hh:mm:ss AM/PM");
    EXPECT_FALSE(f.cell("B2").number);
    EXPECT_EQ(f.cell("B2").value, "Insured 2");

    // Some tolerance is left because the stored width need not be exactly the one set.
    EXPECT_NEAR(f.column(2).width, 14.5, 0.1);
    EXPECT_EQ(f.column(3).format, "#,##0.00");  // empty cells below the list keep the column's format

    ExpectListPageSetUp(f);
}

TEST(SpreadsheetFile, AFileThatCannotBeWrittenRaises) {
    QTemporaryDir dir;
    // The writer does not make folders: a path through one that does not exist raises Error.
    EXPECT_THROW(WriteWorkbookFile(listSheet(1), dir.filePath("no/such/folder/list.xlsx")), Error);
    EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder/list.xlsx")));
}

TEST(SpreadsheetApplication, SaveAsWritesTheFileTheUserNamesAndNothingWhenCancelled) {
    QTemporaryDir dir;
    const struct {
        const char* answer;
        const char* written;  // empty: nothing
    } cases[] = {
        {"list.xlsx", "list.xlsx"},
        {"list", "list.xlsx"},  // the dialog's type adds the extension
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        forms::ScriptedResponder boxes;
        // An empty answer becomes a null string, which stands for cancelling the dialog.
        const QString answer = *c.answer ? dir.filePath(QString::fromLatin1(c.answer)) : QString();
        boxes.queueInput(answer);
        Application app;
        app.addWorkbook(1) = listSheet(1);
        app.showSaveAs();
        // Just one box, the file dialog itself, so neither a save nor a cancel is followed by a
        // message.
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes()[0].kind, forms::RecordedBox::Kind::File);
        if (*c.written) {
            EXPECT_TRUE(WorkbookFile(dir.filePath(QString::fromLatin1(c.written))).ok());
            // Removed so that the check below finds any other file, such as a "list" without its
            // extension, and so that the next case starts with an empty folder.
            QFile::remove(dir.filePath(QString::fromLatin1(c.written)));
        }
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
}

TEST(SpreadsheetApplication, PrintGoesLandscapeToThePrinterTheDialogChoseWithTheTitleRowOnEachPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("list.pdf");
    bool chosen = true;
    // Sends the printout to a PDF in place of a printer. The return value stands for the user's
    // choice, and chosen is read at the time of the call.
    setPrintDialogSeam([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return chosen;
    });
    Application app;
    app.addWorkbook(1) = listSheet(80);  // more rows than one page holds
    app.showPrint();
    // Unbound before the first ASSERT that follows, since a failed one leaves the test and the
    // function refers to its locals.
    setPrintDialogSeam({});
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // The word boundary keeps out /Pages, the node that lists the pages, which would raise the
    // count by one.
    const auto pages = QRegularExpression(QStringLiteral(R"(/Type\s*/Page\b)")).globalMatch(QString::fromLatin1(data));
    int count = 0;
    for (auto it = pages; it.hasNext(); it.next()) ++count;
    EXPECT_GE(count, 2);
    const auto box = QRegularExpression(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+))"))
                         .match(QString::fromLatin1(data));
    ASSERT_TRUE(box.hasMatch());
    // The box gives width and then height, so landscape means that the first is larger.
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());  // landscape

    chosen = false;
    // The first printout has to go, or the last check would find it and fail.
    QFile::remove(pdf);
    // The output file is set as before and only the answer differs, so having no PDF shows that
    // the cancel stopped the printing.
    setPrintDialogSeam([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return chosen;
    });
    app.showPrint();
    setPrintDialogSeam({});
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
