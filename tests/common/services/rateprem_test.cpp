// Which of the rate and premium cells a worksheet row asks for, shown by their colours.
#include "common/services/rateprem.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(SvcRatePremium, DecisionTable) {
    struct Case { const char* rate; const char* premium; qint16 column; bool answer; bool rateYellow; };
    const Case cases[] = {
        {"0", "0", 7, true, true},    {"0", "0", 9, true, false},   {"1.5", "0", 9, false, true},
        {"1.5", "0", 7, true, true},  {"0", "250", 7, false, false}, {"0", "250", 9, true, false},
        {"", " 12abc", 7, false, false},
    };
    for (const Case& c : cases) {
        QTableWidget grid(3, 10);
        grid.setItem(1, 7, new QTableWidgetItem(c.rate));
        grid.setItem(1, 9, new QTableWidgetItem(c.premium));
        EXPECT_EQ(ToggleAmountColumnHighlight(0, c.column, "", &grid, !c.answer, "c"), c.answer)
            << c.rate << "/" << c.premium << " col " << c.column;
        const QColor yellow(255, 255, 0), white(255, 255, 255);
        EXPECT_EQ(grid.item(1, 7)->background().color(), c.rateYellow ? yellow : white);
        EXPECT_EQ(grid.item(1, 9)->background().color(), c.rateYellow ? white : yellow);
    }
    // Risk rows and rows with a permission code keep the caller's verdict and their colours.
    QTableWidget grid(3, 10);
    grid.setItem(1, 7, new QTableWidgetItem("1"));
    EXPECT_FALSE(ToggleAmountColumnHighlight(0, 7, "", &grid, false, "R"));
    EXPECT_TRUE(ToggleAmountColumnHighlight(0, 9, "M", &grid, true, "C"));
    EXPECT_EQ(grid.item(1, 7)->background().style(), Qt::NoBrush);
}

}  // namespace
}  // namespace koru::test
