// The WIP in work is held for the session that works on it: the write that opens a WIP takes the
// hold (tpolkeyw.wip_userid_cd, wip_session_key, wip_held_dt), a write of the holder's login renews
// it for its session, and another login's write meets it until the holder frees the WIP or its
// session is gone. A WIP of another reference group is never reached. An administrator (the bind
// worker is one) is not kept out by a hold.

#include "database/procedures/procedures.h"

#include "database/engine/arg_checks.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>
#include <QStringBuilder>

#include <optional>

namespace koru::procedures {

using engine::ProcContext;
using engine::Signature;

namespace {

constexpr qint32 kWipInWork = 21200;
constexpr qint32 kWipOfAnotherOffice = 21201;

struct HoldRow {
    QVariant office, iteration, holder, session;  // as stored: the take matches them exactly
    QString since;                                // "10:42", empty when unknown
    QString refGroup;
    QVariant heldAt;  // as stored
};

// A stored text as it is, NULL as the empty text the take compares it with.
QString textOrBlank(const QVariant& v) { return v.isNull() ? QStringLiteral("") : v.toString(); }

// An argument as written, whatever kind its parameter reads it as (an iteration is a number to some).
QString argText(const ProcContext& ctx, int i) {
    const engine::Value v = ctx.arg(i);
    return v.isNull() ? QString() : v.text.trimmed();
}

// The hour and minute of a stored date-time, whichever way the store hands it back.
QString hourAndMinute(const QVariant& v) {
    if (v.isNull()) return QString();
    const QString t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODate) : v.toString();
    return t.size() >= 16 ? t.mid(11, 5) : QString();
}

// With locked, the rows stay as read until the transaction ends (Store::lockedRowsClause).
QVector<HoldRow> readHold(ProcContext& ctx, const QString& wip, const QString& iteration, bool locked = false) {
    QString sql = QStringLiteral(
        "SELECT k.policy_iss_off_cd, k.wip_iteration_no, k.wip_userid_cd, k.wip_session_key, k.wip_held_dt, "
        "p.ref_group_cd FROM tpolkeyw k LEFT JOIN tpolicyw p ON p.policy_iss_off_cd = k.policy_iss_off_cd "
        "AND p.wip_no = k.wip_no AND p.wip_iteration_no = k.wip_iteration_no WHERE k.wip_no = ?");
    QVariantList params{wip};
    if (!iteration.isEmpty()) {
        sql += QStringLiteral(" AND k.wip_iteration_no IN (?, ?)");
        params += iterationSpellings(iteration);
    }
    if (locked) sql += ctx.store().lockedRowsClause({QStringLiteral("k")});
    QVector<HoldRow> rows;
    for (const QVariantList& r : ctx.store().query(sql, params).rows)
        rows.append({r.value(0), r.value(1), r.value(2), r.value(3), hourAndMinute(r.value(4)), textOrBlank(r.value(5)),
                     r.value(4)});
    return rows;
}

bool ownLogin(ProcContext& ctx, const QString& holder) {
    return holder.compare(ctx.loginName().trimmed(), Qt::CaseInsensitive) == 0;
}

void refuseHeld(ProcContext& ctx, const QString& wip, const HoldRow& row) {
    const QString who = textOrBlank(row.holder);
    refuseCall(ctx, kWipInWork, row.since.isEmpty() ? QStringLiteral("%1 is in work by %2").arg(wip, who)
                                              : QStringLiteral("%1 is in work by %2 since %3").arg(wip, who, row.since));
}

// False (the call refused) when a row is of another reference group or held by another login
// whose session is still there; rows free, abandoned or the login's own go to *take.
// *passed counts the rows that go on as they are: this session's own, or another's that an
// administrator is not kept out by.
bool mayWork(ProcContext& ctx, const QString& wip, const QVector<HoldRow>& rows, QVector<HoldRow>* take,
             int* passed = nullptr) {
    const engine::Caller& caller = ctx.caller();
    const QString mine = ctx.sessionKey();
    for (const HoldRow& row : rows) {
        if (caller.profile && !row.refGroup.isEmpty() &&
            row.refGroup.compare(caller.refGroup, Qt::CaseInsensitive) != 0) {
            refuseCall(ctx, kWipOfAnotherOffice, QStringLiteral("%1 is a WIP of another reference group; the login %2 "
                                                          "works in reference group %3.")
                                               .arg(wip, ctx.loginName().trimmed(), caller.refGroup));
            return false;
        }
        const QString holder = textOrBlank(row.holder);
        const QString session = textOrBlank(row.session);
        if (!holder.isEmpty() && ownLogin(ctx, holder) && session == mine) {
            if (passed) ++*passed;
            continue;
        }
        // A hold without a session is of nobody known to have gone.
        if (!holder.isEmpty() && !ownLogin(ctx, holder) && (session.isEmpty() || ctx.sessionAlive(session))) {
            // An administrator (the bind worker too) is not kept out, nor takes the hold away.
            if (ctx.isAdministrator()) {
                if (passed) ++*passed;
                continue;
            }
            refuseHeld(ctx, wip, row);
            return false;
        }
        if (take) take->append(row);
    }
    return true;
}

// A hold says since when its holder last worked on the WIP: this session's own rows take the time
// of this write, once a minute at the most (the time is told to the minute).
void renewOwnHold(ProcContext& ctx, const QString& wip, const QVector<HoldRow>& rows) {
    const QString mine = ctx.sessionKey();
    const QDateTime now = QDateTime::currentDateTime();
    for (const HoldRow& row : rows) {
        if (textOrBlank(row.holder).isEmpty() || !ownLogin(ctx, textOrBlank(row.holder)) || textOrBlank(row.session) != mine) continue;
        const std::optional<QDateTime> at = engine::parseStoredDate(row.heldAt);
        if (at && at->secsTo(now) < 60) continue;
        ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET wip_held_dt = ? WHERE policy_iss_off_cd = ? AND wip_no = ? "
                                        "AND wip_iteration_no = ? AND wip_session_key = ?"),
                         {engine::isoText(now), row.office, wip, row.iteration, mine});
    }
}

// The parameter a signature names the WIP with (its own, else the master's it works from), and
// its iteration's; -1 for none.
struct WipParams {
    int wip = -1, iteration = -1;
};
WipParams wipParams(const Signature& signature) {
    WipParams own, master;
    const auto& params = signature.params();
    for (int i = 0; i < int(params.size()); ++i) {
        const QString& n = params[size_t(i)].name;
        // Asked of every write: a name that cannot be one of these is passed over at once.
        if (n.size() < 7 || (n[1] != u'w' && n[1] != u'W' && n[1] != u'm' && n[1] != u'M')) continue;
        if (n.compare(QLatin1String("@wip_no"), Qt::CaseInsensitive) == 0) own.wip = i;
        else if (n.compare(QLatin1String("@wip_iteration_no"), Qt::CaseInsensitive) == 0 ||
                 n.compare(QLatin1String("@wip_iter_no"), Qt::CaseInsensitive) == 0)
            own.iteration = i;
        else if (n.compare(QLatin1String("@master_wip_no"), Qt::CaseInsensitive) == 0) master.wip = i;
        else if (n.compare(QLatin1String("@master_wip_iteration_no"), Qt::CaseInsensitive) == 0) master.iteration = i;
    }
    return own.wip >= 0 ? own : master;
}

// The writes that open a WIP for work: the general information's load (its status write) and its
// save. They take a free or abandoned WIP; any other write goes on without taking it, so what a
// command writes after it freed the WIP (a suspend's last rows, the bind it posts) leaves it free.
bool opensWip(const QString& procedure) {
    return procedure.compare(QLatin1String("cl_cr_update_pol_status_cd"), Qt::CaseInsensitive) == 0 ||
           procedure.compare(QLatin1String("CL_CHN_GENINFO_PRI"), Qt::CaseInsensitive) == 0;
}

void holdGuard(ProcContext& ctx, const QString& procedure, const Signature& signature) {
    if (!signature.checked()) return;
    const WipParams p = wipParams(signature);
    if (p.wip < 0) return;
    const QString wip = argText(ctx, p.wip);
    if (wip.isEmpty()) return;
    const QString iteration = p.iteration >= 0 ? argText(ctx, p.iteration) : QString();
    // Inside the caller's transaction the hold of one iteration is read locked: once every row of
    // it is this session's, nobody else can change that before the transaction ends, and later
    // calls of it go on without reading it again. A write that opens the WIP reads it every time:
    // it takes a hold the transaction itself let go of.
    const bool opens = opensWip(procedure);
    const QString fact = QStringLiteral("wip hold\n") % wip % u'\n' % iteration;  // built for every write
    const bool keep = !iteration.isEmpty() && ctx.inCallersTransaction();
    if (keep && !opens && ctx.knownInTransaction(fact)) return;
    const QVector<HoldRow> rows = readHold(ctx, wip, iteration, keep);
    // Rows read locked cannot go before the transaction ends: the WIP stays in work for its checks.
    if (keep && !rows.isEmpty()) ctx.knowInTransaction(engine::wipInWorkFact(wip));
    QVector<HoldRow> take;
    int passed = 0;
    if (!mayWork(ctx, wip, rows, &take, &passed)) return;
    renewOwnHold(ctx, wip, rows);
    // The login's own hold goes to this session whatever it writes.
    if (!opens) take.removeIf([&ctx](const HoldRow& row) { return !ownLogin(ctx, textOrBlank(row.holder)); });
    // Rows free for a write that does not take them are not settled: another session may take them.
    const bool settled = keep && !rows.isEmpty() && passed + take.size() == rows.size();
    if (take.isEmpty()) {
        if (settled) ctx.knowInTransaction(fact);
        return;
    }
    const QString login = ctx.loginName().trimmed();
    const QString mine = ctx.sessionKey();
    const QString now = engine::nowIsoText();
    for (const HoldRow& row : take) {
        // Taken only from the holder read above: another session that took it meanwhile keeps it.
        const qint64 n = ctx.store().exec(
            QStringLiteral("UPDATE tpolkeyw SET wip_userid_cd = ?, wip_session_key = ?, wip_held_dt = ? "
                           "WHERE policy_iss_off_cd = ? AND wip_no = ? AND wip_iteration_no = ? "
                           "AND COALESCE(wip_userid_cd, '') = ? AND COALESCE(wip_session_key, '') = ?"),
            {login, mine, now, row.office, wip, row.iteration, textOrBlank(row.holder), textOrBlank(row.session)});
        if (n == 0) {
            const QVector<HoldRow> again = readHold(ctx, wip, textOrBlank(row.iteration));
            if (!again.isEmpty()) refuseHeld(ctx, wip, again.first());
            else refuseCall(ctx, kWipInWork, QStringLiteral("%1 is in work by another user").arg(wip));
            return;
        }
    }
    if (settled) ctx.knowInTransaction(fact);
}

}  // namespace

bool mayOpenWip(ProcContext& ctx, const QString& wip, const QString& iteration) {
    if (wip.isEmpty()) return true;
    return mayWork(ctx, wip, readHold(ctx, wip, iteration), nullptr);
}

void registerWipHold(engine::Catalogue& catalogue) { catalogue.addGuard(holdGuard); }

}  // namespace koru::procedures
