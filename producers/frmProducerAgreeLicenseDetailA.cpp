/*
 * Fills a dialog with the licence fields of the producer being edited and writes them back to the
 * record that EditedProducer returns. The constructor wires the buttons and date boxes and then
 * runs Form_Load, which reads that record once. OK copies the controls into it and unloads. Cancel
 * and the window's close button go through cmdCancel_Click and leave the record as it was.
 */
#include "producers/frmProducerAgreeLicenseDetailA.h"

#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "producers/frmProducerDetailA.h"
#include "producers/producer_context.h"

#include <QEvent>
#include "producers/producers_constants.h"

namespace koru {

namespace {

// Characters given to the description in an item of cmbIssueCompanyCd. Filling, searching and
// reading back must use the same width, because the code is found by its position.
constexpr int kFrmProducerAgreeLicenseDetailAListWidth = 60;

}  // namespace

frmProducerAgreeLicenseDetailA::frmProducerAgreeLicenseDetailA(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    cmbIssueCompanyCd->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbIssueCompanyCd->setMinimumContentsLength(30);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    for (forms::DateEdit* box : {txtRegisterDt, txtAgreementDt, txtCancelDt})
        forms::onLostFocus(box, [this, box] { txtDate_LostFocus(box); });
    Form_Load();
}

// The order matters: the list is filled before the record's code is looked up in it, and Cancel is
// enabled after SetFormReadOnly, so that a view-only screen can still be left.
void frmProducerAgreeLicenseDetailA::Form_Load() {
    forms::setMousePointer(forms::vbHourglass);
    WriteTraceLine(windowTitle());
    CenterForm(this);
    try {
        TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    FillRefTableList(QStringLiteral("ISSUING-COMPANY-CODE"), cmbIssueCompanyCd, kFrmProducerAgreeLicenseDetailAListWidth, QStringLiteral("Y"));
    const ProducerRecord& r = EditedProducer();
    SetDateText(txtRegisterDt, r.RegisterDate);
    forms::setListIndex(cmbIssueCompanyCd, FindListIndexByPaddedCode(cmbIssueCompanyCd, r.IssueCompanyCd.trimmed(), kFrmProducerAgreeLicenseDetailAListWidth));
    txtAgrLicNo->setText(r.AgrLicNo.trimmed());
    SetDateText(txtAgreementDt, r.AgreementDate);
    SetDateText(txtCancelDt, r.CancelDate);
    const bool viewOnly = ProducerDetailViewOnly();
    if (viewOnly) SetFormReadOnly(this);
    cmdCancel->setEnabled(true);
    // Taking the licence back is offered wherever the producer can be changed.
    cmdOK->setEnabled(!viewOnly);
    txtProdCode->setText(GetProducerContext(QStringLiteral("PRODCODE")));
    txtProdName->setText(GetProducerContext(QStringLiteral("PRODNAME")));
    txtType->setText(GetProducerContext(QStringLiteral("PRODTYPE")));
    txtCategory->setText(GetProducerContext(QStringLiteral("PRODCAT")));
    txtStatus->setText(GetProducerContext(QStringLiteral("PRODSTATUS")));
    txtBranch->setText(GetProducerContext(QStringLiteral("PRODBRANCH")));
    // The list texts are padded descriptions: show them from their start.
    for (QLineEdit* box : {txtProdCode, txtProdName, txtType, txtCategory, txtStatus, txtBranch}) box->setCursorPosition(0);
    forms::setMousePointer(forms::vbDefault);
}

// Changes the record through a reference. The view-only test repeats what Form_Load did to the
// button, so a direct call changes nothing either.
void frmProducerAgreeLicenseDetailA::cmdOK_Click() {
    if (ProducerDetailViewOnly()) return;
    ProducerRecord& r = EditedProducer();
    r.RegisterDate = GetDateText(txtRegisterDt);
    // The text holds 60 characters of description, one separator and then the code, so the code
    // starts at index 61. A shorter text gives an empty code.
    r.IssueCompanyCd = forms::ListText(cmbIssueCompanyCd).mid(kFrmProducerAgreeLicenseDetailAListWidth + 1).trimmed();
    r.AgrLicNo = txtAgrLicNo->text();
    r.AgreementDate = GetDateText(txtAgreementDt);
    r.CancelDate = GetDateText(txtCancelDt);
    forms::Unload(this, forms::vbFormCode);
}

void frmProducerAgreeLicenseDetailA::cmdCancel_Click() {
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" &&
        forms::MsgBox(GetMessageText(kMsgLeave), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbNo)
        return;
    forms::Unload(this, forms::vbFormCode);
}

void frmProducerAgreeLicenseDetailA::txtDate_LostFocus(forms::DateEdit* box) { CheckDateControl(box, true); }

void frmProducerAgreeLicenseDetailA::QueryUnload(bool& cancel, int unloadMode) {
    // Closing the window is Cancel, with its question.
    if (unloadMode != forms::vbFormControlMenu) return;
    // Refuses the unload the window asked for and lets cmdCancel_Click start its own. That one
    // carries vbFormCode, so it passes the test above; answering No leaves the screen open.
    cancel = true;
    cmdCancel_Click();
}

// The dialog is placed again whenever it becomes the active window; without a detail screen it
// stays where it is.
void frmProducerAgreeLicenseDetailA::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        if (QWidget* detail = ProducerDetailForm()) PlaceFormAtBottomOf(detail, this);
}

}  // namespace koru
