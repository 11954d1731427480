/*
 * Connects the units pop-up's load and buttons to their hooks and cores. The load and OK each have
 * a before hook, and OK's returns false to keep the core from storing a count of 0. The load comes
 * last in the constructor, once the controls exist.
 */
#include "sections/cbu/frmCHNCBUUnits.h"

#include "platform/forms/event.h"
#include "sections/cbu/modCHNCBUUNits_ba.h"
#include "sections/cbu/modCHNCBUUNits_cr.h"

namespace koru {

using namespace modCHNCBUUNits_cr;

frmCHNCBUUnits::frmCHNCBUUnits(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        forms::RunEvent([this] { return modCHNCBUUNits_ba::cmdOK_Click_Before(*this); },
                        [this] { return cmdOK_Click_Core(*this); });
    });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return cmdCancel_Click_Core(*this); }); });
    forms::RunEvent([this] { return modCHNCBUUNits_ba::Form_Load_Before(*this); },
                    [this] { return Form_Load_Core(*this); });
}

// Cancel's core has asked before it unloads, so only the close box asks here.
void frmCHNCBUUnits::QueryUnload(bool& cancel, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu && !modCHNCBUUNits_cr::CancelConfirmed()) cancel = true;
}

}  // namespace koru
