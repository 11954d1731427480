#include "policy/selection/reason_column.h"

#include "common/globals.h"
#include "tests/policy/selection/policy_fixture.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Listed rows as the policy fill leaves them, answered by stand-ins of the server's lookups.
class ReasonColumnTest : public PolicySession {
protected:
    void SetUp() override {
        PolicySession::SetUp();
        gbSelectPolicyMode = true;
        gstrAppMode = "ES";
        gstrWipIterNo = "1 ";
        setKeyInWork();
    }
    // A row of the policy screen's layout: number, certificate, type, endorsement, renewal, reason.
    static void listRow(forms::Grid& g, int row, const QString& policy, const QString& type,
                        const QString& endorsement = "0", const QString& reason = "", int reasonCol = 12) {
        // Only ever grows the grid, so listing a lower row later does not cut off the ones below
        // it.
        if (g.MaxRows() < row) g.setMaxRows(row);
        g.setTextMatrix(row, 0, policy);
        g.setTextMatrix(row, 1, "0");
        g.setTextMatrix(row, 2, type);
        g.setTextMatrix(row, 4, endorsement);
        g.setTextMatrix(row, 5, "000000");
        // Written last because the reason column can be 5, where it has to replace the renewal
        // number set just above.
        g.setTextMatrix(row, reasonCol, reason);
    }
};

TEST_F(ReasonColumnTest, RecordTypesComeFromTheServerForRowsWithAPolicyNumber) {
    // The blanks around "E" show that the answer is trimmed before it reaches the cell.
    StandInProcedure lookup("cl_cr_fet_record_type", [](const QStringList& args) -> QVector<QStringList> {
        if (args.value(0) == "P1") return {{" E "}};
        return {};
    });
    SelectScreen screen;
    forms::Grid& g = screen.grid;
    g.setMaxCols(21);
    listRow(g, 1, "P1  ", "", "2");
    // The trailing blanks here and in "P1  " must not reach the server: the expected call holds
    // "P1" and "000001".
    g.setTextMatrix(1, 5, "000001  ");
    listRow(g, 2, "   ", "Z");
    listRow(g, 3, "P3", "Z", "x9");  // no number in the cell: it goes as 0
    FillRecordTypeColumn(screen);
    EXPECT_EQ(g.TextMatrix(1, 2), "E");
    EXPECT_EQ(g.TextMatrix(2, 2), "Z");
    EXPECT_EQ(g.TextMatrix(3, 2), "Z");  // no answer: the cell stays
    // Three rows make two calls, since the row with a blank number is not asked about.
    EXPECT_EQ(lookup.calls,
              (QVector<QStringList>{{"P1", "001", "2", "0", "000001"}, {"P3", "001", "0", "0", "000000"}}));
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
}

TEST_F(ReasonColumnTest, EachRecordTypeGetsItsReason) {
    StandInProcedure premiumType("cl_cr_select_prem_type", [](const QStringList& args) -> QVector<QStringList> {
        if (args.value(1) == "P1") return {{"COMMERCIAL fire"}};
        return {};
    });
    StandInProcedure cancelReason("cl_chn_select_cancel_reason", [](const QStringList& args) -> QVector<QStringList> {
        // Only the first row counts. Its second and fourth values are trimmed and joined as "NP -
        // Non payment", while "other" and "row" must not show up.
        if (args.value(0) == "P3") return {{"X", " NP ", "x", " Non payment "}, {"X", "other", "", "row"}};
        return {};
    });
    StandInProcedure effDate("cl_cr_select_eff_date", QVector<QStringList>{{"Jan  2 2026 12:00:00:000AM"}});
    StandInProcedure changes("cl_cr_tendchgw_enquiry", [](const QStringList& args) -> QVector<QStringList> {
        if (args.value(1) == "P4") return {{"A"}, {"B"}, {"C"}};
        return {};
    });
    SelectScreen screen;
    forms::Grid& g = screen.grid;
    g.setMaxCols(21);
    listRow(g, 1, "P1", "N");
    listRow(g, 2, "P2", "R");
    listRow(g, 3, "P3", "X", "5");
    listRow(g, 4, "P4", "E", "1");
    listRow(g, 5, "P5", "S", "2");
    // For type "P" the text already in the reason cell decides the outcome: " OS " becomes "OSP
    // Reversal" and "XX" becomes "Cancel/Rewrite".
    listRow(g, 6, "P6", "P", "0", " OS ");
    listRow(g, 7, "P7", "P", "0", "XX");
    // Record types are matched by case. The small "e" is not taken as an endorsement, so the cell
    // keeps its text and stays unlocked.
    listRow(g, 8, "P8", "e", "0", "as filled");
    listRow(g, 9, "P9", "O");
    listRow(g, 10, "P10", "L");
    listRow(g, 11, "P11", "I");
    listRow(g, 12, "P12", "Q");
    listRow(g, 13, "P13", "X");
    FillPolicyReasonColumn(screen);

    // In row 1 the premium type "COMMERCIAL fire" is recased to "Commercial Fire" and put before
    // the reason. Row 4 has three changes and becomes an unlocked combo box, whereas row 5 has
    // none and becomes a locked static text.
    const struct {
        int row;
        const char* text;
        bool locked;
        int type;
    } cases[] = {
        {1, "Commercial Fire - New Business", true, forms::Grid::CellTypeEdit},
        {2, "Renewal", true, forms::Grid::CellTypeEdit},  // no premium type: no prefix
        {3, "NP - Non payment", true, forms::Grid::CellTypeEdit},
        {4, "C", false, forms::Grid::CellTypeComboBox},
        {5, "Endorsement", true, forms::Grid::CellTypeStaticText},
        {6, "OSP Reversal", true, forms::Grid::CellTypeEdit},
        {7, "Cancel/Rewrite", true, forms::Grid::CellTypeEdit},
        {8, "as filled", false, forms::Grid::CellTypeEdit},
        {9, "Out of Sequence", true, forms::Grid::CellTypeEdit},
        {10, "Lapse", true, forms::Grid::CellTypeEdit},
        {11, "Reinstatement", true, forms::Grid::CellTypeEdit},
        {12, "Enquiry/Quote", true, forms::Grid::CellTypeEdit},
        {13, "", true, forms::Grid::CellTypeEdit},  // no reason found: empty and locked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(g.TextMatrix(c.row, 12), c.text);
        EXPECT_EQ(g.CellLocked(c.row, 12), c.locked);
        EXPECT_EQ(g.CellType(c.row, 12), c.type);
    }
    // Newest change first, the last one shown.
    EXPECT_EQ(g.TypeComboBoxList(4, 12), "C\tB\tA");
    EXPECT_EQ(g.TypeComboBoxCurSel(4, 12), 0);
    EXPECT_FALSE(g.TypeComboBoxEditable(4, 12));

    // Each row's own key went to the server; "ES" asks the cancellation reason as "QS".
    EXPECT_EQ(cancelReason.calls.first(), (QStringList{"P3", "1", "CHN001", "QS", "X", "001", "1", "5"}));
    EXPECT_EQ(premiumType.calls.first(), (QStringList{"001", "P1", "0", "000000", "0", "CHN001", "1"}));
    EXPECT_EQ(changes.calls.first(), (QStringList{"001", "P4", "0", "000000", "1", "CHN001", "1"}));
    // Only the "E" and "S" rows ask for an effective date; the small "e" of P8 does not.
    EXPECT_EQ(effDate.calls, (QVector<QStringList>{{"P4"}, {"P5"}}));
    expectKeyInWorkKept();
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
}

TEST_F(ReasonColumnTest, ReasonColumnByScreenAndTransactionType) {
    // The reason sits one column further right in "QS" than in "ES", on both screens. The screen
    // name is compared by case, so the lower-case spelling gets column 13 of the policy screen and
    // not 6.
    const struct {
        const char* screen;
        const char* mode;
        int reason;
    } cases[] = {
        {"frmPolicySelect", "ES", 12},       {"frmPolicySelect", "QS", 13},        {"frmEnquiryPolicySelect", "QS", 6},
        {"frmEnquiryPolicySelect", "ES", 5}, {"frmenquirypolicyselect", "QS", 13},  // the name as it is spelt
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.mode);
        gstrAppMode = c.mode;
        SelectScreen screen(c.screen);
        screen.grid.setMaxCols(22);
        listRow(screen.grid, 1, "P1", "L", "0", "", c.reason);
        FillPolicyReasonColumn(screen);
        // Columns 0 to 2 hold the key and type. From 3 on, the comparison demands the text in the
        // expected column and its absence in the others.
        for (int col = 3; col <= 22; ++col)
            EXPECT_EQ(screen.grid.TextMatrix(1, col) == "Lapse", col == c.reason) << col;
    }
}

TEST_F(ReasonColumnTest, WipModeChangesNothing) {
    // In policy mode type "N" would replace "kept" with a new-business text and lock the cell.
    gbSelectPolicyMode = false;
    SelectScreen screen;
    screen.grid.setMaxCols(18);
    listRow(screen.grid, 1, "W1", "N", "0", "kept");
    FillPolicyReasonColumn(screen);
    EXPECT_EQ(screen.grid.TextMatrix(1, 12), "kept");
    EXPECT_FALSE(screen.grid.CellLocked(1, 12));
    expectKeyInWorkKept();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
