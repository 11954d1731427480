/*
 * Runs four WIP dialogs: quote validity, cover note validity, choice of a WIP, and release or
 * discard of one. They share the key in gstrRefNo and gstrWipIterNo, which the select and
 * maintenance dialogs fill and blank, and the validity dialogs send to stored procedures. A
 * command the server refuses generally leaves its dialog open, so the user can try again.
 * Maintenance has two meanings, release or discard, settled by a check box on another screen that
 * is switched off when the work is done or cancelled.
 */
#include "newbusiness/WipDialogs_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/text/dates.h"
#include "newbusiness/frmCHNCovNotesValidityPd.h"
#include "newbusiness/frmCHNQuoteValidityPeriod.h"
#include "newbusiness/frmWIPMaint.h"
#include "newbusiness/frmWIPSelect.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "shell/frmMain.h"
#include "shell/startup_steps.h"

#include <QCheckBox>
#include <QLineEdit>

namespace koru::WipDialogs_cr {

namespace {

constexpr qint32 kMsgKeepCopy = 1711;
constexpr qint32 kMsgUndoCopy = 1712;
constexpr qint32 kMsgReleased = 12177;
constexpr qint32 kMsgDiscarded = 20805;
constexpr qint16 kKeyD = 68, kKeyS = 83, kCtrl = 2, kKeyEnter = 13, kKeySpace = 32;

QString label(const char* text) {
    return TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QString::fromLatin1(text), 0);
}

// The first column of the first answer row, or empty when there was none.
bool refusedByRow(const QString& text) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(text, &rows) || rows.isEmpty()) return false;
    // A nonzero number in the first column means refusal. An answer without rows does not count as
    // one.
    return ValInt32(TrimBlanks(rows.first().value(0))) != 0;
}

bool undoCopy(const QString& wip, const QString& iteration) {
    return SendCommandAccepted("Exec cl_cr_m2w_undo " + QuotedText(wip) + ", " + QuotedText(iteration));
}

// An empty key is blanks of fixed width, ten for the number and two for the iteration, not an
// empty string; code that tests it has to trim first.
void clearKey() {
    gstrRefNo = QString(10, u' ');
    gstrWipIterNo = QString(2, u' ');
}

// Row 0 holds the headings, so data starts at row 1. A grid with a blank first cell there is empty
// even though it has two rows.
bool gridIsEmpty(const frmWIPSelect& s) {
    return s.grdWIPSelect->Rows() < 2 || TrimBlanks(s.grdWIPSelect->TextMatrix(1, 0)).isEmpty();
}

void readSelectedRow(const frmWIPSelect& s) {
    // Never lets the heading row through: with no selection, or row 0 selected, the first data row
    // is read.
    const int row = qMax(1, s.grdWIPSelect->SelStartRow());
    gstrRefNo = TrimBlanks(s.grdWIPSelect->TextMatrix(row, 0));
    gstrWipIterNo = TrimBlanks(s.grdWIPSelect->TextMatrix(row, 1));
}

// May be null, for instance when frmDba is not loaded; both users of it test for that and treat it
// as deletion mode being off.
QCheckBox* deletionMode() {
    return forms::NamedControl<QCheckBox>(forms::loadedScreen(QStringLiteral("frmDba")), QStringLiteral("chkCheck1"));
}

}  // namespace

// --- Quote validity ---------------------------------------------------------------------------

bool frmCHNQuoteValidityPeriod_Form_Load_Core(frmCHNQuoteValidityPeriod& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    QVector<QStringList> rows;
    // When several rows come back, the last one stays in the box. When the read fails, the box
    // keeps what it had.
    if (ReadCommandRows("exec CL_CR_SELECT_TREFTAB 'QUOTE-VALIDITY-PERIOD', " + QuotedText(gstrRefGroupCd) + ", " +
                            QuotedText(gstrProductCd),
                        &rows))
        for (const QStringList& row : rows) s.intValidityPeriod->setText(TrimBlanks(row.value(1)));
    CenterForm(&s);
    return true;
}

bool frmCHNQuoteValidityPeriod_cmdOk_Click_Core(frmCHNQuoteValidityPeriod& s) {
    // Clears results still pending on the shared connection before the commands below use it; the
    // same is done again before the dialog closes.
    SQL_FlushResults(giDBConn);
    // Goes through a number and back, so the server gets plain digits rather than the text as
    // typed.
    const QString days = QString::number(ValInt32(TrimBlanks(s.intValidityPeriod->text())));
    // The period is saved first and the submission detail follows only if that was not refused.
    // Either refusal returns before accept, so the dialog stays open.
    if (refusedByRow("exec CL_CHN_SAVE_VALIDITY_PERIOD " + QuotedText(gstrRefNo) + ", " + QuotedText(days) + ", " +
                     QuotedText(gstrWipIterNo)))
        return true;
    if (refusedByRow("exec CL_CHN_QUOTESUBMISSIONDTL_PRU 'P', " + QuotedText(gstrRefNo) + ", " +
                     QuotedText(TrimBlanks(gstrWipIterNo))))
        return true;
    SQL_FlushResults(giDBConn);
    s.accept();
    return true;
}

// --- Cover note validity ----------------------------------------------------------------------

namespace {

constexpr qint32 kMsgCoverDaysOutOfRange = 12029;
constexpr qint32 kMsgSaved = 1096;
constexpr int kFewestCoverDays = 1;
constexpr int kMostCoverDays = 120;
// Proposed for a product the office gave no period: a month, within what OK accepts.
constexpr int kDefaultCoverDays = 30;

QWidget* generalInformationControl(const char* name) {
    return forms::NamedControl<QWidget>(forms::loadedScreen(QStringLiteral("frmGInfoML")), QString::fromLatin1(name));
}

// The product of the general information's list; the product in work when it is not loaded.
QString coverNoteProduct() {
    // Read from the list on the general information screen, where the choice may differ from the
    // product in work.
    QWidget* list = generalInformationControl("cmbProdList");
    return TrimBlanks(list ? GetProdListCode(list) : gstrProductCd);
}

void unloadScreen(const char* name) {
    if (QWidget* w = forms::loadedScreen(QString::fromLatin1(name))) forms::Unload(w);
}

}  // namespace

bool frmCHNCovNotesValidityPd_Form_Load_Core(frmCHNCovNotesValidityPd& s) {
    CenterForm(&s);
    WriteTraceLine(s.windowTitle());
    // Set before the read, so a failed read or a product without a usable row still leaves 30 days
    // proposed.
    s.txtNoOfDays->setText(QString::number(kDefaultCoverDays));
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    QVector<QStringList> rows;
    if (!ReadCommandRows("execute cl_cr_select_treftab 'COVER-VALIDITY-PERIOD', " + QuotedText(gstrRefGroupCd) +
                             ", '', " + QString::number(ValInt32(gstrLanguageID)),
                         &rows))
        return true;
    const QString product = coverNoteProduct();
    for (const QStringList& row : rows) {
        bool number = false;
        const int days = TrimBlanks(row.value(1)).toInt(&number);
        // A row whose period is not a whole number is passed over even if its product matches, and
        // the search goes on to later rows.
        if (!number || TrimBlanks(row.value(0)) != product) continue;
        // A period OK would refuse is no proposal.
        if (days >= kFewestCoverDays && days <= kMostCoverDays) s.txtNoOfDays->setText(QString::number(days));
        // The first numeric row for the product ends the search. A period of 90 replaces the
        // default; one of 150 is above 120, so 30 stays and no later row is looked at.
        break;
    }
    return true;
}

bool frmCHNCovNotesValidityPd_cmdOK_Click_Core(frmCHNCovNotesValidityPd& s) {
    WriteTraceLine(s.windowTitle());
    bool ok = false;
    const int days = TrimBlanks(s.txtNoOfDays->text()).toInt(&ok);
    // An empty box or text that is no whole number fails the conversion and is refused like a
    // value outside 1 to 120.
    if (!ok || days < kFewestCoverDays || days > kMostCoverDays) {
        forms::MsgBox(GetMessageText(kMsgCoverDaysOutOfRange), forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
        s.txtNoOfDays->setFocus();
        return true;
    }
    auto* proposal = qobject_cast<QLineEdit*>(generalInformationControl("txtProposalDt"));
    // Without the general information screen the proposal date goes to SqlDateLiteral as an empty
    // text. The arguments are positional, so their order is fixed by the procedure.
    const QString record =
        "execute CL_CHN_CVRNOTE_VALPRD_PRIU " + QuotedText(TrimBlanks(gstrRefNo)) + ", " +
        QuotedText(TrimBlanks(gstrWipIterNo)) + ", " + SqlDateLiteral(proposal ? proposal->text() : QString()) +
        ", 'HC', '', " + QString::number(days) + ", " + QuotedText(TrimBlanks(gstrPolicyNo)) + ", " +
        QString::number(glCertNo) + ", " + QuotedText(TrimBlanks(gstrRenewalCertNo)) + ", " +
        QString::number(glEndorNo) + ", " + QuotedText(TrimBlanks(gstrPolicyIssOffCd)) + ", " +
        QuotedText(TrimBlanks(gstrSrcSysID)) + ", " + QuotedText(TrimBlanks(gstrMainUser)) + ", " +
        QuotedText(TrimBlanks(gstrAppMode));
    // A record the server refused is no cover note: the dialog stays open, its message shown.
    if (!SendCommandAccepted(record)) return true;
    // Sent only once the record is accepted. The number is brought to exactly ten characters, so
    // "12345" gets five trailing blanks; it is escaped and quoted by hand here, unlike the trimmed
    // values beside it.
    if (!SendCommandAccepted("execute CL_CHN_CNOTESUBMISSIONDTL_PRU 'P', '" +
                             SQL_EscapeQuotes(gstrRefNo.leftJustified(10, u' ', true)) + "', " +
                             QuotedText(TrimBlanks(gstrWipIterNo))))
        return true;
    forms::MsgBox(GetMessageText(kMsgSaved) + "\r\n\r\n" +
                      TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("WIP No."), 0) +
                      ": " + gstrRefNo,
                  forms::vbOKOnly | forms::vbInformation, gstrAppTitle);
    // Cleared before the screens are unloaded, so gfrmNext no longer names a screen while they
    // close. The two unloads at the end do nothing for a screen that is not loaded.
    gfrmNext.clear();
    forms::Unload(&s);
    unloadScreen("frmMLSaveQuoteBind");
    unloadScreen("frmNewRate");
    return true;
}

// --- WIP Select -------------------------------------------------------------------------------

bool frmWIPSelect_Form_Load_Core(frmWIPSelect& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    forms::Grid* g = s.grdWIPSelect;
    g->setCols(2);
    g->setFixedCols(0);
    // Row 1 has to exist even in an empty list, because a click selects it and the test for
    // emptiness reads its first cell.
    if (g->Rows() < 2) g->setRows(2);
    g->setFixedRows(1);
    g->setTextMatrix(0, 0, label("WIP No."));
    g->setTextMatrix(0, 1, label("Iteration No."));
    g->setColWidth(0, 2190);
    g->setColWidth(1, 1890);
    return true;
}

bool frmWIPSelect_grdWIPSelect_Click_Core(frmWIPSelect& s) {
    forms::Grid* g = s.grdWIPSelect;
    const int row = qMax(1, g->SelStartRow());
    // Widens the selection to the whole row, from the first column to the last, whichever cell was
    // clicked.
    g->SetSelection(row, 0, row, g->Cols() - 1);
    return true;
}

bool frmWIPSelect_grdWIPSelect_KeyDown_Core(frmWIPSelect& s, qint16& keyCode, qint16 shift) {
    // Without a modifier the list's own keys: Enter takes the row as OK does, Space picks it as a
    // click does (Ctrl+D and Ctrl+S).
    if (shift == 0 && keyCode == kKeyEnter) {
        // The key code is passed by reference; zeroing it marks the key as used, so the grid does
        // not act on it too.
        keyCode = 0;
        frmWIPSelect_cmdOK_Click_Core(s);
        return true;
    }
    if (shift == 0 && keyCode == kKeySpace) {
        keyCode = 0;
        frmWIPSelect_grdWIPSelect_Click_Core(s);
        return true;
    }
    // The state must be Ctrl alone: Ctrl is 2, so Ctrl with Shift arrives as 3 and is ignored.
    if (shift != kCtrl) return true;
    if (keyCode == kKeyS) frmWIPSelect_grdWIPSelect_Click_Core(s);
    else if (keyCode == kKeyD) frmWIPSelect_cmdOK_Click_Core(s);
    return true;
}

bool frmWIPSelect_cmdOK_Click_Core(frmWIPSelect& s) {
    // With nothing to choose, OK acts as Cancel: the key is blanked and gbWipSelected is not set.
    if (gridIsEmpty(s)) return frmWIPSelect_cmdCancel_Click_Core(s);
    readSelectedRow(s);
    gbWipSelected = true;
    s.done(QDialog::Accepted);
    return true;
}

bool frmWIPSelect_cmdCancel_Click_Core(frmWIPSelect& s) {
    // Modes starting with Q and an empty list leave without the question, as there is no work copy
    // to decide about.
    if (gstrAppMode.left(1).toUpper() != u"Q" && !gridIsEmpty(s)) {
        // The question concerns the selected row, so its key is loaded first; the undo below sends
        // that key to the server.
        readSelectedRow(s);
        // No discards the work copy and Yes keeps it. Closing goes on after either answer unless
        // the undo was refused.
        if (forms::MsgBox(GetMessageText(kMsgKeepCopy) + "\r\n" + GetMessageText(kMsgUndoCopy),
                          forms::vbYesNo | forms::vbCritical, gstrAppTitle) == forms::vbNo) {
            forms::setMousePointer(forms::vbHourglass);
            const bool undone = undoCopy(gstrRefNo, gstrWipIterNo);
            forms::setMousePointer(forms::vbDefault);
            // The server has said why the copy stays: the list keeps it for another choice.
            if (!undone) return false;
        }
    }
    // Blanks the key in every case that closes the dialog, including after Yes, so that no later
    // step works on the row just read.
    clearKey();
    s.done(QDialog::Rejected);
    return true;
}

// --- WIP Maintainance -------------------------------------------------------------------------

bool InDeletionMode() {
    QCheckBox* box = deletionMode();
    return box && box->isChecked();
}

void ClearDeletionMode() {
    if (QCheckBox* box = deletionMode()) box->setChecked(false);
}

bool frmWIPMaint_Form_Load_Core(frmWIPMaint& s) {
    WriteTraceLine(s.windowTitle());
    CenterFormOver(MainMenu(), &s);
    s.txtWIPNo->clear();
    // Proposes the first iteration, so typing a WIP number is enough to enable the button.
    s.txtWIPIterationNo->setText(QStringLiteral("1"));
    s.cmdFreeWip->setEnabled(false);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // The same button releases or deletes, so its caption is replaced after the general
    // translation, which would otherwise overwrite it.
    if (InDeletionMode()) s.cmdFreeWip->setText(label("&Delete a Wip"));
    forms::setBackColor(s.txtWIPNo, forms::kColorYellow);
    forms::setBackColor(s.txtWIPIterationNo, forms::kColorYellow);
    return true;
}

bool frmWIPMaint_txt_Change_Core(frmWIPMaint& s) {
    // Both fields need more than blanks; a number of three spaces keeps the button off.
    s.cmdFreeWip->setEnabled(!TrimBlanks(s.txtWIPNo->text()).isEmpty() &&
                             !TrimBlanks(s.txtWIPIterationNo->text()).isEmpty());
    return true;
}

bool frmWIPMaint_cmdFreeWip_Click_Core(frmWIPMaint& s) {
    forms::setMousePointer(forms::vbHourglass);
    // Kept in a local because clearKey blanks gstrRefNo before the closing message names the WIP.
    const QString wip = TrimBlanks(s.txtWIPNo->text());
    // FreeWip takes no arguments, so the key has to be in the globals before it is called.
    gstrRefNo = wip;
    gstrWipIterNo = TrimBlanks(s.txtWIPIterationNo->text());
    const bool deletion = InDeletionMode();
    // A release or undo the server refused has said why; the numbers stay for another try.
    const bool done = deletion ? undoCopy(gstrRefNo, gstrWipIterNo) : FreeWip();
    // Runs whether or not the server agreed, so the key typed here does not linger in the globals.
    // The text boxes are untouched, and a retry reads them again.
    clearKey();
    forms::setMousePointer(forms::vbDefault);
    if (!done) return true;
    forms::MsgBox(u'"' + wip + "\" - " + GetMessageText(deletion ? kMsgDiscarded : kMsgReleased), forms::vbOKOnly,
                  gstrAppTitle);
    s.txtWIPNo->clear();
    // Switched off only after success. After a refusal the mode stays on, so a second press still
    // deletes instead of releasing.
    ClearDeletionMode();
    forms::Unload(&s);
    return true;
}

bool frmWIPMaint_cmdCancel_Click_Core(frmWIPMaint& s) {
    // Leaving by Cancel also ends deletion mode, so the next opening of the dialog starts as a
    // plain release.
    ClearDeletionMode();
    forms::Unload(&s);
    return true;
}

}  // namespace koru::WipDialogs_cr
