// Referral triggers of the WIP in work: whether any is unapproved, sending, approving, deleting.
#include "common/services/referral.h"

#include "common/services/bindprint.h"
#include "common/services/clntsvr.h"
#include "common/services/polnorange.h"

#include "database/engine/engine.h"
#include "tests/common/services/services_fixture.h"
#include "tests/support/test_procedures.h"

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(SvcPolicy, ReferralDecision) {
    struct Case { const char* flags; bool unapproved; };
    // Any trigger not marked as approved is enough: NULL counts like N, and one N outweighs a Y. A
    // lower-case y is an approval, and a WIP without triggers has nothing open.
    const Case cases[] = {{"", false}, {"'y'", false}, {"'Y','Y'", false}, {"NULL", true}, {"'N'", true},
                          {"'Y','N'", true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(run("delete from ttrigref"));
        // Skipping empty parts makes the first case a WIP with no trigger at all, not one with an
        // empty flag.
        const QStringList flags = QString(c.flags).split(u',', Qt::SkipEmptyParts);
        for (int i = 0; i < flags.size(); ++i) trigger("T" + QString::number(i), flags[i]);
        EXPECT_EQ(HasUnapprovedReferrals(), c.unapproved) << c.flags;
    }
}

TEST_F(SvcPolicy, ReferralCheckThatCannotRunCountsAsUnapproved) {
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    // When the check itself fails the answer is true, so an error is not mistaken for an approval.
    EXPECT_TRUE(HasUnapprovedReferrals());
}

TEST_F(SvcPolicy, ReferralSendApproveAndDelete) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, product_cd) "
                    "values ('001', '4711', '1', 'NS', 'PRP01')"));
    ASSERT_TRUE(run("insert into tuserid (ref_group_cd, userid_cd, user_suspend_fg, pol_iss_off_cd, user_type_cd) "
                    "values ('CHN001', 'O''Neil', 'N', '001', 'UW')"));
    trigger("COMM", "NULL");
    trigger("REIN", "'Y'");
    // This trigger has the same code but belongs to another WIP. It has to survive the delete at
    // the end, which shows that the writes stay within WIP 4711.
    ASSERT_TRUE(run("insert into ttrigref (wip_no, wip_iteration_no, policy_iss_off_cd, trigger_cd) "
                    "values ('9999', '1', '001', 'COMM')"));
    EXPECT_TRUE(SendReferralTrigger("COMM", "O'Neil"));
    EXPECT_EQ(rows("select sent_to_userid from ttrigref where wip_no = '4711' and trigger_cd = 'COMM'")[0][0],
              "O'Neil");
    // The addressee decides: here the session's own user.
    ASSERT_TRUE(run("update ttrigref set sent_to_userid = '" + gstrEnsureUserID.trimmed() +
                    "', sent_dt = '2026-12-01T00:00:00.000' where wip_no = '4711'"));
    EXPECT_TRUE(ApproveReferralTrigger("COMM", true));
    // REIN was stored as approved, so approving COMM leaves nothing open. Withdrawing REIN then
    // makes the WIP unapproved again.
    EXPECT_FALSE(HasUnapprovedReferrals());
    EXPECT_TRUE(ApproveReferralTrigger("REIN", false));  // withdrawn
    EXPECT_TRUE(HasUnapprovedReferrals());
    // The percent sign stands for every trigger code, but only within the current WIP.
    EXPECT_TRUE(DeleteReferralTriggers("%"));
    EXPECT_EQ(rows("select wip_no from ttrigref"), (QVector<QStringList>{{"9999"}}));
}

// A procedure that refuses with a message is a failed write, whatever status it returns.
TEST_F(SvcPolicy, RefusedWritesAreFailures) {
    // Each procedure is paired with the function that depends on it. The writes are lambdas so
    // that they run only after the refusal for that procedure is in place.
    const struct {
        const char* procedure;
        std::function<bool()> write;
    } cases[] = {
        {"lad_TTrigRef_LAD_Send", [] { return SendReferralTrigger("COMM", "alice"); }},
        {"lad_TTrigRef_LAD_Approve", [] { return ApproveReferralTrigger("COMM", true); }},
        {"lad_TTrigRef_LAD_prd", [] { return DeleteReferralTriggers("%"); }},
        {"cl_chl_insert_tcertificate_chl", [] { return InsertPolicyCertificate("4711", "M1"); }},
        {"cl_cr_InsertTprintQueue", [] { return AddToPrintQueue("NC", "4711", QString("03/15/2021"), 1); }},
        {"cl_cr_tclntsvr_pri",
         [] {
             QString instance = "1", type = "NS";
             return InsertClientServerRequest("4711", "1", "M", instance, "N", " ", "tester", "", "A", type, "P1", 0,
                                              0, "", "18", "", "");
         }},
        {"cl_cr_tclntsvr_prd", [] { return DeleteClientServerRequest("4711", "1", "M", "N"); }},
    };
    // One open trigger exists for the approve and delete cases to act on. The checks after the
    // loop find it still there and still unapproved, so the refused calls changed nothing.
    trigger("COMM", "NULL");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        RefusedProcedure refused(QString::fromLatin1(c.procedure), QStringLiteral("Refused by the office."));
        EXPECT_FALSE(c.write());
    }
    EXPECT_TRUE(HasUnapprovedReferrals());
    EXPECT_EQ(rows("select count(*) from ttrigref where wip_no = '4711'")[0][0], "1");
}

}  // namespace
}  // namespace koru::test
