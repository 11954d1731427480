#pragma once
// Fees/Charges: the fees of the policy in work by policy, location, section, risk and coverage;
// a value changed in place is stored at once and the charges recalculated. In enquiry, and in
// the endorsements that change nothing of the charges, it only shows them. Handlers only run the
// cores (frmFeePVN_cr.h).

#include "platform/forms/loaded.h"
#include "ui_frmFeePVN.h"

#include <QDialog>

namespace koru {

// Rows placed in the fee grid by its last load.
inline qint16 giFeeRowCount = 0;

class frmFeePVN : public QDialog, public Ui::frmFeePVN {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmFeePVN(QWidget* parent = nullptr);

    // The public methods the cores call by name.
    void DisplayGridLabel();
    void GetFeesData();
    // Stores the open edit and recalculates the charges; false when it was refused (the editor
    // stays open with its text).
    bool CommitChange();
    void FeePVNXQ5Conv();

    // The edit in progress: its grid row, charge type and row key (L1S2R3C4).
    qint16 miEditRow = 0;
    QString mstrEditChargeType;
    QString mstrEditRowKey;
    // Set at load (enquiry, the endorsements 80 and 81) or by the display-currency conversion.
    bool mbViewOnly = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override { forms::Unload(this); }
};

}  // namespace koru
