/*
 * Checks that the display line joins the product's five texts with five blanks between each pair
 * and trims none of them.
 */
#include "worksheet/product_summary.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(ProductSummary, DisplayLineKeepsEveryTextAsItIs) {
    clsCHNProduct empty;
    // Five empty texts leave only the four gaps, 4 x 5 = 20 blanks.
    EXPECT_EQ(empty.concatProdInfo(), QString(20, u' '));

    clsCHNProduct p;
    p.setProductCode(QStringLiteral("PRP01"));
    p.setProductName(QStringLiteral("Property "));  // its own blank stays: six before the code
    p.setProductType(QStringLiteral("PROP"));
    p.setProdEffDate(QStringLiteral("01/01/2010"));
    p.setEffInsurTime(QStringLiteral("12:00AM"));
    EXPECT_EQ(p.concatProdInfo(), QStringLiteral("Property      PRP01     PROP     01/01/2010     12:00AM"));
    EXPECT_EQ(p.productName(), QStringLiteral("Property "));
}

}  // namespace
}  // namespace koru::test
