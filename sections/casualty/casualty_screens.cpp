/*
 * Maps four screen names to factories, so that a casualty screen can be created by name; a factory
 * runs only when it is called, and gives a new screen without a parent widget.
 */
#include "sections/casualty/casualty_screens.h"

#include "platform/forms/registry.h"
#include "sections/casualty/frmCHNEmployeeLiab.h"
#include "sections/casualty/frmCHNExcessCasLiab.h"
#include "sections/casualty/frmCHNGenLiab.h"
#include "sections/casualty/frmCHNPublicLiab.h"

namespace koru {

void registerCasualtyScreens() {
    forms::registerScreen(QStringLiteral("frmCHNExcessCasLiab"), [] { return new frmCHNExcessCasLiab; });
    forms::registerScreen(QStringLiteral("frmCHNGenLiab"), [] { return new frmCHNGenLiab; });
    forms::registerScreen(QStringLiteral("frmCHNPublicLiab"), [] { return new frmCHNPublicLiab; });
    forms::registerScreen(QStringLiteral("frmCHNEmployeeLiab"), [] { return new frmCHNEmployeeLiab; });
}

}  // namespace koru
