// The client information screen: its load by mode and right, showing the client and copying it
// back, the address layout by country, the sub-screen buttons and Cancel.
#include "clients/ThClientInfo_ba.h"
#include "clients/ThClientInfo_cr.h"
#include "clients/client_addresses.h"
#include "clients/frmThClientInfo.h"
#include "common/services/address_layout.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "tests/clients/client_info_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace koru::test {
namespace KORU_FILE_NS {

// The load reads the global record, mode, right and application mode, so each test sets those
// first and calls openInfo last. The helpers below only read the open screen.
class ClientInfoTest : public ClientInfoSession {
protected:
    // The code sits in the entry's text from position 61 on, behind the description. The codes
    // come back in list order, so a comparison with a fixed list checks order as well as content.
    static QStringList typeCodes(const frmThClientInfo& s) {
        QStringList codes;
        for (int i = 0; i < forms::ListCount(s.cmbInsuredType); ++i)
            codes << forms::List(s.cmbInsuredType, i).mid(61).trimmed();
        return codes;
    }
    // The code is trimmed so that it compares directly with a short code such as CN.
    static QString country(const frmThClientInfo& s) { return ThClientInfo_cr::CountryCodeOf(s.cmbCountry).trimmed(); }
    // All five conditions must agree, so a half-switched layout also yields false. isHidden is
    // asked instead of isVisible because a child of a window that was not shown is not visible in
    // Qt even when nothing hides it.
    static bool localLayout(const frmThClientInfo& s) {
        return !s.cmbProvince->isHidden() && !s.cmbCity->isHidden() && s.txtProvince->isHidden() &&
               s.txtCity->isHidden() && s.mbUseLocalAddress;
    }
};

// Each row sets the globals, opens the screen once and compares what is locked, enabled, chosen
// and coloured. Neighbouring rows mostly differ in one input, so a failing row points to the
// condition that decides.
TEST_F(ClientInfoTest, LoadLocksByModeRightAndKind) {
    struct Case {
        const char* what;
        qint16 mode;
        bool right;
        const char* appMode;
        // The screen may use this flag up: it is set afresh for each row, and its value after the
        // load is checked too.
        bool fromSearch;
        const char* type;
        // False swaps the full client for a record without a client number, as when a client is
        // being added.
        bool existing;
        // expected
        bool readOnly;
        const char* typeShown;  // code of the chosen type entry, "" none
        bool typeEnabled;
        bool lastNameLocked;
        // Expected only with mode 2, the right, CS, arrival from the search and a type other than
        // 02. The rows for no search, for NS and for type 02 each break one of these.
        bool nameEdit;
    };
    const Case cases[] = {
        {"view", 0, true, "CS", false, "02", true, true, "02", false, true, false},
        {"add individual", 1, true, "CS", false, "02", false, false, "02", true, false, false},
        {"add organisation", 1, true, "CS", false, "04", false, false, "04", true, false, false},
        {"add group: no type entry", 1, true, "CS", false, "03", false, false, "", true, false, false},
        {"modify organisation from the search", 2, true, "CS", true, "04", true, false, "04", false, true, true},
        {"modify organisation, not from the search", 2, true, "CS", false, "04", true, false, "04", false, true, false},
        {"modify group from the search", 2, true, "CS", true, "03", true, false, "", false, false, true},
        {"modify individual from the search", 2, true, "CS", true, "02", true, false, "02", false, false, false},
        {"modify organisation elsewhere", 2, true, "NS", true, "04", true, false, "04", false, true, false},
        {"modify without the right", 2, false, "CS", false, "02", true, true, "02", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        giClientMode = c.mode;
        gbRightCreateClient = c.right;
        gstrAppMode = c.appMode;
        gbFromClientSearch = c.fromSearch;
        gClientRecord = fullClient(c.type);
        // The new record gets a first name whatever its type, so the later check shows that a
        // group or organisation leaves that box empty. No country is set here, yet CN is expected
        // in the country box.
        if (!c.existing) {
            gClientRecord = ClientRecord{};
            gClientRecord.LastName = "Chen";
            gClientRecord.FirstName = "Mei";
            gClientRecord.InsuredTypeCd = c.type;
        }
        auto s = openInfo();
        ASSERT_TRUE(s);

        // Read-only follows from mode 0, or from mode 2 without the right. The phone box speaks
        // for the ordinary entries.
        EXPECT_EQ(forms::Locked(s->txtHomePhone), c.readOnly);
        EXPECT_EQ(s->cmbCountry->isEnabled(), !c.readOnly);
        EXPECT_EQ(country(*s), "CN");
        EXPECT_TRUE(s->cmdCancel->isEnabled() && s->cmdAddInsInfo->isEnabled() && s->cmdViewPolicies->isEnabled());
        // These buttons stay usable on a read-only screen too: a viewer can still press OK and
        // reach the sub-screens.
        EXPECT_TRUE(s->cmdOK->isEnabled() && s->cmdContact->isEnabled() && s->cmdAddress2->isEnabled() &&
                    s->cmdCRM->isEnabled());
        EXPECT_EQ(s->cmdAdd->isEnabled(), !c.readOnly);
        EXPECT_EQ(s->cmdDelete->isEnabled(), !c.readOnly);
        // This box depends on the mode alone. In the row without the right the screen is
        // read-only, yet the producer name is still enabled because the mode is 2.
        EXPECT_EQ(s->txtPName_0->isEnabled(), c.mode != 0);
        // Type 03 is not in the list, so nothing is chosen for a group and the expected code is
        // empty.
        EXPECT_EQ(forms::ListText(s->cmbInsuredType).mid(61).trimmed(), QString(c.typeShown));
        EXPECT_EQ(s->cmbInsuredType->isEnabled(), c.typeEnabled);
        // When modifying with the right, the last name is locked for type 04 but open for 02 and
        // 03. An organisation's name is reached through the name edit instead.
        EXPECT_EQ(forms::Locked(s->txtLastName), c.lastNameLocked);
        EXPECT_EQ(s->cmdChangeName->isEnabled(), c.nameEdit);
        EXPECT_EQ(s->fraEdit->isEnabled(), c.nameEdit);
        // The flag is cleared only when the name edit is offered. An individual opened from the
        // search, for example, leaves it true.
        EXPECT_EQ(gbFromClientSearch, c.fromSearch && !c.nameEdit);
        EXPECT_EQ(s->txtLastName->text(), c.existing ? "Zhang" : "Chen");
        EXPECT_EQ(!s->txtFirstName->text().isEmpty(), QString(c.type) == "02");
        EXPECT_EQ(s->txtClientID->text(), c.existing ? "8000042" : "");
        // The number is shown but cannot be typed, not even for a new client, whose box is empty.
        EXPECT_FALSE(s->txtClientID->isEnabled());
        if (!c.existing) {
            // A record that says nothing about registration shows the second choice, which is
            // copied back as N.
            EXPECT_TRUE(s->optRegistered_1->isChecked());
        }
        // In every mode
        EXPECT_FALSE(s->fraMagtInfo->isEnabled());
        EXPECT_FALSE(s->fraAddProd->isEnabled());
        EXPECT_FALSE(s->txtPCode_1->isEnabled());
        EXPECT_TRUE(s->txtEffectiveDate->isHidden());
        EXPECT_TRUE(s->lblEffectiveDate->isHidden());
        EXPECT_FALSE(s->cmdCancelName->isEnabled());
        EXPECT_TRUE(localLayout(*s));
        // The tag 1 marks an entry as required; the checks behind OK look at this mark.
        EXPECT_EQ(forms::Tag(s->txtAddress1), "1");
        // Required entries are yellow where the user can type; the view-only screen is grey.
        EXPECT_EQ(forms::BackColor(s->txtLastName), c.readOnly ? forms::kColorGrey : forms::kColorYellow);
        EXPECT_EQ(forms::BackColor(s->cmbZip), c.readOnly ? forms::kColorGrey : forms::kColorYellow);
        const QStringList codes = typeCodes(*s);
        for (const char* gone : {"01", "03", "05", "06"}) EXPECT_FALSE(codes.contains(gone)) << gone;
        EXPECT_TRUE(codes.contains("02") && codes.contains("04"));
    }
}

// Two entries that must go are given descriptions that bring them to the top together. A loop that
// steps on after removing entry 0 would pass over the one that slides into its place, and code 01
// or 06 would survive.
TEST_F(ClientInfoTest, TypesLeaveTheListAlsoWhenOneSortsFirst) {
    server->sql("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) "
                "VALUES ('CHN001', 'CLIENT-TYPE', '06', 1, 'AAA Search Only')");
    server->sql("UPDATE treftab SET description = 'AAAA Named' WHERE table_name = 'CLIENT-TYPE' AND code = '01'");
    giClientMode = 1;
    gClientRecord = ClientRecord{};
    auto s = openInfo();
    // The whole list is compared, so a leftover entry, a lost one or a changed order fails.
    EXPECT_EQ(typeCodes(*s), QStringList({"02", "04"}));
}

// The first half copies an untouched screen back and expects an identical record, which catches a
// field that is shown but not copied, or cut on the way. The second half changes boxes and checks
// what reaches the record.
TEST_F(ClientInfoTest, ShowAndCopyKeepEveryField) {
    for (const char* type : {"02", "04"}) {
        SCOPED_TRACE(type);
        // A separate copy is needed because the copy back writes into the global record itself.
        const ClientRecord original = fullClient(type);
        gClientRecord = original;
        auto s = openInfo();
        EXPECT_EQ(s->txtPName_0->text(), "Last0, First0");
        EXPECT_EQ(s->txtProdComm_0->text(), "10.5");
        EXPECT_TRUE(s->optPct_0->isChecked());
        EXPECT_TRUE(s->optAmount_1->isChecked());
        EXPECT_EQ(s->txtMbPhone2->text(), "m2");
        EXPECT_TRUE(s->optRegistered_0->isChecked());
        // Going by its effect, this call takes the boxes into gClientRecord; it does not fill the
        // screen.
        s->frmThClientInf_Loaddata();
        EXPECT_TRUE(gClientRecord == original) << "every field comes back as it was shown";
        EXPECT_EQ(gstrSelProducerCd, "8000042");

        // What the user changes reaches the record.
        s->txtFirstName->setText(" Ann ");
        s->txtMInitial->setText("B");
        // Typing the code alone would not supply the names. They come from gProducerMain, which
        // here holds the same code P009, while the second producer has another code and so keeps
        // Last1.
        s->txtPCode_0->setText("P009");
        gProducerMain.ProducerCd = "P009";
        gProducerMain.LastName = "Zhou";
        gProducerMain.FirstName = "Yu";
        s->optAmount_0->setChecked(true);
        // Emptying the code drops the whole producer: its names become empty and its commission 0,
        // although only the code box was touched.
        s->txtPCode_2->clear();
        s->chkTaxExempt->setChecked(false);
        s->optRegistered_1->setChecked(true);
        s->txtWorkEMail->setText(" new@example.com ");
        s->frmThClientInf_Loaddata();
        const ClientRecord& r = gClientRecord;
        // An individual keeps the first name and initial; a group or organisation has none.
        EXPECT_EQ(r.FirstName.trimmed(), QString(type) == "02" ? "Ann" : "");
        EXPECT_EQ(r.MInitial.trimmed(), QString(type) == "02" ? "B" : "");
        EXPECT_EQ(r.Producers[0].ProducerCd.trimmed(), "P009");
        EXPECT_EQ(r.Producers[0].NamePart1.trimmed(), "Zhou");
        EXPECT_EQ(r.Producers[0].NamePart2.trimmed(), "Yu");
        EXPECT_EQ(r.Producers[0].CommissionKind.trimmed(), "A");
        EXPECT_EQ(r.Producers[1].NamePart1.trimmed(), "Last1") << "a producer not picked again keeps its names";
        EXPECT_EQ(r.Producers[2].ProducerCd.trimmed(), "");
        EXPECT_EQ(r.Producers[2].NamePart1.trimmed(), "");
        EXPECT_EQ(r.Producers[2].Commission.trimmed(), "0");
        EXPECT_EQ(r.TaxExemptFg.trimmed(), "N");
        EXPECT_EQ(r.RegisteredFg, "N");
        EXPECT_EQ(r.WorkEMail.trimmed(), "new@example.com");
        // The picked producer is global and would otherwise carry over into the next pass and the
        // next test.
        gProducerMain = ProducerRecord{};
    }
}

// Leaving the country box compares the chosen country with the last one. The steps go from CN to
// CN, to HK and back to CN, so the unchanged case and both directions are covered.
TEST_F(ClientInfoTest, CountryBoxLeftSwitchesTheLayoutAndBlanksOnlyForAnotherCountry) {
    gClientRecord = fullClient("02");
    auto s = openInfo();
    ASSERT_EQ(country(*s), "CN");
    // The handler is called directly, so the test needs no active window or real focus change. It
    // gets the screen's own last country, which it updates, and a callback that switches the
    // layout.
    const auto leave = [&] {
        ThClientInfo_ba::frmThClientInfo_cmbCountry_LostFocus_Before(
            s.get(), s->mstrLastCountryCd, [&](bool local) { s->SetAddressControlMode(local); });
    };
    s->txtAddress1->setText("88 Century Avenue");
    s->txtZip->setText("200120");
    leave();
    EXPECT_EQ(s->txtAddress1->text(), "88 Century Avenue") << "the same country keeps the address";
    EXPECT_TRUE(localLayout(*s));

    // The index is set without leaving the box, which separates choosing from leaving: the address
    // must survive until leave runs.
    forms::setListIndex(s->cmbCountry, FindListIndexByPaddedCode(s->cmbCountry, "HK", 44));
    ASSERT_EQ(country(*s), "HK");
    EXPECT_EQ(s->txtAddress1->text(), "88 Century Avenue") << "choosing alone changes nothing";
    leave();
    EXPECT_EQ(s->txtAddress1->text(), "");
    EXPECT_EQ(s->txtZip->text(), "");
    EXPECT_FALSE(localLayout(*s));
    // Checked on its own because localLayout is also false for a half-switched screen.
    EXPECT_FALSE(s->txtCity->isHidden());
    // The remembered country must move along. If it stayed CN, going back to CN would look like no
    // change and the local layout would not return.
    EXPECT_EQ(s->mstrLastCountryCd, "HK");

    forms::setListIndex(s->cmbCountry, FindListIndexByPaddedCode(s->cmbCountry, "CN", 44));
    leave();
    EXPECT_TRUE(localLayout(*s));
}

// Activation runs after the load and must not overrule it: a client in HK stays foreign, and a
// country that was replaced stays replaced.
TEST_F(ClientInfoTest, ActivationKeepsAForeignClientForeignAndMendsAnUnknownCountry) {
    gClientRecord = fullClient("04");
    // The record holds the country by name, while the box and the address rows work with its code,
    // so this name has to be found in the list as HK.
    gClientRecord.CountryName = "Hong Kong";
    auto s = openInfo();
    EXPECT_EQ(country(*s), "HK");
    EXPECT_FALSE(localLayout(*s)) << "the load decides from the client's country";
    s->Form_Activate();
    EXPECT_EQ(country(*s), "HK");
    EXPECT_EQ(gstrAddrCountryCd, "HK");
    EXPECT_FALSE(localLayout(*s));
    // The foreign layout uses only part of the free-text boxes: state and district number stay
    // hidden with their labels.
    EXPECT_TRUE(s->txtState->isHidden() && s->txtDistrictNo->isHidden() && s->lblState->isHidden() &&
                s->lblDistrictNo->isHidden());
    // Switched to the home country, the screen opened foreign gets its provinces to pick from.
    EXPECT_EQ(s->cmbProvince->count(), 0);
    forms::setListIndex(s->cmbCountry, FindListIndexByPaddedCode(s->cmbCountry, "CN", 44));
    ThClientInfo_ba::frmThClientInfo_cmbCountry_LostFocus_Before(
        s.get(), s->mstrLastCountryCd, [&](bool local) { s->SetAddressControlMode(local); });
    // The layout switch has to fill the province list as well, because the foreign load left it
    // empty. Without that the user would face a required list with nothing in it.
    EXPECT_TRUE(localLayout(*s));
    EXPECT_GT(s->cmbProvince->count(), 0);
    // No province is chosen in advance; the user has to pick one.
    EXPECT_EQ(s->cmbProvince->currentIndex(), -1);

    // A country the list does not know: the address row takes the home country, and so does the
    // country box the grid works through.
    gClientRecord.CountryName = "Atlantis";
    auto unknown = openInfo();
    EXPECT_EQ(country(*unknown), "CN");
    EXPECT_TRUE(unknown->cmbCountry->isEnabled());
    EXPECT_TRUE(localLayout(*unknown));
    // Address rows count from 1. The row must carry the same fallback code as the country box, or
    // grid and box would disagree about the layout.
    EXPECT_EQ(gobjClientAddrs().GetAddress(1)->CountryCd.str(), "CN");
    unknown->Form_Activate();
    EXPECT_EQ(country(*unknown), "CN");
    EXPECT_TRUE(localLayout(*unknown));
}

// The screen is opened in mode 0 to show that the sub-screens can be reached when the client is
// only viewed. The names collect in shown in the order of the clicks.
TEST_F(ClientInfoTest, SubScreenButtonsOpenTheirScreens) {
    gClientRecord = fullClient("04");
    giClientMode = 0;
    auto s = openInfo();
    // Text set by the program gets past the lock, so the value can serve as a marker for the copy
    // that runs before a sub-screen opens.
    s->txtWorkPhone->setText("typed");
    s->cmdAddInsInfo->click();
    EXPECT_EQ(shown, QStringList{"frmOrgGroupDetail"});
    EXPECT_TRUE(s->cmdAddInsInfo->isEnabled());
    EXPECT_EQ(gClientRecord.WorkPhone.trimmed(), "typed") << "the copy into the record ran first";
    s->cmdContact->click();
    s->cmdAddress2->click();
    s->cmdCRM->click();
    EXPECT_EQ(shown, QStringList({"frmOrgGroupDetail", "frmContact", "frmThClientAddress2", "frmCHNCRMDetails"}));
    // The policy view takes its client from three globals, which must be set from this screen
    // before it loads.
    s->cmdViewPolicies->click();
    EXPECT_EQ(gstrPolicyViewName, "Zhang");
    EXPECT_EQ(gstrPolicyViewCode, "8000042");
    EXPECT_EQ(giPolicyViewType, 1);
    // A client without policies: the view says so and is not shown.
    EXPECT_EQ(boxes->texts().value(0), GetMessageText(134) + " Zhang");
    // Either outcome is accepted: the view was not loaded at all, or it was loaded and left
    // invisible.
    const QWidget* view = forms::loadedScreen("frmPolicyView");
    EXPECT_TRUE(!view || !view->isVisible());
    // The sub-screens remain loaded after their turn, so they are removed by hand before the next
    // screen is opened.
    for (const char* name : {"frmOrgGroupDetail", "frmContact", "frmThClientAddress2", "frmCHNCRMDetails"})
        delete forms::loadedScreen(name);

    // The individual's screen for an individual, and for no type at all.
    gClientRecord = fullClient("02");
    auto individual = openInfo();
    forms::setListIndex(individual->cmbInsuredType, -1);
    shown.clear();
    individual->cmdAddInsInfo->click();
    EXPECT_EQ(shown, QStringList{"frmClientAdditionallnfo"});
    delete forms::loadedScreen("frmClientAdditionallnfo");
}

// Each case opens a fresh screen with a sub-screen beside it, cancels, and looks at the question,
// the closing, the search and the record.
TEST_F(ClientInfoTest, CancelAsksUnlessEnquiryOrCancellationAndBringsTheSearchBack) {
    // A bare widget takes the place of the real search under the same name. It must be marked as
    // loaded, or loadedScreen would not find it.
    forms::registerScreen("frmClientLookA", [] {
        auto* search = new QWidget;
        search->setObjectName("frmClientLookA");
        forms::markLoaded(search);
        return search;
    });
    gfrmClientSearch.set("frmClientLookA");
    struct Case {
        const char* appMode;
        int answer;  // 0: no question expected
        bool closes;
        bool searchShown;
    };
    // QS and XS close at once, NS asks and obeys the answer, and only CS with Yes brings the
    // search back.
    const Case cases[] = {
        {"QS", 0, true, false}, {"XS", 0, true, false}, {"NS", forms::vbNo, false, false},
        {"NS", forms::vbYes, true, false}, {"CS", forms::vbYes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.appMode) + " " + std::to_string(c.answer));
        gstrAppMode = c.appMode;
        gClientRecord = fullClient("02");
        shown.clear();
        boxes->clear();
        // The screen is released because closing deletes it; an owning pointer would delete it a
        // second time. The QPointer turns null on deletion, which is how closing is detected.
        QPointer<frmThClientInfo> s = openInfo().release();
        QPointer<QWidget> crm = forms::createScreen("frmCHNCRMDetails");
        s->txtWorkPhone->setText("typed");
        // The answer must be queued before the click, since the question is asked while the click
        // is still being handled.
        if (c.answer) boxes->queueAnswer(c.answer);
        s->cmdCancel->click();
        settle();
        EXPECT_EQ(boxes->boxes().size(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(boxes->texts().value(0), "<1752>");
        }
        // This holds for the answer No as well: the sub-screen is gone even though the client
        // screen stays.
        EXPECT_TRUE(crm.isNull()) << "the sub-screens close first";
        EXPECT_EQ(s.isNull(), c.closes);
        QWidget* search = forms::loadedScreen("frmClientLookA");
        EXPECT_EQ(search && search->isVisible(), c.searchShown);
        // Removed so that the next case does not find a search left over from this one.
        delete search;
        if (!c.closes) {
            EXPECT_EQ(s->txtWorkPhone->text(), "typed");
            EXPECT_EQ(gClientRecord.ClientId.trimmed(), "8000042");
            delete s;
        } else {
            EXPECT_TRUE(gClientRecord == ClientRecord{}) << "the record is emptied";
        }
    }
    // A search still open behind the screen is not shown again.
    gstrAppMode = "CS";
    shown.clear();
    std::unique_ptr<QWidget> search(forms::createScreen("frmClientLookA"));
    search->show();
    QPointer<frmThClientInfo> s = openInfo().release();
    boxes->queueAnswer(forms::vbYes);
    s->cmdCancel->click();
    settle();
    EXPECT_TRUE(s.isNull());
    // The count shows that the same search object is still loaded, and the size that it is the
    // only screen left.
    EXPECT_EQ(forms::loadedScreens().count(search.get()), 1);
    EXPECT_EQ(forms::loadedScreens().size(), 1) << "no second search";
    registerClientScreens();  // the real search again for the tests after this one
}

}  // namespace
}  // namespace koru::test
