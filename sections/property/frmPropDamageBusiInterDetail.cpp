/*
 * Connects the dialog's signals to the pdbid_cr cores, which work directly on its boxes and
 * fields. The constructor creates the boxes, connects the handlers and runs the load core last, so
 * text written during the load already reaches the TSI handler. The public methods lead back into
 * the cores through forms::RunSteps, so one core calls another by way of the dialog, as cmdOK does
 * with CheckValid and Insert.
 */
#include "sections/property/frmPropDamageBusiInterDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/property/pdbid_cr.h"

namespace koru {

using namespace pdbid_cr;

frmPropDamageBusiInterDetail::frmPropDamageBusiInterDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmPropDamageBusiInterDetail_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked,
                [this] { return frmPropDamageBusiInterDetail_cmdCancel_Click_Core(*this); });
    forms::bind(txtPropDamageTSI, &QLineEdit::textChanged,
                [this] { return frmPropDamageBusiInterDetail_txtPropDamageTSI_Change_Core(*this); });
    // Takes the core as a plain function pointer and copies it into both lambdas, since the
    // handler runs long after this call has returned.
    const auto lostFocus = [this](QWidget* box, bool (*core)(frmPropDamageBusiInterDetail&)) {
        forms::onLostFocus(box, [this, core] { forms::RunEvent({}, [this, core] { return core(*this); }); });
    };
    lostFocus(txtPropDamageTSI, frmPropDamageBusiInterDetail_txtPropDamageTSI_LostFocus_Core);
    lostFocus(txtPropDamageStoploss, frmPropDamageBusiInterDetail_txtPropDamageStoploss_LostFocus_Core);
    lostFocus(txtPropDamageMAS, frmPropDamageBusiInterDetail_txtPropDamageMAS_LostFocus_Core);
    lostFocus(txtPropDamagePML, frmPropDamageBusiInterDetail_txtPropDamagePML_LostFocus_Core);
    forms::RunEvent({}, [this] { return frmPropDamageBusiInterDetail_Form_Load_Core(*this); });
}

bool frmPropDamageBusiInterDetail::CalcAmounts() {
    return forms::RunSteps({}, [this] { return frmPropDamageBusiInterDetail_CalcAmounts_Core(*this); });
}

qint16 frmPropDamageBusiInterDetail::CheckValid() {
    // Starts at 0, the "may not be saved" answer, so a run that never reaches the assignment
    // counts as invalid.
    qint16 answer = 0;
    forms::RunSteps({}, [this, &answer] {
        answer = frmPropDamageBusiInterDetail_CheckValid_Core(*this);
        return true;
    });
    return answer;
}

bool frmPropDamageBusiInterDetail::Insert() {
    // The returned flag does not tell whether the figures were stored; callers read the saved
    // field for that.
    return forms::RunSteps({}, [this] { return frmPropDamageBusiInterDetail_Insert_Core(*this); });
}

bool frmPropDamageBusiInterDetail::loadDefault() {
    return forms::RunSteps({}, [this] { return frmPropDamageBusiInterDetail_loadDefault_Core(*this); });
}

bool frmPropDamageBusiInterDetail::SubPDBIDXQ5Conv() {
    return forms::RunSteps({}, [this] { return frmPropDamageBusiInterDetail_SubPDBIDXQ5Conv_Core(*this); });
}

}  // namespace koru
