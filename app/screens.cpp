/*
 * Runs the registration functions of the screen libraries one after another, then hands the links
 * library's IssueDurlRequest to the two places that start such a request. Those places receive it
 * through a gateway and a hook, so the connection between the libraries is made here. Both are set
 * after the registrations have run.
 */
#include "app/screens.h"

#include "claims/claims_screens.h"
#include "clients/clients_screens.h"
#include "common/dialogs/screens.h"
#include "documents/documents_screens.h"
#include "labels/labels_screens.h"
#include "links/durl_request_issue.h"
#include "links/links_screens.h"
#include "newbusiness/newbusiness_screens.h"
#include "policy/policy_screens.h"
#include "premium/premium_screens.h"
#include "policy/selection/enquiry_pick.h"
#include "producers/producers_screens.h"
#include "reports/reports_screens.h"
#include "sections/auto/auto_screens.h"
#include "sections/locations/locations_screens.h"
#include "sections/property/property_screens.h"
#include "sections/schedules/schedules_screens.h"
#include "sections/liability/liability_screens.h"
#include "sections/terms/terms_screens.h"
#include "sections/specialty/specialty_screens.h"
#include "sections/cbu/cbu_screens.h"
#include "sections/casualty/casualty_screens.h"
#include "sections/marine/marine_screens.h"
#include "sections/analysis/analysis_screens.h"
#include "sections/energy/energy_screens.h"
#include "links/links_screens.h"
#include "shell/shell_screens.h"
#include "worksheet/NewRateNext_cr.h"
#include "worksheet/worksheet_screens.h"

namespace koru {

// A new screen library needs its call added here as well as its header above; a forgotten call
// still compiles, and this function then leaves that library's screens unregistered.
void registerAllScreens() {
    registerCommonScreens();
    registerShellScreens();
    registerLabelsScreens();
    registerNewBusinessScreens();
    registerClientScreens();
    registerProducerScreens();
    registerWorksheetScreens();
    registerLocationScreens();
    registerPropertyScreens();
    registerPremiumScreens();
    registerPolicyScreens();
    registerDocumentScreens();
    registerScheduleScreens();
    registerTermsScreens();
    registerAutoScreens();
    registerLiabilityScreens();
    registerMarineScreens();
    registerReportsScreens();
    registerSpecialtyScreens();
    registerAnalysisScreens();
    registerCbuScreens();
    registerCasualtyScreens();
    registerEnergyScreens();
    registerClaimsScreens();
    registerLinksScreens();
    // The loss-history request of a policy, from the enquiry and from Next >> of a loss-history WIP.
    setDurlGateway({{}, links::IssueDurlRequest});
    // Takes the present hooks, changes one field and sets them back, so the other hooks survive.
    // Read after the registrations, it also keeps whatever those may have set.
    NewRateNextHooks next = newRateNextHooks();
    next.issueDurlRequest = links::IssueDurlRequest;
    setNewRateNextHooks(next);
}

}  // namespace koru
