/*
 * Fills the About box at load with the program's version and the translated captions, and unloads
 * it on OK.
 */
#include "shell/About_cr.h"

#include "common/globals.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "shell/frmAbout.h"

#include <QLabel>

namespace koru::About_cr {

bool frmAbout_Form_Load_Core(frmAbout& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    // KORU_VERSION must be a string literal, since the compiler joins it to the text before it.
    s.lblVer->setText(QStringLiteral("Version " KORU_VERSION));
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the box keeps its own captions.
    }
    // Runs after a failed translation too, so the pointer is reset either way.
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmAbout_cmdOK_Click_Core(frmAbout& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::About_cr
