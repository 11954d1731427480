// The currency conversion on the exchange rates of a real server: converted amounts, the rate in
// force on the date, and the code of each failure with the results left alone.
#include "platform/gateways/gateways.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace koru::test {
namespace {

using Conversion = gateways::CurrencyConversion;

class CurrencyConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_SESSION_STORE();
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        server.sql("INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES "
                   "('CNY', '2000-01-01T00:00:00.000', 1), ('USD', '2020-01-01T00:00:00.000', 7.1), "
                   "('USD', '2026-01-01T00:00:00.000', 7.25), ('JPY', '2020-01-01T00:00:00.000', 0.05)");
        ASSERT_EQ(converter.ConnectConversion(server.place(), "KORU", server.user(), server.password()), 0);
    }

    TempServer server;
    Conversion converter;
};

TEST_F(CurrencyConversionTest, AmountsAtTheRateInForceOnTheDate) {
    const struct {
        const char *from, *to, *date;
        std::vector<double> amounts, results;
        double rate;
    } cases[] = {
        {"CNY", "USD", "06/30/2026", {725, 0}, {100, 0}, 1 / 7.25},
        {"USD", "CNY", "12/31/2025", {100, 10.5}, {710, 74.55}, 7.1},
        {"USD", "CNY", "", {100, 1}, {725, 7.25}, 7.25},  // no date: the latest rates
        {" USD ", "JPY", "06/30/2026", {1, 3}, {145, 435}, 145},
        {"CNY", "CNY", "06/30/2026", {12.345, -3}, {12.35, -3}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to + " " + c.date);
        std::vector<double> results;
        double rate = 0;
        ASSERT_EQ(converter.ConvertAmounts(c.from, c.to, c.date, "", 2, c.amounts, results, rate, 2), 0);
        ASSERT_EQ(results.size(), 2u);
        for (size_t i = 0; i < 2; ++i) EXPECT_DOUBLE_EQ(results[i], c.results[i]);
        EXPECT_DOUBLE_EQ(rate, c.rate);
    }
}

TEST_F(CurrencyConversionTest, EachFailureHasItsCodeAndWritesNoResult) {
    Conversion unconnected;
    Conversion wrongDatabase;
    EXPECT_EQ(wrongDatabase.ConnectConversion(server.place(), "NOSUCHDB", server.user(), server.password()),
              Conversion::kDatabaseNotOpened);
    Conversion wrongPassword;
    EXPECT_EQ(wrongPassword.ConnectConversion(server.place(), "KORU", server.user(), "wrong"),
              Conversion::kServerNotReached);
    EXPECT_FALSE(wrongPassword.IsConnected());
    const struct {
        Conversion* component;
        const char *from, *to, *date;
        qint32 count, decimals, code;
    } cases[] = {
        {&unconnected, "CNY", "USD", "06/30/2026", 2, 2, Conversion::kNotConnected},
        {&wrongDatabase, "CNY", "USD", "06/30/2026", 2, 2, Conversion::kNotConnected},
        {&converter, " ", "USD", "06/30/2026", 2, 2, Conversion::kNoSourceCurrency},
        {&converter, "CNY", "", "06/30/2026", 2, 2, Conversion::kNoTargetCurrency},
        {&converter, "EUR", "USD", "06/30/2026", 2, 2, Conversion::kUnknownSourceCurrency},
        {&converter, "CNY", "EU'R", "06/30/2026", 2, 2, Conversion::kUnknownTargetCurrency},
        {&converter, "CNY", "USD", "30/06/2026", 2, 2, Conversion::kBadConversionDate},
        {&converter, "CNY", "USD", "2026-06-30", 2, 2, Conversion::kBadConversionDate},
        {&converter, "CNY", "USD", "12/31/2019", 2, 2, Conversion::kNoRateOnDate},
        {&converter, "CNY", "USD", "06/30/2026", 3, 2, Conversion::kBadAmountCount},
        {&converter, "CNY", "USD", "06/30/2026", -1, 2, Conversion::kBadAmountCount},
        {&converter, "CNY", "USD", "06/30/2026", 2, 7, Conversion::kBadDecimals},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to + " " + c.date + " " + std::to_string(c.code));
        std::vector<double> results = {-1, -1};
        double rate = -1;
        EXPECT_EQ(c.component->ConvertAmounts(c.from, c.to, c.date, "", c.count, {725, 1}, results, rate, c.decimals),
                  c.code);
        EXPECT_EQ(results, (std::vector<double>{-1, -1}));
        EXPECT_EQ(rate, -1);
    }
}

}  // namespace
}  // namespace koru::test
