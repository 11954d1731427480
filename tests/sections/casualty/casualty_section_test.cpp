// The casualty section model: totals worked out anew from the rows, exact to the ten-thousandth;
// removed rows kept with their ids for the save's deletes; an index outside a list is an error.
#include "platform/forms/runtime_error.h"
#include "sections/casualty/casualty_section.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

CasDtl detail(qint32 id, const char* premium) {
    auto d = std::make_shared<clsCHNCasDtl>();
    d->detailID = id;
    d->premAmt = Currency::parse(QString::fromLatin1(premium)).value();
    return d;
}

CasOcc occupation(double employees, const char* payroll, const char* premium) {
    auto o = std::make_shared<clsCHNCasOcc>();
    o->empCnt = employees;
    o->payrollAmt = Currency::parse(QString::fromLatin1(payroll)).value();
    o->premAmt = Currency::parse(QString::fromLatin1(premium)).value();
    return o;
}

TEST(CasualtySectionTest, TotalsAddTheRowsOfTheirListExactly) {
    clsCHNCasSect sect;
    EXPECT_EQ(sect.sumUpPremium(2), Currency());
    EXPECT_EQ(sect.sumUpEmployees(), 0.0);
    sect.addDtl(detail(-1, "0.10"));
    sect.addDtl(detail(-1, "0.20"));
    sect.addOcc(occupation(2.5, "1000.50", "7"));
    sect.addOcc(occupation(3, "2000.25", "8"));
    EXPECT_EQ(sect.sumUpEmployees(), 5.5);
    EXPECT_EQ(sect.sumUpPayroll(), Currency::parse("3000.75").value());
    const struct { qint16 mode; const char* total; } cases[] = {{1, "15"}, {2, "0.30"}, {0, "0.30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(sect.sumUpPremium(c.mode), Currency::parse(QString::fromLatin1(c.total)).value());
        // Asked again, the same: nothing carries over from the last call.
        EXPECT_EQ(sect.sumUpPremium(c.mode), Currency::parse(QString::fromLatin1(c.total)).value());
    }
}

TEST(CasualtySectionTest, APremiumTotalPastTheRangeIsAnOverflowNotAWrap) {
    clsCHNCasSect sect;
    sect.addDtl(detail(-1, "900000000000000"));
    sect.addDtl(detail(-1, "900000000000000"));
    EXPECT_THROW(sect.sumUpPremium(2), CurrencyOverflow);
}

TEST(CasualtySectionTest, RemovedRowsMoveToTheDeletedListWithTheirIdsAndTheOthersMoveUp) {
    clsCHNCasSect sect;
    const CasDtl first = detail(7, "1"), second = detail(8, "2"), third = detail(9, "3");
    for (const CasDtl& d : {first, second, third}) sect.addDtl(d);
    sect.removeDtl(1);
    ASSERT_EQ(sect.detailObjCount(), 2);
    EXPECT_EQ(sect.getDtlObjAt(1), second);
    EXPECT_EQ(sect.getDtlObjAt(2), third);
    ASSERT_EQ(sect.deletedDtlObjCount(), 1);
    EXPECT_EQ(sect.getDeletedDtlObjAt(1)->detailID, 7);
    // A row added and removed on the same visit goes with the id of a row never stored.
    sect.addDtl(std::make_shared<clsCHNCasDtl>());
    sect.removeDtl(3);
    EXPECT_EQ(sect.getDeletedDtlObjAt(2)->detailID, -1);
    EXPECT_EQ(sect.sumUpPremium(2), Currency::fromWhole(5));

    sect.addOcc(occupation(1, "1", "1"));
    sect.removeOcc(1);
    EXPECT_EQ(sect.occupationObjCount(), 0);
    EXPECT_EQ(sect.getDeletedOccObjAt(1)->occupationID, -1);
}

TEST(CasualtySectionTest, AnIndexOutsideItsListIsAnError) {
    clsCHNCasSect sect;
    sect.addDtl(detail(1, "1"));
    for (int index : {0, 2, -1}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(sect.getDtlObjAt(index), RuntimeError);
        EXPECT_THROW(sect.removeDtl(index), RuntimeError);
    }
    EXPECT_THROW(sect.getOccObjAt(1), RuntimeError);
    EXPECT_THROW(sect.getDeletedDtlObjAt(1), RuntimeError);
    EXPECT_THROW(sect.removeOcc(1), RuntimeError);
    EXPECT_EQ(sect.detailObjCount(), 1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
