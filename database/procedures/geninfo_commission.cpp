// Commissions and participations of a policy in work: the commission rows of its producers, the
// policy-level shares, a role's participation and the default rates a product proposes for the
// main producer and the sub-producer.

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

constexpr qint32 kWipRequired = 20190;
constexpr qint32 kBadParticipationRole = 20191;
constexpr qint32 kPolicyRequired = 20192;
constexpr qint32 kProductRequired = 20193;

// Rows of one producer come together, the main producer first, then the sub-producer, the
// additional producer and last their related producers; the policy level before its locations.
const QString kRoleOrder = QStringLiteral(
    "CASE c.producer_role_cd WHEN 'L' THEN 1 WHEN 'F' THEN 2 WHEN 'D' THEN 3 ELSE 4 END");

bool wipGiven(ProcContext& ctx, int i) {
    if (!ctx.trimmed(i).isEmpty()) return true;
    refuseCall(ctx, kWipRequired, QStringLiteral("A WIP number is required."));
    return false;
}

// (reference group, WIP, iteration, user or blank, two blanks) -> the WIP's commission rows:
// 1 producer, 2 role, 3-5 section, risk and coverage texts, 6 rate, 7 kind, 8 amount, 9 premium,
// 10 location, 11-13 policy, renewal certificate and office, 14 certificate, 15 endorsement,
// 16 share, 17 source, 18-20 WIP, iteration and user of the row, 21-23 section, risk and coverage
// numbers, 24 producer name, 25 producer type, 26-27 its name fields, 28 net or gross, 29 status,
// 30 "D" on the additional producer's rows.
void commissPrs1(ProcContext& ctx) {
    if (!wipGiven(ctx, 1)) return;
    ctx.selectResult(
        QStringLiteral(
            "SELECT c.producer_cd, c.producer_role_cd, c.section_desc, c.risk_desc, c.coverage_desc, c.comm_pct, "
            "c.comm_type_cd, c.comm_amt, c.premium_amt, c.location_no, c.policy_no, c.renewal_cert_no, "
            "c.policy_iss_off_cd, c.certificate_no, c.endorsement_no, c.share_pct, c.comm_src_cd, c.wip_no, "
            "c.wip_iteration_no, c.userid_cd, c.section_no, c.risk_no, c.coverage_no, "
            "TRIM(COALESCE(p.first_name, '') || ' ' || COALESCE(p.last_name, '')) AS producer_nm, "
            "p.producer_type_cd, p.first_name, p.last_name, p.net_gross_ind, p.status_cd, "
            "CASE WHEN c.producer_role_cd = 'D' THEN 'D' ELSE ' ' END AS addl_producer_fg "
            "FROM tpolcommw c LEFT JOIN tproducer p ON p.ref_group_cd = ? AND p.producer_cd = c.producer_cd "
            "WHERE c.wip_no = ? AND c.wip_iteration_no = ? ORDER BY ") +
            kRoleOrder +
            QStringLiteral(", c.producer_cd, c.location_no, c.section_no, c.risk_no, c.coverage_no"),
        {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

// (policy, certificate, renewal certificate, endorsement, office, WIP, iteration, "Y" in enquiry)
// -> the policy-level row of each producer in slot order, its share in column 10: of the WIP,
// or in enquiry of the policy.
void getTpolcommwBc(ProcContext& ctx) {
    const bool enquiry = ctx.trimmed(7).toUpper() == u"Y";
    QString where;
    QVariantList values;
    if (enquiry) {
        if (ctx.trimmed(0).isEmpty())
            return refuseCall(ctx, kPolicyRequired, QStringLiteral("A policy number is required in an enquiry."));
        where = QStringLiteral("c.policy_no = ? AND c.certificate_no = ? AND c.renewal_cert_no = ? AND "
                               "c.endorsement_no = ? AND c.policy_iss_off_cd = ?");
        values = {ctx.trimmed(0), ctx.integer(1).value_or(0), ctx.trimmed(2), ctx.integer(3).value_or(0),
                  ctx.trimmed(4)};
    } else {
        if (!wipGiven(ctx, 5)) return;
        where = QStringLiteral("c.wip_no = ? AND c.wip_iteration_no = ?");
        values = {ctx.trimmed(5), ctx.trimmed(6)};
    }
    ctx.selectResult(QStringLiteral("SELECT c.producer_cd, c.producer_role_cd, c.comm_pct, c.comm_type_cd, "
                                    "c.comm_src_cd, c.comm_amt, c.premium_amt, c.policy_no, c.location_no, "
                                    "c.share_pct FROM tpolcommw c WHERE c.location_no = 0 AND c.section_no = 0 AND "
                                    "c.risk_no = 0 AND c.coverage_no = 0 AND ") +
                         where + QStringLiteral(" ORDER BY ") + kRoleOrder + QStringLiteral(", c.producer_cd"),
                     values);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, role L/F/D,
// transaction letter) -> the role's participation in column 1; no row when none was kept.
void getPrdrParticip(ProcContext& ctx) {
    if (!wipGiven(ctx, 0)) return;
    const QString role = ctx.trimmed(7).toUpper();
    const QString column = role == u"L"   ? QStringLiteral("producer_pct")
                           : role == u"F" ? QStringLiteral("magt_pct")
                           : role == u"D" ? QStringLiteral("addl_producer_pct")
                                          : QString();
    if (column.isEmpty())
        return refuseCall(ctx, kBadParticipationRole,
                          QStringLiteral("The participation role must be L, F or D, not '%1'.").arg(ctx.trimmed(7)));
    ctx.selectResult(QStringLiteral("SELECT %1 FROM tprdrpartw WHERE wip_no = ? AND wip_iteration_no = ? AND "
                                    "policy_iss_off_cd = ?")
                         .arg(column),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

struct DefaultRate {
    bool found = false;
    QVariant rate = qlonglong(0);  // as stored: exact
    QString kind = QStringLiteral("P");
    QString source = QStringLiteral(" ");
};

// A producer's rate for the product in a role ("M" or "S"); a rate for both roles ("A") serves
// when the role has none of its own. A renewal proposes the renewal rate.
DefaultRate defaultRate(ProcContext& ctx, const QString& producer, const QString& role, bool renewal) {
    DefaultRate out;
    if (producer.isEmpty()) return out;
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT commission, renewal_comm, comm_type_cd, comm_src_cd FROM tprodcom "
                       "WHERE ref_group_cd = ? AND producer_cd = ? AND product_cd = ? AND working_as_cd IN (?, 'A') "
                       "ORDER BY CASE WHEN working_as_cd = ? THEN 0 ELSE 1 END"),
        {ctx.trimmed(5), producer, ctx.trimmed(3), role, role});
    if (r.rows.isEmpty()) return out;
    const QVariantList& row = r.rows[0];
    out.found = true;
    out.rate = row.value(renewal ? 1 : 0);
    if (out.rate.isNull()) out.rate = qlonglong(0);
    out.kind = row.value(2).toString().trimmed();
    const QString source = row.value(3).toString().trimmed();
    if (!source.isEmpty()) out.source = source;
    return out;
}

// (office, main producer, sub-producer, product, transaction, reference group, client, product
// date) -> one row: rate, kind and source of the main producer, then of the sub-producer (0, "P"
// and blank for one without a rate); no row when neither has a rate for the product.
void prodSubCommCalc(ProcContext& ctx) {
    if (ctx.trimmed(3).isEmpty())
        return refuseCall(ctx, kProductRequired, QStringLiteral("A product code is required for default commissions."));
    const bool renewal = ctx.trimmed(4).toUpper().startsWith(u'R');
    const DefaultRate main = defaultRate(ctx, ctx.trimmed(1), QStringLiteral("M"), renewal);
    const DefaultRate sub = defaultRate(ctx, ctx.trimmed(2), QStringLiteral("S"), renewal);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("prod_comm_pct"), ColumnType::Numeric},
                  {QStringLiteral("prod_comm_type_cd"), ColumnType::Char},
                  {QStringLiteral("prod_comm_src_cd"), ColumnType::Char},
                  {QStringLiteral("sub_comm_pct"), ColumnType::Numeric},
                  {QStringLiteral("sub_comm_type_cd"), ColumnType::Char},
                  {QStringLiteral("sub_comm_src_cd"), ColumnType::Char}};
    if (main.found || sub.found) {
        QStringList row;
        for (const DefaultRate* d : {&main, &sub})
            row << engine::wireText(d->rate, ColumnType::Numeric, 4) << d->kind << d->source;
        rs.rows = {row};
    }
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

}  // namespace

void registerGenInfoCommissionProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    catalogue.add("cl_chn_commiss_prs1", commissPrs1,
                  {"@ref_group_cd", "@wip_no", "@wip_iteration_no", {"@userid_cd", Arg::Text, ""},
                   {"@filler1", Arg::Text, ""}, {"@filler2", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("CL_CHN_GET_TPOLCOMMW_BC", getTpolcommwBc,
                  {"@policy_no", {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}, "@policy_iss_off_cd", "@wip_no", "@wip_iteration_no",
                   {"@enquiry_fg", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_chl_Get_Prdr_Particip", getPrdrParticip,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer},
                   "@renewal_cert_no", {"@endorsement_no", Arg::Integer}, "@producer_role_cd",
                   {"@trans_type_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_prod_sub_comm_calc", prodSubCommCalc,
                  {"@policy_iss_off_cd", "@producer_cd", "@sub_producer_cd", "@product_cd", "@trans_type_cd",
                   "@ref_group_cd", {"@client_no", Arg::Text, ""}, {"@product_eff_dt", Arg::Date, nullptr}},
                  Access::ReadsOnly);
}

}  // namespace koru::procedures
