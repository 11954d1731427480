// The underwriter analysis on the server: each screen's write read back in work and as issued, a
// second save in place of the first, the lists and competitors replaced whole, and the refusals
// that write nothing.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Screen one's 39 values with the codes, percentages and 20-F flag given.
QString ua1Save(const char* codes, const char* pct = "4.5", const char* wip = "W91", const char* section = "1") {
    // The codes argument fills three of the 39 values at once, so it must bring its own quotes and
    // commas, as in "'PUBL' , 'CN' , 'FULL'". The percentage and section go in as bare numbers,
    // while the template quotes the WIP.
    return QStringLiteral("EXEC cl_cr_tcliento_ua1_pri '8000002' , ' ' , 0 , '000000' , 0 , '001' , 'Freight' , %1 , "
                          "850000000.00 , 42000000 , %2 , 'AD' , 'ADRL2' , 'NYSE' , 6.5 , 'y' , 'GWL' , 1250 , 'SP' , "
                          "'Merchant' , 'Solicitor' , 'Depositor' , 'Accountant' , '2' , 'tester' , '%3' , '1' , 1 , "
                          "%4 , 17 , 'CHN001' , 'NS' , ' ' , ' ' , 'Freight' , '03/16/1998' , 'y'")
        .arg(QLatin1String(codes), QLatin1String(pct), QLatin1String(wip), QLatin1String(section));
}

// Screen two's header with the share price given.
QString ua2Header(const char* price, const char* exchange = "'HKEX'") {
    // The price argument is three numbers in the order high, low, P/E ratio; "18.75,12.40,14.20"
    // is a high of 18.75 and a low of 12.40. The exchange brings its own quotes, so a test can
    // pass a quoted blank for none.
    return QStringLiteral("Execute cl_cr_tcliento_ua2_pri ' ',0,'000000',0,'001','8000002',4820,98000,%1,%2,'W91','1',"
                          "1,1,'CHN001','2','tester',17,'NS'")
        .arg(QLatin1String(exchange), QLatin1String(price));
}
// The template quotes the name and leaves the percentage bare. Rows are numbered from 1, and a 0
// is used to test a missing number.
QString shareholder(int seq, const char* name, const char* pct) {
    return QStringLiteral("Execute cl_cr_torgshar_ua2_pri 'W91','1',' ','001',0,'000000',0,'8000002',1,1,%1,'%2',%3,"
                          "'2','tester','NS'")
        .arg(seq)
        .arg(QLatin1String(name), QLatin1String(pct));
}
QString offering(int seq, const char* date, const char* what) {
    return QStringLiteral("Execute cl_cr_torgoffr_ua2_pri 'W91','1','001',' ',0,'000000',0,'8000002',1,1,%1,'%2','%3',"
                          "'2','tester','NS'")
        .arg(seq)
        .arg(QLatin1String(date), QLatin1String(what));
}

QString cover(const char* insurer = "'Orient Pacific'", const char* deduct = "5.00") {
    // The insurer comes with its own quotes and the deductible as a bare number. Unlike the
    // worksheet's own insert, this call does not send a row status.
    return QStringLiteral("EXEC cl_cr_tflliabw_ua3_pri '001','W91','1',1,0,%1,'y','n',8000000.00,%2,96000.00,"
                          "'Harbour',15.00,'2','tester','NS','CHN001',17,1")
        .arg(QLatin1String(insurer), QLatin1String(deduct));
}
QString competitor(int serial, const char* name, const char* commission = "12.50") {
    // Passes the same WIP, location, section and risk values as the other screen three calls, and
    // a serial number that tells the competitors of that row apart.
    return QStringLiteral("EXEC cl_cr_tflcmpetw_ua3_pri '001','W91','1',1,1,0,%1,'%2','Y',10000000.00,50000.00,"
                          "118000.00,'Direct',%3,'2','tester','NS'")
        .arg(serial)
        .arg(QLatin1String(name), QLatin1String(commission));
}

// Fixture for the three analysis screens, all of them working on WIP W91. The call builders above
// only make text; ok() runs a call that has to succeed, rows() reads a result set, and count()
// looks directly at a table in work.
class AnalysisProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns only from that function, so it has
        // to be checked here before W91 is put in work.
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W91"));
    }
    // Reports a failure without ending the test, so the later calls still run. The check for an
    // empty message list guards first(), which needs at least one element.
    void ok(const QString& call) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString() << " "
                                    << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
    }
    QVector<QStringList> rows(const QString& call) { return firstResult(run(call)).rows; }
    // Counts the rows of W91 under any spelling of its iteration, so a row stored twice, as "1"
    // and as "01", would show as 2.
    QString count(const char* table) {
        return value(run(QStringLiteral("select count(*) from %1 where wip_no = 'W91'").arg(QLatin1String(table))));
    }
};

TEST_P(AnalysisProcedures, ScreenOneIsStoredInPlaceAndReadInWorkAndAsIssued) {
    const char* const read = "exec cl_cr_tcliento_ua1_prs '8000002','001','W91','1',1,1";
    EXPECT_TRUE(rows(read).isEmpty());
    // A jurisdiction code of six characters is kept whole.
    ok(ua1Save("'PUBL' , 'WWXUSA' , 'STATUT'"));
    // Differs from the save before it only in the company type. One row that reads PRIV proves
    // that the second save took the place of the first.
    ok(ua1Save("'PRIV' , 'WWXUSA' , 'STATUT'"));
    EXPECT_EQ(count("tclientow"), "1");
    const QStringList r = rows(read).value(0);
    ASSERT_EQ(r.size(), 21);
    EXPECT_EQ(r.mid(0, 3), (QStringList{"PRIV", "WWXUSA", "STATUT"}));
    // Columns 6 to 8 and 10 to 11 are joined for one comparison; column 9 is not part of it.
    EXPECT_EQ(r.mid(6, 3) + r.mid(10, 2), (QStringList{"AD", "ADRL2", "NYSE", "y", "GWL"}));
    EXPECT_EQ(r[12], "1250");
    EXPECT_EQ(r[18], "17");  // the remark id
    EXPECT_EQ(r[19], "Freight");
    // The date is sent as 03/16/1998 and comes back with the month as a word. Only the start is
    // compared, so any time of day after it does not matter.
    EXPECT_TRUE(r[20].startsWith("Mar 16 1998")) << r[20].toStdString();
    // As issued: the bind's copy keeps the row under the policy key.
    ASSERT_TRUE(run("insert into tcliento select * from tclientow where wip_no = 'W91'\n"
                    "update tcliento set policy_no = 'P1', certificate_no = 3").ok);
    // The key must match the update above: policy P1 with certificate 3. The issued read has 20
    // columns against 21 in work, so "Freight" moves from column 19 to 18.
    const QStringList issued = rows("exec cl_cr_tcliento_enq_ua1 '8000002','001','P1',3,' ',0,1,1").value(0);
    ASSERT_EQ(issued.size(), 20);
    EXPECT_EQ(issued[0], "PRIV");
    EXPECT_EQ(issued[18], "Freight");
}

TEST_P(AnalysisProcedures, ABadScreenOneIsRefusedAndNothingIsWritten) {
    // Nothing is stored before these cases, so a count of 0 after each one proves that the refused
    // call wrote no row for W91. The 100.01 lies just past the upper limit of 100.
    const struct {
        const char* why;
        QString call;
    } cases[] = {
        {"a company type not in its list", ua1Save("'XXXX' , 'CN' , 'FULL'")},
        {"a percentage above 100", ua1Save("'PUBL' , 'CN' , 'FULL'", "100.01")},
        {"a negative percentage", ua1Save("'PUBL' , 'CN' , 'FULL'", "-1")},
        {"a WIP not in work", ua1Save("'PUBL' , 'CN' , 'FULL'", "1", "W99")},
        {"no section", ua1Save("'PUBL' , 'CN' , 'FULL'", "1", "W91", "0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(firstError(run(c.call)), 0);
        EXPECT_EQ(count("tclientow"), "0");
    }
}

TEST_P(AnalysisProcedures, ScreenTwoReplacesItsHeaderAndListsAndReadsThemInOrder) {
    // The first save writes values that the second must remove: another share price, "Old Holder"
    // and "Old issue".
    ok(ua2Header("18.75,12.40,14.20"));
    ok(shareholder(1, "Old Holder", "10"));
    ok(offering(1, "01/15/2024", "Old issue"));
    // The next save: header again, both lists cleared, the rows again.
    ok(ua2Header("20.00,12.00,15.00"));
    // One call empties both lists and leaves the header. It has to come before the new rows are
    // sent, since running it after them would remove them too.
    ok("Execute cl_cr_torgsharoffr_prd '001','W91','1','2',1,1");
    EXPECT_EQ(count("torgsharw"), "0");
    EXPECT_EQ(count("torgoffrw"), "0");
    ok(shareholder(1, "Great Wall Holdings", "38.50"));
    ok(shareholder(2, "Silk Road Fund", "12"));
    ok(offering(1, "06/30/2025", "Rights issue"));
    // The header was saved twice and the clearing call does not touch it, so exactly one row must
    // be left.
    EXPECT_EQ(count("tpoluaw"), "1");
    const QStringList h = rows("Execute cl_cr_tcliento_ua2_prs '001','W91','1',1,1").value(0);
    ASSERT_EQ(h.size(), 6);
    EXPECT_EQ(h.mid(0, 3), (QStringList{"4820", "98000", "HKEX"}));
    // Compared as amounts and not as text, so a stored 12.0000 equals the 12.00 that was sent.
    // Column 4 is the low price.
    EXPECT_EQ(Currency::parse(h[4].trimmed()), *Currency::parse("12"));
    const auto holders = rows("Execute cl_cr_torgshar_ua2_prs '001','W91','1','2','tester',1,1");
    // The two new holders only, in the order of their sequence numbers. A third row would mean
    // that "Old Holder" outlived the clearing.
    ASSERT_EQ(holders.size(), 2);
    EXPECT_EQ(holders[0][0], "Great Wall Holdings");
    EXPECT_EQ(Currency::parse(holders[0][1].trimmed()), *Currency::parse("38.5"));
    EXPECT_EQ(holders[1][0], "Silk Road Fund");
    const auto offers = rows("Execute cl_cr_torgoffr_ua2_prs '001','W91','1','2','tester',1,1");
    ASSERT_EQ(offers.size(), 1);
    EXPECT_TRUE(offers[0][0].startsWith("Jun 30 2025")) << offers[0][0].toStdString();
    EXPECT_EQ(offers[0][1], "Rights issue");
    // As issued.
    ASSERT_TRUE(run("insert into tpolua select * from tpoluaw where wip_no = 'W91'\n"
                    "insert into torgshar select * from torgsharw where wip_no = 'W91'\n"
                    "update tpolua set policy_no = 'P1'\nupdate torgshar set policy_no = 'P1'").ok);
    // Only policy_no is changed on the copied rows; the other key values of the enquiry are those
    // the saves sent, such as the blank renewal certificate and certificate 0.
    EXPECT_EQ(rows("Execute cl_cr_tpolua_enq_ua2 '001','P1',0,' ',0,1,1").value(0).value(2), "HKEX");
    EXPECT_EQ(rows("Execute cl_cr_torgshar_enq_ua2 '001','P1',0,' ',0,1,1").size(), 2);
}

TEST_P(AnalysisProcedures, ABadScreenTwoRowIsRefusedAndNothingIsWritten) {
    // The calls write to three different tables, so each case names the one that must stay empty.
    // In the price strings the low is the second number: "10.00,12.00,14.00" has a low of 12 above
    // a high of 10.
    const struct {
        const char* why;
        QString call;
        const char* table;
    } cases[] = {
        {"low above high", ua2Header("10.00,12.00,14.00"), "tpoluaw"},
        {"a low of 0", ua2Header("10.00,0.00,14.00"), "tpoluaw"},
        {"a P/E ratio of 0", ua2Header("10.00,9.00,0.00"), "tpoluaw"},
        {"an exchange not in its list", ua2Header("10.00,9.00,1.00", "'NYSEX'"), "tpoluaw"},
        {"no exchange", ua2Header("10.00,9.00,1.00", "' '"), "tpoluaw"},
        {"a percentage of 150", shareholder(1, "A", "150"), "torgsharw"},
        {"a shareholder without a name", shareholder(1, " ", "50"), "torgsharw"},
        {"a shareholder without a number", shareholder(0, "A", "50"), "torgsharw"},
        {"an offering without a date", offering(1, " ", "Issue"), "torgoffrw"},
        {"an offering without its text", offering(1, "01/15/2024", " "), "torgoffrw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(firstError(run(c.call)), 0);
        EXPECT_EQ(count(c.table), "0");
    }
    // High and low equal pass.
    ok(ua2Header("12.00,12.00,14.00"));
}

TEST_P(AnalysisProcedures, ScreenThreeKeepsTheWorksheetRowAndReplacesTheCompetitors) {
    // The worksheet's own row of the section, its iteration spelled "01".
    ASSERT_TRUE(run("insert into tflliabw (wip_no, wip_iter_no, loc_no, sect_cd, sect_no, risk_no, cov_no, "
                    "row_status_txt) values ('W91', '01', 1, 1, 1, 0, 0, 'Rated')").ok);
    // Sends iteration "1" while the worksheet row is stored under "01". The save must treat the
    // two as the same iteration and update that row, or the count further down would be 2.
    ok(cover());
    ok(competitor(1, "Harbour Syndicate"));
    ok(competitor(2, "Jade Mutual"));
    ok(competitor(3, "Removed Later"));
    // The next save: the row again, then only two competitors.
    ok(cover("'Orient Pacific Re'"));
    // Saving the row also clears its competitors, with no separate delete call as on screen two.
    // The row therefore has to be saved first and the competitors after it.
    EXPECT_EQ(count("tflcmpetw"), "0");
    ok(competitor(1, "Harbour Syndicate"));
    ok(competitor(2, "Jade Mutual"));
    EXPECT_EQ(count("tflliabw"), "1");
    // The save does not send this value. It survives only if the row is updated in place; deleting
    // and inserting it again would lose "Rated".
    EXPECT_EQ(value(run("select row_status_txt from tflliabw where wip_no = 'W91'")), "Rated");
    const QStringList row = rows("EXEC cl_cr_tflliabw_ua3_prs 'W91','1',1,1,0").value(0);
    ASSERT_EQ(row.size(), 8);
    EXPECT_EQ(row[0], "Orient Pacific Re");
    // The two flags sent together as 'y','n' come back apart, in columns 1 and 7.
    EXPECT_EQ(row[1] + row[7], "yn");
    EXPECT_EQ(Currency::parse(row[3].trimmed()), *Currency::parse("5"));
    const auto competitors = rows("Execute cl_cr_tflcmpetw_ua3_prs 'W91','1',1,1,0");
    // Three competitors were stored the first time and two the second, so "Removed Later" must be
    // gone.
    ASSERT_EQ(competitors.size(), 2);
    EXPECT_EQ(competitors[0].mid(0, 3), (QStringList{"1", "Harbour Syndicate", "Y"}));
    EXPECT_EQ(competitors[1][1], "Jade Mutual");
    // As issued, called with no blank between the name and its first argument.
    ASSERT_TRUE(run("insert into tflcmpet select * from tflcmpetw where wip_no = 'W91'\n"
                    "insert into tflliab select * from tflliabw where wip_no = 'W91'\n"
                    "update tflliab set policy_no = 'P1', renewal_cert_no = '000000', policy_iss_off_cd = '001'\n"
                    "update tflcmpet set policy_no = 'P1', renewal_cert_no = '000000'").ok);
    // The last value is the issuing office, which the update above sets on tflliab. The competitor
    // enquiry below takes no office, so its table needs only the policy and renewal keys.
    const auto issued = run("EXEC cl_cr_tflliab_enq_ua3'P1',0,'000000',0,1,0,'001'");
    EXPECT_EQ(firstError(issued), 0);
    EXPECT_EQ(firstResult(issued).rows.value(0).value(0), "Orient Pacific Re");
    EXPECT_EQ(rows("Execute cl_cr_tflcmpet_enq_ua3'P1',0,'000000',0,1,0").size(), 2);
}

TEST_P(AnalysisProcedures, ABadScreenThreeIsRefusedAndNothingIsWritten) {
    // No worksheet row is inserted here, so tflliabw starts empty and 0 is the right count for
    // both tables. Each case spoils one value and leaves the others at values that the test above
    // stores.
    const struct {
        const char* why;
        QString call;
        const char* table;
    } cases[] = {
        {"no insurer", cover("' '"), "tflliabw"},
        {"a deductible above 100", cover("'Orient'", "100.01"), "tflliabw"},
        {"a competitor's commission above 100", competitor(1, "A", "101"), "tflcmpetw"},
        {"a competitor without a serial number", competitor(0, "A"), "tflcmpetw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(firstError(run(c.call)), 0);
        EXPECT_EQ(count(c.table), "0");
    }
}

KORU_INSTANTIATE_STORES(AnalysisProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
