#pragma once

namespace koru::CopyForm_ba {

// Without a command line, the login set comes from the sign-on context; no context ends the
// program.
bool frmCopyForm_Form_Load_Before();

}  // namespace koru::CopyForm_ba
