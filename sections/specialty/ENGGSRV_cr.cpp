/*
 * Runs the engineering survey screen of one location: it settles the location number, fills the
 * code lists, reads the survey and the location's risk amounts, and sends the survey to the server
 * on OK. The survey and risk commands are keyed by mstrLocationNo, so loading stops when there is
 * none. A loaded frmLocationPVN can supply the location number and the address, and gets the
 * survey date and surveyor back after a save. The grid holds the risks from row 0 with the total
 * in row RiskRows, and the currency conversion relies on that layout.
 */
#include "sections/specialty/ENGGSRV_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/display_currency.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/locations/frmLocationPVN.h"
#include "sections/specialty/frmEngineeringSurveyDetail.h"
#include "sections/specialty/specialty_lines.h"
#include "worksheet/gridedit.h"

#include <QHeaderView>
#include <QMetaObject>
#include <QTextCursor>
#include <QVector>

#include <algorithm>

namespace koru::ENGGSRV_cr {

namespace {

constexpr qint32 kMsgDueDateRequired = 1423;
constexpr qint32 kMsgSurveyorRequired = 1538;
constexpr qint32 kMsgLeaveScreen = 1752;
// The smallest size of the grid; showRisks makes it larger when the risks and the total need more.
constexpr int kGridRows = 20;
constexpr int kInstructionsLength = 255;

QString enggsrvKey(const QString& v) { return QuotedText(v); }
QString enggsrvNumber(qint64 v) { return QString::number(v); }

// Null when the location screen is not loaded or the loaded screen is of another class, so each
// caller tests the result.
frmLocationPVN* locationScreen() {
    return dynamic_cast<frmLocationPVN*>(forms::loadedScreen(QStringLiteral("frmLocationPVN")));
}

// Counts columns from 1. Only the exact text "NULL" is turned into nothing, and blanks are kept,
// so callers trim where they need to.
QString column(const QStringList& row, int n) {
    const QString v = row.value(n - 1);
    return v == u"NULL" ? QString() : v;
}

// A null date empties the box rather than leaving an older date in it.
void showDate(QLineEdit* box, const QString& value) {
    if (IsNullDate(value.trimmed())) ClearDateText(box);
    else ShowServerDate(box, value);
}

// The location and survey numbers go in unquoted. Form_Load has made sure the first is a positive
// number, and DisplayData sets the second before it calls this.
QString surveyReadCommand(const frmEngineeringSurveyDetail& s) {
    if (SpecialtyLineEnquiry())
        return "EXECUTE cl_cr_enq_tpsurveyw_prs " + enggsrvKey(gstrPolicyIssOffCd) + ", " + enggsrvKey(gstrPolicyNo) + ", " +
               enggsrvNumber(glCertNo) + ", " + enggsrvKey(gstrRenewalCertNo) + ", " + enggsrvNumber(glEndorNo) + ", " + s.mstrLocationNo +
               ", " + s.mstrSurveyNo;
    return "EXECUTE cl_cr_tpsurveyw_prs " + enggsrvKey(gstrRefNo) + ", " + enggsrvKey(gstrWipIterNo) + ", " + enggsrvKey(gstrPolicyIssOffCd) +
           ", " + s.mstrLocationNo + ", " + s.mstrSurveyNo;
}

QString risksReadCommand(const frmEngineeringSurveyDetail& s) {
    const QString sep = QStringLiteral(" , ");
    if (SpecialtyLineEnquiry())
        return "Exec cl_cr_enq_get_location_risks " + SqlText(gstrPolicyIssOffCd) + sep + SqlText(gstrPolicyNo) + sep +
               enggsrvNumber(glCertNo) + sep + enggsrvNumber(glEndorNo) + sep + SqlText(gstrRenewalCertNo) + sep +
               SQL_FormatValue(s.mstrLocationNo, 2);
    return "EXEC cl_cr_get_location_risks " + enggsrvKey(gstrRefNo) + sep + enggsrvKey(gstrWipIterNo) + sep +
           SQL_FormatValue(s.mstrLocationNo, 2);
}

QString enggsrvSaveCommand(const frmEngineeringSurveyDetail& s) {
    // The procedure takes these 23 values by position, so their order must not change.
    const QStringList values{enggsrvKey(gstrRefNo),
                             enggsrvKey(gstrWipIterNo),
                             SqlText(gstrRefGroupCd),
                             enggsrvKey(gstrPolicyIssOffCd),
                             enggsrvKey(gstrPolicyNo),
                             enggsrvNumber(glCertNo),
                             enggsrvKey(gstrRenewalCertNo),
                             enggsrvNumber(glEndorNo),
                             SQL_FormatValue(s.mstrLocationNo, 2),
                             SQL_FormatValue(s.mstrSurveyNo, 2),
                             SqlText(gstrAppMode),
                             SqlText(gstrEnsureUserID),
                             SqlText(gstrSrcSysID),
                             SqlText(SpecialtyLineChosenCode(s.cmbSurveyType)),
                             SqlDateLiteralFromControl(s.txtDueDt),
                             SqlText(SpecialtyLineChosenCode(s.cmbLOBType)),
                             SqlText(s.txtRiskContact->text()),
                             SqlText(s.txtPhoneNo->text()),
                             SQL_FormatValue(s.txtBusInterruptPeriod->text(), 2),
                             SqlText(SpecialtyLineChosenCode(s.cmbBusInterruptType)),
                             SqlText(s.txtSpecialInstruct->toPlainText()),
                             SqlDateLiteralFromControl(s.txtDate),
                             SqlText(s.txtLastSurvey->text())};
    QString command = QStringLiteral("exec cl_cr_tpsurveyw_pri ");
    for (int i = 0; i < values.size(); ++i) {
        command += values[i];
        // The separator depends on the parameter just written, counted from 1: a bare comma
        // follows the 12th and 19th, a comma and a blank the 13th and 15th. For example, the due
        // date is the 15th. A value inserted earlier in the list shifts these numbers.
        const int param = i + 1;
        if (param == values.size()) break;
        command += param == 12 || param == 19   ? QStringLiteral(",")
                   : param == 13 || param == 15 ? QStringLiteral(", ")
                                                : QStringLiteral(" , ");
    }
    return command;
}

void setAmountCell(forms::Grid* grid, int row, const QString& shown) {
    // The text is set first because a cell has no item to align until something has been put in
    // it.
    grid->setTextMatrix(row, 1, shown);
    if (QTableWidgetItem* item = grid->item(row, 1)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The location's risks from row 0 with their amounts, then the total row; the amounts counted as
// shown, to two decimals.
void showRisks(frmEngineeringSurveyDetail& s) {
    forms::Grid* grid = s.grdValues;
    QVector<QStringList> rows;
    // A failed read is shown as a location without risks: the total row alone, at zero.
    if (!ReadCommandRows(risksReadCommand(s), &rows)) rows.clear();
    // Leaves room for the total row: 3 risks keep the 20 rows, 20 risks make it 21.
    grid->setRows(std::max(kGridRows, int(rows.size()) + 1));
    Currency total;
    int at = 0;
    for (const QStringList& r : rows) {
        grid->setTextMatrix(at, 0, RTrimBlanks(column(r, 1)));
        Currency amount, agg, other;
        const QString sent = NormalizeNumberText(TrimBlanks(column(r, 2)));
        // The parser fills three limits but only the first is used here; text it cannot parse
        // counts as zero.
        if (!GridParseLimits(sent, amount, agg, other)) amount = Currency();
        // Rounded before it is added, so the total agrees with the amounts on the screen: two
        // risks of 10.005 show 10.01 each and total 20.02, not 20.01.
        amount = amount.round(2, Rounding::HalfAwayFromZero);
        setAmountCell(grid, at, StandardText(amount));
        total += amount;
        ++at;
    }
    // Both the number of risks and the index of the total row; the conversion works out its range
    // from it.
    s.RiskRows = at;
    grid->setTextMatrix(at, 0, TranslateLabel(QStringLiteral("Total")));
    setAmountCell(grid, at, StandardText(total));
}

}  // namespace

bool frmEngineeringSurveyDetail_Form_Load_Core(frmEngineeringSurveyDetail& s) {
    WriteTraceLine(s.windowTitle());
    forms::Grid* grid = s.grdValues;
    // Without heading rows or columns the first risk can stand in row 0, where showRisks and the
    // conversion expect it.
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setCols(2);
    grid->setRows(kGridRows);
    // Stays disabled until DisplayData has filled it.
    grid->setEnabled(false);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.adjustSize();
    CenterForm(&s);
    // The two columns share the grid's width equally.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The location screens name the current location; the loaded one, opened on a location line,
    // names it by its chosen line. Without one there is nothing to survey.
    s.mstrLocationNo = gstrCurLocNo.right(4).trimmed();
    // The global comes first, by its last four characters: "000012" gives "0012". The loaded
    // location screen is asked only when those characters are blank.
    if (frmLocationPVN* location = locationScreen(); s.mstrLocationNo.isEmpty() && location)
        s.mstrLocationNo = location->m_strLocNo.trimmed();
    // Text that is not a number converts to 0, so "AB" is refused just as "0000" is, while "0012"
    // passes as 12.
    if (s.mstrLocationNo.isEmpty() || s.mstrLocationNo.toLongLong() <= 0) {
        s.cmdOK->setEnabled(false);
        forms::MsgBox(GetMessageText(kMsgNoLocationToSurvey), forms::vbOKOnly | forms::vbExclamation);
        // Queued, so the screen is closed only after this load has returned, not while it is still
        // running. With the screen as context, Qt drops the call if the screen is gone by then.
        QMetaObject::invokeMethod(&s, [&s] { forms::Unload(&s); }, Qt::QueuedConnection);
        return true;
    }
    // The three lists are filled before DisplayData, which selects the stored codes in them.
    s.frmEngineeringSurveyDetail_PopulateLists();
    s.frmEngineeringSurveyDetail_PopulateListsNew(QStringLiteral("SURVEY-TYPE"), s.cmbSurveyType);
    s.frmEngineeringSurveyDetail_PopulateListsNew(QStringLiteral("LOB-SURVEY-TYPE"), s.cmbLOBType);
    s.frmEngineeringSurveyDetail_DisplayData();
    forms::setMousePointer(forms::vbDefault);
    // Comes last because it needs RiskRows and the amounts showRisks has written.
    if (gbConvertDispCur) s.SubEngSrvXQ5Conv();
    return true;
}

bool frmEngineeringSurveyDetail_PopulateLists_Core(frmEngineeringSurveyDetail& s) {
    FillRefTableList(QStringLiteral("BI-TYPE"), s.cmbBusInterruptType, kSpecialtyLineListWidth, QStringLiteral("Y"));
    ShowCodesAligned(s.cmbBusInterruptType);
    return false;
}

// Fills one list from the codes that apply to the policy: the issued one in enquiry, otherwise the
// one in work. The two procedures take the language at different places, third in enquiry and last
// otherwise.
bool frmEngineeringSurveyDetail_PopulateListsNew_Core(frmEngineeringSurveyDetail& s, const QString& listName,
                                                      QComboBox* combo) {
    s.miListLangId = GetListLanguageId();
    const QString language = enggsrvNumber(s.miListLangId);
    const QString command =
        SpecialtyLineEnquiry()
            ? "Execute cl_cr_enq_policy_end " + enggsrvKey(gstrRefGroupCd) + ", " + enggsrvKey(listName) + ", " + language + ", " +
                  enggsrvKey(gstrPolicyIssOffCd.trimmed()) + ", " + enggsrvKey(gstrPolicyNo.trimmed()) + ", " + enggsrvNumber(glCertNo) +
                  ", " + enggsrvKey(gstrRenewalCertNo.trimmed()) + "," + enggsrvNumber(glEndorNo)
            : "Execute cl_cr_get_policy_end " + enggsrvKey(gstrRefGroupCd) + ", " + enggsrvKey(listName) + ", " + enggsrvKey(gstrRefNo) +
                  ", " + enggsrvKey(gstrWipIterNo) + ", " + language;
    QVector<QStringList> rows;
    // On a failed read the list gets no entries and the load goes on.
    if (!ReadCommandRows(command, &rows)) return false;
    // Items as the reference lists make them, so one code rule serves every list of the screen.
    for (const QStringList& r : rows)
        combo->addItem(PadToWidth(r.value(0), kSpecialtyLineListWidth) + QStringLiteral(" ") + r.value(1).trimmed());
    ShowCodesAligned(combo);
    // Qt makes the first item added to an empty combo box the current one; this takes that choice
    // away, so no code is sent that the user did not choose.
    forms::setListIndex(combo, -1);
    return false;
}

bool frmEngineeringSurveyDetail_DisplayData_Core(frmEngineeringSurveyDetail& s) {
    // The screen reads and saves survey number 1 only. It must be set before the read command is
    // built.
    s.mstrSurveyNo = QStringLiteral("1");
    // Without a stored survey the lists then show no choice.
    for (QComboBox* list : {s.cmbSurveyType, s.cmbLOBType, s.cmbBusInterruptType}) forms::setListIndex(list, -1);
    QVector<QStringList> rows;
    if (ReadCommandRows(surveyReadCommand(s), &rows) && !rows.isEmpty()) {
        const QStringList& r = rows.first();
        SpecialtyLineSelectCode(s.cmbSurveyType, column(r, 1));
        // Unlike the last survey's date, a null due date leaves the box as it is.
        if (!IsNullDate(column(r, 2).trimmed())) ShowServerDate(s.txtDueDt, column(r, 2));
        SpecialtyLineSelectCode(s.cmbLOBType, column(r, 3));
        s.txtRiskContact->setText(column(r, 4).trimmed());
        s.txtPhoneNo->setText(column(r, 5).trimmed());
        s.txtBusInterruptPeriod->setText(column(r, 6).trimmed());
        SpecialtyLineSelectCode(s.cmbBusInterruptType, column(r, 7));
        s.txtSpecialInstruct->setPlainText(column(r, 8).trimmed());
        showDate(s.txtDate, column(r, 9));
        s.txtLastSurvey->setText(column(r, 10));
    }
    if (frmLocationPVN* location = locationScreen()) s.txtDesc->setText(location->txtAddr1->text().trimmed());
    // Outside the test above, because the risks are shown whether or not a survey has been stored.
    showRisks(s);
    s.grdValues->setEnabled(true);
    if (SpecialtyLineViewOnly()) {
        // Must come before the lines below, which open parts of the form again: the two lists are
        // enabled but locked, so they cannot be changed, and the buttons let the viewer leave.
        SetFormReadOnly(&s);
        for (QComboBox* list : {s.cmbLOBType, s.cmbSurveyType}) {
            list->setEnabled(true);
            forms::setLocked(list, true);
        }
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(true);
    }
    return false;
}

// The checks run one at a time: the first that fails puts the focus on its box and ends the
// routine with nothing sent. In view-only mode OK closes at once, without checks.
bool frmEngineeringSurveyDetail_cmdOK_Click_Core(frmEngineeringSurveyDetail& s) {
    if (SpecialtyLineViewOnly()) {
        forms::Unload(&s);
        return true;
    }
    if (!ValidateDateControl(s.txtDueDt)) {
        s.txtDueDt->setFocus();
        return true;
    }
    // Only the due date is tested for being blank; for txtDate the routine asks no more than
    // ValidateDateControl does.
    if (IsDateBlank(s.txtDueDt->text())) {
        s.txtDueDt->setFocus();
        forms::MsgBox(GetMessageText(kMsgDueDateRequired), forms::vbOKOnly);
        return true;
    }
    if (!ValidateDateControl(s.txtDate)) {
        s.txtDate->setFocus();
        return true;
    }
    if (s.txtLastSurvey->text().isEmpty()) {
        s.txtLastSurvey->setFocus();
        forms::MsgBox(GetMessageText(kMsgSurveyorRequired), forms::vbOKOnly);
        return true;
    }
    s.mstrSurveyNo = QStringLiteral("1");
    {
        // The inner block ends the hourglass on both ways out, refused or accepted.
        forms::HourglassPointer hourglass;
        // Refused, the server has said why: the location screen is not ticked and the screen stays.
        if (!SendCommandAccepted(enggsrvSaveCommand(s))) return true;
    }
    // Reached only after the server accepted the survey, so the location screen never shows a
    // report that was not stored. When that screen is not loaded, nothing needs updating.
    if (frmLocationPVN* location = locationScreen()) {
        forms::setValue(location->chkEngReport, 1);
        location->txtDate->setText(s.txtDate->text());
        location->txtLastSurvey->setText(s.txtLastSurvey->text());
    }
    forms::Unload(&s);
    return true;
}

bool frmEngineeringSurveyDetail_cmdCancel_Click_Core(frmEngineeringSurveyDetail& s) {
    // The whole mode text is compared here, not its first letter: only "QS" and "XS" leave without
    // the question. In the other modes "No" keeps the screen open with its entries.
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" &&
        forms::MsgBox(GetMessageText(kMsgLeaveScreen), forms::vbYesNo | forms::vbQuestion) == forms::vbNo)
        return true;
    forms::Unload(&s);
    return true;
}

bool frmEngineeringSurveyDetail_txtDate_LostFocus_Core(frmEngineeringSurveyDetail& s) {
    // Puts the user back in the box until the date is accepted.
    if (!ValidateDateControl(s.txtDate)) s.txtDate->setFocus();
    return true;
}

bool frmEngineeringSurveyDetail_txtDueDt_LostFocus_Core(frmEngineeringSurveyDetail& s) {
    // Returns false for a refused date, so the caller can tell it from an accepted one.
    if (ValidateDateControl(s.txtDueDt)) return true;
    s.txtDueDt->setFocus();
    return false;
}

bool frmEngineeringSurveyDetail_txtSpecialInstruct_Change_Core(frmEngineeringSurveyDetail& s) {
    const QString typed = s.txtSpecialInstruct->toPlainText();
    if (typed.size() <= kInstructionsLength) return true;
    // Setting the text counts as another change; that pass finds no more than 255 characters and
    // returns above, so it does not repeat. Of 300 characters pasted, the first 255 stay.
    s.txtSpecialInstruct->setPlainText(typed.left(kInstructionsLength));
    // Setting the text puts the cursor back at the start, so it is moved to the end for typing to
    // go on there.
    s.txtSpecialInstruct->moveCursor(QTextCursor::End);
    return true;
}

bool frmEngineeringSurveyDetail_SubEngSrvXQ5Conv_Core(frmEngineeringSurveyDetail& s) {
    // One more than the risks, to take in the total row: 3 risks give 4 amounts, from rows 0 to 3.
    // DisplayData must have set RiskRows before.
    const int n = s.RiskRows + 1;
    s.mcurAmounts.assign(size_t(n), Currency());
    s.mcurConvAmounts.assign(size_t(n), Currency());
    for (int i = 0; i < n; ++i) s.mcurAmounts[size_t(i)] = ShownAmountOf(s.grdValues->TextMatrix(i, 1));
    // The number of risks has no fixed limit here, so the amounts are converted in blocks.
    const qint32 rc = ConvertToDisplayCurrencyInBlocks(s.mcurAmounts, s.mcurConvAmounts);
    // A failed conversion leaves the grid in its own currency and OK as it was.
    if (rc != 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    ShowDisplayCurrencyCaption(&s);
    // The total row is converted as it stands, not summed again.
    for (int i = 0; i < n; ++i) {
        const bool empty = s.grdValues->TextMatrix(i, 1).trimmed().isEmpty();
        setAmountCell(s.grdValues, i, empty ? QStringLiteral("0.00") : StandardText(s.mcurConvAmounts[size_t(i)]));
    }
    // With amounts in the display currency the screen is only for looking. This also undoes the
    // enabling DisplayData does for view-only users, so the order of the two matters.
    s.cmdOK->setEnabled(false);
    return true;
}

}  // namespace koru::ENGGSRV_cr
