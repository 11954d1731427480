/*
 * Loads, saves and deletes a section's survey fee, payer and description through three stored
 * procedures that share one key, built from mRow and the global policy fields. The constructor
 * connects the change signals and then runs Form_Load, which reads the worksheet row and shows a
 * stored record if there is one. After that the enabled state of cmdOK stands for unsaved changes:
 * edits switch it on, and Cancel and the close box ask only while it is on. mClosing is set once a
 * close is settled, which stops a second question and the fee check on lost focus.
 */
#include "sections/specialty/frmEILSurv.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/specialty/section_details.h"
#include "worksheet/gridstore.h"

#include <QEvent>
#include "sections/specialty/specialty_constants.h"

namespace koru {

namespace {

constexpr qint32 kMsgFeeNotANumber = 2632;
constexpr qint32 kMsgDeleteRecord = 2633;
constexpr qint32 kMsgFeeRequired = 23550;
// Mandatory boxes are yellow.
constexpr qint32 kMandatoryColour = 0xFFFF;

const QString kFrmEILSurvWarning = QStringLiteral("WARNING");

// Runs a handler's body through RunDetailRoutine under a name such as "UKEILSURV:Form_Load". The
// wrapper adds the true result, so a bare return inside a body ends that handler early and still
// counts as true.
template <class Body>
void frmEILSurvRoutine(const char* name, Body&& body) {
    RunDetailRoutine(QStringLiteral("UKEILSURV:") + QLatin1String(name), true, [&] {
        body();
        return true;
    });
}

// The fee typed in the workstation's number format; none when it is no number.
std::optional<Currency> feeOf(const QString& text) {
    // Blank text gives no fee, not a fee of zero. cmdOK_Click tests for blank beforehand because
    // it has a separate message for it.
    if (text.trimmed().isEmpty()) return std::nullopt;
    return Currency::parse(NormalizeNumberText(text.trimmed()));
}

// The key the three procedures take after the transaction: WIP, iteration, the policy's key, section.
void addKey(const GridRow& row) {
    // The values are added by position, without names, so a change of order here affects the
    // select, the update and the delete alike.
    for (const SpValue& v : {SpValue(gstrRefNo), SpValue(gstrWipIterNo), SpValue(gstrPolicyIssOffCd),
                             SpValue(gstrPolicyNo), SpValue(glCertNo), SpValue(gstrRenewalCertNo), SpValue(glEndorNo),
                             SpValue(qint32(row.SectNo))})
        SP_AddParam(v);
}

}  // namespace

frmEILSurv::frmEILSurv(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // Filling the boxes from code fires these signals too, so Form_Load also enables OK on its way
    // and has to disable it again at its end.
    const auto changed = [this] { cmdOK->setEnabled(true); };
    connect(sidbSurveyFeeAmount, &QLineEdit::textChanged, this, changed);
    connect(txtDescription, &QLineEdit::textChanged, this, changed);
    for (QRadioButton* o : {optZUBEurope, optInsured, optZUBC, optOther}) connect(o, &QRadioButton::toggled, this, changed);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    sidbSurveyFeeAmount->installEventFilter(this);
    Form_Load();
}

QString frmEILSurv::PayerCode() const {
    if (optZUBEurope->isChecked()) return QStringLiteral("A");
    if (optInsured->isChecked()) return QStringLiteral("B");
    if (optZUBC->isChecked()) return QStringLiteral("C");
    return QStringLiteral("D");
}

// The reverse of PayerCode, except that an unknown or empty code also falls to optOther: a stored
// "X" ticks optOther and would be saved as "D".
QRadioButton* frmEILSurv::PayerOption(const QString& code) const {
    if (code == u"A") return optZUBEurope;
    if (code == u"B") return optInsured;
    if (code == u"C") return optZUBC;
    return optOther;
}

void frmEILSurv::Form_Load() {
    forms::setBackColor(sidbSurveyFeeAmount, kMandatoryColour);
    frmEILSurvRoutine("Form_Load", [this] {
        txtProduct->setText(GInfoProductName());
        qint16 active = -1;
        // The throw skips the rest of the load, because the select needs the section number from
        // mRow.
        if (const qint16 code = GridGetRow(active, mRow); code != 0)
            throw RuntimeError(code, QStringLiteral("The worksheet row could not be read."));
        txtSection->setText(mRow.Name.trimmed());
        // This choice stands when the select returns no record.
        optZUBEurope->setChecked(true);
        if (QWidget* rating = RatingWorksheet()) CenterFormOver(rating, this);
        else CenterForm(this);
        SetControlEditable(txtProduct, false);
        SetControlEditable(txtSection, false);
        cmdDelete->setEnabled(false);
        SP_Begin(QStringLiteral("cl_cr_TPEILSURVW_sel"));
        SP_AddParam(gstrAppMode);
        addKey(mRow);
        if (SP_Exec() == 1 && SP_Results() == 1) {
            // Each row overwrites the boxes, so the last one would win if several came back.
            // Delete is enabled only here, once there is a record to remove.
            while (SP_NextRow() != -2) {
                sidbSurveyFeeAmount->setText(SP_Data(1));
                PayerOption(SP_Data(2).trimmed())->setChecked(true);
                txtDescription->setText(SP_Data(3));
                cmdDelete->setEnabled(true);
            }
        }
        SQL_FlushResults(giDBConn);
        // The lock comes after the read because a row found above has just enabled Delete.
        if (gstrAppMode == u"QS") {
            for (QWidget* w : std::initializer_list<QWidget*>{sidbSurveyFeeAmount, txtDescription, optZUBEurope,
                                                              optInsured, optZUBC, optOther})
                SetControlEditable(w, false);
            cmdDelete->setEnabled(false);
        }
        // Must stay last: the default payer and the loaded values have set off the change signals,
        // and an enabled OK would make Cancel ask about changes nobody made.
        cmdOK->setEnabled(false);
    });
}

bool frmEILSurv::eventFilter(QObject* watched, QEvent* event) {
    // Closing or hiding the dialog can move the focus too, and the fee message must not appear
    // then. The event is still passed on, so the box does its own focus handling.
    if (watched == sidbSurveyFeeAmount && event->type() == QEvent::FocusOut && !mClosing && isVisible())
        sidbSurveyFeeAmount_LostFocus();
    return QDialog::eventFilter(watched, event);
}

void frmEILSurv::sidbSurveyFeeAmount_LostFocus() {
    frmEILSurvRoutine("sidbSurveyFeeAmount_LostFocus", [this] {
        if (sidbSurveyFeeAmount->isReadOnly() || feeOf(sidbSurveyFeeAmount->text())) return;
        forms::MsgBox(GetMessageText(kMsgFeeNotANumber), forms::vbOKOnly);
        sidbSurveyFeeAmount->clear();
    });
}

void frmEILSurv::cmdOK_Click() {
    frmEILSurvRoutine("cmdOK_Click", [this] {
        if (sidbSurveyFeeAmount->text().trimmed().isEmpty()) {
            forms::MsgBox(GetMessageText(kMsgFeeRequired), forms::vbOKOnly);
            return;
        }
        const auto fee = feeOf(sidbSurveyFeeAmount->text());
        if (!fee) {
            forms::MsgBox(GetMessageText(kMsgFeeNotANumber), forms::vbOKOnly);
            return;
        }
        forms::HourglassPointer hourglass;
        SP_Begin(QStringLiteral("cl_cr_TPEILSURVW_upd"));
        SP_AddParam(gstrAppMode);
        addKey(mRow);
        SP_AddParam(*fee);
        SP_AddParam(PayerCode());
        SP_AddParam(txtDescription->text());
        SP_AddParam(gstrSrcSysID);
        SP_AddParam(gstrLoginID);
        // Refused, the server has said why: the entries stay.
        if (!SendDetailCall()) return;
        // Set before the unload so that QueryUnload lets the form go without asking, although OK
        // is still enabled.
        mClosing = true;
        forms::Unload(this);
    });
}

bool frmEILSurv::mayClose() {
    if (!cmdOK->isEnabled()) return true;
    return forms::MsgBox(GetMessageText(kMsgUnsaved), forms::vbYesNo | forms::vbQuestion, kFrmEILSurvWarning) == forms::vbYes;
}

void frmEILSurv::cmdCancel_Click() {
    frmEILSurvRoutine("cmdCancel_Click", [this] {
        if (!mayClose()) return;
        mClosing = true;
        forms::Unload(this);
    });
}

void frmEILSurv::cmdDelete_Click() {
    frmEILSurvRoutine("cmdDelete_Click", [this] {
        // The second button, No, is the default, so pressing Enter keeps the record. A confirmed
        // delete closes the screen without asking about unsaved edits.
        if (forms::MsgBox(GetMessageText(kMsgDeleteRecord), forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2,
                          kFrmEILSurvWarning) != forms::vbYes)
            return;
        forms::HourglassPointer hourglass;
        SP_Begin(QStringLiteral("cl_cr_TPEILSURVW_del"));
        addKey(mRow);
        if (!SendDetailCall()) return;
        mClosing = true;
        forms::Unload(this);
    });
}

// Other unload modes, and closes already settled, leave cancel as the caller passed it.
void frmEILSurv::QueryUnload(bool& cancel, int unloadMode) {
    // The close box asks as Cancel does.
    if (mClosing || unloadMode != forms::vbFormControlMenu) return;
    cancel = !mayClose();
    if (!cancel) mClosing = true;
}

}  // namespace koru
