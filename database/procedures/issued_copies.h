#pragma once
// The issued copy of every work table of a policy in work. A bind copies the WIP's rows of each
// work table to its copy, where they keep their columns, WIP and iteration and take the policy key
// the bind gave; tpolkey ties the bound WIP to that key, so a reader by policy key finds the WIP
// there. A mid-term transaction starts from the policy's latest bound WIP, copied back to work.
// A new work table registers its copy here: the schema test holds every work table to it.

#include "database/engine/store.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <vector>

namespace koru::engine {
class ProcContext;
}

namespace koru::procedures {

struct IssuedCopy {
    const char* work;
    const char* issued;
    const char* iteration;  // the iteration column, in both tables
    // The deepest worksheet object the table's rows belong to by their object numbers: 'L'
    // location, 'S' section, 'R' risk, 'C' coverage; 0 for rows of the policy as a whole (and for
    // the charges, fees and commissions, which are worked out again, not copied with an element).
    // A copy of a worksheet element takes the rows of every table of its level or deeper.
    char level = 0;
};

// The key row of a WIP and its copy: the bind writes tpolkey from the request, it copies nothing.
inline constexpr char kKeyWorkTable[] = "tpolkeyw";
inline constexpr char kKeyTable[] = "tpolkey";

// Every work table but the key row, with its copy, in the order a bind copies them.
const std::vector<IssuedCopy>& issuedCopies();

// A table of a policy in work: its name ends with w, or it is the worksheet (twrkgrid).
bool isWorkTable(const QString& name);

// A policy key as a bind gives it: issuing office, policy, certificate, renewal certificate and
// endorsement (tpolkey's eff_dt_seq_no).
struct PolicyKey {
    QString office, policy;
    qint64 certificate = 0;
    QString renewal;
    qint64 endorsement = 0;
};

struct Statement {
    QString sql;
    QVariantList params;
};

// The statements that put a WIP's rows of one work table in its issued copy, in place of an
// earlier copy of the WIP: every column of the work table as it is, the policy-key columns (a
// copy has them all) from key. iterations: the two spellings of the iteration ("1", "01").
QVector<Statement> copyToIssued(const IssuedCopy& copy, const QVector<engine::StoreColumn>& workColumns,
                                const QString& wip, const QVariantList& iterations, const PolicyKey& key);

// The statements that put a bound WIP's issued rows of one table in work as another WIP's, in
// place of that WIP's rows; a table the bound WIP left no rows in keeps the WIP's rows as they are
// (what a preparation wrote there stays). key, when given, replaces the policy-key columns (an
// empty policy number goes as NULL: a new business's).
QVector<Statement> copyToWork(const IssuedCopy& copy, const QVector<engine::StoreColumn>& workColumns,
                              const QString& boundWip, const QVariantList& boundIterations, const QString& wip,
                              const QString& iteration, const PolicyKey* key = nullptr);

// The statements that copy a WIP's rows of one work table from one iteration (its two spellings)
// to another of the same WIP, every other column as it is: a quote goes on in a new iteration.
QVector<Statement> copyToIteration(const IssuedCopy& copy, const QVector<engine::StoreColumn>& workColumns,
                                   const QString& wip, const QVariantList& fromIterations, const QString& toIteration);

// A query on the session's database, values bound (a procedure's store, a job's context).
using StoreQuery = std::function<engine::StoreResult(const QString& sql, const QVariantList& params)>;

// The session's database as a procedure or a job reaches it: queries, writes (rows changed) and a
// table's declared columns.
struct StoreAccess {
    StoreQuery query;
    std::function<qint64(const QString& sql, const QVariantList& params)> exec;
    std::function<QVector<engine::StoreColumn>(const QString& table)> columns;
};
// A procedure's store.
StoreAccess storeOf(engine::ProcContext& ctx);

// A bound transaction of a policy: the WIP it was issued from, its record type (tpolkey's N, E, R,
// X) and its endorsement number.
struct BoundTransaction {
    QString wip, iteration, recordType;
    qint64 endorsement = 0;
    bool found = false;
};
// The latest bound transaction of the term of key (office, policy, certificate, renewal
// certificate): its highest endorsement; with endorsement set, that one.
BoundTransaction boundTransaction(const StoreQuery& query, const PolicyKey& key, bool latest = true);

// Puts a bound transaction in work as the WIP's (iteration as given): every issued copy but the
// status row, which is the WIP's own, through copyToWork (key: as there); then the record takes
// the transaction type, when one is given the effective date, and no out-of-sequence mode; a renewal ("RS") takes the
// next term (from the expiring expiry for the product's term) as a transaction of its own; a
// transaction issued without its commission split takes the split its record gives (the main
// producer with the whole share). False when the WIP has no record then (the caller refuses, and
// its call is undone). The general information's load and the server's preparation of a WIP both
// copy this way, so the two give the same rows.
bool putIssuedInWork(const StoreAccess& store, const BoundTransaction& source, const QString& wip,
                     const QString& iteration, const QString& transType, const QString& effectiveDate,
                     const PolicyKey* key = nullptr);

// Why the WIP (its iteration's two spellings) cannot be bound, or empty when it can: its key row
// (under office, when one is given) and its general information are there, and it is neither
// bound nor deleted. The bind and the check before it ask the same.
QString wipBindBlocker(const StoreQuery& query, const QString& wip, const QVariantList& iterations,
                       const QString& office);

}  // namespace koru::procedures
