#pragma once
// The cores of the specialty products statistics screen (frmCHNSpecialtyProd): the four code
// lists, the stored record or the product's preset nature of business, the view-only modes, OK's
// checks and store, and Cancel.

namespace koru {
class frmCHNSpecialtyProd;
}

namespace koru::modCHNSpecialtyProduct_cr {

bool Form_Load_Core(frmCHNSpecialtyProd& s);
// Each fills one drop-down and answers false, so no after-hook runs.
bool LoadNatureOfBusiness_Core(frmCHNSpecialtyProd& s);
bool LoadLimitOfLiability_Core(frmCHNSpecialtyProd& s);
bool LoadExposure_Core(frmCHNSpecialtyProd& s);
bool LoadPrimaryExcess_Core(frmCHNSpecialtyProd& s);
// False when the server refused the record: the screen stays open with what the user chose.
bool cmdOK_Click_Core(frmCHNSpecialtyProd& s);
bool cmdCancel_Click_Core(frmCHNSpecialtyProd& s);

// Enquiry, cancellation and the endorsements that change nothing here: the screen only shows.
bool ViewOnly();
// True when the user may leave: at once in enquiry, cancellation and the policy view, else on Yes
// to 1752.
bool CancelConfirmed();

}  // namespace koru::modCHNSpecialtyProduct_cr
