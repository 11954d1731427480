/*
 * Copies a fixed set of policy-detail globals and can write them back later. The table of pointers
 * drives everything: Take reads through it, Put writes through it and Retake searches it, with
 * position i in the record always belonging to pointer i. A value missing from the table is
 * neither saved nor restored.
 */
#include "newbusiness/policy_detail_record.h"

#include "common/globals.h"
#include "common/services/addlfields.h"
#include "newbusiness/PolicyDetail_cr.h"

namespace koru {

namespace {

// Every value the screen's load and rules may write.
QString* const kValues[] = {
    &gstrPolDetBranchCd,
    &gstrPolDetSubBranchCd,
    &gstrPolDetNoticesToCd,
    &gstrPolDetIssueOfficeCd,
    &gstrPolDetIssueSubOfficeCd,
    &gstrPolDetReportOfficeCd,
    &gstrPolDetIssueCompanyCd,
    &gstrPolDetCountryCd,
    &gstrPolDetProdSourceCd,
    &gstrPolDetManagerCd,
    &gstrPolDetManagerTypeCd,
    &gstrPolDetDeptCd,
    &gstrPolDetBankCd,
    &gstrPolDetBankAcctNo,
    &gstrPolDetServiceBureauCd,
    &gstrPolDetDecPageTextId,
    &gstrPolDetDecPageForms,
    &gstrPolDetCurrencyCd,
    &gstrPolDetCurrencyDesc,
    &gstrPolDetRenewalCd,
    &gstrPolDetProgramTypeCd,
    &gstrPolDetAuditFrequencyCd,
    &gstrPolDetDistrChannelCd,
    &gstrPolDetSubmissionNo,
    &gstrSubmissionNo,
    &gstrAssumedRICo,
    &gstrLeadPolicyRefID,
    &gstrLTADate,
    &gstrPriorPolicyNo,
    &gstrTimesRenewed,
    &gstrRenewalCdCopy,
    &gstrRenewalFg,
    &gstrRenewalFgCopy,
    &gstrBranchCd,
    &gstrSubBranchCd,
    &gstrPolIssOffSubCd,
    &gstrManagerCd,
    &gstrRiskTypeCd,
};

}  // namespace

PolicyDetailRecord PolicyDetailRecord::Take() {
    PolicyDetailRecord r;
    // Appends in table order, which Put relies on. The bank-list flag is not a string, so it is
    // carried beside the table.
    for (const QString* v : kValues) r.values_ << *v;
    r.bankListSelected_ = gbBankListSelected;
    return r;
}

void PolicyDetailRecord::Put() const {
    if (values_.size() != qsizetype(std::size(kValues))) return;  // never taken
    for (qsizetype i = 0; i < values_.size(); ++i) *kValues[i] = values_[i];
    gbBankListSelected = bankListSelected_;
}

// The match is by address, not by text: pass the global itself, since a copy with the same content
// matches nothing and the record stays unchanged. On a record that was never taken the loop does
// not run.
void PolicyDetailRecord::Retake(const QString& value) {
    for (qsizetype i = 0; i < values_.size(); ++i)
        if (kValues[i] == &value) values_[i] = value;
}

}  // namespace koru
