#pragma once
// Underwriter analysis two ("KORU-Management Liability: Underwriter Analysis Two"): the home
// exposure (shareholders, shares, exchange), the share price (high, low, P/E ratio), and the lists
// of major shareholders and recent offerings of the section row in hand. Screen one's "&UA 2" opens
// it; its "&UA 3" opens screen three. Handlers only run the cores (FRMUA2_cr.h).

#include "common/ui/editgrid.h"
#include "money/currency.h"
#include "ui_frmAnalTwo.h"

#include <QDialog>

#include <vector>

namespace koru {

class frmAnalTwo : public QDialog, public Ui::frmAnalTwo {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmAnalTwo(QWidget* parent = nullptr);

    // The editable-grid kit's controls, state and columns of each list.
    EditGridControls mShareControls, mOfferControls;
    EditGridState mShareState, mOfferState;
    EditGridColumns mShareColumns, mOfferColumns;
    // The share price handed to the display-currency conversion and what it gave back.
    std::vector<Currency> mcurAmounts, mcurConvAmounts;

    void InitGrid();
    void DisplayLabels();
    bool SubFrmUA2XQ5Conv();

protected:
    // Escape and the close box are Cancel.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
