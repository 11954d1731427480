/*
 * Connects the Thai property details screen to the PROPTHA_cr cores, which receive the dialog
 * itself and keep their state in its fields. The constructor connects buttons, lists and boxes
 * before it runs the load core, so the handlers are in place for whatever the load writes. The
 * public methods are thin entries through forms::RunSteps that let a core reach another step by
 * way of the dialog.
 */
#include "sections/property/frmPropertyDetailTH.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "sections/property/PROPTHA_cr.h"

namespace koru {

using namespace PROPTHA_cr;

frmPropertyDetailTH::frmPropertyDetailTH(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmPropertyDetailTH_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmPropertyDetailTH_cmdCancel_Click_Core(*this); });
    forms::bind(cmdProtections, &QPushButton::clicked,
                [this] { return frmPropertyDetailTH_cmdProtections_Click_Core(*this); });
    forms::bind(cmdAddlLocation, &QPushButton::clicked,
                [this] { return frmPropertyDetailTH_cmdAddlLocation_Click_Core(*this); });
    // The two lists are tied to their DropDown signal; this constructor connects nothing to a
    // change of selection, so choosing an entry runs no core by itself.
    forms::bind(cmbOccupation, &forms::DropDownCombo::DropDown,
                [this] { return frmPropertyDetailTH_cmbOccupation_DropDown_Core(*this); });
    forms::bind(cmbSIC, &forms::DropDownCombo::DropDown,
                [this] { return frmPropertyDetailTH_cmbSIC_DropDown_Core(*this); });
    // One wrapper serves the three boxes; the core pointer is copied into the lambdas because the
    // local parameter is gone when the focus is lost.
    const auto lostFocus = [this](QWidget* box, bool (*core)(frmPropertyDetailTH&)) {
        forms::onLostFocus(box, [this, core] { forms::RunEvent({}, [this, core] { return core(*this); }); });
    };
    lostFocus(txtMAS, frmPropertyDetailTH_txtMAS_LostFocus_Core);
    lostFocus(txtPML, frmPropertyDetailTH_txtPML_LostFocus_Core);
    lostFocus(txtLastSurvey, frmPropertyDetailTH_txtLastSurvey_LostFocus_Core);
    // The key goes through by reference, so a change the core makes to it reaches the caller of
    // the handler. The inner lambda may hold that reference only for the duration of the key
    // press.
    forms::onKeyPress(txtNoStories, [this](qint16& key) {
        forms::RunEvent({}, [this, &key] { return frmPropertyDetailTH_txtNoStories_KeyPress_Core(*this, key); });
    });
    forms::RunEvent({}, [this] { return frmPropertyDetailTH_Form_Load_Core(*this); });
}

void frmPropertyDetailTH::DisplayLabels() {
    forms::RunSteps({}, [this] { return frmPropertyDetailTH_DisplayLabels_Core(*this); });
}
void frmPropertyDetailTH::PopulateLists() {
    forms::RunSteps({}, [this] { return frmPropertyDetailTH_PopulateLists_Core(*this); });
}
void frmPropertyDetailTH::populateSic() {
    forms::RunSteps({}, [this] { return frmPropertyDetailTH_populateSic_Core(*this); });
}
void frmPropertyDetailTH::enqpopulateSic() {
    forms::RunSteps({}, [this] { return frmPropertyDetailTH_enqpopulateSic_Core(*this); });
}
void frmPropertyDetailTH::ENQ_SIC_DETAIL(const QString& kind, QWidget* list, qint16 width) {
    // Captures by reference, so the core has to run before this call returns.
    forms::RunSteps({}, [&] { return frmPropertyDetailTH_ENQ_SIC_DETAIL_Core(*this, kind, list, width); });
}
void frmPropertyDetailTH::DispPropDetails() {
    forms::RunSteps({}, [this] { return frmPropertyDetailTH_DispPropDetails_Core(*this); });
}
void frmPropertyDetailTH::addupdaterec() {
    forms::RunSteps({}, [this] { return frmPropertyDetailTH_addupdaterec_Core(*this); });
}

}  // namespace koru
