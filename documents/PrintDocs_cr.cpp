/*
 * Runs a print selection from choosing documents to printing them. Entries move between two lists
 * as fixed-width text, and OK turns the chosen ones into server print requests, runs the bind
 * through the form and then waits for its status. Only the declaration page goes to the print
 * engine from here, and only after the bind has given a status other than 0 and 2. The policy key
 * lives in session globals such as gstrPolicyNo, glCertNo and glEndorNo; the bind step can change
 * them, so code that needs the final key has to run after it.
 */
#include "documents/PrintDocs_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/bindprint.h"
#include "common/services/codelists.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "documents/confirm_control.h"
#include "documents/frmPrintDocs.h"
#include "documents/print_engine.h"
#include "documents/print_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "shell/rights.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>
#include <QProgressDialog>
#include <QTimer>

namespace koru::PrintDocs_cr {

namespace {

// Asked as a Yes/No question when the policy number check answers N; No ends the bind step.
constexpr qint32 kMsgNoPolicyNumber = 771;
// The bind status that stops printing with a message. Status 0 means no result yet, and other
// values count as finished.
constexpr qint16 kBindFailed = 2;

// Drops trailing blanks only; leading blanks stay, which trimmed() would also remove.
QString rightTrimmed(QString value) {
    while (value.endsWith(u' ')) value.chop(1);
    return value;
}

// Sets picture and state together, so that a grey arrow always goes with a disabled button.
void setButton(QPushButton* button, const QPixmap& picture, bool enabled) {
    button->setIcon(QIcon(picture));
    button->setEnabled(enabled);
}

}  // namespace

// An arrow of the move buttons, drawn normal or grey.
QPixmap MoveArrow(bool right, bool grey) {
    QPixmap p(16, 16);
    // A new pixmap has undefined content, so it is cleared before the arrow is drawn.
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(grey ? QColor(Qt::gray) : QColor(Qt::black));
    painter.setPen(Qt::NoPen);
    // Both triangles are 9 wide and 12 high and mirror each other: the right one has its tip at x
    // 13, the left one at x 3.
    const QPolygon shape = right ? QPolygon({QPoint(4, 2), QPoint(13, 8), QPoint(4, 14)})
                                 : QPolygon({QPoint(12, 2), QPoint(3, 8), QPoint(12, 14)});
    painter.drawPolygon(shape);
    return p;
}

namespace {

// Moves the highlighted entry of one list to the end of the other.
void moveHighlighted(QListWidget* from, QListWidget* to) {
    // Without a current entry, or with an empty one, nothing moves. The text is copied to the
    // target before the item is deleted, and takeItem hands the item over to the caller, which is
    // why it must be deleted here.
    QListWidgetItem* item = from->currentItem();
    if (!item || item->text().isEmpty()) return;
    to->addItem(item->text());
    delete from->takeItem(from->row(item));
}

void showBindFailed() {
    forms::MsgBox(QStringLiteral("Bind Unsuccessful. Selected documentation cannot be printed."), forms::vbCritical,
                  gstrAppTitle);
}

void unload(frmPrintDocs& s) {
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(&s);
}

// The summary of the policy the bind issues: number, endorsement, certificate and renewal
// certificate, one line each.
QString bindSummaryText() {
    // Each line is the message text, a blank and the value. The values are read from the session
    // when the box is built, so the key must be final by then.
    const auto line = [](qint32 message, const QString& value) { return GetMessageText(message) + u' ' + value; };
    return line(1462, gstrPolicyNo) + "\r\n" + line(1396, QString::number(glEndorNo)) + "\r\n" +
           line(1361, QString::number(glCertNo)) + "\r\n" + line(1497, gstrRenewalCertNo);
}

// The release and bind request of an endorsement, cancellation, reinstatement or renewal, with the
// summary box; false when the WIP was not released.
bool releaseAndQueueBind(bool refreshRights) {
    forms::setMousePointer(forms::vbHourglass);
    // The bind request is queued only once the WIP has been released; a refused release leaves the
    // queue untouched and shows no summary.
    if (!FreeWip()) return false;
    QueueBindRequest();
    forms::MsgBox(bindSummaryText(), forms::vbOKOnly, gstrAppTitle);
    if (refreshRights) RefreshMainMenuRights();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

}  // namespace

// ItemName and ItemCode cut the text at the same widths, so the three must change together. "Dec
// Page" with code "ABDC" puts the name in positions 0-59 and the code in 60-63; both readers trim
// the padding off again.
QString ListItem(const QString& name, const QString& code) { return PadToWidth(name, 60) + PadToWidth(code, 4); }
QString ItemName(const QString& item) { return item.left(60).trimmed(); }
QString ItemCode(const QString& item) { return item.mid(60, 4).trimmed(); }

bool Form_Load_Core(frmPrintDocs& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    SetTransactionTitle(&s, QStringLiteral("Document Print Selection"), QStringLiteral("Document Print Selection"));
    CenterForm(&s);
    forms::setMousePointer(forms::vbHourglass);
    QVector<QStringList> rows;
    // Even when the server returns no rows, the confirmation sheet is listed and row 0 can be
    // selected, so Add starts enabled. Only a failed read leaves the list empty and both buttons
    // grey.
    if (ReadCommandRows("exec koru_gr_tproddoc_prs " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " +
                            SqlText(gstrPolicyIssOffCd),
                        &rows)) {
        for (const QStringList& r : rows) s.lstDocTypes->addItem(ListItem(r.value(0).trimmed(), r.value(1).trimmed()));
        s.lstDocTypes->addItem(ListItem(QString::fromLatin1(kConfirmationSheet), QString()));
        s.lstDocTypes->setCurrentRow(0);
        setButton(s.cmdAdd, s.picRightN, true);
        setButton(s.cmdRemove, s.picLeftG, false);
    } else {
        setButton(s.cmdAdd, s.picRightG, false);
        setButton(s.cmdRemove, s.picLeftG, false);
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

// The list clicked last decides the direction: only the button that takes entries out of it is
// enabled.
bool lstDocTypes_Click_Core(frmPrintDocs& s) {
    setButton(s.cmdAdd, s.picRightN, true);
    setButton(s.cmdRemove, s.picLeftG, false);
    return true;
}

bool lstSelDocs_Click_Core(frmPrintDocs& s) {
    setButton(s.cmdAdd, s.picRightG, false);
    setButton(s.cmdRemove, s.picLeftN, true);
    return true;
}

bool cmdAdd_Click_Core(frmPrintDocs& s) {
    moveHighlighted(s.lstDocTypes, s.lstSelDocs);
    // Add turns grey after each move and stays so until an entry in the document list is clicked
    // again, so one click moves one entry.
    setButton(s.cmdAdd, s.picRightG, false);
    return true;
}

bool cmdRemove_Click_Core(frmPrintDocs& s) {
    moveHighlighted(s.lstSelDocs, s.lstDocTypes);
    setButton(s.cmdRemove, s.picLeftG, false);
    return true;
}

// Polls the status through the form until it differs from 0. With the default settings it asks
// about once a second and gives up after two minutes.
qint16 WaitForBind(frmPrintDocs& s) {
    // The range 0 to 0 makes this a busy indicator without a percentage, as the length of the bind
    // is unknown.
    QProgressDialog wait(QStringLiteral("Waiting for the bind of the policy..."), QStringLiteral("&Cancel"), 0, 0);
    wait.setObjectName(QStringLiteral("dlgBindWait"));
    wait.setWindowTitle(gstrAppTitle);
    wait.setMinimumDuration(0);
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        // The status is asked before the cancel and time checks, so a bind that finished during
        // the last pause still counts.
        const qint16 status = s.Bind_Status();
        if (status != 0) return status;
        if (wait.wasCanceled()) return 0;
        if (elapsed.elapsed() >= gPrintDocsBindWait.limitMs) {
            wait.hide();
            forms::MsgBox(QStringLiteral("The bind has not finished in time: the selected documentation cannot be "
                                         "printed now."),
                          forms::vbExclamation, gstrAppTitle);
            return 0;
        }
        // The local event loop keeps the dialog painted and its Cancel button working between
        // polls; a plain sleep would freeze both.
        QEventLoop pause;
        QTimer::singleShot(gPrintDocsBindWait.pollMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

bool cmdOK_Click_Core(frmPrintDocs& s) {
    forms::setMousePointer(forms::vbHourglass);
    bool decPage = false, confirmation = false;
    QString decCode;
    // The first pass only sends requests. The declaration page and the confirmation sheet are
    // remembered instead of sent, as they are handled after the bind. If several declaration pages
    // are chosen, the code of the last one is used.
    for (int i = 0; i < s.lstSelDocs->count(); ++i) {
        const QString item = s.lstSelDocs->item(i)->text();
        const QString name = ItemName(item), code = ItemCode(item);
        if (name == QLatin1String(kDecPage)) {
            decPage = true;
            decCode = code;
        } else if (name == QLatin1String(kConfirmationSheet)) {
            confirmation = true;
        } else if (!SendCommandAccepted("exec koru_gr_tprintreq_pri " + SqlText(gstrPolicyIssOffCd) + ", " +
                                        SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " + SqlText(name) + ", " +
                                        SqlText(code))) {
            // The server said why; the user may choose again.
            forms::setMousePointer(forms::vbDefault);
            return true;
        }
    }
    // Hidden rather than unloaded, because the bind step and the waits below still work through
    // this form.
    s.hide();
    s.RunBind();
    forms::setMousePointer(forms::vbHourglass);

    qint16 status = 0;
    if (decPage) {
        // Stays -1 when the server names no job; with several rows the last one counts. The query
        // has to follow RunBind, which may have put a new number into gstrPolicyNo.
        qint32 job = -1;
        QVector<QStringList> rows;
        if (ReadCommandRows("exec koru_gr_latest_job_no " + SqlText(gstrPolicyNo) + ", " + QString::number(glCertNo) + ", " +
                                SqlText(decCode),
                            &rows))
            for (const QStringList& r : rows) job = r.value(0).trimmed().toInt();
        status = WaitForBind(s);
        if (status == kBindFailed) {
            showBindFailed();
            unload(s);
            return true;
        }
        // WaitForBind has already told the user about a timeout, and a cancel needs no message, so
        // the screen just closes. As with a failed bind, UpdateConfirmControl is skipped.
        if (status == 0) {
            unload(s);
            return true;
        }
        PrintEngineCall call;
        call.server = gstrMainServer;
        call.database = gstrDatabase;
        call.user = gstrLoginID;
        call.documentCd = decCode;
        // The text parts of the key go to the engine at fixed widths: 10 for the WIP and policy
        // numbers, 2 for the iteration and 6 for the renewal certificate.
        call.wipNo = FixedWidth(gstrRefNo, 10);
        call.wipIterNo = FixedWidth(gstrWipIterNo, 2);
        call.officeCd = gstrPolicyIssOffCd;
        call.policyNo = FixedWidth(gstrPolicyNo, 10);
        call.certNo = glCertNo;
        call.renewalCertNo = FixedWidth(gstrRenewalCertNo, 6);
        call.endorNo = glEndorNo;
        call.jobNo = job;
        PrintEngineMain(call);
    }
    // Status 0 here means that no declaration page was chosen, since that branch returns on 0.
    // After a printed declaration page the bind is known to be finished and no second wait is
    // needed.
    if (confirmation && status == 0) {
        status = WaitForBind(s);
        if (status == kBindFailed) {
            showBindFailed();
            unload(s);
            return true;
        }
    }
    // Runs only when the confirmation sheet was not among the chosen documents.
    if (!confirmation) UpdateConfirmControl();
    unload(s);
    return true;
}

bool cmdCancel_Click_Core(frmPrintDocs& s) {
    gstrReturnStatus = QStringLiteral("0");
    gfrmNext.clear();
    forms::Unload(&s);
    return true;
}

// Returns true on every path, also when the user declines or the server refuses, so the result
// does not tell whether a bind was requested. Callers learn that from Bind_Status.
bool RunBind_Core(frmPrintDocs& s) {
    forms::setMousePointer(forms::vbDefault);
    // With a quote mode set, nothing is released or bound.
    if (!gstrQuoteMode.isEmpty()) return true;
    if (gstrAppMode == u"ES" && !s.ValidEndEffDt()) return true;
    // Besides NS and NB, any mode whose second letter is N counts as new business.
    const bool newBusiness = gstrAppMode.mid(1, 1) == u"N" || gstrAppMode == u"NS" || gstrAppMode == u"NB";
    if (newBusiness) {
        gfrmNext.set(s.objectName());
        if (gstrPolNoPromptFlag == u"N") {
            // N means that no number was found and the user decides whether to go on. Any other
            // answer, the empty one included, replaces the session's policy number, padded to 10.
            const QString answer = s.chkpolno();
            if (answer == u"N") {
                if (forms::MsgBox(GetMessageText(kMsgNoPolicyNumber), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) ==
                    forms::vbNo)
                    return true;
            } else {
                gstrPolicyNo = FixedWidth(answer, 10);
            }
        }
        ShowModalScreen(QStringLiteral("frmGetPolNo"));
    } else if (gstrAppMode == u"XS" || gstrAppMode == u"ES" || gstrAppMode == u"OS") {
        if (!releaseAndQueueBind(true)) return true;
    } else if (gstrAppMode == u"RS") {
        // A renewal with a policy key in gstrPolKeyWipChk is released and marked R without
        // queueing a bind request here. With a blank key it takes the same path as an endorsement,
        // but leaves the menu rights as they are.
        if (!gstrPolKeyWipChk.trimmed().isEmpty()) {
            if (!FreeWip()) return true;
            if (!s.RecordTypeCdUpdate(QStringLiteral("R"))) return true;
        } else if (!releaseAndQueueBind(false)) {
            return true;
        }
    }
    gfrmNext.clear();
    return true;
}

qint16 Bind_Status_Core(frmPrintDocs&) {
    QVector<QStringList> rows;
    // A failed read, an empty result and text that is no number all give 0, so WaitForBind simply
    // asks again.
    if (!ReadCommandRows("exec koru_gr_chk_triprmtr " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrPolicyNo) + ", " +
                             QString::number(glCertNo) + ", " + SqlText(gstrRenewalCertNo) + ", " +
                             QString::number(glEndorNo) + ", " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo),
                         &rows) ||
        rows.isEmpty())
        return 0;
    return qint16(rows.first().value(0).trimmed().toInt());
}

bool ValidEndEffDt_Core(frmPrintDocs&) {
    // The server decides on the endorsement's effective date. RunBind_Core asks only in mode ES,
    // and a refusal ends the bind step before anything is released.
    return SendCommandAccepted("exec cl_cr_validate_endeffdt " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " +
                               SqlText(gstrRefGroupCd) + ", " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrPolicyNo) +
                               ", " + QString::number(glCertNo) + ", " + SqlText(gstrRenewalCertNo) + ", " +
                               QString::number(glEndorNo) + ", " + QString::number(GetListLanguageId()));
}

// Turns the server's answer into three cases: "0" gives an empty string, "-1" gives N, and
// anything else is the policy number itself. A failed read also gives an empty string. The
// producer is blank when no general information screen is loaded.
QString chkpolno_Core(frmPrintDocs&) {
    QString producer;
    if (GInfoScreen* gi = LoadedGInfoScreen()) producer = gi->txtProducerCd->text().trimmed();
    QVector<QStringList> rows;
    QString last;
    if (ReadCommandRows("exec cl_cr_check_policy_no " + SqlText(gstrRefGroupCd) + ", " + SqlText(producer) + ", " +
                            SqlText(gstrProductCd) + ", " + SqlText(gstrPolicyNo) + ", " + SqlText(gstrPolIssCompCd),
                        &rows))
        for (const QStringList& r : rows) last = r.value(0).trimmed();
    if (last == u"0") return QString();
    if (last == u"-1") return QStringLiteral("N");
    return last;
}

bool RecordTypeCdUpdate_Core(frmPrintDocs&, const QString& recordTypeCd) {
    return SendCommandAccepted("exec cl_cr_upd_recd_type_cd " + SqlText(gstrRefNo.trimmed()) + ", " +
                               SqlText(gstrWipIterNo.trimmed()) + ", " + SqlText(recordTypeCd.trimmed()) + ", " +
                               SqlText(gstrEnsureUserID));
}

bool UpdatePolNo_Core(frmPrintDocs&) {
    // Written back to the session, so later commands also use 000000 in place of a blank renewal
    // certificate.
    if (gstrRenewalCertNo.trimmed().isEmpty()) gstrRenewalCertNo = QStringLiteral("000000");
    if (!SendCommandAccepted("exec cl_cr_update_polno " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " +
                             SqlText(rightTrimmed(gstrPolicyNo)) + ", " + QString::number(glCertNo)))
        return false;
    QVector<QStringList> rows;
    // Asked only after the server accepted the policy number. If this read fails or gives no rows,
    // glEndorNo keeps its value and the function still returns true.
    if (ReadCommandRows("exec cl_chn_Getnext_endors_no " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " +
                            SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrPolicyNo) + ", " + QString::number(glCertNo) +
                            ", " + SqlText(gstrRenewalCertNo) + ", 1, " + SqlText(gstrRefGroupCd),
                        &rows))
        for (const QStringList& r : rows) glEndorNo = r.value(0).trimmed().toInt();
    return true;
}

}  // namespace koru::PrintDocs_cr
