#pragma once
// A WIP recorded as a certificate of a master policy, and the master's certificate numbers: the
// certificate procedures and the request worker's certificate WIP write them alike.

#include "database/procedures/issued_copies.h"

#include <QString>

namespace koru::procedures {

// The next certificate number of the master, taken (the counter row written) for the caller.
qint64 takeNextCertificateNo(const StoreQuery& query, const QString& master);

struct WipCertificate {
    QString wip, iteration, office, policy;
    qint64 certificate = 0;
    QString renewal;
    qint64 endorsement = 0;
    QString user;
};
// The WIP's certificate row names the policy and numbers; a certificate record it holds already
// stays.
void recordWipCertificate(const StoreAccess& store, const WipCertificate& c);

}  // namespace koru::procedures
