#pragma once
// The rating screen's state: its caption by transaction, the Add and Delete buttons for the row
// in hand, the command buttons with their toolbar twins, the underwriting status, and the
// tooltip that explains a worksheet cell. Every routine reaches the screen through ratingScreen()
// and does nothing while no rating screen is there.

#include "worksheet/gridrow.h"

#include <QString>
#include <QVariant>

class QLabel;
class QWidget;

namespace koru {

namespace forms {
class Grid;
}

// The underwriting decision of the policy in work after rating: 1 ACCEPT, 2 REFER, 3 DECLINE.
inline qint32 glUWDecision = 0;
// A tooltip is showing (or the last right-click fell on the heading line): no other is placed
// until the screen clears it.
inline bool gbToolTipShown = false;

// Underwriting decisions as glUWDecision holds them.
inline constexpr qint32 kUWAccept = 1;
inline constexpr qint32 kUWRefer = 2;
inline constexpr qint32 kUWDecline = 3;

// Installs the rating screen's button and quote-menu switches (setRatingScreenHooks), acting on
// whatever ratingScreen() answers when they are called.
void InstallRatingScreenHooks();

// The caption of the rating screen by transaction type and, in enquiry, by record type.
void SetRatingCaption(QWidget* form);

// Add and Delete for the worksheet row in hand (the location screens pass gGridRow).
void UpdateButtons(const GridRow& row);

// The server's underwriting status after rating, into the status label and glUWDecision.
void LoadUnderwritingStatus();
// At load: the general information's policy status into the status label (China offices only).
qint16 ShowPolicyStatusLabel();

// The text a cell's tooltip shows, by worksheet column (row: the spread row). 0 done, 2003 for
// a blank text (left as it was), 1000 after the internal-error box.
QVariant GridFormatCellValue(QString& text, int column, int row);
// Shows the tooltip of the cell under (x, y), twips from the spread's inner top-left corner,
// in picture over that cell; 0 or 1000.
qint16 GridPlaceToolTip(forms::Grid* spread, QLabel* picture, float x, float y);

}  // namespace koru
