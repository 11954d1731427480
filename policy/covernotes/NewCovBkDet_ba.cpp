/*
 * Paints the book number and both note number boxes yellow when the new-book screen loads; the
 * colour only marks them, and the checks run when Issue is clicked.
 */
#include "policy/covernotes/NewCovBkDet_ba.h"

#include "platform/forms/controls.h"
#include "policy/covernotes/frmNewCovBkDet.h"

namespace koru::NewCovBkDet_ba {

bool Form_Load_Before(frmNewCovBkDet& s) {
    constexpr qint32 kYellow = 0x00FFFF;  // red 255, green 255, blue 0 as BGR
    for (QWidget* box : {static_cast<QWidget*>(s.txtCovBkNo), static_cast<QWidget*>(s.txtStartNoteNo),
                         static_cast<QWidget*>(s.txtEndNoteNo)})
        forms::setBackColor(box, kYellow);
    return true;
}

}  // namespace koru::NewCovBkDet_ba
