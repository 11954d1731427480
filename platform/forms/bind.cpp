/*
 * Packs three steps into one slot without arguments that owns them and runs them through RunEvent.
 */
#include "platform/forms/bind.h"

namespace koru::forms::detail {

std::function<void()> eventSlot(Step before, Step core, Step after) {
    return [before = std::move(before), core = std::move(core), after = std::move(after)] {
        RunEvent(before, core, after);
    };
}

}  // namespace koru::forms::detail
