// The currency conversion on the exchange rates of a real server: converted amounts, the rate in
// force on the date, and the code of each failure with the results left alone.
#include "platform/dbclient/dbclient.h"
#include "platform/gateways/gateways.h"
#include "tests/support/fixtures.h"
#include "tests/worksheet/money.h"

#include <gtest/gtest.h>

#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

using Conversion = gateways::CurrencyConversion;

// Gives each test a converter already connected to a server that holds a small rate table. A fatal
// failure in SetUp keeps the test body from running, so the tests can take the connection for
// granted.
class CurrencyConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_SESSION_STORE();
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        // A rate is the worth of one unit in CNY, whose own rate is 1, so a conversion multiplies
        // by the source rate and divides by the target rate. USD has two rows to show that the
        // date picks between them: 7.1 holds until the end of 2025 and 7.25 from 2026.
        server.sql("INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES "
                   "('CNY', '2000-01-01T00:00:00.000', 1), ('USD', '2020-01-01T00:00:00.000', 7.1), "
                   "('USD', '2026-01-01T00:00:00.000', 7.25), ('JPY', '2020-01-01T00:00:00.000', 0.05)");
        ASSERT_EQ(converter.ConnectConversion(open()), 0);
    }
    // A connection to the test server's database, as the program's command layer opens one.
    std::shared_ptr<dbclient::Connection> open() {
        // The login is read from control when the connection is opened, so both fields are set
        // first.
        control.USERID = server.user();
        control.Password = server.password();
        auto connection = control.SqlOpenConnection(server.place(), QStringLiteral("KORU"), QStringLiteral("TEST"));
        // A failed opening leaves the pointer null. It is passed on as it is, and
        // ConnectConversion answers with an error code that stops SetUp.
        if (connection) connection->setSqlUse(QStringLiteral("KORU"));
        return connection;
    }

    // Members are destroyed in reverse order, so the converter and control go before the server
    // they are connected to.
    TempServer server;
    dbclient::Control control;
    Conversion converter;
};

TEST_F(CurrencyConversionTest, AmountsAtTheRateInForceOnTheDate) {
    // On 12/31/2025 the older rate still holds, so 10.5 USD gives 10.5 x 7.1 = 74.55 CNY. USD to
    // JPY in 2026 is 7.25 / 0.05 = 145, and the blanks around the code do not matter. Equal
    // currencies have rate 1, yet the amounts are still rounded: 12.345 becomes 12.35.
    const struct {
        const char *from, *to, *date;
        std::vector<const char*> amounts, results;
        const char* rate;
    } cases[] = {
        {"CNY", "USD", "06/30/2026", {"725", "0"}, {"100", "0"}, "0.13793103"},  // 1 / 7.25 to eight decimals
        {"USD", "CNY", "12/31/2025", {"100", "10.5"}, {"710", "74.55"}, "7.1"},
        {"USD", "CNY", "", {"100", "1"}, {"725", "7.25"}, "7.25"},  // no date: the latest rates
        {" USD ", "JPY", "06/30/2026", {"1", "3"}, {"145", "435"}, "145"},
        {"CNY", "CNY", "06/30/2026", {"12.345", "-3"}, {"12.35", "-3"}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to + " " + c.date);
        std::vector<Currency> amounts, expected;
        for (const char* a : c.amounts) amounts.push_back(Money(a));
        for (const char* r : c.results) expected.push_back(Money(r));
        std::vector<Currency> results;
        ExchangeRate rate;
        // The first 2 is the number of amounts, the last the decimals to round to. A failed call
        // stops the test here, since results and rate would then hold nothing to compare.
        ASSERT_EQ(converter.ConvertAmounts(c.from, c.to, c.date, "", 2, amounts, results, rate, 2), 0);
        EXPECT_EQ(results, expected);
        EXPECT_EQ(rate.toShortText(), c.rate);
    }
}

// Amounts whose binary products round the wrong way, and one rounding only: at the end, never
// of the cross rate first.
TEST_F(CurrencyConversionTest, ResultsAreExactAndRoundedOnce) {
    server.sql(
        "INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES "
        "('HKD', '2020-01-01T00:00:00.000', 0.91234567), ('EUR', '2020-01-01T00:00:00.000', 7.7)");
    // An amount is a 64-bit count of ten-thousandths, so its limits are those of the integer and
    // the extremes must pass through without a detour over double. The smallest one fits at two
    // decimals because .5808 rounds to .58, towards zero.
    const struct {
        const char *from, *to, *amount;
        qint32 decimals;
        const char* result;
    } cases[] = {
        {"CNY", "CNY", "2.675", 2, "2.68"},  // 2.67499999... as a double
        {"CNY", "CNY", "1.005", 2, "1.01"},
        {"CNY", "CNY", "-2.675", 2, "-2.68"},  // a negative half goes away from zero too
        {"CNY", "CNY", "-0.125", 2, "-0.13"},
        {"CNY", "CNY", "100000000000000.0001", 4, "100000000000000.0001"},  // beyond a double's digits
        {"CNY", "CNY", "922337203685477.5807", 4, "922337203685477.5807"},  // the largest amount
        {"CNY", "CNY", "-922337203685477.5808", 2, "-922337203685477.58"},
        {"CNY", "CNY", "0.1", 6, "0.1"},  // six decimals asked: an amount holds four
        {"USD", "JPY", "0.0001", 4, "0.0145"},
        {"HKD", "EUR", "1000000", 2, "118486.45"},  // 1000000 x 0.91234567 / 7.7 = 118486.4506...
        {"EUR", "HKD", "1", 4, "8.4398"},           // 7.7 / 0.91234567 = 8.43977...
        {"JPY", "USD", "1000000", 2, "6896.55"},    // 1000000 x 0.05 / 7.25; a rate of 0.0069 would give 6900
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to + " " + c.amount);
        std::vector<Currency> results;
        ExchangeRate rate;
        ASSERT_EQ(
            converter.ConvertAmounts(c.from, c.to, "06/30/2026", "", 1, {Money(c.amount)}, results, rate, c.decimals),
            0);
        // Must hold before results[0] is read, as an empty vector has no first element.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], Money(c.result));
    }
}

TEST_F(CurrencyConversionTest, AResultTooLargeIsAnErrorAndNothingIsWritten) {
    // Filled with values that none of these conversions would produce, so that any write shows up.
    std::vector<Currency> results = {Money("-1"), Money("-1")};
    ExchangeRate rate = ExchangeRate::fromUnits(-1);
    // 922337203685477 CNY is fine in CNY, not in yen (x 145).
    EXPECT_EQ(converter.ConvertAmounts("USD", "JPY", "06/30/2026", "", 2, {Money("1"), Money("922337203685477")},
                                       results, rate, 2),
              Conversion::kAmountTooLarge);
    // The first amount alone would convert to 145. It must not appear, so the whole batch has to
    // be found good before the caller's vector is touched.
    EXPECT_EQ(results, (std::vector<Currency>{Money("-1"), Money("-1")})) << "not even the first result";
    EXPECT_EQ(rate, ExchangeRate::fromUnits(-1));
    // The smallest amount rounded to a whole one goes past what an amount holds.
    EXPECT_EQ(converter.ConvertAmounts("CNY", "CNY", "", "", 1, {Currency::min()}, results, rate, 0),
              Conversion::kAmountTooLarge);
    // At no decimals -922337203685477.5808 would become -922337203685478, just below the smallest
    // amount, so rounding alone can overflow even at rate 1.
    EXPECT_EQ(results, (std::vector<Currency>{Money("-1"), Money("-1")}));
}

TEST_F(CurrencyConversionTest, EachFailureHasItsCodeAndWritesNoResult) {
    // One component never tried to connect and the other tried with a null connection; both must
    // refuse to convert with the same code.
    Conversion unconnected;
    Conversion noConnection;
    EXPECT_EQ(noConnection.ConnectConversion(nullptr), Conversion::kServerNotReached);
    EXPECT_FALSE(noConnection.IsConnected());
    // Each row spoils one thing in an otherwise good call. EUR is not among the rates SetUp
    // inserts, and the quote in EU'R must end as an unknown currency, not as a broken statement.
    // Dates are month first, so 30/06/2026 has no valid month. The day 12/31/2019 lies before the
    // first USD rate. Counts of 3 and -1 do not fit the two amounts passed.
    const struct {
        Conversion* component;
        const char *from, *to, *date;
        qint32 count, decimals, code;
    } cases[] = {
        {&unconnected, "CNY", "USD", "06/30/2026", 2, 2, Conversion::kNotConnected},
        {&noConnection, "CNY", "USD", "06/30/2026", 2, 2, Conversion::kNotConnected},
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
        // Made anew for every row, so a write by one case cannot spill into the next.
        std::vector<Currency> results = {Money("-1"), Money("-1")};
        ExchangeRate rate = ExchangeRate::fromUnits(-1);
        EXPECT_EQ(c.component->ConvertAmounts(c.from, c.to, c.date, "", c.count, {Money("725"), Money("1")}, results,
                                              rate, c.decimals),
                  c.code);
        EXPECT_EQ(results, (std::vector<Currency>{Money("-1"), Money("-1")}));
        EXPECT_EQ(rate, ExchangeRate::fromUnits(-1));
    }
}

}  // namespace
}  // namespace koru::test
