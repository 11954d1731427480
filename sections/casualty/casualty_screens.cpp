#include "sections/casualty/casualty_screens.h"

#include "platform/forms/registry.h"
#include "sections/casualty/frmCHNExcessCasLiab.h"

namespace koru {

void registerCasualtyScreens() {
    forms::registerScreen(QStringLiteral("frmCHNExcessCasLiab"), [] { return new frmCHNExcessCasLiab; });
}

}  // namespace koru
