#include "clients/clients_screens.h"

#include "clients/frmClientLookA.h"
#include "clients/frmLinkType.h"
#include "platform/forms/registry.h"

namespace koru {

void registerClientScreens() {
    forms::registerScreen(QStringLiteral("frmClientLookA"), [] { return new frmClientLookA; });
    forms::registerScreen(QStringLiteral("frmLinkType"), [] { return new frmLinkType; });
}

}  // namespace koru
