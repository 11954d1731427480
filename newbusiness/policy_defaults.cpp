/*
 * Fills blank policy-detail globals from the matching defaults and leaves entered codes alone.
 * Since a filled code is no longer blank, a repeated call keeps the first copy even if the default
 * has changed since.
 */
#include "newbusiness/policy_defaults.h"

#include "common/globals.h"
#include "common/text/numtext.h"
#include "newbusiness/ginfo_globals.h"

namespace koru {

namespace {

// Blanks alone count as empty, so a code of three spaces is replaced while "HK" stays. A blank
// default leaves the code without a value.
void defaultWhenBlank(QString& code, const QString& def) {
    if (TrimBlanks(code).isEmpty()) code = def;
}

}  // namespace

void DefaultPolicyDetailOfficeCodes() {
    defaultWhenBlank(gstrPolDetBranchCd, gstrBranchCd);
    defaultWhenBlank(gstrPolDetSubBranchCd, gstrSubBranchCd);
    defaultWhenBlank(gstrPolDetNoticesToCd, gstrDefNoticesToCd);
    defaultWhenBlank(gstrPolDetIssueOfficeCd, gstrPolIssOffCd);
    defaultWhenBlank(gstrPolDetIssueSubOfficeCd, gstrPolIssOffSubCd);
    defaultWhenBlank(gstrPolDetReportOfficeCd, gstrReplIssOffCd);
    defaultWhenBlank(gstrPolDetIssueCompanyCd, gstrIssCompCd);
    defaultWhenBlank(gstrPolDetCountryCd, gstrCountryCd);
    defaultWhenBlank(gstrPolDetProdSourceCd, gstrProdnSrcCd);
    defaultWhenBlank(gstrPolDetCurrencyCd, gstrCurrencyCd);
}

void DefaultPolicyDetailCodes() {
    DefaultPolicyDetailOfficeCodes();
    defaultWhenBlank(gstrPolDetManagerTypeCd, gstrManagerTypeCd);
    defaultWhenBlank(gstrPolDetManagerCd, gstrManagerCd);
    defaultWhenBlank(gstrPolDetProgramTypeCd, gstrGInfoCol65);
    defaultWhenBlank(gstrAssumedRICo, gstrGInfoCol68);
    defaultWhenBlank(gstrPolDetAuditFrequencyCd, gstrDefAuditFrequencyCd);
    defaultWhenBlank(gstrLeadPolicyRefID, gstrGInfoCol41);
    defaultWhenBlank(gstrPolDetServiceBureauCd, gstrGInfoCol43);
    defaultWhenBlank(gstrPolDetDecPageTextId, gstrGInfoCol57);
    defaultWhenBlank(gstrPolDetDistrChannelCd, gstrDefDistrChannelCd);
    // The one default that is a fixed value and not another global, so the count is never blank
    // after this call.
    defaultWhenBlank(gstrTimesRenewed, QStringLiteral("0"));
}

}  // namespace koru
