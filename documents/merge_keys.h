#pragma once
// The values of the letters' merge keys for the policy in work as the rating worksheet shows it:
// parties and dates from the policy in work, amounts from the worksheet rows, the liability
// schedule of the selected sections and the claims experience from the server.

#include "documents/letters.h"

#include <QString>
#include <QStringList>

namespace koru {

class LetterMergeKeys : public MergeKeySource {
public:
    // Keys compared exactly; an unknown key answers "". A key whose reads fail answers Failed; a
    // cancelled question answers Cancelled.
    MergeKeyValue GetMergeKeyValue(const QString& strKey) override;
    // bReuse: the business description and the exposure base answered before are used again
    // rather than asked.
    MergeKeyValue GetMergeKeyValue(const QString& strKey, bool bReuse);

    bool reuseAnswers = false;
};

// The country code of every location of the policy in work, by location number; false when the
// read failed (codes then holds what was read).
bool LoadLocationCountryCodes(QStringList& codes);

// The run's remembered answers and claims experience, emptied (a new session starts afresh).
void ResetLetterMergeKeys();

}  // namespace koru
