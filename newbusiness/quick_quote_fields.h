#pragma once
// The save of the quick-quote indication's fields, which the quick-quote menu and the general
// information's Cancel both send.

namespace koru {

// Sends the WIP's indication from the quick-quote screen; true when the server took it.
bool fncSaveAddInfoQuote();

}  // namespace koru
