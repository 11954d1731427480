#pragma once
// The tax lines of the tax screen: one line (type, description, percentage and the exemption
// group it was loaded for) and the ordered collection of the lines on show, which picks the
// cheapest group. Percentages are exact decimals.

#include "money/currency.h"

#include <QString>
#include <QVector>

#include <memory>
#include <optional>

namespace koru {

class clsCHNTax {
public:
    // 0 the standard charges; 1, 2 or 3 those of that exemption position.
    qint16 mnTaxExemptGrp = 0;

    QString TaxType() const { return strTaxType; }
    void setTaxType(const QString& type) { strTaxType = type; }
    QString TaxDescription() const { return strTaxDesc; }
    void setTaxDescription(const QString& text) { strTaxDesc = text; }
    Currency TaxCharge() const { return sngTaxCharge; }
    void setTaxCharge(Currency pct) { sngTaxCharge = pct; }
    // A text that is no number raises RuntimeError 13 (type mismatch).
    void setTaxCharge(const QString& text);
    // The same from a result column, in the server's form.
    void setServerTaxCharge(const QString& text);

private:
    QString strTaxType, strTaxDesc;
    Currency sngTaxCharge;
};

using TaxPtr = std::shared_ptr<clsCHNTax>;

class clsCHNTaxes {
public:
    void Add(TaxPtr line) { lines_.append(std::move(line)); }
    // The line at a position from 1; none out of range.
    TaxPtr GetTax(int position) const;
    Currency GetTaxTotal() const;
    qint16 Count() const { return qint16(lines_.size()); }
    // The sum of the percentages of the group's lines; none when the group has no line.
    std::optional<Currency> GetTotal(qint16 group) const;
    // Keeps only the lines of the group, in their order.
    void RetainGroup(qint16 group);

private:
    QVector<TaxPtr> lines_;
};

}  // namespace koru
