#include "sections/terms/frmLiabRatingDet.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "sections/terms/Ratedetl_cr.h"

namespace koru {

using namespace Ratedetl_cr;

frmLiabRatingDet::frmLiabRatingDet(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    const auto core = [this](bool (*f)(frmLiabRatingDet&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdInsert, &QPushButton::clicked, core(frmLiabRatingDet_cmdInsert_Click_Core));
    forms::bind(cmdDelete, &QPushButton::clicked, core(frmLiabRatingDet_cmdDelete_Click_Core));
    forms::bind(cmdOK, &QPushButton::clicked, core(frmLiabRatingDet_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmLiabRatingDet_cmdCancel_Click_Core));
    forms::bind(cmbPremiumType, &QComboBox::activated, core(frmLiabRatingDet_cmbPremiumType_Click_Core));
    forms::bind(txtFutureAnnPrem, &QLineEdit::textEdited, core(frmLiabRatingDet_txtFutureAnnPrem_Change_Core));
    const auto cell = [this](bool (*f)(frmLiabRatingDet&, int, int)) {
        return [this, f](int col, int row) { forms::RunEvent({}, [&] { return f(*this, col, row); }); };
    };
    connect(grdPremDet, &forms::Grid::Change, this, cell(frmLiabRatingDet_grdPremDet_Change_Core));
    connect(grdPremDet, &forms::Grid::Click, this, cell(frmLiabRatingDet_grdPremDet_Click_Core));
    connect(grdPremDet, &forms::Grid::DblClick, this, cell(frmLiabRatingDet_grdPremDet_DblClick_Core));
    connect(grdPremDet, &forms::Grid::ColWidthChange, this, cell(frmLiabRatingDet_grdPremDet_ColWidthChange_Core));
    connect(grdAdjPrem, &forms::Grid::Click, this, cell(frmLiabRatingDet_grdAdjPrem_Click_Core));
    connect(SSTabLiabDet, &QTabWidget::currentChanged, this, [this](int) {
        forms::RunEvent({}, [this] { return frmLiabRatingDet_SSTabLiabDet_Click_Core(*this, PreviousTab); });
        PreviousTab = SSTabLiabDet->currentIndex();
    });
    forms::RunEvent({}, [this] { return frmLiabRatingDet_Form_Load_Core(*this); });
}

void frmLiabRatingDet::DisplayGridLabels() {
    forms::RunSteps({}, [this] { return frmLiabRatingDet_DisplayGridLabels_Core(*this); });
}
void frmLiabRatingDet::InitGridPremBrk() {
    forms::RunSteps({}, [this] { return frmLiabRatingDet_InitGridPremBrk_Core(*this); });
}
void frmLiabRatingDet::InitGridAdjPrem() {
    forms::RunSteps({}, [this] { return frmLiabRatingDet_InitGridAdjPrem_Core(*this); });
}
void frmLiabRatingDet::PopulateListBoxes(const QString& premiumType) {
    forms::RunSteps({}, [&] { return frmLiabRatingDet_PopulateListBoxes_Core(*this, premiumType); });
}

void frmLiabRatingDet::QueryUnload(bool& cancel, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu && !CancelConfirmed()) cancel = true;
}

void frmLiabRatingDet::reject() { cmdCancel->click(); }

}  // namespace koru
