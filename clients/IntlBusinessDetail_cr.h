#pragma once
// The cores of the international business information screen.

#include <QString>

namespace koru {
class frmIntlBusinessDetail;
}

namespace koru::IntlBusinessDetail_cr {

// The policy in work the screen's entries belong to (its "wipKey" property once loaded).
QString IntlBusinessWipKey();

// The lists, and what the policy in work has stored.
bool Form_Load_Core(frmIntlBusinessDetail& s);
// Each show: the payment methods of the manager now chosen (the entry kept when it is the same
// manager), and the entries as shown, for Cancel.
bool Form_Show_Core(frmIntlBusinessDetail& s);
// Stores the entries for the policy in work and hides the screen, which keeps them.
bool cmdOK_Click_Core(frmIntlBusinessDetail& s);
bool cmdCancel_Click_Core(frmIntlBusinessDetail& s);

}  // namespace koru::IntlBusinessDetail_cr
