#pragma once
// Cores of the Quote History screen.

namespace koru {
class frmQuote;
}

namespace koru::Quote_cr {

bool frmQuote_Form_Load_Core(frmQuote& s);
// line: the clicked line of the grid, from 1 (0 is the heading line).
bool frmQuote_grdQuoteGrid_Click_Core(frmQuote& s, int line);
bool frmQuote_cmdUpdate_Click_Core(frmQuote& s);
bool frmQuote_cmdClose_Click_Core(frmQuote& s);

}  // namespace koru::Quote_cr
