// The client block of the full general information screen on the real engine: the client number
// lookup, the client search from the name box, the client's producers becoming the policy's, the
// producer boxes, and the name a group or organisation was booked under.
#include "clients/client_load.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/ui/formutil.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/GInfoClient_cr.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/msgbox.h"
#include "tests/newbusiness/ginfo_policy_fixture.h"
#include "tests/worksheet/money.h"

#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

class GInfoClientTest : public GInfoPolicyTest {
public:
    void TearDown() override {
        ClearClientRecord();
        gbClientPickMode = gbReloadClientData = gbClientTableSearched = gbProspectTableSearched = false;
        gstrInsuredName.clear();
        GInfoPolicyTest::TearDown();
    }
    bool typeClient(const QString& number) {
        s->txtClientID->setText(number);
        return enterKey(s->txtClientID, "txtClientId_KeyPress");
    }
    bool enterKey(QWidget*, const char* event, qint16 ascii = 13) {
        GInfoArgs a;
        a.KeyAscii = ascii;
        const bool go = s->runEvent(event, a);
        lastKey = a.KeyAscii;
        return go;
    }
    void nameKeyDown(qint16 code) {
        GInfoArgs a;
        a.KeyCode = code;
        s->runEvent("txtInsuredName_KeyDown", a);
        lastKey = a.KeyCode;
    }
    qint16 lastKey = 0;
};

TEST_F(GInfoClientTest, ClientNumberLookupTakesTheClientWithItsProducers) {
    ASSERT_TRUE(s->cmbProdList->isEnabled());
    typeClient("8000006");
    EXPECT_EQ(s->txtInsuredName->text(), "Hui Zhou");
    EXPECT_EQ(gstrInsuredName, "Hui Zhou");
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "2", "SV03", "RP01"}));
    EXPECT_EQ(grid().TextMatrix(1, 2), "Zhang Wei");  // as the producer record names it
    EXPECT_EQ(grid().TextMatrix(1, 4), "7.50");
    EXPECT_EQ(grid().TextMatrix(4, 4), "5.00");
    EXPECT_EQ(s->m_strProdCommSrc, "CL");
    EXPECT_EQ(s->m_strSubProdCommSrc, "CL");
    EXPECT_TRUE(s->optPct[0]->isChecked());
    EXPECT_TRUE(s->optAmount[1]->isChecked());
    EXPECT_FALSE(s->cmdPolicyDetail->isEnabled());
    EXPECT_TRUE(s->txtComm[0]->isEnabled());

    // The same client again is only read again; another replaces every producer.
    const auto producers = s->m_cProducers;
    s->m_strProdCommSrc = "kept";
    typeClient("8000006");
    EXPECT_EQ(s->m_cProducers, producers);
    EXPECT_EQ(s->m_strProdCommSrc, "kept");
    typeClient("8000008");
    EXPECT_EQ(s->txtInsuredName->text(), "Yangtze Cold Chain Co");
    // Main, second (a broker) and, from the after-hook, the additional producer.
    EXPECT_EQ(codes(), (QStringList{"3", "BRK001", "SV04", "2", "SV03", "RP02"}));
    const ProducerPtr additional = s->m_cProducers->GetProducerByType(3);
    ASSERT_TRUE(additional);
    EXPECT_EQ(additional->ProducerCode(), "2");
    EXPECT_EQ(additional->Override(), "N");
    EXPECT_EQ(additional->Commission(), Exact(2));
    EXPECT_TRUE(s->optAmount[2]->isChecked());

    // No number, or an unknown one: the client and every producer go, without a message.
    for (const char* number : {"", "8999999"}) {
        SCOPED_TRACE(number);
        typeClient("8000006");
        typeClient(number);
        EXPECT_TRUE(gClientRecord.ClientId.str().trimmed().isEmpty());
        EXPECT_TRUE(s->txtClientID->text().isEmpty());
        EXPECT_TRUE(s->txtInsuredName->text().isEmpty());
        EXPECT_EQ(grid().MaxRows(), 0);
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
}

TEST_F(GInfoClientTest, ClientNumberTakesDigitsOnlyAndNothingInViewOnlyTransactions) {
    const struct {
        const char* mode;
        qint16 key, passes;
        bool go;
    } cases[] = {
        {"NS", '7', '7', true}, {"NS", 8, 8, true}, {"NS", 'a', 0, true},
        {"QS", '7', 0, false}, {"XS", 8, 0, false}, {"RS", '7', 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        EXPECT_EQ(enterKey(s->txtClientID, "txtClientId_KeyPress", c.key), c.go);
        EXPECT_EQ(lastKey, c.passes);
    }
}

// A client box the user cannot change names no other client: leaving it keeps the client and its
// producers, in the view-only transactions and where the screen state locked it.
TEST_F(GInfoClientTest, LeavingALockedClientBoxKeepsTheClient) {
    typeClient("8000006");
    s->txtClientID->clear();  // as a box the program emptied
    const std::function<void()> locks[] = {
        [] { gstrAppMode = "QS"; }, [] { gstrAppMode = "XS"; }, [] { gstrAppMode = "RS"; },
        [this] { gstrAppMode = "ES"; SetControlEditable(s->txtClientID, false); },
    };
    for (const auto& lock : locks) {
        lock();
        s->runEvent("txtClientID_LostFocus");
        EXPECT_EQ(gClientRecord.ClientId.str().trimmed(), "8000006");
        EXPECT_EQ(codes().size(), 6);
    }
    gstrAppMode = "NS";
    SetControlEditable(s->txtClientID, true);
    s->runEvent("txtClientID_LostFocus");
    EXPECT_TRUE(gClientRecord.ClientId.str().trimmed().isEmpty());
    EXPECT_EQ(grid().MaxRows(), 0);
}

TEST_F(GInfoClientTest, ClientSearchByKeyAndByDeleteWithPickAndCancel) {
    searches.clientPick = "8000006";
    enterKey(s->txtInsuredName, "txtInsuredName_KeyPress", 'z');
    EXPECT_EQ(searches.seed, "z");
    EXPECT_EQ(lastKey, 0);
    EXPECT_FALSE(gbClientPickMode);
    EXPECT_EQ(s->txtClientID->text(), "8000006");
    EXPECT_EQ(codes().size(), 6);

    // Cancel after a key: the client is read again and named again, its producers stay.
    searches.clientPick.clear();
    s->txtInsuredName->setText("Hu");
    const auto producers = s->m_cProducers;
    enterKey(s->txtInsuredName, "txtInsuredName_KeyPress", 'x');
    EXPECT_EQ(s->txtInsuredName->text(), "Hui Zhou");
    EXPECT_EQ(s->m_cProducers, producers);

    // Delete opens the search with no text; a pick loads the client.
    searches.clientPick = "8000007";
    nameKeyDown(46);
    EXPECT_EQ(lastKey, 0);
    EXPECT_EQ(searches.seed, "");
    EXPECT_EQ(s->txtInsuredName->text(), "Pearl River Holdings");
    EXPECT_EQ(codes(), (QStringList{"2", "SV03", "RP02"}));
    // Delete and Cancel: the kept client back, without a read.
    searches.clientPick.clear();
    s->txtInsuredName->setText("P");
    gstrInsuredName.clear();
    nameKeyDown(46);
    EXPECT_EQ(s->txtInsuredName->text(), "Pearl River Holdings");
    EXPECT_EQ(gstrInsuredName, "Pearl River Holdings");
    EXPECT_EQ(searches.clientShown, 4);

    // Other keys down do nothing; view-only transactions open no search.
    nameKeyDown(65);
    gstrAppMode = "QS";
    enterKey(s->txtInsuredName, "txtInsuredName_KeyPress", 'x');
    EXPECT_EQ(lastKey, 0);
    EXPECT_EQ(searches.clientShown, 4);

    // A client barred from new business is refused by the search.
    gstrAppMode = "NS";
    sql("UPDATE tclient SET client_status_fg = 'E' WHERE client_no = '8000008'");
    searches.clientPick = "8000008";
    enterKey(s->txtInsuredName, "txtInsuredName_KeyPress", 'y');
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(2667)});
    EXPECT_NE(s->txtClientID->text(), "8000008");
}

TEST_F(GInfoClientTest, ClientProducersNamesAndCommissions) {
    const char* insert =
        "INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, client_type_cd, contact_id, "
        "remark_id, address_id, address2_id, client_status_fg, prod1_cd, prod1_comm, prod1_comm_type, "
        "prod1_last_name, prod1_first_name) VALUES ('CHN001', ?, '001', 'Client', '04', 0, 0, 0, 0, 'A', 'X1', ?, ?, "
        "'Lin', ?)";
    const struct {
        const char* client;
        double commission;
        const char* kind;
        const char* firstName;
        const char* name;
        float taken;
        const char* source;
        bool percent;
    } cases[] = {
        {"8100001", 7.5, "P", "Qiang", "Lin, Qiang", 7.5f, "CL", true},
        {"8100002", 12.25, "", "", "Lin", 12.25f, "CL", false},
        {"8100003", 0, "P", "Qiang", "Lin, Qiang", 0.0f, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client);
        server->sql(QString::fromLatin1(insert),
                    {QString::fromLatin1(c.client), c.commission, QString::fromLatin1(c.kind), QString::fromLatin1(c.firstName)});
        for (QRadioButton* o : {s->optPct[0], s->optAmount[0]}) forms::setValue(o, 0);
        typeClient(c.client);
        // A producer the producer table does not have keeps the client's name for it.
        ASSERT_EQ(codes(), QStringList{"X1"});
        EXPECT_EQ(grid().TextMatrix(1, 2), c.name);
        EXPECT_EQ(s->m_cProducers->GetProducer(1)->Commission(), Exact(c.taken));
        EXPECT_EQ(s->m_strProdCommSrc, c.source);
        EXPECT_EQ(s->optPct[0]->isChecked(), c.percent);
    }
    // Producer types "DM" given with the client keep the commission boxes closed.
    server->sql("UPDATE tclient SET prod1_type_cd = 'DM', prod2_type_cd = 'DM' WHERE client_no = '8100003'");
    typeClient("8100001");
    typeClient("8100003");
    EXPECT_FALSE(s->txtComm[0]->isEnabled());
    EXPECT_FALSE(s->txtComm[1]->isEnabled());
    typeClient("8100001");
    EXPECT_TRUE(s->txtComm[0]->isEnabled());
    EXPECT_TRUE(s->txtComm[1]->isEnabled());
    EXPECT_EQ(GInfoML_cr::ClientCommissionText("7.5"), "7.5000");
    EXPECT_EQ(GInfoML_cr::ClientCommissionText("12"), "12.0000");
}

// Refused with 287, the load changes nothing: no tax number and no additional producer of the
// refused client either.
TEST_F(GInfoClientTest, AClientLoadRefusedWith287ChangesNothing) {
    typeClient("8000006");
    gstrAppMode = "RS";
    gstrSelProducerCd = "8000008";
    ASSERT_TRUE(LoadClientRecord());
    s->txtRUTNo->setRawData("");
    s->load_client_data();
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(287)});
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "2", "SV03", "RP01"}));
    EXPECT_EQ(s->txtInsuredName->text(), "Hui Zhou");
    EXPECT_TRUE(s->txtRUTNo->RawData().trimmed().isEmpty());
}

TEST_F(GInfoClientTest, BookedNameIsReadForGroupsAndOrganisationsOnly) {
    gstrPolicyNo = "P2020001";
    const struct {
        const char* client;
        const char* name;
        const char* booked;
        const char* changed;
    } cases[] = {
        {"8000006", "Hui Zhou", "", ""},
        {"8000007", "Pearl River Trading Group Ltd", "Pearl River Trading Group Ltd", "01/01/2016"},
        {"8000008", "Yangtze Cold Chain Co", "", "03/01/2018"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client);
        typeClient(c.client);
        s->txtBookName->clear();
        s->txtEffectiveDate->clear();
        s->GetBookName("01/01/2021");
        EXPECT_EQ(s->txtInsuredName->text(), c.name);
        EXPECT_EQ(s->txtBookName->text(), c.booked);
        EXPECT_EQ(s->txtEffectiveDate->text(), c.changed);
    }
    // After a search in the client search nothing is read.
    gbClientTableSearched = true;
    s->txtBookName->setText("as it was");
    s->SetBookEffectiveName("01/01/2021");
    EXPECT_EQ(s->txtBookName->text(), "as it was");
    gstrPolicyNo.clear();
}

TEST_F(GInfoClientTest, ProducerCodeBoxesReadTheProducerByItsCode) {
    // Digits and Backspace pass; a letter does not.
    const struct {
        qint16 key, passes;
    } keys[] = {{'5', '5'}, {8, 8}, {'k', 0}};
    for (const auto& k : keys) {
        enterKey(s->txtProducerCd, "txtProducerCd_KeyPress", k.key);
        EXPECT_EQ(lastKey, k.passes);
    }
    s->txtProducerCd->setText("1");
    enterKey(s->txtProducerCd, "txtProducerCd_KeyPress");
    EXPECT_EQ(s->txtProdNo->text(), "Zhang, Wei");
    EXPECT_TRUE(s->txtComm[0]->isEnabled());
    // A "DM" producer keeps its commission closed.
    s->txtProducerCd->setText("BRK001");
    enterKey(s->txtProducerCd, "txtProducerCd_KeyPress");
    EXPECT_EQ(s->txtProdNo->text(), "Eastern Harbour Brokers Ltd, ");
    EXPECT_FALSE(s->txtComm[0]->isEnabled());
    // Not found: the second producer's boxes empty.
    s->txtSubProdNo->setText("Someone");
    s->txtSubProducerCd->setText("77");
    enterKey(s->txtSubProducerCd, "txtSubProducerCd_KeyPress");
    EXPECT_TRUE(s->txtSubProducerCd->text().isEmpty());
    EXPECT_TRUE(s->txtSubProdNo->text().isEmpty());

    // A code the program puts in keeps the producer record.
    ASSERT_EQ(gProducerMain.ProducerCd.str().trimmed(), "BRK001");
    s->txtProducerCd->setText("2");
    EXPECT_EQ(gProducerMain.ProducerCd.str().trimmed(), "BRK001");
}

TEST_F(GInfoClientTest, EmptiedProducerNameAsksOutsideNewBusiness) {
    gstrAppMode = "ES";
    // Neither producer: 1747.
    s->runEvent("txtProdNo_LostFocus");
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1747)});

    const struct {
        int answer;
        const char* name;
        const char* code;
        qint16 removed;
    } answers[] = {{forms::vbYes, "", " ", 1}, {forms::vbNo, "Zhang, Wei", "1", 0}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        boxes->clear();
        s->txtSubProdNo->setText("Chen, Jing");
        s->txtProdNo->setText("Zhang, Wei");
        s->txtProducerCd->setText("1");
        s->runEvent("txtProdNo_GotFocus");
        s->txtProdNo->clear();
        boxes->queueAnswer(a.answer);
        s->runEvent("txtProdNo_LostFocus");
        EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1748)});
        EXPECT_EQ(s->txtProdNo->text(), a.name);
        EXPECT_EQ(s->txtProducerCd->text(), a.code);
        EXPECT_EQ(s->m_bProdRemoved, a.removed);
    }
    // New business asks nothing.
    boxes->clear();
    gstrAppMode = "NS";
    s->txtProdNo->clear();
    s->runEvent("txtProdNo_LostFocus");
    EXPECT_TRUE(boxes->texts().isEmpty());
}

}  // namespace
}  // namespace koru::test
