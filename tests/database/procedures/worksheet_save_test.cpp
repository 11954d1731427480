/*
 * Sends the procedure calls that write worksheet rows to a test store and reads twrkgrid and
 * tdeductw back to see what they stored. Each test starts with WIP 0000000042/01 put in work, runs
 * its calls through run(), and then queries the tables directly through the server, so the answer
 * of a call and its effect are checked apart. The location, section, risk and coverage calls
 * create rows; the rate, premium and deductible calls fill columns of a row that must already be
 * there. The tests mainly follow one coverage: location 1, section 1, risk 1, coverage 2.
 */
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// The row save of WIP 0000000042/01: what the worksheet sends for each level, read back from
// the work grid.
class WorksheetSaveProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns only from that function, so it has
        // to be tested here before the store is used.
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("0000000042"), QStringLiteral("01"));
    }
    static constexpr const char* kLocation =
        "exec cl_cra_twrkgrid_policy_pri '0000000042','01','PRP01','NS','tester',1,' ',0,'000000',0,'01/01/2010'";
    // Sections and risks share one procedure. This call and kRisk differ only in the risk number
    // and code: 0 with '' writes an S row, 1 with '00001' an R row.
    static constexpr const char* kSection =
        "EXECUTE CL_CHN_TWRKGRID_PRI '0000000042','01',1,'01',0,'','001',1,0,'00000','CN','tester',' ',0,"
        "'000000',0,'NS','CHN001','   N       ',''";
    static constexpr const char* kRisk =
        "EXECUTE CL_CHN_TWRKGRID_PRI '0000000042','01',1,'01',1,'00001','001',1,0,'00000','CN','tester',' ',0,"
        "'000000',0,'NS','CHN001','   N       ',''";
    // The limit travels as text, '250000', and lands in per_occ_limit_amt. The code '00002' reads
    // back as 2.
    static constexpr const char* kCoverage =
        "EXECUTE CL_CHN_TWRKGRID_COVER_PRI 'CHN001','0000000042','01','PRP01',1,'01','00001','00002',1,'250000',"
        "'','   N       ','NS','tester',1,2,'001',' ',0,'000000',0,'CN',' ','01/01/2010'";

    // A call passes when it leaves no message and its return status is 0; a call that returns no
    // status counts as 0. These are EXPECT checks, so the test goes on after a failure.
    void ok(const char* call) {
        SCOPED_TRACE(call);
        const auto o = run(QString::fromUtf8(call));
        EXPECT_TRUE(messages(o).isEmpty()) << messages(o).value(0).text.toStdString();
        EXPECT_EQ(returnStatus(o).value_or(0), 0);
    }

    // Columns of a row (the coverage 1/1/1/2 unless told), as text; NULL as "NULL".
    QStringList row(int loc = 1, int sect = 1, int risk = 1, int cov = 2) {
        // The order of this column list fixes the indexes used in the tests: 0 to 3 are the level
        // and codes, 4 to 6 the limits, 7 the user rate, 8 to 10 the user, endorsement and
        // additional premiums, 11 the deductible text and 12 the deleted flag.
        const auto r = server->sql(
            QStringLiteral("KORU"),
            QStringLiteral("SELECT level_cd, sect_cd, risk_cd, cov_cd, per_occ_limit_amt, agg_limit_amt, "
                           "other_limit_amt, user_rate, user_premium_amt, endorse_premium_amt, addl_premium_amt, "
                           "deductible_txt, deleted_fg FROM twrkgrid WHERE wip_no = '0000000042' AND wip_iter_no = "
                           "'01' AND loc_no = ? AND sect_no = ? AND risk_no = ? AND cov_no = ?"),
            {loc, sect, risk, cov});
        // A missing row gives an empty list. Tests that read one column use value(n), which then
        // yields an empty string where an index would run past the end.
        if (r.rows.isEmpty()) return {};
        QStringList out;
        // Without the marker, a NULL and an empty text would read the same.
        for (const QVariant& v : r.rows[0]) out << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        return out;
    }

    // Rows of the table but those of the demo's rated WIP.
    qint64 count(const QString& table) {
        // COUNT(*) without grouping gives exactly one row, so the first cell can be read without a
        // check.
        return server->sql(QStringLiteral("KORU"), "SELECT COUNT(*) FROM " + table + " WHERE wip_no NOT LIKE 'W9%'")
            .rows[0][0]
            .toLongLong();
    }
};

TEST_P(WorksheetSaveProcedures, EachLevelIsWrittenWithItsCodesLimitsAndPremiums) {
    // The calls run from the outer level to the inner, but a coverage does not depend on the
    // others: later tests save it alone.
    for (const char* call : {kLocation, kSection, kRisk, kCoverage}) ok(call);
    // The rate and premium calls put the coverage number before the risk number (1,1,2,1), the
    // limit and deductible calls after it (1,1,1,2); both mean the same row. The second rate call
    // sends rate 0 with premium 1200.50, and the earlier 0.25 is expected to survive it.
    const char* rest[] = {
        "EXEC CL_CHN_TWRKGRID_RATEPREM_PRU '0000000042','01',1,1,2,1,'tester',0.25",
        "EXEC CL_CHN_TWRKGRID_RATEPREM_PRU '0000000042','01',1,1,2,1,'tester',0,1200.50",
        "exec cl_cr_twrkgrid_endprem_pru '0000000042','01',1,1,2,1,'tester',-40.00",
        "exec cl_cr_twrkgrid_addprem_pru '0000000042','01',1,1,2,1,'tester',0,15.00",
        "exec cl_chn_twrkgrid_liab_pri '0000000042','01',1,1,1,2,250000,500000,0",
        "exec cl_cr_twrkgrid_ded_pri '0000000042','01',1,1,1,2,'tester','   N       ','A-1000/',' ','NS'",
        // The policy row (all numbers 0) comes into the work grid with its limits.
        "exec cl_chn_twrkgrid_liab_pri '0000000042','01',0,0,0,0,1000000,0,0",
    };
    for (const char* call : rest) ok(call);

    EXPECT_EQ(row(1, 0, 0, 0).value(0), "L");
    EXPECT_EQ(row(1, 1, 0, 0).mid(0, 4), (QStringList{"S", "1", "0", "0"}));
    EXPECT_EQ(row(1, 1, 1, 0).mid(0, 4), (QStringList{"R", "1", "1", "0"}));
    const QStringList cov = row();
    // Stops the test here if the row is missing, since the indexes below need all 13 columns.
    ASSERT_EQ(cov.size(), 13);
    EXPECT_EQ(cov.mid(0, 4), (QStringList{"C", "1", "1", "2"}));
    // amounts[i] belongs to column 4 + i: 0.25 at i = 3 is the user rate in column 7, -40 at i = 5
    // the endorsement premium in column 9.
    const double amounts[] = {250000, 500000, 0, 0.25, 1200.5, -40, 15};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(cov[4 + i].toDouble(), amounts[i]) << "column " << 4 + i;
    EXPECT_EQ(cov[11], "A-1000/");
    EXPECT_EQ(cov[12], "NULL");
    EXPECT_EQ(row(0, 0, 0, 0).value(0), "P");
    EXPECT_DOUBLE_EQ(row(0, 0, 0, 0).value(4).toDouble(), 1000000);

    // Saving the same rows again updates them in place.
    for (const char* call : {kLocation, kSection, kRisk, kCoverage}) ok(call);
    // Five rows are the policy, location, section, risk and coverage. Had the second save inserted
    // its four rows again, there would be nine.
    EXPECT_EQ(count("twrkgrid"), 5);
    EXPECT_DOUBLE_EQ(row().value(8).toDouble(), 1200.5) << "a row saved again keeps its values";
}

TEST_P(WorksheetSaveProcedures, ARowDeletedFromTheWorksheetIsReplacedNotKept) {
    // This row has the key that kCoverage writes, but is marked deleted and carries a premium of
    // 999. A live row keeps its premium when saved again; a deleted one must not pass its old
    // values on.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                               "user_premium_amt, deleted_fg, cancel_type_desc) VALUES ('0000000042', '01', 1, 1, 1, "
                               "2, 'C', 999, 'Y', 'Cancelled')"));
    ok(kCoverage);
    const QStringList cov = row();
    ASSERT_FALSE(cov.isEmpty());
    EXPECT_EQ(cov[12], "NULL") << "live again";
    EXPECT_EQ(cov[8], "NULL") << "the deleted row's premium is gone";
    EXPECT_DOUBLE_EQ(cov[4].toDouble(), 250000);
}

TEST_P(WorksheetSaveProcedures, DeductiblesFollowTheRowsOwnInOrder) {
    ok(kCoverage);
    // Neither call sends a sequence number: the procedure gives the amount 1 and the text 2.
    // Letter and value are joined by a hyphen and the letter is stored in upper case, so 'a' with
    // 1000.00 becomes A-1000.00.
    const char* calls[] = {
        "exec cl_cr_alldeduct_pri 'CHN001','0000000042','01','001',' ',0,'000000',0,1,'1',1,2,1,'tester',' ','a',"
        "1000.00,'CN','   N       ','NS'",
        "exec cl_cr_alldeduct_text_pri 'CHN001','0000000042','01','001',' ',0,'000000',0,1,'1',1,2,1,'tester',' ',"
        "'T','see wording','CN','   N       ','NS'",
    };
    for (const char* call : calls) ok(call);
    const auto r = server->sql(QStringLiteral("KORU"),
                               QStringLiteral("SELECT deduct_seq_no, deduct_txt, userid_cd FROM tdeductw WHERE "
                                              "wip_no = '0000000042' AND loc_no = 1 AND sect_no = 1 AND risk_no = 1 "
                                              "AND cov_no = 2 ORDER BY deduct_seq_no"));
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0][0].toInt(), 1);
    EXPECT_EQ(r.rows[0][1].toString(), "A-1000.00");
    EXPECT_EQ(r.rows[1][0].toInt(), 2);
    EXPECT_EQ(r.rows[1][1].toString(), "T-see wording");
    EXPECT_EQ(r.rows[1][2].toString(), "tester");
}

TEST_P(WorksheetSaveProcedures, BadArgumentsAreRefusedAndChangeNothing) {
    ok(kCoverage);
    // One good row is saved first, so that a refused call which still changed something would
    // show.
    const QStringList before = row();
    // The letter decides which deductible procedure accepts a call: A is good for the amount
    // procedure in the test above, but the text procedure refuses it.
    const char* calls[] = {
        // rows not in work
        "EXEC CL_CHN_TWRKGRID_RATEPREM_PRU '0000000042','01',9,1,2,1,'tester',0.25",
        "exec cl_cr_twrkgrid_endprem_pru '0000000042','01',1,1,3,1,'tester',10",
        "exec cl_chn_twrkgrid_liab_pri '0000000042','01',1,1,1,9,1,2,3",
        "exec cl_cr_twrkgrid_ded_pri '0000000043','01',1,1,1,2,'tester',' ','A-5/',' ','NS'",
        // bad values
        "exec cl_chn_twrkgrid_liab_pri '0000000042','01',1,1,1,2,-1,0,0",
        "exec cl_chn_twrkgrid_liab_pri '0000000042','01',1,1,1,2,'lots',0,0",
        "exec cl_cr_twrkgrid_addprem_pru '0000000042','01',1,1,2,1,'tester',0,'x'",
        "exec cl_cr_twrkgrid_ded_pri '0000000042','',1,1,1,2,'tester',' ','A-5/',' ','NS'",
        "EXECUTE CL_CHN_TWRKGRID_COVER_PRI 'CHN001','0000000042','01','PRP01',1,'01','00001','00002',1,'much',"
        "'','   N       ','NS','tester',1,2,'001',' ',0,'000000',0,'CN',' ','01/01/2010'",
        "EXECUTE CL_CHN_TWRKGRID_PRI '0000000042','01',1,'1x',0,'','001',1,0,'00000','CN','tester',' ',0,"
        "'000000',0,'NS','CHN001','   N       ',''",
        "exec cl_cra_twrkgrid_policy_pri '0000000042','01','PRP01','NS','tester',-1,' ',0,'000000',0,'01/01/2010'",
        "exec cl_cr_alldeduct_pri 'CHN001','0000000042','01','001',' ',0,'000000',0,1,'1',1,2,1,'tester',' ','Q',"
        "10,'CN',' ','NS'",
        "exec cl_cr_alldeduct_text_pri 'CHN001','0000000042','01','001',' ',0,'000000',0,1,'1',1,2,1,'tester',' ',"
        "'A','10','CN',' ','NS'",
        "exec cl_cr_alldeduct_pri 'CHN001','0000000042','01','001',' ',0,'000000',0,1,'1',1,2,1,'tester',' ','A',"
        "-10,'CN',' ','NS'",
    };
    for (const char* call : calls) expectRefused(call);
    // The row comparison catches a partial update, the counts catch a stray insert, such as one
    // from the refused location or section call.
    EXPECT_EQ(row(), before);
    EXPECT_EQ(count("twrkgrid"), 1);
    EXPECT_EQ(count("tdeductw"), 0);
}

// The worksheet sends its rows many calls a batch inside its transaction: such a batch answers as
// the same batch run a call at a time (a statement time-out keeps a batch so), a row not in work
// refused where it stands and the rows before it kept.
TEST_P(WorksheetSaveProcedures, ABatchOfRowsAnswersAsItsCallsRunOneByOne) {
    // %1 is the coverage number, which stands last of the four numbers here but third in the rate
    // call below.
    const QString limits = QStringLiteral("exec cl_chn_twrkgrid_liab_pri '0000000042','01',1,1,1,%1,250000,0,0 ");
    const QString rate = QStringLiteral("EXEC CL_CHN_TWRKGRID_RATEPREM_PRU '0000000042','01',1,1,%1,1,'tester',0.25 ");
    const QString rows = QString::fromUtf8(kLocation) + ' ' + kSection + ' ' + kRisk + ' ' + kCoverage + ' ';
    // In the first case limits.arg(0) gives the key 1,1,1,0, which replace turns into 0,0,0,0, the
    // policy row.
    const struct {
        const char* what;
        QString batch;
        // True where the batch names coverage 9 or 7, which no call has saved.
        bool refused;
        bool deletedBefore = false;  // the coverage's numbers are a row deleted from the worksheet
    } cases[] = {
        {"all in work", rows + limits.arg(2) + rate.arg(2) + limits.arg(0).replace("1,1,1,0", "0,0,0,0"), false},
        {"limits of a row not in work", rows + limits.arg(2) + limits.arg(9) + rate.arg(2), true},
        {"a rate of a row not in work", rows + rate.arg(2) + rate.arg(7) + limits.arg(2), true},
        {"a deleted row replaced", rows + limits.arg(2) + rate.arg(2), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList outcome;
        // The time-out of 600 comes first and gives the call-by-call answer as outcome[0]; 0 gives
        // the batched one as outcome[1].
        for (const int timeout : {600, 0}) {
            session->setStatementTimeout(timeout);
            // Both passes must start from the same rows, or the second would update what the first
            // committed instead of inserting it.
            server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM twrkgrid WHERE wip_no = '0000000042'"));
            if (c.deletedBefore)
                server->sql(QStringLiteral("KORU"),
                            QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                           "level_cd, user_premium_amt, deleted_fg) VALUES ('0000000042', '01', 1, 1, "
                                           "1, 2, 'C', 999, 'Y')"));
            // The transaction is committed even after a refusal, because the rows saved before it
            // are part of the outcome compared.
            ASSERT_TRUE(run("begin transaction").ok);
            const auto o = run(c.batch);
            QStringList said;
            for (const auto& m : messages(o)) said << QString::number(m.number) + ' ' + m.text;
            ASSERT_TRUE(run("commit transaction").ok);
            // One string holds all that must agree: success, each message with its number, the row
            // count and the coverage's columns.
            outcome << QStringLiteral("%1: %2 => %3 %4")
                           .arg(o.ok ? "ok" : "failed", said.join(" | "))
                           .arg(count("twrkgrid"))
                           .arg(row().join(' '));
        }
        session->setStatementTimeout(0);
        EXPECT_EQ(outcome[1].toStdString(), outcome[0].toStdString());
        // Equal outcomes alone could also mean that both runs failed for some other reason, so the
        // expected refusal is looked for by its text.
        EXPECT_EQ(outcome[1].contains(QLatin1String("not in work")), c.refused) << outcome[1].toStdString();
        if (c.deletedBefore) {
            EXPECT_EQ(row().value(12), "NULL") << "live again";
            EXPECT_EQ(row().value(8), "NULL") << "the deleted row's premium is gone";
        }
    }
}

TEST_P(WorksheetSaveProcedures, PremiumInForceAndCancellationPremium) {
    ok(kCoverage);
    // The two amounts differ so that their source can be told: 310.5 is answered as the premium in
    // force, while 400, the user premium, is what the call with 'RS' puts into the endorsement
    // premium.
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE twrkgrid SET premium_amt = 310.5, user_premium_amt = 400"));
    EXPECT_DOUBLE_EQ(
        value(run(QStringLiteral("exec cl_cr_twrkgrid_ip_prs '0000000042','01',1,1,2,1,'tester','ES'"))).toDouble(),
        310.5);
    // Coverage 3 is not in work. Reading its premium answers 0, whereas the calls that update such
    // a row are refused.
    EXPECT_DOUBLE_EQ(
        value(run(QStringLiteral("exec cl_cr_twrkgrid_ip_prs '0000000042','01',1,1,3,1,'tester','ES'"))).toDouble(), 0);
    ok("exec cl_cr_twrkgrid_ueep_ip_pru '0000000042','01',1,1,2,1,'tester','RS'");
    EXPECT_DOUBLE_EQ(row().value(9).toDouble(), 400);
    ok("exec cl_cr_twrkgrid_endprem_pru '0000000042','01',1,1,2,1,'tester'");
    EXPECT_EQ(row().value(9), "NULL") << "no amount: the rating routine works it out";
    // A return premium is the server's, and only a cancellation in work has one.
    for (const char* call : {"exec cl_cr_twrkgrid_return_prem_pru '0000000042','01',1,1,2,1,'tester',-55.00",
                             "exec CL_CHN_UPD_TWRKGRID_CANCEL_ARP '0000000042','01',-120.00"}) {
        SCOPED_TRACE(call);
        const auto o = run(QString::fromUtf8(call));
        ASSERT_FALSE(messages(o).isEmpty());
        EXPECT_EQ(messages(o).first().number, 20132);
    }
    EXPECT_EQ(row().value(9), "NULL");
    // With this transaction type the two calls refused above are accepted, yet the amounts they
    // send, -55.00 and -120.00, are not what the column is expected to hold.
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tpolkeyw SET trans_type_cd = 'XS'"));
    ok("exec cl_cr_twrkgrid_return_prem_pru '0000000042','01',1,1,2,1,'tester',-55.00");
    EXPECT_DOUBLE_EQ(row().value(9).toDouble(), 0) << "nothing bound, nothing to return";
    ok("exec CL_CHN_UPD_TWRKGRID_CANCEL_ARP '0000000042','01',-120.00");
    EXPECT_DOUBLE_EQ(row(0, 0, 0, 0).value(9).toDouble(), 0);
}

KORU_INSTANTIATE_STORES(WorksheetSaveProcedures);

}  // namespace
}  // namespace koru::test
