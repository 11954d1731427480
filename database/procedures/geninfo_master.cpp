// The master-policy side of the general information: what a mid-term transaction on a linked
// policy starts from, whether a policy in work has worksheet rows, and the link of a policy to
// its master with the state of that master.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

// (office, policy, certificate) -> the endorsement number the next transaction takes (one past
// the highest issued), the renewal certificate of the latest issued version and the date that
// version's period ends, before which a mid-term change must lie. No row for a policy never
// issued; a blank policy is refused.
void getEdsn(ProcContext& ctx) {
    const QString policy = ctx.trimmed(1);
    if (policy.isEmpty()) {
        ctx.error(20180, QStringLiteral("A policy number is needed to find its next endorsement."));
        ctx.setReturnStatus(1);
        return;
    }
    const auto r = ctx.store().query(
        QStringLiteral("SELECT endorsement_no, renewal_cert_no, COALESCE(endors_exp_dt, expiry_dt) FROM tpolicy "
                       "WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? "
                       "ORDER BY renewal_cert_no DESC, endorsement_no DESC LIMIT 1"),
        {ctx.trimmed(0), policy, ctx.integer(2).value_or(0)});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("endorsement_no"), ColumnType::Int},
                  {QStringLiteral("renewal_cert_no"), ColumnType::Char},
                  {QStringLiteral("next_endors_dt"), ColumnType::DateTime}};
    if (!r.rows.isEmpty()) {
        const auto& row = r.rows.first();
        rs.rows.append({QString::number(row[0].toLongLong() + 1), row[1].toString(),
                        engine::wireText(row[2], ColumnType::DateTime)});
    }
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// (WIP, iteration) -> the number of worksheet rows of the policy in work; a blank WIP is refused.
void twrkgridCountwPrs(ProcContext& ctx) {
    if (ctx.trimmed(0).isEmpty()) {
        ctx.error(20181, QStringLiteral("A WIP number is needed to count its worksheet rows."));
        ctx.setReturnStatus(1);
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT COUNT(*) AS row_ct FROM twrkgrid WHERE wip_no = ? AND wip_iter_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}


// The link of a policy in work or an issued policy: its link type, its master (itself for a
// master policy) and its own expiry; found is false when neither is known.
struct PolicyLink {
    bool found = false;
    QString type, master;
    QVariant expiry;
};

// The master a WIP is linked to, from the issued copy of the link or its work row.
QString masterOfWip(ProcContext& ctx, const QVariant& wip, const QVariant& iteration) {
    for (const char* table : {"tmasterpol", "tmasterpolw"}) {
        const auto r = ctx.store().query(
            QStringLiteral("SELECT master_policy_no FROM %1 WHERE wip_no = ? AND wip_iteration_no = ?")
                .arg(QLatin1String(table)),
            {wip, iteration});
        if (!r.rows.isEmpty()) return trimmedText(r.rows[0].value(0));
    }
    return {};
}

PolicyLink linkOf(ProcContext& ctx, const QString& office, const QString& policy, qint64 certificate,
                  const QString& wip, const QString& iteration) {
    PolicyLink link;
    if (!wip.isEmpty()) {
        const auto w = ctx.store().query(
            QStringLiteral("SELECT master_link_type_cd, policy_no, expiry_dt FROM tpolicyw WHERE "
                           "policy_iss_off_cd = ? AND wip_no = ? AND wip_iteration_no = ?"),
            {office, wip, iteration});
        if (!w.rows.isEmpty()) {
            link = {true, trimmedText(w.rows[0].value(0)), masterOfWip(ctx, wip, iteration), w.rows[0].value(2)};
            if (link.type == u"M") link.master = trimmedText(w.rows[0].value(1));
            return link;
        }
    }
    if (policy.isEmpty()) return link;
    const auto p = ctx.store().query(
        QStringLiteral("SELECT master_link_type_cd, wip_no, wip_iteration_no, expiry_dt FROM tpolicy WHERE "
                       "policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? "
                       "ORDER BY renewal_cert_no DESC, endorsement_no DESC LIMIT 1"),
        {office, policy, certificate});
    if (p.rows.isEmpty()) return link;
    const QVariantList& row = p.rows[0];
    link = {true, trimmedText(row.value(0)), masterOfWip(ctx, row.value(1), row.value(2)), row.value(3)};
    if (link.type == u"M") link.master = policy;
    return link;
}

// (office, policy, certificate, renewal certificate, transaction type, WIP, iteration) -> one row:
// the link type of the policy in work (the WIP's own when it has general information, else the
// latest issued version's; blank without a link), its master policy (the policy itself for a
// master), and for a policy under a master ("U"): "N" in column 3 while the master has not been
// renewed past the policy's expiry, "N" in column 4 while the master's latest version is a
// cancellation ("Y" otherwise), and the master's inception and expiry. No row for a policy and
// WIP that are not known.
void checkMasterPolicy(ProcContext& ctx) {
    const QString office = ctx.trimmed(0);
    const PolicyLink link = linkOf(ctx, office, ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(5),
                                   ctx.trimmed(6));
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("master_link_type_cd"), ColumnType::Char},
                  {QStringLiteral("master_policy_no"), ColumnType::Char},
                  {QStringLiteral("renew_fg"), ColumnType::Char},
                  {QStringLiteral("reinstate_fg"), ColumnType::Char},
                  {QStringLiteral("master_incept_dt"), ColumnType::DateTime},
                  {QStringLiteral("master_exp_dt"), ColumnType::DateTime}};
    if (link.found) {
        QString renew, reinstate;
        QVariant inception, expiry;
        if (link.type == u"U") {
            renew = reinstate = QStringLiteral("N");
            const auto m = ctx.store().query(
                QStringLiteral("SELECT inception_dt, expiry_dt, trans_type_cd FROM tpolicy WHERE policy_iss_off_cd = ? "
                               "AND policy_no = ? AND certificate_no = 0 "
                               "ORDER BY renewal_cert_no DESC, endorsement_no DESC LIMIT 1"),
                {office, link.master});
            if (!link.master.isEmpty() && !m.rows.isEmpty()) {
                const QVariantList& row = m.rows[0];
                inception = row.value(0);
                expiry = row.value(1);
                const QDateTime own = link.expiry.toDateTime(), masters = expiry.toDateTime();
                if (!own.isValid() || (masters.isValid() && masters > own)) renew = QStringLiteral("Y");
                if (trimmedText(row.value(2)).toUpper() != u"XS") reinstate = QStringLiteral("Y");
            }
        }
        rs.rows.append({link.type, link.master, renew, reinstate, engine::wireText(inception, ColumnType::DateTime),
                        engine::wireText(expiry, ColumnType::DateTime)});
    }
    ctx.emitResult(rs);
}

}  // namespace

void registerGenInfoMasterProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_cr_get_edsn", getEdsn,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer}}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_twrkgrid_countw_prs", twrkgridCountwPrs, {"@wip_no", "@wip_iteration_no"},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_chn_check_master_policy", checkMasterPolicy,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   "@trans_type", "@wip_no", "@wip_iteration_no"},
                  engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
