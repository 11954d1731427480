// One row stored under its key by a single upsert, the portable form both stores take.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::ProcContext;

// Names are spliced into the SQL as given and only values are bound, so values must follow the
// order of columns. Key a, columns a and b, cleared c give ON CONFLICT (a) DO UPDATE SET b =
// EXCLUDED.b, c = NULL.
void replaceRow(ProcContext& ctx, const QString& table, const QStringList& keyColumns, const QStringList& columns,
                const QVariantList& values, const QStringList& cleared) {
    QStringList marks, sets;
    for (const QString& c : columns) {
        marks << QStringLiteral("?");
        if (!keyColumns.contains(c)) sets << c + QStringLiteral(" = EXCLUDED.") + c;
    }
    // Cleared columns matter only when the row exists; a fresh insert does not name them.
    for (const QString& c : cleared) sets << c + QStringLiteral(" = NULL");
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    // Without key columns this stays a plain INSERT; with nothing to set, DO NOTHING keeps the
    // existing row, as an empty SET list is invalid SQL.
    if (!keyColumns.isEmpty())
        sql += QStringLiteral(" ON CONFLICT (%1) ").arg(keyColumns.join(QStringLiteral(", "))) +
               (sets.isEmpty() ? QStringLiteral("DO NOTHING")
                               : QStringLiteral("DO UPDATE SET ") + sets.join(QStringLiteral(", ")));
    ctx.store().exec(sql, values);
}

}  // namespace koru::procedures
