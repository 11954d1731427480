// The specialty detail tables of a section in work: the aviation schedule (tpavschdw, one line
// per aircraft numbered in the section), the environmental survey (tpeilsurvw) and the
// entertainment detail (tpentdetw, kind 'E' event or 'P' prize indemnity), one record per section.
// In a transaction that reads the issued policy ('Q', 'O') the reads take the issued copies.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kSpecialtyDetailsWipRequired = 23500;
constexpr qint32 kSpecialtyDetailsSectionRequired = 23501;
constexpr qint32 kDatesRequired = 23502;
constexpr qint32 kDatesOutOfOrder = 23503;
constexpr qint32 kUnknownLine = 23504;
constexpr qint32 kBadPayer = 23505;
constexpr qint32 kFeeRequired = 23506;
constexpr qint32 kBadKind = 23507;
constexpr qint32 kGamesTypeRequired = 23508;
constexpr qint32 kEventRequired = 23509;

bool readsIssued(const ProcContext& ctx, int modeArg) {
    const QString first = ctx.trimmed(modeArg).left(1).toUpper();
    return first == u"Q" || first == u"O";
}

bool specialtyDetailsSectionGiven(ProcContext& ctx, int sectArg) {
    if (ctx.integer(sectArg).value_or(0) > 0) return true;
    refuseCall(ctx, kSpecialtyDetailsSectionRequired, QStringLiteral("The detail record needs its section's number."));
    return false;
}

bool wipGiven(ProcContext& ctx, int wipArg) {
    return requireWipKey(ctx, wipArg, kSpecialtyDetailsWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}

// The issued policy's key of arguments first to first + 4 (office, policy, certificate, renewal,
// endorsement) bound in that order.
QVariantList issuedKey(ProcContext& ctx, int first) {
    return {ctx.trimmed(first), ctx.trimmed(first + 1), ctx.integer(first + 2).value_or(0),
            renewalCertArg(ctx, first + 3), ctx.integer(first + 4).value_or(0)};
}

const QString kIssuedWhere = QStringLiteral(" WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND "
                                            "renewal_cert_no = ? AND endorsement_no = ?");

// --- Aviation schedule -----------------------------------------------------------------------

const QString kAviationColumns = QStringLiteral(
    "SELECT seq_no, date_on_dt, date_off_dt, days_ct, frame_cd, aircraft_cd, registration_no, serial_no, premium_amt");
const QString kAviationWhere = QStringLiteral(" WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND section_cd = ?");

// (transaction, WIP, iteration, office, policy, certificate, renewal, endorsement, section) -> the
// section's lines by sequence: sequence, date on, date off, days, frame, aircraft, registration,
// serial number, premium.
void readAviation(ProcContext& ctx) {
    const qint64 sect = ctx.integer(8).value_or(0);
    if (readsIssued(ctx, 0)) {
        ctx.selectResult(kAviationColumns + QStringLiteral(" FROM tpavschd") + kIssuedWhere +
                             QStringLiteral(" AND section_cd = ? ORDER BY seq_no"),
                         issuedKey(ctx, 3) + QVariantList{sect});
        return;
    }
    ctx.selectResult(kAviationColumns + QStringLiteral(" FROM tpavschdw") + kAviationWhere +
                         QStringLiteral(" AND (deleted_fg IS NULL OR deleted_fg <> 'Y') ORDER BY seq_no"),
                     wipAndIterations(ctx, 1) + QVariantList{sect});
}

// (transaction, WIP key, policy key, section, sequence (0: a new line, numbered here), date on,
// date off, days, frame, aircraft, registration, serial number, premium, source, user) -> the
// line's sequence. Both dates are needed, on no later than off.
void saveAviation(ProcContext& ctx) {
    if (!wipGiven(ctx, 1) || !specialtyDetailsSectionGiven(ctx, 8)) return;
    const QString on = ctx.date(10), off = ctx.date(11);
    if (on.isEmpty() || off.isEmpty())
        return refuseCall(ctx, kDatesRequired, QStringLiteral("An aircraft line needs its dates on and off cover."));
    if (on > off)
        return refuseCall(ctx, kDatesOutOfOrder,
                          QStringLiteral("An aircraft's date on cover cannot be later than its date off."));
    const QVariantList key = wipAndIterations(ctx, 1) + QVariantList{ctx.integer(8).value_or(0)};
    qint64 seq = ctx.integer(9).value_or(0);
    const QVariantList values{ctx.trimmed(3),       ctx.trimmed(4),      ctx.integer(5).value_or(0),
                              renewalCertArg(ctx, 6), ctx.integer(7).value_or(0), on,
                              off,                  ctx.integer(12).value_or(0), ctx.trimmed(13),
                              ctx.trimmed(14),      ctx.trimmed(15),     ctx.trimmed(16),
                              amountOrZero(ctx, 17), ctx.trimmed(18),    ctx.loginName()};
    if (seq > 0) {
        const qint64 n = ctx.store().exec(
            QStringLiteral("UPDATE tpavschdw SET policy_iss_off_cd = ?, policy_no = ?, certificate_no = ?, "
                           "renewal_cert_no = ?, endorsement_no = ?, date_on_dt = ?, date_off_dt = ?, days_ct = ?, "
                           "frame_cd = ?, aircraft_cd = ?, registration_no = ?, serial_no = ?, premium_amt = ?, "
                           "src_sys_id = ?, userid_cd = ?") +
                kAviationWhere + QStringLiteral(" AND seq_no = ?"),
            values + key + QVariantList{seq});
        if (n == 0)
            return refuseCall(ctx, kUnknownLine,
                              QStringLiteral("The section has no aircraft line %1 to update.").arg(seq));
    } else {
        const engine::StoreResult top = ctx.store().query(
            QStringLiteral("SELECT COALESCE(MAX(seq_no), 0) FROM tpavschdw") + kAviationWhere, key);
        seq = top.rows.value(0).value(0).toLongLong() + 1;
        ctx.store().exec(QStringLiteral("INSERT INTO tpavschdw (policy_iss_off_cd, policy_no, certificate_no, "
                                        "renewal_cert_no, endorsement_no, date_on_dt, date_off_dt, days_ct, frame_cd, "
                                        "aircraft_cd, registration_no, serial_no, premium_amt, src_sys_id, userid_cd, "
                                        "wip_no, wip_iteration_no, section_cd, seq_no) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         values + QVariantList{ctx.trimmed(1), ctx.trimmed(2), ctx.integer(8).value_or(0), seq});
    }
    ctx.selectResult(QStringLiteral("SELECT ? AS seq_no"), {seq});
}

// (WIP key, policy key, section, sequence): the stored line goes; an unknown one is refused.
void deleteAviation(ProcContext& ctx) {
    if (!wipGiven(ctx, 0) || !specialtyDetailsSectionGiven(ctx, 7)) return;
    const qint64 seq = ctx.integer(8).value_or(0);
    if (ctx.store().exec(QStringLiteral("DELETE FROM tpavschdw") + kAviationWhere + QStringLiteral(" AND seq_no = ?"),
                         wipAndIterations(ctx, 0) + QVariantList{ctx.integer(7).value_or(0), seq}) == 0)
        refuseCall(ctx, kUnknownLine, QStringLiteral("The section has no aircraft line %1 to remove.").arg(seq));
}

// --- The one-record details: survey and entertainment ------------------------------------------

// The work record's key: WIP, both spellings of its iteration, the section (risk and coverage 0).
const QString kRecordWhere =
    QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? AND risk_no = 0 AND cov_no = 0");

// Writes the record's columns: updates the section's record, or inserts it with its key.
void upsertRecord(ProcContext& ctx, const QString& table, const QVariantList& key, int wipArg, qint64 sect,
                  const QStringList& columns, const QVariantList& values) {
    QStringList sets;
    for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
    if (ctx.store().exec(QStringLiteral("UPDATE %1 SET %2, deleted_fg = NULL").arg(table, sets.join(u',')) + kRecordWhere,
                         values + key) > 0)
        return;
    const QStringList all = columns + QStringList{QStringLiteral("wip_no"), QStringLiteral("wip_iter_no"),
                                                  QStringLiteral("sect_cd"), QStringLiteral("sect_no")};
    QStringList marks;
    for (qsizetype i = 0; i < all.size(); ++i) marks << QStringLiteral("?");
    ctx.store().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, all.join(u','), marks.join(u',')),
                     values + QVariantList{ctx.trimmed(wipArg), ctx.trimmed(wipArg + 1), sect, sect});
}

// (transaction, WIP key, policy key, section) -> the survey: fee, payer, description.
void readSurvey(ProcContext& ctx) {
    const QString columns = QStringLiteral("SELECT fee_amt, fee_payer_cd, description_txt");
    const qint64 sect = ctx.integer(8).value_or(0);
    if (readsIssued(ctx, 0)) {
        ctx.selectResult(columns + QStringLiteral(" FROM tpeilsurv") + kIssuedWhere +
                             QStringLiteral(" AND sect_no = ? AND risk_no = 0 AND cov_no = 0"),
                         issuedKey(ctx, 3) + QVariantList{sect});
        return;
    }
    ctx.selectResult(columns + QStringLiteral(" FROM tpeilsurvw") + kRecordWhere +
                         QStringLiteral(" AND (deleted_fg IS NULL OR deleted_fg <> 'Y')"),
                     wipAndIterations(ctx, 1) + QVariantList{sect});
}

// (transaction, WIP key, policy key, section, fee, payer A to D, description, source, user): the
// section's survey written. The fee is needed.
void saveSurvey(ProcContext& ctx) {
    if (!wipGiven(ctx, 1) || !specialtyDetailsSectionGiven(ctx, 8)) return;
    if (const engine::Value fee = ctx.arg(9); fee.isNull() || fee.text.trimmed().isEmpty())
        return refuseCall(ctx, kFeeRequired, QStringLiteral("The survey needs its fee."));
    const QString payer = ctx.trimmed(10).toUpper();
    if (payer.size() != 1 || !QStringLiteral("ABCD").contains(payer))
        return refuseCall(ctx, kBadPayer,
                          QStringLiteral("'%1' is not a fee payer (A, B, C or D).").arg(ctx.trimmed(10)));
    const qint64 sect = ctx.integer(8).value_or(0);
    upsertRecord(ctx, QStringLiteral("tpeilsurvw"), wipAndIterations(ctx, 1) + QVariantList{sect}, 1, sect,
                 {QStringLiteral("policy_iss_off_cd"), QStringLiteral("policy_no"), QStringLiteral("certificate_no"),
                  QStringLiteral("renewal_cert_no"), QStringLiteral("endorsement_no"), QStringLiteral("fee_amt"),
                  QStringLiteral("fee_payer_cd"), QStringLiteral("description_txt"), QStringLiteral("src_sys_id"),
                  QStringLiteral("userid_cd"), QStringLiteral("app_mode")},
                 {ctx.trimmed(3), ctx.trimmed(4), ctx.integer(5).value_or(0), renewalCertArg(ctx, 6),
                  ctx.integer(7).value_or(0), amountOrZero(ctx, 9), payer, ctx.text(11).trimmed(), ctx.trimmed(12),
                  ctx.loginName(), ctx.trimmed(0)});
}

// (WIP key, policy key, section): the section's survey goes.
void deleteSurvey(ProcContext& ctx) {
    if (!wipGiven(ctx, 0) || !specialtyDetailsSectionGiven(ctx, 7)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tpeilsurvw") + kRecordWhere,
                     wipAndIterations(ctx, 0) + QVariantList{ctx.integer(7).value_or(0)});
}

// The kind letter of argument i ('E' or 'P', either case); empty after its refusal.
QString entertainmentKind(ProcContext& ctx, int i) {
    const QString kind = ctx.trimmed(i).toUpper();
    if (kind == u"E" || kind == u"P") return kind;
    refuseCall(ctx, kBadKind, QStringLiteral("'%1' is not an entertainment detail kind (E or P).").arg(ctx.trimmed(i)));
    return QString();
}

// (transaction, office, policy, WIP, iteration, certificate, renewal, endorsement, section) ->
// the section's entertainment record: games type, event name, band name.
void readEntertainment(ProcContext& ctx) {
    const QString columns = QStringLiteral("SELECT games_type_cd, event_nm, band_nm");
    const qint64 sect = ctx.integer(8).value_or(0);
    if (readsIssued(ctx, 0)) {
        ctx.selectResult(columns + QStringLiteral(" FROM tpentdet") + kIssuedWhere +
                             QStringLiteral(" AND sect_no = ? AND risk_no = 0 AND cov_no = 0"),
                         QVariantList{ctx.trimmed(1), ctx.trimmed(2), ctx.integer(5).value_or(0),
                                      renewalCertArg(ctx, 6), ctx.integer(7).value_or(0), sect});
        return;
    }
    ctx.selectResult(columns + QStringLiteral(" FROM tpentdetw") + kRecordWhere +
                         QStringLiteral(" AND (deleted_fg IS NULL OR deleted_fg <> 'Y') ORDER BY wip_iter_no"),
                     wipAndIterations(ctx, 3) + QVariantList{sect});
}

// (transaction, office, policy, WIP, iteration, certificate, renewal, endorsement, section, games
// type, event name, band name, source, user, kind): the section's record written; a prize record
// needs its games type, an event record a name.
void saveEntertainment(ProcContext& ctx) {
    if (!wipGiven(ctx, 3) || !specialtyDetailsSectionGiven(ctx, 8)) return;
    const QString kind = entertainmentKind(ctx, 14);
    if (kind.isEmpty()) return;
    const QString games = ctx.trimmed(9), event = ctx.text(10).trimmed(), band = ctx.text(11).trimmed();
    if (kind == u"P" && games.isEmpty())
        return refuseCall(ctx, kGamesTypeRequired, QStringLiteral("A prize indemnity needs its games type."));
    if (kind == u"E" && event.isEmpty() && band.isEmpty())
        return refuseCall(ctx, kEventRequired, QStringLiteral("An event needs its name or its artist or band."));
    const qint64 sect = ctx.integer(8).value_or(0);
    upsertRecord(ctx, QStringLiteral("tpentdetw"), wipAndIterations(ctx, 3) + QVariantList{sect}, 3, sect,
                 {QStringLiteral("policy_iss_off_cd"), QStringLiteral("policy_no"), QStringLiteral("certificate_no"),
                  QStringLiteral("renewal_cert_no"), QStringLiteral("endorsement_no"), QStringLiteral("games_type_cd"),
                  QStringLiteral("event_nm"), QStringLiteral("band_nm"), QStringLiteral("src_sys_id"),
                  QStringLiteral("userid_cd"), QStringLiteral("app_mode"), QStringLiteral("ent_kind_cd")},
                 {ctx.trimmed(1), ctx.trimmed(2), ctx.integer(5).value_or(0), renewalCertArg(ctx, 6),
                  ctx.integer(7).value_or(0), kind == u"P" ? games : QString(), kind == u"E" ? event : QString(),
                  kind == u"E" ? band : QString(), ctx.trimmed(12), ctx.loginName(), ctx.trimmed(0), kind});
}

// (office, policy, WIP, iteration, certificate, renewal, endorsement, section, kind): the
// section's record of that kind goes.
void deleteEntertainment(ProcContext& ctx) {
    if (!wipGiven(ctx, 2) || !specialtyDetailsSectionGiven(ctx, 7)) return;
    const QString kind = entertainmentKind(ctx, 8);
    if (kind.isEmpty()) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tpentdetw") + kRecordWhere + QStringLiteral(" AND ent_kind_cd = ?"),
                     wipAndIterations(ctx, 2) + QVariantList{ctx.integer(7).value_or(0), kind});
}

}  // namespace

void registerSpecialtyDetailProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    // The transaction and the key's leading parts are sent by every caller; the rest may be left off.
    const Param mode{"@app_mode"};
    const Param office{"@policy_iss_off_cd", Arg::Text, ""};
    const Param policy{"@policy_no", Arg::Text, ""};
    const Param givenOffice{"@policy_iss_off_cd"};
    const Param givenPolicy{"@policy_no"};
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param renewal{"@renewal_cert_no", Arg::Text, ""};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    const Param sect{"@sect_no", Arg::Integer, 0};
    const Param source{"@src_sys_id", Arg::Text, ""};
    const Param user{"@user_id", Arg::Text, ""};
    const engine::Signature wipFirst{mode, "@wip_no", "@wip_iteration_no", office, policy, certificate, renewal,
                                     endorsement, sect};

    catalogue.add("cl_cr_tpAvSchdW_SEL", readAviation, wipFirst, reads);
    catalogue.add("cl_cr_tpAvSchdW_UPD", saveAviation,
                  {mode,
                   wip,
                   "@wip_iteration_no",
                   office,
                   policy,
                   certificate,
                   renewal,
                   endorsement,
                   sect,
                   {"@seq_no", Arg::Integer, 0},
                   {"@date_on_dt", Arg::Date, ""},
                   {"@date_off_dt", Arg::Date, ""},
                   Param("@days_ct", Arg::Integer, 0).within("0", "32767"),
                   Param("@frame_cd", Arg::Text, "").codeOf("Airframe_type"),
                   Param("@aircraft_cd", Arg::Text, "").codeOf("Aircraft_type"),
                   {"@registration_no", Arg::Text, ""},
                   {"@serial_no", Arg::Text, ""},
                   Param("@premium_amt", Arg::Number, 0).within("1.00", "999999999.99"),
                   source,
                   user});
    catalogue.add("cl_cr_tpAvSchdW_DEL", deleteAviation,
                  {wip, "@wip_iteration_no", office, policy, certificate, renewal, endorsement, sect,
                   {"@seq_no", Arg::Integer, 0}});

    catalogue.add("cl_cr_TPEILSURVW_sel", readSurvey, wipFirst, reads);
    catalogue.add("cl_cr_TPEILSURVW_upd", saveSurvey,
                  {mode, wip, "@wip_iteration_no", office, policy, certificate, renewal, endorsement, sect,
                   Param("@fee_amt", Arg::Number, "").within("0", "999999999.99"),
                   {"@fee_payer_cd", Arg::Text, ""}, {"@description_txt", Arg::Text, ""}, source, user});
    catalogue.add("cl_cr_TPEILSURVW_del", deleteSurvey,
                  {wip, "@wip_iteration_no", office, policy, certificate, renewal, endorsement, sect});

    catalogue.add("cl_cr_tpEntDetW_sel", readEntertainment,
                  {mode, givenOffice, givenPolicy, "@wip_no", "@wip_iteration_no", certificate, renewal, endorsement,
                   sect},
                  reads);
    catalogue.add("cl_cr_tpEntDetW_upd", saveEntertainment,
                  {mode, givenOffice, givenPolicy, wip, "@wip_iteration_no", certificate, renewal, endorsement, sect,
                   Param("@games_type_cd", Arg::Text, "").codeOf("GAMES-TYPE"), {"@event_nm", Arg::Text, ""},
                   {"@band_nm", Arg::Text, ""}, source, user, {"@ent_kind_cd", Arg::Text, ""}});
    catalogue.add("cl_cr_tpEntDetW_del", deleteEntertainment,
                  {givenOffice, givenPolicy, wip, "@wip_iteration_no", certificate, renewal, endorsement, sect,
                   {"@ent_kind_cd", Arg::Text, ""}});
}

}  // namespace koru::procedures
