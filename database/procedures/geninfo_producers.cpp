// The producers around a policy's own producers: a producer's sales supervisors for a product,
// the related producer of a sales campaign, and the ones stored with a policy.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kBadSalesArgument = 20140;

// Every answer has the same six columns: code, name, the producer and product it came for,
// commission, override flag.
const QString kSupervisorColumns = QStringLiteral(
    "SELECT supervisor_cd, supervisor_nm, producer_cd, product_cd, commission, override_cd FROM tprodsupv ");

// A policy's stored rows are found by the policy key and, when one is given, the WIP.
const QString kPolicyKey = QStringLiteral(
    "policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND endorsement_no = ? "
    "AND policy_iss_off_cd = ? AND (? = '' OR (wip_no = ? AND wip_iteration_no = ?)) ");

bool refuse(ProcContext& ctx, const QString& why) {
    ctx.error(kBadSalesArgument, why);
    ctx.setReturnStatus(1);
    return false;
}

// Arguments first..first+6 as the bound values of kPolicyKey; false after a refusal. A new
// business has no policy number yet: its WIP finds its rows.
bool policyKey(ProcContext& ctx, int first, QVariantList* values) {
    const QString policy = ctx.trimmed(first);
    const QString wip = ctx.trimmed(first + 5);
    if (policy.isEmpty() && wip.isEmpty()) return refuse(ctx, QStringLiteral("A policy number or a WIP is required."));
    *values = {policy, ctx.integer(first + 1).value_or(0), ctx.trimmed(first + 2), ctx.integer(first + 3).value_or(0),
               ctx.trimmed(first + 4), wip, wip, ctx.trimmed(first + 6)};
    return true;
}

// (group, producer, product, times renewed, prior policy) -> the producer's supervisors for the
// product; no row for a blank producer.
void getSalesSupervisor(ProcContext& ctx) {
    if (ctx.integer(3).value_or(0) < 0)
        return (void)refuse(ctx, QStringLiteral("Times renewed cannot be negative."));
    ctx.selectResult(kSupervisorColumns +
                         QStringLiteral("WHERE ref_group_cd = ? AND producer_cd = ? AND product_cd = ? "
                                        "ORDER BY supervisor_cd"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

// (supervisor, policy key, WIP, iteration) -> the supervisor's commission stored with the policy.
void polSupervisorComm(ProcContext& ctx) {
    QVariantList key;
    if (!policyKey(ctx, 1, &key)) return;
    key.prepend(ctx.trimmed(0));
    ctx.selectResult(QStringLiteral("SELECT commission FROM tpolsupv WHERE supervisor_cd = ? AND ") + kPolicyKey +
                         QStringLiteral("ORDER BY wip_no, wip_iteration_no"),
                     key);
}

// (group, producer, manager, department, month "mm") -> the related producer of the producer's
// sales campaign in that month; no row for a blank producer.
void getSalesCampProd(ProcContext& ctx) {
    const qint64 m = ctx.integer(4).value_or(0);
    if (m < 1 || m > 12) return (void)refuse(ctx, QStringLiteral("%1 is not a month from 1 to 12.").arg(m));
    const QString month = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    ctx.selectResult(QStringLiteral("SELECT related_cd, related_nm, producer_cd, camp_month, commission, override_cd "
                                    "FROM tsalescamp WHERE ref_group_cd = ? AND producer_cd = ? AND manager_cd = ? "
                                    "AND dept_cd = ? AND camp_month = ? ORDER BY related_cd"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(3), month});
}

// (policy key, WIP, iteration) -> the related producer stored with the policy.
void polSalesCamp(ProcContext& ctx) {
    QVariantList key;
    if (!policyKey(ctx, 0, &key)) return;
    ctx.selectResult(QStringLiteral("SELECT related_cd, related_nm, policy_no, wip_no, commission, override_cd "
                                    "FROM tpolsalescamp WHERE ") +
                         kPolicyKey + QStringLiteral("ORDER BY related_cd"),
                     key);
}

}  // namespace

void registerGenInfoProducerProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    const std::initializer_list<Param> policy = {"@policy_no", {"@certificate_no", Arg::Integer},
                                                 "@renewal_cert_no", {"@endorsement_no", Arg::Integer},
                                                 "@policy_iss_off_cd", {"@wip_no", Arg::Text, ""},
                                                 {"@wip_iteration_no", Arg::Text, ""}};
    catalogue.add("CL_CHN_GET_SALES_SUPERVISOR", getSalesSupervisor,
                  {"@ref_group_cd", "@producer_cd", "@product_cd", {"@times_renewed", Arg::Integer, 0},
                   {"@prior_policy_no", Arg::Text, ""}},
                  Access::ReadsOnly);
    std::vector<Param> supervisor{Param("@supervisor_cd")};
    supervisor.insert(supervisor.end(), policy.begin(), policy.end());
    catalogue.add("CL_CHN_POL_SUPERVISOR_COMM", polSupervisorComm, engine::Signature(supervisor), Access::ReadsOnly);
    catalogue.add("CL_CHN_GET_SALESCAMPPROD", getSalesCampProd,
                  {"@ref_group_cd", "@producer_cd", "@manager_cd", "@dept_cd", {"@camp_month", Arg::Integer}},
                  Access::ReadsOnly);
    catalogue.add("CL_CHN_POL_SALES_CAMP", polSalesCamp, engine::Signature(std::vector<Param>(policy)),
                  Access::ReadsOnly);
}

}  // namespace koru::procedures
