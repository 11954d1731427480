/*
 * Decides at load which Save/Quote/Bind commands the WIP allows, and carries an issue through to
 * its bind. The load starts from giQuoteOption, then narrows the choice by previous transaction,
 * product type, lost submission, iteration and expiry date. Issue makes its server checks first;
 * AssignPolicyNumberOnIssue then picks the completion by gstrAppMode. The steps report through the
 * shared gstrReturnStatus, where "0" keeps the screen open. The WIP has to be released before its
 * bind is posted, and waitForBind polls only after that.
 */
#include "newbusiness/MLSaveQuoteBind_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/bindprint.h"
#include "common/services/codelists.h"
#include "common/services/ospbroker.h"
#include "common/services/referral.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "newbusiness/frmMLSaveQuoteBind.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/policy_records.h"
#include "newbusiness/warning_box.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "shell/rights.h"
#include "worksheet/grid_errors.h"
#include "worksheet/quote.h"

#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QThread>

#include <cmath>
#include "newbusiness/newbusiness_constants.h"

namespace koru {

bool IsRenewalReviewWip() {
    if (gstrAppMode != u"RS") return false;
    // Padding and cutting to 10 characters guarantees that at(9) exists. A number of 8 characters
    // gets a blank in tenth place, which is no digit, so it counts as a review.
    const QChar tenth = gstrRefNo.leftJustified(10, u' ', true).at(9);
    return !tenth.isDigit();
}

namespace MLSaveQuoteBind_cr {

namespace {

constexpr const char* kIssueTraceName = "MLSUMMO.FRM:cmdIssue_Click";
constexpr qint32 kMsgPolicyNo = 1462;
constexpr qint32 kMsgEndorsementNo = 1396;
constexpr qint32 kMsgCertificateNo = 1361;
constexpr qint32 kMsgRenewalCertNo = 1497;
constexpr qint32 kMsgOverrideTitle = 1527;
constexpr qint32 kMsgOverrideNotRecorded = 1531;
constexpr qint32 kMLSaveQuoteBindMsgBindNotPosted = 20670;
constexpr qint32 kMsgBindFailed = 20671;
constexpr qint32 kMsgBindNotTaken = 20672;
constexpr qint32 kMsgBindInHand = 20674;
constexpr qint32 kMsgRequestNotRemoved = 21352;

// A text literal of the value trimmed, inner apostrophes doubled; an empty one as ''.
QString trimmedLiteral(const QString& value) { return u'\'' + SQL_EscapeQuotes(TrimBlanks(value)) + u'\''; }

// The key goes out untrimmed here, unlike with trimmedLiteral; the procedures take the reference
// number first and the iteration second.
QString wipKeyLiterals() { return QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo); }

void disable(std::initializer_list<QPushButton*> buttons) {
    for (QPushButton* b : buttons) b->setEnabled(false);
}

void disableAllButCancel(frmMLSaveQuoteBind& s) {
    disable({s.cmdSave, s.cmdNBindQuote, s.cmdConvert, s.cmdCovernote, s.cmdQuote, s.cmdIssue, s.cmdDelete});
}

// The expiry date on the general-information screen is before today.
bool expiryBeforeToday() {
    QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    auto* box = ginfo ? forms::NamedControl<QLineEdit>(ginfo, QStringLiteral("txtExpDt")) : nullptr;
    // Without the screen, its box or a readable date the answer is false, so the expiry rule in
    // the load leaves Issue alone. A policy that expires today is not yet expired either.
    if (!box) return false;
    const auto expiry = ParseDateText(box->text());
    return expiry && expiry->date() < QDate::currentDate();
}

// Waits a while for a bind worker to do the posted bind of the WIP, and says so when it failed
// or no worker took it in time. True when it is bound.
bool waitForBind() {
    QElapsedTimer clock;
    clock.start();
    const QString text = "exec cl_cr_chk_tclntsvr_status " + QuotedText(TrimBlanks(gstrRefNo));
    bool inHand = false;  // a worker has the bind in hand: the wait ends with that said
    for (;;) {
        QVector<QStringList> rows;
        // The last row answers: column 0 the code, column 1 the error text, column 2 the worker's
        // state. A failed or empty read gives a blank code, which is neither "Y" nor "X", so the
        // loop simply tries again.
        const QString code = ReadCommandRows(text, &rows) && !rows.isEmpty() ? TrimBlanks(rows.last().value(0)) : QString();
        // Set anew in each round, so the closing message tells the state at the last poll and not
        // an earlier one.
        inHand = !rows.isEmpty() && TrimBlanks(rows.last().value(2)) == u"S";
        if (code == u"Y") return true;
        if (code == u"X") {
            forms::MsgBox(GetMessageText(kMsgBindFailed) + u' ' + TrimBlanks(rows.last().value(1)),
                          forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
            return false;
        }
        // Tested after the poll, so the status is read at least once even with a timeout of 0.
        // With 8000 ms and pauses of 250 ms there are at most about 33 polls, fewer when the
        // queries are slow.
        if (clock.elapsed() >= gBindWaitTiming.timeoutMs) break;
        // Handles pending events for up to 50 ms, so that the window can repaint between the
        // sleeps of this thread.
        QEventLoop().processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(gBindWaitTiming.pauseMs);
    }
    forms::MsgBox(GetMessageText(inHand ? kMsgBindInHand : kMsgBindNotTaken), forms::vbOKOnly | forms::vbInformation,
                  gstrAppTitle);
    return false;
}

// Release, bind request, printing and the summary box of an endorsement, cancellation or renewal.
// False, with the screen kept open, when the WIP was not released or the bind not posted.
bool releaseBindAndPrint(bool refreshRights) {
    forms::setMousePointer(forms::vbHourglass);
    // The release comes before the bind request; if it fails, nothing has been posted, and the "0"
    // keeps the screen open for another try.
    if (!FreeWip()) {
        forms::setMousePointer(forms::vbDefault);
        gstrReturnStatus = QStringLiteral("0");
        return false;
    }
    if (!QueueBindRequest()) {
        sayWarning(kMLSaveQuoteBindMsgBindNotPosted, BoxPointer::Arrow);
        gstrReturnStatus = QStringLiteral("0");
        return false;
    }
    // The answer is not used: the request is already posted and waitForBind has told the user
    // about a failure or delay, so printing and the summary follow in either case.
    waitForBind();
    ShowPrintDocSelect();
    forms::MsgBox(IssueSummaryText(), forms::vbOKOnly, gstrAppTitle);
    if (refreshRights) RefreshMainMenuRights();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

}  // namespace

bool frmMLSaveQuoteBind_Form_Load_Core(frmMLSaveQuoteBind& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // This flag chooses the procedure in RecordTypeCdUpdate_Core; clearing it makes a newly opened
    // screen start with CL_CHN_UPD_RECD_TYPE_CD.
    gbIssueNoticeMode = false;

    const bool review = IsRenewalReviewWip();
    s.cmdRenewalSave->setVisible(false);
    if (review) {
        s.fraRenlReview->setVisible(true);
        s.fraRenlReview->setMinimumHeight(2835 / 15);
        s.framnuFrame->setVisible(false);
        s.cmdLapse->setEnabled(false);
    } else {
        s.fraRenlReview->setVisible(false);
        s.framnuFrame->setVisible(true);
    }

    // The starting state for the rules below. They run in a fixed order and nearly all of them
    // only switch buttons off, so a later rule cannot bring back what an earlier one removed; the
    // exception is cmdConvert after a previous quote.
    if (giQuoteOption == 2) disable({s.cmdCovernote, s.cmdIssue, s.cmdQuote});
    else disable({s.cmdNBindQuote, s.cmdConvert});

    // The previous transaction: R its record type, Q the quick-quote status, H "HC" after a cover note.
    QVector<QStringList> rows;
    QString q, h;
    // When the read fails or returns no row, q and h stay empty and the combinations below are
    // matched with blanks.
    if (ReadCommandRows("exec CL_CHN_GET_PREVTRANS " + wipKeyLiterals(), &rows) && !rows.isEmpty()) {
        q = TrimBlanks(rows.last().value(1));
        h = TrimBlanks(rows.last().value(2));
    }
    const QString r = TrimBlanks(gstrPrevRecordTypeCd);
    // All three values must match exactly, and the first matching branch wins. For example, "N",
    // "QC", "HC" switches off the non-binding quote, Convert and Quote, and leaves Cover Note and
    // Issue as the quote option set them.
    const auto is = [&](const char* rr, const char* qq, const char* hh) {
        return r == QLatin1String(rr) && q == QLatin1String(qq) && h == QLatin1String(hh);
    };
    if (is("Q", "QS", "")) {
        s.cmdConvert->setEnabled(true);
        disable({s.cmdQuote, s.cmdCovernote, s.cmdIssue});
    } else if (is("N", "QC", "") || is("N", "QC", "HC") || is("Q", "QC", "") || is("N", "", "HC") ||
               is("R", "", "HC") || is("N", "CQ", "HC")) {
        disable({s.cmdNBindQuote, s.cmdConvert, s.cmdQuote});
    } else if (h.isEmpty() && q == u"QS" && review) {
        // A review after a "Q" record with "QS" was already taken by the first branch, so Release
        // is switched off here only for other record types.
        s.cmdRelease->setEnabled(false);
    } else if ((is("", "QS", "") || is("N", "", "") || is("R", "", "")) && giQuoteOption != 2) {
        disable({s.cmdNBindQuote, s.cmdConvert});
    }

    SP_Begin(QStringLiteral("CL_CHN_GET_PRODUCT_TYPE"));
    SP_AddParam(gstrProductCd);
    SP_AddParam(gstrRefGroupCd);
    SP_AddParam(qint32(ValInt32(gstrLanguageID)));
    QString productType;
    rows.clear();
    if (ReadProcedureRows(&rows) && !rows.isEmpty()) productType = TrimBlanks(rows.last().value(0)).toUpper();

    if (gstrAppMode == u"NS") {
        if (gstrAdminType != u" " && giQuoteOption != 2) disable({s.cmdQuote, s.cmdCovernote});
        if (productType == u"CBU") disable({s.cmdQuote});
    } else if (gstrAppMode == u"XS" || gstrAppMode == u"ES") {
        disable({s.cmdNBindQuote, s.cmdConvert, s.cmdQuote, s.cmdCovernote});
    } else if (gstrAppMode == u"RS" && productType != u"CAS") {
        // Each layout has its own quote button, so the visible one must be chosen. A product type
        // that could not be read is empty, counts as other than "CAS" and switches the quote off
        // too.
        disable({review ? s.cmdRenlReviewQuote : s.cmdQuote});
    }

    SQL_FlushResults(giDBConn);
    rows.clear();
    if (ReadCommandRows("exec CL_CHN_LOSTSUBMISSIONDTL_PRS " + QuotedText(gstrRefNo) + ", 'L'", &rows))
        for (const QStringList& row : rows)
            if (ValInt32(TrimBlanks(row.value(0))) > 0) {
                disableAllButCancel(s);
                break;
            }

    rows.clear();
    if (ReadCommandRows("exec cl_chn_check_status '8', " + trimmedLiteral(gstrRefNo) + ", " +
                            trimmedLiteral(gstrWipIterNo),
                        &rows) &&
        !rows.isEmpty()) {
        // Compared as numbers, so "02" and "2" are the same iteration. If the server answers 3
        // while this WIP is iteration 2, the seven commands go off.
        const double latest = std::round(ValText(TrimBlanks(rows.first().value(0))));
        if (latest != ValText(gstrWipIterNo)) disableAllButCancel(s);
    }

    if (!gbRightIssueExpiredPolicy && expiryBeforeToday()) s.cmdIssue->setEnabled(false);
    return true;
}

bool frmMLSaveQuoteBind_Form_Unload_Core(frmMLSaveQuoteBind&) {
    gbOSPStyle = false;
    // The broker hears that the session is over; one that cannot end it is ended by the next start.
    try {
        EndCorbaSession();
    } catch (const RuntimeError&) {
        gbOSPBrokerOpen = false;
    }
    return true;
}

bool frmMLSaveQuoteBind_cmdRenewalIssue_Click_Core(frmMLSaveQuoteBind& s) {
    // Cancel names the screen to come, while a finished issue clears gfrmNext before it unloads.
    gfrmNext.set(QStringLiteral("frmPremiumSummary"));
    forms::Unload(&s);
    gstrSaveAction = QStringLiteral("Cancel");
    return true;
}

bool frmMLSaveQuoteBind_cmdIssue_Click_Core(frmMLSaveQuoteBind& s) {
    TraceRoutine(kIssueTraceName, 0);
    // Assumes success; a step that has to stop sets "0", which is tested before the unload. The
    // early returns below skip the unload themselves and so keep the screen open as well.
    gstrReturnStatus = QStringLiteral("1");
    try {
        // Open referrals end this click even if the user deals with them in the referral screen;
        // Issue must then be chosen again, which repeats the check.
        if (HasUnapprovedReferrals()) {
            ShowModalScreen(QStringLiteral("frmTrigReferral"));
            return true;
        }
        if (!ConfirmQuoteUndo()) return true;
        if (gstrAppMode == u"ES" && gbOSPStyle) EndCorbaSession();
        // The bind copies the work to the masters, all or nothing; here the server only checks
        // that it will take the WIP, and a refusal (its message shown) stops the issue.
        QVector<QStringList> rows;
        if (!ReadAcceptedCommandRows("exec cl_cr_midterm_w2m " + wipKeyLiterals() + ", " + QuotedText(gstrAppMode),
                                     &rows))
            return true;
        // Counted only once the server has accepted the WIP, so a refused issue adds nothing.
        // Modes "QS" and "IS" are left out.
        if (gstrAppMode != u"QS" && gstrAppMode != u"IS") {
            bool increment = true;
            InsertEndorsementCount(increment);
        }
        // The issue goes on without it; the user knows the request row is still queued.
        if (!SendCommandAccepted("exec cl_cr_tclntsvr_prd " + wipKeyLiterals() + ", ' ', ' ', " +
                                 QuotedText(gstrEnsureUserID)))
            sayWarning(kMsgRequestNotRemoved);
        if (!s.Check_Admin_Type() && gstrAppMode != u"XS") gstrBindActionCd = QStringLiteral("I");
        // The return value is not needed here, because a stop inside is passed on as "0" in
        // gstrReturnStatus.
        AssignPolicyNumberOnIssue();
        gstrSaveAction = QStringLiteral("Issue");
    } catch (const RuntimeError& e) {
        // Error 364 ends the click without a report and without the unload below.
        if (e.number() == 364) return true;
        ReportInternalError(QString::fromLatin1(kIssueTraceName), qint16(e.number()), e.description());
        // Nothing tells that the issue was done: the screen stays for the user to look.
        gstrReturnStatus = QStringLiteral("0");
    }
    TraceRoutine(kIssueTraceName, 1);
    if (gstrReturnStatus == u"0") return true;
    gfrmNext.clear();
    forms::Unload(&s);
    return true;
}

bool AssignPolicyNumberOnIssue() {
    forms::setMousePointer(forms::vbDefault);
    // With a quote mode set there is nothing to number or bind. The status stays as it was, so the
    // caller still closes the screen.
    if (!gstrQuoteMode.isEmpty()) return true;
    // Checked before the release, so a refused effective date leaves the WIP unreleased and no
    // bind posted.
    if (gstrAppMode == u"ES" && !ValidateEndorsementEffDate()) {
        gstrReturnStatus = QStringLiteral("0");
        return false;
    }
    const bool newBusiness =
        gstrAppMode.mid(1, 1) == u"N" || gstrAppMode == u"NB" || gstrAppMode == u"NS";
    if (newBusiness) {
        // The number screen takes and stores the number, releases the WIP and posts its bind;
        // it answers "1". Closed any other way, nothing was numbered.
        gstrReturnStatus = QStringLiteral("0");
        ShowModalScreen(QStringLiteral("frmGetPolNo"));
        // The number screen is modal, so its answer is in place once the call returns. It has
        // already posted the bind, which is why this branch only waits and shows the summary
        // instead of calling releaseBindAndPrint.
        if (gstrReturnStatus != u"1") return false;
        waitForBind();
        forms::MsgBox(IssueSummaryText(), forms::vbOKOnly, gstrAppTitle);
        return true;
    }
    // A reinstatement is bound by the worker like the other transactions on an issued policy.
    if (gstrAppMode == u"ES" || gstrAppMode == u"XS" || gstrAppMode == u"OS" || gstrAppMode == u"IS")
        return releaseBindAndPrint(true);
    // A renewal that carries a review code is only released and marked "R"; no bind is posted.
    // Without a code it falls to the next test and is bound and printed.
    if (gstrAppMode == u"RS" && !TrimBlanks(gstrRenewalReviewCd).isEmpty()) {
        if (!FreeWip()) {
            gstrReturnStatus = QStringLiteral("0");
            return false;
        }
        UpdateRecordTypeShared(QStringLiteral("R"));
        return true;
    }
    if (gstrAppMode == u"RS") return releaseBindAndPrint(false);
    // Modes not named above, such as "QS", need no completion and count as done.
    return true;
}

// Built from the globals alone, so it must be called after the numbering has filled them. It gives
// four lines, each a translated label, a blank and the value.
QString IssueSummaryText() {
    const auto line = [](qint32 label, const QString& value) { return GetMessageText(label) + u' ' + value; };
    return line(kMsgPolicyNo, gstrPolicyNo) + "\r\n" + line(kMsgEndorsementNo, QString::number(glEndorNo)) + "\r\n" +
           line(kMsgCertificateNo, QString::number(glCertNo)) + "\r\n" + line(kMsgRenewalCertNo, gstrRenewalCertNo);
}

bool ValidateEndorsementEffDate() {
    // The arguments go by position, so their order must stay that of the procedure. False covers a
    // refusal as well as a command that failed, and AssignPolicyNumberOnIssue stops on both.
    return SendCommandAccepted("exec cl_cr_validate_endeffdt " + wipKeyLiterals() + ", " + QuotedText(gstrRefGroupCd) +
                               ", " + QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(gstrPolicyNo) + ", " +
                               QString::number(glCertNo) + ", " + QuotedText(gstrRenewalCertNo) + ", " +
                               QString::number(glEndorNo) + ", " + QString::number(GetListLanguageId()));
}

namespace {

// A refusal is told here, once for every caller.
void sendRecordType(const char* procedure, const QString& recordTypeCd) {
    // arg() works on the fixed text before the values are appended, so a percent sign in a value
    // cannot be taken for a placeholder.
    if (!SendCommandAccepted(QStringLiteral("exec %1 ").arg(QLatin1String(procedure)) + trimmedLiteral(gstrRefNo) +
                             ", " + trimmedLiteral(gstrWipIterNo) + ", " + trimmedLiteral(recordTypeCd) + ", " +
                             trimmedLiteral(gstrEnsureUserID)))
        sayWarning(kMsgRecordTypeNotWritten);
}

}  // namespace

// Needs no screen and ignores gbIssueNoticeMode, so the issue's completion can call it directly.
void UpdateRecordTypeShared(const QString& recordTypeCd) { sendRecordType("cl_cr_upd_recd_type_cd", recordTypeCd); }

void frmMLSaveQuoteBind_RecordTypeCdUpdate_Core(frmMLSaveQuoteBind&, const QString& recordTypeCd) {
    sendRecordType(gbIssueNoticeMode ? "cl_cr_upd_recd_type_cd" : "CL_CHN_UPD_RECD_TYPE_CD", recordTypeCd);
}

bool frmMLSaveQuoteBind_Check_Admin_Type_Core(frmMLSaveQuoteBind&) {
    // Stays false on a failed query or an empty result; with several rows the last one decides. On
    // false, cmdIssue sets the bind action "I", except for "XS".
    bool passed = false;
    if (SQL_Select(giDBConn, "exec cl_cr_check_admin " + wipKeyLiterals() + ", " + QuotedText(gstrPolicyIssOffCd)) !=
        dbclient::SUCCEED) {
        SQL_FlushResults(giDBConn);
        return false;
    }
    while (SqlNextRow(giDBConn) == dbclient::REG_ROW) passed = !TrimBlanks(SqlData(giDBConn, 1)).isEmpty();
    // Clears what is left on the shared connection, so that the next command on it does not meet
    // these results.
    SQL_FlushResults(giDBConn);
    return passed;
}

void frmMLSaveQuoteBind_UpdatePolicyRisk_Core(frmMLSaveQuoteBind&) {
    SP_Begin(QStringLiteral("cl_cr_UpdatePolicyRisk"));
    SP_AddParam(gstrRefNo);
    SP_AddParam(gstrWipIterNo);
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(gstrEnsureUserID);
    // The call is sent by SP_Exec and its outcome taken by SP_Results; this box speaks for the
    // second stage only.
    if (SP_Exec() == dbclient::SUCCEED && SP_Results() != dbclient::SUCCEED)
        forms::MsgBox(GetMessageText(kMsgOverrideNotRecorded), forms::vbOKOnly | forms::vbExclamation,
                      GetMessageText(kMsgOverrideTitle));
    SQL_FlushResults(giDBConn);
}

bool CheckPolicyNumberAvailable() {
    QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    // If the general-information screen is not loaded, the producer code is sent empty and the
    // server still decides.
    auto* producer = ginfo ? forms::NamedControl<QLineEdit>(ginfo, QStringLiteral("txtProducerCd")) : nullptr;
    QVector<QStringList> rows;
    if (!ReadCommandRows("exec cl_cr_check_policy_no " + QuotedText(gstrRefGroupCd) + ", " +
                             QuotedText(producer ? TrimBlanks(producer->text()) : QString()) + ", " +
                             QuotedText(gstrProductCd) + ", " + QuotedText(gstrPolicyNo) + ", " +
                             QuotedText(gstrPolDetIssueCompanyCd),
                         &rows) ||
        rows.isEmpty())
        return false;
    // Blank, "0" and "-1" mean not available; another answer, such as "1", means the number can be
    // used. A failed read or no row has already returned false, so an unknown state never counts
    // as free.
    const QString answer = TrimBlanks(rows.last().value(0));
    return !answer.isEmpty() && answer != u"0" && answer != u"-1";
}

bool StorePolicyNumber() {
    // A blank renewal certificate becomes six zeros before the server is asked, so the default
    // remains even if the number is then refused.
    if (TrimBlanks(gstrRenewalCertNo).isEmpty()) gstrRenewalCertNo = QStringLiteral("000000");
    // A number the server refuses (taken, or not a policy number) is not stored: no endorsement
    // number is taken for it.
    if (!SendCommandAccepted("exec cl_cr_update_polno " + wipKeyLiterals() + ", " + QuotedText(RTrimBlanks(gstrPolicyNo)) +
                             ", " + QString::number(glCertNo)))
        return false;
    ReadNextEndorsementNo();
    return true;
}

}  // namespace MLSaveQuoteBind_cr
}  // namespace koru
