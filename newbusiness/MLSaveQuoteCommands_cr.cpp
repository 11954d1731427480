/*
 * Runs the commands that end work on the WIP whose keys and modes sit in shared globals such as
 * gstrRefNo, gstrAppMode and gstrQuoteMode. A click handler asks or informs the user, sends
 * stored-procedure commands built as text from those globals, then clears gfrmNext and unloads the
 * screen, mostly leaving a word in gstrSaveAction. The handlers return true on success and failure
 * alike, so a failure shows in the screen staying open, not in the result. Order matters because
 * modes are read by the steps that follow and changed on the way. The second half answers
 * cash-before-cover and cover-note questions, built on CBC_Check, the user type and the paid flag.
 */
#include "newbusiness/MLSaveQuoteCommands_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/bindprint.h"
#include "common/services/clntsvr.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/open_screen.h"
#include "newbusiness/frmMLSaveQuoteBind.h"
#include "newbusiness/policy_records.h"
#include "newbusiness/submission_status.h"
#include "newbusiness/warning_box.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"
#include "shell/rights.h"
#include "worksheet/grid_errors.h"
#include "worksheet/ratingstate.h"

#include <QDate>
#include "newbusiness/newbusiness_constants.h"

namespace koru::MLSaveQuoteBind_cr {

namespace {

constexpr const char* kQuoteTraceName = "frmMLSaveQuoteBind:cmdQuote_Click";
constexpr qint32 kMsgNotRegistered = 318;
constexpr qint32 kMsgDeleteSure = 1095;
constexpr qint32 kMsgSaved = 1096;
constexpr qint32 kMsgUnderDecision = 1344;
constexpr qint32 kMsgDecisionIs = 1415;
constexpr qint32 kMLSaveQuoteCommandsMsgOverrideTitle = 1463;
constexpr qint32 kMsgDecisionTitle = 1465;
constexpr qint32 kMsgNotQueued = 1466;
constexpr qint32 kMsgReferIt = 1515;
constexpr qint32 kMsgWipOpen = 1521;
constexpr qint32 kMsgOverrideIt = 1522;
constexpr qint32 kMsgPaidNotUpdated = 1528;
constexpr qint32 kMsgWipHead = 1537;
constexpr qint32 kMsgNoRegistration = 1675;
constexpr qint32 kMsgIssueCoverNote = 1676;
constexpr qint32 kMsgNonBindingIssued = 12071;
constexpr qint32 kMsgConvert = 12176;
constexpr qint32 kMsgQuickQuoteNotWritten = 21354;

// Sends both key parts at their own length, unlike fullKeyLiterals, which pads them. Keep each
// procedure on the form it uses now.
QString mlSaveQuoteCommandsWipKeyLiterals() { return QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo); }

// The WIP's key as the office-wide methods send it: the number at 10, the iteration at 2.
QString fullKeyLiterals() {
    // The last argument of leftJustified also cuts, so the literal has a fixed width: "AB123"
    // gains five blanks, iteration "1" becomes "1 ", and a twelve-character number would lose its
    // last two.
    return QuotedText(gstrRefNo.leftJustified(10, u' ', true)) + ", " +
           QuotedText(gstrWipIterNo.leftJustified(2, u' ', true));
}

// A date text as the quick-quote fields take it: a blank or short one as a single blank.
QString dateLiteral(const QString& text) {
    const QString t = TrimBlanks(text);
    // Only the length is tested, not whether the text is a date: "1/1/24" has six characters and
    // passes, while five characters or fewer go out as one blank.
    return QuotedText(t.size() < 6 ? QStringLiteral(" ") : t);
}

QString decisionWord() {
    // Any decision other than these two gives an empty word, so a message built with it simply has
    // nothing in that place.
    if (glUWDecision == kUWRefer) return QStringLiteral("REFER");
    if (glUWDecision == kUWDecline) return QStringLiteral("DECLINE");
    return {};
}

QString decisionBoxText() {
    return GetMessageText(kMsgWipOpen) + u' ' + TrimBlanks(gstrRefNo) + ") " + GetMessageText(kMsgDecisionIs) +
           decisionWord() + ". " + GetMessageText(kMsgReferIt);
}

void showDecisionBox(const QString& title = gstrAppTitle) {
    forms::MsgBox(decisionBoxText(), forms::vbOKOnly | forms::vbExclamation, title);
}

// The information box of a kept WIP, with its number under the caption the user knows.
void showSavedBox(const char* caption, const char* separator, const char* breaks) {
    // The caption goes through the label translation first; separator and line breaks come from
    // the caller because Quote and Suspend space their texts differently.
    forms::MsgBox(GetMessageText(kMsgSaved) + QLatin1String(breaks) +
                      TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QLatin1String(caption), 0) +
                      QLatin1String(separator) + gstrRefNo,
                  forms::vbOKOnly | forms::vbInformation, gstrAppTitle);
}

// Column 2 of the previous transaction's last row: the quick-quote status.
QString previousQuickQuoteStatus() {
    QVector<QStringList> rows;
    // A failed read and an answer without rows both come back as an empty status, which the
    // callers compare or write like any other. Columns count from 0 here, hence value(1), and a
    // row too short for it also reads as empty.
    if (!ReadCommandRows("exec CL_CHN_GET_PREVTRANS " + mlSaveQuoteCommandsWipKeyLiterals(), &rows) || rows.isEmpty()) return {};
    return TrimBlanks(rows.last().value(1));
}

void unloadLoaded(const char* formName) {
    if (QWidget* w = forms::loadedScreen(QString::fromLatin1(formName))) forms::Unload(w);
}

// The report control row of the WIP in work.
bool writeReportControl() {
    // Serves two callers: for a reviewed renewal in mode "IS" it is the only server step of a
    // quote and decides its success, while the renewal notice ignores the result.
    return SendCommandAccepted("exec cl_cr_trptcntl_pri " + mlSaveQuoteCommandsWipKeyLiterals() + ", " + QuotedText(gstrPolicyIssOffCd) +
                               ", " + QuotedText(gstrPolicyNo) + ", " + QString::number(glCertNo) + ", " +
                               QuotedText(gstrRenewalCertNo) + ", " + QString::number(glEndorNo));
}

// The server steps of a quote after the validity; false at the first that failed, the WIP held.
bool recordQuote(frmMLSaveQuoteBind& s) {
    // Padding to 10 guarantees that a character exists at index 9, which the renewal test below
    // reads; a shorter number has a blank there.
    const QString wip = gstrRefNo.leftJustified(10, u' ', true);
    // A WIP with a renewal review code in mode "IS" ends here with its report control row. The
    // status, registration, release and print steps below do not run for it.
    if (!TrimBlanks(gstrRenewalReviewCd).isEmpty() && gstrAppMode == u"IS") return writeReportControl();

    QVector<QStringList> rows;
    // The second character of the quote mode is sent: the caller sets "QN", so this is "N". An
    // accepted command that returns no row still counts as failed.
    if (!ReadAcceptedCommandRows("exec cl_cr_tquotstatw_pri " + mlSaveQuoteCommandsWipKeyLiterals() + ", " +
                                     QuotedText(gstrQuoteMode.mid(1, 1)) + ", " + QuotedText(gstrEnsureUserID) + ", " +
                                     QuotedText(gstrSrcSysID),
                                 &rows) ||
        rows.isEmpty())
        return false;
    if (!RegisterClientServerProcess(gstrQuoteMode)) {
        // The caller's hourglass is lifted before the box, so the user answers it with a normal
        // pointer.
        forms::setMousePointer(forms::vbDefault);
        forms::MsgBox(GetMessageText(kMsgNotRegistered), forms::vbOKOnly | forms::vbCritical, gstrAppTitle);
        return false;
    }
    // True only for a WIP with a review code, in mode "RS", whose tenth character is no digit:
    // "R12345678" is padded to a blank there and qualifies, "1234567890" does not.
    const bool reviewedRenewal =
        !TrimBlanks(gstrRenewalReviewCd).isEmpty() && gstrAppMode == u"RS" && !wip.at(9).isDigit();
    // A reviewed renewal keeps "RS" as its policy status; other WIPs take the quote mode "QN".
    if (!SendCommandAccepted("exec cl_cr_update_pol_status_cd " + mlSaveQuoteCommandsWipKeyLiterals() + ", " +
                             QuotedText(reviewedRenewal ? gstrAppMode : gstrQuoteMode)))
        return false;
    if (reviewedRenewal) {
        s.RecordTypeCdUpdate(QStringLiteral("Q"));
        // The result is not checked: a failure has already been told inside the call, and the
        // quote goes on to the release.
        WriteQuickQuoteFields(QStringLiteral("R"), QStringLiteral("QS"), QStringLiteral("QS"));
    }
    // The release must run with the quote mode as the application mode, while the submission
    // update below still needs the original type. A failed release puts the old mode back so the
    // WIP stays what it was; after success "QN" remains.
    const QString keptType = gstrAppMode;
    gstrAppMode = gstrQuoteMode;
    if (!FreeWip()) {
        gstrAppMode = keptType;
        return false;
    }
    UpdateSubmissionOfWip(keptType, gstrPolDetSubmissionNo, QStringLiteral("Q"));
    // Printing comes last, when the status is written and the WIP released, so no earlier failure
    // can leave a print choice for an unfinished quote.
    ShowPrintDocSelect();
    return true;
}

// The common end of a command that closes the screen and the rating chain behind it.
void closeChain(frmMLSaveQuoteBind& s, const char* saveAction) {
    // Callers run this only after their server work succeeded. The quote mode is cleared before
    // the menu rights are refreshed, and the save action is set after the unload, the same order
    // the quote and no-action commands keep.
    gfrmNext.clear();
    gstrQuoteMode.clear();
    RefreshMainMenuRights();
    forms::Unload(&s);
    gstrSaveAction = QString::fromLatin1(saveAction);
}

}  // namespace

// Keeps the first letter of the type and puts "X" behind it, after trimming and upper-casing: "es
// " gives "EX", "RS" gives "RX".
QString DeleteStatusCode(const QString& transType) {
    const QString t = TrimBlanks(transType).toUpper();
    for (const char* mode : {"NS", "ES", "RS", "IS", "XS"})
        if (t == QLatin1String(mode)) return t.left(1) + u'X';
    return {};
}

// Sends the unpadded WIP number, without its iteration, and the two conversion dates from the
// globals. Returns whether the server accepted the command; of the callers here only the
// non-binding quote stops on false.
bool WriteQuickQuoteFields(const QString& recordType, const QString& qqStatus, const QString& transCd) {
    const bool written = SendCommandAccepted("exec CL_CHN_TQQADDFLDS_PRIU " + QuotedText(gstrRefNo) + ", " +
                                             dateLiteral(gstrConvProposalDt) + ", " + dateLiteral(gstrConvInceptDt) +
                                             ", " + QuotedText(gstrEnsureUserID) + ", " + QuotedText(recordType) +
                                             ", " + QuotedText(qqStatus) + ", " + QuotedText(transCd));
    // Told here, once for every caller: most go on without the fields.
    if (!written) sayWarning(kMsgQuickQuoteNotWritten);
    return written;
}

bool frmMLSaveQuoteBind_cmdQuote_Click_Core(frmMLSaveQuoteBind& s) {
    TraceRoutine(kQuoteTraceName, 0);
    if (glUWDecision != kUWAccept) {
        // This authority may override the decision. Other users are only told of a refer or
        // decline, and their quote goes on after the box.
        if (TrimBlanks(gstrPolChangeAuthority).toUpper() == u"SUW") {
            const QString text = GetMessageText(kMsgWipHead) + u' ' + TrimBlanks(gstrRefNo) + u' ' +
                                 GetMessageText(kMsgUnderDecision) + u' ' + decisionWord() + GetMessageText(kMsgOverrideIt);
            // Answering No leaves before the quote mode is set and before any command is sent, so
            // the WIP and the screen are as they were.
            if (forms::MsgBox(text, forms::vbYesNo | forms::vbCritical, GetMessageText(kMLSaveQuoteCommandsMsgOverrideTitle)) == forms::vbNo) {
                TraceRoutine(kQuoteTraceName, 1);
                return true;
            }
            s.UpdatePolicyRisk();
        } else if (glUWDecision == kUWRefer || glUWDecision == kUWDecline) {
            showDecisionBox(GetMessageText(kMsgDecisionTitle));
        }
    }
    // Starts as false so that an error raised inside the try ends on the same path as a refused
    // server step.
    bool quoted = false;
    try {
        ShowModalScreen(QStringLiteral("frmCHNQuoteValidityPeriod"));
        // Has to be set before recordQuote, which takes from it the status letter, the
        // registration, the policy status and the temporary application mode.
        gstrQuoteMode = QStringLiteral("QN");
        showSavedBox("WIP No.", ": ", "\r\n\r\n");
        forms::setMousePointer(forms::vbHourglass);
        quoted = recordQuote(s);
    } catch (const RuntimeError& e) {
        ReportInternalError(QString::fromLatin1(kQuoteTraceName), qint16(e.number()), e.description());
    }
    TraceRoutine(kQuoteTraceName, 1);
    // Both endings pass here, so a quote tried again from the open screen starts with a normal
    // pointer and no quote mode left over.
    forms::setMousePointer(forms::vbDefault);
    gstrQuoteMode.clear();
    // A step that failed has said so (the server's message or 318): the WIP stays in work and
    // held, and the user is left on the screen.
    if (!quoted) return true;
    gfrmNext.clear();
    forms::Unload(&s);
    gstrSaveAction = QStringLiteral("Quote");
    return true;
}

// Two writes in a fixed order: the record type with the padded WIP number, then the quick-quote
// fields. Mode, box and closing follow only when both were accepted.
bool frmMLSaveQuoteBind_cmdNBindQuote_Click_Core(frmMLSaveQuoteBind& s) {
    // The WIP becomes a non-binding quote only with both written: no "issued" box before that.
    if (!SendCommandAccepted("exec cl_chn_update_record_type_cd " +
                             QuotedText(gstrRefNo.leftJustified(10, u' ', true)))) {
        sayWarning(kMsgRecordTypeNotWritten);
        return true;
    }
    // No warning is needed at this exit because the called method has shown its own.
    if (!WriteQuickQuoteFields(QStringLiteral("Q"), QStringLiteral("QS"), QStringLiteral("QS"))) return true;
    giQuoteOption = 0;
    gstrAppMode = QStringLiteral("NBQ");
    forms::MsgBox(GetMessageText(kMsgNonBindingIssued) + u' ' + TrimBlanks(gstrRefNo), forms::vbOKOnly, gstrAppTitle);
    gfrmNext.clear();
    forms::Unload(&s);
    // The rating screens opened before this one would otherwise stay up on a WIP whose entry has
    // ended; each is unloaded only if it is loaded.
    unloadLoaded("frmPremiumSummary");
    unloadLoaded("frmNewRate");
    return true;
}

// Turns the quote back into new business after a confirmation. The screen closes first and the
// fields are written afterwards, so a failed write brings a warning but does not stop the
// conversion.
bool frmMLSaveQuoteBind_cmdConvert_Click_Core(frmMLSaveQuoteBind& s) {
    forms::setMousePointer(forms::vbDefault);
    if (forms::MsgBox(GetMessageText(kMsgConvert), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbNo)
        return true;
    gfrmNext.clear();
    forms::Unload(&s);
    gbConvertReopenGInfo = true;
    // The "QC" status written here is what the Suspend command later looks for, through
    // previousQuickQuoteStatus, to keep a converted quote marked as converted.
    WriteQuickQuoteFields(QStringLiteral("N"), QStringLiteral("QC"), QStringLiteral("NS"));
    gstrPrevRecordTypeCd = QStringLiteral("Q");
    giQuoteOption = 0;
    unloadLoaded("frmPremiumSummary");
    unloadLoaded("frmNewRate");
    return true;
}

bool frmMLSaveQuoteBind_cmdSave_Click_Core(frmMLSaveQuoteBind& s) {
    // Check_Admin_Type stands first in the test, so it is called in mode "XS" too, where its
    // answer is then ignored.
    if (!s.Check_Admin_Type() && gstrAppMode != u"XS") {
        gstrBindActionCd = QStringLiteral("S");
        // The post-issue wizard was cancelled: the save goes no further.
        if (gstrWizardResult == u"C") return true;
    }
    showSavedBox("WIP No", " : ", "\r\n\r\n");
    // Without the release nothing is counted, no quick-quote state is written and the screen stays
    // open for another try.
    if (!FreeWip()) {
        RefreshMainMenuRights();
        return true;
    }
    // Modes "QS" and "IS" skip the count. The local exists to be passed as an argument and is not
    // read afterwards.
    if (gstrAppMode != u"QS" && gstrAppMode != u"IS") {
        bool increment = false;
        InsertEndorsementCount(increment);
    }
    if (!TrimBlanks(gstrRenewalReviewCd).isEmpty() && gstrAppMode == u"IS") s.RecordTypeCdUpdate(QStringLiteral("L"));
    // Chooses the quick-quote state to write for new business. Option 2 reads the two buttons:
    // non-binding enabled with convert disabled gives N/NQ/NS, other combinations give Q/QS/NS.
    // Without option 2, only a WIP of previous record type "N" with status "QC" is written again,
    // unchanged. In the remaining cases the codes stay empty and nothing is sent.
    if (gstrAppMode == u"NS") {
        const QString previous = previousQuickQuoteStatus();
        QStringList codes;
        if (giQuoteOption == 2)
            codes = s.cmdNBindQuote->isEnabled() && !s.cmdConvert->isEnabled() ? QStringList{"N", "NQ", "NS"}
                                                                               : QStringList{"Q", "QS", "NS"};
        else if (TrimBlanks(gstrPrevRecordTypeCd) == u"N" && previous == u"QC")
            codes = {"N", "QC", "NS"};
        if (!codes.isEmpty()) WriteQuickQuoteFields(codes[0], codes[1], codes[2]);
    }
    // Must come after the choice above, which still reads the buttons of the screen that is
    // unloaded here.
    closeChain(s, "Suspend");
    gstrMasterProcess.clear();
    giQuoteOption = 0;
    return true;
}

bool frmMLSaveQuoteBind_cmdDelete_Click_Core(frmMLSaveQuoteBind& s) {
    if (forms::MsgBox(GetMessageText(kMsgDeleteSure), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbNo)
        return true;
    // The status depends on the mode in work: mode "NS" sends "NX". If the server refuses it, the
    // menu rights are refreshed and the screen stays open on the WIP.
    const QString code = DeleteStatusCode(gstrAppMode);
    if (!SendCommandAccepted("exec cl_cr_polstatus_pru " + QuotedText(TrimBlanks(gstrRefNo)) + ", " +
                             QuotedText(TrimBlanks(gstrWipIterNo)) + ", '" + SQL_EscapeQuotes(code) + "', " +
                             QuotedText(gstrEnsureUserID))) {
        RefreshMainMenuRights();
        return true;
    }
    closeChain(s, "Delete");
    giQuoteOption = 0;
    return true;
}

bool frmMLSaveQuoteBind_cmdCovernote_Click_Core(frmMLSaveQuoteBind& s) {
    WriteTraceLine(s.windowTitle());
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // Modal, so the fields below are written only after the user has left the validity screen.
    ShowModalScreen(QStringLiteral("frmCHNCovNotesValidityPd"));
    // The record type is the transaction's own letter: "N", "R", "I" for a reinstatement.
    WriteQuickQuoteFields(TrimBlanks(gstrAppMode).left(1).toUpper(), previousQuickQuoteStatus(), QStringLiteral("CS"));
    giQuoteOption = 0;
    // Set after the write because the record type is the first letter of the mode: with "CN"
    // already in place it would come out as "C".
    gstrAppMode = QStringLiteral("CN");
    return true;
}

void frmMLSaveQuoteBind_AutoRenewalProcess_Core(frmMLSaveQuoteBind& s, const QString& decision) {
    // Only a renewal with a review code in mode "RS" is released and given the decision; for other
    // WIPs the method just refreshes the rights and closes the screen.
    if (!TrimBlanks(gstrRenewalReviewCd).isEmpty() && gstrAppMode == u"RS") {
        if (!FreeWip()) {
            RefreshMainMenuRights();
            return;
        }
        s.RecordTypeCdUpdate(decision);
    }
    RefreshMainMenuRights();
    forms::Unload(&s);
    gfrmNext.clear();
}

bool frmMLSaveQuoteBind_cmdIssueDecline_Click_Core(frmMLSaveQuoteBind& s) {
    frmMLSaveQuoteBind_AutoRenewalProcess_Core(s, QStringLiteral("D"));
    // The shared method returns nothing, so a screen that is still loaded is the sign that its
    // release failed; gfrmNext is then left alone.
    if (forms::isLoaded(&s)) return true;
    gfrmNext.clear();
    return true;
}

// Closes the screen without sending a server command of its own; the outcome is carried by the
// save action.
bool frmMLSaveQuoteBind_cmdNoAction_Click_Core(frmMLSaveQuoteBind& s) {
    gfrmNext.clear();
    forms::Unload(&s);
    gstrSaveAction = QStringLiteral("AUTORENEW");
    return true;
}

bool frmMLSaveQuoteBind_cmdIssueNotice_Click_Core(frmMLSaveQuoteBind& s) {
    forms::setMousePointer(forms::vbHourglass);
    if (!FreeWip()) {
        forms::setMousePointer(forms::vbDefault);
        RefreshMainMenuRights();
        return true;
    }
    // This flag is global, so it is raised just around the record type update and dropped at once;
    // left on, it would colour later updates as well.
    gbIssueNoticeMode = true;
    s.RecordTypeCdUpdate(QStringLiteral("R"));
    gbIssueNoticeMode = false;
    // The WIP is already released by now, so the screen closes whether or not the report control
    // row was accepted.
    writeReportControl();
    gfrmNext.clear();
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(&s);
    return true;
}

// Releases the WIP and closes, with no status or record type written; a failed release keeps the
// screen open.
bool frmMLSaveQuoteBind_cmdRenewalSave_Click_Core(frmMLSaveQuoteBind& s) {
    if (!FreeWip()) {
        RefreshMainMenuRights();
        return true;
    }
    gfrmNext.clear();
    RefreshMainMenuRights();
    forms::Unload(&s);
    return true;
}

// --- Cash before cover ------------------------------------------------------------------------

namespace {

// The read result is dropped, so a failed read without rows looks like an empty answer. The
// callers take that as the negative case: no "Y", no user type, no reinsurance.
QVector<QStringList> procedureRows(const QString& text) {
    QVector<QStringList> rows;
    ReadCommandRows(text, &rows);
    return rows;
}

// Asks the server at each call, so callers needing the answer twice keep it in a local. An
// unanswered query counts as not senior.
bool isSeniorUnderwriter() { return GetUserTypeCode().toUpper() == u"SUW"; }

const QString kOverrideQuestion =
    QStringLiteral("Sorry, Cash Before Cover requirement is not met.  Do you wish to override?");
const QString kRefusal =
    QStringLiteral("Sorry, Cash Before Cover requirement is not met, so a Cover Note cannot be issued.");

// The outcome is true only when no next screen is set in gfrmNext.
bool coverNoteOutcome() { return gfrmNext.isNothing(); }

}  // namespace

QString CBC_Check() {
    const auto rows = procedureRows("exec cl_cr_cbc_check " + fullKeyLiterals() + ", " + QuotedText(gstrPolicyIssOffCd));
    // Uses the last row, first column. The callers accept exactly "Y", so an empty answer or a
    // lower-case "y" means the requirement is not met.
    return rows.isEmpty() ? QString() : TrimBlanks(rows.last().value(0));
}

bool EON_Check() {
    const auto rows =
        procedureRows("exec cl_cr_prod_res " + QuotedText(gstrRefGroupCd) + ", " + QuotedText(gstrPolProducerCd));
    double first = 0, fourth = 0;
    if (!rows.isEmpty()) {
        first = ValText(TrimBlanks(rows.last().value(0)));
        fourth = ValText(TrimBlanks(rows.last().value(3)));
    }
    // Both the first and the fourth column of the last row must be above zero: 1 and 2 give true,
    // 1 and 0 give false, and so does an answer without rows.
    return first > 0 && fourth > 0;
}

QString GetUserTypeCode() {
    const auto rows = procedureRows("exec cl_cr_GetPolChangeAutho " + QuotedText(QStringLiteral("132000")) + ", " +
                                    QuotedText(gstrEnsureUserID));
    return rows.isEmpty() ? QString() : TrimBlanks(rows.last().value(0));
}

bool UpdatePolicyPaidFlag(const QString& paidFlag) {
    const QString text = "exec cl_cr_UpdatePolicyPaidFlag " + fullKeyLiterals() + ", " + QuotedText(gstrEnsureUserID) +
                         ", " + QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(paidFlag);
    // A command that could not be sent marked nothing: the flag is not taken as written.
    return ReadAcceptedCommandRows(text, nullptr);
}

bool CheckCashBeforeCover(frmMLSaveQuoteBind& s) {
    // The flag is set to "0" only when EON_Check holds, since the right side of the test is not
    // run otherwise. If that write fails the method stops before the override question.
    if (EON_Check() && !UpdatePolicyPaidFlag(QStringLiteral("0"))) {
        sayWarning(kMsgPaidNotUpdated);
        return false;
    }
    if (!isSeniorUnderwriter()) return true;
    if (forms::MsgBox(QStringLiteral("Sorry, this transaction fails the Cash before Cover requirements") +
                          QStringLiteral(", do you wish to override?"),
                      forms::vbYesNo | forms::vbCritical, gstrAppTitle) == forms::vbNo)
        return false;
    // An override replaces the "0" that may have been written above with "1"; it counts only if
    // the server accepts it.
    if (UpdatePolicyPaidFlag(QStringLiteral("1"))) {
        s.update();
        return true;
    }
    sayWarning(kMsgPaidNotUpdated);
    return false;
}

bool IssueCoverNote() {
    const int answer = forms::MsgBox(GetMessageText(kMsgIssueCoverNote), forms::vbYesNoCancel | forms::vbQuestion,
                                     QStringLiteral("KORU"));
    // Cancel, or closing the box, returns before any query is sent.
    if (answer != forms::vbYes && answer != forms::vbNo) return true;
    const bool senior = isSeniorUnderwriter();
    // This stands before the test for No, so a user who is not senior gets the decision box and
    // false on a declined WIP even after answering No.
    if (!senior && glUWDecision == kUWDecline) {
        showDecisionBox();
        return false;
    }
    if (answer == forms::vbNo) return true;
    if (CBC_Check() == u"Y") return coverNoteOutcome();
    if (senior) {
        if (forms::MsgBox(kOverrideQuestion, forms::vbYesNo | forms::vbCritical, gstrAppTitle) == forms::vbNo) return false;
        // The paid flag records the override; only when it is written does the result follow the
        // same rule as a passed check.
        if (UpdatePolicyPaidFlag(QStringLiteral("1"))) return coverNoteOutcome();
        sayWarning(kMsgPaidNotUpdated);
        return false;
    }
    forms::MsgBox(kRefusal, forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
    return false;
}

// Unlike IssueCoverNote it asks no opening question, stops users who are not senior on any
// decision but accept, and returns nothing: the boxes are its only result.
void IssueCoverNote1() {
    const bool senior = isSeniorUnderwriter();
    if (!senior && glUWDecision != kUWAccept) {
        showDecisionBox();
        return;
    }
    if (CBC_Check() == u"Y") return;
    if (senior) {
        // The flag is written only after Yes, because the second half of the test is skipped on
        // No; the warning therefore means an override that was wanted but not stored.
        if (forms::MsgBox(kOverrideQuestion, forms::vbYesNo | forms::vbCritical, gstrAppTitle) == forms::vbYes &&
            !UpdatePolicyPaidFlag(QStringLiteral("1")))
            sayWarning(kMsgPaidNotUpdated);
        return;
    }
    forms::MsgBox(kRefusal, forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
}

// True means the server returned no vehicle row. Each row becomes one line of a list that is
// opened before the query and shown only if it has lines.
bool Check_Lic_Plate_No() {
    MsgListBegin(TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("Registration Validations"), 0));
    int lines = 0;
    const QString text =
        "exec cl_cr_get_lic_plate " + fullKeyLiterals() + ", " + QuotedText(gstrPolicyIssOffCd);
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED)
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
            // SqlData counts columns from 1, unlike the zero-based row lists used by the other
            // methods here.
            MsgListAdd(TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("Vehicle No "), 0) +
                       TrimBlanks(SqlData(giDBConn, 1)) + GetMessageText(kMsgNoRegistration));
            ++lines;
        }
    // Clears what is left of the result so the shared connection can take the next command; it
    // runs after a failed select too.
    SQL_FlushResults(giDBConn);
    if (lines == 0) return true;
    MsgListShow();
    return false;
}

bool CheckForReInsurance() {
    const auto rows = procedureRows("exec koru_cr_select_polriflag " + QuotedText(gstrPolicyIssOffCd) + ", " +
                                    fullKeyLiterals() + ", " + QuotedText(gstrRefGroupCd) + ", " +
                                    QuotedText(gstrProductCd) + ", " + SqlDateLiteral(gvProdEffDt));
    // Reads the first row, where most checks here read the last. The procedure takes the issuing
    // office before the WIP key, the reverse of the cash-before-cover calls.
    return !rows.isEmpty() && TrimBlanks(rows.first().value(0)).toUpper() == u"Y";
}

void LoadPaymentNos(qint16& count, QStringList& paymentNos) {
    const auto rows =
        procedureRows("exec cl_cr_SelectPolPayNo " + fullKeyLiterals() + ", " + QuotedText(gstrPolicyIssOffCd));
    paymentNos.clear();
    // A row without a third column adds an empty text instead of being skipped, so the list keeps
    // one entry for each row and agrees with the count, as long as that fits 16 bits.
    for (const QStringList& row : rows) paymentNos << row.value(2);
    count = qint16(rows.size());
}

void PrintPolicyDoc() {
    const QVariant today = QDate::currentDate();
    // The second document is queued only if the first was taken. The box appears when either
    // fails, so a "prem" entry may already be in the queue by then.
    if (AddToPrintQueue(QStringLiteral("prem"), gstrRefNo, today, 0) &&
        AddToPrintQueue(QStringLiteral("cix1"), gstrRefNo, today, 0))
        return;
    forms::MsgBox(GetMessageText(kMsgNotQueued), forms::vbOKOnly | forms::vbQuestion, gstrAppTitle);
}

}  // namespace koru::MLSaveQuoteBind_cr
