// What the policy selection's OK asks of the server about the picked policy: the mark that it was
// picked for work, its claims history (the cancel-rewrite), the dates of its current term that an
// endorsement or a cancellation must keep to, the record type of a resumed WIP's key row, the
// open renewal the user goes on beside, and the policy key a copied WIP records.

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

constexpr qint32 kNoPolicyKey = 21640;
constexpr qint32 kPolicyOfAnotherOffice = 21641;
constexpr qint32 kNoSuchPolicy = 21642;
constexpr qint32 kNoOpenRenewal = 21643;
constexpr qint32 kNoWipKeyRow = 21644;


// The caller's office when it is tied to one (an administrator, or a user of no office, works
// for any): empty otherwise.
QString callerOffice(ProcContext& ctx) {
    const engine::Caller& caller = ctx.caller();
    if (ctx.isAdministrator() || !caller.profile) return QString();
    return caller.office.trimmed();
}

// The office and policy number (arguments 0 and 1) are given and the office is the caller's own
// (an administrator, or a user not tied to an office, works for any); else the call is refused.
bool requireOwnPolicyKey(ProcContext& ctx) {
    const QString office = ctx.trimmed(0);
    if (office.isEmpty() || ctx.trimmed(1).isEmpty()) {
        refuseCall(ctx, kNoPolicyKey, QStringLiteral("An issuing office and a policy number are required."));
        return false;
    }
    const QString own = callerOffice(ctx);
    if (own.isEmpty() || own.compare(office, Qt::CaseInsensitive) == 0) return true;
    refuseCall(ctx, kPolicyOfAnotherOffice,
               QStringLiteral("The login %1 works for office %2; policy %3 of office %4 is not its own.")
                   .arg(ctx.loginName().trimmed(), own, ctx.trimmed(1), office));
    return false;
}

// A renewal certificate as the key keeps it: blank is the first term.
QString renewalOf(const QString& text) { return text.isEmpty() ? QStringLiteral("000000") : text; }

// (office, policy, certificate, renewal certificate, endorsement) -> nothing; the issued record's
// status row names the policy and who picked it when. An unknown record is refused.
void ensurePolicyStatus(ProcContext& ctx) {
    if (!requireOwnPolicyKey(ctx)) return;
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalOf(ctx.trimmed(3)),
                           ctx.integer(4).value_or(0)};
    const auto record = ctx.store().query(
        QStringLiteral("SELECT wip_no, wip_iteration_no, record_type_cd FROM tpolkey WHERE policy_iss_off_cd = ? AND "
                       "policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND eff_dt_seq_no = ?"),
        key);
    if (record.rows.isEmpty()) {
        refuseCall(ctx, kNoSuchPolicy,
                   QStringLiteral("Policy %1 certificate %2 renewal %3 endorsement %4 is not issued in office %5.")
                       .arg(key[1].toString(), key[2].toString(), key[3].toString(), key[4].toString(),
                            key[0].toString()));
        return;
    }
    const QString wip = trimmedText(record.rows[0][0]);
    const QString iteration = trimmedText(record.rows[0][1]);
    const QString now = engine::nowIsoText();
    if (ctx.store().exec(QStringLiteral("UPDATE tpolstat SET status_dt = ?, userid_cd = ?, policy_iss_off_cd = ?, "
                                        "policy_no = ?, certificate_no = ?, renewal_cert_no = ?, endorsement_no = ? "
                                        "WHERE wip_no = ? AND wip_iteration_no = ?"),
                         {now, ctx.loginName().trimmed(), key[0], key[1], key[2], key[3], key[4], wip, iteration}) == 0)
        ctx.store().exec(QStringLiteral("INSERT INTO tpolstat (wip_no, wip_iteration_no, status_dt, userid_cd, "
                                        "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {wip, iteration, now, ctx.loginName().trimmed(), key[0], key[1], key[2], key[3], key[4]});
}

// (office, policy, certificate, renewal certificate) -> one row: "Y" when the policy has a claim
// (of that term when a renewal certificate is given), else "N"; an unknown policy is refused.
void claimsHistory(ProcContext& ctx) {
    if (!requireOwnPolicyKey(ctx)) return;
    // An unknown policy has no history to tell: "N" would let its rewrite go on.
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tpolkey WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                  "certificate_no = ?"),
                   {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0)})
            .rows.isEmpty()) {
        refuseCall(ctx, kNoSuchPolicy,
                   QStringLiteral("Policy %1 certificate %2 is not issued in office %3.")
                       .arg(ctx.trimmed(1), QString::number(ctx.integer(2).value_or(0)), ctx.trimmed(0)));
        return;
    }
    QString sql = QStringLiteral(
        "SELECT COUNT(*) FROM tclaim WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ?");
    QVariantList params{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0)};
    if (!ctx.trimmed(3).isEmpty()) {
        sql += QStringLiteral(" AND renewal_cert_no = ?");
        params << ctx.trimmed(3);
    }
    const qint64 claims = ctx.store().query(sql, params).rows.value(0).value(0).toLongLong();
    emitOneRow(ctx, {{"claim_fg", ColumnType::Char}}, {claims > 0 ? QStringLiteral("Y") : QStringLiteral("N")});
}

// (office, policy, certificate, effective date, renewal certificate, transaction type) -> one row
// of the policy's current term (its latest renewal certificate): 1 the term's first date, 2 its
// last transaction's date (a cancellation's own date), 3 the first date again for a cancellation,
// 4 the term's end, 5 that renewal certificate; none when the policy has no issued record.
void policyDates(ProcContext& ctx) {
    if (!requireOwnPolicyKey(ctx)) return;
    const QVariantList policy{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0)};
    const QString where = QStringLiteral("policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ?");
    const auto term = ctx.store().query("SELECT MAX(renewal_cert_no) FROM tpolicy WHERE " + where, policy);
    const QString renewal = trimmedText(term.rows.value(0).value(0));
    const QVector<std::pair<const char*, ColumnType>> columns{{"term_start_dt", ColumnType::DateTime},
                                                              {"last_trans_dt", ColumnType::DateTime},
                                                              {"cancel_start_dt", ColumnType::DateTime},
                                                              {"term_end_dt", ColumnType::DateTime},
                                                              {"renewal_cert_no", ColumnType::Char}};
    if (renewal.isEmpty()) {
        emitRows(ctx, columns, {});
        return;
    }
    // The term's records in issue order: the last one holds its end and its latest transaction.
    const auto records = ctx.store().query(
        "SELECT inception_dt, endors_eff_dt, expiry_dt FROM tpolicy WHERE " + where +
            QStringLiteral(" AND renewal_cert_no = ? ORDER BY endorsement_no"),
        QVariantList(policy) << renewal);
    QVariant first;
    QVariant last;
    QVariant end;
    for (const QVariantList& r : records.rows) {
        if (first.isNull() && !r[0].isNull()) first = r[0];
        if (!r[1].isNull()) last = r[1];
        if (!r[2].isNull()) end = r[2];
    }
    emitRows(ctx, columns,
             {{dateWireText(first), dateWireText(last), dateWireText(first), dateWireText(end), renewal}});
}

// (WIP, iteration) -> one row: the record type of the WIP's key row; none for an unknown WIP.
void wipRecordType(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT record_type_cd FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                     QVariantList{ctx.trimmed(0)} << iterationSpellings(ctx.trimmed(1)));
}

// The key-row statuses of work that is over: bound, deleted or a converted quick quote.
const char kClosedStatuses[] = "'BD', 'NX', 'EX', 'RX', 'IX', 'XX', 'QC', 'CQ'";

// (policy, certificate) -> nothing; the renewal open on the policy is marked continued ("RC"):
// the user goes on with another transaction beside it. Refused when none of the caller's office
// is open.
void continueOpenRenewal(ProcContext& ctx) {
    const QString policy = ctx.trimmed(0);
    const qint64 certificate = ctx.integer(1).value_or(0);
    QString where = QStringLiteral(
                        "policy_no = ? AND certificate_no = ? AND trans_type_cd = 'RS' AND (pol_status_cd IS NULL OR "
                        "pol_status_cd NOT IN (%1))")
                        .arg(QLatin1String(kClosedStatuses));
    QVariantList params{policy, certificate};
    if (const QString office = callerOffice(ctx); !office.isEmpty()) {
        where += QStringLiteral(" AND policy_iss_off_cd = ?");
        params << office;
    }
    if (policy.isEmpty() ||
        ctx.store().query("SELECT wip_no FROM tpolkeyw WHERE " + where, params).rows.isEmpty()) {
        refuseCall(ctx, kNoOpenRenewal,
                   QStringLiteral("Policy %1 certificate %2 has no renewal in work.").arg(policy).arg(certificate));
        return;
    }
    ctx.store().exec("UPDATE tpolkeyw SET pol_status_cd = 'RC' WHERE " + where, params);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, 0) -> nothing;
// the WIP's key row takes the policy key (a blank policy clears it). Refused for a WIP the
// office does not hold in work.
void updateWipPolicyKey(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    const QString office = ctx.trimmed(2);
    const QString own = callerOffice(ctx);
    if (wip.isEmpty() || office.isEmpty() || (!own.isEmpty() && own.compare(office, Qt::CaseInsensitive) != 0)) {
        refuseCall(ctx, own.isEmpty() || office.isEmpty() ? kNoWipKeyRow : kPolicyOfAnotherOffice,
                   QStringLiteral("WIP %1 of office %2 is not one the login may change.").arg(wip, office));
        return;
    }
    const QVariantList key = QVariantList{office, wip} + iterationSpellings(ctx.trimmed(1));
    const QString where = QStringLiteral(
                              "policy_iss_off_cd = ? AND wip_no = ? AND wip_iteration_no IN (?, ?) AND "
                              "(pol_status_cd IS NULL OR pol_status_cd NOT IN (%1))")
                              .arg(QLatin1String(kClosedStatuses));
    if (ctx.store().query("SELECT 1 FROM tpolkeyw WHERE " + where, key).rows.isEmpty()) {
        refuseCall(ctx, kNoWipKeyRow,
                   QStringLiteral("WIP %1 iteration %2 is not in work in office %3.").arg(wip, ctx.trimmed(1), office));
        return;
    }
    const QString policy = ctx.trimmed(3);
    const QString renewal = ctx.trimmed(5);
    if (!counterKey(ctx, "tpolkeyw", "certificate_no", ctx.integer(4).value_or(0)) ||
        !counterKey(ctx, "tpolkeyw", "endorsement_no", ctx.integer(6).value_or(0)))
        return;
    ctx.store().exec("UPDATE tpolkeyw SET policy_no = ?, certificate_no = ?, renewal_cert_no = ?, endorsement_no = ? "
                     "WHERE " + where,
                     QVariantList{policy.isEmpty() ? QVariant() : QVariant(policy), ctx.integer(4).value_or(0),
                                  renewal.isEmpty() ? QVariant() : QVariant(renewal), ctx.integer(6).value_or(0)} +
                         key);
}

}  // namespace

void registerPolicySelectProcedures(engine::Catalogue& catalogue) {
    const engine::Param cert{"@certificate_no", Arg::Integer};
    catalogue.add("CL_CHN_ENSURE_POLSTAT_UPD", ensurePolicyStatus,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", {"@endorsement_no", Arg::Integer}});
    catalogue.add("cl_cr_Chk_Clm_Hist_prs", claimsHistory,
                  {"@policy_iss_off_cd", "@policy_no", cert, {"@renewal_cert_no", Arg::Text, ""}}, Access::ReadsOnly);
    catalogue.add("cl_cr_fetch_policy_dates", policyDates,
                  {"@policy_iss_off_cd", "@policy_no", cert, {"@trans_eff_dt", Arg::Date, nullptr},
                   {"@renewal_cert_no", Arg::Text, ""}, {"@trans_type", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_tpolkeyw_rectype_prs", wipRecordType, {"@wip_no", "@wip_iteration_no"}, Access::ReadsOnly);
    catalogue.add("cl_cr_tpolkeyw_polstatupd", continueOpenRenewal, {"@policy_no", cert});
    catalogue.add("CL_CHN_UPDATE_WIP_POLKEYS", updateWipPolicyKey,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}, {"@copy_fg", Arg::Integer, 0}});
}

}  // namespace koru::procedures
