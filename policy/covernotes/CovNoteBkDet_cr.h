#pragma once
// Cores of the cover notes of a book.

#include <QString>

namespace koru {
class frmCovNoteBkDet;
}

namespace koru::CovNoteBkDet_cr {

bool Form_Load_Core(frmCovNoteBkDet& s);
bool BuildCovNote_Core(frmCovNoteBkDet& s);
bool GetCovNoteInfo_Core(frmCovNoteBkDet& s);
bool spdCovNote_Click_Core(frmCovNoteBkDet& s, int col, int row);
bool spdCovNote_Change_Core(frmCovNoteBkDet& s);
bool cmdOK_Click_Core(frmCovNoteBkDet& s);
bool cmdCancel_Click_Core(frmCovNoteBkDet& s);

// The whole code of the reason a status names: the reason whose entry or description it is
// exactly; empty for none.
QString ReasonCodeOf(const frmCovNoteBkDet& s, const QString& status);

}  // namespace koru::CovNoteBkDet_cr
