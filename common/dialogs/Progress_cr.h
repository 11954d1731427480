/*
 * Load handler of the progress window, called from its constructor.
 */
#pragma once

namespace koru {
class frmProgress;
}

namespace koru::Progress_cr {

bool Form_Load_Core(frmProgress& screen);

}  // namespace koru::Progress_cr
