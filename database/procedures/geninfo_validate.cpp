// The questions the general information's checks before its save ask: the multinational rows of
// a policy in work, the period, kind, product and producers of the master policy it is linked
// to, and the issued versions of the policy it follows. Master and prior policies are the issued
// policies (tpolicy, the certificate 0 row) and the register of master policies (tmastpol_chl).

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

namespace koru::procedures {

using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr qint32 kMultinationalWithoutWip = 20230;
constexpr qint32 kMasterCheckWithoutKey = 20231;
constexpr qint32 kMasterProductWithoutPolicy = 20232;
constexpr qint32 kMasterProducerBadCall = 20233;
constexpr qint32 kPriorPolicyWithoutNumber = 20234;

// The latest issued version of a policy comes first.
const char* const kLatestFirst = " ORDER BY renewal_cert_no DESC, endorsement_no DESC LIMIT 1";

// (WIP, iteration) -> the WIP's multinational rows: the eight DURL values (codes 1-4, amount,
// number, text, number).
void tmultnatwPrs(ProcContext& ctx) {
    if (ctx.trimmed(0).isEmpty()) {
        refuseCall(ctx, kMultinationalWithoutWip, QStringLiteral("The multinational rows need a WIP number."));
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT durl_cd1, durl_cd2, durl_cd3, durl_cd4, durl_amt, durl_no6, durl_text7, "
                                    "durl_no8 FROM tmultnatw "
                                    "WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (office, master policy) -> start date, end date and kind (S, M or P) of the master policy as its
// latest issued version in that office has them; no row when that version is no master, sister
// or primary policy, or the office never issued it.
void checkWipMasterPolicy(ProcContext& ctx) {
    const QString office = ctx.trimmed(0);
    const QString master = ctx.trimmed(1);
    if (office.isEmpty() || master.isEmpty()) {
        refuseCall(ctx, kMasterCheckWithoutKey,
                   QStringLiteral("The master policy check needs an issuing office and a master policy number."));
        return;
    }
    const auto r = ctx.store().query(QStringLiteral("SELECT inception_dt, expiry_dt, master_link_type_cd FROM tpolicy "
                                                    "WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                                    "certificate_no = 0") +
                                         QLatin1String(kLatestFirst),
                                     {office, master});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("start_dt"), ColumnType::DateTime},
                  {QStringLiteral("end_dt"), ColumnType::DateTime},
                  {QStringLiteral("master_type_cd"), ColumnType::Char}};
    if (!r.rows.isEmpty()) {
        const QVariantList& row = r.rows.first();
        const QString kind = row[2].toString().trimmed().toUpper();
        if (kind == u"S" || kind == u"M" || kind == u"P")
            rs.rows.append({engine::wireText(row[0], ColumnType::DateTime),
                            engine::wireText(row[1], ColumnType::DateTime), kind});
    }
    ctx.emitResult(rs);
}

// (master policy) -> the product the policy is registered under as a master policy, one row per
// registration in product order; no row for a policy that is no registered master.
void checkMasterProduct(ProcContext& ctx) {
    const QString master = ctx.trimmed(0);
    if (master.isEmpty()) {
        refuseCall(ctx, kMasterProductWithoutPolicy, QStringLiteral("The master policy's product needs its number."));
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT product_cd FROM tmastpol_chl WHERE policy_no = ? ORDER BY product_cd"),
                     {master});
}

// (producer, master policy, role L/F/D) -> "Y" when the latest issued version of the master
// policy has that producer as its main (L), second (F) or additional (D) producer, else "N".
void checkMasterProducer(ProcContext& ctx) {
    const QString producer = ctx.trimmed(0);
    const QString master = ctx.trimmed(1);
    const QString role = ctx.trimmed(2).toUpper();
    const QString column = role == u"L"   ? QStringLiteral("producer_cd")
                           : role == u"F" ? QStringLiteral("sub_producer_cd")
                           : role == u"D" ? QStringLiteral("addl_producer_cd")
                                          : QString();
    if (producer.isEmpty() || master.isEmpty() || column.isEmpty()) {
        refuseCall(ctx, kMasterProducerBadCall,
                   QStringLiteral("The master policy's producer check needs a producer code, a master policy "
                                  "number and a role of L, F or D."));
        return;
    }
    const auto r = ctx.store().query(QStringLiteral("SELECT ") + column +
                                         QStringLiteral(" FROM tpolicy WHERE policy_no = ? AND certificate_no = 0") +
                                         QLatin1String(kLatestFirst),
                                     {master});
    const bool onIt = !r.rows.isEmpty() && r.rows.first().value(0).toString().trimmed() == producer;
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("producer_fg"), ColumnType::Char}};
    rs.rows.append({onIt ? QStringLiteral("Y") : QStringLiteral("N")});
    ctx.emitResult(rs);
}

// (prior policy) -> each issued version of the policy, the latest last: policy number, issuing
// office and expiry date.
void getPriorPolicy(ProcContext& ctx) {
    const QString prior = ctx.trimmed(0);
    if (prior.isEmpty()) {
        refuseCall(ctx, kPriorPolicyWithoutNumber, QStringLiteral("The prior policy's dates need its number."));
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT policy_no, policy_iss_off_cd, expiry_dt FROM tpolicy "
                                    "WHERE policy_no = ? AND certificate_no = 0 "
                                    "ORDER BY renewal_cert_no, endorsement_no, policy_iss_off_cd"),
                     {prior});
}

}  // namespace

void registerGenInfoValidateProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    catalogue.add("cl_cr_tmultnatw_prs", tmultnatwPrs, {"@wip_no", "@wip_iteration_no"}, Access::ReadsOnly);
    catalogue.add("cl_cr_check_wip_master_policy", checkWipMasterPolicy, {"@policy_iss_off_cd", "@master_policy_no"},
                  Access::ReadsOnly);
    catalogue.add("CL_CHN_CHECK_MPPRODUCT", checkMasterProduct, {"@master_policy_no"}, Access::ReadsOnly);
    catalogue.add("CL_CHN_CHECK_MPPRODUCER", checkMasterProducer,
                  {"@producer_cd", "@master_policy_no", "@producer_role_cd"}, Access::ReadsOnly);
    catalogue.add("CL_CHN_GET_XQ5BPOLICY", getPriorPolicy, {"@prior_policy_no"}, Access::ReadsOnly);
}

}  // namespace koru::procedures
