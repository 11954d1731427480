/*
 * Prepares the progress screen as it loads, translating its labels before centring it, and always
 * reports success.
 */
#include "common/Progress_cr.h"

#include "common/formutil.h"
#include "common/frmProgress.h"
#include "common/globals.h"
#include "labels/translate.h"

namespace koru::Progress_cr {

bool Form_Load_Core(frmProgress& screen) {
    TranslateFormLabels(&screen, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(&screen);
    return true;
}

}  // namespace koru::Progress_cr
