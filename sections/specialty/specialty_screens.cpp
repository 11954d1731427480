/*
 * Ties the specialty screens' names to factories, so that code which knows only a name can have
 * the screen created without including its class. Registering creates no screen: each lambda
 * builds one when it is called, and every call gives a new widget without a parent. The name is a
 * plain string that the compiler does not check against the class beside it, so the two have to be
 * kept in step by hand. A further screen needs both its include and its line here to be found
 * through this registration.
 */
#include "sections/specialty/specialty_screens.h"

#include "platform/forms/registry.h"
#include "sections/specialty/frmAviationSchedule.h"
#include "sections/specialty/frmEILSurv.h"
#include "sections/specialty/frmEvntDet.h"
#include "sections/specialty/frmCrimeFidelityDetail.h"
#include "sections/specialty/frmCrimePremisesDetail.h"
#include "sections/specialty/frmEngineeringSurveyDetail.h"
#include "sections/specialty/frmKidNapRansomDetails.h"
#include "sections/specialty/frmMaliciousProductTamperingDetail.h"
#include "sections/specialty/frmPropertySabotageTerrorismDetail.h"
#include "sections/specialty/frmPrzIndm.h"
#include "sections/specialty/frmSpecialSvcsDetails.h"
#include "sections/specialty/frmVOQInfo.h"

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
    forms::registerScreen(QStringLiteral("frmCrimeFidelityDetail"), [] { return new frmCrimeFidelityDetail; });
    forms::registerScreen(QStringLiteral("frmCrimePremisesDetail"), [] { return new frmCrimePremisesDetail; });
    forms::registerScreen(QStringLiteral("frmEngineeringSurveyDetail"), [] { return new frmEngineeringSurveyDetail; });
    forms::registerScreen(QStringLiteral("frmVOQInfo"), [] { return new frmVOQInfo; });
}

}  // namespace koru
