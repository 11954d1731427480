#pragma once
// Opening the client information screen and asking the policy list whether it has policies.

namespace koru {

// Shows frmThClientInfo modally for the client in work, creating it when gfrmClientInfo is empty.
void ShowClientInfoForm();

// True when the policy list screen (frmPolicyView) holds at least one policy below its heading
// row; false while that screen is not built.
bool PolicyViewHasRows();

}  // namespace koru
