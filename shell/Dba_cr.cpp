#include "shell/Dba_cr.h"

#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "shell/frmDba.h"
#include "shell/frmMain.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace koru::Dba_cr {

namespace {

const QString kTraceFile = QStringLiteral("TRACE.DAT");
constexpr qint32 kMsgTraceExists = 1352, kMsgTraceOn = 1647, kMsgTraceOff = 1648, kMsgTraceWhere = 21120;

// The toggle's own lines go to the file as they are, without the date that starts a traced line.
bool writeTraceLines(const QString& lines, bool append, QString* why) {
    return WriteTraceFile(kTraceFile, lines.toUtf8(), !append, why);
}

void showWipMaintenance() {
    if (QWidget* maintenance = LoadScreen(QStringLiteral("frmWIPMaint"))) forms::ShowModal(maintenance);
}

}  // namespace

bool frmDba_Form_Load_Core(frmDba& s) {
    CenterFormOver(MainMenu(), &s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    s.chkCheck1->setVisible(false);
    s.chkCheck1->setChecked(false);
    s.cmdLabelMsg->setEnabled(false);
    s.cmdExpireQCN->setEnabled(true);
    return true;
}

bool frmDba_cmdFreeWip_Click_Core(frmDba& s) {
    s.chkCheck1->setChecked(false);
    showWipMaintenance();
    return true;
}

bool frmDba_cmdWIPClean_Click_Core(frmDba& s) {
    s.chkCheck1->setChecked(true);
    showWipMaintenance();
    // The maintenance unticks it when it is cancelled; one that never opened leaves free mode.
    if (!forms::isScreenRegistered(QStringLiteral("frmWIPMaint"))) s.chkCheck1->setChecked(false);
    return true;
}

bool frmDba_cmdLabelMsg_Click_Core(frmDba&) {
    if (QWidget* labels = LoadScreen(QStringLiteral("frmLabelEntry"))) forms::ShowModal(labels);
    return true;
}

bool frmDba_cmdExpireQCN_Click_Core(frmDba& s) {
    s.setEnabled(false);
    QWidget* expiry = LoadScreen(QStringLiteral("frmCHNUpdMktgExpiredQCN"));
    // That screen gives this one back when it closes; without it the screen must not stay off.
    if (expiry) expiry->show();
    else s.setEnabled(true);
    return true;
}

bool frmDba_cmdTrace_Click_Core() {
    // The message files keep no trailing blank: one stands between the text and the time.
    const QString now = u' ' + DateToText(QDateTime::currentDateTime());
    QString why;
    if (gstrSqlTraceFile != kTraceFile) {
        bool append = false;
        if (QFileInfo::exists(kTraceFile))
            append = forms::MsgBox(GetMessageText(kMsgTraceExists), forms::vbYesNo) == forms::vbYes;
        if (!writeTraceLines(GetMessageText(kMsgTraceOn) + now + "\r\n", append, &why)) {
            // Tracing into a file that takes nothing would lose every line unseen.
            forms::MsgBox(kTraceFile + " cannot be written (" + why + "); the SQL trace stays off.",
                          forms::vbExclamation);
            return true;
        }
        gstrSqlTraceFile = kTraceFile;
        // The file lies in the program's current directory: the user is told which one.
        forms::MsgBox(GetMessageText(kMsgTraceWhere) + "\r\n" +
                          QDir::toNativeSeparators(QFileInfo(kTraceFile).absoluteFilePath()),
                      forms::vbInformation);
        return true;
    }
    gstrSqlTraceFile.clear();
    if (!writeTraceLines(GetMessageText(kMsgTraceOff) + now + "\r\n\r\n", true, &why))
        forms::MsgBox(kTraceFile + " cannot be written (" + why + "); the SQL trace is off.", forms::vbExclamation);
    return true;
}

bool frmDba_cmdUserDetail_Click_Core(frmDba&) {
    if (QWidget* users = LoadScreen(QStringLiteral("frmUserDetail"))) forms::ShowModal(users);
    return true;
}

bool frmDba_cmdExit_Click_Core(frmDba& s) {
    RefreshMainMenuRights();
    forms::Unload(&s);
    MainMenu()->activateWindow();
    return true;
}

bool frmDba_Form_QueryUnload_Core(frmDba& s, bool& cancel, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu) {
        cancel = true;
        s.cmdExit->click();
    }
    return true;
}

}  // namespace koru::Dba_cr
