// A user at the keyboard and mouse on the demo office: a screen waits for a client and gets one
// after a refused pick; from the main menu one client is opened for change and cancelled, and a
// new individual is started through Type. The client information screen is a stand-in.
#include "common/ui/open_screen.h"
#include "producers/producer_context.h"
#include "tests/clients/client_search_fixture.h"

#include <QTimer>

namespace koru::test {
namespace KORU_FILE_NS {

// Stands in for the client information screen: notes the state it opens in, and the user
// cancels it.
class StandInClientScreen : public QDialog {
public:
    StandInClientScreen() {
        setObjectName("frmThClientInfo");
        cmdCancel = new QPushButton("Cancel", this);
        connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    QPushButton* cmdCancel;
    QList<Shown> seen;

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        seen.append({objectName(), giClientMode, gClientRecord});
        QTimer::singleShot(0, this, [this] { QTest::mouseClick(cmdCancel, Qt::LeftButton); });
    }
};

class ClientPickGui : public ClientActionTest {
public:
    void SetUp() override {
        ClientActionTest::SetUp();
        start(allRights() << "CreateClient");
        started = true;
        gstrPolicyIssOffCd = "001";
        gstrSqlTraceFile = "TRACE.DAT";
        BindGenericForms();
        forms::setModalHandler({});  // real modal loops from here on
        gfrmClientInfo = &clientInfo;
    }

    static frmClientLookA* search() { return qobject_cast<frmClientLookA*>(forms::loadedScreen("frmClientLookA")); }
    void clickRow(const QString& clientNo) {
        forms::Grid* g = search()->grdClientResult;
        const int row = int(column(2).indexOf(clientNo));
        ASSERT_GE(row, 0) << clientNo.toStdString();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 2)).center());
    }
    // The name typed over what the box holds, then Enter.
    void searchFor(const QString& name) {
        search()->txtLName->setFocus();
        search()->txtLName->selectAll();
        QTest::keyClicks(search()->txtLName, name);
        QTest::keyClick(search()->txtLName, Qt::Key_Return);
    }

    StandInClientScreen clientInfo;
};

TEST_F(ClientPickGui, AWaitingOpenerGetsTheClientPickedAfterARefusal) {
    sql("UPDATE tclient SET client_status_fg = 'E' WHERE client_no = '8000003'");
    gstrAppMode = "NS";
    // The opener's insured name box holds a client; "W" was typed into it.
    QLineEdit insuredName("Old Client Ltd");
    gstrSearchKey = "W";
    gbClientPickMode = true;
    QWidget* opened = LoadScreen(gfrmClientSearch, "ClientSearch");
    ASSERT_TRUE(opened);
    QStringList during;
    // The user starts once the screen waits for input: the search's activation lets pending
    // events run, and a pick handled then would close it before its modal loop has begun.
    QTimer::singleShot(300, [&] {
        searchFor("Wang");
        screen = search();
        clickRow("8000003");
        QTest::mouseClick(search()->cmdSelect, Qt::LeftButton);
        during = boxes->texts();
        during << (forms::isLoaded(screen) ? "still open" : "closed");
        boxes->clear();
        clickRow("8000001");
        QTest::mouseClick(search()->cmdSelect, Qt::LeftButton);
        // Never leave the opener waiting.
        if (search()) forms::Unload(search());
    });
    forms::ShowModal(opened);
    // The opener takes the client back as the general information does on its activation.
    if (gbReloadClientData && !gClientRecord.ClientId.trimmed().isEmpty())
        insuredName.setText(gClientRecord.LastName.trimmed() + " " + gClientRecord.FirstName.trimmed());

    EXPECT_EQ(during, (QStringList{msg(2667), "still open"}));
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_FALSE(search());
    EXPECT_EQ(gClientRecord.ClientId.trimmed(), "8000001");
    EXPECT_EQ(insuredName.text(), "Wang Li");
    EXPECT_FALSE(gbClientPickMode);
    EXPECT_EQ(gstrSearchKey, "");
    EXPECT_EQ(giClientMode, 1);
}

TEST_F(ClientPickGui, TheMenuSearchChangesOneClientAndStartsANewIndividual) {
    QTest::mouseClick(button("cmdClientGrp"), Qt::LeftButton);
    ASSERT_TRUE(search());
    screen = search();
    searchFor("great");
    clickRow("8000002");
    QTest::mouseClick(search()->cmdOK, Qt::LeftButton);
    ASSERT_EQ(clientInfo.seen.size(), 1);
    EXPECT_EQ(clientInfo.seen[0].clientMode, 2);
    EXPECT_EQ(clientInfo.seen[0].record.ClientId.trimmed(), "8000002");
    EXPECT_FALSE(clientInfo.isVisible());
    ASSERT_TRUE(search());
    EXPECT_TRUE(search()->isVisible());

    // No prospect of that name either: Create may start a new client.
    QTest::mouseClick(search()->optSearch_1, Qt::LeftButton);
    searchFor("Chen");
    EXPECT_EQ(boxes->texts(), QStringList{msg(12025)});
    ASSERT_TRUE(search()->cmdCreate->isEnabled());
    QTest::keyClicks(search()->txtLName, "Chen");
    QTest::mouseClick(search()->cmdCreate, Qt::LeftButton);
    EXPECT_FALSE(forms::isLoaded(screen));
    auto* type = qobject_cast<frmLinkType*>(forms::loadedScreen("frmLinkType"));
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->isVisible());
    choose(type->optIndividual);
    EXPECT_EQ(type->txtCurrGroup->text(), msg(1591));
    QTest::mouseClick(type->cmdOK, Qt::LeftButton);
    ASSERT_EQ(clientInfo.seen.size(), 2);
    EXPECT_EQ(clientInfo.seen[1].clientMode, 1);
    EXPECT_EQ(clientInfo.seen[1].record.InsuredTypeCd.trimmed(), "02");
    EXPECT_EQ(clientInfo.seen[1].record.LastName.trimmed(), "Chen");
    EXPECT_EQ(clientInfo.seen[1].record.ClientId.trimmed(), "");
    EXPECT_FALSE(forms::isLoaded("frmLinkType"));
}

}  // namespace
}  // namespace koru::test
