// The CBU further details of a section in work (tpcbupkgw packages, tpcbusectw section values,
// tpcbuperw insured persons), keyed by WIP, iteration, location and the section's object number;
// the enquiry reads take the issued copies by the policy key. The limits of a product's section
// (tcbulol) work out a package's limit of liability. Beside them the units of a CBU section and the
// specialty products statistics of a section (tpspclsectw); the product types that preset a new
// section's nature of business are the casualty sections' (CL_CHN_SELECT_CASPRODTYPE).

#include "database/procedures/procedures.h"
#include "database/procedures/section_rows.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kCbuWipRequired = 24300;
constexpr qint32 kCbuSectionRequired = 24301;
constexpr qint32 kTypeRequired = 24302;
constexpr qint32 kUnitsRequired = 24303;
constexpr qint32 kTypeTwice = 24304;
constexpr qint32 kPersonEmpty = 24305;
constexpr qint32 kCbuBadNumber = 24306;
constexpr qint32 kNatureRequired = 25000;
constexpr qint32 kLimitRequired = 25001;
constexpr qint32 kSpecialtySectionRequired = 25002;
constexpr qint32 kCbuUnitsRequired = 25003;

// The key's first four arguments from `first` on: WIP, iteration (both spellings), location,
// section.
const QString kCbuWhere = QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND sect_no = ?");
// The issued copy's key: office, policy, certificate, renewal, endorsement, location, section.
const QString kIssuedWhere = QStringLiteral(" WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND "
                                            "renewal_cert_no = ? AND endorsement_no = ? AND loc_no = ? AND sect_no = ?");
const QString kCbuKeyColumns = QStringLiteral("wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                                           "renewal_cert_no, endorsement_no, loc_no, sect_no");

// The read's ten arguments: WIP key, policy key, location, section, enquiry flag.
void readDetail(ProcContext& ctx, const QString& table, const QString& columns, const QString& order) {
    selectSectionRows(ctx, table, kCbuKeyColumns + QStringLiteral(", ") + columns, order);
}

// (WIP key, policy key, location, section, enquiry) -> key columns, package number, type, units.
void readPackages(ProcContext& ctx) {
    readDetail(ctx, QStringLiteral("tpcbupkg"), QStringLiteral("pkg_no, pkg_type_cd, unit_cnt"),
               QStringLiteral(" ORDER BY pkg_no"));
}

// (as readPackages) -> key columns, construction, hazard grade, weekly and rental indemnity
// periods, units.
void cbuReadSection(ProcContext& ctx) {
    readDetail(ctx, QStringLiteral("tpcbusect"),
               QStringLiteral("construction_cd, hazard_grade_cd, wkly_indemnity_pd, rental_indemnity_pd, cbu_unit_cnt"),
               QString());
}

// (as readPackages) -> key columns, breakdown number, insured, its ID, age, job, beneficiary, its
// ID, relationship, note.
void readPersons(ProcContext& ctx) {
    readDetail(ctx, QStringLiteral("tpcbuper"),
               QStringLiteral("breakdown_no, insured_nm, insured_id, assured_age_cnt, job_txt, beneficiary_nm, "
                              "beneficiary_id, relationship_cd, notes_txt"),
               QStringLiteral(" ORDER BY breakdown_no"));
}

bool keyGiven(ProcContext& ctx, int sectArg) {
    if (!requireWipKey(ctx, 0, kCbuWipRequired, QStringLiteral("A WIP number and its iteration are required.")))
        return false;
    if (ctx.integer(sectArg).value_or(0) > 0) return true;
    refuseCall(ctx, kCbuSectionRequired, QStringLiteral("The CBU details need their section's number."));
    return false;
}

QVariantList keyOf(ProcContext& ctx, int locArg) {
    return wipAndIterations(ctx, 0) + QVariantList{ctx.integer(locArg).value_or(0), ctx.integer(locArg + 1).value_or(0)};
}

// The number a row is written under: its own, or the next of its section for -1; 0 and other
// negatives are no number.
std::optional<qint64> rowNumber(ProcContext& ctx, int arg, const QString& table, const QString& column,
                                const QVariantList& key) {
    const qint64 n = ctx.integer(arg).value_or(0);
    if (n > 0) return n;
    if (n != -1) {
        refuseCall(ctx, kCbuBadNumber, QStringLiteral("%1 is not a %2 to write (-1 for a new one).").arg(n).arg(column));
        return std::nullopt;
    }
    const engine::StoreResult top =
        ctx.store().query(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(column, table) + kCbuWhere, key);
    return top.rows.value(0).value(0).toLongLong() + 1;
}

// Writes the row of that number: the stored row's columns replaced, or a new row with the key.
void replaceNumberedRow(ProcContext& ctx, const QString& table, const QString& numberColumn, qint64 number,
                const QStringList& columns, const QVariantList& values) {
    const QVariantList key = keyOf(ctx, 7);
    QStringList sets;
    for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
    QString where = kCbuWhere;
    QVariantList whereValues = key;
    if (!numberColumn.isEmpty()) {
        where += QStringLiteral(" AND %1 = ?").arg(numberColumn);
        whereValues << number;
    }
    if (ctx.store().exec(QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(u", ")) + where, values + whereValues) > 0)
        return;
    QStringList all = columns + QStringList{QStringLiteral("wip_no"), QStringLiteral("wip_iter_no"),
                                            QStringLiteral("loc_no"), QStringLiteral("sect_no")};
    QVariantList allValues = values + QVariantList{ctx.trimmed(0), ctx.trimmed(1), key.value(3), key.value(4)};
    if (!numberColumn.isEmpty()) {
        all << numberColumn;
        allValues << number;
    }
    QStringList marks;
    for (qsizetype i = 0; i < all.size(); ++i) marks << QStringLiteral("?");
    ctx.store().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, all.join(u", "), marks.join(u", ")),
                     allValues);
}

// The policy key and audit columns every write keeps, from arguments 2 to 6 and the source.
const QStringList kPolicyColumns{QStringLiteral("policy_iss_off_cd"), QStringLiteral("policy_no"),
                                 QStringLiteral("certificate_no"), QStringLiteral("renewal_cert_no"),
                                 QStringLiteral("endorsement_no"), QStringLiteral("src_sys_id"),
                                 QStringLiteral("userid_cd")};
QVariantList policyValues(ProcContext& ctx, int sourceArg) {
    return {ctx.trimmed(2), ctx.trimmed(3), ctx.integer(4).value_or(0), renewalCertArg(ctx, 5),
            ctx.integer(6).value_or(0), ctx.trimmed(sourceArg), ctx.loginName()};
}

// (WIP key, policy key, location, section, package number (-1: new), type, units, source, user)
// -> the package's number. A package has its type, once in its section, and at least one unit.
void savePackage(ProcContext& ctx) {
    if (!keyGiven(ctx, 8)) return;
    const QString type = ctx.trimmed(10);
    if (type.isEmpty()) return refuseCall(ctx, kTypeRequired, QStringLiteral("A CBU package needs its type."));
    if (ctx.integer(11).value_or(0) < 1)
        return refuseCall(ctx, kUnitsRequired, QStringLiteral("A CBU package needs at least one unit."));
    const QVariantList key = keyOf(ctx, 7);
    const auto number = rowNumber(ctx, 9, QStringLiteral("tpcbupkgw"), QStringLiteral("pkg_no"), key);
    if (!number) return;
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tpcbupkgw") + kCbuWhere + QStringLiteral(" AND pkg_type_cd = ? AND pkg_no <> ?"),
                    key + QVariantList{type, *number})
             .rows.isEmpty())
        return refuseCall(ctx, kTypeTwice, QStringLiteral("The section already has a package of type %1.").arg(type));
    replaceNumberedRow(ctx, QStringLiteral("tpcbupkgw"), QStringLiteral("pkg_no"), *number,
               kPolicyColumns + QStringList{QStringLiteral("pkg_type_cd"), QStringLiteral("unit_cnt")},
               policyValues(ctx, 12) + QVariantList{type, ctx.integer(11).value_or(0)});
    ctx.selectResult(QStringLiteral("SELECT CAST(? AS int) AS pkg_no"), {*number});
}

// (WIP, iteration, location, section, number, transaction): the row of that number goes; a row
// never stored (-1) or already gone leaves nothing to do.
void cbuDeleteNumbered(ProcContext& ctx, const QString& table, const QString& column) {
    if (!requireWipKey(ctx, 0, kCbuWipRequired, QStringLiteral("A WIP number and its iteration are required."))) return;
    const qint64 n = ctx.integer(4).value_or(0);
    if (n <= 0) return;
    ctx.store().exec(QStringLiteral("DELETE FROM %1").arg(table) + kCbuWhere + QStringLiteral(" AND %1 = ?").arg(column),
                     keyOf(ctx, 2) + QVariantList{n});
}
void deletePackage(ProcContext& ctx) { cbuDeleteNumbered(ctx, QStringLiteral("tpcbupkgw"), QStringLiteral("pkg_no")); }
void deletePerson(ProcContext& ctx) { cbuDeleteNumbered(ctx, QStringLiteral("tpcbuperw"), QStringLiteral("breakdown_no")); }

// (WIP key, policy key, location, section, construction, hazard grade, weekly and rental periods,
// source, user): the section's values; its units stay as the units pop-up wrote them.
void cbuSaveSection(ProcContext& ctx) {
    if (!keyGiven(ctx, 8)) return;
    replaceNumberedRow(ctx, QStringLiteral("tpcbusectw"), QString(), 0,
               kPolicyColumns + QStringList{QStringLiteral("construction_cd"), QStringLiteral("hazard_grade_cd"),
                                            QStringLiteral("wkly_indemnity_pd"), QStringLiteral("rental_indemnity_pd")},
               policyValues(ctx, 13) + QVariantList{ctx.trimmed(9), ctx.trimmed(10), ctx.integer(11).value_or(0),
                                                    ctx.integer(12).value_or(0)});
}

// (WIP key, policy key, location, section, breakdown number (-1: new), insured, its ID, age, job,
// beneficiary, its ID, relationship, note, source, user) -> the person's number. A person with no
// entry at all is refused.
void savePerson(ProcContext& ctx) {
    if (!keyGiven(ctx, 8)) return;
    bool any = ctx.integer(12).value_or(0) != 0;
    for (int i : {10, 11, 13, 14, 15, 16, 17}) any = any || !ctx.trimmed(i).isEmpty();
    if (!any) return refuseCall(ctx, kPersonEmpty, QStringLiteral("An insured person needs at least one entry."));
    const auto number = rowNumber(ctx, 9, QStringLiteral("tpcbuperw"), QStringLiteral("breakdown_no"), keyOf(ctx, 7));
    if (!number) return;
    replaceNumberedRow(ctx, QStringLiteral("tpcbuperw"), QStringLiteral("breakdown_no"), *number,
               kPolicyColumns + QStringList{QStringLiteral("insured_nm"), QStringLiteral("insured_id"),
                                            QStringLiteral("assured_age_cnt"), QStringLiteral("job_txt"),
                                            QStringLiteral("beneficiary_nm"), QStringLiteral("beneficiary_id"),
                                            QStringLiteral("relationship_cd"), QStringLiteral("notes_txt")},
               policyValues(ctx, 18) + QVariantList{ctx.trimmed(10), ctx.trimmed(11), ctx.integer(12).value_or(0),
                                                    ctx.trimmed(13), ctx.trimmed(14), ctx.trimmed(15),
                                                    ctx.trimmed(16), ctx.trimmed(17)});
    ctx.selectResult(QStringLiteral("SELECT CAST(? AS int) AS breakdown_no"), {*number});
}

// (WIP, iteration, section code "01", package type ('' all), location) -> the limits of the WIP's
// product for that section: limit per unit, weekly limit per unit, premium per unit, longest
// indemnity period, highest total limit, package type; by type.
void readLimits(ProcContext& ctx) {
    const QString type = ctx.trimmed(3);
    ctx.selectResult(QStringLiteral("SELECT l.lol_per_unit_amt, l.wkly_lol_per_unit_amt, l.prem_per_unit_amt, "
                                    "l.indemnity_limit, l.lol_amt_limit, l.pkg_type_cd FROM tcbulol l "
                                    "JOIN tpolicyw p ON p.product_cd = l.product_cd AND p.ref_group_cd = l.ref_group_cd "
                                    "WHERE p.wip_no = ? AND p.wip_iteration_no IN (?, ?) AND l.section_cd = ? "
                                    "AND (? = '' OR l.pkg_type_cd = ?) ORDER BY l.pkg_type_cd"),
                     wipAndIterations(ctx, 0) + QVariantList{ctx.trimmed(2), type, type});
}

// The read of one section row: from the work table by (WIP, iteration, location, section) or, for
// the enquiry's ENQ, from its issued copy by (office, policy, certificate, renewal, endorsement,
// location, section).
void readSectionRow(ProcContext& ctx, const QString& columns, const QString& work, bool issued) {
    const QString select = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ");
    if (issued) {
        ctx.selectResult(select + work.chopped(1) + kIssuedWhere,
                         {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                          ctx.integer(4).value_or(0), ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
        return;
    }
    ctx.selectResult(select + work + kCbuWhere, keyOf(ctx, 2));
}

const QString kSpecialtyColumns = QStringLiteral(
    "nature_of_business_cd, liab_limit_cd, exposure_cd, primary_excess_cd, employee_cnt");

// (WIP, iteration, location, section) -> nature of business, limit of liability, exposure,
// primary/excess, employees.
void readSpecialty(ProcContext& ctx) { readSectionRow(ctx, kSpecialtyColumns, QStringLiteral("tpspclsectw"), false); }
// (office, policy, certificate, renewal, endorsement, location, section) -> as readSpecialty, issued.
void readIssuedSpecialty(ProcContext& ctx) {
    readSectionRow(ctx, kSpecialtyColumns, QStringLiteral("tpspclsectw"), true);
}

// (WIP key, policy key, location, section, nature of business, limit of liability, exposure,
// primary/excess, employees, deleted flag, source, user): the section's one row. The nature of
// business and the limit are required, as the screen asks for them.
void saveSpecialty(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kCbuWipRequired, QStringLiteral("A WIP number and its iteration are required."))) return;
    if (ctx.integer(8).value_or(0) <= 0)
        return refuseCall(ctx, kSpecialtySectionRequired, QStringLiteral("The specialty statistics need their section's number."));
    if (ctx.trimmed(9).isEmpty())
        return refuseCall(ctx, kNatureRequired, QStringLiteral("The specialty statistics need the nature of business."));
    if (ctx.trimmed(10).isEmpty())
        return refuseCall(ctx, kLimitRequired, QStringLiteral("The specialty statistics need the limit of liability."));
    replaceNumberedRow(ctx, QStringLiteral("tpspclsectw"), QString(), 0,
               kPolicyColumns + QStringList{QStringLiteral("nature_of_business_cd"), QStringLiteral("liab_limit_cd"),
                                            QStringLiteral("exposure_cd"), QStringLiteral("primary_excess_cd"),
                                            QStringLiteral("employee_cnt"), QStringLiteral("deleted_fg")},
               policyValues(ctx, 15) + QVariantList{ctx.trimmed(9), ctx.trimmed(10), ctx.trimmed(11), ctx.trimmed(12),
                                                    ctx.integer(13).value_or(0), ctx.trimmed(14)});
}

// (WIP, iteration, location, section) -> the section's units, where the units pop-up wrote them.
void readUnits(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT cbu_unit_cnt FROM tpcbusectw") + kCbuWhere +
                         QStringLiteral(" AND cbu_unit_cnt IS NOT NULL"),
                     keyOf(ctx, 2));
}
// (office, policy, certificate, renewal, endorsement, location, section) -> as readUnits, issued.
void readIssuedUnits(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT cbu_unit_cnt FROM tpcbusect") + kIssuedWhere +
                         QStringLiteral(" AND cbu_unit_cnt IS NOT NULL"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                      ctx.integer(4).value_or(0), ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
}

// (WIP, iteration, location, section, "Y", units, the further details' places (not written),
// transaction, source, user): the section's units; the values the further details wrote stay.
void saveUnits(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kCbuWipRequired, QStringLiteral("A WIP number and its iteration are required."))) return;
    if (ctx.integer(3).value_or(0) <= 0)
        return refuseCall(ctx, kCbuSectionRequired, QStringLiteral("The CBU details need their section's number."));
    const qint64 units = ctx.integer(5).value_or(0);
    if (units < 1) return refuseCall(ctx, kCbuUnitsRequired, QStringLiteral("A CBU section needs at least one unit."));
    const QVariantList key = keyOf(ctx, 2);
    const QVariantList audit{units, ctx.trimmed(15), ctx.loginName()};
    if (ctx.store().exec(QStringLiteral("UPDATE tpcbusectw SET cbu_unit_cnt = ?, src_sys_id = ?, userid_cd = ?") + kCbuWhere,
                         audit + key) > 0)
        return;
    ctx.store().exec(QStringLiteral("INSERT INTO tpcbusectw (cbu_unit_cnt, src_sys_id, userid_cd, wip_no, wip_iter_no, "
                                    "loc_no, sect_no) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     audit + QVariantList{ctx.trimmed(0), ctx.trimmed(1), key.value(3), key.value(4)});
}

}  // namespace

void registerCbuProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param office{"@policy_iss_off_cd", Arg::Text, ""};
    const Param policy{"@policy_no", Arg::Text, ""};
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param renewal{"@renewal_cert_no", Arg::Text, ""};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    const Param loc{"@loc_no", Arg::Integer, 0};
    const Param sect{"@sect_no", Arg::Integer, 0};
    const Param mode{"@app_mode", Arg::Text, ""};
    const Param source{"@src_sys_id", Arg::Text, ""};
    const Param user{"@user_id", Arg::Text, ""};
    const engine::Signature read{"@wip_no", "@wip_iter_no", office, policy, certificate, renewal, endorsement, loc,
                                 sect, {"@enquiry_fg", Arg::Integer, 0}};

    catalogue.add("CL_CHN_TPCBUPKGW_PRS", readPackages, read, reads);
    catalogue.add("CL_CHN_TPCBUSECTW_PRS", cbuReadSection, read, reads);
    catalogue.add("CL_CHN_TPCBUPERW_PRS", readPersons, read, reads);
    catalogue.add("CL_CHN_TPCBUPKGW_PRI", savePackage,
                  {wip, "@wip_iter_no", office, policy, certificate, renewal, endorsement, loc, sect,
                   {"@pkg_no", Arg::Integer, -1}, Param("@pkg_type_cd", Arg::Text, "").codeOf("CBU-PACKAGE-TYPE-CODE"),
                   Param("@unit_cnt", Arg::Integer, 0).within("0", "32767"), source, user});
    catalogue.add("CL_CHN_TPCBUPKGW_PRD", deletePackage,
                  {wip, "@wip_iter_no", loc, sect, {"@pkg_no", Arg::Integer, -1}, mode});
    catalogue.add("CL_CHN_TPCBUSECTW_PRI", cbuSaveSection,
                  {wip, "@wip_iter_no", office, policy, certificate, renewal, endorsement, loc, sect,
                   Param("@construction_cd", Arg::Text, "").codeOf("BUILDING-CONSTRUCTION-CODE"),
                   Param("@hazard_grade_cd", Arg::Text, "").codeOf("HAZARD-GRADE-CODE"),
                   Param("@wkly_indemnity_pd", Arg::Integer, 0).within("0", "32767"),
                   Param("@rental_indemnity_pd", Arg::Integer, 0).within("0", "32767"), source, user});
    catalogue.add("CL_CHN_TPCBUPERW_PRI", savePerson,
                  {wip, "@wip_iter_no", office, policy, certificate, renewal, endorsement, loc, sect,
                   {"@breakdown_no", Arg::Integer, -1}, {"@insured_nm", Arg::Text, ""}, {"@insured_id", Arg::Text, ""},
                   Param("@assured_age_cnt", Arg::Integer, 0).within("0", "32767"), {"@job_txt", Arg::Text, ""},
                   {"@beneficiary_nm", Arg::Text, ""}, {"@beneficiary_id", Arg::Text, ""},
                   Param("@relationship_cd", Arg::Text, "").codeOf("RELATIONSHIP-INSURED"),
                   {"@notes_txt", Arg::Text, ""}, source, user});
    catalogue.add("CL_CHN_TPCBUPERW_PRD", deletePerson,
                  {wip, "@wip_iter_no", loc, sect, {"@breakdown_no", Arg::Integer, -1}, mode});
    catalogue.add("CL_CHN_CBULOL_PRS", readLimits,
                  {"@wip_no", "@wip_iter_no", {"@section_cd", Arg::Text, ""}, {"@pkg_type_cd", Arg::Text, ""}, loc},
                  reads);

    // The specialty products statistics and the units of a CBU section.
    const engine::Signature sectionRead{"@wip_no", "@wip_iter_no", loc, sect};
    const engine::Signature issuedRead{office, policy, certificate, renewal, endorsement, loc, sect};
    catalogue.add("CL_CHN_TPSPCLSECT_PRS", readSpecialty, sectionRead, reads);
    catalogue.add("CL_CHN_TPSPCLSECT_ENQ", readIssuedSpecialty, issuedRead, reads);
    catalogue.add("CL_CHN_TPSPCLSECT_PRI", saveSpecialty,
                  {wip, "@wip_iter_no", office, policy, certificate, renewal, endorsement, loc, sect,
                   Param("@nature_of_business_cd", Arg::Text, "").codeOf("NATURE-OF-BUSINESS-CODE"),
                   Param("@liab_limit_cd", Arg::Text, "").codeOf("VUKE-LIABILITY-LIMIT-CODE"),
                   Param("@exposure_cd", Arg::Text, "").codeOf("EXPOSURE-TYPE-CODE"),
                   Param("@primary_excess_cd", Arg::Text, "").codeOf("PRIMARY-EXCESS-CODE"),
                   Param("@employee_cnt", Arg::Integer, 0).within("0", "999999"), {"@deleted_fg", Arg::Text, "N"},
                   source, user});
    catalogue.add("CL_CHN_TPCBUSECT_PRS", readUnits, sectionRead, reads);
    catalogue.add("CL_CHN_TPCBUSECT_ENQ", readIssuedUnits, issuedRead, reads);
    catalogue.add("CL_CHN_TPCBUSECT_PRI", saveUnits,
                  {wip, "@wip_iter_no", loc, sect, {"@units_only_fg", Arg::Text, "Y"},
                   Param("@cbu_unit_cnt", Arg::Integer, 0).within("0", "32767"), {"@construction_cd", Arg::Text, ""},
                   {"@hazard_grade_cd", Arg::Text, ""}, Param("@wkly_indemnity_pd", Arg::Integer, 0).within("0", "32767"),
                   {"@detail_10", Arg::Text, ""}, {"@detail_11", Arg::Text, ""}, {"@detail_12", Arg::Text, ""},
                   {"@detail_13", Arg::Text, ""}, {"@detail_14", Arg::Text, ""}, mode, source, user});
}

}  // namespace koru::procedures
