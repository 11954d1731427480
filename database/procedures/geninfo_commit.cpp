// What the commit of the general information writes besides its record: the client's CRM check,
// the related producers and the commission split of the WIP, the removed producers' commissions,
// the master link's removal, the underwriter, and the small updates of the last steps (a
// renewal's aviation schedule, the loss-history master, a mid-term worksheet).

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kWipRequired = 20240;
constexpr qint32 kClientRequired = 20241;
constexpr qint32 kProducerRequired = 20242;
constexpr qint32 kNotANumber = 20243;
constexpr qint32 kBadCommissionKind = 20244;
constexpr qint32 kBadOverride = 20245;
constexpr qint32 kUnknownRelatedProducer = 20246;
constexpr qint32 kNoGeneralInformation = 20247;
constexpr qint32 kBadRole = 20248;
constexpr qint32 kBadUnderwriter = 20249;
constexpr qint32 kNotARenewal = 20250;
constexpr qint32 kOfficeRequired = 20251;
constexpr qint32 kBadCommissionSource = 20252;

// Codes the columns hold at most.
constexpr int kUnderwriterWidth = 8;
constexpr int kCommissionSourceWidth = 2;

bool refused(ProcContext& ctx, qint32 number, const QString& why) {
    refuseCall(ctx, number, why);
    return false;
}

struct WipKey {
    QString wip, iteration;
};

// The WIP number and iteration at i and i + 1, as the callers pad them; false after the refusal.
bool wipKey(ProcContext& ctx, int i, WipKey* key) {
    key->wip = ctx.trimmed(i);
    key->iteration = ctx.trimmed(i + 1);
    return requireWipKey(ctx, i, kWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}

// A commission kind: "P" percent (a blank too) or "A" amount.
bool commissionKind(ProcContext& ctx, int i, bool percentOnly, QString* kind) {
    *kind = ctx.trimmed(i).toUpper();
    if (kind->isEmpty()) *kind = QStringLiteral("P");
    if (*kind == u"P" || (!percentOnly && *kind == u"A")) return true;
    return refused(
        ctx, kBadCommissionKind,
        percentOnly
            ? QStringLiteral("A related producer's commission is a percent ('P'), not '%1'.").arg(ctx.trimmed(i))
            : QStringLiteral("The commission kind must be 'P' or 'A', not '%1'.").arg(ctx.trimmed(i)));
}

// A commission source as its column binds it: at most two letters, a blank one NULL; false after
// the refusal.
bool commissionSource(ProcContext& ctx, int i, QVariant* bound) {
    const QString source = ctx.trimmed(i);
    if (source.size() > kCommissionSourceWidth)
        return refused(ctx, kBadCommissionSource,
                       QStringLiteral("The commission source is at most two letters, not '%1'.").arg(source));
    *bound = source.isEmpty() ? QVariant() : QVariant(source);
    return true;
}

// The general-information record of a WIP, as far as its commission rows need it.
struct WipRecord {
    bool found = false;
    QString office, policy, renewal, mainProducer, subProducer, addlProducer;
    qint64 cert = 0;
};

WipRecord wipRecord(ProcContext& ctx, const WipKey& key) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, producer_cd, "
                       "sub_producer_cd, addl_producer_cd FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ? "
                       "ORDER BY policy_iss_off_cd"),
        {key.wip, key.iteration});
    WipRecord w;
    if (r.rows.isEmpty()) return w;
    const QVariantList& row = r.rows[0];
    const auto text = [&row](int c) { return row.value(c).toString().trimmed(); };
    w.found = true;
    w.office = text(0);
    w.policy = text(1);
    w.cert = row.value(2).toLongLong();
    w.renewal = text(3).isEmpty() ? QStringLiteral("000000") : text(3);
    w.mainProducer = text(4);
    w.subProducer = text(5);
    w.addlProducer = text(6);
    return w;
}

bool recordOf(ProcContext& ctx, const WipKey& key, WipRecord* record) {
    *record = wipRecord(ctx, key);
    if (record->found) return true;
    return refused(ctx, kNoGeneralInformation,
                   QStringLiteral("WIP %1 has no general information saved yet.").arg(key.wip));
}

// The role of a producer in the WIP's commission rows, from the slots of its record: a producer in
// none of them belongs to one that is (a supervisor or a campaign's related producer).
QString roleInRecord(const WipRecord& w, const QString& producer) {
    if (producer == w.mainProducer) return QStringLiteral("L");
    if (producer == w.subProducer) return QStringLiteral("F");
    if (producer == w.addlProducer) return QStringLiteral("D");
    return QStringLiteral("R");
}

const QString kPolicyLevel = QStringLiteral("location_no = 0 AND section_no = 0 AND risk_no = 0 AND coverage_no = 0");

// (client, office) -> one row: "Y" when the client's CRM details are recorded (a customer-since
// date, or a customer level, satisfaction score, loyalty index, behaviour mode or method of
// payment), else "N", also for a client not on file. Clients serve every office.
void crmInfoExists(ProcContext& ctx) {
    const QString client = ctx.trimmed(0);
    if (client.isEmpty()) {
        refuseCall(ctx, kClientRequired, QStringLiteral("The CRM check needs a client number."));
        return;
    }
    const auto r = ctx.store().query(
        QStringLiteral("SELECT COUNT(*) FROM tclient WHERE client_no = ? AND (customer_since_dt IS NOT NULL OR "
                       "TRIM(COALESCE(customer_level, '')) <> '' OR TRIM(COALESCE(satisfaction_score, '')) <> '' OR "
                       "TRIM(COALESCE(loyalty_index, '')) <> '' OR TRIM(COALESCE(behavior_mode, '')) <> '' OR "
                       "TRIM(COALESCE(method_of_payment, '')) <> '')"),
        {client});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("crm_info_fg"), ColumnType::Char}};
    rs.rows = {{r.rows.value(0).value(0).toLongLong() > 0 ? QStringLiteral("Y") : QStringLiteral("N")}};
    ctx.emitResult(rs);
}

// (WIP, iteration, source system) -> nothing; the WIP's stored supervisors and related producers
// go, for the commit to write them afresh.
void producerDel(ProcContext& ctx) {
    WipKey key;
    if (!wipKey(ctx, 0, &key)) return;
    for (const char* table : {"tpolsupv", "tpolsalescamp"})
        ctx.store().exec(
            QStringLiteral("DELETE FROM %1 WHERE wip_no = ? AND wip_iteration_no = ?").arg(QLatin1String(table)),
            {key.wip, key.iteration});
}

// (office, group, policy, certificate, endorsement, renewal certificate, WIP, iteration,
// producer, commission, kind "P", source system, user, commission source, commission amount,
// override) -> nothing; one related producer of the WIP stored under the policy key and WIP: a
// sales supervisor of the group with its commission, else a campaign's related producer with its
// commission and override; both with the kind, amount, source (a blank one NULL), system and user.
// A supervisor that is also a related producer is kept as a supervisor.
void producerPri(ProcContext& ctx) {
    const QString office = ctx.trimmed(0), group = ctx.trimmed(1), producer = ctx.trimmed(8);
    WipKey key;
    if (!wipKey(ctx, 6, &key)) return;
    if (office.isEmpty())
        return (void)refused(ctx, kOfficeRequired, QStringLiteral("A related producer needs the WIP's office."));
    if (producer.isEmpty())
        return (void)refused(ctx, kProducerRequired, QStringLiteral("A related producer needs its code."));
    const char* const table = "tpolsupv";
    if (!counterKey(ctx, table, "certificate_no", ctx.integer(3).value_or(0)) ||
        !counterKey(ctx, table, "endorsement_no", ctx.integer(4).value_or(0)))
        return;
    Currency commission, amount;
    QString kind;
    QVariant source;
    if (!decimalArg(ctx, 9, QStringLiteral("commission"), Currency(), kHundredPercent, &commission, kNotANumber) ||
        !commissionKind(ctx, 10, true, &kind) || !commissionSource(ctx, 13, &source) ||
        !decimalArg(ctx, 14, QStringLiteral("commission amount"), -kLargestAmount, kLargestAmount, &amount, kNotANumber))
        return;
    QString override = ctx.trimmed(15).toUpper();
    if (override.isEmpty()) override = QStringLiteral("N");
    if (override.size() > 1)
        return (void)refused(ctx, kBadOverride,
                             QStringLiteral("The override flag is one letter, not '%1'.").arg(override));

    const QVariantList policyKey = {
        ctx.trimmed(2), ctx.integer(3).value_or(0), renewalCertArg(ctx, 5), ctx.integer(4).value_or(0), office, key.wip,
        key.iteration};
    const QString written = QStringLiteral("comm_type_cd, comm_amt, comm_src_cd, src_sys_id, userid_cd");
    const QVariantList writtenValues = {kind, engine::boundAmount(amount), source, ctx.trimmed(11), ctx.trimmed(12)};
    const QString keyWhere = QStringLiteral(
        "policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND "
        "endorsement_no = ? AND policy_iss_off_cd = ? AND wip_no = ? AND "
        "wip_iteration_no = ? ");
    const bool supervisor =
        !ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tprodsupv WHERE ref_group_cd = ? AND supervisor_cd = ?"),
                    {group, producer})
             .rows.isEmpty();
    if (supervisor) {
        ctx.store().exec(
            QStringLiteral("DELETE FROM tpolsupv WHERE ") + keyWhere + QStringLiteral("AND supervisor_cd = ?"),
            policyKey + QVariantList{producer});
        ctx.store().exec(QStringLiteral("INSERT INTO tpolsupv (policy_no, certificate_no, renewal_cert_no, "
                                        "endorsement_no, policy_iss_off_cd, wip_no, wip_iteration_no, supervisor_cd, "
                                        "commission, ") +
                             written + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         policyKey + QVariantList{producer, engine::boundAmount(commission)} + writtenValues);
        return;
    }
    const auto related =
        ctx.store().query(QStringLiteral("SELECT related_nm FROM tsalescamp WHERE ref_group_cd = ? AND related_cd = ? "
                                         "ORDER BY producer_cd, camp_month LIMIT 1"),
                          {group, producer});
    if (related.rows.isEmpty())
        return (void)refused(ctx, kUnknownRelatedProducer,
                             QStringLiteral("%1 is neither a sales supervisor nor a campaign's related producer of %2.")
                                 .arg(producer, group));
    ctx.store().exec(
        QStringLiteral("DELETE FROM tpolsalescamp WHERE ") + keyWhere + QStringLiteral("AND related_cd = ?"),
        policyKey + QVariantList{producer});
    ctx.store().exec(QStringLiteral("INSERT INTO tpolsalescamp (policy_no, certificate_no, renewal_cert_no, "
                                    "endorsement_no, policy_iss_off_cd, wip_no, wip_iteration_no, related_cd, "
                                    "related_nm, commission, override_cd, ") +
                         written + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     policyKey +
                         QVariantList{producer, related.rows[0].value(0), engine::boundAmount(commission), override} +
                         writtenValues);
}

// (WIP, iteration) -> nothing; the WIP's commission split (its policy-level commission rows) goes.
// The rows of the locations and below stay.
void delTpolcommwBc(ProcContext& ctx) {
    WipKey key;
    if (!wipKey(ctx, 0, &key)) return;
    ctx.store().exec(
        QStringLiteral("DELETE FROM tpolcommw WHERE wip_no = ? AND wip_iteration_no = ? AND ") + kPolicyLevel,
        {key.wip, key.iteration});
}

// (WIP, iteration, endorsement, group, producer, role, kind, rate, amount, premium, share,
// commission source, source system, user) -> nothing; one producer's policy-level row of the
// split, under the office and policy of the WIP's record. A blank role is the producer's slot in
// the record ('L', 'F', 'D'), or 'R' for a producer in none. A producer has one row, the first
// the split writes for it (the split always starts from CL_CHN_DEL_TPOLCOMMW_BC): a related
// producer's repeat adds its share (a supervisor of two producers); a slot producer met again as
// someone's related producer keeps its own share.
void insTpolcommwBc(ProcContext& ctx) {
    WipKey key;
    if (!wipKey(ctx, 0, &key)) return;
    const QString producer = ctx.trimmed(4);
    if (producer.isEmpty())
        return (void)refused(ctx, kProducerRequired, QStringLiteral("A commission split row needs its producer."));
    if (!counterKey(ctx, "tpolcommw", "endorsement_no", ctx.integer(2).value_or(0))) return;
    QString role = ctx.trimmed(5).toUpper(), kind;
    if (!role.isEmpty() && role != u"L" && role != u"F" && role != u"D" && role != u"R")
        return (void)refused(ctx, kBadRole,
                             QStringLiteral("The producer's role must be L, F, D, R or blank, not '%1'.").arg(role));
    Currency rate, amount, premium, share;
    if (!commissionKind(ctx, 6, false, &kind) ||
        !decimalArg(ctx, 7, QStringLiteral("commission rate"), Currency(), kind == u"P" ? kHundredPercent : kLargestAmount,
                    &rate, kNotANumber) ||
        !decimalArg(ctx, 8, QStringLiteral("commission amount"), -kLargestAmount, kLargestAmount, &amount, kNotANumber) ||
        !decimalArg(ctx, 9, QStringLiteral("premium"), -kLargestAmount, kLargestAmount, &premium, kNotANumber) ||
        !decimalArg(ctx, 10, QStringLiteral("share"), Currency(), kHundredPercent, &share, kNotANumber))
        return;
    QVariant source;
    if (!commissionSource(ctx, 11, &source)) return;
    WipRecord record;
    if (!recordOf(ctx, key, &record)) return;
    if (role.isEmpty()) role = roleInRecord(record, producer);

    const QVariantList rowKey = {key.wip, key.iteration, producer};
    const auto existing = ctx.store().query(
        QStringLiteral("SELECT producer_role_cd, share_pct FROM tpolcommw WHERE wip_no = ? AND wip_iteration_no = ? "
                       "AND producer_cd = ? AND ") +
            kPolicyLevel,
        rowKey);
    if (!existing.rows.isEmpty()) {
        if (role != u"R" || existing.rows[0].value(0).toString().trimmed() != u"R") return;
        const Currency total = engine::storedAmount(existing.rows[0].value(1)).value_or(Currency()) + share;
        ctx.store().exec(QStringLiteral("UPDATE tpolcommw SET share_pct = ? WHERE wip_no = ? AND wip_iteration_no = ? "
                                        "AND producer_cd = ? AND ") +
                             kPolicyLevel,
                         QVariantList{engine::boundAmount(total)} + rowKey);
        return;
    }
    ctx.store().exec(
        QStringLiteral("INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                       "renewal_cert_no, endorsement_no, producer_cd, producer_role_cd, comm_pct, comm_type_cd, "
                       "comm_src_cd, comm_amt, premium_amt, share_pct, userid_cd, src_sys_id) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {key.wip, key.iteration, record.office, record.policy.isEmpty() ? QVariant() : QVariant(record.policy),
         record.cert, record.renewal, ctx.integer(2).value_or(0), producer, role, engine::boundAmount(rate), kind,
         source, engine::boundAmount(amount), engine::boundAmount(premium),
         engine::boundAmount(share), ctx.trimmed(13), ctx.trimmed(12)});
}

// (WIP, iteration) -> nothing; the WIP's link to a master policy goes.
void tmasterpolwPrd(ProcContext& ctx) {
    WipKey key;
    if (!wipKey(ctx, 0, &key)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tmasterpolw WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {key.wip, key.iteration});
}

// (WIP, iteration, role 'L' or blank) -> nothing; the commission rows, at every level, of the
// main producer ('L') or the sub-producer (blank, rows of role 'F') the user removed: those of
// any producer but the one the WIP's record now holds in that slot.
void deleteTpolcommw(ProcContext& ctx) {
    WipKey key;
    if (!wipKey(ctx, 0, &key)) return;
    const QString given = ctx.trimmed(2).toUpper();
    if (!given.isEmpty() && given != u"L")
        return (void)refused(ctx, kBadRole,
                             QStringLiteral("The commission rows to delete are the main producer's ('L') or the "
                                            "second producer's (' '), not '%1'.")
                                 .arg(ctx.trimmed(2)));
    const bool main = given == u"L";
    const WipRecord record = wipRecord(ctx, key);
    const QString kept = main ? record.mainProducer : record.subProducer;
    ctx.store().exec(QStringLiteral("DELETE FROM tpolcommw WHERE wip_no = ? AND wip_iteration_no = ? AND "
                                    "producer_role_cd = ? AND (? = '' OR producer_cd <> ?)"),
                     {key.wip, key.iteration, main ? QStringLiteral("L") : QStringLiteral("F"), kept, kept});
}

// (WIP, iteration, underwriter list item) -> nothing; the WIP's underwriter is the id the item
// begins with (before its ";" or Tab); an empty item clears it.
void updateUwCd(ProcContext& ctx) {
    WipKey key;
    if (!wipKey(ctx, 0, &key)) return;
    const QString item = ctx.text(2);
    qsizetype end = item.size();
    for (QChar stop : {u';', u'\t'}) {
        const qsizetype at = item.indexOf(stop);
        if (at >= 0 && at < end) end = at;
    }
    const QString id = item.left(end).trimmed();
    if (id.size() > kUnderwriterWidth)
        return (void)refused(ctx, kBadUnderwriter,
                             QStringLiteral("An underwriter id has at most 8 characters, not '%1'.").arg(id));
    WipRecord record;
    if (!recordOf(ctx, key, &record)) return;
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET underwriter_id = ? WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {id.isEmpty() ? QVariant() : QVariant(id), key.wip, key.iteration});
}

// (WIP, iteration) -> nothing; a renewal starts without the expiring term's aviation schedule:
// the WIP's schedule rows go, once per WIP and iteration (the commit and each opening of the
// schedule send it; the lines entered after the first stay). A WIP recorded as in work for
// another transaction is refused.
void avschdwRenewalDelete(ProcContext& ctx) {
    WipKey key;
    if (!wipKey(ctx, 0, &key)) return;
    const auto other = ctx.store().query(
        QStringLiteral("SELECT trans_type_cd FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no = ? AND "
                       "trans_type_cd IS NOT NULL AND trans_type_cd <> '' AND trans_type_cd <> 'RS'"),
        {key.wip, key.iteration});
    if (!other.rows.isEmpty())
        return (void)refused(ctx, kNotARenewal,
                             QStringLiteral("WIP %1 is in work for %2, not a renewal: its aviation schedule stays.")
                                 .arg(key.wip, other.rows[0].value(0).toString().trimmed()));
    const QVariantList both = QVariantList{key.wip} + iterationSpellings(key.iteration);
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tavschdclear WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"), both)
             .rows.isEmpty())
        return;
    ctx.store().exec(QStringLiteral("DELETE FROM tpavschdw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"), both);
    ctx.store().exec(QStringLiteral("INSERT INTO tavschdclear (wip_no, wip_iteration_no, cleared_dt) VALUES (?, ?, ?)"),
                     {key.wip, key.iteration, engine::isoText(QDateTime::currentDateTime())});
}

// (WIP, iteration) -> nothing; the WIP's loss-history request master is marked in work (written
// when the WIP has none yet), with the time and the user.
void durlUpdateMaster(ProcContext& ctx) {
    WipKey key;
    if (!wipKey(ctx, 0, &key)) return;
    const QString now = engine::isoText(QDateTime::currentDateTime());
    if (ctx.store().exec(QStringLiteral("UPDATE tdurlmastw SET in_work_fg = 'Y', status_dt = ?, userid_cd = ? "
                                        "WHERE wip_no = ? AND wip_iteration_no = ?"),
                         {now, ctx.loginName(), key.wip, key.iteration}) == 0)
        ctx.store().exec(QStringLiteral("INSERT INTO tdurlmastw (wip_no, wip_iteration_no, in_work_fg, status_dt, "
                                        "userid_cd) VALUES (?, ?, 'Y', ?, ?)"),
                         {key.wip, key.iteration, now, ctx.loginName()});
}

// (WIP, iteration) -> nothing; after the general information of a mid-term transaction changed,
// every worksheet row still on it is to be rated again and the WIP's rating results are stale.
void updTwrkElements(ProcContext& ctx) {
    WipKey key;
    if (!wipKey(ctx, 0, &key)) return;
    ctx.store().exec(QStringLiteral("UPDATE twrkgrid SET rated_fg = 'N' WHERE wip_no = ? AND wip_iter_no = ? AND "
                                    "(deleted_fg IS NULL OR deleted_fg <> 'Y')"),
                     {key.wip, key.iteration});
    ctx.store().exec(
        QStringLiteral("UPDATE tpolkeyw SET rating_result_fg = 'N' WHERE wip_no = ? AND wip_iteration_no = ?"),
        {key.wip, key.iteration});
}

}  // namespace

void registerGenInfoCommitProcedures(engine::Catalogue& catalogue) {
    const Param cert{"@certificate_no", Arg::Integer}, endorsement{"@endorsement_no", Arg::Integer};
    const Param wip{"@wip_no"}, iteration{"@wip_iteration_no"};
    catalogue.add("CL_CHN_IS_CRMINFO_EXISTS", crmInfoExists, {"@client_no", "@policy_iss_off_cd"},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_PRODUCER_DEL", producerDel, {wip, iteration, "@src_sys_id"});
    catalogue.add("CL_CHN_PRODUCER_PRI", producerPri,
                  {"@policy_iss_off_cd", "@ref_group_cd", "@policy_no", cert, endorsement, "@renewal_cert_no", wip,
                   iteration, "@producer_cd", "@commission", "@comm_type_cd", "@src_sys_id", "@userid_cd",
                   "@comm_src_cd", "@comm_amt", "@override_cd"});
    catalogue.add("CL_CHN_DEL_TPOLCOMMW_BC", delTpolcommwBc, {wip, iteration});
    catalogue.add(
        "CL_CHN_INS_TPOLCOMMW_BC", insTpolcommwBc,
        {wip, iteration, endorsement, "@ref_group_cd", "@producer_cd", "@producer_role_cd", "@comm_type_cd",
         "@comm_pct", "@comm_amt", "@premium_amt", "@share_pct", "@comm_src_cd", "@src_sys_id", "@userid_cd"});
    catalogue.add("CL_CHN_TMASTERPOLW_PRD", tmasterpolwPrd, {wip, iteration});
    catalogue.add("cl_cr_delete_tpolcommw", deleteTpolcommw, {wip, iteration, "@producer_role_cd"});
    catalogue.add("cl_cr_update_uw_cd", updateUwCd, {wip, iteration, "@underwriter_txt"});
    catalogue.add("cl_cr_tpAvschdW_renewal_delete", avschdwRenewalDelete, {wip, iteration});
    catalogue.add("cl_cr_durl_update_master", durlUpdateMaster, {wip, iteration});
    catalogue.add("cl_cr_upd_twrk_elements", updTwrkElements, {wip, {"@wip_iter_no"}});
}

}  // namespace koru::procedures
