// The underwriter at the rating screen of the demo WIP W900000175 opens its Special Services
// section by the row's double-click: on a section without countries the two lists are picked, two
// countries picked from the list a double-click opens with their employees typed, OK; then its
// Kidnap and Ransom section, where a second country joins Chile with its persons and days. The
// store holds a row per country, and each screen opened again shows them.
// On the demo WIP W900000276 the Product Tampering section, never saved, takes its five factors
// from their lists and three geographic exposures and an employee relation clicked, OK; then its
// Sabotage and Terrorism section's stored claims are changed. The store holds each row, the
// exposures in the list's order, and each screen opened again shows them.
#include "tests/scenarios/rating_rows_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// The helpers act through the x input as a user would and read the widgets back inside Look. Those
// that assert return void, because a gtest ASSERT leaves only the function it stands in; the tests
// therefore wrap each call in ASSERT_NO_FATAL_FAILURE, without which a failed step would let the
// test go on typing into the wrong screen. Grid rows count from 0 here.
class SpecialtyScenario : public RatingRowsScenario {
protected:
    // The column is found by its heading text, so the tests do not depend on column positions. A
    // grid, heading or item that is not there reads as an empty string, just as a blank cell does.
    static QString cell(const char* screenName, const char* gridName, int row, const char* heading) {
        return Look<QString>([=] {
            auto* grid = qobject_cast<QTableWidget*>(control(screenName, gridName));
            for (int c = 0; grid && c < grid->columnCount(); ++c)
                if (grid->horizontalHeaderItem(c) && grid->horizontalHeaderItem(c)->text() == QLatin1String(heading))
                    // A country cell holds its list item: the name the user sees, then its code.
                    return grid->item(row, c) ? grid->item(row, c)->text().left(100).trimmed() : QString();
            return QString();
        });
    }
    static bool popupOpen() { return Look<bool>([] { return QApplication::activePopupWidget() != nullptr; }); }
    // The country list opened on the line's country cell by a double-click, the country reached
    // with the arrow keys, Enter.
    void pickCountry(const char* screenName, const char* gridName, int row, const QString& country) {
        const QPoint at = cellAt(screenName, gridName, row, "Country");
        // The single click makes the cell the current one and settles before the double-click that
        // is to open the list.
        x.click(at);
        x.settle();
        x.doubleClick(at);
        // The double-click is repeated only when no popup has come up within 2.5 seconds, so a
        // list that is already open does not get a second one.
        if (!waitUntil([] { return popupOpen(); }, 2500)) x.doubleClick(at);
        ASSERT_TRUE(waitUntil([] { return popupOpen(); }, 5000)) << boxText().toStdString();
        // The highlight is read from the popup's view, not from the combo's current text: the
        // arrow keys move the view's current index while the popup is open, and the combo takes
        // the entry only on Enter.
        const auto highlighted = [screenName] {
            return Look<QString>([screenName] {
                auto* list = qobject_cast<QComboBox*>(control(screenName, "cmbGridOption"));
                return list->view()->currentIndex().data().toString();
            });
        };
        // Home gives the walk a known starting point whatever was highlighted before. With at most
        // ten Down presses the first eleven entries can be reached; a country further down fails
        // the next assertion.
        x.key("Home");
        for (int i = 0; i < 10 && !highlighted().startsWith(country); ++i) x.key("Down");
        ASSERT_TRUE(highlighted().startsWith(country)) << highlighted().toStdString();
        x.key("Return");
        ASSERT_TRUE(waitUntil([] { return !popupOpen(); }, 5000));
        // The highlight only has to start with the country, but the cell must equal it, so callers
        // pass the full name as the cell shows it.
        ASSERT_TRUE(waitUntil([=] { return cell(screenName, gridName, row, "Country") == country; }, 5000));
    }
    // The number cell clicked, the number typed into the entry box and taken with Enter.
    void typeNumber(const char* screenName, const char* gridName, int row, const char* heading, const QString& number,
                    const QString& shown) {
        x.click(cellAt(screenName, gridName, row, heading));
        // Keys go to whatever has the focus, so the typing waits until the click has brought the
        // entry box up with the focus in it.
        ASSERT_TRUE(waitUntil([] { return focusIs("txtEntry"); }, 5000)) << focusName().toStdString();
        // Selecting all first makes the typed number replace what the box already holds instead of
        // being added to it.
        x.key("a", {"Control"});
        x.type(number);
        x.key("Return");
        // The expected text is passed separately from the typed one because the grid formats
        // numbers: 1200 is typed and 1,200 is shown, while 35 stays 35.
        ASSERT_TRUE(waitUntil([=] { return cell(screenName, gridName, row, heading) == shown; }, 5000))
            << boxText().toStdString() << " " << cell(screenName, gridName, row, heading).toStdString();
    }
    // With no focused widget at all this is false, so it can be polled while the focus is moving.
    static bool focusIs(const char* name) {
        return Look<bool>([name] { return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(name); });
    }
};

TEST_F(SpecialtyScenario, CountriesAddedOnBothSchedulesAreSavedAndShownAgain) {
    // The special services section starts without countries.
    sqlValue("DELETE FROM tpssrvcw WHERE wip_no = 'W900000175' AND section_kind = '1'");
    // The rows have to be gone before the screens open and read them. Only kind '1' is cleared:
    // the rows of kind '4' stay, since the Kidnap and Ransom part below expects its stored Chile
    // line.
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000175", "Special Services"));

    const char* services = "frmSpecialSvcsDetails";
    const char* servicesGrid = "grdSpecialSvcsDetails";
    ASSERT_NO_FATAL_FAILURE(openSection("Special Services", services));
    EXPECT_EQ(cell(services, servicesGrid, 0, "Country"), "");
    // These two choices belong to the section and not to a country; the query after OK expects
    // their codes, '02' and '02', on both country rows.
    ASSERT_NO_FATAL_FAILURE(pick(services, "cmbEstRev", "1"));
    ASSERT_NO_FATAL_FAILURE(pick(services, "cmbNatureOfBusiness", "Cons"));
    ASSERT_NO_FATAL_FAILURE(pickCountry(services, servicesGrid, 0, "China"));
    ASSERT_NO_FATAL_FAILURE(typeNumber(services, servicesGrid, 0, "No of Employees", "1200", "1,200"));
    ASSERT_NO_FATAL_FAILURE(pickCountry(services, servicesGrid, 1, "Hong Kong"));
    ASSERT_NO_FATAL_FAILURE(typeNumber(services, servicesGrid, 1, "No of Employees", "35", "35"));
    shoot("services-entered");
    ASSERT_NO_FATAL_FAILURE(ok(services));
    // Each country is paired with its own number, so swapped numbers would not count. The number
    // shown as 1,200 must be stored as plain 1200.
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpssrvcw WHERE wip_no = 'W900000175' AND section_kind = '1' AND "
                       "est_revenue_cd = '02' AND nature_of_business_cd = '02' AND ((country_cd = 'CN' AND "
                       "employee_cnt = 1200) OR (country_cd = 'HK' AND employee_cnt = 35))"),
              "2");
    // OK must also have marked the section's row on the rating screen as changed, not just written
    // the store.
    EXPECT_TRUE(row("Special Services").Changed);

    ASSERT_NO_FATAL_FAILURE(openSection("Special Services", services));
    EXPECT_EQ(cell(services, servicesGrid, 0, "Country"), "China");
    EXPECT_EQ(cell(services, servicesGrid, 0, "No of Employees"), "1,200");
    EXPECT_EQ(cell(services, servicesGrid, 1, "Country"), "Hong Kong");
    shoot("services-reopened");
    ASSERT_NO_FATAL_FAILURE(leave(services));

    const char* kidnap = "frmKidNapRansomDetails";
    const char* kidnapGrid = "grdKidnapRansomDetails";
    ASSERT_NO_FATAL_FAILURE(openSection("Kidnap and Ransom", kidnap));
    // Chile comes from the stored data and fills row 0, which is why the new country goes into row
    // 1.
    EXPECT_EQ(cell(kidnap, kidnapGrid, 0, "Country"), "Chile");
    ASSERT_NO_FATAL_FAILURE(pickCountry(kidnap, kidnapGrid, 1, "China"));
    ASSERT_NO_FATAL_FAILURE(typeNumber(kidnap, kidnapGrid, 1, "No. of Persons Residing", "2", "2"));
    ASSERT_NO_FATAL_FAILURE(typeNumber(kidnap, kidnapGrid, 1, "No. of Persons Visiting", "6", "6"));
    ASSERT_NO_FATAL_FAILURE(typeNumber(kidnap, kidnapGrid, 1, "Days Visiting", "14", "14"));
    shoot("kidnap-entered");
    ASSERT_NO_FATAL_FAILURE(ok(kidnap));
    // The test never enters fam_net_worth_cd, yet the new country's row must carry '02' beside the
    // three typed numbers.
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpssrvcw WHERE wip_no = 'W900000175' AND section_kind = '4' AND "
                       "country_cd = 'CN' AND persons_residing = 2 AND persons_visiting = 6 AND days_visiting = 14 AND "
                       "fam_net_worth_cd = '02'"),
              "1");
    // A total of two shows that the Chile row outlived the save and that no further row was
    // written with the new one.
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpssrvcw WHERE wip_no = 'W900000175' AND section_kind = '4'"), "2");

    ASSERT_NO_FATAL_FAILURE(openSection("Kidnap and Ransom", kidnap));
    EXPECT_EQ(cell(kidnap, kidnapGrid, 1, "Country"), "China");
    EXPECT_EQ(cell(kidnap, kidnapGrid, 1, "Days Visiting"), "14");
    shoot("kidnap-reopened");
    ASSERT_NO_FATAL_FAILURE(leave(kidnap));
}

// Adds what list boxes and combos need to the grid helpers. choose ties the list helpers together:
// itemAt gives the point to click, and chosen tells whether the click was taken.
class SpecialtyCodesScenario : public SpecialtyScenario {
protected:
    // Where a user clicks on the list's item whose text starts so.
    static QPoint itemAt(const char* screenName, const char* listName, const QString& start) {
        return Look<QPoint>([=] {
            auto* list = qobject_cast<QListWidget*>(control(screenName, listName));
            for (int i = 0; list && i < list->count(); ++i)
                if (list->item(i)->text().startsWith(start)) {
                    // Scrolling comes first because the item's rectangle is relative to the
                    // viewport and changes with the scroll position; an item out of view would
                    // give a point outside the list.
                    list->scrollToItem(list->item(i));
                    return list->viewport()->mapToGlobal(list->visualItemRect(list->item(i)).center());
                }
            // This point stands for a missing list or entry, and choose checks for it before
            // clicking.
            return QPoint(-1, -1);
        });
    }
    // The entries come back in the list's order, whatever order they were clicked in, each cut to
    // its first 100 characters and trimmed.
    static QStringList chosen(const char* screenName, const char* listName) {
        return Look<QStringList>([=] {
            QStringList out;
            auto* list = qobject_cast<QListWidget*>(control(screenName, listName));
            for (int i = 0; list && i < list->count(); ++i)
                if (list->item(i)->isSelected()) out << list->item(i)->text().left(100).trimmed();
            return out;
        });
    }
    // The text is read through the currentText property by name, so the helper does not need to
    // know the widget's class.
    static QString shown(const char* screenName, const char* listName) {
        return Look<QString>(
            [=] { return control(screenName, listName)->property("currentText").toString().left(100).trimmed(); });
    }
    void choose(const char* screenName, const char* listName, const QString& start) {
        // The count before the click shows whether it was taken. The click is repeated only if the
        // selection has not grown, since a second click on an entry already selected could clear
        // it again.
        const int before = chosen(screenName, listName).size();
        const QPoint at = itemAt(screenName, listName, start);
        ASSERT_NE(at, QPoint(-1, -1)) << start.toStdString();
        x.click(at);
        if (!waitUntil([&] { return chosen(screenName, listName).size() > before; }, 2500)) x.click(at);
        // itemAt matches by the start of the text, but here the whole trimmed entry must be equal,
        // so a shortened name would be clicked and then fail.
        ASSERT_TRUE(waitUntil([&] { return chosen(screenName, listName).contains(start); }, 5000))
            << start.toStdString();
    }
};

TEST_F(SpecialtyCodesScenario, ATamperingAndASabotageSectionAreSavedAndShownAgain) {
    sqlValue("DELETE FROM tpssrvcw WHERE wip_no = 'W900000276' AND section_kind = '5'");
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000276", "Product Tampering"));

    const char* tampering = "frmMaliciousProductTamperingDetail";
    ASSERT_NO_FATAL_FAILURE(openSection("Product Tampering", tampering));
    // An empty combo confirms that the section opens without stored choices once its row is
    // deleted.
    EXPECT_EQ(shown(tampering, "cmbTampering"), "");
    ASSERT_NO_FATAL_FAILURE(pick(tampering, "cmbEstRev", "1"));
    ASSERT_NO_FATAL_FAILURE(pick(tampering, "cmbNatureOfBusiness", "Man"));
    // The clicking order differs from the list's on purpose of the check: Europe is clicked last
    // but is expected first, both in the store and on reopening.
    for (const char* exposure : {"Mainland China", "South-East Asia", "Europe"})
        ASSERT_NO_FATAL_FAILURE(choose(tampering, "lstGeoExposure", exposure));
    ASSERT_NO_FATAL_FAILURE(pick(tampering, "cmbTampering", "One"));
    ASSERT_NO_FATAL_FAILURE(pick(tampering, "cmbPackaging", "Tamper"));
    ASSERT_NO_FATAL_FAILURE(pick(tampering, "cmbExtremist", "No"));
    ASSERT_NO_FATAL_FAILURE(choose(tampering, "lstEmpRelations", "Occasional Disputes"));
    shoot("tampering-entered");
    ASSERT_NO_FATAL_FAILURE(ok(tampering));
    // The text reads as 06, 01 and 05 for Europe, Mainland China and South-East Asia, then 02 01
    // 02 01 01 for revenue, business, tampering, packaging and extremist, then 02 for the employee
    // relation. A null in one joined column would make the whole text null, so each code must be
    // filled.
    EXPECT_EQ(sqlValue("SELECT geo_exposure_cd_1 || '/' || geo_exposure_cd_2 || '/' || geo_exposure_cd_3 || '/' || "
                       "est_revenue_cd || nature_of_business_cd || tampering_cd || packaging_cd || extremist_cd || '/' "
                       "|| empl_relation_cd_1 FROM tpssrvcw WHERE wip_no = 'W900000276' AND section_kind = '5'"),
              "06/01/05/0201020101/02");
    EXPECT_TRUE(row("Product Tampering").Changed);

    ASSERT_NO_FATAL_FAILURE(openSection("Product Tampering", tampering));
    EXPECT_EQ(chosen(tampering, "lstGeoExposure"), (QStringList{"Europe", "Mainland China", "South-East Asia"}));
    EXPECT_EQ(chosen(tampering, "lstEmpRelations"), QStringList{"Occasional Disputes"});
    EXPECT_EQ(shown(tampering, "cmbPackaging"), "Tamper-evident Seal");
    shoot("tampering-reopened");
    ASSERT_NO_FATAL_FAILURE(leave(tampering));

    const char* sabotage = "frmPropertySabotageTerrorismDetail";
    ASSERT_NO_FATAL_FAILURE(openSection("Sabotage and Terrorism", sabotage));
    // The old value is checked first, so that the stored code seen after OK is known to come from
    // the pick.
    EXPECT_EQ(shown(sabotage, "cmbClaims"), "One Claim in Five Years");
    ASSERT_NO_FATAL_FAILURE(pick(sabotage, "cmbClaims", "Sev"));
    shoot("sabotage-entered");
    ASSERT_NO_FATAL_FAILURE(ok(sabotage));
    // Only the last pair, 03 for the claims, was picked here; the leading 03, 01 and 01 are the
    // section's other codes, which the save must leave in place.
    EXPECT_EQ(sqlValue("SELECT est_revenue_cd || nature_of_business_cd || security_cd || claim_cd FROM tpssrvcw WHERE "
                       "wip_no = 'W900000276' AND section_kind = '2'"),
              "03010103");
    EXPECT_TRUE(row("Sabotage and Terrorism").Changed);

    ASSERT_NO_FATAL_FAILURE(openSection("Sabotage and Terrorism", sabotage));
    EXPECT_EQ(shown(sabotage, "cmbClaims"), "Several Claims in Five Years");
    shoot("sabotage-reopened");
    ASSERT_NO_FATAL_FAILURE(leave(sabotage));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
