#include "newbusiness/policy_currency.h"

#include "common/globals.h"
#include "common/text/numtext.h"
#include "newbusiness/GInfoSaveRecord_cr.h"

namespace koru {

namespace {

std::function<QString()>& seam() {
    static std::function<QString()> answer;
    return answer;
}

}  // namespace

QString PolicyDetailCurrency() {
    if (seam()) return seam()().trimmed();
    // What loading the policy details screen does to the codes: each blank one takes its default.
    GInfoML_cr::DefaultPolicyDetailCodes();
    if (TrimBlanks(gstrPolDetSubmissionNo).isEmpty()) gstrPolDetSubmissionNo = gstrSubmissionNo;
    const QString chosen = gstrPolDetCurrencyCd.trimmed();
    return chosen.isEmpty() ? gstrCurrencyCd.trimmed() : chosen;
}

void setPolicyDetailCurrencySeam(std::function<QString()> answer) { seam() = std::move(answer); }

QString PolicyDetailCurrencyDescription(const QString& code) {
    const QString named = gstrPolDetCurrencyCd.trimmed();
    return !named.isEmpty() && named == code.trimmed() ? gstrPolDetCurrencyDesc.trimmed() : QString();
}

}  // namespace koru
