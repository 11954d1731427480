/*
 * Makes the marine screens available by name: each name is registered with a lambda that creates a
 * new dialog of that class without a parent. A new marine screen needs its header included above
 * and its own line below.
 */
#include "sections/marine/marine_screens.h"

#include "platform/forms/registry.h"
#include "sections/marine/frmImpBankCertif.h"
#include "sections/marine/frmMarComm.h"
#include "sections/marine/frmMar_Liab.h"
#include "sections/marine/frmMar_carg.h"
#include "sections/marine/frmMar_carg_certif.h"
#include "sections/marine/frmMar_carg_certif_chl.h"
#include "sections/marine/frmmarcv.h"
#include "sections/marine/frmExportCert.h"
#include "sections/marine/frmSaveAs.h"
#include "sections/marine/frmVesselMaint.h"
#include "sections/marine/frmAddVessel.h"
#include "sections/marine/frmMerchPartCond.h"
#include "sections/marine/frmTotalLiab.h"

namespace koru {

// The names are plain text that the compiler does not compare with the classes, so a renamed class
// needs its text and the callers' text changed by hand.
void registerMarineScreens() {
    forms::registerScreen(QStringLiteral("frmMar_Liab"), [] { return new frmMar_Liab; });
    forms::registerScreen(QStringLiteral("frmMar_carg"), [] { return new frmMar_carg; });
    // Creating this one also loads it, because its constructor ends in the load core; gGridRow and
    // the globals must be set by then.
    forms::registerScreen(QStringLiteral("frmmarcv"), [] { return new frmmarcv; });
    forms::registerScreen(QStringLiteral("frmMarComm"), [] { return new frmMarComm; });
    forms::registerScreen(QStringLiteral("frmMar_carg_certif"), [] { return new frmMar_carg_certif; });
    forms::registerScreen(QStringLiteral("frmMar_carg_certif_chl"), [] { return new frmMar_carg_certif_chl; });
    forms::registerScreen(QStringLiteral("frmExportCert"), [] { return new frmExportCert; });
    forms::registerScreen(QStringLiteral("frmSaveAs"), [] { return new frmSaveAs; });
    forms::registerScreen(QStringLiteral("frmImpBankCertif"), [] { return new frmImpBankCertif; });
    forms::registerScreen(QStringLiteral("frmVesselMaint"), [] { return new frmVesselMaint; });
    forms::registerScreen(QStringLiteral("frmAddVessel"), [] { return new frmAddVessel; });
    forms::registerScreen(QStringLiteral("frmMerchPartCond"), [] { return new frmMerchPartCond; });
    forms::registerScreen(QStringLiteral("frmTotalLiab"), [] { return new frmTotalLiab; });
}

}  // namespace koru
