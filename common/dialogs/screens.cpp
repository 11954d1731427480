/*
 * Registers a factory for each shared dialog under its form name. No form is created here: each
 * call of a factory makes a new one without a parent, so registering costs no window.
 */
#include "common/dialogs/screens.h"

#include "common/dialogs/frmDocumentDialog.h"
#include "common/dialogs/frmKeywordSearch.h"
#include "common/dialogs/frmProgress.h"
#include "common/dialogs/frmSearch.h"
#include "common/dialogs/frmValid.h"
#include "platform/forms/registry.h"

namespace koru {

void registerCommonScreens() {
    forms::registerScreen("frmValid", [] { return new frmValid; });
    forms::registerScreen("frmProgress", [] { return new frmProgress; });
    forms::registerScreen("frmDocumentDialog", [] { return new frmDocumentDialog; });
    forms::registerScreen("frmSearch", [] { return new frmSearch; });
    forms::registerScreen("frmKeywordSearch", [] { return new frmKeywordSearch; });
}

}  // namespace koru
