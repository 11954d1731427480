#include "common/ui/progress.h"

#include "common/dialogs/frmProgress.h"
#include "platform/forms/loaded.h"
#include "tests/support/locale_fixture.h"

#include <QApplication>
#include <QDialog>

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

// The window stays on top of every other: while a box or another modal window is up it steps
// aside, so that it never covers what waits for the user, and comes back once that is answered.
TEST_F(ProgressTest, AModalWindowShownMeanwhileHidesItUntilItIsGone) {
    ShowProgress();
    frmProgress* w = progressWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());

    QDialog box;
    box.setModal(true);
    box.show();
    EXPECT_FALSE(w->isVisible()) << "the box is not covered";
    SetProgressCaption(QStringLiteral("Rating"));
    ShowProgress();  // a step that shows it again while the box waits
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->panInfo->text(), "Rating");

    // A window that is not modal, shown meanwhile, changes nothing.
    QWidget other;
    other.show();
    box.hide();
    EXPECT_TRUE(w->isVisible()) << "back once the box is answered";
    other.hide();
    EXPECT_TRUE(w->isVisible());

    // Closed while a box is up: it stays closed after it.
    box.show();
    CloseProgress();
    box.hide();
    EXPECT_FALSE(forms::isLoaded("frmProgress"));
    QApplication::processEvents();

    // Hidden by its caller while a box is up: not shown again after it.
    ShowProgress();
    w = progressWindow();
    box.show();
    w->hide();
    box.hide();
    EXPECT_FALSE(w->isVisible());
    CloseProgress();
    QApplication::processEvents();
}

}  // namespace
}  // namespace koru::test
