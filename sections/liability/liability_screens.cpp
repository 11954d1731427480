#include "sections/liability/liability_screens.h"

#include "platform/forms/registry.h"
#include "sections/liability/frmCl_Made.h"
#include "sections/liability/frmLiabDetail.h"

namespace koru {

void registerLiabilityScreens() {
    forms::registerScreen(QStringLiteral("frmLiabDetail"), [] { return new frmLiabDetail; });
    forms::registerScreen(QStringLiteral("frmCl_Made"), [] { return new frmCl_Made; });
}

}  // namespace koru
