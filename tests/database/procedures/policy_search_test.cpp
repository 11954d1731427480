// The policy selection's searches on the demo policies: which issued transactions and WIPs each
// search lists, the two column layouts, the login's data restrictions, the refusals, and the
// record type, premium type, reason and product date the policy list completes its rows with.
#include "tests/database/procedures/procedures_fixture.h"

#include <QSet>

namespace koru::test {
namespace KORU_FILE_NS {

// Calls the search procedures and the lookups around them, and compares their rows with the demo
// policies and WIPs. SetUp() stores restriction rows for the tester and restrictTo() replaces
// them, so a search's answer depends on those rows as well as on its arguments. The searches run
// through listed(), which rejects messages and wrong widths; transactions(), policies() and wips()
// then cut the rows down to keys, whose order is compared too. Expected values that are awkward to
// write out come from stored(), a plain select through the same connection, so both sides have the
// same text form.
constexpr int kPolicyColumns = 30;
// The WIP searches and the quick-quote list share this width. The cell tests go by position, so a
// column added or dropped must fail on the width before the positions are trusted.
constexpr int kWipColumns = 34;

// Gives the tests a login with known restrictions and short forms of the answers, so that a case
// is just a call and the keys it should list.
class PolicySearchProcedures : public ProcedureTest {
protected:
    // The base SetUp() can fail or skip without ending this function, and restrictTo() needs the
    // server it prepares.
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Both producer groups are needed: with 002 alone, the client's list shrinks to the
        // broker's three policies.
        restrictTo({"001", "002"});
    }

    // The login sees the company's rows of the producer groups listed.
    void restrictTo(const QStringList& groups) {
        // Old rows go first, so a call replaces the restriction instead of widening it. Tests rely
        // on this when they narrow the login halfway through.
        server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserrestrict WHERE userid_cd = ?"), {tester()});
        server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserrestrlist WHERE userid_cd = ?"), {tester()});
        // Written even when the list of groups is empty. restrictTo({}) therefore leaves a company
        // without any producer group, and the searches then list nothing.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tuserrestrict (userid_cd, restrict_kind_cd, company_cd) VALUES (?, '1', 'CHN')"),
                    {tester()});
        // One row per group; a search may list the rows of any of them.
        for (const QString& g : groups)
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) "
                                       "VALUES (?, '0', ?)"),
                        {tester(), g});
    }

    // The rows of a search that must answer with one result set of the layout's width.
    QVector<QStringList> listed(const QString& call, int width) {
        // Names the call in each failure below, as many cases share this function.
        SCOPED_TRACE(call.toStdString());
        const auto o = run(call);
        const auto m = messages(o);
        // EXPECT and not ASSERT: GoogleTest's fatal checks return without a value, which a
        // function that returns rows cannot do.
        EXPECT_TRUE(m.isEmpty()) << m.value(0).text.toStdString();
        const auto rs = firstResult(o);
        // The columns are checked apart from the rows, so an answer without rows must still have
        // the layout's width.
        EXPECT_EQ(rs.columns.size(), width);
        for (const QStringList& r : rs.rows) EXPECT_EQ(r.size(), width);
        return rs.rows;
    }

    // Policy rows as "policy/renewal/endorsement".
    QStringList transactions(const QString& call) {
        // Takes columns 1, 3 and 4 and leaves out the certificate in column 2. The renewed term of
        // P000000603, for example, becomes "P000000603/000001/0".
        QStringList out;
        for (const QStringList& r : listed(call, kPolicyColumns))
            out << r[0].trimmed() + "/" + r[2].trimmed() + "/" + r[3].trimmed();
        return out;
    }
    // Each policy once, in the order it first appears: the four transactions of P000000601 give
    // one entry. Repeated rows are not noticed here; transactions() shows them.
    QStringList policies(const QString& call) {
        QStringList out;
        for (const QStringList& r : listed(call, kPolicyColumns))
            if (!out.contains(r[0].trimmed())) out << r[0].trimmed();
        return out;
    }
    // Repeats are kept, unlike in policies(), so a WIP listed twice by a join fails the
    // comparison.
    QStringList wips(const QString& call) {
        QStringList out;
        for (const QStringList& r : listed(call, kWipColumns)) out << r[0].trimmed();
        return out;
    }
    // The wire text the server gives a stored value.
    QString stored(const QString& select) { return value(run(select)); }
};

// What client 8000004 has under the user DEMO, in the order the searches must return it.
const QStringList kClientPolicies = {"P000000601", "P000000602", "P000000603", "P000000604", "P000000605",
                                     "P000000606", "P000000607", "P000000608", "P000000609", "P000000610",
                                     "P000000611", "P000000612", "P000000613"};
// The client's policies that came through BRK001. They are also the ones a login restricted to
// producer group 002 may see.
const QStringList kBrokerPolicies = {"P000000602", "P000000608", "P000000611"};

TEST_P(PolicySearchProcedures, EachPolicySearchListsEveryTransactionOfTheMatchingPoliciesAndNoMore) {
    // The original issue and its three endorsements: a search by number lists all four, not just
    // the latest.
    const QStringList first = {"P000000601/000000/0", "P000000601/000000/1", "P000000601/000000/2",
                               "P000000601/000000/3"};
    // A user, group, office or certificate that matches nothing gives an empty list without a
    // message, as listed() insists. 'ALL USER' lifts the user filter, and blanks after the office
    // do not count. 'RS' on P000000603 brings both of its terms.
    const struct {
        const char* call;
        QStringList transactions;
    } byNumber[] = {
        {"EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000601', 'ES', 'DEMO', 1, 0, 'CL', 'CHN001'", first},
        {"EXECUTE CL_CHN_SELECT_POLICY '001  ', 'P000000601', 'ES', 'ALL USER', 1, 0, 'CL', 'CHN001'", first},
        {"EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000601', 'ES', 'nobody', 1, 0, 'CL', 'CHN001'", {}},
        {"EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000601', 'ES', 'DEMO', 1, 0, 'CL', 'CHN999'", {}},
        {"EXECUTE CL_CHN_SELECT_POLICY '002', 'P000000601', 'ES', 'DEMO', 1, 0, 'CL', 'CHN001'", {}},
        // A certificate narrows the list to that certificate; the demo's policies have none.
        {"EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000601', 'ES', 'DEMO', 1, 12, 'CL', 'CHN001'", {}},
        {"EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000603', 'RS', 'DEMO', 2, 0, 'CL', 'CHN001'",
         {"P000000603/000000/0", "P000000603/000001/0"}},
        // Reinstatement lists cancelled policies only: not one reinstated since, nor a live one.
        {"EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000602', 'IS', 'DEMO', 1, 0, 'CL', 'CHN001'",
         {"P000000602/000000/0", "P000000602/000000/1"}},
        {"EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000607', 'IS', 'DEMO', 1, 0, 'CL', 'CHN001'", {}},
        {"EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000601', 'IS', 'DEMO', 1, 0, 'CL', 'CHN001'", {}},
        {"Execute cl_cr_polsel_policy '001', 'P000000601', 'OS', 'DEMO'", first},
    };
    for (const auto& c : byNumber) EXPECT_EQ(transactions(QString::fromUtf8(c.call)), c.transactions) << c.call;

    // The same filters reached through client and producer. 'IS' cuts the client's thirteen
    // policies down to the cancelled P000000602, and client 8000001 with BRK001 gives nothing, as
    // both parties must match.
    const struct {
        const char* call;
        QStringList policies;
    } byParty[] = {
        {"EXECUTE CL_CHN_SELECT_POLICY_CLIENT '8000004', '001', 'CHN001', 'DEMO', 'ES', 1, 'CL'", kClientPolicies},
        {"EXECUTE CL_CHN_SELECT_POLICY_CLIENT '8000004', '001', 'CHN001', 'nobody', 'ES', 1, 'CL'", {}},
        {"EXECUTE CL_CHN_SELECT_POLICY_CLIENT '8000004', '001', 'CHN001', 'DEMO', 'IS', 1, 'CL'", {"P000000602"}},
        {"Execute cl_cr_polsel_policy_client '8000004', '001', 'CHN001', 'DEMO', 'OS'", kClientPolicies},
        {"EXECUTE CL_CHN_SELECT_CLIENT_PRODUCER 'CHN001', '001', '8000004', 'BRK001', 'DEMO', 'ES', 1, 'CL'",
         kBrokerPolicies},
        {"EXECUTE CL_CHN_SELECT_CLIENT_PRODUCER 'CHN001', '001', '8000001', 'BRK001', 'DEMO', 'ES', 1, 'CL'", {}},
        {"Execute cl_cr_polsel_client_producer 'CHN001', '001', '8000004', 'BRK001', 'DEMO', 'OS'", kBrokerPolicies},
        {"EXECUTE CL_CHN_SELECT_POLICY_PRODUCER 'BRK001', 'ES', 'CHN001', '001', 'DEMO', 1, 'CL', 1", kBrokerPolicies},
        {"Execute cl_cr_polsel_policy_producer 'BRK001', 'OS', 'CHN001', '001', 'DEMO'", kBrokerPolicies},
    };
    for (const auto& c : byParty) EXPECT_EQ(policies(QString::fromUtf8(c.call)), c.policies) << c.call;

    // Every user: the demo's other policies of the broker come too.
    const QStringList all = policies(
        "EXECUTE CL_CHN_SELECT_POLICY_PRODUCER 'BRK001', 'ES', 'CHN001', '001', 'ALL USER', 1, 'CL', 1");
    // Only membership is checked, because 'ALL USER' also brings policies that this test does not
    // list by name.
    EXPECT_TRUE(all.contains("P000000002") && all.contains("P000000602")) << all.join(',').toStdString();
    // P000000601 is not among the broker's policies: dropping the user filter must not drop the
    // producer filter.
    EXPECT_FALSE(all.contains("P000000601"));
}

TEST_P(PolicySearchProcedures, ThePolicyListsColumnsHoldTheTransactionsValues) {
    const auto rows = listed("EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000601', 'ES', 'DEMO', 1, 0, 'CL', 'CHN001'",
                             kPolicyColumns);
    // The checks below index rows 0 and 1, so a short answer has to end the test here.
    ASSERT_EQ(rows.size(), 4);
    const QStringList& n = rows[0];
    // Asks the server how it writes NULL as text, so the cells expected to be null need no
    // assumption about that form.
    const QString null = stored("select NULL");
    // Column 13 is checked after the loop. Amounts and dates are read from the tables, so the
    // cases hold whatever way a store formats them.
    const struct {
        int column;  // counted from 1, as the screens count them
        QString expected;
    } cells[] = {
        {1, "P000000601"},
        {2, "0"},
        {3, "000000"},
        {4, "0"},
        {5, "Great Ocean Shipping Co"},
        {6, stored("select local_name from tclient where client_no = '8000004'")},
        {7, null},
        {8, "SUB-601-0"},
        {9, "PRP01"},
        {10, stored("select product_nm from tproduct where ref_group_cd = 'CHN001' and product_cd = 'PRP01'")},
        {11, null},
        {12, "1"},
        {14, stored("select expiry_dt from tpolicy where policy_no = 'P000000601' and endorsement_no = 0")},
        {15, stored("select product_eff_dt from tpolicy where policy_no = 'P000000601' and endorsement_no = 0")},
        {16, stored("select premium_amt from tpolprm where wip_no = 'W900000601' and level_cd = 'P'")},
        {17, null},
        {18, stored("select endors_eff_dt from tpolicy where policy_no = 'P000000601' and endorsement_no = 0")},
        {19, "0"},
        {20, "0"},
        {21, stored("select per_occ_limit_amt from tpolprm where wip_no = 'W900000601' and level_cd = 'P'")},
        {22, "CNY"},
        {23, "PD"},
        {24, "PAID"},
        // The later of the two surveys.
        {25, stored("select survey_dt from tpsurvey where policy_no = 'P000000601' and loc_no = 2")},
        {26, "001"},
        {27, "01"},
        {28, null},
        {29, "CHN"},
        {30, "SH"},
    };
    // Columns count from 1 and the row from 0. Both sides are trimmed, so padding cannot decide
    // the result.
    for (const auto& c : cells) EXPECT_EQ(n.value(c.column - 1).trimmed(), c.expected.trimmed()) << "column " << c.column;
    EXPECT_EQ(n[12].trimmed(), "Wei Zhang");
    // Column 16 was compared with a select of its own. Had that found a null premium, null would
    // have matched null; this rules it out.
    EXPECT_NE(n[15], null);
    // The endorsement's own product date, count and effective date.
    EXPECT_EQ(rows[1][18].trimmed(), "1");
    // Row 1 is endorsement 1, so its date must come from its own transaction and not from the
    // original issue compared above.
    EXPECT_EQ(rows[1][17], stored("select endors_eff_dt from tpolicy where policy_no = 'P000000601' and endorsement_no = 1"));
    // Another list language takes the product's other name when it has one.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tproduct SET product_alt_nm = 'Caichan Xian' WHERE product_cd = 'PRP01'"));
    // The fifth argument is now 2, where the earlier call sent 1; column 10 changes from the
    // product's name to its other name, stored just before.
    EXPECT_EQ(listed("EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000601', 'ES', 'DEMO', 2, 0, 'CL', 'CHN001'",
                     kPolicyColumns)
                  .value(0)
                  .value(9)
                  .trimmed(),
              "Caichan Xian");
}

TEST_P(PolicySearchProcedures, EachWipSearchListsTheOpenWipsThatMatch) {
    // All open WIPs of client 8000004 in number order, the order the searches must keep.
    const QStringList client = {"W900000650", "W900000651", "W900000652", "W900000653", "W900000654"};
    // The search by client and producer gives W900000651 and the one by producer '1' gives the
    // other four, so each of the client's five WIPs falls on one side only. The searches for
    // 'nobody', for office 002 and for client 8000001 answer with an empty list, not with a
    // refusal.
    const struct {
        const char* call;
        QStringList wips;
    } cases[] = {
        {"EXECUTE CL_CHN_SELECT_WIP  'W900000650', 'DEMO', 'CHN001', 1, 'CL'", {"W900000650"}},
        {"EXECUTE CL_CHN_SELECT_WIP  'W900000650', 'ALL USER', 'CHN001', 1, 'CL'", {"W900000650"}},
        {"EXECUTE CL_CHN_SELECT_WIP  'W900000650', 'nobody', 'CHN001', 1, 'CL'", {}},
        // Deleted and bound WIPs are not in work.
        {"EXECUTE CL_CHN_SELECT_WIP  'W900000656', 'ALL USER', 'CHN001', 1, 'CL'", {}},
        {"EXECUTE CL_CHN_SELECT_WIP  'W900000008', 'ALL USER', 'CHN001', 1, 'CL'", {}},
        {"EXECUTE CL_CHN_SELECT_WIP_CLIENT_PROD 'CHN001', '001', '8000004', 'BRK001', 'DEMO', '  ', 'CL', 1",
         {"W900000651"}},
        {"EXECUTE CL_CHN_SELECT_WIP_CLIENT '8000004', '001', 'DEMO', '  ', 'CL', 1", client},
        {"EXECUTE CL_CHN_SELECT_WIP_CLIENT '8000004', '002', 'DEMO', '  ', 'CL', 1", {}},
        {"EXECUTE CL_CHN_SELECT_WIP_PRODUCER 'CHN001', '001', '1', 'DEMO', '', '  ', 'CL', 1",
         {"W900000650", "W900000652", "W900000653", "W900000654"}},
        {"EXECUTE CL_CHN_SELECT_WIP_PRODUCER 'CHN001', '001', '1', 'DEMO', '8000001', '  ', 'CL', 1", {}},
        // The user as typed: the blanks around it do not matter.
        // The demo's loss-history request WIP is DEMO's too, its product still to be chosen.
        {"EXECUTE CL_CHN_SELECT_ALL_WIP  '  DEMO ', '  ', 'CL', 1, 'CHN001'", QStringList{"W900000300"} + client},
        {"EXECUTE CL_CHN_SELECT_ALL_WIP  'nobody', '  ', 'CL', 1, 'CHN001'", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(wips(QString::fromUtf8(c.call)), c.wips) << c.call;
    // 'ALL USER' brings WIPs beyond the ones listed above, so this answer is checked by
    // membership.
    const QStringList all = wips("EXECUTE CL_CHN_SELECT_ALL_WIP  'ALL USER', '  ', 'CL', 1, 'CHN001'");
    EXPECT_TRUE(all.contains("W900000010") && all.contains("W900000654")) << all.join(',').toStdString();
    // Lifting the user filter must not bring back the deleted or the bound WIP.
    EXPECT_FALSE(all.contains("W900000656") || all.contains("W900000008"));
}

TEST_P(PolicySearchProcedures, TheWipListsColumnsHoldTheWipsValuesWithTheStatusAt19) {
    const auto rows = listed("EXECUTE CL_CHN_SELECT_WIP_CLIENT '8000004', '001', 'DEMO', '  ', 'CL', 1", kWipColumns);
    // Fixes the number of statuses compared next and allows rows[0] below.
    ASSERT_EQ(rows.size(), 5);
    QStringList statuses;
    for (const QStringList& r : rows) statuses << r[18].trimmed();
    // In the order of the WIP numbers, 650 to 654. The values differ, so a status attached to the
    // wrong WIP shows.
    EXPECT_EQ(statuses, (QStringList{"IP", "IP", "QT", "IP", "RFW"}));
    const QStringList& e = rows[0];
    // Expected values come from the work tables tpolicyw, twrkgrid and tpsurveyw: a WIP's figures
    // must not be taken from the issued policy it endorses.
    const struct {
        int column;
        QString expected;
    } cells[] = {
        {1, "W900000650"},
        {2, "1"},
        {3, "P000000608"},
        {7, "PRP01"},
        {8, "PRP01"},
        {10, stored("select expiry_dt from tpolicyw where wip_no = 'W900000650'")},
        {11, "Great Ocean Shipping Co"},
        {17, "1"},
        {18, "Wei Zhang"},
        {23, stored("select NULL")},
        {24, "0"},
        {25, stored("select per_occ_limit_amt from twrkgrid where wip_no = 'W900000650'")},
        {26, "CNY"},
        {27, "PD"},
        {28, "UNPAID"},
        {29, stored("select survey_dt from tpsurveyw where wip_no = 'W900000650'")},
        {30, "001"},
        {31, "01"},
        {32, "CHN"},
        {33, "SH"},
        {34, "ES"},
    };
    // Trimmed on both sides and shifted by one, as for the policy list's cells.
    for (const auto& c : cells) EXPECT_EQ(e.value(c.column - 1).trimmed(), c.expected.trimmed()) << "column " << c.column;
}

// The quick-quote list answers in the WIP list's layout: the same WIP gives the same row.
TEST_P(PolicySearchProcedures, TheQuickQuoteListAndTheWipSearchesShareOneLayout) {
    // Flags one WIP, so the quick-quote list has a single row that can be set against the search
    // for that number.
    ASSERT_TRUE(run("update tpolicyw set quick_quote_fg = 'Y' where wip_no = 'W900000650'").ok);
    const auto quick = listed("EXECUTE CL_CHN_SELECT_ALL_QQWIP 'DEMO', '  ', 'CL', 1, 'CHN001'", kWipColumns);
    const auto searched = listed("EXECUTE CL_CHN_SELECT_WIP  'W900000650', 'DEMO', 'CHN001', 1, 'CL'", kWipColumns);
    ASSERT_EQ(quick.size(), 1);
    ASSERT_EQ(searched.size(), 1);
    // The whole row is compared untrimmed, so a difference in padding alone fails as well.
    EXPECT_EQ(quick[0], searched[0]);
    // Equal text can hide different types, such as a number sent as characters. The types are
    // turned into strings so that a failure prints both lists.
    const auto columns = [](const engine::ResultSet& rs) {
        QStringList types;
        for (const auto& c : rs.columns) types << QString::number(int(c.type));
        return types;
    };
    EXPECT_EQ(columns(firstResult(run("EXECUTE CL_CHN_SELECT_ALL_QQWIP 'DEMO', '  ', 'CL', 1, 'CHN001'"))),
              columns(firstResult(run("EXECUTE CL_CHN_SELECT_WIP  'W900000650', 'DEMO', 'CHN001', 1, 'CL'"))));
}

// The server keeps a row from the login unless its restrictions let it through, whichever user
// the caller names.
TEST_P(PolicySearchProcedures, ARestrictedLoginSeesOnlyItsRows) {
    // 'ALL USER' in the call cannot widen what the login may see: only the broker's three policies
    // are left of the client's thirteen.
    restrictTo({"002"});
    EXPECT_EQ(policies("EXECUTE CL_CHN_SELECT_POLICY_CLIENT '8000004', '001', 'CHN001', 'ALL USER', 'ES', 1, 'CL'"),
              kBrokerPolicies);
    // Naming the policy and its own user does not help either. The answer is an empty list without
    // a message, the same as for a policy that does not exist.
    EXPECT_EQ(transactions("EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000601', 'ES', 'DEMO', 1, 0, 'CL', 'CHN001'"),
              QStringList());
    EXPECT_EQ(wips("EXECUTE CL_CHN_SELECT_WIP_CLIENT '8000004', '001', 'ALL USER', '  ', 'CL', 1"),
              QStringList{"W900000651"});
    // A login with no producer group sees nothing, rather than everything.
    restrictTo({});
    EXPECT_EQ(policies("Execute cl_cr_polsel_policy_client '8000004', '001', 'CHN001', 'DEMO', 'OS'"), QStringList());
    EXPECT_EQ(wips("EXECUTE CL_CHN_SELECT_ALL_WIP  'ALL USER', '  ', 'CL', 1, 'CHN001'"), QStringList());
}

TEST_P(PolicySearchProcedures, BadInputIsRefusedWithItsNumberAndNoRows) {
    // An empty or blank key is refused by the key that is missing: 21600 for the policy, 21601 the
    // client, 21602 the producer, 21603 the WIP. 21604 answers 'ESX', 21605 a certificate of -1,
    // and 20290 to 20292 the values 'XX', 7, 9 or 3, and 'KORUSYSTEMS'. Each call has one bad
    // argument, so exactly one number can come back.
    const struct {
        const char* call;
        qint32 number;
    } cases[] = {
        {"EXECUTE CL_CHN_SELECT_POLICY '001', ' ', 'ES', 'DEMO', 1, 0, 'CL', 'CHN001'", 21600},
        {"Execute cl_cr_polsel_policy '001', '', 'OS', 'DEMO'", 21600},
        {"EXECUTE CL_CHN_SELECT_POLICY_CLIENT '', '001', 'CHN001', 'DEMO', 'ES', 1, 'CL'", 21601},
        {"EXECUTE CL_CHN_SELECT_CLIENT_PRODUCER 'CHN001', '001', '8000004', '', 'DEMO', 'ES', 1, 'CL'", 21602},
        {"EXECUTE CL_CHN_SELECT_POLICY_PRODUCER '', 'ES', 'CHN001', '001', 'DEMO', 1, 'CL', 1", 21602},
        {"EXECUTE CL_CHN_SELECT_WIP  '', 'DEMO', 'CHN001', 1, 'CL'", 21603},
        {"EXECUTE CL_CHN_SELECT_WIP_CLIENT ' ', '001', 'DEMO', '  ', 'CL', 1", 21601},
        {"EXECUTE CL_CHN_SELECT_WIP_CLIENT_PROD 'CHN001', '001', '', 'BRK001', 'DEMO', '  ', 'CL', 1", 21601},
        {"EXECUTE CL_CHN_SELECT_WIP_PRODUCER 'CHN001', '001', '', 'DEMO', '', '  ', 'CL', 1", 21602},
        {"EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000601', 'ESX', 'DEMO', 1, 0, 'CL', 'CHN001'", 21604},
        {"EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000601', 'ES', 'DEMO', 1, -1, 'CL', 'CHN001'", 21605},
        {"EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000601', 'ES', 'DEMO', 7, 0, 'CL', 'CHN001'", 20291},
        {"EXECUTE CL_CHN_SELECT_POLICY_PRODUCER 'BRK001', 'ES', 'CHN001', '001', 'DEMO', 1, 'CL', 9", 20291},
        {"EXECUTE CL_CHN_SELECT_POLICY_CLIENT '8000004', '001', 'CHN001', 'DEMO', 'ES', 1, 'KORUSYSTEMS'", 20292},
        {"EXECUTE CL_CHN_SELECT_WIP_CLIENT '8000004', '001', 'DEMO', 'XX', 'CL', 1", 20290},
        {"EXECUTE CL_CHN_SELECT_ALL_WIP  'DEMO', '  ', 'CL', 3, 'CHN001'", 20291},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromUtf8(c.call));
        const auto m = messages(o);
        // One message and no more; the ASSERT also allows m[0] below.
        ASSERT_EQ(m.size(), 1);
        EXPECT_EQ(m[0].number, c.number) << m[0].text.toStdString();
        EXPECT_EQ(m[0].severity, 16);
        EXPECT_EQ(returnStatus(o), 1);
        // Looks through all items of the answer, since even a result set without rows would fail
        // here: a refusal must differ from a search that found nothing.
        for (const auto& item : o.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
    }
    // An out-of-sequence form takes no more than its counterpart's first arguments.
    EXPECT_NE(firstError(run("Execute cl_cr_polsel_policy '001', 'P000000601', 'OS', 'DEMO', 1")), 0);
    // The user's text goes to the store as a value, never as part of the statement.
    EXPECT_EQ(transactions("EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000601', 'ES', ''' OR ''1''=''1', 1, 0, 'CL', "
                           "'CHN001'"),
              QStringList());
}

// Asks for one transaction at a time by policy, office, endorsement, certificate and renewal
// certificate.
TEST_P(PolicySearchProcedures, TheRecordTypeOfEachIssuedTransaction) {
    // P000000601 gives N, E and K for endorsements 0, 1 and 3, so the type belongs to the
    // transaction, not to the policy. For P000000603 the blank renewal gives R, the answer for
    // term 000001, and not the N of 000000. The last three calls each miss on one key:
    // endorsement, certificate or office.
    const struct {
        const char* call;
        const char* type;  // empty: no row
    } cases[] = {
        {"exec cl_cr_fet_record_type 'P000000601', '001', 0, 0, '000000'", "N"},
        {"exec cl_cr_fet_record_type 'P000000601', '001', 1, 0, '000000'", "E"},
        {"exec cl_cr_fet_record_type 'P000000601', '001', 3, 0, '000000'", "K"},
        {"exec cl_cr_fet_record_type 'P000000602', '001', 1, 0, '000000'", "X"},
        {"exec cl_cr_fet_record_type 'P000000603', '001', 0, 0, '000001'", "R"},
        {"exec cl_cr_fet_record_type 'P000000603', '001', 0, 0, '000000'", "N"},
        // Without a renewal certificate: the latest term's.
        {"exec cl_cr_fet_record_type 'P000000603', '001', 0, 0, ' '", "R"},
        {"exec cl_cr_fet_record_type 'P000000604', '001', 1, 0, '000000'", "C"},
        {"exec cl_cr_fet_record_type 'P000000605', '001', 1, 0, '000000'", "P"},
        {"exec cl_cr_fet_record_type 'P000000606', '001', 1, 0, '000000'", "L"},
        {"exec cl_cr_fet_record_type 'P000000607', '001', 2, 0, '000000'", "I"},
        // The selection OK's form: three values, the number padded to its width.
        {"cl_cr_fet_record_Type 'P000000601', '001', 1", "E"},
        {"exec cl_cr_fet_record_type 'P000000601', '001', 9, 0, '000000'", ""},
        {"exec cl_cr_fet_record_type 'P000000601', '001', 0, 5, '000000'", ""},
        {"exec cl_cr_fet_record_type 'P000000601', '002', 0, 0, '000000'", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(QString::fromUtf8(c.call)));
        // Joining makes one check of two: no row gives an empty text, and two rows would give
        // "E,E", which matches no case.
        EXPECT_EQ(column(rs, 0).join(','), QLatin1String(c.type));
    }
}

TEST_P(PolicySearchProcedures, ThePremiumTypeReasonChangesAndProductDateOfAPolicyRow) {
    // The last argument is the language. The text is found through the policy's premium type;
    // P000000604 and certificate 1 of P000000601 have none to show, which reads as an empty text.
    const struct {
        const char* call;
        const char* text;
    } premiumTypes[] = {
        {"Execute cl_cr_select_prem_type '001', 'P000000601', 0, '000000', 0, 'CHN001', 1", "ANNUAL PREMIUM"},
        // The office's own language, and English where the list has no text in it.
        {"Execute cl_cr_select_prem_type '001', 'P000000601', 0, '000000', 0, 'CHN001', 2", "年度保费"},
        {"Execute cl_cr_select_prem_type '001', 'P000000602', 0, '000000', 0, 'CHN001', 2", "SHORT PERIOD"},
        {"Execute cl_cr_select_prem_type '001', 'P000000603', 0, '000001', 0, 'CHN001', 1", "ANNUAL PREMIUM"},
        {"Execute cl_cr_select_prem_type '001', 'P000000604', 0, '000000', 0, 'CHN001', 1", ""},
        {"Execute cl_cr_select_prem_type '001', 'P000000601', 0, '000000', 1, 'CHN001', 1", ""},
    };
    // Has to run before the loop: with the text for 'SP' in language 2 gone, the call for
    // P000000602 must fall back to the English "SHORT PERIOD", while P000000601 still gets its
    // text in language 2.
    ASSERT_TRUE(run("delete from treftab where table_name = 'PREMIUM-TYPE-CODE' and code = 'SP' and language_id = 2").ok);
    for (const auto& c : premiumTypes) {
        SCOPED_TRACE(c.call);
        // The expected text is decoded as UTF-8, because one case holds Chinese characters that
        // Latin-1 cannot carry.
        EXPECT_EQ(column(firstResult(run(QString::fromUtf8(c.call))), 0).join(','), QString::fromUtf8(c.text));
    }

    // The cancellation's reason by the list's name of the procedure, arguments apart by " , ".
    auto rs = firstResult(run("Execute cl_chn_select_cancel_reason 'P000000602' , '1' , 'CHN001' , 'QS' , 'X' , "
                              "'001' , 1 , 1"));
    // Must hold before rows[0] is read.
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0][1].trimmed(), "Non-payment of Premium");
    EXPECT_EQ(rs.rows[0][3].trimmed(), "NP");
    // P000000601 is a live policy, so there is no cancellation to give a reason for.
    EXPECT_EQ(firstResult(run("Execute cl_chn_select_cancel_reason 'P000000601' , '1' , 'CHN001' , 'QS' , 'X' , "
                              "'001' , 1 , 1"))
                  .rows.size(),
              0);

    // An endorsement's changes in order, and none for the one without.
    rs = firstResult(run("Execute cl_cr_tendchgw_enquiry '001', 'P000000601', 0, '000000', 1, 'CHN001', 1"));
    // Endorsement 1 carries two changes; their order is part of the check.
    EXPECT_EQ(column(rs, 0), (QStringList{"Change of Address", "Increase in Sum Insured"}));
    EXPECT_TRUE(firstResult(run("Execute cl_cr_tendchgw_enquiry '001', 'P000000601', 0, '000000', 2, 'CHN001', 1"))
                    .rows.isEmpty());

    // The product date of every transaction of the policy, the latest last.
    rs = firstResult(run("exec cl_cr_select_eff_date 'P000000601'"));
    EXPECT_EQ(rs.rows.size(), 4);
    // value() tolerates a shorter list, so a wrong row count fails here too instead of reading
    // past the end.
    EXPECT_EQ(rs.rows.value(3).value(0),
              stored("select product_eff_dt from tpolicy where policy_no = 'P000000601' and endorsement_no = 3"));
    EXPECT_TRUE(firstResult(run("exec cl_cr_select_eff_date 'NOSUCH'")).rows.isEmpty());
}

// What the selection screen asks besides the searches: the users of the caller's own group
// (whatever group a call could name), a policy's product, and its work copy's date.
TEST_P(PolicySearchProcedures, UserListProductAndWorkDate) {
    // One user in the tester's group CHN001 and one in another. The call takes no argument, so the
    // group can only come from the caller.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tuserid (ref_group_cd, userid_cd, user_suspend_fg) VALUES "
                               "('CHN001', 'ZZOWN', 'N'), ('OTHER1', 'ZZOTHER', 'N')"));
    const QStringList users = column(firstResult(run("execute cl_cr_select_user ")), 0);
    EXPECT_TRUE(users.contains("ZZOWN")) << users.join(" ").toStdString();
    EXPECT_FALSE(users.contains("ZZOTHER"));
    // A set drops repeats, so the sizes are equal only when each user is listed once.
    EXPECT_EQ(QSet<QString>(users.begin(), users.end()).size(), users.size());

    auto rs = firstResult(run("exec cl_chl_selectprod_tpolicy 'P000000601'"));
    // One row per transaction, so the original issue and three endorsements make four, all for the
    // same product.
    ASSERT_EQ(rs.rows.size(), 4);
    EXPECT_EQ(rs.rows.last().value(0).trimmed(), "PRP01");
    EXPECT_TRUE(firstResult(run("exec cl_chl_selectprod_tpolicy 'NOSUCH'")).rows.isEmpty());

    // A work copy with certificate 2, which no other certificate number should find.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                               "certificate_no, endors_eff_dt) VALUES ('001', 'WEFF', '1', 'PEFF', 2, "
                               "'2026-05-01T00:00:00.000')"));
    rs = firstResult(run("exec cl_cr_get_policyw_eff_date '001','PEFF',2"));
    ASSERT_EQ(rs.rows.size(), 1);
    // Compared with the stored value as the server writes it, so the test does not fix a date
    // format.
    EXPECT_EQ(rs.rows[0][0], stored("select endors_eff_dt from tpolicyw where wip_no = 'WEFF'"));
    // Same office and policy, but certificate 0: the certificate has to match as well.
    EXPECT_TRUE(firstResult(run("exec cl_cr_get_policyw_eff_date '001','PEFF',0")).rows.isEmpty());
}

// A resumed WIP's change codes in their order (none for another office's WIP), and the master
// lookup under the selection's name answers as under its own.
TEST_P(PolicySearchProcedures, WipChangeCodesAndTheMasterLookupUnderBothNames) {
    // The office stands on this row and not on the change codes, so the procedure must go through
    // the WIP to tell whose codes they are.
    server->sql(QStringLiteral("KORU"), QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, "
                                                       "policy_no) VALUES ('001', 'WCHG', '1', 'PCHG')"));
    // Stored in reverse: sequence 2 with '196' goes in before sequence 1 with '33'. Neither the
    // order of insertion nor sorting the codes as text gives 33, 196; the sequence number does.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tendchgw (wip_no, wip_iteration_no, change_seq_no, change_cd) VALUES "
                               "('WCHG', '1', 2, '196'), ('WCHG', '1', 1, '33')"));
    EXPECT_EQ(column(firstResult(run("Execute cl_cr_EndChngCd_prs 'WCHG','1','001'")), 0), (QStringList{"33", "196"}));
    // The codes exist, but the WIP belongs to office 001, so office 002 gets none.
    EXPECT_TRUE(firstResult(run("Execute cl_cr_EndChngCd_prs 'WCHG','1','002'")).rows.isEmpty());
    EXPECT_EQ(firstResult(run("execute cl_cr_find_master_policy '001','P000000601'")).rows,
              firstResult(run("execute cl_chn_find_master_policy '001','P000000601'")).rows);
}

// The registration search lists the issued transactions whose vehicles carry it, typed in any
// case, narrowed to a policy when one is sent.
TEST_P(PolicySearchProcedures, ARegistrationListsThePoliciesOfItsVehicle) {
    // The WIP that the first term of P000000603 was issued from. The vehicle is tied to the policy
    // through it.
    const QString wip = stored("select wip_no from tpolkey where policy_no = 'P000000603' and eff_dt_seq_no = 0 "
                               "and renewal_cert_no = '000000'");
    // With an empty number the insert below would copy no row, and the searches would fail for an
    // unclear reason.
    ASSERT_FALSE(wip.isEmpty());
    // Copies the keys from tpolkey instead of spelling them out, so the vehicle is certain to
    // carry those of an issued transaction.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tvehicle (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, vehicle_no, "
                               "registration_no) SELECT wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, 1, "
                               "'LU-A1234' FROM tpolkey WHERE wip_no = ?"),
                {wip});
    // Stored in capitals and typed in small letters; the match must ignore case.
    EXPECT_EQ(policies("exec cl_cr_select_chassis_no '001', 'ALL USER', 'ES', 'lu-a1234','L'"),
              QStringList{"P000000603"});
    EXPECT_EQ(policies("exec cl_cr_select_chassis_no '001', 'ALL USER', 'ES', 'LU-A1234','L', 'P000000603'"),
              QStringList{"P000000603"});
    // The vehicle exists, but on another policy: the number sent last narrows the answer and does
    // not replace the registration.
    EXPECT_TRUE(policies("exec cl_cr_select_chassis_no '001', 'ALL USER', 'ES', 'LU-A1234','L', 'P000000601'").isEmpty());
    EXPECT_TRUE(policies("exec cl_cr_select_chassis_no '001', 'ALL USER', 'ES', 'NOSUCH','L'").isEmpty());
}

// A master's underlying policy by number: its last transaction of the latest term, once; for a
// reinstatement only a cancelled policy, whoever wrote it when no user is named.
TEST_P(PolicySearchProcedures, OnePolicysLastTransactionForTheMasterCascade) {
    // For P000000602 the selection's own search lists two transactions, this one only endorsement
    // 1. A blank user counts like 'ALL USER', while 'nobody' still filters. For P000000603 the
    // latest term comes first, giving 000001/0, and for P000000601 the last endorsement, 3.
    const struct {
        const char* call;
        QStringList transactions;
    } cases[] = {
        {"Execute cl_cra_select_policy '001', 'P000000602', 'IS', 'DEMO', 1, 0", {"P000000602/000000/1"}},
        {"Execute cl_cra_select_policy '001', 'P000000602  ', 'IS', ' ', 1, 0", {"P000000602/000000/1"}},
        {"Execute cl_cra_select_policy '001', 'P000000602', 'IS', 'ALL USER', 2, 0", {"P000000602/000000/1"}},
        {"Execute cl_cra_select_policy '001', 'P000000602', 'IS', 'nobody', 1, 0", {}},
        {"Execute cl_cra_select_policy '002', 'P000000602', 'IS', 'DEMO', 1, 0", {}},
        {"Execute cl_cra_select_policy '001', 'P000000602', 'IS', 'DEMO', 1, 3", {}},
        // Live, or reinstated since: nothing to reinstate.
        {"Execute cl_cra_select_policy '001', 'P000000601', 'IS', 'DEMO', 1, 0", {}},
        {"Execute cl_cra_select_policy '001', 'P000000607', 'IS', 'DEMO', 1, 0", {}},
        {"Execute cl_cra_select_policy '001', 'P000000601', 'ES', 'DEMO', 1, 0", {"P000000601/000000/3"}},
        {"Execute cl_cra_select_policy '001', 'P000000603', 'RS', 'DEMO', 1, 0", {"P000000603/000001/0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(transactions(QString::fromUtf8(c.call)), c.transactions) << c.call;

    // Column 18 is the cancellation's effective date: the reinstatement without gap starts there.
    const auto rows = listed("Execute cl_cra_select_policy '001', 'P000000602', 'IS', 'DEMO', 1, 0", kPolicyColumns);
    // A second row would mean that more than the last transaction came back.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][17], stored("select endors_eff_dt from tpolicy where policy_no = 'P000000602' "
                                  "and endorsement_no = 1"));
    // The original issue has a different date, so the check above would notice if column 18 were
    // taken from it.
    EXPECT_NE(stored("select endors_eff_dt from tpolicy where policy_no = 'P000000602' and endorsement_no = 0"),
              rows[0][17]);

    // No policy used here is visible through group 999. This has to follow the calls that expect
    // rows, as it holds for the rest of the test.
    restrictTo({"999"});
    EXPECT_EQ(transactions("Execute cl_cra_select_policy '001', 'P000000602', 'IS', 'DEMO', 1, 0"), QStringList());

    const struct {
        const char* call;
        qint32 number;
    } refused[] = {
        {"Execute cl_cra_select_policy '001', ' ', 'IS', 'DEMO', 1, 0", 21600},
        {"Execute cl_cra_select_policy '001', 'P000000602', 'ISX', 'DEMO', 1, 0", 21604},
        {"Execute cl_cra_select_policy '001', 'P000000602', 'IS', 'DEMO', 1, -1", 21605},
        {"Execute cl_cra_select_policy '001', 'P000000602', 'IS', 'DEMO', 7, 0", 20291},
    };
    // These calls run while the login may see nothing, yet each still gets its number: bad input
    // is refused, not answered with an empty list.
    for (const auto& c : refused) EXPECT_EQ(firstError(run(QString::fromUtf8(c.call))), c.number) << c.call;
}

// Needed for the tests above to run at all, as TEST_P by itself only registers a pattern.
KORU_INSTANTIATE_STORES(PolicySearchProcedures);

}  // namespace
}  // namespace koru::test
