// The China location screen as an underwriter uses it: a WIP of the office's property product
// resumed from the main menu, Next >> to its worksheet, whose load opens the screen for a WIP
// without locations, or the double-click on its first location's line; then worked with the
// keyboard and the mouse only.
#include "sections/locations/LocationPVN_cr.h"
#include "tests/scenarios/location_open.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class LocationScenario : public LocationRowScenario {
protected:
    // Signs on, then opens the location screen for location 1 of a new WIP of the organisation in
    // Beijing (by default one without locations).
    void openFromLocationRow(const QString& wip = QStringLiteral("W900000060")) {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        ASSERT_NO_FATAL_FAILURE(openLocationScreenOf(wip));
    }
    static bool shown(const char* name) {
        return Look<bool>([name] {
            QWidget* c = control("frmLocationPVN", name);
            return c && c->isVisible();
        });
    }
    static QString text(const char* name) {
        return Look<QString>([name] { return control("frmLocationPVN", name)->property("text").toString(); });
    }
    static int listed() {
        return Look<int>([] { return qobject_cast<QListWidget*>(control("frmLocationPVN", "lstLocation"))->count(); });
    }
    static bool catastropheOn() {
        return Look<bool>([] { return control("frmLocationPVN", "cmdCatastrophe")->isEnabled(); });
    }
    static QString zoneShown() {
        return Look<QString>(
            [] { return control("frmCatastropheDetail", "cmbCrestaCd")->property("currentText").toString().trimmed(); });
    }
    void typeInto(const char* name, const QString& typed) {
        clickOn("frmLocationPVN", QString::fromLatin1(name));
        x.key("a", {"Control"});
        x.type(typed);
    }
};

TEST_F(LocationScenario, AnAddressGoesAbroadAndHomeAgainAndAnUnknownSicIsRefused) {
    ASSERT_NO_FATAL_FAILURE(openFromLocationRow());
    // A first location: the client's address proposed, the home country's lists and CRESTA zone.
    EXPECT_EQ(text("txtAddr1"), "Jianguomenwai Avenue");
    EXPECT_EQ(text("txtNoOfLocn"), "1");
    EXPECT_TRUE(shown("cmbProvince"));
    EXPECT_TRUE(shown("txtCresta"));
    shoot("local");

    ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbCountry", "Hong"));
    EXPECT_TRUE(waitUntil([] { return control("frmLocationPVN", "txtCity")->isVisible(); }, 5000));
    EXPECT_FALSE(shown("cmbProvince"));
    EXPECT_FALSE(shown("txtCresta"));
    clickOn("frmLocationPVN", "txtAddr1");
    x.key("a", {"Control"});
    x.type("20 Queen's Road Central");
    clickOn("frmLocationPVN", "txtCity");
    x.type("Hong Kong");
    EXPECT_EQ(text("txtCity").trimmed(), "Hong Kong");
    shoot("foreign");

    ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbCountry", "China"));
    EXPECT_TRUE(waitUntil([] { return control("frmLocationPVN", "cmbProvince")->isVisible(); }, 5000));
    EXPECT_FALSE(shown("txtCity"));
    EXPECT_TRUE(shown("txtCresta"));

    clickOn("frmLocationPVN", "txtWWOCC");
    x.type("9999");
    x.key("Tab");
    ASSERT_TRUE(waitForWindow("QMessageBox")) << activeWindow().toStdString();
    shoot("unknown-sic");
    EXPECT_EQ(boxText(), "The SIC entered is not in the list of SICs. Please enter a SIC of the list or pick one.");
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString();
    EXPECT_EQ(focusName(), "txtWWOCC");

    // Escape is Close: the screen goes, the worksheet is back in front.
    x.key("Escape");
    EXPECT_TRUE(waitUntil([] { return screen("frmLocationPVN") == nullptr; }, 5000));
    EXPECT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
}

TEST_F(LocationScenario, TheLocationsOfAWipAreShownEachInTheLayoutOfItsCountry) {
    // The demo WIP's data centre in Shanghai (row 1) and its shop in Hong Kong, since removed.
    ASSERT_NO_FATAL_FAILURE(openFromLocationRow(QStringLiteral("W900000018")));
    const auto lines = [] {
        return Look<QStringList>([] {
            auto* list = qobject_cast<QListWidget*>(control("frmLocationPVN", "lstLocation"));
            QStringList out;
            for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().trimmed();
            return out;
        });
    };
    EXPECT_EQ(lines(), (QStringList{LocationPVN_cr::LocationListItem("1", "88 Century Avenue", "N").trimmed(),
                                    LocationPVN_cr::LocationListItem("2", "20 Queen's Road Central", "E").trimmed()}));
    EXPECT_TRUE(lines().value(1).startsWith("X - 20 Queen's"));
    // The row's location is shown.
    EXPECT_EQ(text("txtAddr1"), "88 Century Avenue");
    EXPECT_TRUE(shown("cmbProvince"));

    clickOn("frmLocationPVN", "lstLocation", {30, 24});
    // A location removed from the policy is shown with a note and cannot be changed.
    ASSERT_TRUE(waitForWindow("QMessageBox")) << activeWindow().toStdString();
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString();
    EXPECT_TRUE(waitUntil([] { return control("frmLocationPVN", "txtCity")->isVisible(); }, 5000));
    EXPECT_FALSE(shown("cmbProvince"));
    EXPECT_EQ(text("txtAddr1"), "20 Queen's Road Central");
    EXPECT_EQ(text("txtCity"), "Hong Kong");
    EXPECT_EQ(text("txtProvince"), "Hong Kong Island");
    EXPECT_EQ(text("txtDistrict"), "Central");
    EXPECT_FALSE(Look<bool>([] { return control("frmLocationPVN", "cmdOK")->isEnabled(); }));
    shoot("foreign-location");

    clickOn("frmLocationPVN", "lstLocation", {30, 8});
    EXPECT_TRUE(waitUntil([] { return control("frmLocationPVN", "cmbProvince")->isVisible(); }, 5000));
    EXPECT_FALSE(shown("txtCity"));
    EXPECT_EQ(text("txtAddr1"), "88 Century Avenue");
    const auto chosen = [](const char* name) {
        return Look<QString>([name] {
            return control("frmLocationPVN", name)->property("currentText").toString().left(60).trimmed();
        });
    };
    EXPECT_EQ(chosen("cmbProvince"), "Shanghai");
    EXPECT_EQ(chosen("cmbCity"), "Shanghai");
    EXPECT_EQ(chosen("cmbDistrict"), "Pudong");
    EXPECT_EQ(text("txtCresta"), "CHN_31");
    EXPECT_TRUE(Look<bool>([] { return control("frmLocationPVN", "cmdOK")->isEnabled(); }));
    EXPECT_EQ(text("cmdOK"), "&Save");
    shoot("home-location");
}

TEST_F(LocationScenario, AChangedLocationIsSavedAndShownAsStoredWhenPickedAgain) {
    ASSERT_NO_FATAL_FAILURE(openFromLocationRow(QStringLiteral("W900000018")));
    ASSERT_EQ(text("txtAddr1"), "88 Century Avenue");
    ASSERT_EQ(text("cmdOK"), "&Save");
    clickOn("frmLocationPVN", "txtAddr2");
    x.key("a", {"Control"});
    x.type("Tower C");
    clickOn("frmLocationPVN", "cmdOK");
    EXPECT_TRUE(waitUntil([] { return control("frmLocationPVN", "cmdOK")->property("text").toString() == "&Modify"; },
                          5000))
        << activeWindow().toStdString();
    EXPECT_EQ(activeWindow(), "frmLocationPVN");
    shoot("modified");
    // Another location and back: the line is read from the store again.
    clickOn("frmLocationPVN", "lstLocation", {30, 24});
    ASSERT_TRUE(waitForWindow("QMessageBox")) << activeWindow().toStdString();
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString();
    clickOn("frmLocationPVN", "lstLocation", {30, 8});
    EXPECT_TRUE(waitUntil([] { return control("frmLocationPVN", "cmbProvince")->isVisible(); }, 5000));
    EXPECT_EQ(text("txtAddr1"), "88 Century Avenue");
    EXPECT_EQ(text("txtAddr2"), "Tower C");
}

TEST_F(LocationScenario, ACatastropheZoneIsPickedForAChosenLocationAndCloseWantsAKeyLocation) {
    ASSERT_NO_FATAL_FAILURE(openFromLocationRow());
    // The client's address as proposed, an occupancy, no Key Location mark: added, listed, none
    // picked yet.
    typeInto("txtICC", "TRN");
    x.key("Tab");
    typeInto("txtLocalOccupancy", "L101");
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return !text("txtSIC").isEmpty(); }, 5000)) << boxText().toStdString();
    clickOn("frmLocationPVN", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return listed() == 1; }, 5000)) << boxText().toStdString();
    EXPECT_FALSE(catastropheOn());
    clickOn("frmLocationPVN", "lstLocation", {30, 8});
    EXPECT_TRUE(waitUntil([] { return catastropheOn(); }, 5000));
    EXPECT_EQ(text("cmdOK"), "&Save");

    clickOn("frmLocationPVN", "cmdCatastrophe");
    ASSERT_TRUE(waitForWindow("frmCatastropheDetail")) << activeWindow().toStdString();
    // A location opened from its list starts without a zone.
    EXPECT_EQ(zoneShown(), "");
    ASSERT_NO_FATAL_FAILURE(pick("frmCatastropheDetail", "cmbCrestaCd", "Shen"));
    clickOn("frmCatastropheDetail", "txtCrestaSubCd");
    x.type("B27");
    shoot("catastrophe");
    clickOn("frmCatastropheDetail", "cmdOK");
    EXPECT_TRUE(waitUntil([] { return screen("frmCatastropheDetail") == nullptr; }, 5000));
    ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString();
    // Held for the location: the button shows the zone again, and Save stores the sub-zone.
    clickOn("frmLocationPVN", "cmdCatastrophe");
    ASSERT_TRUE(waitForWindow("frmCatastropheDetail")) << activeWindow().toStdString();
    const QString zone = zoneShown();
    EXPECT_TRUE(zone.startsWith("Shenzhen") && zone.endsWith("4403")) << zone.toStdString();
    EXPECT_EQ(Look<QString>([] { return control("frmCatastropheDetail", "txtCrestaSubCd")->property("text").toString(); }),
              "B2");
    clickOn("frmCatastropheDetail", "cmdOK");
    EXPECT_TRUE(waitUntil([] { return screen("frmCatastropheDetail") == nullptr; }, 5000));
    ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString();
    clickOn("frmLocationPVN", "cmdOK");
    EXPECT_TRUE(waitUntil([this] {
        return sqlValue("SELECT field_value FROM tlocladw WHERE wip_no = 'W900000060' AND loc_no = 1").trimmed() == "B2";
    }, 5000)) << boxText().toStdString();
    ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString() << " " << boxText().toStdString();

    // No key location is recorded for the WIP: Close is refused and the screen stays.
    clickOn("frmLocationPVN", "cmdCancel");
    ASSERT_TRUE(waitForWindow("QMessageBox")) << activeWindow().toStdString();
    shoot("no-key-location");
    EXPECT_EQ(boxText(),
              "No key location is marked for this policy. Please tick Key Location for one of its locations before "
              "closing.");
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString();

    sqlValue("UPDATE tlocatew SET key_loc_fg = 'Y' WHERE wip_no = 'W900000060' AND loc_no = 1");
    clickOn("frmLocationPVN", "cmdCancel");
    EXPECT_TRUE(waitUntil([] { return screen("frmLocationPVN") == nullptr; }, 5000));
    EXPECT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
}

}  // namespace
}  // namespace koru::test
