// One policy's later life at the window, on the demo office: the main road's new business issued,
// an endorsement raising its buildings' limit charged pro rata for the days left (on the premium
// summary and in the enquiry), its documents printed, and a pro rata cancellation returning the
// unexpired part of the premium in force.
#include "tests/scenarios/policy_life_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class PolicyLifeScenario_ : public PolicyLifeScenario {
protected:
    static QString shown(const Currency& c) { return c.toText(2, u'.', u',', true); }
    static QString summaryText(const char* box) {
        return Look<QString>([box] { return control("frmPremiumSummary", box)->property("text").toString().trimmed(); });
    }
    // What the days of the term from `from` on are worth of an annual amount, to the cent.
    static Currency forDaysLeft(const Currency& annual, const QDate& from, const QDate& inception, const QDate& expiry) {
        return (annual * from.daysTo(expiry) / inception.daysTo(expiry)).round(2, Rounding::HalfAwayFromZero);
    }
};

TEST_F(PolicyLifeScenario_, AnEndorsementIsChargedAndACancellationReturnsForTheDaysLeft) {
    QString why;
    ASSERT_TRUE(server->storeDemoTemplates(&why)) << why.toStdString();
    ASSERT_NO_FATAL_FAILURE(roadToSaveQuoteBind());
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issue(&policyNo));
    seeAsDemoUser();
    const QDate inception = QDate::currentDate(), expiry = inception.addYears(1);
    const Currency annual = Currency::fromWire("3000").value_or(Currency());
    const Currency raised = Currency::fromWire("4500").value_or(Currency());

    // Raised 73 days in: the 1,500.00 more a year, for the days left.
    const QDate endorsed = inception.addDays(73);
    ASSERT_NO_FATAL_FAILURE(endorseToRatedWorksheet(policyNo, endorsed, "3000000", "3,000,000.00"));
    const Currency charged = forDaysLeft(raised - annual, endorsed, inception, expiry);
    ASSERT_NO_FATAL_FAILURE(nextToPremiumSummary());
    EXPECT_EQ(summaryText("txtPremium_0"), shown(charged)) << "the endorsement's own premium";
    EXPECT_EQ(summaryText("txtPremium_1"), shown(annual + charged)) << "the policy's, as charged";
    ASSERT_NO_FATAL_FAILURE(premiumSummaryToSaveQuoteBind());
    ASSERT_NO_FATAL_FAILURE(issueTransaction(policyNo));
    // The enquiry's worksheet of the endorsement shows what it charged on the policy's line.
    const Enquired enquired = enquire(policyNo, 1);
    ASSERT_FALSE(enquired.sheet.isEmpty());
    // Column 24: the row's endorsement premium.
    EXPECT_EQ(Currency::fromWire(enquired.sheet[0].value(23).trimmed()), charged);
    EXPECT_EQ(Currency::fromWire(sqlValue("SELECT endorse_premium_amt FROM tpolprm WHERE policy_no = '" + policyNo +
                                          "' AND endorsement_no = 1 AND loc_no = 0 AND sect_no = 0 AND risk_no = 0 "
                                          "AND cov_no = 0")),
              charged);

    // Its documents, chosen at Issue, printed by the worker.
    const QString documents = "SELECT COUNT(*) FROM tpolprtq WHERE policy_no = '" + policyNo + "' AND endorsement_no = 1";
    // The workstation's own worker may hold a job for a moment: passes until none is queued.
    for (int pass = 0; pass < 20 && sqlCount(documents + " AND status_cd = 'Q'") > 0; ++pass) {
        ASSERT_NO_FATAL_FAILURE(printPass());
        if (sqlCount(documents + " AND status_cd = 'Q'") > 0) QTest::qWait(250);
    }
    EXPECT_GT(sqlCount(documents), 0);
    EXPECT_EQ(sqlCount(documents + " AND status_cd <> 'P'"), 0)
        << sqlValue("SELECT MAX(status_cd) || ' ' || MAX(COALESCE(fail_reason_txt, '')) FROM tpolprtq WHERE policy_no = '" + policyNo +
                    "' AND endorsement_no = 1 AND status_cd <> 'P'")
               .toStdString();

    // Cancelled 146 days in at the insured's request, pro rata: the unexpired part of 4,500.00 back.
    const QDate cancelled = inception.addDays(146);
    ASSERT_NO_FATAL_FAILURE(cancelToRatedWorksheet(policyNo, cancelled, "Pro Rata", "Insured"));
    const Currency returned = Currency() - forDaysLeft(raised, cancelled, inception, expiry);
    ASSERT_NO_FATAL_FAILURE(nextToPremiumSummary());
    EXPECT_EQ(summaryText("txtPremium_0"), shown(returned)) << "the return premium";
    ASSERT_NO_FATAL_FAILURE(premiumSummaryToSaveQuoteBind());
    ASSERT_NO_FATAL_FAILURE(issueTransaction(policyNo));
    EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolicy WHERE policy_no = '" + policyNo + "' AND endorsement_no = 2")
                  .trimmed(),
              "XS");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
