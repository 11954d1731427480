// What the user types prices the policy: the main road's new business with a rate of its own typed
// on the worksheet's coverage, rated and issued at that rate; and a small limit, charged the
// coverage's minimum premium.
#include "tests/scenarios/road_fixture.h"
#include "tests/worksheet/money.h"

namespace koru::test {
namespace KORU_FILE_NS {

class TypedRateScenario : public RoadScenario {
protected:
    static constexpr int kCoverageLine = 5;
    static constexpr int kRateColumn = 7;
    static constexpr int kPremiumColumn = 9;

    void toLimits(const QString& typed, const QString& shown) {
        ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
        ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo));
        ASSERT_NO_FATAL_FAILURE(nextToLocation());
        ASSERT_NO_FATAL_FAILURE(propertySection());
        ASSERT_NO_FATAL_FAILURE(limits(4, typed, shown));
    }
};

TEST_F(TypedRateScenario, ARateTypedOnTheCoverageIsTheRateThePolicyIsChargedAndIssuedAt) {
    ASSERT_NO_FATAL_FAILURE(toLimits(QStringLiteral("2000000"), QStringLiteral("2,000,000.00")));
    x.click(cell(kCoverageLine, kRateColumn));
    x.settle();
    x.type("0.2");
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return worksheetText(kCoverageLine, kRateColumn) == "0.2000"; }, 5000))
        << worksheetText(kCoverageLine, kRateColumn).toStdString() << " " << boxText().toStdString();
    // 2,000,000 at 0.2 %, and no word that a rate was put back.
    ASSERT_NO_FATAL_FAILURE(rate(QStringLiteral("4,000.00")));
    EXPECT_EQ(worksheetText(kCoverageLine, kRateColumn), "0.2000");
    EXPECT_EQ(worksheetText(kCoverageLine, kPremiumColumn), "4,000.00");
    shoot("typed-rate-rated");
    ASSERT_NO_FATAL_FAILURE(summaryToSaveQuoteBind());
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issue(&policyNo));
    const QString issued = "FROM tpolprm WHERE policy_no = '" + policyNo + "' AND endorsement_no = 0 AND ";
    EXPECT_EQ(Currency::fromWire(sqlValue("SELECT premium_amt " + issued + "loc_no = 0")), Money("4000"));
    EXPECT_EQ(Currency::fromWire(sqlValue("SELECT rate " + issued + "cov_no <> 0")), Money("0.2"));
}

TEST_F(TypedRateScenario, ASmallLimitIsChargedTheCoveragesMinimumPremium) {
    // 50,000 at 0.15 % is 75.00: the coverage's minimum is 100.00.
    ASSERT_NO_FATAL_FAILURE(toLimits(QStringLiteral("50000"), QStringLiteral("50,000.00")));
    ASSERT_NO_FATAL_FAILURE(rate(QStringLiteral("100.00")));
    EXPECT_EQ(worksheetText(kCoverageLine, kPremiumColumn), "100.00");
    shoot("minimum-premium-rated");
    clickOn("frmNewRate", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmPremiumSummary", 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text("frmPremiumSummary", "txtPremium_1"), "100.00");
    shoot("minimum-premium-summary");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
