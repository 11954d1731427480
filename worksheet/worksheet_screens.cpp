/*
 * Installs the rating screen's hooks, then ties three form names to factories that each build a
 * new screen per call.
 */
#include "worksheet/worksheet_screens.h"

#include "platform/forms/registry.h"
#include "worksheet/frmDispCur.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/frmQuote.h"
#include "worksheet/ratingstate.h"

namespace koru {

void registerWorksheetScreens() {
    // The rating screen switches its own buttons and quote menu.
    InstallRatingScreenHooks();
    // Form_Load runs inside the factory, so the caller receives this screen already loaded; the
    // two below are only constructed.
    forms::registerScreen(QStringLiteral("frmNewRate"), [] {
        auto* screen = new frmNewRate;
        screen->Form_Load();
        return screen;
    });
    forms::registerScreen(QStringLiteral("frmQuote"), [] { return new frmQuote; });
    forms::registerScreen(QStringLiteral("frmDispCur"), [] { return new frmDispCur; });
}

}  // namespace koru
