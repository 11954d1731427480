// The sibling systems' lists: the TRIMO records of an underwriter in the reference group the
// login works in. The segments a login shares with the Vireo claims system, and what that system
// asks of the issued policies: the endorsement in force on a date and a coverage's description.

#include "database/procedures/procedures.h"

#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::ArgKey;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kOtherUsersRecords = 25300;
constexpr qint32 kBadSegment = 25500;
constexpr qint32 kBadElement = 25501;

// Element 0 is the segment's access row, the session holding it its text.
constexpr int kAccessElement = 0;
constexpr int kHighestElement = 32767;

// The first four columns of each display sequence, in its order; any other code lists as "SI".
QString leadColumns(const QString& sequence) {
    if (sequence == u"SC") return QStringLiteral("dnb_no, insured_nm, producer_nm, submission_no");
    if (sequence == u"SP") return QStringLiteral("producer_nm, insured_nm, dnb_no, submission_no");
    if (sequence == u"SS") return QStringLiteral("submission_no, insured_nm, dnb_no, producer_nm");
    return QStringLiteral("insured_nm, dnb_no, producer_nm, submission_no");
}

// (user, sequence) or (sequence) -> the user's TRIMO records (the login's own when no user is
// sent), 9 columns: the insured, D&B number, producer and submission number in the sequence's
// order, P/E, renewal flag, policy, status and WIP; ordered by the first four. Only a login that
// acts for others reads another user's records.
void selectTrimoList(ProcContext& ctx) {
    const bool withUser = ctx.args().size() >= 2;
    const QString sequence = ctx.trimmed(withUser ? 1 : 0).toUpper();
    const QString own = ctx.caller().userId.trimmed();
    const QString user = withUser ? ctx.trimmed(0) : own;
    if (user.compare(own, Qt::CaseInsensitive) != 0 && !ctx.actsForOthers()) {
        refuseCall(ctx, kOtherUsersRecords, QStringLiteral("Only the underwriter's own TRIMO records can be listed."));
        return;
    }
    const QString lead = leadColumns(sequence);
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT %1, pe_cd, renewal_fg, policy_no, status_cd, wip_ref_no FROM ttrimo WHERE ref_group_cd = ? "
                       "AND UPPER(userid_cd) = UPPER(?) ORDER BY %1")
            .arg(lead),
        {ctx.caller().refGroup, user});
    QVector<QStringList> rows;
    for (const QVariantList& row : r.rows) {
        QStringList cells;
        for (const QVariant& v : row) cells << (v.isNull() ? QString() : v.toString());
        rows.push_back(cells);
    }
    emitRows(ctx,
             {{"col1", ColumnType::Char},
              {"col2", ColumnType::Char},
              {"col3", ColumnType::Char},
              {"col4", ColumnType::Char},
              {"pe_cd", ColumnType::Char},
              {"renewal_fg", ColumnType::Char},
              {"policy_no", ColumnType::Char},
              {"status_cd", ColumnType::Char},
              {"wip_no", ColumnType::Char}},
             rows);
}


// The segment's name; false (the call refused) for a blank one.
bool segmentName(ProcContext& ctx, QString* name) {
    *name = ctx.trimmed(0);
    if (!name->isEmpty()) return true;
    refuseCall(ctx, kBadSegment, QStringLiteral("A shared segment needs its name."));
    return false;
}

// The element number of argument 1; false (the call refused) outside 1 to 32767.
bool elementNumber(ProcContext& ctx, int* element) {
    const std::optional<qint64> n = ctx.integer(1);
    if (n && *n > kAccessElement && *n <= kHighestElement) {
        *element = int(*n);
        return true;
    }
    refuseCall(ctx, kBadElement, QStringLiteral("%1 is not an element of a shared segment.").arg(ctx.text(1)));
    return false;
}

// (segment) -> one row: 0 when this session now holds the segment, -1 when another live session
// does. Never waits: the caller asks again. A hold of a session that has gone is taken over.
void segmentAccess(ProcContext& ctx) {
    QString segment;
    if (!segmentName(ctx, &segment)) return;
    const QString user = ctx.caller().userId.trimmed().toUpper();
    const QString mine = ctx.sessionKey();
    engine::Store& store = ctx.store();
    bool granted = store.exec(QStringLiteral("INSERT INTO tvireoseg (userid_cd, segment_nm, element_no, element_txt) "
                                             "VALUES (?, ?, ?, ?) ON CONFLICT (userid_cd, segment_nm, element_no) "
                                             "DO NOTHING"),
                              {user, segment, kAccessElement, mine}) == 1;
    if (!granted) {
        const engine::StoreResult r = store.query(
            QStringLiteral("SELECT element_txt FROM tvireoseg WHERE userid_cd = ? AND segment_nm = ? AND element_no = ?"),
            {user, segment, kAccessElement});
        const QString holder = r.rows.isEmpty() ? QString() : r.rows.first().first().toString().trimmed();
        granted = holder == mine;
        if (!granted && (holder.isEmpty() || !ctx.sessionAlive(holder)))
            granted = store.exec(QStringLiteral("UPDATE tvireoseg SET element_txt = ? WHERE userid_cd = ? AND "
                                                "segment_nm = ? AND element_no = ? AND element_txt = ?"),
                                 {mine, user, segment, kAccessElement, r.rows.isEmpty() ? QVariant() : r.rows.first().first()}) == 1;
    }
    emitRows(ctx, {{"access_cd", ColumnType::Int}}, {{granted ? QStringLiteral("0") : QStringLiteral("-1")}});
}

// (segment) -> nothing: gives back this session's hold; another session's stays.
void segmentDeaccess(ProcContext& ctx) {
    QString segment;
    if (!segmentName(ctx, &segment)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tvireoseg WHERE userid_cd = ? AND segment_nm = ? AND element_no = ? "
                                    "AND element_txt = ?"),
                     {ctx.caller().userId.trimmed().toUpper(), segment, kAccessElement, ctx.sessionKey()});
}

// (segment, element) -> one row: the element's text as written, blanks and all; no row for an
// element nobody has written.
void segmentGet(ProcContext& ctx) {
    QString segment;
    int element = 0;
    if (!segmentName(ctx, &segment) || !elementNumber(ctx, &element)) return;
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT element_txt FROM tvireoseg WHERE userid_cd = ? AND segment_nm = ? AND element_no = ?"),
        {ctx.caller().userId.trimmed().toUpper(), segment, element});
    QVector<QStringList> rows;
    for (const QVariantList& row : r.rows) rows.push_back({row.first().isNull() ? QString() : row.first().toString()});
    emitRows(ctx, {{"element_txt", ColumnType::Char}}, rows);
}

// (segment, element, text): the element's text, replacing what was there.
void segmentSet(ProcContext& ctx) {
    QString segment;
    int element = 0;
    if (!segmentName(ctx, &segment) || !elementNumber(ctx, &element)) return;
    ctx.store().exec(QStringLiteral("INSERT INTO tvireoseg (userid_cd, segment_nm, element_no, element_txt) "
                                    "VALUES (?, ?, ?, ?) ON CONFLICT (userid_cd, segment_nm, element_no) "
                                    "DO UPDATE SET element_txt = excluded.element_txt"),
                     {ctx.caller().userId.trimmed().toUpper(), segment, element, ctx.text(2)});
}

// (office, policy, certificate, renewal certificate, date) -> one row per issue of the policy in
// force on the date, in endorsement order: column 1 its endorsement number.
void vireoEffectiveEndorsement(ProcContext& ctx) {
    const QString on = ctx.date(4);
    ctx.selectResult(QStringLiteral("SELECT endorsement_no FROM tpolicy WHERE policy_iss_off_cd = ? AND policy_no = ? "
                                    "AND certificate_no = ? AND renewal_cert_no = ? "
                                    "AND COALESCE(endors_eff_dt, inception_dt) <= ? AND (expiry_dt IS NULL OR ? < expiry_dt) "
                                    "ORDER BY endorsement_no"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3), on, on});
}

// (office, policy, certificate, renewal, endorsement, section, risk, coverage object numbers) ->
// the issued coverage row: office, policy, certificate, renewal, endorsement, section and risk
// object numbers, then its description (8) and per-occurrence limit (9), and its coverage object.
void vireoCoverageInfo(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                                    "sect_no, risk_no, row_nm, per_occ_limit_amt, cov_no FROM tpolprm "
                                    "WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? "
                                    "AND renewal_cert_no = ? AND endorsement_no = ? AND sect_no = ? AND risk_no = ? "
                                    "AND cov_no = ? AND level_cd = 'C' AND COALESCE(deleted_fg, 'N') <> 'Y' "
                                    "ORDER BY loc_no"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3),
                      ctx.integer(4).value_or(0), ctx.integer(5).value_or(0), ctx.integer(6).value_or(0),
                      ctx.integer(7).value_or(0)});
}

}  // namespace

void registerLinkProcedures(engine::Catalogue& catalogue) {
    // The one-argument form is the sequence alone.
    catalogue.add("cl_cr_Select_List1", selectTrimoList, {"@arg_1", {"@arg_2", engine::Arg::Text, nullptr}},
                  engine::Access::ReadsOnly);
    const Param segment = Param("@segment_nm").naming(ArgKey::None);
    const Param element = Param("@element_no", engine::Arg::Integer).naming(ArgKey::None);
    catalogue.add("koru_vireo_segment_access", segmentAccess, {segment});
    catalogue.add("koru_vireo_segment_deaccess", segmentDeaccess, {segment});
    catalogue.add("koru_vireo_segment_get", segmentGet, {segment, element}, engine::Access::ReadsOnly);
    catalogue.add("koru_vireo_segment_set", segmentSet, {segment, element, {"@element_txt", engine::Arg::Text, ""}});
    catalogue.add("cl_cr_vireo_get_effdt", vireoEffectiveEndorsement,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", engine::Arg::Integer}, "@renewal_cert_no",
                   {"@effective_dt", engine::Arg::Date}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_vireo_get_covginfo", vireoCoverageInfo,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", engine::Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", engine::Arg::Integer}, {"@sect_obj_no", engine::Arg::Integer},
                   {"@risk_obj_no", engine::Arg::Integer}, {"@cov_obj_no", engine::Arg::Integer}},
                  engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
