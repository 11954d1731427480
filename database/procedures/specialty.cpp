// The specialty-lines rows of a section (tpssrvcw, issued tpssrvc): by section kind, '1' special
// services and '4' kidnap and ransom one row per country of their schedule, '2' sabotage and
// terrorism and '5' product tampering one row. The worksheet's own row of the section (kind and
// country blank) is the line-of-business writer's and stays out of every read here.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <array>

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

// Each refusal has its own number and returns before the store is written.
constexpr qint32 kWipRequired = 22450;
constexpr qint32 kUnknownKind = 22451;
constexpr qint32 kCountryRequired = 22452;
constexpr qint32 kLineLocked = 22453;
constexpr qint32 kSectionRequired = 22454;

// Searched as a substring, so a caller must also check that the kind is one character long.
const QString kKinds = QStringLiteral("1245");
// For these kinds the country is part of the row's key. For '2' and '5' the save drops whatever
// country was sent.
bool scheduleKind(const QString& kind) { return kind == u"1" || kind == u"4"; }

// The stored columns of the save's 39 arguments in their order; nullptr: sent, not kept.
constexpr std::array<const char*, 39> kSaveColumns = {
    nullptr,           nullptr,           "policy_iss_off_cd",     "policy_no",          "certificate_no",
    "renewal_cert_no", "endorsement_no",  nullptr,                 nullptr,              "country_cd",
    "nature_of_business_cd", "security_cd", "claim_cd",            "fam_net_worth_cd",   "insured_prof_cd",
    "tampering_cd",    "packaging_cd",    nullptr,                 "extremist_cd",       nullptr,
    nullptr,           "est_revenue_cd",  "geo_exposure_cd_1",     "geo_exposure_cd_2",  "geo_exposure_cd_3",
    "geo_exposure_cd_4", "geo_exposure_cd_5", "empl_relation_cd_1", "empl_relation_cd_2", "flag_30",
    "src_sys_id",      "userid_cd",       "employee_cnt",          nullptr,              "persons_visiting",
    "days_visiting",   "persons_residing", "section_kind",         "app_mode",
};


// Six placeholders, to be bound as WIP, two iteration values, section, risk and kind. Both
// work-table reads append to this text, so a new condition with a placeholder changes the values
// each must bind. A NULL deleted_fg counts as a live row; without the IS NULL test the comparison
// with 'Y' would drop it.
const QString kWipWhere = QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? AND risk_no = ? "
                                         "AND cov_no = 0 AND section_kind = ? AND (deleted_fg IS NULL OR deleted_fg <> 'Y')");

// The columns a kind's screen reads, in its order.
QString readColumns(const QString& kind) {
    // The result has no kind column, so the reader must know from the kind it asked for what each
    // position holds.
    if (kind == u"1") return QStringLiteral("est_revenue_cd, nature_of_business_cd, country_cd, employee_cnt");
    if (kind == u"2") return QStringLiteral("est_revenue_cd, nature_of_business_cd, security_cd, claim_cd");
    if (kind == u"4")
        return QStringLiteral("est_revenue_cd, nature_of_business_cd, fam_net_worth_cd, insured_prof_cd, country_cd, "
                              "persons_residing, persons_visiting, days_visiting");
    // Reached for '5', and for every value not matched above. The callers therefore run kindGiven
    // first.
    return QStringLiteral("est_revenue_cd, nature_of_business_cd, geo_exposure_cd_1, geo_exposure_cd_2, "
                          "geo_exposure_cd_3, geo_exposure_cd_4, geo_exposure_cd_5, tampering_cd, packaging_cd, "
                          "extremist_cd, empl_relation_cd_1, empl_relation_cd_2");
}

// The length test matters because contains also accepts an empty string and runs such as "12" or
// "45". On false the refusal has already been made, and the caller only returns.
bool kindGiven(ProcContext& ctx, const QString& kind) {
    if (kind.size() == 1 && kKinds.contains(kind)) return true;
    refuseCall(ctx, kUnknownKind, QStringLiteral("'%1' is not a specialty section kind (1, 2, 4 or 5).").arg(kind));
    return false;
}

// sectArg is the position of the section in the caller's own argument list: 2 for the line delete,
// 7 for the save. A section that was left off counts as 0 and is refused like a zero or negative
// one.
bool sectionGiven(ProcContext& ctx, int sectArg) {
    if (ctx.integer(sectArg).value_or(0) > 0) return true;
    refuseCall(ctx, kSectionRequired, QStringLiteral("The specialty row needs its section's number."));
    return false;
}

// (WIP, iteration, section, risk, kind) -> the kind's columns of each row, by country.
void readWork(ProcContext& ctx) {
    // The kind is checked before any SQL is built, since it chooses the column list as well as the
    // rows.
    const QString kind = ctx.trimmed(4);
    if (!kindGiven(ctx, kind)) return;
    // wipAndIterations supplies the first three values of the condition; section, risk and kind
    // follow in placeholder order.
    ctx.selectResult(QStringLiteral("SELECT ") + readColumns(kind) + QStringLiteral(" FROM tpssrvcw") + kWipWhere +
                         QStringLiteral(" ORDER BY country_cd"),
                     wipAndIterations(ctx) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0), kind});
}

// (office, policy, certificate, renewal, endorsement, section, risk, kind) -> as readWork, of the
// issued transaction.
void readIssued(ProcContext& ctx) {
    // The full policy key takes the place of the WIP and its iterations, which moves the kind to
    // argument 7. This condition has no deleted_fg test, unlike the one on the work table.
    const QString kind = ctx.trimmed(7);
    if (!kindGiven(ctx, kind)) return;
    ctx.selectResult(QStringLiteral("SELECT ") + readColumns(kind) +
                         QStringLiteral(" FROM tpssrvc WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                        "certificate_no = ? AND renewal_cert_no = ? AND endorsement_no = ? AND "
                                        "sect_no = ? AND risk_no = ? AND cov_no = 0 AND section_kind = ? "
                                        "ORDER BY country_cd"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                      ctx.integer(4).value_or(0), ctx.integer(5).value_or(0), ctx.integer(6).value_or(0), kind});
}

// (WIP, iteration, section, risk, kind) -> the schedule lines: country, the kind's numbers (kind
// '1' employees; '4' residing, visiting, days), lock flag.
void readSchedule(ProcContext& ctx) {
    // Kinds '2' and '5' pass this check too, but the save stores their rows without a country, so
    // the country condition below leaves those rows out.
    const QString kind = ctx.trimmed(4);
    if (!kindGiven(ctx, kind)) return;
    // Kind '4' gives five columns in all and the other kinds three, so the position of lock_fg
    // depends on the kind: fifth or third.
    const QString numbers = kind == u"4" ? QStringLiteral("persons_residing, persons_visiting, days_visiting")
                                         : QStringLiteral("employee_cnt");
    // arg fills %1 in the first literal only, before the condition is appended. COALESCE turns a
    // lock flag that was never set into an empty text.
    ctx.selectResult(QStringLiteral("SELECT country_cd, %1, COALESCE(lock_fg, '') AS lock_fg FROM tpssrvcw").arg(numbers) + kWipWhere +
                         QStringLiteral(" AND country_cd <> '' ORDER BY country_cd"),
                     wipAndIterations(ctx) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0), kind});
}

// (WIP, iteration, section, risk, country, transaction): the section's line of that country goes;
// a locked line is refused.
void deleteScheduleLine(ProcContext& ctx) {
    // All the argument checks come before the first query, and the first one that fails ends the
    // call.
    if (!requireWipKey(ctx, 0, kWipRequired, QStringLiteral("A WIP number and its iteration are required."))) return;
    if (!sectionGiven(ctx, 2)) return;
    const QString country = ctx.trimmed(4);
    if (country.isEmpty()) {
        refuseCall(ctx, kCountryRequired, QStringLiteral("A schedule line is deleted by its country."));
        return;
    }
    // One key serves both the lock query and the delete, so the row tested and the row removed are
    // picked by the same values.
    const QVariantList key =
        wipAndIterations(ctx) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0), country};
    // The call names no kind, so this covers the country's lines of both schedule kinds. If a
    // section has a '1' line and a '4' line for one country and either is locked, neither is
    // deleted. Rows with deleted_fg 'Y' match as well, as that flag is not tested here.
    const QString where = QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? AND risk_no = ? "
                                         "AND cov_no = 0 AND country_cd = ? AND section_kind IN ('1', '4')");
    const engine::StoreResult locked =
        ctx.store().query(QStringLiteral("SELECT 1 FROM tpssrvcw") + where + QStringLiteral(" AND lock_fg = 'E'"), key);
    // Any row returned means a lock, since the query itself filters on 'E'.
    if (!locked.rows.isEmpty()) {
        refuseCall(ctx, kLineLocked, QStringLiteral("The line of country %1 is locked.").arg(country));
        return;
    }
    // The row is removed, not flagged. When no row matches, nothing is deleted and the call still
    // answers status 0.
    ctx.store().exec(QStringLiteral("DELETE FROM tpssrvcw") + where, key);
    ctx.selectResult(QStringLiteral("SELECT 0 AS status"));
}

constexpr qint32 kCodesRequired = 23400;

// The lists a one-row kind's screen asks for are chosen: '2' the estimated revenue, the nature of
// business, the security and the claims; '5' the first two, the tampering, the packaging and the
// extremist factor.
bool requiredCodesGiven(ProcContext& ctx, const QString& kind) {
    // The numbers are argument positions, the same as the slots of kSaveColumns: 21 is
    // est_revenue_cd, 10 nature_of_business_cd, 15 tampering_cd. They must move together with that
    // list. Schedule kinds get an empty list and pass.
    const QVector<int> args = kind == u"2"   ? QVector<int>{21, 10, 11, 12}
                              : kind == u"5" ? QVector<int>{21, 10, 15, 16, 18}
                                             : QVector<int>{};
    // Stops at the first blank code, so a call is refused once however many are missing. The
    // message names the kind, not the code.
    for (int i : args)
        if (ctx.trimmed(i).isEmpty()) {
            refuseCall(ctx, kCodesRequired,
                       QStringLiteral("A specialty row of kind %1 needs every code its screen asks for.").arg(kind));
            return false;
        }
    return true;
}

// The 39 values of a specialty row (WIP key, policy key, section, risk, country, the kinds' codes,
// source, user, the counts, kind, transaction): inserts the row of its kind and country or
// updates it. A schedule kind needs its country; a locked line is refused.
void saveRow(ProcContext& ctx) {
    // The row is looked up by its key, checked for a lock, and then inserted or updated from a
    // single list of columns and values.
    if (!requireWipKey(ctx, 0, kWipRequired, QStringLiteral("A WIP number and its iteration are required."))) return;
    const QString kind = ctx.trimmed(37);
    // The order counts: requiredCodesGiven lets an unknown kind through, so kindGiven has to come
    // first. Short-circuiting also means that only one refusal is made.
    if (!kindGiven(ctx, kind) || !sectionGiven(ctx, 7) || !requiredCodesGiven(ctx, kind)) return;
    const QString country = ctx.trimmed(9);
    if (scheduleKind(kind) && country.isEmpty()) {
        refuseCall(ctx, kCountryRequired, QStringLiteral("A schedule line of kind %1 needs its country.").arg(kind));
        return;
    }
    // Seven values in the order of the condition below: three for the WIP and its iterations, then
    // section, risk, kind and country. The update binds them again after its new values.
    const QVariantList key = wipAndIterations(ctx) + QVariantList{ctx.integer(7).value_or(0), ctx.integer(8).value_or(0), kind,
                                                        scheduleKind(kind) ? country : QString()};
    // Because kind and country are both in the key, a section can hold a '1' line and a '4' line
    // for the same country. A row flagged as deleted is found too, and is then updated rather than
    // inserted a second time.
    const QString where = QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? AND risk_no = ? "
                                         "AND cov_no = 0 AND section_kind = ? AND country_cd = ?");
    const engine::StoreResult stored =
        ctx.store().query(QStringLiteral("SELECT lock_fg FROM tpssrvcw") + where, key);
    // The lock holds for the one-row kinds as well. The emptiness test must come first, as rows[0]
    // does not exist for a new row.
    if (!stored.rows.isEmpty() && stored.rows[0].value(0).toString().trimmed() == u"E") {
        refuseCall(ctx, kLineLocked, QStringLiteral("The line of country %1 is locked.").arg(country));
        return;
    }
    QStringList names;
    QVariantList values;
    // The index is both the slot in kSaveColumns and the argument position, so the nullptr slots
    // keep the two aligned: slot 17 is skipped and 18 still reads extremist_cd. Of the 39 slots 8
    // are nullptr, which leaves 31 columns.
    for (int i = 0; i < int(kSaveColumns.size()); ++i) {
        const char* column = kSaveColumns[size_t(i)];
        if (!column) continue;
        const QLatin1String name(column);
        names << name;
        // Whole numbers, counts, the renewal certificate and the country each need their own
        // conversion; every other column takes the trimmed text. A whole number that was left off
        // is stored as 0.
        if (name == u"certificate_no" || name == u"endorsement_no" || name == u"employee_cnt")
            values << ctx.integer(i).value_or(0);
        else if (name == u"persons_visiting" || name == u"days_visiting" || name == u"persons_residing")
            values << amountOrZero(ctx, i);
        else if (name == u"renewal_cert_no")
            values << renewalCertArg(ctx, i);
        else if (name == u"country_cd")
            values << (scheduleKind(kind) ? country : QString());
        else
            values << ctx.trimmed(i);
    }
    // WIP, iteration, section and risk have nullptr slots, so they are added here for a new row
    // only. An update finds them through its condition and leaves them as stored.
    if (stored.rows.isEmpty()) {
        names << QStringLiteral("wip_no") << QStringLiteral("wip_iter_no") << QStringLiteral("sect_no")
              << QStringLiteral("risk_no");
        values << ctx.trimmed(0) << ctx.trimmed(1) << ctx.integer(7).value_or(0) << ctx.integer(8).value_or(0);
        QStringList marks;
        // One mark for each name, here 31 + 4 = 35. Names and values must therefore always grow
        // together.
        for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
        ctx.store().exec(QStringLiteral("INSERT INTO tpssrvcw (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')),
                         values);
    } else {
        // The SET marks come before those of the condition, so the values go first and the key
        // after them: 31 + 7 = 38 bound values.
        QStringList sets;
        for (const QString& n : names) sets << n + QStringLiteral(" = ?");
        // Clearing deleted_fg brings a row that was flagged as deleted back into the reads.
        ctx.store().exec(QStringLiteral("UPDATE tpssrvcw SET %1, deleted_fg = NULL").arg(sets.join(u',')) + where,
                         values + key);
    }
    // Insert and update give the same answer, so the caller cannot tell which of them ran.
    ctx.selectResult(QStringLiteral("SELECT 0 AS status"));
}

}  // namespace

// The handlers read arguments by position, so the order of each parameter list below is part of
// its handler's code. Moving, adding or dropping a parameter means changing the indexes there.
void registerSpecialtyProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    // Used by the two procedures that write; the work-table reads declare a plain "@wip_no"
    // instead.
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param iteration{"@wip_iter_no"};
    const Param sect{"@sect_no", Arg::Integer};
    const Param risk{"@risk_no", Arg::Integer, 0};
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    // Past the first argument a caller may leave off, every one may be left off.
    const Param anySect{"@sect_no", Arg::Integer, 0};
    // A kind that is left off arrives blank and is refused by kindGiven, with the message that
    // lists the valid kinds.
    const Param anyKind{"@section_kind", Arg::Text, ""};
    // Codes are optional at this level because each kind uses only some of them. Which ones must
    // be filled is decided per kind in requiredCodesGiven.
    const auto code = [](const char* name, const char* list) { return Param(name, Arg::Text, "").codeOf(list); };
    const auto blank = [](const char* name) { return Param(name, Arg::Text, ""); };
    // The bounds are given as text, and each count has its own upper limit: 999 for days,
    // 999999999 for persons.
    const auto count = [](const char* name, const char* hi) { return Param(name, Arg::Number, 0).within("0", hi); };

    catalogue.add("cl_cr_tpssrvcw_prs", readWork, {"@wip_no", iteration, sect, risk, anyKind}, reads);
    // Only office and policy must be sent by the caller; the rest of the key has defaults.
    catalogue.add("cl_cr_enq_tpssrvc_prs", readIssued,
                  {"@policy_iss_off_cd", "@policy_no", certificate, {"@renewal_cert_no", Arg::Text, ""}, endorsement,
                   anySect, risk, anyKind},
                  reads);
    catalogue.add("cl_cr_tpsvschdw_prs", readSchedule, {"@wip_no", iteration, sect, risk, anyKind}, reads);
    // Registered without the read-only access that the three reads pass, as is the save below.
    catalogue.add("cl_cr_tpsvschdw_prd", deleteScheduleLine,
                  {wip, iteration, sect, risk, code("@country_cd", "COUNTRY-CODE"), {"@trans_type", Arg::Text, ""}});
    // These 39 parameters must match the slots of kSaveColumns one for one. The numbers in the
    // spare names count from 1, so "@spare_18" is slot 17, a nullptr there. Spares are accepted to
    // hold their position and are not stored.
    catalogue.add("cl_cr_tpssrvcw_priu", saveRow,
                  {wip,
                   iteration,
                   blank("@pol_office_cd"),
                   blank("@policy_no"),
                   certificate,
                   blank("@renl_cert_no"),
                   endorsement,
                   anySect,
                   risk,
                   code("@country_cd", "COUNTRY-CODE"),
                   code("@nature_of_business_cd", "SS-NATURE-OF-BUSINESS-CODE"),
                   code("@security_cd", "SS-SECURITY-CODE"),
                   code("@claim_cd", "SS-CLAIM-CODE"),
                   code("@fam_net_worth_cd", "FAM-NET-WORTH-CODE"),
                   code("@insured_prof_cd", "INSURED-PROF-CODE"),
                   code("@tampering_cd", "MAL-PROD-TAMP-CODE"),
                   code("@packaging_cd", "MALPACKING-TYPE-CODE"),
                   blank("@spare_18"),
                   code("@extremist_cd", "MAL-EXTREMIST-CODE"),
                   blank("@spare_20"),
                   {"@spare_21", Arg::Number, 0},
                   code("@est_revenue_cd", "EST-REVENUE-CODE"),
                   code("@geo_exposure_cd_1", "GEO-EXPOSURE-CODE"),
                   code("@geo_exposure_cd_2", "GEO-EXPOSURE-CODE"),
                   code("@geo_exposure_cd_3", "GEO-EXPOSURE-CODE"),
                   code("@geo_exposure_cd_4", "GEO-EXPOSURE-CODE"),
                   code("@geo_exposure_cd_5", "GEO-EXPOSURE-CODE"),
                   code("@empl_relation_cd_1", "EMPL-RELATION-CODE"),
                   code("@empl_relation_cd_2", "EMPL-RELATION-CODE"),
                   blank("@flag_30"),
                   blank("@source_system_id"),
                   blank("@user_id"),
                   Param("@employee_cnt", Arg::Integer, 0).within("0", "999999999"),
                   {"@spare_34", Arg::Number, 0},
                   count("@persons_visiting", "999999999"),
                   count("@days_visiting", "999"),
                   count("@persons_residing", "999999999"),
                   anyKind,
                   blank("@trans_type")});
}

}  // namespace koru::procedures
