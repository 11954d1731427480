#include "common/ui/progress.h"

#include "common/dialogs/frmProgress.h"
#include "platform/forms/loaded.h"
#include "tests/support/locale_fixture.h"

#include <QApplication>

namespace koru::test {
namespace KORU_FILE_NS {

using ProgressTest = LocaleTest;

frmProgress* progressWindow() { return qobject_cast<frmProgress*>(forms::loadedScreen("frmProgress")); }

int progressWindows() {
    int n = 0;
    for (QWidget* w : forms::loadedScreens()) n += qobject_cast<frmProgress*>(w) != nullptr;
    return n;
}

TEST_F(ProgressTest, TextAndPercentMayComeBeforeTheWindowShows) {
    SetProgressCaption(QStringLiteral("Saving Location Warehouse"));
    SetProgressPercent(40);
    frmProgress* w = progressWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible()) << "loaded hidden";
    ShowProgress();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->panInfo->text(), "Saving Location Warehouse");
    EXPECT_EQ(w->panProgress->value(), 40);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w->isModal());

    // Shown again: still the one window, its text and bar as they were.
    ShowProgress();
    EXPECT_EQ(progressWindows(), 1);
    EXPECT_EQ(progressWindow(), w);
    EXPECT_EQ(w->panInfo->text(), "Saving Location Warehouse");
    SetProgressPercent(0);
    EXPECT_EQ(w->panProgress->value(), 0);

    CloseProgress();
    EXPECT_FALSE(forms::isLoaded("frmProgress"));
    CloseProgress();  // closing twice, or with nothing shown, is harmless
    EXPECT_FALSE(forms::isLoaded("frmProgress"));

    // A new load starts from the design.
    ShowProgress();
    EXPECT_NE(progressWindow()->panInfo->text(), "Saving Location Warehouse");
    CloseProgress();
    QApplication::processEvents();
}

}  // namespace
}  // namespace koru::test
