// The Malaysia layout's client information and second address on the real engine: the checks of
// OK in one box, the producer rows, the state-to-district cascade with the territory it sets, the
// type's button caption and what it saves, view mode, and the second address with "Same as
// Mailing Address".
#include "clients/client_load.h"
#include "clients/frmMlClientAddress2.h"
#include "clients/frmMlClientInfo.h"
#include "common/services/addresslists.h"
#include "common/services/countryclient.h"
#include "common/services/producer_record.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "shell/startup_steps.h"
#include "tests/clients/client_info_fixture.h"
#include "tests/support/gui_actions.h"

#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

// The demo office: its producers, clients and the states of each territory.
class MlClientInfoTest : public ClientInfoSession {
protected:
    MlClientInfoTest() : ClientInfoSession(true) {}
    void SetUp() override {
        ClientInfoSession::SetUp();
        // A fatal check inside a helper ends only that helper; the macro ends SetUp too. With
        // these numbered texts a box reads like "<92>", so the tests can compare the order of
        // messages.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({9, 10, 12, 13, 15, 66, 92, 101, 125, 129, 132, 1163}));
        gstrAppTitle = "KORU";
        gstrAppMode = "NS";
        // Both territories are globals that outlive a screen, so a test must not start with the
        // letter the one before left behind.
        gstrAddr1TerritoryCd.clear();
        gstrAddr2TerritoryCd.clear();
    }
    void TearDown() override {
        // The second address goes before the client screen. Screens already closed have turned
        // their QPointer null, and deleting null does nothing.
        delete address2.data();
        delete info.data();
        settle();
        ClientInfoSession::TearDown();
    }
    // Deletes the screen of an earlier call, so only one is open at a time. The returned reference
    // ends with the screen: after an OK or Cancel that closes it, only the QPointer info may be
    // asked.
    frmMlClientInfo& open() {
        delete info.data();
        info = qobject_cast<frmMlClientInfo*>(forms::createScreen("frmMlClientInfo"));
        info->show();
        return *info;
    }
    // Works like open(), with address2 as the guard. The tests open the client screen first, as
    // the copy of the mailing address needs one.
    frmMlClientAddress2& openAddress2() {
        delete address2.data();
        address2 = qobject_cast<frmMlClientAddress2*>(forms::createScreen("frmMlClientAddress2"));
        address2->show();
        return *address2;
    }
    static void newIndividual(const QString& name = "Tan Ah Kow") {
        // The whole record is replaced, so nothing of an earlier case stays in fields a test does
        // not set.
        gClientRecord = ClientRecord{};
        gClientRecord.LastName = name;
        gClientRecord.InsuredTypeCd = "02";
    }
    // A check box takes a click on its box, not beside its text.
    static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // Opens a cascade list as the user does, then closes it again.
    static void dropDown(QComboBox* list) {
        // Opening the list is what fills it; the tests rely on this to see which level has entries
        // already.
        list->showPopup();
        list->hidePopup();
    }
    static void pick(QComboBox* list, const QString& text) {
        // The list has to be dropped down before the search, or the wanted entry may not be in it
        // yet.
        dropDown(list);
        // Compares only the start, because an entry can carry more behind its name, such as blanks
        // and a code.
        const int at = list->findText(text, Qt::MatchStartsWith);
        // The check ends only this helper. The calling test goes on after a failure here.
        ASSERT_GE(at, 0) << text.toStdString() << " in " << list->objectName().toStdString();
        list->setCurrentIndex(at);
    }
    // Sichuan (West), Chengdu, Jinjiang, 610021 through the cascade.
    static void pickWestAddress(frmMlClientInfo& s) {
        s.txtAddress1->setText("8 Chunxi Road");
        // The order matters: the other lists depend on the state, and the district list waits
        // until a postal code was chosen from its own list.
        pick(s.cmbState, "Sichuan");
        pick(s.cmbPostalCd, "610021");
        pick(s.cmbCity, "Chengdu");
        pick(s.cmbDistrict, "Jinjiang");
    }
    int clientCount() {
        // Looks for the name newIndividual gives by default; a client saved under another name
        // would not be counted.
        return server->sql("SELECT count(*) FROM tclient WHERE last_name = 'Tan Ah Kow'").rows[0][0].toInt();
    }

    QPointer<frmMlClientInfo> info;
    QPointer<frmMlClientAddress2> address2;
};

TEST_F(MlClientInfoTest, OkListsWhatIsMissingInOrderAndKeepsTheRecord) {
    struct Case {
        const char* what;
        // Applied to a form already filled in completely, so whatever the box lists comes from
        // this change alone.
        std::function<void(frmMlClientInfo&)> spoil;
        QString box;
    };
    const Case cases[] = {
        {"complete", [](frmMlClientInfo&) {}, ""},
        {"lines 2 and 3 are not marked",
         [](frmMlClientInfo& s) {
             s.txtAddress2->clear();
             s.txtAddress3->clear();
         },
         ""},
        {"no name, no country",
         [](frmMlClientInfo& s) {
             s.txtName->clear();
             s.cmbCountry->setEditText("");
         },
         "<92>\r\n<132>\r\n"},
        {"no line 1, no city",
         [](frmMlClientInfo& s) {
             s.txtAddress1->clear();
             s.cmbCity->setEditText("");
         },
         "<15>\r\n<101>\r\n"},
        {"marked line 2 and 3, no state, no postal code",
         [](frmMlClientInfo& s) {
             // The mark makes an address line compulsory. The case further up clears the same two
             // lines without it and passes.
             forms::setTag(s.txtAddress2, "1");
             forms::setTag(s.txtAddress3, "1");
             s.txtAddress2->clear();
             s.txtAddress3->clear();
             s.cmbState->setCurrentIndex(-1);
             s.cmbPostalCd->setEditText("");
         },
         "<10>\r\n<129>\r\n<12>\r\n<13>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newIndividual();
        // Looked at only: OK checks, then closes without a save.
        giClientMode = 0;
        frmMlClientInfo& s = open();
        pickWestAddress(s);
        s.txtAddress2->setText("Block B");
        s.txtAddress3->setText("Level 3");
        c.spoil(s);
        // Taken after all entries, so the comparison below is about the click on OK and nothing
        // before it.
        const ClientRecord before = gClientRecord;
        boxes->clear();
        QTest::mouseClick(s.cmdOK, Qt::LeftButton);
        settle();
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
            EXPECT_TRUE(info.isNull()) << "a passing OK closes the screen";
        } else {
            // All messages arrive in a single box, each followed by a line break. Four gaps give
            // "<10>", "<129>", "<12>" and "<13>" in that order, not four boxes.
            EXPECT_EQ(boxes->texts(), QStringList{c.box});
            EXPECT_FALSE(info.isNull()) << "the screen stays with the entries";
            EXPECT_TRUE(gClientRecord == before) << "a refused OK leaves the record";
        }
    }
    // The two cases that pass must not have stored a client either, as mode 0 only checks and
    // closes.
    EXPECT_EQ(clientCount(), 0);
}

TEST_F(MlClientInfoTest, ProducerRowsTakeDigitsLookUpTheCodeAndCheckThePercent) {
    newIndividual();
    giClientMode = 1;
    frmMlClientInfo& s = open();
    s.txtPCode_0->setFocus();
    // The letters are dropped while typing, so "a9b9" leaves 99, which is a code without a
    // producer.
    QTest::keyClicks(s.txtPCode_0, "a9b9");
    EXPECT_EQ(s.txtPCode_0->text(), "99") << "only digits are typed";
    // Return starts the lookup. Nothing is found for 99, and the row is emptied rather than left
    // with a code that has no name.
    QTest::keyClick(s.txtPCode_0, Qt::Key_Return);
    EXPECT_EQ(s.txtPCode_0->text(), "") << "an unknown code empties the row";
    EXPECT_EQ(s.txtPName_0->text(), "");

    // A known code in the second row fills the second producer slot.
    s.txtPCode_1->setFocus();
    QTest::keyClicks(s.txtPCode_1, "1");
    QTest::keyClick(s.txtPCode_1, Qt::Key_Return);
    // The suffix _1 belongs to index 1 of Producers. Row 0 was emptied above and must stay blank,
    // so the rows do not move up.
    EXPECT_EQ(s.txtPName_1->text(), "Zhang");
    EXPECT_EQ(gClientRecord.Producers[1].ProducerCd.trimmed(), "1");
    EXPECT_EQ(gClientRecord.Producers[1].NamePart1.trimmed(), "Zhang");
    EXPECT_EQ(gClientRecord.Producers[0].ProducerCd.trimmed(), "");

    // Percent takes 0 to 10.
    const struct {
        // Both ends of the range are allowed: 10 and 0 pass, 10.01 and -1 are refused with message
        // 1163.
        const char* typed;
        bool refused;
    } commissions[] = {{"10", false}, {"10.01", true}, {"-1", true}, {"0", false}};
    for (const auto& c : commissions) {
        SCOPED_TRACE(c.typed);
        // Setting the text checks nothing that is asked for here; the click on the percent option
        // below is what brings up the refusal.
        s.txtProdComm_1->setText(c.typed);
        boxes->clear();
        QTest::mouseClick(s.optPct_1, Qt::LeftButton);
        EXPECT_EQ(boxes->texts(), c.refused ? QStringList{"<1163>"} : QStringList{});
        // Choosing the amount also takes the choice away from percent, so the next round's click
        // chooses it anew.
        QTest::mouseClick(s.optAmount_1, Qt::LeftButton);
        // The boxes were not cleared since the percent click, so one earlier refusal may still be
        // in the list; a second would come from the amount.
        EXPECT_TRUE(boxes->texts().size() <= 1) << "Amount takes any value";
    }
    // The commission goes to the record as the exact amount.
    s.txtProdComm_1->setText("7.25");
    QTest::mouseClick(s.optPct_1, Qt::LeftButton);
    // Called directly to look at the copy alone, without the checks and the save that belong to
    // OK.
    s.MoveScreenToRecord();
    EXPECT_EQ(gClientRecord.Producers[1].Commission.trimmed(), "7.25");
    EXPECT_EQ(gClientRecord.Producers[1].CommissionKind.trimmed(), "P");

    // A code emptied empties its row and its producer.
    s.txtPCode_1->clear();
    // Emptying the code is enough, with no Return pressed: name, commission and the percent choice
    // go, and so does the code in gProducerSub.
    EXPECT_EQ(s.txtPName_1->text(), "");
    EXPECT_EQ(s.txtProdComm_1->text(), "");
    EXPECT_FALSE(s.optPct_1->isChecked());
    EXPECT_EQ(gProducerSub.ProducerCd.trimmed(), "");
}

TEST_F(MlClientInfoTest, TheStatePicksTheTerritoryAndTheListsWaitForTheirLevel) {
    newIndividual();
    giClientMode = 1;
    frmMlClientInfo& s = open();
    EXPECT_EQ(s.cmbState->currentIndex(), -1) << "a new client has no state chosen";
    // Before a state, the city list stays empty; before a postal code from its list, the district's.
    dropDown(s.cmbCity);
    EXPECT_EQ(s.cmbCity->count(), 0);
    dropDown(s.cmbDistrict);
    EXPECT_EQ(s.cmbDistrict->count(), 0);

    // The order of the rows counts. Beijing ticks neither box, so the saved letter is still the W
    // from Sichuan before it; placed after Shanghai it would be E.
    const struct {
        const char* state;
        bool east, west;
        const char* saved;
    } states[] = {{"Shanghai", true, false, "E"}, {"Sichuan", false, true, "W"}, {"Beijing", false, false, "W"}};
    for (const auto& c : states) {
        SCOPED_TRACE(c.state);
        // Choosing the state sets the two territory boxes; the test never clicks them.
        pick(s.cmbState, c.state);
        EXPECT_EQ(s.chkEastMalaysia->isChecked(), c.east);
        EXPECT_EQ(s.chkWestMalaysia->isChecked(), c.west);
        s.MoveScreenToRecord();
        EXPECT_EQ(gClientRecord.RegionCd.trimmed(), c.saved) << "neither letter leaves the territory as it was";
    }
    pickWestAddress(s);
    // The state's code is kept in a global beside the visible name, and both must reach the record
    // further down.
    EXPECT_EQ(gstrAddrStateCd, "51");
    // Only the one district that belongs to 610021 is offered, not all those of Chengdu.
    EXPECT_EQ(s.cmbDistrict->count(), 1);
    s.MoveScreenToRecord();
    EXPECT_EQ(gClientRecord.Province.trimmed(), "Sichuan");
    EXPECT_EQ(gClientRecord.ProvinceCd.trimmed(), "51");
    EXPECT_EQ(gClientRecord.PostalCode.trimmed(), "610021");
    EXPECT_EQ(gClientRecord.City.trimmed(), "Chengdu");
    EXPECT_EQ(gClientRecord.District.trimmed(), "Jinjiang");
    EXPECT_EQ(gClientRecord.CountryName.trimmed(), "China") << "the home country is proposed";
}

TEST_F(MlClientInfoTest, TheTypeNamesTheSecondAddressAndDecidesTheIndividualsFields) {
    // An individual keeps the first name and becomes tax exempt. The other two types lose the
    // first name and stay at N.
    const struct {
        const char* type;
        const char* button;
        const char* firstName;
        const char* taxExempt;
    } cases[] = {{"02", "IC Address", "Wei", "Y"}, {"03", "Business Address", "", "N"}, {"04", "Business Address", "", "N"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        gClientRecord = ClientRecord{};
        gClientRecord.LastName = "Tan";
        gClientRecord.FirstName = "Wei";
        gClientRecord.MInitial = "Q";
        // Starts at N for every type, so the Y expected for 02 can only come from the screen.
        gClientRecord.TaxExemptFg = "N";
        gClientRecord.InsuredTypeCd = c.type;
        giClientMode = 1;
        frmMlClientInfo& s = open();
        // The caption and the saved type would mean nothing if the type had not been found in the
        // list.
        ASSERT_GE(s.cmbInsuredType->currentIndex(), 0);
        EXPECT_EQ(s.cmdAddress2->text(), c.button);
        s.MoveScreenToRecord();
        EXPECT_EQ(gClientRecord.InsuredTypeCd.trimmed(), c.type);
        EXPECT_EQ(gClientRecord.FirstName.trimmed(), c.firstName);
        EXPECT_EQ(gClientRecord.TaxExemptFg.trimmed(), c.taxExempt);
    }
    // The entries offered: neither the named insured nor "All".
    for (int i = 0; i < info->cmbInsuredType->count(); ++i) {
        // The code stands at the end of an entry; cutting the first 61 characters leaves it, and
        // trimming removes the blanks around it.
        const QString code = info->cmbInsuredType->itemText(i).mid(61).trimmed();
        EXPECT_NE(code, "01");
        EXPECT_NE(code, "05");
    }
}

TEST_F(MlClientInfoTest, ViewModeLocksTheDataAndOkSavesNothing) {
    // Despite its name this variable carries the id of the client to load: the screen then shows
    // 8000001 as the client id.
    gstrSelProducerCd = "8000001";
    ASSERT_TRUE(LoadClientRecord());
    // Set by hand after loading, so the territory box expected below does not depend on what the
    // stored client has.
    gClientRecord.RegionCd = "E";
    // Two ways to end up with locked data: mode 0 with the right to create clients, and mode 2
    // without it.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        gbRightCreateClient = right;
        giClientMode = right ? 0 : 2;
        frmMlClientInfo& s = open();
        EXPECT_EQ(s.txtClientID->text(), "8000001");
        EXPECT_FALSE(s.txtName->text().isEmpty());
        EXPECT_TRUE(s.chkEastMalaysia->isChecked()) << "the stored territory";
        // Either form of locking will do, read-only or disabled.
        EXPECT_TRUE(s.txtName->isReadOnly() || !s.txtName->isEnabled());
        // Locking is meant for the data only; these buttons must stay usable in both rounds.
        for (QPushButton* usable : {s.cmdCancel, s.cmdAddInsInfo, s.cmdViewPolicies, s.cmdOK})
            EXPECT_TRUE(usable->isEnabled()) << usable->objectName().toStdString();
    }
}

// OK reads the rights again: without "CreateClient" the server refuses the insert the screen sends.
TEST_F(MlClientInfoTest, TheServerRefusesANewClientWithoutTheRight) {
    // The tester's group loses "CreateClient" (and administration, which would hold every right).
    server->notAdministrator();
    server->sql("DELETE FROM taccess WHERE group_id = 'TESTUW' AND item_name = 'CreateClient'");
    // Server, database, login and group have to be set before MainMenu() runs, so that the session
    // is the tester's, whose right was just taken away.
    gstrGroupID = "TESTUW";
    gstrRightsRefGroup = "CHN001";
    gstrServerName = server->place();
    gstrDatabase = "KORU";
    gstrLoginID = server->user();
    gstrPassword = server->password();
    MainMenu();
    newIndividual();
    giClientMode = 1;
    frmMlClientInfo& s = open();
    pickWestAddress(s);
    // Only boxes raised by the OK below are to be counted.
    boxes->clear();
    QTest::mouseClick(s.cmdOK, Qt::LeftButton);
    settle();
    EXPECT_FALSE(gbRightCreateClient);
    EXPECT_EQ(boxes->texts().size(), 1) << "the server's refusal is shown";
    EXPECT_FALSE(info.isNull()) << "the screen stays with the entries";
    // The refusal has to leave no trace in the table; the entries survive on the screen alone.
    EXPECT_EQ(clientCount(), 0);
    // MainMenu() left this screen loaded, and it must not be found by the tests that follow.
    delete forms::loadedScreen("frmMain");
}

TEST_F(MlClientInfoTest, SecondAddressCopiesTheMailingAddressAndRestoresItsOwn) {
    newIndividual();
    giClientMode = 1;
    frmMlClientInfo& s = open();
    pickWestAddress(s);
    // The copy further down takes over this letter, so the test stops here if picking Sichuan did
    // not set it.
    ASSERT_EQ(gstrAddr1TerritoryCd, "W");

    // No stored country: the home country, locked; no stored territory: West.
    gClientRecord.Addr2Line1 = "1 Old Street";
    gClientRecord.Addr2TerritoryCd = "";
    frmMlClientAddress2& a = openAddress2();
    // The name is read from the first 45 characters of the entry and trimmed; the rest of the
    // entry is not part of it.
    EXPECT_EQ(a.cmbCountry2->currentText().left(45).trimmed(), "China");
    EXPECT_FALSE(a.cmbCountry2->isEnabled());
    EXPECT_TRUE(a.chkWestMalaysia->isChecked());
    EXPECT_EQ(a.txtAddress21->text(), "1 Old Street");

    // The mailing address has only been entered on the client screen, with no OK in between, and
    // must be copied all the same.
    tick(a.chkSameAs);
    ASSERT_TRUE(a.chkSameAs->isChecked());
    EXPECT_EQ(a.txtAddress21->text(), "8 Chunxi Road");
    EXPECT_EQ(a.cmbCity2->currentText(), "Chengdu");
    EXPECT_EQ(a.cmbState2->currentText().left(45).trimmed(), "Sichuan");
    EXPECT_TRUE(a.chkWestMalaysia->isChecked());
    // A copied address cannot be edited as long as the box is ticked, the country included.
    for (QWidget* w : std::initializer_list<QWidget*>{a.txtAddress21, a.cmbState2, a.cmbPostalCd2, a.cmbCountry2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Cleared again: the stored second address comes back, editable.
    tick(a.chkSameAs);
    EXPECT_EQ(a.txtAddress21->text(), "1 Old Street");
    EXPECT_TRUE(a.txtAddress21->isEnabled());
    // What is missing, in one box.
    boxes->clear();
    QTest::mouseClick(a.cmdOK, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"<12>\r\n<13>\r\n<101>\r\n<132>\r\n"});
    ASSERT_FALSE(address2.isNull());

    // Ticking again fills every gap at once, so the same OK now passes and closes the screen.
    tick(a.chkSameAs);
    boxes->clear();
    QTest::mouseClick(a.cmdOK, Qt::LeftButton);
    settle();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
    EXPECT_TRUE(address2.isNull());
    // Names and codes are saved separately: Sichuan goes to one field and 51 to another, without
    // the fill of the list entry.
    const ClientRecord& r = gClientRecord;
    EXPECT_EQ(r.Addr2Line1.trimmed(), "8 Chunxi Road");
    EXPECT_EQ(r.Addr2Province.trimmed(), "Sichuan");
    EXPECT_EQ(r.Addr2ProvinceCd.trimmed(), "51");
    EXPECT_EQ(r.Addr2City.trimmed(), "Chengdu");
    EXPECT_EQ(r.Addr2PostalCode.trimmed(), "610021");
    EXPECT_EQ(r.Addr2Country.trimmed(), "China");
    EXPECT_EQ(r.Addr2TerritoryCd.trimmed(), "W");
}

TEST_F(MlClientInfoTest, SecondAddressCancelAndAnUntouchedOkKeepTheStoredCodes) {
    newIndividual();
    ClientRecord& r = gClientRecord;
    // A complete address with names and codes that fit together, so that any loss shows up.
    r.Addr2Line1 = "12 Nanjing Road";
    r.Addr2City = "Shanghai";
    r.Addr2Province = "Shanghai";
    r.Addr2ProvinceCd = "31";
    r.Addr2District = "Pudong";
    r.Addr2DistrictCd = "15";
    r.Addr2PostalCode = "200120";
    r.Addr2Country = "China";
    r.Addr2TerritoryCd = "E";
    giClientMode = 1;
    open();
    // Copied after the client screen has opened, so the comparison is about the second address
    // alone.
    const ClientRecord stored = gClientRecord;

    frmMlClientAddress2& a = openAddress2();
    EXPECT_TRUE(a.chkEastMalaysia->isChecked());
    // Both the territory and a text are changed before Cancel, because the territory is also kept
    // in a global that has to go back to E.
    QTest::mouseClick(a.chkWestMalaysia, Qt::LeftButton);
    a.txtAddress21->setText("changed");
    QTest::mouseClick(a.cmdCancel, Qt::LeftButton);
    settle();
    EXPECT_TRUE(gClientRecord == stored) << "Cancel changes nothing";
    EXPECT_EQ(gstrAddr2TerritoryCd, "E") << "nor the territory the client screen saves";

    // No list is dropped down or picked in this round, so the codes 31 and 15 have to come through
    // OK without a fresh choice.
    frmMlClientAddress2& again = openAddress2();
    QTest::mouseClick(again.cmdOK, Qt::LeftButton);
    settle();
    EXPECT_EQ(gClientRecord.Addr2ProvinceCd.trimmed(), "31");
    EXPECT_EQ(gClientRecord.Addr2DistrictCd.trimmed(), "15");
    EXPECT_EQ(gClientRecord.Addr2Province.trimmed(), "Shanghai");
    EXPECT_EQ(gClientRecord.Addr2TerritoryCd.trimmed(), "E");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
