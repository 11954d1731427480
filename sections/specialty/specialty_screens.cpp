#include "sections/specialty/specialty_screens.h"

#include "platform/forms/registry.h"
#include "sections/specialty/frmKidNapRansomDetails.h"
#include "sections/specialty/frmMaliciousProductTamperingDetail.h"
#include "sections/specialty/frmPropertySabotageTerrorismDetail.h"
#include "sections/specialty/frmSpecialSvcsDetails.h"

namespace koru {

void registerSpecialtyScreens() {
    forms::registerScreen(QStringLiteral("frmSpecialSvcsDetails"), [] { return new frmSpecialSvcsDetails; });
    forms::registerScreen(QStringLiteral("frmKidNapRansomDetails"), [] { return new frmKidNapRansomDetails; });
    forms::registerScreen(QStringLiteral("frmPropertySabotageTerrorismDetail"),
                          [] { return new frmPropertySabotageTerrorismDetail; });
    forms::registerScreen(QStringLiteral("frmMaliciousProductTamperingDetail"),
                          [] { return new frmMaliciousProductTamperingDetail; });
}

}  // namespace koru
