#pragma once
// Every screen event runs three steps: before-hook, core, after-hook. A hook or core that
// returns false stops the chain. An error that escapes ends in the "Error Number " box.

#include <QString>

#include <functional>

namespace koru::forms {

using Step = std::function<bool()>;

// Runs before, then core when before gave true, then after when core gave true.
// A missing step counts as one that returns true. Returns false when any step stopped the
// chain or an error escaped (after its box was shown).
bool RunEvent(const Step& before, const Step& core, const Step& after = {});

// The same three steps without the trap: an error goes on to the caller (public methods of a
// screen, whose callers handle it or end in their own event's box).
bool RunSteps(const Step& before, const Step& core, const Step& after = {});

// The box an escaping error ends in: "Error Number " + number + ". " + description.
void ShowErrorNumberBox(long number, const QString& description);

}  // namespace koru::forms
