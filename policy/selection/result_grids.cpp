#include "policy/selection/result_grids.h"

#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/restrictions.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "policy/selection/selection_screen.h"

#include <algorithm>

namespace koru {

namespace {

// Up to this many rows the grid grows with its list; from it on it scrolls.
constexpr int kRowsShownInFull = 12;
constexpr int kEmptyGridTwips = 595;
constexpr int kPolicyRowGapTwips = 10;
constexpr int kProductDescriptionWidth = 50;
constexpr qint32 kRedBgr = 0x0000FF;

// A column's caption and its width: a sample text measured in the screen's font, or twips.
struct Column {
    const char* caption;
    const char* sample;
    int twips;
};

constexpr Column kPolicyColumns[] = {
    {"Policy No.", "888888888888", 0},
    {"CertNo", "888888888888", 0},
    {"Type", "#######", 0},
    {"Proc. Date", "22/22/1992", 0},
    {"Endorsement No.", "88888888888", 0},
    {"Renewal Certificate No.", "888888", 0},
    {"Effective Date", "22/22/1992", 0},
    {"Expiry", "22/22/1992", 0},
    {"Product", nullptr, 1725},
    {"Producer", nullptr, 1455},
    {"Insured Name", nullptr, 1575},
    {"Source Doc No", nullptr, 2575},
    {"Premium", "#######.##", 0},  // only in an enquiry
    {"Reason", nullptr, 2575},
};
constexpr int kPremiumEntry = 12;

constexpr Column kWipColumns[] = {
    {"WIP No.", "888888888888", 0}, {"Iteration No.", nullptr, 1000}, {"Policy No.", nullptr, 885},
    {"Status Cd", nullptr, 1000},   {"Expiry", nullptr, 1020},        {"Product", nullptr, 1785},
    {"Producer", nullptr, 1290},    {"Insured Name", nullptr, 1395},  {"Add", nullptr, 1700},
    {"Type", nullptr, 0},
};

// The columns both lists end with, from nine consecutive result columns.
constexpr Column kTrailingColumns[] = {
    {"Manual Endt No", nullptr, 1455},
    {"Renewal Cnt", nullptr, 1455},             // aligned right
    {"Limit of Liability/TSI", nullptr, 1910},  // aligned right
    {"Currency", nullptr, 1655},
    {"Sub Branch", nullptr, 1455},
    {"Payment Status", nullptr, 1455},
    {"Last Survey Date", nullptr, 1655},
    {"Producer Grp", nullptr, 1455},
    {"Producer Type", nullptr, 1455},
};

bool enquiry() { return TrimBlanks(gstrAppMode) == u"QS"; }

void setColumn(PolicySelectScreen& screen, int col, const Column& c) {
    forms::Grid& grid = screen.grdPolicySelect();
    // A cell draws its text inside margins: a column only as wide as its sample text would cut the
    // sample short ("01/01/2...").
    const QString sample = QString::fromLatin1(c.sample);
    grid.setColWidth(col, c.sample ? std::max(screen.TextWidth(sample), grid.CellTextWidth(sample)) : c.twips);
    grid.setTextMatrix(0, col, TranslateLabel(QString::fromLatin1(c.caption)));
}

// A column of the current row of the open result, counted from 1, trimmed.
QString field(int column) { return TrimBlanks(SqlData(giDBConn, qint16(column))); }
QString dateField(int column) { return FormatServerDate(field(column)); }
// The "Standard" text of an amount; a text that is no amount is shown as it came.
QString amountField(int column) {
    const QString value = field(column);
    const std::optional<Currency> amount = AmountOf(value);  // read in the workstation's marks
    return amount ? standardNumber(*amount) : value;
}

bool rowPasses(int value1, int value2, int list1Value, int list2Value) {
    return RowPassesUserRestrictions(gstrUserRestrict1, gstrUserRestrict2, gstrUserRestrict3, gcolUserRestrictList1,
                                     gcolUserRestrictList2, field(value1), field(value2), field(list1Value),
                                     field(list2Value), QString(), QString());
}

// The trailing cells of a row, read from the result column that holds the first of them.
QStringList trailingCells(int first) {
    return {field(first),     field(first + 1),     amountField(first + 2), field(first + 3), field(first + 4),
            field(first + 5), dateField(first + 6), field(first + 7),       field(first + 8)};
}

// Writes the row's cells from column 0 on, the trailing ones last, and aligns Renewal Cnt and
// the limit to the right.
void writeRow(forms::Grid& grid, int row, QStringList cells, int firstTrailing) {
    const int trailingAt = int(cells.size());
    cells << trailingCells(firstTrailing);
    for (int col = 0; col < cells.size(); ++col) grid.setTextMatrix(row, col, cells[col]);
    for (int col : {trailingAt + 1, trailingAt + 2}) grid.setCellHAlign(row, col, forms::Grid::HAlignRight);
}

void setTrailingColumns(PolicySelectScreen& screen, int col) {
    for (const Column& c : kTrailingColumns) setColumn(screen, col++, c);
}

void setScrollBarsFor(forms::Grid& grid) {
    grid.setScrollBars(grid.MaxRows() >= kRowsShownInFull ? forms::Grid::ScrollBarsBoth
                                                          : forms::Grid::ScrollBarsHorizontal);
}

}  // namespace

void SetPolicyGridLayout(PolicySelectScreen& screen) {
    const bool qs = enquiry();
    screen.grdPolicySelect().setMaxCols(qs ? 22 : 21);
    int col = 0;
    for (int i = 0; i < int(std::size(kPolicyColumns)); ++i)
        if (qs || i != kPremiumEntry) setColumn(screen, col++, kPolicyColumns[i]);
    setTrailingColumns(screen, col);
}

void SetWipGridLayout(PolicySelectScreen& screen) {
    screen.grdPolicySelect().setMaxCols(18);
    for (int col = 0; col < int(std::size(kWipColumns)); ++col) setColumn(screen, col, kWipColumns[col]);
    setTrailingColumns(screen, int(std::size(kWipColumns)));
}

void FillPolicySelectGrid(PolicySelectScreen& screen) {
    if (field(1).isEmpty()) return;
    forms::Grid& grid = screen.grdPolicySelect();
    const bool qs = enquiry();
    grid.setMaxRows(giPolSelectRowCount);
    grid.setHeight((grid.RowHeight(1) + kPolicyRowGapTwips) * grid.MaxRows() + kEmptyGridTwips);
    grid.setScrollBars(forms::Grid::ScrollBarsNone);
    do {
        if (!rowPasses(29, 30, 26, 9)) continue;
        const int row = grid.MaxRows() + 1;
        grid.setMaxRows(row);
        giPolSelectRowCount = row;
        // The product code starts at character 51, where the reason column reads it back.
        QStringList cells{field(1),
                          field(2),
                          QString(),
                          dateField(15),
                          field(4),
                          field(3),
                          dateField(18),
                          dateField(14),
                          field(10).leftJustified(kProductDescriptionWidth, u' ', true) + field(9),
                          field(12) + u' ' + field(13),
                          field(5) + u' ' + field(6),
                          field(8)};
        if (qs) cells << amountField(16);
        cells << QString();
        writeRow(grid, row, cells, 19);
        if (row < kRowsShownInFull) grid.setHeight(grid.Height() + grid.RowHeight(1) + kPolicyRowGapTwips);
    } while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS);
    setScrollBarsFor(grid);
}

void FillWipSelectGrid(PolicySelectScreen& screen) {
    if (field(1).isEmpty()) return;
    forms::Grid& grid = screen.grdPolicySelect();
    grid.setMaxRows(0);
    grid.setHeight(kEmptyGridTwips);
    grid.setScrollBars(forms::Grid::ScrollBarsNone);
    do {
        if (!rowPasses(32, 33, 30, 7)) continue;
        const int row = grid.MaxRows() + 1;
        grid.setMaxRows(row);
        const QString status = field(19);
        const QString insuredPart = field(12).isEmpty() ? field(13) : field(12);
        writeRow(grid, row,
                 {field(1), field(2), field(3), status, dateField(10), field(8), field(17) + u' ' + field(18),
                  field(11) + u' ' + insuredPart, field(15), field(34)},
                 23);
        if (row < kRowsShownInFull) grid.setHeight(grid.Height() + grid.RowHeight(1));
        if (status.toUpper().endsWith(u'W')) grid.setCellBackColor(row, -1, kRedBgr);
    } while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS);
    setScrollBarsFor(grid);
}

QString WipRowTransactionType(const forms::Grid& grid, int row) {
    constexpr int kStatusCol = 3;
    constexpr int kTypeCol = 9;
    const QString type = TrimBlanks(grid.TextMatrix(row, kTypeCol));
    return type.isEmpty() ? TrimBlanks(grid.TextMatrix(row, kStatusCol)) : type;
}

}  // namespace koru
