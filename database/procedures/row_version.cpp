/*
 * Guards saves with a version number on the row: a claim raises the number and stamps login and
 * time in a single UPDATE, while a plain check only reads it. Both hand a mismatch to one helper,
 * which reads the row again to report who saved it and when. The claim changes the row itself, so
 * a version read before it is out of date afterwards.
 */
#include "database/procedures/row_version.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>

namespace koru::procedures {

namespace {

// Refuses with who saved the row last and when; false, for the caller to return.
bool changedSinceLoaded(engine::ProcContext& ctx, const QString& table, const QString& where,
                        const QVariantList& key, const QString& what) {
    const auto now = ctx.store().query(
        QStringLiteral("SELECT last_upd_user, last_upd_dt FROM %1 WHERE %2").arg(table, where), key);
    // The row is gone, so there is no other save to report; true passes out through both callers
    // as no conflict.
    if (now.rows.isEmpty()) return true;
    const QString who = now.rows[0].value(0).toString().trimmed();
    // Keeps the first 19 characters, as in 2024-05-01T10:20:30, dropping any fraction of a second;
    // a date that does not parse is left out of the message.
    const QDateTime when = QDateTime::fromString(now.rows[0].value(1).toString().left(19), Qt::ISODate);
    QString by = who.isEmpty() ? QStringLiteral("another user") : who;
    if (when.isValid()) by += when.toString(QStringLiteral(" 'at' HH:mm 'on' yyyy-MM-dd"));
    ctx.error(kChangedSinceLoaded,
              QStringLiteral("%1 was changed by %2 since you opened it. Your changes were not saved and are "
                             "still on the screen; open it again to see the other changes.")
                  .arg(what, by));
    return false;
}

}  // namespace

bool claimRowVersion(engine::ProcContext& ctx, const QString& table, const QString& where, const QVariantList& key,
                     std::optional<qint64> loaded, const QString& what) {
    // Table and condition are the procedure's own text; only the values come from the caller.
    QVariantList params{ctx.loginName(), engine::isoText(QDateTime::currentDateTime())};
    // The placeholders are positional: login and time for SET, then the key for WHERE, then the
    // loaded version last.
    params += key;
    QString sql = QStringLiteral("UPDATE %1 SET row_version = row_version + 1, last_upd_user = ?, last_upd_dt = ? "
                                 "WHERE %2")
                      .arg(table, where);
    if (loaded) {
        sql += QStringLiteral(" AND row_version = ?");
        params << *loaded;
    }
    // Test and increment are one statement: of two savers that loaded version 4, the first moves
    // the row to 5 and the second matches no row.
    if (ctx.store().exec(sql, params) > 0) return true;
    if (!loaded) return true;  // no such row: the procedure says so itself
    return changedSinceLoaded(ctx, table, where, key, what);
}

bool rowVersionHolds(engine::ProcContext& ctx, const QString& table, const QString& where, const QVariantList& key,
                     std::optional<qint64> loaded, const QString& what) {
    if (!loaded) return true;
    const auto now = rowVersion(ctx, table, where, key);
    if (!now || *now == *loaded) return true;
    return changedSinceLoaded(ctx, table, where, key, what);
}

std::optional<qint64> rowVersion(engine::ProcContext& ctx, const QString& table, const QString& where,
                                 const QVariantList& key) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT row_version FROM %1 WHERE %2").arg(table, where), key);
    if (r.rows.isEmpty()) return std::nullopt;
    return r.rows[0].value(0).toLongLong();
}

}  // namespace koru::procedures
