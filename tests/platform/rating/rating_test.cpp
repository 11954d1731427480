// The rating routine on a real server, signed on as the test's user: the server it reaches by
// name, place or the old pipe alias, and the code of every failure, the work tables as they were.
#include "database/jobs/job.h"
#include "database/jobs/rating.h"
#include "platform/rating/rating.h"
#include "platform/winapi/profile.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace koru::test {
namespace KORU_FILE_NS {

// Seeds a temporary server with one policy in work, calls the rating routine on it and reads the
// outcome back from the worksheet table. The routine asks for its sign-on through a callback that
// returns the fixture's signOn, so a test changes user, password or server by changing that member
// before the call. Trace lines collect in traced by a second callback. Both callbacks point into
// the fixture and are unbound again in TearDown.
class RateTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_SESSION_STORE();
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        // The rows form one chain, policy to location to section to risk to coverage, and only the
        // coverage row has a limit, 200000. With the base rate of 0.25 from tprodcvrg, a premium
        // on the policy row must have come up from that coverage.
        server.script({
            "INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, "
            "coverage_nm, rate_modify_allowed, base_rate_pct, base_rate_limit_amt) VALUES "
            "('CHN001', 'TST01', '01', 1, 1, '2000-01-01T00:00:00.000', 'Fire', 'A', 0.25, 1000000)",
            "INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, product_cd) VALUES "
            "('001', 'W000000042', '1', 'NS', 'TST01')",
            "INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) VALUES "
            "('001', 'W000000042', '1', 'CHN001', 'TST01')",
            // A worksheet's rows carry their product codes beside their numbers.
            "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, per_occ_limit_amt, "
            "sect_cd, risk_cd, cov_cd) VALUES ('W000000042', '1', 0, 0, 0, 0, 'P', NULL, 0, 0, 0), "
            "('W000000042', '1', 1, 0, 0, 0, 'L', NULL, 0, 0, 0), ('W000000042', '1', 1, 1, 0, 0, 'S', NULL, 1, 0, 0), "
            "('W000000042', '1', 1, 1, 1, 0, 'R', NULL, 1, 1, 0), ('W000000042', '1', 1, 1, 1, 1, 'C', 200000, 1, 1, 1)",
        });
        // The lambda reads signOn when it is called, not when it is bound, so a change made later
        // in a test still reaches the routine.
        rating::setSignOnSource([this] { return signOn; });
        rating::setTraceSink([this](const QString& line) { traced << line; });
    }
    void TearDown() override {
        // One test arms this fault with 4; it is reset here so that it cannot reach into the next
        // test.
        jobs::failJobStatementAfter(-1);
        rating::setSignOnSource({});
        rating::setTraceSink({});
    }

    // The default WIP number ends in two blanks while the seeded one has none, so the calls that
    // leave it out also show that the padding does not matter. Iteration 1 and office 001 are
    // fixed to match the seeded rows.
    qint32 rate(const QString& serverName, const char* database = "KORU", const char* wip = "W000000042  ",
                char letter = 'N', char flag = 'N') {
        return rating::Rate(serverName.toLatin1(), database, wip, 1, "001", quint8(letter), quint8(flag));
    }
    // Answers "NULL" for a premium not set, and also when there is no policy row, because value(0)
    // on an empty result gives a null value.
    QString policyPremium() {
        const auto r = server.sql("SELECT premium_amt FROM twrkgrid WHERE wip_no = 'W000000042' AND level_cd = 'P'");
        return r.rows.value(0).value(0).isNull() ? QStringLiteral("NULL")
                                                 : Currency::fromWire(r.rows[0][0].toString())->toShortText();
    }
    // Clears every row, so that a failed call after a good one is not judged by the 500 the good
    // one left.
    void unrate() { server.sql("UPDATE twrkgrid SET premium_amt = NULL, rated_fg = NULL"); }

    TempServer server;
    TempWinDir windir;
    rating::SignOn signOn{server.place(), server.user(), server.password(), QStringLiteral("TEST")};
    QStringList traced;
};

TEST_F(RateTest, TheServerIsTheOneNamedOrForThePipeAliasTheOneSignedOnTo) {
    winapi::WriteProfileString("SQLSERVER", "OFFICE", server.place());
    winapi::WriteProfileString("SQLSERVER", "KORU", "dbnmp3,koru");  // what start-up writes for [KORU] ServerName
    winapi::WriteProfileString("SQLSERVER", "GONE", "sqlite:" + windir.file("nothing-here"));
    // " koru " shows that blanks and case are ignored in the alias. GONE has an entry, but it
    // leads to a file that is not there, and that gets the same code as a name with no entry.
    const struct {
        QString name;
        qint32 code;
    } cases[] = {
        {server.place(), jobs::kRated},
        {"OFFICE", jobs::kRated},
        {" koru ", jobs::kRated},
        {"NOWHERE", jobs::kRatingUnknownServer},
        {"", jobs::kRatingUnknownServer},
        {"GONE", jobs::kRatingUnknownServer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        unrate();
        EXPECT_EQ(rate(c.name), c.code);
        EXPECT_EQ(policyPremium(), c.code == jobs::kRated ? "500" : "NULL");  // 200000 x 0.25 / 100
    }
    // The alias means the user's own server, not some other one.
    signOn.server = QStringLiteral("NOWHERE");
    // The same alias rated above while signOn named the real server; only the sign-on has changed
    // since, so the alias must be resolved through it.
    EXPECT_EQ(rate("KORU"), jobs::kRatingUnknownServer);
}

TEST_F(RateTest, EachFailureAnswersItsCodeAndRatesNothing) {
    const struct {
        const char* name;
        // A callable rather than a list of arguments, because some cases must change the sign-on
        // or arm a fault just before they call.
        std::function<qint32()> call;
        qint32 code;
    } cases[] = {
        {"unknown database", [this] { return rate(server.place(), "NODB"); }, jobs::kRatingUnknownDatabase},
        {"no such WIP", [this] { return rate(server.place(), "KORU", "W000000041"); }, jobs::kRatingNoRows},
        {"a letter no transaction has", [this] { return rate(server.place(), "KORU", "W000000042", 'Z'); },
         jobs::kRatingBadLetter},
        {"no letter", [this] { return rate(server.place(), "KORU", "W000000042", '\0'); }, jobs::kRatingBadLetter},
        {"a password the server does not take",
         [this] {
             signOn.password = QStringLiteral("wrong");
             return rate(server.place());
         },
         jobs::kRatingUnknownServer},
        {"no sign-on bound",
         [this] {
             // The alias is used here because it has no place of its own: without a sign-on there
             // is nothing for it to lead to.
             rating::setSignOnSource({});
             return rate("KORU");
         },
         jobs::kRatingUnknownServer},
        {"a fault inside the call",
         [] {
             // The exception must come back as a code and not leave Rate; its text is looked for
             // in the trace at the end.
             rating::setSignOnSource([]() -> rating::SignOn { throw std::runtime_error("no context"); });
             return rating::Rate("KORU", "KORU", "W000000042", 1, "001", 'N', 'N');
         },
         jobs::kRatingStoreFailure},
        {"a statement failing half-way",
         [this] {
             // Lets the work begin before it fails, so the checks in the loop show that no part of
             // it stays behind.
             jobs::failJobStatementAfter(4);
             return rate(server.place());
         },
         jobs::kRatingStoreFailure},
    };
    winapi::WriteProfileString("SQLSERVER", "KORU", "dbnmp3,koru");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases spoil the password or replace the callback, so both are put back before
        // each call.
        signOn = rating::SignOn{server.place(), server.user(), server.password(), QStringLiteral("TEST")};
        rating::setSignOnSource([this] { return signOn; });
        EXPECT_EQ(c.call(), c.code);
        EXPECT_EQ(policyPremium(), "NULL");
        // Counts over the whole worksheet, since a half-done run could mark lower rows and still
        // leave the policy's premium empty.
        EXPECT_EQ(server.sql("SELECT COUNT(*) FROM twrkgrid WHERE rated_fg = 'Y'").rows[0][0].toInt(), 0);
    }
    // These calls passed flag 'N', so failures are traced even when row tracing is off. The lines
    // of all cases are still in traced, as nothing clears it in between.
    EXPECT_TRUE(traced.join("\n").contains("has no worksheet rows")) << traced.join("\n").toStdString();
    EXPECT_TRUE(traced.join("\n").contains("no context"));
}

TEST_F(RateTest, FlagYTracesEveryRatedRow) {
    // Small letters for the transaction and the flag are taken like capitals.
    ASSERT_EQ(rate(server.place(), "KORU", "W000000042", 'n', 'y'), jobs::kRated);
    EXPECT_TRUE(traced.contains("Rate: Rated 1/1/1/1: rate 0.25 (base 0.25), premium 500.00"))
        << traced.join("\n").toStdString();
    EXPECT_EQ(traced.last(), "Rate: Underwriting status of WIP W000000042 iteration 1 of office 001: ACCEPT");
    EXPECT_EQ(traced.size(), 6);
    traced.clear();
    // The worksheet is already rated here, and rating it again still succeeds; with the default
    // flag 'N' it leaves no trace line.
    ASSERT_EQ(rate(server.place()), jobs::kRated);
    EXPECT_TRUE(traced.isEmpty()) << traced.join("\n").toStdString();
}

}  // namespace
}  // namespace koru::test
