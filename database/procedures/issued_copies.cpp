#include "database/procedures/issued_copies.h"

#include "database/procedures/procedures.h"

#include <iterator>

namespace koru::procedures {

namespace {

// The policy-key columns of a copy and how a statement binds each (the numbers as numbers, which
// PostgreSQL must be told in a select list).
struct KeyColumn {
    const char* name;
    const char* placeholder;
};
constexpr KeyColumn kKeyColumns[] = {{"policy_iss_off_cd", "?"},
                                     {"policy_no", "?"},
                                     {"certificate_no", "CAST(? AS int)"},
                                     {"renewal_cert_no", "?"},
                                     {"endorsement_no", "CAST(? AS int)"}};

QVariantList keyValues(const PolicyKey& key) {
    return {key.office, key.policy, key.certificate, key.renewal, key.endorsement};
}

// The key column named, or -1.
int keyColumn(const QString& name) {
    for (int i = 0; i < int(std::size(kKeyColumns)); ++i)
        if (name.compare(QLatin1String(kKeyColumns[i].name), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString whereWip(const IssuedCopy& copy) {
    return QStringLiteral(" WHERE wip_no = ? AND %1 IN (?, ?)").arg(QLatin1String(copy.iteration));
}

}  // namespace

const std::vector<IssuedCopy>& issuedCopies() {
    static const std::vector<IssuedCopy> copies = {
        {"tpolicyw", "tpolicy", "wip_iteration_no"},      {"tpolstatw", "tpolstat", "wip_iteration_no"},
        {"tpolcommw", "tpolcomm", "wip_iteration_no"},    {"tpolprdrw", "tpolprdr", "wip_iteration_no"},
        {"tprdrpartw", "tprdrpart", "wip_iteration_no"},  {"tprevclmw", "tprevclm", "wip_iteration_no"},
        {"tendtcntw", "tendtcnt", "wip_iteration_no"},    {"tladw", "tlad", "wip_iteration_no"},
        {"tprnwrulw", "tprnwrul", "wip_iteration_no"},    {"tmasterpolw", "tmasterpol", "wip_iteration_no"},
        {"tmultnatw", "tmultnat", "wip_iteration_no"},    {"tintlbusw", "tintlbus", "wip_iteration_no"},
        {"tdurlmastw", "tdurlmast", "wip_iteration_no"},  {"tlocatew", "tlocate", "wip_iter_no"},
        {"twrkgrid", "tpolprm", "wip_iter_no"},           {"tpolstenw", "tpolsten", "wip_iter_no"},
        {"tadjfactw", "tadjfact", "wip_iter_no"},         {"tdeductw", "tpoldeduct", "wip_iter_no"},
        {"tliablimitw", "tliablimit", "wip_iter_no"},
        {"tpavschdw", "tpavschd", "wip_iteration_no"},   {"tlocladw", "tloclad", "wip_iteration_no"},
        {"tpolchgw", "tpolchg", "wip_iteration_no"},     {"tpsurveyw", "tpsurvey", "wip_iteration_no"},
        {"tpprptyw", "tpprpty", "wip_iter_no"},  {"tpcasltyw", "tpcaslty", "wip_iter_no"},
        {"tppersnlw", "tppersnl", "wip_iter_no"},  {"tpacchltw", "tpacchlt", "wip_iter_no"},
        {"tpautow", "tpauto", "wip_iter_no"},  {"tpmarcgow", "tpmarcgo", "wip_iter_no"},
        {"tflliabw", "tflliab", "wip_iter_no"},  {"tflcrimw", "tflcrim", "wip_iter_no"},
        {"tpssrvcw", "tpssrvc", "wip_iter_no"},  {"tpboilmcw", "tpboilmc", "wip_iter_no"},
        {"tpmarcommw", "tpmarcomm", "wip_iter_no"},  {"tpentdetw", "tpentdet", "wip_iter_no"},
        {"tpeilsurvw", "tpeilsurv", "wip_iter_no"},  {"trisklocw", "triskloc", "wip_iter_no"},
        {"tcovextnw", "tcovextn", "wip_iter_no"},  {"taddinsdw", "taddinsd", "wip_iter_no"},
        {"tinstallw", "tinstall", "wip_iteration_no"},  {"tendchgw", "tendchg", "wip_iteration_no"},
        {"tcancrsnw", "tcancrsn", "wip_iteration_no"},  {"tvehiclew", "tvehicle", "wip_iteration_no"},
        {"taddintw", "taddint", "wip_iter_no"},
        {"tpolfeew", "tpolfee", "wip_iteration_no"},
        {"twipindemw", "twipindem", "wip_iter_no"},
    };
    return copies;
}

bool isWorkTable(const QString& name) {
    return name.endsWith(u'w', Qt::CaseInsensitive) || name.compare(QLatin1String("twrkgrid"), Qt::CaseInsensitive) == 0;
}

QVector<Statement> copyToIssued(const IssuedCopy& copy, const QVector<engine::StoreColumn>& workColumns,
                                const QString& wip, const QVariantList& iterations, const PolicyKey& key) {
    const QVariantList values = keyValues(key);
    QStringList columns, selected;
    QVariantList params;
    bool present[std::size(kKeyColumns)] = {};
    for (const engine::StoreColumn& c : workColumns) {
        columns << c.name;
        const int k = keyColumn(c.name);
        if (k < 0) {
            selected << c.name;
            continue;
        }
        present[k] = true;
        selected << QLatin1String(kKeyColumns[k].placeholder);
        params << values[k];
    }
    for (int k = 0; k < int(std::size(kKeyColumns)); ++k) {
        if (present[k]) continue;
        columns << QLatin1String(kKeyColumns[k].name);
        selected << QLatin1String(kKeyColumns[k].placeholder);
        params << values[k];
    }
    const QString issued = QLatin1String(copy.issued);
    return {{QStringLiteral("DELETE FROM ") + issued + whereWip(copy), QVariantList{wip} + iterations},
            {QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                     .arg(issued, columns.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")),
                          QLatin1String(copy.work)) +
                 whereWip(copy),
             params + QVariantList{wip} + iterations}};
}

namespace {

// The insert of a work table's rows from source (a select's table) as the given WIP and
// iteration, the other columns as they are; the WHERE of the source follows.
Statement insertAsWip(const IssuedCopy& copy, const QVector<engine::StoreColumn>& workColumns, const QString& source,
                      const QString& wip, const QString& iteration) {
    QStringList columns, selected;
    QVariantList params;
    for (const engine::StoreColumn& c : workColumns) {
        columns << c.name;
        if (c.name.compare(QLatin1String("wip_no"), Qt::CaseInsensitive) == 0) params << wip;
        else if (c.name.compare(QLatin1String(copy.iteration), Qt::CaseInsensitive) == 0) params << iteration;
        else {
            selected << c.name;
            continue;
        }
        selected << QStringLiteral("?");
    }
    return {QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                    .arg(QLatin1String(copy.work), columns.join(QStringLiteral(", ")),
                         selected.join(QStringLiteral(", ")), source) +
                whereWip(copy),
            params};
}

}  // namespace

QVector<Statement> copyToWork(const IssuedCopy& copy, const QVector<engine::StoreColumn>& workColumns,
                              const QString& boundWip, const QVariantList& boundIterations, const QString& wip,
                              const QString& iteration) {
    const QString work = QLatin1String(copy.work), issued = QLatin1String(copy.issued);
    const QString bound = QStringLiteral("SELECT 1 FROM ") + issued + whereWip(copy);
    Statement insert = insertAsWip(copy, workColumns, issued, wip, iteration);
    insert.params += QVariantList{boundWip} + boundIterations;
    return {{QStringLiteral("DELETE FROM %1 WHERE wip_no = ? AND %2 = ? AND EXISTS (%3)")
                 .arg(work, QLatin1String(copy.iteration), bound),
             QVariantList{wip, iteration, boundWip} + boundIterations},
            insert};
}

QVector<Statement> copyToIteration(const IssuedCopy& copy, const QVector<engine::StoreColumn>& workColumns,
                                   const QString& wip, const QVariantList& fromIterations, const QString& toIteration) {
    Statement insert = insertAsWip(copy, workColumns, QLatin1String(copy.work), wip, toIteration);
    insert.params += QVariantList{wip} + fromIterations;
    return {insert};
}

QVariantList iterationSpellings(const QString& iteration) {
    bool number = false;
    const QString t = iteration.trimmed();
    const qint64 n = t.toLongLong(&number);
    if (!number) return {t, t};
    const QString plain = QString::number(n);
    return {plain, plain.rightJustified(2, u'0')};
}

namespace {

// The delete codes a WIP's key row carries once the user abandoned it.
bool isDeletedStatus(const QString& status) {
    return status == u"NX" || status == u"EX" || status == u"RX" || status == u"IX" || status == u"XX";
}

}  // namespace

QString wipBindBlocker(const StoreQuery& query, const QString& wip, const QVariantList& iterations,
                       const QString& office) {
    const QString which = QStringLiteral("WIP %1 iteration %2").arg(wip, iterations.value(0).toString());
    QString sql = QStringLiteral("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)");
    QVariantList params = QVariantList{wip} + iterations;
    if (!office.isEmpty()) {
        sql += QStringLiteral(" AND policy_iss_off_cd = ?");
        params << office;
    }
    const engine::StoreResult keyRow = query(sql, params);
    if (keyRow.rows.isEmpty())
        return office.isEmpty()
                   ? which + QStringLiteral(" is not in work: there is nothing to bind.")
                   : QStringLiteral("%1 is not in work under office %2: there is nothing to bind.").arg(which, office);
    const QVariant held = keyRow.rows[0].value(0);
    const QString status = held.isNull() ? QString() : held.toString().trimmed().toUpper();
    if (status == u"BD") return which + QStringLiteral(" is bound already.");
    if (isDeletedStatus(status)) return which + QStringLiteral(" was deleted (%1); it cannot be bound.").arg(status);
    if (query(QStringLiteral("SELECT 1 FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
              QVariantList{wip} + iterations)
            .rows.isEmpty())
        return which + QStringLiteral(" has no general information to bind.");
    return {};
}

}  // namespace koru::procedures
