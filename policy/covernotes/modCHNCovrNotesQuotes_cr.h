#pragma once
// The cores of the outstanding cover notes and quotes list (frmCHNCovrNotesQuotes): its lists and
// grid, the search from its criteria and the pick of a row as the policy in work.

#include <QString>

namespace koru {
class frmCHNCovrNotesQuotes;
}

namespace koru::modCHNCovrNotesQuotes_cr {

// The criteria by their index, as a new search keeps one of them and empties the others.
enum Criterion { kWipNo = 0, kProducer = 1, kClient = 2, kIteration = 3, kPolicyNo = 4, kProposalDt = 5, kDueDt = 6,
                 kNoCriterion = 7 };

// "QCSC1" for the status text "Quote" in any letter case, "QCSC2" for any other.
QString StatusCode(const QString& statusText);
// The search's command text from the screen's criteria.
QString SearchCommandText(const frmCHNCovrNotesQuotes& s);

void ClearOutstandingGrid(frmCHNCovrNotesQuotes& s);
bool IsOutstandingGridEmpty(const frmCHNCovrNotesQuotes& s);
// Fills the emptied grid from the search's rows.
void SearchOutstandingQuotes(frmCHNCovrNotesQuotes& s);
void ClearOtherCriteria(frmCHNCovrNotesQuotes& s, int keep);
// A new search from a criterion: 133 first when rows are shown (Yes empties the other criteria),
// then 2604 when nothing is found.
void RunCriterionSearch(frmCHNCovrNotesQuotes& s, int criterion);
// The selected row as the policy in work on its general information (1609 without one).
bool OpenOutstandingWip(frmCHNCovrNotesQuotes& s);

bool Form_Load_Core(frmCHNCovrNotesQuotes& s);
bool DisplayGridLabels_Core(frmCHNCovrNotesQuotes& s);
bool LoadProducts_Core(frmCHNCovrNotesQuotes& s);
bool LoadStatus_Core(frmCHNCovrNotesQuotes& s);
bool cmdCancel_Click_Core(frmCHNCovrNotesQuotes& s);
bool cmdOk_Click_Core(frmCHNCovrNotesQuotes& s);
bool grdWIP_DblClick_Core(frmCHNCovrNotesQuotes& s);
bool lstProduct_Click_Core(frmCHNCovrNotesQuotes& s);
bool cmbStatus_Click_Core(frmCHNCovrNotesQuotes& s);
// Enter in a key or date box searches with that criterion; other keys are the box's.
bool CriterionBox_KeyPress_Core(frmCHNCovrNotesQuotes& s, int criterion, qint16& keyAscii);
bool txtClientName_KeyPress_Core(frmCHNCovrNotesQuotes& s, qint16& keyAscii);
bool txtProdName_KeyPress_Core(frmCHNCovrNotesQuotes& s, qint16& keyAscii);
bool txtClientID_KeyPress_Core(frmCHNCovrNotesQuotes& s, qint16& keyAscii);
bool txtProducerCd_KeyPress_Core(frmCHNCovrNotesQuotes& s, qint16& keyAscii);
bool txtClientID_Change_Core(frmCHNCovrNotesQuotes& s);
bool txtClientName_Change_Core(frmCHNCovrNotesQuotes& s);
bool txtProducerCd_Change_Core(frmCHNCovrNotesQuotes& s);
bool txtProdName_Change_Core(frmCHNCovrNotesQuotes& s);
bool DateBox_LostFocus_Core(frmCHNCovrNotesQuotes& s, bool dueDate);

}  // namespace koru::modCHNCovrNotesQuotes_cr
