// The successful binds, the risk status of the policies in work, their underwriting messages and a
// WIP's payment history: what each lists, in its order, and what another office or a login without
// the right is refused.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Seeds bind requests, WIPs, risk statuses, messages and payments, then calls the listing
// procedures and checks rows, order, column positions and error numbers. Setup ties the tester to
// office 001, so rows seeded under 002 stand for another office's work. The helpers insert rows or
// withdraw a right, and the tests read results by zero-based column position. A withdrawn right
// stays gone for the rest of its test, so those checks come last.
class PolicyStatusProcedures : public ProcedureTest {
protected:
    // A fatal assertion in the base setup returns only from that function, so the skip and failure
    // checks are needed to stop here before running SQL on a fixture that is not ready.
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(run("update tuserid set pol_iss_off_cd = '001' where userid_cd = '" + tester() + "'").ok);
    }
    // The id also becomes the day of the posting date, so it must stay a single digit from 1 to 9:
    // id 3 gives 2026-11-03, while 10 would give the malformed 2026-11-010.
    void request(int id, const char* wip, const char* bind, const QString& user) {
        ASSERT_TRUE(run(QStringLiteral("insert into tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, "
                                       "userid_cd, trans_type, posted_dt, remarks) values (%1, '%2', '1', 'B', '%3', "
                                       "'%4', 'ES', '2026-11-0%1T09:00:00.000', 'bound %2')")
                            .arg(id)
                            .arg(QLatin1String(wip), QLatin1String(bind), user))
                        .ok);
    }
    void withoutRight(const char* item) {
        ASSERT_TRUE(run(QStringLiteral("delete from taccess where group_id = 'TESTER' and item_name = '%1'")
                            .arg(QLatin1String(item)))
                        .ok);
    }
    // A WIP in work with its policy row, of an office.
    void wip(const char* no, const char* office, const char* insured) {
        // The placeholders are numbered by argument, not by position in the row: %2, the office,
        // fills the first column and %1, the WIP number, the second. The iteration is fixed at
        // '1'.
        ASSERT_TRUE(run(QStringLiteral("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, "
                                       "product_cd) values ('%2', '%1', '1', 'NS', 'PRP01')")
                            .arg(QLatin1String(no), QLatin1String(office)))
                        .ok);
        // The policy number is the WIP number with a P in front, so W10 gets PW10. The risk status
        // and payment tests rely on this.
        ASSERT_TRUE(run(QStringLiteral("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                                       "policy_no, product_cd, insured_name, client_no) values ('%2', '%1', '1', "
                                       "'CHN001', 'P%1', 'PRP01', '%3', 'C1')")
                            .arg(QLatin1String(no), QLatin1String(office), QLatin1String(insured)))
                        .ok);
    }
};

// Requests 1 and 3 carry bind code Y, one for the tester and one for BEN, so the flag alone
// decides whether W3 joins W1. W2 and W4 must stay out under either kind of flag.
TEST_P(PolicyStatusProcedures, SuccessfulBindsAreTheUsersOwnOrEveryonesWithTheRight) {
    request(1, "W1", "Y", tester());
    request(2, "W2", "N", tester());  // still to be bound
    request(3, "W3", "Y", "BEN");
    request(4, "W4", "X", tester());  // failed
    const struct {
        QString call;
        QStringList wips;
    } cases[] = {
        {"exec cl_cr_sbind_prs ' ', ' ', ' ', ' ', '" + tester() + "', 0", {"W1"}},
        {"exec cl_cr_sbind_prs ' ', ' ', ' ', ' ', '" + tester() + "', -1", {"W1", "W3"}},
        // Any flag but 0 asks for every user's.
        {"exec cl_cr_sbind_prs ' ', ' ', ' ', ' ', '" + tester() + "', 1", {"W1", "W3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto rs = firstResult(run(c.call));
        EXPECT_EQ(column(rs, 0), c.wips);
    }
    // The queue's own layout: bind code in column 5, remarks in 19.
    const auto rs = firstResult(run("exec cl_cr_sbind_prs ' ', ' ', ' ', ' ', '" + tester() + "', 0"));
    // Stops the test before rows[0] is read from an empty result.
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].value(4).trimmed(), "Y");
    EXPECT_EQ(rs.rows[0].value(18).trimmed(), "bound W1");

    // From here the call for everyone's binds, which listed W1 and W3 above, fails with 24001.
    withoutRight("ViewBindSuccess");
    EXPECT_EQ(firstError(run("exec cl_cr_sbind_prs ' ', ' ', ' ', ' ', '" + tester() + "', -1")), 24001);
    // With this right gone too, naming another user is refused even with flag 0, while the
    // tester's own list still returns W1.
    withoutRight("ViewAllPolicy");
    EXPECT_EQ(firstError(run(QStringLiteral("exec cl_cr_sbind_prs ' ', ' ', ' ', ' ', 'BEN', 0"))), 20320);
    EXPECT_EQ(column(firstResult(run("exec cl_cr_sbind_prs ' ', ' ', ' ', ' ', '" + tester() + "', 0")), 0),
              QStringList{"W1"});
}

TEST_P(PolicyStatusProcedures, RiskStatusListsTheOpenWipsWithAStatusOfTheOffice) {
    wip("W10", "001", "Alpha Ltd");
    wip("W11", "001", "Beta Ltd");
    wip("W12", "001", "Gamma Ltd");
    wip("W13", "002", "Other Office Ltd");
    ASSERT_TRUE(run("update tpolkeyw set pol_status_cd = 'BD' where wip_no = 'W12'").ok);
    // Each of the four WIPs differs in one respect, and only W10 meets every condition: open, with
    // a non-blank status, in office 001.
    ASSERT_TRUE(run("insert into tpolstatw (wip_no, wip_iteration_no, trans_type_cd, pol_status_cd, userid_cd) values "
                    "('W10', '1', 'NS', 'REFER', 'UWCHEN'), ('W11', '1', 'NS', ' ', 'UWCHEN'), "
                    "('W12', '1', 'NS', 'DECLINE', 'UWCHEN'), ('W13', '1', 'NS', 'REFER', 'UWCHEN')")
                    .ok);
    const auto rs = firstResult(run("exec cl_cr_GetRiskStatusWIPS"));
    // W11 has no status, W12 is bound, W13 is another office's.
    QStringList wips = column(rs, 0).filter(QRegularExpression(QStringLiteral("^W1\\d$")));
    // The filter keeps W1 followed by one digit, so other WIPs the store may list don't affect the
    // comparison.
    EXPECT_EQ(wips, QStringList{"W10"});
    // The row is looked up in the unfiltered column, because a position in the filtered list need
    // not match one in rs.rows.
    const int at = column(rs, 0).indexOf(QStringLiteral("W10"));
    ASSERT_GE(at, 0);
    QStringList row = rs.rows[at];
    for (QString& v : row) v = v.trimmed();
    // The fourth value is compared with itself, so this line leaves the product open and the next
    // one requires it to be non-empty.
    EXPECT_EQ(row.mid(0, 8), (QStringList{"W10", "1", "PW10", row.value(3), "Alpha Ltd", "REFER", "UWCHEN", "NS"}));
    EXPECT_FALSE(row.value(3).isEmpty());  // the product
}

TEST_P(PolicyStatusProcedures, UnderwritingMessagesInTheirOrderForAWipOfTheOffice) {
    wip("W20", "001", "Alpha Ltd");
    wip("W21", "002", "Other Office Ltd");
    // The office stored with a message is a rule office such as 132001, separate from the WIP's
    // own office 001 or 002. Message 2 is inserted before 1, so insertion order would not pass.
    ASSERT_TRUE(run("insert into tuwmessg (policy_iss_off_cd, wip_no, wip_iteration_no, message_seq_no, message_txt) "
                    "values ('132001', 'W20', '1', 2, 'second'), ('132001', 'W20', '1', 1, 'first'), "
                    "('132009', 'W20', '1', 1, 'another rule office'), ('132001', 'W21', '1', 1, 'not ours')")
                    .ok);
    // The trailing blank in '1 ' must still match iteration '1'.
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_SelectTUWMESSG '132001', 'W20', '1 '")));
    EXPECT_EQ(column(rs, 4), (QStringList{"first", "second"}));
    // Nothing clicked yet: empty texts find nothing.
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_cr_SelectTUWMESSG '', '', ''"))).rows.isEmpty());
    // W21 does have a message under 132001; the call is refused because the WIP belongs to office
    // 002.
    EXPECT_EQ(firstError(run(QStringLiteral("exec cl_cr_SelectTUWMESSG '132001', 'W21', '1'"))), 24000);
}

TEST_P(PolicyStatusProcedures, PaymentHistoryOfTheWipIterationInTheOrderPaid) {
    wip("W30", "001", "Alpha Ltd");
    // The helper writes only iteration 1, so the second is inserted by hand, sharing policy PW30
    // with the first.
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, product_cd) "
                    "values ('001', 'W30', '2', 'NS', 'PRP01')")
                    .ok);
    ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, "
                    "insured_name) values ('001', 'W30', '2', 'CHN001', 'PW30', 'Alpha Ltd')")
                    .ok);
    // Payment 2 goes in before payment 1, and iteration 2 has a payment without a date, which must
    // still be listed.
    ASSERT_TRUE(run("insert into tpolpayno (wip_no, wip_iteration_no, policy_iss_off_cd, payment_seq_no, payment_dt, "
                    "payment_no, payment_amt, reason_cd) values ('W30', '1', '001', 2, '2027-01-20T00:00:00.000', "
                    "'RC2', 4000, 'INST'), ('W30', '1', '001', 1, '2027-01-12T00:00:00.000', 'RC1', 1234.5, 'DEP'), "
                    "('W30', '2', '001', 1, NULL, 'RC9', 10, 'ADJ')")
                    .ok);
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_SelectPaymentHistory '001', 'W30', '1', 'PW30'")));
    ASSERT_EQ(rs.rows.size(), 2);
    // Columns 8 date, 9 amount, 10 reason, 12 insured, 13 document.
    EXPECT_EQ(rs.rows[0].value(12).trimmed(), "RC1");
    // The amount comes back with two decimals: 1234.5 is stored and 1234.50 is returned.
    EXPECT_EQ(rs.rows[0].value(8).trimmed(), "1234.50");
    EXPECT_EQ(rs.rows[0].value(9).trimmed(), "DEP");
    EXPECT_EQ(rs.rows[0].value(11).trimmed(), "Alpha Ltd");
    EXPECT_TRUE(rs.rows[0].value(7).startsWith(QStringLiteral("Jan 12 2027"))) << rs.rows[0].value(7).toStdString();
    EXPECT_EQ(column(firstResult(run(QStringLiteral("exec cl_cr_SelectPaymentHistory '001', 'W30', '2 ', ''"))), 12),
              QStringList{"RC9"});
    // A WIP not given: the payments of the policy's WIPs.
    EXPECT_EQ(firstResult(run(QStringLiteral("exec cl_cr_SelectPaymentHistory '001', '', '', 'PW30'"))).rows.size(), 3);
    // Naming office 002 is refused, although W30 itself was seeded under 001.
    EXPECT_EQ(firstError(run(QStringLiteral("exec cl_cr_SelectPaymentHistory '002', 'W30', '1', ''"))), 24000);
}

KORU_INSTANTIATE_STORES(PolicyStatusProcedures);

}  // namespace
}  // namespace koru::test
