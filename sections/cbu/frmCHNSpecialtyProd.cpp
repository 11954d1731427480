/*
 * Connects the specialty products screen to its cores, with no before hooks. The constructor ends
 * with the load core, which calls the four Load methods below, so each drop-down is filled by an
 * event nested in the load's own.
 */
#include "sections/cbu/frmCHNSpecialtyProd.h"

#include "platform/forms/event.h"
#include "sections/cbu/modCHNSpecialtyProduct_cr.h"

namespace koru {

using namespace modCHNSpecialtyProduct_cr;

frmCHNSpecialtyProd::frmCHNSpecialtyProd(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { forms::RunEvent({}, [this] { return cmdOK_Click_Core(*this); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return cmdCancel_Click_Core(*this); }); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

// The cores of these four return false even after filling their lists; the result is dropped here,
// so the load goes on to the next list.
void frmCHNSpecialtyProd::LoadNatureOfBusiness() { forms::RunEvent({}, [this] { return LoadNatureOfBusiness_Core(*this); }); }
void frmCHNSpecialtyProd::LoadLimitOfLiability() { forms::RunEvent({}, [this] { return LoadLimitOfLiability_Core(*this); }); }
void frmCHNSpecialtyProd::LoadExposure() { forms::RunEvent({}, [this] { return LoadExposure_Core(*this); }); }
void frmCHNSpecialtyProd::LoadPrimaryExcess() { forms::RunEvent({}, [this] { return LoadPrimaryExcess_Core(*this); }); }

void frmCHNSpecialtyProd::QueryUnload(bool& cancel, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu && !modCHNSpecialtyProduct_cr::CancelConfirmed()) cancel = true;
}

}  // namespace koru
