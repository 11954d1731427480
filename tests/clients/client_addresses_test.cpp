// The client's address list: the value and the list, and its save inside the client save, in
// order with the mailing address first marked, for its own client only, all or nothing.
#include "clients/client_addresses.h"

#include "clients/client_save.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "tests/clients/clients_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Fixture for saving a client together with its address list. The list and the record being saved
// are shared state outside the fixture: tests fill gobjClientAddrs() and gClientRecord, call
// InsertClientRecord or UpdateClientRecord, then compare the database rows from stored(). SetUp
// installs SaveClientAddressList as the list saver and starts from a fresh record; TearDown
// removes the saver and drops the list before the base class closes the session, so neither
// carries over into the next test.
class ClientAddressListTest : public ClientSession {
protected:
    void SetUp() override {
        ClientSession::SetUp();
        setClientAddressListSaver(SaveClientAddressList);
        gClientRecord = ClientRecord{};
        gClientRecord.LastName = "Chen Trading";
        gClientRecord.InsuredTypeCd = "04";
        gClientRecord.LocationCd = "HQ";
    }
    void TearDown() override {
        setClientAddressListSaver({});
        DiscardClientAddrs();
        ClientSession::TearDown();
    }
    static ClientAddrPtr address(const QString& line1, qint16 mail, const QString& country = "China") {
        auto a = std::make_shared<clsCHNClientAddr>();
        a->AddressLine1 = line1;
        a->Country = country;
        a->MailFlag = mail;
        return a;
    }
    // The stored list: sequence, line 1, mailing flag, location code, country.
    static QVector<QStringList> stored() {
        QVector<QStringList> rows;
        // No client number in the condition: rows of type L are read for all clients, so the
        // comparisons hold only while a test stores lists for a single client.
        ReadCommandRows("select sequence_no, address_line1, mailing_fg, location_cd, country from taddrs "
                        "where address_type_cd = 'L' order by sequence_no",
                        &rows);
        for (QStringList& r : rows)
            for (QString& v : r) v = v.trimmed();
        return rows;
    }
};

TEST_F(ClientAddressListTest, ValueAndListKeepTrimmedTextsAndPositionsFromOne) {
    clsCHNClientAddrs list;
    list.Add(address("  1 Road  ", 1));
    list.Add(address("2 Road", 0));
    EXPECT_EQ(list.GetAddress(1)->AddressLine1.str(), "1 Road");
    EXPECT_EQ(list.GetAddress(0), nullptr);
    EXPECT_EQ(list.GetAddress(3), nullptr);
    // With two entries, 3 lies just past the end and 0 just before the start; both deletes must
    // change nothing.
    list.DeleteAddress(3);
    list.DeleteAddress(0);
    EXPECT_EQ(list.Count(), 2);
    // Positions close up after a delete: the entry at 2 is then found at 1.
    list.DeleteAddress(1);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetAddress(1)->AddressLine1.str(), "2 Road");
    EXPECT_EQ(clsCHNClientAddr{}.MailFlag, 0);
}

TEST_F(ClientAddressListTest, TheListIsSavedInOrderAndOnlyForTheClientItWasLoadedFor) {
    const ClientAddrsSaving saving;
    ASSERT_TRUE(InsertClientRecord());
    EXPECT_TRUE(stored().isEmpty()) << "an empty list stores nothing";
    clsCHNClientAddrs& list = gobjClientAddrs();
    // Taken after the insert because SetUp leaves the record without a client number. The list is
    // saved only while this number matches the client being saved.
    list.ClientNo = gClientRecord.ClientId.trimmed();
    list.Add(address("1 Jianguomenwai Avenue", 1));
    list.Add(address("8 Tianhe Road", 0));
    list.Add(address("20 Queen's Road", 0, "Hong Kong"));
    ASSERT_TRUE(UpdateClientRecord()) << boxes->texts().join('|').toStdString();
    // HQ is the record's LocationCd from SetUp; only the first row, here the mailing address,
    // carries it.
    EXPECT_EQ(stored(), (QVector<QStringList>{{"1", "1 Jianguomenwai Avenue", "1", "HQ", "China"},
                                              {"2", "8 Tianhe Road", "0", "", "China"},
                                              {"3", "20 Queen's Road", "0", "", "Hong Kong"}}));

    // Removing the middle entry must renumber the rest: sequence 3 becomes 2 and no old row stays
    // behind.
    list.DeleteAddress(2);
    ASSERT_TRUE(UpdateClientRecord());
    EXPECT_EQ(stored(), (QVector<QStringList>{{"1", "1 Jianguomenwai Avenue", "1", "HQ", "China"},
                                              {"2", "20 Queen's Road", "0", "", "Hong Kong"}}));

    // Another screen saving another client leaves this client's list as it is.
    const auto kept = stored();
    list.ClientNo = "9999999";
    // Makes the list differ from the stored rows, so a save under the wrong client number would
    // show.
    list.DeleteAddress(1);
    ASSERT_TRUE(UpdateClientRecord());
    EXPECT_EQ(stored(), kept);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
}

TEST_F(ClientAddressListTest, ARefusedAddressUndoesTheWholeSave) {
    const ClientAddrsSaving saving;
    ASSERT_TRUE(InsertClientRecord());
    clsCHNClientAddrs& list = gobjClientAddrs();
    list.ClientNo = gClientRecord.ClientId.trimmed();
    list.Add(address("1 Jianguomenwai Avenue", 1));
    ASSERT_TRUE(UpdateClientRecord());
    const auto kept = stored();

    list.Add(address("8 Tianhe Road", 0));
    // Trimmed to an empty first line, which the save refuses. The valid address added before it
    // must not be stored either.
    list.Add(address(" ", 0));
    // A change to the client itself, to show that its own row is rolled back along with the
    // addresses.
    gClientRecord.LastName = "Renamed";
    EXPECT_FALSE(UpdateClientRecord());
    EXPECT_EQ(stored(), kept);
    QVector<QStringList> name;
    ReadCommandRows("select last_name from tclient where client_no = " + SQL_FormatValue(list.ClientNo, 1), &name);
    ASSERT_EQ(name.size(), 1);
    EXPECT_EQ(name[0].value(0).trimmed(), "Chen Trading");
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts().first().contains("An address needs its first address line."))
        << boxes->texts().first().toStdString();
}

}  // namespace
}  // namespace koru::test
