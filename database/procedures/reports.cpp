// Reports: the reports of a reference group, the rows of each report (production register,
// producer portfolio, retroactive reinsurance activity, confirmation sheets) and the confirmation
// sheets a reprint lists. Every report reads the caller's own office only.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kOtherOffice = 22390;
constexpr qint32 kBadPeriod = 22391;
constexpr qint32 kNoProducer = 22392;

// The office a report reads: the one asked for when it is the caller's own (an administrator,
// and a login without an office, read any), else the caller's; empty for every office. False
// after a refusal.
bool reportOffice(ProcContext& ctx, const QString& asked, QString* office) {
    *office = asked.isEmpty() ? ctx.caller().office.trimmed() : asked;
    return requireOwnOffice(ctx, *office, kOtherOffice);
}

// Arguments from and to as a period; false after a refusal.
bool period(ProcContext& ctx, int from, int to, QString* start, QString* end) {
    return requirePeriod(ctx, from, to, kBadPeriod, QStringLiteral("The report needs a From date on or before its To date."),
                         start, end);
}

struct OutColumn {
    const char* name;
    ColumnType type;
};

// The day a transaction takes effect: its endorsement's date, a new business's (which has none)
// its inception.
const QString kEffectiveDate = QStringLiteral("COALESCE(p.endors_eff_dt, p.inception_dt)");

// The transactions the condition picks (on tpolicy p, with its bound values), each with its own
// premium: what the transaction charged (its policy line's endorsement premium, a new business's
// premium), else, for a transaction issued without its worksheet, the exact sum of its
// instalments, read in the same query and added up here.
void emitTransactions(ProcContext& ctx, const QString& condition, const QVariantList& values) {
    static const QVector<OutColumn> out = {
        {"policy_iss_off_cd", ColumnType::Char}, {"policy_no", ColumnType::Char},     {"certificate_no", ColumnType::Int},
        {"endorsement_no", ColumnType::Int},     {"trans_type_cd", ColumnType::Char}, {"insured_name", ColumnType::Char},
        {"product_cd", ColumnType::Char},        {"producer_cd", ColumnType::Char},   {"endors_eff_dt", ColumnType::DateTime},
        {"expiry_dt", ColumnType::DateTime},     {"premium_amt", ColumnType::Money}};
    const auto r = ctx.store().query(
        QStringLiteral("SELECT p.policy_iss_off_cd, p.policy_no, p.certificate_no, p.endorsement_no, p.trans_type_cd, "
                       "p.insured_name, p.product_cd, p.producer_cd, ") +
            kEffectiveDate +
            QStringLiteral(", p.expiry_dt, i.install_amt, p.wip_no, p.wip_iteration_no, "
                           "COALESCE(m.endorse_premium_amt, m.premium_amt) FROM tpolicy p LEFT JOIN tinstall i ON "
                           "i.wip_no = p.wip_no AND i.wip_iteration_no = p.wip_iteration_no LEFT JOIN tpolprm m ON "
                           "m.wip_no = p.wip_no AND m.wip_iter_no = p.wip_iteration_no AND m.loc_no = 0 AND "
                           "m.sect_no = 0 AND m.risk_no = 0 AND m.cov_no = 0 AND m.deleted_fg IS NULL WHERE ") +
            condition + QStringLiteral(" ORDER BY ") + kEffectiveDate +
            QStringLiteral(", p.policy_no, p.certificate_no, p.endorsement_no, p.wip_no, p.wip_iteration_no, "
                           "i.install_no"),
        values);
    engine::ResultSet rs;
    for (const OutColumn& c : out) rs.columns.append({QString::fromLatin1(c.name), c.type});
    QString lastKey;
    Currency premium;
    const auto flush = [&] {
        if (!rs.rows.isEmpty()) rs.rows.last().last() = moneyWireText(premium);
    };
    for (const auto& row : r.rows) {
        const QString key = row.value(11).toString() + u'|' + row.value(12).toString();
        const bool charged = !row.value(13).isNull();
        if (key != lastKey) {
            flush();
            lastKey = key;
            premium = charged ? storedMoney(row.value(13)) : Currency();
            QStringList texts;
            for (int c = 0; c < 10; ++c) texts << engine::wireText(row.value(c), out[c].type);
            texts << QString();
            rs.rows.append(texts);
        }
        if (!charged && !row.value(10).isNull()) premium += storedMoney(row.value(10));
    }
    flush();
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// (reference group) -> the group's reports: name, file, id, by id.
void selectReports(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT report_nm, report_file_nm, report_id FROM treports WHERE ref_group_cd = ? "
                                    "ORDER BY report_id"),
                     {ctx.trimmed(0)});
}

// (office, from, to) -> the office's transactions effective in the period, with their premiums.
void productionRegister(ProcContext& ctx) {
    QString office, from, to;
    if (!reportOffice(ctx, ctx.trimmed(0), &office) || !period(ctx, 1, 2, &from, &to)) return;
    emitTransactions(ctx, QStringLiteral("p.policy_iss_off_cd = ? AND ") + kEffectiveDate +
                              QStringLiteral(" >= ? AND ") + kEffectiveDate + QStringLiteral(" <= ?"),
                     {office, from, to});
}

// (producer, office) -> the producer's transactions in the office, with their premiums.
void producerPortfolio(ProcContext& ctx) {
    const QString producer = ctx.trimmed(0);
    if (producer.isEmpty()) return refuseCall(ctx, kNoProducer, QStringLiteral("The portfolio needs a producer."));
    QString office;
    if (!reportOffice(ctx, ctx.trimmed(1), &office)) return;
    emitTransactions(ctx, QStringLiteral("p.policy_iss_off_cd = ? AND p.producer_cd = ?"), {office, producer});
}

// (from, to, office) -> the office's transactions printed with their reinsurance attachment,
// effective in the period.
void retroactiveReinsurance(ProcContext& ctx) {
    QString from, to, office;
    if (!period(ctx, 0, 1, &from, &to) || !reportOffice(ctx, ctx.trimmed(2), &office)) return;
    emitTransactions(ctx, QStringLiteral("p.policy_iss_off_cd = ? AND p.ri_attach_fg = '1' AND ") + kEffectiveDate +
                              QStringLiteral(" >= ? AND ") + kEffectiveDate + QStringLiteral(" <= ?"),
                     {office, from, to});
}

// (policy, or empty for all) -> the office's confirmation sheets: key, transaction, whether it
// still prints, who printed it last and when, by policy.
void confirmationSheets(ProcContext& ctx) {
    QString office;
    reportOffice(ctx, QString(), &office);
    QString sql = QStringLiteral("SELECT pol_office_cd, policy_no, certificate_no, renl_cert_no, eff_dt_seq_no, trans_desc, "
                                 "print_required, last_print_user, time_stamp FROM tcontrol WHERE 1 = 1");
    QVariantList values;
    if (!office.isEmpty()) {
        sql += QStringLiteral(" AND pol_office_cd = ?");
        values << office;
    }
    if (!ctx.trimmed(0).isEmpty()) {
        sql += QStringLiteral(" AND policy_no = ?");
        values << ctx.trimmed(0);
    }
    ctx.selectResult(sql + QStringLiteral(" ORDER BY policy_no, certificate_no, renl_cert_no, eff_dt_seq_no"), values);
}

}  // namespace

void registerReportProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    catalogue.add("cl_cr_SelectTreports", selectReports, {"@ref_group_cd"}, Access::ReadsOnly);
    catalogue.add("rpt_production_register", productionRegister,
                  {"@policy_iss_off_cd", {"@from_dt", Arg::Date}, {"@to_dt", Arg::Date}}, Access::ReadsOnly);
    catalogue.add("rpt_producer_portfolio", producerPortfolio, {"@producer_cd", {"@policy_iss_off_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("rpt_retro_reinsurance", retroactiveReinsurance,
                  {{"@from_dt", Arg::Date}, {"@to_dt", Arg::Date}, {"@policy_iss_off_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("koru_confirm_control_prs", confirmationSheets, {{"@policy_no", Arg::Text, ""}}, Access::ReadsOnly);
}

}  // namespace koru::procedures
