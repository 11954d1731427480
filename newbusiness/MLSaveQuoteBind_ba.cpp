/*
 * Asks and checks what must be settled before the Save/Quote/Bind commands run; a false answer
 * means the command should not go on. The issue hook asks its question first and then, for new
 * business and renewals, has the server check the quote's validity. Accept Now shares that path
 * after clearing the review code.
 */
#include "newbusiness/MLSaveQuoteBind_ba.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/services/bindprint.h"
#include "common/ui/open_screen.h"
#include "newbusiness/warning_box.h"
#include "platform/forms/msgbox.h"

namespace koru::MLSaveQuoteBind_ba {

namespace {

constexpr qint32 kMsgIssueQuestion = 12004;
constexpr qint32 kMsgQuoteExpired = 12017;
constexpr qint32 kMsgRenewalQuoteExpired = 12109;
constexpr qint32 kMsgTermOverAYear = 12171;
constexpr qint32 kMsgValidityNotChecked = 20673;

}  // namespace

bool cmdIssue_Click_Before() {
    QString question;
    if (gstrAppMode == u"NS" && gbIsCBUProduct) {
        SP_Begin(QStringLiteral("CL_CHN_IS_CBU_POLTERM_1YR"));
        SP_AddParam(gstrRefNo);
        SP_AddParam(gstrWipIterNo);
        QVector<QStringList> rows;
        if (ReadProcedureRows(&rows))
            for (const QStringList& row : rows)
                if (TrimBlanks(row.value(0)) == u"Y")
                    question = GetMessageText(kMsgTermOverAYear) + u' ' + GetMessageText(kMsgIssueQuestion);
    }
    if (question.isEmpty()) question = GetMessageText(kMsgIssueQuestion);
    if (forms::MsgBox(question, forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbNo) return false;

    // The first letter decides: "NS" gives N and "RS" gives R, while "ES" skips the validity check
    // and passes on the user's Yes alone.
    const QString kind = gstrAppMode.left(1).toUpper();
    if (kind != u"N" && kind != u"R") return true;
    QVector<QStringList> rows;
    if (!ReadAcceptedCommandRows("exec CL_CHN_CHECK_QUOTE_VALIDITY " + QuotedText(gstrRefNo.leftJustified(10)) + ", " +
                                     QuotedText(gstrWipIterNo.leftJustified(2)),
                                 &rows)) {
        // A check that did not run never lets an expired quote through.
        sayWarning(kMsgValidityNotChecked);
        return false;
    }
    // Only "N" in the last row stops the issue; an accepted check without rows lets it pass.
    if (rows.isEmpty() || TrimBlanks(rows.last().value(0)) != u"N") return true;
    sayWarning(kind == u"N" ? kMsgQuoteExpired : kMsgRenewalQuoteExpired);
    return false;
}

bool AskFirst(qint32 question) {
    return forms::MsgBox(GetMessageText(question), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbYes;
}

bool cmdConvert_Click_Before() {
    gbResumeWip = true;
    gbConvertedQuote = true;
    return true;
}

bool ShowPrintDocSelect_After() {
    ShowPrintDocSelect();
    return true;
}

bool cmdAcceptNow_Click_Before() {
    // AssignPolicyNumberOnIssue tests this code for "RS": a filled one only changes the record
    // type, an empty one leads to the bind and printing.
    gstrRenewalReviewCd.clear();
    return cmdIssue_Click_Before();
}

}  // namespace koru::MLSaveQuoteBind_ba
