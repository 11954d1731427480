// The renewal review list on the demo renewals: which renewals each search lists, in which order,
// with which values, for a restricted login and for one that may see only its own.

#include "tests/database/procedures/procedures_fixture.h"

#include "database/engine/demo_renewals.h"

#include <QLocale>

namespace koru::test {
namespace KORU_FILE_NS {

// A seeded renewal date as the demo office holds it, moved on from its first start (today).
QDate due(int year, int month, int day) {
    // Stays a QDate because the tests need it both as a quoted search argument and as the month
    // name shown in a row.
    return QDate(year, month, day).addMonths(engine::DemoRenewalMonths(QDate::currentDate()));
}
// The quotes are part of the result, since this fixture's call() adds none. With no shift,
// due(2031, 1, 15) gives '01/15/2031'. Capital MM is the month in Qt's formats; small mm would be
// minutes.
QString dueText(int year, int month, int day) { return "'" + due(year, month, day).toString("MM/dd/yyyy") + "'"; }

// Checked on every listing that returns a result set, so a column added to or dropped from the
// procedure shows up here first.
constexpr int kColumns = 33;

// Each test starts with the tester restricted to groups 001 and 002, which together hold all five
// demo renewals. Tests build the command text with call() and read one column back through
// listed().
class RenewalReviewProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // The base SetUp can skip or fail without stopping this one, so both outcomes end it
        // before any restriction is written.
        if (IsSkipped() || HasFatalFailure()) return;
        restrictTo(tester(), {"001", "002"});
    }

    // Old rows go first, so a later call narrows the login instead of adding to what SetUp gave
    // it. The tuserrestrict row does not depend on the groups: with none, the login stays
    // restricted and sees nothing.
    void restrictTo(const QString& user, const QStringList& groups) {
        server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserrestrict WHERE userid_cd = ?"), {user});
        server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserrestrlist WHERE userid_cd = ?"), {user});
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tuserrestrict (userid_cd, restrict_kind_cd, company_cd) "
                                   "VALUES (?, '1', 'CHN')"),
                    {user});
        for (const QString& g : groups)
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) "
                                       "VALUES (?, '0', ?)"),
                        {user, g});
    }

    // The call as the review list builds it from its search arguments.
    static QString call(const QString& policy, const QString& producer, const QString& first, const QString& user,
                        const QString& sort, const QString& last, const QString& product) {
        // Each value arrives with its own quotes, which lets a test pass an empty '' as well as a
        // blank ' '. The last date stands after the sort, not next to the first date. All seven
        // places are filled in one pass, so the % wildcards inside the values are left alone.
        return QStringLiteral("execute CL_CHN_GET_POLICY_RENEW '001','N',%1,%2,%3,%4,%5,%6,'CHN001',1,%7")
            .arg(policy, producer, first, user, sort, last, product);
    }

    // Column c (1-based) of each listed row, in order.
    QStringList listed(engine::Session& s, const QString& text, int c = 1) {
        // The trace puts the whole command text into any failure below, whichever test made the
        // call.
        SCOPED_TRACE(text.toStdString());
        const auto o = s.execute(text);
        EXPECT_EQ(firstError(o), 0) << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
        for (const auto& item : o.items)
            if (const auto* rs = std::get_if<engine::ResultSet>(&item)) {
                EXPECT_EQ(rs->columns.size(), kColumns);
                // Only the first result set is read. Column c counts from 1 and column() from 0,
                // so c = 15 reads index 14.
                return column(*rs, c - 1);
            }
        return {};
    }
    QStringList listed(const QString& text, int c = 1) { return listed(*session, text, c); }
};

TEST_P(RenewalReviewProcedures, EachSearchListsTheMatchingRenewalsInTheChosenOrder) {
    // The dates show how the bounds work. P000001293 is due on the shifted 2031-02-01 and is
    // listed both when that is the last date and when it is the first, so both ends are inclusive.
    // A blank last date leaves the range open, which adds P000001294. P000001291, due on January
    // 10, falls before the range that starts on January 15.
    const struct {
        const char* what;
        QString call;
        QStringList policies;
    } cases[] = {
        // The demo's other renewal in work (P000000609, no review states yet) is due as well.
        {"all, by policy", call("'%'", "'%'", "''", "'%'", "'2'", "''", "'%'"),
         {"P000000609", "P000001291", "P000001292", "P000001293", "P000001294"}},
        {"no sort chosen is by policy", call("'%'", "'%'", "''", "'%'", "'0'", "''", "'%'"),
         {"P000000609", "P000001291", "P000001292", "P000001293", "P000001294"}},
        {"by producer, then policy", call("'%'", "'%'", "''", "'%'", "'1'", "''", "'%'"),
         {"P000001291", "P000001293", "P000001294", "P000000609", "P000001292"}},
        {"by effective date", call("'%'", "'%'", "''", "'%'", "'3'", "''", "'%'"),
         {"P000000609", "P000001291", "P000001292", "P000001293", "P000001294"}},
        {"by renewal status, none first", call("'%'", "'%'", "''", "'%'", "'4'", "''", "'%'"),
         {"P000000609", "P000001293", "P000001294", "P000001291", "P000001292"}},
        {"policy prefix", call("'P00000129%'", "'%'", "''", "'%'", "'2'", "''", "'%'"),
         {"P000001291", "P000001292", "P000001293", "P000001294"}},
        {"whole policy number", call("'P000001292'", "'%'", "''", "'%'", "'2'", "''", "'%'"), {"P000001292"}},
        {"producer", call("'%'", "'BRK002'", "''", "'%'", "'2'", "''", "'%'"), {"P000001292"}},
        {"date range", call("'%'", "'%'", dueText(2031, 1, 15), "'%'", "'2'", dueText(2031, 2, 1), "'%'"),
         {"P000001292", "P000001293"}},
        {"first date, blank last", call("'%'", "'%'", dueText(2031, 2, 1), "'%'", "'2'", "' '", "'%'"),
         {"P000001293", "P000001294"}},
        {"product", call("'%'", "'%'", "''", "'%'", "'2'", "''", "'LIA01'"), {"P000000609", "P000001293"}},
        {"one underwriter", call("'%'", "'%'", "''", "'uw2'", "'2'", "''", "'%'"), {"P000001294"}},
        {"blank underwriter is every one", call("'P00000129%'", "'%'", "''", "''", "'2'", "''", "'%'"),
         {"P000001291", "P000001292", "P000001293", "P000001294"}},
        {"no match", call("'X%'", "'%'", "''", "'%'", "'2'", "''", "'%'"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Joined into one text, a mismatch prints both complete lists in order, and the trace
        // names the search.
        EXPECT_EQ(listed(c.call).join(" ").toStdString(), c.policies.join(" ").toStdString());
    }
}

TEST_P(RenewalReviewProcedures, ARowCarriesTheRenewalsStatesAndKeys) {
    const auto o = run(call("'P000001291'", "'%'", "''", "'%'", "'2'", "''", "'%'"));
    const auto rs = firstResult(o);
    ASSERT_EQ(rs.rows.size(), 1);
    const QStringList& r = rs.rows[0];
    // Columns count from 1. The date and amount columns 3, 9, 24 and 25 are checked by prefix
    // further down, because their text carries more than the part that matters here.
    const struct {
        int col;
        const char* value;
    } expected[] = {{1, "P000001291"},  {2, "000001"},   {4, "Li Wang"}, {5, "PRP01"},
                    {7, "RELEASED"},    {8, "P"},        {10, "0"},  {11, "0"},       {12, "W000129001"},
                    {13, "1"},          {14, "Y"},       {15, "R"},  {16, "0"},       {18, "Standard"},
                    {21, "8000001"},    {23, "Y"},       {27, "001"}, {29, "CHN"},    {32, "Prior Claim"},
                    {33, "1"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.col);
        EXPECT_EQ(r.value(e.col - 1).trimmed(), QString::fromLatin1(e.value));
    }
    const QDate first = due(2031, 1, 10);
    // The C locale gives English month names whatever the machine is set to. The day is padded to
    // two places with a space, as in "May  4 2026"; with no shift this date reads "Jan 10 2031".
    // Only the start is compared, so whatever follows the year is left open.
    const QString shown = QLocale::c().monthName(first.month(), QLocale::ShortFormat) +
                          QStringLiteral(" %1 %2").arg(first.day(), 2).arg(first.year());
    EXPECT_TRUE(r.value(2).startsWith(shown))
        << r.value(2).toStdString();
    EXPECT_TRUE(r.value(8).startsWith("12500.5")) << r.value(8).toStdString();
    EXPECT_TRUE(r.value(24).startsWith("2500000")) << r.value(24).toStdString();
    // This date is compared as it stands, without due(): unlike the effective date it does not
    // move with the first start.
    EXPECT_TRUE(r.value(23).startsWith("May  4 2026")) << r.value(23).toStdString();
    // A renewal without a claim reads as "No Claim", and the claim code as NULL.
    const auto none = firstResult(run(call("'P000001294'", "'%'", "''", "'%'", "'2'", "''", "'%'")));
    ASSERT_EQ(none.rows.size(), 1);
    // Index 31 is column 32, which reads "Prior Claim" for P000001291; index 7 is column 8, where
    // that renewal has "P".
    EXPECT_EQ(none.rows[0].value(31), "No Claim");
    EXPECT_EQ(none.rows[0].value(7), "NULL");
}

TEST_P(RenewalReviewProcedures, ADecidedRenewalChangesItsRowOrLeavesTheList) {
    // W000129002 is the work number behind P000001292. The decision shows in column 15: with 'A'
    // the renewal stays listed under its new code, with 'L' it is gone from the list.
    ASSERT_EQ(firstError(run("exec cl_cr_upd_recd_type_cd 'W000129002', '1', 'A'")), 0);
    EXPECT_EQ(listed(call("'P000001292'", "'%'", "''", "'%'", "'2'", "''", "'%'"), 15), QStringList{"A"});
    ASSERT_EQ(firstError(run("exec cl_cr_upd_recd_type_cd 'W000129002', '1', 'L'")), 0);
    EXPECT_TRUE(listed(call("'P000001292'", "'%'", "''", "'%'", "'2'", "''", "'%'")).isEmpty());
    // The three-value call records the session's login as the one who decided.
    EXPECT_EQ(value(run("select record_type_userid_cd from tpolkeyw where wip_no = 'W000129002'")), tester());
    // A fourth value names who decided and takes the place of the session's login in the record.
    ASSERT_EQ(firstError(run("exec cl_cr_upd_recd_type_cd 'W000129002', '1', 'R', 'ANNA'")), 0);
    EXPECT_EQ(value(run("select record_type_userid_cd from tpolkeyw where wip_no = 'W000129002'")), "ANNA");
}

TEST_P(RenewalReviewProcedures, ARestrictedLoginSeesOnlyItsRowsAndNoneWithoutRestrictions) {
    const QString all = call("'%'", "'%'", "''", "'%'", "'2'", "''", "'%'");
    restrictTo(tester(), {"002"});
    EXPECT_EQ(listed(all), (QStringList{"P000000609", "P000001292"}));
    // Only the listed groups go, while the tuserrestrict row stays: a restricted login without any
    // group sees no renewals, not all of them.
    server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserrestrlist WHERE userid_cd = ?"), {tester()});
    EXPECT_TRUE(listed(all).isEmpty());
}

TEST_P(RenewalReviewProcedures, WithoutViewAllPolicyALoginListsOnlyItsOwnRenewals) {
    // The right belongs to the group TESTER, so it is taken from the group's rows and not from the
    // login.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("DELETE FROM taccess WHERE group_id = 'TESTER' AND item_name = 'ViewAllPolicy'"));
    // W000129003 is P000001293; handing it to the tester gives the login exactly one renewal of
    // its own to find.
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tpolicyw SET userid_cd = ? WHERE wip_no = 'W000129003'"),
                {tester()});
    // Asking for everyone, for nobody in particular or for itself must all come down to the
    // login's own renewals. The upper-case form checks that the name is matched without regard to
    // case.
    for (const QString& user : {QStringLiteral("'%'"), QStringLiteral("''"), "'" + tester().toUpper() + "'"}) {
        SCOPED_TRACE(user.toStdString());
        EXPECT_EQ(listed(call("'%'", "'%'", "''", user, "'2'", "''", "'%'")), QStringList{"P000001293"});
    }
    // Naming another user is refused with a number, so the caller can tell it from a search that
    // found nothing.
    EXPECT_EQ(firstError(run(call("'%'", "'%'", "''", "'DEMO'", "'2'", "''", "'%'"))), 21650);
}

TEST_P(RenewalReviewProcedures, BadInputIsRefusedWithItsNumber) {
    // '12' is made of two valid sort digits, so it is refused only if the whole value is checked
    // and not just its first character.
    const struct {
        QString call;
        qint32 number;
    } cases[] = {
        {"execute CL_CHN_GET_POLICY_RENEW '','N','%','%','','%','2','','CHN001',1,'%'", 21652},
        {call("'%'", "'%'", "''", "'%'", "'9'", "''", "'%'"), 21651},
        {call("'%'", "'%'", "''", "'%'", "'12'", "''", "'%'"), 21651},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto o = run(c.call);
        EXPECT_EQ(firstError(o), c.number);
        for (const auto& item : o.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
    }
    // A date that is no date is refused by the call's own check.
    EXPECT_NE(firstError(run(call("'%'", "'%'", "'31/31/2027'", "'%'", "'2'", "''", "'%'"))), 0);
}

KORU_INSTANTIATE_STORES(RenewalReviewProcedures);

}  // namespace
}  // namespace koru::test
