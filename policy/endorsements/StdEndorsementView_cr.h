#pragma once
// The standard endorsement view's behaviour: the tree of worksheet elements, the clauses placed
// against each, and the folding of one element's clauses away and back.

#include <QString>

namespace koru {

class frmStdEndorsementView;

namespace StdEndorsementView_cr {

// Columns of the tree.
inline constexpr int kColDeleted = 1;
inline constexpr int kColLocation = 2;
inline constexpr int kColCoverage = 5;
inline constexpr int kColDescription = 6;
inline constexpr int kColCodes = 7;
inline constexpr int kColMarker = 8;
inline constexpr int kColClauseNo = 9;

// The "Codes" cell of an element and of its clause rows: location in characters 1-10, section in
// 71-75, risk in 76-80, coverage in 81-85 (object numbers, as the clauses are kept); a clause row
// has a "+" after them.
QString CodesText(qint32 loc, qint32 sect, qint32 risk, qint32 cov, bool clauseRow);

bool Form_Load_Core(frmStdEndorsementView& s);
bool InitGrid(frmStdEndorsementView& s);
bool FetchData(frmStdEndorsementView& s);
// Row 0: every worksheet element, from the last line up; another row: that element only.
bool ExpandStdEnd(frmStdEndorsementView& s, qint16& row);
// Takes the clause rows of the element the row belongs to away and marks it "C".
bool CollapseStdEnd(frmStdEndorsementView& s, qint16& row);
bool sprdStdEnd_DblClick_Core(frmStdEndorsementView& s, int col, int row);
bool sprdStdEnd_KeyPress_Core(frmStdEndorsementView& s, qint16& keyAscii);
bool cmdExpand_Click_Core(frmStdEndorsementView& s);
bool cmdCollapse_Click_Core(frmStdEndorsementView& s);
bool cmdClose_Click_Core(frmStdEndorsementView& s);
bool Form_QueryUnload_Core(frmStdEndorsementView& s, bool& cancel, int unloadMode);
// The label of a product element (not used by the screen's own display).
QString get_prod_label(qint16 labelNo);

}  // namespace StdEndorsementView_cr
}  // namespace koru
