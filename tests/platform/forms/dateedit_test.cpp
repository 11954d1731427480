// The date box: its raw digits, the blank mask and typing into it.
#include "platform/forms/dateedit.h"

#include <gtest/gtest.h>

#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(FormsDateEdit, RawDataAndTyping) {
    forms::DateEdit edit;
    edit.setFmtControl(1);
    edit.setFmtSeparator("/");
    edit.setFmtMonth(1);
    edit.setFmtDay(1);
    EXPECT_EQ(edit.BlankMask(), "_/_/____");
    EXPECT_EQ(edit.RawData(), "");
    edit.setText("_/_/____");
    EXPECT_EQ(edit.RawData(), "________");
    edit.setText("1/5/2004");
    EXPECT_EQ(edit.RawData(), "01052004");
    edit.setText("12/31/20__");
    EXPECT_EQ(edit.RawData(), "123120__");
    edit.setRawData("01052004");
    EXPECT_EQ(edit.text(), "1/5/2004");

    // Typing into the blank mask: a width-1 field takes a second digit.
    edit.setText(edit.BlankMask());
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, "12312004");
    EXPECT_EQ(edit.text(), "12/31/2004");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12/31/200_");
    QTest::keyClicks(&edit, "x");  // letters have no place in a date
    EXPECT_EQ(edit.text(), "12/31/200_");

    forms::DateEdit dmy;
    dmy.setFmtControl(2);
    dmy.setFmtSeparator(".");
    dmy.setText(dmy.BlankMask());
    dmy.setCursorPosition(0);
    QTest::keyClicks(&dmy, "5.1.2004");
    EXPECT_EQ(dmy.text(), "05.01.2004");
    EXPECT_EQ(dmy.RawData(), "05012004");

    dmy.setDisplayOnly(true);
    EXPECT_TRUE(dmy.isReadOnly());
    dmy.setText("01.02.2004");
    dmy.setSelStart(3);
    dmy.setSelLength(2);
    EXPECT_EQ(dmy.SelStart(), 3);
    EXPECT_EQ(dmy.SelLength(), 2);
    EXPECT_EQ(dmy.selectedText(), "02");
}

// What a user types, with or without separators, ends as the text the layout shows: two-digit
// fields padded, one-digit fields without a leading zero.
TEST(FormsDateEdit, TypedDatesEndInTheLayoutsForm) {
    struct Case {
        int order, monthWidth, dayWidth;
        const char* keys;
        const char* text;
    } cases[] = {
        {1, 2, 2, "12/05/2026", "12/05/2026"},  // the separator after a full field is not a skip
        {1, 2, 2, "12052026", "12/05/2026"},
        {1, 2, 2, "1/5/2026", "01/05/2026"},
        {1, 2, 2, "01/15/2023", "01/15/2023"},
        {2, 2, 2, "31/12/2024", "31/12/2024"},
        {3, 2, 2, "2024/02/29", "2024/02/29"},
        {3, 2, 2, "2024/2/09", "2024/02/09"},
        {1, 1, 1, "12/5/2026", "12/5/2026"},
        {1, 1, 1, "01052026", "1/5/2026"},  // no leading zero in a one-digit field
        {1, 1, 1, "01/05/2026", "1/5/2026"},
        {1, 1, 1, "10/10/2026", "10/10/2026"},
        {1, 1, 1, "1/15/2023", "1/15/2023"},
        {3, 1, 1, "2024/01/09", "2024/1/9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        forms::DateEdit edit;
        edit.setFmtControl(c.order);
        edit.setFmtSeparator("/");
        edit.setFmtMonth(c.monthWidth);
        edit.setFmtDay(c.dayWidth);
        edit.setText(edit.BlankMask());
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, c.keys);
        EXPECT_EQ(edit.text(), c.text);
    }
}

}  // namespace
}  // namespace koru::test
