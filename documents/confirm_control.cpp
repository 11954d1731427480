/*
 * Looks up the transaction's description by issuing office, reference and iteration number, then
 * sends one update keyed by the policy, certificate and endorsement numbers in the session
 * globals.
 */
#include "documents/confirm_control.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"

namespace koru {

void UpdateConfirmControl() {
    if (gstrPolicyNo.trimmed().isEmpty()) return;
    QVector<QStringList> rows;
    QString description;
    if (ReadCommandRows("exec koru_gr_rectype_prs " + SQL_FormatValue(gstrPolicyIssOffCd, 1) + ", " +
                            SQL_FormatValue(gstrRefNo, 1) + ", " + SQL_FormatValue(gstrWipIterNo, 1),
                        &rows) &&
        !rows.isEmpty())
        description = rows.first().value(0).trimmed();
    // Sent even when the lookup failed or found no row, with an empty description; the result is
    // not examined.
    SendCommand("exec koru_gr_tcontrol_priu " + SQL_FormatValue(gstrPolicyIssOffCd, 1) + ", " +
                SQL_FormatValue(gstrPolicyNo.trimmed(), 1) + ", " + QString::number(glCertNo) + ", " +
                SQL_FormatValue(gstrRenewalCertNo, 1) + ", " + QString::number(glEndorNo) + ", " +
                SQL_FormatValue(description, 1));
}

}  // namespace koru
