// Which of the rate and premium cells a worksheet row asks for, shown by their colours.
#include "common/services/rateprem.h"
#include "platform/forms/grid.h"

#include <gtest/gtest.h>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(SvcRatePremium, DecisionTable) {
    struct Case { const char* rate; const char* premium; qint16 column; bool answer; bool rateYellow; };
    const Case cases[] = {
        {"0", "0", 7, true, true},    {"0", "0", 9, true, false},   {"1.5", "0", 9, false, true},
        {"1.5", "0", 7, true, true},  {"0", "250", 7, false, false}, {"0", "250", 9, true, false},
        {"", " 12abc", 7, false, false},
    };
    // The worksheet's spread: a heading row and column, the second display line below the first.
    const auto spread = [](const char* rate, const char* premium) {
        auto grid = std::make_unique<forms::Grid>();
        grid->setGridStyle(forms::Grid::Spreadsheet);
        grid->setRows(4);
        grid->setCols(11);
        grid->setTextMatrix(1, 7, QStringLiteral("9"));
        grid->setTextMatrix(2, 7, QString::fromLatin1(rate));
        grid->setTextMatrix(2, 9, QString::fromLatin1(premium));
        return grid;
    };
    constexpr qint32 yellow = 0x00FFFF, white = 0xFFFFFF;
    for (const Case& c : cases) {
        const auto grid = spread(c.rate, c.premium);
        EXPECT_EQ(ToggleAmountColumnHighlight(1, c.column, "", grid.get(), !c.answer, "c"), c.answer)
            << c.rate << "/" << c.premium << " col " << c.column;
        EXPECT_EQ(grid->CellBackColor(2, 7), c.rateYellow ? yellow : white);
        EXPECT_EQ(grid->CellBackColor(2, 9), c.rateYellow ? white : yellow);
        // The opened cell is the line's own, never the line below or the column beside it.
        EXPECT_EQ(grid->ActiveRow(), 2);
        EXPECT_EQ(grid->ActiveCol(), c.column);
        EXPECT_EQ(grid->CellBackColor(3, 7), -1);
        EXPECT_EQ(grid->CellBackColor(1, 7), -1);
    }
    // Risk rows and rows with a permission code keep the caller's verdict and their colours.
    const auto grid = spread("1", "");
    EXPECT_FALSE(ToggleAmountColumnHighlight(1, 7, "", grid.get(), false, "R"));
    EXPECT_TRUE(ToggleAmountColumnHighlight(1, 9, "M", grid.get(), true, "C"));
    EXPECT_EQ(grid->CellBackColor(2, 7), -1);
}

}  // namespace
}  // namespace koru::test
