#pragma once
// The search of the reinstatement screen: its command text from the screen's own boxes, the
// question before a new search replaces the list, and the list of cancelled policies the user may
// reinstate, rows the user's data restrictions exclude left out.

#include <QString>

namespace koru {

// What the routines use of the reinstatement screen (frmReinstatement): its search boxes, its
// plain result grid (row 0 the captions, 19 columns) and its list buttons.
class ReinstatementScreen {
public:
    enum class ScrollBars { None, Horizontal, Both };
    virtual ~ReinstatementScreen() = default;
    virtual QString policyNoText() = 0;
    virtual QString certificateNoText() = 0;
    virtual QString userIdText() = 0;
    virtual QString cellText(int row, int col) = 0;
    virtual void setCellText(int row, int col, const QString& text) = 0;
    virtual int rowCount() = 0;
    virtual void setRowCount(int rows) = 0;
    virtual void setFixedRows(int rows) = 0;
    virtual int gridHeight() = 0;  // twips
    virtual void setGridHeight(int twips) = 0;
    virtual int rowHeight(int row) = 0;  // twips
    virtual void setColumnRightAligned(int col) = 0;
    virtual void setScrollBars(ScrollBars bars) = 0;
    virtual void setListButtonsEnabled(bool enabled) = 0;  // Print List and Export List
};

// The grid's height with only its caption row.
inline constexpr int kReinstatementGridHeight = 495;

// The policy-mode search of transaction type "IS" on the screen's number, user and certificate;
// empty when no criterion is filled.
QString CreateReinstatementSearchSQL(ReinstatementScreen& screen);
// True when nothing is listed or the user lets the list go (message 133).
bool ConfirmReinstatementListReplace(ReinstatementScreen& screen);
// True when the search gave at least one row (also when every row was then left out).
bool SearchReinstatementPolicies(ReinstatementScreen& screen);
// Fills the grid from the open result, positioned on its first row; a first row without a policy
// number leaves the grid as it was.
void FillReinstatementGrid(ReinstatementScreen& screen);

}  // namespace koru
