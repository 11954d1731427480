/*
 * Fills a grid with the referral triggers of one WIP, lets the user choose recipients and tick
 * approvals, and writes the outcome in one transaction. Form_Load reads the rows and decides cell
 * by cell what may be edited; after that the grid's text is the working state, and the button
 * handlers read it back instead of keeping a model. lRow_ carries the current row from the grid's
 * events to the buttons, and loadedTicks_ keeps the approvals as read so that OK can tell which
 * ones changed. Approve alters only the grid and Send only builds a letter: the database is
 * written in cmdOK_Click alone.
 */
#include "policy/referrals/frmTrigReferral.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/services/referral.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "documents/letters.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "worksheet/ratingscreen.h"

#include <QLineEdit>
#include <QLocale>

namespace koru {

namespace {

constexpr qint32 kMsgSendBeforeApproving = 1406;
constexpr qint32 kMsgSentToAnother = 23705;
constexpr qint32 kMsgNotToYourself = 23706;
constexpr qint32 kMsgNotSaved = 23707;

constexpr qint32 kRed = 255;
// These captions are state as well as text: cmdApprove_Click compares the button with
// kApproveCaption to decide whether to tick or untick, so the button must be given no other
// wording while a row is current.
const QString kApproveCaption = QStringLiteral("&Aprobado");
const QString kWithdrawCaption = QStringLiteral("&Desaprobado");

// Until the letters' own key routine is in, every key it would answer is empty: the screen's own
// keys are the letter.
class ScreenOnlyKeys : public MergeKeySource {
public:
    MergeKeyValue GetMergeKeyValue(const QString&) override { return {}; }
};

QString cell(const forms::Grid* g, int row, int col) { return g->TextMatrix(row, col).trimmed(); }

// A server date as the grid shows it ("MMM dd,yyyy"); empty when there is none.
QString shownDate(const QString& serverText) {
    // Text that cannot be read as a date also comes back empty, and an empty date cell is what the
    // rest of the screen takes as "not sent".
    const QString text = FormatServerDate(serverText);
    if (text.isEmpty()) return {};
    const auto d = ParseDateText(text);
    // The English locale keeps the month name the same whatever the workstation's language: 5
    // March 2021 is shown as "Mar 05,2021".
    return d ? QLocale(QLocale::English).toString(d->date(), QStringLiteral("MMM dd,yyyy")) : QString();
}

// Ids match without regard to case or surrounding blanks, so "uw2 " and "UW2" are one user.
bool sameUser(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

}  // namespace

frmTrigReferral::frmTrigReferral(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(grdTrigReferral, &forms::Grid::LeaveCell, this,
            [this](int col, int row, int newCol, int newRow, bool& cancel) {
                forms::RunEvent({}, [&] {
                    grdTrigReferral_LeaveCell(col, row, newCol, newRow, cancel);
                    return true;
                });
            });
    // A tick changed in the grid is what the Approve button then offers to undo.
    connect(grdTrigReferral, &forms::Grid::Change, this, [this](int col, int row) {
        if (col == colApproved && row == lRow_) cmdApprove->setText(Ticked(row) ? kWithdrawCaption : kApproveCaption);
    });
    // Wraps a handler that returns nothing so that it runs inside RunEvent, which is given true as
    // the result.
    const auto on = [this](QPushButton* b, void (frmTrigReferral::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] {
            forms::RunEvent({}, [&] {
                (this->*handler)();
                return true;
            });
        });
    };
    on(cmdApprove, &frmTrigReferral::cmdApprove_Click);
    on(cmdSend, &frmTrigReferral::cmdSend_Click);
    on(cmdOK, &frmTrigReferral::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { forms::Unload(this); });
    forms::RunEvent({}, [this] {
        Form_Load();
        return true;
    });
}

// Escape and the close box leave as Cancel does: nothing is written.
void frmTrigReferral::reject() { cmdCancel->click(); }

bool frmTrigReferral::Ticked(int row) const { return grdTrigReferral->TextMatrix(row, colApproved) == u"1"; }

// Works from the grid's text. The sent date is written there only by Form_Load, so a recipient
// chosen in this session gains no right to approve until the screen has been saved and opened
// again.
bool frmTrigReferral::MayApprove(int row) const {
    return !cell(grdTrigReferral, row, colSentDt).isEmpty() &&
           sameUser(cell(grdTrigReferral, row, colSentTo), gstrEnsureUserID);
}

// The event type column is left out, having no width. Form_Load alone calls this, so the red shows
// the approval as it was read and does not follow later ticks.
void frmTrigReferral::MarkRowUnapproved(int row) {
    for (int c = colApproved; c < colEventType; ++c) grdTrigReferral->setCellForeColor(row, c, kRed);
}

// Returns the ids separated by tabs, the form in which the combo box cells take their list. When
// the query fails the list is empty, and a recipient can still be typed because the cells are made
// editable.
QString frmTrigReferral::LoadUnderwriterList() {
    QStringList users;
    if (SQL_Select(giDBConn, QStringLiteral("exec cl_cr_select_uw_user 'N'")) == dbclient::SUCCEED) {
        // The user id, which the approval compares with the login, not the name beside it.
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) users << SqlData(giDBConn, 1).trimmed();
    }
    SQL_FlushResults(giDBConn);
    return users.join(u'\t');
}

// Sets up the columns, finds the key, reads the rows and then places the cursor. Outside enquiry
// the key comes from the globals of the policy in work; in enquiry it is looked up from policy,
// certificate and endorsement.
void frmTrigReferral::Form_Load() {
    CenterForm(this);
    TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    forms::Grid* g = grdTrigReferral;
    g->setGridStyle(forms::Grid::Spreadsheet);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setMaxCols(colEventType + 1);
    g->setMaxRows(0);
    const struct {
        const char* title;
        int width;
    } columns[] = {{"Aprobado", 1000},       {"Razón de Referencia", 3700}, {"Enviado a", 2000},
                   {"Día Enviado", 1000},    {"Día Aprobado", 1200},        {"Valor Implícito", 1500},
                   {"Valor Cambiado", 1500}, {"Event Type", 0}};
    // The event type gets width 0 but must stay in the grid: cmdSend_Click chooses the letter's
    // wording by it, and cmdOK_Click passes it on to name the trigger being sent or approved.
    for (int c = colApproved; c <= colEventType; ++c) {
        g->setTextMatrix(0, c, TranslateLabel(QString::fromUtf8(columns[c].title)));
        g->setColWidth(c, columns[c].width);
    }
    // Row -1 addresses the whole column; the grid has no data rows yet, so these settings have to
    // hold for the rows added below.
    g->setCellType(-1, colApproved, forms::Grid::CellTypeCheckBox);
    g->setCellHAlign(-1, colApproved, forms::Grid::HAlignCenter);
    for (int c = colReason; c <= colEventType; ++c) g->setCellType(-1, c, forms::Grid::CellTypeStaticText);
    g->setCellType(-1, colSentTo, forms::Grid::CellTypeComboBox);
    g->setCellHAlign(-1, colDefault, forms::Grid::HAlignRight);
    g->setCellHAlign(-1, colChanged, forms::Grid::HAlignRight);
    // Everything starts locked, and the loop below opens the recipient and approval cells row by
    // row. In enquiry it opens none, which keeps the grid read-only.
    for (int c = colApproved; c <= colEventType; ++c) g->setCellLocked(-1, c, true);
    g->setProtect(true);

    const bool enquiry = gstrAppMode == u"QS";
    QString wip = gstrRefNo, iteration = gstrWipIterNo, office = gstrPolicyIssOffCd;
    bool keyed = true;
    if (enquiry) {
        cmdSend->hide();
        cmdApprove->hide();
        cmdOK->hide();
        // The globals' WIP is not trusted in enquiry: unless tpolkey yields a row for the policy,
        // the load stops with an empty grid.
        keyed = false;
        const QString query = QStringLiteral("SELECT wip_no, wip_iteration_no, policy_iss_off_cd FROM tpolkey WHERE "
                                             "policy_no = ") +
                              QuotedText(gstrPolicyNo) + QStringLiteral(" AND certificate_no = ") +
                              QString::number(glCertNo) + QStringLiteral(" AND eff_dt_seq_no = ") +
                              QString::number(glEndorNo);
        if (SQL_Select(giDBConn, query) == dbclient::SUCCEED && SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            wip = SqlData(giDBConn, 1);
            iteration = SqlData(giDBConn, 2);
            office = SqlData(giDBConn, 3);
            keyed = true;
        }
        SQL_FlushResults(giDBConn);
    }
    if (!keyed) return;

    const QString users = LoadUnderwriterList();
    const QString list = QStringLiteral("exec lad_TTrigRef_LAD_prs ") + QuotedText(wip) + u',' + QuotedText(iteration) +
                         u',' + QuotedText(office) + QStringLiteral(",'%'");
    // The leading entry stands for the title row, so that grid row and index agree. Two triggers
    // read as "Y" and "N" give {false, true, false}, and loadedTicks_.value(1) is the first
    // trigger.
    loadedTicks_ = {false};
    if (ExecuteSQLCommand(list) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED) {
        g->setReDraw(false);
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            const int row = g->MaxRows() + 1;
            g->setMaxRows(row);
            const bool approved = SqlData(giDBConn, 14).trimmed().toUpper() == u"Y";
            g->setTextMatrix(row, colApproved, approved ? QStringLiteral("1") : QStringLiteral("0"));
            g->setTextMatrix(row, colReason, SqlData(giDBConn, 9));
            g->setTypeComboBoxList(row, colSentTo, users);
            g->setTypeComboBoxEditable(row, colSentTo, true);
            g->setTextMatrix(row, colSentTo, SqlData(giDBConn, 12).trimmed());
            g->setTextMatrix(row, colSentDt, shownDate(SqlData(giDBConn, 13)));
            g->setTextMatrix(row, colApprovedDt, shownDate(SqlData(giDBConn, 15)));
            g->setTextMatrix(row, colDefault, SqlData(giDBConn, 10));
            g->setTextMatrix(row, colChanged, SqlData(giDBConn, 11));
            g->setTextMatrix(row, colEventType, SqlData(giDBConn, 8));
            loadedTicks_ << approved;
            if (!approved) MarkRowUnapproved(row);
            if (!enquiry) {
                // A sent referral keeps its recipient; its approval is the recipient's alone.
                g->setCellLocked(row, colSentTo, !cell(g, row, colSentDt).isEmpty());
                // MayApprove reads the recipient and sent date from the grid, so this has to
                // follow the lines that write those two cells.
                g->setCellLocked(row, colApproved, !MayApprove(row));
            }
        }
        g->setReDraw(true);
    }
    SQL_FlushResults(giDBConn);
    // The widths are the least a column takes: a date or reason in the screen's font is not cut.
    for (int c = colApproved; c < colEventType; ++c) g->setColWidthToFit(c, columns[c].width);

    // Without triggers there is nothing to act on, and Cancel is the one button left enabled.
    if (g->MaxRows() == 0) {
        cmdSend->setEnabled(false);
        cmdOK->setEnabled(false);
        cmdApprove->setEnabled(false);
        g->setEnabled(false);
        return;
    }
    // SetActiveCell takes the column first, the reverse of TextMatrix.
    g->SetActiveCell(colReason, 1);
    bool cancel = false;
    // Called directly so that lRow_, the Approve caption and the Send button are right for the
    // first row before the user has moved at all.
    grdTrigReferral_LeaveCell(g->ActiveCol(), g->ActiveRow(), g->ActiveCol(), g->ActiveRow(), cancel);
}

// Makes the row being entered the current one; when newRow is not positive the row being left
// stays current. The title row and rows past the end leave the buttons as they were. Send is
// offered only for a row with a recipient and no sent date, and cancel is never set, so no move is
// refused.
void frmTrigReferral::grdTrigReferral_LeaveCell(int, int row, int, int newRow, bool&) {
    lRow_ = newRow > 0 ? newRow : row;
    if (lRow_ < 1 || lRow_ > grdTrigReferral->MaxRows()) return;
    cmdApprove->setText(Ticked(lRow_) ? kWithdrawCaption : kApproveCaption);
    cmdSend->setEnabled(!cell(grdTrigReferral, lRow_, colSentTo).isEmpty() &&
                        cell(grdTrigReferral, lRow_, colSentDt).isEmpty());
}

void frmTrigReferral::cmdApprove_Click() {
    forms::Grid* g = grdTrigReferral;
    if (lRow_ < 1 || lRow_ > g->MaxRows()) return;
    if (cell(g, lRow_, colSentDt).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgSendBeforeApproving), forms::vbInformation, QStringLiteral("Referencia"));
        return;
    }
    if (!MayApprove(lRow_)) {
        forms::MsgBox(GetMessageText(kMsgSentToAnother) + u' ' + cell(g, lRow_, colSentTo), forms::vbInformation,
                      QStringLiteral("Referencia"));
        return;
    }
    // The direction is taken before the cell is written, because the grid's Change handler may
    // reset the caption as soon as the tick changes.
    const bool tick = cmdApprove->text() == kApproveCaption;
    g->setTextMatrix(lRow_, colApproved, tick ? QStringLiteral("1") : QStringLiteral("0"));
    cmdApprove->setText(tick ? kWithdrawCaption : kApproveCaption);
}

// Builds the current row's letter and nothing more: the row keeps its empty sent date, and the
// referral is recorded as sent when OK is pressed.
void frmTrigReferral::cmdSend_Click() {
    const forms::Grid* g = grdTrigReferral;
    if (lRow_ < 1 || lRow_ > g->MaxRows()) return;
    QString product;
    if (RatingScreen* rating = ratingScreen()) {
        forms::Grid* sheet = rating->sprRating();
        const int col = sheet->ActiveCol();
        // Moves the rating grid to column 2, row 1 unless its active cell is filled and lies in
        // column 2 or 3. The move is not undone after the letter.
        if (sheet->TextMatrix(sheet->ActiveRow(), col).isEmpty() || (col != 2 && col != 3)) sheet->SetActiveCell(2, 1);
        if (auto* box = rating->ratingForm()->findChild<QLineEdit*>(QStringLiteral("txtProduct"))) product = box->text();
    }
    const QString eventType = cell(g, lRow_, colEventType);
    const bool commission = eventType == u"01COMEXC" || eventType == u"02COMEXC";
    const QString reason = cell(g, lRow_, colReason), sentTo = cell(g, lRow_, colSentTo),
                  defaultValue = cell(g, lRow_, colDefault), changedValue = cell(g, lRow_, colChanged);
    const auto percent = [](const QString& v) { return v.isEmpty() ? QString() : v + u'%'; };
    // Called with a key and the value already found for it. Keys known here replace that value and
    // the rest pass through unchanged; {BROKER} is replaced only for 02COMEXC. A commission of
    // "15" prints as "15%", while an empty one stays empty instead of printing a lone percent
    // sign.
    const ScreenMergeKeys ownKeys = [&](const QString& key, const MergeKeyValue& answered) {
        const auto value = [](const QString& text) { return MergeKeyValue{MergeKeyValue::State::Answered, text}; };
        if (key == u"{PRODUCT}") return value(product);
        if (key == u"{REFERRALTYPE}") return value(commission ? QStringLiteral("Comisión") : QStringLiteral("Reaseguro"));
        if (key == u"{SEND}") return value(sentTo);
        if (key == u"{WIP}") return value(gstrRefNo.trimmed());
        if (key == u"{DEFAULTCOMMISSION}") return value(percent(defaultValue));
        if (key == u"{BROKERCOMMISSION}") return value(percent(changedValue));
        if (key == u"{BROKER}" && eventType == u"02COMEXC")
            return value(QString(gProducerSub.AltLastName).trimmed() + u' ' + QString(gProducerSub.LastName).trimmed());
        if (key == u"{EXCEPTION}") return value(reason);
        return answered;
    };
    ScreenOnlyKeys keys;
    const LetterKind kind = ReferralLetter();
    const LetterResult result = BuildLetter(kind, keys, ownKeys);
    if (result == LetterResult::Built || result == LetterResult::Opened) {
        // The ten slots are created with the first letter and kept from then on, so later letters
        // join the earlier ones.
        if (openDocs_.isEmpty()) openDocs_ = QStringList(10, QString());
        TrackOpenDocument(openDocs_, LetterFolder() + LetterFileName(kind), false);
    }
}

void frmTrigReferral::cmdOK_Click() {
    forms::Grid* g = grdTrigReferral;
    // A referral goes to someone else: the sender never approves their own.
    for (int row = 1; row <= g->MaxRows(); ++row) {
        // Rows already sent are passed over, since one addressed to this user is exactly what they
        // are here to approve. The check covers every row before anything is written.
        if (!cell(g, row, colSentDt).isEmpty() || !sameUser(cell(g, row, colSentTo), gstrEnsureUserID)) continue;
        g->SetActiveCell(colSentTo, row);
        forms::MsgBox(GetMessageText(kMsgNotToYourself), forms::vbExclamation, QStringLiteral("Referencia"));
        return;
    }
    bool saved = false;
    {
        // The inner block ends the transaction and the hourglass before any message box waits for
        // the user.
        forms::HourglassPointer hourglass;
        SaveTransaction unit;
        saved = unit.begun();
        for (int row = 1; saved && row <= g->MaxRows(); ++row) {
            const QString eventType = cell(g, row, colEventType);
            const QString sentTo = cell(g, row, colSentTo);
            // The sent date in the grid stays empty after a send, so MayApprove still refuses the
            // row: a trigger sent in this pass cannot also be approved in it.
            if (cell(g, row, colSentDt).isEmpty() && !sentTo.isEmpty())
                saved = SendReferralTrigger(eventType, sentTo);
            // Only the addressee's own decisions are written: another's row is as the database has it.
            if (saved && Ticked(row) != loadedTicks_.value(row) && MayApprove(row))
                saved = ApproveReferralTrigger(eventType, Ticked(row));
        }
        // The first refused write ends the loop and skips the commit. With no changes at all, the
        // empty transaction is committed and the screen closes normally.
        saved = saved && unit.commit();
    }
    // The screen stays open with its entries in place, so OK can be pressed again.
    if (!saved) {
        forms::MsgBox(GetMessageText(kMsgNotSaved), forms::vbExclamation, QStringLiteral("Referencia"));
        return;
    }
    forms::Unload(this);
}

}  // namespace koru
