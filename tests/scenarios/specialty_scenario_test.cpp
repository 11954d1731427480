// The underwriter at the rating screen of the demo WIP W900000175 opens its Special Services
// section by the row's double-click: on a section without countries the two lists are picked, two
// countries picked from the list a double-click opens with their employees typed, OK; then its
// Kidnap and Ransom section, where a second country joins Chile with its persons and days. The
// store holds a row per country, and each screen opened again shows them.
#include "tests/scenarios/rating_rows_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class SpecialtyScenario : public RatingRowsScenario {
protected:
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
        x.click(at);
        x.settle();
        x.doubleClick(at);
        if (!waitUntil([] { return popupOpen(); }, 2500)) x.doubleClick(at);
        ASSERT_TRUE(waitUntil([] { return popupOpen(); }, 5000)) << boxText().toStdString();
        const auto highlighted = [screenName] {
            return Look<QString>([screenName] {
                auto* list = qobject_cast<QComboBox*>(control(screenName, "cmbGridOption"));
                return list->view()->currentIndex().data().toString();
            });
        };
        x.key("Home");
        for (int i = 0; i < 10 && !highlighted().startsWith(country); ++i) x.key("Down");
        ASSERT_TRUE(highlighted().startsWith(country)) << highlighted().toStdString();
        x.key("Return");
        ASSERT_TRUE(waitUntil([] { return !popupOpen(); }, 5000));
        ASSERT_TRUE(waitUntil([=] { return cell(screenName, gridName, row, "Country") == country; }, 5000));
    }
    // The number cell clicked, the number typed into the entry box and taken with Enter.
    void typeNumber(const char* screenName, const char* gridName, int row, const char* heading, const QString& number,
                    const QString& shown) {
        x.click(cellAt(screenName, gridName, row, heading));
        ASSERT_TRUE(waitUntil([] { return focusIs("txtEntry"); }, 5000)) << focusName().toStdString();
        x.key("a", {"Control"});
        x.type(number);
        x.key("Return");
        ASSERT_TRUE(waitUntil([=] { return cell(screenName, gridName, row, heading) == shown; }, 5000))
            << boxText().toStdString() << " " << cell(screenName, gridName, row, heading).toStdString();
    }
    static bool focusIs(const char* name) {
        return Look<bool>([name] { return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(name); });
    }
};

TEST_F(SpecialtyScenario, CountriesAddedOnBothSchedulesAreSavedAndShownAgain) {
    // The special services section starts without countries.
    sqlValue("DELETE FROM tpssrvcw WHERE wip_no = 'W900000175' AND section_kind = '1'");
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000175", "Special Services"));

    const char* services = "frmSpecialSvcsDetails";
    const char* servicesGrid = "grdSpecialSvcsDetails";
    ASSERT_NO_FATAL_FAILURE(openSection("Special Services", services));
    EXPECT_EQ(cell(services, servicesGrid, 0, "Country"), "");
    ASSERT_NO_FATAL_FAILURE(pick(services, "cmbEstRev", "1"));
    ASSERT_NO_FATAL_FAILURE(pick(services, "cmbNatureOfBusiness", "Cons"));
    ASSERT_NO_FATAL_FAILURE(pickCountry(services, servicesGrid, 0, "China"));
    ASSERT_NO_FATAL_FAILURE(typeNumber(services, servicesGrid, 0, "No of Employees", "1200", "1,200"));
    ASSERT_NO_FATAL_FAILURE(pickCountry(services, servicesGrid, 1, "Hong Kong"));
    ASSERT_NO_FATAL_FAILURE(typeNumber(services, servicesGrid, 1, "No of Employees", "35", "35"));
    shoot("services-entered");
    ASSERT_NO_FATAL_FAILURE(ok(services));
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpssrvcw WHERE wip_no = 'W900000175' AND section_kind = '1' AND "
                       "est_revenue_cd = '02' AND nature_of_business_cd = '02' AND ((country_cd = 'CN' AND "
                       "employee_cnt = 1200) OR (country_cd = 'HK' AND employee_cnt = 35))"),
              "2");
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
    EXPECT_EQ(cell(kidnap, kidnapGrid, 0, "Country"), "Chile");
    ASSERT_NO_FATAL_FAILURE(pickCountry(kidnap, kidnapGrid, 1, "China"));
    ASSERT_NO_FATAL_FAILURE(typeNumber(kidnap, kidnapGrid, 1, "No. of Persons Residing", "2", "2"));
    ASSERT_NO_FATAL_FAILURE(typeNumber(kidnap, kidnapGrid, 1, "No. of Persons Visiting", "6", "6"));
    ASSERT_NO_FATAL_FAILURE(typeNumber(kidnap, kidnapGrid, 1, "Days Visiting", "14", "14"));
    shoot("kidnap-entered");
    ASSERT_NO_FATAL_FAILURE(ok(kidnap));
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpssrvcw WHERE wip_no = 'W900000175' AND section_kind = '4' AND "
                       "country_cd = 'CN' AND persons_residing = 2 AND persons_visiting = 6 AND days_visiting = 14 AND "
                       "fam_net_worth_cd = '02'"),
              "1");
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpssrvcw WHERE wip_no = 'W900000175' AND section_kind = '4'"), "2");

    ASSERT_NO_FATAL_FAILURE(openSection("Kidnap and Ransom", kidnap));
    EXPECT_EQ(cell(kidnap, kidnapGrid, 1, "Country"), "China");
    EXPECT_EQ(cell(kidnap, kidnapGrid, 1, "Days Visiting"), "14");
    shoot("kidnap-reopened");
    ASSERT_NO_FATAL_FAILURE(leave(kidnap));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
