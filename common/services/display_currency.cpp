#include "common/services/display_currency.h"

#include "common/globals.h"
#include "common/text/dates.h"
#include "platform/gateways/gateways.h"

namespace koru {

qint32 ConnectDisplayCurrencyConverter() {
    if (gobjCurrencyConv) return 0;
    gobjCurrencyConv = std::make_shared<gateways::CurrencyConversion>();
    return gobjCurrencyConv->ConnectConversion(gstrMainServer, gstrMainDatabase, gstrMainUser, gstrMainPassword);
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

}  // namespace koru
