// The location screen's list and the display of a location, the mailing address proposed for a
// first location, clearing the details, the address layouts and the load and activation hooks, on
// the WIP with two locations of the fixture.
#include "platform/forms/dateedit.h"
#include "platform/forms/controls.h"
#include "sections/locations/LocationPVN_ba.h"
#include "sections/locations/LocationPVN_cr.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"

#include <QListWidget>

#include <initializer_list>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace LocationPVN_cr;

// Stores a WIP with a home and a foreign location, opens the screen on it and follows the stored
// values into the list, the boxes and the globals behind them. The load fills the list and shows
// the first location; a pick, a refill or an activation then changes the same screen, so the steps
// inside a test build on each other. Rows and globals that the load reads must be set before
// open(). Switching gstrAppMode to QS turns an open screen to the issued copy. The list line's
// format is tested apart, without a screen.
class LocationDisplayTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        if (HasFatalFailure()) return;
        // These globals outlive a screen. A gbAddingRow left true would open the next one in Add,
        // and gbLocnActivated decides whether an activation runs or is skipped.
        gstrPolicyNo = "";
        LocationPVN_ba::gbLocnActivated = false;
        gbAddingRow = false;
        // Stored ahead of any open(), because the load already reads the locations.
        storeWipWithTwoLocations();
    }
    void TearDown() override {
        // The last test leaves the flag raised, so it is lowered here whatever the outcome of the
        // test.
        gbAddingRow = false;
        LocationTest::TearDown();
    }
    static QStringList lines(const frmLocationPVN& s) {
        QStringList out;
        for (int i = 0; i < s.lstLocation->count(); ++i) out << s.lstLocation->item(i)->text();
        return out;
    }
    // Setting the index this way also runs the screen's display of that location, so the boxes can
    // be compared right after the call.
    static void pick(frmLocationPVN& s, int row) { forms::setListIndex(s.lstLocation, row); }
    // A country entry holds the name in its first 30 characters and the code from position 31.
    // Three characters are taken and trimmed, which gives "HK" for a code of two letters.
    static QString countryCode(const frmLocationPVN& s) { return s.cmbCountry->currentText().mid(31, 3).trimmed(); }
    // The index decides and not the text shown: without a chosen entry the answer is empty.
    static QString zipChosen(const frmLocationPVN& s) {
        return s.cmbZip->currentIndex() < 0 ? QString() : s.cmbZip->currentText().trimmed();
    }
    // With no row left for the WIP the screen treats the next location as a first one and proposes
    // an address. Called before open(), it makes the load do so too.
    void noLocations() { server->sql("DELETE FROM tlocatew WHERE wip_no = 'W900000018'"); }
    // The client's mailing address becomes the address of the id given.
    void mailTo(int addressId) {
        // One update sets the chosen address and resets the others of list 1, so two mailing
        // addresses never stand side by side there.
        server->sql(QStringLiteral("UPDATE taddrs SET mailing_fg = CASE WHEN address_id = %1 THEN '1' ELSE '0' END "
                                   "WHERE address_list_id = 1")
                        .arg(addressId));
    }
};

// The line is 74 characters long: the text field fills positions 0 to 59, the status 60 to 65 and
// the number 66 to 73. In the first field the text begins at 6 behind blanks, or at 4 behind "X -
// " when the status is E.
TEST(LocationListItemTest, TheLineKeepsItsFieldsAtTheirPositions) {
    const struct {
        const char* number;
        const char* text;
        const char* status;
        const char* shown;  // the line's beginning
    } cases[] = {
        {"1", "Warehouse", "N", "      Warehouse"},
        {"2", "Shop  ", "E", "X - Shop"},
        {"1234", "Depot", "C", "      Depot"},
        {"7", "A", " E ", "X - A"},  // the status is compared trimmed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const QString item = LocationListItem(c.number, c.text, c.status);
        EXPECT_EQ(item.size(), 74);
        EXPECT_EQ(item.left(60).trimmed(), QString(c.shown).trimmed());
        // The trimmed comparison above ignores leading blanks; this one pins the indent, six
        // blanks or the mark.
        EXPECT_TRUE(item.startsWith(QString(c.shown)));
        EXPECT_EQ(ListItemLocationNo(item), c.number);
        EXPECT_EQ(item.mid(66, 8).trimmed(), c.number);
        EXPECT_EQ(ListItemLocationText(item), QString(c.text).trimmed());
        // The reader gives back one character of the status: " E " comes back as "E".
        EXPECT_EQ(ListItemStatus(item), QString(c.status).trimmed().left(1));
    }
    // Texts too long for their fields are cut there: the status and the number keep their places.
    const QString item = LocationListItem("12345678", QString(70, u'x'), "LONGSTATUS");
    EXPECT_EQ(item.size(), 74);
    // Six blanks and 54 characters fill the 60 of the text field, so 16 of the 70 are dropped.
    EXPECT_EQ(ListItemLocationText(item), QString(54, u'x'));
    EXPECT_EQ(item.mid(60, 6), "LONGST");
    // Eight digits fill the number's field exactly and come back whole.
    EXPECT_EQ(ListItemLocationNo(item), "12345678");
}

TEST_F(LocationDisplayTest, TheListShowsEveryLocationAndRaisesTheCountButNeverLowersIt) {
    auto s = open();
    ASSERT_TRUE(s);
    // The text of an entry is the location's first address line, and the stored status E gives the
    // second one its mark.
    EXPECT_EQ(lines(*s), (QStringList{LocationListItem("1", "88 Century Avenue", "N"),
                                      LocationListItem("2", "20 Queen's Road Central", "E")}));
    EXPECT_TRUE(s->lstLocation->item(1)->text().startsWith("X - 20 Queen's"));

    const struct {
        const char* count;
        const char* after;
    } counts[] = {{"", "2"}, {"1", "2"}, {"2", "2"}, {"5", "5"}};
    // The count follows the larger of the two numbers: an empty box or 1 is raised to the two rows
    // listed, while 5 stays, since a user may announce more locations than are entered so far.
    for (const auto& c : counts) {
        SCOPED_TRACE(c.count);
        // A row is chosen anew in each round, so that the refill has a selection to drop.
        pick(*s, 1);
        s->txtNoOfLocn->setText(c.count);
        s->frmLocationPVN_DisplayLocList();
        EXPECT_EQ(s->lstLocation->count(), 2);
        EXPECT_EQ(s->lstLocation->currentRow(), -1);
        EXPECT_EQ(s->txtNoOfLocn->text(), c.after);
    }
    // The lists were refilled without a pick: the location shown stays on the screen.
    EXPECT_EQ(s->txtAddr1->text(), "20 Queen's Road Central");

    // A save for a side screen refills the list and leaves the count alone.
    for (bool* pending : {&s->m_bAddlInterest, &s->m_bEnggRequest}) {
        *pending = true;
        // One is below the two rows listed and would be raised to 2 if the flag were not set.
        s->txtNoOfLocn->setText("1");
        s->frmLocationPVN_DisplayLocList();
        EXPECT_EQ(s->lstLocation->count(), 2);
        EXPECT_EQ(s->txtNoOfLocn->text(), "1");
        *pending = false;
    }

    // A WIP without locations: an empty list and the count as it was.
    noLocations();
    s->txtNoOfLocn->setText("3");
    s->frmLocationPVN_DisplayLocList();
    EXPECT_EQ(s->lstLocation->count(), 0);
    EXPECT_EQ(s->txtNoOfLocn->text(), "3");

    // Enquiry reads the issued copy, the renewal certificate before the endorsement.
    gstrAppMode = "QS";
    gstrPolicyNo = "P000000001";
    // Discards the statements of the steps above, leaving the enquiry's own to compare.
    sent();
    s->frmLocationPVN_DisplayLocList();
    // The list's call carries no location number; the display of a single location sends the same
    // procedure with the number added at the end.
    EXPECT_EQ(sentTo("TLOCATE"), QStringList{"exec CL_CHN_TLOCATE_ENQ_PRS '001','P000000001',0,'000000',0"});
}

TEST_F(LocationDisplayTest, AHomeLocationIsShownThroughTheCascadeAndAForeignOneAsText) {
    // The location's own zone differs from its province's, which the province's choice shows.
    server->sql("UPDATE tlocatew SET cresta_zone_cd = '31A' WHERE wip_no = 'W900000018' AND loc_no = 1");
    // Opened after the update, because the load itself reads and shows location 1.
    auto s = open();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->lstLocation->currentRow(), 0) << "the load shows the first location";
    EXPECT_EQ(s->m_strLocNo, "1");
    EXPECT_EQ(s->m_strLocDesc, "88 Century Avenue");
    EXPECT_TRUE(s->m_bUseLocalAddr);
    EXPECT_EQ(countryCode(*s), "CN");
    EXPECT_EQ(s->txtAddr1->text(), "88 Century Avenue");
    EXPECT_EQ(s->txtAddr2->text(), "Tower B");
    EXPECT_EQ(s->txtAddr3->text(), "Lujiazui");
    EXPECT_EQ(s->txtFloor->text(), "12");
    EXPECT_EQ(s->txtRoomAptSt->text(), "1203");
    EXPECT_EQ(CascadeCode(s->cmbProvince), "31");
    EXPECT_EQ(CascadeCode(s->cmbCity), "3101");
    EXPECT_EQ(CascadeCode(s->cmbDistrict), "15");
    EXPECT_EQ(s->txtZip->text(), "200120");
    EXPECT_EQ(zipChosen(*s), "200120");
    // The box shows the zone of province 31, while the global below keeps the location's own 31A.
    // Whoever stores the zone must not take one for the other.
    EXPECT_EQ(s->txtCresta->text(), "CHN_31");
    EXPECT_EQ(gstrCrestaCd, "31A");
    EXPECT_TRUE(s->chkKeyLoc->isChecked());
    EXPECT_TRUE(s->chkEngReport->isChecked());
    EXPECT_FALSE(s->chkEngReport->isEnabled()) << "a filed report stays filed";
    // The date is compared by its raw data, trimmed, so that a box holding nothing but blanks
    // counts as empty.
    EXPECT_FALSE(s->txtDate->RawData().trimmed().isEmpty());
    EXPECT_EQ(s->txtLastSurvey->text(), "Zhang Wei");
    EXPECT_EQ(s->m_strICCCd, "SRV");
    EXPECT_EQ(s->m_strStdIndCd, "7374");
    EXPECT_EQ(s->m_strSICCd, "7374");
    EXPECT_EQ(s->txtICC->text(), "SRV");
    EXPECT_EQ(s->txtLocalOccupancy->text(), "L401");
    EXPECT_EQ(s->txtWWOCC->text(), "7374");
    EXPECT_EQ(s->txtSIC->text(), "74");

    // The foreign one, stored without its local occupancy: its text boxes, and the industry code
    // of the location shown before.
    server->sql("UPDATE tlocatew SET local_occ_cd = '' WHERE wip_no = 'W900000018' AND loc_no = 2");
    // Clears the load's statements, so that the pick's single read stands alone below, with
    // location number 2 as its last argument.
    sent();
    pick(*s, 1);
    EXPECT_EQ(sentTo("TLOCATEW"), QStringList{"exec CL_CHN_TLOCATEW_PRS 'W900000018','1',' ',0,0,'000000',2"});
    EXPECT_EQ(s->m_strLocNo, "2");
    EXPECT_EQ(s->m_strLocDesc, "20 Queen's Road Central");
    EXPECT_FALSE(s->m_bUseLocalAddr);
    EXPECT_EQ(countryCode(*s), "HK");
    EXPECT_TRUE(s->cmbProvince->isHidden());
    // Hiding the list is not enough: the choice of Shanghai must go as well, or a home code would
    // stay behind a foreign address.
    EXPECT_EQ(s->cmbProvince->currentIndex(), -1);
    EXPECT_EQ(s->txtAddr1->text(), "20 Queen's Road Central");
    EXPECT_EQ(s->txtAddr2->text(), "Cheung Kong Center");
    EXPECT_EQ(s->txtCity->text(), "Hong Kong");
    EXPECT_EQ(s->txtProvince->text(), "Hong Kong Island");
    EXPECT_EQ(s->txtDistrict->text(), "Central");
    EXPECT_EQ(s->txtFloor->text(), "G");
    // Location 1 left 1203 in this box, so an empty stored value has to overwrite it.
    EXPECT_EQ(s->txtRoomAptSt->text(), "");
    EXPECT_EQ(s->txtCresta->text(), "0");
    EXPECT_EQ(gstrCrestaCd, "0");
    EXPECT_FALSE(s->chkKeyLoc->isChecked());
    EXPECT_FALSE(s->chkEngReport->isChecked());
    // Location 1 had locked the box; showing a location without a report must unlock it again.
    EXPECT_TRUE(s->chkEngReport->isEnabled());
    EXPECT_TRUE(s->txtDate->RawData().trimmed().isEmpty());
    EXPECT_EQ(s->m_strICCCd, "RET");
    EXPECT_EQ(s->m_strStdIndCd, "7374");
    EXPECT_EQ(s->m_strSICCd, "7374");

    // Back home: the lists are chosen again by code.
    pick(*s, 0);
    // The way back matters as much as the way out: the foreign display had emptied the lists, so
    // district 15 and the postal code must be chosen afresh.
    EXPECT_TRUE(s->m_bUseLocalAddr);
    EXPECT_EQ(s->txtAddr1->text(), "88 Century Avenue");
    EXPECT_EQ(CascadeCode(s->cmbDistrict), "15");
    EXPECT_EQ(zipChosen(*s), "200120");

    // Enquiry leaves the room box as it was.
    gstrAppMode = "QS";
    gstrPolicyNo = "P000000001";
    // A marker text tells a box left alone from one written with an empty value.
    s->txtRoomAptSt->setText("typed");
    sent();
    // Called directly, without a new pick: row 0 is still chosen, hence the 1 at the end of the
    // statement.
    s->frmLocationPVN_DispLocDetails();
    EXPECT_EQ(sentTo("TLOCATE_ENQ"), QStringList{"exec CL_CHN_TLOCATE_ENQ_PRS '001','P000000001',0,'000000',0,1"});
    EXPECT_EQ(s->txtRoomAptSt->text(), "typed");
    // The 31A of the location shown before must not survive a read that finds nothing.
    EXPECT_EQ(gstrCrestaCd, "") << "no issued row read";
}

TEST_F(LocationDisplayTest, AFirstLocationIsProposedThreeTimesAndTheClientsAddressHasTheLastWord) {
    noLocations();
    auto s = open();
    ASSERT_TRUE(s);
    // The load: the client's main address, then the mailing address over it.
    EXPECT_TRUE(s->optAddModDel[0]->isChecked());
    // The two addresses differ in the house number: "1 Jianguomenwai Avenue" is the main one, and
    // its absence here shows that the mailing address was written last.
    EXPECT_EQ(s->txtAddr1->text(), "Jianguomenwai Avenue");
    EXPECT_EQ(CascadeCode(s->cmbDistrict), "05");
    // The first activation: the client's main address once more.
    s->Form_Activate();
    // The number is back, so the activation has replaced the mailing address that the load left.
    EXPECT_EQ(s->txtAddr1->text(), "1 Jianguomenwai Avenue");
    EXPECT_EQ(CascadeCode(s->cmbCity), "1101");

    // After a failed check the next activation does nothing; the one after runs.
    s->txtAddr1->setText("typed");
    LocationPVN_ba::gbLocnActivated = false;
    // This activation uses itself up in raising the flag again, which is why the typed text
    // survives it and is lost to the one that follows.
    s->Form_Activate();
    EXPECT_EQ(s->txtAddr1->text(), "typed");
    EXPECT_TRUE(LocationPVN_ba::gbLocnActivated);
    s->Form_Activate();
    EXPECT_EQ(s->txtAddr1->text(), "1 Jianguomenwai Avenue");

    // Enquiry proposes nothing on activation.
    gstrAppMode = "QS";
    s->txtAddr1->setText("typed");
    // The flag is up and the list is empty, so the mode alone holds the proposal back.
    s->Form_Activate();
    EXPECT_EQ(s->txtAddr1->text(), "typed");
}

TEST_F(LocationDisplayTest, TheMailingAddressIsProposedInTheLayoutOfItsCountry) {
    noLocations();
    auto s = open();
    ASSERT_TRUE(s);

    // The flag is moved in the table while the screen is open; the display call reads it afresh.
    mailTo(6);  // Hong Kong
    s->frmLocationPVN_DisplayMailAddress();
    EXPECT_EQ(countryCode(*s), "HK");
    EXPECT_FALSE(s->m_bUseLocalAddr);
    EXPECT_TRUE(s->cmbCity->isHidden());
    EXPECT_FALSE(s->txtCity->isHidden());
    EXPECT_EQ(s->txtAddr1->text(), "20 Queen's Road Central") << "written again after the country";
    EXPECT_EQ(s->txtCity->text(), "Hong Kong");
    EXPECT_EQ(s->txtDistrict->text(), "Central");
    EXPECT_FALSE(s->txtDistrict->isReadOnly());

    mailTo(5);  // Beijing, chosen by code
    // Coming from Hong Kong, this call has to switch the layout back before the city and district
    // lists can be chosen by code.
    s->frmLocationPVN_DisplayMailAddress();
    EXPECT_EQ(countryCode(*s), "CN");
    EXPECT_TRUE(s->m_bUseLocalAddr);
    EXPECT_EQ(s->txtAddr1->text(), "Jianguomenwai Avenue");
    EXPECT_EQ(s->txtAddr2->text(), "Trade Centre");
    EXPECT_EQ(CascadeCode(s->cmbCity), "1101");
    EXPECT_EQ(CascadeCode(s->cmbDistrict), "05");
    // The postal code goes to both the text box and the list, whichever of them the layout shows.
    EXPECT_EQ(s->txtZip->text(), "100004");
    EXPECT_EQ(zipChosen(*s), "100004");

    // A country the list does not know: the first country of the list.
    server->sql("UPDATE taddrs SET country = 'Atlantis' WHERE address_id = 5");
    s->frmLocationPVN_DisplayMailAddress();
    // The fallback is a chosen entry, index 0 and not -1, and the address lines are filled in all
    // the same.
    EXPECT_EQ(s->cmbCountry->currentIndex(), 0);
    EXPECT_EQ(s->txtAddr1->text(), "Jianguomenwai Avenue");

    // No mailing address: nothing changes.
    server->sql("UPDATE taddrs SET mailing_fg = '0' WHERE address_list_id = 1");
    s->txtAddr1->setText("typed");
    s->frmLocationPVN_DisplayMailAddress();
    EXPECT_EQ(s->txtAddr1->text(), "typed");

    // Enquiry asks the issued policy's, the WIP last.
    gstrAppMode = "QS";
    gstrPolicyNo = "P000000001";
    sent();
    s->frmLocationPVN_DisplayMailAddress();
    EXPECT_EQ(sentTo("addmail"),
              QStringList{"exec cl_cr_taddrs_addmail_enq_prs '001','P000000001',0,'000000',0,'W900000018'"});
}

TEST_F(LocationDisplayTest, ClearingEmptiesTheDetailsAndKeepsKeyLocationCrestaCountryAndIndustryClass) {
    auto s = open();
    ASSERT_TRUE(s);
    // Location 1 has the key mark, a filed report, a survey date and occupancies, so there is
    // something to clear in nearly all the boxes compared below.
    pick(*s, 0);
    ASSERT_TRUE(s->chkKeyLoc->isChecked());
    // Both texts are copied before the clearing, which must leave them as they are.
    const QString country = s->cmbCountry->currentText(), icc = s->cmbICC->currentText();
    s->frmLocationPVN_ClearLocDetails();
    for (QLineEdit* box : {s->txtAddr1, s->txtAddr2, s->txtAddr3, s->txtProvince, s->txtCity, s->txtZip,
                           s->txtDistrict, s->txtFloor, s->txtRoomAptSt, s->txtLastSurvey, s->txtSIC,
                           s->txtLocalOccupancy, s->txtWWOCC})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    for (QComboBox* list : {s->cmbCity, s->cmbDistrict, s->cmbProvince, s->cmbSIC, s->cmbLocalOccupancy, s->cmbWWOCC})
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    EXPECT_FALSE(s->chkEngReport->isChecked());
    // Clearing the filed report also frees the box, so that a new location does not inherit the
    // lock.
    EXPECT_TRUE(s->chkEngReport->isEnabled());
    EXPECT_TRUE(s->txtDate->RawData().trimmed().isEmpty());
    EXPECT_TRUE(s->chkKeyLoc->isChecked());
    // The zone stays although the province it came from is no longer chosen.
    EXPECT_EQ(s->txtCresta->text(), "CHN_31");
    EXPECT_EQ(s->cmbCountry->currentText(), country);
    EXPECT_EQ(s->cmbICC->currentText(), icc);
}

TEST_F(LocationDisplayTest, TheLayoutsSwitchTheAddressBoxes) {
    auto s = open();
    ASSERT_TRUE(s);
    // The load has left the home layout of location 1, so the foreign one comes first as a real
    // change and the local one then has something to undo.
    s->frmLocationPVN_SetForeignAddressControls();
    EXPECT_FALSE(s->m_bUseLocalAddr);
    for (QWidget* list : std::initializer_list<QWidget*>{s->cmbCity, s->cmbZip, s->cmbProvince, s->cmbDistrict})
        EXPECT_TRUE(list->isHidden()) << list->objectName().toStdString();
    for (QWidget* box : std::initializer_list<QWidget*>{s->txtCity, s->txtZip, s->txtDistrict})
        EXPECT_FALSE(box->isHidden()) << box->objectName().toStdString();
    EXPECT_FALSE(s->txtDistrict->isReadOnly());
    s->frmLocationPVN_SetLocalAddressControls();
    EXPECT_TRUE(s->m_bUseLocalAddr);
    EXPECT_FALSE(s->cmbCity->isHidden());
    EXPECT_TRUE(s->txtCity->isHidden());
}

TEST_F(LocationDisplayTest, TheLoadMarksTheAddressMandatoryFillsItsListsAndAddsForTheRatingScreen) {
    gClientRecord.RUTNo = QStringLiteral(" 987654321");
    gstrCrestaCd = "stale";
    auto s = open();
    ASSERT_TRUE(s);
    // The element type is spelled out because the list mixes text boxes and combo boxes, for which
    // the compiler could not deduce a common one.
    for (QWidget* required : std::initializer_list<QWidget*>{s->txtAddr1, s->cmbCity, s->cmbProvince, s->cmbZip,
                                                             s->cmbDistrict, s->cmbCountry})
        EXPECT_TRUE(forms::Mandatory(required)) << required->objectName().toStdString();
    EXPECT_GT(s->cmbProvince->count(), 1);
    EXPECT_GT(s->cmbICC->count(), 1);
    // The client's number is stored with a leading blank, hence the trimmed comparison.
    EXPECT_EQ(s->txtRUTNo->RawData().trimmed(), "987654321");
    EXPECT_TRUE(LocationPVN_ba::gbLocnActivated);
    // With locations the load shows the first in Modify; the rating screen's Add asks for a new one.
    EXPECT_TRUE(s->optAddModDel[1]->isChecked());
    // The first screen is gone before the flag is raised, and the flag is raised before the next
    // open(), since the load is what looks at it.
    s.reset();
    gbAddingRow = true;
    s = open();
    EXPECT_TRUE(s->optAddModDel[0]->isChecked());
    // The mode number equals the index of the option chosen: 0 for Add, 1 for Modify. Here Add
    // wins although two locations are stored.
    EXPECT_EQ(s->m_nAddModDel, 0);
}

}  // namespace
}  // namespace koru::test
