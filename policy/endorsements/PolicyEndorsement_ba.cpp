/*
 * Puts the code of the first chosen change into gstrPolMaintWipCode on OK, or an empty string when
 * none is chosen, and empties it on Cancel.
 */
#include "policy/endorsements/PolicyEndorsement_ba.h"

#include "common/globals.h"
#include "policy/endorsements/PolicyEndorsement_cr.h"
#include "policy/endorsements/frmPolicyEndorsement.h"

namespace koru::PolicyEndorsement_ba {

bool cmdOK_Click_Before(frmPolicyEndorsement& s) {
    gstrPolMaintWipCode =
        s.lstSelEndorsement->count() > 0 ? PolicyEndorsement_cr::ItemCode(s.lstSelEndorsement->item(0)->text()) : QString();
    return true;
}

bool cmdCancel_Click_Before(frmPolicyEndorsement&) {
    gstrPolMaintWipCode.clear();
    return true;
}

}  // namespace koru::PolicyEndorsement_ba
