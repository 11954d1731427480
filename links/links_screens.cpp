#include "links/links_screens.h"

#include "links/frmTrimo.h"
#include "platform/forms/registry.h"

namespace koru {

void registerLinksScreens() {
    forms::registerScreen(QStringLiteral("frmTrimo"), [] { return new frmTrimo; });
}

}  // namespace koru
