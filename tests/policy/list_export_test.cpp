// Export List and Print List of the four list screens on a recording spreadsheet program: per
// screen and mode the sheet that reaches the dialog (titles bold in row 1, the column formats, the
// hidden columns left out, widths and alignment, the page set-up), and the failures that end in
// message 12059 with the program quit.
#include "policy/list_export.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/spreadsheet/workbook.h"
#include "policy/selection/result_grids.h"
#include "tests/policy/selection/policy_fixture.h"
#include "tests/support/qt_print.h"
#include "tests/support/workbook_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace koru::test {
namespace KORU_FILE_NS {

using spreadsheet::HAlign;
using spreadsheet::Worksheet;

// What the program was asked to do, and the sheet as its dialog opened on it.
struct Recording {
    // What happened, in order. The tests compare the whole list, so an extra call or a wrong order
    // fails as well.
    QStringList calls;
    // Held as a value of its own, so it can be examined after the program object is gone. Empty
    // means that no dialog was opened.
    std::optional<Worksheet> shown;
    // Makes the seam hand out no program at all, so nothing can be recorded in calls.
    bool refuseStart = false;
    // Makes the dialog throw after it has been recorded.
    bool failDialog = false;
};

class RecordingApplication : public spreadsheet::Application {
public:
    // The exporter owns this object and may destroy it before the test looks, so the record lives
    // in the fixture and is held by reference. Assigning a fresh Recording to rec keeps that
    // reference valid.
    explicit RecordingApplication(Recording& r) : r_(r) {}
    // Noted on destruction, so "user control" as the last call shows both that the program was
    // handed to the user and that the exporter has let go of its object.
    ~RecordingApplication() override {
        if (userControl()) r_.calls << QStringLiteral("user control");
    }
    void showSaveAs() override { dialog(QStringLiteral("Save As")); }
    void showPrint() override { dialog(QStringLiteral("Print")); }
    void quit() override {
        // Tells a quit with alerts still on, "quit asking", from one with alerts switched off
        // beforehand, "quit". The flag is read before the base class quits.
        r_.calls << (displayAlerts() ? QStringLiteral("quit asking") : QStringLiteral("quit"));
        Application::quit();
    }

private:
    // A dialog opened while the program is invisible is recorded as "Save As hidden" or "Print
    // hidden", so a plain name in calls proves the program was shown first. The sheet is taken
    // before the throw, so a failed dialog leaves its sheet in the record too.
    void dialog(const QString& name) {
        r_.calls << (visible() ? name : name + QStringLiteral(" hidden"));
        r_.shown = activeSheet();
        if (r_.failDialog) throw spreadsheet::Error(QStringLiteral("the dialog failed"));
    }
    Recording& r_;
};

// On a session, so that the grids' titles and the messages come as the program has them.
class ListExportTest : public PolicySession {
protected:
    void SetUp() override {
        PolicySession::SetUp();
        // The lambda looks at rec each time a program is asked for, so a test can set refuseStart
        // after SetUp. A null pointer stands for a program that does not start.
        spreadsheet::setApplicationSeam([this]() -> std::unique_ptr<spreadsheet::Application> {
            if (rec.refuseStart) return nullptr;
            return std::make_unique<RecordingApplication>(rec);
        });
        // The tests change both of these globals, so the earlier values are kept and put back in
        // TearDown.
        savedMode = gbSelectPolicyMode;
        savedAppMode = gstrAppMode;
    }
    void TearDown() override {
        // The seam captures this fixture and must not outlast it.
        spreadsheet::setApplicationSeam({});
        gbSelectPolicyMode = savedMode;
        gstrAppMode = savedAppMode;
        PolicySession::TearDown();
    }

    Recording rec;
    bool savedMode = false;
    QString savedAppMode;
};

// A list grid with a heading row (and heading column when asked), the titles, and data rows of
// the values given by grid column.
void layGrid(forms::Grid& g, bool headingColumn, const QStringList& titles, const QVector<QMap<int, QString>>& rows) {
    // The row count includes the title row: one data row gives Rows() 2 and none gives 1. Column
    // numbers, in titles and in rows alike, count from the grid's column 0, so a heading column
    // takes number 0.
    g.setFixedRows(1);
    g.setFixedCols(headingColumn ? 1 : 0);
    g.setCols(int(titles.size()));
    g.setRows(int(rows.size()) + 1);
    for (int c = 0; c < titles.size(); ++c) g.setTextMatrix(0, c, titles[c]);
    for (int r = 0; r < rows.size(); ++r)
        for (auto it = rows[r].cbegin(); it != rows[r].cend(); ++it) g.setTextMatrix(r + 1, it.key(), it.value());
}

// 28 titles for grid columns 0 to 27. Column 0 is the heading column and yet holds the policy
// number, so it must reach the sheet as column A.
const QStringList kEnquiryTitles{
    "Policy No.",      "Cert No.",         "Type",           "Policy Inception", "Expiry",         "Premium",
    "Reason",          "Proc. Date",       "Endorsement No.", "Renewal Cert No.", "Product",       "Producer",
    "Insured Name",    "Source Doc No",    "Department",     "Branch",           "Underwriter",    "D&B Number",
    "Manager",         "Manual Endt No",   "Renewal Cnt",    "Limit of Liability/TSI", "Currency", "Sub Branch",
    "Payment Status",  "Last Survey Date", "Producer Grp",   "Producer Type"};
// 30 titles for grid columns 0 to 29. The blank first one belongs to the heading column, which
// stays off the sheet, as do Registration # (14) and Client ID (23), which leaves 27 sheet
// columns.
const QStringList kRenewalTitles{
    "",                "Policy No",         "Renewal Cert No.", "Renew eff date",  "Insured Name",   "Product",
    "Producer",        "Producer Group",    "Producer Type",    "Renewal Status",  "Risk Status",    "Print Status",
    "Claims Indicator", "Total Prem. Amt",  "Registration #",   "Contact No.",     "Certificate No", "Endorsement No.",
    "WIP No",          "WIP Iteration no",  "Reins Complete",   "Record Type Cd ", "Renewal Term Cnt", "Client ID",
    "Total Sum Insured", "Deductible Status", "Hazard Grade",   "Payment Status",  "Last Survey Date", "Language ID"};
// 19 titles with no heading column and nothing left out, so grid column 12 is sheet column M and
// grid column 18 is S.
const QStringList kReinstatementTitles{
    "Policy No.",  "CertNo",          "Endorsement No.", "Renewal Certificate No.", "Expiry", "Cancel", "Product",
    "Producer",    "Insured Name",    "Type",            "Manual Endt No", "Renewal Cnt", "Limit of Liability/TSI",
    "Currency",    "Sub Branch",      "Payment Status",  "Last Survey Date", "Producer Grp", "Producer Type"};

// One screen and mode: how its list is laid out and exported, and the sheet that must come of it.
struct ListCase {
    const char* name;
    // Lays out the list and exports it, with true for Save As and false for Print, and returns the
    // exporter's own result. It runs once for each mode, so it must set up everything it relies
    // on.
    std::function<bool(bool exportList)> run;
    QMap<QString, QString> titles;   // sheet column -> title in row 1
    // A column not listed here must have no number format: checkSheet looks up every column and
    // gets an empty string for those missing.
    QMap<QString, QString> formats;  // sheet column -> number format
    QList<int> right;                // sheet columns aligned right
    // Independent of sheetColumns. The renewal list widens 29 columns for 27 on the sheet, while
    // the enquiry list widens 27 of its 28.
    int widened;                     // sheet columns 1.. given 3 more and an alignment
    int sheetColumns;
    QStringList missing;             // titles the sheet must not show
};

// The widths the copied texts fit, before any format: what every column gets 3 more than.
double fittedWidth(const Worksheet& shown, int col) {
    // Measures one column alone on a fresh sheet that has neither the number formats nor the bold
    // title row. Were the real sheet fitted after formatting, its width could differ from this
    // one.
    Worksheet plain;
    for (int r = 1; r <= shown.lastRow(); ++r) plain.setValue(r, 1, shown.value(r, col));
    plain.autoFitColumns();
    return plain.columnWidth(1);
}

void checkSheet(const ListCase& c, const Worksheet& s) {
    EXPECT_EQ(s.lastCol(), c.sheetColumns);
    EXPECT_TRUE(s.rowBold(1));
    EXPECT_FALSE(s.rowBold(2));
    for (auto it = c.titles.cbegin(); it != c.titles.cend(); ++it)
        EXPECT_EQ(s.value(1, Worksheet::columnNumber(it.key())), it.value()) << it.key().toStdString();
    // Goes two columns past the last one used, to catch formats or widths that spill over. For the
    // renewal list that is columns 28 and 29, which are empty but still widened.
    for (int col = 1; col <= c.sheetColumns + 2; ++col) {
        SCOPED_TRACE(col);
        const QString letters = WorkbookFile::columnName(col);
        EXPECT_EQ(s.column(col).numberFormat, c.formats.value(letters));
        // A widened column is aligned left unless it is listed in right. The others keep general
        // alignment, and their width is the fitted one, or the default where the sheet has no
        // column. In the enquiry list, column 28 (AB) has the format 00 but no extra width.
        if (col <= c.widened) {
            EXPECT_DOUBLE_EQ(s.columnWidth(col), fittedWidth(s, col) + 3);
            EXPECT_EQ(s.column(col).align, c.right.contains(col) ? HAlign::Right : HAlign::Left);
        } else {
            EXPECT_DOUBLE_EQ(s.columnWidth(col), col <= c.sheetColumns ? fittedWidth(s, col) : Worksheet::kDefaultWidth);
            EXPECT_EQ(s.column(col).align, HAlign::General);
        }
    }
    // Looks through the whole title row, so a column that should be left out is found wherever it
    // might have landed.
    for (int col = 1; col <= s.lastCol(); ++col) EXPECT_FALSE(c.missing.contains(s.value(1, col))) << col;
    const spreadsheet::PageSetup& p = s.pageSetup();
    EXPECT_TRUE(p.landscape);
    // A fixed zoom and fitting to a page width exclude each other, so zoom has to be off for the
    // one-page width to count. The print titles repeat row 1 on each page.
    EXPECT_FALSE(p.zoom);
    EXPECT_EQ(p.fitToPagesWide, 1);
    EXPECT_DOUBLE_EQ(p.leftMargin, 36);
    EXPECT_DOUBLE_EQ(p.rightMargin, 36);
    EXPECT_DOUBLE_EQ(p.topMargin, 72);
    EXPECT_DOUBLE_EQ(p.bottomMargin, 72);
    EXPECT_EQ(p.printTitleRows, "$1:$1");
}

TEST_F(ListExportTest, EachListReachesTheDialogFormattedForItsScreenAndMode) {
    SelectScreen policy;
    SelectScreen enquiry(QStringLiteral("frmEnquiryPolicySelect"));
    forms::Grid renewal, reinstatement;
    gstrAppMode = QStringLiteral("NB");

    // The lambdas hold the screens and grids above by reference, so those must live until the loop
    // below has finished.
    const QVector<ListCase> cases = {
        {"policy list",
         [&](bool e) {
             // ExportPolicyList serves two lists on the same screen. This flag tells them apart,
             // and it has to agree with the layout set on the next line.
             gbSelectPolicyMode = true;
             SetPolicyGridLayout(policy);
             // Unlike setRows in layGrid, this count leaves out the title row: 2 gives data rows 1
             // and 2. Grid columns go straight across here, so 0 becomes A, 3 becomes D and 15
             // becomes P.
             policy.grid.setMaxRows(2);
             policy.grid.setTextMatrix(1, 0, "1234567");
             policy.grid.setTextMatrix(1, 3, "12/29/2026 2:05:09 PM");
             policy.grid.setTextMatrix(1, 15, "1,500,000.00");
             policy.grid.setTextMatrix(2, 0, "P000042");
             return ExportPolicyList(policy, e);
         },
         {{"A", "Policy No."}, {"D", "Proc. Date"}, {"E", "Endorsement No."}, {"F", "Renewal Certificate No."},
          {"P", "Limit of Liability/TSI"}, {"R", "Sub Branch"}},
         {{"A", "0000000000"}, {"D", "MM/DD/YYYY hh:mm:ss AM/PM"}, {"E", "0000000000"}, {"F", "000000"},
          {"P", "#,##0.00"}, {"R", "00"}},
         {16},
         21,
         22,
         {}},
        {"WIP list",
         [&](bool e) {
             // The Type column stays off the sheet, so the columns after it move one letter to the
             // left: the limit in grid column 12 belongs under L, not M.
             gbSelectPolicyMode = false;
             SetWipGridLayout(policy);
             policy.grid.setMaxRows(1);
             policy.grid.setTextMatrix(1, 0, "88001");
             policy.grid.setTextMatrix(1, 9, "NB");
             policy.grid.setTextMatrix(1, 12, "250,000.00");
             return ExportPolicyList(policy, e);
         },
         {{"A", "WIP No."}, {"C", "Policy No."}, {"L", "Limit of Liability/TSI"}, {"N", "Sub Branch"}},
         {{"A", "0000000000"}, {"C", "0000000000"}, {"L", "#,##0.00"}, {"N", "00"}},
         {12},
         18,
         18,
         {"Type"}},
        {"enquiry list",
         [&](bool e) {
             // The heading column is exported in this list, so grid column 5 is F and grid column
             // 21 is V.
             layGrid(enquiry.grid, true, kEnquiryTitles, {{{0, "1234567"}, {5, "1,200.50"}, {21, "900,000.00"}}});
             return ExportPolicyList(enquiry, e);
         },
         {{"A", "Policy No."}, {"F", "Premium"}, {"H", "Proc. Date"}, {"I", "Endorsement No."},
          {"J", "Renewal Cert No."}, {"V", "Limit of Liability/TSI"}, {"AB", "Producer Type"}},
         {{"A", "0000000000"}, {"F", "#,##0.00"}, {"H", "MM/DD/YYYY hh:mm:ss AM/PM"}, {"I", "0000000000"},
          {"J", "000000"}, {"V", "#,##0.00"}, {"AB", "00"}},
         {6, 22},
         27,
         28,
         {}},
        {"renewal review list",
         [&](bool e) {
             // With the heading column gone, grid column 1 is A. Each left-out column shifts the
             // rest once more: Contact No. goes from 15 to N, the 14th, and Total Sum Insured from
             // 24 to V, the 22nd. Columns 14 and 23 are given values so that there is something to
             // leave out.
             layGrid(renewal, true, kRenewalTitles, {{{1, "1234567"}, {14, "REG-1"}, {23, "8000005"}, {29, "1"}}});
             return ExportRenewalReviewList(renewal, e);
         },
         {{"A", "Policy No"}, {"M", "Total Prem. Amt"}, {"N", "Contact No."}, {"V", "Total Sum Insured"},
          {"AA", "Language ID"}},
         {{"M", "#,##0.00"}, {"V", "#,##0.00"}, {"A", "0000000000"}, {"P", "0000000000"}, {"Q", "0000000000"},
          {"B", "000000"}, {"E", "000000"}},
         {13, 18, 21, 22},
         29,
         27,
         {"Registration #", "Client ID"}},
        {"reinstatement list",
         [&](bool e) {
             layGrid(reinstatement, false, kReinstatementTitles, {{{0, "1234567"}, {12, "75,000.00"}, {14, "3"}}});
             return ExportReinstatementList(reinstatement, e);
         },
         {{"A", "Policy No."}, {"C", "Endorsement No."}, {"D", "Renewal Certificate No."},
          {"M", "Limit of Liability/TSI"}, {"O", "Sub Branch"}, {"S", "Producer Type"}},
         {{"A", "0000000000"}, {"C", "0000000000"}, {"D", "000000"}, {"M", "#,##0.00"}, {"O", "00"}},
         {13},
         19,
         19,
         {}},
    };
    for (const ListCase& c : cases) {
        for (const bool exportList : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (exportList ? " exported" : " printed"));
            // calls is appended to, so without a fresh record the second mode would still show the
            // dialog of the first.
            rec = Recording();
            ASSERT_TRUE(c.run(exportList));
            const QString dialog = exportList ? QStringLiteral("Save As") : QStringLiteral("Print");
            // The dialog opened on a visible program that was then left to the user, with no quit
            // in between.
            EXPECT_EQ(rec.calls, (QStringList{dialog, "user control"}));
            ASSERT_TRUE(rec.shown);
            checkSheet(c, *rec.shown);
            EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(u'|').toStdString();
        }
    }
}

TEST_F(ListExportTest, FailuresQuitTheProgramWithoutAQuestionAndSay12059) {
    forms::Grid grid;
    layGrid(grid, false, kReinstatementTitles, {{{0, "1234567"}}});
    // A position away from the start, so that the checks at the end notice an export that moves
    // the grid's current cell and doesn't put it back.
    grid.setRow(1);
    grid.setCol(4);
    const struct {
        const char* name;
        bool refuseStart;
        bool failDialog;
        QStringList calls;
    } cases[] = {
        {"the program does not start", true, false, {}},
        {"its dialog fails", false, true, {"Save As", "quit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fresh record clears both failure flags, so they are set after it.
        rec = Recording();
        rec.refuseStart = c.refuseStart;
        rec.failDialog = c.failDialog;
        boxes->clear();
        EXPECT_FALSE(ExportReinstatementList(grid, true));
        // Without a program there is nothing to record, not even a quit. After a failed dialog the
        // list must end with "quit": "quit asking" would mean alerts were still on, and a further
        // "user control" that the program had also been handed over.
        EXPECT_EQ(rec.calls, c.calls);
        // Stops here if there is no box, since the lines below index the first one.
        ASSERT_EQ(boxes->boxes().size(), 1);
        EXPECT_EQ(boxes->boxes()[0].text, GetMessageText(12059));
        EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbExclamation);
        EXPECT_EQ(boxes->boxes()[0].title, forms::defaultTitle());
        // Without this, an empty message in the box would match an empty message text and the
        // check above would prove nothing.
        EXPECT_FALSE(GetMessageText(12059).isEmpty());
        // The screen's list is as it was.
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), 4);
        EXPECT_EQ(grid.Rows(), 2);
    }
}

TEST_F(ListExportTest, AListOfTheTitleRowAloneExportsThatRow) {
    SelectScreen policy;
    gbSelectPolicyMode = true;
    gstrAppMode = QStringLiteral("NB");
    SetPolicyGridLayout(policy);
    // No data rows, so the title row alone is left. For the renewal grid the empty row list does
    // the same, with Rows() 1.
    policy.grid.setMaxRows(0);
    forms::Grid renewal;
    layGrid(renewal, true, kRenewalTitles, {});

    // One case exports and the other prints, so both modes meet the empty list. The renewal case
    // expects "Policy No" in the first cell, which shows that the blank heading column is dropped
    // even when there are no data rows.
    const struct {
        std::function<bool()> run;
        QString firstTitle;
    } cases[] = {{[&] { return ExportPolicyList(policy, true); }, "Policy No."},
                 {[&] { return ExportRenewalReviewList(renewal, false); }, "Policy No"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstTitle.toStdString());
        rec = Recording();
        EXPECT_TRUE(c.run());
        ASSERT_TRUE(rec.shown);
        EXPECT_EQ(rec.shown->lastRow(), 1);
        EXPECT_EQ(rec.shown->value(1, 1), c.firstTitle);
        EXPECT_TRUE(rec.shown->rowBold(1));
        EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(u'|').toStdString();
    }
}

// The real program: the file the user names in its Save As dialog.
TEST_F(ListExportTest, TheSavedWorkbookHoldsTheListAsShown) {
    // Takes out the recording program, so the export runs on the real one and writes a file.
    spreadsheet::setApplicationSeam({});
    QTemporaryDir dir;
    const QString path = dir.filePath("renewals.xlsx");
    forms::Grid renewal;
    layGrid(renewal, true, kRenewalTitles,
            {{{1, "1234567"}, {2, "42"}, {5, "PRP01"}, {13, "12,345.6"}, {14, "REG-1"}, {23, "8000005"}, {29, "EN"}}});
    // Queued before the export, because the Save As dialog takes its answer from here while the
    // export is still running.
    boxes->queueInput(path);
    ASSERT_TRUE(ExportRenewalReviewList(renewal, true));

    const WorkbookFile f(path);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.row(1).mid(0, 3), (QStringList{"Policy No", "Renewal Cert No.", "Renew eff date"}));
    EXPECT_EQ(f.cell("AA1").value, "Language ID");
    EXPECT_TRUE(f.cell("M1").bold);
    // The text "1234567" has become a number, and the ten-digit format shows it as 0001234567. In
    // the same way "42" in B2 appears as 000042.
    EXPECT_EQ(f.cell("A2").format, "0000000000");
    EXPECT_TRUE(f.cell("A2").number);
    EXPECT_EQ(f.cell("B2").format, "000000");
    EXPECT_EQ(f.cell("E2").value, "PRP01");  // a text stays a text under a number format
    EXPECT_EQ(f.cell("M2").format, "#,##0.00");
    EXPECT_EQ(f.cell("M2").align, "right");
    EXPECT_EQ(f.cell("AA2").value, "EN");
    // Searches every cell of the file, because the values of the two left-out columns must be
    // absent and not just in a column that is hidden.
    for (auto it = f.cells().cbegin(); it != f.cells().cend(); ++it) {
        EXPECT_NE(it->value, "REG-1") << it.key().toStdString();  // the hidden columns
        EXPECT_NE(it->value, "8000005") << it.key().toStdString();
    }
    ExpectListPageSetUp(f);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
