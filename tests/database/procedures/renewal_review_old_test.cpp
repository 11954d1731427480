// The older renewal review list's call on the demo renewals: what each search lists with its 17
// columns, the ISO effective date, a restricted login, and bad input refused with its number.

#include "tests/database/procedures/procedures_fixture.h"

#include "database/engine/demo_renewals.h"

namespace koru::test {
namespace KORU_FILE_NS {

// A seeded renewal date as the demo office holds it, moved on from its first start (today).
QString due(int year, int month, int day) {
    // One shift moves every seeded date alike, so the gaps between renewals stay as seeded. The
    // tests here ask for days 1 and 2, which every month has, so addMonths never has to pull the
    // day back to a month's end. With a shift of 12, 2031-02-01 becomes 2032-02-01.
    return QDate(year, month, day).addMonths(engine::DemoRenewalMonths(QDate::currentDate())).toString(Qt::ISODate);
}

class OldRenewalReviewProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be asked
        // for here; otherwise the statements below would run on a store that was not fully set up.
        if (IsSkipped() || HasFatalFailure()) return;
        // Both groups together let the searches see all five demo renewals; a test that wants
        // fewer calls restrictTo again.
        restrictTo({"001", "002"});
    }

    // Replaces whatever the login had, so it can be called repeatedly within a test. The
    // tuserrestrict row is written even for an empty list, which leaves a login that is restricted
    // but has no group to see.
    void restrictTo(const QStringList& groups) {
        const QString user = tester();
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

    // Values go in bare, since the template supplies the quotes; they must not hold a quote
    // themselves. The four-value arg fills all places in one pass, so a wildcard such as
    // P00000129% is not read again as a placeholder.
    static QString call(const QString& policy, const QString& producer, const QString& date, const QString& sort) {
        return QStringLiteral("execute cl_cr_get_policy_renew '001', 'N', '%1', '%2', '%3', '%4'")
            .arg(policy, producer, date, sort);
    }

    // Column c counts from 1, as the expectations do, while column() counts from 0. An empty list
    // can mean no rows or no result set, so the error check is what tells a refused call from a
    // search without matches.
    QStringList listed(const QString& text, int c = 1) {
        SCOPED_TRACE(text.toStdString());
        const auto o = run(text);
        EXPECT_EQ(firstError(o), 0) << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
        for (const auto& item : o.items)
            if (const auto* rs = std::get_if<engine::ResultSet>(&item)) {
                EXPECT_EQ(rs->columns.size(), 17);
                return column(*rs, c - 1);
            }
        return {};
    }
};

// The sort digit is the last argument: 1 is by producer, 2 by policy, 4 by renewal status. Sorting
// by producer puts P000000609 behind P000001294, an order the policy number alone would not give.
TEST_P(OldRenewalReviewProcedures, EachSearchListsTheMatchingRenewalsInTheChosenOrder) {
    const struct {
        const char* what;
        QString call;
        QStringList policies;
    } cases[] = {
        {"all, by policy",
         call("%", "%", "%", "2"),
         {"P000000609", "P000001291", "P000001292", "P000001293", "P000001294"}},
        {"by producer, then policy",
         call("%", "%", "%", "1"),
         {"P000001291", "P000001293", "P000001294", "P000000609", "P000001292"}},
        {"by renewal status, none first",
         call("%", "%", "%", "4"),
         {"P000000609", "P000001293", "P000001294", "P000001291", "P000001292"}},
        {"policy prefix", call("P00000129%", "%", "%", "2"), {"P000001291", "P000001292", "P000001293", "P000001294"}},
        {"producer", call("%", "BRK002", "%", "2"), {"P000001292"}},
        {"effective date, ISO", call("%", "%", due(2031, 2, 1), "2"), {"P000001293"}},
        {"a day with none due", call("%", "%", due(2031, 2, 2), "2"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(listed(c.call).join(" ").toStdString(), c.policies.join(" ").toStdString());
    }
}

TEST_P(OldRenewalReviewProcedures, ARowCarriesTheFirst16ColumnsAndThenThePrintStatus) {
    const auto rs = firstResult(run(call("P000001291", "%", "%", "2")));
    ASSERT_EQ(rs.rows.size(), 1);
    const QStringList& r = rs.rows[0];
    // Columns count from 1 and are trimmed before comparing, so padding does not matter. Columns
    // 3, 6, 9, 10 and 11 are left out here and covered by the comparison with the longer list.
    const struct {
        int col;
        const char* value;
    } expected[] = {{1, "P000001291"},  {2, "000001"}, {4, "Li Wang"}, {5, "PRP01"}, {7, "RELEASED"}, {8, "P"},
                    {12, "W000129001"}, {13, "1"},     {14, "Y"},      {15, "R"},    {16, "0"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.col);
        EXPECT_EQ(r.value(e.col - 1).trimmed(), QString::fromLatin1(e.value));
    }
    // The print status is the 17th column of the longer list's same row.
    const auto longer =
        firstResult(run("execute CL_CHN_GET_POLICY_RENEW '001','N','P000001291','%','','%','2','','CHN001',1,'%'"));
    ASSERT_EQ(longer.rows.size(), 1);
    // Index 16 is the 17th column, and mid(0, 16) takes indexes 0 to 15, so the two checks
    // together compare the whole short row.
    EXPECT_EQ(r.value(16), longer.rows[0].value(16));
    EXPECT_EQ(r.mid(0, 16), longer.rows[0].mid(0, 16));
}

TEST_P(OldRenewalReviewProcedures, ARestrictedLoginSeesOnlyItsRows) {
    restrictTo({"002"});
    EXPECT_EQ(listed(call("%", "%", "%", "2")), (QStringList{"P000000609", "P000001292"}));
    // No group is left but the restriction itself stays, so the list must come back empty and
    // without an error.
    restrictTo({});
    EXPECT_TRUE(listed(call("%", "%", "%", "2")).isEmpty());
}

TEST_P(OldRenewalReviewProcedures, BadInputIsRefusedWithItsNumber) {
    // The first call is written out because call() fixes the leading argument at '001', and that
    // is the one left blank here.
    const struct {
        QString call;
        qint32 number;
    } cases[] = {
        {"execute cl_cr_get_policy_renew '', 'N', '%', '%', '%', '2'", 21652},
        {call("%", "%", "%", "9"), 21651},
        // A two-digit year or a day out of range is no effective date.
        {call("%", "%", "02/01/31", "2"), 21653},
        {call("%", "%", "2031-02-30", "2"), 21653},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto o = run(c.call);
        EXPECT_EQ(firstError(o), c.number);
        // The number alone is not enough: a refused call must not hand out a result set beside its
        // error either.
        for (const auto& item : o.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
    }
}

KORU_INSTANTIATE_STORES(OldRenewalReviewProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
