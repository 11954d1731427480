// GotFocus and LostFocus of plain controls: raised when the keyboard moves between controls,
// not while a list drops down or while a guard keeps the focus moves quiet.
#include "platform/forms/control_events.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace koru::test {
namespace KORU_FILE_NS {

struct FocusWindow {
    QWidget window;
    QComboBox* list = new QComboBox;
    QLineEdit* box = new QLineEdit;
    int listGot = 0, listLost = 0;

    FocusWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(box);
        list->addItems({"PRP01", "LIA01"});
        forms::onGotFocus(list, [this] { ++listGot; });
        forms::onLostFocus(list, [this] { ++listLost; });
        window.show();
        window.activateWindow();
    }
};

TEST(ControlFocusEvents, ADroppedDownListStaysTheActiveControl) {
    FocusWindow w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.list->setFocus();
    EXPECT_EQ(w.listGot, 1);
    w.list->showPopup();
    QCoreApplication::processEvents();
    w.list->hidePopup();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.listLost, 0) << "the drop-down is part of the list";
    EXPECT_EQ(w.listGot, 1);
    // Leaving it for another control is a real LostFocus.
    w.box->setFocus();
    EXPECT_EQ(w.listLost, 1);
}

TEST(ControlFocusEvents, QuietFocusMovesRaiseNothing) {
    FocusWindow w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.list->setFocus();
    {
        forms::QuietFocus quiet;
        w.box->setFocus();
        w.list->setFocus();
    }
    EXPECT_EQ(w.listGot, 1);
    EXPECT_EQ(w.listLost, 0);
    w.box->setFocus();
    EXPECT_EQ(w.listLost, 1);
}

}  // namespace
}  // namespace koru::test
