/*
 * Turns text into percentages for single tax lines and searches, sums and filters the ordered list
 * of them. Both text setters pass through readPct, so text that is no number throws before the
 * line's old percentage is touched.
 */
#include "premium/clsCHNTax.h"

#include "common/text/numtext.h"
#include "platform/forms/runtime_error.h"

namespace koru {

namespace {

Currency readPct(const std::optional<Currency>& pct) {
    if (!pct) throw RuntimeError(13, QStringLiteral("Type mismatch"));
    return *pct;
}

}  // namespace

void clsCHNTax::setTaxCharge(const QString& text) { sngTaxCharge = readPct(AmountOf(text)); }

void clsCHNTax::setServerTaxCharge(const QString& text) { sngTaxCharge = readPct(ServerAmountOf(text)); }

TaxPtr clsCHNTaxes::GetTax(int position) const {
    if (position < 1 || position > lines_.size()) return nullptr;
    return lines_[position - 1];
}

Currency clsCHNTaxes::GetTaxTotal() const {
    Currency total;
    for (const TaxPtr& t : lines_) total += t->TaxCharge();
    return total;
}

// Nullopt separates a group without lines from one whose lines add up to 0; lines of 1 and 2 give
// 3.
std::optional<Currency> clsCHNTaxes::GetTotal(qint16 group) const {
    std::optional<Currency> total;
    for (const TaxPtr& t : lines_)
        if (t->mnTaxExemptGrp == group) total = total.value_or(Currency()) + t->TaxCharge();
    return total;
}

// The other groups' lines leave this list, so a group without lines empties it.
void clsCHNTaxes::RetainGroup(qint16 group) {
    QVector<TaxPtr> kept;
    for (const TaxPtr& t : lines_)
        if (t->mnTaxExemptGrp == group) kept.append(t);
    lines_ = kept;
}

}  // namespace koru
