// The quick-quote WIP list: the user's quick quotes of the group, and the refusal of a search
// code, language or source system the office does not know.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Holds a small list of WIPs where most rows that must stay out differ from a listed one in a
// single point: N1 is no quick quote, O1 is another user's, G1 another group's and L1 another
// product's. The login is given data restrictions too, because the list is filtered by them as
// well as by the arguments.
class QuickQuoteWipProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Q2 goes in first and iteration 2 of Q1 before iteration 1, so the expected Q1/1, Q1/2,
        // Q2/1 shows that the procedure sorts.
        const char* const wips[][6] = {
            // WIP, iteration, group, user, quick quote, product
            {"Q2", "1", "CHN001", "tester", "Y", "PRP01"}, {"Q1", "2", "CHN001", "tester", "Y", "PRP01"},
            {"Q1", "1", "CHN001", "tester", "Y", "PRP01"}, {"N1", "1", "CHN001", "tester", "N", "PRP01"},
            {"O1", "1", "CHN001", "O'Neil", "Y", "PRP01"}, {"G1", "1", "CHN999", "tester", "Y", "PRP01"},
            // Kept from the login by its data restrictions: a product outside its list.
            {"L1", "1", "CHN001", "tester", "Y", "LIA01"},
        };
        for (const auto& w : wips)
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                                       "userid_cd, wip_status_cd, quick_quote_fg, product_cd) "
                                       "VALUES ('001', ?, ?, ?, ?, 'QW', ?, ?)"),
                        {QString::fromLatin1(w[0]), QString::fromLatin1(w[1]), QString::fromLatin1(w[2]),
                         QString::fromLatin1(w[3]), QString::fromLatin1(w[4]), QString::fromLatin1(w[5])});
        // Kind "0" lists producer groups and kind "2" products. These WIPs are given no producer;
        // they pass because restrictLogin turns the product flag on, which lets the product list
        // decide.
        restrictLogin(tester(), {{"0", "001"}, {"2", "PRP01"}});
    }

    // The login sees the company's rows whose product is in its list.
    void restrictLogin(const QString& login, const QVector<std::pair<const char*, const char*>>& lists) {
        // This adds rows and clears none. A test that calls it again has to delete the login's
        // earlier restrictions first, as the next test does.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tuserrestrict (userid_cd, restrict_kind_cd, company_cd, "
                                   "product_restrict_fg) VALUES (?, '1', 'CHN', 'Y')"),
                    {login});
        for (const auto& [kind, value] : lists)
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) "
                                       "VALUES (?, ?, ?)"),
                        {login, QString::fromLatin1(kind), QString::fromLatin1(value)});
    }
};

TEST_P(QuickQuoteWipProcedures, BlankSearchCodeListsTheUsersQuickQuotesAndTheRestIsRefused) {
    const QStringList testers = {"Q1/1", "Q1/2", "Q2/1"};
    // The source system is tried on both sides of its width: KORUSYSTEM has 10 characters and is
    // taken, KORUSYSTEMS has 11 and is refused with 20292. Of the search codes, '  ' and '' both
    // count as blank, but ' X' does not, though it starts with a space.
    const struct {
        const char* args;
        QStringList wips;
        qint32 refusal;  // 0: listed
    } cases[] = {
        {"'tester', '  ', 'CL', 1, 'CHN001'", testers, 0},
        {"'tester', '', 'CL', 2, 'CHN001'", testers, 0},
        // A login without a language sends 0; a source system as wide as the column is taken.
        {"'tester', '  ', 'KORUSYSTEM', 0, 'CHN001'", testers, 0},
        {"'O''Neil', '  ', 'CL', 1, 'CHN001'", {"O1/1"}, 0},
        {"'nobody', '  ', 'CL', 1, 'CHN001'", {}, 0},
        {"'tester', 'XX', 'CL', 1, 'CHN001'", {}, 20290},
        {"'tester', ' X', 'CL', 1, 'CHN001'", {}, 20290},
        {"'tester', '  ', 'CL', 3, 'CHN001'", {}, 20291},
        {"'tester', '  ', 'CL', -1, 'CHN001'", {}, 20291},
        // The group's languages, not another's: CHN999 lists none, and has English all the same.
        {"'tester', '  ', 'CL', 2, 'CHN999'", {}, 20291},
        {"'tester', '  ', 'CL', 1, 'CHN999'", {"G1/1"}, 0},
        {"'tester', '  ', 'KORUSYSTEMS', 1, 'CHN001'", {}, 20292},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // The arguments are joined on as they stand, so each case brings its own quotes, and a
        // name such as O'Neil has its quote doubled.
        const auto o = run(QStringLiteral("EXECUTE CL_CHN_SELECT_ALL_QQWIP ") + QLatin1String(c.args));
        const auto m = messages(o);
        if (c.refusal == 0) {
            // If a message does come, its text is printed; value(0) gives an empty message when
            // there is none, where an index would be out of range.
            EXPECT_TRUE(m.isEmpty()) << m.value(0).text.toStdString();
            const auto rs = firstResult(o);
            QStringList wips;
            // Trimmed because a fixed-width column may come back padded, which would spoil the
            // "Q1/1" form.
            for (const QStringList& r : rs.rows) wips << r.value(0).trimmed() + "/" + r.value(1).trimmed();
            EXPECT_EQ(wips, c.wips);
            continue;
        }
        // A refusal is one message of severity 16 and a return status of 1, with no result set,
        // not even an empty one that a caller could take for "no quick quotes".
        ASSERT_EQ(m.size(), 1);
        EXPECT_EQ(m[0].number, c.refusal) << m[0].text.toStdString();
        EXPECT_EQ(m[0].severity, 16);
        EXPECT_EQ(returnStatus(o), 1);
        for (const auto& item : o.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
    }
    EXPECT_EQ(expectRefused("EXECUTE CL_CHN_SELECT_ALL_QQWIP 'tester', 'XX', 'CL', 1, 'CHN001'"),
              "'XX' is not a WIP search code this office knows.");
}


// The server keeps a row from the login unless its data restrictions let it through, whichever
// user the caller names.
TEST_P(QuickQuoteWipProcedures, TheLoginsDataRestrictionsDecideWhichRowsAreListed) {
    // The WIPs of SetUp are cleared so that the four below are the whole table, and each expected
    // list can be worked out from them alone.
    server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tpolicyw"));
    const char* const wips[][4] = {
        // WIP, producer (branch 001 or 002), sub-office, product
        {"A1", "1", "SH", "PRP01"},
        {"B2", "BRK001", "BJ", "PRP01"},
        {"C1", "1", "BJ", "LIA01"},
        {"D0", "", "SH", "PRP01"},
    };
    for (const auto& w : wips)
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                                   "userid_cd, wip_status_cd, quick_quote_fg, producer_cd, issue_sub_office_cd, "
                                   "product_cd) VALUES ('001', ?, '1', 'CHN001', 'tester', 'QW', 'Y', ?, ?, ?)"),
                    {QString::fromLatin1(w[0]), QString::fromLatin1(w[1]), QString::fromLatin1(w[2]),
                     QString::fromLatin1(w[3])});
    // D0 has no producer and so belongs to no group: it is absent from the group cases and appears
    // only when products decide. With groups 001 and 002 and sub-office BJ, A1 drops out for its
    // SH and B2 and C1 remain. By product PRP01, C1 drops out for its LIA01, although group 999
    // matches none of the rows.
    const struct {
        const char* what;
        const char* company;
        const char* subOffice;
        const char* byProduct;
        QStringList groups, products, listed;
    } cases[] = {
        {"by producer group", "CHN", "", "", {"001"}, {}, {"A1", "C1"}},
        {"list values are trimmed", "CHN", "", "", {" 002 "}, {}, {"B2"}},
        {"tied to a sub-office", "CHN", "BJ", "", {"001", "002"}, {}, {"B2", "C1"}},
        {"another company", "HKG", "", "", {"001", "002"}, {}, {}},
        {"no company", "", "", "", {"001", "002"}, {}, {}},
        {"no producer group at all", "CHN", "", "", {}, {}, {}},
        // Products decide in place of groups; the group list must still hold an item.
        {"by product", "CHN", "", "Y", {"999"}, {"PRP01"}, {"A1", "B2", "D0"}},
        {"by product, empty product list", "CHN", "", "Y", {"001"}, {}, {}},
        {"by product, no group", "CHN", "", "Y", {}, {"PRP01"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs the login's restrictions to be its own only. Rows left from SetUp or
        // from the case before would widen what is let through.
        server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserrestrict"));
        server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserrestrlist"));
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tuserrestrict (userid_cd, restrict_kind_cd, company_cd, "
                                   "pol_iss_off_sub_cd, product_restrict_fg) VALUES (?, '1', ?, ?, ?)"),
                    {tester(), QString::fromLatin1(c.company), QString::fromLatin1(c.subOffice),
                     QString::fromLatin1(c.byProduct)});
        // The values go in untouched, so " 002 " is stored with its spaces and the trimming has to
        // happen on the server.
        for (const auto& [kind, values] : {std::pair{"0", c.groups}, std::pair{"2", c.products}})
            for (const QString& v : values)
                server->sql(QStringLiteral("KORU"),
                            QStringLiteral("INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) "
                                           "VALUES (?, ?, ?)"),
                            {tester(), QString::fromLatin1(kind), v});
        // The user sent is another one: the login's restrictions apply all the same.
        for (const char* user : {"tester", "nobody"}) {
            // The rows are handed to the other user before the second pass; otherwise the list for
            // nobody would be empty whatever the restrictions say. The session is still the same
            // login, so the result must be equal.
            if (QLatin1String(user) == u"nobody")
                server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tpolicyw SET userid_cd = 'nobody'"));
            const auto rs = firstResult(
                run(QStringLiteral("EXECUTE CL_CHN_SELECT_ALL_QQWIP '%1', '  ', 'CL', 1, 'CHN001'").arg(user)));
            EXPECT_EQ(column(rs, 0), c.listed) << user;
        }
        // Gives the rows back to tester, because the next case starts its first pass with that
        // name.
        server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tpolicyw SET userid_cd = 'tester'"));
    }
    // The restriction columns of the list: producer group, company, issuing sub-office.
    server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserrestrict"));
    server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserrestrlist"));
    // Product PRP01 lets A1, B2 and D0 through. A1 comes first, and it is the row whose columns
    // are checked below.
    restrictLogin(tester(), {{"0", "001"}, {"2", "PRP01"}});
    const auto rs = firstResult(run(QStringLiteral("EXECUTE CL_CHN_SELECT_ALL_QQWIP 'tester', '  ', 'CL', 1, 'CHN001'")));
    ASSERT_FALSE(rs.rows.isEmpty());
    // Column 29 shows the group "001", worked out from A1's producer "1", which is how the row was
    // stored. Column 6 is the product, 31 the company and 32 the sub-office.
    EXPECT_EQ((QStringList{rs.rows[0][6], rs.rows[0][29], rs.rows[0][31], rs.rows[0][32]}),
              (QStringList{"PRP01", "001", "CHN", "SH"}));
}

// The menu's save keeps the whole indication in one row per WIP, a second save replaces it, and
// the WIP's general information takes the boxes its load shows; blank dates stay unknown.
TEST_P(QuickQuoteWipProcedures, SavingTheIndicationWritesOneRowAndTheGeneralInformationBoxes) {
    // The inception and expiry dates are sent blank, and the doubled quote in the insured's name
    // must be stored as one.
    const QString first = QStringLiteral(
        "exec CL_CHN_SAVEQQADDFLDS 'Q1', 'NQ', '03/15/2026', 'O''Neil Ltd', '', 1200.50, 500000.00, '', '', "
        "'Fire and theft', 250000.00, 'tester', 500.00, 800.00, 'RMB 1,000 each loss', 12, '03/10/2026'");
    ASSERT_TRUE(messages(run(first)).isEmpty());
    const QString read = QStringLiteral(
        "select qq_status, insured_name, premium, pol_limit, liab_amount, premium_from_amt, premium_to_amt, "
        "deductible_rmk, no_of_months, cov_description, userid_cd from tqqaddflds_chl where wip_no = 'Q1'");
    auto rs = firstResult(run(read));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].mid(0, 2), (QStringList{"NQ", "O'Neil Ltd"}));
    // The amounts are compared as numbers, so 1200.50 and 1200.5 count as equal in either store.
    EXPECT_EQ(rs.rows[0].value(2).toDouble(), 1200.5);
    EXPECT_EQ(rs.rows[0].value(5).toDouble(), 500.0);
    EXPECT_EQ(rs.rows[0].mid(7), (QStringList{"RMB 1,000 each loss", "12", "Fire and theft", "tester"}));
    // Counts the row only if the two blank dates were stored as null while the proposal date was
    // kept. A blank turned into some default date would make this 0.
    EXPECT_EQ(value(run("select count(*) from tqqaddflds_chl where wip_no = 'Q1' and inception_dt is null "
                        "and expiry_dt is null and proposal_dt is not null")),
              "1");
    // The save names a WIP but no iteration, and Q1 has two. Sorted by iteration, rows[1] is
    // iteration 2, which has to hold the four boxes.
    rs = firstResult(run("select premium_from_amt, premium_to_amt, deductible_rmk, no_of_months from tpolicyw "
                         "where wip_no = 'Q1' order by wip_iteration_no"));
    ASSERT_EQ(rs.rows.size(), 2);
    EXPECT_EQ(rs.rows[1], (QStringList{"500.00", "800.00", "RMB 1,000 each loss", "12"}));

    // The second save sends blanks and zeros for most of what the first one filled, under the same
    // WIP number.
    ASSERT_TRUE(messages(run("exec CL_CHN_SAVEQQADDFLDS 'Q1', 'QS', '', 'O''Neil Ltd', '', 0, 0, '', '', '', 0, "
                             "'tester', 0, 0, '', 0, ' '")).isEmpty());
    EXPECT_EQ(value(run("select count(*) from tqqaddflds_chl where wip_no = 'Q1'")), "1");
    // The condition on act_dte_qtd is part of the check: QS comes back only if the blank date is
    // now null, so nothing of an earlier date may survive the replacement.
    EXPECT_EQ(value(run("select qq_status from tqqaddflds_chl where wip_no = 'Q1' and act_dte_qtd is null")), "QS");

    // The WIP number is the key of the row, so a save without one is refused, here with the exact
    // text.
    EXPECT_EQ(expectRefused("exec CL_CHN_SAVEQQADDFLDS '', 'NQ', '', '', '', 0, 0, '', '', '', 0, 'tester', 0, 0, '', "
                            "0, ' '"),
              "A WIP number is required.");
}

KORU_INSTANTIATE_STORES(QuickQuoteWipProcedures);

}  // namespace
}  // namespace koru::test
