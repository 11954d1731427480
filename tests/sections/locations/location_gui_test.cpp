// A user at the location screen the worksheet opens for a location row: the country switched
// abroad and back, an unknown SIC typed, Enter taking a code box to its list, a key in the SIC list
// opening the keyword search, and Close; the stored locations picked from the list, each shown in
// the layout of its country.
#include "common/services/addresslists.h"
#include "sections/locations/LocationPVN_cr.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/gui_actions.h"
#include "tests/support/qt_print.h"
#include "worksheet/griddispatch.h"

#include <QApplication>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

class LocationScreenGui : public LocationTest {};

TEST_F(LocationScreenGui, TheScreenOfALocationRowSwitchesItsLayoutByCountryAndRefusesAnUnknownSic) {
    // A location row of the worksheet in hand.
    gGridRow.Level = "L";
    gGridRow.Row = 2;
    gGridRow.LocNo = 1;
    QStringList modal;
    bool reached = false;
    forms::setModalHandler([&](QWidget* w) {
        modal << w->objectName();
        if (w->objectName() != u"frmLocationPVN") return 0;  // the keyword search: nothing chosen
        auto* s = qobject_cast<frmLocationPVN*>(w);
        s->show();
        s->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(s));
        const auto countryAt = [s](const char* code) {
            return int(FindListIndexByPaddedCode(s->cmbCountry, code, LocationPVN_cr::kCountryWidth));
        };
        EXPECT_TRUE(s->cmbProvince->isVisible());
        EXPECT_TRUE(s->txtCresta->isVisible());
        EXPECT_EQ(s->txtAddr1->text(), "1 Jianguomenwai Avenue");
        const int width = s->width();

        // Abroad: typed address parts, no CRESTA zone, the address of another country blanked.
        ClickListEntry(s->cmbCountry, countryAt("HK"));
        EXPECT_TRUE(s->txtProvince->isVisible());
        EXPECT_TRUE(s->txtCity->isVisible());
        EXPECT_FALSE(s->cmbCity->isVisible());
        EXPECT_FALSE(s->txtCresta->isVisible());
        EXPECT_EQ(s->txtAddr1->text().trimmed(), "");
        // The window keeps its size: the two layouts take the same room.
        EXPECT_EQ(s->width(), width);
        QTest::mouseClick(s->txtCity, Qt::LeftButton);
        QTest::keyClicks(s->txtCity, "Kowloon");
        EXPECT_EQ(s->txtCity->text().trimmed(), "Kowloon");

        // And home again: the province, city, district and postal-code lists.
        ClickListEntry(s->cmbCountry, countryAt("CN"));
        EXPECT_TRUE(s->cmbProvince->isVisible());
        EXPECT_TRUE(s->cmbZip->isVisible());
        EXPECT_FALSE(s->txtCity->isVisible());
        EXPECT_TRUE(s->txtCresta->isVisible());
        EXPECT_EQ(s->m_strCountryCd, "CN");

        // A SIC that is not in the list. (The list that dropped down left no window active here.)
        QApplication::setActiveWindow(s);
        EXPECT_TRUE(QTest::qWaitForWindowActive(s));
        boxes->clear();
        s->txtWWOCC->setFocus();
        QTest::keyClicks(s->txtWWOCC, "12150");
        EXPECT_EQ(s->txtWWOCC->text(), "1215");  // four characters at most
        QTest::keyClick(s->txtWWOCC, Qt::Key_Tab);
        EXPECT_EQ(boxes->texts(), QStringList{"<12150>"});
        EXPECT_EQ(QApplication::focusWidget(), s->txtWWOCC);
        EXPECT_EQ(s->txtWWOCC->text(), "1215");

        // The box keeps the focus until its code is mended (here: taken out).
        QTest::keyClick(s->txtWWOCC, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(s->txtWWOCC, Qt::Key_Backspace);

        // Enter takes the industry class box to its list.
        s->txtICC->setFocus();
        QTest::keyClick(s->txtICC, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), s->cmbICC);
        EXPECT_TRUE(s->isVisible());

        // A character typed in the SIC list asks the keyword search, and never reaches the list.
        LoadSicSubSicCombo(s->cmbWWOCC, "", "TRN", false);
        s->cmbWWOCC->setFocus();
        QTest::keyClick(s->cmbWWOCC, 'g');
        EXPECT_EQ(modal.value(1), "frmKeywordSearch");
        EXPECT_EQ(s->cmbWWOCC->currentIndex(), -1);
        EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmKeywordSearch")) &&
                     forms::loadedScreen(QStringLiteral("frmKeywordSearch"))->isVisible());

        QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
        reached = true;
        return 1;
    });
    EXPECT_EQ(GridShowLocationForm(), 0);
    EXPECT_TRUE(reached);
    EXPECT_EQ(modal.value(0), "frmLocationPVN");
    settle();
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmLocationPVN")));
}

TEST_F(LocationScreenGui, TheLocationsPickedFromTheListAreShownInTheLayoutsOfTheirCountries) {
    storeWipWithTwoLocations();
    gstrAppTitle = "KORU";
    gGridRow.Level = "L";
    gGridRow.Row = 2;
    gGridRow.LocNo = 1;
    bool reached = false;
    forms::setModalHandler([&](QWidget* w) {
        auto* s = qobject_cast<frmLocationPVN*>(w);
        if (!s) return 0;
        s->show();
        s->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(s));
        const auto clickLine = [s](int row) {
            QTest::mouseClick(s->lstLocation->viewport(), Qt::LeftButton, {},
                              s->lstLocation->visualItemRect(s->lstLocation->item(row)).center());
        };
        // The row's location, at home.
        EXPECT_EQ(s->lstLocation->currentRow(), 0);
        EXPECT_EQ(s->txtAddr1->text(), "88 Century Avenue");
        EXPECT_TRUE(s->cmbDistrict->isVisible());

        boxes->clear();
        clickLine(1);
        EXPECT_EQ(boxes->texts(), QStringList{"<1566>"}) << "a location removed from the policy";
        EXPECT_EQ(s->txtAddr1->text(), "20 Queen's Road Central");
        EXPECT_TRUE(s->txtCity->isVisible());
        EXPECT_TRUE(s->txtDistrict->isVisible());
        EXPECT_FALSE(s->cmbCity->isVisible());
        EXPECT_FALSE(s->txtCresta->isVisible());
        EXPECT_EQ(s->txtCity->text(), "Hong Kong");
        EXPECT_EQ(s->txtDistrict->text(), "Central");

        clickLine(0);
        EXPECT_EQ(s->txtAddr1->text(), "88 Century Avenue");
        EXPECT_TRUE(s->cmbCity->isVisible());
        EXPECT_FALSE(s->txtCity->isVisible());
        EXPECT_EQ(s->cmbCity->currentText().left(60).trimmed(), "Shanghai");
        EXPECT_EQ(s->cmbDistrict->currentText().left(60).trimmed(), "Pudong");
        EXPECT_EQ(s->txtCresta->text(), "CHN_31");

        // The data centre is the key location: Close closes.
        QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
        reached = true;
        return 1;
    });
    EXPECT_EQ(GridShowLocationForm(), 0);
    EXPECT_TRUE(reached);
    settle();
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmLocationPVN")));
}

}  // namespace
}  // namespace koru::test
