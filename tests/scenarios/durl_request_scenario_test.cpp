// New business from a loss-history request, as an underwriter starts it: the main menu's DURL
// command opens the request selection, a pending request is refused, the accepted property request
// of an unknown producer is taken by its number, the producer mapping names the office's producer,
// and OK goes on to the product screen with the WIP's rows stored.
#include "tests/scenarios/scenario_fixture.h"

#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

using DurlRequestScenario = ScenarioTest;

TEST_F(DurlRequestScenario, AnAcceptedRequestBecomesAWipAfterItsProducerIsMapped) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_TRUE(waitUntil([] { return control("frmMain", "CmdDurl")->isEnabled(); }));
    clickOn("frmMain", "CmdDurl");
    ASSERT_TRUE(waitForWindow("frmDURLRequestSelection")) << activeWindow().toStdString() << " "
                                                          << boxText().toStdString();
    shoot("selection");
    // The pending request is refused and the screen stays.
    clickOn("frmDURLRequestSelection", "txtRequestNumber");
    x.type("260603");
    x.key("Return");
    ASSERT_TRUE(waitUntil([this] { return boxText().contains("PENDING"); })) << boxText().toStdString();
    answerBox();
    ASSERT_TRUE(waitForWindow("frmDURLRequestSelection"));
    clickOn("frmDURLRequestSelection", "txtRequestNumber");
    x.key("a", {"Ctrl"});
    x.type("260601");
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmDurlProducer")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return control("frmDurlProducer", "lblDURLProducerCode_1")->property("text").toString(); }),
              "999001");
    EXPECT_FALSE(Look<bool>([] { return control("frmMain", "CmdDurl")->isEnabled(); }));
    // The demo's own WIP of the request aside.
    const QString wip =
        sqlValue("SELECT wip_no FROM tdurlmastw WHERE durl_request_no = '000260601' AND wip_no <> 'W900000300'");
    ASSERT_FALSE(wip.isEmpty());
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '" + wip + "'"), 12);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM triliabw WHERE wip_no = '" + wip + "'"), 2);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tdeductw WHERE wip_no = '" + wip + "'"), 4);

    clickOn("frmDurlProducer", "txtKORUProducerCode");
    x.type("1");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return control("frmDurlProducer", "cmdOK")->isEnabled(); }));
    shoot("producer");
    clickOn("frmDurlProducer", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmDurlprod")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT producer_cd FROM tpolicyw WHERE wip_no = '" + wip + "'"), "1");
    EXPECT_EQ(Look<QString>([] { return control("frmDurlprod", "txtProduct")->property("text").toString(); }),
              "PRP01");
    // Leaving the products keeps the WIP when the user says No.
    clickOn("frmDurlprod", "cmdCancel");
    ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); }));
    answerBox("n");

    // Leaving keeps the WIP when the user says No, and gives the menu back.
    ASSERT_TRUE(waitForWindow("frmDurlProducer"));
    clickOn("frmDurlProducer", "cmdCancel");
    ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); }));
    answerBox("n");
    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString();
    ASSERT_TRUE(waitUntil([] { return control("frmMain", "CmdDurl")->isEnabled(); }));
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolicyw WHERE wip_no = '" + wip + "'"), 1);
}

}  // namespace
}  // namespace koru::test
