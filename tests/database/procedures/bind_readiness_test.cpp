// The bind request and the policy number updates take only a WIP the Save/Quote/Bind screen would
// let through: in work, not bound, rated since its worksheet last changed, holding no other number.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// The fixture stores one WIP in work with a worksheet that has not been rated, and the tests move
// it through rating, numbering and binding by updating the tables directly. At each stage they
// send the bind request or a number update and compare the error number. Refusals go through
// expectRefusedWith, which also compares the state before and after the call. The steps of the
// first test build on one another: the WIP must be rated before it takes a number, and hold its
// number before the bind is accepted.
class BindReadiness : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal failure or skip in the base SetUp only returns from that function, so it is
        // checked here before any statement is run.
        if (HasFatalFailure() || IsSkipped()) return;
        // The worksheet gets one row for each of the levels P, L, S, R and C, and only the C row
        // carries a limit, 600000. No insert names rated_fg or a policy number, so the WIP starts
        // unrated and without a number.
        for (const char* sql : {
                 "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd, "
                 "trans_type_cd, certificate_no, renewal_cert_no, endorsement_no) "
                 "values ('001', 'W700000001', '1', 'CHN001', 'PRP01', 'NS', 0, '000000', 0)",
                 "insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, "
                 "renewal_cert_no, trans_type_cd, product_cd) values ('001', 'W700000001', '1', 0, 0, '000000', 'NS', "
                 "'PRP01')",
                 "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, "
                 "level_cd, per_occ_limit_amt, premium_amt) values "
                 "('W700000001', '1', 0, 0, 0, 0, 0, 0, 0, 'P', NULL, 800), "
                 "('W700000001', '1', 1, 0, 0, 0, 0, 0, 0, 'L', NULL, 800), "
                 "('W700000001', '1', 1, 1, 0, 0, 1, 0, 0, 'S', NULL, 800), "
                 "('W700000001', '1', 1, 1, 1, 0, 1, 1, 0, 'R', NULL, 800), "
                 "('W700000001', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 600000, 800)",
             })
            ASSERT_TRUE(run(QString::fromLatin1(sql)).ok) << sql;
    }
    // The flag is set only on the C rows that exist at this moment; one inserted later stays
    // unrated until this runs again.
    void rate() {
        ASSERT_TRUE(run("update twrkgrid set rated_fg = 'Y' where wip_no = 'W700000001' and level_cd = 'C'").ok);
    }
    // The three values are filled in one pass: WIP, user, then policy number. Everything else is
    // fixed, including iteration '1' and the 'B' by which the posted row is later found.
    static QString bindRequest(const char* wip, const QString& user, const char* policy) {
        return QStringLiteral("exec cl_cr_tclntsvr_pri 'CHN001','%1','1','B','1','N',' ','%2',0,'','A','NS','%3',0,0,"
                              "'000000','10','N','bind','001','03/15/2027','03/15/2027'")
            .arg(QLatin1String(wip), user, QLatin1String(policy));
    }
    // What a refused call must leave as it was: the queue and the WIP's number.
    QString written() {
        // A missing number shows as "-", so giving the WIP its first number changes this text just
        // as a new queue row does.
        return value(run("select count(*) from tclntsvr")) + "|" +
               value(run("select coalesce(policy_no, '-') from tpolkeyw where wip_no = 'W700000001'"));
    }
    // The state is read before the call, so a refusal that had already written something would
    // show up as a difference. A refusal must also return status 1, not only raise its error.
    void expectRefusedWith(const QString& call, qint32 number) {
        SCOPED_TRACE(call.toStdString());
        const QString before = written();
        const auto o = run(call);
        EXPECT_EQ(firstError(o), number);
        EXPECT_EQ(returnStatus(o), 1);
        EXPECT_EQ(written(), before);
    }
};

constexpr qint32 kNotIssuable = 21495;
constexpr qint32 kNotRated = 21496;
// A WIP that holds one number and is offered another gets this error from the bind request, but
// the next one from a number update.
constexpr qint32 kNotItsNumber = 21497;
constexpr qint32 kSecondNumber = 21240;

// Each way a WIP can be short of a bind, for the bind request and both number updates.
TEST_P(BindReadiness, EveryIssueStepRefusesWhatTheScreenWouldNotLetThrough) {
    const QString numberings[] = {
        QStringLiteral("exec cl_cr_update_polno 'W700000001', '1', 'PA00000001', 0"),
        QStringLiteral("exec CL_CHN_UPDATE_POLNO 'W700000001', '1', 'PA00000001', 0, '0'"),
    };
    // Saved but never rated.
    expectRefusedWith(bindRequest("W700000001", tester(), "PA00000001"), kNotRated);
    for (const QString& call : numberings) expectRefusedWith(call, kNotRated);
    // A WIP that does not exist.
    expectRefusedWith(bindRequest("W000000999", tester(), "PA00000001"), kNotIssuable);

    rate();
    // Rated, then a coverage added: the new row is not rated.
    ASSERT_TRUE(run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, "
                    "cov_cd, level_cd, per_occ_limit_amt) values ('W700000001', '1', 1, 1, 1, 2, 1, 1, 2, 'C', 1000)")
                    .ok);
    // One unrated row among rated ones is enough for a refusal.
    for (const QString& call : numberings) expectRefusedWith(call, kNotRated);
    // A deleted row counts nowhere.
    ASSERT_TRUE(run("update twrkgrid set deleted_fg = 'Y' where wip_no = 'W700000001' and cov_no = 2").ok);

    ASSERT_TRUE(run(numberings[0]).ok);
    // Giving the WIP the number it already holds is accepted, so the update can be repeated.
    EXPECT_EQ(firstError(run(numberings[0])), 0);
    expectRefusedWith(bindRequest("W700000001", tester(), "PB00000002"), kNotItsNumber);
    expectRefusedWith(QStringLiteral("exec cl_cr_update_polno 'W700000001', '1', 'PB00000002', 0"), kSecondNumber);
    const auto posted = run(bindRequest("W700000001", tester(), "PA00000001"));
    EXPECT_EQ(firstError(posted), 0);
    EXPECT_EQ(value(run("select count(*) from tclntsvr where wip_no = 'W700000001' and service_cd = 'B'")), "1");

    // Bound: the WIP takes neither another bind nor another number.
    ASSERT_TRUE(run("update tpolkeyw set pol_status_cd = 'BD' where wip_no = 'W700000001'").ok);
    // The bound state is set up in both places: the status on the work key, and an issued key row
    // under the same number.
    ASSERT_TRUE(run("insert into tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd) values ('W700000001', '1', '001', "
                    "'PA00000001', 0, '000000', 0, 'N', 'BD')")
                    .ok);
    expectRefusedWith(bindRequest("W700000001", tester(), "PA00000001"), kNotIssuable);
    // The WIP still holds PA00000001, yet the answer is kNotIssuable and not kSecondNumber: being
    // bound is reported ahead of the differing number.
    expectRefusedWith(QStringLiteral("exec cl_cr_update_polno 'W700000001', '1', 'PC00000003', 0"), kNotIssuable);
    expectRefusedWith(QStringLiteral("exec CL_CHN_UPDATE_POLNO 'W700000001', '1', 'PC00000003', 0, '0'"), kNotIssuable);
}

// A worksheet save that changes what the rating priced takes the rating away; the same values
// saved again keep it.
TEST_P(BindReadiness, ChangedLimitsOrCodesNeedANewRating) {
    // The second placeholder is the code compared with the stored cov_cd: "00001" equals the
    // stored 1 and keeps the rating, while "00002" loses it.
    const QString coverage = QStringLiteral(
        "EXECUTE CL_CHN_TWRKGRID_COVER_PRI 'CHN001','W700000001','1','PRP01',1,'01','%1','%2',1,'%3','','  YCY    Y ',"
        "'NS','tester',1,1,'001',' ',0,'000000',0,'CN',' ','01/01/2010'");
    const QString limits = QStringLiteral("exec cl_chn_twrkgrid_liab_pri 'W700000001', '1', 1, 1, 1, 1, %1, %2, 0");
    const struct {
        QString save;
        bool keepsRating;
        // The aggregate in the row before the save. NULL saved over 0 keeps the rating, but the
        // same call over 5000 loses it.
        const char* storedAggregate = "0";
    } cases[] = {
        {coverage.arg("00001", "00001", "600000"), true},
        {coverage.arg("00001", "00001", "650000"), false},
        {coverage.arg("00001", "00002", "600000"), false},
        {limits.arg("600000", "0"), true},
        {limits.arg("700000", "0"), false},
        // No aggregate is an aggregate of 0; clearing one is a change.
        {limits.arg("600000", "NULL"), true},
        {limits.arg("600000", "NULL"), false, "5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save.toStdString());
        // Each case starts from the same rated row, because an earlier save may have changed its
        // code or limits.
        ASSERT_TRUE(run(QStringLiteral("update twrkgrid set rated_fg = 'Y', cov_cd = 1, per_occ_limit_amt = 600000, "
                                       "agg_limit_amt = %1, other_limit_amt = 0 where wip_no = 'W700000001' and "
                                       "level_cd = 'C'")
                            .arg(QLatin1String(c.storedAggregate)))
                        .ok);
        const auto saved = run(c.save);
        ASSERT_EQ(firstError(saved), 0);
        // The rating is probed through a number update, which succeeds only if the row still
        // counts as rated.
        EXPECT_EQ(firstError(run("exec cl_cr_update_polno 'W700000001', '1', 'PA00000001', 0")),
                  c.keepsRating ? 0 : kNotRated);
        // A case that kept its rating has just been given a number, so it is cleared from both
        // tables before the next one.
        ASSERT_TRUE(run("update tpolkeyw set policy_no = NULL where wip_no = 'W700000001'").ok);
        ASSERT_TRUE(run("update tpolicyw set policy_no = NULL where wip_no = 'W700000001'").ok);
    }
}

KORU_INSTANTIATE_STORES(BindReadiness);

}  // namespace
}  // namespace koru::test
