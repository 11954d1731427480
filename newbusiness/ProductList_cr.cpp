#include "newbusiness/ProductList_cr.h"

#include "common/globals.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "newbusiness/frmProductList.h"
#include "platform/forms/runtime_error.h"

#include <QListWidget>

namespace koru {

bool frmProductList_Form_Load_Core(frmProductList& s) {
    WriteTraceLine(s.windowTitle());
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the caption stays as designed.
    }
    s.lstProduct->clear();
    return true;
}

}  // namespace koru
