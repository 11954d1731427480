/*
 * Cancel unloads the screen without touching gClientRecord, and reports the click as handled.
 */
#include "clients/frmclnad_cr.h"

#include "clients/frmThClientAddress2.h"
#include "platform/forms/loaded.h"

namespace koru::frmclnad_cr {

bool cmdCancel_Click_Core(frmThClientAddress2& s) {
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

}  // namespace koru::frmclnad_cr
