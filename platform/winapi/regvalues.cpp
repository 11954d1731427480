#include "platform/winapi/regvalues.h"

#include "platform/winapi/profile.h"

namespace koru::winapi {

namespace {
// Both spellings of the separator name the same key.
QString normalPath(const QString& keyPath) {
    QString p = keyPath.trimmed();
    p.replace('/', '\\');
    while (p.endsWith('\\')) p.chop(1);
    return p;
}
}  // namespace

QString RegistryFileName() { return QStringLiteral("REGISTRY.INI"); }

QString RegQueryValue(const QString& keyPath, const QString& valueName, const QString& def) {
    // No size limit: a registry value is read whole.
    return GetPrivateProfileString(normalPath(keyPath), valueName, def, RegistryFileName(), 0);
}

bool RegSetValue(const QString& keyPath, const QString& valueName, const QString& data) {
    return WritePrivateProfileString(normalPath(keyPath), valueName, data.isNull() ? QString("") : data,
                                     RegistryFileName());
}

bool RegDeleteValue(const QString& keyPath, const QString& valueName) {
    return WritePrivateProfileString(normalPath(keyPath), valueName, QString(), RegistryFileName());
}

}  // namespace koru::winapi
