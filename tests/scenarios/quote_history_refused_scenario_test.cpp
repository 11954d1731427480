// The underwriter issues a quote from the rated worksheet's Quote menu while the server refuses
// the quote's history line: the quote stands (the WIP goes on in iteration 2), and a box says the
// history line was not written before the user is back on the worksheet.
#include "tests/scenarios/road_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class QuoteHistoryRefusedScenario : public RoadScenario {};

TEST_F(QuoteHistoryRefusedScenario, AQuoteWhoseHistoryLineIsRefusedSaysSo) {
    ASSERT_NO_FATAL_FAILURE(roadToRatedWorksheet());

    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QStringLiteral("cl_cr_quotehis_pri"));
    x.key("i", {"Control"});
    EXPECT_EQ(answerBox(), "The quote has been issued. The WIP now continues in iteration 2");
    // The server's own words first, then what they mean for the quote.
    EXPECT_TRUE(answerBox().startsWith("Database message 547")) << boxText().toStdString();
    ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); })) << activeWindow().toStdString();
    shoot("quote-history-refused");
    EXPECT_EQ(answerBox(), "21350\r\nThe quote was issued, but its line in the quote history could not be written.");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text("frmNewRate", "txtWIPIterationNo"), "2");
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tquotehis WHERE wip_no = '" + wip + "'").trimmed(), "0");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
