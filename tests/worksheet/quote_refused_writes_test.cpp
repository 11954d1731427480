// The quote's writes that the server refuses: the quote itself stands, and the user is told what
// was not written instead of being left to think it was.
#include "common/globals.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/msgbox.h"
#include "tests/support/fixtures.h"
#include "worksheet/quote.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Starts each test with WIP Q000000001 at iteration 1 in new business: a key row and one coverage
// row of 1200, so that IssueQuote has something to move on to iteration 2.
class QuoteRefusedWritesTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be asked for here before the server is used.
        if (HasFatalFailure()) return;
        auto texts = testMessages();
        // Each text is its own number in angle brackets, so a box shows which message was raised
        // whatever its real wording is.
        for (qint32 n : {2597, 12182, 21350, 21351}) texts.push_back({n, "<" + QString::number(n) + ">"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = QStringLiteral("CHN001");
        gstrLoginID = QStringLiteral("ANNA");
        gstrPolicyIssOffCd = QStringLiteral("001");
        gstrRefNo = QStringLiteral("Q000000001");
        gstrWipIterNo = QStringLiteral("1");
        gstrAppMode = QStringLiteral("NS");
        server->sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) "
                                   "VALUES ('001', 'Q000000001', '1', 'NS')"));
        server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "level_cd, premium_amt) VALUES ('Q000000001', '1', 1, 1, 1, 1, 'C', 1200)"));
    }
    // Gives the first column of the first row as text, or an empty string when the query finds no
    // row.
    QString sqlValue(const QString& sql) {
        const auto r = server->sql(sql);
        return r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString();
    }
    // The box of a failed quote call: its number, a line break and its text.
    static QString failedBox(qint32 n) { return QString::number(n) + "\r\n<" + QString::number(n) + ">"; }
};

TEST_F(QuoteRefusedWritesTest, AHistoryLineNotWrittenIsToldAfterTheIssuedQuote) {
    // The fault is tied to the history statement alone, so the step that moves the WIP to
    // iteration 2 still succeeds.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QStringLiteral("cl_cr_quotehis_pri"));
    IssueQuote();
    EXPECT_EQ(gstrWipIterNo, "2");  // the quote itself was issued
    const QStringList said = boxes->texts();
    // With one box, first() and last() would be the same text, so two are required before they are
    // compared.
    ASSERT_GE(said.size(), 2) << said.join(" | ").toStdString();
    EXPECT_EQ(said.first(), "<12182> 2");
    EXPECT_EQ(said.last(), failedBox(21350));
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tquotehis"), "0");
}

TEST_F(QuoteRefusedWritesTest, AnUndoNotCarriedOutIsToldAndTheIssueGoesOn) {
    IssueQuote();
    ASSERT_EQ(gstrWipIterNo, "2");
    // Drops the box of the issue, so that the first text below is the undo question.
    boxes->clear();
    boxes->queueAnswer(forms::vbYes);
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QStringLiteral("cl_cr_QUOTE_undo"));
    EXPECT_TRUE(ConfirmQuoteUndo());
    const QStringList said = boxes->texts();
    ASSERT_GE(said.size(), 2) << said.join(" | ").toStdString();
    EXPECT_EQ(said.first(), "<2597>");
    EXPECT_EQ(said.last(), failedBox(21351));
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_iteration_no = '1'"), "QS");  // not undone
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
