#pragma once

namespace koru {
class frmCopyForm;
}

namespace koru::CopyForm_cr {

// The start-up, then the first screen. False (after the program's end) when start-up failed.
bool frmCopyForm_Form_Load_Core(frmCopyForm& screen);
bool frmCopyForm_cmdOK_Click_Core(frmCopyForm& screen);

}  // namespace koru::CopyForm_cr
