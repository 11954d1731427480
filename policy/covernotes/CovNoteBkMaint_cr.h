#pragma once
// Cores of the cover-note book list.

#include <QString>
#include <QtGlobal>

namespace koru {
class frmCovNoteBkMaint;
}

namespace koru::CovNoteBkMaint_cr {

bool Form_Load_Core(frmCovNoteBkMaint& s);
bool BuildCovNoteBk_Core(frmCovNoteBkMaint& s);
bool ClearCovNoteBk_Core(frmCovNoteBkMaint& s);
bool GetCovNoteBkInfo_Core(frmCovNoteBkMaint& s, const QString& mode);

bool txtProdNo_KeyPress_Core(frmCovNoteBkMaint& s, qint16& keyAscii);
bool txtProdNm_KeyDown_Core(frmCovNoteBkMaint& s, qint16& keyCode);
bool spdCovNoteBk_Click_Core(frmCovNoteBkMaint& s, int col, int row);
bool spdCovNoteBk_DblClick_Core(frmCovNoteBkMaint& s);
bool cmdOK_LostFocus_Core(frmCovNoteBkMaint& s);
bool cmdOK_Click_Core(frmCovNoteBkMaint& s);
bool cmdIssNewBk_Click_Core(frmCovNoteBkMaint& s);
bool cmdRefresh_Click_Core(frmCovNoteBkMaint& s);
bool cmdHistory_Click_Core(frmCovNoteBkMaint& s);
bool cmdCancel_Click_Core(frmCovNoteBkMaint& s);

// The state of a book of notes notes of which recorded are: "Open", "Closed" or the partial
// text with the number unused, each translated.
QString BookStateText(qint64 notes, qint64 recorded);

}  // namespace koru::CovNoteBkMaint_cr
