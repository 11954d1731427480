// A client's contact persons and second address, as an underwriter keeps them from the client
// information screen: contacts added and changed on a client with a list are stored at once; on a
// client without one they wait for the client's OK, also across a save that failed; the second
// address is moved from Hong Kong to Guangzhou by picking from the lists and saved with the client.
#include "database/engine/engine.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"
#include "tests/support/qt_print.h"

#include <QComboBox>
#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class ClientContactsScenario : public ScenarioTest {
protected:
    static QString shown(const char* screenName, const char* box) {
        return Look<QString>([=] { return control(screenName, box)->property("text").toString(); });
    }
    static QStringList gridLastNames() {
        return Look<QStringList>([] {
            QStringList out;
            auto* g = qobject_cast<forms::Grid*>(control("frmContact", "grdContact"));
            for (int r = 1; g && r <= g->MaxRows(); ++r) out << g->TextMatrix(r, 2).trimmed();
            return out;
        });
    }
    // From the main menu: the client found by its name, then its contacts.
    void openContactsOf(const QString& lastName, const QString& clientNo) {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        clickOn("frmMain", "cmdClientGrp");
        ASSERT_NO_FATAL_FAILURE(openClient(lastName));
        ASSERT_EQ(shown("frmThClientInfo", "txtClientID"), clientNo);
        clickOn("frmThClientInfo", "cmdContact");
        ASSERT_TRUE(waitForWindow("frmContact")) << activeWindow().toStdString();
    }
    // A contact typed into the boxes as a user does, from the first-name box down.
    void typeContact(const QString& first, const QString& last, const QString& title) {
        clickOn("frmContact", "txtFirstName");
        x.type(first);
        x.key("Tab");
        x.key("Tab");
        ASSERT_EQ(focusName(), "txtLastName");
        x.type(last);
        pick("frmContact", "cmbCTitle", title);
    }
    QStringList storedContacts(const QString& clientNo) {
        QStringList out;
        const auto r = server->sql("KORU", "SELECT k.last_name, k.title_cd, k.comments FROM tcontact k JOIN tclient c "
                                           "ON c.contact_id = k.contact_id WHERE c.client_no = '" +
                                               clientNo + "' ORDER BY k.row_no");
        for (const auto& row : r.rows)
            out << row[0].toString().trimmed() + '/' + row[1].toString().trimmed() + '/' + row[2].toString().trimmed();
        return out;
    }
};

TEST_F(ClientContactsScenario, ContactsOfAClientWithAListAndItsSecondAddressMovedHome) {
    ASSERT_NO_FATAL_FAILURE(openContactsOf("Great Wall", "8000002"));
    EXPECT_EQ(shown("frmContact", "txtName"), "Great Wall Logistics Ltd");
    EXPECT_EQ(gridLastNames(), QStringList({"Zhao", "Chen"}));
    ASSERT_NO_FATAL_FAILURE(typeContact("Mei", "Lin", "Doctor"));
    clickOn("frmContact", "txtComments");
    x.type("Fleet safety");
    x.key("a", {"Alt"});
    ASSERT_TRUE(waitUntil([] { return gridLastNames().size() == 3; }, 5000)) << boxText().toStdString();
    EXPECT_EQ(focusName(), "txtFirstName");
    shoot("contacts");
    // Stored the moment it was added.
    EXPECT_EQ(storedContacts("8000002"),
              QStringList({"Zhao/G/Signs the property programme", "Chen/I/Renewals and claims", "Lin/D/Fleet safety"}));

    // The first one changed: clicked, its comment typed over, Modify.
    x.click(cellAt("frmContact", "grdContact", 0, "Last Name"));
    ASSERT_TRUE(waitUntil([] { return shown("frmContact", "txtLastName") == "Zhao"; }, 5000));
    clickOn("frmContact", "txtComments");
    x.key("a", {"Control"});
    x.type("Signs every programme");
    x.key("m", {"Alt"});
    ASSERT_TRUE(waitUntil([] { return shown("frmContact", "txtLastName").isEmpty(); }, 5000)) << boxText().toStdString();
    EXPECT_EQ(storedContacts("8000002").value(0), "Zhao/G/Signs every programme");
    x.key("o", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();

    // The second address, in Hong Kong, moved to Guangzhou: the lists of the home country.
    clickOn("frmThClientInfo", "cmdAddress2");
    ASSERT_TRUE(waitForWindow("frmThClientAddress2")) << activeWindow().toStdString();
    EXPECT_EQ(shown("frmThClientAddress2", "txtCity"), "Hong Kong");
    pick("frmThClientAddress2", "cmbCountry", "China");
    EXPECT_EQ(shown("frmThClientAddress2", "txtAddress1"), "");
    EXPECT_EQ(shown("frmThClientAddress2", "txtStreet2"), "20");
    clickOn("frmThClientAddress2", "txtAddress1");
    x.type("Tianhe Road");
    pick("frmThClientAddress2", "cmbProvince", "Guangdong");
    pick("frmThClientAddress2", "cmbCity", "Guangzhou");
    pick("frmThClientAddress2", "cmbDistrict", "Tianhe");
    // Its one postal code is taken by itself; the list opened shows it.
    pick("frmThClientAddress2", "cmbZip", "510620");
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QComboBox*>(control("frmThClientAddress2", "cmbZip"))->currentText(); }),
              "510620");
    shoot("address2");
    clickOn("frmThClientAddress2", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // Kept with the client until its OK.
    const QString address2 = "SELECT a.street_no, a.address_line1, a.city, a.district, a.district_cd, a.province, "
                             "a.province_cd, a.postal_cd, a.country FROM taddrs a JOIN tclient c "
                             "ON a.address_id = c.address2_id WHERE c.client_no = '8000002'";
    EXPECT_EQ(server->sql("KORU", address2).rows.value(0).value(2).toString().trimmed(), "Hong Kong");
    clickOn("frmThClientInfo", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    QStringList saved;
    for (const QVariant& v : server->sql("KORU", address2).rows.value(0)) saved << v.toString().trimmed();
    EXPECT_EQ(saved, QStringList({"20", "Tianhe Road", "Guangzhou", "Tianhe", "06", "Guangdong", "44", "510620", "China"}));
}

// The demo individual has no contact list: a contact added waits with the client; a save that
// lost the server writes nothing, and the next OK writes the client with its new list.
TEST_F(ClientContactsScenario, AContactOfAClientWithoutAListIsSavedWithTheClient) {
    ASSERT_NO_FATAL_FAILURE(openContactsOf("Wang", "8000001"));
    EXPECT_EQ(shown("frmContact", "txtName"), "Li J Wang");
    ASSERT_NO_FATAL_FAILURE(typeContact("Yan", "Guo", "Mrs"));
    clickOn("frmContact", "optGender_1");
    clickOn("frmContact", "cmdAdd");
    ASSERT_TRUE(waitUntil([] { return gridLastNames() == QStringList({"Guo"}); }, 5000)) << boxText().toStdString();
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tcontact WHERE owner_kind_cd = 'C'"), 2) << "only the demo organisation's";
    // Left with an entry still typed: asked, and kept on No.
    clickOn("frmContact", "txtFirstName");
    x.type("Bo");
    clickOn("frmContact", "cmdOK");
    EXPECT_FALSE(answerBox("n").isEmpty());
    ASSERT_TRUE(waitForWindow("frmContact"));
    clickOn("frmContact", "txtFirstName");
    x.key("a", {"Control"});
    x.key("BackSpace");
    clickOn("frmContact", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();

    engine::injectFault(server->place(), engine::Fault::DropConnection);
    clickOn("frmThClientInfo", "cmdOK");
    const QString said = answerBox();
    EXPECT_TRUE(said.contains("The connection to the server was lost")) << said.toStdString();
    ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT contact_id FROM tclient WHERE client_no = '8000001'").toInt(), 0);

    // Still there when the contacts are looked at again.
    clickOn("frmThClientInfo", "cmdContact");
    ASSERT_TRUE(waitForWindow("frmContact")) << activeWindow().toStdString();
    EXPECT_EQ(gridLastNames(), QStringList({"Guo"}));
    clickOn("frmContact", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString();

    clickOn("frmThClientInfo", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(storedContacts("8000001"), QStringList({"Guo/S/"}));
    EXPECT_EQ(sqlValue("SELECT gender_cd FROM tcontact k JOIN tclient c ON c.contact_id = k.contact_id "
                       "WHERE c.client_no = '8000001'").toInt(), 1);
}

}  // namespace
}  // namespace koru::test
