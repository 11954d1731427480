/*
 * Hands the forms registry a name and a factory for three dialogs; each factory makes a fresh
 * instance, so registering builds no dialog.
 */
#include "common/grid_screens.h"

#include "common/frmDocumentDialog.h"
#include "common/frmKeywordSearch.h"
#include "common/frmSearch.h"
#include "platform/forms/registry.h"

namespace koru {

void registerGridScreens() {
    forms::registerScreen("frmDocumentDialog", [] { return new frmDocumentDialog; });
    forms::registerScreen("frmSearch", [] { return new frmSearch; });
    forms::registerScreen("frmKeywordSearch", [] { return new frmKeywordSearch; });
}

}  // namespace koru
