#pragma once
// bind(control, signal, [before,] core[, after]): the signal runs RunEvent(before, core, after), its arguments ignored.

#include "platform/forms/event.h"

#include <QObject>

#include <functional>
#include <utility>

namespace koru::forms {

namespace detail {
std::function<void()> eventSlot(Step before, Step core, Step after);
}  // namespace detail

template <typename Control, typename Signal>
QMetaObject::Connection bind(Control* control, Signal signal, Step before, Step core, Step after = {}) {
    return QObject::connect(control, signal, control,
                            detail::eventSlot(std::move(before), std::move(core), std::move(after)));
}

template <typename Control, typename Signal>
QMetaObject::Connection bind(Control* control, Signal signal, Step core) {
    return bind(control, signal, Step{}, std::move(core));
}

}  // namespace koru::forms
