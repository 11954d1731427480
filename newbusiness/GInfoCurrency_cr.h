#pragma once
// The display currency of the general-information screens: the producers' commissions shown
// converted from the policy currency, and the full screen's currency options. The amounts in the
// policy currency are kept aside by the first conversion, so that every later conversion starts
// from them and a save takes them, never the converted ones.

#include "common/services/display_currency.h"

#include <QString>

namespace koru {
class GInfoScreen;
}  // namespace koru

namespace koru::GInfoML_cr {

bool frmGInfoML_SubMLGINFOXQ5Conv_Core(GInfoScreen& s);
// The currency options set the default currency of the policy.
bool frmGInfoML_optUF_Click_Core(GInfoScreen& s);
bool frmGInfoML_optUS_Click_Core(GInfoScreen& s);
bool frmGInfoML_optUDP_Click_Core(GInfoScreen& s);

// The text of commission box index (0 main producer, 1 sub-producer, 2 additional producer) in
// the policy currency: the kept text while the box shows a converted amount, else the box's.
QString PolicyCurrencyCommission(GInfoScreen& s, int index);

}  // namespace koru::GInfoML_cr
