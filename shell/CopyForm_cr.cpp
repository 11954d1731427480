/*
 * Starts the program behind the opening screen and then chooses the first working screen. The load
 * runs InitializeApplication, translates the captions and hides the screen; a user with the new
 * business right may go straight to the quotes and cover notes, everyone else gets the main menu.
 */
#include "shell/CopyForm_cr.h"

#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "shell/frmCopyForm.h"
#include "shell/startup.h"
#include "shell/startup_steps.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>

namespace koru::CopyForm_cr {

bool frmCopyForm_Form_Load_Core(frmCopyForm& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    forms::setMousePointer(forms::vbHourglass);
    gstrAppMode.clear();
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // The date of the program file's last change. The C locale keeps it the same on every machine:
    // 5 March 2024 shows as 03/05/2024.
    if (exe.exists()) s.lblExeDt->setText(QLocale::c().toString(exe.lastModified().date(), QStringLiteral("MM/dd/yyyy")));

    // A failed start-up ends the program, and false tells the caller not to go on with the screen.
    if (!InitializeApplication()) {
        forms::setMousePointer(forms::vbDefault);
        ShutdownAndEnd();
        return false;
    }
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file yet: the screen keeps its own captions.
    }
    forms::setMousePointer(forms::vbDefault);
    s.hide();

    bool coverNotes = false;
    // Without the right the question is not asked, and coverNotes stays false.
    if (gbRightNewBusiness)
        coverNotes = forms::MsgBox(GetMessageText(12020), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbYes;
    // A list that cannot be opened leaves the user on the main menu.
    QWidget* first = coverNotes ? LoadScreen(QStringLiteral("frmCHNCovrNotesQuotes")) : nullptr;
    if (first) first->show();
    else ShowMainMenu();
    return true;
}

bool frmCopyForm_cmdOK_Click_Core(frmCopyForm& s) {
    forms::setMousePointer(forms::vbHourglass);
    s.hide();
    ShowMainMenu();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

}  // namespace koru::CopyForm_cr
