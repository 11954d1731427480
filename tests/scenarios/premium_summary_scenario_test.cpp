// The underwriter at the demo's rated new business (W900000036), resumed: the premium summary,
// opened by the rating screen's Next >>, shows its Total Policy Premium tab; the other tabs are
// clicked and read; Next >> asks about the missing tax row, lays out the instalments and goes on
// to Save/Quote/Bind, whose Cancel leaves the summary open; << Previous goes back to the rating
// screen.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/premium_road.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class PremiumSummaryScenario : public PremiumRoadTest {
protected:
    static QString figure(const char* name, int tab) {
        return Look<QString>([=] {
            auto* box = static_cast<QLineEdit*>(
                control("frmPremiumSummary", QString::fromLatin1(name) + u'_' + QString::number(tab)));
            return box ? box->text() : QString();
        });
    }
    static int currentTab() {
        return Look<int>([] { return static_cast<QTabWidget*>(control("frmPremiumSummary", "SSTab"))->currentIndex(); });
    }
    void clickTab(int index) {
        const QPoint p = Look<QPoint>([=] {
            auto* bar = static_cast<QTabWidget*>(control("frmPremiumSummary", "SSTab"))->tabBar();
            return bar->mapToGlobal(bar->tabRect(index).center());
        });
        x.click(p);
        x.settle();
    }
};

TEST_F(PremiumSummaryScenario, NextShowsTheFiguresAndHistoryAndGoesOnToSaveQuoteBind) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    readyToRate(QStringLiteral("W900000036"));
    ASSERT_NO_FATAL_FAILURE(toRatingScreen(QStringLiteral("W900000036")));
    ASSERT_NO_FATAL_FAILURE(rate());
    ASSERT_NO_FATAL_FAILURE(worksheetNextToSummary());
    EXPECT_EQ(currentTab(), 1);
    EXPECT_EQ(figure("txtPremium", 1), "8,000.00");
    EXPECT_EQ(Look<QString>([] {
                  return static_cast<QComboBox*>(control("frmPremiumSummary", "cmbTaxes_1"))->currentData().toString();
              }),
              "Total Charges;58.00");
    shoot("policy-premium");

    clickTab(0);
    EXPECT_EQ(currentTab(), 0);
    EXPECT_EQ(figure("txtPremium", 0), "8,000.00");
    // The charges are billed with the premium; the commission is the premium's.
    EXPECT_EQ(figure("txtTotalPremium", 0), "8,058.00");
    EXPECT_EQ(figure("txtBilledAmount", 0), "8,058.00");
    EXPECT_EQ(figure("txtProd1Comm", 0), "1,200.00");
    EXPECT_EQ(figure("txtPremiumNetOfComm", 0), "6,858.00");
    // The stamp duty and the policy fee refreshed from the office's standard charges; the levy
    // is listed, not totalled.
    EXPECT_EQ(Look<QString>([] {
                  return static_cast<QComboBox*>(control("frmPremiumSummary", "cmbTaxes_0"))->currentData().toString();
              }),
              "Total Charges;58.00");
    shoot("transaction-premium");

    clickTab(3);
    EXPECT_EQ(currentTab(), 3);
    EXPECT_EQ(Look<QString>([] {
                  auto* g = static_cast<forms::Grid*>(control("frmPremiumSummary", "grdTransHist"));
                  return g->TextMatrix(g->MaxRows(), 4) + u'|' + g->TextMatrix(g->MaxRows(), 6);
              }),
              "NEW BUSINESS|8,000.00");
    shoot("history");

    clickOn("frmPremiumSummary", "cmdOK");
    EXPECT_FALSE(answerBox("y").isEmpty());  // no tax row saved: go on
    ASSERT_TRUE(waitForWindow("frmMLSaveQuoteBind", 30000)) << activeWindow().toStdString();
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tinstallw WHERE wip_no = 'W900000036'"), 1);
    clickOn("frmMLSaveQuoteBind", "cmdRenewalIssue");  // its Cancel
    EXPECT_TRUE(waitUntil([] { return screen("frmMLSaveQuoteBind") == nullptr; }));
    EXPECT_TRUE(waitForWindow("frmPremiumSummary"));  // Save/Quote/Bind cancelled: the summary stays

    clickOn("frmPremiumSummary", "cmdCancel");
    EXPECT_TRUE(waitUntil([] { return screen("frmPremiumSummary") == nullptr; }));
    EXPECT_TRUE(waitForWindow("frmNewRate"));
    EXPECT_EQ(Look<QString>([] { return gfrmNext.formName(); }), "frmNewRate");
}

// The same summary on a workstation that converts, with US dollars chosen on the rated worksheet:
// the figures show converted at the demo's rate, the caption names the currency, and Next >>
// cannot be pressed.
TEST_F(PremiumSummaryScenario, ADisplayCurrencyShowsTheFiguresConvertedAndLocksNext) {
    ASSERT_NO_FATAL_FAILURE(convertingWorkstation());
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    readyToRate(QStringLiteral("W900000036"));
    ASSERT_NO_FATAL_FAILURE(toRatingScreen(QStringLiteral("W900000036")));
    ASSERT_NO_FATAL_FAILURE(rate());
    // Change Currency, Select Currency: US dollars.
    x.key("c", {"Alt"});
    // Its item's key reaches the menu only once the menu is open.
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 5000))
        << activeWindow().toStdString() << " " << focusName().toStdString();
    x.key("s");
    ASSERT_TRUE(waitForWindow("frmDispCur")) << activeWindow().toStdString();
    ASSERT_NO_FATAL_FAILURE(pick("frmDispCur", "cmbDispCurCd", "US"));
    clickOn("frmDispCur", "cmdOk");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(premiumButtonToSummary());
    // 8,000.00 yuan at 7.25 yuan to the dollar.
    EXPECT_EQ(figure("txtPremium", 1), "1,103.45");
    EXPECT_TRUE(Look<QString>([] { return screen("frmPremiumSummary")->windowTitle(); }).contains("US Dollar"));
    EXPECT_FALSE(Look<bool>([] { return control("frmPremiumSummary", "cmdOK")->isEnabled(); }));
    clickTab(0);
    EXPECT_EQ(figure("txtProd1Comm", 0), "165.52");
    shoot("display-currency");
    clickOn("frmPremiumSummary", "cmdCancel");
    EXPECT_TRUE(waitUntil([] { return screen("frmPremiumSummary") == nullptr; }));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
