/*
 * Builds the instalment screen, ties its buttons, options, grid and count box to the cores, and
 * offers the remaining cores as methods of the form. An event goes from the widget through
 * forms::bind or forms::RunEvent into a core, while the methods further down run theirs through
 * forms::RunSteps. The grid, the inputs and the flags on the form are the state they share. The
 * inputs must be set before the first show, since that starts the one load.
 */
#include "premium/frmInstalmentDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "premium/InstDet_cr.h"

namespace koru {

using namespace InstDet_cr;

// Nothing is loaded here: the caller sets the inputs after construction, so this only wires the
// controls and the data waits for Form_Load.
frmInstalmentDetail::frmInstalmentDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    sprInstDet->setGridStyle(forms::Grid::Spreadsheet);
    forms::markLoaded(this);
    forms::bind(cmdOk, &QPushButton::clicked, [this] { return frmInstalmentDetail_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmInstalmentDetail_cmdCancel_Click_Core(*this); });
    forms::bind(cmdDivide, &QPushButton::clicked, [this] { return frmInstalmentDetail_cmdDivide_Click_Core(*this); });
    // clicked comes from a user's click or from click(), not from setChecked, so code that sets a
    // mode itself does not run these cores by doing so.
    forms::bind(optAmount, &QRadioButton::clicked, [this] { return frmInstalmentDetail_optAmount_Click_Core(*this); });
    forms::bind(optPercentage, &QRadioButton::clicked,
                [this] { return frmInstalmentDetail_optPercentage_Click_Core(*this); });
    forms::bind(optExclude, &QRadioButton::clicked, [this] { return frmInstalmentDetail_optExclude_Click_Core(*this); });
    forms::bind(optInclude, &QRadioButton::clicked, [this] { return frmInstalmentDetail_optInclude_Click_Core(*this); });
    // The grid's signals give the column first, while its cell calls such as setTextMatrix take
    // the row first.
    connect(sprInstDet, &forms::Grid::Click, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return frmInstalmentDetail_sprInstDet_Click_Core(*this, col, row); });
    });
    connect(sprInstDet, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return frmInstalmentDetail_sprInstDet_Change_Core(*this, col, row); });
    });
    forms::onKeyPress(txtNumInst, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmInstalmentDetail_txtNumInst_KeyPress_Core(*this, keyAscii); });
    });
    // textChanged also fires when code sets the text, so this core runs for a count written by the
    // program as well as for a typed one.
    forms::bind(txtNumInst, &QLineEdit::textChanged, [this] { return frmInstalmentDetail_txtNumInst_Change_Core(*this); });
    forms::onLostFocus(txtNumInst, [this] {
        forms::RunEvent({}, [this] { return frmInstalmentDetail_txtNumInst_LostFocus_Core(*this); });
    });
}

void frmInstalmentDetail::Form_Load() {
    if (m_bLoaded) return;
    // Set ahead of the load, so a show that happens while the load runs does not start a second
    // one; a load that fails is not tried again either.
    m_bLoaded = true;
    forms::RunEvent({}, [this] { return frmInstalmentDetail_Form_Load_Core(*this); });
}

void frmInstalmentDetail::showEvent(QShowEvent* event) {
    Form_Load();
    QDialog::showEvent(event);
}

void frmInstalmentDetail::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Qt can deliver the first resize before the show event, so the totals may be placed before
    // the load has run.
    placeTotals();
}

void frmInstalmentDetail::Load_labels() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_Load_labels_Core(*this); });
}
void frmInstalmentDetail::load_Grid_Header() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_load_Grid_Header_Core(*this); });
}
void frmInstalmentDetail::SpreadProps() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_SpreadProps_Core(*this); });
}
bool frmInstalmentDetail::Load_Grid(const QVector<QStringList>& rows) {
    return forms::RunSteps({}, [&] { return frmInstalmentDetail_Load_Grid_Core(*this, rows); });
}
void frmInstalmentDetail::InstPlanNS() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_InstPlanNS_Core(*this); });
}
void frmInstalmentDetail::InstPlanES() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_InstPlanES_Core(*this); });
}
void frmInstalmentDetail::InstPlanQS() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_InstPlanQS_Core(*this); });
}
void frmInstalmentDetail::InstPlanRS() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_InstPlanRS_Core(*this); });
}
void frmInstalmentDetail::ChangeForeColor() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_ChangeForeColor_Core(*this); });
}
void frmInstalmentDetail::VariableInst() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_VariableInst_Core(*this); });
}
void frmInstalmentDetail::CalcPremPer() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_CalcPremPer_Core(*this); });
}
void frmInstalmentDetail::CalcPremAmt() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_CalcPremAmt_Core(*this); });
}
void frmInstalmentDetail::AddInstAmt() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_AddInstAmt_Core(*this); });
}
bool frmInstalmentDetail::ValidateRows() {
    // Stays false when the core stops before it sets an answer, so a check that fails to finish
    // holds the save back.
    bool valid = false;
    forms::RunSteps({}, [&] { return frmInstalmentDetail_ValidateRows_Core(*this, valid); });
    return valid;
}
void frmInstalmentDetail::SubInstDetXQ5Conv() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_SubInstDetXQ5Conv_Core(*this); });
}
void frmInstalmentDetail::placeTotals() {
    forms::RunSteps({}, [this] { return frmInstalmentDetail_placeTotals_Core(*this); });
}

}  // namespace koru
