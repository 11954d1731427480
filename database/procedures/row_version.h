#pragma once
// Two users can open the same record; the second save must not write over the first unseen. A
// record the screens save carries a version (row_version) that every save moves on by one, with
// who saved it and when. A save says which version it loaded: when the row has moved on since,
// the save is refused and writes nothing, and the user keeps their edits to compare or cancel.

#include <QString>
#include <QVariantList>

#include <optional>

namespace koru::engine {
class ProcContext;
}

namespace koru::procedures {

// The refusal of a save whose record another user saved since it was loaded.
inline constexpr qint32 kChangedSinceLoaded = 20091;

// A versioned table has the columns row_version int NOT NULL DEFAULT 0, last_upd_user
// varchar(30) and last_upd_dt datetime.

// Claims the row under where/key for this save, before anything else is written: moves its
// version on and stamps the session's login and the time. loaded is the version the saver read
// (nullopt: a caller that does not say, which takes the row as it is). False after message
// kChangedSinceLoaded when the row moved on since; what names the record ("Client 8000002").
// Inside the call's transaction the claim holds the row until the save ends.
bool claimRowVersion(engine::ProcContext& ctx, const QString& table, const QString& where, const QVariantList& key,
                     std::optional<qint64> loaded, const QString& what);

// The same refusal without the claim: true while the row under where/key is still at version loaded
// (or there is no such row, or loaded is nullopt); it writes nothing.
bool rowVersionHolds(engine::ProcContext& ctx, const QString& table, const QString& where, const QVariantList& key,
                     std::optional<qint64> loaded, const QString& what);

// The row's version now; 0 for a row without one yet, nullopt when there is no such row.
std::optional<qint64> rowVersion(engine::ProcContext& ctx, const QString& table, const QString& where,
                                 const QVariantList& key);

}  // namespace koru::procedures
