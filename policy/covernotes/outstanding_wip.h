#pragma once
// What the outstanding list asks of the quick quote when it picks a WIP up again.

namespace koru {

// Whether the WIP in gstrRefNo is a quick quote (gbWipIsQuickQuote, asked afresh).
bool PickedWipIsQuickQuote();

}  // namespace koru
