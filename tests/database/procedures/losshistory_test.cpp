// The loss-history gateway's search and request read over the demo requests, and the refusals of
// the writers that make a WIP of a request.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using LossHistoryProcedures = ProcedureTest;

TEST_P(LossHistoryProcedures, TheSearchMatchesOfficeD_B_NumberAndAnyPartOfTheNameInAnyCase) {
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
        for (const auto& row : firstResult(run(QString::fromLatin1(c.call))).rows) numbers << row[0].trimmed();
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST_P(LossHistoryProcedures, ARequestComesWithItsCountriesCoveragesInstructionsLayersAndEntries) {
    QVector<engine::ResultSet> sets;
    for (const auto& item : run(QStringLiteral("exec koru_durl_request_prs 260601")).items)
        if (const auto* rs = std::get_if<engine::ResultSet>(&item)) sets << *rs;
    ASSERT_EQ(sets.size(), 6);
    EXPECT_EQ(sets[0].rows.value(0).value(1).trimmed(), "ACCEPTED");
    const int rows[] = {1, 2, 4, 2, 1, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sets[i].rows.size(), rows[i]) << "result set " << i;
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec koru_durl_request_prs 404"))).rows.isEmpty());
}

TEST_P(LossHistoryProcedures, BadValuesAreRefusedWithTheirNumberAndNothingIsWritten) {
    const QString wipMain = QStringLiteral(
        "exec cl_cr_durl_insert_wip_main 'CHN001', '%1', '1', '001', 'Text', 0, '000260601', 2, 0, '', '001', '', "
        "'', '01', '421339901', 0, '05', '', '01/01/2027', '01/01/2028', 'NS', 'Jade River', '', '', 0, '', '', 'Y', "
        "'', '', 77, '999001', 0, 'tester', 'CN', 1, '1'");
    ASSERT_TRUE(messages(run(wipMain.arg("W700000001"))).isEmpty());
    EXPECT_EQ(value(run("select count(*) from tpolkeyw where wip_no = 'W700000001'")), "1");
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

KORU_INSTANTIATE_STORES(LossHistoryProcedures);

}  // namespace
}  // namespace koru::test
