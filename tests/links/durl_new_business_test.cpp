// A loss-history request copied into a new WIP on a real server: the worksheet rows by major line,
// countries and minor lines, the deductibles, the layers' shares and codes, the WIP main values,
// the all-or-nothing save, and the hand-over globals after a run and a cancelled selection.
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "links/durl_new_business.h"
#include "platform/forms/registry.h"
#include "tests/support/fixtures.h"

#include "database/engine/engine.h"

namespace koru::test {
namespace KORU_FILE_NS {

using gateways::DURLCountry;
using gateways::DURLCoverage;
using gateways::DURLLayer;
using gateways::DURLRequest;

// Shared ground for the copy tests: SetUp fills the globals a run reads and replaces the two
// follow-on screens with recorders, the builders make requests with fixed defaults, and the query
// helpers read back the WIP named by gstrRefNo.
class DurlCopyTest : public SessionTest {
protected:
    DurlCopyTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or a skip inside the base SetUp returns from that function only, so it
        // has to be checked here before anything relies on the session.
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(LoadShortDateFormat());
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({2643, 2644, 2645, 2646, 2647, 2648, 2649, 2650}));
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrLanguageID = "1";
        gstrCountryCd = "CN";
        gstrLoginID = "tester";
        shown.clear();
        // The replacements only note which screen would have opened, so a test can compare `shown`
        // with the expected name and no real form appears.
        links::DurlScreens().showProduct = [this] { shown << "frmDurlprod"; };
        links::DurlScreens().showProducerMapping = [this] { shown << "frmDurlProducer"; };
        // Emptied last, so that the tests' checks on the message boxes see nothing left from the
        // setup.
        boxes->clear();
    }
    void TearDown() override {
        // The lambdas hold `this`, and some tests add a selectRequest of their own. Dropping them
        // all here keeps a later test from calling into a destroyed fixture.
        links::DurlScreens() = {};
        SessionTest::TearDown();
    }

    // amount1 becomes the row's amount and counts towards the base total, amount2 is the premium.
    // Both must parse as currency, since value() is taken unchecked. Every coverage has the same
    // deductible code and text, so a request yields one deductible per coverage.
    static DURLCoverage coverage(const char* minor, const char* peril, const char* amount1, const char* amount2) {
        return {minor, peril, 1, Currency::parse(amount1).value(), Currency::parse(amount2).value(), "D1",
                "Each and every loss"};
    }
    static DURLCountry country(qint16 number, std::vector<DURLCoverage> coverages) {
        DURLCountry c;
        c.CountryNumber = number;
        c.CountryText1 = QStringLiteral("Site %1").arg(number);
        c.CountryText2 = QStringLiteral("Country %1").arg(number);
        c.Coverages = std::move(coverages);
        return c;
    }
    // The defaults matter to the tests: producer 999001 is one the server does not know, and
    // RequestNumber and DnBNumber share the digits 12345 but are stored in different widths.
    // Without countries the request has no coverages and so no deductibles.
    static DURLRequest request(const char* majorLine, std::vector<DURLCountry> countries) {
        DURLRequest r;
        r.RequestNumber = 12345;
        r.Status = "ACCEPTED";
        r.ClientName = "Jade River Textiles Ltd";
        r.DnBNumber = 12345;
        r.MajorLineCode = majorLine;
        r.ProducerCode = "999001";
        r.RequestCode = 5;
        r.RequestAmount4 = Currency::parse("2500000").value();
        r.AddressText1 = "18 Riverside Road";
        r.AddressText4 = "Head office";
        r.EffectiveDay = QDate(2027, 1, 1);
        r.ExpirationDay = QDate(2028, 1, 1);
        r.Countries = std::move(countries);
        return r;
    }
    // The request is taken by value, so the const requests in the case tables can be passed and
    // stay unchanged. Language and country match the globals set in SetUp.
    bool copy(DURLRequest r) { return links::CopyDurlRequest(r, "1", "CN"); }
    // Runs a query whose single placeholder is the WIP number and returns its first column,
    // trimmed. gstrRefNo is read at the call, so after several copies it answers for the latest
    // one.
    QStringList column(const QString& sql) {
        QStringList out;
        for (const auto& row : server->sql(sql, {gstrRefNo.trimmed()}).rows) out << row.value(0).toString().trimmed();
        return out;
    }
    // The worksheet rows: level, location, section, risk, coverage, then the request's risk and coverage codes.
    QStringList gridRows() {
        // The four numbers are joined without separators: "C 1112 A/102" is location 1, section 1,
        // risk 1, coverage 2, risk code A, coverage code 102. This reads clearly only while each
        // number has one digit. The parent rows carry 0 in the lower levels and therefore sort
        // before their children.
        return column("SELECT level_cd || ' ' || CAST(loc_no AS varchar(5)) || CAST(sect_no AS varchar(5)) || "
                      "CAST(risk_no AS varchar(5)) || CAST(cov_no AS varchar(5)) || ' ' || COALESCE(durl_risk_cd, '') "
                      "|| '/' || COALESCE(durl_cov_cd, '') FROM twrkgrid WHERE wip_no = ? ORDER BY loc_no, sect_no, "
                      "risk_no, cov_no");
    }
    // For queries with a single result. No row at all gives an empty string, the same as a blank
    // column.
    QString one(const QString& sql) { return column(sql).value(0); }
    QStringList shown;
};

// A new risk starts whenever the minor line differs from that of the coverage before it; equal
// lines further apart are not joined. A, A, B gives two risks while A, B, A gives three, and
// coverage numbers start again at 1 in each risk.
TEST_F(DurlCopyTest, TheWorksheetFollowsTheCountriesAndTheMinorLines) {
    const struct {
        const char* what;
        DURLRequest r;
        QStringList rows;
    } cases[] = {
        {"A, A, B: one risk of two coverages and one of one",
         request("06", {country(1, {coverage("A", "101", "100", "10"), coverage("A", "102", "200", "20"),
                                    coverage("B", "201", "300", "30")})}),
         {"P 0000 /", "L 1000 /", "S 1100 /", "R 1110 A/", "C 1111 A/101", "C 1112 A/102", "R 1120 B/",
          "C 1121 B/201"}},
        {"A, B, A: three risks",
         request("06", {country(1, {coverage("A", "101", "1", "1"), coverage("B", "201", "1", "1"),
                                    coverage("A", "102", "1", "1")})}),
         {"P 0000 /", "L 1000 /", "S 1100 /", "R 1110 A/", "C 1111 A/101", "R 1120 B/", "C 1121 B/201",
          "R 1130 A/", "C 1131 A/102"}},
        {"two countries: sections 1 and 2, risks counted again",
         request("26", {country(1, {coverage("A", "101", "1", "1")}), country(2, {coverage("A", "101", "1", "1")})}),
         {"P 0000 /", "L 1000 /", "S 1100 /", "R 1110 A/", "C 1111 A/101", "L 2000 /", "S 2200 /", "R 2210 A/",
          "C 2211 A/101"}},
        {"another major line: location 1, section 1 of the first country",
         request("05", {country(7, {coverage("C", "301", "1", "1")})}),
         {"P 0000 /", "L 1000 /", "S 1100 /", "R 1110 C/", "C 1111 C/301"}},
        {"casualty without countries: the policy row only", request("03", {}), {"P 0000 /"}},
    };
    // Each case makes a WIP of its own, and the row lists are compared whole, so a row carried
    // over from an earlier case would show up. The attachment rows must match the worksheet rows
    // in number, parents included.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(copy(c.r)) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(gridRows(), c.rows);
        EXPECT_EQ(column("SELECT attach_cd FROM triattchw WHERE wip_no = ?").size(), c.rows.size());
    }
    // gstrRefNo still names the last case's WIP, the casualty one, so the order of the table
    // matters to this check.
    EXPECT_EQ(one("SELECT COUNT(*) FROM tpcasltyw WHERE wip_no = ?"), "1");
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_F(DurlCopyTest, RowsCarryTheirAmountsTheRiskRowNoneAndDeductiblesRunOnAcrossCountries) {
    ASSERT_TRUE(copy(request("06", {country(1, {coverage("A", "101", "1000000", "1200"),
                                                coverage("A", "102", "500000", "600")}),
                                    country(2, {coverage("B", "201", "200000", "50")})})));
    // The numbered markers take the column and the row's position, while the question mark stays
    // for the WIP number that column() binds.
    const QString sql = QStringLiteral("SELECT %1 FROM twrkgrid WHERE wip_no = ? AND loc_no = %2 AND sect_no = %3 AND "
                                       "risk_no = %4 AND cov_no = %5");
    const auto cell = [&](const char* col, int l, int s, int r, int c) {
        return Currency::fromWire(one(sql.arg(QLatin1String(col)).arg(l).arg(s).arg(r).arg(c)));
    };
    // A coverage: its premium as the row's amount and first limits, its amount as the third and the text.
    EXPECT_EQ(cell("durl_row_amt", 1, 1, 1, 1), Currency::parse("1200"));
    EXPECT_EQ(cell("per_occ_limit_amt", 1, 1, 1, 1), Currency::parse("1200"));
    EXPECT_EQ(cell("other_limit_amt", 1, 1, 1, 1), Currency::parse("1000000"));
    // The amount is also kept as text, with four decimals. Location 1 has a single risk, so
    // location and coverage number are enough to find the row.
    EXPECT_EQ(one("SELECT durl_amount_txt FROM twrkgrid WHERE wip_no = ? AND cov_no = 1 AND loc_no = 1"),
              "1000000.0000");
    // The risk row written after a coverage keeps none of its values.
    EXPECT_EQ(cell("durl_row_amt", 2, 2, 1, 0), Currency());
    EXPECT_EQ(cell("other_limit_amt", 2, 2, 1, 0), Currency());
    EXPECT_EQ(one("SELECT COALESCE(durl_cov_cd, '') FROM twrkgrid WHERE wip_no = ? AND loc_no = 2 AND risk_no = 1 AND "
                  "cov_no = 0"),
              "");
    // Three deductibles numbered 1, 2, 3 over both countries, each with its own description.
    EXPECT_EQ(column("SELECT CAST(deduct_seq_no AS varchar(5)) || '@' || CAST(loc_no AS varchar(5)) FROM tdeductw "
                     "WHERE wip_no = ? ORDER BY deduct_seq_no"),
              (QStringList{"1@1", "2@1", "3@2"}));
    // Distinct remark ids show that no two deductibles share a description, although their texts
    // are the same; the next check finds a stored text for each id.
    EXPECT_EQ(one("SELECT COUNT(DISTINCT remark_id) FROM tdeductw WHERE wip_no = ?"), "3");
    EXPECT_EQ(one("SELECT COUNT(*) FROM ttext t WHERE t.text_type_cd = '6' AND t.text_id IN (SELECT remark_id FROM "
                  "tdeductw WHERE wip_no = ?)"),
              "3");
    // The global ends on the minor line of the last coverage, B, and not on that of the first, A.
    EXPECT_EQ(gstrDurlMinorLineCd, "B");
}

TEST_F(DurlCopyTest, LayersShareTheTotalsAndEntriesKeepTheirNumbers) {
    // The two coverages add up to a base of 3000 + 1000 = 4000 and a premium of 1200 + 800 = 2000,
    // from which the layers' shares are worked out.
    DURLRequest r = request("06", {country(1, {coverage("A", "101", "3000", "1200"), coverage("A", "102", "1000", "800")})});
    const auto pct = [](const char* v) { return Currency::parse(v).value(); };
    // The first layer has its own base of 5000, a share of 25 percent and no units; it is stored
    // with that base and with 1 unit.
    DURLLayer own{pct("5000"), pct("25"), pct("7"), 0, {}};
    // The middle entry has a zero share and is not stored, yet it uses up number 2, so the last
    // entry keeps number 3.
    own.Items = {{"14", "First", "ABC", {}, {}, pct("40")}, {"12", "None", "XYZ", {}, {}, pct("0")},
                 {"90", "Last", "", {}, {}, pct("50")}};
    // With a base of 1 this layer is stored with the base total, 4000, and its 3 units stay as
    // given.
    DURLLayer total{pct("1"), pct("10"), {}, 3, {}};
    total.Items = {{"18", "Blank code", " ", {}, {}, pct("100")}};
    r.Layers = {own, total};
    ASSERT_TRUE(copy(r));
    // Premium total 2000, base total 4000.
    const Currency premiumTotal = Currency::parse("2000").value(), baseTotal = Currency::parse("4000").value();
    const Currency layer1Premium = premiumTotal * pct("25") / 100;
    EXPECT_EQ(layer1Premium, Currency::parse("500"));
    EXPECT_EQ(column("SELECT CAST(layer_units AS varchar(5)) FROM trilayerw WHERE wip_no = ? ORDER BY layer_no"),
              (QStringList{"1", "3"}));
    EXPECT_EQ(Currency::fromWire(one("SELECT layer_base_amt FROM trilayerw WHERE wip_no = ? AND layer_no = 1")),
              pct("5000"));
    EXPECT_EQ(Currency::fromWire(one("SELECT layer_base_amt FROM trilayerw WHERE wip_no = ? AND layer_no = 2")), baseTotal);
    EXPECT_EQ(Currency::fromWire(one("SELECT layer_premium_amt FROM trilayerw WHERE wip_no = ? AND layer_no = 1")),
              layer1Premium);
    EXPECT_EQ(column("SELECT CAST(item_no AS varchar(5)) FROM triliabw WHERE wip_no = ? AND layer_no = 1 ORDER BY "
                     "item_no"),
              (QStringList{"1", "3"}));
    // An entry takes its percentage of its layer, not of the whole request: 40 percent of the
    // premium 500 is 200, and 40 percent of the base 5000 is 2000.
    EXPECT_EQ(Currency::fromWire(one("SELECT item_premium_amt FROM triliabw WHERE wip_no = ? AND layer_no = 1 AND "
                                     "item_no = 1")),
              layer1Premium * pct("40") / 100);
    EXPECT_EQ(Currency::fromWire(one("SELECT item_limit_amt FROM triliabw WHERE wip_no = ? AND layer_no = 1 AND "
                                     "item_no = 1")),
              pct("5000") * pct("40") / 100);
    EXPECT_EQ(one("SELECT fixed_cd FROM trilayerw WHERE wip_no = ? AND layer_no = 1"), "000000");
}

// The type decides which of the two codes is filled: 14 and 01 the first, 13 and 18 the second. A
// code is padded on the right with zeros to six places, ABC to ABC000. Type 90 and a blank type
// give zeros in both whatever the code, and an unlisted type such as 77 leaves both blank.
TEST_F(DurlCopyTest, EntryCodesByType) {
    const QString blanks(6, u' ');
    const struct {
        const char* type;
        const char* code;
        QString one, two;
    } cases[] = {
        {"14", "ABC", "ABC000", blanks}, {"01", "DEF", "DEF000", blanks}, {"13", "ABC", blanks, "ABC000"},
        {"18", "ABC", blanks, "ABC000"}, {"18", "   ", blanks, blanks},   {"90", "ABC", "000000", "000000"},
        {"  ", "ABC", "000000", "000000"}, {"77", "ABC", blanks, blanks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.code);
        EXPECT_EQ(links::LiabilityCodes(c.type, c.code), std::make_pair(c.one, c.two));
    }
}

TEST_F(DurlCopyTest, TheWipMainRowTakesTheNumbersInTheirWidths) {
    ASSERT_TRUE(copy(request("03", {})));
    // The request number is stored as nine digits with leading zeros, whereas the client's number
    // below keeps its five digits and gvDurlRequestNo stays a plain integer.
    EXPECT_EQ(one("SELECT durl_request_no FROM tdurlmastw WHERE wip_no = ?"), "000012345");
    EXPECT_EQ(one("SELECT trans_type_cd FROM tpolicyw WHERE wip_no = ?"), "NS");
    EXPECT_EQ(one("SELECT producer_cd FROM tpolicyw WHERE wip_no = ?"), "999001");
    const QString client = gClientRecord.ClientId.trimmed();
    // An empty client id would let the comparison below pass on two blanks, so the test stops
    // here.
    ASSERT_FALSE(client.isEmpty());
    EXPECT_EQ(one("SELECT client_no FROM tpolicyw WHERE wip_no = ?"), client);
    EXPECT_EQ(server->sql("SELECT duns_no FROM tclient WHERE client_no = ?", {client}).rows.value(0).value(0).toString(),
              "12345");
    EXPECT_EQ(gvDurlRequestNo, QVariant(qint32(12345)));
    EXPECT_EQ(gstrAppMode, "NS");
    EXPECT_TRUE(gbWorksheetSaved);
    EXPECT_EQ(gstrDurlMajorLineCd, "03");
    EXPECT_EQ(gstrDurlMinorLineCd, "");
}

TEST_F(DurlCopyTest, AFailingDeductibleLeavesNoClientWipOrRow) {
    const char* const tables[] = {"tclient", "tpolkeyw", "tpolicyw", "tdurlmastw", "twrkgrid", "triattchw",
                                  "tlocatew", "tpprptyw", "ttext"};
    // Counts whole tables rather than one WIP's rows, because a failed copy leaves no WIP number
    // to filter by. The figures are compared with those taken before the run, as the tables may
    // already hold rows.
    const auto counts = [&] {
        QStringList out;
        for (const char* t : tables)
            out << server->sql(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).rows.value(0).value(0).toString();
        return out;
    };
    const QStringList before = counts();
    // The request needs at least one coverage, or no deductible would be inserted and the injected
    // fault would never be reached.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_durl_insert_tpoldedw");
    EXPECT_FALSE(copy(request("06", {country(1, {coverage("A", "101", "1", "1")})})));
    ASSERT_FALSE(boxes->texts().isEmpty());
    // Only the last box is compared, since others may come before it.
    EXPECT_EQ(boxes->texts().last(), "Error encountered inserting deductible information into the database.");
    EXPECT_EQ(counts(), before);
    EXPECT_TRUE(gstrRefNo.trimmed().isEmpty());
}

TEST_F(DurlCopyTest, TheRunHandsOverOrGivesBackAndACancelLeavesTheGlobalsEmpty) {
    // Old values are put in first, so that finding the globals empty afterwards proves the run
    // cleared them even though the selection was cancelled.
    gstrDurlMajorLineCd = "OLD";
    gvDurlRequestNo = 99;
    // An empty optional stands for a cancelled selection.
    links::DurlScreens().selectRequest = [] { return std::optional<DURLRequest>(); };
    links::CreateWIPFromDurlRequest();
    EXPECT_EQ(gstrDurlMajorLineCd, "");
    EXPECT_EQ(gvDurlRequestNo, QVariant(QString()));
    EXPECT_TRUE(shown.isEmpty());
    // The demo's own request WIPs aside.
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tdurlmastw WHERE wip_no NOT IN ('W900000300', 'W900000303')")
                  .rows.value(0)
                  .value(0)
                  .toString(),
              "0");

    // An unknown producer goes to the mapping, a known one to the product screen.
    for (const char* producer : {"999001", "BRK001"}) {
        SCOPED_TRACE(producer);
        links::DurlScreens().selectRequest = [producer] {
            DURLRequest r = request("03", {});
            r.ProducerCode = producer;
            return std::optional<DURLRequest>(r);
        };
        shown.clear();
        links::CreateWIPFromDurlRequest();
        // The whole list is compared, so exactly one screen may open per run. The producer global
        // is set on both paths, which lets the mapping start from the request's own code.
        EXPECT_EQ(shown, QStringList{QString::fromLatin1(producer == QLatin1String("BRK001") ? "frmDurlprod"
                                                                                          : "frmDurlProducer")});
        EXPECT_EQ(gstrDurlWipProducerCd, producer);
    }
}

}  // namespace
}  // namespace koru::test
