#pragma once
// Link of a WIP made from an imported bank certificate to its import row.

#include <QString>

namespace koru {

inline const QString kImportedIntoWip = QStringLiteral("Importado con éxito a un WIP");

// True when the WIP has an imported certificate; the outputs hold its tax id and master policy.
bool GetImportedCertificateForWip(QString& taxId, QString& masterPolicyNo);
// Applies the imported premium (and the fixed currency of some certificates) to the WIP. Once:
// a certificate whose WIP is already in work is not applied again.
bool ApplyImportedCertificateToWip(const QString& clientId);
bool MarkImportedCertificateInWork();

}  // namespace koru
