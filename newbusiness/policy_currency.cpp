#include "newbusiness/policy_currency.h"

#include "common/globals.h"

namespace koru {

namespace {

std::function<QString()>& seam() {
    static std::function<QString()> answer;
    return answer;
}

}  // namespace

QString PolicyDetailCurrency() {
    if (seam()) return seam()().trimmed();
    const QString chosen = gstrPolDetCurrencyCd.trimmed();
    return chosen.isEmpty() ? gstrCurrencyCd.trimmed() : chosen;
}

void setPolicyDetailCurrencySeam(std::function<QString()> answer) { seam() = std::move(answer); }

}  // namespace koru
