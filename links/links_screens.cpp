#include "links/links_screens.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "links/durl_new_business.h"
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
    DurlRequestHook() = links::CreateWIPFromDurlRequest;
    forms::registerScreen(QStringLiteral("frmTrimo"), [] { return new frmTrimo; });
    links::installVireoLink();
    forms::registerScreen(QStringLiteral("frmDurlprod"), [] { return new frmDurlprod; });
    forms::registerScreen(QStringLiteral("frmDurl"), [] { return new frmDurl; });
}

}  // namespace koru
