#pragma once
// The one hook of the vehicle schedule that does something: the grid's key press starts an edit
// on a typed column itself, so its core never runs.

#include <QtGlobal>

namespace koru {

class frmAutoGrid;

namespace AutoGrid_ba {

// Always False.
bool grdAutoDtls_KeyPress_Before(frmAutoGrid& s, qint16& keyAscii);

}  // namespace AutoGrid_ba
}  // namespace koru
