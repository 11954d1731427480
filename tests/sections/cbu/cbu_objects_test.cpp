// The CBU section's objects: packages and persons in grid order, the removed ones kept with their
// numbers for the save, and the limits summed exactly.
#include "sections/cbu/cbu_objects.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// The default number -1 is that of a package not stored yet. The amount must be text that
// Currency::parse accepts, as its result is dereferenced unchecked.
CbuPkg pkg(const char* type, qint16 number = -1, const char* lol = "0") {
    auto p = std::make_shared<clsCHNCBUPkg>();
    p->pkgTypeCd = QString::fromLatin1(type);
    p->pkgNo = number;
    p->LOL = *Currency::parse(QString::fromLatin1(lol));
    return p;
}

// Joins the type codes in list order, so "AC" tells both which packages are there and their order.
// Positions run from 1 up to and including the size.
QString types(const clsCHNCBU& cbu, bool removed) {
    QString out;
    const int n = removed ? cbu.getDelColPkgSize() : cbu.getColPkgSize();
    for (int i = 1; i <= n; ++i) out += (removed ? cbu.getDelPkg(i) : cbu.getPkg(i))->pkgTypeCd;
    return out;
}

TEST(CbuObjectsTest, ANewSectionIsEmptyAndSumsToNothing) {
    const clsCHNCBU cbu;
    EXPECT_EQ(cbu.getColPkgSize() + cbu.getDelColPkgSize() + cbu.getColPerSize() + cbu.getDelColPerSize(), 0);
    EXPECT_EQ(cbu.sumLOL(), Currency());
    EXPECT_EQ(cbu.sumWklyLOL(), Currency());
    EXPECT_TRUE(cbu.getSectObj().constructionCd.isEmpty() && cbu.getSectObj().hazardGradeCd.isEmpty());
    EXPECT_EQ(cbu.getSectObj().wklyIndemnityPd + cbu.getSectObj().rentalIndemnityPd, 0);
    // A new package and a new person start at -1, so a number from the table can be told from
    // none.
    EXPECT_EQ(clsCHNCBUPkg().pkgNo, -1);
    EXPECT_EQ(clsCHNCBUPer().breakdownNo, -1);
}

TEST(CbuObjectsTest, RemovedPackagesMoveOutInOrderKeepingTheirNumbers) {
    const struct {
        const char* name;
        // Positions apply to the list as it stands at that moment: {1, 1} removes A, then B, which
        // has moved up to 1. The removed list keeps the order of removal, so {3, 2, 1} gives
        // "CBA".
        std::vector<int> removals;
        const char* current;
        const char* removed;
    } cases[] = {
        {"the second of three", {2}, "AC", "B"},
        {"the first twice", {1, 1}, "C", "AB"},
        {"all from the end", {3, 2, 1}, "", "CBA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsCHNCBU cbu;
        cbu.addPkg(pkg("A", 1, "1000.10"));
        cbu.addPkg(pkg("B", 2, "2000.25"));
        cbu.addPkg(pkg("C", -1, "5"));
        for (int position : c.removals) cbu.delPkg(position);
        EXPECT_EQ(types(cbu, false), QLatin1String(c.current));
        EXPECT_EQ(types(cbu, true), QLatin1String(c.removed));
        for (int i = 1; i <= cbu.getDelColPkgSize(); ++i) {
            const CbuPkg p = cbu.getDelPkg(i);
            // The number must still belong to its package after the move: 1 for A, 2 for B, and -1
            // for C, which never had one.
            EXPECT_EQ(p->pkgNo, p->pkgTypeCd == u"A" ? 1 : p->pkgTypeCd == u"B" ? 2 : -1);
        }
    }
}

TEST(CbuObjectsTest, TheSumsCountTheCurrentPackagesExactlyAndShareTheirObjects) {
    clsCHNCBU cbu;
    cbu.addPkg(pkg("A", 1, "1000.10"));
    cbu.addPkg(pkg("B", 2, "2000.25"));
    // 1000.10 + 2000.25 has to be exactly 3000.35; the comparison allows no rounding difference.
    EXPECT_EQ(cbu.sumLOL(), *Currency::parse("3000.35"));
    // A package got from the list is the one in it.
    cbu.getPkg(2)->wklyLOL = *Currency::parse("0.01");
    cbu.getPkg(1)->wklyLOL = *Currency::parse("0.02");
    EXPECT_EQ(cbu.sumWklyLOL(), *Currency::parse("0.03"));
    // C's 7 enters the sum and leaves it with the removal, so the total is 3000.35 again while C
    // waits in the removed list, still at -1.
    cbu.addPkg(pkg("C", -1, "7"));
    cbu.delPkg(3);
    EXPECT_EQ(cbu.sumLOL(), *Currency::parse("3000.35"));
    EXPECT_EQ(cbu.getDelPkg(1)->pkgNo, -1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
