#pragma once
// The core of the hidden product list of the rights group (frmProductList).

namespace koru {

class frmProductList;

// The hidden list's load: its caption translated, its products read.
bool frmProductList_Form_Load_Core(frmProductList& s);

}  // namespace koru
