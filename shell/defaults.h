#pragma once
// The session's default codes (office profile, overridden by the user's own) and the start-up
// code lists of offices, countries and payment methods.

#include <QtGlobal>

namespace koru {

class KeyCollection;

// The office and user default codes to a single blank; language, branch and the policy's
// sub-office are left alone.
void ClearDefltData();
// Office profile, then the user's non-blank columns over it, the production source and the
// language's name. A step whose command fails leaves its globals as they were.
void GetDefltData();
// The slot is replaced by a new list of that kind (code -> description) when the command
// runs; a repeated code ends the loading with the entries before it.
void LoadSystemMiscList(KeyCollection& slot, qint32 kind);
// The same from the list of the session's language.
void LoadSystemMiscKeys(KeyCollection& slot, qint32 kind);
// The four lists start-up keeps.
void LoadStartupCodeLists();

}  // namespace koru
