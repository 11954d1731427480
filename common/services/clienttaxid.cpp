/*
 * Looks up a client's tax id by client number and the reverse through stored procedures keyed by
 * the globals gstrRefGroupCd and gstrPolicyIssOffCd, so both must be set first.
 */
#include "common/services/clienttaxid.h"

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/numtext.h"

namespace koru {

QString RightAlignRUT(const QString& taxId) {
    const QString t = TrimBlanks(taxId);
    if (t.size() > 10) return taxId;
    QString out(10, u' ');
    int slot = 9;
    // Fills from the right and skips inner blanks: "12 345-6" becomes three blanks and "12345-6".
    // The length check above keeps slot from passing 0.
    for (qsizetype i = t.size() - 1; i >= 0; --i)
        if (t[i] != u' ') out[slot--] = t[i];
    return out;
}

QString GetClientRUTNo(const QString& clientId) {
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_cr_select_client " + QuotedText(gstrRefGroupCd) + ", " + QuotedText(gstrPolicyIssOffCd) +
                        ", " + QuotedText(TrimBlanks(clientId)),
                    &rows);
    QString answer;
    // The last row wins; without rows the answer stays empty, not ten blanks.
    for (const QStringList& r : rows) answer = RightAlignRUT(r.value(7));
    return answer;
}

QString GetClientNoByRUT(const QString& taxId) {
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_chl_tclient_rut_prs " + QuotedText(gstrRefGroupCd) + ", " +
                        QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(TrimBlanks(taxId)),
                    &rows);
    return rows.isEmpty() ? QString() : rows.last().value(0);
}

}  // namespace koru
