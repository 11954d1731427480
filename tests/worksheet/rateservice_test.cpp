// Rating through the object broker's rating server: a WIP of the demo property product rated on
// the signed-on server, and what the user is told when the server cannot be reached or used.
#include "platform/gateways/gateways.h"
#include "platform/winapi/profile.h"
#include "tests/support/qt_print.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/rateservice.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Exercises RateService from connection to disconnection: connect with a database and a host
// alias, invoke the rating for a WIP, then read the premium straight from twrkgrid. The fixture
// stores one small WIP with a single coverage and writes the host's alias into the profile, so the
// connection leads to the server the user signed on to. The order matters, because an invocation
// without a connection fails with a message. Broker failures are played through test answers,
// which are global and therefore cleared in TearDown.
class RateServiceTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here before the server is used.
        if (HasFatalFailure()) return;
        server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, product_cd, "
                    "product_eff_dt) VALUES ('001', '0000000050', '01', 'NS', 'PRP01', '2010-01-01T00:00:00.000')");
        server->sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) "
                    "VALUES ('001', '0000000050', '01', 'CHN001', 'PRP01')");
        // One row for each level from policy to coverage. Only the coverage has a limit,
        // 1,000,000, and it is the row whose premium the tests read.
        server->sql("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, "
                    "cov_cd, level_cd, per_occ_limit_amt) VALUES ('0000000050', '01', 0, 0, 0, 0, 0, 0, 0, 'P', 0), "
                    "('0000000050', '01', 1, 0, 0, 0, 0, 0, 0, 'L', 0), ('0000000050', '01', 1, 1, 0, 0, 1, 0, 0, 'S', 0), "
                    "('0000000050', '01', 1, 1, 1, 0, 1, 1, 0, 'R', 0), "
                    "('0000000050', '01', 1, 1, 1, 1, 1, 1, 1, 'C', 1000000)");
        // The rating server's host: the server the user signed on to.
        winapi::WriteProfileString("SQLSERVER", "RATEHOST", "dbnmp3,koru");
    }
    void TearDown() override {
        gateways::setObjectBrokerTestAnswers({});
        ProductSessionTest::TearDown();
    }

    // Reads the stored premium. The value() calls give an empty result where a row or column is
    // lacking, so a coverage not yet rated, or not there, yields an empty string instead of an
    // access out of range.
    QString premium() {
        return server->sql("SELECT premium_amt FROM twrkgrid WHERE wip_no = '0000000050' AND cov_no = 1")
            .rows.value(0)
            .value(0)
            .toString();
    }
};

TEST_F(RateServiceTest, ConnectedServiceRatesTheWip) {
    RateService service;
    // The alias was written as RATEHOST, so this also shows that the name is found whatever its
    // capitals.
    QString db = QStringLiteral("KORU"), host = QStringLiteral("RateHost");
    ASSERT_TRUE(service.ConnectToRateServer(db, host)) << boxes->texts().join(" | ").toStdString();
    QString wip = QStringLiteral("0000000050"), office = QStringLiteral("001"), type = QStringLiteral("NS"),
            log = QStringLiteral("N");
    qint16 iteration = 1;
    EXPECT_TRUE(service.InvokeRatingService(wip, iteration, office, type, log));
    EXPECT_DOUBLE_EQ(premium().toDouble(), 1500);
    // A WIP the server has no rows of is not rated; the server's answer is no error.
    QString other = QStringLiteral("0000000051");
    EXPECT_FALSE(service.InvokeRatingService(other, iteration, office, type, log));
    EXPECT_TRUE(boxes->boxes().isEmpty());

    // After this the same call that succeeded above is refused, and the box it shows is the only
    // one of the whole test.
    service.DisconnectFromRateServer();
    EXPECT_FALSE(service.IsConnected());
    EXPECT_FALSE(service.InvokeRatingService(wip, iteration, office, type, log));
    EXPECT_EQ(boxes->texts(), QStringList{"Object variable or With block variable not set"});
}

TEST_F(RateServiceTest, FailedConnectionsSayWhy) {
    const struct Case {
        const char* db;
        const char* host;
        // Default answers leave the broker alone, so the first two cases fail on the unknown host
        // and the empty database name. The others make the broker itself fail: the UNKNOWN error
        // is shown word for word, while COMM_FAILURE becomes the general message with the host's
        // name in it.
        gateways::ObjectBrokerTestAnswers answers;
        const char* says;
    } cases[] = {
        {"KORU", "NoSuchHost", {}, "Communication Error. Unable to connect to Orbix Server: NoSuchHost"},
        {"", "RATEHOST", {}, "Orbix server is not unable to connect to the database: "},
        {"KORU", "RATEHOST", {false, "CORBA: [UNKNOWN] [20001] The server went away."},
         "CORBA: [UNKNOWN] [20001] The server went away."},
        {"KORU", "RATEHOST", {false, "CORBA: [COMM_FAILURE] [10099] Timed out."},
         "Communication Error. Unable to connect to Orbix Server: RATEHOST"},
        {"KORU", "RATEHOST", {true, {}}, "The object broker CORBA.ORB.2 is not configured on this workstation."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        boxes->clear();
        gateways::setObjectBrokerTestAnswers(c.answers);
        // A new service for each case, so that no connection state is carried from one failure to
        // the next.
        RateService service;
        QString db = QString::fromLatin1(c.db), host = QString::fromLatin1(c.host);
        EXPECT_FALSE(service.ConnectToRateServer(db, host));
        // Comparing the whole list also requires that the user is told once and not twice.
        EXPECT_EQ(boxes->texts(), QStringList{QString::fromLatin1(c.says)});
        EXPECT_FALSE(service.IsConnected());
    }
    // None of the failed attempts may have rated the WIP: its premium is still unset.
    EXPECT_TRUE(premium().isEmpty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
