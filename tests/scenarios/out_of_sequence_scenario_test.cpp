// An out-of-sequence endorsement as a user meets it: a WIP of the demo policy taken out of sequence, resumed
// onto its general information, where Next >> meets a conflict with an endorsement issued after
// it, lists it in the validation dialog and stops there, the WIP as it was.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "common/services/ospbroker.h"
#include "platform/gateways/gateways.h"

#include <QPlainTextEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class OutOfSequenceScenario : public ScenarioTest {
protected:
    // An endorsement of the demo property policy P000000608 dated before one issued after it,
    // which the user took out of sequence: its record, key, worksheet, submission and producer.
    void prepareOutOfSequenceEndorsement() {
        const char* const rows[] = {
            "INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, "
            "certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, "
            "inception_dt, expiry_dt, endors_eff_dt, trans_type_cd, currency_cd, issue_office_cd, "
            "product_eff_dt, userid_cd, wip_status_cd, times_renewed, branch_cd, sub_branch_cd, "
            "issue_sub_office_cd, dept_cd, payment_mode_cd, submission_no, doc_insured_name, osp_mode) VALUES "
            "('001', 'W900000295', '1', 'CHN001', 'P000000608', 0, '000000', 2, 'PRP01', '8000004', 'Great Ocean "
            "Shipping Co', '1', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-07-01T00:00:00.000', "
            "'ES', 'CNY', '001', '2020-01-01T00:00:00.000', 'DEMO', 'IP', '0', '001', 'PD', 'SH', '10', '3', "
            "'S900000295', 'Great Ocean Shipping Co', 1)",
            "INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
            "endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd) VALUES "
            "('001', 'W900000295', '1', 'P000000608', 0, 2, '000000', 'E', 'ES', 'PRP01', NULL)",
            "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, "
            "per_occ_limit_amt, premium_amt) VALUES ('W900000295', '1', 0, 0, 0, 0, 'P', 'Policy', 2500000, 6000)",
            "INSERT INTO tsubmission (submission_no, client_no, product_cd, wip_no) VALUES ('S900000295', "
            "'8000004', 'PRP01', 'W900000295')",
            "INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, certificate_no, "
            "renewal_cert_no, endorsement_no, producer_cd, producer_role_cd, comm_pct, comm_type_cd, share_pct, "
            "comm_level_cd, trans_type_cd) VALUES ('W900000295', '1', '001', 0, '000000', 0, '1', 'L', 15, 'P', "
            "100, 'P', 'ES')"
        };
        for (const char* row : rows) server->sql(QStringLiteral("KORU"), QString::fromUtf8(row));
    }

    void TearDown() override {
        Look<bool>([] {
            gateways::setOSPTestAnswers({});
            return true;
        });
        ScenarioTest::TearDown();
    }
};

TEST_F(OutOfSequenceScenario, NextOnTheGeneralInformationListsTheConflictsAndStops) {
    prepareOutOfSequenceEndorsement();
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    // The broker finds a later endorsement in conflict with this one at the policy level.
    Look<bool>([] {
        gateways::OSPTestAnswers answers;
        answers.conflicts = {{"Sum insured changed by a later endorsement", "08/01/2026", "1", "01", "00001", ""}};
        answers.onlyAction = QStringLiteral("POLICYLEVEL");
        gateways::setOSPTestAnswers(answers);
        return true;
    });
    const QString saved = sqlValue("SELECT row_version FROM tpolicyw WHERE wip_no = 'W900000295'");
    ASSERT_NO_FATAL_FAILURE(resumeEndorsementWithFirstChange(QStringLiteral("W900000295")));
    EXPECT_TRUE(Look<bool>([] { return gbOSPStyle && gstrAppMode == u"ES"; })) << "the WIP records its mode";

    clickOn("frmGInfoML", "cmdGenLnOK");
    // The questions on the way (commission and the like) are answered as a user would.
    QStringList said;
    for (int i = 0; i < 6 && !waitUntil([this] { return activeWindow() == u"frmValid"; }, 3000); ++i) {
        const QString box = boxText();
        ASSERT_FALSE(box.isEmpty()) << activeWindow().toStdString() << " " << said.join(" | ").toStdString();
        said << box;
        answerBox(box.startsWith(u"The producers have no commission") ? "Escape" : "Return");
    }
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmValid"))) << activeWindow().toStdString() << " "
                                                           << said.join(" | ").toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmValid")->windowTitle(); }), "POLICYLEVEL");
    const QStringList lines = Look<QStringList>([] {
        return qobject_cast<QPlainTextEdit*>(control("frmValid", "txtValid"))->toPlainText().split(u'\n');
    });
    ASSERT_EQ(lines.size(), 3) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines[0].startsWith("  Conflict Description"));
    EXPECT_EQ(lines[1], QString(125, u'_'));
    EXPECT_TRUE(lines[2].startsWith("Sum insured changed by a later endorsement   08/01/2026     1       01"))
        << lines[2].toStdString();
    shoot("out-of-sequence-conflicts");

    clickOn("frmValid", "cmdClose");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString() << " "
                                                             << boxText().toStdString();
    EXPECT_EQ(screen("frmNewRate"), nullptr) << "the road stops on the general information";
    EXPECT_EQ(sqlValue("SELECT row_version FROM tpolicyw WHERE wip_no = 'W900000295'"), saved) << "nothing saved";
    EXPECT_TRUE(Look<bool>([] { return gbOSPBrokerOpen; })) << "the session stays open for the next try";
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
