#pragma once
// What the search routines reach of the selection screens. The screens implement these; the
// routines keep no screen of their own, so a test hands them a fixture with real controls.

#include "common/services/qqwip.h"
#include "policy/selection_grid_screen.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace koru {

// frmPolicySelect: the criteria the search text reads and the list buttons the run sets. Its
// quick-quote list goes through the same WIP fill, reason column and lock as its searches.
class PolicySelectScreen : public SelectionGridScreen, public QuickQuoteWipScreen {
public:
    virtual QLineEdit& txtPolicyNo() = 0;
    virtual QComboBox& cmbUserID() = 0;
    virtual QLineEdit& txtCertificateNo() = 0;
    virtual QPushButton& cmdPrint() = 0;
    virtual QPushButton& cmdExport() = 0;

    QString userIdText() final;
    void fillWipSelectGrid() final;
    void fillPolicyReasonColumn() final;
    void lockListedCells() final;
};

}  // namespace koru
