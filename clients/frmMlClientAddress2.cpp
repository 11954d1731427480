/*
 * Connects the second-address dialog to its steps in frmmlcln_cr. The load runs before the
 * controls are wired, so the lists it fills and the state it chooses start no handler. After that
 * the four address lists react to being dropped down, and the state also to a new choice. The
 * public methods let the steps call each other through the dialog.
 */
#include "clients/frmMlClientAddress2.h"

#include "clients/frmmlcln_cr.h"
#include "common/services/addresslists.h"
#include "common/services/codelists.h"
#include "platform/forms/bind.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

frmMlClientAddress2::frmMlClientAddress2(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (QComboBox* list : std::initializer_list<QComboBox*>{cmbCountry2, cmbState2}) ShowCodesAligned(list);
    forms::markLoaded(this);
    using namespace frmmlcln_cr;
    forms::RunEvent({}, [this] { return frmMlClientAddress2_Form_Load_Core(*this); });
    // After the load: the stored state it chose is no pick of the user's.
    forms::bind(cmbState2, &QComboBox::currentIndexChanged, [this] { return frmMlClientAddress2_cmbState2_Click_Core(*this); });
    forms::bind(chkEastMalaysia, &QRadioButton::clicked, [this] { return frmMlClientAddress2_chkEastMalaysia_Click_Core(*this); });
    forms::bind(chkWestMalaysia, &QRadioButton::clicked, [this] { return frmMlClientAddress2_chkWestMalaysia_Click_Core(*this); });
    forms::bind(chkSameAs, &QCheckBox::clicked, [this] { return frmMlClientAddress2_chkSameAs_Click_Core(*this); });
    // Pairs each list with the step that fills it. The lambdas below copy the function pointer, so
    // they stay valid after this local table is gone.
    const std::pair<forms::DropDownCombo*, bool (*)(frmMlClientAddress2&)> lists[] = {
        {cmbState2, frmMlClientAddress2_cmbState2_DropDown_Core},
        {cmbPostalCd2, frmMlClientAddress2_cmbPostalCd2_DropDown_Core},
        {cmbCity2, frmMlClientAddress2_cmbCity2_DropDown_Core},
        {cmbDistrict2, frmMlClientAddress2_cmbDistrict2_DropDown_Core}};
    for (const auto& [list, core] : lists)
        connect(list, &forms::DropDownCombo::DropDown, this, [this, core] { forms::RunEvent({}, [this, core] { return core(*this); }); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmMlClientAddress2_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmMlClientAddress2_cmdCancel_Click_Core(*this); });
}

// The frame's close button skips the Cancel button, so the territory found at load is put back
// here; otherwise a changed one would reach the client's save. The close itself is not refused.
void frmMlClientAddress2::QueryUnload(bool&, int unloadMode) {
    // Closed by its frame, the screen is cancelled.
    if (unloadMode == forms::vbFormControlMenu) gstrAddr2TerritoryCd = mstrTerritoryAtLoad;
}

void frmMlClientAddress2::ClearControls() {
    forms::RunSteps({}, [this] { return frmmlcln_cr::frmMlClientAddress2_ClearControls_Core(*this); });
}

void frmMlClientAddress2::DisableControls() {
    forms::RunSteps({}, [this] { return frmmlcln_cr::frmMlClientAddress2_DisableControls_Core(*this); });
}

void frmMlClientAddress2::EnableControls() {
    forms::RunSteps({}, [this] { return frmmlcln_cr::frmMlClientAddress2_EnableControls_Core(*this); });
}

bool frmMlClientAddress2::FormValid() {
    // Stays false unless the core sets it, so a check that ends early counts as not valid.
    bool valid = false;
    forms::RunSteps({}, [&] { return frmmlcln_cr::frmMlClientAddress2_FormValid_Core(*this, valid); });
    return valid;
}

}  // namespace koru
