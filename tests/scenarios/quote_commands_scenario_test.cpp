// The underwriter at Save/Quote/Bind for two of the demo office's rated new businesses, each
// resumed, rated and brought there by the Next >> of the worksheet and the premium summary: one
// suspended for later, the other quoted with its days of validity typed into the dialog; and
// a WIP freed from the DBA functions the main menu opens.
#include "tests/scenarios/premium_road.h"

#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/loaded.h"

#include <QDialog>

namespace koru::test {
namespace KORU_FILE_NS {

class QuoteCommandsScenario : public PremiumRoadTest {
protected:
    void TearDown() override {
        OnScreen([] { setRegisterClientServerProcessSeam({}); });
        ScenarioTest::TearDown();
    }
    // Answers the next box, one that is not the box before (which may still be closing).
    QString answerNext(const char* key, const QString& before = {}) {
        if (!before.isEmpty()) waitUntil([&] { return boxText() != before; });
        return answerBox(key);
    }
    // The rating accepts the WIP, as the decision Save/Quote/Bind offers its commands by.
    void openSaveQuoteBind(const QString& wip) { ASSERT_NO_FATAL_FAILURE(toSaveQuoteBind(wip)); }
};

TEST_F(QuoteCommandsScenario, SuspendOneWipAndQuoteAnother) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());

    ASSERT_NO_FATAL_FAILURE(openSaveQuoteBind(QStringLiteral("W900000058")));
    clickOn("frmMLSaveQuoteBind", "cmdSave");
    const QString suspend = answerNext("y");
    EXPECT_EQ(suspend, "Do you want to suspend this policy in work?");
    const QString saved = answerNext("Return", suspend);
    EXPECT_TRUE(saved.endsWith("WIP No : W900000058")) << saved.toStdString();
    EXPECT_TRUE(waitUntil([] { return screen("frmMLSaveQuoteBind") == nullptr; }));
    EXPECT_EQ(Look<QString>([] { return gstrSaveAction; }), "Suspend");
    EXPECT_TRUE(sqlValue("SELECT wip_userid_cd FROM tpolkeyw WHERE wip_no = 'W900000058'").isEmpty());

    ASSERT_NO_FATAL_FAILURE(openSaveQuoteBind(QStringLiteral("W900000059")));
    shoot("save-quote-bind-before-quote");
    clickOn("frmMLSaveQuoteBind", "cmdQuote");
    EXPECT_EQ(answerNext("y"), "Do you want to quote this policy in work?");
    ASSERT_TRUE(waitForWindow("frmCHNQuoteValidityPeriod")) << activeWindow().toStdString();
    // The product's default days are offered; the underwriter gives 15 instead.
    EXPECT_EQ(Look<QString>([] {
                  return control("frmCHNQuoteValidityPeriod", "intValidityPeriod")->property("text").toString();
              }),
              "30");
    clickOn("frmCHNQuoteValidityPeriod", "intValidityPeriod");
    x.key("a", {"Control"});
    x.type("15");
    shoot("quote-validity");
    x.key("Return");
    const QString quoted = answerNext("Return");
    EXPECT_TRUE(quoted.endsWith("WIP No.: W900000059")) << quoted.toStdString();
    EXPECT_TRUE(waitUntil([] { return screen("frmMLSaveQuoteBind") == nullptr; }));
    EXPECT_EQ(Look<QString>([] { return gstrSaveAction; }), "Quote");
    EXPECT_EQ(sqlValue("SELECT validity_days FROM tquotevalidity WHERE wip_no = 'W900000059'"), "15");
    EXPECT_EQ(sqlValue("SELECT quote_status_cd FROM tquotevalidity WHERE wip_no = 'W900000059'"), "N");
    EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolstatw WHERE wip_no = 'W900000059'"), "QN");
    EXPECT_TRUE(sqlValue("SELECT wip_userid_cd FROM tpolkeyw WHERE wip_no = 'W900000059'").isEmpty());
    // The quote's process row, as the server's processes read it.
    EXPECT_EQ(sqlValue("SELECT service_cd || '/' || process_cd FROM tclntsvr WHERE wip_no = 'W900000059'"), "Q/13");
}

TEST_F(QuoteCommandsScenario, ACoverNoteWithItsDaysOfValidity) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(openSaveQuoteBind(QStringLiteral("W900000065")));
    clickOn("frmMLSaveQuoteBind", "cmdCovernote");
    EXPECT_EQ(answerNext("y"), "Do you want to issue a cover note for this policy in work?");
    ASSERT_TRUE(waitForWindow("frmCHNCovNotesValidityPd")) << activeWindow().toStdString();
    // The product's default days; more than 120 are refused and the dialog stays.
    EXPECT_EQ(Look<QString>([] { return control("frmCHNCovNotesValidityPd", "txtNoOfDays")->property("text").toString(); }),
              "14");
    clickOn("frmCHNCovNotesValidityPd", "txtNoOfDays");
    x.key("a", {"Control"});
    x.type("150");
    x.key("Return");
    const QString refused = answerNext("Return");
    EXPECT_EQ(refused, "A cover note is valid for 1 to 120 days.");
    ASSERT_TRUE(waitForWindow("frmCHNCovNotesValidityPd")) << activeWindow().toStdString();
    clickOn("frmCHNCovNotesValidityPd", "txtNoOfDays");
    x.key("a", {"Control"});
    x.type("90");
    shoot("cover-note-validity");
    x.key("Return");
    const QString saved = answerNext("Return", refused);
    EXPECT_TRUE(saved.endsWith("WIP No.: W900000065")) << saved.toStdString();
    // The cover note closes Save/Quote/Bind.
    EXPECT_TRUE(waitUntil([] { return screen("frmMLSaveQuoteBind") == nullptr; }));
    EXPECT_EQ(sqlValue("SELECT validity_days FROM tcvrnotevalidity WHERE wip_no = 'W900000065'"), "90");
    EXPECT_EQ(sqlValue("SELECT trans_cd FROM tqqaddflds_chl WHERE wip_no = 'W900000065'"), "CS");
    EXPECT_EQ(Look<QString>([] { return gstrAppMode; }), "CN");
}

TEST_F(QuoteCommandsScenario, TheDbaFreesAWipByItsNumber) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdAdmin");
    ASSERT_TRUE(waitForWindow("frmDba")) << activeWindow().toStdString();
    clickOn("frmDba", "cmdFreeWip");
    ASSERT_TRUE(waitForWindow("frmWIPMaint")) << activeWindow().toStdString();
    EXPECT_FALSE(Look<bool>([] { return control("frmWIPMaint", "cmdFreeWip")->isEnabled(); }));
    x.type("W900000036");
    shoot("wip-maintenance");
    EXPECT_TRUE(Look<bool>([] { return control("frmWIPMaint", "cmdFreeWip")->isEnabled(); }));
    x.key("f", {"Alt"});
    EXPECT_EQ(answerBox("Return"), "\"W900000036\" - has been released.");
    EXPECT_TRUE(waitUntil([] { return screen("frmWIPMaint") == nullptr; }));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
