// The client information screen on the real engine, shown modally as the client search shows it:
// the user opens a demo client for change, picks another country, edits its CRM details, cancels
// both screens, and nothing has changed; the address boxes cascade down to the postal code.
#include "clients/ClientAddrGrid_cr.h"
#include "clients/client_addresses.h"
#include "clients/client_load.h"
#include "clients/client_screen.h"
#include "clients/frmCHNCRMDetails.h"
#include "clients/frmThClientInfo.h"
#include "common/db/svcquery.h"
#include "common/services/codelists.h"
#include "common/services/countryclient.h"
#include "common/services/addresslists.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "tests/clients/client_info_fixture.h"
#include "tests/support/gui_actions.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace koru::test {
namespace KORU_FILE_NS {

class ClientInfoGui : public ClientInfoSession {
protected:
    void SetUp() override {
        ClientInfoSession::SetUp();
        forms::setModalHandler({});  // real modal shows
        loadDemoRows("office.sql", {"tlanguage"});
        loadDemoRows("clients.sql");
        // Whatever goes wrong, no dialog is left waiting for a user.
        QTimer::singleShot(30000, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        });
    }
    static QVector<QStringList> clientRow() {
        QVector<QStringList> rows;
        ReadCommandRows("select * from tclient where ref_group_cd = 'CHN001' and client_no = '8000002'", &rows);
        return rows;
    }
};

TEST_F(ClientInfoGui, ChangingADemoClientsCRMAndCancellingLeavesItUnchanged) {
    const auto stored = clientRow();
    ASSERT_EQ(stored.size(), 1);
    gstrSelProducerCd = "8000002";
    ASSERT_TRUE(LoadClientRecord());
    giClientMode = 2;
    gbFromClientSearch = true;
    // The search the client was taken from stays open behind the screen.
    gfrmClientSearch.set("frmClientLookA");
    std::unique_ptr<QWidget> search(forms::createScreen("frmClientLookA"));
    search->show();
    const ClientRecord loaded = gClientRecord;

    bool crmEdited = false, infoCancelled = false;
    ClientRecord afterCRM;
    QTimer::singleShot(0, [&] {
        auto* info = qobject_cast<frmThClientInfo*>(gfrmClientInfo.data());
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(info));
        EXPECT_EQ(info->txtLastName->text(), "Great Wall Logistics Ltd");
        EXPECT_TRUE(forms::Locked(info->txtLastName)) << "an organisation's name changes only by the name edit";
        EXPECT_TRUE(info->cmdChangeName->isEnabled());
        // Another country chosen and the box left: the foreign layout, the address parts blanked.
        info->txtAddress1->setText("1 Jianguomenwai Avenue");
        info->cmbCountry->setFocus();
        forms::setListIndex(info->cmbCountry, FindListIndexByPaddedCode(info->cmbCountry, "HK", 44));
        EXPECT_FALSE(info->cmbCity->isHidden()) << "choosing alone changes nothing";
        info->txtWorkPhone->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(info->cmbCity->isHidden());
        EXPECT_FALSE(info->txtCity->isHidden());
        EXPECT_EQ(info->txtAddress1->text(), "");
        QTimer::singleShot(0, [&] {
            auto* crm = qobject_cast<frmCHNCRMDetails*>(forms::loadedScreen("frmCHNCRMDetails"));
            ASSERT_NE(crm, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(crm));
            EXPECT_TRUE(crm->fraOrgCRM->isEnabled());
            EXPECT_FALSE(crm->fraIndvCRM->isEnabled());
            crm->txtCustomerLevel->setFocus();
            QTest::keyClicks(crm->txtCustomerLevel, "Platinum");
            QTest::keyClicks(crm->txtWebsite, "changed.example.com");
            EXPECT_EQ(crm->txtCustomerLevel->text(), "Platinum");
            boxes->queueAnswer(forms::vbYes);
            QTest::mouseClick(crm->cmdCancel, Qt::LeftButton);
            crmEdited = true;
        });
        QTest::mouseClick(info->cmdCRM, Qt::LeftButton);  // returns once the CRM screen has closed
        afterCRM = gClientRecord;
        EXPECT_FALSE(info->txtCity->isHidden()) << "back from the CRM screen, still the foreign layout";
        boxes->queueAnswer(forms::vbYes);
        QTest::mouseClick(info->cmdCancel, Qt::LeftButton);
        infoCancelled = true;
    });
    ShowClientInfoForm();
    settle();

    EXPECT_TRUE(crmEdited);
    EXPECT_TRUE(infoCancelled);
    EXPECT_TRUE(afterCRM == loaded) << "Cancel on the CRM screen leaves the record as it was";
    EXPECT_EQ(boxes->texts(), QStringList({"<1752>", "<1752>"}));
    EXPECT_TRUE(gfrmClientInfo.isNull());
    EXPECT_FALSE(forms::isLoaded("frmCHNCRMDetails"));
    EXPECT_TRUE(gClientRecord == ClientRecord{}) << "Cancel empties the client in work";
    EXPECT_EQ(clientRow(), stored) << "nothing reached the database";
}

// The load gives the local layout the home country's provinces; the user picks Guangdong,
// Guangzhou and Tianhe with the mouse, and Tianhe's one postal code is taken.
TEST_F(ClientInfoGui, PickingTheAddressWithTheMouseTakesTheSinglePostalCode) {
    gstrSelProducerCd = "8000002";
    ASSERT_TRUE(LoadClientRecord());
    std::unique_ptr<frmThClientInfo> info = openInfo();
    ASSERT_NE(info, nullptr);
    info->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(info.get()));
    ASSERT_FALSE(info->cmbProvince->isHidden()) << "a client in China: the local layout";
    QStringList provinces;
    for (int i = 0; i < info->cmbProvince->count(); ++i) provinces << info->cmbProvince->itemData(i).toString();
    EXPECT_EQ(provinces, QStringList({"11", "44", "31", "12"}));
    EXPECT_EQ(CascadeCode(info->cmbProvince), "44") << "the lists are left on the last address, the Guangzhou depot";

    for (const auto& [list, code] : {std::pair{info->cmbProvince, "44"}, std::pair{info->cmbCity, "4401"},
                                     std::pair{info->cmbDistrict, "06"}}) {
        SCOPED_TRACE(code);
        const int at = list->findData(QString::fromLatin1(code));
        ASSERT_GE(at, 0);
        ClickListEntry(list, at);
        EXPECT_EQ(CascadeCode(list), code);
    }
    EXPECT_EQ(info->cmbZip->count(), 1);
    EXPECT_EQ(info->cmbZip->currentText(), "510620");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();

    // Another district of several postal codes waits for the user's pick.
    ClickListEntry(info->cmbDistrict, info->cmbDistrict->findData(QStringLiteral("04")));
    EXPECT_EQ(info->cmbZip->count(), 2);
    EXPECT_EQ(info->cmbZip->currentIndex(), -1);
}

// The lists and boxes under the address grid show the row the user is on, reached with the mouse
// or the arrows; a part typed there for an address abroad goes into its row.
TEST_F(ClientInfoGui, TheListsUnderTheGridFollowTheChosenRow) {
    using namespace ClientAddrGrid_cr;
    gstrSelProducerCd = "8000002";
    ASSERT_TRUE(LoadClientRecord());
    std::unique_ptr<frmThClientInfo> info = openInfo();
    ASSERT_NE(info, nullptr);
    info->show();
    QApplication::setActiveWindow(info.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(info.get()));
    forms::Grid* g = info->grdAddress;
    const auto clickRow = [&](int row) {
        const QModelIndex at = g->model()->index(row - 1, kColLine1 - 1);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
    };
    const auto lists = [&] {
        return QStringList{CascadeCode(info->cmbProvince), CascadeCode(info->cmbCity), CascadeCode(info->cmbDistrict),
                           info->cmbZip->currentText()};
    };
    ASSERT_EQ(g->MaxRows(), 3);
    EXPECT_EQ(lists(), (QStringList{"44", "4401", "06", "510620"})) << "the last row after the load";

    clickRow(2);
    EXPECT_TRUE(info->cmbProvince->isHidden()) << "Hong Kong: the boxes of an address abroad";
    EXPECT_EQ(info->txtCity->text(), "Hong Kong");
    EXPECT_EQ(info->txtDistrict->text(), "Central");
    EXPECT_EQ(lists(), (QStringList{"", "", "", ""})) << "nothing of the Guangzhou row is left in the lists";
    info->txtCity->setFocus();
    info->txtCity->selectAll();
    QTest::keyClicks(info->txtCity, "Kowloon");
    QTest::keyClick(info->txtCity, Qt::Key_Tab);
    EXPECT_EQ(g->TextMatrix(2, kColCity), "Kowloon");
    EXPECT_EQ(gobjClientAddrs().GetAddress(2)->city.str(), "Kowloon");

    g->setFocus();
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->Row(), 3) << "the arrow moves to the next address as a click does";
    EXPECT_FALSE(info->cmbProvince->isHidden());
    EXPECT_EQ(lists(), (QStringList{"44", "4401", "06", "510620"}));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
}

}  // namespace
}  // namespace koru::test
