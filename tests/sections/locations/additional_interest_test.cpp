// The additional interests screen on a location of a policy in work: its controls, the list and
// its items, the Add, Modify and Delete options, the checks and the 37 values of Save read back
// by a pick, the country's layout, the view-only transactions, Close, and a refused save.
#include "common/dialogs/validlist.h"
#include "common/services/address_layout.h"
#include "sections/locations/AdditionalInterestDetail_cr.h"
#include "sections/locations/frmAdditionalInterestDetail.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QListWidget>
#include <QPalette>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace AdditionalInterestDetail_cr;

// Fixture that drives the real screen against the test server of LocationTest. The screen takes
// its mode, endorsement type, policy and location from the gstr globals, so a test that needs
// other values sets them before openInterests().
class AdditionalInterestTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // An ASSERT that fails inside the base SetUp leaves only that function, so the failure has
        // to be asked for here before more is built on a half-made fixture.
        if (HasFatalFailure()) return;
        gstrAppTitle = "KORU";
        gstrEnsureUserID = "tester";
        gstrNewChangeInd.clear();
        gstrEndtTypeCd.clear();
        // The tests expect these numbers as texts such as "<91>". The first seven belong to the
        // checks of Save, 1752 to the question that Close asks.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({91, 92, 15, 12053, 162, 33, 163, 1752}));
        recordValidationLists();
        storeWipWithTwoLocations();
        gstrPolicyNo.clear();
        // Location 1 is the one handed over. Closing the screen empties this global, so a test
        // that opens the screen again after a close must set it anew.
        gstrCurLocNo = "1";
    }
    void TearDown() override {
        gstrNewChangeInd.clear();
        gstrEndtTypeCd.clear();
        // Choosing a country other than China turns this global off. Without the reset the next
        // test in the same process would start with the foreign layout.
        gbUseLocalAddress = true;
        LocationTest::TearDown();
    }

    // Creates the screen through the forms registry by its name. The cast gives null when nothing,
    // or a screen of another class, comes back, hence the ASSERT_TRUE(s) in several tests. The
    // caller owns the screen.
    static std::unique_ptr<frmAdditionalInterestDetail> openInterests() {
        return std::unique_ptr<frmAdditionalInterestDetail>(qobject_cast<frmAdditionalInterestDetail*>(
            forms::createScreen(QStringLiteral("frmAdditionalInterestDetail"))));
    }

    // Two interests of location 1 of W900000018: a mortgagee at home and an additional insured in
    // Hong Kong since removed from the policy (status E), the location's last number 4.
    void storeTwoInterests() {
        // The numbers 1 and 4 leave a gap on purpose: a last number taken from the count of rows
        // would be 2, not 4. The Hong Kong row has place names but no province, city or district
        // codes, while the Shanghai row has both.
        server->sql(
            "INSERT INTO taddintw (wip_no, wip_iter_no, loc_no, addl_int_type_cd, addl_int_seq_no, addl_int_nm, "
            "addr_line_1, addr_line_2, addr_line_3, city_nm, district_nm, province_nm, postal_cd, country_cd, "
            "province_cd, city_cd, district_cd, phone_no, fax_no, acct_ref_no, beneficiary_fg, interest_mortgage_txt, "
            "addl_int_status_cd) VALUES "
            "('W900000018', '1', 1, '01', 1, 'Bank of Pudong Development', '12 Zhongshan Road', 'Floor 8', '', "
            "'Shanghai', 'Pudong', 'Shanghai', '200120', 'CN', '31', '3101', '15', '021-6161', '021-6162', 'LN-7', 'Y', "
            "'First mortgage', 'N'), "
            "('W900000018', '1', 1, '06', 4, 'Great Wall Holdings (HK) Ltd', '20 Queen''s Road Central', '', '', "
            "'Hong Kong', 'Central', 'Hong Kong Island', '', 'HK', '', '', '', '852-2888', '', '', 'N', '', 'E')");
    }
    // A province of the home country whose name is longer than 30 characters, with one city,
    // district and postal code.
    void storeXinjiang() {
        // The rows hang together by their codes: state 65, city 6501 in it, district 02 in that
        // city, and the postal code under all three. The province name has 32 characters, so a
        // value cut at 30 would end in "Regi" and fail the comparisons.
        server->script({"INSERT INTO tstate (country_cd, state_cd, language_id, state_name, region_cd) "
                        "VALUES ('CN', '65', 1, 'Xinjiang Uygur Autonomous Region', 'W')",
                        "INSERT INTO tcity (country_cd, state_cd, city_cd, language_id, city_name) "
                        "VALUES ('CN', '65', '6501', 1, 'Urumqi')",
                        "INSERT INTO tdistrict (country_cd, city_cd, district_cd, language_id, district_name) "
                        "VALUES ('CN', '6501', '02', 1, 'Tianshan')",
                        "INSERT INTO tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) "
                        "VALUES ('CHN001', 'CN', '65', '6501', '02', '830000')"});
    }

    static QStringList items(const frmAdditionalInterestDetail& s) {
        QStringList out;
        for (int i = 0; i < s.lstInterest->count(); ++i) out << s.lstInterest->item(i)->text();
        return out;
    }
    // Picks the item whose code stands behind a text column of the given width, which differs by
    // list: 44 for the country, 65 for the type, 59 for the province. A failed ASSERT_GE leaves
    // only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    static void choose(QComboBox* list, const QString& code, qint16 width) {
        const qint16 at = FindListIndexByPaddedCode(list, code, width);
        ASSERT_GE(at, 0) << code.toStdString();
        forms::setListIndex(list, at);
    }
    // Cuts the code off an item and drops the padding. With width 44 the item "No Address", padded
    // to 44 and followed by "999", gives "No Address".
    static QString chosen(const QComboBox* list, int width) { return list->currentText().left(width).trimmed(); }
    // The background of an entry that is not required, turned into the same colour form that
    // forms::BackColor returns so the two can be compared.
    static qint32 windowColour() { return forms::BgrFromColor(QApplication::palette().color(QPalette::Base)); }

};

TEST_F(AdditionalInterestTest, TheFormHidesWhatThisEditionNeverShowsAndLimitsItsEntries) {
    auto s = openInterests();
    ASSERT_TRUE(s);
    // isVisible() is false for every child of a window that is not shown, so without this step the
    // checks for hidden controls would pass whatever the form does.
    s->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.get()));
    EXPECT_EQ(s->windowTitle(), "Additional Interests");
    for (QWidget* hidden : std::initializer_list<QWidget*>{s->cmdAddlInsu, s->cmbAddIntName, s->txtState,
                                                            s->txtDistrictNo, s->lblState, s->lblDistrictNo})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // The counterpart of the loop above: an ordinary entry does show, which proves that the window
    // is really up.
    EXPECT_TRUE(s->txtName->isVisible());
    const std::pair<QLineEdit*, int> limits[] = {{s->txtName, 90}, {s->txtAddr1, 45}, {s->txtAddr3, 45},
                                                 {s->txtZip, 6},   {s->txtPhone, 25}, {s->txtFax, 25},
                                                 {s->txtAcctNo, 35}};
    for (const auto& [box, most] : limits) EXPECT_EQ(box->maxLength(), most) << box->objectName().toStdString();
    // The options and the controls the address cascade and the layout switch reach by name.
    EXPECT_EQ(s->optAddModDel[2]->objectName(), "optAddModDel_2");
    for (const char* name : {"cmbProvince", "cmbCity", "cmbDistrict", "cmbZip", "cmbCountry", "txtProvince",
                             "txtCity", "txtDistrict", "txtZip"})
        EXPECT_TRUE(s->findChild<QWidget*>(name)) << name;
}

// The same button is clicked twice, first with no screen registered under the client screen's name
// and then with a plain dialog in its place. The button itself is hidden on the form, but click()
// works on a hidden button as long as it is enabled.
TEST_F(AdditionalInterestTest, AdditionalInsuredShowsTheClientsAdditionalInsuranceWhenItIsThere) {
    auto s = openInterests();
    ASSERT_TRUE(s);
    // Without the client screens in the program the user is told so.
    s->cmdAddlInsu->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(boxes->texts(), QStringList{"This screen is not available yet."});

    forms::registerScreen("frmClientAdditionalInsuranceDetail", [] {
        auto* w = new QDialog;
        w->setObjectName("frmClientAdditionalInsuranceDetail");
        forms::markLoaded(w);
        return w;
    });
    boxes->clear();
    s->cmdAddlInsu->click();
    // The registration is not tied to this test's objects, so it is taken back at once. Left in
    // place, it would change what a later test in the same process sees.
    forms::unregisterScreen("frmClientAdditionalInsuranceDetail");
    EXPECT_EQ(shown, QStringList{"frmClientAdditionalInsuranceDetail"});
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_F(AdditionalInterestTest, EscapeIsCloseAndUnloadsTheScreen) {
    // No answer to a question is queued in this test, so it runs in the enquiry mode, where the
    // key has to unload the screen by itself.
    gstrAppMode = "QS";
    auto s = openInterests();
    ASSERT_TRUE(s);
    s->show();
    s->activateWindow();
    // Qt matches shortcuts only in the active window, so the key is not sent before the window has
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.get()));
    QTest::keyClick(s.get(), Qt::Key_Escape);
    EXPECT_FALSE(forms::isLoaded(s.get()));
}

TEST(AdditionalInterestItem, TheListItemCarriesItsNumberAndTypeAtTheirPlaces) {
    // An item starts with four characters, "X - " for status E in either case and blanks
    // otherwise, then the name in 14 characters, a blank, and the type in 20 with ADDITIONAL
    // shortened to ADDN. So "Bank of Pudong Development" is cut to "Bank of Pudong", and the long
    // LOSS PAYEE text ends in "LO".
    const struct {
        const char* status;
        const char* name;
        const char* typeEntry;
        const char* seq;
        const char* type;
        const char* starts;
    } cases[] = {
        {"N", "Bank of Pudong Development", "MORTGAGEE", "1", "01", "    Bank of Pudong MORTGAGEE"},
        {"E", "Li Wei", "ADDITIONAL INSURED 2", "82", "06", "X - Li Wei         ADDN INSURED 2"},
        {"e", "Li Wei", "ADDITIONAL INSURED 3", "100", "07", "X - Li Wei         ADDN INSURED 3"},
        {"", "Zhang", "LOSS PAYEE WITH A LONG DESCRIPTION", "5", "02", "    Zhang          LOSS PAYEE WITH A LO "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString item = InterestListItem(c.status, c.name, c.typeEntry, c.seq, c.type);
        EXPECT_TRUE(item.startsWith(QLatin1String(c.starts))) << item.toStdString();
        // The sequence number has the three characters from position 79, counted from 0. The cases
        // with 1, 82 and 100 fill one, two and all three of them.
        EXPECT_EQ(item.mid(79, 3).trimmed(), c.seq);
        EXPECT_EQ(ListItemSeqNo(item), c.seq);
        EXPECT_EQ(ListItemTypeCd(item), c.type);
    }
    EXPECT_EQ(NextSeqNo("4"), "5");
    EXPECT_EQ(NextSeqNo("0"), "1");
    // A blank last number counts as 0, so the first interest still gets number 1.
    EXPECT_EQ(NextSeqNo(" "), "1");
}

TEST_F(AdditionalInterestTest, OpeningShowsTheLocationsInterestsInAddOnTheHomeCountry) {
    storeTwoInterests();
    // With no first name the insured shows as the last name alone. The loop further down sets
    // "Wei" and expects "Wei, " in front of it.
    gClientRecord.FirstName = "";
    auto s = openInterests();
    ASSERT_TRUE(s);
    // The expected texts come from InterestListItem itself, so this checks which interests are
    // listed and in what order; the layout of an item has its own test. The removed interest stays
    // in the list.
    EXPECT_EQ(items(*s), (QStringList{InterestListItem("N", "Bank of Pudong Development", "MORTGAGEE", "1", "01"),
                                      InterestListItem("E", "Great Wall Holdings (HK) Ltd", "ADDITIONAL INSURED 2", "4",
                                                       "06")}));
    // The highest number in use, not the count of two interests. The next one added would get 5.
    EXPECT_EQ(s->m_strLastSeqNo, "4");
    EXPECT_EQ(s->txtLocation->text(), "88 Century Avenue");
    EXPECT_EQ(s->txtInsuredNo->text(), "8000002");
    EXPECT_EQ(s->txtInsLName->text(), "Great Wall Logistics Ltd");
    EXPECT_EQ(gstrCurLocNo, "1");
    EXPECT_EQ(s->m_strAction, "A");
    EXPECT_EQ(s->cmdOK->text(), "&Add");
    EXPECT_TRUE(s->optAddModDel[0]->isChecked());
    // Modify and Delete are open because the list has entries. The locations without interests
    // below have both disabled.
    EXPECT_TRUE(s->optAddModDel[1]->isEnabled() && s->optAddModDel[2]->isEnabled());
    EXPECT_EQ(chosen(s->cmbCountry, 44), "China");
    EXPECT_TRUE(gbUseLocalAddress);
    EXPECT_EQ(forms::BackColor(s->txtAddr1), forms::kColorYellow);
    EXPECT_EQ(forms::BackColor(s->cmbAddlIntType), forms::kColorYellow);
    // "No Address" is the first item, which is why other tests choose it by index 0 and not by a
    // country code.
    EXPECT_EQ(s->cmbCountry->itemText(0), QString("No Address").leftJustified(44) + "999");

    // A location without interests, and one not handed over: location "0", nothing to change.
    for (const char* handed : {"2", ""}) {
        SCOPED_TRACE(handed);
        gstrCurLocNo = handed;
        gClientRecord.FirstName = "Wei";
        auto none = openInterests();
        EXPECT_EQ(none->lstInterest->count(), 0);
        EXPECT_EQ(none->m_strLastSeqNo, "0");
        EXPECT_FALSE(none->optAddModDel[1]->isEnabled() || none->optAddModDel[2]->isEnabled());
        EXPECT_EQ(none->m_strLocNo, *handed ? handed : "0");
        EXPECT_EQ(none->txtLocation->text(), *handed ? "20 Queen's Road Central" : "");
        EXPECT_EQ(none->txtInsLName->text(), "Wei, Great Wall Logistics Ltd");
    }
}

TEST_F(AdditionalInterestTest, SaveTellsWhatIsMissingByCountryAndSendsNothing) {
    const struct {
        const char* country;  // code, or "" for "No Address"
        bool typeAndName;
        QStringList messages;
        bool line1Required;
    } cases[] = {
        {"CN", false, {"<91>", "<92>", "<15>", "<12053>", "<162>", "<33>", "<163>"}, true},
        {"HK", true, {"<15>"}, true},
        {"", false, {"<91>", "<92>"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        auto s = openInterests();
        if (*c.country) ASSERT_NO_FATAL_FAILURE(choose(s->cmbCountry, c.country, 44));
        else forms::setListIndex(s->cmbCountry, 0);
        if (c.typeAndName) {
            ASSERT_NO_FATAL_FAILURE(choose(s->cmbAddlIntType, "01", 65));
            s->txtName->setText("Bank of Pudong");
        }
        checks.clear();
        // Called only to drop the commands recorded so far, such as those of opening the screen,
        // so that sentTo() sees what the click sends and nothing older.
        sent();
        s->cmdOK->click();
        EXPECT_EQ(checks, c.messages);
        EXPECT_TRUE(sentTo("priud").isEmpty());
        EXPECT_EQ(forms::BackColor(s->txtAddr1), c.line1Required ? forms::kColorYellow : windowColour());
        EXPECT_EQ(s->txtName->text(), c.typeAndName ? "Bank of Pudong" : "");
    }
}

TEST_F(AdditionalInterestTest, AddedInterestsAreSentWithTheir37ValuesAndReadBackByAPick) {
    storeXinjiang();
    // The first 9 of the 37 values, the same for each add to location 1, which is the seventh
    // value. The sentRest of a case holds the other 28, from the type and the sequence number on.
    const QString key = "exec cl_chn_taddintw_priud 'W900000018', '1', ' ', 0, '000000', 0, 1, 0, 0, ";
    // Empty texts go out as a single blank and a quote inside a text is doubled. China sends place
    // names and their codes, 6501, 65 and 02; Hong Kong sends typed names with blank codes; "No
    // Address" leaves both blank. The order of the cases matters: it gives the numbers 1, 2 and 3
    // and later the list rows.
    const struct {
        const char* country;  // code, or "" for "No Address"
        const char* type;
        const char* name;
        const char* line1;
        QString sentRest;
    } cases[] = {
        {"CN", "01", "Bank of Urumqi", "1 Renmin Road",
         "'01', 1, 'Bank of Urumqi', '1 Renmin Road', 'Unit 5', '830000', '0991-1234', ' ', ' ', 'tester', 'A', "
         "'CHN001', '2', '001', ' ', 'Y', 'NS', ' ', 'Urumqi', 'Xinjiang Uygur Autonomous Region', 'Tianshan', "
         "'China', 0, 0, '6501', '65', 'First mortgage', '02'"},
        {"HK", "06", "Great Wall Holdings", "20 Queen's Road",
         "'06', 2, 'Great Wall Holdings', '20 Queen''s Road', 'Unit 5', 'HK1', '0991-1234', ' ', ' ', 'tester', 'A', "
         "'CHN001', '2', '001', ' ', 'Y', 'NS', ' ', 'Hong Kong', 'Hong Kong Island', 'Central', 'Hong Kong', 0, 0, "
         "' ', ' ', 'First mortgage', ' '"},
        {"", "04", "Li Wei", "",
         "'04', 3, 'Li Wei', ' ', 'Unit 5', ' ', '0991-1234', ' ', ' ', 'tester', 'A', 'CHN001', '2', '001', ' ', 'Y', "
         "'NS', ' ', ' ', ' ', ' ', 'No Address', 0, 0, ' ', ' ', 'First mortgage', ' '"},
    };
    // One screen serves all three cases, so each add must count on from the number before and
    // start from entries that the previous save has emptied.
    auto s = openInterests();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The country comes first because changing it empties the address; lines typed before it
        // would be lost.
        if (*c.country) ASSERT_NO_FATAL_FAILURE(choose(s->cmbCountry, c.country, 44));
        else forms::setListIndex(s->cmbCountry, 0);
        ASSERT_NO_FATAL_FAILURE(choose(s->cmbAddlIntType, c.type, 65));
        s->txtName->setText(c.name);
        s->txtAddr1->setText(c.line1);
        s->txtAddr2->setText("Unit 5");
        s->txtPhone->setText("0991-1234");
        s->txtIntrstMortgage->setText("First mortgage");
        forms::setValue(s->chkBeneficiary, 1);
        if (QLatin1String(c.country) == u"CN") {
            ASSERT_NO_FATAL_FAILURE(choose(s->cmbProvince, "65", 59));
            // One city and one district: each is taken as the list loads.
            EXPECT_EQ(chosen(s->cmbCity, 90), "Urumqi");
            EXPECT_EQ(chosen(s->cmbDistrict, 90), "Tianshan");
            // Unlike the city and the district, the postal code is chosen by hand here.
            forms::setListIndex(s->cmbZip, 0);
        } else if (*c.country) {
            s->txtProvince->setText("Hong Kong Island");
            s->txtCity->setText("Hong Kong");
            s->txtDistrict->setText("Central");
            s->txtZip->setText("HK1");
        }
        checks.clear();
        sent();
        s->cmdOK->click();
        EXPECT_TRUE(checks.isEmpty()) << checks.join(", ").toStdString();
        // Comparing the whole list also proves that the click sent exactly one such command.
        EXPECT_EQ(sentTo("priud"), QStringList{key + c.sentRest});
        // Stored: the list shows it, the screen is back in Add on the home country, emptied.
        EXPECT_EQ(ListItemTypeCd(items(*s).last()), c.type);
        EXPECT_EQ(s->m_strAction, "A");
        EXPECT_EQ(chosen(s->cmbCountry, 44), "China");
        EXPECT_TRUE(s->txtName->text().isEmpty());
        // Modify was disabled when the screen opened on an empty list, and an add leaves it so. A
        // pick still puts the screen into Modify, as the next loop shows.
        EXPECT_FALSE(s->optAddModDel[1]->isEnabled());
    }
    EXPECT_EQ(s->m_strLastSeqNo, "3");

    // Read back: each pick shows the interest in the layout of its country, and goes to Modify.
    for (int i = 0; i < 3; ++i) {
        // Row i of the list is case i, since the interests were added in that order.
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        s->lstInterest->setCurrentRow(i);
        EXPECT_EQ(s->m_strAction, "M");
        EXPECT_EQ(s->cmdOK->text(), "&Save");
        EXPECT_FALSE(s->cmbAddlIntType->isEnabled());
        // The type is compared by the code in the last two characters of the item, not by its
        // description.
        EXPECT_EQ(s->cmbAddlIntType->currentText().right(2), c.type);
        EXPECT_EQ(s->txtName->text(), c.name);
        EXPECT_EQ(s->txtAddr1->text(), c.line1);
        EXPECT_EQ(s->txtAddr2->text(), "Unit 5");
        EXPECT_EQ(s->txtPhone->text(), "0991-1234");
        EXPECT_EQ(s->txtIntrstMortgage->text(), "First mortgage");
        EXPECT_TRUE(s->chkBeneficiary->isChecked());
        EXPECT_EQ(chosen(s->cmbCountry, 44), *c.country ? (i == 0 ? "China" : "Hong Kong") : "No Address");
        // Only China, case 0, uses the local layout with its lists. Hong Kong and "No Address"
        // both turn it off, and the place names are then in text boxes.
        EXPECT_EQ(gbUseLocalAddress, i == 0);
        if (i == 0) {
            EXPECT_EQ(chosen(s->cmbProvince, 60), "Xinjiang Uygur Autonomous Region");
            EXPECT_EQ(chosen(s->cmbCity, 90), "Urumqi");
            EXPECT_EQ(chosen(s->cmbDistrict, 90), "Tianshan");
            EXPECT_EQ(s->cmbZip->currentText(), "830000");
        } else if (i == 1) {
            EXPECT_EQ(s->txtProvince->text(), "Hong Kong Island");
            EXPECT_EQ(s->txtCity->text(), "Hong Kong");
            EXPECT_EQ(s->txtDistrict->text(), "Central");
            EXPECT_EQ(s->txtZip->text(), "HK1");
        }
    }
}

TEST_F(AdditionalInterestTest, ModifyAndDeleteSendThePickedInterestAndARefusalKeepsTheEntry) {
    storeTwoInterests();
    auto s = openInterests();
    // Modify chosen before any pick: the type is locked unchosen, so nothing can be sent.
    forms::setValue(s->optAddModDel[1], 1);
    EXPECT_FALSE(s->cmbAddlIntType->isEnabled());
    sent();
    s->cmdOK->click();
    // value(0) gives an empty string when no check was recorded, so a miss fails the comparison
    // instead of reading past the end of the list.
    EXPECT_EQ(checks.value(0), "<91>");
    EXPECT_TRUE(sentTo("priud").isEmpty());

    s->lstInterest->setCurrentRow(0);
    s->txtPhone->setText("021-9999");
    sent();
    s->cmdOK->click();
    const QStringList modify = sentTo("priud");
    ASSERT_EQ(modify.size(), 1);
    // The piece starts at the location number 1 and runs to the phone number. It shows that the
    // type and number of the picked row are sent along with the changed phone and the untouched
    // address.
    EXPECT_TRUE(modify[0].contains(", 1, 0, 0, '01', 1, 'Bank of Pudong Development', '12 Zhongshan Road', 'Floor 8', "
                                   "'200120', '021-9999',"))
        << modify[0].toStdString();
    EXPECT_TRUE(modify[0].contains("'tester', 'M',"));
    EXPECT_EQ(server->sql("SELECT phone_no FROM taddintw WHERE addl_int_seq_no = 1").rows.value(0).value(0), "021-9999");
    EXPECT_EQ(s->m_strAction, "A");

    // The interest went while it was shown: the server refuses, the entry and the mode stay.
    s->lstInterest->setCurrentRow(0);
    // Deleted after the pick and before the save: the screen already holds the interest, so it is
    // the save that meets the missing row and not the read.
    server->sql("DELETE FROM taddintw WHERE addl_int_seq_no = 1");
    s->txtFax->setText("021-0000");
    s->cmdOK->click();
    EXPECT_EQ(s->m_strAction, "M");
    EXPECT_EQ(s->txtFax->text(), "021-0000");
    EXPECT_EQ(s->txtName->text(), "Bank of Pudong Development");
    EXPECT_EQ(s->lstInterest->currentRow(), 0);
    // A refused save does not read the list again, so the deleted interest is still in it.
    EXPECT_EQ(s->lstInterest->count(), 2);

    // Delete of the other one.
    s->lstInterest->setCurrentRow(1);
    // The option is set after the pick because a pick switches the screen to Modify.
    forms::setValue(s->optAddModDel[2], 1);
    EXPECT_EQ(s->cmdOK->text(), "&Delete");
    sent();
    s->cmdOK->click();
    const QStringList removal = sentTo("priud");
    ASSERT_EQ(removal.size(), 1);
    EXPECT_TRUE(removal[0].contains(", 1, 0, 0, '06', 4, 'Great Wall Holdings (HK) Ltd',")) << removal[0].toStdString();
    EXPECT_TRUE(removal[0].contains("'tester', 'D',"));
    // The list goes from two rows to none. One interest is removed by this Delete, the other was
    // already gone from the table and drops out now that the list is read again.
    EXPECT_EQ(s->lstInterest->count(), 0);
}

TEST_F(AdditionalInterestTest, AnEndorsementsSaveMarksTheInterestChanged) {
    storeTwoInterests();
    gstrAppMode = "ES";
    // In mode ES the endorsement type decides whether saving is possible: with "12" it is, with
    // "80" the screen only shows.
    gstrEndtTypeCd = "12";
    auto s = openInterests();
    s->lstInterest->setCurrentRow(0);
    sent();
    s->cmdOK->click();
    const QStringList saved = sentTo("priud");
    ASSERT_EQ(saved.size(), 1);
    // The value after '001' is the change mark, blank in a new-business save and C here. The same
    // C must be left in gstrNewChangeInd.
    EXPECT_TRUE(saved[0].contains("'001', 'C', 'Y', 'ES',")) << saved[0].toStdString();
    EXPECT_EQ(gstrNewChangeInd, "C");
}

// Covers choosing the current country again, which must keep the entries, and a real change in
// both directions, which must empty them.
TEST_F(AdditionalInterestTest, ACountryChangeEmptiesTheAddressAndTheSameCountryKeepsIt) {
    auto s = openInterests();
    const auto fill = [&s] {
        for (QLineEdit* box : {s->txtAddr1, s->txtAddr2, s->txtPhone, s->txtFax}) box->setText("typed");
    };
    fill();
    ASSERT_NO_FATAL_FAILURE(choose(s->cmbCountry, "CN", 44));  // already chosen
    EXPECT_EQ(s->txtAddr1->text(), "typed");
    forms::setListIndex(s->cmbCountry, s->cmbCountry->currentIndex());
    EXPECT_EQ(s->txtPhone->text(), "typed");
    ASSERT_NO_FATAL_FAILURE(choose(s->cmbCountry, "HK", 44));
    for (QLineEdit* box : {s->txtAddr1, s->txtAddr2, s->txtPhone, s->txtFax}) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(gbUseLocalAddress);
    // The window is never shown in this test, so isVisible() would be false for both controls.
    // isVisibleTo() tells whether each would show if the window did.
    EXPECT_TRUE(s->txtCity->isVisibleTo(s.get()) && !s->cmbCity->isVisibleTo(s.get()));
    // The entries are filled again because the change to Hong Kong emptied them; otherwise the way
    // back to China would prove nothing.
    fill();
    ASSERT_NO_FATAL_FAILURE(choose(s->cmbCountry, "CN", 44));
    EXPECT_TRUE(s->txtFax->text().isEmpty());
    EXPECT_TRUE(gbUseLocalAddress);
}

TEST_F(AdditionalInterestTest, ACountryWithALongNameIsReadBackAsItself) {
    // The name has 52 characters, but an item has 44 before its code, so the text would end at
    // "Northern". The country must therefore be found again by its code.
    server->sql("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES "
                "('CHN001', 'COUNTRY-CODE', 'GB', 1, 'United Kingdom of Great Britain and Northern Ireland')");
    server->sql("INSERT INTO taddintw (wip_no, wip_iter_no, loc_no, addl_int_type_cd, addl_int_seq_no, addl_int_nm, "
                "addr_line_1, country_cd, city_nm, addl_int_status_cd) VALUES "
                "('W900000018', '1', 1, '02', 1, 'Barclays', '1 Churchill Place', 'GB', 'London', 'N')");
    auto s = openInterests();
    s->lstInterest->setCurrentRow(0);
    // The code is taken from behind the name column, so the check does not depend on how much of
    // the name fits.
    EXPECT_EQ(s->cmbCountry->currentText().mid(45, 3).trimmed(), "GB");
    EXPECT_EQ(s->txtCity->text(), "London");
    EXPECT_EQ(s->txtAddr1->text(), "1 Churchill Place");
}

TEST_F(AdditionalInterestTest, ViewOnlyTransactionsOnlyShowAndCloseAsksOutsideThem) {
    storeTwoInterests();
    // Being view-only and asking on Close are separate matters. OS only shows but still asks, PS
    // can be edited but closes without asking, and ES changes with the endorsement type.
    const struct {
        const char* mode;
        const char* endorsement;
        bool viewOnly;
        bool asks;
    } cases[] = {
        {"NS", "", false, true}, {"XS", "", true, false}, {"OS", "", true, true},
        {"ES", "80", true, true}, {"ES", "12", false, true}, {"PS", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.endorsement);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.endorsement;
        // Closing the screen in the previous round emptied this, so it is handed over again.
        gstrCurLocNo = "1";
        auto s = openInterests();
        EXPECT_EQ(s->cmdOK->isEnabled(), !c.viewOnly);
        EXPECT_EQ(s->cmbCountry->isEnabled(), !c.viewOnly);
        EXPECT_TRUE(s->lstInterest->isEnabled());
        sent();
        s->lstInterest->setCurrentRow(0);
        // The work copy is read; the pick goes to Modify and stays locked.
        EXPECT_EQ(sentTo("cl_chn_taddintw_prs").size(), 1);
        EXPECT_TRUE(s->optAddModDel[1]->isChecked());
        EXPECT_EQ(s->cmdOK->isEnabled(), !c.viewOnly);
        EXPECT_EQ(s->txtName->text(), "Bank of Pudong Development");

        boxes->clear();
        // An answer is queued only where a question is expected. The first answer is No and must
        // keep the screen loaded; the second, Yes, unloads it.
        if (c.asks) boxes->queueAnswer(forms::vbNo);
        s->cmdCancel->click();
        EXPECT_EQ(boxes->texts(), c.asks ? QStringList{"<1752>"} : QStringList{});
        EXPECT_EQ(forms::isLoaded(s.get()), c.asks);
        if (c.asks) {
            boxes->queueAnswer(forms::vbYes);
            s->cmdCancel->click();
            EXPECT_FALSE(forms::isLoaded(s.get()));
        }
        EXPECT_TRUE(gstrCurLocNo.isEmpty());
        settle();
        // release() makes the pointer forget the screen without deleting it, so nothing may use s
        // after this.
        s.release();
    }
}

TEST_F(AdditionalInterestTest, EnquiryReadsTheIssuedCopyAndSaveOnlyCloses) {
    // The row goes into taddint, not the work table taddintw, and carries the full policy key by
    // which enquiry looks it up.
    server->sql("INSERT INTO taddint (wip_no, wip_iter_no, loc_no, addl_int_type_cd, addl_int_seq_no, addl_int_nm, "
                "country_cd, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                "addl_int_status_cd) VALUES ('W900000011', '1', 1, '01', 2, 'Bank of Pudong', 'CN', '001', "
                "'P000000020', 0, '000000', 0, 'N')");
    // Mode and policy number must be in place before the screen opens, because the list is read
    // while it opens.
    gstrAppMode = "QS";
    gstrPolicyNo = "P000000020";
    sent();
    auto s = openInterests();
    // The list is read by policy key and location, with the procedure name in capitals. The detail
    // read below has the name in small letters and adds the type '01' and the number '2'.
    EXPECT_EQ(sentTo("ENQ_TADDINT_PRS"),
              QStringList{"exec CL_CHN_ENQ_TADDINT_PRS '001', 'P000000020', 0, '000000', 0, 1"});
    ASSERT_EQ(s->lstInterest->count(), 1);
    s->lstInterest->setCurrentRow(0);
    // The detail takes the sequence number quoted; the options stay on Add.
    EXPECT_EQ(sentTo("enq_taddint_prs"),
              QStringList{"exec cl_chn_enq_taddint_prs '001', 'P000000020', 0, '000000', 0, 1, '01', '2', '', 'CHN001'"});
    EXPECT_EQ(s->txtName->text(), "Bank of Pudong");
    EXPECT_TRUE(s->optAddModDel[0]->isChecked());
    EXPECT_FALSE(s->cmdOK->isEnabled());
    // click() does nothing on a disabled button, so it is enabled by hand to reach what Save does
    // in enquiry.
    s->cmdOK->setEnabled(true);  // Save in enquiry only closes
    s->cmdOK->click();
    EXPECT_FALSE(forms::isLoaded(s.get()));
    // The unload came from closing alone: nothing was sent to the store.
    EXPECT_TRUE(sentTo("priud").isEmpty());
    settle();
    s.release();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
