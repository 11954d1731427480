#pragma once
// The quick quotes (non-binding indications) in work, listed on the WIP selection screen in
// place of its ordinary WIPs.

#include <QString>

namespace koru {

// What the list needs of the selection screen: its user filter and the steps every WIP search of
// the screen takes (the WIP fill, the reason column, the lock of the listed cells), which the
// selection's own routines do.
class QuickQuoteWipScreen {
public:
    virtual ~QuickQuoteWipScreen() = default;
    virtual QString userIdText() = 0;  // the text of cmbUserID
    // Reads the open result from its current row on into the grid.
    virtual void fillWipSelectGrid() = 0;
    virtual void fillPolicyReasonColumn() = 0;
    virtual void lockListedCells() = 0;
};

// True when at least one quick quote came back and went to the grid. Either way the listed
// cells are then locked; the list buttons are left as they are.
bool LoadQuickQuoteWipList(QuickQuoteWipScreen& screen);

}  // namespace koru
