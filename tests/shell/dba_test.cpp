// The DBA screen: the trace switch and its file, the WIP maintenance modes, the screens it opens
// and the way back to the main menu.
#include "shell/frmDba.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "shell/Dba_cr.h"
#include "tests/shell/menu_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

// Opens the DBA screen from the main menu and presses its buttons, then compares the message
// boxes, the global gstrSqlTraceFile and the content of TRACE.DAT in the fixture's directory. A
// test calls start, then openDba, and works through the dba pointer. For the trace, writeTrace
// prepares the file before a click, an answer queued in boxes settles the question the click
// raises, and trace reads the file back. Screens opened from here are caught by a registered
// factory or a modal handler.
class DbaTest : public MenuTest {
public:
    frmDba* openDba() {
        QTest::mouseClick(button("cmdAdmin"), Qt::LeftButton);
        dba = qobject_cast<frmDba*>(forms::loadedScreen("frmDba"));
        return dba;
    }
    QString trace() const {
        QFile f(windir->file("TRACE.DAT"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<none>");
    }
    // A failed assertion in here ends this helper only; the calling test is marked as failed but
    // goes on.
    void writeTrace(const QByteArray& content) {
        QFile f(windir->file("TRACE.DAT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QPointer<frmDba> dba;
};

TEST_F(DbaTest, TheTraceSwitchStartsAppendsOrRenewsTheFileAndStops) {
    start(allRights());
    ASSERT_TRUE(openDba());
    const QString on = GetMessageText(1647), off = GetMessageText(1648);
    struct Case {
        const char* before;  // nullptr: no file
        int answer;          // to question 1352
        bool asked;
        bool kept;
    };
    // Without a file the trace starts with no question. With one, Yes appends, so "old line" is
    // still at the top, and No starts the file afresh.
    const std::vector<Case> cases = {
        {nullptr, 0, false, false},
        {"old line\r\n", forms::vbYes, true, true},
        {"old line\r\n", forms::vbNo, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before ? (c.answer == forms::vbYes ? "Yes" : "No") : "no file");
        QFile::remove(windir->file("TRACE.DAT"));
        if (c.before) writeTrace(c.before);
        boxes->clear();
        // The question is answered during the click, so the answer must be queued before it.
        if (c.asked) boxes->queueAnswer(c.answer);
        QTest::mouseClick(dba->cmdTrace, Qt::LeftButton);
        EXPECT_EQ(gstrSqlTraceFile, "TRACE.DAT");
        // Switched on, the switch says which file it writes.
        const QString where = GetMessageText(21120) + "\r\n" + QDir::toNativeSeparators(windir->file("TRACE.DAT"));
        EXPECT_TRUE(where.startsWith("The SQL trace is written to")) << where.toStdString();
        // With an existing file two boxes come up, the question and then the place of the file;
        // without one only the place is shown.
        EXPECT_EQ(boxes->texts(), c.asked ? QStringList({GetMessageText(1352), where}) : QStringList{where});
        EXPECT_EQ(boxes->boxes().last().icon(), forms::vbInformation);
        // The trace holds command texts, and the file must give group and others no right to read
        // or write: the masked permissions have to be empty.
        EXPECT_EQ(QFileInfo(windir->file("TRACE.DAT")).permissions() &
                      (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions());
        QString file = trace();
        EXPECT_EQ(file.startsWith("old line"), c.kept);
        EXPECT_TRUE(file.contains(on)) << file.toStdString();
        // While it is on, every command text is written after the date.
        RefreshMainMenuRights();
        EXPECT_TRUE(trace().contains(": Execute CL_CHN_GET_MENU_ITEMS")) << trace().toStdString();

        // The same button switches off what it switched on.
        QTest::mouseClick(dba->cmdTrace, Qt::LeftButton);
        EXPECT_TRUE(gstrSqlTraceFile.isEmpty());
        file = trace();
        const qsizetype end = file.lastIndexOf(off);
        ASSERT_GE(end, 0) << file.toStdString();
        EXPECT_TRUE(file.endsWith("\r\n\r\n"));
        RefreshMainMenuRights();
        // The whole text is compared, so even one further character from the refresh would fail.
        EXPECT_EQ(trace(), file);  // off: nothing more is written
    }
    // Twice on and off: each period has its start line, its lines, its end line and an empty line.
    QTest::mouseClick(dba->cmdTrace, Qt::LeftButton);
    boxes->queueAnswer(forms::vbYes);
    QTest::mouseClick(dba->cmdTrace, Qt::LeftButton);
    QTest::mouseClick(dba->cmdTrace, Qt::LeftButton);
    // The last case of the loop left one start line and one end line. The three presses add on,
    // off and on again, which makes three start lines and two end lines, as the last period is
    // still open.
    EXPECT_EQ(trace().count(on), 3);
    EXPECT_EQ(trace().count(off), 2);
}

TEST_F(DbaTest, ATraceFileThatCannotBeWrittenLeavesTheTraceOff) {
    start(allRights());
    ASSERT_TRUE(openDba());
    // A directory of that name stands in for a file nobody may write.
    ASSERT_TRUE(QDir(windir->path()).mkdir("TRACE.DAT"));
    // The directory counts as an existing file, so the question comes first; only after Yes does
    // the opening fail, which makes two boxes.
    boxes->queueAnswer(forms::vbYes);
    QTest::mouseClick(dba->cmdTrace, Qt::LeftButton);
    EXPECT_TRUE(gstrSqlTraceFile.isEmpty());
    ASSERT_EQ(boxes->texts().size(), 2);
    EXPECT_TRUE(boxes->texts()[1].startsWith("TRACE.DAT cannot be written")) << boxes->texts()[1].toStdString();
}

TEST_F(DbaTest, WipMaintenanceModesAndTheScreensNotBuiltYet) {
    start(allRights());
    ASSERT_TRUE(openDba());
    EXPECT_FALSE(dba->cmdLabelMsg->isEnabled());
    EXPECT_TRUE(dba->chkCheck1->isHidden());
    // The WIP maintenance reads the mode from the hidden check box when it loads.
    QList<bool> modes;
    // The factory runs at the moment the maintenance is opened, so the list receives the state of
    // the check box at each opening.
    forms::registerScreen("frmWIPMaint", [&] {
        modes << qobject_cast<frmDba*>(forms::loadedScreen("frmDba"))->chkCheck1->isChecked();
        auto* w = new QWidget;
        w->setObjectName("frmWIPMaint");
        forms::markLoaded(w);
        return w;
    });
    forms::setModalHandler([](QWidget* w) {
        // Cancel of the maintenance unticks the box.
        if (QWidget* dba = forms::loadedScreen("frmDba")) dba->findChild<QCheckBox*>("chkCheck1")->setChecked(false);
        // Unloaded here, so that the second button opens the maintenance anew and the factory runs
        // again.
        forms::Unload(w);
        return 0;
    });
    QTest::mouseClick(dba->cmdWIPClean, Qt::LeftButton);
    QTest::mouseClick(dba->cmdFreeWip, Qt::LeftButton);
    // cmdWIPClean opens the maintenance with the box ticked, cmdFreeWip with the box clear.
    EXPECT_EQ(modes, (QList<bool>{true, false}));
    forms::unregisterScreen("frmWIPMaint");

    boxes->clear();
    QTest::mouseClick(dba->cmdWIPClean, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"This screen is not available yet."});
    // With no maintenance screen there is no Cancel to untick the box, so the DBA screen itself
    // must leave it clear.
    EXPECT_FALSE(dba->chkCheck1->isChecked());
    boxes->clear();
    forms::unregisterScreen(QStringLiteral("frmCHNUpdMktgExpiredQCN"));
    QTest::mouseClick(dba->cmdExpireQCN, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"This screen is not available yet."});
    EXPECT_TRUE(dba->isEnabled());
}

TEST_F(DbaTest, UserDetailsOpenAndExitGivesTheMenuBack) {
    start(allRights());
    ASSERT_TRUE(openDba());
    EXPECT_TRUE(enabledCommands().isEmpty());
    QString shown;
    forms::setModalHandler([&](QWidget* w) {
        shown = w->objectName();
        forms::Unload(w);
        return 0;
    });
    // This test registers no frmUserDetail, so the screen that reaches the handler is the
    // program's own.
    QTest::mouseClick(dba->cmdUserDetail, Qt::LeftButton);
    EXPECT_EQ(shown, "frmUserDetail");
    dba->close();
    // Carries out the deletion that closing leaves queued, so that the pointer is null when it is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dba);
    EXPECT_TRUE(enabledCommands().contains("cmdAdmin"));
}

}  // namespace
}  // namespace koru::test
