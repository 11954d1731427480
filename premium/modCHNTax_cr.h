#pragma once
// The cores of the tax screen: its load, the office's tax lines for the exemptions ticked, the
// choice of the cheapest group, a changed percentage, and Close, which keeps the lines on show.

#include <QString>

namespace koru {
class frmCHNTax;
}

namespace koru::modCHNTax_cr {

bool frmCHNTax_Form_Load_Core(frmCHNTax& s);
// Replaces the lines by the office's standard lines and those of each exemption ticked.
void LoadTaxCharges(frmCHNTax& s);
bool frmCHNTax_fDisplayTax_Core(frmCHNTax& s);
bool frmCHNTax_sscExemption_Click_Core(frmCHNTax& s, int index);
bool frmCHNTax_sprTax_Change_Core(frmCHNTax& s, int col, int row);
bool frmCHNTax_cmdClose_Click_Core(frmCHNTax& s);

}  // namespace koru::modCHNTax_cr
