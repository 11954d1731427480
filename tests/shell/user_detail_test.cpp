// User maintenance: the profile shown and saved back with one code rule per list, the checks
// before the save, a refused save, and the override amount.
#include "shell/frmUserDetail.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "shell/USERID_cr.h"
#include "tests/shell/menu_fixture.h"

#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

// The tests work on two profiles, the tester's with its fields filled and ANNA's nearly blank, and
// check results by reading the table rather than the screen.
class UserDetailTest : public MenuTest {
public:
    void SetUp() override {
        MenuTest::SetUp();
        start(allRights());
        // CLERKS holds one item and not "DBA". Moving the tester into this group later takes its
        // administrator's authority away.
        sql("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'CLERKS', 'KORU', "
            "'NewBusiness')");
        // Just a name and the suspend flag: the blank columns show whether something of the
        // previously shown user stays on the screen.
        sql("INSERT INTO tuserid (ref_group_cd, userid_cd, user_suspend_fg, user_nm) VALUES ('CHN001', 'ANNA', 'N', "
            "'Anna Li')");
        // Each list and box gets a value, so a field that is not read or not written back shows up
        // as blank.
        profile("user_nm = 'Tester One', user_type_cd = 'UW', user_group_cd = 'UW', user_comp_cd = 'KC001', "
                "branch_cd = '002', iss_comp_cd = 'KC0001', pol_iss_off_cd = '001', pol_iss_off_sub_cd = '02', "
                "override_fg = '1', country_cd = 'CN', prodn_src_cd = '02', manager_cd = 'A', dept_cd = '20', "
                "manager_type_cd = '1', language_id = 1, override_amt = 1500, sub_branch_cd = '03', "
                "user_initial = 'TO', address_line1 = '88 Century Avenue', address_line2 = 'Floor 12', "
                "address_line3 = 'Tower A', city_nm = 'Shanghai', state_nm = 'Shanghai', zip_cd = '200120', "
                "addr_country_nm = 'China', phone_no = '021-5555-0101', fax_no = '021-5555-0102'");
        // Tests compare the whole list of box texts, so boxes from the sign-on must not be
        // counted.
        boxes->clear();
    }
    void profile(const QString& set) { sql("UPDATE tuserid SET " + set + " WHERE userid_cd = " + userLiteral()); }
    // Reads the table directly, for the tester when no user is given. A missing row, a null and a
    // blank all come back as an empty text, since value(0) gives a default where there is nothing.
    QString stored(const QString& column, const QString& user = QString()) {
        return server
            ->sql("SELECT " + column + " FROM tuserid WHERE userid_cd = '" + (user.isEmpty() ? server->user() : user) +
                  "'")
            .rows.value(0)
            .value(0)
            .toString()
            .trimmed();
    }
    // The form has no parent and is not deleted here; it goes when it is unloaded or closes after
    // a save.
    frmUserDetail* open() {
        screen = new frmUserDetail;
        screen->show();
        return screen;
    }
    // The code a list shows: what follows its 60-character description.
    static QString code(const QComboBox* list) { return list->currentText().mid(61).trimmed(); }
    // A form marked for later deletion is destroyed when its deferred-delete event is handled.
    // Without this call, screen would still point at a form that has already closed.
    void gone() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Turns null when the form is destroyed, which is how the tests tell a finished save (null)
    // from a refused one (still there).
    QPointer<frmUserDetail> screen;
};

TEST_F(UserDetailTest, TheSignedOnUsersProfileReadsBackAsItWasSaved) {
    open();
    // Compared without regard to case, as the list may write the login name differently from the
    // server.
    EXPECT_EQ(screen->cmbUserID->currentText().toLower(), server->user().toLower());
    EXPECT_EQ(screen->txtLastName->text().trimmed(), "Tester One");
    EXPECT_EQ(screen->txtAddress3->text().trimmed(), "Tower A");
    EXPECT_EQ(screen->txtInitial->text(), "TO");
    // Trailing zeros are dropped but the point of a whole amount stays; the amount test below has
    // the table.
    EXPECT_EQ(screen->txtOverAmt->text(), "1500.");
    EXPECT_TRUE(screen->chkOverFlg->isChecked());
    const struct {
        QComboBox* list;
        const char* code;
    } lists[] = {
        {screen->cmbUserType, "UW"},       {screen->cmbUserGroup, "UW"},        {screen->cmbCmpCd, "KC001"},
        {screen->cmbBranch, "002"},        {screen->cmbIssueCompany, "KC0001"}, {screen->cmbIssueOffice, "001"},
        {screen->cmbIssueSubOffice, "02"}, {screen->cmbCountry, "CN"},          {screen->cmbProdSource, "02"},
        {screen->cmbManagerCd, "A"},       {screen->cmbDeptCd, "20"},           {screen->cmbMgrTypeCd, "1"},
        {screen->cmbLanguageCd, "1"},      {screen->cmbSubBranchCd, "03"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list->objectName().toStdString());
        EXPECT_EQ(code(l.list), l.code);
    }
    // Saved unchanged, every code goes back as it came: one rule reads and writes each list.
    QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    gone();
    // A save that succeeds closes the form. If it is still there, the box texts in the message say
    // why.
    EXPECT_FALSE(screen) << boxes->texts().join(" | ").toStdString();
    for (const char* column : {"user_type_cd", "user_group_cd", "user_comp_cd", "branch_cd", "iss_comp_cd",
                               "pol_iss_off_cd", "pol_iss_off_sub_cd", "country_cd", "prodn_src_cd", "manager_cd",
                               "dept_cd", "manager_type_cd", "sub_branch_cd", "address_line3", "user_nm"})
        EXPECT_FALSE(stored(column).isEmpty()) << column;
    EXPECT_EQ(stored("dept_cd"), "20");
    EXPECT_EQ(stored("manager_type_cd"), "1");
    EXPECT_EQ(stored("user_nm"), "Tester One");
    EXPECT_EQ(stored("address_line3"), "Tower A");
    // Compared as a number, so the count of decimals the store returns does not matter.
    EXPECT_EQ(stored("override_amt").toDouble(), 1500);
}

TEST_F(UserDetailTest, ChangesAreSavedAndARefusedSaveKeepsTheScreen) {
    open();
    screen->txtLastName->setText("Tester Two");
    screen->txtAddress3->clear();
    // An entry's text goes on after the description with padding and the code, so a full match on
    // the description would find nothing and choose no entry.
    screen->cmbBranch->setCurrentIndex(screen->cmbBranch->findText("Shanghai Branch", Qt::MatchStartsWith));
    QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    gone();
    EXPECT_FALSE(screen);
    EXPECT_EQ(stored("user_nm"), "Tester Two");
    EXPECT_EQ(stored("branch_cd"), "002");
    EXPECT_TRUE(stored("address_line3").isEmpty());

    // Not an administrator (its profile's group does not hold "DBA"): the tester may change
    // neither another user's profile nor its own authority; the server says so and the screen
    // keeps what was typed.
    profile("user_group_cd = 'CLERKS'");
    struct Case {
        const char* user;
        const char* what;
    };
    // An empty user name keeps the tester selected, so the second round tries to change the
    // tester's own group.
    for (const Case& c : std::vector<Case>{{"ANNA", "another user's profile"}, {"", "its own group"}}) {
        SCOPED_TRACE(c.what);
        open();
        if (*c.user) {
            screen->cmbUserID->setCurrentIndex(screen->cmbUserID->findText(c.user));
            EXPECT_EQ(screen->txtLastName->text().trimmed(), "Anna Li");
            // Its blank profile: the boxes the check asks for are filled first.
            for (QLineEdit* box : {screen->txtOverAmt, screen->txtAddress1, screen->txtCity, screen->txtState,
                                   screen->txtZip, screen->txtCountry, screen->txtText1, screen->txtWorkFax})
                box->setText("1");
        } else {
            // Chooses the entry by its code. The check that follows makes sure the group really
            // changed, otherwise the save would not attempt what the server has to refuse.
            screen->select_opt_this(screen->cmbUserGroup, "UW");
            EXPECT_EQ(code(screen->cmbUserGroup), "UW");
        }
        screen->txtLastName->setText("Changed");
        // Emptied right before the save, so the single box counted below is the answer to this
        // save.
        boxes->clear();
        QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
        gone();
        // An ASSERT, because the lines below use the form and would go through a null pointer had
        // it closed.
        ASSERT_TRUE(screen);
        ASSERT_EQ(boxes->texts().size(), 1);
        EXPECT_TRUE(boxes->texts()[0].contains("administrator")) << boxes->texts()[0].toStdString();
        EXPECT_EQ(screen->txtLastName->text(), "Changed");
        forms::Unload(screen);
        gone();
    }
    // Read from the table after both refusals: neither the typed name nor the chosen group got
    // through.
    EXPECT_EQ(stored("user_nm", "ANNA"), "Anna Li");
    EXPECT_EQ(stored("user_group_cd"), "CLERKS");
}

TEST_F(UserDetailTest, ThePickOfAUserShowsItsProfileWithNothingLeftFromTheLast) {
    open();
    // The tester's full profile is on the screen at this point, so what is blank below was
    // actively cleared by the pick.
    screen->cmbUserID->setCurrentIndex(screen->cmbUserID->findText("ANNA"));
    EXPECT_EQ(screen->txtLastName->text(), "Anna Li");  // seven characters or more: as it is
    EXPECT_TRUE(screen->txtAddress3->text().isEmpty());
    EXPECT_TRUE(screen->txtAddress1->text().isEmpty());
    EXPECT_EQ(screen->cmbBranch->currentIndex(), -1);
    EXPECT_FALSE(screen->chkOverFlg->isChecked());
    // Changed behind the open form while ANNA is shown. Choosing the entry that is already current
    // signals no change, so the next two lines pick the tester and then ANNA again to have the
    // profile read anew.
    sql("UPDATE tuserid SET user_nm = 'Wu', branch_cd = '999' WHERE userid_cd = 'ANNA'");
    screen->cmbUserID->setCurrentIndex(screen->cmbUserID->findText(server->user(), Qt::MatchFixedString));
    screen->cmbUserID->setCurrentIndex(screen->cmbUserID->findText("ANNA"));
    EXPECT_EQ(screen->txtLastName->text(), "     Wu");  // shorter: right-aligned in seven
    EXPECT_EQ(screen->cmbBranch->currentIndex(), -1);   // a code no entry has: none chosen
}

TEST_F(UserDetailTest, RequiredBoxesAreNamedInOrderAndNothingIsSent) {
    open();
    // Clears the text boxes but leaves the lists as they were, so the messages expected below are
    // those of the boxes.
    for (QLineEdit* box : screen->findChildren<QLineEdit*>()) box->clear();
    QStringList listed;
    // The entries are collected while the modal dialog is being handled, since it need not exist
    // after the click returns.
    forms::setModalHandler([&](QWidget* w) {
        for (int i = 0; i < w->findChild<QListWidget*>("lstValid")->count(); ++i)
            listed << w->findChild<QListWidget*>("lstValid")->item(i)->text();
        return 0;
    });
    QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    QStringList expected;
    // Nine messages, 1610 to 1618. Comparing the lists as a whole checks their order and that no
    // other entry is among them.
    for (qint32 n = 1610; n <= 1618; ++n) expected << GetMessageText(n);
    EXPECT_EQ(listed, expected);
    gone();
    EXPECT_TRUE(screen);
    EXPECT_EQ(stored("user_nm"), "Tester One");
}

TEST_F(UserDetailTest, TheOverrideAmountTakesDigitsAndPointsOnly) {
    // Zeros at the end of the decimals go: "12.5000" becomes "12.5" and "1500.0000" becomes
    // "1500.", keeping its point. Zero is shown as a plain "0" and an empty amount stays empty.
    const struct {
        const char* stored;
        const char* shown;
    } amounts[] = {{"1500.0000", "1500."}, {"12.5000", "12.5"}, {"0.0000", "0"}, {"", ""}, {"7.25", "7.25"}};
    for (const auto& a : amounts) EXPECT_EQ(USERID_cr::OverrideAmountText(a.stored), a.shown) << a.stored;

    open();
    screen->txtOverAmt->clear();
    screen->txtOverAmt->setFocus();
    QTest::keyClicks(screen->txtOverAmt, "12.5");
    EXPECT_TRUE(boxes->texts().isEmpty());
    QTest::keyClick(screen->txtOverAmt, Qt::Key_X);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(579)});
    // Proves that the X never got in: Backspace takes the 5 from "12.5" and leaves "12.". Had the
    // X been typed, "12.5" would remain.
    QTest::keyClick(screen->txtOverAmt, Qt::Key_Backspace);
    EXPECT_EQ(screen->txtOverAmt->text(), "12.");
    // Several points get through the keys but not into the profile.
    QTest::keyClicks(screen->txtOverAmt, ".5");
    // The box now holds "12..5". The refused X gave the same message that the save is expected to
    // give, so the earlier one is removed first.
    boxes->clear();
    QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    gone();
    EXPECT_TRUE(screen);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(579)});
    // The refused save left the amount from SetUp in the table.
    EXPECT_EQ(stored("override_amt").toDouble(), 1500);
}

}  // namespace
}  // namespace koru::test
