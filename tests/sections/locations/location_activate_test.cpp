// The location screen's activation: the country and layout from the country list, the note on a
// location not classified, the Catastrophe button, and the client's address proposed for a first
// location in either layout.
#include "common/services/addresslists.h"
#include "sections/locations/LocationPVN_cr.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

using namespace LocationPVN_cr;

class LocationActivateTest : public LocationTest {
protected:
    static int countryIndex(const frmLocationPVN& s, const QString& code) {
        return FindListIndexByPaddedCode(s.cmbCountry, code, kCountryWidth);
    }
};

TEST_F(LocationActivateTest, TheCountryShownDecidesTheLayout) {
    auto s = open();
    ASSERT_TRUE(s);
    // A policy with a location: the activation proposes no address.
    s->lstLocation->addItem(locationItem(1, "Warehouse"));
    const struct {
        const char* chosen;  // "" no entry chosen
        const char* code;
        bool local;
    } cases[] = {{"HK", "HK", false}, {"CN", "CN", true}, {"", "CN", true}, {"CL", "CL", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        forms::setListIndex(s->cmbCountry, QString(c.chosen).isEmpty() ? -1 : countryIndex(*s, c.chosen));
        s->Form_Activate();
        EXPECT_EQ(s->m_strCountryCd, c.code);
        EXPECT_EQ(gstrAddrCountryCd, c.code);
        // No country shown: the home country is chosen.
        EXPECT_EQ(s->cmbCountry->currentIndex(), countryIndex(*s, c.code));
        EXPECT_EQ(s->m_bUseLocalAddr, c.local);
        EXPECT_EQ(s->cmbCity->isHidden(), !c.local);
        EXPECT_EQ(s->txtCity->isHidden(), c.local);
        EXPECT_EQ(s->txtCresta->isHidden(), !c.local);
    }
}

TEST_F(LocationActivateTest, AnActivationKeepsTheAddressBeingTyped) {
    auto s = open();
    ASSERT_TRUE(s);
    s->lstLocation->addItem(locationItem(1, "Warehouse"));
    s->txtAddr1->setText("88 Century Avenue");
    s->Form_Activate();
    s->Form_Activate();
    EXPECT_EQ(s->txtAddr1->text(), "88 Century Avenue");
}

TEST_F(LocationActivateTest, ALocationNotClassifiedIsNotedOnEveryActivation) {
    auto s = open();
    ASSERT_TRUE(s);
    boxes->clear();
    for (const char* sic : {"9998", "4225", "", "9998"}) {
        s->m_strSICCd = sic;
        s->Form_Activate();
    }
    ASSERT_EQ(boxes->boxes().size(), 2);
    EXPECT_EQ(boxes->boxes()[0].text, "<1734>");
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbInformation);
    EXPECT_EQ(boxes->boxes()[0].title, "KORU");
}

TEST_F(LocationActivateTest, CatastropheIsOfferedExactlyWhileALocationIsChosen) {
    auto s = open();
    ASSERT_TRUE(s);
    s->Form_Activate();
    EXPECT_FALSE(s->cmdCatastrophe->isEnabled());
    s->lstLocation->addItem(locationItem(1, "Warehouse"));
    s->lstLocation->setCurrentRow(0);
    s->Form_Activate();
    EXPECT_TRUE(s->cmdCatastrophe->isEnabled());
    s->lstLocation->setCurrentRow(-1);
    s->Form_Activate();
    EXPECT_FALSE(s->cmdCatastrophe->isEnabled());
}

class LocationAddressTest : public LocationTest {};

TEST_F(LocationAddressTest, TheClientsAddressIsProposedInTheLayoutOfItsCountry) {
    const struct {
        const char* name;
        const char* country;
        const char* province;
        const char* city;
        const char* district;
        const char* postal;
        bool local;
        const char* provinceCd;  // the codes chosen in the local layout
        const char* cityCd;
        const char* districtCd;
        const char* zip;  // "" none chosen
    } cases[] = {
        {"home", "China", "Beijing", "Beijing", "Chaoyang", "100004", true, "11", "1101", "05", "100004"},
        // A district not in the list keeps none; the postal code is still looked up, by its start.
        {"unknown district", "China", "Beijing", "Beijing", "Nowhere", "1000", true, "11", "1101", "", "100004"},
        {"no postal code", "China", "Beijing", "Beijing", "Chaoyang", "", true, "11", "1101", "05", ""},
        // Without a country the one shown stays, with its layout.
        {"no country", "", "Shanghai", "Shanghai", "Pudong", "200120", true, "31", "3101", "15", "200120"},
        {"abroad", "Hong Kong", "Hong Kong Island", "Hong Kong", "Central", "", false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = open();
        ASSERT_TRUE(s);
        // The home country's provinces, as the load's hook fills them.
        LoadCHNProvinceCombo(*s, "CN");
        ClientRecord& client = gClientRecord;
        client.CountryName = c.country;
        client.AddressLine1 = "7 Long Road  ";
        client.Province = c.province;
        client.City = c.city;
        client.District = c.district;
        client.PostalCode = c.postal;
        SetLocationFromClientAddress(*s);
        EXPECT_EQ(s->m_bUseLocalAddr, c.local);
        EXPECT_EQ(s->cmbProvince->isHidden(), !c.local);
        EXPECT_EQ(s->txtAddr1->text(), "7 Long Road");
        EXPECT_EQ(s->txtZip->text(), c.postal);
        if (c.local) {
            EXPECT_EQ(CascadeCode(s->cmbProvince), c.provinceCd);
            EXPECT_EQ(CascadeCode(s->cmbCity), c.cityCd);
            EXPECT_EQ(CascadeCode(s->cmbDistrict), c.districtCd);
            EXPECT_EQ(s->cmbZip->currentIndex() < 0 ? QString() : s->cmbZip->currentText(), c.zip);
            EXPECT_EQ(s->txtCresta->text(), "CHN_" + QString(c.provinceCd));
        } else {
            EXPECT_EQ(s->cmbCountry->currentText().left(30).trimmed(), c.country);
            EXPECT_EQ(s->txtProvince->text(), c.province);
            EXPECT_EQ(s->txtCity->text(), c.city);
            EXPECT_EQ(s->txtDistrict->text(), c.district);
            EXPECT_TRUE(s->txtCresta->isHidden());
        }
    }
}

}  // namespace
}  // namespace koru::test
