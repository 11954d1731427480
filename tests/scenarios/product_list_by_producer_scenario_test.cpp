// The general information's product list for the producer chosen on it: a user whose rights group
// does not hold ProducerProductLink is offered only the products the producer has a rate for, and
// nothing for a producer without one; a user whose group holds it is offered every product.
#include "tests/scenarios/road_fixture.h"

#include <QApplication>
#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

class ProductListByProducerScenario : public RoadScenario {
protected:
    // New business for producer 1, typed in the producer box, and the product list opened on
    // the product tab: the codes it offers.
    QStringList offeredToProducerOne() {
        [&] {
            ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
            clickOn("frmMain", "cmdNewBusiness");
            ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
            x.key("u", {"Alt"});  // Producer Information
            clickInto("frmGInfoML", "txtProducerCd");
            x.type("1");
            x.key("Tab");
            ASSERT_TRUE(waitUntil([] { return text("frmGInfoML", "txtProdNo") == "Zhang, Wei"; }, 5000))
                << boxText().toStdString();
            x.key("t", {"Alt"});  // the product tab
            ASSERT_TRUE(waitUntil([] { return control("frmGInfoML", "cmbProdList")->isVisible(); }));
            clickOn("frmGInfoML", "cmbProdList");
            // An empty list opens no list of its own.
            waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 2000);
            shoot("product-list");
            x.key("Escape");
            ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
        }();
        return Look<QStringList>([] {
            QStringList codes;
            auto* list = qobject_cast<QComboBox*>(control("frmGInfoML", "cmbProdList"));
            for (int i = 0; list && i < list->count(); ++i) codes << list->itemText(i).section(u'\t', 2, 2).trimmed();
            return codes;
        });
    }
    // The user's group keeps its other items; without DBA it administers nothing (an
    // administrator holds every right).
    void withoutTheLinkRight() {
        sqlValue("DELETE FROM taccess WHERE group_id = 'DEMO' AND item_name IN ('ProducerProductLink', 'DBA')");
    }
};

TEST_F(ProductListByProducerScenario, WithoutTheRightOnlyTheProducersProductsAreOffered) {
    withoutTheLinkRight();
    EXPECT_EQ(offeredToProducerOne(), (QStringList{"PRP01", "LIA01"}));
}

TEST_F(ProductListByProducerScenario, WithoutTheRightAProducerWithoutRatesIsOfferedNoProduct) {
    withoutTheLinkRight();
    sqlValue("DELETE FROM tprodcom WHERE producer_cd = '1'");
    EXPECT_TRUE(offeredToProducerOne().isEmpty());
}

// The group's products of the date and segment, 0601 among them, which producer 1 has no rate for.
TEST_F(ProductListByProducerScenario, WithTheRightEveryProductIsOffered) {
    sqlValue("DELETE FROM taccess WHERE group_id = 'DEMO' AND item_name = 'DBA'");
    EXPECT_EQ(offeredToProducerOne(), (QStringList{"PRP01", "0601", "LIA01"}));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
