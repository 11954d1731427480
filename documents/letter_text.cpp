/*
 * Edits merge text in place, by replacing substrings or by setting the case of words.
 */
#include "documents/letter_text.h"

namespace koru {

void ReplaceInText(QString& text, const QString& replacement, const QString& search) {
    // An empty search matches at every position, so the loop below would never end.
    if (search.isEmpty()) return;
    // Replacing "a" by "aa" in "aba" resumes at index 2 and ends with "aabaa".
    for (qsizetype at = text.indexOf(search); at >= 0; at = text.indexOf(search, at + replacement.size()))
        text.replace(at, search.size(), replacement);
}

void LetterProperCaseText(QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "JOHN McDONALD" becomes "John Mcdonald"; a lone line feed starts no word.
        const bool starts = i == 0 || text[i - 1] == u' ' || (i >= 2 && text[i - 2] == u'\r' && text[i - 1] == u'\n');
        text[i] = starts ? text[i].toUpper() : text[i].toLower();
    }
}

}  // namespace koru
