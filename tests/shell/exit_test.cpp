// The way out of the program: at once without failed requests, else through the exit options.
#include "shell/exit.h"

#include "common/globals.h"
#include "database/engine/engine.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "shell/frmExitOpt.h"
#include "shell/frmProcess.h"
#include "tests/shell/menu_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

class ExitTest : public MenuTest {
public:
    // A bind as the worker leaves it, started (so the program's own worker leaves it alone) and
    // still running ("N"), done or failed.
    void queueRow(const QString& bindCd, const QString& user) {
        static int id = 0;
        sql(QString("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, userid_cd, "
                    "start_dt) VALUES (%1, 'W%1', '1', 'B', '%2', '%3', '2026-03-15T10:00:00.000')")
                .arg(++id)
                .arg(bindCd, user));
    }
    // The exit options answered with one of their buttons; how many times they were shown.
    int exitOptions = 0;
    int processShown = 0;
    void answerExitOptions(const char* option) {
        forms::setModalHandler([this, option](QWidget* w) {
            // Reviewing the process status: it lists the failed requests; OK leaves it.
            if (auto* process = qobject_cast<frmProcess*>(w)) {
                ++processShown;
                EXPECT_EQ(process->grdClntSrvr->TextMatrix(1, 7).trimmed(), "X");
                EXPECT_FALSE(process->cmdAll->isHidden());
                QTest::mouseClick(process->cmdOK, Qt::LeftButton);
                return 0;
            }
            auto* s = qobject_cast<frmExitOpt*>(w);
            EXPECT_TRUE(s);
            if (!s) return 0;
            ++exitOptions;
            // Message 1886 of the texts the start-up downloaded.
            EXPECT_EQ(s->lblQuestion->text(),
                      "There are incomplete transactions in the process status queue, would you like to :");
            EXPECT_TRUE(enabledCommands().isEmpty());
            if (QString(option) == "cancel") {
                QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
            } else {
                s->findChild<QRadioButton*>(option)->setChecked(true);
                QTest::mouseClick(s->cmdOK, Qt::LeftButton);
            }
            return 0;
        });
    }
};

TEST_F(ExitTest, WithoutFailedRequestsExitEndsAtOnceClosingTheWordProcessor) {
    start(allRights());
    queueRow("N", server->user());
    queueRow("X", "someone");
    int wordClosed = 0;
    gobjWord = std::make_shared<FakeWord>(&wordClosed);
    forms::setModalHandler([](QWidget*) -> int {
        ADD_FAILURE() << "a dialog was shown";
        return 0;
    });
    action("mnuExit")->trigger();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(wordClosed, 1);
    EXPECT_FALSE(gobjWord);

    // Closing the window runs the same exit and never closes it by itself.
    menu()->close();
    EXPECT_EQ(programEnds, 2);
    EXPECT_TRUE(forms::isLoaded("frmMain"));
}

TEST_F(ExitTest, FailedRequestsOfferTheExitOptions) {
    struct Case {
        const char* option;
        int ends;
        QStringList boxTexts;
        bool menuBack;
    };
    const std::vector<Case> cases = {
        {"optExit", 1, {}, false},
        {"cancel", 0, {}, true},
        {"optRevProcess", 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        TearDown();
        SetUp();
        start(allRights());
        queueRow("X", server->user());
        exitOptions = 0;
        processShown = 0;
        answerExitOptions(c.option);
        action("mnuExit")->trigger();
        EXPECT_EQ(exitOptions, 1);
        EXPECT_EQ(programEnds, c.ends);
        EXPECT_EQ(boxes->texts(), c.boxTexts);
        EXPECT_EQ(!enabledCommands().isEmpty(), c.menuBack);
        EXPECT_FALSE(gfrmProcessCaller);
        EXPECT_EQ(gbExitConfirmed, c.ends == 1);
        if (QString(c.option) == "optRevProcess") {
            EXPECT_TRUE(gbProcessAdminMode);
            EXPECT_EQ(processShown, 1);
        }
    }
}

TEST_F(ExitTest, ClosingTheExitOptionsByTheirFrameIsCancel) {
    start(allRights());
    queueRow("X", server->user());
    forms::setModalHandler([](QWidget* w) {
        w->close();
        return 0;
    });
    action("mnuExit")->trigger();
    EXPECT_EQ(programEnds, 0);
    EXPECT_FALSE(enabledCommands().isEmpty());
    EXPECT_FALSE(forms::isLoaded("frmExitOpt"));
}

TEST_F(ExitTest, AQueueThatCannotBeReadCountsAsNoFailedWork) {
    start(allRights());
    queueRow("X", server->user());
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    action("mnuExit")->trigger();
    engine::clearFaults(server->place());
    EXPECT_EQ(programEnds, 1);
}

}  // namespace
}  // namespace koru::test
