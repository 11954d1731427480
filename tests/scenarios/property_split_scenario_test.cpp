// The PD/BI split as an underwriter uses it: the demo WIP W900000049 resumed from the main menu,
// its worksheet reached by Next >>, its Material Damage row opened by its double-click, its
// property details filled, the split opened from "Property Details" and changed with the keyboard
// and mouse, the combined figures seen back on "Property Details", and the section saved and
// marked for rating.
#include "common/globals.h"
#include "tests/scenarios/rating_rows_fixture.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

class PropertySplitScenario : public RatingRowsScenario {
protected:
    void openSection() {
        ASSERT_NO_FATAL_FAILURE(openRatingScreen(QStringLiteral("W900000049"), QStringLiteral("Material Damage")));
        ASSERT_NO_FATAL_FAILURE(openPropertySection(QStringLiteral("Material Damage")));
    }
    static QString shown(const char* screenName, const char* name) {
        return Look<QString>([screenName, name] {
            QWidget* c = control(screenName, name);
            return c ? c->property("text").toString() : QStringLiteral("<none>");
        });
    }
    // Selects what a box holds and types over it.
    void typeInto(const char* name, const QString& text) {
        clickOn("frmPropBusiDetail", name);
        x.key("a", {"Control"});
        x.type(text);
    }
};

TEST_F(PropertySplitScenario, TheSplitGivesTheSectionItsCombinedFiguresAndTheSaveMarksItForRating) {
    ASSERT_NO_FATAL_FAILURE(openSection());
    ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbConstr", "Steel"));
    ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbQualGrade", "Grade B"));
    ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbLocnRisk", "Medium"));

    // The stored split, with its amounts.
    clickOn("frmPropertyDetailPVN", "cmdBusInterrupt");
    ASSERT_TRUE(waitForWindow("frmPropBusiDetail")) << activeWindow().toStdString();
    EXPECT_EQ(shown("frmPropBusiDetail", "txtPropDamageTSI"), "6000000.00");
    EXPECT_EQ(shown("frmPropBusiDetail", "txtPropDamageMASAmt"), "3,000,000.00");
    EXPECT_EQ(shown("frmPropBusiDetail", "txtBusInterruptStopLoss"), "");
    shoot("split-stored");

    // A BI PML typed as an amount becomes its percentage; a MAS over 200 is refused.
    typeInto("txtBusInterruptPmlAmt", "500000");
    x.key("Tab");
    EXPECT_TRUE(waitUntil([] { return shown("frmPropBusiDetail", "txtBusInterruptPML") == "25.00"; }, 5000))
        << shown("frmPropBusiDetail", "txtBusInterruptPML").toStdString();
    EXPECT_EQ(shown("frmPropBusiDetail", "txtBusInterruptPmlAmt"), "500,000.00");
    typeInto("txtPropDamageMAS", "250");
    EXPECT_EQ(answerBox("Return"), "The MAS % is above the highest allowed.");
    EXPECT_TRUE(waitUntil([] { return shown("frmPropBusiDetail", "txtPropDamageMAS").isEmpty(); }, 5000));
    x.type("40");
    clickOn("frmPropBusiDetail", "txtBusInterruptMFL");
    x.key("a", {"Control"});
    x.type("20");
    x.key("Tab");
    EXPECT_TRUE(waitUntil([] { return shown("frmPropBusiDetail", "txtPropDamageMASAmt") == "2,400,000.00"; }, 5000))
        << shown("frmPropBusiDetail", "txtPropDamageMASAmt").toStdString();
    shoot("split-changed");

    // OK: PML (20 x 6 + 25 x 2) / 8 = 21.25, MFL (30 x 6 + 20 x 2) / 8 = 27.50, MAS (40 x 6 + 25 x 2) / 8.
    clickOn("frmPropBusiDetail", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return !screen("frmPropBusiDetail"); }, 10000)) << activeWindow().toStdString();
    EXPECT_TRUE(waitUntil([] { return shown("frmPropertyDetailPVN", "txtPML") == "21.25"; }, 5000))
        << shown("frmPropertyDetailPVN", "txtPML").toStdString();
    EXPECT_EQ(shown("frmPropertyDetailPVN", "txtMFL"), "27.50");
    EXPECT_EQ(shown("frmPropertyDetailPVN", "txtMAS"), "36.25");
    EXPECT_EQ(sqlValue("SELECT key_loss_est_cd FROM tpprptyw WHERE wip_no = 'W900000049' AND sect_no = 1"), "03");
    shoot("combined");

    clickOn("frmPropertyDetailPVN", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return !screen("frmPropertyDetailPVN"); }, 10000)) << activeWindow().toStdString();
    EXPECT_TRUE(sectionRowMarked());
    EXPECT_EQ(sqlValue("SELECT constr_cd FROM tpprptyw WHERE wip_no = 'W900000049' AND sect_no = 1"), "C259");
    EXPECT_EQ(Currency::fromWire(sqlValue("SELECT pml_pct FROM tpprptyw WHERE wip_no = 'W900000049' AND sect_no = 1")),
              Currency::fromWire("21.25"));
    EXPECT_EQ(
        Currency::fromWire(sqlValue("SELECT bi_pml_pct FROM tpprptyw WHERE wip_no = 'W900000049' AND sect_no = 1")),
        Currency::fromWhole(25));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
