/*
 * Tests how an open query result becomes the policy list or the WIP list of the selection grid. A
 * layout call first sets the columns and headings; a fill then reads the open result, formats the
 * cells and adapts the grid's height and scroll bars. The policy fill appends after the number of
 * rows held in the global giPolSelectRowCount, while the WIP fill starts its list over and leaves
 * that counter alone. Because the counter outlives a screen, tests that begin another policy list
 * set it back to 0 first.
 */
#include "policy/selection/result_grids.h"

#include "common/globals.h"
#include "common/text/dates.h"
#include "tests/policy/selection/policy_fixture.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

class ResultGridTest : public PolicySession {
protected:
    void fillPolicy(SelectScreen& screen, const QVector<QStringList>& rows) {
        StandInProcedure search("koru_test_policy_rows", rows);
        openResult("koru_test_policy_rows");
        FillPolicySelectGrid(screen);
    }
    void fillWip(SelectScreen& screen, const QVector<QStringList>& rows) {
        StandInProcedure search("koru_test_wip_rows", rows);
        openResult("koru_test_wip_rows");
        FillWipSelectGrid(screen);
    }
    static QVector<QStringList> numberedPolicies(int n) {
        QVector<QStringList> rows;
        for (int i = 1; i <= n; ++i) rows << policyRow({{1, "P" + QString::number(i)}});
        return rows;
    }
};

TEST_F(ResultGridTest, LayoutsByModeAndTransactionType) {
    ASSERT_TRUE(SendCommand("insert into tlabel (label_id, language_id, label_text) values (990101, 1, 'Reason')"));
    // The same label has a text in languages 1 and 7, so the heading "REASON-2" shows that
    // gstrLanguageID picked it.
    ASSERT_TRUE(SendCommand("insert into tlabel (label_id, language_id, label_text) values (990101, 7, 'REASON-2')"));
    gstrLanguageID = "7";  // a language with no other caption of its own
    // "QS" has an extra "Premium" column at 12, which moves the reason to 13 and the last column
    // from 21 to 22. "QS " with a trailing blank must get the same layout as "QS".
    const struct {
        const char* type;
        int cols, reason, producerType;
        const char* atTwelve;
    } cases[] = {{"QS", 22, 13, 22, "Premium"}, {"ES", 21, 12, 21, "REASON-2"}, {"QS ", 22, 13, 22, "Premium"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        gstrAppMode = c.type;
        SelectScreen screen;
        screen.grid.setMaxRows(2);
        screen.grid.setTextMatrix(1, 1, "kept");
        SetPolicyGridLayout(screen);
        forms::Grid& g = screen.grid;
        EXPECT_EQ(g.MaxCols(), c.cols);
        EXPECT_EQ(g.TextMatrix(0, 0), "Policy No.");
        EXPECT_EQ(g.TextMatrix(0, 12), c.atTwelve);
        EXPECT_EQ(g.TextMatrix(0, c.reason), "REASON-2");
        EXPECT_EQ(g.TextMatrix(0, c.producerType), "Producer Type");
        EXPECT_EQ(g.TextMatrix(0, c.reason + 1), "Manual Endt No");
        // A sample's width and room for the cell's margins, so the sample shows whole.
        for (const auto& [col, sample] : {std::pair{0, "888888888888"}, {2, "#######"}, {3, "22/22/1992"}}) {
            EXPECT_GT(g.ColWidth(col), screen.TextWidth(sample)) << sample;
            EXPECT_LT(g.ColWidth(col), screen.TextWidth(sample) + 300) << sample;
        }
        EXPECT_EQ(g.ColWidth(8), 1725);
        // Widths are held in whole steps of 15: 2575 / 15 is 171 in integer division, so the
        // column ends up 2565 wide. 1725 and 1785 are multiples of 15 and come back unchanged.
        EXPECT_EQ(g.ColWidth(c.reason), 2575 / 15 * 15);
        EXPECT_EQ(g.MaxRows(), 2);  // the layout touches no data row
        EXPECT_EQ(g.TextMatrix(1, 1), "kept");
    }

    gstrAppMode = "QS";
    SelectScreen wip;
    SetWipGridLayout(wip);
    EXPECT_EQ(wip.grid.MaxCols(), 18);
    EXPECT_EQ(wip.grid.TextMatrix(0, 0), "WIP No.");
    EXPECT_EQ(wip.grid.TextMatrix(0, 3), "Status Cd");
    EXPECT_EQ(wip.grid.TextMatrix(0, 9), "Type");
    // Zero width hides the column, but its cells still hold the WIP's type for code that reads the
    // grid.
    EXPECT_EQ(wip.grid.ColWidth(9), 0);
    EXPECT_EQ(wip.grid.ColWidth(5), 1785);
    EXPECT_EQ(wip.grid.TextMatrix(0, 18), "Producer Type");
}

TEST_F(ResultGridTest, PolicyRowCellsFromTheirResultColumns) {
    gstrAppMode = "QS";
    SelectScreen screen;
    SetPolicyGridLayout(screen);
    // Ten characters longer than the 50 the product cell keeps for a name.
    const QString longName(60, u'D');
    fillPolicy(screen, {policyRow({{1, " P100 "},
                                   {2, "3"},
                                   {3, "000001"},
                                   {4, "2"},
                                   {5, "Anna"},
                                   {6, "Ltd"},
                                   {8, "SRC-9"},
                                   {9, "PRP01"},
                                   {10, "Fire"},
                                   {12, "Broker"},
                                   {13, "NULL"},
                                   {14, "Dec 31 2026 12:00:00:000AM"},
                                   {15, "Jan  1 1900 12:00:00:000AM"},
                                   {16, "1234.5"},
                                   {18, "Jan  2 2026 12:00:00:000AM"},
                                   {19, "M7"},
                                   {20, "4"},
                                   {21, "500000.0000"},
                                   {22, "CNY"},
                                   {27, "PT"}}),
                        policyRow({{1, "P101"}, {9, "PRP02"}, {10, QString(50, u'E')}}),
                        policyRow({{1, "P102"}, {9, "PRP03"}, {10, longName}})});
    forms::Grid& g = screen.grid;
    // The three rows try a product name shorter than, exactly as long as and longer than its 50
    // places.
    ASSERT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(giPolSelectRowCount, 3);
    const struct {
        int col;
        QString text;
    } cells[] = {
        {0, "P100"},
        {1, "3"},
        {2, ""},
        {3, ""},
        {4, "2"},
        {5, "000001"},
        {6, FormatServerDate("Jan  2 2026 12:00:00:000AM")},
        {7, FormatServerDate("Dec 31 2026 12:00:00:000AM")},
        {8, QString("Fire").leftJustified(50) + "PRP01"},
        {9, "Broker "},
        {10, "Anna Ltd"},
        {11, "SRC-9"},
        {12, "1,234.50"},
        {13, ""},
        {14, "M7"},
        {15, "4"},
        {16, "500,000.00"},
        {17, "CNY"},
        {22, "PT"},
    };
    // The product cell is a padded name followed by its code, so "Fire" gets 46 blanks before
    // "PRP01". The literal word "NULL" adds nothing to the broker cell, which still ends in the
    // joining blank.
    for (const auto& c : cells) EXPECT_EQ(g.TextMatrix(1, c.col), c.text) << "column " << c.col;
    // A name of exactly 50 characters leaves no blank before the code, so the code has to be taken
    // by position and not by looking for a gap.
    EXPECT_EQ(g.TextMatrix(2, 8).mid(50), "PRP02");
    EXPECT_EQ(g.TextMatrix(3, 8), QString(50, u'D') + "PRP03");  // a longer name is cut, the code stays at 51
    // Only columns 15 and 16 are right-aligned; the amount in column 12 stays left-aligned
    // although it is formatted as a number.
    for (int col = 0; col <= 22; ++col)
        EXPECT_EQ(g.CellHAlign(1, col), col == 15 || col == 16 ? forms::Grid::HAlignRight : forms::Grid::HAlignLeft)
            << col;
    EXPECT_EQ(g.CellBackColor(1, 3), -1);
}

TEST_F(ResultGridTest, PolicyFillAppendsSkipsRefusedRowsAndIgnoresABlankFirstKey) {
    gstrAppMode = "ES";
    SelectScreen screen;
    SetPolicyGridLayout(screen);
    fillPolicy(screen, numberedPolicies(2));
    QStringList refused = policyRow({{1, "P9"}});
    refused[25] = "G2";  // a producer group the user does not see
    QStringList other = policyRow({{1, "P8"}});
    other[28] = "HK";  // another company
    // The accepted row stands between two refused ones, which shows that a refused row neither
    // ends the fill nor leaves an empty line.
    fillPolicy(screen, {refused, policyRow({{1, "P3"}}), other});
    ASSERT_EQ(screen.grid.MaxRows(), 3);
    EXPECT_EQ(screen.grid.TextMatrix(3, 0), "P3");
    // Refused rows are not counted either: two rows from the first fill and P3 make 3.
    EXPECT_EQ(giPolSelectRowCount, 3);

    // A blank key first lists nothing, whatever follows.
    fillPolicy(screen, {policyRow({{1, "  "}}), policyRow({{1, "P4"}})});
    EXPECT_EQ(screen.grid.MaxRows(), 3);
    EXPECT_EQ(giPolSelectRowCount, 3);

    // A fresh list starts where the caller set the count.
    giPolSelectRowCount = 0;
    fillPolicy(screen, {policyRow({{1, "P5"}})});
    // With the counter at 0 the three old rows are dropped and P5 goes to row 1; with the counter
    // still at 3 it would have become row 4.
    ASSERT_EQ(screen.grid.MaxRows(), 1);
    EXPECT_EQ(screen.grid.TextMatrix(1, 0), "P5");
}

// The grid grows a row height (and 10 twips in the policy list) for each of its first 11 rows.
TEST_F(ResultGridTest, HeightsAndScrollBarsFollowTheFirstElevenRows) {
    gstrAppMode = "ES";
    // 11 is the last count that fits without a vertical change of scroll bars, and 12 the first
    // that goes beyond it.
    for (int n : {1, 11, 12, 13}) {
        SCOPED_TRACE(n);
        // Each pass has a new screen, but the counter still holds the last pass's rows; without
        // the reset the list would start below them.
        giPolSelectRowCount = 0;
        SelectScreen policy;
        SetPolicyGridLayout(policy);
        fillPolicy(policy, numberedPolicies(n));
        const int rowHeight = policy.grid.RowHeight(1);
        ASSERT_GT(rowHeight, 0);
        // With a row height of 300, for example, one row gives 595 + 310 = 905, and 11, 12 or 13
        // rows all give 595 + 3410 = 4005.
        EXPECT_EQ(policy.grid.Height(), 595 + qMin(n, 11) * (rowHeight + 10));
        EXPECT_EQ(policy.grid.ScrollBars(), n >= 12 ? 3 : 1);

        SelectScreen wip;
        SetWipGridLayout(wip);
        QVector<QStringList> rows;
        for (int i = 1; i <= n; ++i) rows << wipRow({{1, "W" + QString::number(i)}});
        fillWip(wip, rows);
        // The WIP list adds the bare row height: at 300 its full height is 595 + 3300 = 3895.
        EXPECT_EQ(wip.grid.Height(), 595 + qMin(n, 11) * rowHeight);
        EXPECT_EQ(wip.grid.ScrollBars(), n >= 12 ? 3 : 1);
    }
    // Appended rows count from the rows already listed.
    SelectScreen screen;
    SetPolicyGridLayout(screen);
    giPolSelectRowCount = 0;
    fillPolicy(screen, numberedPolicies(10));
    // Neither fill passes 11 rows alone. Row 11 still adds to the height, while row 12 only brings
    // the scroll bars.
    fillPolicy(screen, numberedPolicies(2));
    EXPECT_EQ(screen.grid.MaxRows(), 12);
    EXPECT_EQ(screen.grid.Height(), 595 + 11 * (screen.grid.RowHeight(1) + 10));
    EXPECT_EQ(screen.grid.ScrollBars(), 3);
}

// The count of listed rows goes past what 16 bits hold.
TEST_F(ResultGridTest, ALongPolicyListKeepsCounting) {
    gstrAppMode = "ES";
    SelectScreen screen;
    screen.grid.setMaxCols(1);  // the count is what matters here, not the cells
    giPolSelectRowCount = 32767;
    // The rows land at 32768 and 32769, just above 32767, the largest signed 16-bit value. A
    // narrower counter anywhere on the way would wrap to a negative row.
    fillPolicy(screen, numberedPolicies(2));
    EXPECT_EQ(giPolSelectRowCount, 32769);
    EXPECT_EQ(screen.grid.MaxRows(), 32769);
    EXPECT_EQ(screen.grid.TextMatrix(32769, 0), "P2");
}

TEST_F(ResultGridTest, WipFillRestartsItsListAndColoursWorkWaitingRowsRed) {
    gstrAppMode = "ES";
    // A value that matches neither fill below, so any use of the counter by the WIP list would
    // show.
    giPolSelectRowCount = 5;
    SelectScreen screen;
    SetWipGridLayout(screen);
    fillWip(screen, {wipRow({{1, "W1"}})});
    fillWip(screen, {wipRow({{1, "W2"},
                             {2, "1"},
                             {3, "P1"},
                             {8, "Fire"},
                             {10, "Dec 31 2026 12:00:00:000AM"},
                             {11, "Anna"},
                             {12, ""},
                             {13, "Local"},
                             {15, "Addr"},
                             {17, "Br"},
                             {18, "Ok"},
                             {19, "QW"},
                             {24, "2"},
                             {25, "100"},
                             {34, "N"}}),
                     wipRow({{1, "W3"}, {11, "Bo"}, {12, "Lee"}, {13, "Local"}, {19, "qw"}}),
                     wipRow({{1, "W4"}, {19, "WQ"}}), wipRow({{1, "W5"}, {19, "ES"}})});
    forms::Grid& g = screen.grid;
    // W1 from the first fill is gone, as the second one replaced the list instead of adding to it.
    ASSERT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(giPolSelectRowCount, 5);  // the WIP list keeps no count
    EXPECT_EQ(g.TextMatrix(1, 0), "W2");
    EXPECT_EQ(g.TextMatrix(1, 3), "QW");
    EXPECT_EQ(g.TextMatrix(1, 4), FormatServerDate("Dec 31 2026 12:00:00:000AM"));
    EXPECT_EQ(g.TextMatrix(1, 6), "Br Ok");
    EXPECT_EQ(g.TextMatrix(1, 7), "Anna Local");  // no second name part: the local name
    // Here the second name part is present, so "Local" is left out.
    EXPECT_EQ(g.TextMatrix(2, 7), "Bo Lee");
    EXPECT_EQ(g.TextMatrix(1, 9), "N");
    EXPECT_EQ(g.TextMatrix(1, 12), "100.00");
    EXPECT_EQ(g.CellHAlign(1, 11), forms::Grid::HAlignRight);
    EXPECT_EQ(g.CellHAlign(1, 12), forms::Grid::HAlignRight);
    const qint32 red = 0x0000FF;
    // Red depends on the status ending in "W" in either case: "QW" and "qw" are coloured, "WQ" and
    // "ES" are not.
    for (int col = 1; col <= 18; ++col) {
        EXPECT_EQ(g.CellBackColor(1, col), red);
        EXPECT_EQ(g.CellBackColor(2, col), red);
        EXPECT_EQ(g.CellBackColor(3, col), -1);  // "W" not at the end
        EXPECT_EQ(g.CellBackColor(4, col), -1);
    }

    // A WIP goes on under the type it was started with; its status (how far its work has come)
    // counts only for a row without a type.
    EXPECT_EQ(WipRowTransactionType(g, 1), "N");
    EXPECT_EQ(WipRowTransactionType(g, 4), "ES");

    // A blank first key leaves the list as it was.
    fillWip(screen, {wipRow({{1, ""}}), wipRow({{1, "W9"}})});
    // The old rows may be cleared only after the first key proves not blank, or W2 to W5 would be
    // lost here. W9 is not listed although its own key is filled.
    EXPECT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 0), "W2");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
