#pragma once
// What the label entry screen and its label help hand each other.

#include <QString>

namespace koru {

// In: the language combo's item (name in 1-100, code in 101-150) and the English code; the help
// reads the name. Out: "0", or "1" and the picked number left-aligned in positions 2-7, then the
// entry's two texts.
inline QString gstrLabelHelpText;

}  // namespace koru
