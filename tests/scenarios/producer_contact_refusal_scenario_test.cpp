// A contact another user deleted while the clerk had it open: its change and its delete are
// refused with the server's own message, the clerk's typing stays in the fields, and the store
// neither gets the contact back nor loses anything else.
#include "tests/scenarios/scenario_fixture.h"

#include <QLineEdit>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class ProducerContactRefusalScenario : public ScenarioTest {
protected:
    static QString field(const char* name) {
        return Look<QString>([=] {
            auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("frmProducerContact"), QString::fromLatin1(name)));
            return e ? e->text() : QString();
        });
    }
    static QString lastNameAt(int row) {
        return Look<QString>([=] {
            auto* t = qobject_cast<QTableWidget*>(control(QStringLiteral("frmProducerContact"), QStringLiteral("grdContact")));
            const QTableWidgetItem* item = t ? t->item(row, 2) : nullptr;
            return item ? item->text() : QString();
        });
    }
};

TEST_F(ProducerContactRefusalScenario, AContactDeletedMeanwhileIsNeitherChangedNorDeletedUnseen) {
    // The broker opened for change from the producer search, then its contacts.
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    OnScreen([] { control("frmMain", "cmdProducer")->setEnabled(true); });
    clickOn("frmMain", "cmdProducer");
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
    clickOn("frmProducerSearchA", "txtLName");
    x.type("Eastern");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] {
        return Look<QString>([] {
                   auto* e = qobject_cast<QLineEdit*>(control("frmProducerSearchA", "txtProdCd"));
                   return e ? e->text() : QString();
               }) == "BRK001";
    })) << boxText().toStdString();
    clickOn("frmProducerSearchA", "cmdSelect");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    clickOn("frmProducerDetailA", "cmdContacts");
    ASSERT_TRUE(waitForWindow("frmProducerContact")) << activeWindow().toStdString() << boxText().toStdString();

    x.click(cellAt("frmProducerContact", "grdContact", 1, "Last Name"));
    ASSERT_TRUE(waitUntil([] { return field("txtLastName") == "Chen"; }));
    // Meanwhile another user deletes the accountant with its numbers.
    sqlValue("DELETE FROM tcontact WHERE owner_cd = 'BRK001' AND row_no = 2");
    sqlValue("DELETE FROM tcontphn WHERE phone_key = 186");

    clickInto("frmProducerContact", "txtComments");
    x.key("End");
    x.type(" left in March");
    clickOn("frmProducerContact", "cmdModify");
    EXPECT_EQ(answerBox().trimmed(),
              "21370: Contact 2 of contact list 86 is not stored: another user may have deleted it.");
    EXPECT_EQ(answerBox(), "The contact could not be saved.");
    ASSERT_TRUE(waitForWindow("frmProducerContact")) << activeWindow().toStdString();
    EXPECT_EQ(field("txtComments"), "Accounts left in March");
    EXPECT_EQ(field("txtLastName"), "Chen");
    shoot("change-refused");
    EXPECT_EQ(sqlCount("SELECT count(*) FROM tcontact WHERE owner_cd = 'BRK001'"), 1);
    EXPECT_EQ(sqlCount("SELECT count(*) FROM tcontphn WHERE phone_key = 186"), 0);

    // The delete is refused too: the row stays on the screen, the nominee stays in the store.
    x.click(cellAt("frmProducerContact", "grdContact", 1, "Last Name"));
    ASSERT_TRUE(waitUntil([] { return field("txtLastName") == "Chen"; }));
    clickOn("frmProducerContact", "cmdDelete");
    EXPECT_EQ(answerBox("y"), "Mr Hua Q Chen\nDo you want to delete this contact?");
    EXPECT_EQ(answerBox().trimmed(),
              "21370: Contact 2 of contact list 86 is not stored: another user may have deleted it.");
    EXPECT_EQ(answerBox(), "The contact could not be deleted.");
    ASSERT_TRUE(waitForWindow("frmProducerContact")) << activeWindow().toStdString();
    EXPECT_EQ(lastNameAt(1), "Chen");
    EXPECT_EQ(sqlCount("SELECT count(*) FROM tcontact WHERE owner_cd = 'BRK001' AND row_no = 1 "
                       "AND position_cd = 'G'"),
              1);
    EXPECT_EQ(sqlCount("SELECT count(*) FROM tcontphn WHERE phone_key = 86"), 1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
