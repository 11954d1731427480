// The checks a procedure makes of its arguments before it writes: a key refers to a row that is
// there, a counter is not negative, a number lies in its range. A refused call writes nothing.

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QRegularExpression>
#include <QStringList>

namespace koru::procedures {

using engine::ProcContext;

namespace {

// The old server's message for a row that breaks a constraint of its table.
void constraintRefusal(ProcContext& ctx, const QString& kind, const QString& constraint, const QString& table,
                       const QString& column) {
    refuseCall(ctx, kConstraintConflict,
               QStringLiteral("The INSERT statement conflicted with the %1 constraint \"%2\". The conflict occurred "
                              "in database \"%3\", table \"%4\", column '%5'.")
                   .arg(kind, constraint, ctx.database(), table, column));
}

}  // namespace

bool counterKey(ProcContext& ctx, const char* table, const char* column, qint64 value) {
    if (value >= 0) return true;
    const QString t = QLatin1String(table), c = QLatin1String(column);
    constraintRefusal(ctx, QStringLiteral("CHECK"), QStringLiteral("CK_%1_%2").arg(t, c), t, c);
    return false;
}

bool parentRow(ProcContext& ctx, const char* child, const char* parent, std::initializer_list<KeyValue> key) {
    QStringList where;
    QVariantList values;
    for (const KeyValue& k : key) {
        where << QLatin1String(k.column) + QStringLiteral(" = ?");
        values << k.value;
    }
    // Table and column names are this program's constants; only the values are bound.
    const QString parentTable = QLatin1String(parent);
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(parentTable, where.join(QStringLiteral(" AND "))),
                    values)
             .rows.isEmpty())
        return true;
    constraintRefusal(ctx, QStringLiteral("FOREIGN KEY"),
                      QStringLiteral("FK_%1_%2").arg(QLatin1String(child), parentTable), parentTable,
                      QLatin1String(std::data(key)[key.size() - 1].column));
    return false;
}

bool decimalArg(ProcContext& ctx, int i, const QString& what, Currency lo, Currency hi, Currency* value,
                qint32 number) {
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    // The literal as written, for a text and a number parameter alike; NULL reads as blank.
    const QString t = ctx.arg(i).text.trimmed();
    const auto outside = [&](const QString& given) {
        refuseCall(ctx, number, QStringLiteral("The %1 must be from %2 to %3, not %4.")
                                    .arg(what, lo.toShortText(), hi.toShortText(), given));
        return false;
    };
    *value = Currency();
    if (!t.isEmpty()) {
        if (!plain.match(t).hasMatch()) {
            refuseCall(ctx, number, QStringLiteral("The %1 '%2' is not a number.").arg(what, t));
            return false;
        }
        const auto d = engine::Decimal::parse(t);
        const auto c = d ? d->rounded(4).toCurrency() : std::nullopt;
        if (!c) return outside(t);  // past any amount
        *value = *c;
    }
    if (*value < lo || *value > hi) return outside(value->toShortText());
    return true;
}

}  // namespace koru::procedures
