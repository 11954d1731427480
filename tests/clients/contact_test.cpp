// The contact screen on the real engine, over a small stand-in of the client information screen:
// what each Add, Modify and Delete sends and leaves stored, the contacts of a client without a
// list waiting for the client's save, the checks and questions of the boxes, and who may change
// contacts.
#include "clients/client_load.h"
#include "clients/client_save.h"
#include "clients/contact_save.h"
#include "clients/frmContact.h"
#include "common/dialogs/frmValid.h"
#include "common/services/client_contacts.h"
#include "common/services/countryclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "tests/clients/client_info_fixture.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_procedures.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

class ContactTest : public ClientInfoSession {
protected:
    void SetUp() override {
        ClientInfoSession::SetUp();
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({2, 6, 113, 1752, 1827, 1884}));
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen))
                for (int i = 0; i < valid->lstValid->count(); ++i) listed << valid->lstValid->item(i)->text();
            return 1;
        });
        // The demo individual, without a contact list, on the client screen behind.
        loadDemoRows("clients.sql", {"tclient", "taddrs", "tphone"});
        gstrSelProducerCd = "8000001";
        ASSERT_TRUE(LoadClientRecord());
        ASSERT_EQ(gClientRecord.ContactId, 0);
        for (const auto& [name, text] : {std::pair{"txtFirstName", " Li "}, std::pair{"txtMInitial", "J"},
                                         std::pair{"txtLastName", "Wang"}, std::pair{"txtClientID", "8000001"}}) {
            auto* box = new QLineEdit(text, &info);
            box->setObjectName(name);
        }
        gfrmClientInfo = &info;
    }
    void TearDown() override {
        close();
        ClientInfoSession::TearDown();
    }

    // The screen shown as the client screen's button shows it (not modally here).
    frmContact& open() {
        close();
        screen = qobject_cast<frmContact*>(forms::createScreen("frmContact"));
        screen->show();
        return *screen;
    }
    void close() { delete screen.data(); }
    // The list stored for the record before the screen opens, by last name.
    void storeList(const QStringList& lastNames) {
        QVector<ContactRow> rows;
        for (const QString& last : lastNames) rows.append(person(last));
        ASSERT_TRUE(SaveClientContacts(rows, "C"));
        ASSERT_GT(gClientRecord.ContactId, 0);
    }
    static ContactRow person(const QString& last, const QString& title = "Mr", const QString& gender = "Male") {
        return {"First " + last, "", last, title, "", gender, "", ""};
    }
    static void enter(frmContact& s, const QString& last, const QString& title = "Mr") {
        s.txtFirstName->setText("First " + last);
        s.txtLastName->setText(last);
        forms::setListIndex(s.cmbCTitle, title.isEmpty() ? -1 : s.cmbCTitle->findText(title + ' ', Qt::MatchStartsWith));
    }
    static void clickRow(frmContact& s, int row) {
        forms::Grid* g = s.grdContact;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row - 1, 2)).center());
    }
    // The contact calls traced since the mark: "insert", "delete K", "update K,N".
    QStringList callsSince(qsizetype mark) const {
        static const QRegularExpression call(
            "(INSERT|DELETE|UPDATE)_TCONTACT 'C','001','CHN001'(?:,(\\d+))?(?:,(\\d+))?");
        QStringList out;
        for (const QString& line : trace().mid(mark).split('\n')) {
            const auto m = call.match(line);
            if (!m.hasMatch()) continue;
            const QString what = m.captured(1).toLower();
            out << (what == u"insert" ? what : what == u"delete" ? what + ' ' + m.captured(2)
                                                                : what + ' ' + m.captured(2) + ',' + m.captured(3));
        }
        return out;
    }
    QStringList storedLastNames(qint32 key) const {
        QStringList out;
        for (const auto& row :
             server->sql("SELECT last_name FROM tcontact WHERE contact_id = ? ORDER BY row_no", {key}).rows)
            out << row.value(0).toString().trimmed();
        return out;
    }
    static QStringList gridLastNames(const frmContact& s) {
        QStringList out;
        for (int r = 1; r <= s.grdContact->MaxRows(); ++r) out << s.grdContact->TextMatrix(r, 2);
        return out;
    }

    QWidget info;
    QPointer<frmContact> screen;
    QStringList listed;  // lines of the validation lists shown
};

TEST_F(ContactTest, EachChangeSendsTheWholeListAndLeavesItStoredInOrder) {
    const struct {
        const char* name;
        QStringList stored;  // the client's list when the screen opens; none: no list yet
        std::function<void(forms::ScriptedResponder&, frmContact&)> act;
        QStringList calls;  // K is the list's key
        QStringList after;
    } cases[] = {
        {"add to a list", {"Lee"}, [](forms::ScriptedResponder&, frmContact& s) { enter(s, "Wu"), s.cmdAdd->click(); },
         {"delete K", "update K,1", "update K,2"}, {"Lee", "Wu"}},
        {"delete the only contact", {"Lee"},
         [](forms::ScriptedResponder& answers, frmContact& s) {
             clickRow(s, 1);
             answers.queueAnswer(forms::vbYes);
             s.cmdDelete->click();
         },
         {"delete K"}, {}},
        {"delete the second of three", {"Lee", "Wu", "Ma"},
         [](forms::ScriptedResponder& answers, frmContact& s) {
             clickRow(s, 2);
             answers.queueAnswer(forms::vbYes);
             s.cmdDelete->click();
         },
         {"delete K", "update K,1", "update K,2"}, {"Lee", "Ma"}},
        {"modify the second", {"Lee", "Wu"},
         [](forms::ScriptedResponder&, frmContact& s) {
             clickRow(s, 2);
             s.txtLastName->setText("  Wong ");
             s.cmdModify->click();
         },
         {"delete K", "update K,1", "update K,2"}, {"Lee", "Wong"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gClientRecord.ContactId = 0;
        storeList(c.stored);
        const qint32 key = gClientRecord.ContactId;
        frmContact& s = open();
        EXPECT_EQ(gridLastNames(s), c.stored);
        const qsizetype mark = trace().size();
        c.act(*boxes, s);
        QStringList expected = c.calls;
        expected.replaceInStrings("K", QString::number(key));
        EXPECT_EQ(callsSince(mark), expected);
        EXPECT_EQ(storedLastNames(key), c.after);
        EXPECT_EQ(gridLastNames(s), c.after.isEmpty() ? QStringList({""}) : c.after);
        EXPECT_EQ(gClientRecord.ContactId, key);
        for (const QString& box : boxes->texts()) EXPECT_TRUE(box.endsWith("<113>")) << box.toStdString();
        // The boxes are ready for the next contact; Modify leaves the row chosen.
        EXPECT_TRUE(s.txtLastName->text().isEmpty());
        EXPECT_EQ(s.cmdDelete->isEnabled(), QString(c.name).startsWith("modify"));
        boxes->clear();
    }
}

// A client without a list keeps its contacts with the client until the client's save: the list is
// made then (one insert, the key, the other rows by update), a failed save keeps them for the next
// one, and a client left without saving leaves nothing behind.
TEST_F(ContactTest, ContactsOfAClientWithoutAListWaitForTheClientsSave) {
    {
        frmContact& s = open();
        const qsizetype mark = trace().size();
        for (const char* last : {"Lee", "Wu", "Ma"}) {
            enter(s, last);
            s.cmdAdd->click();
        }
        EXPECT_EQ(gridLastNames(s), QStringList({"Lee", "Wu", "Ma"}));
        EXPECT_EQ(callsSince(mark), QStringList());
        s.cmdOK->click();
        close();
    }
    EXPECT_EQ(gClientContacts.savedRows().size(), 3);
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tcontact").rows[0][0].toInt(), 0);

    // Shown again from where they wait.
    EXPECT_EQ(gridLastNames(open()), QStringList({"Lee", "Wu", "Ma"}));
    close();

    {
        const RefusedProcedure refused("CL_CHN_UPDATE_CLIENT", "refused for the test");
        EXPECT_FALSE(UpdateClientRecord());
    }
    EXPECT_EQ(gClientRecord.ContactId, 0);
    EXPECT_EQ(gClientContacts.savedRows().size(), 3);
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tcontact").rows[0][0].toInt(), 0);

    const qsizetype mark = trace().size();
    ASSERT_TRUE(UpdateClientRecord()) << boxes->texts().join('|').toStdString();
    const qint32 key = gClientRecord.ContactId;
    ASSERT_GT(key, 0);
    EXPECT_EQ(callsSince(mark), QStringList({"insert", QString("update %1,2").arg(key), QString("update %1,3").arg(key)}));
    EXPECT_EQ(storedLastNames(key), QStringList({"Lee", "Wu", "Ma"}));
    EXPECT_EQ(server->sql("SELECT contact_id FROM tclient WHERE client_no = '8000001'").rows[0][0].toInt(), key);
    EXPECT_TRUE(gClientContacts.isEmpty());

    // Another client started and left by Cancel: its waiting contact goes with the record.
    ClearClientRecord();
    gClientRecord.LastName = "Pearl";
    enter(open(), "Zhou");
    screen->cmdAdd->click();
    close();
    ClearClientRecord();
    EXPECT_TRUE(gClientContacts.isEmpty());
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tcontact").rows[0][0].toInt(), 3);
}

// The client saved while the contact screen is still loaded takes the list as the screen shows it.
TEST_F(ContactTest, AClientSavedWithTheContactScreenOpenSavesItsList) {
    frmContact& s = open();
    enter(s, "Lee");
    s.cmdAdd->click();
    ASSERT_TRUE(UpdateClientRecord()) << boxes->texts().join('|').toStdString();
    const qint32 key = gClientRecord.ContactId;
    ASSERT_GT(key, 0);
    EXPECT_EQ(storedLastNames(key), QStringList({"Lee"}));
}

// A write the server refuses leaves the stored list on the screen and the entry in the boxes.
TEST_F(ContactTest, ARefusedWriteKeepsTheStoredListAndTheEntry) {
    storeList({"Lee"});
    const qint32 key = gClientRecord.ContactId;
    frmContact& s = open();
    {
        const RefusedProcedure refused("CL_CHN_UPDATE_TCONTACT", "refused for the test");
        enter(s, "Wu");
        s.cmdAdd->click();
    }
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].contains("refused for the test")) << boxes->texts()[0].toStdString();
    EXPECT_EQ(gridLastNames(s), QStringList({"Lee"}));
    EXPECT_EQ(s.txtLastName->text(), "Wu");
    EXPECT_EQ(storedLastNames(key), QStringList({"Lee"}));
    s.cmdAdd->click();  // the same entry again, now taken
    EXPECT_EQ(storedLastNames(key), QStringList({"Lee", "Wu"}));
}

// What a row read back shows, and what a later save writes of it: genders 0 and 1 read as their
// words and any other as nothing; a title the list does not know is saved blank.
TEST_F(ContactTest, GendersAndTitlesReadBackAndSaveAgain) {
    storeList({"Lee"});
    const qint32 key = gClientRecord.ContactId;
    const struct {
        int row;
        QVariant gender;
        const char* title;
        const char* shown;
        const char* savedTitle;
        QVariant savedGender;
    } rows[] = {
        {2, 0, "D", "Male", "D", 0},
        {3, 1, "S", "Female", "S", 1},
        {4, QVariant(), "M", "", "M", QVariant()},
        {5, 7, "Z", "", "", QVariant()},
    };
    for (const auto& r : rows)
        server->sql("INSERT INTO tcontact (owner_kind_cd, policy_iss_off_cd, ref_group_cd, contact_id, row_no, "
                    "last_name, first_name, title_cd, gender_cd) VALUES ('C', '001', 'CHN001', ?, ?, ?, 'A', ?, ?)",
                    {key, r.row, QString("Row%1").arg(r.row), QString::fromLatin1(r.title), r.gender});
    frmContact& s = open();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(s.grdContact->TextMatrix(r.row, 5), QString::fromLatin1(r.shown));
    }
    clickRow(s, 1);
    s.txtComments->setText("changed");
    s.cmdModify->click();
    const auto stored =
        server->sql("SELECT row_no, title_cd, gender_cd FROM tcontact WHERE contact_id = ? ORDER BY row_no", {key}).rows;
    ASSERT_EQ(stored.size(), 5);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(stored[r.row - 1][1].toString().trimmed(), QString::fromLatin1(r.savedTitle));
        EXPECT_EQ(stored[r.row - 1][2].isNull(), r.savedGender.isNull());
        if (!r.savedGender.isNull()) {
            EXPECT_EQ(stored[r.row - 1][2].toInt(), r.savedGender.toInt());
        }
    }
}

TEST_F(ContactTest, TheBoxesCheckAskAndTell) {
    storeList({"Lee"});
    frmContact& s = open();
    EXPECT_EQ(s.txtName->text(), "Li J Wang");
    EXPECT_EQ(s.txtCode->text(), "8000001");

    // Add without a last name or a title: both in one list; the last name is asked first.
    s.cmdAdd->click();
    EXPECT_EQ(listed, QStringList({"<6>", "<1884>"}));
    listed.clear();
    clickRow(s, 1);
    forms::setListIndex(s.cmbCTitle, -1);
    s.cmdModify->click();
    EXPECT_EQ(listed, QStringList({"<1827>"}));
    EXPECT_TRUE(boxes->texts().isEmpty());

    // Delete names the contact; No keeps it.
    clickRow(s, 1);
    boxes->queueAnswer(forms::vbNo);
    s.cmdDelete->click();
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "Mr First Lee Lee\n<113>");
    EXPECT_EQ(gridLastNames(s), QStringList({"Lee"}));
    // A row without a last name is no contact to delete.
    boxes->clear();
    s.grdContact->AddItem("\t\t\t\t\t\t\t");
    s.grdContact->SetSelection(2, 1, 2, 4);
    s.cmdDelete->click();
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "<2>");
    EXPECT_EQ(boxes->boxes()[0].style & forms::vbCritical, forms::vbCritical);

    // OK with an entry not yet added asks first; not in an enquiry or a cancellation.
    const struct {
        const char* appMode;
        int answer;
        bool asked;
        bool closes;
    } leaving[] = {{"CS", forms::vbNo, true, false}, {"CS", forms::vbYes, true, true},
                   {"QS", 0, false, true},           {"XS", 0, false, true}};
    for (const auto& l : leaving) {
        SCOPED_TRACE(std::string(l.appMode) + " " + std::to_string(l.answer));
        gstrAppMode = l.appMode;
        frmContact& c = open();
        c.txtComments->setText("not yet added");
        boxes->clear();
        if (l.answer) boxes->queueAnswer(l.answer);
        c.cmdOK->click();
        EXPECT_EQ(boxes->texts(), l.asked ? QStringList({"<1752>"}) : QStringList());
        settle();
        EXPECT_EQ(forms::isLoaded("frmContact"), !l.closes);
    }
}

TEST_F(ContactTest, ANameBoxFullRefusesTheNextKeyAndMovesOn) {
    frmContact& s = open();
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    s.activateWindow();
    const struct {
        QLineEdit* box;
        QWidget* next;
    } cases[] = {{s.txtFirstName, s.txtMInitial}, {s.txtLastName, s.txtFirstName}, {s.txtComments, s.cmdAdd}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        c.box->setFocus();
        QTest::keyClicks(c.box, QString(45, u'x'));
        EXPECT_EQ(QApplication::focusWidget(), c.box);
        QTest::keyClick(c.box, 'y');
        EXPECT_EQ(c.box->text(), QString(45, u'x'));
        EXPECT_EQ(QApplication::focusWidget(), c.next);
        c.box->setFocus();
        QTest::keyClick(c.box, Qt::Key_Backspace);
        EXPECT_EQ(c.box->text().size(), 44);
    }
    s.txtMInitial->setFocus();
    QTest::keyClicks(s.txtMInitial, "AB");
    EXPECT_EQ(s.txtMInitial->text(), "A");
    EXPECT_EQ(QApplication::focusWidget(), s.txtMInitial);
}

// Contacts change only with the right to create clients, on a client screen that adds or
// modifies; otherwise the screen only shows them, row by row.
TEST_F(ContactTest, WhoMayChangeContacts) {
    storeList({"Lee"});
    const struct {
        qint16 mode;
        bool right;
        qint16 action;
        bool editable;
    } cases[] = {
        {2, true, 2, true}, {1, true, 4, true}, {2, false, 2, false}, {0, true, 3, false}, {0, true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " right " << c.right << " action " << c.action);
        giClientMode = c.mode;
        gbRightCreateClient = c.right;
        giClientAction = c.action;
        frmContact& s = open();
        EXPECT_EQ(s.cmdAdd->isEnabled(), c.editable);
        EXPECT_EQ(s.txtLastName->isReadOnly(), !c.editable);
        EXPECT_EQ(s.cmbCTitle->isEnabled(), c.editable);
        EXPECT_TRUE(s.cmdOK->isEnabled());
        EXPECT_TRUE(s.grdContact->isEnabled());
        clickRow(s, 1);
        EXPECT_EQ(s.txtLastName->text(), "Lee");
        EXPECT_EQ(s.cmdModify->isEnabled(), c.editable);
        EXPECT_EQ(s.cmdDelete->isEnabled(), c.editable);
        // Nothing to leave behind on a screen that only shows.
        gstrAppMode = "CS";
        boxes->clear();
        s.cmdOK->click();
        EXPECT_EQ(boxes->texts().size(), c.editable ? 1 : 0);
    }
}

// The office and group of the list go as text literals, whatever they hold.
TEST_F(ContactTest, AnOfficeWithAnApostropheReadsItsOwnList) {
    gstrPolicyIssOffCd = "0'1";
    storeList({"Lee"});
    QVector<ContactRow> rows;
    ASSERT_TRUE(LoadClientContacts("C", &rows));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].LastName, "Lee");
    EXPECT_TRUE(trace().contains("CL_CHN_SELECT_TCONTACT 'C','0''1','CHN001'," +
                                 QString::number(gClientRecord.ContactId)));
}

}  // namespace
}  // namespace koru::test
