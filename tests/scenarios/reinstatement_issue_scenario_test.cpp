// The main road's policy issued and cancelled, then reinstated without a gap as a user does it from
// the main menu: the option's OK waits for the worker's preparation and opens the reinstatement's
// WIP, whose key stays locked and whose producers carry their shares, through Rate and the premium
// summary to Issue, bound by the worker; the policy is in force again.
#include "tests/scenarios/policy_life_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class ReinstatementIssueScenario : public PolicyLifeScenario {
protected:
    static bool editable(const char* name) {
        return Look<bool>([name] {
            auto* box = qobject_cast<QLineEdit*>(control("frmGInfoML", name));
            return box && box->isEnabled() && !box->isReadOnly();
        });
    }
};

TEST_F(ReinstatementIssueScenario, ACancelledPolicyReinstatedWithoutAGapIsIssuedAndInForceAgain) {
    ASSERT_NO_FATAL_FAILURE(roadToSaveQuoteBind());
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issue(&policyNo));
    seeAsDemoUser();
    const QDate cancelled = QDate::currentDate().addDays(146);
    ASSERT_NO_FATAL_FAILURE(cancelToRatedWorksheet(policyNo, cancelled, "Pro Rata", "Insured"));
    ASSERT_NO_FATAL_FAILURE(nextToPremiumSummary());
    ASSERT_NO_FATAL_FAILURE(premiumSummaryToSaveQuoteBind());
    ASSERT_NO_FATAL_FAILURE(issueTransaction(policyNo));
    const QString cancellation = wip;

    ASSERT_NO_FATAL_FAILURE(reinstateWithoutGap(policyNo));
    EXPECT_NE(wip, cancellation);
    EXPECT_EQ(Look<QString>([] { return gstrAppMode; }), "IS");
    EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolkeyw WHERE wip_no = '" + wip + "'"), "IS");
    EXPECT_EQ(text("frmGInfoML", "txtPolicy").trimmed(), policyNo);
    // Without a gap: from the cancellation date.
    EXPECT_EQ(sqlValue("SELECT endors_eff_dt FROM tpolicyw WHERE wip_no = '" + wip + "'").left(10),
              cancelled.toString(Qt::ISODate));
    for (const char* key : {"txtPolicy", "txtCertNo", "txtEndorsement", "txtRenewalCertNo"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(editable(key));
    }

    // Next >>: no date-rule or share refusal on the way to the worksheet.
    QStringList said;
    ASSERT_NO_FATAL_FAILURE(reinstatementToRatedWorksheet(&said));
    for (const QString& box : said) {
        EXPECT_FALSE(box.contains(u"date rule applies to endorsements only")) << box.toStdString();
        EXPECT_FALSE(box.contains(u"must add up to 100")) << box.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(nextToPremiumSummary());
    ASSERT_NO_FATAL_FAILURE(premiumSummaryToSaveQuoteBind());
    ASSERT_NO_FATAL_FAILURE(issueTransaction(policyNo));

    // In force again: the policy's latest transaction is the reinstatement, issued from its WIP.
    EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolicy WHERE wip_no = '" + wip + "'"), "IS");
    EXPECT_EQ(sqlValue("SELECT record_type_cd FROM tpolkey WHERE policy_no = '" + policyNo +
                       "' ORDER BY eff_dt_seq_no DESC LIMIT 1"),
              "I");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
