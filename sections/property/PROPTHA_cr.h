#pragma once
// Cores of the Thai property details screen (frmPropertyDetailTH): its load, lists and display of
// the section's record (or, for a new section, the location's block), the checks on leaving a box,
// the save and the buttons.

#include <QString>

class QWidget;

namespace koru {

class frmPropertyDetailTH;

namespace PROPTHA_cr {

inline constexpr qint32 kMsgLocalOccNeeded = 104;
inline constexpr qint32 kMsgHroTogether = 176;
inline constexpr qint32 kMsgSicDetailNeeded = 178;
inline constexpr qint32 kMsgMasAbove100 = 580;
inline constexpr qint32 kMsgPmlAbove100 = 581;
inline constexpr qint32 kMsgMasBelow1 = 593;
inline constexpr qint32 kMsgPmlBelow1 = 594;
inline constexpr qint32 kMsgStoriesTooLong = 730;

// Items of the code lists: the description padded to the width, a blank and the code.
inline constexpr qint16 kListWidth = 60;
inline constexpr qint16 kOccupancyWidth = 75;
inline constexpr qint16 kSubSicWidth = 80;

// The 29 values of the save as the screen holds them, joined for cl_cr_thproperty_pri.
QString ThaiSaveCommand(const frmPropertyDetailTH& s);

bool frmPropertyDetailTH_Form_Load_Core(frmPropertyDetailTH& s);
bool frmPropertyDetailTH_DisplayLabels_Core(frmPropertyDetailTH& s);
bool frmPropertyDetailTH_PopulateLists_Core(frmPropertyDetailTH& s);
bool frmPropertyDetailTH_populateSic_Core(frmPropertyDetailTH& s);
bool frmPropertyDetailTH_enqpopulateSic_Core(frmPropertyDetailTH& s);
bool frmPropertyDetailTH_ENQ_SIC_DETAIL_Core(frmPropertyDetailTH& s, const QString& kind, QWidget* list,
                                             qint16 width);
// The stored record, or for a section without one the location's block.
bool frmPropertyDetailTH_DispPropDetails_Core(frmPropertyDetailTH& s);
// Rebuilt at every drop-down; what is chosen there is not saved.
bool frmPropertyDetailTH_cmbOccupation_DropDown_Core(frmPropertyDetailTH& s);
bool frmPropertyDetailTH_cmbSIC_DropDown_Core(frmPropertyDetailTH& s);

// Validates (104, 178, 176 in the validation list) and writes the record; s.saved when the server
// took it and the row is marked, and then the screen is closed.
bool frmPropertyDetailTH_addupdaterec_Core(frmPropertyDetailTH& s);
bool frmPropertyDetailTH_cmdOK_Click_Core(frmPropertyDetailTH& s);
bool frmPropertyDetailTH_cmdCancel_Click_Core(frmPropertyDetailTH& s);
// Above 100: 580 (581 for PML); below 1, a blank too: 593 (594); the box is cleared.
bool frmPropertyDetailTH_txtMAS_LostFocus_Core(frmPropertyDetailTH& s);
bool frmPropertyDetailTH_txtPML_LostFocus_Core(frmPropertyDetailTH& s);
// A fifth character in the stories box: 730, and the box starts again empty.
bool frmPropertyDetailTH_txtNoStories_KeyPress_Core(frmPropertyDetailTH& s, qint16& key);
bool frmPropertyDetailTH_txtLastSurvey_LostFocus_Core(frmPropertyDetailTH& s);
// No function on this screen; usable in view-only mode too.
bool frmPropertyDetailTH_cmdProtections_Click_Core(frmPropertyDetailTH& s);
bool frmPropertyDetailTH_cmdAddlLocation_Click_Core(frmPropertyDetailTH& s);

}  // namespace PROPTHA_cr
}  // namespace koru
