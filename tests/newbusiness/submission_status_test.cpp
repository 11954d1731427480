// The submission of the WIP told its state through the local gateway: what the submission holds
// afterwards for each kind of business, the amounts of the worksheet, and the two failures.
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "newbusiness/submission_status.h"
#include "platform/forms/loaded.h"
#include "platform/gateways/gateways.h"
#include "shell/submission_import.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QLineEdit>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

class SubmissionStatusTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        start(allRights());
        server->sql("INSERT INTO tsubmission (submission_no, client_no, product_cd, client_nm, status_cd, "
                    "business_type_cd, premium_amt, limit_amt) VALUES ('S26000000301', '', 'PRP01', 'Harbour Ltd', "
                    "'W', 'N', 99, 99)");
        gbUseOrvaneGateway = true;
        gobjOrvaneConnection = std::make_shared<gateways::SubmissionGateway>();
        gobjOrvaneConnection->CreateGateway(gateways::CreateObjectFactory(), "orvane");
        HandSessionConnection(*gobjOrvaneConnection);
        gstrPolDetSubmissionNo = "S26000000301";
        gstrRefNo = "W000000050";
        gstrWipIterNo = "1";
        gstrPolicyNo = "PA00001001";
        // The general information's period, as its date boxes hold it.
        generalInfo = new QWidget;
        inception = new QLineEdit(generalInfo);
        expiry = new QLineEdit(generalInfo);
        generalInfo->setObjectName("frmGInfoML");
        inception->setObjectName("txtInceptDt");
        expiry->setObjectName("txtExpDt");
        inception->setText("12/01/2026");
        expiry->setText("12/01/2027");
        forms::markLoaded(generalInfo);
    }
    void TearDown() override {
        delete generalInfo.data();
        gbUseOrvaneGateway = false;
        gobjOrvaneConnection.reset();
        gstrPolDetSubmissionNo.clear();
        GInfoTest::TearDown();
    }
    QStringList stored() {
        const auto r = server->sql("SELECT status_cd, business_type_cd, wip_no, policy_no, effective_dt, "
                                   "expiration_dt, prior_pol_eff_dt, proposed_exp_dt, limit_amt, premium_amt "
                                   "FROM tsubmission WHERE submission_no = 'S26000000301'");
        QStringList row;
        for (const QVariant& v : r.rows.value(0)) row << v.toString().trimmed();
        // Amounts as exact money, whatever the store's spelling.
        for (int i : {8, 9}) row[i] = Currency::fromWire(row[i]).value_or(Currency()).toWire();
        return row;
    }

    // Loaded as a screen: the fixture's tear-down unloads it.
    QPointer<QWidget> generalInfo;
    QLineEdit* inception = nullptr;
    QLineEdit* expiry = nullptr;
};

TEST_F(SubmissionStatusTest, TheSubmissionTakesTheWipsNumbersPeriodAmountsAndKindOfBusiness) {
    const auto money = [](const char* wire) { return Currency::fromWire(wire).value().toWire(); };
    const QString zero = Currency().toWire(), limit = money("2500000.50"), premium = money("1500");
    const struct {
        const char* appMode;
        const char* status;
        bool priced;
        const char* inception;
        QString businessType, limit, premium;
        const char* effective;
    } cases[] = {
        {"NS", "k", true, "12/01/2026", "N", limit, premium, "2026-12-01"},
        {"RS", "Q", true, "12/01/2026", "R", limit, premium, "2026-12-01"},
        // Other kinds leave the business type as the submission has it; a worksheet without a
        // policy line sends nothing as the premium.
        {"ES", "Q", false, "12/01/2026", "N", zero, zero, "2026-12-01"},
        // A date the submission does not take leaves its own; the rest still goes.
        {"NS", "K", true, "13/45/2026", "N", limit, premium, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.appMode) + " " + c.inception);
        server->sql("UPDATE tsubmission SET business_type_cd = 'N', effective_dt = NULL, prior_pol_eff_dt = NULL");
        server->sql("DELETE FROM twrkgrid");
        if (c.priced)
            server->sql("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                        "per_occ_limit_amt, premium_amt) VALUES ('W000000050', '1', 0, 0, 0, 0, 'P', NULL, 1500), "
                        "('W000000050', '1', 1, 1, 1, 1, 'C', 2500000.50, 1500)");
        gstrAppMode = c.appMode;
        inception->setText(QString::fromLatin1(c.inception));
        boxes->clear();
        EXPECT_TRUE(UpdateSubmissionStatus(QString::fromLatin1(c.status)));
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        const QString status = QString::fromLatin1(c.status).toUpper();
        EXPECT_EQ(stored(), (QStringList{status, c.businessType, "W000000050", "PA00001001", c.effective,
                                         "2027-12-01", c.effective, "2027-12-01", c.limit, c.premium}));
    }
}

TEST_F(SubmissionStatusTest, ASubmissionThatCannotBeReadOrWrittenIsReportedAndNothingChanges) {
    gstrAppMode = "NS";
    gstrPolDetSubmissionNo = "S404";
    EXPECT_FALSE(UpdateSubmissionStatus("K"));
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_EQ(boxes->texts()[0], "Mainframe Error, Submission Number: Submission S404 is not known.");

    // The gateway refuses the update: its words, under the routine's name.
    gstrPolDetSubmissionNo = "S26000000301";
    boxes->clear();
    gstrPolicyNo = "PA00001001";
    server->sql("DELETE FROM tsubmission");
    server->sql("INSERT INTO tsubmission (submission_no, client_no, product_cd, status_cd) "
                "VALUES ('S26000000301', '', 'PRP01', 'W')");
    // Read first, refused at the update: the answers change between the two calls.
    gobjOrvaneConnection->UseConnection([this, calls = 0]() mutable {
        if (++calls == 2) {
            gateways::SubmissionGatewayTestAnswers locked;
            locked.userException = "Submission is locked by another user.";
            gateways::setSubmissionGatewayTestAnswers(locked);
        }
        return gcolSqlConnections.value(QString::number(giDBConn));
    });
    EXPECT_FALSE(UpdateSubmissionStatus("K"));
    gateways::setSubmissionGatewayTestAnswers({});
    ASSERT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->boxes()[0].text, "Submission is locked by another user.");
    EXPECT_EQ(boxes->boxes()[0].title, "UpdateOrvane (clsOrvaneSubmission::Update ) ");
    EXPECT_EQ(server->sql("SELECT status_cd FROM tsubmission").rows[0][0].toString().trimmed(), "W");
}

}  // namespace
}  // namespace koru::test
