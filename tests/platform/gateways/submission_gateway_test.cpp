// The workstation's submission gateway on a real server: the submission it hands out, the product
// data it takes back, and the three outcomes of a call (done, refused with the gateway's word,
// not reached).
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

using gateways::Submission;
using gateways::SubmissionGateway;

class SubmissionGatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_SESSION_STORE();
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        server.sql("INSERT INTO tsubmission (submission_no, client_no, product_cd, received_dt, client_nm, dnb_no, "
                   "street_addr, country_cd, producer_no, status_cd, major_line_cd, premium_amt, effective_dt, "
                   "expiration_dt, policy_no) VALUES ('S26000000301', '', 'PRP01', '2026-11-02T00:00:00.000', "
                   "'Harbour Logistics', '123456789', '9 Harbour Road', 'CN', '1', 'W', 'PR', 1250.5, '2026-12-01', "
                   "'2027-11-30', 'P100')");
        gateway.CreateGateway(gateways::CreateObjectFactory(), "  Orvane01 ");
        gateway.LoginID(server.user());
        gateway.LoginPassword(server.password());
        gateway.SetDatabase(server.place(), "KORU");
    }

    TempServer server;
    SubmissionGateway gateway;
};

TEST_F(SubmissionGatewayTest, HandsOutASubmissionAndTakesItsProductDataBack) {
    EXPECT_EQ(gateway.Gateway(), "OrvaneGtwBroker.OrvaneGtw::OrvaneSrv:orvane01");
    Submission s;
    s.DateFormat = "MM/dd/yyyy";
    QString refusal = "?";
    ASSERT_TRUE(gateway.GetSubmissionDetails("S26000000301", s, &refusal)) << refusal.toStdString();
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_EQ(s.SubmissionNumber, "S26000000301");
    EXPECT_EQ(s.ClientName, "Harbour Logistics");
    EXPECT_EQ(s.DnBNumber, "123456789");
    EXPECT_EQ(s.ClientStreetAddress, "9 Harbour Road");
    EXPECT_EQ(s.ClientCityName, "");  // NULL reads as nothing
    EXPECT_EQ(s.ProducerNumber, "1");
    EXPECT_EQ(s.MajorLine, "PR");
    EXPECT_EQ(s.PremiumAmount, Currency::fromWire("1250.5").value());
    EXPECT_EQ(s.SubmissionDate, "2026-11-02");
    EXPECT_EQ(s.EffectiveDate, "2026-12-01");
    EXPECT_EQ(s.DateFormat, "MM/dd/yyyy");

    s.Status = "Q";
    s.WIPNumber = "W900000020";
    s.LimitAmount = Currency::fromWire("1000000").value();
    ASSERT_TRUE(gateway.UpdateSubmission(s, &refusal)) << refusal.toStdString();
    EXPECT_EQ(server.sql("SELECT status_cd, wip_no FROM tsubmission WHERE submission_no = 'S26000000301'").rows[0],
              (QVariantList{"Q", "W900000020"}));
}

TEST_F(SubmissionGatewayTest, ARefusalCarriesTheGatewaysWordsAndAnUnreachedGatewayNone) {
    Submission s;
    s.ClientName = "kept";
    QString refusal;
    EXPECT_FALSE(gateway.GetSubmissionDetails("S404", s, &refusal));
    EXPECT_EQ(refusal, "Submission S404 is not known.");
    EXPECT_EQ(s.ClientName, "kept");
    s.SubmissionNumber = "S26000000301";
    s.EffectiveDate = "12/01/2026";
    EXPECT_FALSE(gateway.UpdateSubmission(s, &refusal));
    EXPECT_TRUE(refusal.contains("YYYY-MM-DD")) << refusal.toStdString();

    // A gateway with no server to keep its submissions, or never created, is not reached.
    SubmissionGateway unplaced;
    unplaced.CreateGateway(gateways::CreateObjectFactory(), "host");
    refusal = "?";
    EXPECT_FALSE(unplaced.GetSubmissionDetails("S26000000301", s, &refusal));
    EXPECT_TRUE(refusal.isEmpty());
    SubmissionGateway uncreated;
    EXPECT_FALSE(uncreated.IsConnected());
    uncreated.SetDatabase(server.place(), "KORU");
    EXPECT_FALSE(uncreated.UpdateSubmission(s, &refusal));
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_THROW(uncreated.CreateGateway(nullptr, "host"), RuntimeError);
    EXPECT_FALSE(uncreated.IsConnected());
}

// The submission record's own calls say each failure in the record's words, with its source.
TEST_F(SubmissionGatewayTest, TheRecordsCallsSayWhyTheyFailed) {
    SubmissionGateway unplaced, uncreated;
    unplaced.CreateGateway(gateways::CreateObjectFactory(), "host");
    const auto failure = [](const std::function<void()>& call) -> std::pair<QString, QString> {
        try {
            call();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), -1);
            return {e.source(), e.description()};
        }
        return {};
    };
    const QString retrieve = "clsOrvaneSubmission::Retrieve ", update = "clsOrvaneSubmission::Update ";
    Submission s;
    const struct {
        const char* name;
        std::function<void()> call;
        std::pair<QString, QString> said;
    } cases[] = {
        {"empty number", [&] { s.Retrieve("", &gateway); }, {retrieve, "Invalid Input Parameter/Object."}},
        {"no gateway", [&] { s.Retrieve("S26000000301", nullptr); }, {retrieve, "Invalid Input Parameter/Object."}},
        {"not created", [&] { s.Retrieve("S26000000301", &uncreated); }, {retrieve, "Invalid Input Parameter/Object."}},
        {"not reached", [&] { s.Retrieve("S26000000301", &unplaced); }, {retrieve, "Retrieve Exception Object Error"}},
        {"unknown",
         [&] { s.Retrieve("S404", &gateway); },
         {retrieve, "Mainframe Error, Submission Number: Submission S404 is not known."}},
        {"update not created", [&] { s.Update(&uncreated); }, {update, "Orvane Gateway is not connected."}},
        {"update not reached", [&] { s.Update(&unplaced); }, {update, "Retrieve Exception Object Error"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failure(c.call), c.said);
    }

    s.DateFormat = "dd/MM/yyyy";
    EXPECT_EQ(failure([&] { s.Retrieve("S26000000301", &gateway); }), (std::pair<QString, QString>{}));
    EXPECT_EQ(s.ClientName, "Harbour Logistics");
    EXPECT_EQ(s.DateFormat, "dd/MM/yyyy");
    s.Status = "K";
    EXPECT_EQ(failure([&] { s.Update(&gateway); }), (std::pair<QString, QString>{}));
    s.EffectiveDate = "01/12/2026";
    EXPECT_EQ(failure([&] { s.Update(&gateway); }).first, update);
    EXPECT_EQ(server.sql("SELECT status_cd FROM tsubmission WHERE submission_no = 'S26000000301'").rows[0][0], "K");
}

}  // namespace
}  // namespace koru::test
