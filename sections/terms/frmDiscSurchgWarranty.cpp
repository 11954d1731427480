/*
 * Wires the adjustment factor screen to its cores and holds the state they share: the level
 * letter, two factor codes and the changed flag. The constructor ends with the load, so a screen
 * that is never shown is still filled and can run its OK.
 */
#include "sections/terms/frmDiscSurchgWarranty.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "sections/terms/frmDiscSurchgWarranty_cr.h"

namespace koru {

using namespace frmDiscSurchgWarranty_cr;

frmDiscSurchgWarranty::frmDiscSurchgWarranty(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    txtDiscountPercent->setDecimals(4);
    txtSurchargePercent->setDecimals(4);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmDiscSurchgWarranty_cmdCancel_Click_Core(*this); });
    forms::bind(cmdResetFactors, &QPushButton::clicked,
                [this] { return frmDiscSurchgWarranty_cmdResetFactors_Click_Core(*this, mFactorsChanged); });
    connect(grdFactors, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({},
                        [&] { return frmDiscSurchgWarranty_grdFactors_Change_Core(*this, col, row, mFactorsChanged); });
    });
    // textChanged also fires when code sets the text, so filling the boxes raises the flag too;
    // PopulateForm lowers it after its last row.
    forms::bind(txtDiscountPercent, &QLineEdit::textChanged,
                [this] { return frmDiscSurchgWarranty_txtDiscountPercent_Change_Core(*this, mFactorsChanged); });
    forms::bind(txtSurchargePercent, &QLineEdit::textChanged,
                [this] { return frmDiscSurchgWarranty_txtSurchargePercent_Change_Core(*this, mFactorsChanged); });
    forms::RunEvent({}, [this] { return frmDiscSurchgWarranty_Form_Load_Core(*this); });
}

void frmDiscSurchgWarranty::DisplayAttachmentLvl() {
    // Fills the level letter that PopulateForm reads, so it has to run first.
    forms::RunSteps({}, [this] { return frmDiscSurchgWarranty_DisplayAttachmentLvl_Core(*this, mAdj_attch_lvl_cd); });
}
void frmDiscSurchgWarranty::GridLabels() {
    forms::RunSteps({}, [this] { return frmDiscSurchgWarranty_GridLabels_Core(*this); });
}
void frmDiscSurchgWarranty::PopulateForm() {
    forms::RunSteps({}, [this] {
        return frmDiscSurchgWarranty_PopulateForm_Core(*this, mAdj_attch_lvl_cd, mDiscountAdjCd, mSurchargeAdjCd,
                                                       mFactorsChanged);
    });
}
// When this returns true the core has already unloaded the screen, so nothing that relies on it
// may follow the call.
bool frmDiscSurchgWarranty::cmdOK_Click_Core() {
    return frmDiscSurchgWarranty_cmdOK_Click_Core(*this, mAdj_attch_lvl_cd, mDiscountAdjCd, mSurchargeAdjCd,
                                                  mFactorsChanged);
}

// click() does nothing on a disabled button, so Esc works only while Cancel is enabled.
void frmDiscSurchgWarranty::reject() { cmdCancel->click(); }

}  // namespace koru
