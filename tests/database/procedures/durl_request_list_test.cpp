// The older request selection's reads over the demo requests (260601 with its WIP W900000300,
// 260302 and 260603 without one, the endorsement request 261981 of policy P000001201 and 261982,
// whose WIP W900000303 has a major line and no minor line), and the print of a request.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using DurlRequestListProcedures = ProcedureTest;

TEST_P(DurlRequestListProcedures, TheListHoldsTheSameRequestsInEachSequencesOrder) {
    const struct {
        const char* sequence;
        QStringList numbers;
    } cases[] = {
        {"MI", {"261981", "260601", "260603", "260302", "261982"}},  // by insured name
        {"MC", {"260601", "260603", "260302", "261981", "261982"}},  // by D&B number
        {"MB", {"260601", "260603", "261981", "260302", "261982"}},  // by producer (999001, then BRK001)
        {"MP", {"260302", "260601", "260603", "261982", "261981"}},  // by policy, blanks first
        {"ZZ", {"260302", "260601", "260603", "261981", "261982"}},  // any other: by number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sequence);
        const auto rs = firstResult(run(QStringLiteral("exec cl_cr_Select_Request '%1', 'DURLUSR', 'CHN001'")
                                            .arg(QLatin1String(c.sequence))));
        ASSERT_EQ(rs.columns.size(), 10);
        EXPECT_EQ(column(rs, 5), c.numbers);
    }
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_Select_Request 'MI', 'DURLUSR', 'CHN001'")));
    QStringList byNumber[2];
    for (const QStringList& row : rs.rows)
        if (row[5] == u"260601" || row[5] == u"261982") byNumber[row[5] == u"261982"] = row;
    // The WIP's kind, certificate and endorsement; the request's own letter when it has no WIP.
    EXPECT_EQ(byNumber[0], (QStringList{"Jade River Textiles Ltd", "NS", "", "001", "421339901", "260601", "0",
                                        "999001", "W900000300", "0"}));
    EXPECT_EQ(byNumber[1].value(1), "XX");
    EXPECT_EQ(column(rs, 1), (QStringList{"ES", "NS", "RS", "NS", "XX"}));
    // Another group's WIPs are not listed with their requests.
    const auto other = firstResult(run(QStringLiteral("exec cl_cr_Select_Request 'MI', 'DURLUSR', 'OTHER'")));
    EXPECT_EQ(column(other, 8), (QStringList{"", "", "", "", ""}));
}

TEST_P(DurlRequestListProcedures, TheOkChecksReadThePolicyLinesDateAndProducerOfTheRequest) {
    const struct {
        const char* call;
        QStringList rows;
    } cases[] = {
        {"exec cl_cr_select_policy '001', 'P000001201', 'ES', 'tester'", {"P000001201"}},
        {"exec cl_cr_select_policy '001', 'P000009999', 'RS', 'tester'", {}},
        {"exec cl_cr_Select_Mjl 'W900000300'", {"06|A"}},
        {"exec cl_cr_Select_Mjl 'W900000303'", {"03|"}},
        {"exec cl_cr_Select_Mjl '          '", {}},
        {"exec cl_cr_Select_InceptDate 'CHN001', 'W900000300', '1'", {"Jan  1 2027 12:00:00:000AM"}},
        {"exec cl_cr_Select_InceptDate 'CHN001', 'W900000399', '1'", {}},
        {"exec cl_cr_Select_LocProd 'W900000300', 'CHN001'", {"999001"}},
        {"exec cl_cr_Select_LocProd 'W900000399', 'CHN001'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        QStringList rows;
        for (const QStringList& row : firstResult(run(QString::fromLatin1(c.call))).rows) {
            QStringList cells;
            for (const QString& cell : row) cells << cell.trimmed();
            rows << cells.join(u'|');
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_P(DurlRequestListProcedures, APrintIsQueuedUnderTheSessionsUserAndTheWorkerFailsItWithoutTemplate) {
    const auto queued = [this] { return value(run("select count(*) from tpolprtq where document_cd = 'DURL'")); };
    const struct {
        const char* call;
        int number;
    } refused[] = {
        {"exec cl_cr_Insert_TRPTCNTL 'W900000300', 261981, 0, 'tester', '06'", 25900},
        {"exec cl_cr_Insert_TRPTCNTL 'W900000300', 260601, 0, 'tester', ' '", 25901},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.call);
        const auto m = messages(run(QString::fromLatin1(c.call)));
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(m.first().number, c.number);
    }
    // A WIP that is not in work, and a negative endorsement, are refused by the engine before the
    // body runs.
    EXPECT_FALSE(messages(run("exec cl_cr_Insert_TRPTCNTL 'W900000399', 260601, 0, 'tester', '06'")).isEmpty());
    EXPECT_FALSE(messages(run("exec cl_cr_Insert_TRPTCNTL 'W900000300', 260601, -1, 'tester', '06'")).isEmpty());
    EXPECT_EQ(queued(), "0");

    // The workstation's name for the user is not what the queue keeps.
    ASSERT_TRUE(messages(run("exec cl_cr_Insert_TRPTCNTL 'W900000300', 260601, 0, 'SOMEONE', '06'")).isEmpty());
    const auto row = firstResult(run("select wip_no, policy_iss_off_cd, major_line_cd, userid_cd, status_cd from "
                                     "tpolprtq where document_cd = 'DURL'"));
    ASSERT_EQ(row.rows.size(), 1);
    QStringList cells;
    for (const QString& cell : row.rows[0]) cells << cell.trimmed();
    EXPECT_EQ(cells, (QStringList{"W900000300", "001", "06", tester(), "Q"}));

    // The worker finds no template for it: failed, and still in the queue.
    const auto claim = ownerSession().execute(QStringLiteral("exec koru_ml_print_claim 'test-worker'"));
    EXPECT_TRUE(messages(claim).isEmpty());
    const auto failed = firstResult(run("select status_cd, fail_reason_txt from tpolprtq where document_cd = 'DURL'"));
    ASSERT_EQ(failed.rows.size(), 1);
    EXPECT_EQ(failed.rows[0].value(0).trimmed(), "F");
    EXPECT_EQ(failed.rows[0].value(1).trimmed(), "no template");
}

KORU_INSTANTIATE_STORES(DurlRequestListProcedures);

}  // namespace
}  // namespace koru::test
