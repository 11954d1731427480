// A producer's contacts and bio data as a clerk keeps them from the producer detail screen.
#include "tests/scenarios/scenario_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class ProducerContactScenario : public ScenarioTest {
protected:
    static QString boxOf(const char* screenName, const char* name) {
        return Look<QString>([=] {
            auto* e = qobject_cast<QLineEdit*>(control(QString::fromLatin1(screenName), QString::fromLatin1(name)));
            return e ? e->text() : QString();
        });
    }
    static QString cell(const char* screenName, const char* gridName, int row, int col) {
        return Look<QString>([=] {
            auto* t = qobject_cast<QTableWidget*>(control(QString::fromLatin1(screenName), QString::fromLatin1(gridName)));
            const QTableWidgetItem* item = t ? t->item(row, col) : nullptr;
            return item ? item->text() : QString();
        });
    }
    static bool enabled(const char* screenName, const char* name) {
        return Look<bool>([=] {
            QWidget* c = control(QString::fromLatin1(screenName), QString::fromLatin1(name));
            return c && c->isEnabled();
        });
    }
    // The broker opened for change from the producer search.
    void openBrokerForChange() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        OnScreen([] { control("frmMain", "cmdProducer")->setEnabled(true); });
        clickOn("frmMain", "cmdProducer");
        ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
        clickOn("frmProducerSearchA", "txtLName");
        x.type("Eastern");
        x.key("Return");
        ASSERT_TRUE(waitUntil([] { return boxOf("frmProducerSearchA", "txtProdCd") == "BRK001"; }))
            << boxText().toStdString();
        clickOn("frmProducerSearchA", "cmdSelect");
        ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    }
};

TEST_F(ProducerContactScenario, ContactsOfTheBrokerAreListedAndShown) {
    ASSERT_NO_FATAL_FAILURE(openBrokerForChange());
    clickOn("frmProducerDetailA", "cmdContacts");
    ASSERT_TRUE(waitForWindow("frmProducerContact")) << activeWindow().toStdString() << boxText().toStdString();
    EXPECT_EQ(boxOf("frmProducerContact", "txtCode"), "BRK001");
    EXPECT_EQ(boxOf("frmProducerContact", "txtName"), " Eastern Harbour Brokers Ltd");
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 0, 2), "Li Na");
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 0, 3).trimmed(), "General Manager");
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 0, 15), "1");
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 1, 1), "Q");
    EXPECT_EQ(cell("frmProducerContact", "grdContact", 1, 3).trimmed(), "Mr");
    EXPECT_TRUE(enabled("frmProducerContact", "cmdAdd"));
    EXPECT_FALSE(enabled("frmProducerContact", "cmdModify"));

    x.click(cellAt("frmProducerContact", "grdContact", 1, "Last Name"));
    ASSERT_TRUE(waitUntil([] { return boxOf("frmProducerContact", "txtLastName") == "Chen"; }));
    EXPECT_EQ(boxOf("frmProducerContact", "txtFirstName"), "Hua");
    EXPECT_EQ(boxOf("frmProducerContact", "txtWorkPhone"), "021-6321 0186");
    EXPECT_EQ(boxOf("frmProducerContact", "txtWorkFax"), "021-6321 0187");
    EXPECT_TRUE(enabled("frmProducerContact", "cmdModify"));
    EXPECT_TRUE(enabled("frmProducerContact", "cmdDelete"));
    // Up shows the nominee, with its numbers.
    x.key("Up");
    ASSERT_TRUE(waitUntil([] { return boxOf("frmProducerContact", "txtLastName") == "Li Na"; }));
    EXPECT_EQ(boxOf("frmProducerContact", "txtWorkEMail"), "li.na@harbour-brokers.example.com");
    EXPECT_EQ(boxOf("frmProducerContact", "txtHomePhone"), "021-5000 0086");
    shoot("contacts");
    clickOn("frmProducerContact", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
