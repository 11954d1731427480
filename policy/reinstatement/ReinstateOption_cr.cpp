/*
 * Takes a cancelled policy from the selection grid to a reinstatement WIP: it settles the date,
 * loads the key into the policy-in-work globals, obtains a WIP and has the server mark it.
 * cmdOK_Click_Core drives the sequence and passes through WaitForPreparedWip when the server must
 * first prepare the WIP, and through reinstateUnderlyers when the policy is a master. The steps
 * communicate through globals such as gstrPolicyNo and gstrRefNo, so their order matters. bOkLoop
 * and bCanceled on the screen link the waiting loop with the OK and Cancel buttons.
 */
#include "policy/reinstatement/ReinstateOption_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/services/codelists.h"
#include "platform/dbclient/dbclient.h"
#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/services/policy_wip.h"
#include "common/text/dates.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "policy/reinstatement/frmReinstateOption.h"
#include "policy/picked_row.h"
#include "policy/selection_globals.h"
#include "shell/frmMain.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"

namespace koru::ReinstateOption_cr {

namespace {

constexpr qint32 kMsgNoDate = 1027;
constexpr qint32 kMsgNoPolicy = 1436;
constexpr qint32 kMsgOutsidePeriod = 773;
constexpr qint32 kMsgDateNeeded = 774;
constexpr qint32 kMsgPolicyNo = 1462;
constexpr qint32 kMsgEndorsementNo = 1396;
constexpr qint32 kMsgCertificateNo = 1361;
constexpr qint32 kMsgRenewalCertNo = 1497;
constexpr qint32 kMsgNotMarked = 2530;
constexpr qint32 kMsgUnderlyersSkipped = 2531;
constexpr int kColPolicy = 0, kColCertificate = 1, kColEndorsement = 2, kColRenewal = 3, kColExpiry = 4,
              kColCancel = 5;

// The selection screen's grid: read at the time of use, never copied.
forms::Grid* selectionGrid() {
    // Null when the selection screen is not loaded; cell then answers with empty text and
    // currentRow with 0, so the readers need no check of their own.
    QWidget* screen = forms::loadedScreen(QStringLiteral("frmReinstatement"));
    return screen ? screen->findChild<forms::Grid*>(QStringLiteral("grdPolicySelect")) : nullptr;
}

QString cell(int row, int col) {
    forms::Grid* grid = selectionGrid();
    return grid ? grid->TextMatrix(row, col) : QString();
}

int currentRow() {
    forms::Grid* grid = selectionGrid();
    return grid ? grid->Row() : 0;
}

std::optional<QDate> dateOf(const QString& text) {
    if (TrimBlanks(text).isEmpty() || IsBlankDateMask(text)) return std::nullopt;
    const auto d = ParseDateText(text);
    return d ? std::optional<QDate>(d->date()) : std::nullopt;
}

// Text that is no date is kept, trimmed, so a label shows what the grid held instead of going
// blank.
QString shortDate(const QString& text) {
    const auto d = dateOf(text);
    return d ? DateToText(*d) : TrimBlanks(text);
}

void critical(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle); }

// Works on the policy number and WIP iteration held in the globals, so both must already belong to
// the WIP that is to be marked.
bool markReinstated() {
    return SendCommandAccepted("Execute cl_cr_upd_pol_status_cd_AC " + QuotedText(RTrimBlanks(gstrPolicyNo)) + "," +
                               QuotedText(FixedWidth(gstrWipIterNo, 2)) + " ");
}

// Offers no grid to list WIPs in, so the underlying policies are handled without a selection
// screen.
struct WipChoiceNone : WipChoiceScreen {
    forms::Grid* wipGrid() override { return nullptr; }
};

// The master's underlying policies one after another, each with its own key from the server; one
// the server does not answer for, or whose status it refuses to set, is skipped and named at the end.
void reinstateUnderlyers() {
    gMasterPolicy.cascade = QStringLiteral("1");
    gMasterPolicy.cascadeStart = QStringLiteral("0");
    gMasterPolicy.cascadeType = QStringLiteral("I");
    const qint16 language = GetListLanguageId();
    gstrMasterPolicyNo = gstrPolicyNo;
    gstrMasterLinkType = QStringLiteral("U");
    QStringList skipped;
    const int count = int(gcolMasterPolicies.size());
    // The number of passes is fixed before the loop while each pass removes the first entry. Three
    // policies give at most three passes even if the list grows meanwhile, and the second test
    // ends the loop if it runs out early.
    for (int i = 0; i < count && !gcolMasterPolicies.isEmpty(); ++i) {
        const QString policy = gcolMasterPolicies.takeFirst();
        const QString text = "Execute cl_cra_select_policy " + SQL_FormatValue(gstrPolicyIssOffCd, 1) + ", " +
                             SQL_FormatValue(policy, 1) + ", " + SQL_FormatValue(gstrAppMode, 1) + ", " +
                             SQL_FormatValue(gstrUserIDCd, 1) + ", " + SQL_FormatValue(QString::number(language), 2) +
                             ", " + SQL_FormatValue(QStringLiteral("0"), 2);
        bool found = false;
        if (SQL_Select(giDBConn, text) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW) {
            found = true;
            glCertNo = CellWholeNumber(TrimBlanks(SqlData(giDBConn, 2)));
            gstrRenewalCertNo = FixedWidth(TrimBlanks(SqlData(giDBConn, 3)), 6);
            glEndorNo = CellWholeNumber(TrimBlanks(SqlData(giDBConn, 4)));
            // Each underlying policy takes the date the server returns for it, not the one entered
            // for the master, as both request and effective date.
            gstrRequestDt = FormatServerDate(SqlData(giDBConn, 18));
            gstrTransEffDt = gstrRequestDt;
        }
        // Clears what is left of this result before CheckPolicyWipStatus, markReinstated or the
        // next pass uses the same connection.
        SQL_FlushResults(giDBConn);
        if (!found) {
            skipped << TrimBlanks(policy);
            continue;
        }
        // Set only after the server has answered, so a skipped policy leaves the key globals as
        // they were.
        gstrPolicyNo = FixedWidth(TrimBlanks(policy), 10);
        WipChoiceNone none;
        // A request just posted has no WIP in work yet: the server makes it, unmarked.
        if (CheckPolicyWipStatus(none) != -2 && !markReinstated()) skipped << TrimBlanks(policy);
    }
    if (!skipped.isEmpty())
        forms::MsgBox(GetMessageText(kMsgUnderlyersSkipped) + "\r\n" + skipped.join(QStringLiteral("\r\n")),
                      forms::vbExclamation, gstrAppTitle);
}

// The endorsement shown is one above the number held: with glEndorNo at 2 the report reads 3.
QString keyReport() {
    const QString crlf = QStringLiteral("\r\n");
    return GetMessageText(kMsgPolicyNo) + gstrPolicyNo + crlf + GetMessageText(kMsgEndorsementNo) +
           QString::number(glEndorNo + 1) + crlf + GetMessageText(kMsgCertificateNo) + QString::number(glCertNo) +
           crlf + GetMessageText(kMsgRenewalCertNo) + gstrRenewalCertNo;
}

}  // namespace

// Returns 0 for an acceptable date, otherwise the number of the message to show. Both ends of the
// period count as inside: for a policy cancelled on 10 March and expiring on 31 December, 10 March
// passes and 9 March gives kMsgOutsidePeriod. If either limit is not a readable date, the period
// is not tested.
int ReinstatementDateRefusal(const QString& text, const QString& cancelled, const QString& expiry) {
    // The blank mask and any other text that is no date never reach the request as its date.
    const auto date = dateOf(text);
    if (!date) return kMsgDateNeeded;
    const auto from = dateOf(cancelled);
    const auto to = dateOf(expiry);
    if (from && to && (*date < *from || *date > *to)) return kMsgOutsidePeriod;
    return 0;
}

bool Form_Load_Core(frmReinstateOption& s) {
    if (QWidget* main = MainMenu()) CenterFormOver(main, &s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    const int row = currentRow();
    s.lblExpDt->setText(shortDate(cell(row, kColExpiry)));
    s.lblCancelDt->setText(shortDate(cell(row, kColCancel)));
    s.txtReinstate->setEnabled(false);
    s.txtReinstate->setText(s.lblCancelDt->text());
    s.optWithoutGap->setChecked(true);
    // Run directly so the starting state does not depend on setChecked raising a click. With no
    // current row it returns early and the cancellation text set above remains.
    return optWithoutGap_Click_Core(s);
}

bool optWithoutGap_Click_Core(frmReinstateOption& s) {
    const int row = currentRow();
    if (row <= 0) return true;
    s.txtReinstate->setEnabled(false);
    s.txtReinstate->setText(shortDate(cell(row, kColCancel)));
    return true;
}

// Empties the date so that the user has to enter one; the cancellation date left by the other
// option would mean no gap.
bool optWithGap_Click_Core(frmReinstateOption& s) {
    s.txtReinstate->setEnabled(true);
    ClearDateText(s.txtReinstate);
    return true;
}

bool optWithoutGap_GotFocus_Core(frmReinstateOption& s) {
    s.txtReinstate->setEnabled(false);
    return true;
}

bool optWithGap_GotFocus_Core(frmReinstateOption& s) {
    s.txtReinstate->setEnabled(true);
    return true;
}

bool txtReinstate_LostFocus_Core(frmReinstateOption& s) {
    if (!ValidateDateControl(s.txtReinstate)) s.txtReinstate->setFocus();
    return true;
}

// Every refusal comes before the first policy global is assigned, so a refused OK leaves the
// policy in work untouched.
bool cmdOK_Click_Core(frmReinstateOption& s) {
    // The wait for the WIP is still running inside an earlier click, and a second request must not
    // start on top of it.
    if (s.bOkLoop) return true;
    forms::Grid* grid = selectionGrid();
    if (!grid) return true;
    // A selected range counts by its first row; without one the current row is used.
    const int row = grid->SelStartRow() > 0 ? grid->SelStartRow() : grid->Row();
    grid->setCol(kColPolicy);
    grid->setRow(row);
    const QString date = s.txtReinstate->text();
    // Covers only some blank dates. The others get past this test and are refused by
    // ReinstatementDateRefusal with kMsgDateNeeded.
    if (s.optWithoutGap->isChecked() && IsDateControlBlank(s.txtReinstate) && grid->Rows() > 2) {
        critical(kMsgNoDate);
        return true;
    }
    if (TrimBlanks(cell(row, kColPolicy)).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoPolicy), forms::vbOKOnly, QString());
        return true;
    }
    if (const int refusal = ReinstatementDateRefusal(date, cell(row, kColCancel), cell(row, kColExpiry))) {
        critical(refusal);
        return true;
    }
    gstrRequestDt = shortDate(date);
    gstrPolicyNo = FixedWidth(TrimBlanks(cell(row, kColPolicy)), 10);
    glCertNo = CellWholeNumber(TrimBlanks(cell(row, kColCertificate)));
    glEndorNo = CellWholeNumber(TrimBlanks(cell(row, kColEndorsement)));
    gstrRenewalCertNo = FixedWidth(TrimBlanks(cell(row, kColRenewal)), 6);
    gstrTransEffDt = gstrRequestDt;
    CheckMasterPolicyStatus();

    // The selection screen is optional: if it is not registered choice.screen is not set here,
    // which is why its later uses are tested.
    WipChoice choice;
    if (forms::isScreenRegistered(QStringLiteral("frmWIPSelect")))
        choice.screen = LoadScreen(QStringLiteral("frmWIPSelect"));
    // 0 ends the attempt with this screen still open, -1 lets the user pick among WIPs, and -2
    // means a request was posted whose WIP does not exist yet. Any other value goes straight on to
    // the marking.
    const int state = CheckPolicyWipStatus(choice);
    if (state == 0) {
        if (choice.screen) forms::Unload(choice.screen);
        RefreshMainMenuRights();
        return true;
    }
    if (state == -1 && choice.screen) forms::ShowModal(choice.screen);
    if (choice.screen) forms::Unload(choice.screen);
    RefreshMainMenuRights();
    // No WIP number after the choice means there is nothing to continue with, so the screen closes
    // before anything is marked.
    if (TrimBlanks(gstrRefNo).isEmpty()) {
        forms::Unload(&s);
        return true;
    }
    // The reinstatement goes on in its WIP: a posted request is waited on until the server has
    // prepared it.
    if (state == -2 && !WaitForPreparedWip(s)) return true;
    // Only a WIP in hand can be marked: the one picked or the one just prepared.
    if (!markReinstated()) {
        critical(kMsgNotMarked);
        return true;
    }
    // The master is marked first; its underlying policies follow only once the server has accepted
    // it.
    if (TrimBlanks(gstrMasterLinkType) == u"M") reinstateUnderlyers();
    forms::MsgBox(keyReport(), forms::vbOKOnly, gstrAppTitle);
    forms::Unload(&s);
    // The selection screen goes last because its grid supplied the row's values; from here on only
    // globals are used.
    if (QWidget* selection = forms::loadedScreen(QStringLiteral("frmReinstatement"))) forms::Unload(selection);
    gMasterPolicy.cascade = QStringLiteral(" ");
    OpenReinstatementWip();
    return true;
}

// Returns true only when the WIP is ready. After a timeout or an unreadable answer the screen is
// restored for another try; after any other end it is unloaded, so the caller must return at once
// on false.
bool WaitForPreparedWip(frmReinstateOption& s) {
    const QList<QWidget*> inputs{s.fraOption, s.txtReinstate, s.cmdOK};
    QList<QWidget*> wereOn;
    // The enabled inputs are noted before any is switched off, since a Qt widget inside a disabled
    // parent reads as disabled too. Restoring just these keeps the date field locked when the
    // option without a gap is chosen.
    for (QWidget* w : inputs)
        if (w->isEnabled()) wereOn << w;
    for (QWidget* w : wereOn) w->setEnabled(false);
    s.bCanceled = false;
    PolicyCopyEnd end = PolicyCopyEnd::Ready;
    const bool ready = PollPolicyCopy(s.bOkLoop, s.bCanceled, nullptr, s.lblStatus, &end);
    // Cleared however the wait ended, so that Cancel unloads the screen again instead of only
    // raising the flag.
    s.bOkLoop = false;
    if (ready || end == PolicyCopyEnd::TimedOut || end == PolicyCopyEnd::Unreadable) {
        for (QWidget* w : wereOn) w->setEnabled(true);
        s.lblStatus->clear();
        forms::setMousePointer(forms::vbDefault);
        return ready;
    }
    // A failure's text was shown; a cancelled request stays queued for the server, its WIP found
    // through Resume once prepared.
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(&s);
    RefreshMainMenuRights();
    return false;
}

void OpenReinstatementWip() {
    forms::setMousePointer(forms::vbDefault);
    gfrmGInfo.set(QStringLiteral("frmGInfoML"));
    gbWipIsQuickQuote = false;
    gstrPrevRecordTypeCd.clear();
    const QString key = QuotedText(TrimBlanks(gstrRefNo)) + ", " + QuotedText(TrimBlanks(gstrWipIterNo));
    SQL_FlushResults(giDBConn);
    // The code was emptied beforehand, so a failed or empty answer leaves it blank; if several
    // rows come back, the last one stands.
    if (ExecuteSQLCommand("EXEC CL_CHN_GET_PREVTRANS " + key) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED)
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) gstrPrevRecordTypeCd = TrimBlanks(SqlData(giDBConn, 1));
    SQL_FlushResults(giDBConn);
    gstrUndoPrevTranCd = gstrPrevRecordTypeCd;
    if (QWidget* next = LoadScreen(gfrmGInfo.formName())) next->show();
}

bool cmdCancel_Click_Core(frmReinstateOption& s) {
    // While the server prepares the WIP, Cancel stops the waiting; the wait closes the screen.
    if (s.bOkLoop) {
        s.bCanceled = true;
        return true;
    }
    forms::Unload(&s);
    return true;
}

}  // namespace koru::ReinstateOption_cr
