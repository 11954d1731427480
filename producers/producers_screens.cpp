/*
 * Pairs each form name of this folder with a lambda that creates the screen, so registering builds
 * no screen yet. Code that knows just the name, such as ShowAddressList, can then have the screen
 * made on demand. The same function hands over a pointer to the typed address list, which the
 * producer save reaches through the TypedAddressList interface.
 */
#include "producers/producers_screens.h"

#include "platform/forms/registry.h"
#include "producers/frmAddressA.h"
#include "producers/frmAgentStatDetail.h"
#include "producers/frmCashReserve.h"
#include "producers/frmDisplayProducerWithHold.h"
#include "producers/frmProducerAgreeLicenseDetailA.h"
#include "producers/frmProducerBioDetail.h"
#include "producers/frmProducerContact.h"
#include "producers/frmProducerCreditDetail.h"
#include "producers/frmProducerDetailA.h"
#include "producers/frmProducerLimitDetail.h"
#include "producers/frmProducerRemarks.h"
#include "producers/frmProdType.h"
#include "producers/frmProducerSearchA.h"
#include "producers/typed_address_list.h"

namespace koru {

// Has to run before the first of these screens is created by name. The pointer passed at the end
// stays valid afterwards, because TypedAddresses returns a function-local static.
void registerProducerScreens() {
    forms::registerScreen(QStringLiteral("frmProducerSearchA"), [] { return new frmProducerSearchA; });
    forms::registerScreen(QStringLiteral("frmProdType"), [] { return new frmProdType; });
    // ShowAddressList and AddressScreen fall back on this exact name while gfrmAddressList holds
    // nothing, so a change of the text has to be made there too.
    forms::registerScreen(QStringLiteral("frmAddressA"), [] { return new frmAddressA; });
    forms::registerScreen(QStringLiteral("frmProducerDetailA"), [] { return new frmProducerDetailA; });
    forms::registerScreen(QStringLiteral("frmProducerAgreeLicenseDetailA"),
                          [] { return new frmProducerAgreeLicenseDetailA; });
    forms::registerScreen(QStringLiteral("frmProducerCreditDetail"), [] { return new frmProducerCreditDetail; });
    forms::registerScreen(QStringLiteral("frmProducerRemarks"), [] { return new frmProducerRemarks; });
    // Limits and commission rates, withholding tax, agent statistics and reserve.
    forms::registerScreen(QStringLiteral("frmProducerLimitDetail"), [] { return new frmProducerLimitDetail; });
    forms::registerScreen(QStringLiteral("frmDisplayProducerWithHold"), [] { return new frmDisplayProducerWithHold; });
    forms::registerScreen(QStringLiteral("frmCashReserve"), [] { return new frmCashReserve; });
    forms::registerScreen(QStringLiteral("frmAgentStatDetail"), [] { return new frmAgentStatDetail; });
    forms::registerScreen(QStringLiteral("frmProducerContact"), [] { return new frmProducerContact; });
    forms::registerScreen(QStringLiteral("frmProducerBioDetail"), [] { return new frmProducerBioDetail; });
    // The typed address list that the producer save and checks reach.
    setTypedAddressList(&ADDRESS::TypedAddresses());
}

}  // namespace koru
