// The client-server request queue, the print queue, and the small WIP-key updates that go with
// binding and rating.

#include "database/procedures/procedures.h"

#include "database/procedures/issued_copies.h"
#include "database/procedures/transaction_dates.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"
#include "database/jobs/prepare.h"

#include <QDateTime>

#include <stdexcept>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

// A NULL number is no number: 0, as the columns' defaults have it.
qint64 num(const ProcContext& ctx, int i) { return ctx.integer(i).value_or(0); }
QVariant clntsvrDateOrNull(const ProcContext& ctx, int i) {
    const QString d = ctx.date(i);
    return d.isEmpty() ? QVariant() : QVariant(d);
}

const QString kQueueColumns = QStringLiteral(
    "wip_no, wip_iteration_no, service_cd, server_inst_no, bind_cd, trans_mode, retry_ct, extra_text, "
    "request_status, userid_cd, trans_type, policy_no, certificate_no, endorsement_no, renewal_cert_no, "
    "process_cd, process_fg, pol_iss_off_cd, remarks, posted_dt, start_dt, end_dt");

constexpr qint32 kOthersBind = 21147;
constexpr qint32 kBindPolicyNoNotHeld = 21497;
constexpr qint32 kBindPostedAlready = 22700;
// The selection screen's message for a policy with work in hand.
constexpr qint32 kPolicyInWork = 343;
constexpr qint32 kPolicyOfAnotherOffice = 21201;

QString field(const QVariantList& row, int i) { return row.value(i).isNull() ? QString() : row.value(i).toString().trimmed(); }
QString orNone(const QString& v) { return v.isEmpty() ? QStringLiteral("(none)") : v; }

// What the preparation worker makes of a request of service M, E or Q (prepare.cpp's dispatch).
enum class Preparation { Midterm, Copy, Quote, Unknown };
Preparation preparationOf(const QString& service, const QString& process, const QString& type) {
    if (service == u"M" && process == u"11" && (type == u"ES" || type == u"OS" || type == u"RS" || type == u"XS"))
        return Preparation::Midterm;
    if (service == u"M" && process == u"18" && (type == u"ES" || type == u"CS")) return Preparation::Midterm;
    if (service == u"E" && process == u"15" && type == u"IS") return Preparation::Midterm;
    if (service == u"M" && process == u"17" && (type == u"NS" || type == u"QS")) return Preparation::Copy;
    if (service == u"Q" && process == u"13") return Preparation::Quote;
    return Preparation::Unknown;
}

// The key-row statuses of a WIP that is no longer in work: bound, deleted (the delete code of its
// transaction) or a converted quick quote.
const QString kClosedWipStatuses = QStringLiteral("'BD', 'NX', 'EX', 'RX', 'IX', 'XX', 'QC', 'CQ'");

// The transaction types a preparation puts a policy in work for; a copy is a new business.
const QString kPolicyWorkTypes = QStringLiteral("'ES', 'OS', 'RS', 'XS', 'CS', 'IS'");

// The policy's work in hand, read while the caller holds the policy: a preparation queued for it,
// else a WIP of it open (but a renewal the user goes on beside, "RC"). Empty when there is none.
QString workInHand(ProcContext& ctx, const QString& policy, qint64 certificate) {
    const auto queued = ctx.store().query(
        QStringLiteral("SELECT wip_no, trans_type, userid_cd FROM tclntsvr WHERE policy_no = ? AND certificate_no = ? "
                       "AND service_cd IN ('M', 'E') AND bind_cd = 'N' AND trans_type IN (%1) ORDER BY request_id "
                       "LIMIT 1")
            .arg(kPolicyWorkTypes),
        {policy, certificate});
    if (!queued.rows.isEmpty()) {
        const QVariantList& r = queued.rows.first();
        return QStringLiteral("WIP %1 (%2) is being prepared for user %3.")
            .arg(field(r, 0), field(r, 1), orNone(field(r, 2)));
    }
    const auto open = ctx.store().query(
        QStringLiteral("SELECT k.wip_no, k.trans_type_cd, COALESCE(k.wip_userid_cd, w.userid_cd) FROM tpolkeyw k "
                       "LEFT JOIN tpolicyw w ON w.wip_no = k.wip_no AND w.wip_iteration_no = k.wip_iteration_no "
                       "WHERE k.policy_no = ? AND k.certificate_no = ? AND (k.pol_status_cd IS NULL OR "
                       "k.pol_status_cd NOT IN (%1, 'RC')) AND NOT EXISTS (SELECT 1 FROM tpolkey b WHERE b.wip_no = "
                       "k.wip_no AND b.wip_iteration_no = k.wip_iteration_no) ORDER BY k.wip_no, k.wip_iteration_no "
                       "LIMIT 1")
            .arg(kClosedWipStatuses),
        {policy, certificate});
    if (open.rows.isEmpty()) return {};
    const QVariantList& r = open.rows.first();
    return QStringLiteral("WIP %1 (%2) is in work by user %3.").arg(field(r, 0), field(r, 1), orNone(field(r, 2)));
}

// A preparation of an issued policy is checked at the call, so that nothing the worker would
// refuse is queued: the policy is issued and the caller's office's, in a state the transaction
// starts from, and, for a transaction on it, holds no other work. The policy's key rows are
// locked first: a second post of the same policy waits here and then finds the first one's
// request (on SQLite the call's transaction holds the store's write lock from its start).
bool requirePreparable(ProcContext& ctx, Preparation kind, const QString& type) {
    const PolicyKey key{ctx.trimmed(19), ctx.trimmed(12), num(ctx, 13), renewalCertArg(ctx, 15), num(ctx, 14)};
    if (!requireOwnOffice(ctx, key.office)) return false;
    const QString which = QStringLiteral("Policy %1 certificate %2 renewal %3 of office %4")
                              .arg(orNone(key.policy))
                              .arg(key.certificate)
                              .arg(key.renewal, orNone(key.office));
    if (kind == Preparation::Midterm && !key.policy.isEmpty())
        ctx.store().exec(QStringLiteral("UPDATE tpolkey SET pol_status_cd = pol_status_cd WHERE policy_no = ? AND "
                                        "certificate_no = ?"),
                         {key.policy, key.certificate});
    const StoreQuery query = storeOf(ctx).query;
    BoundTransaction source;
    if (!key.policy.isEmpty()) {
        if (kind == Preparation::Copy) source = boundTransaction(query, key, false);
        if (!source.found) source = boundTransaction(query, key);
    }
    if (!source.found) {
        refuseCall(ctx, jobs::kNoIssuedTransaction,
                   seededReason(storeOf(ctx).query, jobs::kNoIssuedTransaction, which + QStringLiteral(" has no issued transaction.")));
        return false;
    }
    if (!requireOwnIssuedPolicy(ctx, key.policy, key.certificate)) return false;
    if (kind != Preparation::Midterm) return true;
    const bool cancelled = source.recordType == u"X";
    if (type == u"IS" && !cancelled) {
        refuseCall(ctx, jobs::kCancellationState,
                   seededReason(storeOf(ctx).query, jobs::kCancellationState,
                                which + QStringLiteral(" is not cancelled: its latest issued transaction (WIP %1) is "
                                                       "of record type %2, so there is nothing to reinstate.")
                                            .arg(source.wip, orNone(source.recordType))));
        return false;
    }
    if ((type == u"RS" || type == u"XS") && cancelled) {
        refuseCall(ctx, jobs::kCancellationState,
                   seededReason(storeOf(ctx).query, jobs::kCancellationState,
                                which + QStringLiteral(" is cancelled (WIP %1): it is reinstated before it is %2.")
                                            .arg(source.wip, type == u"RS" ? QStringLiteral("renewed")
                                                                           : QStringLiteral("cancelled again"))));
        return false;
    }
    // One transaction at a time on a policy.
    if (const QString held = workInHand(ctx, key.policy, key.certificate); !held.isEmpty()) {
        refuseCall(ctx, kPolicyInWork,
                   seededReason(storeOf(ctx).query, kPolicyInWork, QStringLiteral("Policy %1: %2").arg(key.policy, held)));
        return false;
    }
    return true;
}

// The 22 values of a request, in the order the client writes them.
void tclntsvrPri(ProcContext& ctx) {
    const QString service = ctx.trimmed(3).toUpper();
    if (ctx.trimmed(1).isEmpty() || service.isEmpty()) {
        throw std::runtime_error(QStringLiteral("A request needs a WIP number and a service code.").toStdString());
    }
    // A request is done on the authority of the user it names (a bind's product authority, a
    // preparation's right for its transaction): only that user posts it.
    if (ctx.trimmed(7).compare(ctx.loginName().trimmed(), Qt::CaseInsensitive) != 0 && !ctx.actsForOthers()) {
        ctx.error(kOthersBind, QStringLiteral("A request is posted by the user it is for: %1 may not post one for %2.")
                                   .arg(ctx.loginName().trimmed(), ctx.trimmed(7)));
        ctx.setReturnStatus(1);
        return;
    }
    if (service == u"M" || service == u"E" || service == u"Q") {
        const QString process = ctx.trimmed(16);
        QString type = ctx.trimmed(11).toUpper();
        const Preparation kind = preparationOf(service, process, type);
        if (kind == Preparation::Unknown)
            return refuseCall(ctx, jobs::kUnknownProcess,
                              seededReason(storeOf(ctx).query, jobs::kUnknownProcess,
                                           QStringLiteral("The server has no process '%1' of service %2 with "
                                                          "transaction type '%3'.")
                                               .arg(process, service, type)));
        if (service == u"M" && process == u"18") type = QStringLiteral("CS");
        if (kind != Preparation::Quote && !requirePreparable(ctx, kind, type)) return;
    }
    if (service == u"B") {
        const QVariantList where = QVariantList{ctx.trimmed(1)} + iterationSpellings(ctx.trimmed(2));
        if (!requireRatedForIssue(ctx, where, ctx.trimmed(19))) return;
        // The bind issues the number the WIP holds: a request for any other would be refused
        // only later, by the worker, with the request already in the queue.
        // Read locked: a second sign-on issuing the same WIP waits here for the first one's post,
        // and then finds it.
        const auto held = ctx.store().query(
            QStringLiteral("SELECT k.policy_no FROM tpolkeyw k WHERE k.wip_no = ? AND k.wip_iteration_no IN (?, ?)") +
                ctx.store().lockedRowsClause({QStringLiteral("k")}),
            where);
        const QVariant v = held.rows.value(0).value(0);
        const QString number = v.isNull() ? QString() : v.toString().trimmed().toUpper();
        if (number.isEmpty() || number != ctx.trimmed(12).toUpper())
            return refuseCall(ctx, kBindPolicyNoNotHeld,
                              QStringLiteral("@policy_no: WIP %1 holds policy number %2, not '%3'.")
                                  .arg(ctx.trimmed(1), number.isEmpty() ? QStringLiteral("(none)") : number,
                                       ctx.trimmed(12)));
        // One bind a WIP: a second post of it (another sign-on's Issue) is told that it is being
        // issued, and only the first request stays, whose outcome both then read.
        const auto posted = ctx.store().query(
            QStringLiteral("SELECT userid_cd, posted_dt, bind_cd FROM tclntsvr WHERE service_cd = 'B' AND wip_no = ? AND "
                           "wip_iteration_no IN (?, ?) AND bind_cd IN ('N', 'Y') ORDER BY request_id"),
            where);
        if (!posted.rows.isEmpty()) {
            const QVariantList& first = posted.rows.first();
            const QString at = first.value(1).toString().mid(11, 5);
            return refuseCall(ctx, kBindPostedAlready,
                              first.value(2).toString().trimmed() == u"Y"
                                  ? QStringLiteral("@wip_no: WIP %1 is issued already: its bind was done.").arg(ctx.trimmed(1))
                                  : QStringLiteral("@wip_no: WIP %1 is being issued: %2 posted its bind%3; the policy is "
                                                   "issued once it is bound.")
                                        .arg(ctx.trimmed(1), first.value(0).toString().trimmed(),
                                             at.isEmpty() ? QString() : QStringLiteral(" at ") + at));
        }
    }
    // A preparation dated outside what the policy allows is not queued: the worker would only
    // refuse it later.
    if (const QString prepared = preparedTransaction(service, ctx.trimmed(16), ctx.trimmed(11)); !prepared.isEmpty()) {
        const PolicyKey key{ctx.trimmed(19), ctx.trimmed(12), num(ctx, 13), ctx.trimmed(15), num(ctx, 14)};
        if (const TransactionDateRefusal refused =
                transactionDateRefusal(storeOf(ctx).query, key, prepared, ctx.date(21)))
            return refuseCall(ctx, refused.number, refused.reason);
    }
    const qint64 id = takeNextId(ctx, QStringLiteral("tclntsvr"), QStringLiteral("request_id"));
    ctx.store().exec(
        QStringLiteral("INSERT INTO tclntsvr (request_id, ref_group_cd, wip_no, wip_iteration_no, service_cd, "
                       "server_inst_no, bind_cd, trans_mode, userid_cd, retry_ct, extra_text, request_status, "
                       "trans_type, policy_no, certificate_no, endorsement_no, renewal_cert_no, process_cd, "
                       "process_fg, remarks, pol_iss_off_cd, posted_dt, trans_eff_dt) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), service, ctx.trimmed(4), ctx.trimmed(5).isEmpty() ? "N" : ctx.trimmed(5),
         ctx.text(6), ctx.trimmed(7), num(ctx, 8), ctx.text(9), ctx.text(10), ctx.trimmed(11), ctx.trimmed(12), num(ctx, 13),
         num(ctx, 14), ctx.text(15), ctx.trimmed(16), ctx.text(17), ctx.trimmed(18), ctx.trimmed(19), clntsvrDateOrNull(ctx, 20),
         clntsvrDateOrNull(ctx, 21)});
    ctx.setReturnStatus(0);
}

constexpr qint32 kOthersRequests = 20320;
constexpr qint32 kOthersRequestDelete = 20321;
constexpr qint32 kRequestInProgress = 20326;

bool ownLogin(const ProcContext& ctx, const QString& user) {
    return user.compare(ctx.loginName().trimmed(), Qt::CaseInsensitive) == 0;
}

// (WIP, iteration, service, delete flag, user): removes the WIP's requests of that service (blank: of all); with
// the flag "1" (the process status's delete) a request still posted stays, as a server process
// may be working on it. Another user's request goes only for a login with the right
// DPRequestDelete.
void tclntsvrPrd(ProcContext& ctx) {
    const QString service = ctx.trimmed(2).toUpper();
    QVariantList key{ctx.trimmed(0), ctx.trimmed(1)};
    QString where = QStringLiteral(" FROM tclntsvr WHERE wip_no = ? AND wip_iteration_no = ?");
    // A blank service: every request of the WIP but a bind still to be done, which the issue posts.
    if (service.isEmpty()) {
        where += QStringLiteral(" AND NOT (service_cd = 'B' AND bind_cd = 'N')");
    } else {
        where += QStringLiteral(" AND service_cd = ?");
        key << service;
    }
    if (ctx.trimmed(3) == u"1") where += QStringLiteral(" AND bind_cd <> 'N'");
    bool othersToo = false;
    // A request that names no user is no other user's.
    for (const QVariantList& row : ctx.store().query("SELECT DISTINCT userid_cd" + where, key).rows) {
        const QString owner = row.value(0).isNull() ? QString() : row.value(0).toString().trimmed();
        if (!owner.isEmpty() && !ownLogin(ctx, owner)) othersToo = true;
    }
    if (othersToo && !loginHoldsRight(ctx, QStringLiteral("DPRequestDelete"))) {
        refuseCall(ctx, kOthersRequestDelete,
                   QStringLiteral("Only a user with the right DPRequestDelete may delete another user's request."));
        return;
    }
    // A worker that claimed a request writes its outcome when it ends: a row removed meanwhile
    // would leave its work without a trace in the queue.
    const auto running = ctx.store().query(
        "SELECT request_id" + where + QStringLiteral(" AND bind_cd = 'N' AND start_dt IS NOT NULL AND end_dt IS NULL"),
        key);
    if (!running.rows.isEmpty()) {
        refuseCall(ctx, kRequestInProgress,
                   QStringLiteral("Request %1 of WIP %2 is being worked on by the server; it can be deleted once it "
                                  "has ended.")
                       .arg(running.rows[0].value(0).toLongLong())
                       .arg(ctx.trimmed(0)));
        return;
    }
    ctx.store().exec("DELETE" + where, key);
    ctx.setReturnStatus(0);
}

// (4 blanks, user or "(ALL)", view-bind-success flag [, exit check]) -> the queue rows.
// Without the flag the successful binds are left out. Every user's rows, or another user's, are
// listed only to a login with the right ViewAllPolicy.
void listQueue(ProcContext& ctx, bool failedOnly) {
    const QString user = ctx.trimmed(4);
    const bool all = user.compare(QLatin1String("(ALL)"), Qt::CaseInsensitive) == 0;
    if ((all || !ownLogin(ctx, user)) && !loginHoldsRight(ctx, QStringLiteral("ViewAllPolicy"))) {
        refuseCall(ctx, kOthersRequests,
                   QStringLiteral("Only a user with the right ViewAllPolicy may list other users' requests."));
        return;
    }
    const bool withSuccess = ctx.integer(5).value_or(0) != 0;
    // The exit check asks only whether anything failed: bind code first.
    const bool exitCheck = failedOnly && ctx.trimmed(6).compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
    QString sql = "SELECT " + (exitCheck ? QStringLiteral("bind_cd, wip_no, wip_iteration_no, service_cd") : kQueueColumns) +
                  " FROM tclntsvr WHERE (? = 1 OR UPPER(userid_cd) = UPPER(?))";
    if (failedOnly) sql += QStringLiteral(" AND bind_cd = 'X'");
    else if (!withSuccess) sql += QStringLiteral(" AND NOT (service_cd = 'B' AND bind_cd = 'Y')");
    sql += QStringLiteral(" ORDER BY posted_dt, request_id");
    ctx.selectResult(sql, {all ? 1 : 0, user});
}
void tclntsvrPrs(ProcContext& ctx) { listQueue(ctx, false); }

constexpr qint32 kOthersBinds = 24001;

// (4 blanks, user, view-all flag) -> the successful binds (bind code "Y") in the queue's layout:
// the user's own, or every user's with a flag other than 0, which only a login holding the right
// ViewBindSuccess may ask for.
void sbindPrs(ProcContext& ctx) {
    const QString user = ctx.trimmed(4);
    const bool all = ctx.integer(5).value_or(0) != 0;
    if (all && !loginHoldsRight(ctx, QStringLiteral("ViewBindSuccess"))) {
        refuseCall(ctx, kOthersBinds,
                   QStringLiteral("Only a user with the right ViewBindSuccess may list every user's binds."));
        return;
    }
    if (!all && !ownLogin(ctx, user) && !loginHoldsRight(ctx, QStringLiteral("ViewAllPolicy"))) {
        refuseCall(ctx, kOthersRequests,
                   QStringLiteral("Only a user with the right ViewAllPolicy may list other users' requests."));
        return;
    }
    ctx.selectResult("SELECT " + kQueueColumns +
                         QStringLiteral(" FROM tclntsvr WHERE bind_cd = 'Y' AND (? = 1 OR UPPER(userid_cd) = UPPER(?)) "
                                        "ORDER BY posted_dt, request_id"),
                     {all ? 1 : 0, user});
}
void tclntsvrFailedPrs(ProcContext& ctx) { listQueue(ctx, true); }

// (WIP) -> status, failure text and in-hand mark of the WIP's newest request; no row when it has
// none.
void chkTclntsvrStatus(ProcContext& ctx) {
    // The third column: "S" while a worker has the request in hand.
    ctx.selectResult(QStringLiteral("SELECT bind_cd, remarks, CASE WHEN start_dt IS NOT NULL AND end_dt IS NULL THEN "
                                    "'S' ELSE '' END AS in_hand FROM tclntsvr WHERE wip_no = ? "
                                    "ORDER BY request_id DESC LIMIT 1"),
                     {ctx.trimmed(0)});
}

// (service, number of bind instances) -> the instance with the fewest open requests.
void selLeastInstNo(ProcContext& ctx) {
    const qint64 instances = qMax<qint64>(1, ctx.integer(1).value_or(0));
    const auto r = ctx.store().query(QStringLiteral("SELECT server_inst_no, COUNT(*) FROM tclntsvr "
                                                    "WHERE service_cd = ? AND bind_cd = 'N' GROUP BY server_inst_no"),
                                     {ctx.trimmed(0).toUpper()});
    QHash<QString, qint64> load;
    for (const auto& row : r.rows) load.insert(row[0].toString().trimmed(), row[1].toLongLong());
    qint64 best = 1;
    for (qint64 i = 2; i <= instances; ++i)
        if (load.value(QString::number(i)) < load.value(QString::number(best))) best = i;
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("inst_no"), ColumnType::Char}};
    rs.rows.append({QString::number(best)});
    ctx.emitResult(rs);
}

// The WIPs of a policy key still in work (not bound, deleted or converted), oldest first: WIP,
// iteration, transaction type, marker, status.
engine::StoreResult openWipsOf(ProcContext& ctx, const QString& policy, qint64 certificate) {
    return ctx.store().query(
        QStringLiteral("SELECT k.wip_no, k.wip_iteration_no, k.trans_type_cd, k.wip_marker_cd, k.pol_status_cd "
                       "FROM tpolkeyw k "
                       "WHERE k.policy_no = ? AND k.certificate_no = ? AND (k.pol_status_cd IS NULL OR "
                       "k.pol_status_cd NOT IN (%1)) AND NOT EXISTS (SELECT 1 FROM tpolkey b WHERE b.wip_no = k.wip_no "
                       "AND b.wip_iteration_no = k.wip_iteration_no) ORDER BY k.wip_no, k.wip_iteration_no")
            .arg(kClosedWipStatuses),
        {policy, certificate});
}

// (policy, certificate, transaction mode) -> one row: "0" when the policy has work open for
// another transaction type, else "1"; that work's type; the marker of the open work (the renewal
// review's kind of a renewal; blank when it wrote none or nothing is open). With no work of
// another type the newest open WIP's marker is given.
void tpolkeywWipChk(ProcContext& ctx) {
    const QString mode = ctx.trimmed(2).toUpper();
    if (!requireOwnIssuedPolicy(ctx, ctx.trimmed(0), num(ctx, 1))) return;
    const auto open = openWipsOf(ctx, ctx.trimmed(0), num(ctx, 1));
    QString state = QStringLiteral("1"), type, marker;
    for (const QVariantList& row : open.rows) {
        if (field(row, 2).toUpper() != mode) {
            state = QStringLiteral("0");
            type = field(row, 2);
            marker = field(row, 3);
            break;
        }
        type = field(row, 2);
        marker = field(row, 3);
    }
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("wip_state"), ColumnType::Char},
                  {QStringLiteral("trans_type_cd"), ColumnType::Char},
                  {QStringLiteral("wip_marker_cd"), ColumnType::Char}};
    rs.rows.append({state, type, marker});
    ctx.emitResult(rs);
}

// The transaction types that start from an issued policy and may meet work already open on it.
bool startsFromIssuedPolicy(const QString& type) {
    static const QStringList types = {"CS", "ES", "OS", "RS", "XS", "IS"};
    return types.contains(type);
}

// The number policy_select.cpp refuses an unknown policy with.
constexpr qint32 kNoSuchPolicy = 21642;

// (policy, certificate, company prefix, transaction type) -> what stands in the way of a new
// transaction on the policy. New business and a copy ("NS", "QS") always make a new WIP: one row
// "-2". For the types that start from the issued policy: a policy not issued is refused; "0"
// with the WIP and type of a preparation still queued for the policy; else "-1" with WIP and
// iteration, one row for each WIP of the policy open for a transaction of that kind (told by the
// first letter), which the user picks from; else "0" with the WIP and type of an open WIP of
// another kind; else "-2": nothing is open, the server prepares a WIP on request. Other types:
// no row. Policy numbers are the company's own, so the prefix adds nothing to the policy number.
void tpolkeywWipPrs(ProcContext& ctx) {
    const QString type = ctx.trimmed(3).toUpper();
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("wip_status"), ColumnType::Char},
                  {QStringLiteral("wip_no"), ColumnType::Char},
                  {QStringLiteral("wip_info"), ColumnType::Char}};
    const auto add = [&](const QString& status, const QString& wip, const QString& info) {
        rs.rows.append({status, wip, info});
    };
    if (type == u"NS" || type == u"QS") {
        add(QStringLiteral("-2"), QString(), QString());
    } else if (startsFromIssuedPolicy(type)) {
        const QString policy = ctx.trimmed(0);
        const qint64 certificate = num(ctx, 1);
        // No row would read as "go on": a number no policy has is refused.
        if (policy.isEmpty() ||
            ctx.store()
                .query(QStringLiteral("SELECT 1 FROM tpolkey WHERE policy_no = ? AND certificate_no = ?"),
                       {policy, certificate})
                .rows.isEmpty())
            return refuseCall(ctx, kNoSuchPolicy,
                              QStringLiteral("Policy %1 certificate %2 is not issued.")
                                  .arg(policy.isEmpty() ? QStringLiteral("(none)") : policy)
                                  .arg(certificate));
        if (!requireOwnIssuedPolicy(ctx, policy, certificate)) return;
        const auto queued = ctx.store().query(
            QStringLiteral("SELECT wip_no, trans_type FROM tclntsvr WHERE policy_no = ? AND certificate_no = ? AND "
                           "service_cd IN ('M', 'E') AND bind_cd = 'N' ORDER BY request_id LIMIT 1"),
            {policy, certificate});
        if (!policy.isEmpty() && !queued.rows.isEmpty()) {
            add(QStringLiteral("0"), field(queued.rows[0], 0), field(queued.rows[0], 1));
        } else {
            const auto open = openWipsOf(ctx, policy, certificate);
            const QString kind = type.left(1);
            for (const QVariantList& row : open.rows)
                if (field(row, 2).left(1).toUpper() == kind) add(QStringLiteral("-1"), field(row, 0), field(row, 1));
            // A renewal the user goes on beside ("RC") does not stand in the way.
            for (const QVariantList& row : open.rows) {
                if (!rs.rows.isEmpty()) break;
                if (field(row, 4).toUpper() != u"RC") add(QStringLiteral("0"), field(row, 0), field(row, 2));
            }
            if (rs.rows.isEmpty()) add(QStringLiteral("-2"), QString(), QString());
        }
    }
    ctx.emitResult(rs);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, 1, reference group) ->
// the endorsement number the bind gives: 0 for a term not yet issued, else one past the highest
// of the other WIPs of the policy's term (its certificate and renewal certificate).
void getNextEndorsNo(ProcContext& ctx) {
    const QString policy = ctx.trimmed(3);
    const QString renewal = renewalCertArg(ctx, 5);
    if ((!ctx.trimmed(2).isEmpty() && !requireOwnOffice(ctx, ctx.trimmed(2))) ||
        !requireOwnIssuedPolicy(ctx, policy, num(ctx, 4)))
        return;
    qint64 next = 0;
    // A renewal is the first transaction of its new term.
    const bool renewing =
        !ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no = ? AND trans_type_cd = 'RS'"),
                    {ctx.trimmed(0), ctx.trimmed(1)})
             .rows.isEmpty();
    if (!policy.isEmpty() && !renewing) {
        const auto r = ctx.store().query(
            QStringLiteral("SELECT MAX(endorsement_no) FROM tpolkeyw WHERE policy_no = ? AND certificate_no = ? "
                           "AND COALESCE(renewal_cert_no, '000000') = ? AND NOT (wip_no = ? AND wip_iteration_no = ?)"),
            {policy, num(ctx, 4), renewal, ctx.trimmed(0), ctx.trimmed(1)});
        const QVariant v = r.rows.value(0).value(0);
        if (v.isValid() && !v.isNull()) next = v.toLongLong() + 1;
        // A number issued already is never given again, whatever became of its WIP's key row.
        const QVariant issued =
            ctx.store()
                .query(QStringLiteral("SELECT MAX(eff_dt_seq_no) FROM tpolkey WHERE policy_no = ? AND certificate_no = ? "
                                      "AND renewal_cert_no = ? AND NOT (wip_no = ? AND wip_iteration_no = ?)"),
                       {policy, num(ctx, 4), renewal, ctx.trimmed(0), ctx.trimmed(1)})
                .rows.value(0)
                .value(0);
        if (issued.isValid() && !issued.isNull()) next = qMax(next, issued.toLongLong() + 1);
    }
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("endorsement_no"), ColumnType::Int}};
    rs.rows.append({QString::number(next)});
    ctx.emitResult(rs);
}

// (WIP, iteration): marks the WIP's key as a policy-maintenance endorsement.
void setPolkeyRectype(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET record_type_cd = 'PM' WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, policy, "ES", certificate, renewal certificate): ties the WIP's key
// to the endorsed policy.
void populateEndrs(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET policy_no = ?, certificate_no = ?, renewal_cert_no = ? "
                                    "WHERE wip_no = ? AND wip_iteration_no = ? AND policy_iss_off_cd = ?"),
                     {ctx.trimmed(3), num(ctx, 5), ctx.text(6), ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
    ctx.setReturnStatus(0);
}

// (office, WIP, iteration): the last rating results of the WIP are stale.
void updatePolriflag(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET rating_result_fg = 'N' WHERE policy_iss_off_cd = ? "
                                    "AND wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, number, document, printer, print date): queues one document in the
// document queue (tpolprtq), under the login that asked.
void insertTprintQueue(ProcContext& ctx) {
    if (ctx.trimmed(4).isEmpty()) {
        throw std::runtime_error(QStringLiteral("A print request needs a document code.").toStdString());
    }
    const qint64 id = takeNextId(ctx, QStringLiteral("tpolprtq"), QStringLiteral("job_no"));
    ctx.store().exec(QStringLiteral("INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, "
                                    "location_no, document_cd, printer_name, print_dt, userid_cd, queued_time) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {id, ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), num(ctx, 3), ctx.trimmed(4), ctx.trimmed(5),
                      clntsvrDateOrNull(ctx, 6), ctx.loginName().trimmed().left(30),
                      engine::isoText(QDateTime::currentDateTime())});
    ctx.setReturnStatus(0);
}

}  // namespace

bool requireOwnIssuedPolicy(ProcContext& ctx, const QString& policy, qint64 certificate) {
    if (ctx.isAdministrator() || policy.isEmpty()) return true;
    const engine::Caller& caller = ctx.caller();
    const auto issued = ctx.store().query(
        QStringLiteral("SELECT DISTINCT k.policy_iss_off_cd, p.ref_group_cd FROM tpolkey k LEFT JOIN tpolicy p ON "
                       "p.wip_no = k.wip_no WHERE k.policy_no = ? AND k.certificate_no = ?"),
        {policy, certificate});
    for (const QVariantList& row : issued.rows) {
        if (!requireOwnOffice(ctx, field(row, 0))) return false;
        const QString group = field(row, 1);
        if (caller.profile && !group.isEmpty() && group.compare(caller.refGroup, Qt::CaseInsensitive) != 0) {
            refuseCall(ctx, kPolicyOfAnotherOffice,
                       QStringLiteral("Policy %1 is a policy of another reference group; the login %2 works in "
                                      "reference group %3.")
                           .arg(policy, ctx.loginName().trimmed(), caller.refGroup));
            return false;
        }
    }
    return true;
}

bool requireRatedForIssue(ProcContext& ctx, const QVariantList& where, const QString& office) {
    constexpr qint32 kNotIssuable = 21495;
    constexpr qint32 kNotRated = 21496;
    const QString wip = where.value(0).toString();
    const QString blocker = wipBindBlocker(
        [&ctx](const QString& sql, const QVariantList& params) { return ctx.store().query(sql, params); }, wip,
        where.mid(1), office);
    if (!blocker.isEmpty()) {
        refuseCall(ctx, kNotIssuable, QStringLiteral("@wip_no: ") + blocker);
        return false;
    }
    // The rating marks every live coverage; a worksheet save that changes what it rates clears the
    // mark, and a row saved since has none.
    const auto r = ctx.store().query(
        QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN rated_fg = 'Y' THEN 1 ELSE 0 END) FROM twrkgrid WHERE "
                       "wip_no = ? AND wip_iter_no IN (?, ?) AND COALESCE(deleted_fg, 'N') <> 'Y' AND level_cd = 'C'"),
        where);
    const qint64 coverages = r.rows.value(0).value(0).toLongLong();
    if (coverages > 0 && r.rows.value(0).value(1).toLongLong() == coverages) return true;
    refuseCall(ctx, kNotRated,
               coverages == 0 ? QStringLiteral("@wip_no: WIP %1 has no coverage on its worksheet to issue.").arg(wip)
                              : QStringLiteral("@wip_no: WIP %1 has not been rated since its worksheet was last "
                                               "changed; rate it first.")
                                    .arg(wip));
    return false;
}

void registerRequestQueueProcedures(engine::Catalogue& catalogue) {
    const Param cert{"@certificate_no", Arg::Integer}, endorsement{"@endorsement_no", Arg::Integer};
    catalogue.add("cl_cr_tclntsvr_pri", tclntsvrPri,
                  {"@ref_group_cd", "@wip_no", "@wip_iteration_no", "@service_cd", "@server_inst_no", "@bind_cd",
                   "@trans_mode", "@userid_cd", {"@retry_ct", Arg::Integer}, "@extra_text", "@request_status",
                   "@trans_type", "@policy_no", cert, endorsement, "@renewal_cert_no", "@process_cd", "@process_fg",
                   "@remarks", "@pol_iss_off_cd", {"@posted_dt", Arg::Date}, {"@trans_eff_dt", Arg::Date}});
    catalogue.add("cl_cr_tclntsvr_prd", tclntsvrPrd,
                  {"@wip_no", "@wip_iteration_no", "@service_cd", "@delete_fg", "@userid_cd"});
    catalogue.add("cl_cr_tclntsvr_prs", tclntsvrPrs,
                  {"@ref_group_cd", "@wip_no", "@wip_iteration_no", "@service_cd", "@userid_cd",
                   {"@view_bind_success", Arg::Integer, 0}}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tclntsvr_failed_prs", tclntsvrFailedPrs,
                  {"@ref_group_cd", "@wip_no", "@wip_iteration_no", "@service_cd", "@userid_cd",
                   {"@view_bind_success", Arg::Integer}, {"@exit_check_fg", Arg::Text, "N"}}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_sbind_prs", sbindPrs,
                  {"@ref_group_cd", "@wip_no", "@wip_iteration_no", "@service_cd", "@userid_cd",
                   {"@view_all", Arg::Integer, 0}}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_chk_tclntsvr_status", chkTclntsvrStatus, {"@wip_no"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_sel_least_inst_no", selLeastInstNo, {"@service_cd", {"@bind_instances", Arg::SmallInt}}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tpolkeyw_wip_chk", tpolkeywWipChk, {"@policy_no", cert, "@trans_mode"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tpolkeyw_wip_prs", tpolkeywWipPrs, {"@policy_no", cert, "@company_cd", "@trans_type"},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_chn_Getnext_endors_no", getNextEndorsNo,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, "@ref_group_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_set_polkey_rectype", setPolkeyRectype, {"@wip_no", "@wip_iteration_no"});
    catalogue.add("cl_cr_populate_endrs", populateEndrs,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", "@trans_type", cert,
                   "@renewal_cert_no"});
    catalogue.add("koru_cr_update_polriflag", updatePolriflag, {"@policy_iss_off_cd", "@wip_no", "@wip_iteration_no"});
    catalogue.add("cl_cr_InsertTprintQueue", insertTprintQueue,
                  {"@wip_no", "@wip_iteration_no", "@pol_iss_off_cd", {"@location_no", Arg::SmallInt}, "@document_cd",
                   "@printer_name", {"@print_dt", Arg::Date}});
}

}  // namespace koru::procedures
