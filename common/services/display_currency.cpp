/*
 * Converts amounts from the policy currency to the display currency through one converter kept for
 * the session in gobjCurrencyConv. The block function cuts a list into calls of the single-call
 * function, which gets the converter connected and then takes the currency codes and rate date
 * from globals. A code other than 0 stops the work at once and goes back to the caller unchanged.
 */
#include "common/services/display_currency.h"

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "platform/gateways/gateways.h"

#include <algorithm>

namespace koru {

qint32 ConnectDisplayCurrencyConverter() {
    if (gobjCurrencyConv) return 0;
    // A connection of the command layer, which signs on as the session did: the component gets
    // no password.
    qint16 conn = 0;
    // No converter object exists yet at this point, so after a failed connection the next call
    // tries again.
    if (OpenAdditionalConnection(conn) == 0) return gateways::CurrencyConversion::kServerNotReached;
    gobjCurrencyConv = std::make_shared<gateways::CurrencyConversion>();
    return gobjCurrencyConv->ConnectConversion(gcolSqlConnections.value(QString::number(conn)));
}

QString DisplayCurrencyRateDate() {
    const QString proposal = gstrConvProposalDt.trimmed();
    return FormatDateMDY(IsDate(proposal) ? proposal : gstrConvInceptDt.trimmed());
}

qint32 ConvertToDisplayCurrency(qint32 count, const std::vector<Currency>& amounts, std::vector<Currency>& converted) {
    const qint32 rc = ConnectDisplayCurrencyConverter();
    if (rc != 0) return rc;
    ExchangeRate rateUsed;
    return gobjCurrencyConv->ConvertAmounts(gstrPolCurCd, gstrDispCurCd, DisplayCurrencyRateDate(), QString(), count,
                                            amounts, converted, rateUsed, 2);
}

qint32 ConvertToDisplayCurrencyInBlocks(const std::vector<Currency>& amounts, std::vector<Currency>& converted) {
    std::vector<Currency> out(amounts.size());
    size_t s = 0;
    for (;;) {
        // The subtraction can't wrap below zero because the loop ends once s reaches the size. 45
        // amounts give counts of 30 and 15.
        const size_t count = std::min(amounts.size() - s, size_t(kDisplayCurrencyBlock));
        // Both buffers are new for each pass, so a short last block carries no amounts or results
        // over from the block before.
        std::vector<Currency> from(kDisplayCurrencyBlock + 1), to(kDisplayCurrencyBlock + 1);
        std::copy(amounts.begin() + qsizetype(s), amounts.begin() + qsizetype(s + count), from.begin());
        const qint32 rc = ConvertToDisplayCurrency(qint32(count), from, to);
        if (rc != 0) return rc;
        std::copy(to.begin(), to.begin() + qsizetype(count), out.begin() + qsizetype(s));
        s += count;
        // A full block with nothing after it ends here too: 30 amounts are one call.
        if (s >= amounts.size()) break;
    }
    // Assigned after the last read of amounts, so a caller may pass the same vector for both.
    converted = std::move(out);
    return 0;
}

}  // namespace koru
