// The underwriter types the premium of the demo's Ningbo warehouse fire cover (W900000070) on the
// rating screen: Rate keeps it and shows it apart from a rated one, the premium summary carries
// it, and the policy issued from Save/Quote/Bind has it.
#include "newbusiness/MLSaveQuoteBind_cr.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/premium_road.h"
#include "worksheet/griddisplay.h"

#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class TypedPremiumScenario : public PremiumRoadTest {
protected:
    void TearDown() override {
        OnScreen([] { gBindWaitTiming = {}; });
        PremiumRoadTest::TearDown();
    }
    // The demo worksheet on the rating screen, resumed from the main menu as an ordinary policy, for
    // a user who may type rates and premiums and issue the product.
    void openDemoWorksheet() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        grantProductAuthority(QStringLiteral("PRP01"));
        OnScreen([] { gBindWaitTiming.timeoutMs = 30000; });
        ASSERT_NO_FATAL_FAILURE(toOrdinaryRatingScreen(QStringLiteral("W900000070")));
    }
    static forms::Grid* spread() { return static_cast<forms::Grid*>(control("frmNewRate", "sprRating")); }
    static qint32 ink(int line, int col) {
        return Look<qint32>([=] { return spread()->CellForeColor(line, col); });
    }
    QString stored(const char* column, const char* level) {
        return sqlValue(QStringLiteral("SELECT CAST(%1 * 100 AS INTEGER) FROM twrkgrid WHERE wip_no = 'W900000070' "
                                       "AND level_cd = '%2'")
                            .arg(QLatin1String(column), QLatin1String(level)))
            .trimmed();
    }
};

// Lines of the worksheet: 1 the policy, 2 the warehouse, 3 Material Damage, 4 Buildings, 5 its
// Fire and Lightning; column 9 the premium.
TEST_F(TypedPremiumScenario, APremiumTypedOnTheWorksheetSurvivesRateAndIsIssued) {
    ASSERT_NO_FATAL_FAILURE(openDemoWorksheet());

    // Rated first: the fire cover by its limit, rate and deductible, shown as rated.
    ASSERT_NO_FATAL_FAILURE(rate());
    EXPECT_EQ(worksheetText(5, 9).toStdString(), "367.50");  // (250,000 - 5,000) x 0.15 %
    EXPECT_EQ(ink(5, 9), kGridBlack);

    // The user's own premium, typed into the cell and left with Tab.
    x.click(worksheetCell(5, 9));
    x.settle();
    x.type(QStringLiteral("999"));
    x.key("Tab");
    x.settle();
    ASSERT_TRUE(waitUntil([] { return worksheetText(5, 9) == "999.00"; }, 5000)) << worksheetText(5, 9).toStdString();

    ASSERT_NO_FATAL_FAILURE(rate());
    shoot("rated-with-typed-premium");
    EXPECT_EQ(worksheetText(5, 9).toStdString(), "999.00") << "Rate kept the typed premium";
    EXPECT_EQ(ink(5, 9), kGridBlue) << "a typed premium shows apart from a rated one";
    EXPECT_EQ(worksheetText(1, 9).toStdString(), "999.00") << "the policy line sums it";
    EXPECT_EQ(stored("premium_amt", "C").toStdString(), "99900");
    EXPECT_EQ(stored("user_premium_amt", "C").toStdString(), "99900");
    EXPECT_EQ(stored("premium_amt", "P").toStdString(), "99900");

    // The premium summary carries it.
    ASSERT_NO_FATAL_FAILURE(worksheetNextToSummary());
    const auto figure = [](const char* name) {
        return Look<QString>([=] {
            auto* box = static_cast<QLineEdit*>(control("frmPremiumSummary", QString::fromLatin1(name)));
            return box ? box->text() : QString();
        });
    };
    EXPECT_EQ(figure("txtPremium_1").toStdString(), "999.00");
    EXPECT_EQ(figure("txtProd1Comm_1").toStdString(), "149.85") << "the producer's 15 % of the typed premium";
    shoot("premium-summary");

    // On to Save/Quote/Bind (no tax line kept: go on), and Issue.
    clickOn("frmPremiumSummary", "cmdOK");
    EXPECT_FALSE(answerBox("y").isEmpty());
    ASSERT_TRUE(waitForWindow("frmMLSaveQuoteBind", 30000))
        << activeWindow().toStdString() << " " << boxText().toStdString();
    clickOn("frmMLSaveQuoteBind", "cmdIssue");
    EXPECT_EQ(answerBox("y"), "Do you want to bind and issue this policy?");
    ASSERT_TRUE(waitForWindow("frmGetPolNo", 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickOn("frmGetPolNo", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmGetPolNo") == nullptr; }, 30000)) << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(runBindWorkerPass());
    ASSERT_TRUE(waitUntil([&] { return boxText().startsWith("Policy No:"); }, 30000)) << boxText().toStdString();
    answerBox("Return");

    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = 'W900000070'"), "BD");
    EXPECT_EQ(sqlValue("SELECT CAST(premium_amt * 100 AS INTEGER) FROM tpolprm WHERE wip_no = 'W900000070' AND "
                       "level_cd = 'C'")
                  .trimmed(),
              "99900")
        << "the issued worksheet has the typed premium";
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
