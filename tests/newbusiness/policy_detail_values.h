/*
 * Reads a fixed series of program-wide globals into one flat text list, so that a test can take
 * the list before and after an action and compare the two with a single equality check.
 */
#pragma once
// The policy-detail values the policy details' load and rules may move, as texts, for tests that
// compare what a load, a rule or a Cancel left.

#include "common/globals.h"
#include "newbusiness/PolicyDetail_cr.h"

#include <QStringList>

namespace koru::test {

// The list holds copies, so a snapshot taken earlier keeps its values when the globals change
// afterwards. Entries carry no names: a difference is found by its position, from 0 for
// gstrPolDetBranchCd to 32 for the bank flag.
inline QStringList PolicyDetailValueTexts() {
    QStringList out;
    // Walks pointers, so building the braced list copies no string; the text is copied once, at
    // the append.
    for (const QString* v : {&gstrPolDetBranchCd,
                             &gstrPolDetSubBranchCd,
                             &gstrPolDetNoticesToCd,
                             &gstrPolDetIssueOfficeCd,
                             &gstrPolDetIssueSubOfficeCd,
                             &gstrPolDetReportOfficeCd,
                             &gstrPolDetIssueCompanyCd,
                             &gstrPolDetCountryCd,
                             &gstrPolDetProdSourceCd,
                             &gstrPolDetManagerCd,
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
                             &gstrBranchCd,
                             &gstrSubBranchCd,
                             &gstrPolIssOffSubCd,
                             &gstrAssumedRICo,
                             &gstrRenewalCdCopy,
                             &gstrRenewalFg,
                             &gstrLTADate,
                             &gstrLeadPolicyRefID})
        out << *v;
    // Turned into a number text because the list takes strings. It stands last, so a string added
    // to the loop above moves its position.
    out << QString::number(gbBankListSelected);
    return out;
}

}  // namespace koru::test
