#pragma once
// The cores of the marine coverage screen (frmmarcv).

#include <QtGlobal>

namespace koru {
class frmmarcv;
}

namespace koru::marcv_cr {

inline constexpr qint16 kTaxListWidth = 80;

bool frmmarcv_Form_Load_Core(frmmarcv& s);
bool frmmarcv_GET_DATA_Core(frmmarcv& s);
bool frmmarcv_cmdOK_Click_Core(frmmarcv& s);
bool frmmarcv_cmdCancel_Click_Core(frmmarcv& s);

}  // namespace koru::marcv_cr
