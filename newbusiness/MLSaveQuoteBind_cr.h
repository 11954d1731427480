#pragma once
// Cores of the Save/Quote/Bind screen: its load rules, Cancel, Issue with the completion by the
// transaction type, and the small server operations the commands share (record type,
// administration-type check, underwriting override, policy number).

#include <QString>

namespace koru {

class frmMLSaveQuoteBind;

// The renewal-review case: a renewal ("RS") whose WIP number (10 characters) does not end in a
// digit. The screen then shows its review layout.
bool IsRenewalReviewWip();

// How long the issue waits for a bind worker to take the posted bind; tests make it short.
struct BindWaitTiming {
    int pauseMs = 250;
    int timeoutMs = 8000;
};
inline BindWaitTiming gBindWaitTiming;

namespace MLSaveQuoteBind_cr {

bool frmMLSaveQuoteBind_Form_Load_Core(frmMLSaveQuoteBind& s);
bool frmMLSaveQuoteBind_Form_Unload_Core(frmMLSaveQuoteBind& s);
// Cancel: back to the premium summary.
bool frmMLSaveQuoteBind_cmdRenewalIssue_Click_Core(frmMLSaveQuoteBind& s);
// Issue (and Accept Now): checks, then the completion; the screen closes unless a number or
// print screen was cancelled or the work stopped.
bool frmMLSaveQuoteBind_cmdIssue_Click_Core(frmMLSaveQuoteBind& s);

void frmMLSaveQuoteBind_RecordTypeCdUpdate_Core(frmMLSaveQuoteBind& s, const QString& recordTypeCd);
bool frmMLSaveQuoteBind_Check_Admin_Type_Core(frmMLSaveQuoteBind& s);
void frmMLSaveQuoteBind_UpdatePolicyRisk_Core(frmMLSaveQuoteBind& s);

// The issue's completion by transaction type: the new business's number screen, or release,
// bind request, printing and the summary box. False when it stopped before the end.
bool AssignPolicyNumberOnIssue();
bool ValidateEndorsementEffDate();
void UpdateRecordTypeShared(const QString& recordTypeCd);
// Numbering without the number screen: whether gstrPolicyNo is free for the new business, and
// storing it on the WIP (which also takes the endorsement number).
bool CheckPolicyNumberAvailable();
bool StorePolicyNumber();
// The summary box of an issued policy: number, endorsement, certificate, renewal certificate.
QString IssueSummaryText();

}  // namespace MLSaveQuoteBind_cr
}  // namespace koru
