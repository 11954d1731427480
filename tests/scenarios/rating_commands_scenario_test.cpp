// The underwriter rates the demo's new business left on the rating screen (W900000070): Rate prices
// it, Prem Summary shows the summary to look at, Select Currency shows the worksheet in US dollars
// with the commands that would change it off, the yuan brings it back, and << Previous leaves it.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class RatingCommandsScenario : public ScenarioTest {
protected:
    // The demo worksheet W900000070 on the rating screen, for a tester who may rate it, on a
    // workstation whose settings convert currencies.
    void openDemoWorksheet() {
        QFile beside(QCoreApplication::applicationDirPath() + "/XQ5.INI");
        ASSERT_TRUE(beside.open(QIODevice::ReadOnly));
        QFile own(windir->file(QStringLiteral("XQ5.INI")));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write(beside.readAll().replace("UseXQ5CurrencyConversion=NO", "UseXQ5CurrencyConversion=YES"));
        own.close();
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, "
                                   "autho_limit) VALUES ('CHN001', ?, 'PRP01', 'Y', 500000)"),
                    {user});
        ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000070")));
        ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    }
    void rate() {
        clickOn("frmNewRate", "cmdRate");
        ASSERT_TRUE(waitUntil([] { return enabled("cmdOK"); }, 30000)) << boxText().toStdString();
    }
    static QString cell(int line, int col) {
        return Look<QString>([=] {
            return static_cast<forms::Grid*>(control("frmNewRate", "sprRating"))->TextMatrix(line, col);
        });
    }
    static bool enabled(const char* name) {
        return Look<bool>([=] { return control("frmNewRate", QString::fromLatin1(name))->isEnabled(); });
    }
    void selectCurrency(const char* typed) {
        x.key("c", {"Alt"});
        x.settle();
        x.key("s");
        ASSERT_TRUE(waitForWindow("frmDispCur")) << activeWindow().toStdString();
        pick("frmDispCur", "cmbDispCurCd", QString::fromLatin1(typed));
        clickOn("frmDispCur", "cmdOk");
        ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
};

TEST_F(RatingCommandsScenario, RateLookAtTheSummaryShowDollarsAndGoBack) {
    ASSERT_NO_FATAL_FAILURE(openDemoWorksheet());
    EXPECT_FALSE(enabled("cmdOK"));
    ASSERT_NO_FATAL_FAILURE(rate());
    EXPECT_EQ(cell(5, 9), "367.50");
    EXPECT_EQ(Look<QString>([] { return static_cast<QLineEdit*>(control("frmNewRate", "txtTotSumInsured"))->text(); }),
              "500,000.00");
    shoot("rated");

    // The summary to look at: no Cancel, its OK goes back to the worksheet.
    clickOn("frmNewRate", "cmdPremSumm");
    ASSERT_TRUE(waitForWindow("frmPremiumSummary", 30000)) << activeWindow().toStdString();
    EXPECT_FALSE(Look<bool>([] { return control("frmPremiumSummary", "cmdCancel")->isVisible(); }));
    shoot("summary");
    clickOn("frmPremiumSummary", "cmdOK");
    EXPECT_FALSE(answerBox("y").isEmpty());  // no tax row saved: go on
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << boxText().toStdString();

    ASSERT_NO_FATAL_FAILURE(selectCurrency("US"));
    // 250,000 yuan at 7.25 yuan to the dollar.
    EXPECT_EQ(cell(5, 6), "34,482.76");
    EXPECT_EQ(cell(5, 9), "50.69");
    EXPECT_FALSE(enabled("cmdRate"));
    EXPECT_FALSE(enabled("cmdSave"));
    EXPECT_TRUE(Look<bool>([] { return screen("frmNewRate")->windowTitle().contains("US Dollar"); }));
    shoot("dollars");

    ASSERT_NO_FATAL_FAILURE(selectCurrency("Chinese"));
    EXPECT_EQ(cell(5, 6), "250,000.00");
    EXPECT_EQ(cell(5, 9), "367.50");
    EXPECT_TRUE(enabled("cmdRate"));
    EXPECT_TRUE(enabled("cmdSave"));

    clickOn("frmNewRate", "cmdCancel");
    EXPECT_TRUE(waitUntil([] { return screen("frmNewRate") == nullptr; }));
    // The coverage and the rows above it at 367.50; the policy row at the product's minimum, 500.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W900000070' AND premium_amt = 367.5"), 4);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W900000070' AND loc_no = 0 AND premium_amt = 500"),
              1);
}

// Next >> of the rated worksheet: the premium summary of the rating, its tabs, its Next into
// Save/Quote/Bind (left with Escape, which keeps the summary), and its Previous.
TEST_F(RatingCommandsScenario, NextGoesOnToTheSummaryOfTheRatingAndBack) {
    ASSERT_NO_FATAL_FAILURE(openDemoWorksheet());
    ASSERT_NO_FATAL_FAILURE(rate());
    clickOn("frmNewRate", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmPremiumSummary", 30000)) << activeWindow().toStdString();
    const auto figure = [](const char* name, int tab) {
        return Look<QString>([=] {
            auto* box = static_cast<QLineEdit*>(
                control("frmPremiumSummary", QString::fromLatin1(name) + u'_' + QString::number(tab)));
            return box ? box->text() : QString();
        });
    };
    // The coverage's 367.50, charged the product's minimum premium.
    EXPECT_EQ(figure("txtPremium", 1), "500.00");
    shoot("summary-after-next");
    const QPoint transaction = Look<QPoint>([] {
        auto* bar = static_cast<QTabWidget*>(control("frmPremiumSummary", "SSTab"))->tabBar();
        return bar->mapToGlobal(bar->tabRect(0).center());
    });
    x.click(transaction);
    x.settle();
    EXPECT_EQ(Look<int>([] { return static_cast<QTabWidget*>(control("frmPremiumSummary", "SSTab"))->currentIndex(); }),
              0);
    EXPECT_EQ(figure("txtPremium", 0), "500.00");

    clickOn("frmPremiumSummary", "cmdOK");
    EXPECT_FALSE(answerBox("y").isEmpty());  // no tax row saved: go on
    ASSERT_TRUE(
        waitUntil([this] { return sqlCount("SELECT COUNT(*) FROM tinstallw WHERE wip_no = 'W900000070'") >= 1; }));
    ASSERT_TRUE(waitForWindow("frmMLSaveQuoteBind", 30000)) << activeWindow().toStdString() << " "
                                                           << boxText().toStdString();
    shoot("save-quote-bind");
    x.key("Escape");
    EXPECT_TRUE(waitForWindow("frmPremiumSummary"));  // Save/Quote/Bind cancelled: the summary stays

    clickOn("frmPremiumSummary", "cmdCancel");
    EXPECT_TRUE(waitUntil([] { return screen("frmPremiumSummary") == nullptr; }));
    EXPECT_TRUE(waitForWindow("frmNewRate"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
