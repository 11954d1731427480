/*
 * Builds the all risks dialog, connects its buttons and percentage boxes to the shared cores, and
 * loads it before the constructor returns.
 */
#include "sections/energy/frmCHNEnergyARDtl.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/energy/CHNEnergyAllRisks_cr.h"
#include "sections/energy/CHNEnergyProducts_cr.h"

namespace koru {

using namespace CHNEnergyProducts_cr;

frmCHNEnergyARDtl::frmCHNEnergyARDtl(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return SaveAllRisksScreen(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked,
                [this] { return CancelEnergyScreen(EnergyControls::of(*this)); });
    // The controls are looked up afresh at each change, so no copy of them has to be kept in step
    // with the dialog.
    forms::bind(pctMAS, &QLineEdit::textChanged, [this] { return UpdateMasAmount(EnergyControls::of(*this)); });
    forms::bind(pctMFL, &QLineEdit::textChanged, [this] { return UpdateMflAmount(EnergyControls::of(*this)); });
    forms::bind(pctPML, &QLineEdit::textChanged, [this] { return UpdatePmlAmount(EnergyControls::of(*this)); });
    // Loading comes last, when the controls exist and the handlers are connected.
    forms::RunEvent({}, [this] { return LoadAllRisksScreen(*this); });
}

}  // namespace koru
