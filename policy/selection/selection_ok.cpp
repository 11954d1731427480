/*
 * Takes the row picked in the selection grid through to the screen where work on it goes on. Run
 * calls the steps in a fixed order: checks of the pick, filling of the global key, rule and date
 * checks, then either the start of work on an issued policy or the resumption of a WIP. A step
 * that ends the OK has already shown any message of its own. State passes between steps through
 * the key globals, gstrAppMode and the dates last fetched, so a step moved earlier may read the
 * previous pick's values.
 */
#include "policy/selection/selection_ok.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/ospbroker.h"
#include "common/services/policy_wip.h"
#include "common/services/rights.h"
#include "common/text/dates.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/open_screen.h"
#include "newbusiness/QQInfo_cr.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "policy/selection/frmPolicySelect.h"
#include "policy/selection/result_grids.h"
#include "policy/selection/start_policy_work.h"
#include "policy/selection_globals.h"
#include "shell/rights.h"
#include "worksheet/quote.h"

#include <QPointer>

#include <optional>

namespace koru {

namespace {

constexpr qint32 kMsgBlankCell = 1;
constexpr qint32 kMsgBeforeFirstDate = 274;
constexpr qint32 kMsgContinue = 608;
constexpr qint32 kMsgMaintenanceWip = 1028;
constexpr qint32 kMsgAfterEndDate = 1541;
constexpr qint32 kMsgNoNumber = 1543;
constexpr qint32 kMsgEndorsementDate = 1545;
constexpr qint32 kMsgCancellationDate = 1575;
constexpr qint32 kMsgReinstatementDate = 1576;
constexpr qint32 kMsgCancelAfterExpiry = 1578;
constexpr qint32 kMsgCancelBeforeFirst = 1579;
constexpr qint32 kMsgCancelBeforeLast = 1584;
constexpr qint32 kMsgPickRow = 1609;
constexpr qint32 kMsgMasterNotRenewable = 1769;
constexpr qint32 kMsgMasterNotReinstatable = 1770;
constexpr qint32 kMsgNoClaims = 1829;
constexpr qint32 kMsgRewriteWip = 1830;
constexpr qint32 kMsgNoRewrite = 1831;
constexpr qint32 kMsgAfterCancellation = 2537;
constexpr qint32 kMsgCertificateNeeded = 4085;
constexpr qint32 kMsgRenewalDate = 12019;
constexpr qint32 kMsgRenewalBeforeExpiry = 12159;

// Positions in the policy list. In a WIP list column 0 is the WIP number and 1 the iteration,
// while 4, 5 and 7 hold expiry, product and insured name, so only the first two names fit a WIP
// row.
constexpr int kColNumber = 0;
constexpr int kColCertificate = 1;
constexpr int kColType = 2;
constexpr int kColEndorsement = 4;
constexpr int kColRenewal = 5;
constexpr int kColExpiry = 7;

// Empty until setOSPModeSeam fills it, and GetOSPMode answers 0 as long as it is.
OSPModeSeam& ospModeSeam() {
    static OSPModeSeam seam;
    return seam;
}

void plainBox(qint32 message) { forms::MsgBox(GetMessageText(message)); }
void criticalBox(const QString& text) { forms::MsgBox(text, forms::vbCritical | forms::vbOKOnly, gstrAppTitle); }
void defaultPointer() { forms::setMousePointer(forms::vbDefault); }

// Ends the OK with a critical box of that message and the default pointer.
OkStep refuse(qint32 message) {
    criticalBox(GetMessageText(message));
    defaultPointer();
    return OkStep::End;
}

QString cell(frmPolicySelect& s, int row, int col) { return s.grdPolicySelect().TextMatrix(row, col); }

QString mode() { return TrimBlanks(gstrAppMode); }

// Blank and unreadable texts both give no date, and the caller decides whether that refuses or
// merely drops a limit. The time of day is cut off, so comparisons are by day.
std::optional<QDate> dateOf(const QString& text) {
    if (TrimBlanks(text).isEmpty()) return std::nullopt;
    const auto d = ParseDateText(text);
    return d ? std::optional<QDate>(d->date()) : std::nullopt;
}

// The first row of the last select's answer, columns from 1; empty when it was refused or empty.
QStringList selectionOkFirstRowOf(const QString& text, int columns) {
    // The list ends up either empty or exactly as long as the columns asked for, so a caller that
    // has tested isEmpty may index up to columns - 1.
    QStringList row;
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW)
        for (int c = 1; c <= columns; ++c) row << SqlData(giDBConn, qint16(c));
    SQL_FlushResults(giDBConn);
    return row;
}

// A command sent with ExecuteSQLCommand whose first result answered with a row: that row's
// first column (or the last row's, when lastRow); nullopt when it was not sent or gave none.
std::optional<QString> commandAnswer(const QString& text, bool lastRow = false) {
    // Flushed beforehand too, so that rows left pending by an earlier command do not get in the
    // way.
    SQL_FlushResults(giDBConn);
    std::optional<QString> answer;
    if (ExecuteSQLCommand(text) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED) {
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
            answer = SqlData(giDBConn, 1);
            if (!lastRow) break;
        }
    }
    SQL_FlushResults(giDBConn);
    return answer;
}

QString wipKeyValues(const QString& separator) {
    return QuotedText(TrimBlanks(gstrRefNo)) + separator + QuotedText(TrimBlanks(gstrWipIterNo));
}

int changeCodes(QWidget* screen) { return ListEntryCount(screen, "lstEndorsement"); }

// Emptied and refilled by DateChecks for ES, OS and XS only; after other types it still holds the
// dates of an earlier fetch.
SelectionOk::PolicyDates gLastDates;

}  // namespace

int ListEntryCount(QWidget* screen, const char* list) {
    // A null screen, a list not found by its object name and a list without a count property all
    // give 0, the same as an empty list.
    QObject* found = screen ? screen->findChild<QObject*>(QString::fromLatin1(list)) : nullptr;
    return found ? found->property("count").toInt() : 0;
}

void setOSPModeSeam(OSPModeSeam seam) { ospModeSeam() = std::move(seam); }

int GetOSPMode(const QString& wip, const QString& iteration) {
    return ospModeSeam() ? ospModeSeam()(wip, iteration) : 0;
}

namespace SelectionOk {

const PolicyDates& LastPolicyDates() { return gLastDates; }

int PickedRow(frmPolicySelect& s) {
    forms::Grid& grid = s.grdPolicySelect();
    if (grid.selectedRanges().isEmpty() && grid.currentRow() < 0) return -1;
    return grid.SelStartRow();
}

// The hourglass stays on after success for the steps that follow; a refusal here sets the pointer
// back.
bool EntryChecks(frmPolicySelect& s, int row) {
    forms::setMousePointer(forms::vbHourglass);
    forms::Grid& grid = s.grdPolicySelect();
    grid.setRow(row);
    grid.setCol(kColNumber);
    if (grid.DataRowCnt() == 0) {
        defaultPointer();
        return false;
    }
    // Row 0 is the caption row, and a current row that was not clicked counts as no pick. The last
    // test catches a caption text in the number cell.
    if (row == 0 || !s.bRowClicked ||
        TrimBlanks(cell(s, row, kColNumber)) == TranslateLabel(QStringLiteral("Policy No."))) {
        plainBox(kMsgPickRow);
        defaultPointer();
        return false;
    }
    return true;
}

// Copies the picked row into the key globals that later steps work from. For a WIP only its number
// is set, as most other columns mean something else there; ResumeWip reads the iteration.
bool FirstKeyFill(frmPolicySelect& s, int row) {
    if (gbResumeWip) {
        gstrRefNo = FixedWidth(cell(s, row, kColNumber), 10);
        return true;
    }
    gstrPolicyNo = FixedWidth(cell(s, row, kColNumber), 10);
    glCertNo = CellWholeNumber(cell(s, row, kColCertificate));
    glEndorNo = CellWholeNumber(cell(s, row, kColEndorsement));
    gstrRenewalCertNo = FixedWidth(cell(s, row, kColRenewal), 6);
    gstrPickEffDt = s.txteffectivedate->text();
    SQL_FlushResults(giDBConn);
    const QStringList values{QuotedText(TrimBlanks(gstrPolicyIssOffCd)), QuotedText(TrimBlanks(gstrPolicyNo)),
                             QString::number(glCertNo), QuotedText(TrimBlanks(gstrRenewalCertNo)),
                             QString::number(glEndorNo)};
    // The server's refusal reached the user in its own box; the policy stays unpicked.
    if (SendCommandAccepted("execute CL_CHN_ENSURE_POLSTAT_UPD " + values.join(QStringLiteral(", ")))) return true;
    defaultPointer();
    return false;
}

// Refuses only under link type U: mode RS when checkResult1 is N, mode IS when checkResult2 is N.
// The status check runs first so that the fields read below belong to this pick.
bool MasterPolicyChecks() {
    CheckMasterPolicyStatus();
    const bool underlying = TrimBlanks(gstrMasterLinkType) == u"U";
    if (mode() == u"RS" && underlying && gMasterPolicy.checkResult1 == u"N") {
        plainBox(kMsgMasterNotRenewable);
        defaultPointer();
        return false;
    }
    if (mode() == u"IS" && underlying && gMasterPolicy.checkResult2 == u"N") {
        plainBox(kMsgMasterNotReinstatable);
        defaultPointer();
        return false;
    }
    return true;
}

bool CertificateRule(frmPolicySelect& s) {
    // The number is demanded only when the box is empty, the mode is ES, no WIP is being resumed
    // and gbExtendPolPeriod is set. The box counts here, not the row's certificate cell.
    if (!s.txtCertificateNo().text().isEmpty() || mode() != u"ES" || gbResumeWip || !gbExtendPolPeriod) return true;
    plainBox(kMsgCertificateNeeded);
    defaultPointer();
    s.txtCertificateNo().setFocus();
    return false;
}

// Both outcomes close the selection screen and clear gbCancelRewrite.
void CancelRewrite(frmPolicySelect& s) {
    const QStringList values{QuotedText(gstrPolicyIssOffCd), QuotedText(gstrPolicyNo), QString::number(glCertNo),
                             QuotedText(gstrRenewalCertNo)};
    const QStringList answer = selectionOkFirstRowOf("execute cl_cr_Chk_Clm_Hist_prs " + values.join(u','), 1);
    // Only an explicit N goes on; a refused or empty answer gives a blank flag and ends in the
    // no-rewrite message.
    const QString flag = answer.isEmpty() ? QString() : TrimBlanks(answer.first());
    if (flag.toUpper() == u"N") {
        plainBox(kMsgNoClaims);
        WipChoice choice;
        // Loaded quietly: it is shown only when the check lists WIPs on it.
        if (forms::isScreenRegistered(QStringLiteral("frmWIPSelect")))
            choice.screen = LoadScreen(QStringLiteral("frmWIPSelect"));
        const int state = CheckPolicyWipStatus(choice);
        defaultPointer();
        RefreshMainMenuRights();
        // Only a posted request has a rewrite WIP; otherwise the check's own outcome stands.
        if (state == -2) {
            forms::MsgBox(GetMessageText(kMsgRewriteWip) + gstrRefNo);
        } else if (state == -1 && choice.screen && choice.wipGrid() &&
                   !TrimBlanks(choice.wipGrid()->TextMatrix(1, 0)).isEmpty()) {
            forms::ShowModal(choice.screen);
        }
        if (choice.screen) forms::Unload(choice.screen);
    } else {
        plainBox(kMsgNoRewrite);
        defaultPointer();
        RefreshMainMenuRights();
    }
    forms::Unload(&s);
    gbCancelRewrite = false;
    defaultPointer();
}

// True means the pick has been dealt with and Run must stop. The selection screen is not unloaded
// here, so the list is still there afterwards.
bool MaintenanceDisplay(frmPolicySelect& s, int row) {
    s.grdPolicySelect().setCol(kColType);
    if (TrimBlanks(cell(s, row, kColType)) != u"K" || mode() != u"QS") return false;
    glCertNo = CellWholeNumber(cell(s, row, kColCertificate));
    glEndorNo = CellWholeNumber(cell(s, row, kColEndorsement));
    gstrRenewalCertNo = FixedWidth(cell(s, row, kColRenewal), 6);
    ShowModalScreen(QStringLiteral("frmDispPolMaint"));
    RefreshMainMenuRights();
    defaultPointer();
    return true;
}

namespace {

// The out-of-sequence prompt; false when the user took neither choice.
bool askOutOfSequence() {
    defaultPointer();
    ShowModalScreen(QStringLiteral("frmOSPStyleSelect"));
    defaultPointer();
    return gbOSPStyle || gbOSPOneTime;
}

// Tests cancellation, first date, end date and sequence in that order. With the first date on day
// 1, the last transaction on day 150, the end on day 365 and a row of the fetched renewal
// certificate, day 60 brings the out-of-sequence prompt, day 200 goes on and day 400 needs
// gbExtendPolPeriod.
OkStep endorsementDates(frmPolicySelect& s, int row, const QDate& effective, int* col) {
    gbOSPStyle = false;
    const QString& first = gLastDates.firstDate;
    const QString& last = gLastDates.lastTransactionDate;
    gstrPickRecTypeCd = FixedWidth(cell(s, row, kColType), 1);
    // For a picked row of type X the last transaction date is taken as the cancellation date; the
    // endorsement may fall on that day but not after it.
    if (TrimBlanks(gstrPickRecTypeCd) == u"X") {
        gstrPickCancelDt = last;
        gstrEndtStyleCd = QStringLiteral("S");
        if (const auto cancelled = dateOf(last); cancelled && effective > *cancelled)
            return refuse(kMsgAfterCancellation);
    }
    *col = kColRenewal;
    const auto firstDate = dateOf(first);
    if (!firstDate || effective < *firstDate) return refuse(kMsgBeforeFirstDate);
    const auto endDate = dateOf(gLastDates.endDate);
    // Past the end date with an extension allowed, the renewal and last transaction tests below
    // are skipped; without an end date they are still made.
    if (endDate && effective > *endDate) {
        if (!gbExtendPolPeriod) return refuse(kMsgAfterEndDate);
    } else if (TrimBlanks(cell(s, row, kColRenewal)).compare(TrimBlanks(gLastDates.renewalCertNo), Qt::CaseInsensitive) !=
               0) {
        // The row's renewal certificate differs from the fetched one, so the prompt comes even if
        // the date is after the last transaction.
        gstrEndtStyleCd = QStringLiteral("S");
        if (!askOutOfSequence()) return OkStep::End;
    } else if (const auto lastDate = dateOf(last); lastDate && effective < *lastDate) {
        if (!askOutOfSequence()) return OkStep::End;
    }
    *col = kColExpiry;
    return OkStep::GoOn;
}

OkStep cancellationDates(frmPolicySelect& s, int row, const QDate& effective, int* col) {
    *col = kColExpiry;
    const auto firstDate = dateOf(gLastDates.cancellationFirstDate);
    if (!firstDate || effective < *firstDate) return refuse(kMsgCancelBeforeFirst);
    // The expiry comes from the row, not from the fetched dates. A blank one sets no limit here,
    // but col points at that cell and CurrentCellCheck then refuses it.
    if (const auto expiry = dateOf(cell(s, row, kColExpiry)); expiry && *expiry < effective)
        return refuse(kMsgCancelAfterExpiry);
    if (const auto lastDate = dateOf(gLastDates.lastTransactionDate); lastDate && effective < *lastDate)
        return refuse(kMsgCancelBeforeLast);
    return OkStep::GoOn;
}

}  // namespace

// Run hands the column left in col to CurrentCellCheck, so each path sets it to the cell it
// depends on. OneTime is returned before the effective date is read.
OkStep DateChecks(frmPolicySelect& s, int row, int* col) {
    *col = kColNumber;
    const bool numberBlank = TrimBlanks(cell(s, row, kColNumber)).isEmpty();
    // Under another title only a number is required and no dates are checked. This returns before
    // gbOneTimeEndt is looked at; for a WIP, ResumeWip tests that flag.
    if (s.windowTitle() != TranslateLabel(QStringLiteral("Policy Selection"))) {
        if (!numberBlank || !TrimBlanks(s.txtPolicyNo().text()).isEmpty()) return OkStep::GoOn;
        refuse(kMsgNoNumber);
        s.txtPolicyNo().setFocus();
        return OkStep::End;
    }
    if (numberBlank) return refuse(kMsgNoNumber);
    if (gbOneTimeEndt) return OkStep::OneTime;

    const QString type = mode();
    const QString typed = GetDateText(s.txteffectivedate);
    const auto effective = dateOf(typed);
    // QS may go on without a date. Other types end here even when no message fits them, which is
    // why effective can be dereferenced for RS, ES, OS and XS below.
    if (type != u"QS" && !effective) {
        const qint32 message = type == u"ES"   ? kMsgEndorsementDate
                               : type == u"IS" ? kMsgReinstatementDate
                               : type == u"XS" ? kMsgCancellationDate
                               : type == u"RS" ? kMsgRenewalDate
                                               : 0;
        if (message) criticalBox(GetMessageText(message));
        defaultPointer();
        s.txteffectivedate->setFocus();
        return OkStep::End;
    }
    gstrTransEffDt = typed;
    if (type == u"RS") {
        *col = kColExpiry;
        s.grdPolicySelect().setCol(kColExpiry);
        // A renewal may start on the expiry day itself but not earlier. A blank expiry passes this
        // test and is caught by CurrentCellCheck.
        if (const auto expiry = dateOf(cell(s, row, kColExpiry)); expiry && *effective < *expiry)
            return refuse(kMsgRenewalBeforeExpiry);
    }
    if (type != u"ES" && type != u"OS" && type != u"XS") return OkStep::GoOn;

    gstrPolicyNo = TrimBlanks(cell(s, row, kColNumber));
    glCertNo = ValInt32(cell(s, row, kColCertificate));
    s.txtPolicyNo().setText(FixedWidth(gstrPolicyNo, 10));
    const QStringList values{QuotedText(gstrPolicyIssOffCd), QuotedText(gstrPolicyNo), QString::number(glCertNo),
                             SqlDateLiteral(gstrTransEffDt), QuotedText(gstrRenewalCertNo), QuotedText(gstrAppMode)};
    const QStringList dates = selectionOkFirstRowOf("exec cl_cr_fetch_policy_dates " + values.join(u','), 5);
    // Reset before the answer is looked at: a refused fetch then leaves blank dates, and both
    // checks below refuse when the first date is missing instead of judging by the previous
    // policy's dates.
    gLastDates = {};
    if (!dates.isEmpty()) {
        gLastDates.firstDate = FormatServerDate(dates[0]);
        gLastDates.lastTransactionDate = FormatServerDate(dates[1]);
        gLastDates.cancellationFirstDate = FormatServerDate(dates[2]);
        gLastDates.endDate = FormatServerDate(dates[3]);
        gLastDates.renewalCertNo = dates[4];
    }
    const OkStep step = type == u"XS" ? cancellationDates(s, row, *effective, col)
                                      : endorsementDates(s, row, *effective, col);
    s.grdPolicySelect().setCol(*col);
    return step;
}

bool CurrentCellCheck(frmPolicySelect& s, int row, int col) {
    if (!TrimBlanks(cell(s, row, col)).isEmpty()) return true;
    criticalBox(GetMessageText(kMsgBlankCell));
    RefreshMainMenuRights();
    defaultPointer();
    return false;
}

OkStep ResumeWip(frmPolicySelect& s, int row) {
    gstrRefNo = TrimBlanks(cell(s, row, kColNumber));
    gstrWipIterNo = TrimBlanks(cell(s, row, kColCertificate));
    // From here on gstrAppMode, and with it mode(), tells the WIP's own type instead of the one
    // the selection was opened with.
    gstrAppMode = WipRowTransactionType(s.grdPolicySelect(), row);
    if (GetOSPMode(gstrRefNo, gstrWipIterNo) == 1) {
        // The broker starts anew for this WIP.
        gbOSPStyle = true;
        gbOSPBrokerOpen = false;
    }
    if (gstrAppMode.toUpper() == u"UI" &&
        forms::MsgBox(GetMessageText(kMsgMaintenanceWip) + u' ' + GetMessageText(kMsgContinue), forms::vbYesNo,
                      gstrAppTitle) == forms::vbNo) {
        defaultPointer();
        return OkStep::End;
    }
    if (gbOneTimeEndt) return OkStep::OneTime;
    const QString type = mode();
    if (type.left(2) == u"ES") {
        // Loaded unseen to count its change codes. With some it is shown and the OK ends after it;
        // with none the WIP goes on to OpenNextScreen.
        QPointer<QWidget> endorsement = LoadScreen(QStringLiteral("frmPolicyEndorsement"));
        if (changeCodes(endorsement) > 0) {
            forms::ShowModal(endorsement);
            if (endorsement) forms::Unload(endorsement);
            forms::Unload(&s);
            defaultPointer();
            return OkStep::End;
        }
        if (endorsement) forms::Unload(endorsement);
        return OkStep::GoOn;
    }
    if (type.left(1) != u"Q" && type.left(2) != u"CS") return OkStep::GoOn;
    // Without an answer latest is 0, so an iteration of 1 or more skips the quote part. With
    // answer 3, only iteration 3 passes the comparison.
    const std::optional<QString> state = commandAnswer("execute cl_chn_check_status '8', " + wipKeyValues(", "));
    const qint16 latest = state ? qint16(ValInt32(*state)) : 0;
    if (ValInt32(gstrWipIterNo) == latest) {
        gbWipIsQuickQuote = false;
        QQInfo_cr::subCheckQQWipNo();
        if (!gbWipIsQuickQuote) {
            const QString text = "EXEC CL_CHN_EXPQUOTESCOVRNOTES_PRS " + wipKeyValues(", ") + ", " +
                                 QuotedText(type) + ", " + QuotedText(TrimBlanks(gstrSrcSysID));
            SQL_FlushResults(giDBConn);
            // The server answers 1 for an expired quote (as the row click reads it), 0 for one
            // still valid; no answer issues nothing.
            std::optional<bool> expired;
            if (ExecuteSQLCommand(text) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED)
                expired = SqlNextRow(giDBConn) == dbclient::REG_ROW && ValInt32(SqlData(giDBConn, 1)) == 1;
            SQL_FlushResults(giDBConn);
            // An unset optional is not equal to false, so a command that failed issues nothing;
            // !expired would be true for exactly that unset case.
            if (expired == false) IssueQuote();
        }
    }
    // The mode becomes NS, or RS when the check with '2' returns a row; the row's presence counts,
    // not its value. The quote command above was still sent with the old mode, kept in type.
    gstrAppMode = QStringLiteral("NS");
    if (commandAnswer("execute cl_chn_check_status '2', " + wipKeyValues(", "))) gstrAppMode = QStringLiteral("RS");
    return OkStep::GoOn;
}

void OpenNextScreen(frmPolicySelect& s) {
    defaultPointer();
    // With a quote mode set no further screen is opened; the selection just closes.
    if (!gstrQuoteMode.isEmpty()) {
        forms::Unload(&s);
        return;
    }
    gfrmGInfo.set(QStringLiteral("frmGInfoML"));
    gbWipIsQuickQuote = false;
    QQInfo_cr::subCheckQQWipNo();
    QString screen = QStringLiteral("frmGInfoML");
    if (gbWipIsQuickQuote) {
        const QStringList answer = selectionOkFirstRowOf("Execute cl_cr_tpolkeyw_rectype_prs " + wipKeyValues(QStringLiteral(",")), 1);
        const QString recordType = answer.isEmpty() ? QString() : TrimBlanks(answer.first());
        const QString wip = TrimBlanks(gstrRefNo);
        // The length is tested before index 9 is read. "000000001A" has no digit in tenth place,
        // so giQuoteOption and the default screen stay as they are.
        const bool digitTenth = wip.size() >= 10 && wip.at(9).isDigit();
        // Record type Q or N keeps frmGInfoML with option 2; another type, or no answer, goes to
        // frmQQInfo with option 1.
        if ((recordType == u"Q" || recordType == u"N") && digitTenth) {
            giQuoteOption = 2;
        } else if (digitTenth) {
            giQuoteOption = 1;
            screen = QStringLiteral("frmQQInfo");
        }
    }
    gfrmGInfo.set(screen);
    // Cleared first, so that no answer leaves both previous type codes blank; with several rows
    // the last one counts.
    gstrPrevRecordTypeCd.clear();
    if (const auto previous = commandAnswer("EXEC CL_CHN_GET_PREVTRANS " + wipKeyValues(", "), true))
        gstrPrevRecordTypeCd = TrimBlanks(*previous);
    gstrUndoPrevTranCd = gstrPrevRecordTypeCd;
    if (QWidget* next = LoadScreen(gfrmGInfo.formName())) next->show();
    forms::Unload(&s);
}

void OneTimePath(frmPolicySelect& s, int row, bool fromWipRow) {
    QPointer<QWidget> endorsement = LoadScreen(QStringLiteral("frmPolicyEndorsement"));
    // A screen that could not be loaded counts as having no change codes and also takes this
    // maintenance path.
    if (changeCodes(endorsement) == 0) {
        if (endorsement) forms::Unload(endorsement);
        defaultPointer();
        ShowModalScreen(QStringLiteral("frmPolicyMaint"));
        forms::Unload(&s);
        UnloadIfLoaded(QStringLiteral("frmPolMaint"));
        gbOneTimeEndt = false;
        return;
    }
    // A WIP row's columns are its iteration, expiry and product: the WIP's load fills the key.
    if (!fromWipRow) {
        // Set before ShowModal, since the endorsement screen runs until it closes inside that
        // call.
        glEndorNo = CellWholeNumber(cell(s, row, kColEndorsement));
        glCertNo = CellWholeNumber(cell(s, row, kColCertificate));
        gstrRenewalCertNo = TrimBlanks(cell(s, row, kColRenewal));
    }
    forms::ShowModal(endorsement);
    if (endorsement) forms::Unload(endorsement);
    forms::Unload(&s);
    UnloadIfLoaded(QStringLiteral("frmPolMaint"));
    defaultPointer();
}

void Run(frmPolicySelect& s) {
    const int row = PickedRow(s);
    if (row < 0) return;
    // The first refusal stops the rest, so the date checks run only with a filled key and, for a
    // policy, after the server has accepted it.
    if (!EntryChecks(s, row) || !FirstKeyFill(s, row) || !MasterPolicyChecks() || !CertificateRule(s)) return;
    if (mode() == u"CS" && gbCancelRewrite) return CancelRewrite(s);
    if (MaintenanceDisplay(s, row)) return;
    int col = kColNumber;
    const OkStep dates = DateChecks(s, row, &col);
    if (dates == OkStep::End) return;
    if (dates == OkStep::OneTime) return OneTimePath(s, row, false);
    if (!CurrentCellCheck(s, row, col)) return;
    // Whether the row is a policy or a WIP is decided here by gbSelectPolicyMode, in FirstKeyFill
    // by gbResumeWip and in DateChecks by the window title, so the three have to agree.
    if (gbSelectPolicyMode) {
        if (StartPolicyWork(s, row) == OkStep::GoOn) OpenNextScreen(s);
        return;
    }
    const OkStep resumed = ResumeWip(s, row);
    if (resumed == OkStep::End) return;
    if (resumed == OkStep::OneTime) return OneTimePath(s, row, true);
    OpenNextScreen(s);
}

}  // namespace SelectionOk
}  // namespace koru
