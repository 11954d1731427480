/*
 * Runs the underwriter analysis one screen, which holds the client's company details for one
 * analysis. Loading fills the code lists, shows either the work copy or the issued copy through a
 * shared column layout, then locks the fields or converts the asset amounts where needed. OK
 * copies the fields into the form's value set, builds the save command from that set, and on
 * acceptance marks the worksheet row and its risk as changed and drops the rating results. Checks
 * on percentages and the date run as the user types or leaves a box.
 */
#include "sections/analysis/UA1_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/display_currency.h"
#include "common/services/ratinginval.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "sections/analysis/analysis_rules.h"
#include "sections/analysis/frmUa1.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QVector>

namespace koru::UA1_cr {

namespace {

constexpr qint32 kMsgInvalidDate = 46;
constexpr qint32 kMsgPercentRange = 592;
constexpr qint32 kMsgShareCapitalRange = 1690;

QString ua1Number(qint64 v) { return QString::number(v); }

// Columns 1 to 18 of either read, as the work copy and the issued copy share them.
void showAnalysis(frmUa1& s, const QStringList& r) {
    // The combo boxes can only show a stored code once their lists are filled, which the form load
    // does before either read. Columns are taken by number, so their order here does not matter,
    // but the numbers must match both reads.
    SelectAnalysisCode(s.cboCompanyType, AnalysisColumn(r, 1));
    SelectAnalysisCode(s.cboJurisdiction, AnalysisColumn(r, 2));
    SelectAnalysisCode(s.cboIndmftn, AnalysisColumn(r, 3));
    SelectAnalysisCode(s.cboSecType, AnalysisColumn(r, 8));
    SelectAnalysisCode(s.cboExchange, AnalysisColumn(r, 9));
    s.txtTotAssts->setText(AnalysisPlainAmount(AnalysisColumn(r, 4)));
    s.txtUsaAssts->setText(AnalysisPlainAmount(AnalysisColumn(r, 5)));
    s.txtPct->setText(AnalysisPlainAmount(AnalysisColumn(r, 6)));
    s.txtPctCapt->setText(AnalysisPlainAmount(AnalysisColumn(r, 10)));
    // Compared in upper case, because loadvariable stores the tick as a lower-case y or n.
    forms::setValue(s.chkTemp, AnalysisColumn(r, 11).trimmed().toUpper() == u"Y" ? 1 : 0);
    s.txtType->setText(AnalysisColumn(r, 7).trimmed());
    s.txtNumber->setText(AnalysisColumn(r, 12).trimmed());
    s.txtHolders->setText(AnalysisColumn(r, 13).trimmed());
    s.txtSponsor->setText(AnalysisColumn(r, 14).trimmed());
    s.txtmerchant->setText(AnalysisColumn(r, 15).trimmed());
    s.txtSolicitor->setText(AnalysisColumn(r, 16).trimmed());
    s.txtDepositor->setText(AnalysisColumn(r, 17).trimmed());
    s.txtAccountant->setText(AnalysisColumn(r, 18).trimmed());
}

void showDate(QLineEdit* box, const QString& value) {
    // An absent date and the null date both show as an empty date box, not as a real day.
    if (value.trimmed().isEmpty() || IsNullDate(value.trimmed())) ClearDateText(box);
    else ShowServerDate(box, value);
}

void loadWork(frmUa1& s) {
    const QString command = "EXEC cl_cr_tcliento_ua1_prs " + SqlText(AnalysisClient()) + ", " + SqlText(gstrPolicyIssOffCd) +
                            ", " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " + SqlNumber(AnalysisLocation()) +
                            ", " + SqlNumber(AnalysisSection());
    QVector<QStringList> rows;
    // A failed read leaves the fields as they were.
    if (!ReadCommandRows(command, &rows)) return;
    for (const QStringList& r : rows) {
        showAnalysis(s, r);
        // A row without a remark id of its own keeps the policy's.
        if (const qint32 id = AnalysisColumn(r, 19).trimmed().toInt(); id > 0) glPolicyRemarksId = id;
        // The remark id in column 19 pushes business and date to 20 and 21 here; the issued copy
        // has no such column and holds them in 19 and 20.
        s.txtBusiness->setText(AnalysisColumn(r, 20).trimmed());
        showDate(s.txtEstd, AnalysisColumn(r, 21));
    }
}

// Reads the value set and not the boxes, so loadvariable must have run just before. The values are
// positional: business and the form 20F flag are each passed twice because two places in the list
// take them. An empty date is sent as a quoted blank.
QString saveCommand(const frmUa1& s) {
    const frmUa1::Values& v = s.mValues;
    const QStringList values{SqlText(AnalysisClient()),
                             SqlText(gstrPolicyNo),
                             ua1Number(glCertNo),
                             SqlText(gstrRenewalCertNo),
                             ua1Number(glEndorNo),
                             SqlText(gstrPolicyIssOffCd),
                             SqlText(v.business),
                             SqlText(v.companyType),
                             SqlText(v.jurisdiction),
                             SqlText(v.indemnification),
                             SqlNumber(v.totalAssets),
                             SqlNumber(v.usaAssets),
                             SqlNumber(v.pct),
                             SqlText(v.type),
                             SqlText(v.secType),
                             SqlText(v.exchange),
                             SqlNumber(v.pctCapital),
                             SqlText(v.form20F),
                             SqlText(v.number),
                             SqlNumber(v.holders),
                             SqlText(v.sponsor),
                             SqlText(v.merchant),
                             SqlText(v.solicitor),
                             SqlText(v.depositor),
                             SqlText(v.accountant),
                             SqlText(gstrSrcSysID),
                             SqlText(gstrEnsureUserID),
                             SqlText(gstrRefNo),
                             SqlText(gstrWipIterNo),
                             SqlNumber(AnalysisLocation()),
                             SqlNumber(AnalysisSection()),
                             ua1Number(glPolicyRemarksId),
                             SqlText(gstrRefGroupCd),
                             SqlText(gstrAppMode),
                             SqlText(QStringLiteral(" ")),
                             SqlText(QString()),
                             SqlText(v.business),
                             v.established.isEmpty() ? QStringLiteral("' '") : SqlDateLiteral(v.established),
                             SqlText(v.form20F)};
    return "EXEC cl_cr_tcliento_ua1_pri " + values.join(QStringLiteral(", "));
}

// A percentage box outside 0 to 100 (only above 100 when checkLow is false): the message, the box
// keeps the focus and shows 0.
void checkPercent(QLineEdit* box, qint32 message, bool checkLow = true) {
    const Currency v = AnalysisShownAmount(box->text());
    // 0 and 100 themselves pass and 100.5 is refused. With checkLow false, -1 passes as well.
    if (!(v > Currency::fromWhole(100) || (checkLow && v < Currency()))) return;
    forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle);
    box->setFocus();
    // 0 is within the range, so a change event raised by this very text finds nothing to report.
    box->setText(QStringLiteral("0"));
}

}  // namespace

bool frmUa1_Form_Load_Core(frmUa1& s) {
    WriteTraceLine(s.windowTitle());
    {
        forms::HourglassPointer hourglass;
        s.DisplayLabels();
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
        s.adjustSize();
        CenterForm(&s);
        // The lists come before the reads below, which select stored codes in them.
        FillAnalysisCodeList(s.cboCompanyType, QStringLiteral("Company Type"));
        FillAnalysisCodeList(s.cboJurisdiction, QStringLiteral("JURISDICTION"));
        FillAnalysisCodeList(s.cboIndmftn, QStringLiteral("INDEMNIFICATION"));
        FillAnalysisCodeList(s.cboSecType, QStringLiteral("SEC TYPE"));
        FillAnalysisCodeList(s.cboExchange, QStringLiteral("EXCHANGE"));
        if (AnalysisEnquiry()) s.LoadEnqDetails();
        else loadWork(s);
        // Locking follows the reads, so the fields are filled by then.
        if (AnalysisViewOnly()) s.Enablefiled();
    }
    // Converts the amounts the boxes show, so it must follow the load; it stands outside the
    // hourglass block because it may show a message.
    if (gbConvertDispCur) s.SubUa1XQ5Conv();
    return true;
}

bool frmUa1_LoadEnqDetails_Core(frmUa1& s) {
    // The client record supplies the business name and date first. If the read fails or returns no
    // row, these stay; otherwise the issued row replaces them.
    s.txtBusiness->setText(gClientRecord.LastName.trimmed());
    showDate(s.txtEstd, gClientRecord.InceptionDt.trimmed());
    const QString command = "EXEC cl_cr_tcliento_enq_ua1 " + SqlText(AnalysisClient()) + ", " +
                            SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrPolicyNo) + ", " + ua1Number(glCertNo) + ", " +
                            SqlText(gstrRenewalCertNo) + ", " + ua1Number(glEndorNo) + ", " + SqlNumber(AnalysisLocation()) +
                            ", " + SqlNumber(AnalysisSection());
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) return true;
    for (const QStringList& r : rows) {
        showAnalysis(s, r);
        s.txtBusiness->setText(AnalysisColumn(r, 19).trimmed());
        showDate(s.txtEstd, AnalysisColumn(r, 20));
    }
    return true;
}

bool frmUa1_Enablefiled_Core(frmUa1& s) {
    // Covers the entry fields and OK; the handlers for cancelling, policy remarks and the second
    // analysis have no control in this list.
    for (QWidget* w : std::initializer_list<QWidget*>{
             s.txtBusiness, s.txtEstd, s.cboCompanyType, s.cboJurisdiction, s.cboIndmftn, s.txtTotAssts,
             s.txtUsaAssts, s.txtPct, s.txtType, s.cboSecType, s.cboExchange, s.txtPctCapt, s.chkTemp, s.txtNumber,
             s.txtHolders, s.txtSponsor, s.txtmerchant, s.txtSolicitor, s.txtAccountant, s.txtDepositor, s.cmdOK})
        w->setEnabled(false);
    return true;
}

// Takes a snapshot of the screen into mValues, the sole source of the entries in saveCommand. A
// new field must be added here and there alike, or it will be saved empty or not at all.
bool frmUa1_loadvariable_Core(frmUa1& s) {
    frmUa1::Values& v = s.mValues;
    v.business = s.txtBusiness->text();
    // An untouched date mask is text too, so it is turned into an empty string here; saveCommand
    // tests for that and would otherwise format the mask as a date.
    v.established = IsBlankDateMask(s.txtEstd->text()) || s.txtEstd->text().trimmed().isEmpty()
                        ? QString()
                        : s.txtEstd->text();
    v.pct = s.txtPct->text();
    v.totalAssets = s.txtTotAssts->text();
    v.usaAssets = s.txtUsaAssts->text();
    v.type = s.txtType->text();
    v.secType = AnalysisChosenCode(s.cboSecType);
    v.pctCapital = s.txtPctCapt->text();
    v.exchange = AnalysisChosenCode(s.cboExchange);
    v.form20F = forms::Value(s.chkTemp) != 0 ? QStringLiteral("y") : QStringLiteral("n");
    v.number = s.txtNumber->text();
    v.holders = s.txtHolders->text();
    v.sponsor = s.txtSponsor->text();
    v.solicitor = s.txtSolicitor->text();
    v.merchant = s.txtmerchant->text();
    v.accountant = s.txtAccountant->text();
    v.depositor = s.txtDepositor->text();
    v.companyType = AnalysisChosenCode(s.cboCompanyType);
    v.jurisdiction = AnalysisChosenCode(s.cboJurisdiction);
    v.indemnification = AnalysisChosenCode(s.cboIndmftn);
    return true;
}

bool frmUa1_cmdOK_Click_Core(frmUa1& s) {
    const QString routine = QStringLiteral("frmUa1:cmdOK_Click");
    // View-only use closes the screen without sending anything or marking the row.
    if (AnalysisViewOnly()) {
        forms::Unload(&s);
        return true;
    }
    {
        forms::HourglassPointer hourglass;
        // Refreshes the value set, or the command would carry the entries of an earlier attempt.
        s.loadvariable();
        // Refused, the server has said why: the row is not marked and the entries stay.
        if (!SendCommandAccepted(saveCommand(s))) return false;
    }
    // Done only after the server has accepted the row. The risk is marked only if the row could
    // be; a failure of either is reported, but the stored analysis stays and the screen still
    // closes.
    qint16 code = GridMarkRowDirty(gGridRow.Row);
    if (code == kGridOk) code = GridMarkRiskChanged(gGridRow.Row);
    if (code != kGridOk) ReportInternalError(routine, code);
    forms::Unload(&s);
    // Earlier rating results may rest on the old analysis, so they are dropped after a save;
    // cancelling leaves them alone.
    InvalidateRatingResults();
    return true;
}

bool frmUa1_cmdCancel_Click_Core(frmUa1& s) {
    forms::Unload(&s);
    return true;
}

bool frmUa1_cmdPolicy_Click_Core(frmUa1&) {
    ShowAnalysisScreen(QStringLiteral("frmPolicyRemark"));
    return true;
}

bool frmUa1_cmdUa2_Click_Core(frmUa1&) {
    ShowAnalysisScreen(QStringLiteral("frmAnalTwo"));
    return true;
}

bool frmUa1_txtEstd_LostFocus_Core(frmUa1& s) {
    const QString typed = s.txtEstd->text();
    // An empty box or bare mask is allowed, since the date is not required. Other text must be a
    // date, or it is cleared and the focus is put back for another try.
    if (IsBlankDateMask(typed) || typed.trimmed().isEmpty() || IsDate(typed)) return true;
    forms::MsgBox(GetMessageText(kMsgInvalidDate), forms::vbCritical);
    ClearDateText(s.txtEstd);
    s.txtEstd->setFocus();
    return true;
}

bool frmUa1_txtPct_Change_Core(frmUa1& s) {
    // While typing, both ends of the range are checked.
    checkPercent(s.txtPct, kMsgPercentRange);
    return true;
}

bool frmUa1_txtPct_LostFocus_Core(frmUa1& s) {
    // On leaving the box only values above 100 are refused.
    checkPercent(s.txtPct, kMsgPercentRange, false);
    return true;
}

bool frmUa1_txtPctCapt_Change_Core(frmUa1& s) {
    checkPercent(s.txtPctCapt, kMsgShareCapitalRange);
    return true;
}

bool frmUa1_txtHolders_Format_Core(frmUa1& s) {
    const QString typed = s.txtHolders->text().trimmed();
    if (typed.isEmpty()) return true;
    // The pattern has no decimals, so 1250.00 is shown as 1250. Text that is not an amount is left
    // as typed.
    if (const std::optional<Currency> v = AmountOf(typed))
        s.txtHolders->setText(FormatNumberPattern(*v, QStringLiteral("#######0")));
    return true;
}

bool frmUa1_txtHolders_KeyPress_Core(frmUa1& s, qint16& keyAscii) {
    FilterNumericKey(s.txtHolders, keyAscii, true);
    return true;
}

bool frmUa1_SubUa1XQ5Conv_Core(frmUa1& s) {
    // Total assets come first and USA assets second; the results are read back by the same
    // positions.
    s.mcurAmounts = {AnalysisShownAmount(s.txtTotAssts->text()), AnalysisShownAmount(s.txtUsaAssts->text())};
    s.mcurConvAmounts.assign(2, Currency());
    const qint32 rc = ConvertToDisplayCurrency(2, s.mcurAmounts, s.mcurConvAmounts);
    // A refusal leaves both boxes and the OK button as they were, and the user is told the reason.
    if (rc != 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    s.txtTotAssts->setText(FormatNumberPattern(s.mcurConvAmounts[0], QStringLiteral("#####0.00")));
    s.txtUsaAssts->setText(FormatNumberPattern(s.mcurConvAmounts[1], QStringLiteral("#####0.00")));
    // The boxes now hold display-currency amounts, so OK is disabled to keep them from being saved
    // in place of the stored ones.
    s.cmdOK->setEnabled(false);
    ShowDisplayCurrencyCaption(&s);
    return true;
}

}  // namespace koru::UA1_cr
