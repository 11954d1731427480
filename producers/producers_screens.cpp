#include "producers/producers_screens.h"

#include "platform/forms/registry.h"
#include "producers/frmProdType.h"
#include "producers/frmProducerSearchA.h"

namespace koru {

void registerProducerScreens() {
    forms::registerScreen(QStringLiteral("frmProducerSearchA"), [] { return new frmProducerSearchA; });
    forms::registerScreen(QStringLiteral("frmProdType"), [] { return new frmProdType; });
}

}  // namespace koru
