// The key-press handler of a control: the key changed or discarded before the control sees it.
#include "platform/forms/keypress.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVector>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(FormsKeyPress, HandlerChangesOrDiscardsTheKey) {
    QLineEdit edit;
    QVector<qint16> seen;
    forms::onKeyPress(&edit, [&seen](qint16& key) {
        seen << key;
        if (key >= 'a' && key <= 'z') key = qint16(key - 32);  // upper case
        if (key == '9') key = 0;                                // refused
    });
    QTest::keyClicks(&edit, "ab9C");
    EXPECT_EQ(edit.text(), "ABC");
    EXPECT_EQ(seen, (QVector<qint16>{'a', 'b', '9', 'C'}));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(seen.last(), 8);
    EXPECT_EQ(edit.text(), "AB");
    forms::SendKeyAscii(&edit, 'z');
    EXPECT_EQ(edit.text(), "ABZ");
}

}  // namespace
}  // namespace koru::test
