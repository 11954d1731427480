#pragma once
// Small text rules of the letters' merge values.

#include <QString>

namespace koru {

// Every occurrence of search in text becomes replacement, scanning from the left; the search goes on
// after each inserted replacement, so a replacement holding the search text is not replaced again.
// An empty search text changes nothing.
void ReplaceInText(QString& text, const QString& replacement, const QString& search);

// The letters' proper case: every letter lower case except the first character of the text and the
// characters after a blank or a CR LF pair, which are upper case. (The producer lists' rule keeps
// mixed case; this one does not.)
void LetterProperCaseText(QString& text);

}  // namespace koru
