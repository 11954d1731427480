/*
 * Runs RunSelectionSearch on the demo data and checks what it leaves in the grid, the list buttons
 * and the row count. The fixture sets up policy mode, the print and export right and an open user
 * box. A test then narrows the search through the screen's policy number or the global client
 * record and reads rows back by column number. The search takes its mode and rights from globals,
 * so a test changes them before calling it. The wip test uses a screen of its own, since the two
 * layouts number their columns differently.
 */
#include "policy/selection/search_run.h"

#include "common/globals.h"
#include "common/services/client_record.h"
#include "policy/selection/result_grids.h"
#include "tests/policy/selection/policy_fixture.h"
#include "tests/support/test_procedures.h"

#include <gtest/gtest.h>

#include <QMap>

namespace koru::test {
namespace KORU_FILE_NS {

// Searches of the selection screen on the demo policies, the tester seeing the company's two
// producer groups.
class DemoSearchTest : public PolicySession {
protected:
    DemoSearchTest() : PolicySession(true) {}
    void SetUp() override {
        PolicySession::SetUp();
        // A fatal failure inside the helper only returns from the helper. The macro makes SetUp
        // stop too, before a search can run under the wrong login.
        ASSERT_NO_FATAL_FAILURE(restrictLoginToDemoGroups());
        gbSelectPolicyMode = true;
        gstrAppMode = "ES";
        gbRightPrintExport = true;
        setKeyInWork();
        SetPolicyGridLayout(screen);
        screen.cmbUser.setEditText("ALL USER");
    }
    // Type and reason of each listed row by "policy/renewal/endorsement".
    QMap<QString, QPair<QString, QString>> listed() {
        // The map makes the comparison independent of row order. Two rows with the same key would
        // fold into one entry, so the policy number test also checks the row count.
        QMap<QString, QPair<QString, QString>> out;
        forms::Grid& g = screen.grid;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out[g.TextMatrix(r, 0) + "/" + g.TextMatrix(r, 5) + "/" + g.TextMatrix(r, 4)] = {g.TextMatrix(r, 2),
                                                                                             g.TextMatrix(r, 12)};
        return out;
    }
    // Gives -1 when no row has the key, so a caller tests for a value above 0 before using it as a
    // grid row.
    int rowOf(const QString& key) {
        for (int r = 1; r <= screen.grid.MaxRows(); ++r)
            if (screen.grid.TextMatrix(r, 0) + "/" + screen.grid.TextMatrix(r, 5) + "/" +
                    screen.grid.TextMatrix(r, 4) ==
                key)
                return r;
        return -1;
    }
    SelectScreen screen;
};

TEST_F(DemoSearchTest, APolicyNumberListsItsTransactionsWithTypesAndReasons) {
    screen.policyNo.setText("P000000601");
    ASSERT_TRUE(RunSelectionSearch(screen));
    forms::Grid& g = screen.grid;
    const QMap<QString, QPair<QString, QString>> expected = {
        {"P000000601/000000/0", {"N", "Annual Premium - New Business"}},
        {"P000000601/000000/1", {"E", "Increase in Sum Insured"}},
        {"P000000601/000000/2", {"E", "Endorsement"}},
        {"P000000601/000000/3", {"K", "Endorsement"}},
    };
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(giPolSelectRowCount, 4);

    const int changed = rowOf("P000000601/000000/1");
    ASSERT_GT(changed, 0);
    EXPECT_EQ(g.CellType(changed, 12), forms::Grid::CellTypeComboBox);
    // The choices come back as one string with a tab between them. The row shows the first of its
    // two reasons; the next endorsement has no choice to offer and stays static text.
    EXPECT_EQ(g.TypeComboBoxList(changed, 12), "Increase in Sum Insured\tChange of Address");
    const int unchanged = rowOf("P000000601/000000/2");
    EXPECT_EQ(g.CellType(unchanged, 12), forms::Grid::CellTypeStaticText);
    // Only the text from the 51st character on is compared; what fills the first 50 is left open.
    EXPECT_EQ(g.TextMatrix(1, 8).mid(50), "PRP01");
    // Columns 1 to 19 must be locked and 20 and 21 open: at c = 19 the expected value is true, at
    // c = 20 false.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 21; ++c) EXPECT_EQ(g.CellLocked(r, c), c <= 19) << r << "," << c;
    EXPECT_TRUE(screen.print.isEnabled());
    EXPECT_TRUE(screen.exportList.isEnabled());
    expectKeyInWorkKept();
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
}

TEST_F(DemoSearchTest, TheClientsPoliciesExplainEachRecordType) {
    // A type the list does not know, in small letters, stays as the fill left its reason.
    ASSERT_TRUE(SendCommand("update tpolkey set record_type_cd = 'e' where policy_no = 'P000000608'"));
    // The client reaches the search through this global and not through a field of the screen.
    gClientRecord.ClientId = "8000004";
    screen.cmbUser.setEditText("DEMO");
    ASSERT_TRUE(RunSelectionSearch(screen));
    const auto rows = listed();
    const struct {
        const char* key;
        const char* type;
        const char* reason;
    } cases[] = {
        {"P000000602/000000/0", "N", "Short Period - New Business"},
        {"P000000602/000000/1", "X", "Non-payment of Premium - NP"},
        {"P000000603/000001/0", "R", "Annual Premium - Renewal"},
        {"P000000604/000000/0", "N", "New Business"},  // no premium type: no prefix
        {"P000000604/000000/1", "C", "Cancel/Rewrite"},
        {"P000000605/000000/1", "P", "Cancel/Rewrite"},
        {"P000000606/000000/1", "L", "Lapse"},
        {"P000000608/000000/0", "e", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Reading a missing key from a const QMap yields an empty pair, so a missing row is
        // reported here and not as a wrong type.
        ASSERT_TRUE(rows.contains(c.key));
        EXPECT_EQ(rows[c.key], (QPair<QString, QString>{c.type, c.reason}));
    }
    QSet<QString> policies;
    // The first ten characters of a key are the policy number, so P000000602/000000/0 and
    // P000000602/000000/1 count as one policy.
    for (const QString& key : rows.keys()) policies << key.left(10);
    EXPECT_EQ(policies.size(), 13);
    bool reinstated = false;
    for (const auto& r : rows) reinstated |= r == QPair<QString, QString>{"I", "Reinstatement"};
    EXPECT_TRUE(reinstated);
    expectKeyInWorkKept();
}

TEST_F(DemoSearchTest, AWipSearchListsTheClientsWipsWithoutRecordTypes) {
    gbSelectPolicyMode = false;
    SelectScreen wips;
    SetWipGridLayout(wips);
    wips.cmbUser.setEditText("DEMO");
    gClientRecord.ClientId = "8000004";
    ASSERT_TRUE(RunSelectionSearch(wips));
    forms::Grid& g = wips.grid;
    QMap<QString, int> rowOfWip;
    for (int r = 1; r <= g.MaxRows(); ++r) rowOfWip[g.TextMatrix(r, 0)] = r;
    ASSERT_TRUE(rowOfWip.contains("W900000650"));
    // Both keys must exist before the lookups below: operator[] on this non-const map would insert
    // 0 for a missing one, and row 0 would be read.
    ASSERT_TRUE(rowOfWip.contains("W900000654"));
    EXPECT_EQ(g.TextMatrix(rowOfWip["W900000650"], 9), "ES");  // the transaction type, hidden
    EXPECT_EQ(g.CellBackColor(rowOfWip["W900000654"], 4), 0x0000FF);
    EXPECT_EQ(g.CellBackColor(rowOfWip["W900000650"], 4), -1);
    EXPECT_EQ(g.TextMatrix(rowOfWip["W900000650"], 2), "P000000608");
    for (int c = 1; c <= 18; ++c) EXPECT_EQ(g.CellLocked(1, c), c <= 16) << c;
    // The count stays 0 although rows were listed; the policy search above sets it to 4.
    EXPECT_EQ(giPolSelectRowCount, 0);
}

TEST_F(DemoSearchTest, NoRowARefusedSearchOrNoRightLeaveTheListButtonsOff) {
    // A planted row shows whether a search without a result touches the grid. It has to outlast
    // both failing searches below.
    screen.grid.setMaxRows(1);
    screen.grid.setTextMatrix(1, 0, "LEFT");
    screen.policyNo.setText("NO SUCH");
    EXPECT_FALSE(RunSelectionSearch(screen));
    EXPECT_FALSE(screen.print.isEnabled());
    EXPECT_FALSE(screen.exportList.isEnabled());

    screen.policyNo.setText("P000000601");
    {
        // The policy number is one that finds rows, so only the procedure can make this search
        // fail. The refusal ends with the block, and the same number works again afterwards.
        RefusedProcedure refused("CL_CHN_SELECT_POLICY", "refused");
        EXPECT_FALSE(RunSelectionSearch(screen));
    }
    EXPECT_EQ(screen.grid.MaxRows(), 1);  // as the caller left it
    EXPECT_EQ(screen.grid.TextMatrix(1, 0), "LEFT");
    EXPECT_FALSE(screen.print.isEnabled());
    boxes->clear();

    gbRightPrintExport = false;
    ASSERT_TRUE(RunSelectionSearch(screen));
    // The right governs the buttons only: the four rows are listed without it.
    EXPECT_EQ(screen.grid.MaxRows(), 4);
    EXPECT_FALSE(screen.print.isEnabled());
    EXPECT_FALSE(screen.exportList.isEnabled());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
