// The address grid of the client information screen on the real engine: the load of the list,
// edits by column and country through the grid's Change, the row checks on click and Add, and
// Delete down to no row.
#include "clients/ClientAddrGrid_cr.h"
#include "clients/client_addresses.h"
#include "clients/client_save.h"
#include "common/services/addresslists.h"
#include "common/services/codelists.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "tests/clients/client_info_fixture.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace ClientAddrGrid_cr;

class ClientAddrGridTest : public ClientInfoSession {
protected:
    void SetUp() override {
        ClientInfoSession::SetUp();
        giClientMode = 1;
    }
    void TearDown() override {
        DiscardClientAddrs();
        ClientInfoSession::TearDown();
    }

    // What the user does in a cell: a text typed, or an entry picked by its code.
    static void type(frmThClientInfo& s, int row, int col, const QString& text) {
        s.grdAddress->setTextMatrix(row, col, text);
        Q_EMIT s.grdAddress->Change(col, row);
    }
    static void pick(frmThClientInfo& s, int row, int col, const QString& code) {
        forms::Grid* g = s.grdAddress;
        int at = -1;
        if (col == kColCountry) {
            at = FindListIndexByPaddedCode(s.cmbCountry, code, 44);
        } else {
            const QComboBox* source = col == kColProvince ? s.cmbProvince : col == kColCity ? s.cmbCity : s.cmbDistrict;
            at = source->findData(code);
        }
        ASSERT_GE(at, 0) << code.toStdString();
        g->setTypeComboBoxCurSel(row, col, at);
        Q_EMIT g->Change(col, row);
    }
    static QString cell(const frmThClientInfo& s, int row, int col) { return s.grdAddress->TextMatrix(row, col).trimmed(); }
    static ClientAddrPtr address(int i) { return gobjClientAddrs().GetAddress(qint16(i)); }
};

TEST_F(ClientAddrGridTest, ANewClientStartsWithOneHomeMailingRow) {
    newClient();
    auto s = openInfo();
    forms::Grid* g = s->grdAddress;
    ASSERT_EQ(g->MaxRows(), 1);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->TextMatrix(0, kColCountry), "Country");
    EXPECT_EQ(g->TextMatrix(0, kColMail), "Mailing Address");
    EXPECT_EQ(cell(*s, 1, kColMail), "1");
    EXPECT_EQ(g->CellType(1, kColProvince), forms::Grid::CellTypeComboBox);
    EXPECT_EQ(g->CellBackColor(1, kColProvince), forms::kColorYellow);
    EXPECT_TRUE(cell(*s, 1, kColCountry).startsWith("China"));
    ASSERT_EQ(gobjClientAddrs().Count(), 1);
    EXPECT_EQ(address(1)->CountryCd.str(), "CN");
    EXPECT_EQ(address(1)->Country.str(), "China") << "a new address is named after the home country";
    EXPECT_EQ(address(1)->MailFlag, 1);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
}

TEST_F(ClientAddrGridTest, EditsByColumnAndCountry) {
    newClient();
    auto s = openInfo();
    forms::Grid* g = s->grdAddress;

    // Tianjin has one city, one district and one postal code: all three are taken at once.
    type(*s, 1, kColLine1, "12 Nanjing Road");
    pick(*s, 1, kColProvince, "12");
    clsCHNClientAddr expected;
    expected.CountryCd = "CN";
    expected.Country = "China";
    expected.AddressLine1 = "12 Nanjing Road";
    expected.Province = "Tianjin";
    expected.ProvinceCd = "12";
    expected.city = "Tianjin";
    expected.CityCd = "1201";
    expected.District = "Heping";
    expected.Districtcd = "01";
    expected.PostalCode = "300041";
    expected.MailFlag = 1;
    EXPECT_EQ(*address(1), expected);
    EXPECT_EQ(cell(*s, 1, kColZip), "300041");
    EXPECT_TRUE(ValidateAddress(*s).isEmpty()) << ValidateAddress(*s).toStdString();

    // Guangdong has several cities: the city waits, and so do its district and postal code.
    pick(*s, 1, kColProvince, "44");
    EXPECT_EQ(address(1)->ProvinceCd.str(), "44");
    EXPECT_TRUE(address(1)->CityCd.str().isEmpty());
    EXPECT_TRUE(address(1)->PostalCode.str().isEmpty());
    EXPECT_TRUE(cell(*s, 1, kColCity).isEmpty());
    EXPECT_EQ(ValidateAddress(*s), "<101>\r\n<102>\r\n<13>\r\n");
    pick(*s, 1, kColCity, "4401");
    EXPECT_EQ(address(1)->CityCd.str(), "4401");
    pick(*s, 1, kColDistrict, "06");
    EXPECT_EQ(address(1)->Districtcd.str(), "06");
    EXPECT_EQ(address(1)->PostalCode.str(), "510620") << "Tianhe's one postal code";

    // Another country empties the row; its parts become free text.
    pick(*s, 1, kColCountry, "HK");
    EXPECT_EQ(address(1)->CountryCd.str(), "HK");
    EXPECT_EQ(address(1)->Country.str(), "Hong Kong");
    for (int c = kColLine1; c <= kColZip; ++c) EXPECT_TRUE(cell(*s, 1, c).isEmpty()) << c;
    EXPECT_TRUE(address(1)->AddressLine1.str().isEmpty() && address(1)->ProvinceCd.str().isEmpty() &&
                address(1)->PostalCode.str().isEmpty());
    EXPECT_EQ(address(1)->MailFlag, 1) << "the mailing mark stays with the row";
    EXPECT_EQ(g->CellType(1, kColProvince), forms::Grid::CellTypeEdit);
    EXPECT_EQ(ValidateAddress(*s), "<15>\r\n");
    type(*s, 1, kColLine1, "20 Queen's Road");
    type(*s, 1, kColCity, "Central");
    EXPECT_TRUE(ValidateAddress(*s).isEmpty()) << "a foreign row needs only its country and first line";
    EXPECT_EQ(address(1)->city.str(), "Central");

    // Back to the home country: lists again, none chosen.
    pick(*s, 1, kColCountry, "CN");
    EXPECT_EQ(g->CellType(1, kColProvince), forms::Grid::CellTypeComboBox);
    EXPECT_EQ(g->TypeComboBoxCurSel(1, kColProvince), -1);
    EXPECT_TRUE(address(1)->city.str().isEmpty());
    EXPECT_EQ(ValidateAddress(*s), "<15>\r\n<12>\r\n<101>\r\n<102>\r\n<13>\r\n");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
}

TEST_F(ClientAddrGridTest, OneMailingAddressRowChecksAndDeleteDownToNone) {
    newClient();
    auto s = openInfo();
    forms::Grid* g = s->grdAddress;

    // Add on an unfinished row is refused with what the row lacks.
    s->cmdAdd->click();
    EXPECT_EQ(g->MaxRows(), 1);
    EXPECT_EQ(boxes->texts().value(0), "<15>\r\n<12>\r\n<101>\r\n<102>\r\n<13>\r\n");

    type(*s, 1, kColLine1, "12 Nanjing Road");
    pick(*s, 1, kColProvince, "12");
    s->cmdAdd->click();
    ASSERT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_TRUE(s->cmdDelete->isEnabled());
    ASSERT_EQ(gobjClientAddrs().Count(), 2);
    EXPECT_EQ(address(2)->CountryCd.str(), "CN");
    EXPECT_EQ(address(2)->Country.str(), "China");
    EXPECT_EQ(address(2)->MailFlag, 0);
    EXPECT_TRUE(cell(*s, 2, kColCountry).startsWith("China"));

    // A second mailing tick is refused and undone; the first may be taken off.
    type(*s, 2, kColMail, "1");
    EXPECT_EQ(boxes->texts().value(1), "<12115>");
    EXPECT_EQ(cell(*s, 2, kColMail), "0");
    EXPECT_EQ(address(2)->MailFlag, 0);
    type(*s, 1, kColMail, "0");
    EXPECT_EQ(address(1)->MailFlag, 0);
    EXPECT_FALSE(HasMailingAddress());
    type(*s, 2, kColMail, "1");
    EXPECT_EQ(address(2)->MailFlag, 1);
    EXPECT_EQ(boxes->texts().size(), 2);

    // Leaving an unfinished row by a click is refused; the row stays, its country cell active.
    EXPECT_EQ(g->Row(), 2);
    EXPECT_FALSE(grdAddress_Click_Core(*s, kColLine1, 1));
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->ActiveCol(), kColCountry);
    EXPECT_EQ(boxes->texts().value(2), "<15>\r\n<12>\r\n<101>\r\n<102>\r\n<13>\r\n");
    EXPECT_TRUE(grdAddress_Click_Core(*s, kColLine1, 2)) << "the same row again is no move";
    type(*s, 2, kColLine1, "8 Tianhe Road");
    pick(*s, 2, kColProvince, "12");
    EXPECT_TRUE(grdAddress_Click_Core(*s, kColLine1, 1));
    EXPECT_EQ(g->Row(), 1);

    // Deleting row 1 leaves no current row: Delete waits for the next Add.
    s->cmdDelete->click();
    EXPECT_EQ(g->MaxRows(), 1);
    EXPECT_EQ(g->Row(), 0);
    EXPECT_FALSE(s->cmdDelete->isEnabled());
    ASSERT_EQ(gobjClientAddrs().Count(), 1);
    EXPECT_EQ(address(1)->AddressLine1.str(), "8 Tianhe Road");
    EXPECT_TRUE(ValidateAddress(*s).isEmpty()) << "no current row, nothing to check";
    g->setRow(1);
    EXPECT_TRUE(cmdDelete_Click_Core(*s));
    EXPECT_EQ(g->MaxRows(), 0);
    EXPECT_EQ(gobjClientAddrs().Count(), 0);
}

TEST_F(ClientAddrGridTest, AnExistingClientShowsItsMainAddressFirstThenTheOthers) {
    // A client stored with its main address and two others.
    newClient();
    tianjinMainAddress(gClientRecord);
    gClientRecord.LocationCd = "HQ";
    ASSERT_TRUE(InsertClientRecord());
    const QString clientNo = gClientRecord.ClientId.trimmed();
    {
        clsCHNClientAddrs& list = gobjClientAddrs();
        list.ClientNo = clientNo;
        for (const auto& [line1, country, mail] :
             {std::tuple{"12 Nanjing Road", "China", 1}, {"8 Tianhe Road", "China", 0}, {"20 Queen's Road", "Hong Kong", 0}}) {
            auto a = std::make_shared<clsCHNClientAddr>();
            a->AddressLine1 = line1;
            a->Country = country;
            a->MailFlag = qint16(mail);
            list.Add(a);
        }
        list.GetAddress(2)->ProvinceCd = "44";
        list.GetAddress(2)->CityCd = "4401";
        list.GetAddress(2)->Districtcd = "06";
        list.GetAddress(2)->PostalCode = "510620";
        const ClientAddrsSaving saving;
        ASSERT_TRUE(UpdateClientRecord());
    }
    giClientMode = 2;
    auto s = openInfo();
    forms::Grid* g = s->grdAddress;
    ASSERT_EQ(g->MaxRows(), 3);
    EXPECT_EQ(g->Row(), 3);
    const QStringList mails = {cell(*s, 1, kColMail), cell(*s, 2, kColMail), cell(*s, 3, kColMail)};
    EXPECT_EQ(mails, QStringList({"1", "0", "0"}));
    EXPECT_EQ(cell(*s, 1, kColZip), "300041");
    EXPECT_EQ(address(2)->CountryCd.str(), "CN");
    EXPECT_TRUE(cell(*s, 2, kColDistrict).startsWith("Tianhe")) << cell(*s, 2, kColDistrict).toStdString();
    EXPECT_EQ(cell(*s, 2, kColZip), "510620");
    EXPECT_EQ(address(3)->CountryCd.str(), "HK");
    EXPECT_EQ(g->CellType(3, kColProvince), forms::Grid::CellTypeEdit);
    EXPECT_TRUE(cell(*s, 3, kColCountry).startsWith("Hong Kong"));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();

    // Without a main address line only the others are listed, and none is the mailing address.
    gClientRecord.AddressLine1 = "";
    auto again = openInfo();
    ASSERT_EQ(gobjClientAddrs().Count(), 2);
    EXPECT_EQ(address(1)->AddressLine1.str(), "8 Tianhe Road");
    EXPECT_FALSE(HasMailingAddress());

    // Viewed: the grid takes no edit, Add and Delete are off.
    giClientMode = 0;
    auto viewed = openInfo();
    EXPECT_TRUE(viewed->grdAddress->CellLocked(1, kColMail));
    EXPECT_FALSE(viewed->cmdAdd->isEnabled());
    EXPECT_FALSE(viewed->cmdDelete->isEnabled());
}

}  // namespace
}  // namespace koru::test
