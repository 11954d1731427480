/*
 * Checks an outline control whose entries are addressed by one running index, counted from 0 in
 * drawing order over all levels. The first test builds a small tree through AddItem, reads it back
 * by index, and then removes a branch and clears the rest. The second shows the control and drives
 * it with simulated mouse and key input, with signal spies recording what it reports. Indexes
 * shift whenever an entry is added or removed above, so each step relies on the tree left by the
 * one before.
 */
#include "platform/forms/outline.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

using forms::Outline;

// Entries are addressed in drawing order, sub-entries right beneath their entry.
TEST(Outline, SubEntriesLandBeneathTheirEntryInListOrder) {
    Outline o;
    EXPECT_EQ(o.AddItem("A"), 0);
    EXPECT_EQ(o.AddItem("B"), 1);
    EXPECT_EQ(o.AddItem("A1", 0), 1);
    EXPECT_EQ(o.AddItem("A2", 0), 2);
    // The parent is given by its index at the time of the call: A2 stands at 2, so its child lands
    // at 3 and pushes B from 3 to 4.
    EXPECT_EQ(o.AddItem("A2a", 2), 3);
    ASSERT_EQ(o.ListCount(), 5);
    const char* texts[] = {"A", "A1", "A2", "A2a", "B"};
    const int indents[] = {1, 2, 2, 3, 1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(o.List(i), texts[i]);
        EXPECT_EQ(o.Indent(i), indents[i]);
    }
    EXPECT_TRUE(o.HasSubItems(0));
    EXPECT_FALSE(o.HasSubItems(4));
    // An index outside the list, on either side, gives an empty text or indent 0 instead of
    // failing.
    EXPECT_EQ(o.List(9), "");
    EXPECT_EQ(o.Indent(-1), 0);

    o.setPictureType(3, Outline::PictureLeaf);
    EXPECT_EQ(o.PictureType(3), Outline::PictureLeaf);
    EXPECT_EQ(o.PictureType(0), Outline::PictureClosed);
    o.setExpanded(0, true);
    EXPECT_TRUE(o.Expanded(0));
    o.setListIndex(2);
    EXPECT_EQ(o.ListIndex(), 2);

    // Removing an entry takes its sub-entries with it.
    o.RemoveItem(2);
    // Of five entries A2 and A2a are gone, which leaves A, A1 and B, so B moves from 4 up to 2.
    EXPECT_EQ(o.ListCount(), 3);
    EXPECT_EQ(o.List(2), "B");
    o.Clear();
    EXPECT_EQ(o.ListCount(), 0);
    EXPECT_EQ(o.ListIndex(), -1);
}

// A double-click on the picture is the picture's event, on the text the entry's; showing and
// hiding sub-entries and released keys are told too.
TEST(Outline, PictureDoubleClickExpandCollapseAndKeyUp) {
    Outline o;
    o.AddItem("Parent entry with a long text");
    o.AddItem("Child", 0);
    o.resize(400, 200);
    o.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
    QSignalSpy picture(&o, &Outline::PictureDblClick), dbl(&o, &Outline::DblClick);
    QSignalSpy expand(&o, &Outline::Expand), collapse(&o, &Outline::Collapse), keyUp(&o, &Outline::KeyUp);
    const QRect cell = o.visualItemRect(o.topLevelItem(0));
    // The horizontal offset decides the target: 120 pixels into the cell is on the text, which is
    // long enough to reach there, while 4 pixels is on the picture.
    const QPoint text(cell.left() + 120, cell.center().y());
    QTest::mouseClick(o.viewport(), Qt::LeftButton, {}, text);  // a double-click begins with a click
    QTest::mouseDClick(o.viewport(), Qt::LeftButton, {}, text);
    EXPECT_EQ(dbl.size(), 1);
    EXPECT_TRUE(picture.isEmpty());
    QTest::mouseDClick(o.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 4, cell.center().y()));
    ASSERT_EQ(picture.size(), 1);
    EXPECT_EQ(picture[0][0].toInt(), 0);
    EXPECT_EQ(o.ListIndex(), 0);

    // Closes the entry first and empties both spies, so that the counts below come from exactly
    // one opening and one closing, whatever the clicks did.
    o.setExpanded(0, false);
    expand.clear();
    collapse.clear();
    o.setExpanded(0, true);
    o.setExpanded(0, false);
    ASSERT_EQ(expand.size(), 1);
    ASSERT_EQ(collapse.size(), 1);
    EXPECT_EQ(collapse[0][0].toInt(), 0);

    o.setFocus();
    QTest::keyClick(&o, Qt::Key_Delete);
    QTest::keyClick(&o, Qt::Key_Insert, Qt::ShiftModifier);
    QList<QPair<int, int>> released;
    // Each release carries the key code and the shift state. The pairs are searched for, not
    // compared as a whole list, because the release of Shift itself may be reported too.
    for (const auto& k : keyUp) released << qMakePair(k[0].toInt(), k[1].toInt());
    EXPECT_TRUE(released.contains(qMakePair(46, 0)));
    EXPECT_TRUE(released.contains(qMakePair(45, 1)));
}

}  // namespace
}  // namespace koru::test
