// Next >>, Auto Proposal and Insured Data of the general information on the real engine: the save
// and every write after it as one unit (a questioned save undone before the user is asked, a
// refused write undoing all of it), an enquiry that writes nothing, and the quick-quote screen,
// which writes no producers. The checks before the save have tests of their own and pass here.
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/ospbroker.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "money/currency.h"
#include "newbusiness/GInfoCommit_cr.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/policy_producers.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/gateways/gateways.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "tests/newbusiness/ginfo_policy_fixture.h"
#include "tests/support/test_procedures.h"
#include "tests/newbusiness/qq_screen_fixture.h"

#include <QLineEdit>
#include <QMap>
#include <QSignalBlocker>

namespace koru::test {
namespace KORU_FILE_NS {

const char* const kWip = "W000000001";

class GInfoCommitTest : public GInfoPolicyTest {
public:
    void SetUp() override {
        GInfoPolicyTest::SetUp();
        gstrWipIterNo = "1";
        gstrLanguageID = "1";
        gstrSubBranchCd = " ";
        gstrAutoAppForm.clear();
        GInfoEvents(QStringLiteral("ValidateInput")).core = [](GInfoScreen&, GInfoArgs& a) {
            a.result = true;
            return true;
        };
        // The demo client, with CRM details so that its warning stays out of the way.
        server->sql("UPDATE tclient SET customer_level = 'A' WHERE client_no = '8000006'");
        gClientRecord.ClientId = QStringLiteral("8000006");
        gClientRecord.Producers[0].ProducerCd = QStringLiteral("1");
        fill(*s);
        // With the sales supervisors SV01 and SV02 and the campaign producer RP01.
        addSlot(1, "1", "Zhang Wei", 100);
        boxes->clear();
    }
    void TearDown() override {
        for (QWidget* w : forms::loadedScreens())
            if (w->objectName() == u"frmNewRate") delete w;
        gClientRecord = {};
        gbIsQuickQuote = false;
        gbOSPStyle = false;
        GInfoPolicyTest::TearDown();
    }

    static void fill(GInfoScreen& screen) {
        quietly(screen.txtRefText, kWip);
        quietly(screen.txtClientID, "8000006");
        quietly(screen.txtInsuredName, "Hui Zhou");
        quietly(screen.txtInceptDt, "03/01/2027");
        quietly(screen.txtExpDt, "02/29/2028");
        quietly(screen.txtRenewalCertNo, "000000");
        const QSignalBlocker block(screen.cmbProdList);
        forms::ClearList(screen.cmbProdList);
        forms::AddItem(screen.cmbProdList, "Property All Risks\t01/01/2020\tPRP01\tY\t12:00AM");
        screen.cmbProdList->setCurrentIndex(0);
    }

    int count(const char* table, const char* wip = kWip) {
        return server->sql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE wip_no = '%2'").arg(table, wip))
            .rows[0][0]
            .toInt();
    }
    // What the save writes for a WIP: its record, its related producers (supervisors and campaign
    // producers) and its commission split.
    QList<int> written(const char* wip = kWip) {
        return {count("tpolicyw", wip), count("tpolsupv", wip) + count("tpolsalescamp", wip),
                count("tpolcommw", wip)};
    }
    // The producer grid as shown (each row's cells, the two totals) and the collection behind it.
    QStringList onScreen() const {
        QStringList out;
        const forms::Grid& g = *s->sprProducer;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            QStringList cells;
            for (int c = 1; c <= 5; ++c) cells << g.TextMatrix(r, c);
            out << cells.join(u'|');
        }
        out << s->lblTotalComm->text() << s->lblTotalShare->text();
        QStringList items;
        for (const ProducerPtr& p : s->m_cProducers->GetAllProducers())
            items << QStringList{p->ProducerCode(), p->ProducerName(), p->Override(), p->Commission().toText(4),
                                 p->ShareProd().toText(4), p->Bonus().toText(4), QString::number(p->ProducerType()),
                                 QString::number(p->Group()), p->MainProducer()}
                         .join(u'|');
        out << items.join(u';');
        return out;
    }
    // The producer rows stored with the WIP: supervisors, campaign producers, the policy's split.
    QStringList stored(const char* wip = kWip) {
        QStringList out;
        const auto rate = [](const QVariant& v) {
            return Currency::fromWire(v.toString().trimmed()).value_or(Currency()).toText(4);
        };
        for (const auto& r : server->sql(QStringLiteral("SELECT supervisor_cd, commission FROM tpolsupv WHERE wip_no = "
                                                        "'%1' ORDER BY supervisor_cd").arg(wip)).rows)
            out << "S|" + r[0].toString().trimmed() + u'|' + rate(r[1]);
        for (const auto& r : server->sql(QStringLiteral("SELECT related_cd, commission FROM tpolsalescamp WHERE wip_no "
                                                        "= '%1' ORDER BY related_cd").arg(wip)).rows)
            out << "C|" + r[0].toString().trimmed() + u'|' + rate(r[1]);
        for (const auto& r : server->sql(QStringLiteral("SELECT producer_cd, producer_role_cd, comm_pct, share_pct "
                                                        "FROM tpolcommw WHERE wip_no = '%1' AND location_no = 0 "
                                                        "ORDER BY producer_cd").arg(wip)).rows)
            out << "W|" + r[0].toString().trimmed() + u'|' + r[1].toString().trimmed() + u'|' + rate(r[2]) + u'|' +
                       rate(r[3]);
        out.sort();
        return out;
    }
    static QWidget* rating() { return forms::loadedScreen(QStringLiteral("frmNewRate")); }
    void ok() { s->runEvent("cmdGenLnOK_click"); }
};

TEST_F(GInfoCommitTest, NextSavesTheRecordItsProducersAndSplitAndOpensTheRatingScreen) {
    ok();
    EXPECT_TRUE(BoxesBesidesTheAutoAdd(*boxes).isEmpty()) << boxes->texts().join(" | ").toStdString();
    // The record, the three producers related to the main producer, and the split: the producer and
    // the three.
    EXPECT_EQ(written(), (QList<int>{1, 3, 4}));
    EXPECT_EQ(server->sql("SELECT producer_role_cd FROM tpolcommw WHERE wip_no = 'W000000001' AND producer_cd = '1'")
                  .rows[0][0].toString(),
              "L");
    ASSERT_TRUE(rating());
    EXPECT_TRUE(rating()->isVisible());
    EXPECT_EQ(gstrAutoAppForm, "frmAutoDetsML");
    EXPECT_FALSE(gbAutoApp);
    EXPECT_EQ(gstrPolProducerCd.trimmed(), "1");

    // A second Next >> saves the same WIP again: still one set of everything.
    ok();
    EXPECT_EQ(written(), (QList<int>{1, 3, 4}));
}

// Each producer's row of the split carries the commission the grid gives it, so that the rating,
// the premium summary and the issue find it there.
TEST_F(GInfoCommitTest, TheSplitRowsCarryEachProducersCommission) {
    s->m_cProducers->GetAllProducers().front()->setCommission(Exact(15));
    QMap<QString, QString> given;
    for (const ProducerPtr& p : s->m_cProducers->GetAllProducers()) given[p->ProducerCode()] = p->Commission().toText(4);
    ASSERT_EQ(given.value("1"), "15.0000");
    ok();
    QMap<QString, QString> written;
    for (const auto& r : server->sql("SELECT producer_cd, comm_pct FROM tpolcommw WHERE wip_no = 'W000000001' AND "
                                     "location_no = 0").rows)
        written[r[0].toString().trimmed()] = Currency::fromWire(r[1].toString().trimmed()).value_or(Currency()).toText(4);
    EXPECT_EQ(written, given);
}

TEST_F(GInfoCommitTest, AQuestionedSaveIsUndoneBeforeTheQuestionAndYesSavesOnce) {
    ok();
    ASSERT_EQ(written(), (QList<int>{1, 3, 4}));
    delete rating();
    // A second WIP of the same client and product over the same period.
    const char* const second = "W000000002";
    gstrRefNo = second;
    quietly(s->txtRefText, second);
    const QString question = GetMessageText(802);

    boxes->queueAnswer(forms::vbNo);
    ok();
    EXPECT_EQ(BoxesBesidesTheAutoAdd(*boxes), QStringList{question});
    EXPECT_EQ(written(second), (QList<int>{0, 0, 0}));
    EXPECT_FALSE(rating());

    boxes->clear();
    boxes->queueAnswer(forms::vbYes);
    ok();
    EXPECT_EQ(BoxesBesidesTheAutoAdd(*boxes), QStringList{question});
    EXPECT_EQ(written(second), (QList<int>{1, 3, 4}));
    EXPECT_TRUE(rating());
    // The first WIP is as it was.
    EXPECT_EQ(written(), (QList<int>{1, 3, 4}));
}

// A Next >> that the database refuses, at the record, at a producer write, at the status or with the
// connection lost on the way: the grid and the producers behind it stay exactly as they were, and
// the next Next >> stores them all.
TEST_F(GInfoCommitTest, ARefusedSaveKeepsTheProducersAndTheNextSaveStoresThemAll) {
    const struct {
        engine::Fault fault;
        const char* procedure;
    } cases[] = {
        {engine::Fault::Deadlock, "CL_CHN_GENINFO_PRI"},
        {engine::Fault::FailStatement, "CL_CHN_PRODUCER_PRI"},
        {engine::Fault::FailStatement, "CL_CHN_INS_TPOLCOMMW_BC"},
        {engine::Fault::FailStatement, "cl_cr_update_pol_status_cd"},
        {engine::Fault::DropConnection, "CL_CHN_GENINFO_PRI"},
    };
    s->sLoadProducerData();
    const QStringList shown = onScreen();
    ASSERT_EQ(shown.size(), 7) << shown.join(" / ").toStdString();  // four rows, two totals, the collection
    QStringList saved;  // what the WIP holds before each refused save
    for (const bool savedBefore : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.procedure) + (savedBefore ? " (saved before)" : " (new WIP)"));
            boxes->clear();
            engine::injectFaultAt(server->place(), c.fault, QString::fromLatin1(c.procedure));
            ok();
            engine::clearFaults(server->place());
            EXPECT_FALSE(boxes->texts().isEmpty()) << "the refusal is shown";
            EXPECT_EQ(onScreen().join(" / "), shown.join(" / "));
            EXPECT_EQ(stored().join(" / "), saved.join(" / "));
            EXPECT_FALSE(rating());
        }
        if (savedBefore) break;
        // Once more without a fault: what a save that never failed stores.
        boxes->clear();
        ok();
        EXPECT_TRUE(BoxesBesidesTheAutoAdd(*boxes).isEmpty()) << boxes->texts().join(" | ").toStdString();
        ASSERT_TRUE(rating());
        delete rating();
        saved = stored();
        EXPECT_EQ(saved.join(" / ").toStdString(),
                  "C|RP01|1.0000 / S|SV01|2.5000 / S|SV02|1.0000 / W|1|L|0.0000|100.0000 / "
                  "W|RP01|R|1.0000|0.0000 / W|SV01|R|2.5000|100.0000 / W|SV02|R|1.0000|100.0000");
        EXPECT_EQ(onScreen().join(" / "), shown.join(" / "));
    }
    // The last refusal changed nothing either: the next save stores the same again.
    ok();
    EXPECT_TRUE(rating());
    EXPECT_EQ(stored().join(" / "), saved.join(" / "));
}

TEST_F(GInfoCommitTest, AWriteRefusedHalfWayLeavesNothingAndOpensNoScreen) {
    // The master-policy link is the last write; without a master policy number the server refuses it.
    s->m_strMasterPolicyFg = "Y";
    gstrMasterPolicyNo.clear();
    ok();
    EXPECT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts().value(0).contains("master policy number")) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(written(), (QList<int>{0, 0, 0}));
    EXPECT_EQ(count("twrkgrid"), 0);
    EXPECT_FALSE(rating());
    EXPECT_TRUE(s && forms::isLoaded(s));
    // Still asked for: the next Next >> writes the link.
    EXPECT_EQ(s->m_strMasterPolicyFg, "Y");
}

TEST_F(GInfoCommitTest, AnOutOfSequenceEndorsementInConflictKeepsNothing) {
    gstrAppMode = "ES";
    gbOSPStyle = true;
    gateways::OSPTestAnswers answers;
    answers.conflicts = {{"A later endorsement changes this cover", "06/30/2027", "1", "01", "1", "1"}};
    gateways::setOSPTestAnswers(answers);
    QStringList shown;
    forms::setModalHandler([&shown](QWidget* w) {
        shown << w->objectName();
        return 1;
    });
    ok();
    forms::setModalHandler({});
    EXPECT_EQ(written(), (QList<int>{0, 0, 0}));
    EXPECT_FALSE(rating());
    EXPECT_EQ(shown, QStringList{"frmValid"}) << "the conflicts are listed";

    // Without a conflict the same endorsement is saved.
    gateways::setOSPTestAnswers({});
    ok();
    EndCorbaSession();
    gbOSPStyle = false;
    EXPECT_EQ(written(), (QList<int>{1, 3, 4}));
}

TEST_F(GInfoCommitTest, AfterTheHandOffTheUnderwriterExcelAndPendingClaimsAreRecorded) {
    forms::AddItem(s->cmbUnderWriterID, "UW01;Li Na");
    forms::setListIndex(s->cmbUnderWriterID, 0);
    s->mnuExcel->setEnabled(false);
    gPrevLosses.pending = true;
    gPrevLosses.insurer = "Earlier Insurer";
    gPrevLosses.lossClaims = 2;
    ok();
    EXPECT_TRUE(BoxesBesidesTheAutoAdd(*boxes).isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(server->sql("SELECT underwriter_id FROM tpolicyw WHERE wip_no = 'W000000001'").rows[0][0].toString(),
              "UW01");
    EXPECT_TRUE(s->mnuExcel->isEnabled());
    EXPECT_EQ(count("tprevclmw"), 1);
    EXPECT_FALSE(gPrevLosses.pending);
    gPrevLosses = {};
}

// The underwriter list is not filled yet: a save of a WIP that has an underwriter keeps it, in a
// new business and in a renewal.
TEST_F(GInfoCommitTest, AnUnfilledUnderwriterListKeepsTheStoredUnderwriter) {
    for (const char* mode : {"NS", "RS"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = QString::fromLatin1(mode);
        server->sql("UPDATE tpolicyw SET underwriter_id = 'UW07' WHERE wip_no = 'W000000001'");
        s->widget()->setProperty("koruUnderwriterId", "UW07");
        forms::ClearList(s->cmbUnderWriterID);
        ok();
        const auto stored = server->sql("SELECT underwriter_id FROM tpolicyw WHERE wip_no = 'W000000001'");
        ASSERT_FALSE(stored.rows.isEmpty());
        EXPECT_EQ(stored.rows[0][0].toString().trimmed(), "UW07");
    }
}

TEST_F(GInfoCommitTest, AFailedCheckSavesNothingButTheLastStepsStillRun) {
    GInfoEvents(QStringLiteral("ValidateInput")).core = [](GInfoScreen&, GInfoArgs& a) {
        a.result = false;
        return true;
    };
    // A renewal of an aviation product (line 07) linked to the loss-history system.
    gstrAppMode = "RS";
    gstrProductCd = "07AV1";
    gstrLinkTypeLoaded = "Z";
    gstrPrevProductCd = "PRP01";
    s->m_strMasterPolicyNo = "M0001";
    server->sql("INSERT INTO tpavschdw (wip_no, wip_iteration_no, section_cd, seq_no) VALUES ('W000000001', '1', 1, 1)");
    ok();
    gstrLinkTypeLoaded.clear();
    EXPECT_EQ(written(), (QList<int>{0, 0, 0}));
    EXPECT_EQ(count("tpavschdw"), 0);
    EXPECT_EQ(server->sql("SELECT in_work_fg FROM tdurlmastw WHERE wip_no = 'W000000001'").rows.value(0).value(0)
                  .toString(),
              "Y");
    EXPECT_TRUE(s->m_strMasterPolicyNo.isEmpty());
    EXPECT_TRUE(gstrPrevProductCd.isEmpty());
    EXPECT_FALSE(rating());
}

// The last steps' writes refused by the server: each refusal is shown and its data stays as it
// was; the aviation schedule's refusal ends the steps, so the DURL master is not touched either.
TEST_F(GInfoCommitTest, TheLastStepsRefusedAreShownAndChangeNothing) {
    const struct {
        const char* procedure;
        qint64 schedulesLeft;
        const char* durlInWork;  // tdurlmastw.in_work_fg afterwards; "" for no row
    } cases[] = {
        {"cl_cr_tpAvschdW_renewal_delete", 1, ""},
        {"cl_cr_durl_update_master", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        GInfoEvents(QStringLiteral("ValidateInput")).core = [](GInfoScreen&, GInfoArgs& a) {
            a.result = false;
            return true;
        };
        gstrAppMode = "RS";
        gstrProductCd = "07AV1";
        gstrLinkTypeLoaded = "Z";
        server->sql("DELETE FROM tpavschdw");
        server->sql("DELETE FROM tdurlmastw");
        server->sql("INSERT INTO tpavschdw (wip_no, wip_iteration_no, section_cd, seq_no) VALUES ('W000000001', '1', 1, 1)");
        boxes->clear();
        {
            RefusedProcedure refused(QString::fromLatin1(c.procedure), QStringLiteral("Refused by the office."));
            ok();
        }
        gstrLinkTypeLoaded.clear();
        EXPECT_TRUE(boxes->texts().join(" | ").contains("Refused by the office.")) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(count("tpavschdw"), c.schedulesLeft);
        EXPECT_EQ(server->sql("SELECT in_work_fg FROM tdurlmastw WHERE wip_no = 'W000000001'").rows.value(0).value(0)
                      .toString(),
                  QString::fromLatin1(c.durlInWork));
    }
}

TEST_F(GInfoCommitTest, AnEnquiryWritesNothingAndGoesToTheRatingScreen) {
    gstrAppMode = "QS";
    ok();
    EXPECT_EQ(written(), (QList<int>{0, 0, 0}));
    EXPECT_EQ(count("twrkgrid"), 0);
    ASSERT_TRUE(rating());
    EXPECT_TRUE(rating()->isVisible());
}

TEST_F(GInfoCommitTest, TheQuickQuoteScreenWritesNoProducersAndTakesItsOwnCommission) {
    // Producer rows left from an earlier save of the WIP go with the save.
    server->sql("INSERT INTO tpolsupv (policy_no, certificate_no, renewal_cert_no, endorsement_no, policy_iss_off_cd, "
                "wip_no, wip_iteration_no, supervisor_cd) VALUES (' ', 0, '000000', 0, '001', 'W000000001', '1', 'SV09')");
    QQScreenFixture qq;
    fill(qq);
    quietly(qq.txtProducerCd, "1");
    quietly(qq.txtComm[0], " 7.50 ");
    gbIsQuickQuote = true;
    qq.runEvent("cmdGenLnOK_click");
    EXPECT_EQ(written(), (QList<int>{1, 0, 0}));
    EXPECT_EQ(gClientRecord.Producers[0].Commission.str().trimmed(), "7.50");
    // The quick-quote menu is the next screen.
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    QWidget* menu = forms::loadedScreen("frmQQMenu");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    delete menu;
    EXPECT_FALSE(rating());
}

TEST_F(GInfoCommitTest, AutoProposalSavesWithoutProducersAndLoadsTheRatingScreenUnseen) {
    s->runEvent("cmdMalAutoApp_Click");
    EXPECT_TRUE(BoxesBesidesTheAutoAdd(*boxes).isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(written(), (QList<int>{1, 0, 0}));
    EXPECT_EQ(gstrAutoAppForm, "frmAutoAppML");
    EXPECT_TRUE(gbAutoApp);
    ASSERT_TRUE(rating());
    EXPECT_FALSE(rating()->isVisible());
}

TEST_F(GInfoCommitTest, InsuredDataNeedsAClient) {
    int shown = 0;
    forms::registerScreen("frmInsuredData", [] {
        auto* w = new QWidget;
        w->setObjectName("frmInsuredData");
        forms::markLoaded(w);
        return w;
    });
    forms::setModalHandler([&shown](QWidget* w) {
        ++shown;
        delete w;
        return 1;
    });
    s->show();
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    s->runEvent("cmdInsData_Click");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(boxes->texts().isEmpty());

    gClientRecord.ClientId = QStringLiteral(" ");
    s->runEvent("cmdInsData_Click");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(52)});
    EXPECT_TRUE(s->txtInsuredName->hasFocus());
    forms::setModalHandler({});
    forms::unregisterScreen("frmInsuredData");
}

}  // namespace
}  // namespace koru::test
