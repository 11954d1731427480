/*
 * Ties the screen classes included here to the form names by which other code opens them. Each
 * entry pairs a name with a factory, so registering builds no widget; one comes into being when a
 * factory is called. The same function hands the address list writer to the client save, which can
 * then run it without depending on the screen that keeps the list.
 */
#include "clients/clients_screens.h"

#include "clients/client_addresses.h"
#include "clients/client_save.h"
#include "clients/frmCHNCRMDetails.h"
#include "clients/frmClientAdditionalInsuranceDetail.h"
#include "clients/frmClientAdditionallnfo.h"
#include "clients/frmClientLookA.h"
#include "clients/frmContact.h"
#include "clients/frmDisplayClntLinks.h"
#include "clients/frmDisplayLink.h"
#include "clients/frmIntlBusinessDetail.h"
#include "clients/frmLinkDelete.h"
#include "clients/frmLinkType.h"
#include "clients/frmMlClientAddress2.h"
#include "clients/frmMlClientInfo.h"
#include "clients/frmOrgGroupDetail.h"
#include "clients/frmPolicyView.h"
#include "clients/frmThClientAddress2.h"
#include "clients/frmThClientInfo.h"
#include "platform/forms/registry.h"

namespace koru {

// Has to run before a screen is opened by name and before a client is saved with its other
// addresses. PolicyViewHasRows, for one, answers false as long as frmPolicyView is not registered.
void registerClientScreens() {
    forms::registerScreen(QStringLiteral("frmClientLookA"), [] { return new frmClientLookA; });
    // The name is plain text that the compiler cannot check: ShowClientInfoForm loads this same
    // string, so both have to change together.
    forms::registerScreen(QStringLiteral("frmThClientInfo"), [] { return new frmThClientInfo; });
    forms::registerScreen(QStringLiteral("frmCHNCRMDetails"), [] { return new frmCHNCRMDetails; });
    forms::registerScreen(QStringLiteral("frmLinkType"), [] { return new frmLinkType; });
    forms::registerScreen(QStringLiteral("frmContact"), [] { return new frmContact; });
    forms::registerScreen(QStringLiteral("frmThClientAddress2"), [] { return new frmThClientAddress2; });
    forms::registerScreen(QStringLiteral("frmPolicyView"), [] { return new frmPolicyView; });
    forms::registerScreen(QStringLiteral("frmLinkDelete"), [] { return new frmLinkDelete; });
    forms::registerScreen(QStringLiteral("frmDisplayLink"), [] { return new frmDisplayLink; });
    forms::registerScreen(QStringLiteral("frmDisplayClntLinks"), [] { return new frmDisplayClntLinks; });
    forms::registerScreen(QStringLiteral("frmClientAdditionallnfo"), [] { return new frmClientAdditionallnfo; });
    forms::registerScreen(QStringLiteral("frmOrgGroupDetail"), [] { return new frmOrgGroupDetail; });
    forms::registerScreen(QStringLiteral("frmIntlBusinessDetail"), [] { return new frmIntlBusinessDetail; });
    forms::registerScreen(QStringLiteral("frmClientAdditionalInsuranceDetail"),
                          [] { return new frmClientAdditionalInsuranceDetail; });
    // The Malaysia layout's client screens; no setting of this edition puts them in the client slot.
    forms::registerScreen(QStringLiteral("frmMlClientInfo"), [] { return new frmMlClientInfo; });
    forms::registerScreen(QStringLiteral("frmMlClientAddress2"), [] { return new frmMlClientAddress2; });
    // The client save writes the client screen's address list with the client.
    setClientAddressListSaver(SaveClientAddressList);
}

}  // namespace koru
