// The hour glass: the active window disabled and the wait pointer while it lives.
#include "common/ui/hourglass.h"

#include "platform/forms/control_events.h"
#include "platform/forms/pointer.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Shows a window, waits until it is active and builds a clsHourGlass in an inner block, so that
// its effect can be checked both during its life and after its destructor. The guard is given no
// window and takes the active one, which is why showing, activating and waiting come first. While
// it lives, setEnabled hands window, pointer and focus back early or takes them again.
TEST(HourGlass, DisablesTheActiveWindowWhileItLives) {
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    {
        clsHourGlass guard;
        EXPECT_EQ(forms::MousePointer(), forms::vbHourglass);
        EXPECT_FALSE(window.isEnabled());
        EXPECT_FALSE(guard.Enabled());
        guard.setEnabled(true);
        EXPECT_TRUE(window.isEnabled());
        EXPECT_EQ(forms::MousePointer(), forms::vbDefault);
        // Repeated calls must not be counted: after two times true, the single false below has to
        // disable the window again.
        guard.setEnabled(true);
        EXPECT_TRUE(window.isEnabled());
        guard.setEnabled(false);
        EXPECT_FALSE(window.isEnabled());
        EXPECT_EQ(forms::MousePointer(), forms::vbHourglass);
    }
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(forms::MousePointer(), forms::vbDefault);
}

TEST(HourGlass, LeavesAnAlreadyDisabledWindowAlone) {
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The guard has to put back the state it found. Enabling the window regardless at its end
    // would open one that its owner had locked.
    window.setEnabled(false);
    { clsHourGlass guard; }
    EXPECT_FALSE(window.isEnabled());
    EXPECT_EQ(forms::MousePointer(), forms::vbDefault);
}

TEST(HourGlass, TheControlWithTheFocusHasItAgainAfterwards) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    second->setFocus();
    // The old runtime raised no leaving or coming back for a window disabled around the work.
    int gotFocus = 0, lostFocus = 0;
    forms::onGotFocus(second, [&] { ++gotFocus; });
    forms::onLostFocus(second, [&] { ++lostFocus; });
    {
        clsHourGlass guard;
        // Qt takes the focus from a child of a window that is disabled, so the guard must remember
        // the control and give the focus back.
        EXPECT_FALSE(second->hasFocus());
        guard.setEnabled(true);
        EXPECT_TRUE(second->hasFocus()) << "handed back early";
        guard.setEnabled(false);
    }
    EXPECT_TRUE(second->hasFocus());
    // The focus left and came back twice in the block above, so events let through would show here
    // as 2.
    EXPECT_EQ(gotFocus, 0);
    EXPECT_EQ(lostFocus, 0);
    // A control gone meanwhile leaves the focus where the window puts it.
    {
        clsHourGlass guard;
        second->hide();
    }
    EXPECT_FALSE(second->hasFocus());
}

}  // namespace
}  // namespace koru::test
