#pragma once
// Registry values, kept in an INI file of their own (REGISTRY.INI in the Windows directory):
// one section per key path ("HKEY_LOCAL_MACHINE\Software\Koru"), one line per value name.
// Paths and names are compared without regard to case, as the registry does.

#include <QString>
#include <QVariant>

namespace koru::winapi {

QString RegistryFileName();  // "REGISTRY.INI"

// The value's data, or def when the key or the value is missing.
QString RegQueryValue(const QString& keyPath, const QString& valueName, const QString& def = {});
bool RegSetValue(const QString& keyPath, const QString& valueName, const QString& data);
bool RegDeleteValue(const QString& keyPath, const QString& valueName);

// The value's type and data as the registry reports them: 0 and the data, or 2 (not found).
// A value stored as "dword:" and eight hexadecimal digits (the way registry exports write it)
// is a 32-bit number (type 4), "hex:..." binary data (type 3), anything else text (type 1).
qint32 RegQueryValueEx(const QString& keyPath, const QString& valueName, qint32* type, QVariant* data);

}  // namespace koru::winapi
