/*
 * Runs the administration screen: the load switches the task buttons by the user's rights, and
 * each button opens its task through LoadScreen. Some tasks open modally over this screen, which
 * stays; the process status and the quotes list replace it. The main menu is disabled meanwhile,
 * so a path that leaves this screen must either open a successor or call RefreshMainMenuRights
 * itself. The review alone is checked again on its click, by country and by the authority read
 * from the database.
 */
#include "shell/Admin_cr.h"

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/rights.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "shell/frmAdmin.h"
#include "shell/frmMain.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"

namespace koru::Admin_cr {

namespace {

// Message numbers for GetMessageText; the wording is looked up at run time and does not stand in
// the code.
constexpr qint32 kMsgReviewNotHere = 1464;
constexpr qint32 kMsgAdminTitle = 1380;
constexpr qint32 kMsgNoReviewAuthority = 1416;
constexpr qint32 kMsgSeniorOnly = 1440;
constexpr qint32 kMsgAuthorityTitle = 1535;

// A task's screen shown modally over this one; nothing after the box of a screen not built yet.
void showTaskModal(const char* formName) {
    if (QWidget* task = LoadScreen(QLatin1String(formName))) forms::ShowModal(task);
}

}  // namespace

bool frmAdmin_Form_Load_Core(frmAdmin& s) {
    CenterFormOver(MainMenu(), &s);
    s.cmdCovNoteBKMaint->setEnabled(false);
    s.cmdDocPrinting->setEnabled(false);
    s.cmdPolicyNoGen->setEnabled(Ensure_IsAllowed(QStringLiteral("PolicyRangeDefinition")));
    s.cmdCovNoteBKMaint->setEnabled(Ensure_IsAllowed(QStringLiteral("CoverNoteMaintenance")));
    s.cmdImpBankcertif->setEnabled(Ensure_IsAllowed(QStringLiteral("ImportBankCertificates")));
    // This right is already held in a global, while the three above are asked for by name.
    s.cmdOQuotes->setEnabled(gbRightNewBusiness);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmAdmin_cmdCovNoteBkMaint_Click_Core(frmAdmin&) {
    showTaskModal("frmCovNoteBkMaint");
    return true;
}

bool frmAdmin_cmdDocPrinting_Click_Core(frmAdmin&) {
    showTaskModal("frmDocPrinting");
    return true;
}

bool frmAdmin_cmdDefault_Click_Core(frmAdmin& s) {
    gbProcessAdminMode = true;
    gfrmNext.clear();
    QWidget* process = LoadScreen(QStringLiteral("frmProcess"));
    // Shown without waiting, so this screen is unloaded while the process status is open.
    if (process) process->show();
    forms::Unload(&s);
    // The process status gives the menu back when it closes; without it the menu comes back now.
    if (!process) RefreshMainMenuRights();
    forms::DoEvents();
    return true;
}

bool frmAdmin_cmdReview_Click_Core(frmAdmin&) {
    // The country is compared without its blanks, so "132 " passes as well.
    if (TrimBlanks(gstrCountryCd) != u"132") {
        forms::MsgBox(GetMessageText(kMsgReviewNotHere), forms::vbInformation, GetMessageText(kMsgAdminTitle));
        return true;
    }
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_cr_GetPolChangeAutho " + QuotedText(QStringLiteral("132000")) + ", " +
                        QuotedText(gstrEnsureUserID),
                    &rows);
    // With several rows the last one counts. No row leaves the authority empty, which the test
    // below refuses like any other value; blanks and case do not matter, so " suw" passes as SUW.
    gstrPolChangeAuthority = rows.isEmpty() ? QString() : TrimBlanks(rows.last().value(0)).toUpper();
    if (gstrPolChangeAuthority != u"SUW") {
        // The authority found is put into the message in brackets; they enclose nothing when no
        // row came back.
        forms::MsgBox(GetMessageText(kMsgNoReviewAuthority) + " ( " + gstrPolChangeAuthority + " ). " +
                          GetMessageText(kMsgSeniorOnly),
                      forms::vbExclamation, GetMessageText(kMsgAuthorityTitle));
        return true;
    }
    if (QWidget* review = LoadScreen(QStringLiteral("frmRiskStatus"))) review->show();
    return true;
}

bool frmAdmin_cmdPolicyNoGen_Click_Core(frmAdmin&) {
    showTaskModal("frmPolicyNoGenerate");
    return true;
}

bool frmAdmin_cmdImpBankcertif_Click_Core(frmAdmin&) {
    showTaskModal("frmImpBankCertif");
    return true;
}

bool frmAdmin_cmdOQuotes_Click_Core(frmAdmin& s) {
    forms::Unload(&s);
    // This screen is unloaded before the list is loaded, so a list that cannot open leads back to
    // the main menu and not to here.
    QWidget* quotes = LoadScreen(QStringLiteral("frmCHNCovrNotesQuotes"));
    // The opened screen takes the menu over; without it the menu must not stay disabled.
    if (quotes) quotes->show();
    else RefreshMainMenuRights();
    return true;
}

bool frmAdmin_cmdExit_Click_Core(frmAdmin& s) {
    // The menu gets its rights back before this screen goes, so it can take the focus at the end.
    RefreshMainMenuRights();
    forms::Unload(&s);
    MainMenu()->activateWindow();
    return true;
}

bool frmAdmin_Form_QueryUnload_Core(frmAdmin& s, bool& cancel, int unloadMode) {
    // Closing the window is Exit: the menu never stays disabled.
    if (unloadMode == forms::vbFormControlMenu) {
        // The close is cancelled and Exit's click does the unloading instead. That second unload
        // must come with another mode, which passes through here untouched.
        cancel = true;
        s.cmdExit->click();
    }
    return true;
}

}  // namespace koru::Admin_cr
