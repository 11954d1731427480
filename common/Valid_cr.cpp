/*
 * Runs a screen whose outcome is left in gbSaveAnyway: closing sets it false and saving sets it
 * true, each before the unload, so the answer outlives the form.
 */
#include "common/Valid_cr.h"

#include "common/formutil.h"
#include "common/frmValid.h"
#include "common/globals.h"
#include "common/trace.h"
#include "common/validlist.h"
#include "labels/translate.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"

namespace koru::Valid_cr {

bool Form_Load_Core(frmValid& screen) {
    WriteTraceLine(screen.windowTitle());
    CenterForm(&screen);
    TranslateFormLabels(&screen, gstrRefGroupCd, gstrLanguageID, giDBConn);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool cmdClose_Click_Core(frmValid& screen) {
    gbSaveAnyway = false;
    forms::setMousePointer(forms::vbDefault);
    screen.hide();
    // Pending events run while the form is hidden but still loaded, so windows beneath it can
    // repaint.
    forms::DoEvents();
    forms::Unload(&screen);
    return true;
}

bool cmdSave_Click_Core(frmValid& screen) {
    gbSaveAnyway = true;
    forms::Unload(&screen);
    return true;
}

}  // namespace koru::Valid_cr
