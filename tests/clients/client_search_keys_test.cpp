// The client search by keyboard alone on the demo office: Tab into the results chooses a row as a
// click does, the arrows choose the next one, Enter opens it, Tab and Shift+Tab leave the grid.
#include "tests/clients/client_search_fixture.h"

#include <QApplication>

namespace koru::test {
namespace KORU_FILE_NS {

class ClientSearchKeys : public ClientActionTest {
public:
    // The search up from the main menu, its window active, the name searched with Enter.
    void searchWithKeys(const QString& name, bool prospects = false) {
        openSearch();
        QApplication::setActiveWindow(screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        if (prospects) choose(screen->optSearch_1);
        type(screen->txtLName, name);
        enter(screen->txtLName);
        ASSERT_GT(screen->grdClientResult->MaxRows(), 1);
        boxes->clear();
    }
    // Tab from the name box until the focus is in the result grid; the keys it took.
    int tabIntoResults() {
        screen->txtLName->setFocus();
        int tabs = 0;
        while (!screen->grdClientResult->hasFocus() && tabs < 10) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ++tabs;

        }
        return tabs;
    }
    QString rowClientNo(int row) const { return screen->grdClientResult->TextMatrix(row, 2); }
    bool actionsEnabled() const {
        return screen->cmdOK->isEnabled() && screen->cmdView->isEnabled() && screen->cmdViewPolicies->isEnabled();
    }
};

TEST_F(ClientSearchKeys, TabArrowsAndEnterOpenTheChosenClient) {
    searchWithKeys("Wang");
    EXPECT_FALSE(actionsEnabled());
    // English name, client number, local name, major client group, results.
    EXPECT_EQ(tabIntoResults(), 4);
    forms::Grid* g = screen->grdClientResult;
    ASSERT_TRUE(g->hasFocus());
    EXPECT_EQ(g->SelStartRow(), 1);
    EXPECT_EQ(screen->txtClID->text(), rowClientNo(1)) << "the row is chosen as by a click";
    EXPECT_TRUE(actionsEnabled());

    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->SelStartRow(), 2);
    EXPECT_EQ(screen->txtClID->text(), rowClientNo(2));
    EXPECT_TRUE(actionsEnabled());

    QTest::keyClick(g, Qt::Key_Return);
    ASSERT_EQ(shownScreens(), QStringList{"frmThClientInfo"}) << "Enter does what a double-click does";
    EXPECT_EQ(shown[0].clientMode, 2);
    EXPECT_EQ(shown[0].record.ClientId.trimmed(), rowClientNo(2).trimmed());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();

    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_TRUE(screen->cmdOK->hasFocus()) << "Tab leaves the grid for the first action";
    QTest::keyClick(screen->cmdOK, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(g->hasFocus());
    QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(screen->txtLocalName->hasFocus()) << "back past the group box, closed for an individual";
}

// In the prospect table a row reached by the keys fills the criteria as its click does, and
// Enter, like the double-click there, opens nothing.
TEST_F(ClientSearchKeys, ProspectRowsChosenByKeysOpenNothing) {
    searchWithKeys("%", true);
    tabIntoResults();
    forms::Grid* g = screen->grdClientResult;
    ASSERT_TRUE(g->hasFocus());
    EXPECT_EQ(screen->txtLName->text(), g->TextMatrix(1, 4));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(screen->txtLName->text(), g->TextMatrix(2, 4));
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_TRUE(shown.isEmpty());
}

// Create waits for both tables to be searched and says so; switching the table starts the
// criteria afresh, as the screen's rule is.
TEST_F(ClientSearchKeys, CreateSaysWhatItWaitsFor) {
    openSearch();
    EXPECT_FALSE(screen->cmdCreate->isEnabled());
    EXPECT_TRUE(screen->cmdCreate->toolTip().contains("prospects")) << screen->cmdCreate->toolTip().toStdString();
    type(screen->txtLName, "Pearl");
    enter(screen->txtLName);
    choose(screen->optSearch_1);
    EXPECT_TRUE(screen->txtLName->text().isEmpty());
    type(screen->txtLName, "Pearl");
    enter(screen->txtLName);
    EXPECT_TRUE(screen->cmdCreate->isEnabled());
}

}  // namespace
}  // namespace koru::test
