#pragma once
// The cores of the marine liability screen (frmMar_Liab).

#include <QtGlobal>

namespace koru {
class frmMar_Liab;
}

namespace koru::MarLiab_cr {

bool frmMar_Liab_Form_Load_Core(frmMar_Liab& s);
bool frmMar_Liab_cmdOK_Click_Core(frmMar_Liab& s);
bool frmMar_Liab_cmdCancel_Click_Core(frmMar_Liab& s);
bool frmMar_Liab_Populate_Lists_Core(frmMar_Liab& s);
bool frmMar_Liab_loadDefault_Core(frmMar_Liab& s);
qint16 frmMar_Liab_check_valid_Core(frmMar_Liab& s);
bool frmMar_Liab_Insert_Core(frmMar_Liab& s);

}  // namespace koru::MarLiab_cr
