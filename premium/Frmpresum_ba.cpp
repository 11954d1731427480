/*
 * Runs ahead of the premium summary's own load and OK code: the load clears gfrmNext, and OK looks
 * for the policy's tax row before it lets the click go on.
 */
#include "premium/Frmpresum_ba.h"

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"

namespace koru::Frmpresum_ba {

namespace {
constexpr qint32 kMsgNoTaxRow = 12044;
}

bool frmPremiumSummary_Form_Load_Before() {
    gfrmNext.clear();
    return true;
}

bool frmPremiumSummary_cmdOK_Click_Before() {
    if (gstrAppMode == u"XS" || gstrAppMode == u"QS") return true;
    QVector<QStringList> rows;
    const QString text = "Execute CL_CHN_GET_TPOLCHG_TAX_EXEMP " + QuotedText(gstrPolicyNo) + ", " +
                         QString::number(glCertNo) + ", " + QuotedText(gstrRenewalCertNo) + ", " +
                         QString::number(glEndorNo) + ", " + QuotedText(gstrPolicyIssOffCd) + ", " +
                         QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo);
    // A failed read counts as a missing row, so both lead to the question; Yes returns true and No
    // returns false.
    if (ReadCommandRows(text, &rows) && !rows.isEmpty()) return true;
    return forms::MsgBox(GetMessageText(kMsgNoTaxRow), forms::vbYesNo | forms::vbQuestion, gstrDBAppName) ==
           forms::vbYes;
}

}  // namespace koru::Frmpresum_ba
