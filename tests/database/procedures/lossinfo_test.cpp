// The loss information on the server: the product's line of business, the currencies and the
// rate of a policy's claims, its claim list, a claim's details, features and payments, each
// amount the claim's own times the rate sent.
#include "tests/database/procedures/procedures_fixture.h"

#include "money/currency.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Checks the loss information procedures against one seeded policy with two claims, on each store
// the suite is instantiated for. SetUp writes the product, policy, rate, claim and payment rows,
// and the expected figures in the tests are worked out from them, so a changed seed amount means
// new expectations below. Most calls go through call(), which puts the policy's key in front of
// the arguments, and money cells go through amount() before they are compared. The rate sent is 4
// throughout the amounts test, so a figure left unconverted shows up at once.
class LossInformationProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal failure or a skip inside the base SetUp returns only from that function, so
        // without this check the inserts would still be sent on a fixture that is not ready.
        if (HasFatalFailure() || IsSkipped()) return;
        // CL1 has two features and CL2 one. The claims are in EUR while the policy is in HKD,
        // which keeps the two currencies apart in the results. Payments are inserted out of date
        // order on purpose for the sorting check, and they add up to what each feature has paid:
        // 60 + 40 = 100 and 20.25.
        ASSERT_TRUE(run("insert into tproduct (ref_group_cd, product_cd, line_of_business_cd) values "
                        "('CHN001', 'TMOT', 'MOTOR'), ('CHN001', 'TACC', 'ACCIDENT'), ('CHN001', 'TOTH', 'PROPERTY')\n"
                        "insert into tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                        "endorsement_no, product_cd, currency_cd, inception_dt) values "
                        "('001', 'PL1', 0, '000000', 0, 'TMOT', 'HKD', '2026-03-01T00:00:00.000')\n"
                        "insert into tcurrate (currency_cd, effective_dt, base_rate) values "
                        "('EUR', '2020-01-01T00:00:00.000', 8), ('HKD', '2020-01-01T00:00:00.000', 2)\n"
                        "insert into tclaim (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                        "claim_year_no, claim_no, feature_no, occurred_dt, claimant_nm, claim_desc_txt, paid_amt, "
                        "reserve_amt, claim_status_cd, currency_cd, fault_cd, recovery_amt, driver_first_nm, "
                        "driver_last_nm, license_no, coverage_desc_txt, third_party_fg, tp_insured_fg, benefit_cd) "
                        "values "
                        "('001', 'PL1', 0, '000000', 2026, 'CL1', 1, '2026-05-10T00:00:00.000', 'Li', 'Rear-ended', "
                        "100, 50, 'O', 'EUR', '1', 10, 'Zhang', 'Wei', 'HU-1234', 'Own Damage', 'Y', 'N', 'M'), "
                        "('001', 'PL1', 0, '000000', 2026, 'CL1', 2, '2026-05-10T00:00:00.000', 'Li', 'Rear-ended', "
                        "20.25, 0, 'O', 'EUR', '1', 0, 'Zhang', 'Wei', 'HU-1234', 'Third Party', 'Y', 'Y', 'E'), "
                        "('001', 'PL1', 0, '000000', 2026, 'CL2', 1, '2026-04-01T00:00:00.000', 'Li', 'Hail', "
                        "0, 30, 'C', 'EUR', '3', 0, '', '', 'HU-1234', 'Own Damage', 'N', 'N', NULL)\n"
                        "insert into tclmpay (claim_no, feature_no, payment_no, payment_dt, payment_amt) values "
                        "('CL1', 2, 1, '2026-06-20T00:00:00.000', 20.25), ('CL1', 1, 1, '2026-06-01T00:00:00.000', 60), "
                        "('CL1', 1, 2, '2026-07-01T00:00:00.000', 40)")
                        .ok);
    }
    // The tail holds everything after the policy key, with its own quotes and commas; for the
    // claim procedures it starts with the rate.
    engine::ResultSet call(const QString& procedure, const QString& tail) {
        return firstResult(run(QStringLiteral("exec %1 '001','PL1',0,'000000',%2").arg(procedure, tail)));
    }
    static std::optional<Currency> amount(const QString& wire) { return Currency::fromWire(wire.trimmed()); }
};

TEST_P(LossInformationProcedures, LineOfBusinessAndTheRateOfThePolicysClaims) {
    const struct {
        const char* product;
        // Expected first column of the result; an empty list means no row at all, which differs
        // from the "0" of a product in another line.
        QStringList rows;
    } lines[] = {{"TMOT", {"1"}}, {"TACC", {"2"}}, {"TOTH", {"0"}}, {"NONE", {}}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.product);
        EXPECT_EQ(column(firstResult(run(QStringLiteral("exec cl_cr_lossinfo_getlob_prs 'CHN001','%1'")
                                             .arg(QLatin1String(l.product)))),
                         0),
                  l.rows);
    }
    // The renewal is sent plus one: "1" names the policy's first year, "2" a renewal it lacks.
    const auto codes = firstResult(run("exec cl_cr_get_currency_codes '001','PL1',0,'1'"));
    ASSERT_EQ(codes.rows.size(), 1);
    EXPECT_TRUE(codes.rows[0][0].startsWith("Mar  1 2026")) << codes.rows[0][0].toStdString();
    // EUR appears once although three claim rows carry it, after the policy's own HKD.
    EXPECT_EQ(codes.rows[0].mid(1), (QStringList{"HKD", "EUR"}));
    EXPECT_TRUE(firstResult(run("exec cl_cr_get_currency_codes '001','PL1',0,'2'")).rows.isEmpty());

    const struct {
        const char* call;
        // One value, or an empty list where no rate row may come back.
        QStringList rate;
    } rates[] = {
        {"exec cl_cr_select_currate 'CHN001','EUR','HKD','Mar  1 2026 12:00:00:000AM',0", {"4"}},
        {"exec cl_cr_select_currate 'CHN001','HKD','HKD','',0", {"1"}},
        {"exec cl_cr_select_currate 'CHN001','XXX','HKD','',0", {}},
        {"exec cl_cr_select_currate 'CHN001',' ',' ','',0", {}},
    };
    // EUR has base rate 8 and HKD 2, so EUR to HKD is 8 / 2 = 4, and a currency to itself is 1.
    // XXX has no rate row and blank codes name no currency, so both give no row.
    for (const auto& r : rates) {
        SCOPED_TRACE(r.call);
        const QStringList got = column(firstResult(run(r.call)), 0);
        // Must stop the test on a mismatch, since the comparison below indexes both lists.
        ASSERT_EQ(got.size(), r.rate.size());
        if (!got.isEmpty()) {
            EXPECT_EQ(ExchangeRate::fromWire(got[0]), ExchangeRate::fromWire(r.rate[0]));
        }
    }
}

// Every amount is the stored one times the rate: the claim list's policy total, the claim's
// reserve, paid, incurred and recovery, the features' benefit amounts and the payments.
TEST_P(LossInformationProcedures, ClaimsDetailsFeaturesAndPaymentsAtTheRateSent) {
    const auto claims = call("cl_cr_lossinfo_policy_prs", "4,1");
    // Three claim rows give two list rows, because the features of CL1 are gathered into one.
    ASSERT_EQ(claims.rows.size(), 2);
    EXPECT_EQ(column(claims, 0), (QStringList{"CL2", "CL1"}));  // by the date each occurred
    EXPECT_EQ(claims.rows[1].mid(1, 1), QStringList{"2"});
    EXPECT_EQ(claims.rows[1][3].trimmed(), "O");
    EXPECT_EQ(claims.rows[1][4].trimmed(), "HU-1234");
    EXPECT_EQ(amount(claims.rows[1][5]), Currency::fromWire("801.00"));  // (150 + 20.25 + 30) x 4
    // With 2 as the last argument the licence column comes back blank, though the stored row has
    // HU-1234; with 1 it is filled, as checked above.
    EXPECT_TRUE(call("cl_cr_lossinfo_policy_prs", "4,2").rows[0][4].trimmed().isEmpty());

    const auto claim = call("cl_cr_lossinfo_claim_prs", "4,'CL1',1");
    ASSERT_EQ(claim.rows.size(), 1);
    // The checks below go by column position, so a column added or dropped has to fail here first.
    ASSERT_EQ(claim.rows[0].size(), 19);
    const QStringList& c = claim.rows[0];
    // Sums over both features of CL1, times 4: reserve (50 + 0) gives 200, paid (100 + 20.25)
    // gives 481, incurred is their sum 681, and recovery (10 + 0) gives 40.
    EXPECT_EQ(amount(c[3]), Currency::fromWire("200.00"));
    EXPECT_EQ(amount(c[4]), Currency::fromWire("481.00"));
    EXPECT_EQ(amount(c[5]), Currency::fromWire("681.00"));
    EXPECT_EQ(amount(c[8]), Currency::fromWire("40.00"));
    EXPECT_EQ((QStringList{c[0].trimmed(), c[1].trimmed(), c[7].trimmed(), c[9].trimmed(), c[10].trimmed()}),
              (QStringList{"CL1", "O", "1", "Zhang", "Wei"}));
    EXPECT_TRUE(call("cl_cr_lossinfo_claim_prs", "4,'NOPE',1").rows.isEmpty());

    // The last argument picks the layout: 1 gives coverage and third party flags, 2 gives the
    // claimant and benefit columns.
    const auto motor = call("cl_cr_lossinfo_feature_prs", "4,'CL1',1");
    ASSERT_EQ(motor.rows.size(), 2);
    EXPECT_EQ(motor.rows[1].mid(0, 4), (QStringList{"2", "Third Party", "Y", "Y"}));
    const auto health = call("cl_cr_lossinfo_feature_prs", "4,'CL1',2");
    ASSERT_EQ(health.rows.size(), 2);
    // After the claimant come three marks, one for each benefit. Feature 1 has benefit M and sets
    // the first; feature 2 has E and sets the third.
    EXPECT_EQ(health.rows[0].mid(2, 4), (QStringList{"Li", "1", "0", "0"}));
    EXPECT_EQ(amount(health.rows[0][6]), Currency::fromWire("200.00"));  // medical reserve
    EXPECT_EQ(amount(health.rows[0][9]), Currency::fromWire("400.00"));  // medical paid
    EXPECT_EQ(health.rows[1].mid(3, 3), (QStringList{"0", "0", "1"}));
    EXPECT_EQ(amount(health.rows[1][11]), Currency::fromWire("81.00"));  // expense paid

    const auto payments = call("cl_cr_lossinfo_payment_prs", "4,'CL1'");
    // The payment of feature 2 falls on Jun 20, between the two of feature 1, so this order can
    // only come from sorting by date across features: 60 x 4 = 240, then 20.25 x 4 = 81.
    ASSERT_EQ(payments.rows.size(), 3);
    EXPECT_TRUE(payments.rows[0][0].startsWith("Jun  1 2026"));
    EXPECT_EQ(amount(payments.rows[0][1]), Currency::fromWire("240.00"));
    EXPECT_EQ(amount(payments.rows[1][1]), Currency::fromWire("81.00"));
    EXPECT_TRUE(call("cl_cr_lossinfo_payment_prs", "4,' '").rows.isEmpty());
}

TEST_P(LossInformationProcedures, ARateNotAboveZeroIsRefused) {

    for (const char* rate : {"0", "-1"}) {
        SCOPED_TRACE(rate);
        // Written out in full because call() hands back only the result set, and this check needs
        // the error number of the run.
        EXPECT_EQ(firstError(run(QStringLiteral("exec cl_cr_lossinfo_policy_prs '001','PL1',0,'000000',%1,1")
                                     .arg(QLatin1String(rate)))),
                  23220);
    }
}

KORU_INSTANTIATE_STORES(LossInformationProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
