/*
 * Translates the labels of the progress window and centres it; run once, from the form's
 * constructor.
 */
#include "common/dialogs/Progress_cr.h"

#include "common/dialogs/frmProgress.h"
#include "common/globals.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"

namespace koru::Progress_cr {

bool Form_Load_Core(frmProgress& screen) {
    TranslateFormLabels(&screen, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(&screen);
    return true;
}

}  // namespace koru::Progress_cr
