#pragma once
// The cores of the TRIMO selection (frmTrimo): its load, the user's list and the list of the
// sequence, the header of each display sequence, the row highlight, OK (a ready record with a
// WIP only), Cancel, the sequence menu and the check of a list already shown.

#include <QString>
#include <QStringList>
#include <QVector>

namespace koru {
class frmTrimo;
}

namespace koru::TRIMO_cr {

bool frmTrimo_Form_Load_Core(frmTrimo& s);
bool frmTrimo_cboUsrId_Click_Core(frmTrimo& s);
bool frmTrimo_get_Trimo_grid_data_Core(frmTrimo& s, bool& result);
bool frmTrimo_load_Trimo_grid_Core(frmTrimo& s, const QVector<QStringList>& rows);
bool frmTrimo_gridSI_pro_Core(frmTrimo& s);
bool frmTrimo_gridSC_pro_Core(frmTrimo& s);
bool frmTrimo_gridSP_pro_Core(frmTrimo& s);
bool frmTrimo_gridSS_pro_Core(frmTrimo& s);
bool frmTrimo_grdTrimosel_Click_Core(frmTrimo& s);
bool frmTrimo_grdTrimosel_GotFocus_Core(frmTrimo& s);
bool frmTrimo_grdTrimosel_KeyUp_Core(frmTrimo& s);
bool frmTrimo_cmdOK_Click_Core(frmTrimo& s);
bool frmTrimo_grdTrimoSel_DblClick_Core(frmTrimo& s);
bool frmTrimo_cmdCancel_Click_Core(frmTrimo& s);
bool frmTrimo_InsNamSeq_Click_Core(frmTrimo& s);
bool frmTrimo_ClientSeq_Click_Core(frmTrimo& s);
bool frmTrimo_ProdNamSeq_Click_Core(frmTrimo& s);
bool frmTrimo_SubNoSeq_Click_Core(frmTrimo& s);
bool frmTrimo_check_trimo_grid_Core(frmTrimo& s, bool& result);

// The grid's cells of one record (9 result columns): columns 0 to 4 and 6 to 8 as read, trimmed;
// 5 "Renewal" for "Y", else "New"; 7 "Ready" for "PO", else "Error" (exact case).
QStringList TrimoCells(const QStringList& row);

}  // namespace koru::TRIMO_cr
