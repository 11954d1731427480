#pragma once
// Leaving the general information with Cancel (and Exit or the close button): the user decides
// whether the work copy is kept, then the WIP is released and what a kept WIP needs is written,
// or the copy is discarded; the screen closes back to the main menu or the enquiry.

#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

// False only when the user answers Cancel on the quick-quote screen; the screen stays open, and
// the WIP held, after a Cancel or a release the server refused.
bool cmdGenLnCancel_Click(GInfoScreen& s, QString& masterPolicyNo);
// What the user can change on the screen (boxes, lists, options, the producer grid) as one text.
QString ScreenEntries(GInfoScreen& s);
// The entries as they are now count as kept: the load and a save call it.
void KeepScreenEntries(GInfoScreen& s);
// Frees the submission number of a new or renewal WIP that no other WIP of it carries.
void DeleteSubmissionNo();

}  // namespace koru::GInfoML_cr
