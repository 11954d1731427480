#pragma once
// Records of the policy in work that the general information, the Save/Quote/Bind screen, the
// policy number screen and the quick-quote menu all write or read: the manual endorsement count,
// the next endorsement number and whether the WIP has worksheet rows.

namespace koru {

// Writes the manual count of the full screen for the WIP, one more for an issue (increment)
// unless the user changed it or the transaction starts a policy. Without the right
// "ManualEndtCnt" nothing is written. Without the full screen loaded (a quick quote) the count
// goes as 0 with no proposal date and no name. False when the server did not take it.
bool InsertEndorsementCount(bool& increment);

// The next endorsement number of the numbered WIP into glEndorNo (left as it is when none comes).
void ReadNextEndorsementNo();

// The WIP in work has rows in the work grid.
bool WipHasWorksheetRows();

}  // namespace koru
