// The policy maintenance chooser from the main menu: its buttons follow the user's rights, Mid
// Term Change of Producer starts the one-time selection and stays, Cancel Rewrite starts the
// cancel/rewrite selection and closes; the menu item asks for its own right.
#include "common/globals.h"
#include "platform/forms/loaded.h"
#include "shell/frmPolMaint.h"
#include "shell/rights.h"
#include "tests/shell/menu_fixture.h"

#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

class PolMaintTest : public MenuTest {
protected:
    void TearDown() override {
        // Either screen may still be open when a test ends or fails early, so both are unloaded
        // while the shell still exists, before the base class takes it down.
        for (const char* name : {"frmPolMaint", "frmPolicySelect"})
            if (QWidget* w = forms::loadedScreen(QLatin1String(name))) forms::Unload(w);
        gbOneTimeEndt = gbCancelRewrite = gbSelectPolicyMode = false;
        MenuTest::TearDown();
    }
    // Looks the form up on each call and gives null once it is unloaded, so tests can use it to
    // see whether the chooser is still open.
    frmPolMaint* chooser() { return qobject_cast<frmPolMaint*>(forms::loadedScreen(QStringLiteral("frmPolMaint"))); }
    // An assertion that fails here leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void openChooser() {
        QTest::mouseClick(button("cmdPolicyMaint"), Qt::LeftButton);
        ASSERT_NE(chooser(), nullptr) << allBoxes().toStdString();
    }
};

TEST_F(PolMaintTest, TheButtonsFollowTheRights) {
    ASSERT_NO_FATAL_FAILURE(start({}));
    EXPECT_FALSE(button("cmdPolicyMaint")->isEnabled());
    const struct {
        QStringList rights;
        // Either right enables the command, but "DBA" takes it away again, even from a user who
        // also holds "MTCOP".
        bool command, mtcop, rewrite;
    } cases[] = {{{"MTCOP"}, true, true, false},
                 {{"CancelRewrite"}, true, false, true},
                 {{"MTCOP", "CancelRewrite"}, true, true, true},
                 {{"DBA", "MTCOP"}, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rights.join(",").toStdString());
        // Takes back what earlier cases granted, since grants add up in the table.
        for (const char* item : {"MTCOP", "CancelRewrite", "DBA"}) revoke(QLatin1String(item));
        grant(c.rights);
        // A chooser left from the case before would show that case's rights, so a new one has to
        // be opened.
        if (chooser()) forms::Unload(chooser());
        RefreshMainMenuRights();
        EXPECT_EQ(button("cmdPolicyMaint")->isEnabled(), c.command);
        EXPECT_EQ(action("mnuPolicyMaint")->isEnabled(), c.command);
        // Without the command there is no chooser to open, so the last two values of the "DBA" row
        // are not checked.
        if (!c.command) continue;
        ASSERT_NO_FATAL_FAILURE(openChooser());
        EXPECT_TRUE(chooser()->isVisible());
        EXPECT_EQ(chooser()->cmdMTCOP->isEnabled(), c.mtcop);
        EXPECT_EQ(chooser()->cmdCancRewrite->isEnabled(), c.rewrite);
    }
}

TEST_F(PolMaintTest, EachButtonStartsItsSelection) {
    ASSERT_NO_FATAL_FAILURE(start({"MTCOP", "CancelRewrite"}));
    ASSERT_NO_FATAL_FAILURE(openChooser());
    QTest::mouseClick(chooser()->cmdMTCOP, Qt::LeftButton);
    EXPECT_TRUE(gbOneTimeEndt && gbSelectPolicyMode);
    EXPECT_EQ(gstrAppMode, "ES");
    EXPECT_TRUE(forms::isLoaded(QStringLiteral("frmPolicySelect")));
    EXPECT_NE(chooser(), nullptr);  // the selection closes it when it is done
    forms::Unload(forms::loadedScreen(QStringLiteral("frmPolicySelect")));
    // Cleared by hand, so that the check after the second button shows that Cancel Rewrite does
    // not set it.
    gbOneTimeEndt = false;

    QTest::mouseClick(chooser()->cmdCancRewrite, Qt::LeftButton);
    EXPECT_TRUE(gbCancelRewrite && gbSelectPolicyMode);
    EXPECT_FALSE(gbOneTimeEndt);
    EXPECT_EQ(gstrAppMode, "CS");
    EXPECT_TRUE(forms::isLoaded(QStringLiteral("frmPolicySelect")));
    EXPECT_EQ(chooser(), nullptr);
}

// The menu item is on with either right; only MTCOP starts the change of producer.
TEST_F(PolMaintTest, TheMenuItemAsksForItsRight) {
    ASSERT_NO_FATAL_FAILURE(start({"CancelRewrite"}));
    giSqlConn = giDBConn;
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        // Granted without a reload before the trigger, so the second pass succeeds only if the
        // right is read from the table at the moment of the click.
        if (held) grant({"MTCOP"});
        gbOneTimeEndt = false;
        ASSERT_TRUE(action("mnuPolicyMaint")->isEnabled());
        action("mnuPolicyMaint")->trigger();
        EXPECT_EQ(gbOneTimeEndt, held);
        EXPECT_EQ(forms::isLoaded(QStringLiteral("frmPolicySelect")), held);
        if (QWidget* w = forms::loadedScreen(QStringLiteral("frmPolicySelect"))) forms::Unload(w);
        RefreshMainMenuRights();
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
