/*
 * Carries out Next on the rating screen: it validates the quote, saves the worksheet outside mode
 * QS, shows the premium summary and then decides which screen follows. For a master policy it runs
 * as a loop over the underlying policies, one step for each Next, with its state kept between
 * steps in gMasterPolicy, gcolMasterPolicies and the gstr globals. startMasterLoop opens the loop,
 * continueMasterLoop moves it on or closes it, and the LoopStep they return picks the way out. A
 * failed save or link ends the run before the summary, so the loop does not move on.
 */
#include "worksheet/NewRateNext_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridsave.h"

#include <QWidget>

namespace koru {

namespace {

constexpr const char* kTraceName = "frmNewRate:cmdOK_Click";
constexpr qint32 kMsgPolicy = 155;
constexpr qint32 kMsgAlreadyCancelled = 2609;

// One set for the whole program, built on first use. Any hook may be empty, so it is tested before
// each call.
NewRateNextHooks& hooks() {
    static NewRateNextHooks h;
    return h;
}

// Shows a screen beside the others, without waiting.
void showScreen(const QString& formName) {
    if (QWidget* screen = LoadScreen(formName)) screen->show();
}

// Column 1 of the first row a command answers; empty when it failed or gave no row.
QString firstValue(const QString& text, bool* sent = nullptr) {
    QString value;
    const bool ok = SQL_Select(giDBConn, text) == dbclient::SUCCEED;
    if (ok && SqlNextRow(giDBConn) == dbclient::REG_ROW) value = TrimBlanks(SqlData(giDBConn, 1));
    // Flushed on every path, with or without a row, so that the connection is free for the next
    // command.
    SQL_FlushResults(giDBConn);
    if (sent) *sent = ok;
    return value;
}

QString takeNextMasterPolicy() { return gcolMasterPolicies.isEmpty() ? QString() : gcolMasterPolicies.takeFirst(); }

// The underlying policies of the cancelled master, each once in a row, without those already
// cancelled (each said so). False when they could not be read.
bool collectUnderlyingPolicies() {
    if (SQL_Select(giDBConn, "exec cl_chn_find_master_policy " + QuotedText(gstrPolicyIssOffCd) + ", " +
                                 QuotedText(RTrimBlanks(gstrPolicyNo))) != dbclient::SUCCEED) {
        SQL_FlushResults(giDBConn);
        return false;
    }
    // All rows are read and flushed before the first state is asked for, because firstValue sends
    // its command on the same connection.
    QStringList found;
    while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        const QString policy = TrimBlanks(SqlData(giDBConn, 1));
        // Only neighbours are compared: A, A, B becomes A, B, but A, B, A keeps all three.
        if (found.isEmpty() || found.last() != policy) found << policy;
    }
    SQL_FlushResults(giDBConn);
    QStringList remaining;
    for (const QString& policy : found) {
        const QString state = firstValue("exec cl_cr_chk_cancelled_policy " + QuotedText(gstrPolicyIssOffCd) + ", " +
                                         QuotedText(policy));
        if (state == u"X") {
            forms::MsgBox(GetMessageText(kMsgPolicy) + u' ' + policy + u' ' + GetMessageText(kMsgAlreadyCancelled),
                          forms::vbOKOnly | forms::vbInformation);
            continue;
        }
        remaining << policy;
    }
    // The list and its count are set together, after every policy has been looked at;
    // continueMasterLoop relies on the count to know when the list is used up.
    gcolMasterPolicies = remaining;
    gMasterPolicy.underlyingRows = qint16(remaining.size());
    gMasterPolicy.underlyingRow = 0;
    return true;
}

// NextUnderlying opens the entry screen for the next policy, AfterLoop goes on to durlAndReopen,
// and End leaves the Next without either.
enum class LoopStep { NextUnderlying, AfterLoop, End };

// The start of a master's loop on its own Next, by transaction type.
LoopStep startMasterLoop() {
    // From here on processFlag2 sends each Next to the counting and linking in the core, and the 0
    // in gstrMasterProcess keeps this start from running twice for one master.
    gMasterPolicy.processFlag2 = QStringLiteral("1");
    gbResumeWip = false;
    gstrMasterProcess = QStringLiteral("0");
    if (gstrAppMode == u"NS") {
        gstrPrevMasterLinkType = gstrMasterLinkType;
        gstrPolicyNo.clear();
        // Called for what it does on the server; its answer is not used.
        firstValue("exec cl_cr_upd_pol_status_cd_AC " + QuotedText(RTrimBlanks(gstrRefNo)) + ", " +
                   QuotedText(gstrWipIterNo));
        // P is followed by E and any other type by U. The old type was kept above, before this
        // overwrites it.
        gstrMasterLinkType = gstrMasterLinkType == u"P" ? QStringLiteral("E") : QStringLiteral("U");
        // Each underlying of a new master is a new WIP: no policy number is taken from the list.
        return gMasterPolicy.underlyingRows < 1 ? LoopStep::End : LoopStep::NextUnderlying;
    }
    if (gstrAppMode == u"CN") {
        gstrAppMode = QStringLiteral("NS");
        return LoopStep::End;
    }
    if (gstrAppMode == u"IS" || gstrAppMode == u"RS") {
        bool openWip = false;
        // Only link type M asks the server, with RX for mode RS and IX for IS; the answer -1 ends
        // the loop before any of its globals change.
        if (gstrMasterLinkType == u"M")
            openWip = firstValue("exec cl_cr_tpolkeyw_wip_prs " + QuotedText(gstrPolicyNo) + ", " +
                                 QString::number(glCertNo) + ", ' ', " +
                                 QuotedText(gstrAppMode == u"RS" ? QStringLiteral("RX") : QStringLiteral("IX"))) ==
                      u"-1";
        if (openWip) return LoopStep::End;
        gstrPrevMasterLinkType = gstrMasterLinkType;
        // gstrPolicyNo still holds the master's number here and is replaced by the first
        // underlying just below, so it must be copied first.
        gstrMasterPolicyNo = gstrPolicyNo;
        gstrMasterLinkType = QStringLiteral("U");
        if (gMasterPolicy.underlyingRows <= 0) return LoopStep::End;
        gstrPolicyNo = takeNextMasterPolicy();
        return LoopStep::NextUnderlying;
    }
    if (gstrAppMode == u"XS") {
        // The list is read by the master's number in gstrPolicyNo, so this has to come before an
        // underlying's number is put there. If all of them are already cancelled, the list is
        // empty and the loop ends.
        if (!collectUnderlyingPolicies() || gcolMasterPolicies.isEmpty()) return LoopStep::End;
        gstrPolicyNo = takeNextMasterPolicy();
        return LoopStep::NextUnderlying;
    }
    return LoopStep::End;
}

// A later run of the loop, on an underlying's Next.
LoopStep continueMasterLoop() {
    if (gMasterPolicy.processFlag2 != u"1") return LoopStep::AfterLoop;
    // The core has already counted the underlying just finished. With two of them, the first Next
    // makes the count 1 and opens the second; the next one makes it 2, which clears the state and
    // ends the loop.
    if (gMasterPolicy.underlyingRow >= gMasterPolicy.underlyingRows) {
        gMasterPolicy.processFlag2 = QStringLiteral("0");
        gMasterPolicy.underlyingRow = 0;
        gMasterPolicy.underlyingRows = 0;
        if (hooks().resetMasterPolicyState) hooks().resetMasterPolicyState();
        return LoopStep::AfterLoop;
    }
    // In mode NS no number is taken, as the loop's start left the list unused for new WIPs.
    if (gstrAppMode == u"IS" || gstrAppMode == u"RS" || gstrAppMode == u"XS") gstrPolicyNo = takeNextMasterPolicy();
    return LoopStep::NextUnderlying;
}

void durlAndReopen(const QString& firstLetter) {
    const QString link = hooks().policyLinkCd ? hooks().policyLinkCd() : QString();
    // The question appears only for link Z and a mode starting with R or N, because the box is the
    // last condition tested.
    if (link == u"Z" && (firstLetter == u"R" || firstLetter == u"N") &&
        forms::MsgBox(QStringLiteral("Issue a Durl Request?"), forms::vbYesNo | forms::vbQuestion) == forms::vbYes) {
        if (hooks().issueDurlRequest)
            hooks().issueDurlRequest(gstrPolicyNo, glCertNo, gstrRenewalCertNo, glEndorNo, firstLetter,
                                     gstrConvInceptDt, true);
        else
            ShowNotAvailable(QStringLiteral("IssueDurlRequest"));
    }
    if (gbConvertReopenGInfo) {
        // Once: a later Next of the full entry is no conversion.
        gbConvertReopenGInfo = false;
        showScreen(QStringLiteral("frmGInfoML"));
    }
}

}  // namespace

void setNewRateNextHooks(NewRateNextHooks h) { hooks() = std::move(h); }
NewRateNextHooks newRateNextHooks() { return hooks(); }

void frmNewRate_cmdOK_Click() {
    // While converted amounts are on the sheet, Next only shows the summary: nothing is validated,
    // saved or moved on in the loop.
    if (gbConvertDispCur) {
        ShowModalScreen(QStringLiteral("frmPremiumSummary"));
        return;
    }
    frmNewRate_cmdOK_Click_Core();
}

void frmNewRate_cmdOK_Click_Core() {
    // Taken before anything runs, since later steps can change gstrAppMode, as startMasterLoop
    // does.
    const QString firstLetter = gstrAppMode.left(1).toUpper();
    forms::setMousePointer(forms::vbHourglass);
    try {
        // Only the first character counts, and only Y writes the quote history.
        const QString answer = firstValue("exec CL_CR_quote_validations " + QuotedText(gstrRefNo) + ", " +
                                          QuotedText(gstrWipIterNo) + ", " + QuotedText(gstrAppMode) + ", 'A'")
                                   .left(1);
        if (answer == u"Y" &&
            !SendCommandAccepted("exec cl_cr_quotehis_pri " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) +
                                 ", " + QuotedText(gstrLoginID) + ", " + QuotedText(gstrPolicyIssOffCd) + ", ' '")) {
            ReportInternalError(QString::fromLatin1(kTraceName), kGridFailed,
                                QStringLiteral("The quote history of the WIP could not be written."));
            return;
        }
        if (gstrAppMode != u"QS") {
            const qint16 result = GridSave();
            if (result == kGridSaveRefused) {  // the server has said why; the edits stay
                forms::setMousePointer(forms::vbDefault);
                return;
            }
            // A refusal has returned above, so what is left here is an error, and it is raised
            // with its own code.
            if (result != 0) RaiseGridError(result);
            if (!SendCommandAccepted("exec cl_cr_tpolicy_NOB_pru " + QuotedText(gstrRefNo) + ", " +
                                     QuotedText(gstrWipIterNo)))
                RaiseGridError(kGridFailed, QStringLiteral("The saved worksheet's policy row could not be updated."));
        }
        forms::setMousePointer(forms::vbDefault);

        if (gMasterPolicy.processFlag2 == u"1") {
            // Counted on the underlying's own Next, before the link is written; the master's first
            // Next comes before the flag is set and is not counted.
            gMasterPolicy.underlyingRow = qint16(gMasterPolicy.underlyingRow + 1);
            const QString text = "exec CL_CHN_TMASTERPOLW_PRI " + QuotedText(TrimBlanks(gstrRefNo)) + ", " +
                                 QuotedText(TrimBlanks(gstrWipIterNo)) + ", " +
                                 QuotedText(TrimBlanks(gstrPolicyIssOffCd)) + ", " +
                                 QuotedText(TrimBlanks(gstrPolicyNo)) + ", " + QString::number(glCertNo) + ", " +
                                 QuotedText(gstrRenewalCertNo) + ", " + QString::number(glEndorNo) + ", " +
                                 QuotedText(TrimBlanks(gstrMasterPolicyNo)) + ", " +
                                 QuotedText(TrimBlanks(gstrSrcSysID)) + ", " + QuotedText(TrimBlanks(gstrEnsureUserID));
            // An underlying without its link to the master would be lost to the loop: say so, stop.
            if (!SendCommandAccepted(text)) {
                ReportInternalError(QString::fromLatin1(kTraceName), kGridFailed,
                                    QStringLiteral("The link of WIP %1 to master policy %2 could not be written.")
                                        .arg(TrimBlanks(gstrRefNo), TrimBlanks(gstrMasterPolicyNo)));
                return;
            }
        }

        // Set before the call, because the modal screen has closed by the time it returns.
        gbPremSummFromButton = false;
        ShowModalScreen(QStringLiteral("frmPremiumSummary"));

        LoopStep step = LoopStep::AfterLoop;
        // When gfrmNext is the rating screen itself, in whatever case its name is written, the
        // loop is not touched and the step stays AfterLoop. Otherwise a gstrMasterProcess of 1
        // marks the master's own Next, and anything else an underlying's or a policy outside a
        // loop.
        if (gfrmNext.formName().compare(QLatin1String("frmNewRate"), Qt::CaseInsensitive) != 0)
            step = gstrMasterProcess == u"1" ? startMasterLoop() : continueMasterLoop();
        if (step == LoopStep::End) return;
        if (step == LoopStep::NextUnderlying) {
            // Goes back to the entry screen already known to gfrmGInfo, or to frmGInfoML when
            // there is none.
            showScreen(gfrmGInfo.isNothing() ? QStringLiteral("frmGInfoML") : gfrmGInfo.formName());
            return;
        }
        durlAndReopen(firstLetter);
    } catch (const RuntimeError& e) {
        ReportInternalError(QString::fromLatin1(kTraceName), qint16(e.number()), e.description());
    }
}

}  // namespace koru
