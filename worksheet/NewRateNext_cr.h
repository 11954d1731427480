#pragma once
// Next >> of the rating screen: the quote history row when the quote validations ask for it,
// the worksheet save, the premium summary (and Save/Quote/Bind behind it), and on return the
// loop over a master policy's underlying policies, the DURL request and the reopened general
// information of a converted quick quote.

#include <QString>

#include <functional>

namespace koru {

// What Next needs from the folders above the worksheet; installed at program start.
struct NewRateNextHooks {
    std::function<void()> resetMasterPolicyState;
    // The link type the general-information load found ("Z": a DURL loss-history WIP).
    std::function<QString()> policyLinkCd;
    std::function<void(const QString& policyNo, qint32 certNo, const QString& renewalCertNo, qint32 endorNo,
                       const QString& recordType, const QString& inceptionDt, bool flag)>
        issueDurlRequest;
};
void setNewRateNextHooks(NewRateNextHooks hooks);
// The hooks installed, so that a later binding can add its own to them.
NewRateNextHooks newRateNextHooks();

// The button's handler: with a converted display currency only the premium summary, else the core.
void frmNewRate_cmdOK_Click();
void frmNewRate_cmdOK_Click_Core();

}  // namespace koru
