// A producer's contacts and bio data as a clerk keeps them from the producer detail screen.
#include "tests/scenarios/scenario_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives a producer's contact list and bio data through the screens and checks the result both in
// the controls and in the database tables. openForChange takes a test from sign-on to the detail
// screen; the test then opens the contact or bio screen, clicks and types, and reads the outcome
// through boxOf, cell and enabled. Order matters: after an action that changes the screen, a wait
// for the new value comes before the checks that depend on it. The tests that store data close the
// screen and open it again, so the values must outlive the screen that took them.
class ProducerContactScenario : public ScenarioTest {
protected:
    static QString boxOf(const char* screenName, const char* name) {
        return Look<QString>([=] {
            auto* e = qobject_cast<QLineEdit*>(control(QString::fromLatin1(screenName), QString::fromLatin1(name)));
            // An empty result has several meanings: the box is empty, the control was not found,
            // or it is not a QLineEdit, since qobject_cast gives null for the last two.
            return e ? e->text() : QString();
        });
    }
    static QString cell(const char* screenName, const char* gridName, int row, int col) {
        return Look<QString>([=] {
            auto* t = qobject_cast<QTableWidget*>(control(QString::fromLatin1(screenName), QString::fromLatin1(gridName)));
            // Rows and columns count from 0 and leave out the header, so row 0 is the first
            // contact. QTableWidget returns null for a cell that was never given an item, and that
            // reads as empty text, just like a missing grid.
            const QTableWidgetItem* item = t ? t->item(row, col) : nullptr;
            return item ? item->text() : QString();
        });
    }
    static bool enabled(const char* screenName, const char* name) {
        return Look<bool>([=] {
            QWidget* c = control(QString::fromLatin1(screenName), QString::fromLatin1(name));
            // A control that is not found counts as disabled, so an expectation of false does not
            // prove that the control exists.
            return c && c->isEnabled();
        });
    }
    // A producer opened for change from the producer search, found by the start of its name.
    void openForChange(const char* typed, const char* code) {
        // The ASSERT macros return from this helper alone. Callers therefore wrap it in
        // ASSERT_NO_FATAL_FAILURE, or a test would go on clicking at screens that never opened.
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        // Enabling has to come before the click, because Qt delivers no mouse click to a disabled
        // button.
        OnScreen([] { control("frmMain", "cmdProducer")->setEnabled(true); });
        clickOn("frmMain", "cmdProducer");
        ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
        clickOn("frmProducerSearchA", "txtLName");
        x.type(typed);
        x.key("Return");
        // The left side is a QString, so this compares the text and not the pointer. Select is
        // pressed after this wait because it opens the producer the search has found: "Eastern"
        // must first have brought up BRK001.
        ASSERT_TRUE(waitUntil([=] { return boxOf("frmProducerSearchA", "txtProdCd") == code; }))
            << boxText().toStdString();
        clickOn("frmProducerSearchA", "cmdSelect");
        ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    }
};

TEST_F(ProducerContactScenario, ContactsOfTheBrokerAreListedAndShown) {
    ASSERT_NO_FATAL_FAILURE(openForChange("Eastern", "BRK001"));
    clickOn("frmProducerDetailA", "cmdContacts");
    ASSERT_TRUE(waitForWindow("frmProducerContact")) << activeWindow().toStdString() << boxText().toStdString();
    EXPECT_EQ(boxOf("frmProducerContact", "txtCode"), "BRK001");
    // The blank in front of the name is part of the expected text. The comparison is exact here,
    // while the bio data test trims its name box first.
    EXPECT_EQ(boxOf("frmProducerContact", "txtName"), " Eastern Harbour Brokers Ltd");
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 0, 2), "Li Na");
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 0, 3).trimmed(), "General Manager");
    // Column 15 carries the contact's place in the list, counted from 1: grid row 0 reads "1", and
    // a third contact in grid row 2 would read "3".
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 0, 15), "1");
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 1, 1), "Q");
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 1, 3).trimmed(), "Mr");
    EXPECT_TRUE(enabled("frmProducerContact", "cmdAdd"));
    // No row has been chosen yet, so there is nothing to modify. Clicking a row below turns both
    // Modify and Delete on.
    EXPECT_FALSE(enabled("frmProducerContact", "cmdModify"));

    x.click(cellAt("frmProducerContact", "grdContact", 1, "Last Name"));
    // The last name is waited for before the other boxes are read; without that, the checks could
    // meet the boxes before the clicked row has filled them.
    ASSERT_TRUE(waitUntil([] { return boxOf("frmProducerContact", "txtLastName") == "Chen"; }));
    EXPECT_EQ(boxOf("frmProducerContact", "txtFirstName"), "Hua");
    EXPECT_EQ(boxOf("frmProducerContact", "txtWorkPhone"), "021-6321 0186");
    EXPECT_EQ(boxOf("frmProducerContact", "txtWorkFax"), "021-6321 0187");
    EXPECT_TRUE(enabled("frmProducerContact", "cmdModify"));
    EXPECT_TRUE(enabled("frmProducerContact", "cmdDelete"));
    // Up shows the nominee, with its numbers.
    x.key("Up");
    // Up moves from grid row 1 to row 0. The wait keeps the next checks from reading Chen's mail
    // and phone.
    ASSERT_TRUE(waitUntil([] { return boxOf("frmProducerContact", "txtLastName") == "Li Na"; }));
    EXPECT_EQ(boxOf("frmProducerContact", "txtWorkEMail"), "li.na@harbour-brokers.example.com");
    EXPECT_EQ(boxOf("frmProducerContact", "txtHomePhone"), "021-5000 0086");
    shoot("contacts");
    // The fields hold the row shown: OK asks before it closes.
    clickOn("frmProducerContact", "cmdOK");
    // answerBox hands back the question's text and answers it with the key given, so this one line
    // both checks the wording and lets the screen close.
    EXPECT_EQ(answerBox("y"), "Do you want to leave this screen? Changes not saved will be lost.");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
}

// Each change is stored at once: an added contact is there when the screen is opened again, the
// nominee's new last name shows on the detail screen, and the nominee cannot be deleted.
TEST_F(ProducerContactScenario, ContactsAreAddedChangedAndDeletedAtOnce) {
    ASSERT_NO_FATAL_FAILURE(openForChange("Eastern", "BRK001"));
    clickOn("frmProducerDetailA", "cmdContacts");
    ASSERT_TRUE(waitForWindow("frmProducerContact")) << activeWindow().toStdString();

    // Add without a last name: the validation list, nothing stored.
    clickOn("frmProducerContact", "txtFirstName");
    x.type("Mei");
    clickOn("frmProducerContact", "cmdAdd");
    ASSERT_TRUE(waitForWindow("frmValid")) << activeWindow().toStdString();
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmProducerContact")) << activeWindow().toStdString();
    // The refusal leads the clerk to the box that was missing, and the text typed next relies on
    // the screen being ready again.
    EXPECT_EQ(focusName(), "txtLastName");
    // Two is the starting number, Li Na and Chen, so the refused add has left no row behind.
    EXPECT_EQ(sqlCount("SELECT count(*) FROM tcontact WHERE owner_cd = 'BRK001'"), 2);

    clickOn("frmProducerContact", "txtLastName");
    x.type("Wang 86");
    pick("frmProducerContact", "cmbPosition", "Doc");
    clickOn("frmProducerContact", "txtWorkMobile");
    x.type("137 0000 8686");
    clickOn("frmProducerContact", "cmdAdd");
    // The list held rows 0 and 1, so the new contact has to appear at row 2.
    ASSERT_TRUE(waitUntil([] { return cell("frmProducerContact", "grdContact", 2, 2) == "Wang 86"; }))
        << boxText().toStdString();
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 2, 15), "3");
    // A successful add empties the entry box, which is why the later steps choose a row before
    // they change or delete anything.
    EXPECT_EQ(boxOf("frmProducerContact", "txtLastName"), "");
    // The phone numbers live in a table of their own. The join on phone_key finds a row only if
    // both records were stored and belong together. The position picked by "Doc" is stored as the
    // code D, trimmed in case the column is padded.
    EXPECT_EQ(sqlValue("SELECT c.position_cd FROM tcontact c JOIN tcontphn p ON p.phone_key = c.phone_key "
                       "WHERE c.owner_cd = 'BRK001' AND c.last_name = 'Wang 86' AND p.work_mobile = '137 0000 8686'")
                  .trimmed(),
              "D");

    // The nominee renamed: the detail screen's box follows at once.
    x.click(cellAt("frmProducerContact", "grdContact", 0, "Last Name"));
    ASSERT_TRUE(waitUntil([] { return boxOf("frmProducerContact", "txtLastName") == "Li Na"; }));
    clickOn("frmProducerContact", "txtLastName");
    // End puts the caret behind the existing text wherever the click landed, so " Li" is appended:
    // "Li Na" becomes "Li Na Li".
    x.key("End");
    x.type(" Li");
    clickOn("frmProducerContact", "cmdModify");
    ASSERT_TRUE(waitUntil([] { return cell("frmProducerContact", "grdContact", 0, 2) == "Li Na Li"; }));
    // The detail screen is read while the contact screen still stands in front of it; boxOf looks
    // a control up by its screen's name and not by the active window.
    EXPECT_EQ(boxOf("frmProducerDetailA", "txtCorpNominee"), "Li Na Li");
    // Besides the new name this checks what Modify must leave alone: the contact is still first in
    // the list and still has position G.
    EXPECT_EQ(sqlCount("SELECT count(*) FROM tcontact WHERE owner_cd = 'BRK001' AND last_name = 'Li Na Li' "
                       "AND row_no = 1 AND position_cd = 'G'"),
              1);

    // ... and it cannot be deleted.
    x.click(cellAt("frmProducerContact", "grdContact", 0, "Last Name"));
    clickOn("frmProducerContact", "cmdDelete");
    EXPECT_EQ(answerBox(), "Corp. Nominee contact can not be deleted.");
    // Three is the two starting contacts plus Wang 86; the refused delete took none away.
    EXPECT_EQ(sqlCount("SELECT count(*) FROM tcontact WHERE owner_cd = 'BRK001'"), 3);

    // The accountant deleted after the question, with its numbers.
    x.click(cellAt("frmProducerContact", "grdContact", 1, "Last Name"));
    ASSERT_TRUE(waitUntil([] { return boxOf("frmProducerContact", "txtLastName") == "Chen"; }));
    clickOn("frmProducerContact", "cmdDelete");
    // The question is built from the row's position, first name, middle initial and last name, so
    // the check also shows that the right contact is about to go.
    EXPECT_EQ(answerBox("y"), "Mr Hua Q Chen\nDo you want to delete this contact?");
    // The rows close up after a delete: Wang 86 moves from row 2 to row 1.
    ASSERT_TRUE(waitUntil([] { return cell("frmProducerContact", "grdContact", 1, 2) == "Wang 86"; }));
    EXPECT_EQ(sqlCount("SELECT count(*) FROM tcontact WHERE owner_cd = 'BRK001' AND last_name = 'Chen'"), 0);
    // The numbers are a separate record, so the contact's disappearance alone would not show that
    // its phone row went too.
    EXPECT_EQ(sqlCount("SELECT count(*) FROM tcontphn WHERE phone_key = 186"), 0);
    shoot("changed");

    // OK with nothing in hand closes without a question; opened again, the stored list is read back.
    clickOn("frmProducerContact", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString();
    clickOn("frmProducerDetailA", "cmdContacts");
    ASSERT_TRUE(waitForWindow("frmProducerContact")) << activeWindow().toStdString();
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 0, 2), "Li Na Li");
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 1, 2), "Wang 86");
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 1, 3).trimmed(), "Doctor");
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 1, 7), "137 0000 8686");
}

// A producer without contacts: its first contact starts its list, and the list is there again.
TEST_F(ProducerContactScenario, FirstContactOfAProducerIsStored) {
    ASSERT_NO_FATAL_FAILURE(openForChange("Zhang", "1"));
    clickOn("frmProducerDetailA", "cmdContacts");
    ASSERT_TRUE(waitForWindow("frmProducerContact")) << activeWindow().toStdString();
    // An empty first cell stands for an empty list, whether the grid has no item there or no rows
    // at all.
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 0, 2), "");
    clickOn("frmProducerContact", "txtLastName");
    x.type("Zhou 86");
    clickOn("frmProducerContact", "cmdAdd");
    ASSERT_TRUE(waitUntil([] { return cell("frmProducerContact", "grdContact", 0, 2) == "Zhou 86"; }))
        << boxText().toStdString();
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 0, 15), "1");
    // The owner is named by kind and code together, and row_no = 1 checks that the first contact
    // starts the count at 1.
    const QString id = sqlValue("SELECT contact_id FROM tcontact WHERE owner_kind_cd = 'P' AND owner_cd = '1' "
                                "AND last_name = 'Zhou 86' AND row_no = 1")
                           .trimmed();
    // Stops the test on an empty id, because an empty box would equal it and the next check would
    // prove nothing.
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(boxOf("frmProducerContact", "txtContactID"), id);
    clickOn("frmProducerContact", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString();
    clickOn("frmProducerDetailA", "cmdContacts");
    ASSERT_TRUE(waitForWindow("frmProducerContact")) << activeWindow().toStdString();
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 0, 2), "Zhou 86");
}

// The bio data kept from the detail screen: the personal data and a qualification picked in the
// grid with its location and date are saved with OK and are there when the screen is opened again.
TEST_F(ProducerContactScenario, BioDataAndAQualificationAreSavedAndReadBack) {
    ASSERT_NO_FATAL_FAILURE(openForChange("Eastern", "BRK001"));
    clickOn("frmProducerDetailA", "cmdBioDetail");
    ASSERT_TRUE(waitForWindow("frmProducerBioDetail")) << activeWindow().toStdString() << boxText().toStdString();
    EXPECT_EQ(boxOf("frmProducerBioDetail", "txtProdName").trimmed(), "Eastern Harbour Brokers Ltd");
    EXPECT_TRUE(enabled("frmProducerBioDetail", "cmdOK"));

    clickOn("frmProducerBioDetail", "txtProdBirthDt");
    // Home puts the caret at the front of the date box, so the date is typed from its first digit
    // wherever the click landed.
    x.key("Home");
    x.type("05/20/1980");
    x.key("Tab");
    // Tab leaves the box and has its date checked; no message means that it was accepted.
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    pick("frmProducerBioDetail", "cmbProducerSex", "Fem");
    pick("frmProducerBioDetail", "cmbProdOcc", "Ins");
    clickOn("frmProducerBioDetail", "txtPassport");
    x.type("E123456");
    clickOn("frmProducerBioDetail", "optFullTime", {8, 8});

    // The qualification from the grid's list, then its location typed on the grid and its date.
    x.doubleClick(cellAt("frmProducerBioDetail", "grdGridBio", 0, "Qualification"));
    // The list control exists before it is shown, so the wait is for it to become visible, not for
    // it to be found.
    ASSERT_TRUE(waitUntil([] { return control("frmProducerBioDetail", "cmbGridOption")->isVisible(); }, 5000));
    pick("frmProducerBioDetail", "cmbGridOption", "Broker");
    ASSERT_TRUE(waitUntil([] {
        return cell("frmProducerBioDetail", "grdGridBio", 0, 0).startsWith("Broker Licence");
    })) << cell("frmProducerBioDetail", "grdGridBio", 0, 0).toStdString();
    x.click(cellAt("frmProducerBioDetail", "grdGridBio", 0, "Location(s)"));
    x.type("Shanghai");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return cell("frmProducerBioDetail", "grdGridBio", 0, 1) == "Shanghai"; }))
        << cell("frmProducerBioDetail", "grdGridBio", 0, 1).toStdString();
    // The date is not typed on the grid itself as the location was: it goes into txtDate, and
    // Return carries it into the chosen cell.
    x.click(cellAt("frmProducerBioDetail", "grdGridBio", 0, "Dates"));
    clickOn("frmProducerBioDetail", "txtDate");
    x.key("Home");
    x.type("06/30/2005");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return cell("frmProducerBioDetail", "grdGridBio", 0, 2) == "06/30/2005"; }))
        << cell("frmProducerBioDetail", "grdGridBio", 0, 2).toStdString() << boxText().toStdString();
    EXPECT_EQ(cell("frmProducerBioDetail", "grdGridBio", 0, 3), "I");
    shoot("bio-data");

    clickOn("frmProducerBioDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    // One table holds both kinds of record: bio_no 0 is the personal data and bio_no 1 the first
    // qualification. The date is tested as a range from its own day up to, but not including, the
    // next, so a stored time of day would not matter.
    EXPECT_EQ(sqlCount("SELECT count(*) FROM tprdrbio WHERE producer_cd = 'BRK001' AND bio_no = 0 "
                       "AND sex_cd = 'F' AND occupation_cd = '04' AND passport_no = 'E123456' "
                       "AND full_time_fg = 'Y' AND birth_dt >= '1980-05-20' AND birth_dt < '1980-05-21'"),
              1);
    EXPECT_EQ(sqlCount("SELECT count(*) FROM tprdrbio WHERE producer_cd = 'BRK001' AND bio_no = 1 "
                       "AND qual_cd = '02' AND qual_location = 'Shanghai' AND qual_dt >= '2005-06-30' "
                       "AND qual_dt < '2005-07-01'"),
              1);

    clickOn("frmProducerDetailA", "cmdBioDetail");
    ASSERT_TRUE(waitForWindow("frmProducerBioDetail")) << activeWindow().toStdString() << boxText().toStdString();
    EXPECT_EQ(boxOf("frmProducerBioDetail", "txtProdBirthDt"), "05/20/1980");
    EXPECT_EQ(boxOf("frmProducerBioDetail", "txtPassport"), "E123456");
    EXPECT_TRUE(Look<bool>([] {
        return qobject_cast<QAbstractButton*>(control("frmProducerBioDetail", "optFullTime"))->isChecked();
    }));
    EXPECT_TRUE(Look<QString>([] {
                    return qobject_cast<QComboBox*>(control("frmProducerBioDetail", "cmbProducerSex"))->currentText();
                }).startsWith("Female"));
    EXPECT_TRUE(cell("frmProducerBioDetail", "grdGridBio", 0, 0).startsWith("Broker Licence"));
    EXPECT_EQ(cell("frmProducerBioDetail", "grdGridBio", 0, 1), "Shanghai");
    EXPECT_EQ(cell("frmProducerBioDetail", "grdGridBio", 0, 2), "06/30/2005");
    EXPECT_EQ(cell("frmProducerBioDetail", "grdGridBio", 0, 3), "F");
    shoot("bio-data-reopened");
    clickOn("frmProducerBioDetail", "cmdCancel");
    // Cancel asks even though nothing was changed since the screen was opened.
    EXPECT_EQ(answerBox("y"), "Do you want to leave this screen? Changes not saved will be lost.");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
