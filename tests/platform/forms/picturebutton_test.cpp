// The picture button: its click runs as the mouse button goes down, once, and it takes no focus,
// so an edit it accepts is still in its editor.
#include "platform/forms/picturebutton.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(PictureButton, ClickRunsOnMouseDownOnceAndKeepsTheFocus) {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* editor = new QLineEdit(&host);
    auto* button = new forms::PictureButton(&host);
    layout->addWidget(editor);
    layout->addWidget(button);
    host.show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // A click never takes the focus from the editor.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);

    // Disabled: nothing runs.
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
