// The underwriter at the rating screen of the demo WIP W900000267 opens its Vehicle Schedule
// section by the row's double-click: on a schedule without vehicles two are entered row after row
// (the body types from the list a double-click opens, then the other cells typed), OK; opened again,
// Modify is chosen and both are there. Then the Non-Fleet Vehicle section: its vehicle entered,
// OK, and shown on reopening. The store holds the vehicles and both worksheet rows are marked for
// rating.
#include "tests/scenarios/rating_rows_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

constexpr const char* kGrid = "frmAutoGrid";
constexpr const char* kGridTable = "grdAutoDtls";
constexpr const char* kNonFleet = "frmNfAuto";

class VehiclesScenario : public RatingRowsScenario {
protected:
    static QString cell(int row, const char* heading) {
        return Look<QString>([=] {
            auto* grid = qobject_cast<QTableWidget*>(control(kGrid, kGridTable));
            for (int c = 0; grid && c < grid->columnCount(); ++c)
                if (grid->horizontalHeaderItem(c) && grid->horizontalHeaderItem(c)->text() == QLatin1String(heading))
                    return grid->item(row, c) ? grid->item(row, c)->text().trimmed() : QString();
            return QString();
        });
    }
    static bool popupOpen() { return Look<bool>([] { return QApplication::activePopupWidget() != nullptr; }); }
    // The body type list opened on the row's cell by a double-click, dropped with F4, the type
    // reached with the arrow keys, Enter.
    void pickBodyType(int row, const QString& type) {
        const QPoint where = cellAt(kGrid, kGridTable, row, "Body Type");
        x.click(where);
        x.settle();
        x.doubleClick(where);
        const auto listShown = [] { return Look<bool>([] { return control(kGrid, "cmbVehicleType")->isVisible(); }); };
        // A double-click the window manager took as two clicks is given again.
        if (!waitUntil(listShown, 2500)) x.doubleClick(where);
        ASSERT_TRUE(waitUntil(listShown, 5000)) << boxText().toStdString();
        // The list lies over the cell: a click drops it.
        x.click(at(kGrid, "cmbVehicleType"));
        ASSERT_TRUE(waitUntil([] { return popupOpen(); }, 5000));
        const auto highlighted = [] {
            return Look<QString>([] {
                auto* list = qobject_cast<QComboBox*>(control(kGrid, "cmbVehicleType"));
                return list->view()->currentIndex().data().toString();
            });
        };
        x.key("Home");
        for (int i = 0; i < 10 && !highlighted().startsWith(type); ++i) x.key("Down");
        ASSERT_TRUE(highlighted().startsWith(type)) << highlighted().toStdString();
        x.key("Return");
        ASSERT_TRUE(waitUntil([=] { return cell(row, "Body Type").startsWith(type); }, 5000));
    }
    // The cell clicked, the text typed (the first key starts the edit) and taken with Enter.
    void typeCell(int row, const char* heading, const QString& text, const QString& shown) {
        x.click(cellAt(kGrid, kGridTable, row, heading));
        x.settle();
        x.type(text);
        x.key("Return");
        ASSERT_TRUE(waitUntil([=] { return cell(row, heading) == shown; }, 5000))
            << boxText().toStdString() << " " << cell(row, heading).toStdString();
    }
    // The row's typed cells, its body type picked already.
    void enterVehicle(int row, const QString& make, const QString& year, const QString& vin) {
        ASSERT_NO_FATAL_FAILURE(typeCell(row, "Make/ Model", make, make));
        ASSERT_NO_FATAL_FAILURE(typeCell(row, "Year", year, year));
        ASSERT_NO_FATAL_FAILURE(typeCell(row, "VIN No.", vin, vin));
        ASSERT_NO_FATAL_FAILURE(typeCell(row, "Covg. Added", "02012027", "02/01/2027"));
    }
    void openSection(const char* rowName, const char* screenName) {
        drillInto(rowName, 3);
        ASSERT_TRUE(waitForWindow(screenName)) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    void ok(const char* screenName) {
        clickToLeave(screenName, "cmdOK");
        ASSERT_TRUE(waitUntil([screenName] { return screen(screenName) == nullptr; }, 10000)) << boxText().toStdString();
    }
    void leave(const char* screenName) {
        x.key("Escape");
        ASSERT_TRUE(waitUntil([screenName] { return screen(screenName) == nullptr; }, 10000)) << boxText().toStdString();
    }
    void typeInto(const char* field, const QString& text) {
        clickInto(kNonFleet, field);
        x.type(text);
    }
    static QString fieldText(const char* field) {
        return Look<QString>([field] { return qobject_cast<QLineEdit*>(control(kNonFleet, field))->text(); });
    }
};

TEST_F(VehiclesScenario, VehiclesAddedOnTheScheduleAndTheNonFleetVehicleAreSavedAndShownAgain) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000267", "Vehicle Schedule"));

    ASSERT_NO_FATAL_FAILURE(openSection("Vehicle Schedule", kGrid));
    EXPECT_TRUE(Look<bool>([] { return qobject_cast<QRadioButton*>(control(kGrid, "optAddModDel_0"))->isChecked(); }));
    // The body types first, row after row, then each row's other cells.
    ASSERT_NO_FATAL_FAILURE(pickBodyType(0, "Heavy Truck"));
    ASSERT_NO_FATAL_FAILURE(pickBodyType(1, "Van"));
    ASSERT_NO_FATAL_FAILURE(enterVehicle(0, "Foton Auman GTL", "2024", "LVBV4JBB1PE"));
    EXPECT_EQ(cell(0, "Vehicle No."), "1");
    ASSERT_NO_FATAL_FAILURE(enterVehicle(1, "JAC Sunray", "2021", "LJ166A2C7M"));
    EXPECT_EQ(cell(1, "Vehicle No."), "2");
    shoot("schedule-entered");
    ASSERT_NO_FATAL_FAILURE(ok(kGrid));
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tvehschdw WHERE wip_no = 'W900000267' AND sect_no = 1 AND "
                       "((vehicle_no = 1 AND vehicle_type_cd = '05' AND make_model_txt = 'Foton Auman GTL' AND "
                       "model_year_no = 2024) OR (vehicle_no = 2 AND vehicle_type_cd = '07' AND vin_no = 'LJ166A2C7M'))"),
              "2");
    EXPECT_TRUE(row("Vehicle Schedule").Changed);
    EXPECT_TRUE(row("Vehicle Schedule").RiskChanged);

    ASSERT_NO_FATAL_FAILURE(openSection("Vehicle Schedule", kGrid));
    EXPECT_TRUE(Look<bool>([] { return qobject_cast<QRadioButton*>(control(kGrid, "optAddModDel_1"))->isChecked(); }));
    EXPECT_EQ(cell(0, "Make/ Model"), "Foton Auman GTL");
    EXPECT_EQ(cell(1, "Make/ Model"), "JAC Sunray");
    EXPECT_TRUE(cell(1, "Body Type").startsWith("Van"));
    EXPECT_EQ(cell(1, "Covg. Added"), "02/01/2027");
    shoot("schedule-reopened");
    ASSERT_NO_FATAL_FAILURE(leave(kGrid));

    ASSERT_NO_FATAL_FAILURE(openSection("Non-Fleet Vehicle", kNonFleet));
    ASSERT_NO_FATAL_FAILURE(pickByKeys(kNonFleet, "cboVehType", "Private"));
    typeInto("txtModelYr", "2025");
    typeInto("txtHP", "180.5");
    typeInto("txtModelMak", "Haval H6");
    typeInto("txtSN", "LGWEF6A5");
    typeInto("txtLicNo", "jin-c 6621");
    typeInto("txtPurDt", "05202026");
    typeInto("txtUseage", "Sales visits");
    shoot("non-fleet-entered");
    ASSERT_NO_FATAL_FAILURE(ok(kNonFleet));
    EXPECT_EQ(sqlValue("SELECT license_no FROM tpautow WHERE wip_no = 'W900000267' AND sect_no = 2 AND "
                       "vehicle_type_cd = 'PC' AND make_model_txt = 'Haval H6' AND model_year_no = 2025"),
              "JIN-C 6621");
    EXPECT_TRUE(row("Non-Fleet Vehicle").Changed);
    EXPECT_TRUE(row("Non-Fleet Vehicle").RiskChanged);

    ASSERT_NO_FATAL_FAILURE(openSection("Non-Fleet Vehicle", kNonFleet));
    EXPECT_EQ(fieldText("txtModelMak"), "Haval H6");
    EXPECT_EQ(fieldText("txtLicNo"), "JIN-C 6621");
    EXPECT_EQ(fieldText("txtUseage"), "Sales visits");
    EXPECT_TRUE(Look<bool>([] {
        return qobject_cast<QComboBox*>(control(kNonFleet, "cboVehType"))->currentText().startsWith("Private Car");
    }));
    shoot("non-fleet-reopened");
    ASSERT_NO_FATAL_FAILURE(leave(kNonFleet));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
