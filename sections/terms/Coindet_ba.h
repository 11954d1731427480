#pragma once
// The coinsurance screen's hooks that do something.

namespace koru {
class frmCoInsureDetail;
}

namespace koru::Coindet_ba {

// The grid's headings in this edition: column 8 reads "No Usar" in language 3.
bool DisplayGridLabels_After(frmCoInsureDetail& s);

}  // namespace koru::Coindet_ba
