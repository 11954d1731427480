// The producers of the policy in work: the collection's order, what it refuses and its totals.
#include "newbusiness/policy_producers.h"
#include "tests/worksheet/money.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace koru::test {
namespace KORU_FILE_NS {

// In these tests types 1 to 3 are main producers, 4 is a supervisor and 5 a related producer; main
// names the producer that a 4 or 5 belongs to. The result is a shared object, so a test can go on
// changing it after adding it.
ProducerPtr producer(const QString& code, qint32 type, qint32 group, const QString& main = {}, float comm = 0,
                     float share = 0) {
    auto p = std::make_shared<clsCHNProducer>();
    p->setProducerCode(code);
    p->setProducerType(type);
    p->setGroup(group);
    p->setMainProducer(main);
    p->setCommission(Exact(comm));
    p->setShareProd(Exact(share));
    return p;
}

// Gives the codes in collection order, so one comparison checks both which producers stand and
// where.
QStringList codes(const clsCHNProducers& c) {
    QStringList out;
    for (const ProducerPtr& p : c.GetAllProducers()) out << p->ProducerCode();
    return out;
}

TEST(PolicyProducers, AddKeepsTheSlotOrderAndRefusesWhatMayNotStand) {
    // A refused Add is seen by the code missing from the order. Group decides the slot, and the
    // related producer goes last whatever its group. Two empty codes do not count as duplicates,
    // and " X " equals its main producer "X" once trimmed. Group 0 or 4 is refused for types 1 and
    // 4, while the related producer R9 stands with group 0.
    const struct {
        const char* what;
        std::vector<ProducerPtr> adds;
        QStringList order;
    } cases[] = {
        {"slots then the related producer",
         {producer("P3", 3, 3), producer("P1", 1, 1), producer("R1", 5, 1, "P1"), producer("S1", 4, 1, "P1")},
         {"P1", "S1", "P3", "R1"}},
        {"a second related producer", {producer("P1", 1, 1), producer("R1", 5, 1, "P1"), producer("R2", 5, 1, "P1")},
         {"P1", "R1"}},
        {"a main producer's code again, also as a supervisor",
         {producer("P1", 1, 1), producer("P1", 2, 2), producer("P1", 4, 1, "P2")}, {"P1"}},
        {"a main producer with a supervisor's code", {producer("S1", 4, 1, "P1"), producer("S1", 2, 2)},
         {"S1", "S1"}},
        {"its own main producer", {producer(" X ", 4, 1, "X")}, {}},
        {"empty codes", {producer("", 1, 1, ""), producer("", 2, 2, "")}, {"", ""}},
        {"no slot", {producer("G0", 1, 0), producer("G4", 4, 4, "P1"), producer("R9", 5, 0, "P1")}, {"R9"}},
    };
    // A new collection for each case, so the codes and slots taken by one case cannot cause a
    // refusal in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clsCHNProducers all;
        for (const ProducerPtr& p : c.adds) all.Add(p);
        EXPECT_EQ(codes(all), c.order);
    }
}

TEST(PolicyProducers, LookupsAndRemovals) {
    clsCHNProducers all;
    // Added with R2 before P3 and S3, so the order expected below shows that Add sorts and does
    // not append.
    for (const ProducerPtr& p : {producer("P1", 1, 1), producer("S1", 4, 1, "P1"), producer("P2", 2, 2),
                                 producer("S2", 4, 2, "P2"), producer("R2", 5, 2, "P2"), producer("P3", 3, 3),
                                 producer("S3", 4, 3, "P1")})
        all.Add(p);
    EXPECT_EQ(codes(all), (QStringList{"P1", "S1", "P2", "S2", "P3", "S3", "R2"}));
    // Positions count from 1: with seven producers, 0 and 8 both give null, and position 3 is P2.
    EXPECT_EQ(all.GetProducer(0), nullptr);
    EXPECT_EQ(all.GetProducer(all.Count() + 1), nullptr);
    EXPECT_EQ(all.GetProducer(3)->ProducerCode(), "P2");
    // Three supervisors stand here; the first in collection order is the one returned.
    EXPECT_EQ(all.GetProducerByType(4)->ProducerCode(), "S1");
    // The code asked for is trimmed before the comparison. A supervisor's code does not count as
    // existing, which agrees with Add letting a main producer carry the same code.
    EXPECT_TRUE(all.IsExisting(" P3 "));
    EXPECT_FALSE(all.IsExisting("S1"));
    EXPECT_FALSE(all.IsExisting(""));
    // Finds what belongs to P2, supervisor and related producer alike, without P2 itself.
    EXPECT_EQ(codes(*all.GetRelatedProducers(*all.GetProducer(3))), (QStringList{"S2", "R2"}));
    EXPECT_EQ(codes(*all.GetSupervisors("P1")), (QStringList{"S1", "S3"}));  // whatever the group
    EXPECT_EQ(codes(*all.GetAllRelatedProducer()), (QStringList{"S1", "S2", "S3", "R2"}));

    // The dependants of P1 in its own group go; S3 (group 3) stays.
    EXPECT_TRUE(all.RemoveRelatedProducer(*all.GetProducer(1)));
    // S1 is gone, but P1 itself stays: the call removes the dependants and not the producer passed
    // in.
    EXPECT_EQ(codes(all), (QStringList{"P1", "P2", "S2", "P3", "S3", "R2"}));
    // Removing the type 2 producer takes its dependants along: P2 goes, and S2 and R2 with it. S3
    // stays because its main producer is P1.
    all.RemoveProducerByType(2);
    EXPECT_EQ(codes(all), (QStringList{"P1", "P3", "S3"}));
    // Three are left, so 0 and 4 lie just outside the range 1 to 3; both are refused and change
    // nothing.
    EXPECT_FALSE(all.Remove(0));
    EXPECT_FALSE(all.Remove(4));
    // Takes P3 alone. S3 shares its group 3 but names P1 as main producer, so it stays.
    EXPECT_TRUE(all.Remove(2));
    EXPECT_EQ(codes(all), (QStringList{"P1", "S3"}));
    EXPECT_EQ(all.GetAllProducers().size(), 2u);  // the live list

    // With the related producer gone a new one may come.
    clsCHNProducers again;
    again.Add(producer("P1", 1, 1));
    again.Add(producer("R1", 5, 1, "P1"));
    // R1 is a dependant of P1 in group 1, so this call frees the single place for a related
    // producer; without it R2 would be refused.
    again.RemoveRelatedProducer(*again.GetProducer(1));
    again.Add(producer("R2", 5, 1, "P1"));
    EXPECT_EQ(codes(again), (QStringList{"P1", "R2"}));
}

TEST(PolicyProducers, TotalsCompareWithAHundredExactly) {
    // Totals are whole hundredths: shares of 33.33, 33.33 and 33.34 give 3333 + 3333 + 3334 =
    // 10000. With a supervisor, commission is 10 + 5 = 1500 hundredths, while the share stays at
    // the main producer's 100.
    const struct {
        const char* what;
        std::vector<ProducerPtr> adds;
        qint64 commission, share;  // hundredths
        // Kept apart from the commission total, because a supervisor's rate does not count here:
        // in the third case the total is 500 and the answer is still true.
        bool zeroCommission;
    } cases[] = {
        {"thirds of the share",
         {producer("A", 1, 1, "", 0, 33.33f), producer("B", 2, 2, "", 0, 33.33f), producer("C", 3, 3, "", 0, 33.34f)},
         0, 10000, true},
        {"supervisors' commission counts, their copied share does not",
         {producer("A", 1, 1, "", 10, 100), producer("S", 4, 1, "A", 5, 100)}, 1500, 10000, false},
        {"only a supervisor earns", {producer("A", 1, 1, "", 0, 100), producer("S", 4, 1, "A", 5, 100)}, 500, 10000,
         true},
        {"nothing", {}, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clsCHNProducers all;
        for (const ProducerPtr& p : c.adds) all.Add(p);
        EXPECT_EQ(all.CommissionTotalHundredths(), c.commission);
        EXPECT_EQ(all.ShareProdTotalHundredths(), c.share);
        EXPECT_EQ(all.GetShareProdTotal(), Currency::fromWhole(c.share) / 100) << "the sum is exact";
        EXPECT_EQ(all.IsZeroCommission(), c.zeroCommission);
    }
}

// Rates a float or a double sums wrong: the totals the grid shows and the save compares are exact.
TEST(PolicyProducers, TotalsAreExact) {
    // Rates are texts, so they reach the setters without passing through the float parameters of
    // producer(). Both lists of a case need the same length, as one index reads them together.
    const struct {
        const char* what;
        std::vector<const char*> commissions, shares;
        const char *commission, *share;
    } cases[] = {
        {"0.1 and 0.2", {"0.1", "0.2"}, {"0.1", "0.2"}, "0.3", "0.3"},
        {"shares single precision misses", {"0", "0", "0"}, {"0.01", "73.37", "26.62"}, "0", "100"},
        {"four decimals", {"33.3333", "33.3333", "33.3334"}, {"12.3456", "0.0001", "87.6543"}, "100", "100"},
        {"negative halves", {"-2.675", "2.675"}, {"-0.005", "0.005"}, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clsCHNProducers all;
        for (size_t i = 0; i < c.commissions.size(); ++i) {
            // The index gives type and group alike: P1 in slot 1, P2 in slot 2, P3 in slot 3. A
            // case can hold three rates at most, since a fourth would be type 4 in group 4, which
            // Add refuses.
            auto p = producer("P" + QString::number(i + 1), qint32(i + 1), qint32(i + 1));
            p->setCommission(Money(c.commissions[i]));
            p->setShareProd(Money(c.shares[i]));
            all.Add(p);
        }
        // Compared at full precision: 12.3456 + 0.0001 + 87.6543 is 100, although no single rate
        // fits into hundredths.
        EXPECT_EQ(all.GetCommissionTotal(), Money(c.commission));
        EXPECT_EQ(all.GetShareProdTotal(), Money(c.share));
    }
}

TEST(PolicyProducers, TextsAreKeptTrimmedAndObjectsShared) {
    // Code, name and override lose their outer spaces in the setters; the main producer is the
    // exception and comes back as " M ".
    auto p = producer("  P1 ", 1, 1, " M ");
    p->setProducerName("  Anna Ltd ");
    p->setOverride(" N ");
    EXPECT_EQ(p->ProducerCode(), "P1");
    EXPECT_EQ(p->ProducerName(), "Anna Ltd");
    EXPECT_EQ(p->Override(), "N");
    EXPECT_EQ(p->MainProducer(), " M ");
    clsCHNProducers all;
    p->setMainProducer("");
    all.Add(p);
    p->setCommission(Money("12.5"));  // a change after adding shows in the collection
    EXPECT_EQ(all.GetCommissionTotal(), Money("12.5"));
}

}  // namespace
}  // namespace koru::test
