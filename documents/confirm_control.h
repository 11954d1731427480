#pragma once
// The confirmation sheet of the policy in work after its documents were queued.

namespace koru {

// Marks the confirmation sheet of the policy key as needing no printing, under the session's
// login, with the transaction's description; a policy without a number yet has none. Errors end
// it silently.
void UpdateConfirmControl();

}  // namespace koru
