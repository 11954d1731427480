// A policy of several locations on the comprehensive property product: after the first location
// the underwriter adds more from the rating screen's policy line, gives each its property
// section and details and its buildings' sum, rates the worksheet and issues it. Every location's
// coverage is priced, the policy's premium is their exact sum, on the worksheet and on the issued
// policy as the enquiry reads it.
#include "platform/forms/loaded.h"
#include "tests/scenarios/road_fixture.h"

#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

class SeveralLocationsScenario : public RoadScenario {
protected:
    struct Location {
        QString street;  // the first location is the client's own address
        QString limit, shown, premium;
    };
    // Each location takes four worksheet lines under the policy line: itself, its section, its
    // risk and its coverage.
    static int sectionLine(size_t n) { return int(4 * n + 3); }
    static int riskLine(size_t n) { return int(4 * n + 4); }

    // The road with these locations, rated to total and issued; the policy number.
    void issueWith(const std::vector<Location>& locations, const QString& total, QString* policyNo) {
        ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
        ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo));
        ASSERT_NO_FATAL_FAILURE(nextToLocation());
        for (size_t n = 1; n < locations.size(); ++n) {
            ASSERT_NO_FATAL_FAILURE(addLocation(locations[n].street, int(n + 1)));
        }
        shoot("locations");
        for (size_t n = 0; n < locations.size(); ++n) {
            SCOPED_TRACE(locations[n].street.toStdString());
            ASSERT_NO_FATAL_FAILURE(propertySection(sectionLine(n)));
        }
        for (size_t n = 0; n < locations.size(); ++n) {
            SCOPED_TRACE(locations[n].street.toStdString());
            ASSERT_NO_FATAL_FAILURE(limits(riskLine(n), locations[n].limit, locations[n].shown));
            shoot(QStringLiteral("limits-%1").arg(n + 1));
        }
        ASSERT_NO_FATAL_FAILURE(rate(total));
        // Every location's coverage priced on the worksheet.
        for (size_t n = 0; n < locations.size(); ++n)
            EXPECT_EQ(worksheetText(riskLine(n) + 1, 9), locations[n].premium) << locations[n].street.toStdString();
        EXPECT_FALSE(Look<bool>([] { return screen("frmProgress") != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(summaryToSaveQuoteBind());
        ASSERT_NO_FATAL_FAILURE(issue(policyNo));
    }

    // The issued policy: one priced coverage per location, the policy's premium their exact sum.
    void expectIssued(const QString& policyNo, const std::vector<Location>& locations, const QString& total) {
        const Enquired issued = enquire(policyNo);
        EXPECT_EQ(issued.record.value("policy_no"), policyNo);
        EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkey WHERE policy_no = '" + policyNo + "'"), "BD");
        // Columns: premium 8, location 9, coverage 12.
        ASSERT_FALSE(issued.sheet.isEmpty());
        QMap<int, Currency> byLocation;
        Currency coverages;
        for (const QStringList& row : issued.sheet) {
            if (row.value(11).trimmed().toInt() == 0) continue;
            const Currency premium = Currency::fromWire(row.value(7).trimmed()).value_or(Currency());
            byLocation[row.value(8).trimmed().toInt()] += premium;
            coverages += premium;
        }
        ASSERT_EQ(byLocation.size(), int(locations.size()));
        for (size_t n = 0; n < locations.size(); ++n) {
            const QString premium = QString(locations[n].premium).remove(u',');
            EXPECT_EQ(byLocation.value(int(n + 1)), Currency::fromWire(premium).value_or(Currency()))
                << locations[n].street.toStdString();
        }
        EXPECT_EQ(Currency::fromWire(issued.sheet[0].value(7).trimmed()).value_or(Currency()), coverages);
        EXPECT_EQ(coverages, Currency::fromWire(QString(total).remove(u',')).value_or(Currency()));
        // On the server: the issued rows of every location's coverage, each rated and priced.
        EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolprm WHERE wip_no = '" + wip +
                           "' AND level_cd = 'C' AND rated_fg = 'Y' AND premium_amt > 0"),
                  int(locations.size()));
        EXPECT_EQ(sqlCount("SELECT COUNT(DISTINCT loc_no) FROM tpolprm WHERE wip_no = '" + wip + "' AND level_cd = 'C'"),
                  int(locations.size()));
    }
};

// A rating the server refuses, on a worksheet of two locations: each box it brings is in plain
// view, with no progress window left up over it or after it; Rate again, once the product has
// its rates back, prices both locations.
TEST_F(SeveralLocationsScenario, ARefusedRatingShowsItsBoxesWithNoProgressWindowOverThem) {
    ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
    ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo));
    ASSERT_NO_FATAL_FAILURE(nextToLocation());
    ASSERT_NO_FATAL_FAILURE(addLocation(QStringLiteral("8 Tianhe Road"), 2));
    ASSERT_NO_FATAL_FAILURE(propertySection(sectionLine(0)));
    ASSERT_NO_FATAL_FAILURE(propertySection(sectionLine(1)));
    // Meanwhile the office takes the buildings' base rate off the product.
    const QString baseRate = sqlValue("SELECT base_rate_pct FROM tprodcvrg WHERE product_cd = '0601' AND section_cd = '01' "
                                  "AND risk_no = 1 AND coverage_no = 1");
    ASSERT_FALSE(baseRate.isEmpty());
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tprodcvrg SET base_rate_pct = NULL WHERE product_cd = "
                                                       "'0601' AND section_cd = '01' AND risk_no = 1 AND coverage_no = 1"));
    clickOn("frmNewRate", "cmdRate");
    const auto boxInView = [this](const char* shot) {
        EXPECT_TRUE(waitUntil([this] { return !boxText().isEmpty(); }, 30000)) << activeWindow().toStdString();
        shoot(QString::fromLatin1(shot));
        EXPECT_EQ(Look<bool>([] { return screen("frmProgress") != nullptr; }), false) << boxText().toStdString();
        return answerBox();
    };
    const QString refused = boxInView("refused-box");
    EXPECT_TRUE(refused.trimmed().startsWith("20300: Coverage 1/1/1/1 ")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("has no base rate in product 0601")) << refused.toStdString();
    EXPECT_EQ(boxInView("internal-error-box"),
              "frmNewRate:cmdRate_Click Error (1000) - The rating routine did not rate the policy.");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("refused");
    EXPECT_FALSE(Look<bool>([] { return forms::isLoaded("frmProgress"); }));
    EXPECT_FALSE(enabled("frmNewRate", "cmdOK"));
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '" + wip + "' AND rated_fg = 'Y'"), 0);

    // The rate back: Rate prices both locations at the product's sums.
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tprodcvrg SET base_rate_pct = ? WHERE product_cd = "
                                                       "'0601' AND section_cd = '01' AND risk_no = 1 AND coverage_no = 1"),
                {baseRate});
    ASSERT_NO_FATAL_FAILURE(rate(QStringLiteral("3,000.00")));
    EXPECT_EQ(worksheetText(riskLine(0) + 1, 9), "1,500.00");
    EXPECT_EQ(worksheetText(riskLine(1) + 1, 9), "1,500.00");
}

TEST_F(SeveralLocationsScenario, TwoLocationsRatedAndIssued) {
    const std::vector<Location> locations{
        {QStringLiteral("18 Zhujiang Road"), "2000000", "2,000,000.00", "3,000.00"},
        {QStringLiteral("8 Tianhe Road"), "3000000", "3,000,000.00", "4,500.00"},
    };
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issueWith(locations, QStringLiteral("7,500.00"), &policyNo));
    expectIssued(policyNo, locations, QStringLiteral("7,500.00"));
}

TEST_F(SeveralLocationsScenario, ThreeLocationsRatedAndIssued) {
    const std::vector<Location> locations{
        {QStringLiteral("18 Zhujiang Road"), "2000000", "2,000,000.00", "3,000.00"},
        {QStringLiteral("8 Tianhe Road"), "3000000", "3,000,000.00", "4,500.00"},
        {QStringLiteral("26 Huangpu Avenue"), "1234567", "1,234,567.00", "1,851.85"},
    };
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issueWith(locations, QStringLiteral("9,351.85"), &policyNo));
    expectIssued(policyNo, locations, QStringLiteral("9,351.85"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
