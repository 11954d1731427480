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

qint32 RegQueryValueEx(const QString& keyPath, const QString& valueName, qint32* type, QVariant* data) {
    // A default no stored text can hold tells a missing value from an empty one.
    const QString missing(1, QChar(0xFFFF));
    const QString raw = RegQueryValue(keyPath, valueName, missing);
    if (raw == missing) return 2;
    qint32 t = 1;
    QVariant d = raw;
    if (raw.startsWith(QStringLiteral("dword:"), Qt::CaseInsensitive)) {
        bool ok = false;
        const quint32 n = raw.mid(6).trimmed().toUInt(&ok, 16);
        if (ok) {
            t = 4;
            d = qint32(n);
        }
    } else if (raw.startsWith(QStringLiteral("hex:"), Qt::CaseInsensitive)) {
        t = 3;
        d = QByteArray::fromHex(raw.mid(4).remove(u',').toLatin1());
    }
    if (type) *type = t;
    if (data) *data = d;
    return 0;
}

}  // namespace koru::winapi
