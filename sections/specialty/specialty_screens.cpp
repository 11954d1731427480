#include "sections/specialty/specialty_screens.h"

#include "platform/forms/registry.h"
#include "sections/specialty/frmAviationSchedule.h"
#include "sections/specialty/frmEILSurv.h"
#include "sections/specialty/frmEvntDet.h"
#include "sections/specialty/frmKidNapRansomDetails.h"
#include "sections/specialty/frmMaliciousProductTamperingDetail.h"
#include "sections/specialty/frmPropertySabotageTerrorismDetail.h"
#include "sections/specialty/frmPrzIndm.h"
#include "sections/specialty/frmSpecialSvcsDetails.h"

namespace koru {

void registerSpecialtyScreens() {
    forms::registerScreen(QStringLiteral("frmSpecialSvcsDetails"), [] { return new frmSpecialSvcsDetails; });
    forms::registerScreen(QStringLiteral("frmKidNapRansomDetails"), [] { return new frmKidNapRansomDetails; });
    forms::registerScreen(QStringLiteral("frmPropertySabotageTerrorismDetail"),
                          [] { return new frmPropertySabotageTerrorismDetail; });
    forms::registerScreen(QStringLiteral("frmMaliciousProductTamperingDetail"),
                          [] { return new frmMaliciousProductTamperingDetail; });
    forms::registerScreen(QStringLiteral("frmAviationSchedule"), [] { return new frmAviationSchedule; });
    forms::registerScreen(QStringLiteral("frmEILSurv"), [] { return new frmEILSurv; });
    forms::registerScreen(QStringLiteral("frmEvntDet"), [] { return new frmEvntDet; });
    forms::registerScreen(QStringLiteral("frmPrzIndm"), [] { return new frmPrzIndm; });
}

}  // namespace koru
