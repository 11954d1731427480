// The policy number a new business takes at issue: the prefixes and the next numbers of the
// product's ranges, the checks of a typed number, whether a cancelled policy may be rewritten,
// the number recorded on the WIP, and where certificate numbers come from.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <algorithm>
#include <optional>


namespace koru::procedures {

using engine::Access;
using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr qint32 kNoWip = 20760;
// The number screen knows these answers of the number update by their values.
constexpr qint32 kCertificateTaken = 10001;
constexpr qint32 kCertificateZero = 10002;
constexpr qint32 kCertificateNegative = 10003;
constexpr qint32 kPolicyNoRefused = 20999;
constexpr qint32 kValidationTaken = 30000;
constexpr qint32 kValidationOutOfRange = 40000;

// The ranges of the product (the first by branch and sequence), as prefix, start, end and next number.
engine::StoreResult productRange(ProcContext& ctx, const QString& group, const QString& product) {
    return ctx.store().query(QStringLiteral("SELECT range_prefix, start_policy_no, end_policy_no, "
                                            "COALESCE(current_policy_no, start_policy_no - 1) + 1 FROM tpolrnge "
                                            "WHERE ref_group_cd = ? AND product_cd = ? ORDER BY branch_cd, seq_no, "
                                            "issue_company_cd"),
                             {group, product});
}

// (department, language, group) -> the prefixes of the group's policy number ranges, one a row.
void policyPrefixes(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT DISTINCT range_prefix FROM tpolrnge WHERE ref_group_cd = ? AND "
                                    "range_prefix <> '' ORDER BY range_prefix"),
                     {ctx.trimmed(2)});
}

// (group, producer, product, policy, company) -> one row: the range's next number, not taken
// ("0" when the product has no range), and the range's end; a used-up range's next number lies
// past its end, which the screen tells the user.
void validatePolicyNo(ProcContext& ctx) {
    const auto r = productRange(ctx, ctx.trimmed(0), ctx.trimmed(2));
    QString next = QStringLiteral("0"), end = QStringLiteral("0");
    if (!r.rows.isEmpty()) {
        end = QString::number(r.rows[0].value(2).toLongLong());
        next = QString::number(r.rows[0].value(3).toLongLong());
    }
    emitOneRow(ctx, {{"next_no", ColumnType::Char}, {"upper_limit", ColumnType::Char}}, {next, end});
}

// (number, department, language, product, group) -> one row: 30000 the number is a policy's or
// a WIP's, 40000 it lies in no range of the product, else 0.
void policyValidation(ProcContext& ctx) {
    const QString policy = ctx.trimmed(0).toUpper();
    qint32 answer = 0;
    if (!policyNoHolder(ctx, policy, QString()).isEmpty()) {
        answer = kValidationTaken;
    } else {
        answer = kValidationOutOfRange;
        const auto r = productRange(ctx, ctx.trimmed(4), ctx.trimmed(3));
        for (const auto& row : r.rows) {
            const QString prefix = row.value(0).toString().trimmed().toUpper();
            if (!policy.startsWith(prefix)) continue;
            bool ok = false;
            const qint64 n = policy.mid(prefix.size()).toLongLong(&ok);
            if (ok && n >= row.value(1).toLongLong() && n <= row.value(2).toLongLong()) answer = 0;
        }
    }
    emitOneRow(ctx, {{"validation_no", ColumnType::Int}}, {QString::number(answer)});
}

// (office, policy, certificate) -> one row: "Y" when the bound policy's latest transaction is a
// cancellation, else "N".
void canRewritePolicy(ProcContext& ctx) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT record_type_cd FROM tpolkey WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                       "certificate_no = ? ORDER BY renewal_cert_no DESC, eff_dt_seq_no DESC"),
        {ctx.trimmed(0), ctx.trimmed(1).toUpper(), ctx.integer(2).value_or(0)});
    const bool cancelled = !r.rows.isEmpty() && r.rows[0].value(0).toString().trimmed().toUpper() == u"X";
    emitOneRow(ctx, {{"can_rewrite_fg", ColumnType::Char}}, {cancelled ? QStringLiteral("Y") : QStringLiteral("N")});
}

// The WIP's own prior policy, trimmed and in capitals; blank when it names none.
QString wipPriorPolicy(ProcContext& ctx, const QVariantList& where) {
    const auto r = ctx.store().query(QStringLiteral("SELECT prior_policy_no FROM tpolicyw WHERE wip_no = ? AND "
                                                    "wip_iteration_no IN (?, ?)"),
                                     where);
    return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed().toUpper();
}

// The WIP in work, other than wip, that holds the policy number: a bound WIP's key row keeps the
// number of the policy it issued and does not count.
QString openWipHolding(ProcContext& ctx, const QString& policy, const QString& wip) {
    const auto r = ctx.store().query(QStringLiteral("SELECT wip_no FROM tpolkeyw WHERE policy_no = ? AND wip_no <> ? "
                                                    "AND COALESCE(pol_status_cd, '') <> 'BD'"),
                                     {policy, wip});
    return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
}

// Whether the policy was issued (under that certificate, when one is given).
bool priorIssued(ProcContext& ctx, const QString& policy, std::optional<qint64> certificate) {
    QString sql = QStringLiteral("SELECT 1 FROM tpolkey WHERE policy_no = ?");
    QVariantList params{policy};
    if (certificate) {
        sql += QStringLiteral(" AND certificate_no = ?");
        params << *certificate;
    }
    return !ctx.store().query(sql, params).rows.isEmpty();
}

// The renewal certificate a new term of the policy and certificate takes: one past the highest
// issued, six digits; "000000" for a policy never issued under that certificate.
QString nextRenewalCertificate(ProcContext& ctx, const QString& policy, qint64 certificate) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT renewal_cert_no FROM tpolkey WHERE policy_no = ? AND certificate_no = ?"),
        {policy, certificate});
    qint64 highest = -1;
    for (const auto& row : r.rows) highest = std::max(highest, row.value(0).toString().trimmed().toLongLong());
    return QString::number(highest + 1).rightJustified(6, u'0');
}

// (WIP, iteration, policy, certificate, times renewed) -> one row: -1 when the number and
// certificate are recorded on the WIP's key row (and the times renewed on its general
// information), with the renewal certificate the WIP is issued under; 10001 the certificate is
// another WIP's under that policy, 10002 it is 0 where the policy has certificates, 10003 it is
// negative. A number that is another policy's or WIP's, or all digits (the form of a WIP number),
// is refused with message 20999, so the two never coincide. The one policy's number a WIP may
// take is its own prior policy's, under a certificate that policy was issued with: the new
// business then opens a term of its own (the next renewal certificate), and the prior terms'
// issued rows are never touched. A WIP given a number at its issue takes no other (21240).
void updateWipPolicyNo(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    const QString wip = ctx.trimmed(0);
    const QVariantList where = QVariantList{wip} + iterationSpellings(ctx.trimmed(1));
    if (!requireRatedForIssue(ctx, where, QString())) return;
    const QString policy = ctx.trimmed(2).toUpper();
    const qint64 certificate = ctx.integer(3).value_or(0);
    const bool prior = !policy.isEmpty() && policy == wipPriorPolicy(ctx, where);
    QString refused = policyNoFault(policy);
    if (refused.isEmpty() && prior) {
        if (const QString holder = openWipHolding(ctx, policy, wip); !holder.isEmpty())
            refused = QStringLiteral("Policy number %1 is already held by WIP %2.").arg(policy, holder);
        else if (priorIssued(ctx, policy, std::nullopt) && !priorIssued(ctx, policy, certificate))
            refused = QStringLiteral("Policy number %1 is the prior policy's; it was never issued with certificate %2.")
                          .arg(policy)
                          .arg(certificate);
    } else if (const QString holder = refused.isEmpty() ? policyNoHolder(ctx, policy, wip) : QString();
               !holder.isEmpty()) {
        refused = QStringLiteral("Policy number %1 is already held by WIP %2.").arg(policy, holder);
    }
    if (!refused.isEmpty()) {
        refuseCall(ctx, kPolicyNoRefused, refused);
        return;
    }
    if (refuseSecondPolicyNo(ctx, where, policy)) return;
    qint32 answer = -1;
    if (certificate < 0) {
        answer = kCertificateNegative;
    } else if (!prior) {
        const auto certs = ctx.store().query(
            QStringLiteral("SELECT certificate_no FROM tcertificate_chl WHERE policy_no = ? AND wip_no <> ?"),
            {policy, wip});
        for (const auto& row : certs.rows)
            if (row.value(0).toLongLong() == certificate) answer = kCertificateTaken;
        if (answer == -1 && certificate == 0 && !certs.rows.isEmpty()) answer = kCertificateZero;
    }
    QString renewal;
    if (answer == -1) {
        const auto held = ctx.store().query(
            QStringLiteral("SELECT renewal_cert_no FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
            where);
        renewal = held.rows.isEmpty() ? QString() : held.rows[0].value(0).toString().trimmed();
        if (prior) renewal = nextRenewalCertificate(ctx, policy, certificate);
        else if (renewal.isEmpty()) renewal = QStringLiteral("000000");
        ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET policy_no = ?, certificate_no = ?, renewal_cert_no = ? "
                                        "WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                         QVariantList{policy, certificate, renewal} + where);
        ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET policy_no = ?, certificate_no = ?, renewal_cert_no = ?, "
                                        "times_renewed = ? WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                         QVariantList{policy, certificate, renewal, textOrNull(ctx, 4)} + where);
    }
    emitOneRow(ctx, {{"update_status", ColumnType::Int}, {"renewal_cert_no", ColumnType::Char}},
               {QString::number(answer), renewal});
    // The number screen reads its answer from the row; the refusal is raised as well.
    if (answer == kCertificateTaken)
        refuseCall(ctx, answer,
                   QStringLiteral("Certificate %1 under policy %2 is another WIP's.").arg(certificate).arg(policy));
    else if (answer == kCertificateZero)
        refuseCall(ctx, answer, QStringLiteral("Policy %1 has certificates: the certificate cannot be 0.").arg(policy));
    else if (answer == kCertificateNegative)
        refuseCall(ctx, answer, QStringLiteral("The certificate number %1 is negative.").arg(certificate));
}

// (prior policy) -> one row per issued row of it, latest last: its certificate and times renewed.
void priorPolicyCertificate(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT certificate_no, COALESCE(times_renewed, '0') FROM tpolicy WHERE "
                                    "policy_no = ? ORDER BY renewal_cert_no, endorsement_no"),
                     {ctx.trimmed(0).toUpper()});
}

// (WIP, iteration, policy) -> one row: -1 when the certificates under the policy are used up
// (the WIP's own aside), else the next certificate number for the WIP.
void maxCertificateCheck(ProcContext& ctx) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT COALESCE(MAX(certificate_no), 0) FROM tcertificate_chl WHERE policy_no = ? AND "
                       "wip_no <> ?"),
        {ctx.trimmed(2).toUpper(), ctx.trimmed(0)});
    const qint64 last = r.rows.value(0).value(0).toLongLong();
    constexpr qint64 kLargestCertificate = 2147483647;
    emitOneRow(ctx, {{"certificate_no", ColumnType::Int}},
           {last >= kLargestCertificate ? QStringLiteral("-1") : QString::number(last + 1)});
}

}  // namespace

void registerPolicyNumberProcedures(engine::Catalogue& catalogue) {
    const engine::Signature numberCheck{"@ref_group_cd", "@producer_cd", "@product_cd", "@policy_no",
                                        {"@company_cd", Arg::Text, ""}};
    catalogue.add("cl_cr_policy_prefix_prs", policyPrefixes,
                  {"@dept_cd", {"@language_id", Arg::Integer}, "@ref_group_cd"},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_validate_policy_no", validatePolicyNo, numberCheck, Access::ReadsOnly);
    catalogue.add("cl_cr_policy_validation", policyValidation,
                  {"@policy_no", "@dept_cd", {"@language_id", Arg::Integer}, "@product_cd", "@ref_group_cd"},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_can_rewr_pol_prs", canRewritePolicy,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer, 0}}, Access::ReadsOnly);
    catalogue.add("CL_CHN_UPDATE_POLNO", updateWipPolicyNo,
                  {"@wip_no", "@wip_iteration_no", "@policy_no", {"@certificate_no", Arg::Integer, 0},
                   {"@times_renewed", Arg::Text, ""}});
    catalogue.add("cl_chn_get_prior_polcert", priorPolicyCertificate, {"@prior_policy_no"}, Access::ReadsOnly);
    catalogue.add("cl_ch_max_certno_chk", maxCertificateCheck, {"@wip_no", "@wip_iteration_no", "@policy_no"},
                  Access::ReadsOnly);
}

}  // namespace koru::procedures
