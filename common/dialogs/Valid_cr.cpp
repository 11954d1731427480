/*
 * Handlers of the validation form that leave the user's answer in gbSaveAnyway: Close sets it to
 * false, Save to true, and both then unload the form. The flag is a global, so it can still be
 * read when the form is gone.
 */
#include "common/dialogs/Valid_cr.h"

#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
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
