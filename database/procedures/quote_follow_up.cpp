// The follow-up of quotations and hold covers: the products a user may list them by, the
// outstanding ones by criteria, a lost one recorded, and the batch that closes the submissions of
// the expired ones.

#include "database/procedures/procedures.h"

#include "database/engine/arg_checks.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace koru::procedures {

using engine::Access;
using engine::Arg;
using engine::ArgKey;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kOtherUsersProducts = 24800;
constexpr qint32 kNoCompany = 24801;
constexpr qint32 kNoReason = 24802;
constexpr qint32 kNoExpiry = 24803;
constexpr qint32 kBadLostKind = 24804;
constexpr qint32 kNoLostNumber = 24805;
constexpr qint32 kUnknownSubmission = 24806;
constexpr qint32 kNotExpired = 24807;
constexpr qint32 kNoBatchDate = 24808;
constexpr qint32 kOtherUsersList = 24809;

// A submission the batch has closed as expired.
const QString kExpiredStatus = QStringLiteral("E");

std::optional<QDate> storedDay(const QVariant& v) {
    const auto dt = engine::parseStoredDate(v);
    if (!dt) return std::nullopt;
    return dt->date();
}

// The last day a quote or cover note holds: its start and its days of validity; none without.
std::optional<QDate> dueDay(const QVariant& from, const QVariant& days) {
    const auto start = storedDay(from);
    if (!start || days.isNull()) return std::nullopt;
    return start->addDays(days.toLongLong());
}

QString dayWire(const std::optional<QDate>& d) {
    return d ? engine::wireText(engine::isoText(QDateTime(*d, QTime(0, 0))), ColumnType::DateTime)
             : QStringLiteral("NULL");
}

// A login lists its own work, an administrator anyone's.
bool ownLogin(ProcContext& ctx, const QString& user, qint32 number, const QString& what) {
    if (ctx.isAdministrator() || user.compare(ctx.loginName().trimmed(), Qt::CaseInsensitive) == 0) return true;
    refuseCall(ctx, number, QStringLiteral("The %1 of user '%2' is not this user's.").arg(what, user));
    return false;
}

// (reference group, user, language) -> code, name, effective date, type and the effective date
// with the policy's time of day (its last 7 characters) of each product of the user's rights group.
void selectProduct(ProcContext& ctx) {
    const QString refGroup = ctx.trimmed(0), user = ctx.trimmed(1);
    if (!ownLogin(ctx, user, kOtherUsersProducts, QStringLiteral("product list"))) return;
    const bool other = ctx.integer(2).value_or(1) == 2;
    const auto r = ctx.store().query(
        QStringLiteral("SELECT p.product_cd, p.product_nm, p.product_alt_nm, p.effective_dt, p.product_type_cd, "
                       "p.effective_tm FROM tuserid u JOIN tgrpprod g ON g.ref_group_cd = u.ref_group_cd AND "
                       "UPPER(g.group_id) = UPPER(u.user_group_cd) JOIN tproduct p ON p.ref_group_cd = g.ref_group_cd "
                       "AND p.product_cd = g.product_cd WHERE u.ref_group_cd = ? AND UPPER(u.userid_cd) = UPPER(?) "
                       "ORDER BY p.product_nm, p.product_cd"),
        {refGroup, user});
    QVector<QStringList> rows;
    for (const auto& p : r.rows) {
        const QString alt = trimmedText(p.value(2));
        const QString name = other && !alt.isEmpty() ? alt : trimmedText(p.value(1));
        const QString day = engine::wireText(p.value(3), ColumnType::DateTime);
        QString time = trimmedText(p.value(5));
        if (time.isEmpty()) time = QStringLiteral("12:00AM");
        const auto date = storedDay(p.value(3));
        const QString dayAndTime =
            (date ? date->toString(QStringLiteral("MMM d yyyy")) : QString()) + u' ' + time.rightJustified(7);
        rows.append({trimmedText(p.value(0)), name, day, trimmedText(p.value(4)), dayAndTime});
    }
    emitRows(ctx,
             {{"product_cd", ColumnType::Char},
              {"product_nm", ColumnType::Char},
              {"effective_dt", ColumnType::DateTime},
              {"product_type_cd", ColumnType::Char},
              {"effective_tm", ColumnType::Char}},
             rows);
}

struct Outstanding {
    QString wip, iteration, policy, certificate, renewal, kind, product, producer, insured, client;
    std::optional<QDate> issued, due, proposal;
};

// (WIP, iteration, policy, status "QCSC1" quotations or "QCSC2" hold covers, proposal date, due
// date, product, producer, client, user, office, source system) -> the office's quotations or
// hold covers still open: neither bound, lost, expired nor closed by the expiry batch. Blank
// criteria take all. Columns: WIP, iteration, policy, certificate, renewal certificate, kind ("CS"
// hold cover, "QS" quotation), issue date, due date, product, producer, insured name.
void quotesAndCoverNotes(ProcContext& ctx) {
    if (!ownLogin(ctx, ctx.trimmed(9), kOtherUsersList, QStringLiteral("outstanding list"))) return;
    if (!ctx.trimmed(10).isEmpty() && !requireOwnOffice(ctx, ctx.trimmed(10))) return;
    // A blank office is the login's own: never a look at another office's work.
    QString office = ctx.trimmed(10);
    if (office.isEmpty() && !ctx.isAdministrator()) office = ctx.caller().office.trimmed();
    const bool coverNotes = ctx.trimmed(3).toUpper() != u"QCSC1";
    const QString source = ctx.trimmed(11);
    // What the two kinds share: the key in work, its general information, not bound nor lost nor closed.
    const QString open = QStringLiteral(
        "JOIN tpolkeyw k ON k.wip_no = v.wip_no AND k.wip_iteration_no = v.wip_iteration_no "
        "LEFT JOIN tpolicyw w ON w.wip_no = k.wip_no AND w.wip_iteration_no = k.wip_iteration_no "
        "WHERE (? = '' OR k.policy_iss_off_cd = ?) "
        "AND NOT EXISTS (SELECT 1 FROM tpolkey b WHERE b.wip_no = k.wip_no) "
        "AND NOT EXISTS (SELECT 1 FROM tlostsubdtl l WHERE l.number_txt = k.wip_no OR "
        "(l.number_kind_cd = 'P' AND l.number_txt = k.policy_no)) "
        "AND NOT EXISTS (SELECT 1 FROM tsubmission s WHERE s.wip_no = k.wip_no AND s.status_cd = 'E')");
    const QString columns = QStringLiteral(
        "k.wip_no, k.wip_iteration_no, k.policy_no, k.certificate_no, k.renewal_cert_no, "
        "COALESCE(w.product_cd, k.product_cd), w.producer_cd, w.insured_name, w.client_no, w.proposal_dt");
    const QString sql =
        coverNotes
            ? QStringLiteral("SELECT %1, COALESCE(v.recorded_dt, v.proposal_dt), v.proposal_dt, v.validity_days "
                             "FROM tcvrnotevalidity v %2 AND UPPER(v.status_cd) = 'HC' AND (? = '' OR "
                             "COALESCE(v.src_sys_id, '') IN ('', ?))")
                  .arg(columns, open)
            : QStringLiteral("SELECT %1, v.quote_dt, v.quote_dt, v.validity_days FROM tquotevalidity v %2 AND "
                             "v.quote_dt IS NOT NULL")
                  .arg(columns, open);
    QVariantList params{office, office};
    if (coverNotes) params += QVariantList{source, source};
    const auto r = ctx.store().query(sql, params);
    const auto criterion = [&ctx](int i) { return ctx.trimmed(i); };
    const QString proposalWanted = ctx.date(4), dueWanted = ctx.date(5);
    const auto wantedDay = [](const QString& iso) -> std::optional<QDate> {
        if (iso.isEmpty()) return std::nullopt;
        return storedDay(iso);
    };
    const auto proposalDay = wantedDay(proposalWanted), dueWantedDay = wantedDay(dueWanted);
    const QDate today = QDate::currentDate();
    QVector<Outstanding> found;
    for (const auto& row : r.rows) {
        Outstanding o{trimmedText(row.value(0)), trimmedText(row.value(1)), trimmedText(row.value(2)),
                      trimmedText(row.value(3)), trimmedText(row.value(4)), coverNotes ? "CS" : "QS",
                      trimmedText(row.value(5)), trimmedText(row.value(6)), trimmedText(row.value(7)),
                      trimmedText(row.value(8)), storedDay(row.value(10)), dueDay(row.value(11), row.value(12)),
                      storedDay(row.value(9))};
        if (!o.proposal) o.proposal = coverNotes ? storedDay(row.value(11)) : std::nullopt;
        // Valid through its last day.
        if (o.due && *o.due < today) continue;
        const auto differs = [](const QString& wanted, const QString& have) {
            return !wanted.isEmpty() && wanted.compare(have, Qt::CaseInsensitive) != 0;
        };
        if (differs(criterion(0), o.wip) || (!criterion(1).isEmpty() && criterion(1).toInt() != o.iteration.toInt()) ||
            differs(criterion(2), o.policy) || differs(criterion(6), o.product) || differs(criterion(7), o.producer) ||
            differs(criterion(8), o.client))
            continue;
        if (proposalDay && o.proposal != proposalDay) continue;
        if (dueWantedDay && o.due != dueWantedDay) continue;
        found.append(o);
    }
    std::stable_sort(found.begin(), found.end(), [](const Outstanding& a, const Outstanding& b) {
        if (a.due != b.due) return a.due.value_or(QDate(9999, 12, 31)) < b.due.value_or(QDate(9999, 12, 31));
        return a.wip < b.wip;
    });
    QVector<QStringList> rows;
    for (const Outstanding& o : found)
        rows.append({o.wip, o.iteration, o.policy, o.certificate, o.renewal, o.kind, dayWire(o.issued), dayWire(o.due),
                     o.product, o.producer, o.insured});
    emitRows(ctx,
             {{"wip_no", ColumnType::Char},
              {"wip_iteration_no", ColumnType::Char},
              {"policy_no", ColumnType::Char},
              {"certificate_no", ColumnType::Char},
              {"renewal_cert_no", ColumnType::Char},
              {"kind_cd", ColumnType::Char},
              {"issue_dt", ColumnType::DateTime},
              {"due_dt", ColumnType::DateTime},
              {"product_cd", ColumnType::Char},
              {"producer_cd", ColumnType::Char},
              {"insured_name", ColumnType::Char}},
             rows);
    ctx.setReturnStatus(0);
}

// (company, reason, expiry date, kind "L" a WIP or "P" a policy, number) -> nothing; the number's
// business recorded as lost to the company for the reason. The number is of the login's office.
void lostSubmissionDetailPru(ProcContext& ctx) {
    const QString company = ctx.trimmed(0), reason = ctx.trimmed(1), expiry = ctx.date(2);
    const QString kind = ctx.trimmed(3).toUpper(), number = ctx.trimmed(4);
    if (company.isEmpty()) return refuseCall(ctx, kNoCompany, QStringLiteral("The company it was lost to is required."));
    if (reason.isEmpty()) return refuseCall(ctx, kNoReason, QStringLiteral("The reason it was lost is required."));
    if (expiry.isEmpty()) return refuseCall(ctx, kNoExpiry, QStringLiteral("The policy's expiry date is required."));
    if (kind != u"L" && kind != u"P")
        return refuseCall(ctx, kBadLostKind, QStringLiteral("'%1' is not a kind of lost number (L or P).").arg(kind));
    const auto key = ctx.store().query(
        kind == u"L" ? QStringLiteral("SELECT policy_iss_off_cd FROM tpolkeyw WHERE wip_no = ?")
                     : QStringLiteral("SELECT policy_iss_off_cd FROM tpolkeyw WHERE policy_no = ?"),
        {number});
    if (number.isEmpty() || key.rows.isEmpty())
        return refuseCall(ctx, kNoLostNumber, QStringLiteral("No quotation or cover note in work has the number '%1'.")
                                                  .arg(number));
    if (!requireOwnOffice(ctx, trimmedText(key.rows[0].value(0)))) return;
    const QVariantList values{company, reason, expiry};
    if (ctx.store().exec(QStringLiteral("UPDATE tlostsubdtl SET lost_to_company_cd = ?, lost_reason_cd = ?, "
                                        "expiry_dt = ? WHERE number_txt = ? AND number_kind_cd = ?"),
                         values + QVariantList{number, kind}) == 0)
        ctx.store().exec(QStringLiteral("INSERT INTO tlostsubdtl (lost_to_company_cd, lost_reason_cd, expiry_dt, "
                                        "number_txt, number_kind_cd) VALUES (?, ?, ?, ?, ?)"),
                         values + QVariantList{number, kind});
    ctx.setReturnStatus(0);
}

struct ExpiredSubmission {
    QString submission, policy;
};

// The office's submissions still open whose WIP's quotation or hold cover, of its latest iteration,
// ran out before the day: in submission order.
QVector<ExpiredSubmission> expiredSubmissions(ProcContext& ctx, const QDate& day, const QString& source,
                                              const QString& only) {
    const QString office = ctx.isAdministrator() ? QString() : ctx.caller().office.trimmed();
    const QString open = QStringLiteral(
        "FROM tsubmission s JOIN tpolkeyw k ON k.wip_no = s.wip_no JOIN %1 v ON v.wip_no = k.wip_no AND "
        "v.wip_iteration_no = k.wip_iteration_no WHERE COALESCE(s.status_cd, '') NOT IN ('E', 'K') AND "
        "(? = '' OR k.policy_iss_off_cd = ?) AND (? = '' OR s.submission_no = ?) AND "
        "NOT EXISTS (SELECT 1 FROM tpolkey b WHERE b.wip_no = k.wip_no) AND CAST(k.wip_iteration_no AS int) = "
        "(SELECT MAX(CAST(m.wip_iteration_no AS int)) FROM tpolkeyw m WHERE m.wip_no = k.wip_no) %2");
    const QVariantList params{office, office, only, only};
    const auto quotes = ctx.store().query(
        QStringLiteral("SELECT s.submission_no, COALESCE(s.policy_no, k.policy_no), v.quote_dt, v.validity_days ") +
            open.arg(QStringLiteral("tquotevalidity"), QString()),
        params);
    const auto notes = ctx.store().query(
        QStringLiteral("SELECT s.submission_no, COALESCE(s.policy_no, k.policy_no), v.proposal_dt, v.validity_days ") +
            open.arg(QStringLiteral("tcvrnotevalidity"),
                     QStringLiteral("AND UPPER(v.status_cd) = 'HC' AND (? = '' OR COALESCE(v.src_sys_id, '') IN "
                                    "('', ?))")),
        params + QVariantList{source, source});
    QVector<ExpiredSubmission> out;
    for (const auto* r : {&quotes, &notes})
        for (const auto& row : r->rows) {
            const auto due = dueDay(row.value(2), row.value(3));
            if (!due || *due >= day) continue;
            const QString number = trimmedText(row.value(0));
            if (std::any_of(out.begin(), out.end(), [&](const ExpiredSubmission& e) { return e.submission == number; }))
                continue;
            out.append({number, trimmedText(row.value(1))});
        }
    std::sort(out.begin(), out.end(),
              [](const ExpiredSubmission& a, const ExpiredSubmission& b) { return a.submission < b.submission; });
    return out;
}

std::optional<QDate> batchDay(ProcContext& ctx) {
    const QString iso = ctx.date(1);
    const auto day = iso.isEmpty() ? std::nullopt : storedDay(iso);
    if (!day) refuseCall(ctx, kNoBatchDate, QStringLiteral("A batch date is required."));
    return day;
}

// (source system, batch date) -> submission and policy number of each of the office's open
// submissions whose quotation or hold cover expired before the batch date.
void expiredSubmissionsPrs(ProcContext& ctx) {
    const auto day = batchDay(ctx);
    if (!day) return;
    QVector<QStringList> rows;
    for (const ExpiredSubmission& e : expiredSubmissions(ctx, *day, ctx.trimmed(0), QString()))
        rows.append({e.submission, e.policy});
    emitRows(ctx, {{"submission_no", ColumnType::Char}, {"policy_no", ColumnType::Char}}, rows);
    ctx.setReturnStatus(0);
}

// (policy, submission) -> nothing; the submission closed as expired, when its quotation or hold
// cover has expired by today; else refused.
void expiredSubmissionPru(ProcContext& ctx) {
    const QString number = ctx.trimmed(1);
    if (ctx.store().query(QStringLiteral("SELECT 1 FROM tsubmission WHERE submission_no = ?"), {number}).rows.isEmpty())
        return refuseCall(ctx, kUnknownSubmission, QStringLiteral("There is no submission '%1'.").arg(number));
    if (expiredSubmissions(ctx, QDate::currentDate(), QString(), number).isEmpty())
        return refuseCall(ctx, kNotExpired,
                          QStringLiteral("Submission '%1' has no expired quotation or cover note of this office.")
                              .arg(number));
    ctx.store().exec(QStringLiteral("UPDATE tsubmission SET status_cd = ? WHERE submission_no = ?"),
                     {kExpiredStatus, number});
    ctx.setReturnStatus(0);
}

}  // namespace

void registerQuoteFollowUpProcedures(engine::Catalogue& catalogue) {
    catalogue.add("CL_CHN_SELECT_PRODUCT", selectProduct,
                  {"@ref_group_cd", "@userid_cd", {"@language_id", Arg::Integer, 1}}, Access::ReadsOnly);
    catalogue.add("CL_CHN_QUOTESCOVRNOTES_PRS", quotesAndCoverNotes,
                  {{"@wip_no", Arg::Text, ""}, {"@wip_iteration_no", Arg::Text, ""}, {"@policy_no", Arg::Text, ""},
                   {"@status_cd", Arg::Text, ""}, {"@proposal_dt", Arg::Date, ""}, {"@due_dt", Arg::Date, ""},
                   {"@product_cd", Arg::Text, ""}, {"@producer_cd", Arg::Text, ""}, {"@client_no", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""}, {"@policy_iss_off_cd", Arg::Text, ""}, {"@src_sys_id", Arg::Text, ""}},
                  Access::ReadsOnly);
    // The number is looked up by the body (a WIP or a policy, by its kind).
    catalogue.add("CL_CHN_LOSTSUBMISSIONDTL_PRU", lostSubmissionDetailPru,
                  {Param("@lost_to_company_cd").codeOf("MKT-INSURANCE-COMPANY"),
                   Param("@lost_reason_cd").codeOf("MKT-QUOTATION-LOST-CODE"), {"@expiry_dt", Arg::Date, ""},
                   {"@number_kind_cd", Arg::Text, ""}, Param("@number_txt", Arg::Text, "").naming(ArgKey::None)});
    catalogue.add("CL_CHN_EXPSUBMISSIONDTL_PRS", expiredSubmissionsPrs, {"@src_sys_id", {"@batch_dt", Arg::Date, ""}},
                  Access::ReadsOnly);
    catalogue.add("CL_CHN_EXPSUBMISSIONDTL_PRU", expiredSubmissionPru,
                  {Param("@policy_no").naming(ArgKey::None), Param("@submission_no").naming(ArgKey::None)});
}

}  // namespace koru::procedures
