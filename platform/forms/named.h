#pragma once
// A screen's control reached by its name, as the routines shared by several screens reach them.

#include "platform/forms/runtime_error.h"

#include <QString>
#include <QWidget>

namespace koru::forms {

// Null when the screen (or null) has no control of that name and type.
template <typename T = QWidget>
T* NamedControl(const QWidget* screen, const QString& name) {
    return screen ? screen->findChild<T*>(name) : nullptr;
}

// As NamedControl, but a missing control raises RuntimeError 424, as the old runtime did.
template <typename T = QWidget>
T* RequiredControl(const QWidget* screen, const QString& name) {
    T* c = NamedControl<T>(screen, name);
    if (!c) throw RuntimeError(424, QStringLiteral("Object required: ") + name);
    return c;
}

}  // namespace koru::forms
