#pragma once
// The date a transaction on an issued policy may take, as the policy's term stands issued: the
// request of a preparation, the preparation itself, the load into work and the issue all ask it,
// so a transaction the selection screen refuses is refused on the server as well.

#include "database/procedures/issued_copies.h"

#include <QList>
#include <QString>

namespace koru::procedures {

// Why a transaction may not start: a message number (0: it may) and the reason, the message's
// seeded text first.
struct TransactionDateRefusal {
    qint32 number = 0;
    QString reason;
    explicit operator bool() const { return number != 0; }
};

// The refusal of a transaction of type ("ES", "OS", "XS", "IS", "RS"; any other is not dated
// against the policy) on the term of key, dated effective (ISO text; empty: undated), from the
// term's latest issued transaction. A policy without one is not refused here: the caller's own
// lookup says so.
// - an endorsement: on or after the inception, on or before the expiry and, once cancelled, on
//   or before the cancellation;
// - a cancellation: on or after the inception, on or before the expiry;
// - a reinstatement of a cancelled policy: from the cancellation to the expiry;
// - nothing but a reinstatement after a cancellation.
TransactionDateRefusal transactionDateRefusal(const StoreQuery& query, const PolicyKey& key, const QString& type,
                                              const QString& effective);

// The transaction a request of the client-server queue prepares (service, process code and the
// type it was posted with), as the preparation works it out; empty for one not dated against the
// policy (a cancel-rewrite, a copy, a quote, a bind).
QString preparedTransaction(const QString& service, const QString& process, const QString& postedType);

// A numbered refusal's reason: the seed's English text of the message, then the detail (the detail
// alone when the seed has no text for it).
QString seededReason(const StoreQuery& query, qint32 number, const QString& detail);

// Every number transactionDateRefusal gives.
const QList<qint32>& transactionDateMessages();

}  // namespace koru::procedures
