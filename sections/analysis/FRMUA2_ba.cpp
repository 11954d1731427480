/*
 * Gives five entry boxes of frmAnalTwo a yellow background and returns true.
 */
#include "sections/analysis/FRMUA2_ba.h"

#include "platform/forms/controls.h"
#include "sections/analysis/frmAnalTwo.h"

namespace koru::FRMUA2_ba {

namespace {
// Blue is the high byte: blue 00, green FF, red FF make yellow, while red-first order would read
// as cyan.
constexpr qint32 kYellow = 0x00FFFF;  // blue, green, red
}  // namespace

bool frmAnalTwo_Form_Load_Before(frmAnalTwo& s) {
    for (QWidget* w : std::initializer_list<QWidget*>{s.txtSharehold, s.txtShares, s.cboExchange, s.txtHigh, s.txtLow})
        forms::setBackColor(w, kYellow);
    return true;
}

}  // namespace koru::FRMUA2_ba
