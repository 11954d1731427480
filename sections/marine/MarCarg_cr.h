#pragma once
// The cores of the marine cargo screen (frmMar_carg).

#include <QtGlobal>

class QComboBox;

namespace koru {
class frmMar_carg;
}

namespace koru::MarCarg_cr {

// The widths the lists' descriptions are padded to.
inline constexpr qint16 kCountryWidth = 28;
inline constexpr qint16 kConveyanceWidth = 50;
inline constexpr qint16 kValuationWidth = 30;
inline constexpr qint16 kCodeListWidth = 25;

bool frmMar_carg_Form_Load_Core(frmMar_carg& s);
bool frmMar_carg_cmdOK_Click_Core(frmMar_carg& s);
bool frmMar_carg_cmdCancel_Click_Core(frmMar_carg& s);
bool frmMar_carg_get_countrylist_Core(frmMar_carg& s, QComboBox* combo);
bool frmMar_carg_loadDefault_Core(frmMar_carg& s);
qint16 frmMar_carg_check_valid_Core(frmMar_carg& s);
bool frmMar_carg_Insert_Core(frmMar_carg& s);

}  // namespace koru::MarCarg_cr
