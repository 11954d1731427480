#include "policy/policy_screens.h"

#include "platform/forms/registry.h"
#include "policy/FrmMansendt.h"
#include "policy/frmCancelReasonCd.h"
#include "policy/frmEnquiryPolicySelect.h"
#include "policy/frmMLRenewalReviewList.h"
#include "policy/frmOSPStyleSelect.h"
#include "policy/frmDispPolMaint.h"
#include "policy/frmPolicyEndorsement.h"
#include "policy/frmPolicyMaint.h"
#include "policy/frmPolicyNoGenerate.h"
#include "policy/frmPolicySelect.h"
#include "policy/frmReinstateOption.h"
#include "policy/frmReinstatement.h"
#include "policy/frmStdEndorsement.h"
#include "policy/frmStdEndorsementView.h"
#include "policy/frmRenewalReviewList.h"
#include "policy/frmCovNoteBkDet.h"
#include "policy/frmCovNoteBkMaint.h"
#include "policy/frmNewCovBkDet.h"
#include "policy/frmGetPolicy.h"
#include "policy/frmMasterPolicyGrid.h"
#include "policy/frmMasterPolicyInitiate.h"
#include "policy/frmMasterPolicyLink.h"

namespace koru {

void registerPolicyScreens() {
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
}

}  // namespace koru
