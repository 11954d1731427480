// The column list's drop-down: each column as wide as its longest field, whatever the setting
// says, and its load on DropDown measured too.
#include "platform/forms/columncombo.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>

namespace koru::test {
namespace KORU_FILE_NS {

using forms::ColumnCombo;
using forms::DropDownCombo;

TEST(ColumnComboTest, ColumnsAreWideEnoughForTheirLongestFieldOnceDroppedDown) {
    ColumnCombo combo;
    combo.setColumnSetting("25;6;5;0");
    combo.addItem("Property All Risks\t01/01/2020\tPRP01\thidden");
    // What the drop-down's own load adds is measured as well.
    QObject::connect(&combo, &DropDownCombo::DropDown, &combo,
                     [&] { combo.addItem("Public and Products Liability\t07/01/2021\tLIA01\thidden"); });
    combo.show();
    combo.showPopup();
    const QFontMetrics m = combo.view()->fontMetrics();
    const QList<int> px = combo.ColumnPixels();
    ASSERT_EQ(px.size(), 4);
    EXPECT_GT(px[0], m.horizontalAdvance("Public and Products Liability"));
    EXPECT_GT(px[1], m.horizontalAdvance("07/01/2021"));
    EXPECT_GT(px[2], m.horizontalAdvance("PRP01"));
    EXPECT_EQ(px[3], 0) << "a hidden column stays hidden";
    EXPECT_EQ(combo.count(), 2);
    combo.hidePopup();
}

}  // namespace
}  // namespace koru::test
