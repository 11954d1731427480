#pragma once
// Hooks of the client address-two screen: its load, its check and its OK do the whole work here.

namespace koru {
class frmThClientAddress2;
}

namespace koru::frmclnad_ba {

// Lists, the address from the record, the layout of its country, and view-only without the
// right or on a client shown for viewing. Returns false.
bool Form_Load_Before(frmThClientAddress2& s);
// Every missing entry in one box; valid tells whether there was none. Returns false.
bool FormValid_Before(frmThClientAddress2& s, bool& valid);
// A valid address goes into the record's address-two fields and the screen closes; otherwise
// the screen stays with the entries and the record as they were. Returns false.
bool cmdOK_Click_Before(frmThClientAddress2& s);

}  // namespace koru::frmclnad_ba
