// The display currency's block conversion every premium screen shares: how a list is cut into
// calls, where the results land, and what a failing call leaves.
#include "common/globals.h"
#include "common/services/display_currency.h"
#include "platform/gateways/gateways.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the block conversion through a gateway that answers from a prepared list and records its
// calls. A test first installs its return codes and a fixed rate of 2 through answer(), then
// converts the amounts 1 to n, and last reads the size of each call from counts(). Gateway,
// answers and currency codes are global, so TearDown clears them for later tests.
class DisplayCurrencyBlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        gstrPolCurCd = QStringLiteral("CNY");
        gstrDispCurCd = QStringLiteral("USD");
        gobjCurrencyConv = std::make_shared<gateways::CurrencyConversion>();
    }
    void TearDown() override {
        gateways::setConversionTestAnswers(std::nullopt);
        gobjCurrencyConv.reset();
        gstrPolCurCd.clear();
        gstrDispCurCd.clear();
    }
    static void answer(std::vector<qint32> codes) {
        gateways::setConversionTestAnswers(
            gateways::ConversionTestAnswers{std::move(codes), ExchangeRate::fromUnits(2 * ExchangeRate::kScale)});
    }
    static std::vector<Currency> amounts(int n) {
        std::vector<Currency> out;
        for (int i = 1; i <= n; ++i) out.push_back(Currency::fromUnits(i * Currency::kScale));
        return out;
    }
    static std::vector<int> counts() {
        std::vector<int> out;
        for (const auto& call : gateways::conversionTestCalls()) out.push_back(int(call.amounts.size()));
        return out;
    }
};

TEST_F(DisplayCurrencyBlocksTest, AListIsCutIntoCallsOfThirtyAndEveryResultLandsAtItsAmount) {
    const struct {
        int n;
        // An empty list still makes one call, with no amounts in it; 61 amounts go out as 30, 30
        // and 1.
        std::vector<int> calls;
    } cases[] = {{0, {0}}, {1, {1}}, {30, {30}}, {31, {30, 1}}, {32, {30, 2}}, {61, {30, 30, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // The call record has to start empty in each round, since counts() is compared with this
        // case's blocks alone.
        answer({});
        std::vector<Currency> out;
        ASSERT_EQ(ConvertToDisplayCurrencyInBlocks(amounts(c.n), out), 0);
        EXPECT_EQ(counts(), c.calls);
        ASSERT_EQ(out.size(), size_t(c.n));
        // With 31 amounts, out[30] comes from the second call and must be 62; a result stored at
        // its place within the block would land at index 0.
        for (int i = 0; i < c.n; ++i) EXPECT_EQ(out[size_t(i)], Currency::fromUnits(2 * (i + 1) * Currency::kScale));
    }
}

TEST_F(DisplayCurrencyBlocksTest, AFailingCallEndsTheRunAndLeavesTheResultsAsTheyWere) {
    // Codes are used in call order: the first block succeeds and the second answers 145. The 7
    // placed in out must survive, so even the first block's good results are not handed over.
    answer({0, 145});
    std::vector<Currency> out{Currency::fromUnits(7)};
    EXPECT_EQ(ConvertToDisplayCurrencyInBlocks(amounts(65), out), 145);
    EXPECT_EQ(counts(), (std::vector<int>{30, 30}));  // the third block is never sent
    EXPECT_EQ(out, (std::vector<Currency>{Currency::fromUnits(7)}));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
