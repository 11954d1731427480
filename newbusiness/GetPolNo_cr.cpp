/*
 * Handles the policy number screen's events: it loads the boxes, completes a typed prefix with the
 * range's next number, and on OK checks, confirms and records the number before the WIP is freed
 * and the bind posted. Recording must succeed first, because ReleaseAndPostBind works on a WIP
 * that already has its number. The handlers answer true whatever happened; results travel through
 * reference arguments, the screen's numberAssigned and serverNumber, and globals such as
 * gPrefixLength, gCanRewrite and gstrReturnStatus.
 */
#include "newbusiness/GetPolNo_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/bindprint.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "newbusiness/frmGetPolNo.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/policy_records.h"
#include "newbusiness/submission_status.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace koru::GetPolNo_cr {

namespace {

constexpr qint32 kMsgNoNumber = 86;
constexpr qint32 kMsgTooShort = 270;
constexpr qint32 kMsgIssueUnder = 325;
constexpr qint32 kMsgIssueUnderEnd = 326;
constexpr qint32 kMsgNumberInvalid = 1273;
constexpr qint32 kMsgCertificateTaken = 1562;
constexpr qint32 kMsgCertificateZero = 1563;
constexpr qint32 kMsgCertificateNegative = 1564;
constexpr qint32 kMsgCloseUnnumbered = 1608;
constexpr qint32 kMsgBeyondRange = 1789;
constexpr qint32 kMsgRewrite = 1832;
constexpr qint32 kMsgBindNotPosted = 20670;

void info(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbInformation, gstrAppTitle); }

// Shared by the drop-down and the lost focus, so both take the prefix length from the same list.
QString prefixListCommand() {
    return "exec cl_cr_policy_prefix_prs " + QuotedText(gstrPolDetDeptCd) + "," +
           QString::number(ValInt32(gstrLanguageID)) + "," + QuotedText(gstrRefGroupCd);
}

// The five arguments of the number commands: group, producer, product, policy, company.
QString numberArguments() {
    // The producer is read from the general information screen and is sent blank when that screen
    // is not loaded. The policy sent is gstrPolicyNo, not the text in the boxes.
    QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    auto* producer = ginfo ? forms::NamedControl<QLineEdit>(ginfo, QStringLiteral("txtProducerCd")) : nullptr;
    return QuotedText(gstrRefGroupCd) + "," + QuotedText(producer ? TrimBlanks(producer->text()) : QString()) + "," +
           QuotedText(gstrProductCd) + "," + QuotedText(gstrPolicyNo) + ", " + QuotedText(gstrPolDetIssueCompanyCd);
}

// A failed command and an empty answer both give an empty list. Callers read it with value(),
// which yields a blank past the end, where operator[] would be out of range.
QStringList lastRow(const QString& text) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(text, &rows) || rows.isEmpty()) return {};
    return rows.last();
}

// Blank text is not a number, which is how a missing server answer is told apart below.
bool isNumber(const QString& text) {
    bool ok = false;
    TrimBlanks(text).toDouble(&ok);
    return ok;
}

// Lets the user type another certificate after the server has refused the one sent.
void openCertificateBox(frmGetPolNo& s) {
    s.txtCertificateNo->setVisible(true);
    s.lblCertificateNo->setVisible(true);
    s.txtCertificateNo->setEnabled(true);
}

// A text literal of the value at its full width, inner apostrophes doubled.
QString fullWidth(const QString& value, int width) {
    // The value is padded or cut before its apostrophes are doubled, so the width counts real
    // characters: O'B at width 4 becomes 'O''B '.
    return u'\'' + SQL_EscapeQuotes(value.leftJustified(width, u' ', true)) + u'\'';
}

}  // namespace

void SendRightArrow(QWidget* screen) {
    // Only into this screen: the focus may still be in the screen that opened it.
    QWidget* target = screen ? screen->focusWidget() : nullptr;
    if (!target) return;
    // sendEvent delivers at once and does not take ownership, so both events can live on the
    // stack; postEvent would need them on the heap.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Codes outside a single byte, 0 to 255, become 0.
void FilterPolicyNoKey(qint16& keyAscii) {
    if (keyAscii < 0 || keyAscii > 255) keyAscii = 0;
}

void FilterCertificateKey(qint16& keyAscii) {
    // 8 is the backspace, which must pass or the box could not be corrected. Anything else but a
    // digit becomes 0, the minus sign included.
    if (keyAscii == 8) return;
    if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

// "0012" gives 12; "MAX", a blank, a negative or a value above 2147483647 gives 0. The 64-bit read
// lets the range be tested before narrowing.
qint32 CertificateBoxNumber(const frmGetPolNo& s) {
    bool ok = false;
    const qint64 n = TrimBlanks(s.txtCertificateNo->text()).toLongLong(&ok);
    if (!ok || n < 0 || n > std::numeric_limits<qint32>::max()) return 0;
    return qint32(n);
}

bool frmGetPolNo_Form_Load_Core(frmGetPolNo& s) {
    gstrReturnStatus = QStringLiteral("1");
    s.txtPolicyNo->setVisible(false);
    s.cbopolicyno->setVisible(true);
    s.cbopolicyno->setEditText(TrimBlanks(gstrPolicyNo));
    // Two digits with a leading zero: "8" shows as "08".
    s.txtMajorLineCd->setText(QStringLiteral("%1").arg(ValInt32(TrimBlanks(gstrMajorlineCd)), 2, 10, QLatin1Char('0')));
    s.txtMajorLineCd->setEnabled(false);
    s.lblCertificateNo->setVisible(true);
    s.txtCertificateNo->setVisible(true);
    s.txtMajorLineCd->setVisible(true);
    s.txtCertificateNo->setText(QString::number(glCertNo).right(4).rightJustified(4, u'0'));
    if (gstrAppMode == u"ES") {
        s.txtPolicyNo->setEnabled(false);
        s.cbopolicyno->setEnabled(false);
    }
    const QStringList row = [] {
        QVector<QStringList> rows;
        ReadCommandRows("execute cl_cr_can_rewr_pol_prs " + QuotedText(gstrPolicyIssOffCd) + "," +
                            QuotedText(gstrPolicyNo) + "," + QString::number(glCertNo),
                        &rows);
        return rows.isEmpty() ? QStringList() : rows.first();
    }();
    if (!row.isEmpty()) gCanRewrite = TrimBlanks(row.value(0));
    // The same three conditions make UpdatePolNo refuse to record, so the boxes are locked from
    // the start.
    if (gCanRewrite.toUpper() == u"Y" && gstrAppMode == u"NS" && gbResumeWip) {
        s.txtPolicyNo->setEnabled(false);
        s.cbopolicyno->setEnabled(false);
        s.txtCertificateNo->setEnabled(false);
    }
    // Lets the combo's lost focus fetch the range's next number for this load.
    s.numberAssigned = false;
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    return true;
}

bool frmGetPolNo_cbopolicyno_DropDown_Core(frmGetPolNo& s) {
    // Clearing the combo also empties its edit text, so what was typed is kept and put back after
    // the fill.
    const QString typed = s.cbopolicyno->currentText();
    s.cbopolicyno->clear();
    if (SQL_Select(giDBConn, prefixListCommand()) == dbclient::SUCCEED)
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
            const QString prefix = TrimBlanks(SqlData(giDBConn, 1));
            s.cbopolicyno->addItem(prefix);
            // The last prefix listed sets the length that the lost focus uses to cut the typed
            // text.
            gPrefixLength = int(prefix.size());
        }
    // Flushed even when the select failed, since the connection is shared with the commands that
    // follow.
    SQL_FlushResults(giDBConn);
    s.cbopolicyno->setEditText(typed);
    return true;
}

bool frmGetPolNo_cbopolicyno_Change_Core(frmGetPolNo& s) {
    SendRightArrow(&s);
    return true;
}

bool frmGetPolNo_cbopolicyno_LostFocus_Core(frmGetPolNo& s) {
    QString text = TrimBlanks(s.cbopolicyno->currentText());
    // UpdatePolNo sends at most ten characters; a longer entry is emptied here rather than cut.
    if (text.size() > 10) {
        s.cbopolicyno->setEditText(QString());
        text.clear();
        s.cbopolicyno->setFocus();
    }
    // Zero means the drop-down has not yet supplied a length, as when the prefix was typed without
    // opening the list.
    if (gPrefixLength == 0) {
        if (SQL_Select(giDBConn, prefixListCommand()) == dbclient::SUCCEED)
            while (SqlNextRow(giDBConn) == dbclient::REG_ROW) gPrefixLength = int(TrimBlanks(SqlData(giDBConn, 1)).size());
        SQL_FlushResults(giDBConn);
    }
    // Without this stop, each later loss of focus would take the number from the range again and
    // overwrite the one shown.
    if (s.numberAssigned) return true;
    // The range's next number and its end; this edition's check of a number answers whether it
    // is free, not the number to give.
    const QStringList limit = lastRow("exec cl_cr_validate_policy_no " + numberArguments());
    s.serverNumber = limit.value(0);
    const QString server = TrimBlanks(s.serverNumber);
    // A missing, non-numeric or zero answer leaves the typed text alone and numberAssigned false,
    // so the next loss of focus asks again.
    if (!isNumber(server) || server == u"0") return true;
    // Numbers, not texts: "9" is within a range that ends at "10".
    if (ValText(server) > ValText(TrimBlanks(limit.value(1)))) {
        info(kMsgBeyondRange);
        s.serverNumber = QStringLiteral("0");
        return true;
    }
    // Only the prefix of the typed text is kept: with a prefix length of 3, "ABC99" and a server
    // number of 1234 give "ABC1234".
    s.cbopolicyno->setEditText(TrimBlanks(text.left(gPrefixLength) + server));
    // Once a number is assigned, only a user with the override right can still change it.
    s.cbopolicyno->setEnabled(gbRightPolicyNoOverride);
    s.txtPolicyNo->setEnabled(gbRightPolicyNoOverride);
    s.numberAssigned = true;
    return true;
}

bool frmGetPolNo_txtPolicyNo_LostFocus_Core(frmGetPolNo& s) {
    const QString typed = TrimBlanks(s.txtPolicyNo->text());
    const QStringList row = lastRow("exec cl_cr_check_policy_no " + numberArguments());
    // No row leaves the typed text as it was, apart from trimming.
    s.txtPolicyNo->setText(TrimBlanks(typed + row.value(0)));
    return true;
}

bool frmGetPolNo_cmdOK_Click_Core(frmGetPolNo& s) {
    gstrReturnStatus = QStringLiteral("1");
    QString number = TrimBlanks(s.cbopolicyno->currentText());
    const auto clearLayer = [] {
        if (!TrimBlanks(gstrPrimaryExcess).isEmpty()) gstrPrimaryExcess.clear();
    };
    if (number.isEmpty()) {
        info(kMsgNoNumber);
        return true;
    }
    // Only a new policy with a department code in country 088 gets the server's check, and its
    // number needs at least four characters.
    if (!TrimBlanks(gstrPolDetDeptCd).isEmpty() && gstrAppMode == u"NS" && gstrCountryCd == u"088") {
        if (number.size() <= 3) {
            info(kMsgTooShort);
            s.cbopolicyno->setFocus();
            SendRightArrow(&s);
            return true;
        }
        const QStringList row = [&] {
            QVector<QStringList> rows;
            ReadCommandRows("exec cl_cr_policy_validation" + QuotedText(number) + "," + QuotedText(gstrPolDetDeptCd) +
                                "," + QString::number(ValInt32(gstrLanguageID)) + "," + QuotedText(gstrProductCd) +
                                "," + QuotedText(gstrRefGroupCd),
                            &rows);
            return rows.isEmpty() ? QStringList() : rows.first();
        }();
        const qint32 answer = ValInt32(TrimBlanks(row.value(0)));
        // These two answers stop the issue; any other goes on to the question.
        if (answer == 30000 || answer == 40000) {
            info(kMsgNumberInvalid);
            return true;
        }
    }
    const QString question = GetMessageText(kMsgIssueUnder) + " '" + RTrimBlanks(number) + "' " +
                             GetMessageText(kMsgIssueUnderEnd) + "\r";
    // A No leaves everything as it was, gstrPrimaryExcess included.
    if (forms::MsgBox(question, forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbNo) return true;
    if (s.UpdatePolNo(number)) {
        // False means the WIP was not freed, so the submission is left alone. After a bind that
        // was not posted the answer is still true, and the submission is updated here all the
        // same.
        if (!ReleaseAndPostBind(s, number, {})) return true;
        UpdateSubmissionOfWip(gstrAppMode, gstrSubmissionNo, QStringLiteral("K"));
    }
    clearLayer();
    return true;
}

// The outcome is in result; the return value is true on every path. gstrPolicyNo, glCertNo and the
// caller's number change only after the server has accepted, so a refusal leaves them as they
// were.
bool frmGetPolNo_UpdatePolNo_Core(frmGetPolNo& s, QString& number, bool& result) {
    result = false;
    if (TrimBlanks(gstrRenewalCertNo).isEmpty()) gstrRenewalCertNo = QStringLiteral("000000");
    const QString policy = TrimBlanks(number);
    const qint32 certificate = CertificateBoxNumber(s);
    // A cancelled policy rewritten under its own number on a resumed WIP keeps the number it
    // has: nothing is recorded, so the issue does not go on.
    if (gstrAppMode == u"NS" && gCanRewrite.toUpper() == u"Y" && gbResumeWip) {
        forms::MsgBox(GetMessageText(kMsgRewrite), forms::vbOKOnly);
        return true;
    }
    // The server's refusal (message 20999) sets the tag while the command runs; one left from
    // an earlier refusal must not refuse this number.
    forms::setTag(s.txtPolicyNo, QStringLiteral("0"));
    const QString text = "EXECUTE CL_CHN_UPDATE_POLNO " + fullWidth(gstrRefNo, 10) + ", " + fullWidth(gstrWipIterNo, 2) +
                         ", " + u'\'' + SQL_EscapeQuotes(policy.left(10)) + "'," + QString::number(certificate) +
                         ",'" + SQL_EscapeQuotes(gstrTimesRenewed) + "'";
    QVector<QStringList> rows;
    bool sent = false;
    {
        // The certificate refusals come in the answer row as well: the screen says them.
        const RefusalsShownByScreen shown(10001, 10003);
        sent = ReadCommandRows(text, &rows);
    }
    // Set to "1" during the command when the server refused the number. It is put back to "0" here
    // so that the next try starts clean.
    if (forms::Tag(s.txtPolicyNo) == u"1") {
        s.txtPolicyNo->setEnabled(true);
        s.cbopolicyno->setFocus();
        SendRightArrow(&s);
        forms::setTag(s.txtPolicyNo, QStringLiteral("0"));
        return true;
    }
    if (!sent) return true;
    // No row counts as 0, which falls to the default below and is not recorded. Only -1 means
    // success.
    const qint16 answer = rows.isEmpty() ? 0 : qint16(ValInt32(TrimBlanks(rows.last().value(0))));
    switch (answer) {
    case -1:
        break;
    case 10001:
        info(kMsgCertificateTaken);
        openCertificateBox(s);
        // The number itself stands and only the certificate must change, so the lost focus may not
        // replace it with another from the range.
        s.numberAssigned = true;
        return true;
    case 10002:
        info(kMsgCertificateZero);
        openCertificateBox(s);
        return true;
    case 10003:
        info(kMsgCertificateNegative);
        openCertificateBox(s);
        return true;
    default:
        return true;
    }
    // As the server keeps it, for the caller too: a prior policy's number comes with the
    // renewal certificate of the new term.
    if (const QString renewal = TrimBlanks(rows.last().value(1)); !renewal.isEmpty() && renewal != u"NULL")
        gstrRenewalCertNo = renewal;
    // The caller gets "ABC123" for "abc123", while the global is padded to ten characters.
    number = policy.left(10).toUpper();
    gstrPolicyNo = number.leftJustified(10, u' ');
    glCertNo = certificate;
    ReadNextEndorsementNo();
    result = true;
    return true;
}

// Answers false only when the WIP could not be freed; the number is already recorded by then, and
// the screen stays open. beforeBind may be empty. Callers should touch only globals after a true
// answer, as the screen has been unloaded.
bool ReleaseAndPostBind(frmGetPolNo& s, const QString& number, const std::function<void()>& beforeBind) {
    forms::setMousePointer(forms::vbHourglass);
    // Replaces the padded number that UpdatePolNo stored with the unpadded one before the WIP is
    // freed.
    gstrPolicyNo = number;
    if (!FreeWip()) {
        forms::setMousePointer(forms::vbDefault);
        return false;
    }
    if (beforeBind) beforeBind();
    // The WIP is numbered and released either way; a bind not posted is said, and the issue
    // does not wait for it.
    const bool posted = QueueBindRequest();
    // The normal pointer returns before the message box, which waits for the user.
    forms::setMousePointer(forms::vbDefault);
    if (!posted) {
        forms::MsgBox(GetMessageText(kMsgBindNotPosted), forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
        // Tells the caller, after the screen has gone, that the bind still has to be issued.
        gstrReturnStatus = QStringLiteral("0");
    }
    forms::Unload(&s);
    return true;
}

bool frmGetPolNo_cmdCancel_Click_Core(frmGetPolNo& s) {
    // "0" marks the issue as not done, and gfrmNext is emptied before the unload so that no next
    // screen is left waiting.
    gstrReturnStatus = QStringLiteral("0");
    gfrmNext.clear();
    forms::Unload(&s);
    return true;
}

bool frmGetPolNo_Form_QueryUnload_Core(frmGetPolNo& s, bool& cancel, int unloadMode) {
    // Only a close from the window's own control menu is questioned; the unloads made by OK and
    // Cancel pass straight through.
    if (unloadMode != forms::vbFormControlMenu) return true;
    if (forms::MsgBox(GetMessageText(kMsgCloseUnnumbered), forms::vbYesNo | forms::vbQuestion, gstrDBAppName) ==
        forms::vbYes) {
        // A Yes runs the same steps as the Cancel button, so the status and gfrmNext end up alike.
        // A No sets cancel, which keeps the screen open.
        forms::RunEvent({}, [&s] { return frmGetPolNo_cmdCancel_Click_Core(s); });
        return true;
    }
    cancel = true;
    return true;
}

}  // namespace koru::GetPolNo_cr
