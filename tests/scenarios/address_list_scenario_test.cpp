// The typed addresses of a producer as a clerk keeps them from the producer's detail screen: the
// address screen opened by its Address command for a producer being created, an address picked by
// its district with the mailing box ticked and saved, and the rows reaching the database with the
// producer's save; and a stored agent's addresses, one of them abroad.
#include "tests/scenarios/scenario_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class AddressListScenario : public ScenarioTest {
protected:
    static QString text(const char* name) {
        return Look<QString>([=] { return control("frmAddressA", name)->property("text").toString(); });
    }
    static QStringList lines() {
        return Look<QStringList>([] {
            QStringList out;
            auto* list = qobject_cast<QListWidget*>(control("frmAddressA", "lstAddress"));
            for (int i = 0; list && i < list->count(); ++i) out << list->item(i)->text();
            return out;
        });
    }
    // Producer maintenance from the main menu.
    void openProducerSearch() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        // No rights item enables the Producer command, so the office's set-up is stood in for here.
        OnScreen([] { control("frmMain", "cmdProducer")->setEnabled(true); });
        clickOn("frmMain", "cmdProducer");
        ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString();
    }
    // The detail screen's Address command.
    void openAddresses() {
        x.key("a", {"Alt"});
        ASSERT_TRUE(waitForWindow("frmAddressA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
};

TEST_F(AddressListScenario, NewProducersAddressPickedByDistrictIsStoredWithTheProducer) {
    ASSERT_NO_FATAL_FAILURE(openProducerSearch());
    clickOn("frmProducerSearchA", "txtLName");
    x.type("Chen");
    clickOn("frmProducerSearchA", "cmdCreate");
    ASSERT_TRUE(waitForWindow("frmProdType")) << activeWindow().toStdString();
    clickOn("frmProdType", "optIndividual");
    clickOn("frmProdType", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(clickInto("frmProducerDetailA", "txtPFName"));
    x.type("Mei");
    pick("frmProducerDetailA", "cmbCategory", "Agency");
    pick("frmProducerDetailA", "cmbStatus", "Active");
    pick("frmProducerDetailA", "cmbPBranch", "Beijing");
    pick("frmProducerDetailA", "cmbProducerType", "Agent");

    ASSERT_NO_FATAL_FAILURE(openAddresses());
    EXPECT_EQ(Look<QString>([] { return screen("frmAddressA")->windowTitle(); }), "Address (Chen)");
    EXPECT_EQ(lines(), QStringList{"<New Address>"});

    clickOn("frmAddressA", "txtAddress_1");
    x.type("8 Jianguo Road");
    ASSERT_NO_FATAL_FAILURE(pick("frmAddressA", "cmbDistrict", "Chaoyang"));
    ASSERT_TRUE(waitUntil([] { return text("txtForeignProvince") == "Beijing"; }, 5000));
    // The district's city, chosen and locked.
    EXPECT_EQ(Look<QString>([] {
                  auto* city = qobject_cast<QComboBox*>(control("frmAddressA", "cmbCity"));
                  return city->currentText().left(90).trimmed() + (city->isEnabled() ? "" : " (locked)");
              }),
              "Beijing (locked)");
    clickOn("frmAddressA", "txtForeignPostalCode");
    x.type("100020");
    clickOn("frmAddressA", "chkMailTo");
    ASSERT_TRUE(waitUntil(
        [] { return qobject_cast<QCheckBox*>(control("frmAddressA", "chkMailTo"))->isChecked(); }, 5000));
    shoot("entered");
    x.key("s", {"Alt"});
    ASSERT_TRUE(waitUntil([] { return lines() == QStringList{"8 Jianguo Road, Beijing"}; }, 5000))
        << boxText().toStdString();
    shoot("saved");
    clickToLeave("frmAddressA", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    // Nothing is stored before the producer is.
    EXPECT_EQ(sqlCount("select count(*) from taddr where address_line_1 = '8 Jianguo Road'"), 0);

    // The producer's save: the new producer's number, then its addresses in its transaction.
    clickOn("frmProducerDetailA", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmProducerSearchA")) << activeWindow().toStdString() << boxText().toStdString();
    const QString number =
        sqlValue("select producer_no from tproducer where first_name = 'Mei' and last_name = 'Chen'").trimmed();
    ASSERT_FALSE(number.isEmpty());
    EXPECT_EQ(sqlCount("select count(*) from taddr where owner_no = " + number +
                       " and address_seq_no = 1 and address_line_1 = '8 Jianguo Road' and district_cd = '110105' "
                       "and district_nm = 'Chaoyang' and province_cd = '11' and postal_cd = '100020' and mail_fg = 'Y'"),
              1);
}

TEST_F(AddressListScenario, StoredAgentsForeignAddressShowsInTheForeignLayout) {
    ASSERT_NO_FATAL_FAILURE(openProducerSearch());
    // Opened for change: found by its name, then Select.
    clickOn("frmProducerSearchA", "txtLName");
    x.type("Zhang");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] {
        return control("frmProducerSearchA", "txtProdCd")->property("text").toString() == "1";
    })) << boxText().toStdString();
    clickOn("frmProducerSearchA", "cmdSelect");
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(openAddresses());
    EXPECT_EQ(lines(), (QStringList{"12 Jianguo Road, Beijing", "20 Queen's Road Central, Hong Kong"}));
    EXPECT_EQ(text("txtForeignProvince"), "Beijing");

    x.click(Look<QPoint>([] {
        auto* list = qobject_cast<QListWidget*>(control("frmAddressA", "lstAddress"));
        return list->viewport()->mapToGlobal(list->visualItemRect(list->item(1)).center());
    }));
    ASSERT_TRUE(waitUntil([] { return text("txtForeignCity") == "Hong Kong"; }, 5000)) << boxText().toStdString();
    EXPECT_TRUE(Look<bool>([] { return control("frmAddressA", "txtForeignCity")->isVisible(); }));
    EXPECT_FALSE(Look<bool>([] { return control("frmAddressA", "cmbDistrict")->isVisible(); }));
    EXPECT_EQ(text("txtForeignDistrict"), "Central");
    EXPECT_EQ(text("txtForeignProvince"), "Hong Kong Island");
    shoot("foreign");

    // Escape is Cancel: producer maintenance asks nothing, the stored list stays as it was.
    x.key("Escape");
    ASSERT_TRUE(waitUntil([] { return screen("frmAddressA") == nullptr; }, 5000)) << boxText().toStdString();
    ASSERT_TRUE(waitForWindow("frmProducerDetailA")) << activeWindow().toStdString() << boxText().toStdString();
    EXPECT_EQ(sqlCount("select count(*) from taddr where owner_no = 1"), 2);
}

}  // namespace
}  // namespace koru::test
