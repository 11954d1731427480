#pragma once
// Hooks of the Save/Quote/Bind screen that do something: the commands' questions, the issue's
// checks before it and the printing after a non-binding quote or a cover note.

#include <QtGlobal>

namespace koru::MLSaveQuoteBind_ba {

// The issue question (the longer one for a CBU term over a year) and the quote's validity.
bool cmdIssue_Click_Before();
// Accept Now issues a reviewed renewal like any other: the review code goes first.
bool cmdAcceptNow_Click_Before();

// The question of a command (Yes/No, question icon, the application's title); true on Yes.
bool AskFirst(qint32 question);
// Convert resumes the WIP as a converted quote.
bool cmdConvert_Click_Before();
// After a non-binding quote or a cover note: the policy documents.
bool ShowPrintDocSelect_After();

}  // namespace koru::MLSaveQuoteBind_ba
