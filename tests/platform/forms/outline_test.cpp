#include "platform/forms/outline.h"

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
    EXPECT_EQ(o.ListCount(), 3);
    EXPECT_EQ(o.List(2), "B");
    o.Clear();
    EXPECT_EQ(o.ListCount(), 0);
    EXPECT_EQ(o.ListIndex(), -1);
}

}  // namespace
}  // namespace koru::test
