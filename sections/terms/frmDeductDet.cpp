/*
 * Connects the deductible screen's controls to the core functions that do the work. The
 * constructor wires every signal first and runs the load core last, so handlers can already fire
 * while the load fills the boxes. OK, Modify, the remarks handlers and the load run through
 * TrappedCore, while Cancel, Add, Delete and the amount and percentage boxes call their cores
 * directly.
 */
#include "sections/terms/frmDeductDet.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "sections/terms/deddetl_cr.h"

#include <QComboBox>

namespace koru {

using namespace deddetl_cr;

frmDeductDet::frmDeductDet(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // Both helpers copy the function pointer into the returned lambda, which outlives the helper's
    // own call.
    const auto core = [this](bool (*f)(frmDeductDet&)) { return [this, f] { return f(*this); }; };
    // The trapped handlers show what went wrong and keep the screen.
    const auto trapped = [this](bool (*f)(frmDeductDet&)) {
        return [this, f] { return TrappedCore(*this, f); };
    };
    forms::bind(cmdOK, &QPushButton::clicked, trapped(frmDeductDet_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmDeductDet_cmdCancel_Click_Core));
    forms::bind(cmdAdd, &QPushButton::clicked, core(frmDeductDet_cmdAdd_Click_Core));
    forms::bind(cmdModify, &QPushButton::clicked, trapped(frmDeductDet_cmdModify_Click_Core));
    forms::bind(cmdDelete, &QPushButton::clicked, core(frmDeductDet_cmdDelete_Click_Core));
    forms::onGridClicks(
        grdRemarks, [this] { forms::RunEvent({}, [this] { return TrappedCore(*this, frmDeductDet_grdRemarks_Click_Core); }); },
        {});
    connect(txtRemarks, &QLineEdit::textChanged, this,
            [this] { forms::RunEvent({}, [this] { return TrappedCore(*this, frmDeductDet_txtRemarks_Change_Core); }); });
    connect(cboDedType, &QComboBox::currentIndexChanged, this,
            [this] { cboDedType->setToolTip(forms::ListText(cboDedType)); });
    // The boxes share one core that is given the box, not the screen. The pointer is captured by
    // value because the loop variable is gone when the focus event comes.
    for (QLineEdit* box : {txtDedAmount, txtSirAmount, txtOtherAmount, txtDedAggregate, txtSIRAggregate, txtOtherAggregate})
        forms::onLostFocus(box, [box] { forms::RunEvent({}, [box] { return AmountBox_LostFocus_Core(box); }); });
    for (QLineEdit* box : {txtDedPercentage, txtSIRPercentage, txtOtherPercentage}) {
        forms::onLostFocus(box, [box] { forms::RunEvent({}, [box] { return PercentageBox_LostFocus_Core(box); }); });
        connect(box, &QLineEdit::textChanged, this,
                [box] { forms::RunEvent({}, [box] { return PercentageBox_Change_Core(box); }); });
    }
    forms::RunEvent({}, [this] { return TrappedCore(*this, frmDeductDet_Form_Load_Core); });
}

void frmDeductDet::sDisplayGridLabelsRemarks() {
    forms::RunSteps({}, [this] { return frmDeductDet_sDisplayGridLabelsRemarks_Core(*this); });
}

frmDeductDet::~frmDeductDet() {
    // Must stand before hide(), which takes the focus from the active box.
    const forms::QuietFocus quiet;
    hide();
}

void frmDeductDet::QueryUnload(bool& cancel, int unloadMode) {
    // Any unload mode other than the close button passes without the question, as the test stops
    // at its first half.
    if (unloadMode == forms::vbFormControlMenu && !deddetl_cr::CancelConfirmed()) cancel = true;
}

// QDialog::reject is not called, so Esc alone never hides the dialog; Cancel's core decides.
void frmDeductDet::reject() { cmdCancel->click(); }

}  // namespace koru
