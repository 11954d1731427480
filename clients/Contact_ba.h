#pragma once
// Hooks of the contact screen that do work of their own.

namespace koru {
class frmContact;
}

namespace koru::Contact_ba {

// Marks the last name and the title as the entries a contact must have.
bool Form_Load_Before(frmContact& screen);

}  // namespace koru::Contact_ba
