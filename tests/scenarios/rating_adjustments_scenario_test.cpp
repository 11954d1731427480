// The underwriter on the worksheet of the demo's package WIP (W900000165, a warehouse with all
// five sections): the first section's line clicked, Disc/Surc/Warr, a discount of 5 typed, OK; the
// line is marked for rating and the discount stored; Rate saves the factors again and asks about
// the discount, answered Yes to stop. Then, rated (No to the question), Inflation: 3 typed into the
// section's marked liability cell, OK; the screen opened again reads 3.0.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/rating_rows_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class RatingAdjustmentsScenario : public RatingRowsScenario {
protected:
    // What a Rate of the demo WIP needs: the user's authority on the product and, as a rating wants
    // them, the detail screens of the rows saved.
    void readyForRate() {
        grantProductAuthority(QStringLiteral("BPK01"));
        // The detail screens of the rows saved, as a rating wants them.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE twrkgrid SET row_status_txt = '         Y ' WHERE wip_no = 'W900000165' AND "
                                   "level_cd IN ('S', 'R', 'C')"));
    }
    // Rate, the question on the package's factors answered with the key given: Yes stops the Rate.
    void rateAnswering(const char* key) {
        clickForBox("frmNewRate", "cmdRate");
        ASSERT_TRUE(waitUntil([this] { return boxText().contains(QStringLiteral("%. ")); }, 30000))
            << activeWindow().toStdString() << " " << boxText().toStdString();
        factorQuestion = boxText();
        EXPECT_FALSE(answerBox(key).isEmpty());
    }
    QString factorQuestion;
    // The lines of the validation list on the screen, if it is up.
    static QStringList validations() {
        return Look<QStringList>([] {
            QStringList out;
            if (auto* list = qobject_cast<QListWidget*>(control("frmValid", "lstValid")))
                for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
            return out;
        });
    }
    // The Surcharges & Discounts tab of the factor screen, clicked.
    void toDiscountTab() {
        const QPoint tab = Look<QPoint>([] {
            auto* tabs = qobject_cast<QTabWidget*>(control("frmDiscSurchgWarranty", "SSTab"));
            return tabs->tabBar()->mapToGlobal(tabs->tabBar()->tabRect(1).center());
        });
        x.click(tab);
        ASSERT_TRUE(waitUntil(
            [] {
                return Look<bool>([] {
                    return qobject_cast<QTabWidget*>(control("frmDiscSurchgWarranty", "SSTab"))->currentIndex() == 1;
                });
            },
            5000));
    }
    static QString inflationCell(int row, int col) {
        return Look<QString>([=] {
            return static_cast<forms::Grid*>(control("frmInflationGuard", "grdComm"))->TextMatrix(row, col).trimmed();
        });
    }
    void openInflation() {
        clickOn("frmNewRate", "cmdInflation");
        ASSERT_TRUE(waitForWindow("frmInflationGuard"))
            << activeWindow().toStdString() << " " << boxText().toStdString();
    }
};

TEST_F(RatingAdjustmentsScenario, ADiscountOnTheFirstSectionMarksItAndTheRateAsksAboutIt) {
    readyForRate();
    ASSERT_NO_FATAL_FAILURE(openRatingScreen(QStringLiteral("W900000165"), QStringLiteral("Property Damage")));
    x.click(lineAt(QStringLiteral("Property Damage"), 3));
    x.settle();
    clickOn("frmNewRate", "cmdDisSurch");
    ASSERT_TRUE(waitForWindow("frmDiscSurchgWarranty"))
        << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(
        Look<QString>([] { return qobject_cast<QLineEdit*>(control("frmDiscSurchgWarranty", "txtSection"))->text(); }),
        "Property Damage");
    shoot("factors");
    ASSERT_NO_FATAL_FAILURE(toDiscountTab());
    ASSERT_NO_FATAL_FAILURE(clickInto("frmDiscSurchgWarranty", "txtDiscountPercent"));
    x.key("a", {"Control"});
    x.type("5");
    clickToLeave("frmDiscSurchgWarranty", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmDiscSurchgWarranty") == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_TRUE(row(QStringLiteral("Property Damage")).Changed);
    EXPECT_EQ(sqlValue("SELECT factor_type_cd FROM tadjfactw WHERE wip_no = 'W900000165' AND factor_cd = 'DPD' AND "
                       "factor_val = 5"),
              "D");

    ASSERT_NO_FATAL_FAILURE(rateAnswering("y"));
    EXPECT_TRUE(factorQuestion.contains(QStringLiteral("5.0000"))) << factorQuestion.toStdString();
    // Saved again for the location's last section the Rate read: its own factor and the discount.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tadjfactw WHERE wip_no = 'W900000165' AND factor_type_cd IS NOT NULL"), 4);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tadjfactw WHERE wip_no = 'W900000165' AND factor_cd = 'DPD' AND "
                       "factor_val = 5"),
              1);
    EXPECT_FALSE(worksheetRated());
}

TEST_F(RatingAdjustmentsScenario, AnInflationPercentTypedAndSavedIsThereOnReopening) {
    readyForRate();
    ASSERT_NO_FATAL_FAILURE(openRatingScreen(QStringLiteral("W900000165"), QStringLiteral("Property Damage")));
    // Inflation follows the rating: No to the factors' question, and the Rate goes on.
    ASSERT_NO_FATAL_FAILURE(rateAnswering("n"));
    ASSERT_TRUE(waitUntil([] { return worksheetRated(); }, 30000))
        << activeWindow().toStdString() << " " << boxText().toStdString() << validations().join(" | ").toStdString();
    ASSERT_NO_FATAL_FAILURE(openInflation());
    // Row 3 of the grid (table row 2) is the first section.
    ASSERT_EQ(inflationCell(3, 2), "Property Damage");
    x.click(cellAt("frmInflationGuard", "grdComm", 2, "Liab Pct"));
    x.settle();
    x.type("3");
    ASSERT_TRUE(waitUntil(
        [] { return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == u"txtEntry"; }, 5000))
        << focusName().toStdString();
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return inflationCell(3, 5) == u"3"; }, 5000)) << inflationCell(3, 5).toStdString();
    shoot("entered");
    clickToLeave("frmInflationGuard", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmInflationGuard") == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolinfgw WHERE wip_no = 'W900000165' AND level_cd = 'S' AND sect_no = 1 "
                       "AND liab_pct = 3"),
              1);
    ASSERT_NO_FATAL_FAILURE(openInflation());
    EXPECT_EQ(inflationCell(3, 5), "3.0");
    shoot("reopened");
    clickToLeave("frmInflationGuard", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmInflationGuard") == nullptr; }, 10000));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
