// The referral triggers' writes: a referral goes to another user of the WIP's office, and only the
// user it went to approves or withdraws it; a refused call writes nothing.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class ReferralTriggerProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(putInWork("W1"));
        ASSERT_TRUE(run("insert into ttrigref (wip_no, wip_iteration_no, policy_iss_off_cd, trigger_cd, approved_fg) "
                        "values ('W1', '1', '001', '01COMEXC', 'N'), ('W1', '1', '001', 'REIN', 'N')")
                        .ok);
    }
    static QString send(const QString& trigger, const QString& to, const QString& wip = "W1") {
        return QStringLiteral("exec lad_TTrigRef_LAD_Send '%1', '1', '001', '%2', '%3'").arg(wip, trigger, to);
    }
    static QString approve(const QString& trigger, const char* flag) {
        return QStringLiteral("exec lad_TTrigRef_LAD_Approve 'W1', '1', '001', '%1', '%2'").arg(trigger, flag);
    }
    // Recipient, day sent given, flag, day approved given: "UWCHEN/sent/Y/approved".
    QString state(const QString& trigger) {
        const auto rs = firstResult(ownerSession().execute(
            "select sent_to_userid, sent_dt, approved_fg, approved_dt from ttrigref where wip_no = 'W1' and "
            "trigger_cd = '" + trigger + "'"));
        if (rs.rows.isEmpty()) return "<none>";
        QStringList r = rs.rows[0];
        for (QString& v : r) v = v.trimmed() == u"NULL" ? QString() : v.trimmed();
        return r.value(0) + (r.value(1).isEmpty() ? "/-/" : "/sent/") + r.value(2) + (r.value(3).isEmpty() ? "/-" : "/approved");
    }
};

TEST_P(ReferralTriggerProcedures, ARecipientIsAnotherActiveUserOfTheOffice) {
    const struct {
        QString call;
        qint32 error;
    } refused[] = {
        {send("01COMEXC", tester()), 23701},          // back to its sender
        {send("01COMEXC", tester().toLower()), 23701},
        {send("01COMEXC", " "), 23702},               // nobody chosen
        {send("01COMEXC", "NOBODY"), 23702},
        {send("01COMEXC", "UWZHAO"), 23702},          // has left the office
        {send("GONE", "UWCHEN"), 23700},              // no such trigger
        {send("%", "UWCHEN"), 23700},                 // one trigger at a time
        {send("01COMEXC", "UWCHEN", "W404"), 21463},  // no such WIP in work
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.call.toStdString());
        EXPECT_EQ(firstError(run(c.call)), c.error);
    }
    EXPECT_EQ(state("01COMEXC"), "/-/N/-");

    const auto sent = run(send("01COMEXC", "uwchen"));
    EXPECT_EQ(firstError(sent), 0);
    EXPECT_EQ(state("01COMEXC"), "uwchen/sent/N/-");
    EXPECT_EQ(state("REIN"), "/-/N/-");
}

TEST_P(ReferralTriggerProcedures, OnlyTheAddresseeDecidesASentReferral) {
    EXPECT_EQ(firstError(run(approve("REIN", "Y"))), 23703);  // not sent yet
    ASSERT_EQ(firstError(run(send("01COMEXC", "UWCHEN"))), 0);
    EXPECT_EQ(firstError(run(approve("01COMEXC", "Y"))), 23704);  // sent to another underwriter
    EXPECT_EQ(firstError(run(approve("01COMEXC", "N"))), 23704);
    EXPECT_EQ(state("01COMEXC"), "UWCHEN/sent/N/-");
    EXPECT_EQ(state("REIN"), "/-/N/-");

    // Sent to the tester by another underwriter: the tester decides it, and may change its mind.
    ASSERT_TRUE(run("update ttrigref set sent_to_userid = '" + tester().toUpper() +
                    "', sent_dt = '2026-12-01T00:00:00.000' where trigger_cd = 'REIN'")
                    .ok);
    EXPECT_EQ(firstError(run(approve("REIN", "y"))), 0);
    EXPECT_EQ(state("REIN"), tester().toUpper() + "/sent/Y/approved");
    EXPECT_EQ(firstError(run(approve("REIN", "N"))), 0);
    EXPECT_EQ(state("REIN"), tester().toUpper() + "/sent/N/-");
}

KORU_INSTANTIATE_STORES(ReferralTriggerProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
