/*
 * Runs the text helpers on fixed inputs and compares their results. Rounding, field lookup,
 * sorting and the high-character check work on plain values and need no fixture. Column alignment
 * measures text in a list's font and can raise a message box, so it runs on the locale fixture and
 * reads the boxes recorded there. The sorting and alignment cases both pass SortItem vectors whose
 * last element is a spare, not a row.
 */
#include "common/text/textutil.h"

#include "tests/support/locale_fixture.h"
#include "tests/worksheet/money.h"

#include <QFontMetrics>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(TextUtil, RoundToDecimals) {
    EXPECT_DOUBLE_EQ(RoundToDecimals(12.3456, 2).toDouble(), 12.35);
    EXPECT_DOUBLE_EQ(RoundToDecimals(-2.456, 2).toDouble(), -2.46);
    EXPECT_DOUBLE_EQ(RoundToDecimals(QString("12.3456"), QString("1")).toDouble(), 12.3);
    EXPECT_DOUBLE_EQ(RoundToDecimals(2.125, 2).toDouble(), 2.12);  // a half goes to the even one
    EXPECT_DOUBLE_EQ(RoundToDecimals(2.375, 2).toDouble(), 2.38);
    // Text that is no number, or a digit count that is none, gives the first argument back
    // unchanged.
    EXPECT_EQ(RoundToDecimals(QString("abc"), 2), QVariant(QString("abc")));
    EXPECT_EQ(RoundToDecimals(12.5, QString("x")), QVariant(12.5));
    // Amounts past the 32-bit range keep their integer part.
    EXPECT_DOUBLE_EQ(RoundToDecimals(12345678901.236, 2).toDouble(), 12345678901.24);
    EXPECT_DOUBLE_EQ(RoundToDecimals(-3000000000.125, 1).toDouble(), -3000000000.1);
    // An amount rounds exactly: 2.675 and -2.675 are halves, not the doubles just below them.
    const auto rounded = [](const char* amount, int digits) {
        return RoundToDecimals(QVariant::fromValue(Money(amount)), digits).value<Currency>();
    };
    EXPECT_EQ(rounded("2.675", 2), Money("2.68"));
    EXPECT_EQ(rounded("-2.675", 2), Money("-2.68"));
    EXPECT_EQ(rounded("2.665", 2), Money("2.66"));
    // The value lies 3 ten-thousandths below the largest amount. Rounding by adding half a unit,
    // 0.0005, would pass that limit before the last digit is cut off.
    EXPECT_EQ(rounded("922337203685477.5804", 3), Money("922337203685477.58"));
}

TEST(TextUtil, FindNthCharAndDelimitedFields) {
    const QString line = "a\tb\tc";
    // The 9 is the character code of the tab. Positions count from 1, so the tab at index 1 is
    // reported as 2, which leaves 0 free to mean not found.
    EXPECT_EQ(FindNthChar(line, 1, 9), 2);
    EXPECT_EQ(FindNthChar(line, 2, 9), 4);
    EXPECT_EQ(FindNthChar(line, 3, 9), 0);
    EXPECT_EQ(FindNthChar(line, 5, 9), 0);
}

TEST(TextUtil, DelimitedFieldsCountFromOneAndRepeatTheLast) {
    const struct {
        const char* text;
        int field;
        const char* expected;
    } cases[] = {
        {"A\tB\tC", 1, "A"}, {"A\tB\tC", 2, "B"},  {"A\tB\tC", 3, "C"},    {"A\tB\tC", 4, "C"},
        {"A\tB\tC", 0, ""},  {"A\tB\tC", -3, ""},  {"A\t\tC", 2, ""},      {"A\t\tC", 3, "C"},
        {"A\tB\t", 3, ""},   {"A\tB\t", 5, ""},    {"", 1, ""},             {"", 4, ""},
        {"ABC", 1, "ABC"},    {"ABC", 9, "ABC"},    {" A \tB", 1, " A "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " field " + std::to_string(c.field));
        EXPECT_EQ(GetDelimitedField(QString::fromLatin1(c.text), c.field, "\t"), QString::fromLatin1(c.expected));
    }
}

TEST(TextUtil, SortItemArrayMovesIndexesAlong) {
    QVector<SortItem> one{{"z", 0}};
    SortItemArray(0, 0, one);
    EXPECT_EQ(one[0].Text, "z");

    QVector<SortItem> items{{"b", 0}, {"a", 1}, {"c", 2}, {"", 3}};  // last one is the spare
    // Both bounds are inclusive. The spare's empty text would sort to the front if the range
    // reached it, so its index 3 staying last shows that it was left alone.
    SortItemArray(0, 2, items);
    EXPECT_EQ(items[0].Text, "a");
    EXPECT_EQ(items[0].Index, 1);
    EXPECT_EQ(items[1].Text, "b");
    EXPECT_EQ(items[1].Index, 0);
    EXPECT_EQ(items[2].Text, "c");
    EXPECT_EQ(items[3].Index, 3);
}

TEST(TextUtil, StartsWithHighChar) {
    EXPECT_FALSE(StartsWithHighChar("   "));
    EXPECT_FALSE(StartsWithHighChar(""));
    EXPECT_TRUE(StartsWithHighChar(QString(QChar(193)) + "lvarez"));
    EXPECT_FALSE(StartsWithHighChar("Alvarez"));
    // The code of this character is far above 193 and still does not count, so a test for a lower
    // limit alone would fail here.
    EXPECT_FALSE(StartsWithHighChar(QString::fromUtf8("\xe5\xbc\xa0\xe4\xb8\x89")));  // CJK
}

using AlignTest = LocaleTest;

TEST_F(AlignTest, ColumnsLineUpInTheListFont) {
    QListWidget list;
    QVector<SortItem> items{{"ab\tx", 0}, {"abcdefghij\ty", 1}, {"", 2}};
    AlignListColumns(&list, items, 9);
    // Padding is made of whole spaces, so the short column can end up slightly wider than the
    // longest one; hence at least as wide, not equal.
    const QFontMetrics fm(list.font());
    const double w0 = fm.horizontalAdvance(items[0].Text.left(items[0].Text.indexOf('\t')));
    const double w1 = fm.horizontalAdvance(items[1].Text.left(items[1].Text.indexOf('\t')));
    EXPECT_TRUE(items[0].Text.startsWith("ab "));
    EXPECT_TRUE(items[0].Text.endsWith("\tx"));
    EXPECT_GE(w0, w1);
    EXPECT_EQ(items[1].Text, "abcdefghij\ty");
    EXPECT_TRUE(boxes->boxes().isEmpty());

    // One row without a tab stops the alignment with a box, and the rows keep their text. The
    // empty spare does not count as such a row.
    QVector<SortItem> uneven{{"a\tb", 0}, {"c\td", 1}, {"no tab", 2}, {"", 3}};
    AlignListColumns(&list, uneven, 9);
    EXPECT_EQ(boxes->texts(), QStringList{"<1377>"});
    EXPECT_EQ(uneven[0].Text, "a\tb");
}

}  // namespace
}  // namespace koru::test
