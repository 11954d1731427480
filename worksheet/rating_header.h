#pragma once
// The policy-in-work header of the rating screen and of the screens shown over it: client,
// insured, product, WIP, policy, certificate, endorsement and renewal, as the general information
// screen in use holds them.

#include <QString>

class QWidget;

namespace koru {

// The text of the general information screen's box or list of that name; empty without one.
QString GInfoHeaderText(const char* name);
// Fills the screen's txtClientId, txtLastName, txtProduct (gstrProductDesc), txtWIP, txtPolicy,
// txtCertNo, txtEndorseNo and txtRenewal.
void ShowPolicyHeader(QWidget* screen);

}  // namespace koru
