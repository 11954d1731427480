#pragma once
// The quick quotes (non-binding indications) in work, listed on the WIP selection screen in
// place of its ordinary WIPs.

#include <QString>

namespace koru {

namespace forms {
class Grid;
}

// What the list needs of the selection screen: its user filter, its result grid and the grid
// services of the selection (restrictions of the login user, the WIP fill, the reason column).
class QuickQuoteWipScreen {
public:
    virtual ~QuickQuoteWipScreen() = default;
    virtual QString userIdText() const = 0;  // the text of cmbUserID
    virtual forms::Grid* selectGrid() = 0;   // grdPolicySelect
    virtual void loadLoginUserRestrictions() = 0;
    // Reads the open result from its current row on into the grid.
    virtual void fillWipSelectGrid() = 0;
    virtual void fillPolicyReasonColumn() = 0;
};

// True when at least one quick quote came back and went to the grid. Either way the listed
// cells are locked except the last two columns (the last one in an enquiry).
bool LoadQuickQuoteWipList(QuickQuoteWipScreen& screen);

}  // namespace koru
