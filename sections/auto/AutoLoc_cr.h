#pragma once
// The cores of the fleet automobile screen: its load, the fleet list and the picked fleet, the
// modes, Save with its checks and worksheet rows, Delete and Addl Interests.

#include <QString>

namespace koru {

class frmFleetDetail;

namespace AutoLoc_cr {

// The mark before the name of a fleet whose status is "E"; other names follow 6 blanks.
inline const QString kMark = QStringLiteral("X - ");
inline constexpr int kLead = 6;

bool Form_Load_Core(frmFleetDetail& s);
// Refills the list from the server; false when the read failed.
bool frmFleetDetail_DisplayLocList(frmFleetDetail& s);
// The selected fleet becomes the picked one: its name, and Modify outside enquiry. A click picks
// as a double-click does, so the selection and the picked fleet are always the same one.
bool lstLocation_dblclick_Core(frmFleetDetail& s);
bool optAddModDel_Click_Core(frmFleetDetail& s, qint16 index);
bool cmdOK_Click_Core(frmFleetDetail& s);
bool cmdAddInt_Click_Core(frmFleetDetail& s);
bool cmdCancel_Click_Core(frmFleetDetail& s);

}  // namespace AutoLoc_cr
}  // namespace koru
