#include "sections/cbu/cbu_screens.h"

#include "platform/forms/registry.h"
#include "sections/cbu/frmCHNCBUDetails.h"

namespace koru {

void registerCbuScreens() {
    forms::registerScreen(QStringLiteral("frmCHNCBUDetails"), [] { return new frmCHNCBUDetails; });
}

}  // namespace koru
