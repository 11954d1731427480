#pragma once
// The cores and the working hook of the copy-from-policy screen.

namespace koru {

class frmGetPolicy;

namespace GetPolcy_cr {

// Both key boxes are required entries: yellow.
bool Form_Load_Before(frmGetPolicy& s);
bool Form_Load_Core(frmGetPolicy& s);
// During the wait Cancel ends it; otherwise it closes the screen.
bool cmdCancel_Click_Core(frmGetPolicy& s);
// Checks the key, asks, finds the source, waits for the server's copy and reloads the general
// information on the new WIP. A copy that does not complete leaves the WIP in work as it was.
bool cmdOK_Click_Core(frmGetPolicy& s);
// The source's renewal certificate, endorsement number and effective date; false when the
// lookup failed (the server's box was shown).
bool GetCopyFromPolicy_Core(frmGetPolicy& s);
// The eight DURL values of the WIP in work.
bool GetDurlInfo_Core(frmGetPolicy& s);
// The DURL values written into the WIP now in work; false when the server refused them.
bool OverlayDurlInfo_Core(frmGetPolicy& s);

}  // namespace GetPolcy_cr
}  // namespace koru
