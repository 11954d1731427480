// The rating screen's controls as the worksheet routines reach them.
#include "worksheet/frmNewRate.h"

#include "common/globals.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Checks how worksheet code finds the rating screen and its controls: a living frmNewRate is
// reached through ratingScreen() without being installed, and is no longer found once it is
// destroyed. An installed screen takes precedence over a loaded one. Buttons, tools and menus are
// looked up by name or number and come back null when there is no match, and each tool is expected
// to press its own button once.
TEST(RatingScreenTest, LoadedScreenIsReachedAndToolsMirrorTheirButtons) {
    EXPECT_EQ(ratingScreen(), nullptr);
    gstrSrcSysID = "DJ";
    {
        frmNewRate rate;
        // Cleared once the screen exists, so the DJ found below must have been kept by the screen
        // when it was made.
        gstrSrcSysID.clear();
        RatingScreen* screen = ratingScreen();
        ASSERT_EQ(screen, static_cast<RatingScreen*>(&rate));
        EXPECT_EQ(screen->strTransTypeDurl(), "DJ");
        EXPECT_EQ(screen->lblUnderwStatus()->text(), "PENDING");
        EXPECT_FALSE(screen->picToolTip()->isVisible());
        EXPECT_FALSE(screen->imgFail().isNull());
        EXPECT_EQ(screen->ratingButton("cmdNoSuch"), nullptr);
        // The tools are numbered 1 to 8, so the numbers just outside at either end give null.
        EXPECT_EQ(screen->ratingTool(0), nullptr);
        EXPECT_EQ(screen->ratingTool(9), nullptr);
        ASSERT_NE(screen->ratingMenu("mnuIssueQuote"), nullptr);
        EXPECT_EQ(screen->ratingMenu("mnuQuoteDetails")->text(), "&Quote Details");
        // With a display currency chosen each tool still presses its button once; the screens
        // the buttons open and the boxes they show are answered here.
        forms::ScriptedResponder boxes;
        forms::setModalHandler([](QWidget*) { return 0; });
        gbConvertDispCur = true;
        for (int i = 1; i <= 8; ++i) {
            QPushButton* button = screen->ratingButton(kRatingToolButtons[i]);
            ASSERT_NE(button, nullptr) << i;
            int clicks = 0;
            QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
            // A disabled action or button ignores the trigger, so both are enabled first, whatever
            // state the screen gave them.
            button->setEnabled(true);
            screen->ratingTool(i)->setEnabled(true);
            screen->ratingTool(i)->trigger();
            EXPECT_EQ(clicks, 1) << kRatingToolButtons[i];
        }
        gbConvertDispCur = false;
        forms::setModalHandler({});
    }
    EXPECT_EQ(ratingScreen(), nullptr);
}

TEST(RatingScreenTest, InstalledStandInComesFirst) {
    frmNewRate loaded;
    frmNewRate standIn;
    // Installing returns the screen that was installed before, here none. Installing nullptr hands
    // back the one removed, after which the loaded screen is found again.
    EXPECT_EQ(installRatingScreen(&standIn), nullptr);
    EXPECT_EQ(ratingScreen(), static_cast<RatingScreen*>(&standIn));
    EXPECT_EQ(installRatingScreen(nullptr), static_cast<RatingScreen*>(&standIn));
    EXPECT_EQ(ratingScreen(), static_cast<RatingScreen*>(&loaded));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
