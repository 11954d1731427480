// The enquiry search on the demo office: which issued transactions each mix of criteria lists, the
// 40-column answer, the login's data restrictions and the refusals; a user's access kind and a
// product's major line.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

constexpr int kEnquiryColumns = 40;

// The search answers according to the login's data restrictions, so the fixture gives the test
// user a known set before each case; otherwise the counts below would depend on what that user
// happened to have.
class EnquirySearchProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        restrictTo("001");
    }

    // Deletes the user's old restriction rows before inserting new ones, so a call replaces the
    // former group and does not add to it. This lets a test switch from one group to another and
    // back.
    void restrictTo(const QString& group) {
        server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserrestrict WHERE userid_cd = ?"), {tester()});
        server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserrestrlist WHERE userid_cd = ?"), {tester()});
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tuserrestrict (userid_cd, restrict_kind_cd, company_cd) VALUES (?, '1', 'CHN')"),
                    {tester()});
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) VALUES (?, '0', ?)"),
                    {tester(), group});
    }

    // The call as the screen builds it, every criterion blank but those given by argument number
    // (1-based, each already in its literal form).
    static QString call(const std::map<int, QString>& given) {
        // The 25 arguments in the call's order, with values that restrict nothing: with just the
        // client added, they list all of its 120 transactions. The user criterion is open as 'ALL
        // USER', not as a blank.
        QStringList args = {"'CHN001'", "'001'", "'ALL USER'", "''", "0", "''", "''", "''", "''", "''", "''", "''",
                            "''", "''", "''", "' '", "' '", "''", "0", "50", "''", "'  '", "1", "0", "0"};
        // The numbers count from 1, as in the call. They must lie between 1 and 25, because the
        // list is indexed without a check.
        for (const auto& [n, v] : given) args[n - 1] = v;
        return "Execute cl_chn_enq_policy_search " + args.join(", ");
    }

    // For calls that must succeed: a message from the server fails the test even if rows came with
    // it. The column count is checked on an empty list too, so a search that finds nothing must
    // still answer with its 40 columns.
    QVector<QStringList> listed(const QString& text) {
        SCOPED_TRACE(text.toStdString());
        const auto o = run(text);
        const auto m = messages(o);
        EXPECT_TRUE(m.isEmpty()) << m.value(0).text.toStdString();
        const auto rs = firstResult(o);
        EXPECT_EQ(rs.columns.size(), kEnquiryColumns);
        return rs.rows;
    }

    // Rows as "policy/endorsement".
    QStringList transactions(const std::map<int, QString>& given) {
        // Column 1 is the policy number and column 5 the endorsement number, so the last
        // endorsement of a policy reads like "P000001203/9".
        QStringList out;
        for (const QStringList& r : listed(call(given))) out << r[1].trimmed() + "/" + r[5].trimmed();
        return out;
    }
};

const QString kClient = QStringLiteral("'8000005'");

TEST_P(EnquirySearchProcedures, TheBusyClientAnswersEveryTransactionInOrderWhateverThePageArgumentsSay) {
    const auto rows = listed(call({{6, kClient}}));
    // Twelve policies with ten transactions each, one new business and nine endorsements, make
    // 120. The size is asserted because first() and last() must not be called on an empty list.
    ASSERT_EQ(rows.size(), 120);
    EXPECT_EQ(rows.first()[1].trimmed(), "P000001201");
    EXPECT_EQ(rows.last()[1].trimmed(), "P000001212");
    for (const QStringList& r : rows) {
        ASSERT_EQ(r.size(), kEnquiryColumns);
        EXPECT_FALSE(r[0].trimmed().isEmpty());
    }
    // Type, premium, department, certificate flag and company as the screen reads them.
    EXPECT_EQ(rows[0][3].trimmed(), "N");
    EXPECT_EQ(rows[1][3].trimmed(), "E");
    // Premium is column 14, department 17, certificate flag 24 and company 38. These pin the
    // positions the screen reads by, so a column put in between would be noticed.
    EXPECT_EQ(rows[0][14].toDouble(), 1010.5);
    EXPECT_EQ(rows[0][17].trimmed(), "10");
    EXPECT_EQ(rows[0][24].trimmed(), "N");
    EXPECT_EQ(rows[0][38].trimmed(), "CHN");
    // The screen pages itself: a later start row or a smaller page changes nothing.
    EXPECT_EQ(listed(call({{6, kClient}, {19, "50"}, {20, "10"}})), rows);
}

TEST_P(EnquirySearchProcedures, EachCriterionNarrowsTheList) {
    // The counts follow from 12 policies of 10 transactions: 12 new business, 12 x 9 = 108
    // endorsements, 10 for one policy, 12 latest. Argument 24 picks the date that 16 and 17 limit:
    // 1 inception, 2 expiry, 3 effective. March holds one transaction of each policy, so 12. The
    // 'e' in small letters must work like 'E', and a blank end leaves a range open.
    const struct {
        const char* what;
        std::map<int, QString> given;
        int count;
    } cases[] = {
        {"every record type", {{13, "'Y'"}}, 120},
        {"new business only", {{13, "'N'"}}, 12},
        {"endorsements", {{13, "'e'"}}, 108},
        {"a type the client has none of", {{13, "'Q'"}}, 0},
        {"one policy", {{4, "'P000001203'"}}, 10},
        {"a policy number with an apostrophe", {{4, "'AB''12'"}}, 0},
        {"the latest of each policy", {{25, "1"}}, 12},
        {"underwriting year 2025: Dec 2024 to Nov 2025", {{14, "'2024-12-01'"}, {15, "'2025-11-30'"}}, 120},
        {"underwriting year 2024", {{14, "'2023-12-01'"}, {15, "'2024-11-30'"}}, 0},
        {"effective dates of March", {{24, "3"}, {16, "'2025-03-01'"}, {17, "'2025-03-31'"}}, 12},
        {"inception range with the first option", {{24, "1"}, {16, "'2025-01-01'"}, {17, "' '"}}, 120},
        {"expiry from 2027", {{24, "2"}, {16, "'2027-01-01'"}}, 0},
        {"its department", {{9, "'10'"}}, 120},
        {"another department", {{9, "'20'"}}, 0},
        {"its branch and manager", {{10, "'001'"}, {18, "'A'"}}, 120},
        {"its producer", {{8, "'1'"}}, 120},
        {"another producer", {{8, "'2'"}}, 0},
        {"its user", {{3, "'DEMO'"}}, 120},
        {"another user", {{3, "'NOBODY'"}}, 0},
        {"a certificate it has none of", {{5, "3"}}, 0},
        {"a DURL request not filed", {{21, "' 77 '"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case is const, so its criteria are copied before the client is added. With the
        // client in every call, other data of the demo office cannot change the counts.
        auto given = c.given;
        given[6] = kClient;
        EXPECT_EQ(transactions(given).size(), c.count);
    }
    // Show latest keeps the last endorsement of each policy.
    const QStringList latest = transactions({{6, kClient}, {25, "1"}});
    // That twelve rows remain was checked in the table above; this shows which ones: endorsement
    // 9, the last of the ten transactions numbered from 0.
    for (const QString& t : latest) EXPECT_TRUE(t.endsWith("/9")) << t.toStdString();
}

TEST_P(EnquirySearchProcedures, RowsTheLoginsRestrictionsBarAreLeftOut) {
    // The same call lists 120 rows under group 001, so the empty answer here is the work of the
    // restriction and not of the criteria.
    restrictTo("002");
    EXPECT_TRUE(listed(call({{6, kClient}})).isEmpty());
    // A department the login's enquiry is held to.
    restrictTo("001");
    // The group is back to 001, which lets the client's rows through, and the enquiry is now held
    // to department 20. The rows are of department 10, so none is left.
    ASSERT_TRUE(run(QStringLiteral("update tuserrestrict set enquiry_restrict_cd = '20' where userid_cd = '%1'")
                        .arg(tester()))
                    .ok);
    EXPECT_TRUE(listed(call({{6, kClient}})).isEmpty());
}

TEST_P(EnquirySearchProcedures, BadArgumentsAreRefusedWithANumber) {
    // One bad argument per call: a date choice that does not exist, a latest flag other than 0 or
    // 1, a negative certificate, a date that is none, and a text too long for its argument.
    for (const QString& text : {call({{24, "9"}}), call({{25, "2"}}), call({{5, "-1"}}), call({{16, "'31/31/2025'"}}),
                                call({{22, "'ABCDEFGHIJKL'"}})}) {
        SCOPED_TRACE(text.toStdString());
        const auto o = run(text);
        EXPECT_NE(firstError(o), 0);
        // A refusal must come without a result set, not even an empty one, which the screen could
        // take for a search that found nothing.
        for (const auto& item : o.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
    }
}

TEST_P(EnquirySearchProcedures, AUserReadsOnlyItsOwnAccessKind) {
    ASSERT_TRUE(run(QStringLiteral("insert into tuseraccess (ref_group_cd, userid_cd, access_kind_cd, access_value) "
                                   "values ('CHN001', '%1', 'prda', '1')")
                        .arg(tester()))
                    .ok);
    // The login is passed in capitals while the row was stored as tester() gives it, so the user's
    // own row must be found whatever the case of the letters.
    const auto rs = firstResult(run(QStringLiteral("exec cl_chl_tuserid_prs 'CHN001', '%1'").arg(tester().toUpper())));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0][0].trimmed(), "prda");
    EXPECT_EQ(rs.rows[0][1].trimmed(), "1");
    // Asking for another user's access raises an error; an empty list would not be enough to pass.
    EXPECT_NE(firstError(run("exec cl_chl_tuserid_prs 'CHN001', 'PRODDESK'")), 0);
}

TEST_P(EnquirySearchProcedures, AProductsMajorLine) {
    EXPECT_EQ(value(run("exec cl_chl_selectMLC_tproduct 'ENG01'")).trimmed(), "08");
    EXPECT_EQ(value(run("exec cl_chl_selectMLC_tproduct 'PRP01'")).trimmed(), "01");
    // A product that does not exist gives no row, so a caller has to be ready for an empty answer.
    EXPECT_TRUE(firstResult(run("exec cl_chl_selectMLC_tproduct 'NONE'")).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(EnquirySearchProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
