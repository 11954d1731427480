/*
 * Builds a product's one-line listing; empty fields still keep their five-blank gaps.
 */
#include "worksheet/product_summary.h"

namespace koru {

QString clsCHNProduct::concatProdInfo() const {
    const QString gap(5, u' ');
    return productName_ + gap + productCode_ + gap + productType_ + gap + prodEffDate_ + gap + effInsurTime_;
}

}  // namespace koru
