// The location screen's load: the mandatory lists by product, the country it starts on, a first
// location proposed in Add, the locks of the view-only transactions and the location of the row
// the screen was opened for.
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "sections/locations/LocationPVN_cr.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

using namespace LocationPVN_cr;

class LocationLoadTest : public LocationTest {
protected:
    // The code is read from offset 31 of the entry's text; with no entry chosen the text is empty
    // and so is the result.
    static QString countryCode(const frmLocationPVN& s) { return s.cmbCountry->currentText().mid(31).trimmed(); }
};

TEST_F(LocationLoadTest, TheOccupancyListsAreMandatoryByProductTypeAndTheLinesIndustryClassRule) {
    auto s = open();
    ASSERT_TRUE(s);
    const struct {
        const char* type;  // nullptr: a product the server does not know
        const char* line;  // "01" asks for the industry class, "02" does not, "77" is not known
        bool icc, occupancy, sic, subSic;
    } cases[] = {
        {"PRO", "01", true, true, true, true},      {"PRO", "02", false, true, true, true},
        {"pro", "77", false, true, true, true},     {"CAS", "01", true, false, false, false},
        {"ERG", "02", false, false, false, false},  {"CBU", "02", true, true, false, false},
        {"PROP", "01", false, false, false, false}, {nullptr, "01", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type ? c.type : "(none)") + " " + c.line);
        if (c.type) {
            // The type is changed on the stored product, so the next filling of the lists has to
            // fetch it from the server.
            server->sql("UPDATE tproduct SET product_type_cd = ? WHERE product_cd = '0601'", {QString(c.type)});
            gstrProductCd = "0601";
        } else {
            gstrProductCd = "NONE1";
        }
        gstrMajorlineCd = c.line;
        ASSERT_TRUE(frmLocationPVN_PopulateLists_Core(*s));
        const std::pair<QComboBox*, bool> lists[] = {
            {s->cmbICC, c.icc}, {s->cmbLocalOccupancy, c.occupancy}, {s->cmbWWOCC, c.sic}, {s->cmbSIC, c.subSic}};
        for (const auto& [list, mandatory] : lists) {
            SCOPED_TRACE(list->objectName().toStdString());
            // The flag and the colour are checked together because a list marked in one and not
            // the other would mislead the user.
            EXPECT_EQ(forms::Mandatory(list), mandatory);
            EXPECT_EQ(forms::BackColor(list), mandatory ? forms::kColorYellow : forms::kColorWhite);
        }
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(LocationLoadTest, TheCountryListStartsOnTheHomeCountryElseOnThePolicys) {
    const struct {
        const char* home;
        const char* policy;
        const char* chosen;
        // The policy's country is blanked when it was needed. With home CN it stays "HK"; with no
        // home country HK is chosen and the global ends empty.
        const char* policyAfter;
    } cases[] = {
        {"CN", "HK", "CN", "HK"},
        {"ZZ", "", "CL", ""},  // not in the list: the first entry
        {"", "HK", "HK", ""},  // no home country: the policy's, which is then used up
        {"", "", "CL", ""},
    };
    // A client without a country: the country proposed with its address would take the list over.
    gClientRecord.CountryName = "";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.home) + "/" + c.policy);
        // Both globals have to be in place before the screen opens, as the load picks the starting
        // entry from them.
        gstrCountryCd = c.home;
        gstrPolDetCountryCd = c.policy;
        auto s = open();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->cmbCountry->count(), 3);
        EXPECT_EQ(countryCode(*s), c.chosen);
        EXPECT_EQ(gstrPolDetCountryCd, c.policyAfter);
    }
}

TEST_F(LocationLoadTest, APolicyWithoutLocationsStartsInAddWithTheClientsAddressAndOneLocation) {
    // Values as an earlier location would leave them, planted before the load so that the reset to
    // "0", empty and unlocked at the end has something to undo.
    gstrCrestaCd = "CHN_31";
    gstrCrestaSubZoneCd = "7";
    gbCrestaCdLocked = true;
    auto s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->optAddModDel[0]->isChecked());
    // With no stored location there is nothing to change or delete, so Add is the one option left
    // open.
    EXPECT_FALSE(s->optAddModDel[1]->isEnabled());
    EXPECT_FALSE(s->optAddModDel[2]->isEnabled());
    EXPECT_EQ(s->cmdOK->text(), "&Add");
    EXPECT_TRUE(s->cmdOK->isEnabled());
    EXPECT_EQ(s->txtNoOfLocn->text(), "1");
    // Mode 0 is Add, matching the index of the option marked above.
    EXPECT_EQ(s->m_nAddModDel, 0);
    EXPECT_TRUE(s->m_bEditable);
    EXPECT_EQ(s->txtInsuredName->text(), "Great Wall Logistics Ltd");
    EXPECT_EQ(s->txtClientNo->text(), "8000002");
    EXPECT_EQ(s->txtPolicyNo->text(), "P000000020");
    EXPECT_EQ(s->m_strWipNo, "W900000020");
    EXPECT_EQ(s->windowTitle(), "KORU ADDRESS/LOCATION");
    // The client's main address, in the home country's layout.
    EXPECT_EQ(countryCode(*s), "CN");
    EXPECT_EQ(s->txtAddr1->text(), "1 Jianguomenwai Avenue");
    EXPECT_EQ(s->txtAddr2->text(), "Trade Centre");
    EXPECT_FALSE(s->cmbProvince->isHidden());
    EXPECT_TRUE(s->txtProvince->isHidden());
    EXPECT_TRUE(s->m_bUseLocalAddr);
    // A new location holds no CRESTA values of the one before.
    EXPECT_EQ(gstrCrestaCd, "0");
    EXPECT_EQ(gstrCrestaSubZoneCd, "");
    EXPECT_FALSE(gbCrestaCdLocked);

    gClientRecord.FirstName = "Mei";
    gClientRecord.LastName = "Chen";
    // A second screen is opened while the first is still loaded. With a first name filled the box
    // shows first name, comma, last name; the organisation, which has none, showed its last name
    // alone.
    auto individual = open();
    EXPECT_EQ(individual->txtInsuredName->text(), "Mei, Chen");
}

TEST_F(LocationLoadTest, EnquiryCancellationAndTheLookingEndorsementsLockTheScreen) {
    const struct {
        const char* mode;
        const char* endt;
        bool displayCurrency;
        // The columns are independent of each other. Endorsements 80 and 81 leave the screen
        // editable yet lock its fields, list and two request buttons, while XS is not editable but
        // keeps the list and its buttons. In NS a display currency locks the fields and switches
        // cmdOK off.
        bool editable, locked, ok, addInt, enggSrv, list, copied;
    } cases[] = {
        {"QS", "", false, false, true, false, true, true, true, false},
        {"XS", "", false, false, true, true, true, true, true, true},
        {"ES", "80", false, true, true, true, false, false, false, true},
        {"ES", "81", false, true, true, true, false, false, false, true},
        {"ES", "33", false, true, false, true, true, true, true, true},
        {"NS", "", true, true, false, false, true, true, true, true},  // amounts in a display currency
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.endt + (c.displayCurrency ? " display currency" : ""));
        gstrAppMode = c.mode;
        // Written for each case, blank included, so that no endorsement type is carried over from
        // the one before.
        gstrEndtTypeCd = c.endt;
        gbConvertDispCur = c.displayCurrency;
        auto s = open();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->m_bEditable, c.editable);
        // A locked text box turns read-only, whereas a locked list or check box is disabled, so
        // the two kinds are tested differently.
        EXPECT_EQ(s->txtAddr1->isReadOnly(), c.locked);
        EXPECT_EQ(s->cmbCountry->isEnabled(), !c.locked);
        EXPECT_EQ(s->cmdOK->isEnabled(), c.ok);
        // Whatever is locked, the user must be able to leave the screen.
        EXPECT_TRUE(s->cmdCancel->isEnabled());
        EXPECT_EQ(s->cmdAddInt->isEnabled(), c.addInt);
        EXPECT_EQ(s->cmdEnggSrv->isEnabled(), c.enggSrv);
        EXPECT_EQ(s->lstLocation->isEnabled(), c.list);
        EXPECT_EQ(s->chkEngReport->isEnabled(), !c.locked);
        // An enquiry never proposes the client's address.
        EXPECT_EQ(s->txtAddr1->text() == "1 Jianguomenwai Avenue", c.copied);
    }
}

TEST_F(LocationLoadTest, TheLocationOfTheRowInHandIsChosenElseTheFirst) {
    const struct {
        qint32 rowLocation;
        // The row's location is matched by number and the result is a list position: 1234 stands
        // third and gives 2. Number 9 is not listed and 0 names no location, so both fall back to
        // position 0.
        int chosen;
    } cases[] = {{2, 1}, {1234, 2}, {9, 0}, {0, 0}};
    // The WIP's locations, listed by the load.
    server->sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, loc_status_cd) VALUES "
                "('W900000020', '1', 1, 1, 'Warehouse', 'N'), ('W900000020', '1', 2, 1, 'Shop', 'E'), "
                "('W900000020', '1', 1234, 1, 'Depot', 'N')");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rowLocation);
        auto s = open();
        ASSERT_TRUE(s);
        ASSERT_EQ(s->lstLocation->count(), 3);
        // The address, caption and count are set to known values so that what the second run of
        // the load does to them can be told apart from the first.
        s->txtAddr1->clear();
        s->cmdOK->setText("&Save");
        s->txtNoOfLocn->clear();
        gGridRow.Level = "L";
        gGridRow.LocNo = c.rowLocation;
        // The load is run again by hand, now with a location row in hand; opening the screen had
        // already run it once.
        EXPECT_TRUE(frmLocationPVN_Form_Load_Core(*s, s->m_bEditable, s->m_nAddModDel, s->m_strWipNo));
        EXPECT_EQ(s->lstLocation->currentRow(), c.chosen);
        // Locations listed: no first location to propose.
        EXPECT_EQ(s->txtAddr1->text().trimmed(), "");
        // Starting in Add would have changed the caption to "&Add".
        EXPECT_EQ(s->cmdOK->text(), "&Save");
        // The three stored locations are counted once, although the load has run twice on this
        // screen.
        EXPECT_EQ(s->txtNoOfLocn->text(), "3");
    }
}

}  // namespace
}  // namespace koru::test
