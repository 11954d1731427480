// The Malaysia layout's client screens in the client slot, as an office of that layout would
// bind them: a new individual typed in with a West address picked through the state, postal code,
// city and district lists, its second address the same as the mailing one, saved; opened again,
// both addresses show their territory.
#include "clients/frmMlClientInfo.h"
#include "clients/frmThClientInfo.h"
#include "platform/forms/registry.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>

namespace koru::test {
namespace KORU_FILE_NS {

// Swaps the screen behind the program's client slot, then creates a client through the ordinary
// menu path and checks it on screen, in the store and on screen again. The swap is a registration
// that outlasts the test, so the teardown has to undo it.
class MlClientScenario : public ScenarioTest {
protected:
    // Googletest runs this even when an ASSERT has ended the test early, so tests that follow in
    // the same process find the usual screen in the slot again.
    void TearDown() override {
        OnScreen([] { forms::registerScreen(QStringLiteral("frmThClientInfo"), [] { return new frmThClientInfo; }); });
        ScenarioTest::TearDown();
    }
    // The client slot takes this layout's screen from now on.
    static void bindMalaysiaLayout() {
        // The slot keeps its name and only the factory changes. Code that asks for frmThClientInfo
        // now gets a frmMlClientInfo, which is the window name the test waits for.
        OnScreen([] { forms::registerScreen(QStringLiteral("frmThClientInfo"), [] { return new frmMlClientInfo; }); });
    }
    // QAbstractButton covers check boxes and radio buttons alike. A control that is missing or is
    // no button reads as not checked.
    static bool checked(const char* screen, const char* option) {
        return Look<bool>([=] {
            auto* b = qobject_cast<QAbstractButton*>(control(screen, option));
            return b && b->isChecked();
        });
    }
    // A combo box gives its current entry; other widgets give their "text" property, which for a
    // button is its caption. A missing control reads as empty.
    static QString shown(const char* screen, const char* box) {
        return Look<QString>([=] {
            QWidget* w = control(screen, box);
            if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText();
            return w ? w->property("text").toString() : QString();
        });
    }
};

TEST_F(MlClientScenario, ANewIndividualWithAWestAddressAndItsSecondAddressTheSame) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    // Must come before the client screen is first opened, or the slot would still build the other
    // layout.
    bindMalaysiaLayout();
    clickOn("frmMain", "cmdClientGrp");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString();

    // Searched first, on clients and then prospects, then created as an individual.
    ASSERT_NO_FATAL_FAILURE(searchThenCreate("Tan Ah Kow"));
    clickOn("frmLinkType", "optIndividual", QPoint(8, 8));
    x.key("o", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmMlClientInfo")) << activeWindow().toStdString();
    EXPECT_EQ(shown("frmMlClientInfo", "cmdAddress2"), "IC Address") << "an individual's second address";
    ASSERT_NO_FATAL_FAILURE(clickInto("frmMlClientInfo", "txtName"));
    x.type("Tan Ah Kow");
    shoot("new-individual");

    ASSERT_NO_FATAL_FAILURE(clickInto("frmMlClientInfo", "txtAddress1"));
    x.type("8 Chunxi Road");
    ASSERT_NO_FATAL_FAILURE(pick("frmMlClientInfo", "cmbState", "Sichuan"));
    // Checked before a postal code is picked, so the state alone must have set the territory.
    EXPECT_TRUE(checked("frmMlClientInfo", "chkWestMalaysia")) << "the state's territory";
    // The keys typed here and below are only beginnings: 610 ends as 610021, Ch as Chengdu and Ji
    // as Jinjiang in the saved row.
    ASSERT_NO_FATAL_FAILURE(pickByKeys("frmMlClientInfo", "cmbPostalCd", "610"));
    ASSERT_NO_FATAL_FAILURE(pickByKeys("frmMlClientInfo", "cmbCity", "Ch"));
    ASSERT_NO_FATAL_FAILURE(pickByKeys("frmMlClientInfo", "cmbDistrict", "Ji"));
    EXPECT_EQ(shown("frmMlClientInfo", "cmbDistrict"), "Jinjiang");
    // The demo agent, by its code.
    ASSERT_NO_FATAL_FAILURE(clickInto("frmMlClientInfo", "txtPCode_0"));
    x.type("1");
    // Leaving the box is what brings up the agent's name, so it is awaited after the Tab.
    x.key("Tab");
    EXPECT_TRUE(waitUntil([] { return shown("frmMlClientInfo", "txtPName_0") == "Zhang"; }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickInto("frmMlClientInfo", "txtWorkPhone"));
    x.type("028-8666-1234");
    shoot("west-address");

    // The second address: the same as the mailing one.
    clickOn("frmMlClientInfo", "cmdAddress2");
    ASSERT_TRUE(waitForWindow("frmMlClientAddress2")) << activeWindow().toStdString();
    clickOn("frmMlClientAddress2", "chkSameAs", QPoint(6, 8));
    // Nothing is typed on this screen; the street line has to arrive from the client screen by the
    // tick alone.
    EXPECT_TRUE(waitUntil([] { return shown("frmMlClientAddress2", "txtAddress21") == "8 Chunxi Road"; }, 5000));
    EXPECT_TRUE(checked("frmMlClientAddress2", "chkWestMalaysia"));
    shoot("same-as-mailing");
    clickToLeave("frmMlClientAddress2", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmMlClientInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();

    clickToLeave("frmMlClientInfo", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // The test does not know the new number beforehand, so it finds it by name. The queries below
    // depend on it, hence the stop if it is empty.
    const QString clientNo = sqlValue("SELECT client_no FROM tclient WHERE last_name = 'Tan Ah Kow'").trimmed();
    ASSERT_FALSE(clientNo.isEmpty());
    EXPECT_EQ(sqlValue("SELECT client_type_cd || '/' || tax_exempt_fg FROM tclient WHERE client_no = '" + clientNo + "'").trimmed(), "02/Y");
    EXPECT_EQ(sqlValue("SELECT prod1_cd FROM tclient WHERE client_no = '" + clientNo + "'").trimmed(), "1");
    // Both joins are inner ones, so the single row expected below appears only if the mailing
    // address and the second address were both saved and linked to the client.
    const auto addresses = server->sql("KORU", "SELECT a.province_cd, a.postal_cd, a.city, a.district, a.region_cd, "
                                               "b.address_line1, b.province_cd, b.region_cd FROM tclient c "
                                               "JOIN taddrs a ON a.address_id = c.address_id "
                                               "JOIN taddrs b ON b.address_id = c.address2_id WHERE c.client_no = '" +
                                                   clientNo + "'");
    ASSERT_EQ(addresses.rows.size(), 1);
    QStringList row;
    for (const QVariant& v : addresses.rows[0]) row << v.toString().trimmed();
    // The first five values belong to the mailing address, the last three to the second. Sichuan
    // is stored as 51 and the West territory as W, the same in both.
    EXPECT_EQ(row, (QStringList{"51", "610021", "Chengdu", "Jinjiang", "W", "8 Chunxi Road", "51", "W"}));

    // Opened again from the search: both territories as saved.
    ASSERT_NO_FATAL_FAILURE(openClient("Tan Ah Kow", "frmMlClientInfo"));
    // The number on the reopened screen proves that this is the client just saved and not another
    // blank form.
    EXPECT_EQ(shown("frmMlClientInfo", "txtClientID"), clientNo);
    EXPECT_EQ(shown("frmMlClientInfo", "cmbState"), "Sichuan");
    EXPECT_TRUE(checked("frmMlClientInfo", "chkWestMalaysia"));
    clickOn("frmMlClientInfo", "cmdAddress2");
    ASSERT_TRUE(waitForWindow("frmMlClientAddress2")) << activeWindow().toStdString();
    EXPECT_EQ(shown("frmMlClientAddress2", "txtAddress21"), "8 Chunxi Road");
    EXPECT_TRUE(checked("frmMlClientAddress2", "chkWestMalaysia"));
    shoot("reopened-address-two");
    // Leaves the second address without OK, and the client screen must come back to the front.
    x.key("Escape");
    ASSERT_TRUE(waitForWindow("frmMlClientInfo")) << activeWindow().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
