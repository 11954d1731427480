// The additional interests of a location as an underwriter keeps them: from the China location
// screen of the demo WIP W900000080 (its warehouse in Shanghai, with a mortgagee and an additional
// insured) through "Addl Interests...", a new interest at home picked from the address lists, one
// with no address, a changed telephone, a deletion and Close, with the keyboard and the mouse only.
#include "tests/scenarios/location_open.h"

#include <QApplication>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

constexpr char kScreen[] = "frmAdditionalInterestDetail";

class AdditionalInterestScenario : public LocationRowScenario {
protected:
    // Signs on and opens the location screen for location 1 of the demo WIP from its worksheet.
    void openLocation() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        ASSERT_NO_FATAL_FAILURE(openLocationScreenOf(QStringLiteral("W900000080")));
    }
    static QStringList items() {
        return Look<QStringList>([] {
            auto* list = qobject_cast<QListWidget*>(control(kScreen, "lstInterest"));
            QStringList out;
            for (int i = 0; list && i < list->count(); ++i) out << list->item(i)->text().left(40).trimmed();
            return out;
        });
    }
    static QString text(const char* name) {
        return Look<QString>([name] { return control(kScreen, name)->property("text").toString(); });
    }
    static QString chosen(const char* name) {
        return Look<QString>([name] { return control(kScreen, name)->property("currentText").toString().left(44).trimmed(); });
    }
    // The interest of the list's row (16 pixels a row), picked with the mouse.
    void pickRow(int row) { clickOn(kScreen, "lstInterest", {40, 8 + 16 * row}); }
    void typeInto(const char* name, const QString& typed) {
        clickOn(kScreen, name);
        x.key("a", {"Control"});
        x.type(typed);
    }
    int stored(const QString& where = QString()) {
        return sqlCount("SELECT COUNT(*) FROM taddintw WHERE wip_no = 'W900000080'" + where);
    }
};

TEST_F(AdditionalInterestScenario, InterestsAreAddedChangedAndDeletedFromTheLocationScreen) {
    ASSERT_NO_FATAL_FAILURE(openLocation());
    clickOn("frmLocationPVN", "cmdAddInt");
    ASSERT_TRUE(waitForWindow(kScreen)) << activeWindow().toStdString();
    EXPECT_EQ(text("txtLocation"), "1200 Waigaoqiao Road");
    EXPECT_EQ(text("txtInsLName"), "Great Wall Logistics Ltd");
    EXPECT_EQ(items(), (QStringList{"Bank of Pudong MORTGAGEE", "Great Wall Hol ADDN INSURED 2"}));
    EXPECT_EQ(text("cmdOK"), "&Add");
    EXPECT_EQ(chosen("cmbCountry"), "China");
    shoot("opened");

    // Add with nothing entered: the checks are listed and nothing is stored.
    clickOn(kScreen, "cmdOK");
    ASSERT_TRUE(waitForWindow("frmValid")) << activeWindow().toStdString();
    EXPECT_EQ(Look<int>([] { return qobject_cast<QListWidget*>(control("frmValid", "lstValid"))->count(); }), 7);
    shoot("checks");
    clickOn("frmValid", "cmdClose");
    ASSERT_TRUE(waitForWindow(kScreen)) << activeWindow().toStdString();
    EXPECT_EQ(stored(), 2);

    // A loss payee at home: province, city, district and postal code from the lists.
    ASSERT_NO_FATAL_FAILURE(pick(kScreen, "cmbAddlIntType", "LOSS"));
    typeInto("txtName", "Shanghai Trust Co");
    typeInto("txtAddr1", "8 Zhongshan East Road");
    ASSERT_NO_FATAL_FAILURE(pick(kScreen, "cmbProvince", "Shanghai"));
    // Shanghai has one city: it is taken at once, and its districts are listed.
    EXPECT_TRUE(waitUntil([] { return control(kScreen, "cmbCity")->property("currentText").toString().startsWith("Shanghai"); },
                          5000));
    ASSERT_NO_FATAL_FAILURE(pick(kScreen, "cmbDistrict", "Huang"));
    EXPECT_TRUE(waitUntil([] { return control(kScreen, "cmbZip")->property("currentText").toString() == "200001"; }, 5000));
    typeInto("txtPhone", "021-6321 0000");
    shoot("home-address");
    clickOn(kScreen, "cmdOK");
    EXPECT_TRUE(waitUntil([] { return items().size() == 3; }, 5000)) << activeWindow().toStdString();
    EXPECT_EQ(items().value(2), "Shanghai Trust LOSS PAYEE");
    EXPECT_EQ(stored(" AND addl_int_seq_no = 3 AND district_cd = '01' AND postal_cd = '200001' AND country_cd = 'CN'"), 1);
    EXPECT_TRUE(text("txtName").isEmpty());

    // A beneficiary without an address: the first address line is not needed.
    ASSERT_NO_FATAL_FAILURE(pick(kScreen, "cmbAddlIntType", "BENEF"));
    typeInto("txtName", "Li Wei");
    ASSERT_NO_FATAL_FAILURE(pick(kScreen, "cmbCountry", "No"));
    EXPECT_TRUE(waitUntil([] { return control(kScreen, "txtCity")->isVisible(); }, 5000));
    shoot("no-address");
    clickOn(kScreen, "cmdOK");
    EXPECT_TRUE(waitUntil([] { return items().size() == 4; }, 5000)) << activeWindow().toStdString();
    EXPECT_EQ(stored(" AND addl_int_seq_no = 4 AND country_cd = '999'"), 1);
    // Back to the home country in Add.
    EXPECT_EQ(chosen("cmbCountry"), "China");

    // The loss payee's telephone changed.
    pickRow(2);
    EXPECT_TRUE(waitUntil([] { return control(kScreen, "cmdOK")->property("text").toString() == "&Save"; }, 5000));
    EXPECT_EQ(text("txtName"), "Shanghai Trust Co");
    EXPECT_EQ(Look<QString>([] { return control(kScreen, "cmbDistrict")->property("currentText").toString().left(90).trimmed(); }),
              "Huangpu");
    typeInto("txtPhone", "021-6321 8888");
    shoot("modify");
    clickOn(kScreen, "cmdOK");
    EXPECT_TRUE(waitUntil([] { return control(kScreen, "cmdOK")->property("text").toString() == "&Add"; }, 5000));
    EXPECT_EQ(stored(" AND addl_int_seq_no = 3 AND phone_no = '021-6321 8888'"), 1);

    // The beneficiary deleted.
    pickRow(3);
    EXPECT_TRUE(waitUntil([] { return control(kScreen, "cmdOK")->property("text").toString() == "&Save"; }, 5000));
    clickOn(kScreen, "optAddModDel_2");
    EXPECT_TRUE(waitUntil([] { return control(kScreen, "cmdOK")->property("text").toString() == "&Delete"; }, 5000));
    clickOn(kScreen, "cmdOK");
    EXPECT_TRUE(waitUntil([] { return items().size() == 3; }, 5000)) << activeWindow().toStdString();
    EXPECT_EQ(stored(), 3);
    shoot("deleted");

    // Close asks first; the location screen is back.
    clickOn(kScreen, "cmdCancel");
    ASSERT_TRUE(waitForWindow("QMessageBox")) << activeWindow().toStdString();
    EXPECT_EQ(boxText(), "Do you want to leave this screen? Changes not saved will be lost.");
    x.key("Return");
    EXPECT_TRUE(waitUntil([] { return screen(kScreen) == nullptr; }, 5000));
    EXPECT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
