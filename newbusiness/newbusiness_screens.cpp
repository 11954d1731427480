/*
 * Makes the new-business screens available by form name and connects the worksheet's Next to state
 * kept in this folder. Each name is paired with a small factory, so code that opens a screen needs
 * the registry and the name, not the screen's class. Registration builds no screen; a factory
 * makes a new one each time it is run.
 */
#include "newbusiness/newbusiness_screens.h"

#include "newbusiness/frmGInfoML.h"
#include "newbusiness/frmGetPolNo.h"
#include "newbusiness/frmCHNCovNotesValidityPd.h"
#include "newbusiness/frmCHNQuoteValidityPeriod.h"
#include "newbusiness/frmInsuredData.h"
#include "newbusiness/frmMLSaveQuoteBind.h"
#include "newbusiness/frmWIPMaint.h"
#include "newbusiness/frmWIPSelect.h"
#include "newbusiness/frmPolicyAdd.h"
#include "newbusiness/frmPolicyDetail.h"
#include "newbusiness/frmPolicyRemark.h"
#include "newbusiness/frmProducerCommDetail.h"
#include "newbusiness/frmProductList.h"
#include "newbusiness/frmQQInfo.h"
#include "newbusiness/frmQQMenu.h"
#include "newbusiness/frmRenewalDateInfo.h"
#include "newbusiness/frmSubmission.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/registry.h"
#include "shell/transaction.h"
#include "worksheet/NewRateNext_cr.h"

namespace koru {

// Must run before any of these screens is created by name. The hooks set at the end follow the
// same idea: the link type is wrapped in a lambda, so it is read when the hook is called and not
// frozen at its value during registration, and the third hook is left empty.
void registerNewBusinessScreens() {
    // The name is a plain string that the compiler does not check against the class, so renaming a
    // form means changing both here and wherever the name is looked up, as policy_currency.cpp
    // does with frmPolicyDetail.
    forms::registerScreen(QStringLiteral("frmGInfoML"), [] { return new frmGInfoML; });
    forms::registerScreen(QStringLiteral("frmMLSaveQuoteBind"), [] { return new frmMLSaveQuoteBind; });
    forms::registerScreen(QStringLiteral("frmGetPolNo"), [] { return new frmGetPolNo; });
    forms::registerScreen(QStringLiteral("frmCHNQuoteValidityPeriod"), [] { return new frmCHNQuoteValidityPeriod; });
    forms::registerScreen(QStringLiteral("frmCHNCovNotesValidityPd"), [] { return new frmCHNCovNotesValidityPd; });
    forms::registerScreen(QStringLiteral("frmWIPSelect"), [] { return new frmWIPSelect; });
    forms::registerScreen(QStringLiteral("frmWIPMaint"), [] { return new frmWIPMaint; });
    forms::registerScreen(QStringLiteral("frmPolicyAdd"), [] { return new frmPolicyAdd; });
    forms::registerScreen(QStringLiteral("frmPolicyDetail"), [] { return new frmPolicyDetail; });
    forms::registerScreen(QStringLiteral("frmPolicyRemark"), [] { return new frmPolicyRemark; });
    forms::registerScreen(QStringLiteral("frmProducerCommDetail"), [] { return new frmProducerCommDetail; });
    forms::registerScreen(QStringLiteral("frmProductList"), [] { return new frmProductList; });
    forms::registerScreen(QStringLiteral("frmRenewalDateInfo"), [] { return new frmRenewalDateInfo; });
    forms::registerScreen(QStringLiteral("frmQQInfo"), [] { return new frmQQInfo; });
    forms::registerScreen(QStringLiteral("frmQQMenu"), [] { return new frmQQMenu; });
    forms::registerScreen(QStringLiteral("frmSubmission"), [] { return new frmSubmission; });
    forms::registerScreen(QStringLiteral("frmInsuredData"), [] { return new frmInsuredData; });
    // The worksheet's Next reaches the master-policy reset and the load's link type through these.
    setNewRateNextHooks({ResetMasterPolicyState, [] { return gstrLinkTypeLoaded; }, {}});
}

}  // namespace koru
