// The reinstatement screens on a session: the selection's load, its searches and OK's master
// check, and the option's date checks and its WIP check, status update and report. The search,
// the checks and the update are answered by stand-ins laid out per case; on the demo, the master link
// and the underlying policies' keys by the server's own.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "clients/client_load.h"
#include "common/services/clntsvr.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "policy/reinstatement/ReinstateOption_cr.h"
#include "policy/reinstatement/frmReinstateOption.h"
#include "policy/reinstatement/frmReinstatement.h"
#include "policy/policy_screens.h"
#include "policy/selection_globals.h"
#include "shell/startup_steps.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

class ReinstatementTest : public PolicySession {
protected:
    explicit ReinstatementTest(bool demoData = false) : PolicySession(demoData), demoData_(demoData) {}
    void SetUp() override {
        PolicySession::SetUp();
        // Loaded from start-up on, as the program has it: a first load clears the key globals.
        MainMenu();
        registerPolicyScreens();
        gbSelectPolicyMode = true;
        gstrAppMode = QStringLiteral("IS");
        gMasterPolicy = MasterPolicyState{};
        gstrMasterLinkType.clear();
        gstrRefNo.clear();
        gstrWipIterNo = QStringLiteral("1");
        if (demoData_) ASSERT_NO_FATAL_FAILURE(restrictLoginToDemoGroups());
        else ASSERT_NO_FATAL_FAILURE(restrictLogin());
        forms::setModalHandler([this](QWidget* screen) {
            modals << screen->objectName();
            return 0;
        });
    }
    void TearDown() override {
        forms::setModalHandler({});
        setRegisterClientServerProcessSeam({});
        deleteScreens({"frmReinstateOption", "frmReinstatement"});
        PolicySession::TearDown();
    }
    // A search row (31 columns) of a cancelled policy listed with a producer type.
    static QStringList cancelled(const QString& policy, const QString& producerType = QStringLiteral("Broker")) {
        QStringList r;
        for (int i = 1; i <= 31; ++i) r << QString();
        r[0] = policy;
        r[1] = "0";
        r[2] = "000001";  // renewal certificate
        r[3] = "2";  // endorsement
        r[13] = "12/31/2026";
        r[17] = "03/01/2026";
        r[25] = "G1";
        r[26] = producerType;
        r[28] = "CHN";
        return r;
    }
    frmReinstatement* open() {
        auto* s = qobject_cast<frmReinstatement*>(LoadScreen(QStringLiteral("frmReinstatement")));
        return s;
    }
    static void enter(QWidget* box) { forms::SendKeyAscii(box, 13); }
    QStringList modals;
    bool demoData_;
};

// The user list preselects the login's own entry, whole and case-blind (not a longer id that
// begins with it); the user global is blank after and the login global untouched.
TEST_F(ReinstatementTest, LoadPreselectsTheLoginsOwnEntry) {
    StandInProcedure users("cl_cr_select_user", QVector<QStringList>{{"TESTER2"}, {" "}, {"tester"}, {"OTHER"}});
    gstrEnsureUserID = QStringLiteral("Tester ");
    frmReinstatement* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cmbUserID->count(), 3);
    EXPECT_EQ(s->cmbUserID->currentText(), "tester");
    EXPECT_EQ(gstrUserIDCd, QString(10, u' '));
    EXPECT_EQ(gstrEnsureUserID, "Tester ");
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_FALSE(s->cmdPrint->isEnabled());
    EXPECT_FALSE(s->cmdExport->isEnabled());
    s->cmbUserID->setCurrentIndex(2);
    EXPECT_EQ(gstrUserIDCd, "OTHER     ");
}

// Enter in the number searches; a lone policy with a producer type is taken at once, without one
// it is only listed; the certificate's Enter needs a number first; nothing found says 270.
TEST_F(ReinstatementTest, ThePolicyNumberSearch) {
    struct Case {
        const char* what;
        QVector<QStringList> rows;
        bool viaCertificate;
        QStringList boxes;
        bool okEnabled;
    };
    const Case cases[] = {
        {"one with a producer type", {cancelled("P000000001")}, false, {}, true},
        {"one without", {cancelled("P000000001", "")}, false, {}, false},
        {"two", {cancelled("P000000001"), cancelled("P000000002")}, true, {}, false},
        {"none", {}, false, {GetMessageText(270)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandInProcedure search("CL_CHN_SELECT_POLICY", c.rows);
        frmReinstatement* s = open();
        boxes->clear();
        s->txtPolicyNo->setText("P00000000");
        enter(c.viaCertificate ? s->txtCertificateNo : s->txtPolicyNo);
        ASSERT_EQ(search.calls.size(), 1);
        EXPECT_EQ(boxes->texts(), c.boxes);
        EXPECT_EQ(s->cmdOK->isEnabled(), c.okEnabled);
        if (c.okEnabled) {
            EXPECT_EQ(s->txtPolicyNo->text(), "P000000001");
        }
        forms::Unload(s);
    }
    frmReinstatement* s = open();
    boxes->clear();
    enter(s->txtCertificateNo);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(2529)});
}

// A click on a cell takes its row whole: the highlight spans every column, and the row's numbers
// go into the criteria.
TEST_F(ReinstatementTest, AClickHighlightsTheWholeRow) {
    StandInProcedure search("CL_CHN_SELECT_POLICY",
                            QVector<QStringList>{cancelled("P000000001"), cancelled("P000000002")});
    frmReinstatement* s = open();
    s->txtPolicyNo->setText("P00000000");
    enter(s->txtPolicyNo);
    forms::Grid* grid = s->grdPolicySelect;
    grid->setRow(2);
    grid->setCol(4);
    Q_EMIT grid->Click(4, 2);
    EXPECT_EQ(grid->SelStartRow(), 2);
    EXPECT_EQ(grid->SelEndRow(), 2);
    EXPECT_EQ(grid->SelStartCol(), 0);
    EXPECT_EQ(grid->SelEndCol(), 18);
    EXPECT_EQ(s->txtPolicyNo->text(), "P000000002");
    EXPECT_TRUE(s->cmdOK->isEnabled());
}

// A key in a name box opens that party's search seeded with it, and the pick is searched by; a
// search that found nobody says so and searches nothing; nothing picked leaves a client name
// box the key and drops a producer name box's.
TEST_F(ReinstatementTest, TheNameBoxesSearchThroughTheirSearchScreens) {
    struct Case {
        const char* what;
        bool client;
        bool found;   // the search screen's load found someone to show
        bool picked;  // and the user picked them
        QStringList boxes;
        int searches;
        QString nameBoxAfter;
    };
    const Case cases[] = {
        {"client picked", true, true, true, {}, 1, "Great Ocean Shipping Co  "},  // no first or local name
        {"client search found nobody", true, false, false, {GetMessageText(135)}, 0, ""},
        {"client not picked", true, true, false, {}, 0, "G"},
        {"producer picked", false, true, true, {}, 1, "Eastern Harbour Brokers Ltd"},
        {"producer search found nobody", false, false, false, {GetMessageText(154)}, 0, ""},
        {"producer not picked", false, true, false, {}, 0, ""},
    };
    // The search screens: the key they were seeded with; one that finds nobody leaves "Error".
    QString seeded;
    bool findsNobody = false;
    const QStringList searchScreens{"frmTestClientSearch", "frmTestProducerSearch"};
    for (const QString& name : searchScreens)
        forms::registerScreen(name, [name, &seeded, &findsNobody] {
            auto* w = new QWidget;
            w->setObjectName(name);
            forms::markLoaded(w);
            seeded = gstrSearchKey;
            if (findsNobody) gstrSearchKey = QStringLiteral("Error");
            return w;
        });
    gfrmClientSearch.set(searchScreens[0]);
    gfrmProducerSearch.set(searchScreens[1]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandInProcedure byClient("CL_CHN_SELECT_POLICY_CLIENT", QVector<QStringList>{cancelled("P000000001")});
        StandInProcedure byProducer("CL_CHN_SELECT_POLICY_PRODUCER", QVector<QStringList>{cancelled("P000000001")});
        forms::setModalHandler([picked = c.picked, client = c.client](QWidget*) {
            if (!picked) return 0;
            if (client) {
                gClientRecord.ClientId = QStringLiteral("8000004");
                gClientRecord.LastName = QStringLiteral("Great Ocean Shipping Co");
                gClientRecord.RUTNo = QStringLiteral("  76543210");
            } else {
                gProducerMain.ProducerCd = QStringLiteral("2");
                gProducerMain.LastName = QStringLiteral("Eastern Harbour Brokers Ltd");
            }
            return 0;
        });
        findsNobody = !c.found;
        seeded.clear();
        frmReinstatement* s = open();
        boxes->clear();
        QLineEdit* name = c.client ? s->txtClientName : s->txtProdName;
        s->txtPolicyNo->setText("P000000009");
        forms::SendKeyAscii(name, 'G');
        EXPECT_EQ(seeded, "G");
        EXPECT_EQ(boxes->texts(), c.boxes);
        EXPECT_EQ(byClient.calls.size() + byProducer.calls.size(), c.searches);
        EXPECT_EQ(name->text(), c.nameBoxAfter);
        // The typed number goes; a lone policy listed is taken into the criteria.
        EXPECT_EQ(s->txtPolicyNo->text(), c.searches ? "P000000001" : "");
        if (c.searches) {
            const QStringList call = c.client ? byClient.calls.value(0) : byProducer.calls.value(0);
            EXPECT_EQ(call.value(0).trimmed(), c.client ? "8000004" : "2");
            EXPECT_EQ((c.client ? s->txtClientID : s->txtProducerCd)->text(), c.client ? "8000004" : "2");
            EXPECT_TRUE(s->cmdOK->isEnabled());
        }
        EXPECT_EQ(s->txtRUTNo->text(), c.client && c.picked ? "76543210" : "");
        forms::Unload(s);
        for (const QString& n : searchScreens)
            if (QWidget* w = forms::loadedScreen(n)) forms::Unload(w);
        ClearClientRecord();
        ClearProducerRecord(gProducerMain);
    }
    for (const QString& n : searchScreens) forms::unregisterScreen(n);
    gfrmClientSearch.clear();
    gfrmProducerSearch.clear();
}

// OK refuses an underlying policy whose master may not be reinstated, except in the cascade.
TEST_F(ReinstatementTest, OkChecksTheMasterLink) {
    struct Case {
        const char* link;
        const char* flag;
        const char* cascade;
        bool refused;
    };
    const Case cases[] = {{"U", "N", "", true},  {"U", "", "", true},  {"U", "Y", "", false},
                          {"U", "N", "1", false}, {"M", "N", "", false}, {"", "", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + "/" + c.flag + "/" + c.cascade);
        StandInProcedure search("CL_CHN_SELECT_POLICY", QVector<QStringList>{cancelled("P000000001")});
        StandInProcedure master("cl_chn_check_master_policy",
                                QVector<QStringList>{{c.link, "M000000001", "Y", c.flag, "", ""}});
        gMasterPolicy.cascade.clear();
        frmReinstatement* s = open();
        s->txtPolicyNo->setText("P000000001");
        enter(s->txtPolicyNo);
        gMasterPolicy.cascade = QString::fromLatin1(c.cascade);
        boxes->clear();
        modals.clear();
        s->cmdOK->click();
        EXPECT_EQ(gstrPolicyNo, "P000000001");
        EXPECT_EQ(glEndorNo, 2);
        EXPECT_EQ(gstrRenewalCertNo, "000001");
        EXPECT_EQ(boxes->texts(), c.refused ? QStringList{GetMessageText(1770)} : QStringList{});
        EXPECT_EQ(modals, c.refused ? QStringList{} : QStringList{"frmReinstateOption"});
        forms::Unload(s);
    }
}

// The date against [cancellation, expiry], both bounds allowed; anything that is no date is refused.
TEST_F(ReinstatementTest, TheReinstatementDate) {
    struct Case {
        const char* date;
        int refusal;
    };
    const Case cases[] = {{"03/01/2026", 0},   {"02/28/2026", 773}, {"12/31/2026", 0}, {"01/01/2027", 773},
                          {"", 774},           {"__/__/____", 774}, {"13/45/2026", 774}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(ReinstateOption_cr::ReinstatementDateRefusal(c.date, "03/01/2026", "12/31/2026"), c.refusal);
    }
    // Bounds that are not dates leave the range unchecked.
    EXPECT_EQ(ReinstateOption_cr::ReinstatementDateRefusal("01/01/2030", "", "12/31/2026"), 0);
}

// The option's OK: a request just registered is waited on until the server has prepared its WIP,
// which is then marked, the key reported and the general information asked for on it; a WIP
// picked is marked, and a refused mark keeps the screen; a refused check keeps it too.
TEST_F(ReinstatementTest, OptionOkRegistersThenMarks) {
    struct Case {
        const char* what;
        const char* wipState;
        bool marks;
        bool closed;
        int markCalls;
    };
    gPolicyCopyTiming = {5, 2000};
    const Case cases[] = {
        {"registered, prepared, then marked", "-2", true, true, 1},
        {"picked, mark refused", "-1", false, false, 0},
        {"refused check", "0", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandInProcedure search("CL_CHN_SELECT_POLICY", QVector<QStringList>{cancelled("P000000001")});
        StandInProcedure master("cl_chn_check_master_policy", QVector<QStringList>{});
        StandInProcedure wip("cl_cr_tpolkeyw_wip_prs", QVector<QStringList>{{c.wipState, "W1", "E"}});
        // Unmarked: the server's own procedure refuses a policy it does not hold.
        std::optional<StandInProcedure> mark;
        if (c.marks) mark.emplace("cl_cr_upd_pol_status_cd_AC", QVector<QStringList>{{"1"}});
        StandInProcedure withdraw("cl_cr_tclntsvr_prd", QVector<QStringList>{});
        // The server is done with the request at the first look; the done request is removed.
        StandInProcedure status("cl_cr_chk_tclntsvr_status", QVector<QStringList>{{"Y", ""}});
        setRegisterClientServerProcessSeam([](const QString&) {
            gstrRefNo = QStringLiteral("W000000009");
            gstrWipIterNo = QStringLiteral("1");
            return true;
        });
        gstrRefNo.clear();
        frmReinstatement* s = open();
        s->txtPolicyNo->setText("P000000001");
        enter(s->txtPolicyNo);
        QPointer<QWidget> option = LoadScreen(QStringLiteral("frmReinstateOption"));
        auto* o = qobject_cast<frmReinstateOption*>(option.data());
        ASSERT_TRUE(o);
        EXPECT_EQ(o->txtReinstate->text(), "03/01/2026");
        EXPECT_FALSE(o->txtReinstate->isEnabled());
        boxes->clear();
        // A picked WIP is the one in hand.
        if (QString(c.wipState) == "-1") gstrRefNo = QStringLiteral("W000000008");
        o->cmdOK->click();
        if (mark) {
            EXPECT_EQ(mark->calls.size(), c.markCalls);
        }
        EXPECT_EQ(withdraw.calls.size(), c.markCalls);
        EXPECT_EQ(forms::loadedScreen(QStringLiteral("frmReinstateOption")) == nullptr, c.closed);
        EXPECT_EQ(forms::loadedScreen(QStringLiteral("frmReinstatement")) == nullptr, c.closed);
        if (c.closed) {
            ASSERT_FALSE(boxes->texts().isEmpty());
            EXPECT_EQ(boxes->texts()[0], GetMessageText(1462) + "P000000001\r\n" + GetMessageText(1396) + "3\r\n" +
                                             GetMessageText(1361) + "0\r\n" + GetMessageText(1497) + "000001");
            // The general information on the prepared WIP comes next (not among this test's screens).
            EXPECT_EQ(boxes->texts().size(), 2);
            EXPECT_EQ(boxes->texts().value(1), NotAvailableText(QStringLiteral("frmGInfoML")));
            EXPECT_EQ(mark->calls.value(0).value(1).trimmed(), "1");
            EXPECT_EQ(gstrRequestDt, "03/01/2026");
        }
        if (!c.marks) {
            EXPECT_TRUE(boxes->texts().contains(GetMessageText(2530)));
        }
        deleteScreens({"frmReinstateOption", "frmReinstatement"});
    }
    gPolicyCopyTiming = {};
}

// Cancel while the server prepares the WIP stops the waiting: the option closes, nothing is marked
// or reported, the request stays queued and the selection stays for another policy.
TEST_F(ReinstatementTest, CancelWhileWaitingLeavesTheRequestQueued) {
    StandInProcedure search("CL_CHN_SELECT_POLICY", QVector<QStringList>{cancelled("P000000001")});
    StandInProcedure master("cl_chn_check_master_policy", QVector<QStringList>{});
    StandInProcedure wip("cl_cr_tpolkeyw_wip_prs", QVector<QStringList>{{"-2", "", ""}});
    StandInProcedure mark("cl_cr_upd_pol_status_cd_AC", QVector<QStringList>{{"1"}});
    StandInProcedure withdraw("cl_cr_tclntsvr_prd", QVector<QStringList>{});
    StandInProcedure status("cl_cr_chk_tclntsvr_status", QVector<QStringList>{{"N", ""}});
    gPolicyCopyTiming = {5, 20000};
    setRegisterClientServerProcessSeam([](const QString&) {
        gstrRefNo = QStringLiteral("W000000009");
        return true;
    });
    frmReinstatement* s = open();
    s->txtPolicyNo->setText("P000000001");
    enter(s->txtPolicyNo);
    auto* o = qobject_cast<frmReinstateOption*>(LoadScreen(QStringLiteral("frmReinstateOption")));
    ASSERT_TRUE(o);
    boxes->clear();
    bool waitedWithOkOff = false;
    QTimer::singleShot(50, o, [o, &waitedWithOkOff] {
        waitedWithOkOff = !o->cmdOK->isEnabled() && o->cmdCancel->isEnabled();
        o->cmdCancel->click();
    });
    o->cmdOK->click();
    gPolicyCopyTiming = {};
    EXPECT_TRUE(waitedWithOkOff);
    EXPECT_GT(status.calls.size(), 0);
    EXPECT_TRUE(mark.calls.isEmpty());
    EXPECT_TRUE(withdraw.calls.isEmpty());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(forms::loadedScreen(QStringLiteral("frmReinstateOption")), nullptr);
    EXPECT_NE(forms::loadedScreen(QStringLiteral("frmReinstatement")), nullptr);
    deleteScreens({"frmReinstateOption", "frmReinstatement"});
}

// The demo's cancelled master and its underlying policies, on the server's own procedures for
// the master link and each underlying policy's key.
class ReinstatementOnDemoTest : public ReinstatementTest {
protected:
    ReinstatementOnDemoTest() : ReinstatementTest(true) {}
};

// The demo master's underlying policy alone is refused while the master stays cancelled; the
// master itself goes on to the option.
TEST_F(ReinstatementOnDemoTest, AnUnderlyingPolicyWaitsForItsCancelledMaster) {
    const struct {
        const char* policy;
        QStringList boxes;
        QStringList modals;
    } cases[] = {{"P000000671", {GetMessageText(1770)}, {}}, {"P000000670", {}, {"frmReinstateOption"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.policy);
        QStringList row = cancelled(c.policy);
        row[25] = "001";  // the demo's producer group
        StandInProcedure search("CL_CHN_SELECT_POLICY", QVector<QStringList>{row});
        frmReinstatement* s = open();
        s->txtPolicyNo->setText(c.policy);
        enter(s->txtPolicyNo);
        boxes->clear();
        modals.clear();
        s->cmdOK->click();
        EXPECT_EQ(boxes->texts(), c.boxes);
        EXPECT_EQ(modals, c.modals);
        forms::Unload(s);
    }
}

// A master's underlying policies follow it in list order, each checked and marked under its own
// key from the server (no user picked: whoever wrote it); one the server has no cancelled row for,
// or whose status it refuses to set, is skipped and named once at the end.
TEST_F(ReinstatementOnDemoTest, AMastersUnderlyersFollowIt) {
    QStringList master = cancelled("P000000670");
    master[25] = "001";  // the demo's producer group
    StandInProcedure search("CL_CHN_SELECT_POLICY", QVector<QStringList>{master});
    // The master's request is posted; each underlying policy has its own WIP in work.
    int wipChecks = 0;
    StandInProcedure wip("cl_cr_tpolkeyw_wip_prs", [&wipChecks](const QStringList&) {
        return QVector<QStringList>{{++wipChecks == 1 ? "-2" : "-1", "", ""}};
    });
    StandInProcedure mark("cl_cr_upd_pol_status_cd_AC", QVector<QStringList>{{"1"}});
    // Over the stand-in (which puts the real one back): the last underlying policy's status is refused.
    QStringList marked;
    engine::catalogue().add("cl_cr_upd_pol_status_cd_AC", [&marked](engine::ProcContext& ctx) {
        marked << ctx.arg(0).text;
        if (ctx.trimmed(0) == u"P000000672") ctx.error(50000, "The policy is locked.");
    });
    StandInProcedure status("cl_cr_chk_tclntsvr_status", QVector<QStringList>{{"Y", ""}});
    StandInProcedure withdraw("cl_cr_tclntsvr_prd", QVector<QStringList>{});
    gPolicyCopyTiming = {5, 2000};
    setRegisterClientServerProcessSeam([](const QString&) {
        gstrRefNo = QStringLiteral("W000000009");
        return true;
    });
    gcolMasterPolicies = {"P000000671", "P000000601", "P000000672"};
    frmReinstatement* s = open();
    s->txtPolicyNo->setText("P000000670");
    enter(s->txtPolicyNo);
    ASSERT_TRUE(s->cmdOK->isEnabled());
    auto* o = qobject_cast<frmReinstateOption*>(LoadScreen(QStringLiteral("frmReinstateOption")));
    ASSERT_TRUE(o);
    boxes->clear();
    o->cmdOK->click();
    EXPECT_TRUE(gcolMasterPolicies.isEmpty());
    gPolicyCopyTiming = {};
    // The master's own WIP once prepared, then each underlying policy's.
    EXPECT_EQ(marked, (QStringList{"P000000670", "P000000671", "P000000672"}));
    EXPECT_EQ(wip.calls.size(), 3);
    ASSERT_EQ(boxes->texts().size(), 4) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->texts()[0].contains("The policy is locked.")) << boxes->texts()[0].toStdString();
    EXPECT_EQ(boxes->texts()[1], GetMessageText(2531) + "\r\nP000000601\r\nP000000672");
    EXPECT_EQ(boxes->texts()[2], GetMessageText(1462) + "P000000672\r\n" + GetMessageText(1396) + "2\r\n" +
                                     GetMessageText(1361) + "0\r\n" + GetMessageText(1497) + "000000");
    // The underlying policy comes back from its own cancellation date.
    EXPECT_EQ(gstrRequestDt, "06/01/2026");
    EXPECT_EQ(gstrTransEffDt, gstrRequestDt);
    EXPECT_EQ(gstrMasterPolicyNo, "P000000670");
    EXPECT_EQ(gMasterPolicy.cascade, " ");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
