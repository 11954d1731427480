/*
 * Lists client/server requests in a grid and carries on with the work of the one that is
 * double-clicked. A listing command is built as text and run by BuildGrid(); after that the grid
 * cells are the record of a request, read back through cell(). The double-click maps status and
 * service to a kind of work, asks, copies the key into the session globals and opens a screen.
 * Every kind but the view of a bound policy takes the request off the queue once it is handed on.
 * OK leaves for the menu or for the transaction waiting in gfrmNext.
 */
#include "shell/Process_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/services/rights.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "common/ui/queue_grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "shell/frmProcess.h"
#include "shell/rights.h"
#include "shell/transaction.h"

#include <QListWidget>

namespace koru::Process_cr {

namespace {

constexpr qint32 kMsgStillRunning = 306;
constexpr int kColumns = kQueueGridColumns;
// Columns of the grid.
enum Col {
    kWip = kQueueWip,
    kIteration = kQueueIteration,
    kPolicy = kQueuePolicy,
    kEndorsement = kQueueEndorsement,
    kRenewal = kQueueRenewal,
    kTransType = kQueueTransType,
    kBind = kQueueBind,
    kCertificate = kQueueCertificate,
    kService = kQueueService
};

// Trimmed, so a padded value compares equal to a literal such as "Y" and a cell of blanks counts
// as empty.
QString cell(const frmProcess& s, int row, int col) { return s.grdClntSrvr->TextMatrix(row, col).trimmed(); }

// The session's listing of requests; the user filter is "(ALL)" or a user id.
QString listing(const char* procedure, const QString& user, std::optional<qint16> bindSuccess) {
    // The user follows four fixed blank arguments. With bindSuccess 1 the text ends in ", 1"; with
    // nullopt the argument is left out altogether, which is not the same as sending 0.
    QString text = QStringLiteral("exec %1 ' ', ' ', ' ', ' ', ").arg(QLatin1String(procedure)) + QuotedText(user);
    if (bindSuccess) text += ", " + QString::number(*bindSuccess);
    return text;
}

// Turns the right into the 1 or 0 the listing takes. ListingCommand() reads the stored member, so
// this has to run before it.
void refreshBindSuccess(frmProcess& s) { s.miBindSuccess = gbRightViewBindSuccess ? 1 : 0; }

// The request of the row goes from the queue, then from the grid (the grid keeps one data row).
bool deleteRow(frmProcess& s, int row) {
    // The queue is asked first: if it refuses, the grid row stays and the caller gets false. With
    // Rows() at 2, the heading and one request, the row is blanked instead of removed, and its
    // empty WIP cell then marks it as holding no request.
    if (!DeleteClientServerRequest(cell(s, row, kWip), cell(s, row, kIteration), cell(s, row, kService),
                                   QStringLiteral("1")))
        return false;
    forms::Grid* g = s.grdClntSrvr;
    if (g->Rows() > 2) {
        g->RemoveItem(row);
    } else {
        for (int c = 0; c < kColumns; ++c) g->setTextMatrix(row, c, QString());
    }
    return true;
}

// The screen the work opens in by the record type of the request.
void chooseGeneralInfo(const QString& recordType, const char* maintenanceScreen) {
    // "E" leads to the endorsement screen and "K" to the maintenance screen the caller names.
    // Anything else falls to frmGInfoML, including the empty type recordTypeOf() returns when it
    // could not read one.
    if (recordType == u"E") gfrmGInfo.set(QStringLiteral("frmPolicyEndorsement"));
    else if (recordType == u"K") gfrmGInfo.set(QLatin1String(maintenanceScreen));
    else gfrmGInfo.set(QStringLiteral("frmGInfoML"));
}

// Opens the screen the work goes on in; only then does the request leave the queue, so a screen
// that cannot open leaves the request to be picked again.
bool continueIn(frmProcess& s, int row, const QString& formName) {
    QWidget* next = LoadScreen(formName);
    // A screen that has unloaded itself again during its load counts as not opened.
    if (next && !forms::isLoaded(next)) next = nullptr;
    forms::setMousePointer(forms::vbDefault);
    if (!next) return false;
    // Has to come before the unload, because the request's key is read from this screen's grid.
    // The result is not checked: the work goes on in the new screen even if the delete is refused.
    deleteRow(s, row);
    forms::Unload(&s);
    // Shown after the list has closed, then raised and activated so that it ends up in front.
    next->show();
    next->raise();
    next->activateWindow();
    return true;
}

// In a quote the work goes on where the quote is: the request goes and the screen closes.
bool leaveForQuote(frmProcess& s, int row) {
    // False means no quote is in work and the caller carries on. After true the screen has been
    // unloaded, so the caller must return at once without using s or row.
    if (gstrQuoteMode.isEmpty()) return false;
    deleteRow(s, row);
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(&s);
    return true;
}

// The request's key, trimmed and upper-cased, into the policy in work.
void takeKey(const frmProcess& s, int row) {
    const auto up = [&](int col) { return cell(s, row, col).toUpper(); };
    // The key is copied to the globals because the row may be deleted and the screen unloaded
    // while the work goes on. The handlers and their helpers rely on it: maintenanceChange() and
    // policyExpiry() read gstrRefNo and gstrWipIterNo, not the grid.
    gstrRefNo = up(kWip);
    gstrWipIterNo = up(kIteration);
    gstrPolicyNo = up(kPolicy);
    glEndorNo = ValInt32(up(kEndorsement));
    glCertNo = ValInt32(up(kCertificate));
    gstrRenewalCertNo = up(kRenewal);
}

QString recordTypeOf(const frmProcess& s, int row) {
    const QString text = "exec cl_cr_bind_record_type " + QuotedText(cell(s, row, kBind).left(1)) + ", " +
                         QuotedText(cell(s, row, kWip)) + ", " + QuotedText(cell(s, row, kIteration)) + ", " +
                         QuotedText(cell(s, row, kPolicy)) + ", " +
                         QString::number(ValInt32(cell(s, row, kEndorsement))) + ", " +
                         QString::number(ValInt32(cell(s, row, kCertificate))) + ", " +
                         QuotedText(cell(s, row, kRenewal));
    QVector<QStringList> rows;
    // A failed command and an empty result both give "". If several rows come back the last one
    // counts, whereas maintenanceChange() takes the first.
    if (!ReadCommandRows(text, &rows) || rows.isEmpty()) return QString();
    return rows.last().value(0).trimmed().toUpper();
}

// The maintenance change of the WIP in work; "" when there is none or it cannot be read.
QString maintenanceChange() {
    QVector<QStringList> rows;
    // The keys go out at fixed widths of 10 and 2, padded with blanks on the right and cut if
    // longer: iteration "1" is sent as "1" and a blank.
    const QString text = "exec cl_cr_check_pol_maint_wip " + QuotedText(gstrRefNo.leftJustified(10, u' ', true)) +
                         ", " + QuotedText(gstrWipIterNo.leftJustified(2, u' ', true));
    if (!ReadCommandRows(text, &rows) || rows.isEmpty()) return QString();
    return rows.first().value(0).trimmed();
}

QDate policyExpiry() {
    QVector<QStringList> rows;
    // An invalid QDate stands for each way this can fail: the command, a result without rows, or
    // text that is not a date.
    if (!ReadCommandRows("exec cl_cr_get_policy_exp_date " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo),
                         &rows) ||
        rows.isEmpty())
        return QDate();
    const std::optional<QDateTime> expiry = ParseDateText(rows.last().value(0).trimmed());
    return expiry ? expiry->date() : QDate();
}

enum class Work { None, BoundPolicy, PreparedWip, FailedBind, FailedPreparation, Quote };

// The status tells how the request ended, the service what it was for: "Y" with "B" is a bound
// policy, "X" with "M" a failed preparation. A quote is carried on after either status. Any other
// pair is None, such as the status "N" of a request still running, and the double-click then does
// nothing.
Work workOf(const QString& status, const QString& service) {
    if (status == u"Y" && service == u"B") return Work::BoundPolicy;
    if (status == u"Y" && service == u"M") return Work::PreparedWip;
    if (status == u"X" && service == u"B") return Work::FailedBind;
    if (status == u"X" && service == u"M") return Work::FailedPreparation;
    if ((status == u"X" || status == u"Y") && service == u"Q") return Work::Quote;
    return Work::None;
}

// Number of the message that asks whether to go on. Only a quote needs the status as well, because
// both its outcomes share one kind: 338 after "X", 337 after "Y". The 0 for None is not used, as
// the double-click returns before it asks.
qint32 questionOf(Work w, const QString& status) {
    switch (w) {
    case Work::BoundPolicy: return 320;
    case Work::PreparedWip: return 322;
    case Work::FailedBind: return 323;
    case Work::FailedPreparation: return 321;
    case Work::Quote: return status == u"X" ? 338 : 337;
    case Work::None: break;
    }
    return 0;
}

void viewBoundPolicy(frmProcess& s, int row, const QString& recordType) {
    // The one kind of work that keeps the request in the queue and this screen open. Of the key
    // takeKey() has just stored, the WIP number and iteration are emptied below; the policy,
    // endorsement and certificate numbers remain to say what is viewed.
    gstrAppMode = QStringLiteral("QS");
    gstrRecordTypeCd = cell(s, row, kTransType).left(1).toUpper();
    // The policy is viewed, not a WIP.
    gstrRefNo.clear();
    gstrWipIterNo.clear();
    gfrmNext.clear();
    forms::setMousePointer(forms::vbDefault);
    // In a quote only the globals are set; no screen is opened from here.
    if (!gstrQuoteMode.isEmpty()) return;
    chooseGeneralInfo(recordType, "frmDispPolMaint");
    // The process status stays open underneath.
    if (QWidget* view = LoadScreen(gfrmGInfo.formName())) view->show();
}

void openPreparedWip(frmProcess& s, int row, const QString& recordType) {
    gstrAppMode = cell(s, row, kTransType).toUpper();
    gfrmNext.clear();
    if (leaveForQuote(s, row)) return;
    chooseGeneralInfo(recordType, "frmDispPolMaint");
    // An endorsement loads its own screen first and shows it only if its list has entries. The
    // screen chosen above is opened by continueIn() in either case.
    if (gstrAppMode.startsWith(u"ES")) {
        if (QWidget* endorsement = LoadScreen(QStringLiteral("frmPolicyEndorsement"))) {
            auto* list = endorsement->findChild<QListWidget*>(QStringLiteral("lstEndorsement"));
            if (list && list->count() > 0) endorsement->show();
        }
    }
    continueIn(s, row, gfrmGInfo.formName());
}

void resumeFailedBind(frmProcess& s, int row, const QString& recordType) {
    gbResumeWip = true;
    gstrAppMode = cell(s, row, kTransType).toUpper();
    gfrmNext.clear();
    if (leaveForQuote(s, row)) return;
    chooseGeneralInfo(recordType, "frmPolicyMaint");
    // Works only after takeKey(), since the WIP asked about is the one in the globals.
    const QString change = maintenanceChange();
    // These two changes continue in frmPolicyMaint whatever the record type says. A 194 sets the
    // extension globals first and then goes the common way; other codes, and "" for none, go there
    // directly with the screen chosen above.
    if (change == u"91" || change == u"190") {
        continueIn(s, row, QStringLiteral("frmPolicyMaint"));
        return;
    }
    if (change == u"194") {
        // An extension of the policy period goes on to the new expiry.
        gbNoPeriodExtension = false;
        gbExtendPolPeriod = true;
        gdtExtendPolExpDt = policyExpiry();
    }
    continueIn(s, row, gfrmGInfo.formName());
}

void postPreparationAgain(frmProcess& s, int row) {
    gstrAppMode = cell(s, row, kTransType).toUpper();
    gfrmNext.clear();
    // The new request is posted first; the failed one goes after it (a posted request stays).
    const bool posted = RegisterClientServerProcess(gstrAppMode);
    forms::setMousePointer(forms::vbDefault);
    // If the post fails, the failed request and the list both stay, so the user can try again.
    if (!posted) return;
    deleteRow(s, row);
    // No other screen follows, so the menu has to be usable again when the list closes.
    RefreshMainMenuRights();
    forms::Unload(&s);
}

void openQuote(frmProcess& s, int row) {
    gstrAppMode = cell(s, row, kTransType).toUpper();
    gfrmNext.clear();
    if (leaveForQuote(s, row)) return;
    gfrmGInfo.set(QStringLiteral("frmGInfoML"));
    continueIn(s, row, gfrmGInfo.formName());
}

}  // namespace

QString ListingCommand(const frmProcess& s) {
    // The null test comes first because the caller is unset when the dispatcher or the
    // administration opened the list. The exit options are recognised by their object name.
    const bool exitCheck = gfrmProcessCaller && gfrmProcessCaller->objectName() == u"frmExitOpt";
    return listing(exitCheck ? "cl_cr_tclntsvr_failed_prs" : "cl_cr_tclntsvr_prs", gstrEnsureUserID, s.miBindSuccess);
}

void ClearGrid(frmProcess& s) {
    forms::Grid* g = s.grdClntSrvr;
    // Two rows are the least the grid keeps: the heading and one data row. A cleared grid
    // therefore still has a row 1, which the delete and the double-click recognise as empty by its
    // WIP cell.
    g->setRows(2);
    g->setRow(1);
    for (int c = 0; c < kColumns; ++c) g->setTextMatrix(1, c, QString());
}

void BuildGrid(frmProcess& s, const QString& commandText) {
    // Cleared before anything is read, so an empty command or a failed read leaves the blank row
    // and not the previous listing.
    ClearGrid(s);
    if (commandText.isEmpty()) return;
    QVector<QStringList> rows;
    if (!ReadCommandRows(commandText, &rows)) return;
    forms::Grid* g = s.grdClntSrvr;
    g->setUpdatesEnabled(false);
    // The heading plus one row for each request, but at least two. No requests give 2 rows with
    // row 1 left blank by ClearGrid(); three requests give 4 rows, filled from 1 to 3.
    g->setRows(qMax(2, int(rows.size()) + 1));
    for (int r = 0; r < rows.size(); ++r) FillQueueGridRow(g, r + 1, rows[r]);
    g->setRow(1);
    FitQueueGridColumns(g);
    g->setUpdatesEnabled(true);
}

void ProcessLabel(frmProcess& s) { LayOutQueueGrid(s.grdClntSrvr); }

bool frmProcess_Form_Load_Core(frmProcess& s) {
    TraceRoutine("frmProcess:Form_Load", 0);
    CenterForm(&s);
    // Opened by the dispatcher or the administration: the successful binds first (a program built
    // without that screen goes straight on).
    if (!gfrmProcessCaller && forms::isScreenRegistered(QStringLiteral("frmSBind")))
        if (QWidget* binds = LoadScreen(QStringLiteral("frmSBind"))) forms::ShowModal(binds);
    // The grid gets its shape before ProcessLabel() lays it out and BuildGrid() writes cells up to
    // column kColumns - 1.
    s.grdClntSrvr->setFixedCols(0);
    s.grdClntSrvr->setFixedRows(1);
    s.grdClntSrvr->setCols(kColumns);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    ProcessLabel(s);
    refreshBindSuccess(s);
    BuildGrid(s, ListingCommand(s));
    s.cmdAll->setVisible(gbProcessAdminMode);
    // Outside the administration mode the button is shown without asking for a right; inside it,
    // only a user allowed DPRequestDelete sees it.
    s.cmdDelete->setVisible(!gbProcessAdminMode || Ensure_IsAllowed(QStringLiteral("DPRequestDelete")));
    forms::setMousePointer(forms::vbDefault);
    TraceRoutine("frmProcess:Form_Load", 1);
    return true;
}

bool frmProcess_cmdProcStatRefresh_Click_Core(frmProcess& s) {
    forms::setMousePointer(forms::vbHourglass);
    refreshBindSuccess(s);
    BuildGrid(s, ListingCommand(s));
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmProcess_cmdAll_Click_Core(frmProcess& s) {
    forms::setMousePointer(forms::vbHourglass);
    refreshBindSuccess(s);
    // The right only widens the user filter: without it the same procedure runs for the signed-on
    // user. Both forms leave out the bind argument, so this listing can differ from the one of
    // Refresh even for the same user.
    if (Ensure_IsAllowed(QStringLiteral("ViewAllPolicy")))
        BuildGrid(s, listing("cl_cr_tclntsvr_prs", QStringLiteral("(ALL)"), std::nullopt));
    else
        BuildGrid(s, listing("cl_cr_tclntsvr_prs", gstrEnsureUserID, std::nullopt));
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmProcess_cmdDelete_Click_Core(frmProcess& s) {
    forms::setMousePointer(forms::vbHourglass);
    forms::Grid* g = s.grdClntSrvr;
    // Row 0 is the heading, so the lowest row that can be taken is 1, even when the selection
    // starts above it.
    const int row = qMax(1, g->SelStartRow());
    g->setRow(row);
    if (cell(s, row, kBind) == u"N") {
        forms::setMousePointer(forms::vbDefault);
        forms::MsgBox(GetMessageText(kMsgStillRunning), forms::vbCritical, gstrAppTitle);
        return true;
    }
    // The empty row has no request to delete.
    if (!cell(s, row, kWip).isEmpty()) deleteRow(s, row);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmProcess_cmdOK_Click_Core(frmProcess& s) {
    // Forgotten on leaving, so that the next opening is not taken for the check on exit by
    // ListingCommand().
    gfrmProcessCaller = nullptr;
    if (gfrmNext.isNothing()) {
        RefreshMainMenuRights();
        forms::Unload(&s);
        return true;
    }
    // The transaction the list interrupted goes on.
    if (gfrmNext == gfrmGInfo && !StartNewWip()) {
        // Equal handles mean a new business or quick quote, as newBusinessState() sets both to the
        // same screen. If its WIP cannot be started, the user goes back to the menu.
        RefreshMainMenuRights();
        forms::Unload(&s);
        return true;
    }
    // The name is taken first, then this list is closed, and only then is the next screen loaded.
    const QString next = gfrmNext.formName();
    forms::Unload(&s);
    if (QWidget* screen = LoadScreen(next)) screen->show();
    else RefreshMainMenuRights();  // nothing opened: the menu must not stay disabled
    return true;
}

bool frmProcess_Form_QueryUnload_Core(frmProcess& s, bool& cancel, int unloadMode) {
    // The window's close button becomes a click on OK: this unload is cancelled, and the one OK
    // starts comes through here with another mode and passes. Without the mode test that second
    // unload would be cancelled in turn and the screen could not close.
    if (unloadMode == forms::vbFormControlMenu) {
        // OK unloads the screen by code.
        cancel = true;
        s.cmdOK->click();
    }
    return true;
}

bool frmProcess_grdClntSrvr_click_Core(frmProcess& s) {
    forms::Grid* g = s.grdClntSrvr;
    // Marks the whole row, from column 0 to the last one. The heading row 0 is left alone.
    if (g->Row() > 0) g->SetSelection(g->Row(), 0, g->Row(), kColumns - 1);
    return true;
}

bool frmProcess_grdClntSrvr_dblclick_Core(frmProcess& s) {
    const int row = s.grdClntSrvr->Row();
    // The empty row holds no request.
    if (row < 1 || cell(s, row, kWip).isEmpty()) return true;
    const QString recordType = recordTypeOf(s, row);
    forms::setMousePointer(forms::vbHourglass);
    ResetMasterPolicyState();
    const QString status = cell(s, row, kBind).toUpper(), service = cell(s, row, kService).toUpper();
    const Work work = workOf(status, service);
    if (work == Work::None) {
        forms::setMousePointer(forms::vbDefault);
        return true;
    }
    forms::setMousePointer(forms::vbDefault);
    if (forms::MsgBox(GetMessageText(questionOf(work, status)), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) !=
        forms::vbYes)
        return true;
    forms::setMousePointer(forms::vbHourglass);
    // Only an answered Yes takes the request's key into the policy in work.
    takeKey(s, row);
    // A handler may have unloaded the screen and deleted the row, so nothing after the switch may
    // use s or row.
    switch (work) {
    case Work::BoundPolicy: viewBoundPolicy(s, row, recordType); break;
    case Work::PreparedWip: openPreparedWip(s, row, recordType); break;
    case Work::FailedBind: resumeFailedBind(s, row, recordType); break;
    case Work::FailedPreparation: postPreparationAgain(s, row); break;
    case Work::Quote: openQuote(s, row); break;
    case Work::None: break;
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmProcess_grdClntSrvr_KeyDown_Core(frmProcess& s, qint16& keyCode, qint16 shift) {
    // 2 is the Ctrl bit of the shift mask, 68 is D and 83 is S: Ctrl+D acts as the double-click on
    // the current row and Ctrl+S selects that row. Without Ctrl the keys pass.
    if (!(shift & 2)) return true;
    if (keyCode == 68) frmProcess_grdClntSrvr_dblclick_Core(s);
    else if (keyCode == 83) frmProcess_grdClntSrvr_click_Core(s);
    return true;
}

}  // namespace koru::Process_cr
