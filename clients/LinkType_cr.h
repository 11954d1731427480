#pragma once
// The Type screen's behaviour: the kind explained as it is chosen, OK that presets it in the
// client in work and opens the client information screen, Cancel that brings the search back.

namespace koru {

class frmLinkType;

namespace LinkType_cr {

bool Form_Load_Core(frmLinkType& s);
bool optIndividual_Click_Core(frmLinkType& s);
bool optOrganization_Click_Core(frmLinkType& s);
bool optGroup_Click_Core(frmLinkType& s);
bool cmdOK_Click_Core(frmLinkType& s);
bool cmdCancel_Click_Core(frmLinkType& s);

}  // namespace LinkType_cr
}  // namespace koru
