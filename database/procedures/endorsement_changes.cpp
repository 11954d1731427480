// What the endorsement change-code screen reads and writes: the change codes a policy in work is
// offered and those stored for it (tendchgw), the premium calculation method of the WIP
// (twrkgrid.prem_calc_cd) and whether it may still change, the policy's audit frequency, the claims
// after an endorsement's effective date, the master policy's producer rule for its underlying
// policies, and the producers a resumed one-time endorsement carries over.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"
#include "database/procedures/period_premium.h"

namespace koru::procedures {

using engine::Access;
using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kNoChangeCode = 21790;
constexpr qint32 kUnknownMethod = 21791;
constexpr qint32 kOtherPolicy = 21792;  // the change names a policy the WIP is not for

const QString kChangeList = QStringLiteral("ENDORSEMENT-CHANGE-CODE");


// (WIP, iteration, office) -> change_cd of each change stored for the endorsement in work, in order.
void endorsementType(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT change_cd FROM tendchgw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) "
                                    "ORDER BY change_seq_no"),
                     wipAndIterations(ctx));
}

// (group, list name, WIP or blanks, iteration, language) -> description, code of every code of the
// list in the language (English where the language has none), in code order.
void changeCodesOffered(ProcContext& ctx) { selectPolicyList(ctx, 4); }

}  // namespace

void selectPolicyList(ProcContext& ctx, int languageArg) {
    const qint64 language = ctx.integer(languageArg).value_or(1);
    ctx.selectResult(QStringLiteral("SELECT t.description, t.code FROM treftab t WHERE t.ref_group_cd = ? AND "
                                    "t.table_name = ? AND ") +
                         inLanguage("treftab", "t", {"ref_group_cd", "table_name", "code"}) +
                         QStringLiteral(" ORDER BY t.code"),
                     {ctx.trimmed(0), ctx.trimmed(1), language, language});
}

namespace {

// (policy, certificate, renewal, office, WIP, iteration) -> one row: the key as sent, the WIP's
// premium method ("1" pro rata, "0" short rate, " " agreed; "1" while none is stored) and "Y" when
// it is fixed: the worksheet has been rated with it in this WIP, so a change would need a new
// rating. Rows put in work from the issued policy come marked rated by the rating that issued it;
// only this WIP's own status row, which is never copied, carries what its own rating found.
void premiumMethod(ProcContext& ctx) {
    const QVariantList key = QVariantList{ctx.trimmed(4)} + iterationSpellings(ctx.trimmed(5));
    const std::optional<QString> stored = storedPremiumMethod(storeOf(ctx).query, ctx.trimmed(4), key.mid(1));
    const auto rated = ctx.store().query(
        QStringLiteral("SELECT 1 FROM twrkgrid g WHERE g.wip_no = ? AND g.wip_iter_no IN (?, ?) AND g.rated_fg = 'Y' "
                       "AND EXISTS (SELECT 1 FROM tpolstatw s WHERE s.wip_no = g.wip_no AND s.wip_iteration_no IN "
                       "(?, ?) AND COALESCE(TRIM(s.pol_status_cd), '') <> '')"),
        key + key.mid(1));
    const QString method = stored.value_or(QStringLiteral("1"));
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("policy_no"), ColumnType::Char},
                  {QStringLiteral("certificate_no"), ColumnType::Int},
                  {QStringLiteral("renewal_cert_no"), ColumnType::Char},
                  {QStringLiteral("policy_iss_off_cd"), ColumnType::Char},
                  {QStringLiteral("prem_calc_cd"), ColumnType::Char},
                  {QStringLiteral("prem_calc_fixed_fg"), ColumnType::Char}};
    rs.rows.append({ctx.trimmed(0), QString::number(ctx.integer(1).value_or(0)), ctx.trimmed(2), ctx.trimmed(3),
                    method.isEmpty() ? QStringLiteral(" ") : method,
                    rated.rows.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y")});
    ctx.emitResult(rs);
}

// (WIP, iteration) -> audit_freq_cd of the policy in work; no row for an unknown WIP.
void auditFrequency(ProcContext& ctx) {
    ctx.selectResult(
        QStringLiteral("SELECT audit_freq_cd FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        wipAndIterations(ctx));
}

// (policy, certificate, renewal, endorsement, office, effective date) -> one row: "Y" when the
// policy has a claim that occurred on or after the date (any claim for a blank date), else "N".
void claimsAfter(ProcContext& ctx) {
    const QString from = ctx.date(5);
    QString sql = QStringLiteral("SELECT 1 FROM tclaim WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                 "certificate_no = ? AND renewal_cert_no = ?");
    QVariantList params{ctx.trimmed(4), ctx.trimmed(0), ctx.integer(1).value_or(0), ctx.trimmed(2)};
    if (!from.isEmpty()) {
        sql += QStringLiteral(" AND occurred_dt >= ?");
        params << from;
    }
    const auto r = ctx.store().query(sql, params);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("claim_fg"), ColumnType::Char}};
    rs.rows.append({r.rows.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y")});
    ctx.emitResult(rs);
}

// (WIP, method) -> nothing; the premium method on every worksheet row of the WIP.
void storePremiumMethod(ProcContext& ctx) {
    const QString method = ctx.text(1);
    if (method != u"1" && method != u"0" && !method.trimmed().isEmpty()) {
        ctx.error(kUnknownMethod, QStringLiteral("@prem_calc_cd: %1 is no premium calculation method.").arg(method));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE twrkgrid SET prem_calc_cd = ? WHERE wip_no = ?"),
                     {method.trimmed().isEmpty() ? QStringLiteral(" ") : method, ctx.trimmed(0)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration) -> nothing; the changes stored for the endorsement in work are gone.
void deleteChanges(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("DELETE FROM tendchgw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                     wipAndIterations(ctx));
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, change code, policy, certificate, renewal, endorsement, source system,
// user) -> nothing; the change after those stored, with its description from the code list.
void insertChange(ProcContext& ctx) {
    const QString code = ctx.trimmed(3);
    // The login's own group; an administrator without a profile here takes any group's.
    const QString group = ctx.caller().profile ? ctx.caller().refGroup : QString();
    const auto d = ctx.store().query(
        QStringLiteral("SELECT description FROM treftab WHERE table_name = ? AND code = ? AND (? = '' OR "
                       "ref_group_cd = ?) ORDER BY language_id"),
        {kChangeList, code, group, group});
    if (d.rows.isEmpty()) {
        ctx.error(kNoChangeCode, QStringLiteral("@change_cd: %1 is not an endorsement change code.").arg(code));
        return;
    }
    // A policy named must be the one the WIP is in work for (a WIP not yet numbered has none to
    // compare).
    const QString policy = ctx.trimmed(4);
    if (!policy.isEmpty()) {
        const auto key = ctx.store().query(
            QStringLiteral("SELECT policy_no FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"), wipAndIterations(ctx));
        const QString own = key.rows.isEmpty() ? QString() : key.rows[0][0].toString().trimmed();
        if (!own.isEmpty() && own.compare(policy, Qt::CaseInsensitive) != 0)
            return refuseCall(
                ctx, kOtherPolicy,
                QStringLiteral("@policy_no: WIP %1 is not in work for policy %2.").arg(ctx.trimmed(0), policy));
    }
    const QString iteration = ctx.trimmed(1);
    const auto last = ctx.store().query(
        QStringLiteral("SELECT MAX(change_seq_no) FROM tendchgw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        wipAndIterations(ctx));
    const qint64 next = last.rows.isEmpty() || last.rows[0][0].isNull() ? 1 : last.rows[0][0].toLongLong() + 1;
    ctx.store().exec(QStringLiteral("INSERT INTO tendchgw (wip_no, wip_iteration_no, change_seq_no, change_cd, "
                                    "change_desc) VALUES (?, ?, ?, ?, ?)"),
                     {ctx.trimmed(0), iteration, next, code, d.rows[0][0].toString()});
    ctx.setReturnStatus(0);
}

// The producer of a policy (or of one certificate of a master policy) as last issued; empty when
// it has none on file.
QString issuedProducer(ProcContext& ctx, const QString& policy, qint64 certificate) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT p.producer_cd FROM tpolkey k JOIN tpolicy p ON p.wip_no = k.wip_no AND "
                       "p.wip_iteration_no = k.wip_iteration_no WHERE k.policy_no = ? AND k.certificate_no = ? "
                       "ORDER BY k.renewal_cert_no DESC, k.eff_dt_seq_no DESC"),
        {policy, certificate});
    return r.rows.isEmpty() ? QString() : r.rows[0][0].toString().trimmed();
}

// (master policy, certificate, group) -> one row: "Y" when the underlying certificate has the
// master's producer (a producer change would break the master's rule), "N" when it has another;
// no row when either has none on file.
void masterProducerRule(ProcContext& ctx) {
    const QString master = ctx.trimmed(0);
    const QString own = issuedProducer(ctx, master, ctx.integer(1).value_or(0));
    const QString masters = issuedProducer(ctx, master, 0);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("same_producer_fg"), ColumnType::Char}};
    if (!own.isEmpty() && !masters.isEmpty())
        rs.rows.append({own.compare(masters, Qt::CaseInsensitive) == 0 ? QStringLiteral("Y") : QStringLiteral("N")});
    ctx.emitResult(rs);
}

// (WIP, iteration, kind) -> one row of the policy in work: 1 inception, 2 endorsement effective
// date, 3 expiry, 4 policy, 5 product, 6-9 producer (code, name, commission, its type), 10-13 the
// sub-producer (M-agent) likewise, 14-17 the additional producer likewise.
void midtermResume(ProcContext& ctx) {
    const auto name = [](const char* column) {
        return QStringLiteral("(SELECT MIN(r.last_name) FROM tproducer r WHERE r.producer_cd = w.%1 AND "
                              "r.ref_group_cd = w.ref_group_cd)")
            .arg(QLatin1String(column));
    };
    ctx.selectResult(QStringLiteral("SELECT w.inception_dt, w.endors_eff_dt, w.expiry_dt, w.policy_no, w.product_cd, "
                                    "w.producer_cd, %1 AS producer_nm, w.prod_comm_pct, w.prod_comm_type_cd, "
                                    "w.sub_producer_cd, %2 AS sub_producer_nm, w.sub_comm_pct, w.sub_comm_type_cd, "
                                    "w.addl_producer_cd, %3 AS addl_producer_nm, w.addl_comm_pct, w.addl_comm_type_cd "
                                    "FROM tpolicyw w WHERE w.wip_no = ? AND w.wip_iteration_no IN (?, ?)")
                         .arg(name("producer_cd"), name("sub_producer_cd"), name("addl_producer_cd")),
                     wipAndIterations(ctx));
}

}  // namespace

void registerEndorsementChangeProcedures(engine::Catalogue& catalogue) {
    const Param wip = Param("@wip_no").naming(engine::ArgKey::Wip);
    catalogue.add("cl_cra_endors_type", endorsementType,
                  {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""}}, Access::ReadsOnly);
    catalogue.add("cl_chn_get_policy_end", changeCodesOffered,
                  {"@ref_group_cd", "@table_name", {"@wip_no", Arg::Text, ""}, {"@wip_iteration_no", Arg::Text, ""},
                   {"@language_id", Arg::Integer, 1}},
                  Access::ReadsOnly);
    catalogue.add("CL_CHN_CHECK_PRORATE", premiumMethod,
                  {{"@policy_no", Arg::Text, ""}, {"@certificate_no", Arg::Integer, 0},
                   {"@renewal_cert_no", Arg::Text, ""}, {"@policy_iss_off_cd", Arg::Text, ""},
                   {"@wip_no", Arg::Text, ""}, {"@wip_iteration_no", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("CL_CR_get_polaudit_freq", auditFrequency, {"@wip_no", "@wip_iteration_no"}, Access::ReadsOnly);
    catalogue.add("CL_CHN_CHECK_CLAIMS_PRS", claimsAfter,
                  {"@policy_no", {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@endorsement_no", Arg::Integer, 0}, {"@policy_iss_off_cd", Arg::Text, ""},
                   {"@eff_dt", Arg::Date, nullptr}},
                  Access::ReadsOnly);
    catalogue.add("CL_CHN_MAST_UNDER_PROD_CHK", masterProducerRule,
                  {"@master_policy_no", {"@certificate_no", Arg::Integer, 0}, {"@ref_group_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_chl_midterm_resume", midtermResume,
                  {"@wip_no", "@wip_iteration_no", {"@kind", Arg::Integer, 0}}, Access::ReadsOnly);
    catalogue.add("CL_CHN_UPD_TWRKGRID_PRM", storePremiumMethod, {wip, "@prem_calc_cd"});
    catalogue.add("cl_cr_tendchgw_prd", deleteChanges, {wip, "@wip_iteration_no"});
    catalogue.add("cl_cr_tendchgw_pri", insertChange,
                  {wip, "@wip_iteration_no", "@policy_iss_off_cd", "@change_cd", {"@policy_no", Arg::Text, ""},
                   {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@endorsement_no", Arg::Integer, 0}, {"@src_sys_id", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""}});
}

}  // namespace koru::procedures
