// The property details screen as an underwriter uses it: the demo WIP resumed from the main
// menu, its worksheet reached by Next >>, the Material Damage row of location 1 opened by its
// double-click, then worked with the mouse and keyboard only.
#include "common/globals.h"
#include "tests/scenarios/rating_rows_fixture.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class PropertyDetailScenario : public RatingRowsScenario {
protected:
    // The section of W900000029, whose property details are stored; the WIP keeps no worksheet
    // lines of its own, so it is given those of its first location's section, insured for the
    // 25,000,000 its details were worked on.
    void openSection() {
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, "
                                   "risk_cd, cov_cd, level_cd, row_nm, per_occ_limit_amt) VALUES "
                                   "('W900000029', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL), "
                                   "('W900000029', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Binhai Warehouse 59', NULL), "
                                   "('W900000029', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', NULL), "
                                   "('W900000029', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', NULL), "
                                   "('W900000029', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 25000000)"));
        ASSERT_NO_FATAL_FAILURE(openRatingScreen(QStringLiteral("W900000029"), QStringLiteral("Material Damage")));
        ASSERT_NO_FATAL_FAILURE(openSectionRow());
    }
    // The worksheet of the demo WIP W900000030 on the rating screen, then its Material Damage row.
    void openRatedSection() {
        ASSERT_NO_FATAL_FAILURE(openRatingScreen(QStringLiteral("W900000030"), QStringLiteral("Material Damage")));
        ASSERT_NO_FATAL_FAILURE(openSectionRow());
    }
    // The section line's double-click.
    void openSectionRow() { ASSERT_NO_FATAL_FAILURE(openPropertySection(QStringLiteral("Material Damage"))); }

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

    // Cancel asks first; the entries are not kept.
    clickOn("frmPropertyDetailPVN", "cmdCancel");
    EXPECT_EQ(answerBox("Return"), "Do you want to leave this screen? Changes not saved will be lost.");
    EXPECT_TRUE(waitUntil([] { return !screen("frmPropertyDetailPVN"); }, 5000));
}

TEST_F(PropertyDetailScenario, TheFilledDetailsAreSavedShownAgainAndTheRowIsMarkedForRating) {
    ASSERT_NO_FATAL_FAILURE(openRatedSection());
    EXPECT_FALSE(sectionRowMarked());
    EXPECT_EQ(shown("txtLocation"), "Tianjin depot");

    // OK with nothing chosen lists what is missing and keeps the screen.
    clickOn("frmPropertyDetailPVN", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmValid")) << activeWindow().toStdString();
    shoot("missing");
    clickOn("frmValid", "cmdClose");
    ASSERT_TRUE(waitForWindow("frmPropertyDetailPVN")) << activeWindow().toStdString();

    ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbConstr", "Steel"));
    ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbQualGrade", "Grade B"));
    ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbLocnRisk", "Medium"));
    clickOn("frmPropertyDetailPVN", "lstProtectionFr", {20, 8});
    clickOn("frmPropertyDetailPVN", "cmdCopy");
    ASSERT_TRUE(waitUntil([] { return listItems("lstProtectionTo").size() == 1; }, 5000));
    clickOn("frmPropertyDetailPVN", "txtYearBuilt");
    x.type("2005");
    clickOn("frmPropertyDetailPVN", "txtNoStories");
    x.type("4");
    clickOn("frmPropertyDetailPVN", "txtDescription");
    x.type("Bonded store, sprinklered");
    shoot("filled");

    clickOn("frmPropertyDetailPVN", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return !screen("frmPropertyDetailPVN"); }, 10000)) << activeWindow().toStdString();
    EXPECT_TRUE(sectionRowMarked());
    EXPECT_EQ(sqlValue("SELECT constr_cd FROM tpprptyw WHERE wip_no = 'W900000030' AND sect_no = 1"), "C259");
    EXPECT_EQ(sqlValue("SELECT local_occ_cd FROM tpprptyw WHERE wip_no = 'W900000030' AND sect_no = 1"), "OC01");

    // Opened again, the section shows what was saved.
    ASSERT_NO_FATAL_FAILURE(openSectionRow());
    EXPECT_TRUE(shown("cmbConstr").startsWith("Steel frame")) << shown("cmbConstr").toStdString();
    EXPECT_TRUE(shown("cmbQualGrade").startsWith("Grade B"));
    EXPECT_TRUE(shown("cmbLocnRisk").startsWith("Medium local risk"));
    const QStringList chosen = listItems("lstProtectionTo");
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_TRUE(chosen[0].startsWith("Fire extinguishers") && chosen[0].endsWith("P159")) << chosen[0].toStdString();
    EXPECT_EQ(shown("txtYearBuilt"), "2005");
    EXPECT_EQ(shown("txtNoStories"), "4");
    EXPECT_EQ(shown("txtDescription"), "Bonded store, sprinklered");
    shoot("reopened");

    // Cancel asks before the screen goes.
    clickOn("frmPropertyDetailPVN", "cmdCancel");
    EXPECT_EQ(answerBox("Return"), "Do you want to leave this screen? Changes not saved will be lost.");
    EXPECT_TRUE(waitUntil([] { return !screen("frmPropertyDetailPVN"); }, 5000));
}

}  // namespace
}  // namespace koru::test
