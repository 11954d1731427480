#pragma once
// The rating worksheet on the rating screen's spread: fourteen columns, what each cell of a row's
// line says, which cells take typing, their colours, the lines hidden under collapsed rows and
// deleted rows, the pictures of column 1, and deferred updating for bulk changes.
// Spread row line + 1 shows display line `line`; row 0 holds the headings. Nothing is drawn
// while no spread is attached.

#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace koru {

// Colours as 0x00BBGGRR.
inline constexpr qint32 kGridWhite = 0xFFFFFF;
inline constexpr qint32 kGridBlack = 0x000000;
inline constexpr qint32 kGridRed = 0x0000FF;
inline constexpr qint32 kGridBlue = 0xFF0000;
inline constexpr qint32 kGridGreen = 0x008000;
inline constexpr qint32 kGridYellow = 0x00FFFF;
inline constexpr qint32 kGridLightGrey = 0xC0C0C0;

inline constexpr int kGridColumns = 14;

// The pictures of column 1, lent by the rating screen: a collapsed row, a deleted row, and the
// row under the minimum premium (placed by the screen itself; the display leaves it alone).
struct GridPictures {
    QPixmap collapsed;
    QPixmap deleted;
    QPixmap underMinimum;
};
void GridSetPictures(const GridPictures& pictures);

void GridSetup();
void GridGetRatingLabels();
// The heading texts by column (0 to 14), as GridGetRatingLabels left them.
QStringList GridHeadings();
// The worksheet's label of a level ("L", "S", "R", "C"): its heading, or the plain English word
// while the headings are not read; empty for any other level.
QString GridLevelLabel(const QString& level);
// A button's caption for a command on a level: the command ("&Add", "&Copy") and the level's
// label, "&Add Location" in English; in another language the command's translation before the
// label, with the command's access key after them ("添加地址(&A)").
QString GridLevelCommand(const QString& command, const QString& level);
// A coverage whose premium is the one the user typed (where its element takes one), not rated.
bool GridPremiumTyped(const GridRow& row);
qint16 GridSetRowCells(const GridRow& row);
qint16 GridRefreshRow(const GridRow& row);
// Redraws every line; a line other than 0 becomes the active one.
qint16 GridRefresh(qint16 line);
QVariant GridRefreshPremiums();
void GridRollRefresh();
QVariant GridHideChildren(qint16 line);
QVariant GridUnhideChildren(qint16 line);
qint16 GridRollLocations();
void GridCellColor(qint32 fore, qint32 back);
// On suspends totals and redraws; off again runs the totals once. Returns the new state.
bool GridDeferUpdate(bool on);
bool GridUpdateDeferred();
// Off without the totals run (the save has just written what the totals would show).
void GridEndDeferral();
qint16 GridShowDeleted(bool show);
bool GridDeletedShown();
// The cell a drill-down opened for in-place editing (spread row and column; 0, 0 for none),
// ended by GridRefreshEditedCell.
void GridSetPendingCell(qint16 row, qint16 col);
void GridGetPendingCell(qint16& row, qint16& col);
void GridRefreshEditedCell();
// "1,000.00", then "/" and the aggregate when not 0, then "/" and the other limit when not 0;
// every amount times the factor (the company's share) first.
QString GridLimitsText(const GridRow& row, Currency factor = Currency::fromUnits(Currency::kScale));

// The row store's display hooks, filled with the routines above and the totals.
GridDisplayHooks GridStandardHooks();
// Back to the start: not deferred, deleted rows not shown, no pending cell, no pictures.
void GridResetDisplay();

}  // namespace koru
