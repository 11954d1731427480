#include "sections/terms/frmLiabilityLimitDet.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "sections/terms/loldetl_ba.h"
#include "sections/terms/loldetl_cr.h"

#include <QComboBox>

namespace koru {

using namespace loldetl_cr;

frmLiabilityLimitDet::frmLiabilityLimitDet(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    const auto core = [this](bool (*f)(frmLiabilityLimitDet&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, core(frmLiabilityLimitDet_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmLiabilityLimitDet_cmdCancel_Click_Core));
    forms::bind(optClaimsMade, &QRadioButton::clicked, core(frmLiabilityLimitDet_optClaimsMade_Click_Core));
    forms::bind(optClaimsOccurring, &QRadioButton::clicked, core(frmLiabilityLimitDet_optClaimsOccurring_Click_Core));
    const auto lostFocus = [this](QWidget* box, bool (*f)(frmLiabilityLimitDet&)) {
        forms::onLostFocus(box, [this, f] { forms::RunEvent({}, [this, f] { return f(*this); }); });
    };
    lostFocus(txtLiabAmount1, frmLiabilityLimitDet_txtLiabAmount1_LostFocus_Core);
    lostFocus(txtLiabAmount2, frmLiabilityLimitDet_txtLiabAmount2_LostFocus_Core);
    lostFocus(txtTotSumAmtInsured, frmLiabilityLimitDet_txtTotSumAmtInsured_LostFocus_Core);
    lostFocus(txt_NoDays, frmLiabilityLimitDet_txt_NoDays_LostFocus_Core);
    for (QComboBox* list : {cmbLimitType1, cmbLimitType2})
        connect(list, &QComboBox::currentIndexChanged, this, [list] { list->setToolTip(forms::ListText(list)); });
    forms::RunEvent([this] { return loldetl_ba::frmLiabilityLimitDet_Form_Load_Before(*this); },
                    [this] { return frmLiabilityLimitDet_Form_Load_Core(*this); });
}

frmLiabilityLimitDet::~frmLiabilityLimitDet() {
    const forms::QuietFocus quiet;
    hide();
}

void frmLiabilityLimitDet::QueryUnload(bool& cancel, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu && !loldetl_cr::CancelConfirmed()) cancel = true;
}

void frmLiabilityLimitDet::reject() { cmdCancel->click(); }

}  // namespace koru
