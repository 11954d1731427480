// The instalment plan of the instalment detail screen: the plan of a WIP in work (each
// instalment's due date, the end of its period, its premium and taxes with their shares), the
// charge mode of its taxes, charges and fees (D spread over the instalments, U paid with the
// first), the plan of an issued transaction, and the shares of the expiring policy's plan that a
// renewal starts from.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

namespace koru::procedures {

using engine::Access;
using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr qint32 kPlanWipNotInWork = 20980;
constexpr qint32 kUnknownChargeMode = 20981;
constexpr qint32 kNoDueDate = 20982;
constexpr qint32 kBadPlanAmount = 20983;

const Currency kOne = Currency::fromWhole(1);

QString moneyOrNull(const QVariant& v) { return v.isNull() ? QStringLiteral("NULL") : moneyWireText(storedMoney(v)); }
QString fractionText(Currency c) { return c.toText(4); }

const char* const kPlanColumns = "install_no, install_dt, install_pct, install_amt, tax_amt";

// Plan rows as the screen reads them: number, due date, percentage, premium, taxes.
void emitPlan(ProcContext& ctx, const engine::StoreResult& r) {
    QVector<QStringList> rows;
    for (const QVariantList& v : r.rows)
        rows.append({v[0].toString(), dateWireText(v[1]), v[2].isNull() ? QStringLiteral("NULL") : fractionText(storedMoney(v[2])),
                     moneyOrNull(v[3]), moneyOrNull(v[4])});
    emitRows(ctx,
             {{"install_no", ColumnType::Int},
              {"install_dt", ColumnType::DateTime},
              {"install_pct", ColumnType::Numeric},
              {"install_amt", ColumnType::Money},
              {"tax_amt", ColumnType::Money}},
             rows);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, mode) -> the charge mode
// the plan was saved with; no row before its first save. Enquiry ("QS") reads the issued WIP.
void chargeMode(ProcContext& ctx) {
    const bool enquiry = ctx.trimmed(6).toUpper() == u"QS";
    const auto r = ctx.store().query(
        QStringLiteral("SELECT inst_charge_mode_cd FROM %1 WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND "
                       "inst_charge_mode_cd IS NOT NULL")
            .arg(enquiry ? QStringLiteral("tpolicy") : QStringLiteral("tpolicyw")),
        QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
    QVector<QStringList> rows;
    if (!r.rows.isEmpty()) rows.append({r.rows[0][0].toString().trimmed()});
    emitRows(ctx, {{"inst_charge_mode_cd", ColumnType::Char}}, rows);
}

// (office, WIP, iteration, policy, renewal certificate) -> the WIP's plan, in order.
void workPlan(ProcContext& ctx) {
    emitPlan(ctx, ctx.store().query(QStringLiteral("SELECT %1 FROM tinstallw WHERE wip_no = ? AND wip_iteration_no IN "
                                                   "(?, ?) ORDER BY install_no")
                                        .arg(QLatin1String(kPlanColumns)),
                                    QVariantList{ctx.trimmed(1)} + iterationSpellings(ctx.trimmed(2))));
}

// (office, policy, certificate, renewal certificate, endorsement) -> the plan of that issued
// transaction, in order.
void issuedPlan(ProcContext& ctx) {
    QString sql = QStringLiteral("SELECT %1 FROM tinstall WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                 "certificate_no = ? AND endorsement_no = ?")
                      .arg(QLatin1String(kPlanColumns));
    QVariantList params{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.integer(4).value_or(0)};
    if (!ctx.trimmed(3).isEmpty()) {
        sql += QStringLiteral(" AND renewal_cert_no = ?");
        params << ctx.trimmed(3);
    }
    emitPlan(ctx, ctx.store().query(sql + QStringLiteral(" ORDER BY install_no"), params));
}

// (office, policy, certificate) -> the shares of the expiring policy's plan (its latest issued
// transaction that has one): number, premium fraction, tax fraction. A plan saved without a
// tax share spreads its taxes as its premium.
void renewalShares(ProcContext& ctx) {
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0)};
    const auto latest = ctx.store().query(
        QStringLiteral("SELECT wip_no, wip_iteration_no FROM tinstall WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                       "certificate_no = ? ORDER BY renewal_cert_no DESC, endorsement_no DESC, wip_iteration_no DESC"),
        key);
    QVector<QStringList> rows;
    if (!latest.rows.isEmpty()) {
        const auto r = ctx.store().query(QStringLiteral("SELECT install_no, install_pct, tax_fraction FROM tinstall WHERE "
                                                        "wip_no = ? AND wip_iteration_no = ? ORDER BY install_no"),
                                         {latest.rows[0][0], latest.rows[0][1]});
        for (const QVariantList& v : r.rows) {
            const Currency premium = storedMoney(v[1]) / 100;
            rows.append({v[0].toString(), fractionText(premium), fractionText(v[2].isNull() ? premium : storedMoney(v[2]))});
        }
    }
    emitRows(ctx,
             {{"install_no", ColumnType::Int}, {"prem_fraction", ColumnType::Numeric}, {"tax_fraction", ColumnType::Numeric}},
             rows);
}

bool inWork(ProcContext& ctx, int wipArg) { return requireWipInWork(ctx, wipArg, wipArg + 1, kPlanWipNotInWork); }

// (office, WIP, iteration, "D" or "U") -> nothing; the charge mode of the WIP's plan.
void setChargeMode(ProcContext& ctx) {
    if (!inWork(ctx, 1)) return;
    const QString mode = ctx.trimmed(3).toUpper();
    if (mode != u"D" && mode != u"U") {
        refuseCall(ctx, kUnknownChargeMode, QStringLiteral("Charge mode '%1' is not known: D or U.").arg(mode));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET inst_charge_mode_cd = ? WHERE wip_no = ? AND wip_iteration_no IN "
                                    "(?, ?)"),
                     QVariantList{mode, ctx.trimmed(1)} + iterationSpellings(ctx.trimmed(2)));
}

// (office, WIP, iteration, endorsement) -> nothing; the WIP's plan removed.
void deletePlan(ProcContext& ctx) {
    if (!inWork(ctx, 1)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tinstallw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                     QVariantList{ctx.trimmed(1)} + iterationSpellings(ctx.trimmed(2)));
}

// (WIP, iteration, office, policy, certificate, renewal certificate, due date, next due date,
// premium, taxes, premium fraction, tax fraction, source system, user) -> nothing; one more
// instalment of the WIP's plan, numbered after the last.
void insertInstalment(ProcContext& ctx) {
    if (!inWork(ctx, 0)) return;
    const QString due = ctx.date(6);
    if (due.isEmpty()) {
        refuseCall(ctx, kNoDueDate, QStringLiteral("The instalment has no due date."));
        return;
    }
    Currency premium, tax, premiumShare, taxShare;
    if (!decimalArg(ctx, 8, QStringLiteral("premium amount"), Currency(), kLargestAmount, &premium, kBadPlanAmount) ||
        !decimalArg(ctx, 9, QStringLiteral("tax amount"), Currency(), kLargestAmount, &tax, kBadPlanAmount) ||
        !decimalArg(ctx, 10, QStringLiteral("premium fraction"), Currency(), kOne, &premiumShare, kBadPlanAmount) ||
        !decimalArg(ctx, 11, QStringLiteral("tax fraction"), Currency(), kOne, &taxShare, kBadPlanAmount))
        return;
    const QVariantList key = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1));
    const auto last = ctx.store().query(
        QStringLiteral("SELECT MAX(install_no) FROM tinstallw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"), key);
    const qint64 number = last.rows.isEmpty() || last.rows[0][0].isNull() ? 1 : last.rows[0][0].toLongLong() + 1;
    const QString next = ctx.date(7);
    ctx.store().exec(
        QStringLiteral("INSERT INTO tinstallw (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, install_dt, "
                       "install_end_dt, install_pct, install_amt, tax_amt, tax_fraction, src_sys_id, userid_cd) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {ctx.trimmed(0), ctx.trimmed(1), number, ctx.trimmed(2), due, next.isEmpty() ? QVariant() : QVariant(next),
         (premiumShare * 100).toWire(), premium.toWire(), tax.toWire(), taxShare.toWire(), ctx.trimmed(12),
         ctx.trimmed(13)});
}

}  // namespace

void registerInstalmentPlanProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_cr_get_inst_charge_mode", chargeMode,
                  {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""}, {"@policy_no", Arg::Text, ""},
                   {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@trans_type", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_pol_install_prs", workPlan,
                  {"@policy_iss_off_cd", "@wip_no", "@wip_iteration_no", {"@policy_no", Arg::Text, ""},
                   {"@renewal_cert_no", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_enquiry_pol_install", issuedPlan,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer, 0},
                   {"@renewal_cert_no", Arg::Text, ""}, {"@endorsement_no", Arg::Integer, 0}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_pol_install_renew", renewalShares,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer, 0}}, Access::ReadsOnly);
    catalogue.add("cl_cr_inst_charge_mode_pru", setChargeMode,
                  {"@policy_iss_off_cd", "@wip_no", "@wip_iteration_no", "@charge_mode_cd"});
    catalogue.add("cl_cr_pol_install_prd", deletePlan,
                  {"@policy_iss_off_cd", "@wip_no", "@wip_iteration_no", {"@endorsement_no", Arg::Integer, 0}});
    catalogue.add("cl_cr_pol_install_pri", insertInstalment,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer},
                   "@renewal_cert_no", {"@install_dt", Arg::Date},
                   {"@next_install_dt", Arg::Date, nullptr}, {"@install_amt", Arg::Number, 0},
                   {"@tax_amt", Arg::Number, 0}, {"@prem_fraction", Arg::Number, 0}, {"@tax_fraction", Arg::Number, 0},
                   {"@src_sys_id", Arg::Text, ""}, {"@userid_cd", Arg::Text, ""}});
}

}  // namespace koru::procedures
