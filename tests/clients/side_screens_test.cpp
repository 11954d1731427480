// The screens the policy in work opens beside its own: the additional insureds of the policy or of
// a worksheet row (a client picked through the client search joins the list, the policy's client
// stays in work, OK stores the list) and the international business information by manager.
#include "clients/client_load.h"
#include "clients/clients_screens.h"
#include "clients/frmClientAdditionalInsuranceDetail.h"
#include "clients/frmIntlBusinessDetail.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/clients/clients_fixture.h"
#include "worksheet/gridrow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

class SideScreensTest : public ClientSession {
protected:
    SideScreensTest() : ClientSession(true) {}
    void SetUp() override {
        ClientSession::SetUp();
        gstrCountryCd = "CN";
        gbRightCreateClient = true;
        giClientMode = 2;
        registerClientScreens();
        // A failed ASSERT inside a helper ends only the helper; the wrapper makes SetUp stop as
        // well. The refusal test expects the box text <14142>, so that number has to be in this
        // list.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({312, 313, 14142}));
        gstrRefNo = "W140";
        gstrWipIterNo = "1";
        keepInWork("W140", "1");
        // The client search, as the pick leaves it: the chosen client loaded into the record.
        forms::registerScreen("frmPickStandIn", [] {
            auto* w = new QWidget;
            // The modal handler knows the search by this object name; with another name no pick
            // would take place.
            w->setObjectName("frmPickStandIn");
            return w;
        });
        gfrmClientSearch.set("frmPickStandIn");
        // picked is read when the screen is shown, not when the handler is set, so a test can
        // change it between two keys.
        forms::setModalHandler([this](QWidget* screen) {
            shown << screen->objectName();
            if (screen->objectName() == "frmPickStandIn") {
                // The flag is noted here because it is off again once the search has returned. Key
                // G in pick mode gives "G+pick".
                searchKeys << gstrSearchKey + (gbClientPickMode ? "+pick" : "");
                // LoadClientRecord takes no argument, so the number is set first. With picked
                // empty nothing is loaded, and gClientRecord stays as it was.
                gstrSelProducerCd = picked;
                if (!picked.isEmpty()) LoadClientRecord();
            }
            // The result is 1 with or without a pick, so the caller cannot tell an abandoned
            // search by it.
            return 1;
        });
    }
    void TearDown() override {
        forms::unregisterScreen("frmPickStandIn");
        ClientSession::TearDown();
    }
    // Carries out pending deleteLater calls at once. No event loop runs here to do it, so without
    // this a QPointer to a closed screen would not be null yet.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The general information showing the policy's client.
    void generalInformation(const QString& clientNo) {
        // Held by the fixture so that the widget outlives this helper; the line edit is its child
        // and is deleted with it.
        ginfo = std::make_unique<QWidget>();
        ginfo->setObjectName("frmGInfoML");
        auto* box = new QLineEdit(clientNo, ginfo.get());
        box->setObjectName("txtClientID");
        forms::markLoaded(ginfo.get());
    }
    // Gives null when the registry creates nothing or a screen of another type.
    static frmClientAdditionalInsuranceDetail* openInsureds() {
        return qobject_cast<frmClientAdditionalInsuranceDetail*>(forms::createScreen("frmClientAdditionalInsuranceDetail"));
    }
    static QStringList listedNumbers(const frmClientAdditionalInsuranceDetail& s) {
        QStringList out;
        for (int r = 0; r < s.grdAddlInsured->rowCount(); ++r) out << s.grdAddlInsured->item(r, 0)->text();
        return out;
    }
    // Location, section and risk 0, 0, 0 hold the policy's own list; a worksheet row has its own
    // three numbers. The iteration is not part of the condition, so rows of a second iteration
    // would be mixed in.
    QStringList storedAt(int loc, int sect, int risk) {
        const auto r = server->sql(QStringLiteral("SELECT client_no FROM taddinsdw WHERE wip_no = 'W140' AND loc_no = %1 "
                                                  "AND sect_no = %2 AND risk_no = %3 AND seq_no > 0 ORDER BY seq_no")
                                       .arg(loc)
                                       .arg(sect)
                                       .arg(risk));
        QStringList out;
        for (const auto& row : r.rows) out << row.value(0).toString().trimmed();
        return out;
    }

    std::unique_ptr<QWidget> ginfo;
    QString picked;
    QStringList shown;
    QStringList searchKeys;
};

TEST_F(SideScreensTest, AClientPickedJoinsThePolicysListAndThePolicysClientStaysInWork) {
    generalInformation("8000001");
    gstrSelProducerCd = "8000001";
    ASSERT_TRUE(LoadClientRecord());
    // A copy, since each pick loads another client over the global; a reference would compare the
    // record with itself.
    const ClientRecord policyClient = gClientRecord;

    QPointer<frmClientAdditionalInsuranceDetail> s = openInsureds();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), "Client Additional Insurance Details");
    EXPECT_TRUE(listedNumbers(*s).isEmpty());
    // The policy's client leads this list but has no grid row, so grid row 0 matches entry 1 here.
    EXPECT_EQ(gstrAddlInsuredNos, QStringList{"8000001"});

    for (const char* client : {"8000002", "8000003"}) {
        picked = client;
        forms::SendKeyAscii(s->txtClientName, 'G');
        EXPECT_TRUE(gClientRecord == policyClient) << "the policy's client is the one in work again";
    }
    EXPECT_EQ(searchKeys, (QStringList{"G+pick", "G+pick"}));
    EXPECT_FALSE(gbClientPickMode);
    EXPECT_EQ(s->txtClientName->text(), "") << "the key went to the search";
    EXPECT_EQ(listedNumbers(*s), (QStringList{"8000002", "8000003"}));
    EXPECT_EQ(gstrAddlInsuredNos, (QStringList{"8000001", "8000002", "8000003"}));
    EXPECT_FALSE(s->grdAddlInsured->item(0, 1)->text().isEmpty()) << "the client's name is shown";

    // A search left without a pick adds nothing.
    picked.clear();
    forms::SendKeyAscii(s->txtClientName, 'Z');
    EXPECT_EQ(listedNumbers(*s).size(), 2);
    EXPECT_TRUE(gClientRecord == policyClient);

    // Row 0 is 8000002, the second entry of gstrAddlInsuredNos; the policy's client before it must
    // stay.
    s->grdAddlInsured->setCurrentCell(0, 0);
    s->cmdDelete->click();
    EXPECT_EQ(gstrAddlInsuredNos, (QStringList{"8000001", "8000003"}));
    EXPECT_TRUE(storedAt(0, 0, 0).isEmpty()) << "nothing is stored before OK";
    s->cmdOK->click();
    settle();
    EXPECT_TRUE(s.isNull());
    // The policy's client, still first in the list in memory, is not stored as an additional
    // insured.
    EXPECT_EQ(storedAt(0, 0, 0), QStringList{"8000003"});

    s = openInsureds();
    EXPECT_EQ(listedNumbers(*s), QStringList{"8000003"});
    s->cmdCancel->click();
    settle();
}

TEST_F(SideScreensTest, FromTheWorksheetTheListIsTheRowsOwnAndKeptThroughAWorksheetSave) {
    generalInformation("8000001");
    server->sql("INSERT INTO taddinsdw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, seq_no, client_no, ref_group_cd) "
                "VALUES ('W140', '1', 0, 0, 0, 1, '8000004', 'CHN001')");
    // The flag and the row's numbers must be set before the screen is opened, because the list is
    // already filled when createScreen returns.
    gbAddlInsuFromWorksheet = true;
    gGridRow.LocNo = 1;
    gGridRow.SectNo = 2;
    gGridRow.RiskNo = 3;
    QPointer<frmClientAdditionalInsuranceDetail> s = openInsureds();
    EXPECT_TRUE(listedNumbers(*s).isEmpty()) << "the policy's list is not the row's";
    picked = "8000002";
    forms::SendKeyAscii(s->txtClientName, 'W');
    s->cmdOK->click();
    settle();
    EXPECT_EQ(storedAt(1, 2, 3), QStringList{"8000002"});
    EXPECT_EQ(storedAt(0, 0, 0), QStringList{"8000004"});

    // The worksheet's save of the row after it leaves the list.
    ASSERT_TRUE(SendCommandAccepted("exec cl_cr_taddinsdw_priud 'W140', '1', '', 0, '000000', 0, 2, 3, 1, 'u', '001', "
                                    "'CHN001', '2', '', 'NS'"));
    EXPECT_EQ(storedAt(1, 2, 3), QStringList{"8000002"});
    s = openInsureds();
    EXPECT_EQ(listedNumbers(*s), QStringList{"8000002"});
    delete s;
    // Globals outlive the test; left set, they would make a later opening show the list of row 1,
    // 2, 3.
    gbAddlInsuFromWorksheet = false;
    gGridRow = GridRow{};
}

TEST_F(SideScreensTest, IntlBusinessOffersTheManagersMethodsStoresAtOkAndKeepsItsEntries) {
    // Entries begin with the description, which is why findText looks for "Local", while the code
    // compared here, LC, is taken out of the same text.
    const auto methods = [](const frmIntlBusinessDetail& s) {
        QStringList out;
        for (int i = 0; i < s.cmbMethod->count(); ++i) out << ListEntryCode(s.cmbMethod->itemText(i), 45);
        return out;
    };
    gstrPolDetManagerCd = "B";
    QPointer<frmIntlBusinessDetail> s =
        qobject_cast<frmIntlBusinessDetail*>(forms::createScreen("frmIntlBusinessDetail"));
    ASSERT_TRUE(s);
    EXPECT_EQ(methods(*s), (QStringList{"BL", "LC"}));
    EXPECT_EQ(s->cmbMethod->currentIndex(), -1);
    EXPECT_EQ(s->cmbProdOffCode->currentIndex(), -1);

    // Nothing entered is refused and stores nothing.
    s->show();
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<14142>"});
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tintlbusw WHERE wip_no = 'W140'").rows[0][0].toInt(), 0);

    // findText gives -1 when nothing matches, which would leave the box without a choice and make
    // the checks of the stored row fail.
    s->cmbMethod->setCurrentIndex(s->cmbMethod->findText("Local", Qt::MatchStartsWith));
    s->cmbProdOffCode->setCurrentIndex(s->cmbProdOffCode->findText("Beijing", Qt::MatchStartsWith));
    s->txtRequestNo->setText("REQ-42");
    s->cmdOK->click();
    // OK only hides this screen, unlike the insureds screen, which is deleted; the steps below go
    // on with the same object.
    EXPECT_FALSE(s->isVisible());
    ASSERT_FALSE(s.isNull()) << "the screen stays loaded with its entries";
    const auto row = server->sql("SELECT manager_cd, pay_method_cd, prod_office_cd, request_no FROM tintlbusw "
                                 "WHERE wip_no = 'W140'");
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(row.rows[0].value(1).toString().trimmed(), "LC");
    EXPECT_EQ(row.rows[0].value(2).toString().trimmed(), "002");
    EXPECT_EQ(row.rows[0].value(3).toString().trimmed(), "REQ-42");

    // Cancel puts back what was shown; another manager brings its own list.
    s->show();
    s->txtRequestNo->setText("typed");
    s->cmdCancel->click();
    EXPECT_EQ(s->txtRequestNo->text(), "REQ-42");
    // Showing a visible widget does nothing in Qt, so it is hidden first to make the next show a
    // real one that takes up manager C.
    s->hide();
    gstrPolDetManagerCd = "C";
    s->show();
    EXPECT_EQ(methods(*s), (QStringList{"NP", "HO", "LS"}));  // by description
    s->hide();

    // A new load reads what was stored.
    delete s;
    // Back to the manager the entries were stored under, before the new screen reads them.
    gstrPolDetManagerCd = "B";
    s = qobject_cast<frmIntlBusinessDetail*>(forms::createScreen("frmIntlBusinessDetail"));
    EXPECT_EQ(ListEntryCode(s->cmbMethod->currentText(), 45), "LC");
    EXPECT_EQ(ListEntryCode(s->cmbProdOffCode->currentText(), 45), "002");
    EXPECT_EQ(s->txtRequestNo->text(), "REQ-42");

    // Left loaded while another policy comes into work, it shows that policy's own entries.
    gstrRefNo = "W141";
    // Only the policy number has changed, and nothing is stored for W141, so empty boxes prove
    // that showing the screen reads again and drops REQ-42.
    s->show();
    EXPECT_EQ(s->cmbMethod->currentIndex(), -1);
    EXPECT_EQ(s->cmbProdOffCode->currentIndex(), -1);
    EXPECT_EQ(s->txtRequestNo->text(), "");
    s->hide();
    delete s;
}

}  // namespace
}  // namespace koru::test
