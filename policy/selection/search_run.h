#pragma once
// One search of the policy selection screen: the command its criteria describe, the rows that
// come back in its result grid with their types and reasons, the listed cells locked and the list
// buttons set.

#include <QString>

namespace koru {

class PolicySelectScreen;
namespace forms {
class Grid;
}

// The command text of the screen's search: its number, user and certificate boxes in the
// transaction type and mode in work (CreatePolicySearchSQL of the boxes).
QString CreatePolicySearchSQL(PolicySelectScreen& screen);

// True when the server took the search and answered with a row (which the login's restrictions
// may still all have left out). Shows no message; neither clears the grid nor resets the
// policy row count: the callers do that before a fresh list. Print List and Export List are
// enabled only for a listed row and the Print/Export right.
bool RunSelectionSearch(PolicySelectScreen& screen);

// Locks the listed cells from column 1 to the last but one column in an enquiry, the last but
// two otherwise, and protects them.
void LockListedCells(forms::Grid& grid);

}  // namespace koru
