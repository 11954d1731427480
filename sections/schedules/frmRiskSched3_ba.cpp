#include "sections/schedules/frmRiskSched3_ba.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/editgrid.h"
#include "platform/forms/msgbox.h"
#include "sections/schedules/frmRiskSched3.h"

namespace koru::frmRiskSched3_ba {

namespace {

constexpr qint32 kMsgNotAnAmount = 2632;

// The product type of the policy in work, upper-cased; empty when the call failed or found none.
QString productType() {
    SP_Begin(QStringLiteral("CL_CHN_GET_PRODUCT_TYPE"));
    SP_AddParam(gstrProductCd);
    SP_AddParam(gstrRefGroupCd);
    SP_AddParam(qint16(gstrLanguageID.trimmed().toShort()));
    QVector<QStringList> rows;
    if (!ReadProcedureRows(&rows) || rows.isEmpty()) return QString();
    return rows.last().value(0).trimmed().toUpper();
}

}  // namespace

bool frmRiskSched3_cmdOK_Click_Before(frmRiskSched3& s) {
    if (productType() != u"CBU") return true;
    const std::optional<Currency> amount = AmountOf(s.txtRemarks->toPlainText().trimmed());
    if (!amount) {
        forms::MsgBox(GetMessageText(kMsgNotAnAmount), forms::vbCritical, gstrAppTitle);
        return false;
    }
    s.txtRemarks->setPlainText(FormatNumberPattern(*amount, QStringLiteral("##,##0.00")));
    return true;
}

}  // namespace koru::frmRiskSched3_ba
