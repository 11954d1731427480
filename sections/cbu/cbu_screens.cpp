#include "sections/cbu/cbu_screens.h"

#include "platform/forms/registry.h"
#include "sections/cbu/frmCHNCBUDetails.h"
#include "sections/cbu/frmCHNstockdec.h"

namespace koru {

void registerCbuScreens() {
    forms::registerScreen(QStringLiteral("frmCHNCBUDetails"), [] { return new frmCHNCBUDetails; });
    forms::registerScreen(QStringLiteral("frmCHNstockdec"), [] { return new frmCHNstockdec; });
}

}  // namespace koru
