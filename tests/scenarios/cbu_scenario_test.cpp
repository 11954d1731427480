// The underwriter at the rating screen of the demo CBU WIP W900000287 opens its Material Damage
// section by the row's double-click: the stored standard package of 2 units is there; a deluxe
// package of 3 units is added, typed into the package grid, and OK puts the section's limit of
// liability (2 x 1,000 + 3 x 2,000) into its line and the weekly limit (12 weeks of 2 x 200 and
// 3 x 400) into its weekly loss of income line. The Rental Income and Personal Accident sections
// open with their own frames and presets and are left by Cancel.
#include "tests/scenarios/rating_rows_fixture.h"

#include "common/text/messages.h"
#include "sections/cbu/frmCHNCBUDetails.h"

#include <QGroupBox>

namespace koru::test {
namespace KORU_FILE_NS {

const char* const kCbu = "frmCHNCBUDetails";

class CbuScenario : public RatingRowsScenario {
protected:
    static QString packageCell(int row, int col) {
        return Look<QString>([=] {
            auto* grid = static_cast<forms::Grid*>(control(kCbu, "sprdGenDtls"));
            return grid ? grid->TextMatrix(row, col).trimmed() : QString();
        });
    }
    static bool frameShown(const char* name) {
        return Look<bool>([name] {
            auto* frame = qobject_cast<QGroupBox*>(control(kCbu, name));
            return frame && frame->isVisible();
        });
    }
    static QString lineLimit(const QString& name) {
        return Look<QString>([name] {
            auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            return spread->TextMatrix(gaGridRows[size_t(rowNamed(name))].Phys + 1, 6).trimmed();
        });
    }
    // Cancel, and Yes to leaving without saving.
    void cancel() {
        clickForBox(kCbu, "cmdCancel");
        EXPECT_EQ(answerBox("y"), Look<QString>([] { return GetMessageText(1752); }));
        ASSERT_TRUE(waitUntil([] { return screen(kCbu) == nullptr; }, 10000)) << boxText().toStdString();
    }
};

TEST_F(CbuScenario, APackageAddedToTheMaterialDamageGivesTheSectionItsLimits) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000287", "Material Damage"));
    ASSERT_NO_FATAL_FAILURE(openSection("Material Damage", kCbu));
    EXPECT_TRUE(frameShown("ssFraMaterialDamage"));
    EXPECT_FALSE(frameShown("ssFraRental") || frameShown("ssFraPersonalAccident"));
    EXPECT_EQ(packageCell(1, frmCHNCBUDetails::kColPkgType), "Standard package");
    EXPECT_EQ(packageCell(1, frmCHNCBUDetails::kColUnits), "2");

    clickOn(kCbu, "cmdGenDtlAdd");
    ASSERT_TRUE(waitUntil([] { return Look<int>([] {
                                          return static_cast<forms::Grid*>(control(kCbu, "sprdGenDtls"))->MaxRows();
                                      }) == 2; },
                          5000));
    x.click(cellAt(kCbu, "sprdGenDtls", 1, "Package Type"));
    x.settle();
    x.type("Deluxe");
    x.settle();
    x.key("Tab");
    x.settle();
    x.type("3");
    x.key("Tab");
    x.settle();
    ASSERT_TRUE(waitUntil([] { return packageCell(2, frmCHNCBUDetails::kColPkgType) == u"Deluxe package"; }, 5000))
        << packageCell(2, frmCHNCBUDetails::kColPkgType).toStdString();
    EXPECT_EQ(packageCell(2, frmCHNCBUDetails::kColUnits), "3");
    shoot("cbu-material-damage");
    ASSERT_NO_FATAL_FAILURE(ok(kCbu));

    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpcbupkgw WHERE wip_no = 'W900000287' AND loc_no = 1 AND sect_no = 1 AND "
                       "((pkg_no = 1 AND pkg_type_cd = 'STD' AND unit_cnt = 2) OR "
                       "(pkg_no = 2 AND pkg_type_cd = 'DLX' AND unit_cnt = 3))"),
              "2");
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpcbusectw WHERE wip_no = 'W900000287' AND construction_cd = 'C159' AND "
                       "hazard_grade_cd = 'LO' AND wkly_indemnity_pd = 12"),
              "1");
    EXPECT_EQ(row("Material Damage").PerOccLimit, Currency::fromWhole(2 * 1000 + 3 * 2000));
    EXPECT_EQ(row("Weekly Loss of Income").PerOccLimit, Currency::fromWhole((2 * 200 + 3 * 400) * 12));
    EXPECT_EQ(lineLimit("Material Damage").remove(u','), "8000.00");
    EXPECT_EQ(lineLimit("Weekly Loss of Income").remove(u','), "19200.00");
    EXPECT_TRUE(row("Material Damage").RiskChanged);
    shoot("cbu-worksheet-limits");

    // The rental and personal accident sections, of product sections 3 and 6 on objects 2 and 3.
    ASSERT_NO_FATAL_FAILURE(openSection("Rental Income", kCbu));
    EXPECT_TRUE(frameShown("ssFraRental"));
    EXPECT_EQ(Look<QString>([] { return static_cast<frmCHNCBUDetails*>(screen(kCbu))->txtRentalIndemnityPd->text(); }),
              "3");
    shoot("cbu-rental");
    ASSERT_NO_FATAL_FAILURE(cancel());
    ASSERT_NO_FATAL_FAILURE(openSection("Personal Accident", kCbu));
    EXPECT_TRUE(frameShown("ssFraPersonalAccident"));
    EXPECT_EQ(Look<QString>([] {
                  return static_cast<forms::Grid*>(control(kCbu, "sprdSect6Dtls"))
                      ->TextMatrix(1, frmCHNCBUDetails::kColRelationship)
                      .trimmed();
              }),
              "Self");
    shoot("cbu-personal-accident");
    ASSERT_NO_FATAL_FAILURE(cancel());
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpcbupkgw WHERE wip_no = 'W900000287'"), "2");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
