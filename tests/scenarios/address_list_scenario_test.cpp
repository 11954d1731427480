// The typed addresses of a producer being created, as a clerk enters them from the producer's
// detail screen (a stand-in here: that screen opens the list): the address screen opens for the
// new producer, an address is picked by its district with the mailing box ticked and saved, and
// the rows reach the database with the producer's insert.
#include "common/globals.h"
#include "producers/typed_address_list.h"
#include "tests/scenarios/scenario_fixture.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace koru::test {
namespace {

// The producer detail screen's side: a producer being created, or a stored one opened.
struct StandInProducer : AddressListOwner {
    QString code, last = "Chen";
    qint32 number = 0;
    qint16 mode = 1;
    QString ProducerCode() override { return code; }
    QString FirstName() override { return "Mei"; }
    QString LastName() override { return last; }
    qint32 ProducerNo() override { return number; }
    qint16 EditMode() override { return mode; }
};

class AddressListScenario : public ScenarioTest {
protected:
    void TearDown() override {
        OnScreen([] {
            setAddressListOwner(nullptr);
            ADDRESS::ResetAddressList();
        });
        ScenarioTest::TearDown();
    }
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
    // The detail screen's Address command for the producer in hand.
    void openAddresses() {
        OnScreen([this] {
            setAddressListOwner(&producer);
            gstrAppMode = "PS";
            QTimer::singleShot(0, qApp, [this] {
                ADDRESS::ShowAddressList(gstrRefGroupCd, "P", producer.number, "Mei Chen");
            });
        });
        ASSERT_TRUE(waitForWindow("frmAddressA")) << activeWindow().toStdString();
    }
    StandInProducer producer;
};

TEST_F(AddressListScenario, NewProducersAddressPickedByDistrictIsStoredWithTheProducer) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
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
    // Nothing is stored before the producer is.
    EXPECT_EQ(sqlCount("select count(*) from taddr where address_line_1 = '8 Jianguo Road'"), 0);

    clickOn("frmAddressA", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmAddressA") == nullptr; }, 5000)) << boxText().toStdString();
    EXPECT_EQ(Look<int>([] { return ADDRESS::AddressCount(); }), 1);

    // The producer's insert: the new producer's number, then its addresses in its transaction.
    server->sql("KORU", "insert into tproducer (ref_group_cd, producer_cd, first_name, last_name, producer_no, "
                        "ind_org_ind) values ('CHN001', 'P770', 'Mei', 'Chen', 770, 'I')");
    EXPECT_TRUE(Look<bool>([] {
        ADDRESS::SetAddressOwnerNo(770);
        return ADDRESS::SaveAddressList();
    }));
    EXPECT_EQ(sqlCount("select count(*) from taddr where owner_no = 770 and address_seq_no = 1 and "
                       "address_line_1 = '8 Jianguo Road' and district_cd = '110105' and district_nm = 'Chaoyang' "
                       "and province_cd = '11' and postal_cd = '100020' and mail_fg = 'Y'"),
              1);
}

TEST_F(AddressListScenario, StoredAgentsForeignAddressShowsInTheForeignLayout) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    producer.code = "1";
    producer.number = 1;
    producer.last = "Zhang";
    producer.mode = 2;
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
    EXPECT_EQ(sqlCount("select count(*) from taddr where owner_no = 1"), 2);
}

}  // namespace
}  // namespace koru::test
