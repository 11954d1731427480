// What the premium summary reads and writes: the figures of the transaction and of the whole
// policy (premium, charges, instalment surcharge, commission), the work charges refreshed from
// the office's standard charges, the tax-row check, the instalment option and the rebuild of the
// instalments in work, and the transaction history of the policy. Work forms read the WIP's own
// tables; enquiry forms find the issued WIP through its policy key (tpolkey).

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>
#include <QMap>

namespace koru::procedures {

using engine::Access;
using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

Currency storedMoney(const QVariant& v) {
    if (v.isNull()) return {};
    return Currency::fromWire(v.toString().trimmed()).value_or(Currency());
}

QString moneyWireText(Currency c) { return engine::wireText(c.toWire(), ColumnType::Money); }
QString dateWireText(const QVariant& v) {
    return v.isNull() ? QStringLiteral("NULL") : engine::wireText(v, ColumnType::DateTime);
}

void emitRows(ProcContext& ctx, const QVector<std::pair<const char*, ColumnType>>& columns,
              const QVector<QStringList>& rows) {
    engine::ResultSet rs;
    for (const auto& [name, type] : columns) rs.columns.append({QString::fromLatin1(name), type});
    rs.rows = rows;
    ctx.emitResult(rs);
}

namespace {

constexpr qint32 kWipNotInWork = 20780;
constexpr qint32 kUnknownInstallOption = 20781;
constexpr qint32 kNothingToInstall = 20782;

// One WIP's rows: in work (twrkgrid, tpolchgw ...) or issued (tpolprm, tpolchg ...).
struct WipRef {
    QString wip;
    QString iteration;
    bool issued = false;
    QString letter;  // the transaction's letter: N, R, E, X ...
    qint64 endorsement = 0;
};

// The caller wrote argument i (a shorter caller's form leaves it out).
bool given(const ProcContext& ctx, int i) { return ctx.args().size() > i && !ctx.args()[i].isNull(); }

Currency money(const QVariant& v) { return storedMoney(v); }
QString moneyWire(Currency c) { return moneyWireText(c); }

QString table(const WipRef& w, const char* work, const char* issued) {
    return QLatin1String(w.issued ? issued : work);
}

// The WIP's rows of a table, by its WIP number and either spelling of the iteration.
engine::StoreResult wipRows(ProcContext& ctx, const WipRef& w, const QString& columns, const QString& tableName,
                            const QString& iterColumn, const QString& tail = QString()) {
    return ctx.store().query(QStringLiteral("SELECT %1 FROM %2 WHERE wip_no = ? AND %3 IN (?, ?) %4")
                                 .arg(columns, tableName, iterColumn, tail),
                             QVariantList{w.wip} + iterationSpellings(w.iteration));
}

// The WIP in work of arguments i and i + 1, with the letter of its transaction type.
WipRef workWip(ProcContext& ctx, int i, const QString& mode) {
    WipRef w{ctx.trimmed(i), ctx.trimmed(i + 1), false, mode.left(1).toUpper(), 0};
    const auto key = wipRows(ctx, w, QStringLiteral("endorsement_no, trans_type_cd"), QStringLiteral("tpolkeyw"),
                             QStringLiteral("wip_iteration_no"));
    if (!key.rows.isEmpty()) {
        w.endorsement = key.rows[0][0].toLongLong();
        if (w.letter.isEmpty()) w.letter = key.rows[0][1].toString().left(1).toUpper();
    }
    return w;
}

struct PolicyRef {
    QString office, policy, renewal;
    qint64 certificate = 0;
};

// The issued transactions of a policy in the order they were issued, up to and including
// endorsement `upTo` (-1: all).
QVector<WipRef> issuedWips(ProcContext& ctx, const PolicyRef& p, qint64 upTo) {
    QString sql = QStringLiteral(
        "SELECT wip_no, wip_iteration_no, record_type_cd, eff_dt_seq_no FROM tpolkey "
        "WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ?");
    QVariantList params{p.office, p.policy, p.certificate};
    if (!p.renewal.isEmpty()) {
        sql += QStringLiteral(" AND renewal_cert_no = ?");
        params << p.renewal;
    }
    if (upTo >= 0) {
        sql += QStringLiteral(" AND eff_dt_seq_no <= ?");
        params << upTo;
    }
    sql += QStringLiteral(" ORDER BY renewal_cert_no, eff_dt_seq_no");
    QVector<WipRef> out;
    for (const QVariantList& r : ctx.store().query(sql, params).rows)
        out.append({r[0].toString(), r[1].toString(), true, r[2].toString().trimmed().toUpper(), r[3].toLongLong()});
    return out;
}

// The issued WIP of one transaction of a policy; empty wip when there is none.
WipRef issuedWip(ProcContext& ctx, const PolicyRef& p, qint64 endorsement) {
    for (const WipRef& w : issuedWips(ctx, p, endorsement))
        if (w.endorsement == endorsement) return w;
    return {};
}

// The policy that a WIP in work belongs to (an empty policy number for a new business).
PolicyRef policyOfWip(ProcContext& ctx, const WipRef& w) {
    const auto r = wipRows(ctx, w, QStringLiteral("policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no"),
                           QStringLiteral("tpolkeyw"), QStringLiteral("wip_iteration_no"));
    if (r.rows.isEmpty()) return {};
    return {r.rows[0][0].toString().trimmed(), r.rows[0][1].toString().trimmed(), r.rows[0][3].toString().trimmed(),
            r.rows[0][2].toLongLong()};
}

// An endorsement, a cancellation, a reinstatement and the like charge the difference the
// worksheet worked out (a reinstatement's is the bind's); a new business or a renewal its whole
// premium.
bool chargesDifference(const QString& letter) {
    return !letter.isEmpty() && QStringLiteral("ESKXCJBWPUMLI").contains(letter);
}

struct Premiums {
    bool found = false;
    Currency annualized, transaction;
};

Premiums premiums(ProcContext& ctx, const WipRef& w) {
    const auto r = wipRows(ctx, w, QStringLiteral("premium_amt, endorse_premium_amt"),
                           table(w, "twrkgrid", "tpolprm"), QStringLiteral("wip_iter_no"), QStringLiteral("AND level_cd = 'P'"));
    if (r.rows.isEmpty()) return {};
    Premiums p{true, money(r.rows[0][0]), {}};
    p.transaction = chargesDifference(w.letter) ? money(r.rows[0][1]) : p.annualized;
    return p;
}

struct Charge {
    QString description;
    Currency amount;
    bool hasAmount = false;
};

// The charges of the WIPs by charge type (ordered by type), amounts added up.
QMap<QString, Charge> charges(ProcContext& ctx, const QVector<WipRef>& wips) {
    QMap<QString, Charge> out;
    for (const WipRef& w : wips) {
        const auto r = wipRows(ctx, w, QStringLiteral("charge_type_cd, charge_desc, charge_amt"),
                               table(w, "tpolchgw", "tpolchg"), QStringLiteral("wip_iteration_no"),
                               QStringLiteral("ORDER BY charge_type_cd, location_no, section_no, risk_no, coverage_no"));
        for (const QVariantList& row : r.rows) {
            Charge& c = out[row[0].toString().trimmed()];
            if (c.description.isEmpty()) c.description = row[1].toString().trimmed();
            if (!row[2].isNull()) {
                c.amount += money(row[2]);
                c.hasAmount = true;
            }
        }
    }
    return out;
}

// What the charges add to the premium: every type but "02", which is shown and not billed.
Currency billedCharges(const QMap<QString, Charge>& all) {
    Currency total;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (it.key() != u"02") total += it->amount;
    return total;
}

struct Surcharge {
    bool found = false;
    Currency amount;
};

Surcharge surcharge(ProcContext& ctx, const QVector<WipRef>& wips) {
    Surcharge s;
    for (const WipRef& w : wips) {
        for (const QVariantList& row : wipRows(ctx, w, QStringLiteral("surcharge_amt"), table(w, "tinstallw", "tinstall"),
                                               QStringLiteral("wip_iteration_no"))
                                           .rows) {
            s.found = true;
            s.amount += money(row[0]);
        }
    }
    return s;
}

// The commission percentage of the first main producer at the policy level; the general
// information's own percentage when no commission rows are kept.
Currency commissionPct(ProcContext& ctx, const WipRef& w) {
    const auto r = wipRows(ctx, w, QStringLiteral("comm_pct"), table(w, "tpolcommw", "tpolcomm"),
                           QStringLiteral("wip_iteration_no"),
                           QStringLiteral("AND producer_role_cd = 'L' AND location_no = 0 AND section_no = 0 AND "
                                          "risk_no = 0 AND coverage_no = 0 ORDER BY producer_cd"));
    if (!r.rows.isEmpty()) return money(r.rows[0][0]);
    const auto g = wipRows(ctx, w, QStringLiteral("prod_comm_pct"), table(w, "tpolicyw", "tpolicy"),
                           QStringLiteral("wip_iteration_no"));
    return g.rows.isEmpty() ? Currency() : money(g.rows[0][0]);
}

// One row: 1 annualized, 2 transaction premium, 3 total premium (premium and surcharge: the
// charges are listed beside it, and the screen refreshes them only after reading this row),
// 4 billed charges, 5 surcharge, 6 not used, 7 commission percentage; none without a policy row
// on the worksheet.
void emitTransactionFigures(ProcContext& ctx, const WipRef& w) {
    const QVector<std::pair<const char*, ColumnType>> columns{
        {"annualized_prem", ColumnType::Money}, {"trans_prem", ColumnType::Money}, {"total_prem", ColumnType::Money},
        {"charge_amt", ColumnType::Money},      {"surcharge_amt", ColumnType::Money}, {"filler", ColumnType::Char},
        {"comm_pct", ColumnType::Numeric}};
    QVector<QStringList> rows;
    const Premiums p = w.wip.isEmpty() ? Premiums{} : premiums(ctx, w);
    if (p.found) {
        const Currency chg = billedCharges(charges(ctx, {w}));
        const Currency sur = surcharge(ctx, {w}).amount;
        rows.append({moneyWire(p.annualized), moneyWire(p.transaction), moneyWire(p.transaction + sur),
                     moneyWire(chg), moneyWire(sur), QString(), commissionPct(ctx, w).toShortText()});
    }
    emitRows(ctx, columns, rows);
}

// (WIP, iteration, transaction type) -> the figures of the transaction in work.
void workTransactionFigures(ProcContext& ctx) { emitTransactionFigures(ctx, workWip(ctx, 0, ctx.trimmed(2))); }

// (office, policy, certificate, endorsement, renewal certificate, mode) -> the same of an issued
// transaction.
void issuedTransactionFigures(ProcContext& ctx) {
    const PolicyRef p{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(4), ctx.integer(2).value_or(0)};
    emitTransactionFigures(ctx, issuedWip(ctx, p, ctx.integer(3).value_or(0)));
}

// One row: 1 policy premium (the issued transactions' premiums and the one in work), 2 billed
// charges, 3 surcharge, 4 premium and surcharge, 5 commission amount; none when no transaction
// has figures.
void emitPolicyFigures(ProcContext& ctx, const QVector<WipRef>& wips, const WipRef& commissionOf) {
    Currency premium;
    bool found = false;
    for (const WipRef& w : wips) {
        const Premiums p = premiums(ctx, w);
        found = found || p.found;
        premium += p.transaction;
    }
    QVector<QStringList> rows;
    if (found) {
        const Currency chg = billedCharges(charges(ctx, wips));
        const Currency sur = surcharge(ctx, wips).amount;
        const Currency comm = PercentOf(premium, commissionPct(ctx, commissionOf), 2, Rounding::HalfAwayFromZero);
        rows.append({moneyWire(premium), moneyWire(chg), moneyWire(sur), moneyWire(premium + sur), moneyWire(comm)});
    }
    emitRows(ctx,
             {{"policy_prem", ColumnType::Money},
              {"charge_amt", ColumnType::Money},
              {"surcharge_amt", ColumnType::Money},
              {"total_prem", ColumnType::Money},
              {"comm_amt", ColumnType::Money}},
             rows);
}

// The policy's issued transactions before the WIP in work, and the WIP.
QVector<WipRef> policyWithWip(ProcContext& ctx, const WipRef& w) {
    QVector<WipRef> wips;
    const PolicyRef p = policyOfWip(ctx, w);
    if (!p.policy.isEmpty())
        for (const WipRef& issued : issuedWips(ctx, p, -1))
            if (issued.wip != w.wip) wips.append(issued);
    wips.append(w);
    return wips;
}

// (WIP, iteration, transaction type) -> the figures of the whole policy with the WIP.
void workPolicyFigures(ProcContext& ctx) {
    const WipRef w = workWip(ctx, 0, ctx.trimmed(2));
    emitPolicyFigures(ctx, policyWithWip(ctx, w), w);
}

// (office, policy, certificate, endorsement, renewal certificate) -> the same of the policy as
// issued up to that endorsement.
void issuedPolicyFigures(ProcContext& ctx) {
    const PolicyRef p{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(4), ctx.integer(2).value_or(0)};
    const QVector<WipRef> wips = issuedWips(ctx, p, ctx.integer(3).value_or(0));
    emitPolicyFigures(ctx, wips, wips.isEmpty() ? WipRef{} : wips.last());
}

void emitCharges(ProcContext& ctx, const QMap<QString, Charge>& all) {
    QVector<QStringList> rows;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        rows.append({it->description.isEmpty() ? it.key() : it->description,
                     it->hasAmount ? moneyWire(it->amount) : QStringLiteral("NULL"), it.key()});
    emitRows(ctx, {{"charge_desc", ColumnType::Char}, {"charge_amt", ColumnType::Money}, {"charge_type_cd", ColumnType::Char}},
             rows);
}

// Work form (WIP, iteration, mode, product, office) or enquiry form (policy, endorsement, "QS",
// product, office, certificate) -> the charges of the one transaction: description, amount, type.
void transactionCharges(ProcContext& ctx) {
    if (ctx.trimmed(2).toUpper() == u"QS") {
        const PolicyRef p{ctx.trimmed(4), ctx.trimmed(0), QString(), ctx.integer(5).value_or(0)};
        const WipRef w = issuedWip(ctx, p, ctx.trimmed(1).toLongLong());
        emitCharges(ctx, w.wip.isEmpty() ? QMap<QString, Charge>{} : charges(ctx, {w}));
        return;
    }
    emitCharges(ctx, charges(ctx, {workWip(ctx, 0, ctx.trimmed(2))}));
}

// (WIP, iteration, reference group, product) -> the charges of the whole policy with the WIP.
void workPolicyCharges(ProcContext& ctx) { emitCharges(ctx, charges(ctx, policyWithWip(ctx, workWip(ctx, 0, {})))); }

// (office, policy, certificate, endorsement, renewal certificate, group, product) -> the same as
// issued up to that endorsement.
void issuedPolicyCharges(ProcContext& ctx) {
    const PolicyRef p{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(4), ctx.integer(2).value_or(0)};
    emitCharges(ctx, charges(ctx, issuedWips(ctx, p, ctx.integer(3).value_or(0))));
}

void emitSurcharge(ProcContext& ctx, const Surcharge& s) {
    QVector<QStringList> rows;
    if (s.found) rows.append({QStringLiteral("Installment Surcharge"), moneyWire(s.amount)});
    emitRows(ctx, {{"surcharge_desc", ColumnType::Char}, {"surcharge_amt", ColumnType::Money}}, rows);
}

// Work form (WIP, iteration, mode, product, office) or enquiry form (policy, endorsement, "QS",
// product, office, certificate, renewal certificate) -> the instalment surcharge of the
// transaction; no row while it has no instalments.
void transactionSurcharge(ProcContext& ctx) {
    if (ctx.trimmed(2).toUpper() == u"QS") {
        const PolicyRef p{ctx.trimmed(4), ctx.trimmed(0), ctx.trimmed(6), ctx.integer(5).value_or(0)};
        const WipRef w = issuedWip(ctx, p, ctx.trimmed(1).toLongLong());
        emitSurcharge(ctx, w.wip.isEmpty() ? Surcharge{} : surcharge(ctx, {w}));
        return;
    }
    emitSurcharge(ctx, surcharge(ctx, {workWip(ctx, 0, ctx.trimmed(2))}));
}

// (WIP, iteration, group) -> the surcharge of the whole policy with the WIP.
void workPolicySurcharge(ProcContext& ctx) { emitSurcharge(ctx, surcharge(ctx, policyWithWip(ctx, workWip(ctx, 0, {})))); }

// (office, policy, certificate, endorsement, renewal certificate) -> the same as issued.
void issuedPolicySurcharge(ProcContext& ctx) {
    const PolicyRef p{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(4), ctx.integer(2).value_or(0)};
    emitSurcharge(ctx, surcharge(ctx, issuedWips(ctx, p, ctx.integer(3).value_or(0))));
}

bool requireWipInWork(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kWipNotInWork, QStringLiteral("A WIP number and its iteration are required.")))
        return false;
    if (policyOfWip(ctx, workWip(ctx, 0, {})).office.isEmpty()) {
        refuseCall(ctx, kWipNotInWork,
                   QStringLiteral("WIP %1 iteration %2 is not in work.").arg(ctx.trimmed(0), ctx.trimmed(1)));
        return false;
    }
    return true;
}

// (WIP, iteration, mode, policy, certificate, renewal certificate, endorsement, office,
// sub-office, group, user, source system) -> nothing; the office's standard charges written as
// the WIP's policy-level charges, worked out on its transaction premium. A charge type the WIP
// already holds from another screen stays as that screen wrote it, its amount worked out again
// when it is a percentage (a mid-term WIP's lines come from the issued policy with the amounts of
// that transaction); a policy whose tax row has an exemption the charge names is not charged.
void refreshWorkCharges(ProcContext& ctx) {
    if (!requireWipInWork(ctx)) return;
    const WipRef w = workWip(ctx, 0, ctx.trimmed(2));
    const QVariantList key = QVariantList{w.wip} + iterationSpellings(w.iteration);
    const auto tax = wipRows(ctx, w, QStringLiteral("exempt_cd"), QStringLiteral("tpolchgw"),
                             QStringLiteral("wip_iteration_no"), QStringLiteral("AND charge_type_cd = '10'"));
    const QString exemption = tax.rows.isEmpty() ? QString() : tax.rows[0][0].toString().trimmed();
    const auto standard = ctx.store().query(
        QStringLiteral("SELECT charge_type_cd, charge_desc, charge_pct, charge_amt, exempt_mask_txt, "
                       "policy_iss_off_sub_cd FROM tstdchg WHERE ref_group_cd = ? AND policy_iss_off_cd = ? "
                       "AND (policy_iss_off_sub_cd = ? OR TRIM(policy_iss_off_sub_cd) = '') "
                       "ORDER BY charge_type_cd, policy_iss_off_sub_cd DESC"),
        {ctx.trimmed(9), ctx.trimmed(7), ctx.trimmed(8)});
    const Currency base = premiums(ctx, w).transaction;
    ctx.store().exec(QStringLiteral("DELETE FROM tpolchgw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND origin_cd = 'S'"),
                     key);
    QStringList done;
    for (const QVariantList& s : standard.rows) {
        const QString type = s[0].toString().trimmed();
        if (done.contains(type)) continue;  // the sub-office's own charge before the office's
        done << type;
        const QStringList mask = s[4].toString().split(u';', Qt::SkipEmptyParts);
        if (!exemption.isEmpty() && mask.contains(exemption)) continue;
        const auto held = ctx.store().query(
            QStringLiteral("SELECT 1 FROM tpolchgw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND charge_type_cd = ?"),
            key + QVariantList{type});
        if (!held.rows.isEmpty()) continue;
        const Currency amount =
            s[3].isNull() ? PercentOf(base, money(s[2]), 2, Rounding::HalfAwayFromZero) : money(s[3]);
        ctx.store().exec(
            QStringLiteral("INSERT INTO tpolchgw (wip_no, wip_iteration_no, policy_no, certificate_no, renewal_cert_no, "
                           "endorsement_no, location_no, section_no, risk_no, coverage_no, charge_type_cd, charge_amt, "
                           "userid_cd, policy_iss_off_cd, ref_group_cd, charge_desc, trans_type_cd, src_sys_id, origin_cd) "
                           "VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, 'S')"),
            {w.wip, w.iteration, ctx.trimmed(3), ctx.integer(4).value_or(0), ctx.trimmed(5), ctx.integer(6).value_or(0),
             type, amount.toWire(), ctx.trimmed(10), ctx.trimmed(7), ctx.trimmed(9), s[1].toString().trimmed(),
             ctx.trimmed(2), ctx.trimmed(11)});
    }
    // A percentage charge follows the premium of its level in this transaction, as the tax screen
    // and the fee recalculation work it out.
    const auto held = wipRows(ctx, w, QStringLiteral("location_no, section_no, risk_no, coverage_no, charge_type_cd, charge_pct"),
                              QStringLiteral("tpolchgw"), QStringLiteral("wip_iteration_no"),
                              QStringLiteral("AND charge_pct IS NOT NULL"));
    const QString rework = QStringLiteral(
        "UPDATE tpolchgw SET charge_amt = ? WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND location_no = ? AND "
        "section_no = ? AND risk_no = ? AND coverage_no = ? AND charge_type_cd = ?");
    for (const QVariantList& c : held.rows) {
        const Currency of = levelPremium(ctx, w.wip, w.iteration, c[0].toLongLong(), c[1].toLongLong(),
                                         c[2].toLongLong(), c[3].toLongLong())
                                .value_or(Currency());
        ctx.store().exec(rework, QVariantList{PercentOf(of, money(c[5]), 2, Rounding::HalfAwayFromZero).toWire()} + key +
                                     QVariantList{c[0], c[1], c[2], c[3], c[4]});
    }
}

// The tax screen's lines of a WIP (issued or in work), by type: 1 exemption flags, 2 tax type,
// 3 description, 4 percentage.
void emitTaxLines(ProcContext& ctx, const WipRef& w) {
    QVector<QStringList> rows;
    if (!w.wip.isEmpty())
        for (const QVariantList& r : wipRows(ctx, w, QStringLiteral("exempt_flags_txt, charge_type_cd, charge_desc, charge_pct"),
                                             table(w, "tpolchgw", "tpolchg"), QStringLiteral("wip_iteration_no"),
                                             QStringLiteral("AND origin_cd = 'T' ORDER BY charge_type_cd"))
                                         .rows)
            rows.append({r[0].isNull() ? QStringLiteral("000") : r[0].toString(), r[1].toString(),
                         r[2].isNull() ? QString() : r[2].toString(),
                         r[3].isNull() ? QStringLiteral("0") : money(r[3]).toText(4)});
    emitRows(ctx,
             {{"exempt_flags_txt", ColumnType::Char},
              {"charge_type_cd", ColumnType::Char},
              {"charge_desc", ColumnType::Char},
              {"charge_pct", ColumnType::Numeric}},
             rows);
}

// (policy, certificate, renewal certificate, endorsement, office, WIP, iteration) -> the tax rows
// of the WIP (issued: of the policy's transaction), its tax row and the lines the tax screen kept:
// type, exemption flag, code and text, amount, office, change code. With the source system as an
// eighth value: the tax screen's lines.
void taxExemption(ProcContext& ctx) {
    WipRef w{ctx.trimmed(5), ctx.trimmed(6), false, {}, 0};
    if (w.wip.isEmpty())
        w = issuedWip(ctx, {ctx.trimmed(4), ctx.trimmed(0), ctx.trimmed(2), ctx.integer(1).value_or(0)},
                      ctx.integer(3).value_or(0));
    if (given(ctx, 7)) {
        emitTaxLines(ctx, w);
        return;
    }
    QVector<QStringList> rows;
    if (!w.wip.isEmpty()) {
        const auto r = wipRows(ctx, w,
                               QStringLiteral("charge_type_cd, exempt_fg, exempt_cd, exempt_desc, charge_amt, "
                                              "policy_iss_off_cd, change_cd, src_sys_id"),
                               table(w, "tpolchgw", "tpolchg"), QStringLiteral("wip_iteration_no"),
                               QStringLiteral("AND (charge_type_cd = '10' OR origin_cd = 'T') ORDER BY charge_type_cd"));
        for (const QVariantList& v : r.rows) {
            QStringList row;
            for (int i = 0; i < 8; ++i)
                row << (i == 4 ? (v[i].isNull() ? QStringLiteral("NULL") : moneyWire(money(v[i])))
                               : v[i].isNull() ? QStringLiteral("NULL") : v[i].toString());
            if (!given(ctx, 7)) row.removeLast();
            rows.append(row);
        }
    }
    QVector<std::pair<const char*, ColumnType>> columns{
        {"charge_type_cd", ColumnType::Char}, {"exempt_fg", ColumnType::Char},  {"exempt_cd", ColumnType::Char},
        {"exempt_desc", ColumnType::Char},    {"charge_amt", ColumnType::Money}, {"policy_iss_off_cd", ColumnType::Char},
        {"change_cd", ColumnType::Char}};
    if (given(ctx, 7)) columns.append({"src_sys_id", ColumnType::Char});
    emitRows(ctx, columns, rows);
}

// (policy, certificate, renewal certificate, endorsement, office) -> how the policy came to be:
// the letter of its first transaction (N new business, R renewal); none for an unknown policy.
void applicationMode(ProcContext& ctx) {
    const PolicyRef p{ctx.trimmed(4), ctx.trimmed(0), ctx.trimmed(2), ctx.integer(1).value_or(0)};
    const QVector<WipRef> wips = issuedWips(ctx, p, -1);
    QVector<QStringList> rows;
    if (!wips.isEmpty()) rows.append({wips.first().letter});
    emitRows(ctx, {{"appl_mode_cd", ColumnType::Char}}, rows);
}

// (WIP, iteration) -> the instalment option chosen on the general information.
void installOption(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT installment_opt_cd FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                     QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
}

// (WIP, iteration, office, instalment option, source system, user) -> nothing; the WIP's
// instalments laid out anew: the premium with its billed charges in equal parts (the last takes
// the cents left over), one every 12 / n months from the inception date.
void rebuildInstalments(ProcContext& ctx) {
    if (!requireWipInWork(ctx)) return;
    const QString option = ctx.trimmed(3).toUpper();
    static const QMap<QString, int> parts{{"A", 1}, {"S", 2}, {"H", 2}, {"T", 3}, {"Q", 4},
                                          {"5", 5}, {"6", 6}, {"M", 12}};
    if (!parts.contains(option)) {
        refuseCall(ctx, kUnknownInstallOption, QStringLiteral("Instalment option '%1' is not known.").arg(option));
        return;
    }
    const WipRef w = workWip(ctx, 0, {});
    const Premiums p = premiums(ctx, w);
    const Currency total = p.transaction + billedCharges(charges(ctx, {w}));
    if (!p.found || total <= Currency()) {
        refuseCall(ctx, kNothingToInstall,
                   QStringLiteral("WIP %1 has no premium to lay out in instalments.").arg(w.wip));
        return;
    }
    const auto g = wipRows(ctx, w, QStringLiteral("inception_dt"), QStringLiteral("tpolicyw"),
                           QStringLiteral("wip_iteration_no"));
    const std::optional<QDateTime> inception =
        g.rows.isEmpty() ? std::nullopt : engine::parseStoredDate(g.rows[0][0]);
    const int n = parts.value(option);
    const Currency each = (total / n).round(2, Rounding::HalfAwayFromZero);
    const Currency pct = (Currency::fromWhole(100) / n).round(4, Rounding::HalfAwayFromZero);
    ctx.store().exec(QStringLiteral("DELETE FROM tinstallw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                     QVariantList{w.wip} + iterationSpellings(w.iteration));
    Currency laid;
    for (int i = 1; i <= n; ++i) {
        const Currency amount = i == n ? total - laid : each;
        laid += amount;
        ctx.store().exec(
            QStringLiteral("INSERT INTO tinstallw (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, install_opt_cd, "
                           "install_dt, install_pct, install_amt, surcharge_amt, src_sys_id, userid_cd) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"),
            {w.wip, w.iteration, i, ctx.trimmed(2), option,
             inception ? QVariant(engine::isoText(inception->addMonths((i - 1) * 12 / n))) : QVariant(),
             pct.toWire(), amount.toWire(), ctx.trimmed(4), ctx.trimmed(5)});
    }
}

// (WIP, iteration, policy, certificate, renewal certificate, endorsement, office) -> the issued
// transactions of the policy, in order: effective and expiry dates, endorsement number, letter,
// accounting period, out-of-sequence marker. The WIP in work is not among them; in enquiry (no
// WIP) only those up to the endorsement.
void transactionHistory(ProcContext& ctx) {
    const bool enquiry = ctx.trimmed(0).isEmpty();
    const PolicyRef p{ctx.trimmed(6), ctx.trimmed(2), ctx.trimmed(4), ctx.integer(3).value_or(0)};
    QVector<QStringList> rows;
    if (!p.policy.isEmpty()) {
        for (const WipRef& w : issuedWips(ctx, p, enquiry ? ctx.integer(5).value_or(0) : -1)) {
            if (w.wip == ctx.trimmed(0)) continue;
            const auto g = wipRows(ctx, w, QStringLiteral("inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt"),
                                   QStringLiteral("tpolicy"), QStringLiteral("wip_iteration_no"));
            const QVariantList d = g.rows.isEmpty() ? QVariantList{{}, {}, {}, {}} : g.rows[0];
            const bool whole = w.letter == u"N" || w.letter == u"R";
            const QVariant eff = whole || d[2].isNull() ? d[0] : d[2];
            const QVariant exp = whole || d[3].isNull() ? d[1] : d[3];
            const auto h = ctx.store().query(
                QStringLiteral("SELECT acct_period_txt, osp_marker_cd FROM tpolhist WHERE policy_iss_off_cd = ? AND "
                               "policy_no = ? AND certificate_no = ? AND eff_dt_seq_no = ?"),
                {p.office, p.policy, p.certificate, w.endorsement});
            const QString period = h.rows.isEmpty() ? QString() : h.rows[0][0].toString();
            const QString marker = h.rows.isEmpty() ? QString() : h.rows[0][1].toString();
            rows.append({dateWireText(eff), dateWireText(exp), QString::number(w.endorsement), w.letter,
                         period.isEmpty() ? QStringLiteral("NULL") : period,
                         marker.isEmpty() ? QStringLiteral("NULL") : marker});
        }
    }
    emitRows(ctx,
             {{"eff_dt", ColumnType::DateTime},
              {"exp_dt", ColumnType::DateTime},
              {"endorsement_no", ColumnType::Int},
              {"trans_cd", ColumnType::Char},
              {"acct_period", ColumnType::Char},
              {"osp_marker_cd", ColumnType::Char}},
             rows);
}

void emitChanges(ProcContext& ctx, const WipRef& w) {
    QVector<QStringList> rows;
    if (!w.wip.isEmpty())
        for (const QVariantList& r : wipRows(ctx, w, QStringLiteral("change_desc, change_cd"), table(w, "tendchgw", "tendchg"),
                                             QStringLiteral("wip_iteration_no"), QStringLiteral("ORDER BY change_seq_no"))
                                         .rows)
            rows.append({r[0].toString(), r[1].toString()});
    emitRows(ctx, {{"change_desc", ColumnType::Char}, {"change_cd", ColumnType::Char}}, rows);
}

// (WIP, iteration, group, language) -> the changes of the endorsement in work, in order.
void workChanges(ProcContext& ctx) { emitChanges(ctx, {ctx.trimmed(0), ctx.trimmed(1), false, {}, 0}); }

// (office, policy, certificate, renewal certificate, endorsement, group, language) -> the same
// of an issued endorsement.
void issuedChanges(ProcContext& ctx) {
    emitChanges(ctx, issuedWip(ctx, {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3), ctx.integer(2).value_or(0)},
                               ctx.integer(4).value_or(0)));
}

// (number, iteration, group, mode, "X", office, language[, endorsement]) -> the reason of a
// cancellation: 1 mode, 2 reason text, 3 not used, 4 reason code. Mode "QS": the number is the
// policy's and the endorsement names the cancellation (the policy's last one without it);
// otherwise the number is the WIP in work's. With a blank fifth value (the reason and type screen)
// the WIP in work's choice: 1 type code, 2 type description, 3 reason code.
void cancelReason(ProcContext& ctx) {
    WipRef w{ctx.trimmed(0), ctx.trimmed(1), false, {}, 0};
    if (ctx.trimmed(4).isEmpty() && ctx.trimmed(3).toUpper() != u"QS") {
        QVector<QStringList> rows;
        for (const QVariantList& r : wipRows(ctx, w, QStringLiteral("cancel_type_cd, cancel_type_desc, cancel_reason_cd"),
                                             QStringLiteral("tcancrsnw"), QStringLiteral("wip_iteration_no"))
                                         .rows)
            rows.append({r[0].toString(), r[1].toString(), r[2].toString()});
        emitRows(ctx,
                 {{"cancel_type_cd", ColumnType::Char},
                  {"cancel_type_desc", ColumnType::Char},
                  {"cancel_reason_cd", ColumnType::Char}},
                 rows);
        return;
    }
    if (ctx.trimmed(3).toUpper() == u"QS") {
        w = {};
        for (const WipRef& issued : issuedWips(ctx, {ctx.trimmed(5), ctx.trimmed(0), {}, 0}, -1))
            if (issued.letter == u"X" && (!given(ctx, 7) || issued.endorsement == ctx.integer(7).value_or(-1))) w = issued;
    }
    QVector<QStringList> rows;
    if (!w.wip.isEmpty())
        for (const QVariantList& r : wipRows(ctx, w, QStringLiteral("cancel_reason_cd, cancel_reason_desc"),
                                             table(w, "tcancrsnw", "tcancrsn"), QStringLiteral("wip_iteration_no"))
                                         .rows)
            rows.append({ctx.trimmed(3), r[1].toString(), QString(), r[0].toString()});
    emitRows(ctx,
             {{"mode", ColumnType::Char},
              {"cancel_reason_desc", ColumnType::Char},
              {"filler", ColumnType::Char},
              {"cancel_reason_cd", ColumnType::Char}},
             rows);
}

}  // namespace

namespace {
// A WIP in work with the letter of its transaction type.
WipRef workWipOf(ProcContext& ctx, const QString& wip, const QString& iteration) {
    WipRef w{wip, iteration, false, {}, 0};
    const auto key = wipRows(ctx, w, QStringLiteral("trans_type_cd"), QStringLiteral("tpolkeyw"),
                             QStringLiteral("wip_iteration_no"));
    if (!key.rows.isEmpty()) w.letter = key.rows[0][0].toString().left(1).toUpper();
    return w;
}
}  // namespace

std::optional<Currency> levelPremium(ProcContext& ctx, const QString& wip, const QString& iteration, qint64 location,
                                     qint64 section, qint64 risk, qint64 coverage) {
    const WipRef w = workWipOf(ctx, wip, iteration);
    const auto r = ctx.store().query(
        QStringLiteral("SELECT premium_amt, endorse_premium_amt FROM twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?) "
                       "AND loc_no = ? AND sect_no = ? AND risk_no = ? AND cov_no = ?"),
        QVariantList{wip} + iterationSpellings(iteration) + QVariantList{location, section, risk, coverage});
    if (r.rows.isEmpty()) return std::nullopt;
    return chargesDifference(w.letter) ? money(r.rows[0][1]) : money(r.rows[0][0]);
}

std::optional<Currency> installablePremium(ProcContext& ctx, const QString& wip, const QString& iteration) {
    const WipRef w = workWipOf(ctx, wip, iteration);
    const Premiums p = premiums(ctx, w);
    if (!p.found) return std::nullopt;
    return p.transaction + billedCharges(charges(ctx, {w}));
}

// (reference group, product, product date, country, inception date) -> the standard charges of
// the login's own office in the reference group: reference group, office, sub-office,
// description, charge type, percentage. The office's charges do not differ by product, date or
// country, so those only name the policy asking.
void standardChargesOfOffice(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT ref_group_cd, policy_iss_off_cd, policy_iss_off_sub_cd, charge_desc, "
                                    "charge_type_cd, charge_pct FROM tstdchg WHERE ref_group_cd = ? AND "
                                    "policy_iss_off_cd = ? ORDER BY charge_type_cd, policy_iss_off_sub_cd"),
                     {ctx.trimmed(0), ctx.caller().office.trimmed()});
}

void registerPremiumProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_ir_load_charges", standardChargesOfOffice,
                  {"@ref_group_cd", {"@product_cd", Arg::Text, ""}, {"@prod_eff_dt", Arg::Text, ""},
                   {"@country_cd", Arg::Text, ""}, {"@incept_dt", Arg::Text, ""}},
                  Access::ReadsOnly);
    const engine::Signature workFigures{"@wip_no", "@wip_iteration_no", {"@trans_type", Arg::Text, ""}};
    const engine::Signature issuedFigures{"@policy_iss_off_cd", "@policy_no",
                                          {"@certificate_no", Arg::Integer, 0}, {"@endorsement_no", Arg::Integer, 0},
                                          {"@renewal_cert_no", Arg::Text, ""}, {"@trans_type", Arg::Text, ""}};
    for (const char* name : {"CL_CHN_TWRKGRD_SELAMTS", "cl_cr_twrkgrd_selamts"})
        catalogue.add(name, workTransactionFigures, workFigures, Access::ReadsOnly);
    for (const char* name : {"CL_CHN_ENQ_CALC_PREM_SUMMARY", "cl_cr_enq_calc_prem_summary"})
        catalogue.add(name, issuedTransactionFigures, issuedFigures, Access::ReadsOnly);
    catalogue.add("CL_CHN_CALC_POL_SUMMARY", workPolicyFigures, workFigures, Access::ReadsOnly);
    catalogue.add("CL_CHN_ENQ_CALC_POL_SUMMARY", issuedPolicyFigures, issuedFigures, Access::ReadsOnly);
    catalogue.add("cl_cr_prem_chg_desc_fetch", transactionCharges,
                  {"@number", "@number2", {"@trans_type", Arg::Text, ""}, {"@product_cd", Arg::Text, ""},
                   {"@policy_iss_off_cd", Arg::Text, ""}, {"@certificate_no", Arg::Integer, 0}},
                  Access::ReadsOnly);
    catalogue.add("CL_CR_pol_chg_prs", workPolicyCharges,
                  {"@wip_no", "@wip_iteration_no", {"@ref_group_cd", Arg::Text, ""}, {"@product_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("CL_CR_pol_chg_enq_prs", issuedPolicyCharges,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer, 0},
                   {"@endorsement_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@ref_group_cd", Arg::Text, ""}, {"@product_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_inst_sur_desc_fetch", transactionSurcharge,
                  {"@number", "@number2", {"@trans_type", Arg::Text, ""}, {"@product_cd", Arg::Text, ""},
                   {"@policy_iss_off_cd", Arg::Text, ""}, {"@certificate_no", Arg::Integer, 0},
                   {"@renewal_cert_no", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("CL_CR_instsur_polsum_prs", workPolicySurcharge,
                  {"@wip_no", "@wip_iteration_no", {"@ref_group_cd", Arg::Text, ""}}, Access::ReadsOnly);
    catalogue.add("CL_CR_instsur_polsum_enq_prs", issuedPolicySurcharge,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer, 0},
                   {"@endorsement_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("CL_CHN_TPOLCHGW_UPD", refreshWorkCharges,
                  {"@wip_no", "@wip_iteration_no", {"@trans_type", Arg::Text, ""}, {"@policy_no", Arg::Text, ""},
                   {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@endorsement_no", Arg::Integer, 0}, {"@policy_iss_off_cd", Arg::Text, ""},
                   {"@policy_iss_off_sub_cd", Arg::Text, ""}, {"@ref_group_cd", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""}, {"@src_sys_id", Arg::Text, ""}});
    catalogue.add("CL_CHN_GET_TPOLCHG_TAX_EXEMP", taxExemption,
                  {{"@policy_no", Arg::Text, ""}, {"@certificate_no", Arg::Integer, 0},
                   {"@renewal_cert_no", Arg::Text, ""}, {"@endorsement_no", Arg::Integer, 0},
                   {"@policy_iss_off_cd", Arg::Text, ""}, {"@wip_no", Arg::Text, ""},
                   {"@wip_iteration_no", Arg::Text, ""}, {"@src_sys_id", Arg::Text, nullptr}},
                  Access::ReadsOnly);
    catalogue.add("CL_CHN_SELECT_APPLMODE", applicationMode,
                  {"@policy_no", {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@endorsement_no", Arg::Integer, 0}, {"@policy_iss_off_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("CL_CHN_SELECT_INSTALL_OPTION", installOption, {"@wip_no", "@wip_iteration_no"}, Access::ReadsOnly);
    catalogue.add("CL_CHN_REBUILD_INSTALLMENTW", rebuildInstalments,
                  {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""},
                   {"@install_opt_cd", Arg::Text, ""}, {"@src_sys_id", Arg::Text, ""}, {"@userid_cd", Arg::Text, ""}});
    catalogue.add("CL_CR_get_trans_history", transactionHistory,
                  {{"@wip_no", Arg::Text, ""}, {"@wip_iteration_no", Arg::Text, ""}, {"@policy_no", Arg::Text, ""},
                   {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@endorsement_no", Arg::Integer, 0}, {"@policy_iss_off_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_tendchgw_prs", workChanges,
                  {"@wip_no", "@wip_iteration_no", {"@ref_group_cd", Arg::Text, ""}, {"@language_id", Arg::Integer, 1}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_tendchgw_enquiry", issuedChanges,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer, 0},
                   {"@renewal_cert_no", Arg::Text, ""}, {"@endorsement_no", Arg::Integer, 0},
                   {"@ref_group_cd", Arg::Text, ""}, {"@language_id", Arg::Integer, 1}},
                  Access::ReadsOnly);
    // The policy list's reason column calls it by its second name.
    for (const char* name : {"cl_cr_select_cancel_reason", "cl_chn_select_cancel_reason"})
        catalogue.add(name, cancelReason,
                      {"@number", {"@wip_iteration_no", Arg::Text, ""}, {"@ref_group_cd", Arg::Text, ""},
                       {"@trans_type", Arg::Text, ""}, {"@cancel_type", Arg::Text, ""},
                       {"@policy_iss_off_cd", Arg::Text, ""}, {"@language_id", Arg::Integer, 1},
                       {"@endorsement_no", Arg::Integer, nullptr}},
                      Access::ReadsOnly);
}

}  // namespace koru::procedures
