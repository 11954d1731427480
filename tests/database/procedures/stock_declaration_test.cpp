// The stock declaration on the server: a line per live worksheet coverage with the names above it
// and the factor stored for it, a line per risk with the factor of its coverages, the store of the
// lines (delete, then one insert per line) and the refusals that write nothing.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Runs the stock declaration calls against one seeded worksheet, WIP W84. SetUp puts the WIP in
// work and lays down one location, one section, two risks and their coverages; line() builds the
// call that stores one line, ok() runs a call that must succeed, and rows() and count() read the
// outcome back. Results are compared by column position, so a column added or moved in a read
// shows up here as a wrong value.
class StockDeclarationProcedures : public ProcedureTest {
protected:
    // A fatal failure or a skip in the base set-up only returns from that function, so both states
    // are tested here before more statements run against a store that may not be there.
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W84"));
        ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) "
                        "values ('001', 'W84', '1', 'CHN001', 'PRP03')")
                        .ok);
        // Risk 2 goes in before risk 1, and Flood (coverage 2) before Fire and Lightning (coverage
        // 1), so the order the tests expect cannot come from insertion. Of the four 'C' rows Theft
        // carries the flag 'Y', which leaves three live coverages; a NULL flag counts as live.
        ASSERT_TRUE(run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, "
                        "cov_cd, level_cd, row_nm, per_occ_limit_amt, premium_amt, rate, base_rate_pct, user_rate, "
                        "deleted_fg) values "
                        "('W84', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Suzhou warehouse', NULL, NULL, NULL, NULL, NULL, NULL), "
                        "('W84', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Stock', NULL, NULL, NULL, NULL, NULL, NULL), "
                        "('W84', '1', 1, 1, 2, 0, 1, 2, 0, 'R', 'Stock in Transit', NULL, NULL, 0.5, NULL, NULL, NULL), "
                        "('W84', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Stock in Warehouse', NULL, NULL, 0.25, NULL, NULL, NULL), "
                        "('W84', '1', 1, 1, 1, 2, 1, 1, 2, 'C', 'Flood', 100000, 50, 0.05, 0.05, 0, NULL), "
                        "('W84', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 300000, 360, 0.12, 0.12, 0, NULL), "
                        "('W84', '1', 1, 1, 1, 3, 1, 1, 3, 'C', 'Theft', 1, 1, 1, 1, 1, 'Y'), "
                        "('W84', '1', 1, 1, 2, 1, 1, 2, 1, 'C', 'Fire and Lightning', 50000, 75, 0.15, 0.15, 0, NULL)")
                        .ok);
    }
    // Expects instead of asserting: a failed step is reported with its call and first message, and
    // the test goes on to the next one.
    void ok(const QString& call) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString() << " "
                                    << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
    }
    QVector<QStringList> rows(const QString& call) { return firstResult(run(call)).rows; }
    QString count() { return value(run("select count(*) from tstockdecw where wip_no = 'W84'")); }
    // A line as the screen stores it: line number, risk, coverage and deposit factor given.
    static QString line(int no, const char* risk, const char* coverage, const char* factor, int riskNo, int covNo) {
        // Each arg() call fills the lowest numbered markers left: the line number takes %1, the
        // three texts %2 to %4, then risk and coverage numbers %5 and %6, both of which occur
        // twice. The later calls scan the inserted texts too, so a name must not contain a percent
        // sign followed by a digit.
        return QStringLiteral("exec cl_chn_kul_stock_dec_pri 'W84', '1', %1, 'Suzhou warehouse', 'Stock', '%2', '%3', "
                              "'0.12', %4, 1, 'PRP03', 1, %5, %6, '1', '%5', '%6', 0.12, 0, 300000.00, 360.00")
            .arg(no)
            .arg(QLatin1String(risk), QLatin1String(coverage), QLatin1String(factor))
            .arg(riskNo)
            .arg(covNo);
    }
};

// Reads the lines before anything is stored, stores three, reads again, then replaces one and
// deletes them all. The first read shows that lines come from the worksheet alone, with the factor
// still missing.
TEST_P(StockDeclarationProcedures, CoverageAndRiskLinesComeInWorksheetOrderWithTheirStoredFactors) {
    auto lines = rows("exec cl_chn_kul_stock_dec_tgrid_prs 'W84', '1'");
    ASSERT_EQ(lines.size(), 3);  // the deleted theft cover is no line
    const QStringList& first = lines[0];
    ASSERT_EQ(first.size(), 18);
    EXPECT_EQ(first.mid(0, 5), (QStringList{"1", "PRP03", "1", "1", "1"}));
    // Amounts and rates are compared as Currency values, so the number of decimals a store sends
    // does not matter.
    EXPECT_EQ(Currency::fromWire(first[10]), Currency::fromWhole(300000));
    EXPECT_EQ(first.mid(12, 4), (QStringList{"Suzhou warehouse", "Stock", "Stock in Warehouse", "Fire and Lightning"}));
    EXPECT_EQ(Currency::fromWire(first[16]), Currency::parse("0.12"));
    // The last column is the stored factor; without a stored line a database NULL arrives as the
    // text "NULL".
    EXPECT_EQ(first[17], "NULL");
    EXPECT_EQ(lines[1][15].trimmed(), "Flood");
    EXPECT_EQ(lines[2][14].trimmed(), "Stock in Transit");
    auto risks = rows("exec cl_chn_kul_stock_dec_risk_prs 'W84', '1'");
    ASSERT_EQ(risks.size(), 2);
    EXPECT_EQ(risks[0].mid(0, 3), (QStringList{"Suzhou warehouse", "Stock", "Stock in Warehouse"}));
    EXPECT_EQ(risks[1][4], "NULL");

    ok("execute cl_chn_del_tstockdecw 'W84', '1'");
    ok(line(1, "Stock in Warehouse", "Fire and Lightning", "50.00", 1, 1));
    ok(line(2, "Stock in Warehouse", "Flood", "50.00", 1, 2));
    ok(line(3, "Stock in Transit", "Fire and Lightning", "100.00", 2, 1));
    EXPECT_EQ(count(), "3");
    lines = rows("exec cl_chn_kul_stock_dec_tgrid_prs 'W84', '1'");
    EXPECT_EQ(Currency::fromWire(lines[0][17]), Currency::fromWhole(50));
    EXPECT_EQ(Currency::fromWire(lines[2][17]), Currency::fromWhole(100));
    risks = rows("exec cl_chn_kul_stock_dec_risk_prs 'W84', '1'");
    // Both coverages of risk 1 were stored with 50.00, so the risk line has one factor to show.
    EXPECT_EQ(Currency::fromWire(risks[0][4]), Currency::fromWhole(50));
    // Only the first six characters are compared, which leaves out further decimals a store may
    // add to 360.00.
    EXPECT_EQ(value(run("select premium_amt from tstockdecw where wip_no = 'W84' and line_no = 1")).left(6), "360.00");

    // Stored again under the same number, a line is replaced; the delete takes every line.
    ok(line(1, "Stock in Warehouse", "Fire and Lightning", "75.00", 1, 1));
    EXPECT_EQ(count(), "3");
    ok("execute cl_chn_del_tstockdecw 'W84', '1'");
    EXPECT_EQ(count(), "0");
}

// The refused factors 0, 100.01 and -1 mark the limits from outside, while the test above stores
// 100.00, so the range is above 0 and up to 100. The two WIP cases swap the quoted number in the
// finished call text.
TEST_P(StockDeclarationProcedures, ABadLineIsRefusedAndNothingIsWritten) {
    const struct {
        const char* why;
        QString call;
    } cases[] = {
        {"a factor of 0", line(1, "R", "C", "0", 1, 1)},
        {"a factor above 100", line(1, "R", "C", "100.01", 1, 1)},
        {"a negative factor", line(1, "R", "C", "-1", 1, 1)},
        {"line 0", line(0, "R", "C", "50", 1, 1)},
        {"a WIP not in work", line(1, "R", "C", "50", 1, 1).replace("'W84'", "'W99'")},
        {"a WIP left blank", line(1, "R", "C", "50", 1, 1).replace("'W84'", "' '")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(firstError(run(c.call)), 0);
        // Counted after each case, so a line that slips through is reported under the case that
        // wrote it.
        EXPECT_EQ(count(), "0");
    }
    // The delete checks the WIP as well: a number not in work is an error, not a delete of zero
    // rows.
    EXPECT_NE(firstError(run("execute cl_chn_del_tstockdecw 'W99', '1'")), 0);
}

KORU_INSTANTIATE_STORES(StockDeclarationProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
