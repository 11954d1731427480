// OK on the client information screen on the real engine: the checks in their order in one box,
// the quick quote's exceptions, the name edit's effective date, OK by mode and right, the insert
// with its addresses, the hand-back of a new client and the way back to the client search.
#include "clients/ClientAddrGrid_cr.h"
#include "clients/ThClientInfoSave_cr.h"
#include "clients/client_addresses.h"
#include "clients/client_save.h"
#include "common/db/svcquery.h"
#include "common/text/dates.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "shell/startup_steps.h"
#include "tests/clients/client_info_fixture.h"
#include "tests/support/gui_actions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace ClientAddrGrid_cr;

class ClientInfoOkTest : public ClientInfoSession {
protected:
    void SetUp() override {
        ClientInfoSession::SetUp();
        gstrAppTitle = "KORU";
        // OK reads the rights again on the session, for its program: the session's group may
        // create clients.
        server->sql("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'UW', '" +
                    gstrDBAppName + "', 'CreateClient')");
        gstrGroupID = "UW";
        gstrRightsRefGroup = "CHN001";
        gstrServerName = server->place();
        gstrDatabase = "KORU";
        gstrLoginID = server->user();
        gstrPassword = server->password();
        MainMenu();  // as in the program, where OK's refresh of the rights finds it
        giClientMode = 1;
        gstrAppMode = "NS";
    }
    void TearDown() override {
        gbIsQuickQuote = false;
        DiscardClientAddrs();
        delete forms::loadedScreen("frmMain");
        ClientInfoSession::TearDown();
    }

    // The one row of a new client made valid: Tianjin, whose levels are each one entry.
    static void fillRow(frmThClientInfo& s, int row, const QString& line1) {
        forms::Grid* g = s.grdAddress;
        g->setTextMatrix(row, kColLine1, line1);
        Q_EMIT g->Change(kColLine1, row);
        g->setTypeComboBoxCurSel(row, kColProvince, s.cmbProvince->findData("12"));
        Q_EMIT g->Change(kColProvince, row);
    }
    static bool valid(frmThClientInfo& s) {
        bool ok = false;
        s.frmThClientInf_FormValid(ok);
        return ok;
    }
    static QVector<QStringList> rows(const QString& sql) {
        QVector<QStringList> out;
        ReadCommandRows(sql, &out);
        for (QStringList& r : out)
            for (QString& v : r) v = v.trimmed();
        return out;
    }
    static int clientCount() { return rows("select count(*) from tclient where last_name = 'Pearl River Trading'")[0][0].toInt(); }
};

TEST_F(ClientInfoOkTest, EveryCheckRunsInItsOrderIntoOneBox) {
    newClient("03");  // a group: the type list holds no entry for it
    auto s = openInfo();
    s->txtLastName->clear();
    for (QWidget* marked : std::initializer_list<QWidget*>{s->txtFirstName, s->txtMInitial, s->txtPName_0})
        forms::setTag(marked, "1");
    s->txtPCode_0->setText("P001");
    s->txtPCode_1->setText(" P001 ");
    // Row 1 lacks its parts and is no mailing address; row 2 is fine but for its first line.
    s->grdAddress->setTextMatrix(1, kColMail, "0");
    Q_EMIT s->grdAddress->Change(kColMail, 1);
    fillRow(*s, 1, "12 Nanjing Road");
    s->cmdAdd->click();
    s->grdAddress->setTextMatrix(1, kColLine1, "");
    Q_EMIT s->grdAddress->Change(kColLine1, 1);
    boxes->clear();

    EXPECT_FALSE(valid(*s));
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_EQ(boxes->texts()[0], "<12117>\r\n<16>\r\n<17>\r\n<9>\r\n<1585>\r\n<125>\r\n<15>\r\n<12>\r\n<101>\r\n<102>\r\n<13>\r\n"
                                 "<12116>\r\n");
    EXPECT_EQ(s->grdAddress->Row(), 1) << "the first failing row is the one to mend";

    // Unmarked boxes are never blank, and a mended screen passes without a box.
    boxes->clear();
    s->txtLastName->setText("Pearl River Trading");
    for (QWidget* marked : std::initializer_list<QWidget*>{s->txtFirstName, s->txtMInitial, s->txtPName_0})
        forms::setTag(marked, "");
    s->txtPCode_1->clear();
    forms::setListIndex(s->cmbInsuredType, 0);
    fillRow(*s, 1, "12 Nanjing Road");
    fillRow(*s, 2, "8 Tianhe Road");
    s->grdAddress->setTextMatrix(2, kColMail, "1");
    Q_EMIT s->grdAddress->Change(kColMail, 2);
    EXPECT_TRUE(valid(*s)) << boxes->texts().join('|').toStdString();
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_F(ClientInfoOkTest, AQuickQuoteSavesDespiteTheChecksButNotAClientItCannotFindAgain) {
    gbIsQuickQuote = true;
    struct Case {
        const char* what;
        std::function<void(frmThClientInfo&)> spoil;
        bool saves;
    };
    const Case cases[] = {
        {"first line missing", [](frmThClientInfo&) {}, true},
        {"no name", [](frmThClientInfo& s) { s.txtLastName->clear(); }, false},
        {"no type", [](frmThClientInfo& s) { forms::setListIndex(s.cmbInsuredType, -1); }, false},
        {"no mailing address",
         [](frmThClientInfo& s) {
             s.grdAddress->setTextMatrix(1, kColMail, "0");
             Q_EMIT s.grdAddress->Change(kColMail, 1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newClient();
        auto s = openInfo();
        c.spoil(*s);
        boxes->clear();
        EXPECT_EQ(valid(*s), c.saves);
        EXPECT_EQ(boxes->texts().size(), 1) << "the box is shown either way";
    }
}

TEST_F(ClientInfoOkTest, TheNameEditNeedsAnEffectiveDateNotBeforeTheCurrentNamesDate) {
    newClient();
    tianjinMainAddress(gClientRecord);
    ASSERT_TRUE(InsertClientRecord());
    const QString clientNo = gClientRecord.ClientId.trimmed();
    // Dates in the workstation's short form.
    const QString current = DateToText(QDate(2022, 7, 1));
    const QString dayBefore = DateToText(QDate(2022, 6, 30));
    gClientRecord.EffectiveDt = current;
    const ClientRecord stored = gClientRecord;
    giClientMode = 2;
    gstrAppMode = "CS";
    gfrmClientSearch.set("frmClientLookA");

    struct Case {
        const char* what;
        QString typed;  // empty: no date typed
        QStringList boxes;
        QString dateAfter;
        bool saved;
    };
    const Case cases[] = {
        {"no date", "", {"<1794>"}, "", false},
        {"a day before", dayBefore, {"<1792>"}, current, false},
        {"the same day", current, {}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gstrSelProducerCd = clientNo;
        gbFromClientSearch = true;
        gClientRecord = stored;
        QPointer<frmThClientInfo> s = openInfo().release();
        ASSERT_TRUE(s->cmdChangeName->isEnabled()) << "an organisation from the search";
        s->cmdChangeName->click();
        EXPECT_FALSE(s->txtEffectiveDate->isHidden());
        EXPECT_FALSE(forms::Locked(s->txtLastName));
        s->txtLastName->setText("Pearl River Holdings");
        if (!c.typed.isEmpty()) SetDateText(s->txtEffectiveDate, c.typed);
        boxes->clear();
        s->cmdOK->click();
        settle();
        EXPECT_EQ(boxes->texts(), c.boxes);
        EXPECT_EQ(s.isNull(), c.saved);
        if (!c.dateAfter.isEmpty()) {
            EXPECT_EQ(s->txtEffectiveDate->text(), c.dateAfter);
        }
        const auto name = rows("select last_name from tclient where client_no = '" + clientNo + "'");
        EXPECT_EQ(name.value(0).value(0), c.saved ? "Pearl River Holdings" : "Pearl River Trading");
        if (!c.saved) {
            // Cancel Edit puts the current name back and hides the date again.
            s->cmdCancelName->click();
            EXPECT_EQ(s->txtLastName->text(), "Pearl River Trading");
            EXPECT_TRUE(s->txtEffectiveDate->isHidden());
            EXPECT_FALSE(s->cmdCancelName->isEnabled());
            delete s;
        }
    }
    delete forms::loadedScreen("frmClientLookA");
}

TEST_F(ClientInfoOkTest, OkByModeAndRightThenTheInsertWithItsAddresses) {
    // Viewed, or without the right: the screen closes, nothing is saved, nothing is said.
    for (const auto& [mode, group] : {std::pair{0, "UW"}, std::pair{1, "CLERK"}}) {
        newClient();
        giClientMode = qint16(mode);
        gstrGroupID = group;
        QPointer<frmThClientInfo> s = openInfo().release();
        s->cmdOK->click();
        settle();
        EXPECT_TRUE(s.isNull());
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
        EXPECT_EQ(clientCount(), 0);
    }
    giClientMode = 1;
    gstrGroupID = "UW";
    gbRightCreateClient = true;

    // A refused address undoes the client too; the screen stays with what was typed.
    newClient();
    QPointer<frmThClientInfo> s = openInfo().release();
    fillRow(*s, 1, "12 Nanjing Road");
    s->cmdAdd->click();
    fillRow(*s, 2, "8 Tianhe Road");
    gobjClientAddrs().GetAddress(2)->AddressLine1 = "";
    s->cmdOK->click();
    settle();
    ASSERT_FALSE(s.isNull());
    EXPECT_EQ(clientCount(), 0);
    EXPECT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts().value(0).contains("An address needs its first address line."));
    EXPECT_EQ(s->grdAddress->MaxRows(), 2);

    // Mended, the client goes in with both addresses and back into the open general information.
    gobjClientAddrs().GetAddress(2)->AddressLine1 = "8 Tianhe Road";
    std::unique_ptr<QWidget> ginfo(new QWidget);
    ginfo->setObjectName("frmGInfoML");
    for (const char* name : {"txtClientID", "txtInsuredName", "txtCountry", "txtDBNumber"})
        (new QLineEdit(ginfo.get()))->setObjectName(name);
    forms::markLoaded(ginfo.get());
    boxes->clear();
    s->cmdOK->click();
    settle();
    EXPECT_TRUE(s.isNull());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
    ASSERT_EQ(clientCount(), 1);
    const QString clientNo = gClientRecord.ClientId.trimmed();
    EXPECT_TRUE(gbReloadClientData);
    EXPECT_EQ(giClientMode, 1);
    const auto box = [&](const char* name) { return ginfo->findChild<QLineEdit*>(name)->text(); };
    EXPECT_EQ(box("txtClientID"), clientNo.leftJustified(10));
    EXPECT_EQ(box("txtInsuredName").trimmed(), "Pearl River Trading");
    EXPECT_EQ(box("txtInsuredName").size(), 90);
    EXPECT_EQ(box("txtCountry").trimmed(), "China");
    const auto main = rows("select a.address_line1, a.city_cd from tclient c join taddrs a on a.address_id = c.address_id "
                           "where c.client_no = '" + clientNo + "'");
    EXPECT_EQ(main, (QVector<QStringList>{{"12 Nanjing Road", "1201"}})) << "the mailing address is the main one";
    EXPECT_EQ(rows("select a.sequence_no, a.address_line1, a.mailing_fg from taddrlist l join taddrs a on "
                   "a.address_list_id = l.address_list_id where l.client_no = '" + clientNo + "' order by 1"),
              (QVector<QStringList>{{"1", "12 Nanjing Road", "1"}, {"2", "8 Tianhe Road", "0"}}));
}

TEST_F(ClientInfoOkTest, ASaveStartedElsewhereLeavesTheStoredAddressesAlone) {
    // The screen loaded a new client's list and was left; another screen then saves a client.
    newClient();
    auto s = openInfo();
    fillRow(*s, 1, "12 Nanjing Road");
    s.reset();
    ASSERT_EQ(gobjClientAddrs().Count(), 1);
    newClient();
    ASSERT_TRUE(InsertClientRecord());
    EXPECT_TRUE(rows("select a.address_line1 from taddrlist l join taddrs a on a.address_list_id = l.address_list_id")
                    .isEmpty());
}

TEST_F(ClientInfoOkTest, ClientMaintenanceReturnsToTheSearchAfterTheSave) {
    gstrAppMode = "CS";
    gfrmClientSearch.set("frmClientLookA");
    newClient();
    QPointer<frmThClientInfo> s = openInfo().release();
    fillRow(*s, 1, "12 Nanjing Road");
    s->cmdOK->click();
    settle();
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(shown, QStringList({"frmClientLookA"})) << "the search comes back, modally";
    delete forms::loadedScreen("frmClientLookA");
    EXPECT_TRUE(forms::loadedScreen("frmGInfoML") == nullptr) << "no general information screen was made";
}

// The user picks the address in the lists under the grid, never in its cells: each choice fills
// the current row as the cell would, a province of one city takes that city with its code, and
// OK saves the codes.
TEST_F(ClientInfoOkTest, TheListsUnderTheGridFillTheRowAndOkSavesTheirCodes) {
    gstrAppMode = "CS";
    gfrmClientSearch.set("frmClientLookA");
    newClient();
    QPointer<frmThClientInfo> s = openInfo().release();
    s->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    forms::Grid* g = s->grdAddress;
    g->setTextMatrix(1, kColLine1, "8 Tianhe Road");
    Q_EMIT g->Change(kColLine1, 1);
    const auto pick = [&](QComboBox* list, const QString& code) {
        const int at = list->findData(code);
        ASSERT_GE(at, 0) << code.toStdString();
        ClickListEntry(list, at);
    };
    const auto row = [&] {
        QStringList cells;
        for (int c = kColProvince; c <= kColZip; ++c) cells << g->TextMatrix(1, c).left(9).trimmed();
        const ClientAddrPtr a = gobjClientAddrs().GetAddress(1);
        return cells << a->ProvinceCd.str() + "/" + a->CityCd.str() + "/" + a->Districtcd.str() + "/" +
                            a->PostalCode.str();
    };

    pick(s->cmbProvince, "44");
    EXPECT_EQ(row(), (QStringList{"Guangdong", "", "", "", "44///"}));
    pick(s->cmbCity, "4401");
    pick(s->cmbDistrict, "04");
    EXPECT_EQ(row(), (QStringList{"Guangdong", "Guangzhou", "Yuexiu", "", "44/4401/04/"})) << "two postal codes wait";
    ClickListEntry(s->cmbZip, 1);
    EXPECT_EQ(row().value(3), s->cmbZip->itemText(1));
    EXPECT_EQ(row().value(4), "44/4401/04/" + s->cmbZip->itemText(1));

    pick(s->cmbProvince, "12");
    EXPECT_EQ(row(), (QStringList{"Tianjin", "Tianjin", "Heping", "300041", "12/1201/01/300041"}));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();

    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    settle();
    EXPECT_TRUE(s.isNull()) << boxes->texts().join('|').toStdString();
    ASSERT_EQ(clientCount(), 1);
    EXPECT_EQ(rows("select a.province_cd, a.city_cd, a.district_cd, a.postal_cd from tclient c join taddrs a on "
                   "a.address_id = c.address_id"),
              (QVector<QStringList>{{"12", "1201", "01", "300041"}}));
    delete forms::loadedScreen("frmClientLookA");
}

}  // namespace
}  // namespace koru::test
