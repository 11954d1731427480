// The process status: the user's requests by mode and right, the delete, the double-click that
// carries on with a request's work, and the close.
#include "shell/frmProcess.h"

#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/text/messages.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "shell/rights.h"
#include "tests/shell/menu_fixture.h"

#include <QPointer>
#include <QTest>

#include <optional>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

class ProcessTest : public MenuTest {
public:
    // The screens the work goes on in, beside the general information of the menu tests.
    static QStringList workScreens() { return {"frmPolicyEndorsement", "frmPolicyMaint"}; }

    void SetUp() override {
        MenuTest::SetUp();
        for (const QString& name : workScreens())
            forms::registerScreen(name, [name] {
                auto* w = new QWidget;
                w->setObjectName(name);
                forms::markLoaded(w);
                return w;
            });
    }
    void TearDown() override {
        for (const QString& name : workScreens()) forms::unregisterScreen(name);
        MenuTest::TearDown();
    }

    // A request of the queue: WIP, bind code, service, user, transaction type.
    void request(const QString& wip, const QString& bind, const QString& service, const QString& user,
                 const QString& transType = "NS", const QString& policy = "") {
        static int id = 0;
        sql(QString("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, userid_cd, "
                    "trans_type, policy_no, endorsement_no, certificate_no, renewal_cert_no, remarks) VALUES "
                    "(%1, '%2', '1', '%3', '%4', '%5', '%6', '%7', 2, 0, '000000', 'desc %2')")
                .arg(++id)
                .arg(wip, service, bind, user, transType, policy));
    }
    QString sqlText(const QString& query) { return server->sql(query).rows.value(0).value(0).toString().trimmed(); }
    int requests(const QString& wip) {
        return server->sql("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = '" + wip + "'").rows[0][0].toInt();
    }
    // The server takes the tester's rights from the group of the tester's profile row.
    void profileGroup(const QString& group) {
        sql("UPDATE tuserid SET user_group_cd = '" + group + "' WHERE userid_cd = " + userLiteral());
        // UW holds DBA here (every right); CLERK does not.
    }

    frmProcess* open(bool adminMode) {
        gbProcessAdminMode = adminMode;
        gfrmNext.clear();
        boxes->clear();
        process = new frmProcess;
        process->show();
        return process;
    }
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r < process->grdClntSrvr->Rows(); ++r)
            out << process->grdClntSrvr->TextMatrix(r, col).trimmed();
        return out;
    }
    int rowOf(const QString& wip) const { return int(column(0).indexOf(wip)) + 1; }
    void doubleClick(int row) {
        process->grdClntSrvr->setRow(row);
        Q_EMIT process->grdClntSrvr->DblClick(1, row);
    }

    QPointer<frmProcess> process;
};

TEST_F(ProcessTest, TheUsersRequestsByModeAndRight) {
    start(allRights() + QStringList{"ViewBindSuccess"});
    request("W1", "X", "B", server->user());
    request("W2", "Y", "B", server->user());
    request("W3", "N", "M", "anna");
    struct Case {
        bool adminMode;
        bool deleteRight;
        bool allShown, deleteShown;
    };
    for (const Case& c : std::vector<Case>{{false, false, false, true}, {true, false, true, false},
                                           {true, true, true, true}}) {
        SCOPED_TRACE(c.adminMode ? (c.deleteRight ? "admin with delete right" : "admin") : "dispatcher");
        if (c.deleteRight) grant({"DPRequestDelete"});
        open(c.adminMode);
        // Opened without the exit options: the successful binds would come first, but the shell's
        // own screens do not hold them, and no box says so.
        EXPECT_EQ(boxes->texts(), QStringList{});
        EXPECT_EQ(process->cmdAll->isVisible(), c.allShown);
        EXPECT_EQ(process->cmdDelete->isVisible(), c.deleteShown);
        forms::Unload(process);
    }
    open(true);
    forms::Grid* g = process->grdClntSrvr;
    EXPECT_EQ(g->Cols(), 14);
    EXPECT_EQ(g->TextMatrix(0, 0), "WIP No.");
    EXPECT_EQ(g->TextMatrix(0, 13), "Serv Cd.");
    // The user's own requests, successful binds included with the right.
    EXPECT_EQ(column(0), (QStringList{"W1", "W2"}));
    EXPECT_EQ(g->TextMatrix(1, 3), "desc W1");
    EXPECT_EQ(g->TextMatrix(1, 7), "X");
    EXPECT_EQ(g->TextMatrix(1, 9).trimmed().toLower(), server->user().toLower());
    EXPECT_GT(g->ColWidth(3), g->ColWidth(0) * 3);

    // Display All: every user's with the right; the server asks the profile's group, not the
    // client's, so once the profile is moved to another group the list is refused.
    profileGroup("CLERK");
    QTest::mouseClick(process->cmdAll, Qt::LeftButton);
    EXPECT_EQ(column(0), QStringList{"W1"});  // no ViewAllPolicy: own again, without the successful binds
    // The workstation's group holding the right counts for nothing either: the server answers no
    // check of a group that is not the profile's.
    grant({"ViewAllPolicy"});
    boxes->clear();
    QTest::mouseClick(process->cmdAll, Qt::LeftButton);
    EXPECT_EQ(column(0), QStringList{"W1"});
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].contains("the rights of the group 'UW' are not its own"))
        << boxes->texts()[0].toStdString();
    profileGroup("UW");
    boxes->clear();
    QTest::mouseClick(process->cmdAll, Qt::LeftButton);
    EXPECT_EQ(column(0), (QStringList{"W1", "W3"}));  // five arguments: no successful binds
    EXPECT_TRUE(boxes->texts().isEmpty());
    QTest::mouseClick(process->cmdProcStatRefresh, Qt::LeftButton);
    EXPECT_EQ(column(0), (QStringList{"W1", "W2"}));
}

TEST_F(ProcessTest, DeleteRefusesARunningRequestAndKeepsOneRow) {
    start(allRights());
    request("W1", "N", "M", server->user());
    request("W2", "X", "B", server->user());
    request("W3", "Y", "M", server->user());
    open(false);
    forms::Grid* g = process->grdClntSrvr;
    const auto deleteRow = [&](const QString& wip) {
        g->SetSelection(rowOf(wip), 0, rowOf(wip), 13);
        boxes->clear();
        QTest::mouseClick(process->cmdDelete, Qt::LeftButton);
    };
    deleteRow("W1");
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(306)});
    EXPECT_EQ(requests("W1"), 1);
    deleteRow("W2");
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_EQ(requests("W2"), 0);
    EXPECT_EQ(column(0), (QStringList{"W1", "W3"}));
    // The server keeps a running request whoever sends the process status's delete.
    EXPECT_TRUE(DeleteClientServerRequest("W1", "1", "M", "1"));
    EXPECT_EQ(requests("W1"), 1);
    sql("UPDATE tclntsvr SET bind_cd = 'Y' WHERE wip_no = 'W1'");
    QTest::mouseClick(process->cmdProcStatRefresh, Qt::LeftButton);
    deleteRow("W1");
    // The last request's row is emptied, not removed.
    deleteRow("W3");
    EXPECT_EQ(requests("W3"), 0);
    EXPECT_EQ(column(0), QStringList{""});
    EXPECT_EQ(g->Rows(), 2);
}

TEST_F(ProcessTest, DoubleClickByStatusAndService) {
    start(allRights() + QStringList{"ViewBindSuccess"});
    struct Case {
        const char* bind;
        const char* service;
        const char* transType;
        std::optional<qint32> question;  // none: no question
        bool yes;
        const char* opened;    // the screen shown; "" none
        bool stays;            // the process status stays
        bool requestKept;
        const char* refNo;     // gstrRefNo afterwards
        const char* appMode;
    };
    const std::vector<Case> cases = {
        {"N", "B", "NS", std::nullopt, true, "", true, true, "KEEP", "KEEP"},
        {"Y", "E", "NS", std::nullopt, true, "", true, true, "KEEP", "KEEP"},
        {"Y", "B", "NS", 320, true, "frmGInfoML", true, true, "", "QS"},
        {"Y", "B", "NS", 320, false, "", true, true, "KEEP", "KEEP"},  // No: the policy in work is untouched
        {"Y", "M", "RS", 322, true, "frmGInfoML", false, false, "W9", "RS"},
        {"Y", "M", "RS", 322, false, "", true, true, "KEEP", "KEEP"},
        {"X", "B", "ES", 323, true, "frmPolicyEndorsement", false, false, "W9", "ES"},
        {"X", "Q", "NS", 338, true, "frmGInfoML", false, false, "W9", "NS"},
        {"Y", "Q", "NS", 337, true, "frmGInfoML", false, false, "W9", "NS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bind) + "/" + c.service + (c.yes ? " Yes" : " No"));
        sql("DELETE FROM tclntsvr");
        sql("DELETE FROM tpolkeyw");
        for (QWidget* w : forms::loadedScreens())
            if (w->objectName() != "frmMain") delete w;
        request("W9", c.bind, c.service, server->user(), c.transType, "P9");
        if (QString(c.transType) == "ES")
            sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) "
                "VALUES ('001', 'W9', '1', 'ES')");
        gstrRefNo = "KEEP";
        gstrAppMode = "KEEP";
        gbResumeWip = false;
        open(false);
        boxes->clear();
        // Only the question gets an answer: one left over would answer the next case's.
        if (c.question) boxes->queueAnswer(c.yes ? forms::vbYes : forms::vbNo);
        doubleClick(rowOf("W9"));
        if (c.question) {
            ASSERT_FALSE(boxes->boxes().isEmpty());
            EXPECT_EQ(boxes->boxes()[0].text, GetMessageText(*c.question));
            EXPECT_EQ(boxes->boxes()[0].buttons(), forms::vbYesNo);
        } else {
            EXPECT_TRUE(boxes->boxes().isEmpty());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(bool(process), c.stays);
        EXPECT_EQ(requests("W9"), c.requestKept ? 1 : 0);
        EXPECT_EQ(gstrRefNo, QString(c.refNo));
        EXPECT_EQ(gstrAppMode, QString(c.appMode));
        if (*c.opened) {
            QWidget* opened = forms::loadedScreen(c.opened);
            ASSERT_TRUE(opened);
            EXPECT_TRUE(opened->isVisible());
        }
        if (QString(c.bind) == "X" && QString(c.service) == "B" && c.yes) {
            EXPECT_TRUE(gbResumeWip);
        }
        if (process) forms::Unload(process);
    }
}

TEST_F(ProcessTest, TheRequestStaysUntilItsWorkCanGoOn) {
    start(allRights());
    // A policy-maintenance WIP opens in the maintenance display, which is not built yet.
    request("W8", "Y", "M", server->user(), "ES");
    sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, record_type_cd, trans_type_cd) "
        "VALUES ('001', 'W8', '1', 'PM', 'ES')");
    open(false);
    boxes->clear();
    boxes->queueAnswer(forms::vbYes);
    doubleClick(rowOf("W8"));
    EXPECT_EQ(boxes->texts().last(), NotAvailableText(QStringLiteral("frmDispPolMaint")));
    EXPECT_EQ(requests("W8"), 1);
    EXPECT_TRUE(process && process->isVisible());

    // A failed preparation is posted again before the failed request goes.
    request("W7", "X", "M", server->user(), "RS");
    QTest::mouseClick(process->cmdProcStatRefresh, Qt::LeftButton);
    setRegisterClientServerProcessSeam([](const QString&) { return false; });
    boxes->queueAnswer(forms::vbYes);
    doubleClick(rowOf("W7"));
    EXPECT_EQ(requests("W7"), 1);
    EXPECT_TRUE(process);
    setRegisterClientServerProcessSeam([this](const QString& transType) {
        EXPECT_EQ(transType, "RS");
        request("W7", "N", "M", server->user(), "RS");
        return true;
    });
    boxes->queueAnswer(forms::vbYes);
    doubleClick(rowOf("W7"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(process);
    EXPECT_EQ(sqlText("SELECT bind_cd FROM tclntsvr WHERE wip_no = 'W7'"), "N");
    EXPECT_FALSE(enabledCommands().isEmpty());
}

TEST_F(ProcessTest, CtrlDActsOnTheCurrentRow) {
    start(allRights());
    request("W1", "Y", "Q", server->user());
    request("W2", "Y", "Q", server->user());
    open(false);
    boxes->clear();
    forms::Grid* g = process->grdClntSrvr;
    g->setFocus();
    g->setRow(1);
    QTest::keyClick(g, Qt::Key_S, Qt::ControlModifier);  // Ctrl+S selects the row as a click does
    EXPECT_EQ(g->SelStartRow(), 1);
    QTest::keyClick(g, Qt::Key_Down);
    boxes->queueAnswer(forms::vbYes);
    QTest::keyClick(g, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(337)});
    EXPECT_EQ(gstrRefNo, "W2");
    EXPECT_EQ(requests("W2"), 0);
    EXPECT_EQ(requests("W1"), 1);
}

TEST_F(ProcessTest, CloseGivesTheMenuBackOrGoesOnWithTheInterruptedTransaction) {
    start(allRights());
    DisableMainMenu();
    open(true);
    process->close();  // the window's close button is OK
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(process);
    EXPECT_FALSE(enabledCommands().isEmpty());

    gfrmGInfo.set("frmGInfoML");
    open(false);
    gfrmNext.set("frmGInfoML");
    gstrRefNo.clear();
    QTest::mouseClick(process->cmdOK, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(process);
    EXPECT_TRUE(gstrRefNo.startsWith("W")) << gstrRefNo.toStdString();
    EXPECT_EQ(gstrWipIterNo, "1");
    ASSERT_TRUE(forms::loadedScreen("frmGInfoML"));
    EXPECT_TRUE(forms::loadedScreen("frmGInfoML")->isVisible());
}

}  // namespace
}  // namespace koru::test
