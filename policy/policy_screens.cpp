/*
 * Enters the policy screens of this program in the forms registry, each under its class name with
 * a small factory that creates it. Nothing is created while registering: a screen comes into being
 * when the registry runs its factory. Callers then reach a screen by the text of its name, as the
 * risk status list does for the general information. The function holds no state of its own, so
 * its whole effect is the set of names it leaves in the registry.
 */
#include "policy/policy_screens.h"

#include "platform/forms/registry.h"
#include "policy/endorsements/FrmMansendt.h"
#include "policy/endorsements/frmCancelReasonCd.h"
#include "policy/selection/frmEnquiryPolicySelect.h"
#include "policy/renewals/frmMLRenewalReviewList.h"
#include "policy/maintenance/frmOSPStyleSelect.h"
#include "policy/maintenance/frmDispPolMaint.h"
#include "policy/endorsements/frmPolicyEndorsement.h"
#include "policy/maintenance/frmPolicyMaint.h"
#include "policy/maintenance/frmPolicyNoGenerate.h"
#include "policy/selection/frmPolicySelect.h"
#include "policy/reinstatement/frmReinstateOption.h"
#include "policy/reinstatement/frmReinstatement.h"
#include "policy/endorsements/frmStdEndorsement.h"
#include "policy/endorsements/frmStdEndorsementView.h"
#include "policy/renewals/frmRenewalReviewList.h"
#include "policy/covernotes/frmCovNoteBkDet.h"
#include "policy/covernotes/frmCovNoteBkMaint.h"
#include "policy/covernotes/frmNewCovBkDet.h"
#include "policy/selection/frmGetPolicy.h"
#include "policy/maintenance/frmMasterPolicyGrid.h"
#include "policy/maintenance/frmMasterPolicyInitiate.h"
#include "policy/maintenance/frmMasterPolicyLink.h"
#include "policy/referrals/frmTrigReferral.h"
#include "policy/referrals/frmSBind.h"
#include "policy/referrals/frmRiskStatus.h"
#include "policy/referrals/frmPaymentHistory.h"
#include "policy/referrals/frmAction1.h"
#include "policy/referrals/frmAction2.h"
#include "policy/covernotes/frmCHNCovrNotesQuotes.h"
#include "policy/covernotes/frmCHNLostInfo.h"
#include "policy/covernotes/frmCHNUpdMktgExpiredQCN.h"

namespace koru {

// Must run before code asks the registry for one of these names. To add a screen, include its
// header above and add one line here. The full header is needed because the factory constructs the
// class, and a forward declaration would not compile. No name appears twice in the list, and the
// order of the lines carries no meaning within this function.
void registerPolicyScreens() {
    // The text is the lookup key and the compiler does not check it against the class. A misspelt
    // key still builds and shows up only when the screen is asked for.
    forms::registerScreen(QStringLiteral("frmPolicySelect"), [] { return new frmPolicySelect; });
    forms::registerScreen(QStringLiteral("frmCancelReasonCd"), [] { return new frmCancelReasonCd; });
    forms::registerScreen(QStringLiteral("frmStdEndorsementView"), [] { return new frmStdEndorsementView; });
    forms::registerScreen(QStringLiteral("frmEnquiryPolicySelect"), [] { return new frmEnquiryPolicySelect; });
    forms::registerScreen(QStringLiteral("frmOSPStyleSelect"), [] { return new frmOSPStyleSelect; });
    forms::registerScreen(QStringLiteral("frmStdEndorsement"), [] { return new frmStdEndorsement; });
    forms::registerScreen(QStringLiteral("frmPolicyEndorsement"), [] { return new frmPolicyEndorsement; });
    forms::registerScreen(QStringLiteral("frmMLRenewalReviewList"), [] { return new frmMLRenewalReviewList; });
    forms::registerScreen(QStringLiteral("frmPolicyNoGenerate"), [] { return new frmPolicyNoGenerate; });
    forms::registerScreen(QStringLiteral("frmRenewalReviewList"), [] { return new frmRenewalReviewList; });
    // The one key here that starts with a capital F. It follows the class name, so code that asks
    // for it by name has to keep the same spelling.
    forms::registerScreen(QStringLiteral("FrmMansendt"), [] { return new FrmMansendt; });
    forms::registerScreen(QStringLiteral("frmReinstatement"), [] { return new frmReinstatement; });
    forms::registerScreen(QStringLiteral("frmReinstateOption"), [] { return new frmReinstateOption; });
    forms::registerScreen(QStringLiteral("frmPolicyMaint"), [] { return new frmPolicyMaint; });
    forms::registerScreen(QStringLiteral("frmDispPolMaint"), [] { return new frmDispPolMaint; });
    forms::registerScreen(QStringLiteral("frmCovNoteBkMaint"), [] { return new frmCovNoteBkMaint; });
    forms::registerScreen(QStringLiteral("frmNewCovBkDet"), [] { return new frmNewCovBkDet; });
    forms::registerScreen(QStringLiteral("frmCovNoteBkDet"), [] { return new frmCovNoteBkDet; });
    forms::registerScreen(QStringLiteral("frmGetPolicy"), [] { return new frmGetPolicy; });
    forms::registerScreen(QStringLiteral("frmMasterPolicyLink"), [] { return new frmMasterPolicyLink; });
    forms::registerScreen(QStringLiteral("frmMasterPolicyInitiate"), [] { return new frmMasterPolicyInitiate; });
    forms::registerScreen(QStringLiteral("frmMasterPolicyGrid"), [] { return new frmMasterPolicyGrid; });
    forms::registerScreen(QStringLiteral("frmTrigReferral"), [] { return new frmTrigReferral; });
    forms::registerScreen(QStringLiteral("frmSBind"), [] { return new frmSBind; });
    forms::registerScreen(QStringLiteral("frmRiskStatus"), [] { return new frmRiskStatus; });
    // Creating this screen is already loading it: its constructor runs Form_Load, which reads the
    // payment history from the server. The globals it reads have to be set before the factory is
    // called.
    forms::registerScreen(QStringLiteral("frmPaymentHistory"), [] { return new frmPaymentHistory; });
    // The constructor runs the load core, which sets both wizard choices back to false.
    forms::registerScreen(QStringLiteral("frmAction1"), [] { return new frmAction1; });
    forms::registerScreen(QStringLiteral("frmAction2"), [] { return new frmAction2; });
    forms::registerScreen(QStringLiteral("frmCHNCovrNotesQuotes"), [] { return new frmCHNCovrNotesQuotes; });
    forms::registerScreen(QStringLiteral("frmCHNLostInfo"), [] { return new frmCHNLostInfo; });
    forms::registerScreen(QStringLiteral("frmCHNUpdMktgExpiredQCN"), [] { return new frmCHNUpdMktgExpiredQCN; });
}

}  // namespace koru
