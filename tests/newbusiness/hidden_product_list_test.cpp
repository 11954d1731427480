// The rights group's hidden product list: its entries as the server gives the products, the
// message and unload when there are none, and the copies other screens take of it.
#include "common/globals.h"
#include "common/services/product_list.h"
#include "common/text/messages.h"
#include "newbusiness/frmProductList.h"
#include "newbusiness/newbusiness_screens.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "tests/support/fixtures.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>

namespace koru::test {
namespace {

// Rows must be in place before load() runs, since the screen fills its list at that point. The
// CHN001 and CLERK literals in product() have to match the two globals set in SetUp.
class HiddenProductListTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        registerNewBusinessScreens();
        auto texts = testMessages();
        // A recognisable text for number 153 lets the empty-list test tell from the box alone
        // which message was shown.
        texts.push_back({153, "<153>"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrGroupID = "CLERK";
        server->sql("UPDATE tuserid SET user_group_cd = 'CLERK' WHERE userid_cd = ?", {server->user()});
    }
    void TearDown() override {
        // A test that found products leaves its list loaded; unloading it here keeps it from
        // reaching the next test. The empty case has nothing left to unload.
        if (QWidget* list = forms::loadedScreen("frmProductList")) forms::Unload(list);
        SessionTest::TearDown();
    }
    // Two rows are needed: the product itself, and the link that gives it to the group.
    void product(const QString& code, const QString& name) {
        server->sql("INSERT INTO tproduct (ref_group_cd, product_cd, product_nm) VALUES ('CHN001', ?, ?)", {code, name});
        server->sql("INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'CLERK', ?)", {code});
    }
    static QListWidget* load() {
        auto* screen = new frmProductList;
        screen->LoadGroupProductList();
        return HiddenProductList();
    }
    static QStringList entries(QWidget* list) {
        QStringList out;
        for (int i = 0; i < forms::ListCount(list); ++i) out << forms::List(list, i);
        return out;
    }
};

TEST_F(HiddenProductListTest, EntriesAreNameInSixtyABlankAndTheCode) {
    product("LIA01", "  Public Liability ");
    // The longest name the product table holds: the code still starts at character 62.
    product("ZZZ01", QString(60, u'N'));
    QListWidget* list = load();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->window()->isHidden());
    EXPECT_EQ(list->window()->windowTitle(), "Product List");
    ASSERT_EQ(list->count(), 2);
    // The blanks around the name are trimmed before padding: 16 characters plus 44 blanks make 60,
    // then the separating blank, then the code.
    EXPECT_EQ(list->item(0)->text(), QString("Public Liability").leftJustified(60) + " LIA01");
    EXPECT_EQ(list->item(1)->text(), QString(60, u'N') + " ZZZ01");
    // Padding alone would leave 61 characters and push the code to 63, so an overlong name has to
    // be cut.
    EXPECT_EQ(ProductListEntry(QString(61, u'N'), "C"), QString(60, u'N') + " C");
    EXPECT_TRUE(boxes->boxes().isEmpty());

    // Copies: all entries replace what a target held; the selected ones only (none: nothing).
    QComboBox target;
    forms::AddItem(&target, "old");
    CopyProductList(&target);
    EXPECT_EQ(entries(&target), (QStringList{list->item(0)->text(), list->item(1)->text()}));
    // Nothing is selected yet, so this also proves that the two entries from the previous copy are
    // cleared.
    fill_product_list(&target);
    EXPECT_TRUE(entries(&target).isEmpty());
    list->item(1)->setSelected(true);
    fill_product_list(&target);
    EXPECT_EQ(entries(&target), QStringList{list->item(1)->text()});

    // Loaded again, the list holds the products once.
    qobject_cast<frmProductList*>(list->window())->LoadGroupProductList();
    // Two, not four: a reload replaces the entries rather than appending to them.
    EXPECT_EQ(HiddenProductList()->count(), 2);
}

TEST_F(HiddenProductListTest, NoProductTellsTheUserAndUnloadsTheList) {
    QPointer<QListWidget> list = load();
    EXPECT_EQ(boxes->texts(), QStringList{"<153>"});
    // No event loop runs here, so pending deferred deletions are delivered by hand before checking
    // that the screen is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(forms::loadedScreen("frmProductList"));
    EXPECT_FALSE(HiddenProductList());
    QComboBox target;
    forms::AddItem(&target, "old");
    // Even without a list to copy from, the target must lose its old entry.
    CopyProductList(&target);
    EXPECT_TRUE(entries(&target).isEmpty());
}

}  // namespace
}  // namespace koru::test
