#pragma once
// The hand-off of a saved general information to the screen the policy in work goes on in: the
// quick-quote menu for a quick quote, otherwise the rating screen, opened without waiting for it.

#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

// Makes sure the worksheet has the WIP's policy row (message 173 and nothing further without it),
// refreshes the worksheet of a mid-term transaction, locks the product choice, fixes
// gstrPolProducerCd and opens the next screen. Always True.
bool frmGInfoML_ShowRatingScreen_Core(GInfoScreen& s);

// The producer code the following screens use, by the first rule that applies: the main producer
// record's without a first producer on the client, the client's outside new business, else the
// producer chosen on the screen.
QString PolicyProducerCode(GInfoScreen& s);

}  // namespace koru::GInfoML_cr
