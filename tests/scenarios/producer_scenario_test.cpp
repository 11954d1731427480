// Producer maintenance as a clerk walks it from the main menu: producers found by name, a new
// organisation begun through the type choice, two producers linked, and back to the menu.
#include "tests/scenarios/scenario_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Walks the producer search and the screens it leads to: finding, creating, linking, viewing,
// picking a producer for a policy and deleting a link. The tests share the two readers below,
// which look at the search screen; other screens are read through small lambdas where they are
// needed. The usual path is sign-on, the Producer command enabled by hand, a search, and then a
// button that acts on the producer found. That makes the search's code or name box the thing to
// wait for before going on. What is stored is checked in the tables, and what the clerk would see
// in the controls.
class ProducerScenario : public ScenarioTest {
protected:
    bool enabled(const QString& controlName) {
        return Look<bool>([&] {
            QWidget* c = control("frmProducerSearchA", controlName);
            // A control that is not found counts as disabled.
            return c && c->isEnabled();
        });
    }
    QString text(const QString& controlName) {
        return Look<QString>([&] {
            // Boxes and buttons are read alike, so a test can follow the caption of cmdGroup as it
            // follows the code in a box. A missing control, or one of another class, gives an
            // empty text.
            if (auto* e = qobject_cast<QLineEdit*>(control("frmProducerSearchA", controlName))) return e->text();
            if (auto* b = qobject_cast<QPushButton*>(control("frmProducerSearchA", controlName))) return b->text();
            return QString();
        });
    }
};

TEST_F(ProducerScenario, FindCreateThroughTheTypeChoiceAndLinkTwoProducers) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    // No rights item enables the Producer command (holding "ViewProducer" disables it), so the
    // office's set-up is stood in for here.
    OnScreen([] {
        control("frmMain", "cmdProducer")->setEnabled(true);
    });
    clickOn("frmMain", "cmdProducer");
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
    // New Business is off while the search is open and must be on again after Cancel, which the
    // end of this test checks.
    EXPECT_FALSE(Look<bool>([] { return control("frmMain", "cmdNewBusiness")->isEnabled(); }));

    clickOn("frmProducerSearchA", "txtLName");
    x.type("Pe");
    x.key("Return");
    // "Pe" matches several producers, and the first of them, code 3, fills the boxes. The name box
    // then holds the full name in place of the two letters typed.
    ASSERT_TRUE(waitUntil([&] { return text("txtProdCd") == "3"; })) << boxText().toStdString();
    EXPECT_EQ(text("txtLName"), "Pearl Delta Agency");
    shoot("found");

    // A new organisation: the type choice, then the detail screen's slot.
    clickOn("frmProducerSearchA", "cmdCreate");
    ASSERT_TRUE(waitForWindow("frmProdType")) << activeWindow().toStdString();
    // Alt+O is both the option's and OK's key: the option is taken with the mouse.
    clickOn("frmProdType", "optOrganization");
    // The choice is echoed in a box, which shows that the click reached the option before OK is
    // pressed.
    ASSERT_TRUE(waitUntil([] {
        return qobject_cast<QLineEdit*>(control("frmProdType", "txtSelection"))->text() == "Organization";
    }));
    shoot("type-choice");
    clickOn("frmProdType", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString();
    // Left unsaved: Escape is Cancel, and its question is answered Yes.
    x.key("Escape");
    EXPECT_EQ(answerBox(), "Do you want to leave this screen? Changes not saved will be lost.");
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();

    // The broker (row 2) linked to the individual agent (row 3) as its sub-agent.
    x.click(cellAt("frmProducerSearchA", "grdSearch", 1, "Producer Code"));
    ASSERT_TRUE(waitUntil([&] { return text("txtProdCd") == "BRK002"; }));
    clickOn("frmProducerSearchA", "cmdGroup");
    // One button starts and ends linking, and its caption tells which state the screen is in.
    ASSERT_TRUE(waitUntil([&] { return text("cmdGroup") == "End Linking"; }));
    // The first producer is held in a box of its own. The row clicked next changes txtProdCd to 5
    // while BRK002 stays the one linked from.
    EXPECT_EQ(text("txtCurrSel"), "BRK002");
    pick("frmProducerSearchA", "cmbLinkType", "Sub");
    x.click(cellAt("frmProducerSearchA", "grdSearch", 2, "Producer Code"));
    // The link is made to the producer showing, so code 5 has to be there before the button is
    // pressed.
    ASSERT_TRUE(waitUntil([&] { return text("txtProdCd") == "5"; }));
    clickOn("frmProducerSearchA", "cmdAddlLink");
    ASSERT_TRUE(waitUntil([&] {
        return sqlCount("SELECT count(*) FROM tprdrlnk WHERE producer_cd = 'BRK002' AND linked_producer_cd = '5'") == 1;
    })) << boxText().toStdString();
    // The type picked by "Sub" is stored as SUB, on a record that runs from BRK002 to 5 and not
    // the other way round.
    EXPECT_EQ(sqlValue("SELECT link_type_cd FROM tprdrlnk WHERE producer_cd = 'BRK002' AND linked_producer_cd = '5'")
                  .trimmed(),
              "SUB");
    shoot("linking");
    clickOn("frmProducerSearchA", "cmdGroup");
    ASSERT_TRUE(waitUntil([&] { return text("cmdGroup") == "Start Linking"; }));
    // Adding a link is possible during linking and no longer once it has ended.
    EXPECT_FALSE(enabled("cmdAddlLink"));

    clickOn("frmProducerSearchA", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString();
    EXPECT_TRUE(Look<bool>([] { return control("frmMain", "cmdNewBusiness")->isEnabled(); }));
}

// A new organisation created from the search: its name carried over, its code lists chosen, an
// address, licence, credit limit and remark entered on their screens, saved with OK; found again
// and viewed, address and remark and all.
// Esc leaves the search from its boxes and from its results, as Cancel does.
TEST_F(ProducerScenario, EscapeClosesTheSearch) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    for (const char* box : {"txtProdCd", "txtLName", "grdSearch"}) {
        // Names the box in any failure message of this round; otherwise the three rounds would
        // look the same.
        SCOPED_TRACE(box);
        // The office's set-up stood in for, as above: the search gives the menu's rights back.
        OnScreen([] { control("frmMain", "cmdProducer")->setEnabled(true); });
        clickOn("frmMain", "cmdProducer");
        ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
        // box is a plain character pointer, and comparing two of those would compare addresses, so
        // it is made a string first.
        if (std::string(box) == "grdSearch") {
            // A search found, its results in the keys.
            clickInto("frmProducerSearchA", "txtLName");
            x.type("Pe");
            x.key("Return");
            ASSERT_TRUE(waitUntil([&] { return text("txtProdCd") == "3"; })) << boxText().toStdString();
        }
        clickInto("frmProducerSearchA", QString::fromLatin1(box));
        x.key("Escape");
        // A screen that no longer exists and one that is merely hidden both count as closed. The
        // null test comes first, so a screen that is gone is never asked whether it is visible.
        EXPECT_TRUE(waitUntil([] { return screen("frmProducerSearchA") == nullptr || !screen("frmProducerSearchA")->isVisible(); },
                              5000))
            << activeWindow().toStdString() << " " << boxText().toStdString();
        // The next round begins with a click on the main menu, so the menu has to be back first.
        ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
}

TEST_F(ProducerScenario, NewOrganisationWithAnAddressIsSavedAndSeenAgain) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    OnScreen([] { control("frmMain", "cmdProducer")->setEnabled(true); });
    clickOn("frmMain", "cmdProducer");
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
    clickOn("frmProducerSearchA", "txtLName");
    // The name is typed but not searched for: Create takes it over into the new producer.
    x.type("Harbour Line 85");
    clickOn("frmProducerSearchA", "cmdCreate");
    ASSERT_TRUE(waitForWindow("frmProdType")) << activeWindow().toStdString();
    clickOn("frmProdType", "optOrganization");
    clickOn("frmProdType", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();

    const auto detail = [](const char* name) {
        // Reading the text as a property works for boxes and labels alike, so the same lambda
        // serves txtPLName and Label1.
        return Look<QString>([name] { return control("frmProducerDetailA", name)->property("text").toString(); });
    };
    const auto visible = [](const char* name) {
        return Look<bool>([name] { return control("frmProducerDetailA", name)->isVisible(); });
    };
    EXPECT_EQ(detail("txtPLName"), "Harbour Line 85");
    // An organisation has a single name: the label says just "Name" and the box for a first name
    // is hidden.
    EXPECT_EQ(detail("Label1"), "Name");
    EXPECT_FALSE(visible("txtPFName"));
    EXPECT_TRUE(Look<bool>([] { return control("frmProducerDetailA", "cmdOK")->isEnabled(); }));

    // Without an address and a category the save is refused, in one box, with nothing lost.
    clickOn("frmProducerDetailA", "cmdOK");
    const QString refused = answerBox();
    // The line break shows that at least two complaints came in one box; their wording is not
    // checked here.
    EXPECT_TRUE(refused.contains("\n")) << refused.toStdString();
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString();
    EXPECT_EQ(detail("txtPLName"), "Harbour Line 85");

    // The picked texts are stored as codes, which the query after the save looks for: "Agency"
    // becomes A and "Broker" becomes 02.
    pick("frmProducerDetailA", "cmbCategory", "Agency");
    pick("frmProducerDetailA", "cmbStatus", "Active");
    pick("frmProducerDetailA", "cmbPBranch", "Beijing");
    pick("frmProducerDetailA", "cmbProducerType", "Broker");
    // The test stops if the click fails, since the typing after it would otherwise go to whatever
    // control has the focus.
    ASSERT_NO_FATAL_FAILURE(clickInto("frmProducerDetailA", "txtWorkPhone"));
    x.type("010-6500 8585");

    x.key("a", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmAddressA")) << activeWindow().toStdString();
    ASSERT_NO_FATAL_FAILURE(clickInto("frmAddressA", "txtAddress_1"));
    x.type("85 Jianguo Road");
    ASSERT_NO_FATAL_FAILURE(pick("frmAddressA", "cmbDistrict", "Chaoyang"));
    ASSERT_NO_FATAL_FAILURE(clickInto("frmAddressA", "txtForeignPostalCode"));
    x.type("100020");
    x.key("s", {"Alt"});
    clickToLeave("frmAddressA", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();

    // The licence, taken back into the producer and stored with it.
    x.key("c", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmProducerAgreeLicenseDetailA")) << activeWindow().toStdString();
    // The producer has not been stored yet, so this name can only have come from the detail screen
    // and not from the database.
    EXPECT_EQ(Look<QString>([] { return control("frmProducerAgreeLicenseDetailA", "txtProdName")->property("text").toString(); }),
              "Harbour Line 85");
    ASSERT_NO_FATAL_FAILURE(clickInto("frmProducerAgreeLicenseDetailA", "txtAgrLicNo"));
    x.type("LIC85");
    pick("frmProducerAgreeLicenseDetailA", "cmbIssueCompanyCd", "Demo");
    shoot("licence");
    clickToLeave("frmProducerAgreeLicenseDetailA", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();

    // Its credit limit, taken back the same way.
    x.key("p", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmProducerCreditDetail")) << activeWindow().toStdString();
    // The status chosen on the detail screen is shown here before anything has been saved.
    EXPECT_EQ(Look<QString>([] { return control("frmProducerCreditDetail", "lblStatusText")->property("text").toString(); }),
              "Active");
    ASSERT_NO_FATAL_FAILURE(clickInto("frmProducerCreditDetail", "txtCredLim"));
    // Selects what the box holds, so that 850000 replaces it.
    x.key("a", {"Control"});
    x.type("850000");
    ASSERT_NO_FATAL_FAILURE(clickInto("frmProducerCreditDetail", "txtBondValid"));
    x.key("a", {"Control"});
    x.type("90");
    shoot("credit");
    clickToLeave("frmProducerCreditDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    // A remark, kept with the producer until its save.
    x.key("r", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmProducerRemarks")) << activeWindow().toStdString();
    clickOn("frmProducerRemarks", "cmdAdd");
    x.type("First visit 85");
    pick("frmProducerRemarks", "cmbRemarkType", "General");
    shoot("remark");
    clickToLeave("frmProducerRemarks", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    shoot("new-organisation");

    clickOn("frmProducerDetailA", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString() << boxText().toStdString();
    // One query checks category, type, phone, licence, issuing company, credit limit and bond
    // validity together: a single wrong value finds no row and leaves number empty.
    const QString number =
        sqlValue("SELECT producer_no FROM tproducer WHERE last_name = 'Harbour Line 85' AND ind_org_ind = 'O' "
                 "AND category_cd = 'A' AND producer_type_cd = '02' AND work_phone = '010-6500 8585' "
                 "AND agr_lic_no = 'LIC85' AND issue_company_cd = 'KC0001' AND credit_limit = 850000 "
                 "AND bond_validity = 90")
            .trimmed();
    // The number is joined into the next two queries, so the test has to stop here when there is
    // none.
    ASSERT_FALSE(number.isEmpty());
    // The remark's text lies in ttext and the producer holds just its id; the join shows that the
    // two were connected by the save.
    EXPECT_EQ(sqlValue("SELECT t.text_desc FROM ttext t JOIN tproducer p ON p.remark_id = t.text_id "
                       "WHERE t.text_type_cd = 'P' AND p.producer_no = " + number)
                  .trimmed(),
              "First visit 85");
    EXPECT_EQ(sqlCount("SELECT count(*) FROM taddr WHERE owner_no = " + number +
                       " AND address_line_1 = '85 Jianguo Road' AND postal_cd = '100020'"),
              1);

    // Found again by name and viewed: the boxes locked, the address listed.
    clickOn("frmProducerSearchA", "txtLName");
    // The box may still hold a name from before, so it is selected and typed over.
    x.key("a", {"Control"});
    x.type("Harbour Line");
    x.key("Return");
    // The part typed, "Harbour Line", differs from the name awaited, so this cannot come true
    // before the search has answered.
    ASSERT_TRUE(waitUntil([&] { return text("txtLName") == "Harbour Line 85"; })) << boxText().toStdString();
    clickOn("frmProducerSearchA", "cmdView");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    EXPECT_EQ(detail("txtPLName"), "Harbour Line 85");
    EXPECT_EQ(detail("txtWorkPhone"), "010-6500 8585");
    // A viewed producer cannot be saved: OK is off and the name box is read-only, though its text
    // can still be read.
    EXPECT_FALSE(Look<bool>([] { return control("frmProducerDetailA", "cmdOK")->isEnabled(); }));
    EXPECT_TRUE(Look<bool>([] { return control("frmProducerDetailA", "txtPLName")->property("readOnly").toBool(); }));
    shoot("viewed");
    x.key("a", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmAddressA")) << activeWindow().toStdString();
    // Exactly one address is expected, compared by its beginning because the list entry may go on
    // after the street.
    EXPECT_TRUE(Look<bool>([] {
        auto* list = qobject_cast<QListWidget*>(control("frmAddressA", "lstAddress"));
        return list && list->count() == 1 && list->item(0)->text().startsWith("85 Jianguo Road");
    }));
    x.key("Escape");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    x.key("r", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmProducerRemarks")) << activeWindow().toStdString();
    EXPECT_TRUE(Look<bool>([] {
        auto* grid = qobject_cast<QTableWidget*>(control("frmProducerRemarks", "grdRemarks"));
        // Searches every cell, so the remark's column does not matter. Without a grid the loop
        // does not start and the result is false; cells without an item are passed over.
        for (int r = 0; grid && r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->item(r, c) && grid->item(r, c)->text() == "First visit 85") return true;
        return false;
    }));
    shoot("remark-viewed");
    clickOn("frmProducerRemarks", "cmdCancel");
    EXPECT_EQ(answerBox(), "Do you want to leave this screen? Changes not saved will be lost.");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    // Leaving a viewed producer asks like any Cancel.
    x.key("Escape");
    EXPECT_EQ(answerBox(), "Do you want to leave this screen? Changes not saved will be lost.");
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
}

// The second producer of a new policy taken with the search as a picker: the letter typed in the
// general information's box starts the search, Enter finds, Enter in the list takes the row.
TEST_F(ProducerScenario, GeneralInformationTakesTheSecondProducerFromThePicker) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdNewBusiness");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
    x.key("u", {"Alt"});  // Producer Information
    // The box exists before its part of the screen is shown, and it has to be visible to be
    // clicked.
    ASSERT_TRUE(waitUntil([] { return control("frmGInfoML", "txtSubProdNo")->isVisible(); }));
    clickOn("frmGInfoML", "txtSubProdNo");
    x.type("P");
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
    // The letter that opened the search is already in its name box. The "e" typed next continues
    // it, so the search runs for "Pe" and finds code 3 first.
    EXPECT_EQ(text("txtLName"), "P");
    // As a picker the search offers existing producers, and creating one is switched off.
    EXPECT_FALSE(enabled("cmdCreate"));
    x.type("e");
    x.key("Return");
    ASSERT_TRUE(waitUntil([&] { return text("txtProdCd") == "3"; })) << boxText().toStdString();
    shoot("picker");
    x.click(cellAt("frmProducerSearchA", "grdSearch", 2, "Producer Code"));
    // The row has to be taken up before Return, or the producer found first could be handed back
    // instead of 5.
    ASSERT_TRUE(waitUntil([&] { return text("txtProdCd") == "5"; }));
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    const auto ginfoText = [](const char* name) {
        return Look<QString>([name] {
            auto* e = qobject_cast<QLineEdit*>(control("frmGInfoML", QString::fromLatin1(name)));
            return e ? e->text().trimmed() : QString();
        });
    };
    // The code goes to its own box, while the box in which "P" was typed now shows the name, last
    // name first.
    EXPECT_EQ(ginfoText("txtSubProducerCd"), "5");
    EXPECT_EQ(ginfoText("txtSubProdNo"), "Peng, Fei");
    // The main producer's code stays empty: the pick has filled the second producer and not the
    // first.
    EXPECT_TRUE(ginfoText("txtProducerCd").isEmpty());
}

// The demo broker's linked producers listed from the producer search, then one of them deleted.
TEST_F(ProducerScenario, TheBrokersLinksListedAndOneDeleted) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    OnScreen([] { control("frmMain", "cmdProducer")->setEnabled(true); });
    clickOn("frmMain", "cmdProducer");
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
    clickOn("frmProducerSearchA", "txtProdCd");
    x.type("BRK001");
    x.key("Return");
    // The wait is on the name because the code box already reads BRK001 from the typing and would
    // prove nothing.
    ASSERT_TRUE(waitUntil([&] { return text("txtLName") == "Eastern Harbour Brokers Ltd"; }))
        << boxText().toStdString() << text("txtProdCd").toStdString() << "/" << text("txtLName").toStdString();

    const auto linkCell = [](int row, int col) {
        return Look<QString>([=] {
            auto* grid = qobject_cast<QTableWidget*>(control("frmDisplayLink", "grdDisp"));
            // An empty text stands for a missing grid, row or item, and so also for a row that has
            // been deleted.
            return grid && grid->item(row, col) ? grid->item(row, col)->text() : QString();
        });
    };
    clickOn("frmProducerSearchA", "cmdViewLnk");
    ASSERT_TRUE(waitForWindow("frmDisplayLink")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return control("frmDisplayLink", "txtProdName")->property("text").toString(); }),
              "Eastern Harbour Brokers Ltd");
    EXPECT_EQ(linkCell(0, 0), "Zhang");
    EXPECT_EQ(linkCell(0, 2), "1");
    EXPECT_EQ(linkCell(1, 2), "BRK002");
    // Opened for viewing, the screen hides its Delete button; the search's own Delete command
    // opens the same screen with the button in use.
    EXPECT_FALSE(Look<bool>([] { return control("frmDisplayLink", "cmdDelete")->isVisible(); }));
    shoot("view-links");
    x.key("Escape");
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();

    // Delete Links: the second broker's row chosen and deleted, the list shown again.
    clickOn("frmProducerSearchA", "cmdDelete");
    ASSERT_TRUE(waitForWindow("frmDisplayLink")) << activeWindow().toStdString();
    x.click(cellAt("frmDisplayLink", "grdDisp", 1, "Producer Code"));
    clickOn("frmDisplayLink", "cmdDelete");
    // There were two links, so an empty second row means that the chosen one has gone. The next
    // two checks show that the link to producer 1 stayed and that one record is left in the table.
    ASSERT_TRUE(waitUntil([&] { return linkCell(1, 2).isEmpty(); })) << boxText().toStdString();
    EXPECT_EQ(linkCell(0, 2), "1");
    EXPECT_EQ(sqlCount("SELECT count(*) FROM tprdrlnk WHERE producer_cd = 'BRK001'"), 1);
    shoot("delete-links");
    clickOn("frmDisplayLink", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
}

}  // namespace
}  // namespace koru::test
