// The Vireo claims system asks to be shown a demo policy: F3 on the main menu opens the policy's
// general information for viewing, and its Cancel answers "X" with Vireo told to take over.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "tests/support/vireo_player.h"

namespace koru::test {
namespace KORU_FILE_NS {

class VireoLinkScenario : public ScenarioTest {
protected:
    VireoPlayer vireo() {
        return VireoPlayer([this](const QString& text, const QVariantList& params) {
            return server->sql(QStringLiteral("KORU"), text, params);
        }, user);
    }
};

TEST_F(VireoLinkScenario, ModeDShowsThePolicyAndItsCancelHandsBackX) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    VireoPlayer claims = vireo();
    claims.registerWindow(QStringLiteral("Claim Handling"));
    claims.ask(QStringLiteral("D"), {{49, "001"}, {4, "P000001201"}, {5, "0"}, {6, "000000"}, {7, "0"}});

    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString();
    x.key("F3");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return gstrAppMode + "/" + gstrPolicyNo.trimmed() + "/" + gstrRefNo.trimmed() + "/" +
                                        gstrVireoMode; }),
              "QS/P000001201/W000120010/D");
    EXPECT_FALSE(Look<bool>([] { return control("frmMain", "cmdEnquiry")->isEnabled(); }));
    shoot("vireo-policy-shown");

    // Leaving an enquiry's general information goes back to the enquiry selection, as any enquiry.
    clickOn("frmGInfoML", "cmdGenLnCancel");
    ASSERT_TRUE(waitForWindow("frmEnquiryPolicySelect")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(claims.waitForTakeOver());
    EXPECT_EQ(claims.element(56), "X");
    EXPECT_TRUE(Look<bool>([] { return gstrVireoMode.isEmpty(); }));
    clickOn("frmEnquiryPolicySelect", "cmdExit");
    EXPECT_TRUE(waitUntil([] { return control("frmMain", "cmdEnquiry")->isEnabled(); })) << boxText().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
