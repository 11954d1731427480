// The enquiry as the main menu's Enquiry command opens it: the busy demo client's number typed,
// Retrieve, More and Back through its pages with the status line, and Exit giving the menu back.
#include "tests/scenarios/scenario_fixture.h"

#include "platform/forms/grid.h"

#include <QLabel>

namespace koru::test {
namespace KORU_FILE_NS {

// Walks a client's 120 transactions forward and back through pages of 50 rows, then leaves the
// enquiry. After each page change the test waits until the status line names the new range, and
// only then counts rows or looks at the buttons. Each click starts from the page the one before it
// left, so the order of the steps matters.
class EnquirySelectScenario : public ScenarioTest {
protected:
    // The tester sees what the demo user sees.
    void SetUp() override {
        // The base set-up goes first, so the restriction is laid over what it prepares and is in
        // place before the test signs on.
        ScenarioTest::SetUp();
        restrictAsDemoUser();
    }
    static QString status() {
        return Look<QString>([] { return control("frmEnquiryPolicySelect", "pnlStatus")->property("text").toString(); });
    }
    static int rows() {
        return Look<int>([] {
            auto* g = qobject_cast<forms::Grid*>(control("frmEnquiryPolicySelect", "grdPolicySelect"));
            // A grid that is missing or of another type gives -1, which can't be mistaken for an
            // empty page with 0 rows.
            return g ? g->MaxRows() : -1;
        });
    }
    static bool visible(const char* name) {
        return Look<bool>([&] { return control("frmEnquiryPolicySelect", name)->isVisible(); });
    }
};

TEST_F(EnquirySelectScenario, TheBusyClientsTransactionsPageForwardAndBack) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdEnquiry");
    ASSERT_TRUE(waitForWindow("frmEnquiryPolicySelect")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmEnquiryPolicySelect")->windowTitle(); }), "Policy Selection");

    clickInto("frmEnquiryPolicySelect", "txtClientID");
    x.type("8000005x");  // the letter is dropped
    EXPECT_TRUE(waitUntil([] {
        return control("frmEnquiryPolicySelect", "txtClientID")->property("text").toString() == "8000005";
    }));
    clickOn("frmEnquiryPolicySelect", "cmdRetrieve");
    // The two blanks after the total belong to the match: "1-50 of 1200" would not pass for 120.
    ASSERT_TRUE(waitUntil([] { return status().startsWith("1-50 of 120  "); })) << status().toStdString() << " "
                                                                                  << boxText().toStdString();
    EXPECT_EQ(rows(), 50);
    EXPECT_TRUE(visible("cmdMore"));
    EXPECT_FALSE(visible("cmdBack"));
    shoot("enquiry-first-page");

    clickOn("frmEnquiryPolicySelect", "cmdMore");
    ASSERT_TRUE(waitUntil([] { return status().startsWith("51-100 of 120  "); })) << status().toStdString();
    EXPECT_TRUE(visible("cmdBack"));
    clickOn("frmEnquiryPolicySelect", "cmdMore");
    ASSERT_TRUE(waitUntil([] { return status().startsWith("101-120 of 120  "); })) << status().toStdString();
    // The last page holds the remainder, 120 - 100 = 20 rows, and with nothing after it More must
    // be hidden.
    EXPECT_EQ(rows(), 20);
    EXPECT_FALSE(visible("cmdMore"));
    clickOn("frmEnquiryPolicySelect", "cmdBack");
    // Back goes one page, from 101-120 to 51-100, and not to the start of the list.
    ASSERT_TRUE(waitUntil([] { return status().startsWith("51-100 of 120  "); })) << status().toStdString();
    EXPECT_TRUE(status().contains("Total Premium:")) << status().toStdString();

    clickOn("frmEnquiryPolicySelect", "cmdExit");
    ASSERT_TRUE(waitUntil([] { return screen("frmEnquiryPolicySelect") == nullptr; })) << boxText().toStdString();
    // The menu's button is polled, since the enquiry can be gone a moment before the menu is
    // enabled again.
    EXPECT_TRUE(waitUntil([] { return control("frmMain", "cmdEnquiry")->isEnabled(); }));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
