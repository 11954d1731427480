// The loss-history gateway's search, request read and submission over the demo requests, the
// refusals of the writers that make a WIP of a request, and the requests of a policy: read by term,
// its lines, and each class peril recorded once.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using LossHistoryProcedures = ProcedureTest;

TEST_P(LossHistoryProcedures, TheSearchMatchesOfficeD_B_NumberAndAnyPartOfTheNameInAnyCase) {
    // The arguments are the office, the name and a number; an empty text or 0 leaves that filter
    // out, so the first call lists everything. Filters given together must all match: 'river text'
    // alone finds 260601 and 260603, and 'jade' with office 002 and a number finds only 260603.
    const struct {
        const char* call;
        QStringList numbers;
    } cases[] = {
        {"exec koru_durl_search_prs '', '', 0", {"260302", "260601", "260603", "261981", "261982"}},
        {"exec koru_durl_search_prs '001', '', 0", {"260302", "260601", "261981", "261982"}},
        {"exec koru_durl_search_prs '', 'river text', 0", {"260601", "260603"}},
        {"exec koru_durl_search_prs '', '', 421339902", {"260302"}},
        {"exec koru_durl_search_prs '002', 'jade', 421339901", {"260603"}},
        // A pattern sign in the name is a letter of the name, not a wildcard.
        {"exec koru_durl_search_prs '', '%', 0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        QStringList numbers;
        // The first column is trimmed because the number may come padded. The numbers are compared
        // in the order received, so the order of the list is checked too.
        for (const auto& row : firstResult(run(QString::fromLatin1(c.call))).rows) numbers << row[0].trimmed();
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST_P(LossHistoryProcedures, ARequestComesWithItsCountriesCoveragesInstructionsLayersAndEntries) {
    QVector<engine::ResultSet> sets;
    // A batch's outcome mixes result sets with messages. Only the result sets are kept, in their
    // order, because the reader tells them apart by position alone.
    for (const auto& item : run(QStringLiteral("exec koru_durl_request_prs 260601")).items)
        if (const auto* rs = std::get_if<engine::ResultSet>(&item)) sets << *rs;
    // This must stop the test when it fails, since the loop below reaches sets by index up to 5.
    ASSERT_EQ(sets.size(), 6);
    EXPECT_EQ(sets[0].rows.value(0).value(1).trimmed(), "ACCEPTED");
    // The counts follow the order of the sets: 1 request, 2 countries, 4 coverages, 2
    // instructions, 1 layer and 3 entries.
    const int rows[] = {1, 2, 4, 2, 1, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sets[i].rows.size(), rows[i]) << "result set " << i;
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec koru_durl_request_prs 404"))).rows.isEmpty());
}

TEST_P(LossHistoryProcedures, BadValuesAreRefusedWithTheirNumberAndNothingIsWritten) {
    // Only the WIP number is left open, so the same call can serve as the good one, as one with an
    // empty number and as a repeat.
    const QString wipMain = QStringLiteral(
        "exec cl_cr_durl_insert_wip_main 'CHN001', '%1', '1', '001', 'Text', 0, '000260601', 2, 0, '', '001', '', "
        "'', '01', '421339901', 0, '05', '', '01/01/2027', '01/01/2028', 'NS', 'Jade River', '', '', 0, '', '', 'Y', "
        "'', '', 77, '999001', 0, 'tester', 'CN', 1, '1'");
    // No message means the WIP was written. It has to be written first: the repeat below needs it
    // to exist, and the producer calls need a WIP whose only trouble is the producer or the choice
    // in front.
    ASSERT_TRUE(messages(run(wipMain.arg("W700000001"))).isEmpty());
    EXPECT_EQ(value(run("select count(*) from tpolkeyw where wip_no = 'W700000001'")), "1");
    // The producer calls separate three refusals: a blank producer gives 25205, a first argument
    // of 3 gives 25206 and a producer that is not known, 999001, gives 25208. A client name of
    // blanks counts as none and gives 25202.
    const struct {
        QString call;
        int number;
    } cases[] = {
        {wipMain.arg(""), 25200},
        {wipMain.arg("W700000001"), 25201},
        {"exec cl_cr_durl_client_insert '1', '  ', '', '', '001', 'CHN001', 'tester', 1", 25202},
        {"exec cl_cr_durl_insert_ttext 0, '2', 1, '01/01/2027', '01/01/2028', 'tester', 'Line', '001'", 25203},
        {"exec cl_cr_durl_insert_ttext 5, '3', 1, '01/01/2027', '01/01/2028', 'tester', 'Line', '001'", 25204},
        {"exec cl_cr_durl_update_producer 1, 'W700000001', ' ', 'CHN001'", 25205},
        {"exec cl_cr_durl_update_producer 3, 'W700000001', 'BRK001', 'CHN001'", 25206},
        {"exec cl_cr_durl_update_producer 1, 'W700000001', '999001', 'CHN001'", 25208},
        {"exec cl_cr_durl_insert_tpoldedw 'W700000001', '1', 1, '', 1, 'D1', 0, 'C', 1, 1, 1, 1, 0, 'tester', '001', "
         "'CHN001', 'CN', 1",
         25203},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto m = messages(run(c.call));
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(m.first().number, c.number);
    }
    EXPECT_EQ(value(run("select count(*) from ttext where text_desc = 'Line'")), "0");
    EXPECT_EQ(value(run("select count(*) from tdeductw where wip_no = 'W700000001'")), "0");
    // A known producer is the WIP's, with its name.
    ASSERT_TRUE(messages(run("exec cl_cr_durl_update_producer 2, 'W700000001', 'BRK001', 'CHN001'")).isEmpty());
    EXPECT_EQ(value(run("select producer_cd from tpolicyw where wip_no = 'W700000001'")), "BRK001");
}

// Reads the first result set and passes over messages that come before it. Only the leading
// columns asked for are kept, trimmed and joined, so a procedure may answer with more. An empty
// list means either no result set or one without rows.
QStringList rowsOf(const engine::BatchOutcome& o, int columns) {
    QStringList out;
    const engine::ResultSet* first = nullptr;
    for (const auto& item : o.items)
        if ((first = std::get_if<engine::ResultSet>(&item))) break;
    if (!first) return out;
    for (const auto& row : first->rows) {
        QStringList cells;
        for (int i = 0; i < columns; ++i) cells << row.value(i).trimmed();
        out << cells.join(u'|');
    }
    return out;
}

TEST_P(LossHistoryProcedures, APolicysRequestsAreReadByTermWithTheirLineNames) {
    // The first argument chooses the read: 0 the term asked for, 1 the one before. Renewal 000001
    // of P000000603 has no request of its own but finds 260611 in its prior term, while P000001201
    // at 000000 has no earlier term to find.
    const struct {
        const char* call;
        QStringList rows;
    } cases[] = {
        {"exec cl_cr_durl_select_request 0, 'P000001201', 0, '000000', '01/01/2025'",
         {"CN|260610|001|01|01|Property|A|Buildings and Contents|101|Fire and Lightning",
          "CN|260610|001|01|01|Property|A|Buildings and Contents|102|Flood"}},
        // A renewal's prior term is the renewal certificate before it.
        {"exec cl_cr_durl_select_request 0, 'P000000603', 0, '000001', '01/03/2026'", {}},
        {"exec cl_cr_durl_select_request 1, 'P000000603', 0, '000001', '01/03/2026'",
         {"CN|260611|001|01|01|Property|B|Business Interruption|201|Loss of Profits"}},
        {"exec cl_cr_durl_select_request 1, 'P000001201', 0, '000000', '01/01/2025'", {}},
        {"exec cl_cr_durl_select_request 2, 'P000009999', 0, '000001', '01/03/2026'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(rowsOf(run(QString::fromLatin1(c.call)), 10), c.rows);
    }
    // Choice 2 gives the start and end of the prior term instead of its requests: it ends on 1
    // March 2026, the date sent with renewal 000001 above. Only the beginning of each cell is
    // compared, as a time follows the day.
    const auto dates = firstResult(run("exec cl_cr_durl_select_request 2, 'P000000603', 0, '000001', NULL")).rows;
    ASSERT_EQ(dates.size(), 1);
    EXPECT_TRUE(dates[0][0].startsWith("Mar  1 2025")) << dates[0][0].toStdString();
    EXPECT_TRUE(dates[0][1].startsWith("Mar  1 2026")) << dates[0][1].toStdString();
    const auto m = messages(run("exec cl_cr_durl_select_request 3, 'P000001201', 0, '000000', NULL"));
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.first().number, 25701);
}

TEST_P(LossHistoryProcedures, TheClassPerilsComeFromTheLinesOfThePolicysMajorLine) {
    ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, "
                    "product_cd) values ('001', 'W700000009', '1', 'CHN001', 'P000001201', 'PRP01')")
                    .ok);
    // The policy's own requests cover perils 101 and 102 only. Finding 103 and 201 here shows that
    // the list comes from the major line and not from what was requested before.
    const QStringList lines{"01|Property|A|Buildings and Contents|101|Fire and Lightning",
                            "01|Property|A|Buildings and Contents|102|Flood",
                            "01|Property|A|Buildings and Contents|103|Windstorm",
                            "01|Property|B|Business Interruption|201|Loss of Profits"};
    EXPECT_EQ(rowsOf(run("exec cl_cr_durl_sel_class_perils 'P000001201', 0, '000000', 0"), 6), lines);
    // The policy in work's form has no blank before its first value.
    EXPECT_EQ(rowsOf(run("Execute cl_cr_durl_sel_classperils_WIP'W700000009', '1'"), 6), lines);
    // With 3 as its first argument this procedure answers with the WIP's product, the PRP01
    // inserted above.
    EXPECT_EQ(rowsOf(run("exec cl_cr_durl_sel_req_wip 3, 'W700000009', '1'"), 1), QStringList{"PRP01"});
    EXPECT_TRUE(rowsOf(run("exec cl_cr_durl_sel_class_perils 'P000009999', 0, '000000', 0"), 6).isEmpty());
}

TEST_P(LossHistoryProcedures, TheChecksGiveTheLinkTypeAndTheLatestRenewalInSixDigits) {
    // The two renewals are chosen so that text and number order disagree: as text "9" is greater
    // than "000010", as numbers 9 is less than 10.
    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, "
                    "certificate_no, renewal_cert_no, endorsement_no, product_cd) values "
                    "('001', 'W700000011', '1', 'CHN001', 'P000007001', 0, '9', 0, 'PRP01'), "
                    "('001', 'W700000012', '1', 'CHN001', 'P000007001', 0, '000010', 0, 'PRP01')")
                    .ok);
    // "9" and "000010" as numbers: the latest is the tenth, six digits.
    EXPECT_EQ(rowsOf(run("exec cl_cr_durl_validate_request 0, 'P000007001', 0, '9', 0"), 1), QStringList{"000010"});
    // The link type comes back as one row with an empty text while no tdurlmast row exists for
    // this renewal. Once the insert below adds one, the same call answers Z.
    EXPECT_EQ(rowsOf(run("exec cl_cr_durl_validate_request 1, 'P000007001', 0, '000010', 0"), 1), QStringList{""});
    ASSERT_TRUE(run("insert into tdurlmast (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no) values ('W700000012', '1', '001', 'P000007001', 0, '000010', 0)")
                    .ok);
    EXPECT_EQ(rowsOf(run("exec cl_cr_durl_validate_request 1, 'P000007001', 0, '000010', 0"), 1), QStringList{"Z"});
}

TEST_P(LossHistoryProcedures, ARequestRowIsRecordedOnceUnderTheCallersOwnLogin) {
    // The places are policy, country, request number, office and class peril. The request number
    // is without quotes and must be a number. The last value is a user name which the procedure
    // must not store.
    const QString insert = QStringLiteral(
        "EXECUTE cl_cr_durl_insert_request 1, '%1', 0, '000000', 0, '01/01/2025', '01/01/2026', '%2', %3, 0, '%4', "
        "'01', '01', 'A', '%5', 'someone-else'");
    ASSERT_TRUE(messages(run(insert.arg("P000001201", "HK", "77", "001", "101"))).isEmpty());
    // The comparison in the select comes back as 1 when the stored user is another one. A missing
    // user would make it NULL and fail as well.
    EXPECT_EQ(rowsOf(run("select request_no, country_cd, class_peril_cd, userid_cd <> 'someone-else' from tdurlpolreq "
                         "where request_no = 77"),
                     4),
              QStringList{"77|HK|101|1"});
    // Each call spoils one value of the accepted one and has its own number, so a refusal for the
    // wrong reason fails. They use request 78, or 0, except the repeat with 77, which is refused
    // only because that row is already there.
    const struct {
        QString call;
        int number;
    } cases[] = {
        {insert.arg("", "HK", "78", "001", "101"), 25700},
        {insert.arg("P000001201", "", "78", "001", "101"), 25702},
        {insert.arg("P000001201", "HK", "0", "001", "101"), 25703},
        {insert.arg("P000001201", "HK", "78", "001", ""), 25704},
        {insert.arg("P000001201", "HK", "77", "001", "101"), 25705},
        {insert.arg("P000004040", "HK", "78", "001", "101"), 25707},
        {insert.arg("P000001201", "ZZ", "78", "001", "101"), 25708},
        {insert.arg("P000001201", "HK", "78", "999", "101"), 25709},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto m = messages(run(c.call));
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(m.first().number, c.number);
    }
    // Both request numbers are counted together: the first row is the only one, so neither the
    // repeat nor a refused call wrote anything.
    EXPECT_EQ(value(run("select count(*) from tdurlpolreq where request_no in (77, 78)")), "1");
}

TEST_P(LossHistoryProcedures, ASubmittedRequestGetsTheNextNumberWithItsCountryAndCoverages) {
    const QString submit = QStringLiteral(
        "exec koru_durl_submit_pri 'Harbour Mills', '', '', 0, '01/01/2025', '01/01/2026', '', '', '', '01', "
        "'P000001201', '', '', '', '', NULL, NULL, 'BRK001', 'N', '001', '01', 'China', 0");
    // The submission answers with the number it gave. Sending the same text twice gives two
    // requests with consecutive numbers, so equal content is not taken for a repeat.
    const QString first = value(run(submit));
    const QString second = value(run(submit));
    EXPECT_GT(first.toInt(), 260603);
    EXPECT_EQ(second.toInt(), first.toInt() + 1);
    // The country goes before its coverage in the batch, because a coverage is refused when its
    // country is not yet recorded.
    ASSERT_TRUE(messages(run("exec koru_durl_country_pri " + first + ", 1, 'China', 0, '', '', 1, '', '', ''\n"
                             "exec koru_durl_coverage_pri " + first + ", 1, 1, 'A', '101', 1, 0, 0, '', ''"))
                    .isEmpty());
    EXPECT_EQ(value(run("select status_txt from tdurlreq where request_no = " + first)), "PENDING");
    // A country or coverage is written only under what DURL holds, and once.
    const struct {
        QString call;
        qint32 refusal;
    } refused[] = {
        {"exec koru_durl_country_pri 999999, 1, 'China', 0, '', '', 1, '', '', ''", 25710},
        {"exec koru_durl_country_pri " + first + ", 1, 'China', 0, '', '', 1, '', '', ''", 25712},
        {"exec koru_durl_coverage_pri " + first + ", 2, 1, 'A', '101', 1, 0, 0, '', ''", 25711},
        {"exec koru_durl_coverage_pri " + first + ", 1, 1, 'A', '102', 1, 0, 0, '', ''", 25713},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.call.toStdString());
        const auto said = messages(run(r.call));
        // Exactly one message is expected, so a refused call must not go on and fail a second time
        // further down.
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(said[0].number, r.refusal);
    }
    EXPECT_EQ(value(run("select count(*) from tdurlcntry where request_no in (999999, " + first + ")")), "1");
    EXPECT_EQ(value(run("select count(*) from tdurlcovg where request_no = " + first)), "1");
}

// The suite's name is an alias of ProcedureTest, so it adds no set-up of its own. The TEST_P
// bodies run only through this instantiation.
KORU_INSTANTIATE_STORES(LossHistoryProcedures);

}  // namespace
}  // namespace koru::test
