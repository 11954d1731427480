#include "newbusiness/newbusiness_screens.h"

#include "newbusiness/frmGInfoML.h"
#include "newbusiness/frmPolicyAdd.h"
#include "newbusiness/frmPolicyDetail.h"
#include "newbusiness/frmPolicyRemark.h"
#include "newbusiness/frmProducerCommDetail.h"
#include "newbusiness/frmProductList.h"
#include "newbusiness/frmRenewalDateInfo.h"
#include "platform/forms/registry.h"

namespace koru {

void registerNewBusinessScreens() {
    forms::registerScreen(QStringLiteral("frmGInfoML"), [] { return new frmGInfoML; });
    forms::registerScreen(QStringLiteral("frmPolicyAdd"), [] { return new frmPolicyAdd; });
    forms::registerScreen(QStringLiteral("frmPolicyDetail"), [] { return new frmPolicyDetail; });
    forms::registerScreen(QStringLiteral("frmPolicyRemark"), [] { return new frmPolicyRemark; });
    forms::registerScreen(QStringLiteral("frmProducerCommDetail"), [] { return new frmProducerCommDetail; });
    forms::registerScreen(QStringLiteral("frmProductList"), [] { return new frmProductList; });
    forms::registerScreen(QStringLiteral("frmRenewalDateInfo"), [] { return new frmRenewalDateInfo; });
}

}  // namespace koru
