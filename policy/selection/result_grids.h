#pragma once

#include <QString>
// The result grid of the policy selection screen in its two modes: the policy list (issued
// transactions, appended after the rows already listed) and the WIP list (a fresh list each time).
// Each has a layout (column count, captions, widths) and a fill from an open search result.

namespace koru {

class PolicySelectScreen;
namespace forms {
class Grid;
}

// 22 columns, 23 in an enquiry ("QS": Premium at 12, Reason at 13).
void SetPolicyGridLayout(PolicySelectScreen& screen);
// 19 columns; the Type column is there but hidden.
void SetWipGridLayout(PolicySelectScreen& screen);

// Both read the result open on the main connection from its current row to its last (further
// result sets are left to the caller) and list the rows the login's data restrictions let
// through. A blank key in the current row lists nothing and leaves the grid as it was.
// The policy fill lists after giPolSelectRowCount rows and keeps that count.
void FillPolicySelectGrid(PolicySelectScreen& screen);
// Red rows are the WIPs whose status ends in "W".
void FillWipSelectGrid(PolicySelectScreen& screen);

// The transaction a listed WIP goes on under: the hidden Type column, the type the WIP was started
// under. The status column shows how far its work has come ("IP", "QT", a referral ending in "W"),
// so it counts only for a row without a type.
QString WipRowTransactionType(const forms::Grid& grid, int row);

}  // namespace koru
