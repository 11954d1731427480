/*
 * Reads the certificate import rows of the WIP in gstrRefNo and carries their tax id, master
 * policy, currency and premium to the caller, the session and the server. The apply and mark
 * functions share one row read and send their command only when a row's fourth cell equals
 * kImportedIntoWip. In both, an exception ends as False.
 */
#include "common/services/bankcert.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/numtext.h"

#include <exception>

namespace koru {

namespace {

QVector<QStringList> importRows() {
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_chl_TImpCert_prs 0, " + QuotedText(gstrRefNo), &rows);
    return rows;
}

}  // namespace

bool GetImportedCertificateForWip(QString& taxId, QString& masterPolicyNo) {
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_chl_tImpCert_Wip_prs " + QuotedText(gstrRefNo), &rows);
    for (const QStringList& r : rows) {
        // Later rows overwrite earlier ones, so the last row's values are returned; without rows
        // both outputs stay as the caller passed them.
        taxId = TrimBlanks(r.value(0));
        masterPolicyNo = TrimBlanks(r.value(1));
    }
    return !rows.isEmpty();
}

bool ApplyImportedCertificateToWip(const QString& /*clientId*/) {
    try {
        bool imported = false;
        QString premium;
        for (const QStringList& r : importRows()) {
            if (TrimBlanks(r.value(3)) != kImportedIntoWip) continue;
            imported = true;
            // The cell is compared as a number, so "1" and "1.00" both set the currency; blank or
            // non-numeric text reads as 0.
            if (TrimBlanks(r.value(17)).toDouble() == 1) gstrPolDetCurrencyCd = QStringLiteral("163");
            premium = TrimBlanks(r.value(19));
        }
        // A blank premium would overwrite the WIP's premium with 0.
        if (imported && !premium.isEmpty())
            return SendCommandAccepted("exec cl_chl_TImpCert_PremiumUpdate " + QuotedText(gstrRefNo) + ", " +
                                       SQL_FormatValue(premium, 2));
        // Having nothing to apply counts as success.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool MarkImportedCertificateInWork() {
    try {
        bool imported = false;
        for (const QStringList& r : importRows())
            if (TrimBlanks(r.value(3)) == kImportedIntoWip) imported = true;
        if (imported)
            return SendCommandAccepted("exec koru_cr_timpcert_chl_inwork_pru " + SQL_FormatValue(gstrRefNo, 1) +
                                       ", " + SQL_FormatValue(gstrWipIterNo, 1));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace koru
