// New business with more than one location: the first location's buildings insured for a sum with
// fen, whose property details keep the sum exact; a second location added from the worksheet's
// policy line as a key location, the worksheet saved, and its property details opened from its
// section line: they show the location and its key mark, and the key location's checks hold.
#include "tests/scenarios/road_fixture.h"

#include <QAbstractButton>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class PropertyDetailLocationsScenario : public RoadScenario {
protected:
    static bool ticked(const QString& screenName, const QString& name) {
        return Look<bool>([&] {
            auto* box = qobject_cast<QAbstractButton*>(control(screenName, name));
            return box && box->isChecked();
        });
    }
    static QStringList validations() {
        return Look<QStringList>([] {
            QStringList out;
            auto* list = qobject_cast<QListWidget*>(control("frmValid", "lstValid"));
            for (int i = 0; list && i < list->count(); ++i) out << list->item(i)->text().trimmed();
            return out;
        });
    }
    // The section line of a worksheet row opened as a user opens it: a click, then a double-click.
    void openSection(int row) {
        x.click(cell(row, 3));
        x.settle();
        x.doubleClick(cell(row, 3));
        ASSERT_TRUE(waitForWindow("frmPropertyDetailPVN"))
            << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    // On the open property details: the construction, the grades and the exposure shares.
    void fillExposure() {
        ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbConstr", "Steel"));
        ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbQualGrade", "Grade B"));
        ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbHGrade", "Low"));
        typeInto("frmPropertyDetailPVN", "txtMAS", "100");
        typeInto("frmPropertyDetailPVN", "txtMFL", "80");
        typeInto("frmPropertyDetailPVN", "txtPML", "50");
        x.key("Tab");
    }
    void keepDetails() {
        clickOn("frmPropertyDetailPVN", "cmdOK");
        ASSERT_TRUE(waitUntil([] { return !screen("frmPropertyDetailPVN"); }, 10000))
            << activeWindow().toStdString() << " " << boxText().toStdString();
        ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
    }
    // From the policy line: Add Location, a key location typed with its China address and occupancy.
    void addKeyLocation(const QString& street) {
        ASSERT_NO_FATAL_FAILURE(openNewLocation(street));
        ASSERT_NO_FATAL_FAILURE(keepKeyLocation(2, QStringLiteral("second-location-typed")));
    }
    QString propertyValue(const QString& column, int location) {
        return sqlValue(QStringLiteral("SELECT %1 FROM tpprptyw_chn WHERE wip_no = '%2' AND loc_no = %3")
                            .arg(column, wip)
                            .arg(location))
            .trimmed();
    }
};

TEST_F(PropertyDetailLocationsScenario, TwoLocationsEachWithItsExactSumAndItsKeyLocationsChecks) {
    ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
    ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo));
    ASSERT_NO_FATAL_FAILURE(nextToLocation());

    // The first location's buildings, insured for a sum with fen: the property details take it as
    // it is, and so do the largest losses they work out from it.
    ASSERT_NO_FATAL_FAILURE(limits(4, QStringLiteral("3000000.55"), QStringLiteral("3,000,000.55")));
    ASSERT_NO_FATAL_FAILURE(openSection(3));
    EXPECT_EQ(text("frmPropertyDetailPVN", "txtTSIVal"), "3000000.55");
    ASSERT_NO_FATAL_FAILURE(fillExposure());
    EXPECT_EQ(text("frmPropertyDetailPVN", "txtMASAmtVal"), "3000000.55");
    EXPECT_EQ(text("frmPropertyDetailPVN", "txtMFTAmtVal"), "2400000.44");
    shoot("exact-sum");
    ASSERT_NO_FATAL_FAILURE(keepDetails());
    EXPECT_EQ(Currency::fromWire(propertyValue("total_sum_insured", 1)), Currency::fromWire("3000000.55"));
    EXPECT_EQ(Currency::fromWire(propertyValue("mas_amt", 1)), Currency::fromWire("3000000.55"));

    // A second key location, and the worksheet saved with its new rows before its details exist.
    ASSERT_NO_FATAL_FAILURE(addKeyLocation("8 Tianhe Road"));
    EXPECT_EQ(worksheetText(6, 2), "8 Tianhe Road");
    EXPECT_EQ(worksheetText(7, 3), "Material Damage");
    clickOn("frmNewRate", "cmdSave");
    ASSERT_TRUE(waitUntil([this] {
        return sqlCount("SELECT COUNT(*) FROM tpprptyw WHERE wip_no = '" + wip + "' AND loc_no = 2") > 0;
    })) << boxText().toStdString();
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();

    // Its property details, from its section line: the location and its key mark.
    ASSERT_NO_FATAL_FAILURE(openSection(7));
    EXPECT_EQ(text("frmPropertyDetailPVN", "txtLocnNo"), "2");
    EXPECT_EQ(text("frmPropertyDetailPVN", "txtLocation"), "8 Tianhe Road");
    EXPECT_TRUE(ticked("frmPropertyDetailPVN", "chkKeyLoc"));
    shoot("second-location");
    // A key location's exposure shares are required.
    ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbConstr", "Steel"));
    ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbQualGrade", "Grade B"));
    ASSERT_NO_FATAL_FAILURE(pick("frmPropertyDetailPVN", "cmbHGrade", "Low"));
    clickOn("frmPropertyDetailPVN", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmValid")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(validations(), (QStringList{"The MAS % of a key location cannot be 0.",
                                          "The MFL % of a key location cannot be 0.",
                                          "The PML % of a key location cannot be 0."}));
    shoot("key-location-checks");
    clickOn("frmValid", "cmdClose");
    ASSERT_TRUE(waitForWindow("frmPropertyDetailPVN")) << activeWindow().toStdString();
    ASSERT_NO_FATAL_FAILURE(fillExposure());
    ASSERT_NO_FATAL_FAILURE(keepDetails());
    EXPECT_EQ(sqlValue("SELECT key_loc_fg FROM tpprptyw WHERE wip_no = '" + wip + "' AND loc_no = 2 AND risk_no = 0"),
              "Y");
    EXPECT_EQ(Currency::fromWire(propertyValue("pml_pct", 2)), Currency::fromWire("50"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
