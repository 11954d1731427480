#pragma once
// The rating screen's controls that the worksheet routines set (load, checks, screen state,
// quotes). frmNewRate implements it; the routines reach the one loaded instance through
// ratingScreen(), and tests install a fixture of their own in its place.

#include <QPixmap>
#include <QString>

class QAction;
class QLabel;
class QPushButton;
class QWidget;

namespace koru {

namespace forms {
class Grid;
}

class RatingScreen {
public:
    virtual ~RatingScreen() = default;

    // The window itself (caption, handle, placement of the tooltip).
    virtual QWidget* ratingForm() = 0;
    // A command button by its control name ("cmdOK", "cmdAdd", "cmdDelete", "cmdReins",
    // "cmdRate", "cmdInflation", "cmdCommission", "cmdDisSurch", "cmdEndorse", "cmdPremSumm",
    // "cmdCoinsurance"); null for any other name.
    virtual QPushButton* ratingButton(const QString& name) = 0;
    // The toolbar tool mirroring a button, 1 to 8 (see kRatingToolButtons); null otherwise.
    virtual QAction* ratingTool(int index) = 0;
    // "mnuIssueQuote" or "mnuQuoteDetails"; null for any other name.
    virtual QAction* ratingMenu(const QString& name) = 0;
    virtual QLabel* lblUnderwStatus() = 0;
    virtual QLabel* picToolTip() = 0;
    virtual forms::Grid* sprRating() = 0;
    virtual QPixmap imgFail() const = 0;
    // The source-system id of the work, taken from gstrSrcSysID when the screen loads.
    virtual QString strTransTypeDurl() const = 0;
    // Stores the limits of the worksheet cell (column 6 of that spread row) as the row in hand's
    // liability limit; a detail screen that puts limits into the worksheet calls it. A stand-in
    // keeps nothing.
    virtual void sAddLiabLimit(int col, int row) { (void)col, (void)row; }
};

// The buttons the toolbar mirrors, by tool index 1 to 8 (index 0 is empty).
inline constexpr const char* kRatingToolButtons[9] = {
    "",           "cmdInflation", "cmdCommission", "cmdDisSurch",   "cmdRate",
    "cmdEndorse", "cmdReins",     "cmdPremSumm",   "cmdCoinsurance"};

// The installed fixture, else the loaded frmNewRate; null while neither is there.
RatingScreen* ratingScreen();
// Puts a stand-in in the rating screen's place (null takes it away); answers the one before.
RatingScreen* installRatingScreen(RatingScreen* screen);

}  // namespace koru
