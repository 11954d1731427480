/*
 * Hands the policy in work to server processes, using the shared connection giDBConn and the
 * session globals. The bind first settles the certificate and endorsement numbers, then derives
 * transaction type and process code from gstrAppMode, and last posts the request with all of
 * these. The print selection runs between a snapshot and a restore of the globals, while a print
 * queue row is built from arguments and globals and sent as one command.
 */
#include "common/services/bindprint.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/open_screen.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/winapi/profile.h"

#include <QDateTime>

namespace koru {

namespace {

// Runs a procedure whose rows are not needed and leaves nothing pending.
void runAndDiscard(const QString& text) {
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED)
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        }
    SQL_FlushResults(giDBConn);
}

}  // namespace

bool QueueBindRequest() {
    // The default goes into the global itself and comes first because the commands below and the
    // posted request all read it.
    if (TrimBlanks(gstrRenewalCertNo).isEmpty()) gstrRenewalCertNo = QStringLiteral("000000");

    const QString key = QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) + ", " +
                        QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(gstrPolicyNo);
    const QString endors = "exec cl_chn_Getnext_endors_no " + key + ", " + QString::number(glCertNo) + ", " +
                           QuotedText(gstrRenewalCertNo) + ", 1, " + QuotedText(gstrRefGroupCd);
    // The last row read gives the endorsement number the request carries; without a row glEndorNo
    // keeps its earlier value, and text that is no integer makes it 0.
    if (SQL_Select(giDBConn, endors) == dbclient::SUCCEED)
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) glEndorNo = TrimBlanks(SqlData(giDBConn, 1)).toInt();
    SQL_FlushResults(giDBConn);

    if (gbPolicyMaintMode) {
        // Both procedures run before the request is posted; the second is passed 'ES' whatever
        // gstrAppMode holds.
        runAndDiscard("exec cl_cr_set_polkey_rectype " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo));
        runAndDiscard("exec cl_cr_populate_endrs " + key + ", 'ES', " + QString::number(glCertNo) + ", " +
                      QuotedText(gstrRenewalCertNo));
    }

    // The three new business modes share one type and code. Some codes repeat, so the type tells
    // them apart: OS and IS both give "15", and ES gives "12" like XS unless gbOSPStyle turns it
    // into "20". A mode not listed leaves both globals as they were.
    if (gstrAppMode == u"N" || gstrAppMode == u"NS" || gstrAppMode == u"NB") {
        gstrBindTransType = QStringLiteral("NB");
        gstrProcessCd = QStringLiteral("10");
    } else if (gstrAppMode == u"ES") {
        gstrBindTransType = QStringLiteral("ES");
        gstrProcessCd = gbOSPStyle ? QStringLiteral("20") : QStringLiteral("12");
    } else if (gstrAppMode == u"RS") {
        gstrBindTransType = QStringLiteral("RS");
        gstrProcessCd = QStringLiteral("14");
    } else if (gstrAppMode == u"XS") {
        gstrBindTransType = QStringLiteral("XS");
        gstrProcessCd = QStringLiteral("12");
    } else if (gstrAppMode == u"OS") {
        gstrBindTransType = QStringLiteral("OS");
        gstrProcessCd = QStringLiteral("15");
    } else if (gstrAppMode == u"IS") {
        // The reinstatement's process code, as its preparation was registered.
        gstrBindTransType = QStringLiteral("IS");
        gstrProcessCd = QStringLiteral("15");
    }
    gstrProcessFlag = QStringLiteral("N");
    gstrProcessDesc = GetMessageText(1674);

    QString instance;
    const bool posted = InsertClientServerRequest(
        TrimBlanks(gstrRefNo), gstrWipIterNo, QStringLiteral("B"), instance, QStringLiteral("N"), gstrAppMode,
        gstrEnsureUserID, QString(), QStringLiteral("A "), gstrBindTransType, gstrPolicyNo, glCertNo, glEndorNo,
        gstrRenewalCertNo, gstrProcessCd, gstrProcessFlag, gstrProcessDesc);
    if (posted) SQL_FlushResults(giDBConn);
    else WriteTraceLine("QueueBindRequest: the bind request of WIP " + TrimBlanks(gstrRefNo) + " was not posted");
    forms::setMousePointer(forms::vbDefault);
    return posted;
}

namespace {

// The session values the print selection's hand-over copies into the globals, kept to be given
// back: the code after the selection goes on under its own WIP, transaction type and login.
struct HandedOverGlobals {
    // The initialisers read the globals at construction, so creating the object takes the
    // snapshot. A global added here also needs its line in restore().
    QString policyNo = gstrPolicyNo, refNo = gstrRefNo, wipIterNo = gstrWipIterNo;
    QString policyIssOffCd = gstrPolicyIssOffCd, renewalCertNo = gstrRenewalCertNo;
    qint32 certNo = glCertNo, endorNo = glEndorNo;
    QString productCd = gstrProductCd, appMode = gstrAppMode, majorlineCd = gstrMajorlineCd;
    QString serverName = gstrServerName, database = gstrDatabase, loginId = gstrLoginID;
    QString refGroupCd = gstrRefGroupCd, languageId = gstrLanguageID;
    QString reviewList = gstrReviewlist;

    void restore() const {
        gstrPolicyNo = policyNo;
        gstrRefNo = refNo;
        gstrWipIterNo = wipIterNo;
        gstrPolicyIssOffCd = policyIssOffCd;
        gstrRenewalCertNo = renewalCertNo;
        glCertNo = certNo;
        glEndorNo = endorNo;
        gstrProductCd = productCd;
        gstrAppMode = appMode;
        gstrMajorlineCd = majorlineCd;
        gstrServerName = serverName;
        gstrDatabase = database;
        gstrLoginID = loginId;
        gstrRefGroupCd = refGroupCd;
        gstrLanguageID = languageId;
        gstrReviewlist = reviewList;
    }
};

}  // namespace

bool ShowPrintDocSelect() {
    const QString selection = QStringLiteral("ShowPrintDocSelect");
    if (!forms::isScreenRegistered(selection)) return true;
    // Must be constructed before the screen opens, or it would keep the handed-over values.
    // restore() is an explicit call, so a return added in between would need it too.
    const HandedOverGlobals kept;
    ShowModalScreen(selection);
    // gstrReturnStatus stays the selection's.
    kept.restore();
    return true;
}

bool AddToPrintQueue(const QString& documentCd, const QString& wipNo, const QVariant& printDate, qint16 number) {
    // The Windows default printer entry has the form name,driver,port: "Office,winspool,Ne00:"
    // gives "Office". Without a comma, as when the entry is absent, the printer name is left
    // empty.
    const QString device = winapi::GetProfileString(QStringLiteral("windows"), QStringLiteral("device"), QString());
    const qsizetype comma = device.indexOf(u',');
    const QString printer = comma < 0 ? QString() : device.left(comma);
    // Only a QDateTime goes through DateToText; other variants give their own text, and an empty
    // variant gives an empty string.
    const QString dateText = printDate.metaType().id() == QMetaType::QDateTime
                                 ? DateToText(printDate.toDateTime())
                                 : printDate.toString();
    const QString text = "exec cl_cr_InsertTprintQueue " + SQL_FormatValue(wipNo, 1) + ", " +
                         SQL_FormatValue(gstrWipIterNo, 1) + ", " + SQL_FormatValue(gstrPolicyIssOffCd, 1) + ", " +
                         QString::number(number) + ", " + SQL_FormatValue(documentCd, 1) + ", " +
                         SQL_FormatValue(printer, 1) + ", " + SQL_FormatValue(dateText, 4);
    return SendCommandAccepted(text);
}

}  // namespace koru
