// One policy's later life at the window, on the demo office: the main road's new business issued,
// an endorsement raising its buildings' limit charged pro rata for the days left (on the premium
// summary and in the enquiry), its documents printed, a pro rata cancellation returning the
// unexpired part of the premium in force, its reinstatement without a gap charging that back, and
// its renewal opened from the review list on the next term.
#include "tests/scenarios/policy_life_fixture.h"

#include "common/text/dates.h"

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

TEST_F(PolicyLifeScenario_, EndorsedCancelledReinstatedAndRenewedEachChargedForItsDays) {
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

    // Reinstated without a gap: what the cancellation returned is charged back, and the policy is
    // in force again at what it was charged before the cancellation.
    ASSERT_NO_FATAL_FAILURE(reinstateWithoutGap(policyNo));
    QStringList said;
    ASSERT_NO_FATAL_FAILURE(reinstatementToRatedWorksheet(&said));
    ASSERT_NO_FATAL_FAILURE(nextToPremiumSummary());
    EXPECT_EQ(summaryText("txtPremium_0"), shown(Currency() - returned)) << "the return charged back";
    EXPECT_EQ(summaryText("txtPremium_1"), shown(annual + charged)) << "the policy's, as before the cancellation";
    ASSERT_NO_FATAL_FAILURE(premiumSummaryToSaveQuoteBind());
    ASSERT_NO_FATAL_FAILURE(issueTransaction(policyNo));
    EXPECT_EQ(sqlValue("SELECT record_type_cd FROM tpolkey WHERE policy_no = '" + policyNo +
                       "' ORDER BY eff_dt_seq_no DESC LIMIT 1")
                  .trimmed(),
              "I");
    EXPECT_EQ(Currency::fromWire(sqlValue("SELECT endorse_premium_amt FROM tpolprm WHERE policy_no = '" + policyNo +
                                          "' AND endorsement_no = 3 AND loc_no = 0 AND sect_no = 0 AND risk_no = 0 "
                                          "AND cov_no = 0")),
              Currency() - returned);

    // Its renewal from the review list, once the renewal run has put it in work: the next term, from
    // the expiry, on the same product.
    ASSERT_NO_FATAL_FAILURE(renewalInWorkFor(policyNo, expiry));
    ASSERT_NO_FATAL_FAILURE(renewFromReviewList(policyNo));
    EXPECT_EQ(text("frmGInfoML", "txtInceptDt").trimmed(), expiry.toString(QStringLiteral("MM/dd/yyyy")));
    // A year of the product's term: less its term days off.
    const int daysOff = sqlValue("SELECT COALESCE(p.term_days_off, 0) FROM tproduct p JOIN tpolicyw w ON "
                                 "w.product_cd = p.product_cd AND w.ref_group_cd = p.ref_group_cd WHERE w.wip_no = '" +
                                 wip + "'")
                            .toInt();
    EXPECT_EQ(text("frmGInfoML", "txtExpDt").trimmed(),
              expiry.addYears(1).addDays(-daysOff).toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_EQ(text("frmGInfoML", "txtEndorsement").trimmed(), "0") << "a transaction of its own";
    EXPECT_EQ(sqlValue("SELECT product_cd FROM tpolicyw WHERE wip_no = '" + wip + "'").trimmed(),
              sqlValue("SELECT product_cd FROM tpolicy WHERE policy_no = '" + policyNo + "' AND endorsement_no = 0")
                  .trimmed());
    // The general information shows it on that product.
    EXPECT_EQ(Look<QString>([] { return GetProdListCode(control("frmGInfoML", "cmbProdList")).trimmed(); }),
              sqlValue("SELECT product_cd FROM tpolicyw WHERE wip_no = '" + wip + "'").trimmed());
    shoot("renewal-next-term");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
