#pragma once
// The hooks of the renewal review list that do something: the decisions and the notice ask first.

namespace koru::RenewalReview_ba {

bool CmdAccept_Click_Before();
bool cmdAcceptNow_Click_Before();
bool cmdLapse_Click_Before();
bool cmdRelease_Click_Before();
bool cmdIssueNotice_Click_Before();

}  // namespace koru::RenewalReview_ba
