/*
 * Builds and runs the SQL that moves a policy's rows between its work tables and their issued
 * copies. A table list gives each pair and its iteration column; the statement builders walk the
 * work table's declared columns, replacing WIP, iteration or policy key by bound values and
 * selecting the rest by name. Putting a policy in work means finding its transaction in tpolkey,
 * running the copy for the listed tables, then adjusting the copied record, since those last steps
 * read what the copy wrote. Placeholders are positional throughout, so values must be appended in
 * the order their question marks appear. Checks on a WIP's location and its readiness to bind
 * complete the set.
 */
#include "database/procedures/issued_copies.h"

#include "database/engine/procedure.h"
#include "database/engine/wire.h"
#include "database/procedures/procedures.h"

#include <QDateTime>

#include <iterator>

namespace koru::procedures {

namespace {

// The policy-key columns of a copy and how a statement binds each (the numbers as numbers, which
// PostgreSQL must be told in a select list).
struct KeyColumn {
    const char* name;
    // The select-list text that stands for the column's value. Each entry holds exactly one
    // question mark, so a column taken from the key always adds exactly one bound value.
    const char* placeholder;
};
// The order is shared: keyValues returns its values in this order, keyColumn returns a position in
// it, and insertAsWip knows policy_no by position 1. Moving or adding an entry means changing all
// of these together, or a value is bound to the wrong column.
constexpr KeyColumn kKeyColumns[] = {{"policy_iss_off_cd", "?"},
                                     {"policy_no", "?"},
                                     {"certificate_no", "CAST(? AS int)"},
                                     {"renewal_cert_no", "?"},
                                     {"endorsement_no", "CAST(? AS int)"}};

// The key's values by position, so that values[k] belongs to kKeyColumns[k]. The numbers stay
// qint64 here and are cast in the placeholder text.
QVariantList keyValues(const PolicyKey& key) {
    return {key.office, key.policy, key.certificate, key.renewal, key.endorsement};
}

// The key column named, or -1.
int keyColumn(const QString& name) {
    for (int i = 0; i < int(std::size(kKeyColumns)); ++i)
        if (name.compare(QLatin1String(kKeyColumns[i].name), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The clause holds three placeholders: the WIP, then two spellings of the iteration. Whoever
// appends it must also append those three values, after any values bound earlier in the statement.
// The column name comes from the copy because some tables call it wip_iteration_no and others
// wip_iter_no.
QString whereWip(const IssuedCopy& copy) {
    return QStringLiteral(" WHERE wip_no = ? AND %1 IN (?, ?)").arg(QLatin1String(copy.iteration));
}

}  // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid. An
// entry without a fourth value has level 0, a table of the policy as a whole. Both names are
// written out because the issued name cannot be derived from the work name: twrkgrid goes to
// tpolprm and tdeductw to tpoldeduct.
const std::vector<IssuedCopy>& issuedCopies() {
    static const std::vector<IssuedCopy> copies = {
        {"tpolicyw", "tpolicy", "wip_iteration_no"},      {"tpolstatw", "tpolstat", "wip_iteration_no"},
        {"tpolcommw", "tpolcomm", "wip_iteration_no"},    {"tpolprdrw", "tpolprdr", "wip_iteration_no"},
        {"tprdrpartw", "tprdrpart", "wip_iteration_no"},  {"tprevclmw", "tprevclm", "wip_iteration_no"},
        {"tendtcntw", "tendtcnt", "wip_iteration_no"},    {"tladw", "tlad", "wip_iteration_no"},
        {"tprnwrulw", "tprnwrul", "wip_iteration_no"},    {"tmasterpolw", "tmasterpol", "wip_iteration_no"},
        {"tmultnatw", "tmultnat", "wip_iteration_no"},    {"tintlbusw", "tintlbus", "wip_iteration_no"},
        {"tdurlmastw", "tdurlmast", "wip_iteration_no"},  {"tlocatew", "tlocate", "wip_iter_no", 'L'},
        {"twrkgrid", "tpolprm", "wip_iter_no", 'C'},           {"tpolstenw", "tpolsten", "wip_iter_no", 'C'},
        {"tadjfactw", "tadjfact", "wip_iter_no", 'C'},         {"tdeductw", "tpoldeduct", "wip_iter_no", 'C'},
        {"tliablimitw", "tliablimit", "wip_iter_no", 'C'},  {"tdeductdetw", "tdeductdet", "wip_iter_no", 'C'},
        {"tdeductremw", "tdeductrem", "wip_iter_no", 'C'},
        {"tpavschdw", "tpavschd", "wip_iteration_no"},   {"tlocladw", "tloclad", "wip_iteration_no", 'L'},
        {"tpolchgw", "tpolchg", "wip_iteration_no"},     {"tpsurveyw", "tpsurvey", "wip_iteration_no", 'L'},
        {"tpprptyw", "tpprpty", "wip_iter_no", 'C'},  {"tpcasltyw", "tpcaslty", "wip_iter_no", 'C'},
        // A section's property details: not copied with a worksheet element (their section column
        // is the section's code), only with the policy.
        {"tpprptyw_chn", "tpprpty_chn", "wip_iter_no"},  {"tpprptyw_adtnl", "tpprpty_adtnl", "wip_iter_no"},
        {"tppersnlw", "tppersnl", "wip_iter_no", 'C'},  {"tpacchltw", "tpacchlt", "wip_iter_no", 'C'},
        {"tpautow", "tpauto", "wip_iter_no", 'C'},  {"tpmarcgow", "tpmarcgo", "wip_iter_no", 'C'},
        {"tflliabw", "tflliab", "wip_iter_no", 'C'},  {"tflcrimw", "tflcrim", "wip_iter_no", 'C'},
        {"tpssrvcw", "tpssrvc", "wip_iter_no", 'C'},  {"tpboilmcw", "tpboilmc", "wip_iter_no", 'C'},
        {"tpmarcommw", "tpmarcomm", "wip_iter_no", 'C'},  {"tpentdetw", "tpentdet", "wip_iter_no", 'C'},
        {"tpeilsurvw", "tpeilsurv", "wip_iter_no", 'C'},  {"trisklocw", "triskloc", "wip_iter_no", 'R'},
        {"tcovextnw", "tcovextn", "wip_iter_no", 'C'},  {"taddinsdw", "taddinsd", "wip_iter_no", 'R'},
        {"tinstallw", "tinstall", "wip_iteration_no"},  {"tendchgw", "tendchg", "wip_iteration_no"},
        {"tcancrsnw", "tcancrsn", "wip_iteration_no"},  {"tvehiclew", "tvehicle", "wip_iteration_no"},
        {"taddintw", "taddint", "wip_iter_no", 'L'},
        {"tpolfeew", "tpolfee", "wip_iteration_no"},
        {"twipindemw", "twipindem", "wip_iter_no"},
        {"tcointermw", "tcointerm", "wip_iteration_no"},  {"tpolcoinw", "tpolcoin", "wip_iteration_no"},
        {"tclmadefinw", "tclmadefin", "wip_iter_no"},
        {"tmansendtw", "tmansendt", "wip_iteration_no"},
        {"tpolmaintw", "tpolmaint", "wip_iteration_no"},
        {"tliablayerw", "tliablayer", "wip_iteration_no"},  {"tadjpremw", "tadjprem", "wip_iteration_no"},
        {"tliabdetw", "tliabdet", "wip_iteration_no", 'S'},
        // A WIP made from a loss-history request: the rows' attachments, the layers and their entries.
        {"triattchw", "triattch", "wip_iter_no"},  {"trilayerw", "trilayer", "wip_iter_no"},
        {"triliabw", "triliab", "wip_iter_no"},
        {"tpolinfgw", "tpolinfg", "wip_iter_no"},
        {"tpmarcvyw", "tpmarcvy", "wip_iter_no", 'R'},
        {"tpmarratew", "tpmarrate", "wip_iter_no", 'S'},
        {"tvehschdw", "tvehschd", "wip_iter_no", 'R'},
        {"tclientow", "tcliento", "wip_iter_no", 'S'},  {"tpoluaw", "tpolua", "wip_iter_no", 'S'},
        {"torgsharw", "torgshar", "wip_iter_no", 'S'},  {"torgoffrw", "torgoffr", "wip_iter_no", 'S'},
        {"tflcmpetw", "tflcmpet", "wip_iter_no", 'R'},
        {"tpcbupkgw", "tpcbupkg", "wip_iter_no", 'S'},  {"tpcbusectw", "tpcbusect", "wip_iter_no", 'S'},
        {"tpcbuperw", "tpcbuper", "wip_iter_no", 'S'},
        {"tpcasltysectw", "tpcasltysect", "wip_iter_no", 'S'}, {"tpcasltydtlw", "tpcasltydtl", "wip_iter_no", 'S'},
        {"tpcasltyoccw", "tpcasltyocc", "wip_iter_no", 'S'},
        {"tpolscdw", "tpolscd", "wip_iter_no", 'C'},
        {"tptrnsitw", "tptrnsit", "wip_iter_no", 'R'},
        {"tchnengrsurvw", "tchnengrsurv", "wip_iteration_no", 'L'},
        {"tstockdecw", "tstockdec", "wip_iteration_no"},
        {"tpspclsectw", "tpspclsect", "wip_iter_no", 'S'},
    };
    return copies;
}

// Goes by the name alone and does not look in issuedCopies, so a name ending in w counts even when
// it has no entry there. Case is ignored.
bool isWorkTable(const QString& name) {
    // A work table of a section's further details carries the w before its suffix (tpprptyw_chn).
    static const QStringList suffixed{QStringLiteral("tpprptyw_chn"), QStringLiteral("tpprptyw_adtnl")};
    // twrkgrid and the two suffixed names do not end in w, so each is matched by its full name.
    // Another work table with such a name must be added to this test or it is not recognised.
    return name.endsWith(u'w', Qt::CaseInsensitive) ||
           name.compare(QLatin1String("twrkgrid"), Qt::CaseInsensitive) == 0 || suffixed.contains(name.toLower());
}

// Returns the delete before the insert, and they must run in that order: the other way round the
// delete would remove the rows just copied. Each work column is named in the insert, so the issued
// table must have them all, under the same names.
QVector<Statement> copyToIssued(const IssuedCopy& copy, const QVector<engine::StoreColumn>& workColumns,
                                const QString& wip, const QVariantList& iterations, const PolicyKey& key) {
    const QVariantList values = keyValues(key);
    QStringList columns, selected;
    QVariantList params;
    // Marks the key columns the work table declares itself, so that the second loop adds only the
    // others and no column is named twice in the insert.
    bool present[std::size(kKeyColumns)] = {};
    // Columns, select list and values grow in step. For a work table with wip_no and policy_no
    // alone, this loop gives the columns "wip_no, policy_no", the select list "wip_no, ?" and one
    // value, the policy number.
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
    // The key columns the work table lacks go at the end. In the same example these are office,
    // certificate, renewal certificate and endorsement, so the insert names six columns and binds
    // five key values before those of the WHERE.
    for (int k = 0; k < int(std::size(kKeyColumns)); ++k) {
        if (present[k]) continue;
        columns << QLatin1String(kKeyColumns[k].name);
        selected << QLatin1String(kKeyColumns[k].placeholder);
        params << values[k];
    }
    const QString issued = QLatin1String(copy.issued);
    // The delete binds only the WIP and its two iteration spellings. The insert binds the key
    // values first, because the select list stands before the WHERE in the text.
    return {{QStringLiteral("DELETE FROM ") + issued + whereWip(copy), QVariantList{wip} + iterations},
            {QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                     .arg(issued, columns.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")),
                          QLatin1String(copy.work)) +
                 whereWip(copy),
             params + QVariantList{wip} + iterations}};
}

namespace {

// The insert of a work table's rows from source (a select's table) as the given WIP and
// iteration, the policy-key columns from key when one is given, the other columns as they are; the
// WHERE of the source follows.
Statement insertAsWip(const IssuedCopy& copy, const QVector<engine::StoreColumn>& workColumns, const QString& source,
                      const QString& wip, const QString& iteration, const PolicyKey* key = nullptr) {
    // The result is not ready to run: its text ends with the three placeholders of the source's
    // WHERE, while params holds only the select list's values. The caller appends the source WIP
    // and its two iteration spellings.
    QStringList columns, selected;
    QVariantList params;
    const QVariantList keyed = key ? keyValues(*key) : QVariantList();
    for (const engine::StoreColumn& c : workColumns) {
        columns << c.name;
        // Without a key, k stays -1 and the key columns fall to the last branch, which selects
        // them by name like the others, so the rows keep the policy key they had.
        const int k = key ? keyColumn(c.name) : -1;
        if (c.name.compare(QLatin1String("wip_no"), Qt::CaseInsensitive) == 0) params << wip;
        else if (c.name.compare(QLatin1String(copy.iteration), Qt::CaseInsensitive) == 0) params << iteration;
        else if (k >= 0) {
            // No policy number yet: NULL, as a new business's record has it.
            const bool noPolicy = k == 1 && key->policy.isEmpty();
            // The value and its placeholder change together: a bound NULL carries no type of its
            // own in a select list, so the cast supplies one.
            params << (noPolicy ? QVariant() : keyed[k]);
            selected << (noPolicy ? QStringLiteral("CAST(? AS varchar(10))") : QLatin1String(kKeyColumns[k].placeholder));
            continue;
        } else {
            selected << c.name;
            continue;
        }
        // Reached only by the WIP and iteration columns, whose values were appended above. The
        // other branches have already added their select text and continued.
        selected << QStringLiteral("?");
    }
    return {QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                    .arg(QLatin1String(copy.work), columns.join(QStringLiteral(", ")),
                         selected.join(QStringLiteral(", ")), source) +
                whereWip(copy),
            params};
}

}  // namespace

// Both statements turn on the same question, whether the bound WIP has issued rows in this table.
// If it has none, the EXISTS stops the delete and the insert selects nothing, so the target's rows
// stay. The target iteration is matched and written exactly as given, in one spelling, while the
// source is looked up under two.
QVector<Statement> copyToWork(const IssuedCopy& copy, const QVector<engine::StoreColumn>& workColumns,
                              const QString& boundWip, const QVariantList& boundIterations, const QString& wip,
                              const QString& iteration, const PolicyKey* key) {
    const QString work = QLatin1String(copy.work), issued = QLatin1String(copy.issued);
    const QString bound = QStringLiteral("SELECT 1 FROM ") + issued + whereWip(copy);
    Statement insert = insertAsWip(copy, workColumns, issued, wip, iteration, key);
    insert.params += QVariantList{boundWip} + boundIterations;
    // The delete's values follow its text: the target WIP and iteration, then the three of the
    // EXISTS subquery.
    return {{QStringLiteral("DELETE FROM %1 WHERE wip_no = ? AND %2 = ? AND EXISTS (%3)")
                 .arg(work, QLatin1String(copy.iteration), bound),
             QVariantList{wip, iteration, boundWip} + boundIterations},
            insert};
}

// Only an insert, with no delete before it: rows the target iteration already holds stay beside
// the new ones. Source and target are the same work table, told apart by the iteration alone, and
// the policy key goes over unchanged because no key is passed.
QVector<Statement> copyToIteration(const IssuedCopy& copy, const QVector<engine::StoreColumn>& workColumns,
                                   const QString& wip, const QVariantList& fromIterations, const QString& toIteration) {
    Statement insert = insertAsWip(copy, workColumns, QLatin1String(copy.work), wip, toIteration);
    insert.params += QVariantList{wip} + fromIterations;
    return {insert};
}

// The three functions hold a reference to ctx, so the result must not be used after the
// procedure's context is gone.
StoreAccess storeOf(engine::ProcContext& ctx) {
    return {[&ctx](const QString& sql, const QVariantList& params) { return ctx.store().query(sql, params); },
            [&ctx](const QString& sql, const QVariantList& params) { return ctx.store().exec(sql, params); },
            [&ctx](const QString& table) { return ctx.store().tableColumns(table); }};
}

// key.endorsement counts only when latest is false; otherwise the descending order and LIMIT 1
// pick the highest eff_dt_seq_no. With no matching row the default result comes back, its found
// false, and callers must test that before using the other fields.
BoundTransaction boundTransaction(const StoreQuery& query, const PolicyKey& key, bool latest) {
    QString sql = QStringLiteral("SELECT wip_no, wip_iteration_no, record_type_cd, eff_dt_seq_no FROM tpolkey WHERE "
                                 "policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND renewal_cert_no = ?");
    // An empty renewal certificate is looked up as "000000", since the column is compared for
    // equality and an empty text would not match that spelling.
    QVariantList params{key.office, key.policy, key.certificate,
                        key.renewal.isEmpty() ? QStringLiteral("000000") : key.renewal};
    if (!latest) {
        sql += QStringLiteral(" AND eff_dt_seq_no = ?");
        params << key.endorsement;
    }
    const engine::StoreResult r = query(sql + QStringLiteral(" ORDER BY eff_dt_seq_no DESC LIMIT 1"), params);
    if (r.rows.isEmpty()) return {};
    const QVariantList& v = r.rows[0];
    // A null becomes an empty text and padding is trimmed, so the WIP and iteration can be bound
    // again as they are.
    const auto text = [](const QVariant& x) { return x.isNull() ? QString() : x.toString().trimmed(); };
    return {text(v.value(0)), text(v.value(1)), text(v.value(2)).toUpper(), v.value(3).toLongLong(), true};
}

namespace {

// A renewal is the expiring term's next one: it starts at the expiry and runs a year, less the
// days the product takes off a term, as the general information derives an expiry; it is a
// transaction of its own (endorsement 0), in force from its inception. The product, producers
// and instalment option are the expiring policy's, as copied.
void putNextTerm(const StoreAccess& store, const QString& wip, const QString& iteration) {
    // Reads the expiry from the WIP's own record, so it must run after the copy, while that record
    // still carries the expiring term. The LEFT JOIN keeps the row when the product is not found;
    // the days off are then null and count as 0.
    const engine::StoreResult r = store.query(
        QStringLiteral("SELECT w.expiry_dt, t.term_days_off FROM tpolicyw w LEFT JOIN tproduct t ON t.ref_group_cd = "
                       "w.ref_group_cd AND t.product_cd = w.product_cd WHERE w.wip_no = ? AND w.wip_iteration_no = ?"),
        {wip, iteration});
    if (r.rows.isEmpty()) return;
    const std::optional<QDateTime> expiring = engine::parseStoredDate(r.rows[0].value(0));
    // Without a readable expiry there is nothing to start from, and the copied dates and
    // endorsement number stay as they are.
    if (!expiring || !expiring->isValid()) return;
    const QDateTime start = *expiring;
    // With an expiry of 1 March 2024 and 1 day off, the new term runs from 1 March 2024 to 28
    // February 2025; with 0 days off it ends on 1 March 2025.
    const QDateTime end = start.addYears(1).addDays(-r.rows[0].value(1).toLongLong());
    const QString from = engine::isoText(start), to = engine::isoText(end);
    store.exec(QStringLiteral("UPDATE tpolicyw SET inception_dt = ?, expiry_dt = ?, endors_eff_dt = ?, "
                              "endors_exp_dt = ?, endorsement_no = 0 WHERE wip_no = ? AND wip_iteration_no = ?"),
               {from, to, from, to, wip, iteration});
}

// A transaction issued without its commission split (the record names its producers, no split
// row was kept) comes to work with the split its record gives: the main producer with the whole
// share, a second producer with none, each at the record's commission, so that the shares add up
// as the general information asks.
void putRecordsSplit(const StoreAccess& store, const QString& wip, const QString& iteration) {
    // Only a row with location, section, risk and coverage all 0 counts as the policy's split. One
    // such row is enough to leave the table as it was copied; rows of single locations or
    // coverages do not prevent the insert.
    if (!store.query(QStringLiteral("SELECT 1 FROM tpolcommw WHERE wip_no = ? AND wip_iteration_no = ? AND "
                                    "location_no = 0 AND section_no = 0 AND risk_no = 0 AND coverage_no = 0"),
                     {wip, iteration})
             .rows.isEmpty())
        return;
    // Used twice, with the producer, percentage and type columns put in as text. The closing
    // condition makes the select return no row when the producer is blank or null, so no separate
    // check is needed. A null percentage becomes 0 and a blank type becomes P. The bound values
    // are, in order, role, share, WIP and iteration.
    const QString insert = QStringLiteral(
        "INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
        "renewal_cert_no, endorsement_no, producer_cd, producer_role_cd, comm_pct, comm_type_cd, share_pct, "
        "userid_cd, src_sys_id, comm_level_cd, trans_type_cd) "
        "SELECT wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
        "endorsement_no, TRIM(%1), CAST(? AS varchar(1)), COALESCE(%2, 0), COALESCE(NULLIF(TRIM(%3), ''), 'P'), "
        "CAST(? AS int), userid_cd, 'CL', 'P', "
        "trans_type_cd FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ? AND TRIM(COALESCE(%1, '')) <> ''");
    store.exec(insert.arg(QStringLiteral("producer_cd"), QStringLiteral("prod_comm_pct"),
                          QStringLiteral("prod_comm_type_cd")),
               {QStringLiteral("L"), 100, wip, iteration});
    // The added condition leaves out a second producer that is the main one again. It binds
    // nothing, so the four values keep their places.
    store.exec(insert.arg(QStringLiteral("sub_producer_cd"), QStringLiteral("sub_comm_pct"),
                          QStringLiteral("sub_comm_type_cd")) +
                   QStringLiteral(" AND TRIM(sub_producer_cd) <> TRIM(COALESCE(producer_cd, ''))"),
               {QStringLiteral("F"), 0, wip, iteration});
}

}  // namespace

// The order matters: the copy fills tpolicyw and tpolcommw, the update then sets the transaction
// on the copied record, and the two helpers read the results. A false can come after rows were
// already deleted and inserted, so the caller has to undo the work.
bool putIssuedInWork(const StoreAccess& store, const BoundTransaction& source, const QString& wip,
                     const QString& iteration, const QString& transType, const QString& effectiveDate,
                     const PolicyKey* key) {
    if (!source.found) return false;
    const QVariantList sourceIterations = iterationSpellings(source.iteration);
    for (const IssuedCopy& copy : issuedCopies()) {
        // The status row is in the list for the bind, but here it would replace the WIP's own
        // status with that of the issued transaction.
        if (qstrcmp(copy.work, "tpolstatw") == 0) continue;
        for (const Statement& s : copyToWork(copy, store.columns(QString::fromLatin1(copy.work)), source.wip,
                                             sourceIterations, wip, iteration, key))
            store.exec(s.sql, s.params);
    }
    // Tests the target, not the source: a record that stood in work before the copy also passes,
    // because copyToWork keeps it when the source has none.
    if (store.query(QStringLiteral("SELECT 1 FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ?"), {wip, iteration})
            .rows.isEmpty())
        return false;
    // A new transaction's out-of-sequence mode is its own, never the policy's last one.
    store.exec(QStringLiteral("UPDATE tpolicyw SET trans_type_cd = ?, endors_eff_dt = COALESCE(?, endors_eff_dt), "
                              "osp_mode = NULL WHERE wip_no = ? AND wip_iteration_no = ?"),
               {transType, effectiveDate.isEmpty() ? QVariant() : QVariant(effectiveDate), wip, iteration});
    // Runs after the update on purpose: for a renewal the effective date becomes the start of the
    // next term, replacing the one passed in when the expiry can be read.
    if (transType.trimmed().toUpper() == u"RS") putNextTerm(store, wip, iteration);
    putRecordsSplit(store, wip, iteration);
    return true;
}

// The result always has two values, to fill the two placeholders of an IN (?, ?). "1" and "01"
// both give "1" and "01"; "12" gives "12" twice, as it is already two digits wide. A text that is
// not a number, an empty one included, is returned trimmed, twice.
QVariantList iterationSpellings(const QString& iteration) {
    bool number = false;
    const QString t = iteration.trimmed();
    const qint64 n = t.toLongLong(&number);
    if (!number) return {t, t};
    const QString plain = QString::number(n);
    return {plain, plain.rightJustified(2, u'0')};
}

// Expects the iteration to be the argument right after the WIP. The three values fit a condition
// on the WIP and two iteration spellings, such as the one requireWipLocation uses.
QVariantList wipAndIterations(engine::ProcContext& ctx, int first) {
    return QVariantList{ctx.trimmed(first)} + iterationSpellings(ctx.trimmed(first + 1));
}

// wipKey must be the three values of wipAndIterations, as the location number is bound after them.
// On false the call has already been refused with the given number, so the caller only has to
// stop.
bool requireWipLocation(engine::ProcContext& ctx, const QVariantList& wipKey, qint64 loc, qint32 number) {
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tlocatew WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ?"),
                    wipKey + QVariantList{loc})
             .rows.isEmpty())
        return true;
    refuseCall(ctx, number, QStringLiteral("Location %1 is not a location of the WIP.").arg(loc));
    return false;
}

namespace {

// The delete codes a WIP's key row carries once the user abandoned it.
bool isDeletedStatus(const QString& status) {
    // An exact comparison: the status must come trimmed and in upper case, as wipBindBlocker
    // prepares it.
    return status == u"NX" || status == u"EX" || status == u"RX" || status == u"IX" || status == u"XX";
}

}  // namespace

// The checks run from the key row to the record and the first that fails gives the text, so a
// bound WIP is reported as bound even if its general information is absent. The text names the
// first iteration spelling: for WIP 4711 and "01" it begins "WIP 4711 iteration 1".
QString wipBindBlocker(const StoreQuery& query, const QString& wip, const QVariantList& iterations,
                       const QString& office) {
    const QString which = QStringLiteral("WIP %1 iteration %2").arg(wip, iterations.value(0).toString());
    QString sql = QStringLiteral("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)");
    QVariantList params = QVariantList{wip} + iterations;
    // The office narrows only the key row's lookup. A WIP held under another office is therefore
    // reported as not in work under this one.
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
    // A null status becomes an empty text, which is neither bound nor deleted, so such a WIP goes
    // on to the last check.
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
