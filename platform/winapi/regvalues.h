#pragma once
// Registry values, kept in an INI file of their own (REGISTRY.INI in the Windows directory):
// one section per key path ("HKEY_LOCAL_MACHINE\Software\Koru"), one line per value name.
// Paths and names are compared without regard to case, as the registry does.

#include <QString>

namespace koru::winapi {

QString RegistryFileName();  // "REGISTRY.INI"

// The value's data, or def when the key or the value is missing.
QString RegQueryValue(const QString& keyPath, const QString& valueName, const QString& def = {});
bool RegSetValue(const QString& keyPath, const QString& valueName, const QString& data);
bool RegDeleteValue(const QString& keyPath, const QString& valueName);

}  // namespace koru::winapi
