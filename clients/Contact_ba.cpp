/*
 * Paints the contact screen's last-name box and title list yellow on load, and always returns
 * true.
 */
#include "clients/Contact_ba.h"

#include "clients/frmContact.h"
#include "platform/forms/controls.h"

namespace koru::Contact_ba {

bool Form_Load_Before(frmContact& s) {
    forms::setBackColor(s.txtLastName, forms::kColorYellow);
    forms::setBackColor(s.cmbCTitle, forms::kColorYellow);
    return true;
}

}  // namespace koru::Contact_ba
