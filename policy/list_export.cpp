#include "policy/list_export.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "common/ui/progress.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/spreadsheet/workbook.h"
#include "policy/selection_grid_screen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <vector>

namespace koru {

namespace {

constexpr qint32 kMsgListNotExported = 12059;

constexpr const char* kPolicyNo = "0000000000";
constexpr const char* kCertificateNo = "000000";
constexpr const char* kAmount = "#,##0.00";
constexpr const char* kTwoDigits = "00";
constexpr const char* kDateTime = "MM/DD/YYYY hh:mm:ss AM/PM";

struct ColumnFormat {
    const char* columns;
    const char* format;
};

// How one list goes onto the sheet once its cells are copied.
struct ListLayout {
    std::vector<const char*> deletions;  // in this order, each shifting the rest left
    std::vector<ColumnFormat> formats;
    std::vector<int> rightAligned;       // sheet columns after the deletions
};

// The grid cells copied: rows 0..lastRow and columns firstCol..lastCol, grid column firstCol on
// sheet column 1. The progress after row r is r / progressOf; sheet columns 1..widened get 3 more.
struct GridRange {
    int lastRow = 0;
    int firstCol = 0;
    int lastCol = 0;
    int progressOf = 0;
    int widened = 0;
};

const ListLayout kPolicyLayout{{},
                               {{"A:A", kPolicyNo},
                                {"D:D", kDateTime},
                                {"E:E", kPolicyNo},
                                {"F:F", kCertificateNo},
                                {"P:P", kAmount},
                                {"R:R", kTwoDigits}},
                               {16}};
// The WIP grid's Type column has no width on the screen: the sheet leaves it out too.
const ListLayout kWipLayout{{"J:J"},
                            {{"A:A", kPolicyNo}, {"C:C", kPolicyNo}, {"L:L", kAmount}, {"N:N", kTwoDigits}},
                            {12}};
const ListLayout kEnquiryLayout{{},
                                {{"A:A", kPolicyNo},
                                 {"F:F", kAmount},
                                 {"H:H", kDateTime},
                                 {"I:I", kPolicyNo},
                                 {"J:J", kCertificateNo},
                                 {"V:V", kAmount},
                                 {"AB:AB", kTwoDigits}},
                                {6, 22}};
// Registration # and, once it is gone, Client ID: the two columns the review grid hides.
const ListLayout kRenewalLayout{{"N:N", "V:V"},
                                {{"M:M", kAmount},
                                 {"V:V", kAmount},
                                 {"A:A", kPolicyNo},
                                 {"P:P", kPolicyNo},
                                 {"Q:Q", kPolicyNo},
                                 {"B:B", kCertificateNo},
                                 {"E:E", kCertificateNo}},
                                {13, 18, 21, 22}};
const ListLayout kReinstatementLayout{{},
                                      {{"A:A", kPolicyNo},
                                       {"C:C", kPolicyNo},
                                       {"D:D", kCertificateNo},
                                       {"M:M", kAmount},
                                       {"O:O", kTwoDigits}},
                                      {13}};

qint16 percentDone(int row, int of) {
    if (of <= 0) return 100;  // a list of the title row alone is done once that row is copied
    return qint16(std::lround(100.0 * row / of));
}

void copyGrid(const forms::Grid& grid, const GridRange& range, spreadsheet::Worksheet& sheet) {
    for (int r = 0; r <= range.lastRow; ++r) {
        for (int c = range.firstCol; c <= range.lastCol; ++c)
            sheet.setValue(r + 1, c - range.firstCol + 1, grid.TextMatrix(r, c));
        SetProgressPercent(percentDone(r, range.progressOf));
    }
    // Once, not after every cell: only the final widths show.
    sheet.autoFitColumns();
}

void formatSheet(spreadsheet::Worksheet& sheet, const GridRange& range, const ListLayout& layout) {
    using spreadsheet::HAlign;
    for (const char* columns : layout.deletions) sheet.deleteColumns(QString::fromLatin1(columns));
    sheet.setRowBold(1);
    for (const ColumnFormat& f : layout.formats)
        sheet.setNumberFormat(QString::fromLatin1(f.columns), QString::fromLatin1(f.format));
    for (int i = 1; i <= range.widened; ++i) {
        sheet.setColumnWidth(i, sheet.columnWidth(i) + 3);
        const bool right = std::find(layout.rightAligned.begin(), layout.rightAligned.end(), i) != layout.rightAligned.end();
        sheet.setHorizontalAlignment(i, right ? HAlign::Right : HAlign::Left);
    }
    spreadsheet::PageSetup& page = sheet.pageSetup();
    page.landscape = true;
    page.zoom = false;
    page.fitToPagesWide = 1;
    page.leftMargin = page.rightMargin = spreadsheet::Worksheet::inchesToPoints(0.5);
    page.topMargin = page.bottomMargin = spreadsheet::Worksheet::inchesToPoints(1);
    page.printTitleRows = spreadsheet::Worksheet::rowAddress(1);
}

bool exportGrid(const forms::Grid& grid, const GridRange& range, const ListLayout& layout, bool exportList) {
    std::unique_ptr<spreadsheet::Application> app;
    try {
        app = spreadsheet::StartApplication();
        spreadsheet::Worksheet& sheet = app->addWorkbook(1);
        {
            forms::HourglassPointer hourglass;
            SetProgressCaption(QStringLiteral("Exporting..."));
            ShowProgress();
            copyGrid(grid, range, sheet);
            formatSheet(sheet, range, layout);
            CloseProgress();
        }
        app->setVisible(true);
        if (exportList) app->showSaveAs();
        else app->showPrint();
        app->setUserControl(true);
        return true;
    } catch (const std::exception&) {
        CloseProgress();
        if (app) {
            app->setDisplayAlerts(false);
            app->quit();
        }
        forms::MsgBox(GetMessageText(kMsgListNotExported), forms::vbExclamation);
        return false;
    }
}

}  // namespace

bool ExportPolicyList(SelectionGridScreen& form, bool exportList) {
    const forms::Grid& grid = form.grdPolicySelect();
    const GridRange range{grid.MaxRows(), 0, grid.MaxCols(), grid.MaxRows(), grid.MaxCols()};
    const ListLayout& layout = form.isEnquiryScreen() ? kEnquiryLayout : gbSelectPolicyMode ? kPolicyLayout : kWipLayout;
    return exportGrid(grid, range, layout, exportList);
}

bool ExportRenewalReviewList(const forms::Grid& SprRenew, bool exportList) {
    const GridRange range{SprRenew.MaxRows(), 1, SprRenew.MaxCols(), SprRenew.MaxRows(), SprRenew.MaxCols()};
    return exportGrid(SprRenew, range, kRenewalLayout, exportList);
}

bool ExportReinstatementList(const forms::Grid& grdPolicySelect, bool exportList) {
    const forms::Grid& g = grdPolicySelect;
    const GridRange range{g.Rows() - 1, 0, g.Cols() - 1, g.Rows(), g.Cols()};
    return exportGrid(g, range, kReinstatementLayout, exportList);
}

}  // namespace koru
