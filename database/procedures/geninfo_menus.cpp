// What the general information's lists, menus and small methods ask of the server: the
// underwriters, the issued endorsements of a policy, the locations its NCD verification prints
// go to, the policy's commission rows and the tax row of a policy in work.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <utility>

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kCountWithoutPolicy = 20360;
constexpr qint32 kLocationsWithoutPolicy = 20361;
constexpr qint32 kCommissionWithoutPolicy = 20362;
constexpr qint32 kTaxRowWithoutWip = 20363;
constexpr qint32 kTaxRowWithoutType = 20364;
constexpr qint32 kBadChangeKind = 20365;
constexpr qint32 kTaxRowOfUnknownWip = 20366;

// Callers send an issued policy's renewal certificate as held, blank for the first term.
// The policy number of argument i; false after the refusal of a call that names none.
bool policyGiven(ProcContext& ctx, int i, qint32 number, const QString& what, QString* policy) {
    *policy = ctx.trimmed(i);
    if (!policy->isEmpty()) return true;
    refuseCall(ctx, number, what + QStringLiteral(" of a policy need its number."));
    return false;
}

// (fetch all "Y" or not) -> the underwriters: 1 user id, 2 name; a suspended one only for "Y",
// which lists who underwrote issued policies as well.
void selectUwUser(ProcContext& ctx) {
    const bool all = ctx.trimmed(0).compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
    QString sql = QStringLiteral("SELECT userid_cd, MAX(user_nm) FROM tuserid WHERE user_type_cd = 'UW' ");
    if (!all) sql += QStringLiteral("AND user_suspend_fg <> 'Y' ");
    ctx.selectResult(sql + QStringLiteral("GROUP BY userid_cd ORDER BY userid_cd"));
}

// (policy, reference group, endorsement, renewal certificate, certificate, language) -> one row
// per issued endorsement of that term up to the endorsement given: 1 endorsement number, 2 its
// effective date, 3 its transaction type.
void endCountPrs(ProcContext& ctx) {
    QString policy;
    if (!policyGiven(ctx, 0, kCountWithoutPolicy, QStringLiteral("The endorsements"), &policy)) return;
    ctx.selectResult(QStringLiteral("SELECT endorsement_no, endors_eff_dt, trans_type_cd FROM tpolicy "
                                    "WHERE policy_no = ? AND ref_group_cd = ? AND renewal_cert_no = ? "
                                    "AND certificate_no = ? AND endorsement_no BETWEEN 1 AND ? "
                                    "ORDER BY endorsement_no"),
                     {policy, ctx.trimmed(1), renewalCertArg(ctx, 3), ctx.integer(4).value_or(0),
                      ctx.integer(2).value_or(0)});
}

// (policy, renewal certificate, office) -> the locations of the policy as its latest issued
// version rates them: 1 location number, 2 how many of its sections are in force (0 for none).
void selectLocno(ProcContext& ctx) {
    QString policy;
    if (!policyGiven(ctx, 0, kLocationsWithoutPolicy, QStringLiteral("The locations"), &policy)) return;
    const engine::StoreResult issued = ctx.store().query(
        QStringLiteral("SELECT wip_no, wip_iteration_no FROM tpolicy WHERE policy_no = ? AND renewal_cert_no = ? "
                       "AND policy_iss_off_cd = ? AND certificate_no = 0 AND wip_no IS NOT NULL "
                       "ORDER BY endorsement_no DESC LIMIT 1"),
        {policy, renewalCertArg(ctx, 1), ctx.trimmed(2)});
    const QVariantList key = issued.rows.isEmpty() ? QVariantList{QString(), QString()} : issued.rows[0];
    ctx.selectResult(
        QStringLiteral("SELECT l.loc_no, COUNT(s.sect_no) FROM twrkgrid l LEFT JOIN twrkgrid s "
                       "ON s.wip_no = l.wip_no AND s.wip_iter_no = l.wip_iter_no AND s.loc_no = l.loc_no "
                       "AND s.level_cd = 'S' AND COALESCE(s.deleted_fg, 'N') <> 'Y' "
                       "WHERE l.wip_no = ? AND l.wip_iter_no = ? AND l.level_cd = 'L' "
                       "AND COALESCE(l.deleted_fg, 'N') <> 'Y' GROUP BY l.loc_no ORDER BY l.loc_no"),
        {key.value(0).toString().trimmed(), key.value(1).toString().trimmed()});
}

// (office, policy, certificate, renewal certificate, endorsement) -> the policy-level commission
// rows of that version: 1 producer, 2 role, 3 rate, 4 kind, 5 amount, 6 share.
void polCommPolRow(ProcContext& ctx) {
    QString policy;
    if (!policyGiven(ctx, 1, kCommissionWithoutPolicy, QStringLiteral("The commission rows"), &policy)) return;
    ctx.selectResult(QStringLiteral("SELECT producer_cd, producer_role_cd, comm_pct, comm_type_cd, comm_amt, share_pct "
                                    "FROM tpolcommw WHERE policy_iss_off_cd = ? AND policy_no = ? "
                                    "AND certificate_no = ? AND COALESCE(NULLIF(TRIM(renewal_cert_no), ''), "
                                    "'000000') = ? AND endorsement_no = ? AND location_no = 0 AND section_no = 0 "
                                    "AND risk_no = 0 AND coverage_no = 0 ORDER BY producer_role_cd, producer_cd"),
                     {ctx.trimmed(0), policy, ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                      ctx.integer(4).value_or(0)});
}

// (WIP, iteration, policy, certificate, renewal certificate, endorsement, location, section,
// risk, coverage, charge type, amount, change kind, user, office, reference group, description,
// transaction type, exempt flag, exempt code, exempt description, source system, origin):
// writes the charge row of the policy in work, replacing the one of that type and level.
void taxRatePri(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kTaxRowWithoutWip, QStringLiteral("A tax row needs a WIP number and its iteration.")))
        return;
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1), type = ctx.trimmed(10);
    if (type.isEmpty()) {
        refuseCall(ctx, kTaxRowWithoutType, QStringLiteral("A tax row needs its charge type."));
        return;
    }
    const QString change = ctx.trimmed(12).toUpper();
    if (!change.isEmpty() && change != u"N" && change != u"C") {
        refuseCall(ctx, kBadChangeKind,
                   QStringLiteral("A tax row is written for new business (N) or a change (C), not '%1'.").arg(change));
        return;
    }
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no = ?"), {wip, iteration})
            .rows.isEmpty()) {
        refuseCall(ctx, kTaxRowOfUnknownWip,
                   QStringLiteral("WIP %1 iteration %2 is not in work.").arg(wip, iteration));
        return;
    }
    const std::pair<int, const char*> counters[] = {{3, "certificate_no"}, {5, "endorsement_no"},
                                                    {6, "location_no"},    {7, "section_no"},
                                                    {8, "risk_no"},        {9, "coverage_no"}};
    for (const auto& [i, column] : counters)
        if (!counterKey(ctx, "tpolchgw", column, ctx.integer(i).value_or(0))) return;
    const QVariantList level{wip,
                             iteration,
                             ctx.integer(6).value_or(0),
                             ctx.integer(7).value_or(0),
                             ctx.integer(8).value_or(0),
                             ctx.integer(9).value_or(0),
                             type};
    ctx.store().exec(QStringLiteral("DELETE FROM tpolchgw WHERE wip_no = ? AND wip_iteration_no = ? AND location_no = ? "
                                    "AND section_no = ? AND risk_no = ? AND coverage_no = ? AND charge_type_cd = ?"),
                     level);
    ctx.store().exec(
        QStringLiteral("INSERT INTO tpolchgw (wip_no, wip_iteration_no, location_no, section_no, risk_no, coverage_no, "
                       "charge_type_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, charge_amt, "
                       "change_cd, userid_cd, policy_iss_off_cd, ref_group_cd, charge_desc, trans_type_cd, exempt_fg, "
                       "exempt_cd, exempt_desc, src_sys_id, origin_cd) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        level + QVariantList{textOrNull(ctx, 2),     ctx.integer(3).value_or(0), renewalCertArg(ctx, 4),
                             ctx.integer(5).value_or(0), amountOrZero(ctx, 11), change.isEmpty() ? QVariant() : change,
                             textOrNull(ctx, 13),    textOrNull(ctx, 14),    textOrNull(ctx, 15),
                             textOrNull(ctx, 16),    textOrNull(ctx, 17),    textOrNull(ctx, 18),
                             textOrNull(ctx, 19),    textOrNull(ctx, 20),    textOrNull(ctx, 21),
                             textOrNull(ctx, 22)});
    ctx.setReturnStatus(0);
}

}  // namespace

void registerGenInfoMenuProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    catalogue.add("cl_cr_select_uw_user", selectUwUser, {{"@fetch_all_fg", Arg::Text, "N"}}, Access::ReadsOnly);
    catalogue.add("cl_cr_End_Count_prs", endCountPrs,
                  {"@policy_no", "@ref_group_cd", {"@endorsement_no", Arg::Integer}, "@renewal_cert_no",
                   {"@certificate_no", Arg::Integer}, {"@language_id", Arg::Integer, 1}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_select_locno", selectLocno, {"@policy_no", "@renewal_cert_no", "@policy_iss_off_cd"},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_tpolcomm_pol_row", polCommPolRow,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_tpolchgw_taxrate_pri", taxRatePri,
                  {"@wip_no", "@wip_iteration_no", "@policy_no", {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}, {"@location_no", Arg::Integer}, {"@section_no", Arg::Integer},
                   {"@risk_no", Arg::Integer}, {"@coverage_no", Arg::Integer}, "@charge_type_cd",
                   {"@charge_amt", Arg::Number}, "@change_cd", "@userid_cd", "@policy_iss_off_cd", "@ref_group_cd",
                   "@charge_desc", "@trans_type_cd", "@exempt_fg", "@exempt_cd", "@exempt_desc", "@src_sys_id",
                   "@origin_cd"});
}

}  // namespace koru::procedures
