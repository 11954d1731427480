/*
 * Moves the CRM details of a client between the shared gClientRecord and the dialog's boxes.
 * Loading enables the frame for the client's kind, organisation or individual, fills the language
 * list and then copies the record into the controls. OK copies the controls back, blanks the
 * fields of the other kind and unloads; Cancel unloads without touching the record. Nothing here
 * writes to the database: the changes stay in gClientRecord. View mode, read from giClientAction,
 * makes the form read-only and drops the question on Cancel.
 */
#include "clients/CHNCRMDetails_cr.h"

#include "clients/frmCHNCRMDetails.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/countryclient.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

#include "ui_frmCHNCRMDetails.h"

namespace koru::CHNCRMDetails_cr {

namespace {

constexpr qint32 kMsgLeaveScreen = 1752;
constexpr qint16 kClientActionView = 3;
// Used both to pad the description and as the shown width of the list, which keeps the code behind
// it out of sight.
constexpr int kLanguageWidth = 30;

bool viewOnly() { return giClientAction == kClientActionView; }
// Type codes above 2 count as organisation or group: "3" gives true, "2" gives false. Both the
// enabled frame and the fields cleared on OK follow from this test.
bool orgOrGroup(const ClientRecord& r) { return ValText(TrimBlanks(r.InsuredTypeCd)) > 2; }

// Language item: the description in 30 characters, 70 blanks, then the code (from position 101).
QString languageItem(const QString& code, const QString& description) {
    return PadToWidth(description, kLanguageWidth) + QString(70, u' ') + TrimBlanks(code);
}

// The list is emptied first, so a failed query leaves it empty and the load goes on without
// languages.
void fillLanguages(frmCHNCRMDetails& s) {
    forms::ClearList(s.cmbLanguage);
    if (SQL_Select(giDBConn, "exec cl_cr_get_all_languages " + SQL_FormatValue(gstrRefGroupCd, 1)) !=
        dbclient::SUCCEED)
        return;
    // Stops on FAIL as well as at the end of the rows, as a broken fetch would otherwise loop
    // forever; the rows read until then stay in the list.
    for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL; rc = SqlNextRow(giDBConn)) {
        const int at = forms::AddItem(s.cmbLanguage, languageItem(SqlData(giDBConn, 1), SqlData(giDBConn, 2)));
        forms::setShownWidth(s.cmbLanguage, at, kLanguageWidth);
    }
    // Clears what is left of the result, since giDBConn is shared and the next query uses the same
    // connection.
    SQL_FlushResults(giDBConn);
}

// An empty date box is stored as BlankDateValue(), not as the text the box shows.
QString dateOf(const forms::DateEdit* box) {
    return IsDateBlank(box->text()) ? BlankDateValue() : GetDateText(box);
}

// A number box's whole value as text, read exactly (the paid-in capital); an empty box is 0.
QString numberOf(const QLineEdit* box) {
    // Rounding down drops the decimals, so 1500.75 is stored as "1500".
    return ValCurrency(TrimBlanks(box->text())).round(0, Rounding::Down).toShortText().left(12);
}

QString textOf(const QLineEdit* box) { return TrimBlanks(box->text()); }

}  // namespace

// Expects the record to hold the confirmed entries already. The kind comes from InsuredTypeCd,
// which this dialog does not change.
void ClearOtherKindCRMFields(ClientRecord& r) {
    if (orgOrGroup(r)) {
        r.HiredDt = QString();
        r.Occupation = QString();
        r.SSNo = QString();
        return;
    }
    r.CustomerSegment = QString();
    r.RegistrationNo = QString();
    r.BusinessScope = QString();
    r.Website = QString();
    r.MajorShareholders = QString();
    // Zero rather than blank, matching what numberOf gives for an empty box.
    r.PaidInCapital = QStringLiteral("0");
}

// The languages must be in the list before sLoadCRM selects one by its code. Read-only mode comes
// last because sSetScreenProperties enables frames and would undo part of it.
bool Form_Load_Core(frmCHNCRMDetails& s) {
    WriteTraceLine(s.windowTitle());
    ApplyDateEditFormats(&s);
    PlaceFormAtBottomOf(gfrmClientInfo.data(), &s);
    s.sSetScreenProperties(orgOrGroup(gClientRecord));
    fillLanguages(s);
    s.sLoadCRM();
    if (viewOnly()) SetFormReadOnly(&s);
    return true;
}

bool sSetScreenProperties_Core(frmCHNCRMDetails& s, bool pblnSetOrgProp) {
    s.fraGeneralCRM->setEnabled(true);
    // The two frames are opposites, so just one kind's fields can be edited; the general frame is
    // open for both.
    s.fraOrgCRM->setEnabled(pblnSetOrgProp);
    s.fraIndvCRM->setEnabled(!pblnSetOrgProp);
    return true;
}

bool sLoadCRM_Core(frmCHNCRMDetails& s) {
    const ClientRecord& r = gClientRecord;
    SetDateText(s.txtDateBecomingQORCust, TrimBlanks(r.CustomerSinceDt));
    const QString language = TrimBlanks(r.PreferredLanguageCd);
    // A client without a preferred language gets the user's gstrLanguageID. If the list holds it,
    // OK then stores it in the record as the client's own choice.
    forms::setListIndex(s.cmbLanguage,
                        FindListIndexByPaddedCode(s.cmbLanguage, language.isEmpty() ? gstrLanguageID : language, 60));
    s.txtCustomerLevel->setText(TrimBlanks(r.CustomerLevel));
    // The premium figures go in as the record holds them.
    s.intGPWActual->setText(r.GPWActual);
    s.intGPWBudget->setText(r.GPWBudget);
    s.txtSatisfactionScore->setText(TrimBlanks(r.SatisfactionScore));
    s.txtLoyaltyIndex->setText(TrimBlanks(r.LoyaltyIndex));
    s.txtBehaviorMode->setText(TrimBlanks(r.BehaviorMode));
    s.txtBankCode->setText(TrimBlanks(r.BankCode));
    s.txtCreditCardNo->setText(TrimBlanks(r.CreditCardNo));
    SetDateText(s.txtCreditCardExpDt, TrimBlanks(r.CreditCardExpDt));
    s.txtCreditCardStatus->setText(TrimBlanks(r.CreditCardStatus));
    s.txtCreditCardCode->setText(TrimBlanks(r.CreditCardCode));
    s.txtMethodOfPayment->setText(TrimBlanks(r.MethodOfPayment));
    // Just "1" ticks the box; blank or another value leaves it clear, and saving then writes "0".
    s.chkDontMailMktgLiterature->setChecked(TrimBlanks(r.DontMailMktgLiterature) == u"1");
    s.txtCustomerSegment->setText(TrimBlanks(r.CustomerSegment));
    s.txtRegistrationNo->setText(TrimBlanks(r.RegistrationNo));
    s.txtBusinessScope->setText(TrimBlanks(r.BusinessScope));
    s.txtWebsite->setText(TrimBlanks(r.Website));
    s.txtMajorShareholders->setText(TrimBlanks(r.MajorShareholders));
    s.intPaidInCapital->setText(TrimBlanks(r.PaidInCapital));
    SetDateText(s.txtHiredDate, TrimBlanks(r.HiredDt));
    s.txtOccupation->setText(TrimBlanks(r.Occupation));
    s.txtSSNo->setText(TrimBlanks(r.SSNo));
    return true;
}

// Saves both kinds' fields, including those in the disabled frame; cmdOK_Click_Core clears the
// ones that do not apply afterwards.
bool sSaveCRM_Core(frmCHNCRMDetails& s) {
    ClientRecord& r = gClientRecord;
    r.CustomerSinceDt = dateOf(s.txtDateBecomingQORCust);
    // mid counts from 0, so this takes the text from position 60. That lies within the blanks at
    // 31 to 100, so trimming leaves just the code from position 101. The description width and the
    // blanks in languageItem must keep this true. With no language selected the result is empty.
    r.PreferredLanguageCd = TrimBlanks(forms::ListText(s.cmbLanguage).mid(59));
    r.CustomerLevel = textOf(s.txtCustomerLevel);
    r.GPWActual = numberOf(s.intGPWActual);
    r.GPWBudget = numberOf(s.intGPWBudget);
    r.SatisfactionScore = textOf(s.txtSatisfactionScore);
    r.LoyaltyIndex = textOf(s.txtLoyaltyIndex);
    r.BehaviorMode = textOf(s.txtBehaviorMode);
    r.BankCode = textOf(s.txtBankCode);
    r.CreditCardNo = textOf(s.txtCreditCardNo);
    r.CreditCardExpDt = dateOf(s.txtCreditCardExpDt);
    r.CreditCardStatus = textOf(s.txtCreditCardStatus);
    r.CreditCardCode = textOf(s.txtCreditCardCode);
    r.MethodOfPayment = textOf(s.txtMethodOfPayment);
    r.DontMailMktgLiterature = s.chkDontMailMktgLiterature->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    r.CustomerSegment = textOf(s.txtCustomerSegment);
    r.RegistrationNo = textOf(s.txtRegistrationNo);
    r.BusinessScope = textOf(s.txtBusinessScope);
    r.Website = textOf(s.txtWebsite);
    r.MajorShareholders = textOf(s.txtMajorShareholders);
    r.PaidInCapital = numberOf(s.intPaidInCapital);
    r.HiredDt = dateOf(s.txtHiredDate);
    r.Occupation = textOf(s.txtOccupation);
    r.SSNo = textOf(s.txtSSNo);
    return true;
}

bool cmdOK_Click_Core(frmCHNCRMDetails& s) {
    // Saving has to come before the clearing, or the boxes of the other kind would fill those
    // fields again.
    s.sSaveCRM();
    // The entries of the kind shown are confirmed now; what the other kind held goes.
    if (!viewOnly()) ClearOtherKindCRMFields(gClientRecord);
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool cmdCancel_Click_Core(frmCHNCRMDetails& s) {
    // View mode skips the question because the test stops at its first half. Answering No keeps
    // the dialog open with its entries; Yes falls through to the unload.
    if (!viewOnly() &&
        forms::MsgBox(GetMessageText(kMsgLeaveScreen), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) ==
            forms::vbNo) {
        forms::setMousePointer(forms::vbDefault);
        return true;
    }
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool txtDate_LostFocus_Core(forms::DateEdit* box) {
    // A date that fails validation takes the focus back, so the user stays in the box until it is
    // corrected.
    if (!ValidateDateControl(box)) box->SetFocus();
    return true;
}

}  // namespace koru::CHNCRMDetails_cr
