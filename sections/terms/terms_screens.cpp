#include "sections/terms/terms_screens.h"

#include "platform/forms/registry.h"
#include "sections/terms/frmCoInsureDetail.h"

namespace koru {

void registerTermsScreens() {
    forms::registerScreen(QStringLiteral("frmCoInsureDetail"), [] { return new frmCoInsureDetail; });
}

}  // namespace koru
