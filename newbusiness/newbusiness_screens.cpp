#include "newbusiness/newbusiness_screens.h"

#include "newbusiness/frmGInfoML.h"
#include "newbusiness/frmPolicyDetail.h"
#include "newbusiness/frmProducerCommDetail.h"
#include "newbusiness/frmProductList.h"
#include "platform/forms/registry.h"

namespace koru {

void registerNewBusinessScreens() {
    forms::registerScreen(QStringLiteral("frmGInfoML"), [] { return new frmGInfoML; });
    forms::registerScreen(QStringLiteral("frmPolicyDetail"), [] { return new frmPolicyDetail; });
    forms::registerScreen(QStringLiteral("frmProducerCommDetail"), [] { return new frmProducerCommDetail; });
    forms::registerScreen(QStringLiteral("frmProductList"), [] { return new frmProductList; });
}

}  // namespace koru
