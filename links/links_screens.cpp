/*
 * Makes the link screens reachable from the rest of the program: some are registered by name with
 * a factory, others are installed as callbacks that call a static entry operation. The callbacks
 * capture nothing and read the global message, label, connection and code collections when they
 * are called, so a connection replaced later is picked up. This has to run before any of these
 * screens or hooks is used.
 */
#include "links/links_screens.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/keycollection.h"
#include "links/durl_new_business.h"
#include "links/durl_request_issue.h"
#include "links/frmAddCountries.h"
#include "links/frmDURLMasterPolicy.h"
#include "links/frmInsertRequest.h"
#include "links/frmDURLRequestSelection.h"
#include "links/frmDurlProducer.h"
#include "links/frmTrimo.h"
#include "links/vireo_modes.h"
#include "links/frmDurlprod.h"
#include "links/frmDurl.h"
#include "platform/forms/registry.h"
#include "shell/transaction.h"

namespace koru {

void registerLinksScreens() {
    forms::registerScreen(QStringLiteral("frmDURLRequestSelection"), [] { return new frmDURLRequestSelection; });
    forms::registerScreen(QStringLiteral("frmDurlProducer"), [] { return new frmDurlProducer; });
    links::DurlScreens().selectRequest = [] {
        return frmDURLRequestSelection::Display(gobjMessage, gobjLabel, gobjDURLConnection.get(), gcolOffices);
    };
    // Assigned as a plain function, so a request chosen elsewhere is turned into a WIP without the
    // caller depending on this module.
    DurlRequestHook() = links::CreateWIPFromDurlRequest;
    forms::registerScreen(QStringLiteral("frmTrimo"), [] { return new frmTrimo; });
    links::installVireoLink();
    // The request information screen and the two it opens are reached only through their entry operations.
    links::DurlRequestScreens().displayNewBusiness = [](gateways::DURLRequest& request,
                                                        links::clsDURLInformation& current) {
        return frmDURLMasterPolicy::DisplayNewBusiness(&gobjMessage, &gobjLabel, gobjDURLConnection.get(), request,
                                                       gkcolCountries, gkcolOffices, gkcolPaymentMethods, current);
    };
    links::DurlRequestScreens().displayRenewal = [](gateways::DURLRequest& request, links::clsDURLInformation& current,
                                                    links::clsDURLInformation& prior) {
        return frmDURLMasterPolicy::DisplayRenewal(&gobjMessage, &gobjLabel, gobjDURLConnection.get(), request,
                                                   gkcolCountries, gkcolOffices, gkcolPaymentMethods, current, prior);
    };
    // The factory makes a new dialog for each request; none is created at registration.
    forms::registerScreen(QStringLiteral("frmDurlprod"), [] { return new frmDurlprod; });
    forms::registerScreen(QStringLiteral("frmDurl"), [] { return new frmDurl; });
}

}  // namespace koru
