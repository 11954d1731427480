// The instalment date a product proposes, the save of a WIP's renewal-date rules and the
// exchange rates of the currency conversion, on the demo office of each store.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using GenInfoRenewalProcedures = ProcedureTest;

// Calls the procedures for instalment dates, renewal rules and currency rates as text, and
// compares rows, messages and return status with expected values. In the date and rate tables an
// empty date or a zero rate stands for a successful call that finds no row. The renewal tests
// build their saves with saveCall and then read the table directly, so that they see what was
// stored and not just what was answered.
TEST_P(GenInfoRenewalProcedures, InstalmentDateByOptionWithinThePeriod) {
    // From 01/15/2026, A gives the start itself, V one month later and S six months later. Where
    // the target month is too short its last day is taken, so 08/31/2025 plus six months is Feb 28
    // 2026. A date past the period's end is brought back to it: Jul 15 becomes Mar 1.
    const struct {
        const char* call;
        const char* date;  // empty: no row
    } cases[] = {
        {"cl_cr_install_date_newfet 'CHN001','PRP01','A ','01/15/2026','01/15/2027'", "Jan 15 2026"},
        {"cl_cr_install_date_newfet 'CHN001','PRP01','V ','01/15/2026','01/15/2027'", "Feb 15 2026"},
        {"cl_cr_install_date_newfet 'CHN001','PRP01','S ','01/15/2026','01/15/2027'", "Jul 15 2026"},
        {"cl_cr_install_date_newfet 'CHN001','PRP01','P ','01/15/2026','01/15/2027'", "Jan 15 2027"},
        {"cl_cr_install_date_newfet 'CHN001','LIA01','S','08/31/2025','08/31/2026'", "Feb 28 2026"},
        // A short period: the proposal stays inside it.
        {"cl_cr_install_date_newfet 'CHN001','PRP01','S ','01/15/2026','03/01/2026'", "Mar  1 2026"},
        {"cl_cr_install_date_newfet 'CHN001','PRP01','Q ','01/15/2026','01/15/2027'", ""},
        {"cl_cr_install_date_newfet 'CHN001','ENG01','A ','01/15/2026','01/15/2027'", ""},
        {"cl_cr_install_date_newfet 'CHN''001','PRP01','A ','01/15/2026','01/15/2027'", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromLatin1(c.call));
        ASSERT_TRUE(o.ok);
        const auto rs = firstResult(o);
        if (*c.date == 0) {
            EXPECT_TRUE(rs.rows.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_TRUE(rs.rows[0].value(0).startsWith(QLatin1String(c.date))) << rs.rows[0].value(0).toStdString();
    }
}

// An end before the start is refused with a message and status 1, unlike an unknown option, which
// just gives no row.
TEST_P(GenInfoRenewalProcedures, InstalmentDateRefusesAPeriodThatIsNone) {
    const auto o = run("cl_cr_install_date_newfet 'CHN001','PRP01','A ','01/15/2027','01/15/2026'");
    ASSERT_EQ(messages(o).size(), 1);
    EXPECT_EQ(messages(o)[0].number, 20170);
    EXPECT_EQ(returnStatus(o), 1);
    EXPECT_FALSE(expectRefused("cl_cr_install_date_newfet 'CHN001','PRP01','A ','13/45/2026','01/15/2027'").isEmpty());
}

// The 19 values of the save, the eight day counts in the middle.
QString saveCall(const QString& wip, const QString& counts, const QString& user = "tester") {
    // The texts are spliced in as they are: counts must be eight values separated by commas, and a
    // quote in user must already be doubled, so O''Neil is stored as O'Neil.
    return "exec cl_cr_tprnw_pru '" + wip + "', '1', '001', 'P000000001', 0, '000000', 2, 'ES', " + counts +
           ", 'C','KO', '" + user + "'";
}

TEST_P(GenInfoRenewalProcedures, RenewalRulesSaveReplacesTheWipsRulesWhichItsReadThenGives) {
    ASSERT_TRUE(run(saveCall("W1", "1, 2, 3, 4, 5, 6, 7, 8")).ok);
    // Every count differs from the first save, so a value left over from it would show. The 0
    // checks that zero is stored as a number.
    const auto o = run(saveCall("W1", "60, 0, 45, 30, 15, 30, 60, 90", "O''Neil"));
    ASSERT_TRUE(o.ok);
    for (const auto& m : messages(o)) ADD_FAILURE() << m.number << " " << m.text.toStdString();
    EXPECT_EQ(returnStatus(o), 0);
    // There is no WHERE, so a single row proves that the second save replaced the first. The
    // counts picked are the first, second and eighth sent: 60, 0 and 90.
    const auto stored = server->sql("KORU", "SELECT policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                                            "trans_type_cd, renewed_ct, dec_max_days_left, final_lapse, "
                                            "new_change_ind, src_sys_id, userid_cd FROM tprnwrulw");
    ASSERT_EQ(stored.rows.size(), 1);
    QStringList row;
    for (const QVariant& v : stored.rows[0]) row << v.toString().trimmed();
    EXPECT_EQ(row, (QStringList{"P000000001", "0", "000000", "2", "ES", "60", "0", "90", "C", "KO", "O'Neil"}));

    // The WIP's own rules, not the product's, are what the load reads back.
    const auto rs = firstResult(run("exec cl_cr_tprnwrulw_prs 'W1', '1', '001', 'P000000001', 0, '000000', 2, "
                                    "'PRP01', '01/01/2026', 'CHN001'"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0], (QStringList{"60", "0", "45", "30", "15", "30", "60", "90"}));
}

TEST_P(GenInfoRenewalProcedures, RenewalRulesRefusalsLeaveTheStoredRules) {
    ASSERT_TRUE(run(saveCall("W1", "1, 2, 3, 4, 5, 6, 7, 8")).ok);
    const struct {
        QString call;
        qint32 number;
    } cases[] = {
        {saveCall(" ", "9, 9, 9, 9, 9, 9, 9, 9"), 20171},
        {saveCall("W1", "9, 9, 9, 9, 9, 9, -1, 9"), 20172},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto o = run(c.call);
        ASSERT_EQ(messages(o).size(), 1);
        EXPECT_EQ(messages(o)[0].number, c.number);
        EXPECT_EQ(returnStatus(o), 1);
    }
    const auto stored = server->sql("KORU", "SELECT wip_no, auto_lapse FROM tprnwrulw");
    ASSERT_EQ(stored.rows.size(), 1);
    // auto_lapse is the seventh count: 7 in the accepted save, 9 and -1 in the refused ones.
    EXPECT_EQ(stored.rows[0].value(1).toInt(), 7);
    EXPECT_FALSE(expectRefused("exec cl_cr_tprnw_pru 'W1', '1', '001', 'P1', 0, '000000', 0, 'NS', 'x', 0, 0, 0, 0, "
                               "0, 0, 0, 'N','KO', 'tester'")
                     .isEmpty());
}

TEST_P(GenInfoRenewalProcedures, CurrencyRateInForceOnTheDate) {
    // A rate holds from its own date until the next: 7.1 on 12/31/2025, 7.25 a day later. A date
    // before the first rate, or a currency without any, gives no row.
    const struct {
        const char* call;
        double rate;  // 0: no row
    } cases[] = {
        {"exec koru_cr_currency_rate_prs 'USD', '12/31/2025'", 7.1},
        {"exec koru_cr_currency_rate_prs 'USD', '01/01/2026'", 7.25},
        {"exec koru_cr_currency_rate_prs 'USD', ' '", 7.25},  // blank: the latest
        {"exec koru_cr_currency_rate_prs ' CNY ', '06/30/2026'", 1},
        {"exec koru_cr_currency_rate_prs 'USD', '12/31/2019'", 0},
        {"exec koru_cr_currency_rate_prs 'EUR', '06/30/2026'", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(QString::fromLatin1(c.call)));
        if (c.rate == 0) {
            EXPECT_TRUE(rs.rows.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_DOUBLE_EQ(rs.rows[0].value(0).toDouble(), c.rate);
    }
}

KORU_INSTANTIATE_STORES(GenInfoRenewalProcedures);

}  // namespace
}  // namespace koru::test
