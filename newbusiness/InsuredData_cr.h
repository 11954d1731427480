#pragma once
// The cores of the insured data screen.

namespace koru {
class frmInsuredData;
}

namespace koru::InsuredData_cr {

bool Form_Load_Core(frmInsuredData& s);
// Stores the client with the entries (no link to a parent) and names it the insured; a refused
// save leaves the record as it was and the screen open.
bool cmdSave_Click_Core(frmInsuredData& s);
bool cmdCancel_Click_Core(frmInsuredData& s);

}  // namespace koru::InsuredData_cr
