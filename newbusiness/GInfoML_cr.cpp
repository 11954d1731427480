#include "newbusiness/GInfoML_cr.h"

#include "common/globals.h"
#include "common/services/codelists.h"
#include "newbusiness/GInfoRecords_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/loaded.h"
#include "shell/rights.h"

#include <QWidget>

namespace koru::GInfoML_cr {

bool frmGInfoML_Form_Initialize_Core(GInfoScreen&) {
    gbCopyPolicyReload = false;
    return true;
}

bool frmGInfoML_Form_GotFocus_Core(GInfoScreen&) { return true; }

bool frmGInfoML_Form_KeyDown_Core(GInfoScreen& s, qint16& KeyCode, qint16& Shift) {
    constexpr qint16 kCtrl = 2;
    if ((KeyCode == 8 || KeyCode == 192) && (Shift & kCtrl)) {
        // Only the two known values flip; anything else is left for whoever set it.
        if (giListLangToggle == 0) giListLangToggle = 1;
        else if (giListLangToggle == 1) giListLangToggle = 0;
        s.ChangeListLang();
        KeyCode = 0;
    }
    return true;
}

void RunCancelChain(GInfoScreen& s) {
    GInfoArgs args;
    s.runMethod(QStringLiteral("cmdGenLnCancel_Click"), args);
}

bool frmGInfoML_Form_QueryUnload_Core(GInfoScreen& s, bool& Cancel, qint16& UnloadMode, QString&) {
    if (UnloadMode != forms::vbFormControlMenu) return true;
    RunCancelChain(s);
    // A chain that kept the screen open (the user stays, the WIP could not be released) keeps
    // the window too: closing it anyway would lose what the user chose to keep.
    if (forms::isLoaded(s.widget())) Cancel = true;
    return true;
}

bool frmGInfoML_mnuExit_Click_Core(GInfoScreen& s, QString&) {
    RunCancelChain(s);
    return true;
}

bool frmGInfoML_Form_Unload_Core(GInfoScreen& s, bool&) {
    // The previous-claims record belongs to the WIP just left.
    gPrevLosses = {};
    gPrevLosses.currencyCd = gstrCurrencyCd;
    gstrPrevClaimsInd.clear();
    RefreshMainMenuRights();
    gbGInfoOpen = false;
    if (frmGInfoML* full = s.fullScreen()) full->m_cProducers.reset();
    if (gstrAppMode == u"QS")
        if (QWidget* selection = forms::loadedScreen(QStringLiteral("frmEnquiryPolicySelect")))
            selection->setEnabled(true);
    return true;
}

}  // namespace koru::GInfoML_cr
