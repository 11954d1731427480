/*
 * Answers the screen's print menus and its small server queries. Print entries go through one
 * helper that queues a request for the policy in work, and the queries send an exec text built
 * from the policy globals. The cores return true whatever happens, so a caller must read the
 * result parameter where there is one. A failed read of the underwriters or of the print locations
 * ends quietly here, without a message from this code.
 */
#include "newbusiness/GInfoMenus_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/bindprint.h"
#include "common/services/product_list.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "shell/settings.h"

#include <QCheckBox>
#include <QDateTime>
#include <QListWidget>

namespace koru::GInfoML_cr {

namespace {

constexpr qint32 kMsgInceptionChanged = 1716;
constexpr qint32 kMsgNotQueued = 62;

// The same day, or the same text where either is no date (a cleared box is no longer the date).
bool sameDay(const QString& a, const QString& b) {
    // Two dates are compared as days, so a different spelling of the same day does not count as a
    // change.
    if (IsDate(a) && IsDate(b)) return DatesEqual(a, b);
    return TrimBlanks(a) == TrimBlanks(b);
}

// One print request of the policy in work; a refused one is said.
bool queuePrint(const char* document, qint16 location) {
    // The answer tells a caller that queues several requests whether to go on; the message for a
    // refusal has already been shown by then.
    if (AddToPrintQueue(QString::fromLatin1(document), gstrRefNo, QDateTime::currentDateTime(), location)) return true;
    forms::MsgBox(GetMessageText(kMsgNotQueued), forms::vbQuestion);
    return false;
}

// The normal pointer again however the work ends.
struct HourglassUntilDone {
    // Tied to the object's lifetime, so an early return or an exception also restores the pointer.
    HourglassUntilDone() { forms::setMousePointer(forms::vbHourglass); }
    ~HourglassUntilDone() { forms::setMousePointer(forms::vbDefault); }
};

}  // namespace

bool frmGInfoML_Form_Resize_Core(GInfoScreen& s, bool& m_bCheckInceptDt, QString& m_strInceptDtRef) {
    if (m_bCheckInceptDt && !sameDay(m_strInceptDtRef, s.txtInceptDt->text()))
        forms::MsgBox(GetMessageText(kMsgInceptionChanged) + m_strInceptDtRef, forms::vbOKOnly);
    // The check is for one time only: the flag falls whether or not the message came, and later
    // resizes stay silent until it is set again.
    m_bCheckInceptDt = false;
    return true;
}

bool frmGInfoML_mnuEntitlement_Click_Core(GInfoScreen&) {
    queuePrint("ncde", 0);
    return true;
}

bool frmGInfoML_mnuWithdrawal_Click_Core(GInfoScreen&) {
    queuePrint("ncdw", 0);
    return true;
}

bool frmGInfoML_mnuNCDVerification_Click_Core(GInfoScreen&) {
    // An error on the way goes on to the event's box: the user learns that the requests stopped.
    const HourglassUntilDone hourglass;
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("exec cl_cr_select_locno ") + SqlText(TrimBlanks(gstrPolicyNo)) + u',' +
                             QuotedText(gstrRenewalCertNo) + u',' + QuotedText(gstrPolicyIssOffCd),
                         &rows))
        return true;
    for (const QStringList& row : rows) {
        // The first value is the location and the second must be above zero for a request. Rows
        // (1, 2), (2, 0) and (3, 1) queue locations 1 and 3.
        if (ValInt16(row.value(1)) <= 0) continue;
        // Stops at the first refusal, which would otherwise bring a message box for every
        // remaining location.
        if (!queuePrint("ncdv", ValInt16(row.value(0)))) break;
    }
    return true;
}

bool frmGInfoML_Load_UnderWriterID_Core(GInfoScreen& s, const QString& strFetchAllFg) {
    // Emptied before the read, so a failed read leaves an empty list and not the earlier entries.
    forms::ClearList(s.cmbUnderWriterID);
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("exec cl_cr_select_uw_user ") + SqlText(strFetchAllFg), &rows)) return true;
    // Rows with a blank first value are passed over. The semicolon parts the two columns of an
    // entry: "U01" and " Desk A " become "U01;Desk A".
    for (const QStringList& row : rows)
        if (!TrimBlanks(row.value(0)).isEmpty())
            forms::AddItem(s.cmbUnderWriterID, row.value(0) + u';' + TrimBlanks(row.value(1)));
    return true;
}

bool frmGInfoML_Endorsement_Count_Core(GInfoScreen&, qint16& result) {
    result = 0;
    // Without a policy number the count is zero and the server is not asked.
    if (TrimBlanks(gstrPolicyNo).isEmpty()) return true;
    const QStringList values = {SqlText(gstrPolicyNo),       SqlText(gstrRefGroupCd), SqlNumber(glEndorNo),
                                SqlText(gstrRenewalCertNo), SqlNumber(glCertNo),     SQL_FormatValue(gstrLanguageID, 2)};
    QVector<QStringList> rows;
    // The count is the number of rows returned, not a value read from them, and a failed read
    // leaves it at zero. It is capped because a plain cast of 40000 to 16 bits would give -25536.
    if (ReadCommandRows(QStringLiteral("exec cl_cr_End_Count_prs ") + values.join(u','), &rows))
        result = qint16(qMin<qsizetype>(rows.size(), 32767));
    return true;
}

bool frmGInfoML_GetCharge_Core(GInfoScreen&, bool& result) {
    TraceRoutine("frmGInfoML:GetCharge", 0);
    result = true;
    // An enquiry writes nothing and still reports true.
    if (gstrAppMode != u"QS") {
        // New business sends N and mode ES sends C; the other modes send an empty text.
        const QString change = gstrAppMode == u"NS" ? QStringLiteral("N") : gstrAppMode == u"ES" ? QStringLiteral("C")
                                                                                                  : QString();
        const QString blank = QStringLiteral(" ");
        // The values are passed by position, without names, so the zeros and blanks must keep
        // their places or every later value shifts.
        const QStringList values = {
            SqlText(gstrRefNo),        SqlText(gstrWipIterNo),      SqlText(gstrPolicyNo),  SqlNumber(glCertNo),
            SqlText(gstrRenewalCertNo), SqlNumber(glEndorNo),       SqlNumber(0),           SqlNumber(0),
            SqlNumber(0),              SqlNumber(0),                SqlText(QStringLiteral("10")), SqlNumber(0),
            SqlText(change),           SqlText(gstrEnsureUserID),   SqlText(gstrPolicyIssOffCd), SqlText(gstrRefGroupCd),
            SqlText(QString()),        SqlText(gstrAppMode),        SqlText(blank),         SqlText(blank),
            SqlText(blank),            SqlText(gstrSrcSysID),       SqlText(QStringLiteral("G"))};
        // The server says why it refused the row; the caller learns that it was not written.
        result = SendCommandAccepted(QStringLiteral("exec cl_cr_tpolchgw_taxrate_pri ") + values.join(u','));
    }
    TraceRoutine("frmGInfoML:GetCharge", 1);
    return true;
}

bool frmGInfoML_PolicyRow_Core(GInfoScreen&, bool& result) {
    TraceRoutine("frmGInfoML:PolicyRow", 0);
    const QStringList values = {SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), SqlNumber(glCertNo),
                                SqlText(gstrRenewalCertNo), SqlNumber(glEndorNo)};
    // Reset first, because a number left by an earlier command would be taken below for a refusal
    // of this one.
    glLastSqlMessageNo = 0;
    result = ExecuteSQLCommand(QStringLiteral("exec cl_cr_tpolcomm_pol_row ") + values.join(u',')) == dbclient::SUCCEED &&
             SqlResults(giDBConn) == dbclient::SUCCEED;
    SQL_FlushResults(giDBConn);
    // A refusal comes as the server's message, said by the command layer.
    if (glLastSqlMessageNo != 0) result = false;
    // On success the pointer is left as the caller set it; only a failure puts the normal one
    // back.
    if (!result) forms::setMousePointer(forms::vbDefault);
    TraceRoutine("frmGInfoML:PolicyRow", 1);
    return true;
}

bool frmGInfoML_Chkuwriproducts_Core(GInfoScreen&, const QString& prod, bool& result) {
    TraceRoutine("frmGInfoML:Chkuwriproducts", 0);
    result = false;
    // Without a product list the answer stays false.
    if (const QListWidget* list = HiddenProductList()) {
        for (int i = 0; i < list->count() && !result; ++i) {
            const QListWidgetItem* item = list->item(i);
            // The product must be selected as well as present, and outer blanks do not count: "MAR
            // " matches "MAR". The loop ends at the first match.
            result = item->isSelected() && TrimBlanks(item->text()) == TrimBlanks(prod);
        }
    }
    TraceRoutine("frmGInfoML:Chkuwriproducts", 1);
    return true;
}

bool frmGInfoML_chkMailLocn1_KeyPress_Core(GInfoScreen& s, qint16& KeyAscii) {
    // Keys other than Enter pass on unchanged.
    if (KeyAscii != 13) return true;
    // Zero becomes 1 and any other value becomes 0.
    forms::setValue(s.chkMailLocn1, forms::Value(s.chkMailLocn1) == 0 ? 1 : 0);
    // Taken here: going on, Enter would also press the screen's default button, OK.
    KeyAscii = 0;
    return true;
}

}  // namespace koru::GInfoML_cr
