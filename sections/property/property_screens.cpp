#include "sections/property/property_screens.h"

#include "platform/forms/registry.h"
#include "sections/property/frmCatastropheDetail.h"

namespace koru {

void registerPropertyScreens() {
    forms::registerScreen(QStringLiteral("frmCatastropheDetail"), [] { return new frmCatastropheDetail; });
}

}  // namespace koru
