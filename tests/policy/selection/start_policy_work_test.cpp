// OK on an issued policy after its checks: the open work of the policy, its WIPs, the preparation
// the server makes while the user waits (the embedded worker beside the session), the mark on the
// work in hand and the endorsement's changes, on the demo office.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "database/jobs/bind_worker.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "policy/policy_screens.h"
#include "policy/selection/frmPolicySelect.h"
#include "policy/selection/start_policy_work.h"
#include "policy/selection_globals.h"
#include "shell/startup_steps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QThread>

#include <gtest/gtest.h>

namespace koru::test {

// The endorsement screen as the OK sees it: its change list (description padded to 60, then the
// code), its chosen list, and the two routines that confirm changes unseen.
class StartWorkEndorsementFixture : public QWidget {
    Q_OBJECT
public:
    StartWorkEndorsementFixture(const QStringList& codes, int chosen) {
        setObjectName(QStringLiteral("frmPolicyEndorsement"));
        forms::markLoaded(this);
        changes = new QListWidget(this);
        changes->setObjectName(QStringLiteral("lstEndorsement"));
        changes->setSelectionMode(QAbstractItemView::MultiSelection);
        for (const QString& code : codes) changes->addItem(QStringLiteral("Change").leftJustified(60) + code);
        picked = new QListWidget(this);
        picked->setObjectName(QStringLiteral("lstSelEndorsement"));
        for (int i = 0; i < chosen; ++i) picked->addItem(QStringLiteral("chosen"));
    }
    Q_INVOKABLE void cmdRight_Click_Substitute() {
        for (QListWidgetItem* item : changes->selectedItems()) moved << item->text().mid(60).trimmed();
    }
    Q_INVOKABLE void cmdOk_Click_Substitute() { confirmed = moved; }

    QListWidget* changes = nullptr;
    QListWidget* picked = nullptr;
    static inline QStringList moved;
    static inline QStringList confirmed;
};

namespace KORU_FILE_NS {

QString text(qint32 message) { return GetMessageText(message); }

class StartPolicyWorkTest : public PolicySession {
protected:
    StartPolicyWorkTest() : PolicySession(true) {}
    void SetUp() override {
        PolicySession::SetUp();
        // Loaded from start-up on, as the program has it: a first load clears the key globals.
        MainMenu();
        gbSelectPolicyMode = true;
        gbResumeWip = false;
        gstrAppMode = QStringLiteral("ES");
        gstrEnsureUserID = server->user();
        gstrMasterLinkType.clear();
        gstrQuoteMode.clear();
        gbExtendPolPeriod = false;
        gstrRefNo.clear();
        gstrWipIterNo.clear();
        // A date the demo policies' current terms hold, as the date checks left it.
        gstrTransEffDt = QStringLiteral("07/01/2026");
        registerPolicyScreens();
        useEndorsement({}, 0);
        forms::registerScreen(QStringLiteral("frmGInfoML"), [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmGInfoML"));
            forms::markLoaded(w);
            return w;
        });
        StartWorkEndorsementFixture::moved.clear();
        StartWorkEndorsementFixture::confirmed.clear();
        forms::setModalHandler([this](QWidget* w) { return modal << w->objectName(), 2; });
        gPolicyCopyTiming = {5, 20000};
        screen = new frmPolicySelect;
    }
    void TearDown() override {
        jobs::stopEmbeddedBindWorker();
        forms::setModalHandler({});
        forms::unregisterScreen(QStringLiteral("frmPolicyEndorsement"));
        forms::unregisterScreen(QStringLiteral("frmGInfoML"));
        gPolicyCopyTiming = {};
        if (screen) delete screen.data();
        deleteScreens({"frmGInfoML", "frmPolicyEndorsement"});
        PolicySession::TearDown();
    }
    void useEndorsement(const QStringList& codes, int chosen) {
        forms::registerScreen(QStringLiteral("frmPolicyEndorsement"),
                              [codes, chosen] { return new StartWorkEndorsementFixture(codes, chosen); });
    }
    void startWorker() {
        jobs::startEmbeddedBindWorker({server->place(), server->user(), server->password(), "KORU", "test"});
    }
    // Rows of the listed policy (columns 0, 1, 4, 5), the given one clicked.
    void listRows(const QString& policy, int rows, int picked) {
        forms::Grid& g = screen->grdPolicySelect();
        g.setMaxRows(rows);
        for (int r = 1; r <= rows; ++r) {
            g.setTextMatrix(r, 0, policy);
            g.setTextMatrix(r, 1, "0");
            g.setTextMatrix(r, 4, "0");
            g.setTextMatrix(r, 5, "");
        }
        g.SetActiveCell(1, picked);
        screen->bRowClicked = true;
        screen->txtPolicyNo().setText(policy);
    }
    OkStep start(int row = 1) { return SelectionOk::StartPolicyWork(*screen, row); }
    QString sqlValue(const QString& sql, const QVariantList& params = {}) {
        const auto r = server->sql(sql, params);
        return r.rows.isEmpty() || r.rows[0].value(0).isNull() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    bool screenOpen() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !screen.isNull() && forms::isLoaded(QStringLiteral("frmPolicySelect"));
    }

    QPointer<frmPolicySelect> screen;
    QStringList modal;
};

// The open work of the policy and its WIP check decide, on answers laid out per case: the
// out-of-sequence last row, open work of another kind (343), an open renewal the user goes on
// beside (748), a master link that never stops there, the WIP check's refusal and its WIP list.
TEST_F(StartPolicyWorkTest, OpenWorkAndTheWipCheck) {
    struct Case {
        const char* what;
        const char* mode;
        const char* link;
        int rows, row;
        QStringList openWork;  // the open-work answer's row; empty: none
        int answer;            // 748's: vbOK or vbCancel; 0 not asked
        QStringList wipCheck;  // the WIP check's row
        const char* picked;    // the WIP the choice screen leaves
        QStringList boxes;
        bool checked;    // the WIP check was asked
        bool continued;  // the renewal was marked continued
        OkStep step;
    };
    const QStringList noWork{"1", "ES", ""};
    const QStringList listed{"-1", "W900000011", "1"};
    const Case cases[] = {
        {"OS on the last row", "OS", "", 2, 2, noWork, 0, listed, "W900000011", {text(1294)}, false, false, OkStep::End},
        {"OS on another row", "OS", "", 2, 1, noWork, 0, listed, "W900000011", {}, true, false, OkStep::GoOn},
        {"no open-work answer", "ES", "", 1, 1, {}, 0, listed, "W900000011", {}, true, false, OkStep::GoOn},
        {"other open work", "ES", "", 1, 1, {"0", "XS", ""}, 0, listed, "", {text(343)}, false, false, OkStep::End},
        {"renewal without its kind", "ES", "", 1, 1, {"0", "RS", ""}, 0, listed, "", {text(343)}, false, false,
         OkStep::End},
        {"under a master", "ES", "U", 1, 1, {"0", "XS", ""}, 0, listed, "", {}, true, false, OkStep::End},
        {"over a master", "ES", "M", 1, 1, {"0", "XS", ""}, 0, listed, "", {}, true, false, OkStep::End},
        {"open renewal, Cancel", "ES", "", 1, 1, {"0", "RS", "R1"}, forms::vbCancel, listed, "", {text(748)}, false,
         false, OkStep::End},
        {"open renewal, OK", "ES", "", 1, 1, {"0", "RS", "R1"}, forms::vbOK, listed, "", {text(748)}, true, true,
         OkStep::End},
        {"refused by the WIP check", "ES", "", 1, 1, noWork, 0, {"0", "W900000011", "ES"}, "W900000011",
         {text(268) + " W900000011 " + text(283)}, true, false, OkStep::End},
    };
    const auto before = sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = 'W900000012'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!screen) screen = new frmPolicySelect;
        StandInProcedure openWork("cl_cr_tpolkeyw_wip_chk",
                                  c.openWork.isEmpty() ? QVector<QStringList>{} : QVector<QStringList>{c.openWork});
        StandInProcedure continued("cl_cr_tpolkeyw_polstatupd", QVector<QStringList>{});
        StandInProcedure wipCheck("cl_cr_tpolkeyw_wip_prs", QVector<QStringList>{c.wipCheck});
        gstrAppMode = QString::fromLatin1(c.mode);
        gstrMasterLinkType = QString::fromLatin1(c.link);
        gstrRefNo = QString::fromLatin1(c.picked);
        gstrWipIterNo = QStringLiteral("1");
        boxes->clear();
        if (c.answer) boxes->queueAnswer(c.answer);
        listRows("P000000001", c.rows, c.row);
        screen->txteffectivedate->setEnabled(false);
        const OkStep step = start(c.row);
        EXPECT_EQ(boxes->texts(), c.boxes);
        EXPECT_EQ(!wipCheck.calls.isEmpty(), c.checked);
        EXPECT_EQ(continued.calls.size(), c.continued ? 1 : 0);
        if (c.continued) {
            EXPECT_EQ(continued.calls[0], (QStringList{"P000000001", "0"}));
        }
        EXPECT_EQ(step, c.step);
        // Nothing picked on the WIP list: the date can be typed again.
        if (c.checked && !*c.picked && c.wipCheck == listed) {
            EXPECT_TRUE(screen->txteffectivedate->isEnabled());
        }
        if (step == OkStep::GoOn) {
            EXPECT_EQ(gstrPolicyNo, "P000000001");
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = 'W900000012'"), before);
}

// A policy typed nowhere is searched again from a fresh list: its one match goes on; several
// transactions, or none, end with the box emptied.
TEST_F(StartPolicyWorkTest, TheSecondSearchStartsAFreshList) {
    ASSERT_NO_FATAL_FAILURE(restrictLoginToDemoGroups());
    screen->cmbUserID().setCurrentIndex(screen->cmbUserID().findText("ALL USER"));
    StandInProcedure openWork("cl_cr_tpolkeyw_wip_chk", QVector<QStringList>{{"0", "XS", ""}});
    for (const auto& [policy, goesOn] :
         {std::pair{"P000000003", true}, std::pair{"P000000601", false}, std::pair{"P000000999", false}}) {
        SCOPED_TRACE(policy);
        boxes->clear();
        openWork.calls.clear();
        listRows(QString::fromLatin1(policy), 3, 2);
        screen->txtPolicyNo().clear();
        start(2);
        EXPECT_EQ(openWork.calls.size(), goesOn ? 1 : 0);
        if (goesOn) {
            EXPECT_EQ(screen->grdPolicySelect().MaxRows(), 1);
        } else {
            EXPECT_TRUE(screen->txtPolicyNo().text().isEmpty());
        }
    }
}

// The WIP picked is marked accepted before the changes: a policy with no work in hand is refused
// by the server, in its words, and the OK ends; with work the endorsement's changes follow.
TEST_F(StartPolicyWorkTest, TheWorkInHandIsMarkedAccepted) {
    StandInProcedure wipCheck("cl_cr_tpolkeyw_wip_prs", QVector<QStringList>{{"-1", "W900000011", "1"}});
    gstrRefNo = QStringLiteral("W900000011");
    gstrWipIterNo = QStringLiteral("1");
    listRows("P000000009", 1, 1);
    EXPECT_EQ(start(), OkStep::End);
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].contains("P000000009")) << boxes->texts()[0].toStdString();
    EXPECT_TRUE(screenOpen());

    boxes->clear();
    listRows("P000000001", 1, 1);
    EXPECT_EQ(start(), OkStep::GoOn) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = 'W900000011'"), "AC");
    EXPECT_TRUE(modal.isEmpty()) << "no change to choose: the general information follows";
}

// The endorsement's changes: listed ones are chosen on the screen, which closes the selection;
// an extension confirms change 196 unseen.
TEST_F(StartPolicyWorkTest, TheEndorsementsChanges) {
    StandInProcedure wipCheck("cl_cr_tpolkeyw_wip_prs", QVector<QStringList>{{"-1", "W900000011", "1"}});
    for (const bool extend : {false, true}) {
        SCOPED_TRACE(extend);
        if (!screen) screen = new frmPolicySelect;
        useEndorsement({"101", "196 ", "205"}, 0);
        gbExtendPolPeriod = extend;
        gstrRefNo = QStringLiteral("W900000011");
        gstrWipIterNo = QStringLiteral("1");
        modal.clear();
        listRows("P000000001", 1, 1);
        EXPECT_EQ(start(), OkStep::End);
        EXPECT_EQ(modal, extend ? QStringList{} : QStringList{"frmPolicyEndorsement"});
        EXPECT_EQ(StartWorkEndorsementFixture::confirmed, extend ? QStringList{"196"} : QStringList{});
        EXPECT_FALSE(screenOpen());
        deleteScreens({"frmPolicyEndorsement"});
    }
}

// The server prepares the endorsement while the user waits; the WIP it made is the one in hand,
// marked accepted, and the general information follows.
TEST_F(StartPolicyWorkTest, TheWorkerPreparesTheWipWhileTheUserWaits) {
    startWorker();
    listRows("P000000601", 1, 1);
    EXPECT_EQ(start(), OkStep::GoOn) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    const QString wip = TrimBlanks(gstrRefNo);
    ASSERT_FALSE(wip.isEmpty());
    EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolkeyw WHERE wip_no = ?", {wip}), "ES");
    EXPECT_EQ(sqlValue("SELECT policy_no FROM tpolkeyw WHERE wip_no = ?", {wip}), "P000000601");
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = ?", {wip}), "AC");
    EXPECT_TRUE(screenOpen());
    EXPECT_FALSE(screen->bOkLoop);
    EXPECT_TRUE(screen->cmdOK->isEnabled());
    EXPECT_TRUE(screen->SSPnlPolSelect->isEnabled());
}

// An open renewal of its own kind asks 748; OK marks it continued, and the endorsement is then
// prepared beside it.
TEST_F(StartPolicyWorkTest, GoingOnBesideAnOpenRenewal) {
    server->sql(QStringLiteral("UPDATE tpolkeyw SET wip_marker_cd = 'R1' WHERE wip_no = 'W900000012'"));
    startWorker();
    boxes->queueAnswer(forms::vbOK);
    listRows("P000000002", 1, 1);
    EXPECT_EQ(start(), OkStep::GoOn) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->texts(), QStringList{text(748)});
    // Continued, then accepted with the policy's other work in hand: still in work.
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = 'W900000012'"), "AC");
    const QString wip = TrimBlanks(gstrRefNo);
    ASSERT_FALSE(wip.isEmpty());
    EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolkeyw WHERE wip_no = ?", {wip}), "ES");
}

// How a wait ends without a WIP: the server's failure is shown and closes the screen; Cancel
// closes it and leaves the request queued, which the worker still prepares; a time-out leaves the
// screen usable.
TEST_F(StartPolicyWorkTest, AWaitThatEndsWithoutAWip) {
    {
        // Refused at the post, at once: nothing is queued and the screen stays.
        SCOPED_TRACE("a reinstatement of a policy that is not cancelled");
        startWorker();
        gstrAppMode = QStringLiteral("IS");
        listRows("P000000601", 1, 1);
        EXPECT_EQ(start(), OkStep::End);
        ASSERT_FALSE(boxes->texts().isEmpty());
        EXPECT_TRUE(boxes->texts()[0].trimmed().startsWith("20392: ")) << boxes->texts()[0].toStdString();
        EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tclntsvr WHERE policy_no = 'P000000601' AND service_cd = 'E'"), "0");
        EXPECT_TRUE(screenOpen());
        jobs::stopEmbeddedBindWorker();
        delete screen.data();
    }
    {
        SCOPED_TRACE("Cancel");
        screen = new frmPolicySelect;
        gstrAppMode = QStringLiteral("ES");
        boxes->clear();
        listRows("P000000611", 1, 1);
        screen->bCanceled = true;
        EXPECT_EQ(start(), OkStep::End);
        EXPECT_FALSE(screenOpen());
        const QString wip = TrimBlanks(gstrRefNo);
        EXPECT_EQ(sqlValue("SELECT bind_cd FROM tclntsvr WHERE wip_no = ?", {wip}), "N");
        startWorker();
        QElapsedTimer waited;
        waited.start();
        while (sqlValue("SELECT bind_cd FROM tclntsvr WHERE wip_no = ?", {wip}) != u"Y" && waited.elapsed() < 20000)
            QThread::msleep(20);
        EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolkeyw WHERE wip_no = ?", {wip}), "ES");
        jobs::stopEmbeddedBindWorker();
    }
    {
        SCOPED_TRACE("a time-out");
        screen = new frmPolicySelect;
        gPolicyCopyTiming = {5, 100};
        boxes->clear();
        listRows("P000000604", 1, 1);
        EXPECT_EQ(start(), OkStep::End);
        EXPECT_TRUE(screenOpen());
        EXPECT_TRUE(screen->cmdOK->isEnabled());
        EXPECT_TRUE(screen->SSPnlPolSelect->isEnabled());
        EXPECT_FALSE(screen->bOkLoop);
    }
}

// An enquiry row goes by its record type: an endorsement with chosen changes to its screen, any
// other to the general information; in a quote the selection only closes.
TEST_F(StartPolicyWorkTest, AnEnquiryRowByItsRecordType) {
    struct Case {
        const char* what;
        int endorsement;  // the row's: 1 is P000000001's endorsement
        int chosen;
        const char* quoteMode;
        QStringList modal;
        bool generalInformation;
    };
    const Case cases[] = {
        {"endorsement with chosen changes", 1, 2, "", {"frmPolicyEndorsement"}, false},
        {"endorsement without", 1, 0, "", {}, true},
        {"new business", 0, 2, "", {}, true},
        {"in a quote", 0, 0, "QN", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!screen) screen = new frmPolicySelect;
        useEndorsement({}, c.chosen);
        gstrAppMode = QStringLiteral("QS");
        gstrQuoteMode = QString::fromLatin1(c.quoteMode);
        gstrRecordTypeCd.clear();
        modal.clear();
        listRows("P000000001", 1, 1);
        screen->grdPolicySelect().setTextMatrix(1, 4, QString::number(c.endorsement));
        EXPECT_EQ(start(), OkStep::End);
        EXPECT_EQ(TrimBlanks(gstrRecordTypeCd), c.endorsement ? "E" : "N");
        EXPECT_EQ(modal, c.modal);
        EXPECT_EQ(forms::isLoaded(QStringLiteral("frmGInfoML")), c.generalInformation);
        EXPECT_FALSE(screenOpen());
        deleteScreens({"frmGInfoML", "frmPolicyEndorsement"});
    }
    gstrQuoteMode.clear();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test

#include "start_policy_work_test.moc"
