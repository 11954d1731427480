// The underwriter at the rating screen of the demo specialty WIP W900000294 opens its Specialty
// Products section by the row's double-click: the nature of business comes preset from the
// product's type (Manufacturing). Retail, a limit of CNY 5,000,000, primary cover and 45
// employees are chosen with the mouse and the keyboard; OK says the statistics are saved and marks
// the section for rating. Opened again, the section shows what was chosen; Cancel asks before it
// leaves.
#include "tests/scenarios/rating_rows_fixture.h"

#include "common/text/messages.h"

#include <QComboBox>
#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

const char* const kSpecialty = "frmCHNSpecialtyProd";

class SpecialtyStatisticsScenario : public RatingRowsScenario {
protected:
    static QString shown(const char* name) {
        return Look<QString>([name] {
            auto* combo = qobject_cast<QComboBox*>(control(kSpecialty, name));
            return combo ? combo->currentText() : QString();
        });
    }
};

TEST_F(SpecialtyStatisticsScenario, ChoicesAreStoredAndShownWhenTheSectionIsOpenedAgain) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000294", "Specialty Products"));
    ASSERT_NO_FATAL_FAILURE(openSection("Specialty Products", kSpecialty));
    EXPECT_EQ(shown("cmbNatureOfBusiness"), "Manufacturing");
    EXPECT_EQ(shown("cmbLimitOfLiability"), "");
    shoot("preset");

    ASSERT_NO_FATAL_FAILURE(pick(kSpecialty, "cmbNatureOfBusiness", "Retail"));
    ASSERT_NO_FATAL_FAILURE(pick(kSpecialty, "cmbLimitOfLiability", "CNY 5"));
    ASSERT_NO_FATAL_FAILURE(pick(kSpecialty, "cmbPrimaryExcess", "Primary"));
    clickInto(kSpecialty, "txtNoOfEmployees");
    x.type("45");
    ASSERT_TRUE(waitUntil([] {
        return Look<QString>([] { return qobject_cast<QLineEdit*>(control(kSpecialty, "txtNoOfEmployees"))->text(); }) ==
               u"45";
    }, 5000));
    EXPECT_EQ(shown("cmbLimitOfLiability"), "CNY 5,000,000");
    shoot("chosen");
    clickForBox(kSpecialty, "cmdOK");
    EXPECT_EQ(answerBox(), Look<QString>([] { return GetMessageText(12179); }));
    ASSERT_TRUE(waitUntil([] { return screen(kSpecialty) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT nature_of_business_cd || '/' || liab_limit_cd || '/' || COALESCE(exposure_cd, '') || '/' "
                       "|| primary_excess_cd || '/' || CAST(employee_cnt AS varchar(10)) FROM tpspclsectw WHERE "
                       "wip_no = 'W900000294' AND loc_no = 1 AND sect_no = 1"),
              "N359/L02//P/45");
    EXPECT_TRUE(row("Specialty Products").RiskChanged);

    ASSERT_NO_FATAL_FAILURE(openSection("Specialty Products", kSpecialty));
    EXPECT_EQ(shown("cmbNatureOfBusiness"), "Retail");
    EXPECT_EQ(shown("cmbLimitOfLiability"), "CNY 5,000,000");
    EXPECT_EQ(shown("cmbPrimaryExcess"), "Primary");
    EXPECT_EQ(shown("cmbExposure"), "");
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QLineEdit*>(control(kSpecialty, "txtNoOfEmployees"))->text(); }),
              "45");
    shoot("reopened");
    clickForBox(kSpecialty, "cmdCancel");
    EXPECT_EQ(answerBox("y"), Look<QString>([] { return GetMessageText(1752); }));
    ASSERT_TRUE(waitUntil([] { return screen(kSpecialty) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpspclsectw WHERE wip_no = 'W900000294'"), "1");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
