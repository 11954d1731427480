// The report engine on a small definition: the pages it lays out, exact totals, the record
// selection, the PDF it writes and where it sends it.
#include "platform/reports/report_control.h"
#include "platform/reports/selection_formula.h"
#include "platform/viewer/viewer.h"

#include "platform/winapi/locale.h"
#include "tests/support/fixtures.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace reports;

// Takes a small XML report definition through loading, record selection, layout and totals to a
// PDF. The fixture writes this text to a temporary folder and loads it before each test, beside
// four sample rows whose cells stand in the order of these columns. Layout and selection are first
// tested directly on them, then through ReportControl, which does the whole run from its
// properties. The count column is hidden from the pages but can still be used in a selection.
constexpr char kDefinition[] = R"(<?xml version="1.0"?>
<report title="Production Register" procedure="rpt_production_register">
  <criteria>
    <criterion name="office" label="Office" kind="text"/>
    <criterion name="from" label="From Date" kind="date"/>
  </criteria>
  <columns>
    <column field="policy_no" heading="Policy No." width="12"/>
    <column field="office" heading="Office" width="6"/>
    <column field="eff_dt" heading="Effective" width="10" kind="date"/>
    <column field="premium" heading="Premium" width="14" kind="money" total="yes"/>
    <column field="count" heading="Count" width="5" kind="number" shown="no"/>
  </columns>
</report>
)";

class ReportEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The locale setting goes to the WIN.INI of the temporary Windows directory, which exists
        // by now because windir is a member built before SetUp.
        ASSERT_TRUE(dir.isValid());
        // A workstation whose short dates are day first.
        winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, QStringLiteral("dd/MM/yyyy"));
        path = dir.filePath("register.xml");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kDefinition);
        // Closed before loading, so that the whole text is on disk when the loader opens the file.
        f.close();
        QString why;
        ASSERT_TRUE(LoadReportDefinition(path, &definition, &why)) << why.toStdString();
    }
    // The seam set by the control test holds references to that test's locals. Clearing it here
    // also covers a test that stops early at a failed ASSERT.
    void TearDown() override { viewer::setPdfViewerSeam({}); }

    TempWinDir windir;
    QTemporaryDir dir;
    QString path;
    ReportDefinition definition;
    // Values come as server text: month names with a padded day, and money with four decimals. The
    // last row has a trailing blank in its office and the word NULL for date and premium, which
    // must be shown and totalled as blanks.
    const QVector<QStringList> rows{
        {"P000000001", "001", "Mar  1 2026 12:00:00:000AM", "0.1000", "1"},
        {"P000000002", "001", "Jan 15 2026 12:00:00:000AM", "0.2000", "2"},
        {"P000000003", "002", "Feb  1 2026 12:00:00:000AM", "1234567.8900", "3"},
        {"P000000004", "001 ", "NULL", "NULL", "4"},
    };
};

TEST_F(ReportEngineTest, PagesHoldTitleHeadingsRowsPageNumbersAndTotalsOnTheLast) {
    QVector<ReportPage> pages;
    QString why;
    // Three rows to a page, so the four rows make two pages and the second holds only P000000004.
    ASSERT_TRUE(LayoutReport(definition, "PRODUCTION REGISTER", rows, 3, &pages, &why)) << why.toStdString();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].title, "PRODUCTION REGISTER");
    EXPECT_EQ(pages[0].headings, (QStringList{"Policy No.", "Office", "Effective", "Premium"}));  // hidden column left out
    EXPECT_EQ(pages[0].rows.size(), 3);
    // Four cells and not five, as the hidden count is left out of the rows too; 0.1000 is shown
    // with two decimals.
    EXPECT_EQ(pages[0].rows[0], (QStringList{"P000000001", "001", "01/03/2026", "0.10"}));
    // The dates follow the workstation's short-date form.
    winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, QStringLiteral("MM/dd/yyyy"));
    QVector<ReportPage> monthFirst;
    ASSERT_TRUE(LayoutReport(definition, "PRODUCTION REGISTER", rows, 3, &monthFirst, &why)) << why.toStdString();
    EXPECT_EQ(monthFirst[0].rows[0][2], "03/01/2026");
    EXPECT_EQ(monthFirst[0].rows[1][2], "01/15/2026");
    EXPECT_EQ(pages[0].rows[2][3], "1,234,567.89");
    // The office loses its trailing blank and both NULL cells come out empty.
    EXPECT_EQ(pages[1].rows[0], (QStringList{"P000000004", "001", "", ""}));
    EXPECT_EQ(pages[0].number, 1);
    EXPECT_EQ(pages[1].number, 2);
    EXPECT_EQ(pages[1].count, 2);
    EXPECT_TRUE(pages[0].totals.isEmpty());
    // 0.10 + 0.20 + 1,234,567.89 makes 1,234,568.19, the NULL premium adding nothing. Columns
    // without a total keep an empty cell, so the sum stays under its own heading.
    EXPECT_EQ(pages[1].totals, (QStringList{"Total", "", "", "1,234,568.19"}));

    // No rows still make one page, its total zero.
    ASSERT_TRUE(LayoutReport(definition, "R", {}, 3, &pages, &why));
    // The vector still held the two pages of the first layout, so a size of 1 also shows that a
    // layout replaces what was there.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].totals.value(3), "0.00");
}

TEST_F(ReportEngineTest, MoneyTotalsAreExact) {
    // Ten times 0.10 and 0.20 sum to 3.00 exactly, which doubles would not.
    QVector<QStringList> many;
    // Mixes "0.1000" and "0.2", so the sum must not depend on how many decimals a text has.
    for (int i = 0; i < 10; ++i) many << QStringList{"", "", "", "0.1000"} << QStringList{"", "", "", "0.2"};
    Currency total;
    ASSERT_TRUE(ColumnTotal(many, 3, &total));
    // Units are ten-thousandths: 3.00 is 30000 units.
    EXPECT_EQ(total, Currency::fromUnits(30000));
    // total still holds 3.00 from the call before; 0.3000 shows that each call starts from zero.
    ASSERT_TRUE(ColumnTotal({{"", "", "", "0.10"}, {"", "", "", "0.20"}}, 3, &total));
    EXPECT_EQ(total.toWire(), "0.3000");
    // A money text that is no amount is refused, never summed as nought.
    QVector<ReportPage> pages;
    QString why;
    EXPECT_FALSE(LayoutReport(definition, "R", {{"P1", "001", "", "12,x"}}, 10, &pages, &why));
    EXPECT_FALSE(why.isEmpty());
}

TEST_F(ReportEngineTest, SelectionFormulasFilterTheRowsByTheFieldsKind) {
    // Comparison follows the column's kind: 0.10 matches the text 0.1000, and a date is compared
    // as a date. For office 001 from 1 February, P000000001 of 1 March stays, P000000002 of 15
    // January goes, and so does P000000004, which has no date. Field names and AND are read in
    // either case. Whatever follows a complete condition other than AND gets the formula refused.
    const struct {
        const char* formula;
        QStringList policies;  // kept, or empty with ok false for a refused formula
        bool ok;
    } cases[] = {
        {"", {"P000000001", "P000000002", "P000000003", "P000000004"}, true},
        {"{office} = '001'", {"P000000001", "P000000002", "P000000004"}, true},
        {"{OFFICE} <> '001'", {"P000000003"}, true},
        {"{office} = '001' AND {eff_dt} >= Date(2026,02,01)", {"P000000001"}, true},
        {"{eff_dt} < Date(2026,2,1) and {premium} > 0.1", {"P000000002"}, true},
        {"{premium} >= 0.10 AND {premium} <= 0.2", {"P000000001", "P000000002"}, true},
        {"{count} > 3", {"P000000004"}, true},
        {"{policy_no} = 'AND ''x'''", {}, true},  // AND inside a text is the text's
        {"{insured} = 'x'", {}, false},           // no such field
        {"{office} = 001", {}, false},            // a text wants quotes
        {"{premium} = 'a'", {}, false},
        {"{eff_dt} = Date(2026,13,1)", {}, false},
        {"{office} == '001'", {}, false},
        {"{office} = '001' OR 1=1", {}, false},
        {"{office} = '001' OR '1'", {}, false},
        {"{office} = '001'; DROP TABLE tpolicy", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        // The filter works in place, so each case starts from a new copy of the rows.
        QVector<QStringList> kept = rows;
        QString why;
        // The reason is printed on a mismatch, and the ASSERT stops the test there, before a wrong
        // list of rows is compared.
        ASSERT_EQ(ApplySelectionFormula(definition, c.formula, &kept, &why), c.ok) << why.toStdString();
        if (!c.ok) {
            EXPECT_FALSE(why.isEmpty());
            continue;
        }
        QStringList policies;
        for (const QStringList& r : kept) policies << r[0];
        EXPECT_EQ(policies, c.policies);
    }
    // Quotes are doubled, the form the 'AND ''x''' case above reads back, so a quote in a name
    // does not end the text early.
    EXPECT_EQ(FormulaText("O'Brien"), "'O''Brien'");
    // Month and day are padded to two digits, though the formulas above are also accepted with
    // one.
    EXPECT_EQ(FormulaDate(QDate(2026, 2, 1)), "Date(2026,02,01)");
}

TEST_F(ReportEngineTest, DefinitionsThatCannotRunAreRefused) {
    // A definition needs a procedure that is a plain name and at least one column. The last case
    // gives no kind, so its column counts as text, which cannot be totalled.
    const struct {
        const char* name;
        const char* xml;
    } cases[] = {
        {"not xml", "<report"},
        {"no procedure", R"(<report title="t"><columns><column field="a"/></columns></report>)"},
        {"procedure that is no name", R"(<report procedure="x; drop table t"><columns><column field="a"/></columns></report>)"},
        {"no columns", R"(<report procedure="rpt_x"/>)"},
        {"unknown kind", R"(<report procedure="rpt_x"><columns><column field="a" kind="blob"/></columns></report>)"},
        {"total of a text", R"(<report procedure="rpt_x"><columns><column field="a" total="yes"/></columns></report>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(dir.filePath("bad.xml"));
        // All cases use the same file name; truncating keeps the tail of a longer text out of a
        // shorter one.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.xml);
        f.close();
        ReportDefinition d;
        // Declared inside the loop, so a message from an earlier case cannot stand in for one that
        // was not given.
        QString why;
        EXPECT_FALSE(LoadReportDefinition(f.fileName(), &d, &why));
        EXPECT_FALSE(why.isEmpty());
    }
    ReportDefinition d;
    QString why;
    EXPECT_FALSE(LoadReportDefinition(dir.filePath("missing.xml"), &d, &why));
}

TEST_F(ReportEngineTest, TheControlRunsTheReportToTheViewerOrAFile) {
    // The PDF checks depend on this tool; stopping here names it, instead of leaving odd text
    // mismatches further down.
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "pdftotext (poppler-utils)";
    QStringList opened;
    // Stands in for the viewer: it notes the path and answers true, as if the file had been
    // opened.
    viewer::setPdfViewerSeam([&](const QString& p) {
        opened << p;
        return true;
    });
    ReportControl control;
    control.setConnect("DSN=KORU;UID=anna;PWD=secret;DSQ=KORU");
    // The password can be set through the connect string but is not given back when the string is
    // read.
    EXPECT_FALSE(control.Connect().contains("secret"));
    EXPECT_EQ(control.database(), "KORU");
    control.SelectionFormula = "{office} = '001'";
    control.ReportFileName = path;
    control.Destination = ReportControl::ToWindow;
    control.PreviewDirectory = dir.path();
    control.WindowTitle = "PRODUCTION REGISTER";
    control.setRows(rows);
    // Only the value 1 is used here to start a run; 0 answers false and opens nothing, though all
    // the properties are already set.
    EXPECT_FALSE(control.setAction(0));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(control.setAction(1)) << control.lastError().toStdString();
    ASSERT_EQ(opened, QStringList{control.outputPath()});
    EXPECT_TRUE(QFileInfo(opened[0]).absolutePath() == QDir(dir.path()).absolutePath());
    const QString text = PdfText(opened[0]);
    // Cells come out of PdfText one blank apart, so a whole line of the page can be matched as a
    // single string.
    EXPECT_TRUE(text.contains("PRODUCTION REGISTER Page 1 of 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("Policy No. Office Effective Premium")) << text.toStdString();
    EXPECT_TRUE(text.contains("P000000002 001 15/01/2026 0.20")) << text.toStdString();
    EXPECT_FALSE(text.contains("P000000003"));
    // P000000003 was filtered out before the totals were made: 0.10 + 0.20 and the empty premium
    // of P000000004 give 0.30.
    EXPECT_TRUE(text.contains("Total 0.30")) << text.toStdString();

    control.Destination = ReportControl::ToFile;
    control.PrintFileName = dir.filePath("out.pdf");
    ASSERT_TRUE(control.setAction(1)) << control.lastError().toStdString();
    // Still the one path from the preview: a report sent to a file is not shown in the viewer.
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(PdfText(dir.filePath("out.pdf")).contains("P000000001"));

    // A refused formula writes nothing.
    control.SelectionFormula = "{nope} = '1'";
    control.PrintFileName = dir.filePath("none.pdf");
    EXPECT_FALSE(control.setAction(1));
    EXPECT_FALSE(QFile::exists(dir.filePath("none.pdf")));
    // The message names the unknown field, so the user can see which part of the formula was
    // refused.
    EXPECT_TRUE(control.lastError().contains("nope")) << control.lastError().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
