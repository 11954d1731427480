// The underwriter at the rating screen of the demo's engineering WIP (W900000286, a key location)
// opens the Machinery Breakdown section's details by its double-click, picks a maintenance
// arrangement and the PML share the key location asks for, and saves; opened again, the screen
// shows them and the store holds them. The two all risks sections open on their kinds.
#include "tests/scenarios/rating_rows_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class EnergyScenario : public RatingRowsScenario {
protected:
    static QString text(const char* screenName, const char* name) {
        return Look<QString>([=] {
            QWidget* c = control(screenName, name);
            if (auto* box = qobject_cast<QLineEdit*>(c)) return box->text();
            if (auto* list = qobject_cast<QComboBox*>(c)) return list->currentText().trimmed();
            if (auto* label = qobject_cast<QLabel*>(c)) return label->text();
            return QString();
        });
    }
    static bool shown(const char* screenName, const char* name) {
        return Look<bool>([=] { return control(screenName, name)->isVisible(); });
    }
};

TEST_F(EnergyScenario, AMaintenanceAndPmlSavedOnTheMachinerySectionAreThereOnReopening) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000286", "Machinery Breakdown"));
    shoot("worksheet");
    sectionRow = rowNamed("Machinery Breakdown");

    ASSERT_NO_FATAL_FAILURE(openSection("Machinery Breakdown", "frmCHNEnergyMBDtl"));
    EXPECT_EQ(text("frmCHNEnergyMBDtl", "numTSI"), "2500000.00");
    EXPECT_TRUE(shown("frmCHNEnergyMBDtl", "fraTSI")) << "a key location shows its exposure";
    ASSERT_NO_FATAL_FAILURE(pick("frmCHNEnergyMBDtl", "cmbMaintenance", "Third"));
    ASSERT_NO_FATAL_FAILURE(clickInto("frmCHNEnergyMBDtl", "pctPML"));
    x.type("40");
    ASSERT_TRUE(waitUntil([] { return text("frmCHNEnergyMBDtl", "numPMLAmt") == "1000000.00"; }, 5000))
        << text("frmCHNEnergyMBDtl", "numPMLAmt").toStdString();
    ASSERT_NO_FATAL_FAILURE(clickInto("frmCHNEnergyMBDtl", "intYearsManufactured"));
    x.type("2019");
    shoot("machinery");
    ASSERT_NO_FATAL_FAILURE(ok("frmCHNEnergyMBDtl"));
    EXPECT_EQ(sqlValue("SELECT item_cd FROM tpprptyw_adtnl WHERE wip_no = 'W900000286' AND section_cd = 3 AND "
                       "list_nm = 'MAINTENANCE-CODE'"),
              "03");
    EXPECT_EQ(sqlValue("SELECT plant_year FROM tpprptyw_chn WHERE wip_no = 'W900000286' AND section_cd = 3"), "2019");
    EXPECT_EQ(sqlValue("SELECT pml_pct FROM tpprptyw_chn WHERE wip_no = 'W900000286' AND section_cd = 3").toDouble(),
              40);
    EXPECT_TRUE(sectionRowMarked());

    // Opened again, it shows what was saved.
    ASSERT_NO_FATAL_FAILURE(openSection("Machinery Breakdown", "frmCHNEnergyMBDtl"));
    EXPECT_TRUE(text("frmCHNEnergyMBDtl", "cmbMaintenance").startsWith("Third-party Service Contract"));
    EXPECT_EQ(text("frmCHNEnergyMBDtl", "pctPML").toDouble(), 40);
    EXPECT_EQ(text("frmCHNEnergyMBDtl", "intYearsManufactured"), "2019");
    shoot("machinery-reopened");
    ASSERT_NO_FATAL_FAILURE(leaveAsked("frmCHNEnergyMBDtl"));

    // The all risks sections: the contractor's asks for its project type, the erection one never.
    ASSERT_NO_FATAL_FAILURE(openSection("Contractors All Risks", "frmCHNEnergyARDtl"));
    EXPECT_TRUE(shown("frmCHNEnergyARDtl", "cmbProjectType"));
    EXPECT_EQ(text("frmCHNEnergyARDtl", "numTSI"), "8000000.00");
    shoot("contractors-all-risks");
    ASSERT_NO_FATAL_FAILURE(leaveAsked("frmCHNEnergyARDtl"));
    ASSERT_NO_FATAL_FAILURE(openSection("Erection All Risks", "frmCHNEnergyARDtl"));
    EXPECT_FALSE(shown("frmCHNEnergyARDtl", "cmbProjectType"));
    EXPECT_EQ(text("frmCHNEnergyARDtl", "lblProjectType"), "Insured Occupancy");
    shoot("erection-all-risks");
    ASSERT_NO_FATAL_FAILURE(leaveAsked("frmCHNEnergyARDtl"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
