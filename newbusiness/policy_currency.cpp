#include "newbusiness/policy_currency.h"

#include "common/text/numtext.h"
#include "newbusiness/PolicyDetail_cr.h"
#include "newbusiness/frmPolicyDetail.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"

namespace koru {

ShownCurrency PolicyDetailCurrency() {
    auto* open = qobject_cast<frmPolicyDetail*>(forms::loadedScreen(QStringLiteral("frmPolicyDetail")));
    frmPolicyDetail* details = open ? open : LoadPolicyDetail(false);
    ShownCurrency shown;
    // Read as the screen's own OK reads the item: a description that fills its width does not
    // run into the code.
    if (forms::ListIndex(details->cmbCurrencyCd) >= 0) {
        shown.code = TrimBlanks(PolicyDetail_cr::SelectedCode(details->cmbCurrencyCd));
        shown.name = TrimBlanks(forms::ListText(details->cmbCurrencyCd).left(PolicyDetail_cr::kDescWidth));
    }
    if (!open) forms::Unload(details);
    return shown;
}

}  // namespace koru
