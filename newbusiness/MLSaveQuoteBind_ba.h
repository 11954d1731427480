#pragma once
// Hooks of the Save/Quote/Bind screen that do something: the issue's question and the checks
// before it.

namespace koru::MLSaveQuoteBind_ba {

// The issue question (the longer one for a CBU term over a year) and the quote's validity.
bool cmdIssue_Click_Before();
// Accept Now issues a reviewed renewal like any other: the review code goes first.
bool cmdAcceptNow_Click_Before();

}  // namespace koru::MLSaveQuoteBind_ba
