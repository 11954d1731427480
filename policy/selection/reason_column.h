#pragma once
// The Type and Reason columns of a listed policy: after a policy fill each row's record type and
// the text that says what its transaction was, asked of the server row by row.

namespace koru {

class PolicySelectScreen;
class SelectionGridScreen;

// The record type of every listed row with a policy number, into column 2. A row the server
// does not answer keeps what the fill wrote.
void FillRecordTypeColumn(PolicySelectScreen& screen);

// The Reason cell of every row by its record type (nothing in WIP mode): premium type and "New
// Business" or "Renewal", the cancellation reason, the endorsement's changes in a list, or a
// fixed text; the columns by the screen (the enquiry screen has its own). Each row's key is the
// row's own: the policy-in-work key globals keep their values.
void FillPolicyReasonColumn(SelectionGridScreen& screen);

}  // namespace koru
