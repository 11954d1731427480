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

}  // namespace koru
