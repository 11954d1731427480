/*
 * Connects the loss information dialog to its cores in LOSSINFO_cr, which do the actual work on
 * the form passed to them. Button clicks and the choice of a claim run as events, while the public
 * methods run their cores as steps.
 */
#include "sections/auto/FrmLossInfo.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/auto/LOSSINFO_cr.h"

#include <QComboBox>

namespace koru {

using namespace LOSSINFO_cr;

FrmLossInfo::FrmLossInfo(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // The widgets exist only after setupUi, so the binding has to follow it.
    forms::bind(CmdOk, &QPushButton::clicked, [this] { return FrmLossInfo_cmdOK_Click_Core(*this); });
    forms::bind(CmdPayment, &QPushButton::clicked, [this] { return FrmLossInfo_CmdPayment_Click_Core(*this); });
    // The load runs inside the constructor, before the claims box is connected. The activated
    // signal comes only from a user's choice, even of the same claim again, so filling the box in
    // code does not start the claim core.
    forms::RunEvent({}, [this] { return FrmLossInfo_Form_Load_Core(*this); });
    // A claim picked by the user (the load leaves none chosen).
    connect(CboClaims, &QComboBox::activated, this,
            [this] { forms::RunEvent({}, [this] { return FrmLossInfo_CboClaims_Click_Core(*this); }); });
}

// These methods drop the core's bool result, so a caller cannot tell from them whether the step
// succeeded.
void FrmLossInfo::FindLineOfBusiness() { forms::RunSteps({}, [this] { return FrmLossInfo_FindLineOfBusiness_Core(*this); }); }
void FrmLossInfo::LabelLossinfo() { forms::RunSteps({}, [this] { return FrmLossInfo_LabelLossinfo_Core(*this); }); }
void FrmLossInfo::GetConversionRate() { forms::RunSteps({}, [this] { return FrmLossInfo_GetConversionRate_Core(*this); }); }
void FrmLossInfo::FillPolicyDetails() { forms::RunSteps({}, [this] { return FrmLossInfo_FillPolicyDetails_Core(*this); }); }
void FrmLossInfo::cleangrid() { forms::RunSteps({}, [this] { return FrmLossInfo_cleangrid_Core(*this); }); }
void FrmLossInfo::FillClaimDetails() { forms::RunSteps({}, [this] { return FrmLossInfo_FillClaimDetails_Core(*this); }); }
void FrmLossInfo::FillFeatureDetails() { forms::RunSteps({}, [this] { return FrmLossInfo_FillFeatureDetails_Core(*this); }); }
void FrmLossInfo::SetScreenForAandH() { forms::RunSteps({}, [this] { return FrmLossInfo_SetScreenForAandH_Core(*this); }); }
void FrmLossInfo::PartialPayment(const QString& claimNo) {
    // The claim number is captured by value, so the step holds its own copy.
    forms::RunSteps({}, [this, claimNo] { return FrmLossInfo_PartialPayment_Core(*this, claimNo); });
}

}  // namespace koru
