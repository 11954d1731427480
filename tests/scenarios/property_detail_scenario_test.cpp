// The property details screen as an underwriter uses it: opened the way the worksheet's section
// dispatch opens it for the Material Damage row of location 1 of the demo WIP W900000029 (the
// rating screen has no worksheet rows to click yet), then worked with the mouse and keyboard only.
#include "common/globals.h"
#include "tests/scenarios/scenario_fixture.h"
#include "worksheet/griddispatch.h"
#include "worksheet/gridrow.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

namespace koru::test {
namespace {

class PropertyDetailScenario : public ScenarioTest {
protected:
    void openSection() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        OnScreen([] {
            gstrAppMode = QStringLiteral("NS");
            gstrRefNo = QStringLiteral("W900000029");
            gstrWipIterNo = QStringLiteral("1");
            gstrProductCd = QStringLiteral("PRP01");
            gvProdEffDt = QStringLiteral("01/01/2026");
            gGridRow = GridRow{};
            gGridRow.Level = QStringLiteral("S");
            gGridRow.LocNo = 1;
            gGridRow.SectCd = 1;
            gGridRow.SectNo = 1;
            QMetaObject::invokeMethod(
                qApp, [] { GridShowSectionForm(); }, Qt::QueuedConnection);
        });
        ASSERT_TRUE(waitForWindow("frmPropertyDetailPVN")) << activeWindow().toStdString();
    }
    static QStringList listItems(const char* name) {
        return Look<QStringList>([name] {
            auto* list = qobject_cast<QListWidget*>(control("frmPropertyDetailPVN", name));
            QStringList out;
            for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().trimmed();
            return out;
        });
    }
    static QString shown(const char* name) {
        return Look<QString>([name] {
            QWidget* c = control("frmPropertyDetailPVN", name);
            if (auto* combo = qobject_cast<QComboBox*>(c)) return combo->currentText().trimmed();
            return c->property("text").toString();
        });
    }
};

TEST_F(PropertyDetailScenario, TheStoredSectionIsShownTwoProtectionsMoveAndASicSetsItsGrade) {
    ASSERT_NO_FATAL_FAILURE(openSection());
    EXPECT_EQ(shown("txtLocation"), "Binhai Warehouse 59, main hall");
    EXPECT_TRUE(shown("cmbConstr").startsWith("Steel frame"));
    EXPECT_TRUE(shown("cmbSICDetails").startsWith("General warehousing"));
    EXPECT_TRUE(shown("cmbHGrade").startsWith("High hazard"));  // the stored grade, not the SIC's
    EXPECT_EQ(listItems("lstProtectionTo").size(), 1);
    EXPECT_EQ(shown("txtMASAmtVal"), "25000000.00");
    shoot("stored");

    // Two protections moved: one with its button, one with a double-click.
    clickOn("frmPropertyDetailPVN", "lstProtectionFr", {20, 8});
    clickOn("frmPropertyDetailPVN", "cmdCopy");
    const QPoint second = at("frmPropertyDetailPVN", "lstProtectionFr", {20, 8});
    x.doubleClick(second);
    EXPECT_TRUE(waitUntil([] { return listItems("lstProtectionTo").size() == 3; }, 5000))
        << listItems("lstProtectionTo").join(" | ").toStdString();
    EXPECT_EQ(listItems("lstProtectionFr").size(), 1);

    // The cold-store SIC brings its low hazard grade.
    ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbSICDetails", "Cold"));
    EXPECT_TRUE(waitUntil([] { return shown("cmbHGrade").startsWith("Low hazard"); }, 5000))
        << shown("cmbHGrade").toStdString();

    // A percentage typed recomputes its amount.
    clickOn("frmPropertyDetailPVN", "txtPML");
    x.key("a", {"Control"});
    x.type("50");
    EXPECT_TRUE(waitUntil([] { return shown("txtPMLAmtVal") == "12500000.00"; }, 5000))
        << shown("txtPMLAmtVal").toStdString();
    shoot("worked");

    clickOn("frmPropertyDetailPVN", "cmdCancel");
    EXPECT_TRUE(waitUntil([] { return !screen("frmPropertyDetailPVN"); }, 5000));
}

}  // namespace
}  // namespace koru::test
