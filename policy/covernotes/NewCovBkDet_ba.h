#pragma once
// The hook of the new cover-note book screen that does something.

namespace koru {

class frmNewCovBkDet;

namespace NewCovBkDet_ba {

// The book number and both note numbers are mandatory: yellow.
bool Form_Load_Before(frmNewCovBkDet& s);

}  // namespace NewCovBkDet_ba
}  // namespace koru
