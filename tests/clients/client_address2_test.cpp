// The client's second address on the real engine: what the screen shows of the record and what its
// OK writes back in the local layout (province, city, district and postal code picked, names and
// codes kept) and the foreign one (typed), the country pick, the checks, and view only.
#include "clients/frmThClientAddress2.h"
#include "common/services/address_layout.h"
#include "common/services/addresslists.h"
#include "platform/forms/loaded.h"
#include "tests/clients/client_info_fixture.h"
#include "tests/support/gui_actions.h"
#include "tests/support/qt_print.h"

#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

class ClientAddress2Test : public ClientInfoSession {
protected:
    void TearDown() override {
        delete screen.data();
        ClientInfoSession::TearDown();
    }
    frmThClientAddress2& open() {
        delete screen.data();
        screen = qobject_cast<frmThClientAddress2*>(forms::createScreen("frmThClientAddress2"));
        screen->show();
        return *screen;
    }
    // The address-two fields of the record, trimmed, in the record's order.
    static QStringList address2() {
        const ClientRecord& r = gClientRecord;
        QStringList out;
        for (const QString& v : {r.Addr2StreetNo.str(), r.Addr2Line1.str(), r.Addr2Line2.str(), r.Addr2Line3.str(),
                                 r.Addr2City.str(), r.Addr2District.str(), r.Addr2DistrictCd.str(),
                                 r.Addr2Province.str(), r.Addr2ProvinceCd.str(), r.Addr2PostalCode.str(),
                                 r.Addr2Country.str()})
            out << v.trimmed();
        return out;
    }
    // Street no, lines 1 to 3, city, district, district code, province, province code, postal code, country.
    static void setAddress2(const QStringList& f) {
        ClientRecord& r = gClientRecord;
        r.Addr2StreetNo = f[0];
        r.Addr2Line1 = f[1];
        r.Addr2Line2 = f[2];
        r.Addr2Line3 = f[3];
        r.Addr2City = f[4];
        r.Addr2District = f[5];
        r.Addr2DistrictCd = f[6];
        r.Addr2Province = f[7];
        r.Addr2ProvinceCd = f[8];
        r.Addr2PostalCode = f[9];
        r.Addr2Country = f[10];
    }
    static bool localLayout(const frmThClientAddress2& s) {
        return s.cmbProvince->isVisible() && !s.txtProvince->isVisible() && s.cmbZip->isVisible() &&
               !s.txtZip->isVisible();
    }
    static QString countryCode(const frmThClientAddress2& s) { return s.cmbCountry->currentText().mid(45, 3); }
    static void pickCountry(frmThClientAddress2& s, const QString& code) {
        for (int i = 0; i < s.cmbCountry->count(); ++i)
            if (s.cmbCountry->itemText(i).mid(45).trimmed() == code) ClickListEntry(s.cmbCountry, i);
    }

    QPointer<frmThClientAddress2> screen;
};

TEST_F(ClientAddress2Test, LoadAndOKKeepTheAddressInBothLayouts) {
    const struct {
        const char* name;
        QStringList stored;
        bool local;
        QStringList chosen;  // province, city and district codes, postal code
        QStringList saved;   // empty: as stored
    } cases[] = {
        {"local, one postal code",
         {"5", "Nanjing Road", "Floor 2", "", "Shanghai", "Huangpu", "01", "Shanghai", "31", "200001", "China"},
         true, {"31", "3101", "01", "200001"}, {}},
        {"local, the district found by its name",
         {"5", "Nanjing Road", "", "", "Shanghai", "Huangpu", "", "Shanghai", "", "200001", "China"}, true,
         {"31", "3101", "01", "200001"},
         {"5", "Nanjing Road", "", "", "Shanghai", "Huangpu", "01", "Shanghai", "31", "200001", "China"}},
        {"foreign, codes not kept",
         {"20", "Queen's Road Central", "", "", "Hong Kong", "Central", "99", "Hong Kong", "HK", "", "Hong Kong"},
         false, {"", "", "", ""},
         {"20", "Queen's Road Central", "", "", "Hong Kong", "Central", "", "Hong Kong", "", "", "Hong Kong"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setAddress2(c.stored);
        frmThClientAddress2& s = open();
        EXPECT_EQ(localLayout(s), c.local);
        EXPECT_EQ(gbUseLocalAddress, c.local);
        EXPECT_EQ(QStringList({CascadeCode(s.cmbProvince), CascadeCode(s.cmbCity), CascadeCode(s.cmbDistrict),
                               s.cmbZip->currentText()}),
                  c.chosen);
        EXPECT_EQ(s.txtAddress1->text(), c.stored[1]);
        EXPECT_EQ(s.txtStreet2->text(), c.stored[0]);
        EXPECT_EQ(s.txtCity->text(), c.stored[4]);
        s.cmdOK->click();
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
        EXPECT_FALSE(forms::isLoaded("frmThClientAddress2"));
        EXPECT_EQ(address2(), c.saved.isEmpty() ? c.stored : c.saved);
    }
}

// A district with several postal codes: the stored one waits to be picked again, and the one
// picked is kept with the names and codes of the lists.
TEST_F(ClientAddress2Test, PickingProvinceCityDistrictAndPostalCode) {
    setAddress2({"1", "Jianguomenwai Avenue", "", "", "Beijing", "Chaoyang", "05", "Beijing", "11", "100020", "China"});
    frmThClientAddress2& s = open();
    EXPECT_EQ(CascadeCode(s.cmbDistrict), "05");
    EXPECT_EQ(s.cmbZip->count(), 2);
    s.cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList({"<13>"}));
    ASSERT_TRUE(forms::isLoaded("frmThClientAddress2"));

    // Another province, city, district and postal code, as a user picks them.
    ClickListEntry(s.cmbProvince, s.cmbProvince->findData("44"));
    EXPECT_EQ(s.cmbDistrict->count(), 0);
    ClickListEntry(s.cmbCity, s.cmbCity->findData("4401"));
    ClickListEntry(s.cmbDistrict, s.cmbDistrict->findData("04"));
    ASSERT_EQ(s.cmbZip->count(), 2);
    ClickListEntry(s.cmbZip, s.cmbZip->findText("510040"));
    boxes->clear();
    s.cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
    EXPECT_EQ(address2(), QStringList({"1", "Jianguomenwai Avenue", "", "", "Guangzhou", "Yuexiu", "04", "Guangdong",
                                       "44", "510040", "China"}));
}

TEST_F(ClientAddress2Test, PickingAnotherCountryBlanksTheAddressButTheStreetNumber) {
    setAddress2({"5", "Nanjing Road", "Floor 2", "Room 3", "Shanghai", "Huangpu", "01", "Shanghai", "31", "200001",
                 "China"});
    frmThClientAddress2& s = open();
    // The country shown, picked again: nothing changes.
    pickCountry(s, "CN");
    EXPECT_EQ(s.txtAddress1->text(), "Nanjing Road");
    EXPECT_EQ(CascadeCode(s.cmbDistrict), "01");
    EXPECT_TRUE(localLayout(s));

    pickCountry(s, "HK");
    EXPECT_FALSE(localLayout(s));
    for (QLineEdit* box : {s.txtAddress1, s.txtAddress2, s.txtAddress3, s.txtCity, s.txtProvince, s.txtDistrict,
                           s.txtZip})
        EXPECT_TRUE(box->text().trimmed().isEmpty()) << box->objectName().toStdString();
    EXPECT_EQ(s.txtStreet2->text(), "5");
    EXPECT_EQ(s.cmbCity->currentIndex(), -1);
    EXPECT_EQ(s.cmbDistrict->currentIndex(), -1);
    EXPECT_EQ(s.cmbProvince->currentIndex(), -1);
    // A postal code abroad takes as much as the record keeps.
    QTest::keyClicks(s.txtZip, "EC1A-1BB-LONDON-X");
    EXPECT_EQ(s.txtZip->text(), "EC1A-1BB-LONDON");

    // Back home: the lists again, to pick from the provinces.
    pickCountry(s, "CN");
    EXPECT_TRUE(localLayout(s));
    EXPECT_GT(s.cmbProvince->count(), 0);
    // Nothing reached the record.
    EXPECT_EQ(gClientRecord.Addr2Line1.trimmed(), "Nanjing Road");
}

TEST_F(ClientAddress2Test, MissingPartsAreToldInOneBoxAndTheRecordStays) {
    const struct {
        QString country;
        QStringList told;
    } cases[] = {
        {"China", {"<15>", "<101>", "<12>", "<102>", "<13>"}},
        {"Hong Kong", {"<15>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country.toStdString());
        setAddress2({"7", "", "", "", "", "", "", "", "", "", c.country});
        const QStringList before = address2();
        frmThClientAddress2& s = open();
        s.txtStreet2->setText("8");
        boxes->clear();
        s.cmdOK->click();
        ASSERT_EQ(boxes->boxes().size(), 1);
        EXPECT_EQ(boxes->boxes()[0].text, c.told.join("\r\n"));
        EXPECT_EQ(boxes->boxes()[0].style & forms::vbExclamation, forms::vbExclamation);
        EXPECT_TRUE(forms::isLoaded("frmThClientAddress2"));
        EXPECT_EQ(address2(), before);
    }
}

// No country stored: the home country, whose list only the right to change clients opens; a
// country the list does not know: none, and the address typed. Without the right, or for a client
// shown for viewing, only Cancel works and the record stays as it was.
TEST_F(ClientAddress2Test, TheCountryShownAndWhoMayChangeTheAddress) {
    const struct {
        const char* country;
        qint16 mode;
        bool right;
        const char* shown;
        bool local;
        bool editable;
    } cases[] = {
        {"", 2, true, "CN", true, true},        {"", 0, true, "CN", true, false},
        {"", 1, false, "CN", true, false},      {"Atlantis", 2, true, "", false, true},
        {"Hong Kong", 0, true, "HK", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.country << " mode " << c.mode << " right " << c.right);
        giClientMode = c.mode;
        gbRightCreateClient = c.right;
        setAddress2({"", "Line one", "", "", "", "", "", "", "", "", c.country});
        const QStringList before = address2();
        frmThClientAddress2& s = open();
        EXPECT_EQ(countryCode(s).trimmed(), c.shown);
        EXPECT_EQ(localLayout(s), c.local);
        EXPECT_EQ(s.cmbCountry->isEnabled(), c.editable);
        EXPECT_EQ(s.txtAddress1->isReadOnly(), !c.editable);
        EXPECT_EQ(s.cmdOK->isEnabled(), c.editable);
        EXPECT_TRUE(s.cmdCancel->isEnabled());
        s.txtAddress2->setText("typed");
        s.cmdCancel->click();
        EXPECT_FALSE(forms::isLoaded("frmThClientAddress2"));
        EXPECT_EQ(address2(), before);
    }
}

}  // namespace
}  // namespace koru::test
