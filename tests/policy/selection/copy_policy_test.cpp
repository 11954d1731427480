// Copy on both selection screens with the embedded worker beside the session: the checks of the
// picked row and the question, the new-business WIP opened on the general information, a wait that
// ends without one, and the marine certificate link whose failure discards the copy.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "database/jobs/bind_worker.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "policy/policy_screens.h"
#include "policy/selection/copy_policy.h"
#include "policy/selection/frmEnquiryPolicySelect.h"
#include "policy/selection/frmPolicySelect.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

QString text(qint32 message) { return GetMessageText(message); }

class CopyPolicyTest : public PolicySession {
protected:
    CopyPolicyTest() : PolicySession(true) {}
    void SetUp() override {
        PolicySession::SetUp();
        gbSelectPolicyMode = true;
        gstrAppMode = QStringLiteral("QS");
        gstrEnsureUserID = server->user();
        gbMarineCertEnquiry = false;
        gbWorksheetExists = false;
        registerPolicyScreens();
        forms::registerScreen(QStringLiteral("frmGInfoML"), [this] {
            // What the general information reads at its load.
            seenByGInfo = QStringList{TrimBlanks(gstrRefNo), gstrAppMode, TrimBlanks(gstrPolicyNo),
                                      QString::number(glCertNo), QString::number(glEndorNo),
                                      gbWorksheetExists ? "worksheet" : "none"};
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmGInfoML"));
            forms::markLoaded(w);
            return w;
        });
        forms::setModalHandler([](QWidget*) { return 2; });
        gPolicyCopyTiming = {5, 20000};
    }
    void TearDown() override {
        jobs::stopEmbeddedBindWorker();
        forms::setModalHandler({});
        forms::unregisterScreen(QStringLiteral("frmGInfoML"));
        gPolicyCopyTiming = {};
        gbMarineCertEnquiry = false;
        deleteScreens({"frmGInfoML", "frmPolicySelect", "frmEnquiryPolicySelect"});
        PolicySession::TearDown();
    }
    void startWorker() {
        jobs::startEmbeddedBindWorker({server->place(), server->user(), server->password(), "KORU", "test"});
    }
    // One listed row of P000000003 (its only transaction) at the screen's key columns, clicked.
    static void listRow(SelectionGridScreen& screen, bool& clicked, int endorsementCol, int renewalCol, int dateCol,
                        bool rows = true, bool click = true) {
        forms::Grid& g = screen.grdPolicySelect();
        g.setMaxRows(rows ? 1 : 0);
        if (rows) {
            g.setTextMatrix(1, 0, "P000000003");
            g.setTextMatrix(1, 1, "0");
            g.setTextMatrix(1, endorsementCol, "0");
            g.setTextMatrix(1, renewalCol, "000000");
            g.setTextMatrix(1, dateCol, "02/01/2026");
            g.SetActiveCell(1, 1);
        }
        clicked = click;
    }
    QString sqlValue(const QString& sql, const QVariantList& params = {}) {
        const auto r = server->sql(sql, params);
        return r.rows.isEmpty() || r.rows[0].value(0).isNull() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    static bool loaded(const char* name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return forms::isLoaded(QString::fromLatin1(name));
    }

    QStringList seenByGInfo;
};

// What each screen does before it asks the server: nothing on an empty list, 1609 before a row
// was clicked, and only the picked number kept after No (the policy screen's question without
// the blank the enquiry's has).
TEST_F(CopyPolicyTest, NothingIsAskedOfTheServerBeforeYes) {
    struct Case {
        const char* what;
        bool rows, click;
        int answer;
        QStringList policyBoxes, enquiryBoxes;
    };
    const Case cases[] = {
        {"empty list", false, true, 0, {}, {}},
        {"no row clicked", true, false, 0, {text(1609)}, {text(1609)}},
        {"No", true, true, forms::vbNo, {text(2545) + "P000000003"}, {text(2545) + " P000000003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gstrPolicyNo = QStringLiteral("KEEP");
        {
            auto* s = new frmPolicySelect;
            listRow(*s, s->bRowClicked, 4, 5, 6, c.rows, c.click);
            boxes->clear();
            if (c.answer) boxes->queueAnswer(c.answer);
            CopyPolicyFromSelection(*s);
            EXPECT_EQ(boxes->texts(), c.policyBoxes);
            EXPECT_TRUE(loaded("frmPolicySelect"));
            delete s;
        }
        {
            auto* s = new frmEnquiryPolicySelect;
            listRow(*s, s->bRowClicked, 8, 9, 3, c.rows, c.click);
            boxes->clear();
            if (c.answer) boxes->queueAnswer(c.answer);
            CopyPolicyFromEnquiry(*s);
            EXPECT_EQ(boxes->texts(), c.enquiryBoxes);
            EXPECT_TRUE(loaded("frmEnquiryPolicySelect"));
            delete s;
        }
        EXPECT_EQ(gstrPolicyNo, c.answer ? "P000000003" : "KEEP");
        EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tclntsvr"), "0");
    }
}

// Yes: the worker copies the policy into a new-business WIP without a policy key, which opens on
// the general information; the screen closes.
TEST_F(CopyPolicyTest, TheCopyOpensAsNewBusiness) {
    startWorker();
    for (const bool enquiry : {false, true}) {
        SCOPED_TRACE(enquiry ? "enquiry screen" : "policy screen");
        gstrAppMode = QStringLiteral("QS");
        gbWorksheetExists = false;
        seenByGInfo.clear();
        boxes->clear();
        boxes->queueAnswer(forms::vbYes);
        QPointer<QWidget> window;
        if (enquiry) {
            auto* s = new frmEnquiryPolicySelect;
            window = s;
            listRow(*s, s->bRowClicked, 8, 9, 3);
            CopyPolicyFromEnquiry(*s);
            EXPECT_TRUE(s->bCopyOpenedGInfo);
        } else {
            auto* s = new frmPolicySelect;
            window = s;
            listRow(*s, s->bRowClicked, 4, 5, 6);
            CopyPolicyFromSelection(*s);
        }
        EXPECT_EQ(boxes->texts().size(), 1) << boxes->texts().join(" | ").toStdString();
        const QString wip = TrimBlanks(gstrRefNo);
        ASSERT_FALSE(wip.isEmpty());
        EXPECT_EQ(seenByGInfo, (QStringList{wip, "NS", "", "0", "0", "worksheet"}));
        EXPECT_TRUE(loaded("frmGInfoML"));
        EXPECT_TRUE(window.isNull() || !forms::isLoaded(window));
        EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolkeyw WHERE wip_no = ?", {wip}), "NS");
        EXPECT_EQ(sqlValue("SELECT COALESCE(policy_no, '-') FROM tpolkeyw WHERE wip_no = ?", {wip}), "-");
        EXPECT_EQ(sqlValue("SELECT insured_name FROM tpolicyw WHERE wip_no = ?", {wip}), "Li Wang");
        deleteScreens({"frmGInfoML"});
    }
}

// A wait cancelled: the policy screen closes, the enquiry screen stays with only Exit usable;
// the request stays queued either way.
TEST_F(CopyPolicyTest, ACancelledWait) {
    {
        auto* s = new frmPolicySelect;
        listRow(*s, s->bRowClicked, 4, 5, 6);
        s->bCanceled = true;
        boxes->queueAnswer(forms::vbYes);
        CopyPolicyFromSelection(*s);
        EXPECT_FALSE(loaded("frmPolicySelect"));
    }
    {
        gstrAppMode = QStringLiteral("QS");
        QPointer<frmEnquiryPolicySelect> s = new frmEnquiryPolicySelect;
        listRow(*s, s->bRowClicked, 8, 9, 3);
        s->bCopyCancelled = true;
        boxes->queueAnswer(forms::vbYes);
        CopyPolicyFromEnquiry(*s);
        ASSERT_TRUE(loaded("frmEnquiryPolicySelect"));
        EXPECT_FALSE(s->bCopyOpenedGInfo);
        EXPECT_TRUE(s->cmdExit->isEnabled());
        EXPECT_FALSE(s->cmdRetrieve->isEnabled());
        EXPECT_FALSE(s->bCopyWaiting);
    }
    EXPECT_FALSE(loaded("frmGInfoML"));
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tclntsvr WHERE bind_cd = 'N' AND process_cd = '17'"), "2");
}

// Open WIPs of the policy are offered instead of a copy: the one picked opens as new business;
// leaving the list without one is a failed copy.
TEST_F(CopyPolicyTest, AnOpenWipPickedInsteadOfACopy) {
    StandInProcedure wipCheck("cl_cr_tpolkeyw_wip_prs", QVector<QStringList>{{"-1", "W900000011", "1"}});
    forms::registerScreen(QStringLiteral("frmWIPSelect"), [] {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("frmWIPSelect"));
        (new forms::Grid(w))->setObjectName(QStringLiteral("grdWIPSelect"));
        forms::markLoaded(w);
        return w;
    });
    for (const bool pick : {true, false}) {
        SCOPED_TRACE(pick ? "picked" : "left");
        QString listed;
        forms::setModalHandler([&](QWidget* w) {
            if (auto* g = w->findChild<forms::Grid*>(QStringLiteral("grdWIPSelect"))) listed = g->TextMatrix(1, 0);
            gstrRefNo = pick ? listed : QString();
            gstrWipIterNo = pick ? QStringLiteral("1") : QString();
            return 1;
        });
        seenByGInfo.clear();
        gstrAppMode = QStringLiteral("QS");
        auto* s = new frmPolicySelect;
        listRow(*s, s->bRowClicked, 4, 5, 6);
        boxes->queueAnswer(forms::vbYes);
        CopyPolicyFromSelection(*s);
        EXPECT_EQ(listed, "W900000011");
        EXPECT_EQ(seenByGInfo, pick ? (QStringList{"W900000011", "NS", "", "0", "0", "worksheet"}) : QStringList{});
        EXPECT_FALSE(loaded("frmPolicySelect"));
        EXPECT_FALSE(loaded("frmWIPSelect"));
        EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tclntsvr"), "0");
        deleteScreens({"frmGInfoML"});
    }
    forms::unregisterScreen(QStringLiteral("frmWIPSelect"));
}

// Marine certificates: no question; a policy that is no master cannot take the certificate, so
// the copied WIP is discarded and the enquiry stays open.
TEST_F(CopyPolicyTest, AMarineCertificateThatCannotBeLinkedDiscardsTheCopy) {
    startWorker();
    gbMarineCertEnquiry = true;
    QPointer<frmEnquiryPolicySelect> s = new frmEnquiryPolicySelect;
    listRow(*s, s->bRowClicked, 8, 9, 3);
    CopyPolicyFromEnquiry(*s);
    const QStringList shown = boxes->texts();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), "Error inserting Policy Number and Wip Number");
    EXPECT_FALSE(shown.contains(text(2545) + " P000000003"));
    const QString wip = TrimBlanks(gstrRefNo);
    ASSERT_FALSE(wip.isEmpty());
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpolkeyw WHERE wip_no = ?", {wip}), "0");
    EXPECT_EQ(gstrCertMasterPolicyNo, "P000000003");
    EXPECT_TRUE(loaded("frmEnquiryPolicySelect"));
    EXPECT_FALSE(loaded("frmGInfoML"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
