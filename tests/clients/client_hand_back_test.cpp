// What the client search does with the chosen client: hand it back to a waiting opener or refuse
// it, open it to change or view, start a new client from the criteria or a prospect, search by
// number, and the buttons that lead there. The client information screen is a stand-in here.
#include "clients/frmPolicyView.h"
#include "common/text/messages.h"
#include "platform/forms/grid.h"
#include "tests/clients/client_search_fixture.h"

#include <QDialog>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs the choices offered on a client search screen against demo rows and checks what they leave
// behind. The tests pass their input through the grid, the text boxes and shared globals such as
// gstrSelProducerCd and giClientAction. The results are read back from gClientRecord,
// giClientMode, the gb flags, the recorded messages and the recorded modal screens. These globals
// outlive a screen, so the tests seed them with telltale values before acting, and the looped
// tests open a new search for a case that may close it. Modal screens are recorded with the record
// and mode in force when they were shown.
TEST_F(ClientActionTest, ClientStateSetByMode) {
    // The demo's second Wang may not take new business.
    sql("UPDATE tclient SET client_status_fg = 'E' WHERE client_no = '8000003'");
    // An E client is refused when picked (2667) but can still be opened for change. A number that
    // is not found gives no message in any of the three modes, yet empties the record.
    const struct {
        const char* name;
        qint16 action;
        bool pick;
        const char* clientNo;
        QStringList addlInsured;  // empty: the additional insurance screen is not open
        bool searchStays;
        const char* recordNo;  // the client in the record afterwards
        qint16 clientMode;     // -1: left as it was
        qint32 box;            // message shown, 0 none
        QStringList opened;    // modal screens shown
    } cases[] = {
        {"pick accepted", 1, true, "8000001", {}, false, "8000001", 1, 0, {}},
        {"pick of an E client", 1, true, "8000003", {}, true, "", -1, 2667, {}},
        {"pick of an unknown number", 1, true, "0000000999", {}, true, "", -1, 0, {}},
        {"pick of the policy's client", 1, true, "8000001", {"8000001", "8000004"}, true, "", -1, 313, {}},
        {"pick of a listed insured", 1, true, "8000004", {"8000001", " 8000004 "}, true, "", -1, 312, {}},
        {"pick of another client", 1, true, "8000002", {"8000001", "8000004"}, false, "8000002", 1, 0, {}},
        {"change", 2, false, "8000002", {}, true, "8000002", 2, 0, {"frmThClientInfo"}},
        {"change of an E client", 2, false, "8000003", {}, true, "8000003", 2, 0, {"frmThClientInfo"}},
        {"change of an unknown number", 2, false, "0000000999", {}, true, "", -1, 0, {}},
        {"view", 3, false, "8000001", {}, true, "8000001", 0, 0, {"frmThClientInfo"}},
        {"view of an unknown number", 3, false, "0000000999", {}, true, "", -1, 0, {}},
        {"no such mode", 7, true, "8000001", {}, true, "KEEP", -1, 0, {}},
        {"mode zero", 0, false, "8000001", {}, true, "KEEP", -1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted pick closes the search and a refused one leaves it open, so the next case
        // cannot build on whatever screen the last one left.
        delete screen;
        openSearch(c.pick);
        QWidget addl;
        if (!c.addlInsured.isEmpty()) {
            // A bare widget is enough to stand for the additional insurance screen: it needs the
            // object name and the loaded mark. It goes out of scope with the case, so the next one
            // starts without it.
            addl.setObjectName("frmClientAdditionalInsuranceDetail");
            forms::markLoaded(&addl);
        }
        // The first number is the policy's own client and gives 313 when picked; a later one gives
        // 312. The entry " 8000004 " carries blanks on both sides and must still match a pick of
        // 8000004.
        gstrAddlInsuredNos = c.addlInsured;
        gstrSearchKey = "W";
        gstrLinkParentNo = "8000002";
        // -1 is none of the modes the cases expect to be set (0 view, 1 pick, 2 change), so
        // finding it afterwards proves the mode was not written.
        giClientMode = -1;
        gClientRecord = ClientRecord{};
        // The marker separates three outcomes: KEEP means the record was not touched, an empty
        // number means it was cleared, and a client number means that client was loaded.
        gClientRecord.ClientId = "KEEP";
        // Filled beforehand so that the emptying of the box after messages 312 and 313 can be
        // seen.
        screen->txtClID->setText("8000001");
        // client_state_set takes no client or mode as arguments: it reads the number from this
        // global and the mode from giClientAction, so both must be set before the call.
        gstrSelProducerCd = c.clientNo;
        giClientAction = c.action;
        ClientLookA_cr::client_state_set(*screen);

        // Holds for all cases, the refused picks and the unknown modes 7 and 0 included, although
        // those two modes leave the record alone.
        EXPECT_EQ(gstrLinkParentNo, "");
        EXPECT_EQ(forms::isLoaded(screen), c.searchStays);
        EXPECT_EQ(gClientRecord.ClientId.trimmed(), c.recordNo);
        EXPECT_EQ(giClientMode, c.clientMode);
        EXPECT_EQ(boxes->texts(), c.box ? QStringList{msg(c.box)} : QStringList{});
        EXPECT_EQ(shownScreens(), c.opened);
        // The record must already be loaded when the client screen opens, so this looks at the
        // copy taken at that moment and not at the global after the call.
        if (!shown.isEmpty()) {
            EXPECT_EQ(shown[0].record.ClientId.trimmed(), c.recordNo);
        }
        // Pick mode ends and the search key is emptied only on acceptance. "pick accepted" has
        // action 1 and a closed search, so both go; "no such mode" was opened for a pick with
        // action 7, so pick mode stays on and the key stays "W".
        const bool accepted = c.action == 1 && !c.searchStays;
        EXPECT_EQ(gbClientPickMode, c.pick && !accepted);
        EXPECT_EQ(gstrSearchKey, accepted ? "" : "W");
        if (c.box == 312 || c.box == 313) {
            EXPECT_EQ(screen->txtClID->text(), "");
        }
        if (c.box == 2667) {
            EXPECT_EQ(boxes->boxes()[0].title, gstrAppTitle);
            // Nothing of the refused client stays, its status included.
            EXPECT_EQ(gClientRecord, ClientRecord{});
        }
        // The recorder keeps adding up messages, and the next case compares the whole list.
        boxes->clear();
    }
}

TEST_F(ClientActionTest, SelectHandsBackAndTheOpenerReloadsOnlyAfterAnAcceptedPick) {
    sql("UPDATE tclient SET client_status_fg = 'E' WHERE client_no = '8000003'");
    openSearch(true);
    // The refused client is tried first, so the accepted pick further down also shows that a
    // refusal leaves the search usable.
    findAndChoose("wang", "8000003");
    QTest::mouseClick(screen->cmdSelect, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{msg(2667)});
    EXPECT_TRUE(forms::isLoaded(screen));
    EXPECT_TRUE(gbFromClientSearch);
    EXPECT_FALSE(gbReloadClientData);  // the opener keeps what its boxes hold
    EXPECT_EQ(gClientRecord, ClientRecord{});

    // The double-click on another row hands that client back.
    boxes->clear();
    // The column comes before the row here. column(2) counts its entries from 0 and the grid its
    // rows from 1, hence the + 1: a client found at index 0 is in row 1.
    screen->grdClientResult->SetActiveCell(2, int(column(2).indexOf("8000001")) + 1);
    ClientLookA_cr::grdClientResult_DblClick_Core(*screen);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_FALSE(forms::isLoaded(screen));
    EXPECT_TRUE(gbReloadClientData);
    EXPECT_EQ(gClientRecord.ClientId.trimmed(), "8000001");
    // The first name shows that the whole client was read, not just its number copied from the
    // grid.
    EXPECT_EQ(gClientRecord.FirstName.trimmed(), "Li");
    EXPECT_FALSE(gbClientPickMode);
}

TEST_F(ClientActionTest, SelectAndTheDetailButtonsOpenTheClientByTheUsersRight) {
    // Opened without pick mode, the search has no opener to hand back to, so Select opens the
    // client screen instead. Mode 2 is change and 0 is view; View gives 0 whether or not the user
    // may create clients.
    const struct {
        bool canCreate;
        const char* button;
        qint16 clientMode;
    } cases[] = {
        {false, "cmdSelect", 0},
        {true, "cmdOK", 2},
        {true, "cmdView", 0},
        {false, "cmdView", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.canCreate ? " with the right" : " without"));
        delete screen;
        openSearch(false, c.canCreate);
        findAndChoose("great", "8000002");
        // Both flags start false, so a true value below can only come from the click.
        gbReloadClientData = gbFromClientSearch = false;
        QTest::mouseClick(screen->findChild<QPushButton*>(c.button), Qt::LeftButton);
        // Stops the test here on a mismatch, because the lines below index the first recorded
        // screen.
        ASSERT_EQ(shownScreens(), QStringList{"frmThClientInfo"});
        EXPECT_EQ(shown[0].clientMode, c.clientMode);
        EXPECT_EQ(shown[0].record.LastName.trimmed(), "Great Wall Logistics Ltd");
        EXPECT_TRUE(forms::isLoaded(screen));
        // Select and OK mark the client as coming from the search and View does not. Of the three,
        // Select alone also asks for a reload.
        EXPECT_EQ(gbFromClientSearch, QString(c.button) != "cmdView");
        EXPECT_EQ(gbReloadClientData, QString(c.button) == "cmdSelect");
    }
}

TEST_F(ClientActionTest, ButtonsWithoutAChosenRowSay3) {
    openSearch(true);
    const struct {
        const char* button;
        bool fromSearch;  // gbFromClientSearch afterwards, from true
    } cases[] = {{"cmdSelect", true}, {"cmdOK", true}, {"cmdView", false}, {"cmdViewPolicies", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Starts from true because the View button is expected to clear the flag even though no
        // client was chosen, while the other three leave it.
        gbFromClientSearch = true;
        boxes->clear();
        // Enabled as after an earlier row click; the grid is empty.
        QPushButton* b = screen->findChild<QPushButton*>(c.button);
        // A disabled button ignores click(), and the message would then never be reached.
        b->setEnabled(true);
        b->click();
        EXPECT_EQ(boxes->texts(), QStringList{msg(3)});
        EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
        EXPECT_EQ(gbFromClientSearch, c.fromSearch);
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_TRUE(forms::isLoaded(screen));
    }
}

TEST_F(ClientActionTest, CreateTakesTheCriteriaIntoANewClientAndAsksItsType) {
    const struct {
        const char* title;  // "" none chosen
    } cases[] = {{"Mrs"}, {""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        delete screen;
        openSearch(true);
        // Leaves an earlier client behind, an E status included, to prove that Create does not
        // carry any of it into the new one.
        gstrSelProducerCd = "8000001";
        gClientRecord.ClientId = "8000001";
        gClientRecord.ClientStatusFlag = "E";
        chooseType("02");
        screen->txtLName->setText("Chen ");
        screen->txtFName->setText("Mei");
        // With no title chosen the list is left alone, and the new record's title must come out
        // empty.
        if (*c.title) {
            QString t = c.title;
            forms::setListIndex(screen->cmbTitle, FindListIndexByPrefix(screen->cmbTitle, t));
        }
        // No search has been run that could enable the button, and a mouse click on a disabled one
        // does nothing.
        screen->cmdCreate->setEnabled(true);
        QTest::mouseClick(screen->cmdCreate, Qt::LeftButton);
        EXPECT_FALSE(forms::isLoaded(screen));
        EXPECT_EQ(gstrSelProducerCd, "");
        EXPECT_EQ(giClientMode, 1);
        EXPECT_EQ(gClientRecord.ClientId.trimmed(), "");
        EXPECT_EQ(gClientRecord.ClientStatusFlag.trimmed(), "");
        EXPECT_EQ(gClientRecord.LastName.trimmed(), "Chen");
        EXPECT_EQ(gClientRecord.FirstName.trimmed(), "Mei");
        EXPECT_EQ(gClientRecord.Title.trimmed(), c.title);
        // The main menu is enabled: Type stands beside it.
        ASSERT_TRUE(linkType());
        EXPECT_TRUE(linkType()->isVisible());
        // Type outlives the search that opened it; removed here, it cannot be mistaken for the one
        // the next case should open.
        delete linkType();
    }
}

TEST_F(ClientActionTest, CreateEmptiesTheEffectiveDateAfterTheClientScreen) {
    openSearch();
    // The modal way: Type answered with an individual, the client screen with a dated name.
    onModal = [](QWidget* w) {
        // The handler serves two screens in turn: Type is answered through its own buttons, and
        // whatever comes after it is taken as the client screen.
        if (auto* type = qobject_cast<frmLinkType*>(w)) {
            type->optIndividual->click();
            type->cmdOK->click();
        } else {
            // Set while the client screen is up, so the empty date at the end shows that Create
            // clears it after that screen returns, not before.
            gClientRecord.EffectiveDt = "2026-01-01";
        }
    };
    // With the menu disabled Type is shown modally, so both screens have come and gone by the time
    // the click returns.
    menu()->setEnabled(false);
    screen->txtLName->setText("Chen");
    screen->cmdCreate->setEnabled(true);
    QTest::mouseClick(screen->cmdCreate, Qt::LeftButton);
    // Enabled again before the assertion below, which could leave the test early.
    menu()->setEnabled(true);
    ASSERT_EQ(shownScreens(), (QStringList{"frmLinkType", "frmThClientInfo"}));
    EXPECT_EQ(shown[1].clientMode, 1);
    // The individual option chosen in Type becomes type code 02, which the client screen must
    // already find in the record.
    EXPECT_EQ(shown[1].record.InsuredTypeCd.trimmed(), "02");
    EXPECT_EQ(shown[1].record.LastName.trimmed(), "Chen");
    EXPECT_EQ(gClientRecord.EffectiveDt.trimmed(), "");
}

TEST_F(ClientActionTest, CreateWithoutTheRightSearchesByNumber) {
    openSearch(false, false);
    screen->txtClID->setText("8000002");
    // Called directly, so the outcome does not depend on whether the button is enabled. Without
    // the right to create, the number in the box is looked up instead and the single match is
    // listed.
    ClientLookA_cr::cmdCreate_Click_Core(*screen);
    EXPECT_TRUE(forms::isLoaded(screen));
    EXPECT_EQ(column(2), QStringList{"8000002"});
    EXPECT_EQ(screen->outSearch->ListCount(), 1);
    EXPECT_FALSE(linkType());
}

TEST_F(ClientActionTest, CopyProspectFillsAnOrganisationFromTheProspect) {
    // The first prospect has no client number yet, the second is already client 8000002, and the
    // copy must carry that number along.
    const struct {
        int row;
        const char* prospect;
        const char* clientNo;
        const char* name;
    } cases[] = {
        {1, "9100001", "", "Great River Foods Ltd"},
        {2, "9100003", "8000002", "Great Wall Logistics Ltd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prospect);
        delete screen;
        openSearch(true);
        // Switches the search from clients to prospects, whose numbers are then found in column 3
        // of the grid.
        QTest::mouseClick(screen->optSearch_1, Qt::LeftButton);
        screen->txtLName->setText("great");
        enter(screen->txtLName);
        ASSERT_EQ(column(3).value(c.row - 1), c.prospect);
        screen->grdClientResult->SetActiveCell(3, c.row);
        // Leftovers in fields the copy must blank: a prospect becomes an organisation (type 04),
        // which keeps no first name, initial, effective date or title.
        gClientRecord.FirstName = "Old";
        gClientRecord.MInitial = "X";
        gClientRecord.EffectiveDt = "2020-01-01";
        gClientRecord.Title = "Mr";
        ClientLookA_cr::cmdCopyPros2Client_Click_Core(*screen);

        EXPECT_TRUE(lastCall("CL_CHN_SELECT_PROSPECT")
                        .endsWith(QString("CL_CHN_SELECT_PROSPECT '001', '%1', 'CHN001'").arg(c.prospect)));
        const ClientRecord& r = gClientRecord;
        EXPECT_EQ(r.InsuredTypeCd.trimmed(), "04");
        EXPECT_EQ(r.ClientId.trimmed(), c.clientNo);
        // The number is padded to ten characters: "8000002" gets three blanks, and a prospect
        // without a client number gives ten blanks, not an empty string.
        EXPECT_EQ(gstrSelProducerCd, QString(c.clientNo).leftJustified(10));
        EXPECT_EQ(r.LastName.trimmed(), c.name);
        for (const QString& empty : {r.FirstName.trimmed(), r.MInitial.trimmed(), r.EffectiveDt.trimmed(),
                                     r.Title.trimmed()})
            EXPECT_EQ(empty, "");
        EXPECT_TRUE(gbFromClientSearch);
        // Mode 1 applies to both prospects, even the one that already has a client number.
        EXPECT_EQ(giClientMode, 1);
        EXPECT_FALSE(forms::isLoaded(screen));
        ASSERT_TRUE(linkType());
        delete linkType();
    }
    // Every column lands in its field.
    const ClientRecord& r = gClientRecord;
    // Reads the record left by the last case, prospect 9100003. Comparing the values as one list
    // in a fixed order also catches two fields that were swapped; the home and mobile phones are
    // expected empty.
    const QStringList got{r.LocalLastName.trimmed(), r.AddressLine1.trimmed(), r.AddressLine2.trimmed(),
                          r.AddressLine3.trimmed(), r.PostalCode.trimmed(), r.LocationCd.trimmed(),
                          r.MajorClientGroupCd.trimmed(), r.IndustryClassCd.trimmed(),
                          r.NatureOfBusinessCd.trimmed(), r.EmployeeCount.trimmed(), r.BaseCountryCd.trimmed(),
                          r.WorkPhone.trimmed(), r.HomePhone.trimmed(), r.WorkFax.trimmed(),
                          r.MobilePhone1.trimmed()};
    EXPECT_EQ(got, (QStringList{"长城物流有限公司", "Jianguomenwai Avenue 1", "Trade Centre", "Beijing", "100004", "HQ",
                                "GWL", "TRN", "LOGI", "850", "CN", "010-6500-1000", "", "010-6500-1001", ""}));
}

TEST_F(ClientActionTest, CopyOfAProspectThatIsGoneChangesNothing) {
    openSearch(true);
    QTest::mouseClick(screen->optSearch_1, Qt::LeftButton);
    screen->txtLName->setText("great");
    enter(screen->txtLName);
    // Deleted after the search has filled the grid, so the row can still be chosen while the
    // server no longer has the prospect.
    sql("DELETE FROM tprospect WHERE prospect_no = '9100001'");
    screen->grdClientResult->SetActiveCell(3, 1);
    gClientRecord.ClientId = "8000001";
    gClientRecord.LastName = "Wang";
    // A full copy, so that a change to any field counts, not just to the two set above.
    const ClientRecord before = gClientRecord;
    gbFromClientSearch = false;
    boxes->clear();
    ClientLookA_cr::cmdCopyPros2Client_Click_Core(*screen);
    EXPECT_EQ(gClientRecord, before);
    EXPECT_FALSE(gbFromClientSearch);
    EXPECT_TRUE(forms::isLoaded(screen));
    EXPECT_FALSE(linkType());
    // The server's answer names the prospect.
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].contains("9100001"));
}

// Screens unloaded by code go at the next turn of the event loop.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST_F(ClientActionTest, ViewPoliciesShowsTheListOnlyWhenTheClientHasPolicies) {
    openSearch();
    findAndChoose("great", "8000002");
    // No policy issued yet: the user is told so, with the name as the search shows it, trimmed.
    QTest::mouseClick(screen->cmdViewPolicies, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(134) + " Great Wall Logistics Ltd"});
    // The globals keep the padded values, ten characters for the number and sixty for the name,
    // while the message shows the name trimmed.
    EXPECT_EQ(gstrPolicyViewCode, "8000002   ");
    EXPECT_EQ(gstrPolicyViewName, QString("Great Wall Logistics Ltd").leftJustified(60));
    EXPECT_EQ(giPolicyViewType, 1);
    // The pending deletion has to run first, or the lookup below could still meet a view that is
    // on its way out.
    settle();
    EXPECT_FALSE(forms::loadedScreen("frmPolicyView"));

    // One policy, endorsed once: one row below the heading, and the view is shown.
    for (int endorsement : {0, 1})
        server->sql("INSERT INTO tpolicy (policy_iss_off_cd, ref_group_cd, policy_no, endorsement_no, product_cd, "
                    "client_no, trans_type_cd) VALUES ('001', 'CHN001', 'P000000071', ?, 'PRP01', '8000002', ?)",
                    {endorsement, endorsement ? "ES" : "NS"});
    boxes->clear();
    QTest::mouseClick(screen->cmdViewPolicies, Qt::LeftButton);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    auto* view = qobject_cast<frmPolicyView*>(forms::loadedScreen("frmPolicyView"));
    ASSERT_TRUE(view);
    // The view may stand beside the search or be recorded as a modal screen; either counts as
    // shown.
    EXPECT_TRUE(view->isVisible() || (!shown.isEmpty() && shown.last().screen == "frmPolicyView"));
    forms::Grid* grid = view->grdPolicies;
    // Two stored rows, endorsement 0 (NS) and 1 (ES), make one grid row for the policy. Column 5
    // shows ES, so the latest endorsement is the one listed.
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(0, 0), "Policy No.");
    // Column 5 carries the transaction type but has no heading text.
    EXPECT_EQ(grid->TextMatrix(0, 5), "");
    EXPECT_EQ(grid->TextMatrix(1, 0).trimmed(), "P000000071");
    EXPECT_EQ(grid->TextMatrix(1, 3).trimmed(), "PRP01");
    EXPECT_EQ(grid->TextMatrix(1, 5).trimmed(), "ES");
    EXPECT_EQ(view->txtName->text().trimmed(), "Great Wall Logistics Ltd");
    EXPECT_FALSE(view->txtName->isEnabled());
    EXPECT_FALSE(view->txtCode->isEnabled());

    // Ctrl+S on a cell selects its whole row; Close leaves the view.
    view->show();
    grid->setFocus();
    // Start and end are the same cell, so the widening to columns 0 to 5 can only come from the
    // key.
    grid->SetSelection(1, 2, 1, 2);
    QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(grid->SelStartCol(), 0);
    EXPECT_EQ(grid->SelEndCol(), 5);
    QTest::mouseClick(view->cmdCancel, Qt::LeftButton);
    // Close leaves the view to be destroyed later; this carries that out before the check that it
    // is gone.
    settle();
    EXPECT_FALSE(forms::loadedScreen("frmPolicyView"));
}

}  // namespace
}  // namespace koru::test
