// The typed address list and its screen over a real session: the load and its limit, the mailing
// flags, the save in the producer's transaction or its own, Cancel's question, the district and
// city rules, the country rule, Add at the limit, Delete, the checks, view state, the title case
// of the types and the province-first cores.
#include "common/services/address_layout.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "producers/AddressA_cr.h"
#include "producers/frmAddressA.h"
#include "producers/producer_detail.h"
#include "producers/producers_screens.h"
#include "producers/typed_address_list.h"
#include "tests/producers/producers_fixture.h"

#include <stdexcept>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace ADDRESS;

// The producer in hand, as the producer detail screen would give it.
struct StandInOwner : AddressListOwner {
    // The defaults describe a producer still being created. Number 0 is the value under which a
    // save writes no rows, and mode 1 leaves the entry buttons usable. storeOwner changes the mode
    // to 2 for a stored producer, and the view state test sets 0.
    QString code = "P70";
    qint32 number = 0;
    qint16 mode = 1;
    QString ProducerCode() override { return code; }
    QString FirstName() override { return "Mei"; }
    QString LastName() override { return "Chen"; }
    qint32 ProducerNo() override { return number; }
    qint16 EditMode() override { return mode; }
};

// The address list lives in globals (gAddressList, gstrCountryCd, gstrAppMode and the registered
// owner), not in the screen, so it outlives a closed screen. A test that opens the screen for a
// second owner must therefore delete the screen and call ResetAddressList itself; between tests
// TearDown does both.
class AddressListTest : public ProducerSession {
protected:
    void SetUp() override {
        ProducerSession::SetUp();
        gobjMessage.Reset();
        // Expected texts are written as the message number in angle brackets, such as <1752>, so a
        // test that looks for a further number needs it here. The macro is needed because a fatal
        // failure inside a helper only leaves that helper; this way SetUp stops as well.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({1083, 1084, 1085, 1086, 1087, 1501, 1666, 1752, 2526}));
        registerProducerScreens();
        gfrmAddressList.set("frmAddressA");
        // Set again for each test because the province code test changes it. The screen falls back
        // to this country for an empty list and after Add.
        gstrCountryCd = "CN";
        gstrAppMode = "NS";  // Cancel asks its question
        // The list is given the address of a fixture member, so TearDown must take it back before
        // the fixture is destroyed. Until then a test can change the owner's number or mode in
        // place.
        setAddressListOwner(&owner);
        // Returning at once keeps a modal showing from waiting for a user, and the screen stays
        // loaded for the test to work on.
        forms::setModalHandler([](QWidget*) { return 0; });
    }
    void TearDown() override {
        // The screens go first, while the owner and the list they work with still exist.
        for (QWidget* w : forms::loadedScreens()) delete w;
        forms::setModalHandler({});
        setAddressListOwner(nullptr);
        ResetAddressList();
        gAddressList = AddressListState{};
        ProducerSession::TearDown();
    }

    // A stored producer (owner) with n addresses of Beijing, line "Road i".
    void storeOwner(qint32 number, int n) {
        // The code follows from the number, so 70 gives "P70". Rows get sequences 1 to n and only
        // the first carries the mailing flag, so n = 3 stores YNN; n = 0 stores the producer
        // alone. No district name is inserted, which is why stored() shows "1|Road 1|110105||Y"
        // with an empty fourth field.
        owner.code = "P" + QString::number(number);
        owner.number = number;
        owner.mode = 2;
        storeProducer(owner.code, "Chen", "Mei", "I", "01", number);
        for (int i = 1; i <= n; ++i)
            server->sql("insert into taddr (ref_group_cd, owner_type_cd, owner_no, address_seq_no, addr_type_cd, "
                        "address_line_1, city_nm, province_cd, district_cd, country_cd, mail_fg, province_nm) "
                        "values ('CHN001', 'P', ?, ?, 'HO', ?, 'Beijing', '11', '110105', 'CN', ?, 'Beijing')",
                        {number, i, QStringLiteral("Road %1").arg(i), i == 1 ? QStringLiteral("Y") : QStringLiteral("N")});
    }
    // Group CHN001 and type P match the rows storeOwner inserts; owner number 0 opens the screen
    // for a producer not yet stored. It throws because a fatal googletest assertion can only stand
    // in a function returning void. The caller may delete the returned screen, otherwise TearDown
    // does.
    frmAddressA& open() {
        ShowAddressList("CHN001", "P", owner.number, "Mei Chen");
        frmAddressA* s = AddressScreen();
        if (!s) throw std::runtime_error("the address screen did not open");
        return *s;
    }
    // Gives an empty list when the screen is closed, which is not the same as an owner without
    // addresses: that one shows a single placeholder line.
    QStringList lines() const {
        QStringList out;
        if (frmAddressA* s = AddressScreen())
            for (int i = 0; i < s->lstAddress->count(); ++i) out << s->lstAddress->item(i)->text();
        return out;
    }
    // Stored (sequence, line 1, district code, district name, mailing flag) of the owner.
    QStringList stored(qint32 number) {
        // A null column becomes an empty string, so it leaves nothing between its bars but keeps
        // its place. The mailing flag is thus field 4 counting from 0, which the mailing flag test
        // relies on.
        QStringList out;
        for (const auto& r : server->sql("select address_seq_no, address_line_1, district_cd, district_nm, mail_fg "
                                         "from taddr where owner_no = ? order by address_seq_no",
                                         {number})
                                 .rows) {
            QStringList parts;
            for (const QVariant& v : r) parts << v.toString();
            out << parts.join("|");
        }
        return out;
    }
    // An entry keeps its name in the first 90 characters, padded with blanks, so only that part is
    // trimmed and compared. A name not in the list gives -1, which as a list index means that
    // nothing is selected.
    static int indexOf(QComboBox* list, const QString& head) {
        for (int i = 0; i < list->count(); ++i)
            if (forms::List(list, i).left(90).trimmed() == head) return i;
        return -1;
    }
    // A country entry carries its code in the three characters from position 45. Trimming lets a
    // two-letter code such as HK match even when it is padded.
    static int countryIndex(QComboBox* list, const QString& code) {
        for (int i = 0; i < list->count(); ++i)
            if (forms::List(list, i).mid(45, 3).trimmed() == code) return i;
        return -1;
    }
    // A home address typed on the screen: line 1 and a district.
    void typeHome(frmAddressA& s, const QString& line1, const QString& district) {
        // The district alone is enough to complete the entry, because choosing it fills in the
        // city and the province: Futian gives Shenzhen and Guangdong.
        s.txtAddress_1->setText(line1);
        forms::setListIndex(s.cmbDistrict, indexOf(s.cmbDistrict, district));
    }

    StandInOwner owner;
};

TEST_F(AddressListTest, LoadKeepsTwentyOfTwentyFiveAndNoneGivesThePlaceholder) {
    // Five more than the list holds. Loading goes by sequence, so rows 21 to 25 are the ones left
    // out.
    storeOwner(70, 25);
    frmAddressA& s = open();
    EXPECT_EQ(gAddressList.AddressListCount, 20);
    ASSERT_EQ(lines().size(), 20);
    EXPECT_EQ(lines().first(), "Road 1, Beijing");
    EXPECT_EQ(lines().last(), "Road 20, Beijing");
    EXPECT_EQ(AddressCount(), 20);
    EXPECT_TRUE(s.cmdDelete->isEnabled());
    // Both steps are needed before the next owner: deleting closes the screen, and the reset
    // empties the list that would otherwise still hold the twenty addresses.
    delete &s;
    ResetAddressList();

    storeOwner(71, 0);
    frmAddressA& empty = open();
    // The placeholder is a line of the list box only, so one line is shown while the count of
    // addresses stays 0.
    EXPECT_EQ(lines(), QStringList{"<1084>"});
    EXPECT_EQ(AddressCount(), 0);
    EXPECT_TRUE(empty.txtAddress_1->text().isEmpty());
    EXPECT_EQ(forms::ListText(empty.cmbCountry).mid(45, 3), "CN");
    // A new producer's first address can be entered and kept.
    EXPECT_TRUE(empty.cmdAdd->isEnabled());
    EXPECT_TRUE(empty.cmdSave->isEnabled());
    EXPECT_TRUE(empty.cmdOK->isEnabled());
    EXPECT_FALSE(empty.cmdDelete->isEnabled());
}

TEST_F(AddressListTest, LaterShowingOfAStoredOwnerDropsUnsavedEditsOfANewOneKeepsThem) {
    storeOwner(70, 1);
    frmAddressA& s = open();
    s.txtAddress_1->setText("Edited Road");
    // Copies the fields into entry 0 of the held list; nothing is written to the database yet.
    StoreAddressEntry(0);
    delete &s;
    // ResetAddressList is left out on purpose here: showing the screen for a stored owner must by
    // itself read the rows again and drop the edit.
    open();
    EXPECT_EQ(lines(), QStringList{"Road 1, Beijing"});
    delete AddressScreen();
    ResetAddressList();

    // With number 0 there are no rows to read again, so the held list is the only copy of what was
    // entered and a later showing has to keep it.
    owner = StandInOwner{};  // a producer being created
    frmAddressA& n = open();
    typeHome(n, "9 New Road", "Futian");
    n.cmdAdd->click();
    // The answer must be queued before the click, because Cancel asks its question while the click
    // is being handled.
    boxes->queueAnswer(forms::vbYes);
    n.cmdCancel->click();  // the new line goes; the entered address stays held
    open();
    EXPECT_EQ(lines(), QStringList{"9 New Road, Shenzhen"});
}

TEST_F(AddressListTest, MailingFlags) {
    struct Step { int line; bool ticked; };
    // Here flags is what the held list has after the steps and sent is what the save writes. A
    // tick on one line takes it from the others. Clearing the only tick leaves NNN in the list,
    // yet the save writes YNN: with no line ticked, the first address gets the flag.
    const struct { const char* name; std::vector<Step> steps; const char* flags; const char* sent; } cases[] = {
        {"ticked on the second of three", {{1, true}}, "NYN", "NYN"},
        {"cleared on the ticked one", {{0, false}}, "NNN", "YNN"},
        {"ticked on the second, then on the third", {{1, true}, {2, true}}, "NNY", "NNY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeOwner(70, 3);
        frmAddressA& s = open();
        for (const Step& step : c.steps) {
            // Selecting the line brings its values into the fields, so it has to come before the
            // tick; StoreAddressEntry then puts the fields back under the same line.
            s.lstAddress->setCurrentRow(step.line);
            s.chkMailTo->setChecked(step.ticked);
            ASSERT_TRUE(ValidateAddressEntry());
            StoreAddressEntry(step.line);
        }
        QString flags;
        for (int i = 0; i < 3; ++i) flags += gAddressList.AddressList[i].MailFlag.str();
        EXPECT_EQ(flags, c.flags);
        ASSERT_TRUE(SaveAddressList());
        QString sent;
        for (const QString& row : stored(70)) sent += row.section('|', 4);
        EXPECT_EQ(sent, c.sent);
        delete &s;
        ResetAddressList();
        // Each round stores producer 70 again, so its rows have to go along with the screen and
        // the held list.
        server->sql("delete from taddr");
        server->sql("delete from tproducer");
    }
}

TEST_F(AddressListTest, SaveWritesHomeAndForeignDistrictsFromSequenceOneOnlyOnceTheOwnerIsStored) {
    frmAddressA& s = open();  // a producer being created
    typeHome(s, "1 Home Road", "Chaoyang");
    // The only address loses its tick here, but the row saved at the end still carries Y, because
    // the save gives the flag to the first address when none has it.
    s.chkMailTo->setChecked(false);
    s.cmdAdd->click();
    // The country is chosen before the other fields are typed, since changing it clears the
    // address.
    forms::setListIndex(s.cmbCountry, countryIndex(s.cmbCountry, "HK"));
    s.txtAddress_1->setText("2 Far Road");
    s.txtForeignCity->setText("Hong Kong");
    s.txtForeignProvince->setText("Kowloon");
    s.txtForeignDistrict->setText("Mong Kok");
    s.cmdSave->click();
    EXPECT_EQ(lines(), (QStringList{"1 Home Road, Beijing", "2 Far Road, Hong Kong"}));
    EXPECT_TRUE(server->sql("select 1 from taddr").rows.isEmpty());  // owner 0: nothing written

    storeProducer("P70", "Chen", "Mei", "I", "01", 70);
    // Only the owner number was holding the save back. Once it is set, the same held entries are
    // written, numbered from 1.
    SetAddressOwnerNo(70);
    ASSERT_TRUE(SaveAddressList());
    // The home district is stored with its code and its name, while the foreign one has only the
    // typed name, so its code field is empty.
    EXPECT_EQ(stored(70), (QStringList{"1|1 Home Road|110105|Chaoyang|Y", "2|2 Far Road||Mong Kok|N"}));
}

TEST_F(AddressListTest, RefusedInsertLeavesTheStoredAddressesAsTheyWere) {
    storeOwner(70, 2);
    frmAddressA& s = open();
    gAddressList.AddressList[1].AddressLine1 = QString();  // the server refuses an address without it
    // Entry 0 alone would have been accepted. That both old rows survive shows the save to be all
    // or nothing.
    EXPECT_FALSE(SaveAddressList());
    EXPECT_EQ(stored(70).size(), 2);
    EXPECT_EQ(stored(70).first(), "1|Road 1|110105||Y");

    // Inside the producer's update the refusal undoes the update too.
    DetailScreen detail;
    // The held list still contains the entry without its first line, so the address save inside
    // the update is refused for the same reason.
    ProducerRecord r;
    r.ProducerCd = "P70";
    r.ProducerNo = 70;
    r.LastName = "Changed";
    r.IndOrgInd = "I";
    // Drops whatever the refused save above showed, so that the count of one box below belongs to
    // the update alone.
    boxes->clear();
    EXPECT_FALSE(UpdateProducer(detail, r));
    // The server's refusal is all the user is told: the rollback went through.
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts().first().contains("first line")) << boxes->texts().first().toStdString();
    EXPECT_EQ(value("select last_name from tproducer where producer_cd = 'P70'"), "Chen");
    EXPECT_EQ(stored(70).size(), 2);
    (void)s;
}

TEST_F(AddressListTest, RefusedAddressStopsTheProducerInsert) {
    frmAddressA& s = open();
    typeHome(s, "1 Home Road", "Chaoyang");
    s.cmdSave->click();
    // Emptied in the held list after Save, because the screen's own check would have stopped an
    // empty line before it reached the server.
    gAddressList.AddressList[0].AddressLine1 = QString();  // refused by the server
    DetailScreen detail;
    detail.plName.setText("Chen");
    ProducerRecord r;
    r.LastName = "Chen";
    r.CategoryCd = "A";
    r.IndOrgInd = "I";
    EXPECT_FALSE(InsertProducer(detail, r));
    EXPECT_TRUE(server->sql("select 1 from tproducer where last_name = 'Chen'").rows.isEmpty());
    EXPECT_TRUE(server->sql("select 1 from taddr").rows.isEmpty());

    // The failed insert left the addresses waiting for their producer.
    EXPECT_EQ(gAddressList.AddressOwnerNo, 0);
    gAddressList.AddressList[0].AddressLine1 = QStringLiteral("1 Home Road");
    ASSERT_TRUE(InsertProducer(detail, r));
    // The record was passed in without a number; the insert fills it in, and the addresses are
    // stored under it.
    EXPECT_EQ(stored(r.ProducerNo), QStringList{"1|1 Home Road|110105|Chaoyang|Y"});
}

TEST_F(AddressListTest, CancelAsksFirstAndKeepsTheEditsOnNo) {
    storeOwner(70, 1);
    frmAddressA& s = open();
    s.txtAddress_1->setText("Edited Road");
    StoreAddressEntry(0);
    boxes->queueAnswer(forms::vbNo);
    s.cmdCancel->click();
    ASSERT_TRUE(forms::isLoaded(&s));
    EXPECT_EQ(gAddressList.AddressList[0].AddressLine1.trimmed(), "Edited Road");
    EXPECT_EQ(boxes->texts(), QStringList{"<1752>"});

    boxes->queueAnswer(forms::vbNo);
    // A close that the screen refuses makes close() return false, so this result and the loaded
    // screen both show that No was respected.
    EXPECT_FALSE(s.close());  // the close button is Cancel too
    EXPECT_TRUE(forms::isLoaded(&s));

    boxes->queueAnswer(forms::vbYes);
    s.cmdCancel->click();
    EXPECT_FALSE(forms::isLoaded(&s));
    // After Yes the held entry is back to what was loaded, readable here although the screen is
    // gone.
    EXPECT_EQ(gAddressList.AddressList[0].AddressLine1.trimmed(), "Road 1");

    // Producer maintenance's own transaction asks nothing.
    gstrAppMode = "PS";
    boxes->clear();
    // No answer is queued, so a question would show up among the box texts.
    open().cmdCancel->click();
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_EQ(AddressScreen(), nullptr);
}

TEST_F(AddressListTest, DistrictDecidesCityAndProvinceWithoutOneTheCityDoes) {
    frmAddressA& s = open();
    // Futian belongs to one city, so the city is set to Shenzhen and locked, and the province
    // follows as Guangdong with code 44.
    forms::setListIndex(s.cmbDistrict, indexOf(s.cmbDistrict, "Futian"));
    EXPECT_EQ(forms::ListText(s.cmbCity).left(90).trimmed(), "Shenzhen");
    EXPECT_FALSE(s.cmbCity->isEnabled());
    EXPECT_EQ(s.txtForeignProvince->text(), "Guangdong");
    EXPECT_EQ(s.txtProvinceCode->text(), "44");

    forms::setListIndex(s.cmbDistrict, 0);  // the empty district
    EXPECT_TRUE(s.cmbCity->isEnabled());
    EXPECT_EQ(forms::ListIndex(s.cmbCity), -1);
    EXPECT_TRUE(s.txtForeignProvince->text().isEmpty());

    // Without a district the city decides the province. Tianjin is the name of both, and the
    // province code becomes 12.
    forms::setListIndex(s.cmbCity, indexOf(s.cmbCity, "Tianjin"));
    EXPECT_EQ(s.txtForeignProvince->text(), "Tianjin");
    EXPECT_EQ(s.txtProvinceCode->text(), "12");
    s.txtAddress_1->setText("5 River Road");
    StoreAddressEntry(0);
    EXPECT_EQ(gAddressList.AddressList[0].Province.trimmed(), "Tianjin");
    EXPECT_EQ(gAddressList.AddressList[0].ProvinceCd.trimmed(), "12");
    EXPECT_EQ(gAddressList.AddressList[0].City.trimmed(), "Tianjin");
}

TEST_F(AddressListTest, AnotherCountryClearsTheAddressTheSameOneDoesNot) {
    frmAddressA& s = open();
    typeHome(s, "1 Home Road", "Chaoyang");
    s.txtForeignPostalCode->setText("100022");
    // Choosing the country that already stands must leave the typed address alone; only a real
    // change clears it.
    forms::setListIndex(s.cmbCountry, countryIndex(s.cmbCountry, "CN"));
    EXPECT_EQ(s.txtAddress_1->text(), "1 Home Road");
    EXPECT_TRUE(gbUseLocalAddress);

    forms::setListIndex(s.cmbCountry, countryIndex(s.cmbCountry, "HK"));
    EXPECT_FALSE(gbUseLocalAddress);
    EXPECT_TRUE(s.txtAddress_1->text().trimmed().isEmpty());
    EXPECT_TRUE(s.txtForeignPostalCode->text().trimmed().isEmpty());
    EXPECT_FALSE(s.txtForeignCity->isHidden());
    EXPECT_TRUE(s.cmbCity->isHidden());
    EXPECT_FALSE(forms::Locked(s.txtForeignProvince));
}

TEST_F(AddressListTest, ForeignFirstAddressOpensInTheForeignLayout) {
    storeOwner(70, 0);
    // Inserted here because storeOwner writes only Beijing addresses. The doubled quote is SQL's
    // way to write one, so the stored line is 20 Queen's Road. The layout must follow this first
    // address's HK, not the CN that SetUp chose.
    server->sql("insert into taddr (ref_group_cd, owner_type_cd, owner_no, address_seq_no, address_line_1, city_nm, "
                "province_cd, country_cd, mail_fg, province_nm, district_nm) values ('CHN001', 'P', 70, 1, "
                "'20 Queen''s Road', 'Hong Kong', ' ', 'HK', 'Y', 'Hong Kong Island', 'Central')");
    frmAddressA& s = open();
    EXPECT_EQ(forms::ListText(s.cmbCountry).mid(45, 3), "HK");
    EXPECT_FALSE(gbUseLocalAddress);
    EXPECT_EQ(s.txtAddress_1->text(), "20 Queen's Road");
    EXPECT_EQ(s.txtForeignCity->text(), "Hong Kong");
    EXPECT_EQ(s.txtForeignDistrict->text(), "Central");
    EXPECT_TRUE(s.cmbDistrict->isHidden());
}

TEST_F(AddressListTest, AddAtTwentyWarnsAndStillResetsTheCountry) {
    storeOwner(70, 20);
    frmAddressA& s = open();
    // The entry is filled in completely so that the limit is what stops Add, not a missing field.
    forms::setListIndex(s.cmbCountry, countryIndex(s.cmbCountry, "HK"));
    s.txtAddress_1->setText("20 Queen's Road");
    s.txtForeignCity->setText("Hong Kong");
    s.txtForeignProvince->setText("Hong Kong Island");
    s.cmdAdd->click();
    // The text is joined from message 1085, the limit and message 1086.
    EXPECT_EQ(boxes->texts(), QStringList{"<1085> 20<1086>"});
    EXPECT_EQ(lines().size(), 20);
    EXPECT_EQ(forms::ListText(s.cmbCountry).mid(45, 3), "CN");
    EXPECT_TRUE(gbUseLocalAddress);
}

TEST_F(AddressListTest, DeletingTheLastLineShowsTheOneBefore) {
    storeOwner(70, 3);
    frmAddressA& s = open();
    // Row 2 is the last of three. After the delete no row 2 exists, so the selection moves to row
    // 1 and the fields show its address.
    s.lstAddress->setCurrentRow(2);
    s.cmdDelete->click();
    EXPECT_EQ(lines(), (QStringList{"Road 1, Beijing", "Road 2, Beijing"}));
    EXPECT_EQ(s.lstAddress->currentRow(), 1);
    EXPECT_EQ(s.txtAddress_1->text(), "Road 2");
    EXPECT_TRUE(s.cmdDelete->isEnabled());
    s.cmdDelete->click();
    EXPECT_FALSE(s.cmdDelete->isEnabled());  // the list never empties
}

TEST_F(AddressListTest, ChecksStopAtTheFirstMissingFieldWithItsLabel) {
    frmAddressA& s = open();
    // Each round fills one field more, so the box names the next field in the order of the checks:
    // address line, province, city.
    const struct { const char* fill; const char* box; } cases[] = {
        {"", "Address line 1<1087>"},
        {"line", "Province<1087>"},
        {"line, province", "City<1087>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        const QString fill = QString::fromLatin1(c.fill);
        // The empty district also clears the province and frees the city, so a round starts
        // without what the one before filled in.
        forms::setListIndex(s.cmbDistrict, 0);
        s.txtAddress_1->setText(fill.contains("line") ? "1 Road" : "");
        if (fill.contains("province")) s.txtForeignProvince->setText("Beijing");
        boxes->clear();
        EXPECT_FALSE(ValidateAddressEntry());
        EXPECT_EQ(boxes->texts(), QStringList{QString::fromLatin1(c.box)});
    }
    forms::setListIndex(s.cmbCity, indexOf(s.cmbCity, "Beijing"));
    boxes->clear();
    EXPECT_TRUE(ValidateAddressEntry());
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_F(AddressListTest, ViewStateLocksAllButCancel) {
    storeOwner(70, 2);
    // Must follow storeOwner, which sets the mode to 2.
    owner.mode = 0;
    frmAddressA& s = open();
    for (QPushButton* b : {s.cmdAdd, s.cmdSave, s.cmdDelete, s.cmdOK}) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(s.cmdCancel->isEnabled());
    EXPECT_TRUE(forms::Locked(s.txtAddress_1));
    EXPECT_FALSE(s.cmbCountry->isEnabled());
}

TEST_F(AddressListTest, TypesShowInTitleCase) {
    // Text in one case throughout is recased, and a letter after a full stop starts a word too, so
    // P.O. keeps both capitals. Mixed case such as McDonald stays as it is, as does text without
    // case, and blanks at the ends are dropped.
    const struct { const char* in; const char* out; } cases[] = {
        {"HOME OFFICE", "Home Office"}, {"P.O. BOX", "P.O. Box"}, {"billing", "Billing"},
        {"McDonald Branch", "McDonald Branch"}, {"总公司", "总公司"}, {"  RESIDENCE ", "Residence"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProperCaseText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    frmAddressA& s = open();
    EXPECT_NE(s.cmbAddrType->findText("Home Office"), -1);
    EXPECT_NE(s.cmbAddrType->findText("P.O. Box"), -1);
}

TEST_F(AddressListTest, ProvinceFirstCodeHasThreeDigitsOnlyForCountry132) {
    frmAddressA& s = open();
    forms::ClearList(s.cmbProvince);
    const int at = forms::AddItem(s.cmbProvince, "Province Seven");
    // The province number travels as item data. A single digit is used so that the padding shows:
    // 7 becomes 007 for country 132 and 07 for CN.
    forms::setItemData(s.cmbProvince, at, 7);
    for (const char* country : {"132", "CN"}) {
        SCOPED_TRACE(country);
        gstrCountryCd = country;
        // Qt signals no change when the current index is set again, so the selection is cleared
        // first; otherwise the second round would still see the first round's code.
        forms::setListIndex(s.cmbProvince, -1);
        s.cmbProvince->setCurrentIndex(at);
        EXPECT_EQ(s.txtProvinceCode->text(), gstrCountryCd == "132" ? "007" : "07");
    }
    forms::setListIndex(s.cmbProvince, -1);
    EXPECT_TRUE(s.txtProvinceCode->text().isEmpty());
}

TEST_F(AddressListTest, ProvinceFirstLoadListsProvincesAndAPostalCodeNeedsACity) {
    frmAddressA& s = open();
    // The province-first load runs on a screen that is already open. It fills the province list
    // with the codes as item data, 11 for Beijing, and leaves OK disabled.
    ASSERT_TRUE(AddressA_cr::frmAddressA_Form_Load_Core(s));
    const int beijing = s.cmbProvince->findText("Beijing");
    ASSERT_NE(beijing, -1);
    EXPECT_EQ(forms::ItemData(s.cmbProvince, beijing), 11);
    EXPECT_FALSE(s.cmdOK->isEnabled());

    // With no city selected, leaving the typed postal code brings message 2526 and empties the
    // field.
    forms::setListIndex(s.cmbCity, -1);
    s.cmbPostalCode->setEditText("100020");
    boxes->clear();
    AddressA_cr::frmAddressA_cmbPostalCode_LostFocus_Core(s);
    EXPECT_EQ(boxes->texts(), QStringList{"<2526>"});
    EXPECT_TRUE(s.cmbPostalCode->currentText().isEmpty());

    // A district of the province-first list carries its code after 55 characters.
    forms::ClearList(s.cmbDistrict);
    forms::AddItem(s.cmbDistrict, QString("Chaoyang").leftJustified(55) + "110105");
    s.cmbDistrict->setCurrentIndex(0);
    AddressA_cr::frmAddressA_cmbDistrict_Click_Core(s);
    EXPECT_EQ(s.txtDistrictCode->text(), "110105");
    // The listed districts and the chosen code belong to the old province, so a change of province
    // has to clear both.
    AddressA_cr::frmAddressA_cmbProvince_Change_Core(s);
    EXPECT_EQ(s.cmbDistrict->count(), 0);
    EXPECT_TRUE(s.txtDistrictCode->text().isEmpty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
