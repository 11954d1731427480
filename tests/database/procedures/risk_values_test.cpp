// The business interruption values of a risk and the fire rate of a coverage's extension: written
// into the row the worksheet keeps (or a new one), read back from the work copy or as issued, and
// refused where the screens refuse them; the fire rate screen's code lists filtered by what was
// typed, a typed quote staying a value.
#include "money/currency.h"
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

using RiskValueProcedures = ProcedureTest;

// The iteration is written '01' here and '1' in the writes; both have to find the same row. The
// last three numbers are location 1, section 2 and risk 2.
const char* const kBiRead = "exec cl_cr_tpprptyw_bi_prs 'W900000033', '01', 1, 2, 2";

TEST_P(RiskValueProcedures, BiValuesUpdateTheRisksRowOrAddOne) {
    // The demo's Gross Profit row has none yet.
    EXPECT_TRUE(firstResult(run(kBiRead)).rows.isEmpty());
    const auto saved = run("exec cl_cr_tpprptyw_bi_priu 'W900000033','1','001',' ',0,'000000',0,1,2,2,12,2.50,"
                           "'CH','DEMO'");
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(messages(saved).isEmpty());
    // The row existed before but was not returned, as it had no values. Now it is, and the count
    // of 1 below shows it was updated and not added again.
    EXPECT_EQ(firstResult(run(kBiRead)).rows, (QVector<QStringList>{{"12", "2.50"}}));
    EXPECT_EQ(value(run("select count(*) from tpprptyw where wip_no = 'W900000033'")), "1");
    EXPECT_EQ(value(run("select userid_cd from tpprptyw where wip_no = 'W900000033'")), "DEMO");

    // A risk the worksheet has not written yet gets its own row.
    ASSERT_TRUE(run("exec cl_cr_tpprptyw_bi_priu 'W900000033','1','001',' ',0,'000000',0,1,2,7,36,0,"
                    "'CH','DEMO'").ok);
    // A value of 0 is a stored value and reads back as 0.00, unlike a risk without values, which
    // gives no row. 36 months is accepted, and 37 is refused in the next test.
    EXPECT_EQ(firstResult(run("exec cl_cr_tpprptyw_bi_prs 'W900000033', '1', 1, 2, 7")).rows,
              (QVector<QStringList>{{"36", "0.00"}}));
    EXPECT_EQ(value(run("select count(*) from tpprptyw where wip_no = 'W900000033'")), "2");
}

TEST_P(RiskValueProcedures, BiValuesTheScreenRefusesAreRefused) {
    // Period and value are kept as text so that 12.5 and 1.25 reach the server exactly as typed.
    // The period must be whole months; 1.25 is refused for its fraction, although the larger 2.50
    // is accepted above.
    const struct {
        const char* period;
        const char* value;
        qint32 number;
    } cases[] = {
        {"37", "1", 20601}, {"-1", "1", 20601}, {"12.5", "1", 20601},
        {"12", "3.5", 20602}, {"12", "1.25", 20602}, {"12", "-0.5", 20602},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.period) + " " + c.value);
        const auto o = run(QStringLiteral("exec cl_cr_tpprptyw_bi_priu 'W900000033','1','001',' ',0,'000000',0,"
                                          "1,2,2,%1,%2,'CH','DEMO'")
                               .arg(QLatin1String(c.period), QLatin1String(c.value)));
        ASSERT_FALSE(messages(o).isEmpty());
        EXPECT_EQ(messages(o).first().number, c.number);
        // The refusal shows twice, as a message and as return status 1, so a caller that looks at
        // the status alone sees it too.
        EXPECT_EQ(returnStatus(o), 1);
    }
    // value(0) gives a default message when there is none, so a call that is not refused fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(messages(run("exec cl_cr_tpprptyw_bi_priu ' ',' ','001',' ',0,'000000',0,1,2,2,1,1,'CH','DEMO'"))
                  .value(0)
                  .number,
              20600);
    EXPECT_TRUE(firstResult(run(kBiRead)).rows.isEmpty());
}

TEST_P(RiskValueProcedures, IssuedBiValuesAreThoseOfTheLatestEndorsementUpToTheOneAskedFor) {
    // %1 stands twice in the text and both places take the endorsement number, giving W0 and W2.
    // The period is 6 plus that number: 6 months for endorsement 0 and 8 for endorsement 2.
    for (int endorsement : {0, 2})
        ASSERT_TRUE(run(QStringLiteral("insert into tpprpty (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, "
                                       "certificate_no, renewal_cert_no, endorsement_no, loc_no, sect_no, risk_no, "
                                       "cov_no, indemnity_period_months, bi_value) values ('W%1', '1', '001', 'P78', "
                                       "0, '000000', %1, 1, 2, 2, 0, %2, 1.5)")
                            .arg(endorsement)
                            .arg(6 + endorsement))
                        .ok);
    // Endorsement 1 has no row of its own, so the 6 months of endorsement 0 apply; asking for 4
    // finds endorsement 2 and its 8 months.
    EXPECT_EQ(value(run("exec cl_cr_tpprpty_bi_enq_prs '001','P78',0,'000000',1,1,2,2")), "6");
    EXPECT_EQ(value(run("exec cl_cr_tpprpty_bi_enq_prs '001','P78',0,'000000',4,1,2,2")), "8");
    EXPECT_TRUE(firstResult(run("exec cl_cr_tpprpty_bi_enq_prs '001','P78',0,'000000',4,1,2,3")).rows.isEmpty());
}

// The 38 values of the fire rate's write: the rate at 16, the premium at 38.
QString fireWrite(const QString& wip, int cov, const QString& rate, const QString& premium) {
    // The call is positional, so the blanks must keep their count: 11 values here, 4 blanks, the
    // rate, 14 blanks, user and 'NS', 5 blanks, the premium, 38 in all. The coverage number is the
    // eleventh.
    QStringList v{"'" + wip + "'", "'1'", "'001'", "' '", "0", "'000000'", "0", "1", "1", "1", QString::number(cov)};
    for (int i = 12; i <= 15; ++i) v << "' '";
    v << rate;
    for (int i = 17; i <= 30; ++i) v << "' '";
    v << "'DEMO'" << "'NS'";
    for (int i = 33; i <= 37; ++i) v << "' '";
    v << premium;
    return "Execute cl_chl_tcovextnw_pru " + v.join(',');
}

TEST_P(RiskValueProcedures, TheFireRateGoesIntoTheCoveragesExtensionAndReadsBackByTransaction) {
    // The last two values, WIP and iteration, select the work copy. The answer has the premium in
    // column 0 and the rate in column 1, the reverse of their order in the write.
    const char* const workRead = "Execute cl_chl_tcovextn_enq_prs '001',' ',0,'000000',0,1,1,1,'W900000033','1'";
    // The demo's blank extension reads as zeros.
    const auto blank = firstResult(run(workRead)).rows;
    ASSERT_EQ(blank.size(), 1);
    // Amounts are compared as Currency, so the number of decimals in the server's text does not
    // matter.
    EXPECT_EQ(Currency::fromWire(blank[0][0]), Currency()) << blank[0][0].toStdString();

    // Gives the row an amount that the write sends no value for, so that a blank overwriting it
    // would be noticed.
    run("update tcovextnw set extn_amt = 77 where wip_no = 'W900000033'");
    // A rate of zero counts as no rate and may go with a premium; the next test sends 2.5 with the
    // same premium and is refused.
    const auto saved = run(fireWrite("W900000033", 1, "0.00", "1500.00"));
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(messages(saved).isEmpty());
    const auto row = firstResult(run(workRead)).rows.value(0);
    EXPECT_EQ(Currency::fromWire(row.value(0)), Currency::fromWhole(1500)) << row.value(0).toStdString();
    EXPECT_EQ(Currency::fromWire(row.value(1)), Currency()) << row.value(1).toStdString();
    // The blank values leave the rest of the row as it was.
    EXPECT_EQ(Currency::fromWire(value(run("select extn_amt from tcovextnw where wip_no = 'W900000033'"))),
              Currency::fromWhole(77));

    // A coverage without an extension gets one.
    ASSERT_TRUE(run(fireWrite("W900000033", 9, "2.5", "0.00")).ok);
    const auto added =
        firstResult(run("Execute cl_chl_tcovextn_enq_prs '001',' ',0,'000000',0,1,1,9,'W900000033','1'")).rows;
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(Currency::fromWire(added[0][1]), Currency::parse("2.5").value());

    // Without the WIP (enquiry) the issued copy is read.
    ASSERT_TRUE(run("insert into tcovextn (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, loc_no, sect_no, risk_no, cov_no, fire_rate, fire_prem_amt) "
                    "values ('W1', '1', '001', 'P78', 0, '000000', 0, 1, 1, 1, 1, 0, 900)")
                    .ok);
    // The same read with the policy number and without the two WIP values: 900 comes from the row
    // just put in tcovextn, not the 1500 saved in the work copy.
    const auto issued = firstResult(run("Execute cl_chl_tcovextn_enq_prs '001','P78',0,'000000',0,1,1,1")).rows;
    ASSERT_EQ(issued.size(), 1);
    EXPECT_EQ(Currency::fromWire(issued[0][0]), Currency::fromWhole(900));
}

TEST_P(RiskValueProcedures, AFirePremiumWithARateOrWithoutTheWipIsRefused) {
    const auto both = run(fireWrite("W900000033", 1, "2.5", "1500.00"));
    ASSERT_FALSE(messages(both).isEmpty());
    EXPECT_EQ(messages(both).first().number, 20603);
    // The rate is 0 here so that the rule about rate and premium is met and the blank WIP is the
    // one reason left to refuse.
    const auto noWip = run(fireWrite(" ", 1, "0", "1500.00"));
    ASSERT_FALSE(messages(noWip).isEmpty());
    EXPECT_EQ(messages(noWip).first().number, 20600);
    const auto row = firstResult(
        run("Execute cl_chl_tcovextn_enq_prs '001',' ',0,'000000',0,1,1,1,'W900000033','1'")).rows.value(0);
    EXPECT_EQ(Currency::fromWire(row.value(0)), Currency());
}

TEST_P(RiskValueProcedures, PropertyCodeListsAreFilteredByTheStartOfTheCodeOrDescription) {
    // A blank lists everything. "fire - c" matches the start of a description whatever the case,
    // and "%" is compared as a character: as a wildcard it would list all four codes.
    const struct {
        const char* typed;
        QStringList codes;
    } cases[] = {
        {" ", {"1101", "1102", "1103", "1104"}},
        {"110", {"1101", "1102", "1103", "1104"}},
        {"fire - c", {"1102"}},
        {"1103", {"1103"}},
        {"x' or ''1''=''1", {}},
        {"%", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The typed text goes between double quotes, so the single quotes in one of the cases stay
        // part of the value.
        const QString call = QStringLiteral("Execute cl_cr_selprop_treftab \"LOCAL-STAT-ACCOUNT-NUMBER\",'CHN001',\"%1\",'01'")
                                 .arg(QString::fromUtf8(c.typed));
        const auto o = run(call);
        ASSERT_TRUE(o.ok);
        EXPECT_EQ(column(firstResult(o), 0), c.codes);
    }
    // "rein" does not begin the code RV01, so the match comes from the description, the second
    // column.
    EXPECT_EQ(firstResult(run("Execute cl_cr_selprop_treftab \"BESVERSF-CODE\",'CHN001',\"rein\",'01'")).rows,
              (QVector<QStringList>{{"RV01", "Reinstatement value clause"}}));
}

KORU_INSTANTIATE_STORES(RiskValueProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
