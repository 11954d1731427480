// The engineering survey request of a location of a policy in work (tchnengrsurvw, one row per
// WIP, iteration and location; issued tchnengrsurv): who is insured and brokes it, the business,
// the values at the location, who underwrites and surveys, the dates and the action asked for.
// Its delete goes with the location's other surveys (CL_CHN_ENGR_SURVEY_DEL, locations.cpp).

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

// One code for each of the three checks writeSurvey makes before it touches the table: the WIP
// key, a location above zero, and that location within the WIP.
constexpr qint32 kSurveyWipRequired = 24500;
constexpr qint32 kSurveyLocationRequired = 24501;
constexpr qint32 kSurveyLocationUnknown = 24502;

// The 49 values of the survey, in the order the screen reads and writes them.
const char* const kSurveyColumns[] = {
    "ai_contact_nm",
    "ai_phone_no",
    "ldb_contact_nm",
    "ldb_company_nm",
    "ldb_street_addr_txt",
    "ldb_city_prov_zip_txt",
    "ldb_phone_fax_txt",
    "lcb_contact_nm",
    "lcb_company_nm",
    "lcb_street_addr_txt",
    "lcb_city_prov_zip_txt",
    "lcb_phone_fax_txt",
    "business_desc_txt",
    "special_instruct_txt",
    "dist_underwriter_fg",
    "dist_engineer_fg",
    "dist_local_broker_fg",
    "dist_local_insured_fg",
    "consultant_nm",
    "servicing_office_nm",
    "survey_dt",
    "dist_dt",
    "action_cd",
    "prior_survey_dt",
    "building_amt",
    "improvements_amt",
    "contents_amt",
    "edp_amt",
    "equipment_amt",
    "stock_amt",
    "others_pd_amt",
    "total_pd_amt",
    "bi_amt",
    "others_bi_amt",
    "total_bi_amt",
    "contingent_bi_amt",
    "bi_type_cd",
    "bi_period_no",
    "uw_underwriter_nm",
    "uw_location_txt",
    "uw_phone_fax_txt",
    "uw_engineer_nm",
    "uw_engr_location_txt",
    "uw_engr_phone_fax_txt",
    "uw_policy_no_txt",
    "uw_expiration_dt",
    "uw_allocation_cd",
    "uw_primary_cov_txt",
    "uw_others_txt"
};
// Taken from the array itself, so the loop in writeSurvey and the positions of the two closing
// arguments move along when a column is added.
constexpr int kSurveyValues = int(std::size(kSurveyColumns));
// Each value's kind: t text, n whole number, d date, m amount.
constexpr char kSurveyKinds[] = "ttttttttttttttnnnnttddtdmmmmmmmmmmmmtntttttttdttt";
// The extra one is the terminating NUL of the string: 49 letters take 50 bytes. This catches a
// column added without its kind, but not two kinds swapped, so a new letter has to go in at the
// same index as its column.
static_assert(sizeof(kSurveyKinds) == kSurveyValues + 1);
// Where the values start among the write's arguments: after the WIP, iteration and location.
constexpr int kFirstValue = 3;

// Builds the column list and FROM clause for both the work and the issued table, so the two reads
// return the same columns in the same order. Each caller appends its own WHERE. The table name
// goes into the SQL text unbound, so pass only a literal.
QString surveySelect(const char* table) {
    QStringList names;
    for (const char* c : kSurveyColumns) names << QString::fromLatin1(c);
    return QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
           QString::fromLatin1(table);
}

// (WIP, iteration, location) -> the location's survey, 49 columns; no row when none is stored.
void readWork(ProcContext& ctx) {
    // wipAndIterations fills the first three placeholders, so the location has to be appended last
    // to meet loc_no.
    ctx.selectResult(surveySelect("tchnengrsurvw") +
                         QStringLiteral(" WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND loc_no = ?"),
                     wipAndIterations(ctx) + QVariantList{ctx.integer(2).value_or(0)});
}

// (policy, certificate, renewal, endorsement, office, location) -> as readWork, as issued.
void readIssued(ProcContext& ctx) {
    // Issued surveys are found by the policy key instead of the WIP. The bound values follow the
    // order of the WHERE clause, not that of the arguments: the office is argument 4 and the
    // location argument 5.
    ctx.selectResult(surveySelect("tchnengrsurv") +
                         QStringLiteral(" WHERE policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND "
                                        "endorsement_no = ? AND policy_iss_off_cd = ? AND loc_no = ?"),
                     {ctx.trimmed(0), ctx.integer(1).value_or(0), renewalCertArg(ctx, 2), ctx.integer(3).value_or(0),
                      ctx.trimmed(4), ctx.integer(5).value_or(0)});
}

// (WIP, iteration, location, the 49 values, source, user): the location's survey, new or again.
void writeSurvey(ProcContext& ctx) {
    // All three checks come before the DELETE, so a refused call leaves the stored survey as it
    // was.
    if (!requireWipKey(ctx, 0, kSurveyWipRequired,
                       QStringLiteral("An engineering survey is filed for a WIP and its iteration.")))
        return;
    // A missing location becomes 0 and is refused below together with negative ones.
    const qint64 loc = ctx.integer(2).value_or(0);
    if (loc <= 0) {
        refuseCall(ctx, kSurveyLocationRequired, QStringLiteral("An engineering survey is filed for a location."));
        return;
    }
    // Built once and used for both the location check and the DELETE, so both look at the same WIP
    // and iterations.
    const QVariantList wipKey = wipAndIterations(ctx);
    if (!requireWipLocation(ctx, wipKey, loc, kSurveyLocationUnknown)) return;
    // The survey is replaced as a whole, not merged: a value left out of the call is stored as its
    // default, and the earlier one is not kept. Matching both iteration values also removes a row
    // filed under the other one, which would otherwise come back from readWork beside the new row.
    ctx.store().exec(
        QStringLiteral("DELETE FROM tchnengrsurvw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND loc_no = ?"),
        wipKey + QVariantList{loc});
    // Names and values grow in step from here on; each name added needs its value at the same
    // position, as the INSERT pairs them by order alone.
    QStringList names{QStringLiteral("wip_no"), QStringLiteral("wip_iteration_no"), QStringLiteral("loc_no")};
    QVariantList values{ctx.trimmed(0), ctx.trimmed(1), loc};
    // Column i is read from argument i + 3: survey_dt is index 20, so it comes from argument 23
    // and its kind is the letter 'd' at index 20.
    for (int i = 0; i < kSurveyValues; ++i) {
        const int at = kFirstValue + i;
        names << QString::fromLatin1(kSurveyColumns[i]);
        switch (kSurveyKinds[i]) {
        // A blank date is stored as NULL, not as an empty string.
        case 'd': {
            const QString d = ctx.date(at);
            values << (d.isEmpty() ? QVariant() : QVariant(d));
            break;
        }
        case 'n':
            values << ctx.integer(at).value_or(0);
            break;
        // Amounts pass through Currency and are bound in its wire form; a missing one is stored as
        // a default Currency.
        case 'm':
            values << ctx.amount(at).value_or(Currency()).toWire();
            break;
        // Takes 't' and also any letter without a case of its own, so a new kind needs a case here
        // or its values are stored as trimmed text.
        default:
            values << ctx.trimmed(at);
        }
    }
    // The two arguments after the values: 3 + 49 = 52 is the source system and 53 the user. The
    // reads do not return them, as they are not in kSurveyColumns.
    names << QStringLiteral("src_sys_id") << QStringLiteral("userid_cd");
    values << ctx.trimmed(kFirstValue + kSurveyValues) << ctx.trimmed(kFirstValue + kSurveyValues + 1);
    // One placeholder for each name: 3 key columns, 49 values and 2 closing columns make 54. Only
    // the fixed column names enter the SQL text; what the caller sent is bound.
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
    ctx.store().exec(QStringLiteral("INSERT INTO tchnengrsurvw (%1) VALUES (%2)")
                         .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     values);
    ctx.setReturnStatus(0);
}

}  // namespace

// Ties the procedure names to the handlers above. Handlers fetch arguments by position, so the
// order of each parameter list is part of the contract.
void registerEnergyProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    // Shared by all three procedures. The default of 0 lets a call omit the location, which the
    // write then refuses.
    const Param location{"@loc_no", Arg::Integer, 0};
    const auto text = [](const char* name) { return Param(name, Arg::Text, ""); };
    // Like text, but also names the code list the value belongs to.
    const auto code = [](const char* name, const char* list) { return Param(name, Arg::Text, "").codeOf(list); };

    catalogue.add("CL_CHN_ENGR_SURVEY_PRS", readWork, {"@wip_no", "@wip_iteration_no", location}, reads);
    catalogue.add("CL_CHN_ENGR_SURVEY_ENQ", readIssued,
                  {"@policy_no", {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}, "@policy_iss_off_cd", location},
                  reads);
    // Declared without read-only access, since it deletes and inserts. From the fourth parameter
    // on, the list must run in the order of kSurveyColumns, with types that fit kSurveyKinds; no
    // assertion compares them, and a parameter out of place would put its value in another column.
    catalogue.add("CL_CHN_ENGR_SURVEY_PRI", writeSurvey,
                  {Param("@wip_no").naming(ArgKey::Wip),
                   "@wip_iteration_no",
                   location,
                   text("@ai_contact_nm"),
                   text("@ai_phone_no"),
                   text("@ldb_contact_nm"),
                   text("@ldb_company_nm"),
                   text("@ldb_street_addr_txt"),
                   text("@ldb_city_prov_zip_txt"),
                   text("@ldb_phone_fax_txt"),
                   text("@lcb_contact_nm"),
                   text("@lcb_company_nm"),
                   text("@lcb_street_addr_txt"),
                   text("@lcb_city_prov_zip_txt"),
                   text("@lcb_phone_fax_txt"),
                   text("@business_desc_txt"),
                   text("@special_instruct_txt"),
                   Param("@dist_underwriter_fg", Arg::Integer, 0).within("0", "1"),
                   Param("@dist_engineer_fg", Arg::Integer, 0).within("0", "1"),
                   Param("@dist_local_broker_fg", Arg::Integer, 0).within("0", "1"),
                   Param("@dist_local_insured_fg", Arg::Integer, 0).within("0", "1"),
                   text("@consultant_nm"),
                   text("@servicing_office_nm"),
                   {"@survey_dt", Arg::Date, nullptr},
                   {"@dist_dt", Arg::Date, nullptr},
                   code("@action_cd", "ACTION-CODE"),
                   {"@prior_survey_dt", Arg::Date, nullptr},
                   Param("@building_amt", Arg::Number, 0).within("0", "99999999999.99"),
                   Param("@improvements_amt", Arg::Number, 0).within("0", "99999999999.99"),
                   Param("@contents_amt", Arg::Number, 0).within("0", "99999999999.99"),
                   Param("@edp_amt", Arg::Number, 0).within("0", "99999999999.99"),
                   Param("@equipment_amt", Arg::Number, 0).within("0", "99999999999.99"),
                   Param("@stock_amt", Arg::Number, 0).within("0", "99999999999.99"),
                   Param("@others_pd_amt", Arg::Number, 0).within("0", "99999999999.99"),
                   Param("@total_pd_amt", Arg::Number, 0).within("0", "99999999999.99"),
                   Param("@bi_amt", Arg::Number, 0).within("0", "99999999999.99"),
                   Param("@others_bi_amt", Arg::Number, 0).within("0", "99999999999.99"),
                   Param("@total_bi_amt", Arg::Number, 0).within("0", "99999999999.99"),
                   Param("@contingent_bi_amt", Arg::Number, 0).within("0", "99999999999.99"),
                   code("@bi_type_cd", "BI-TYPE"),
                   Param("@bi_period_no", Arg::Integer, 0).within("0", "999"),
                   text("@uw_underwriter_nm"),
                   text("@uw_location_txt"),
                   text("@uw_phone_fax_txt"),
                   text("@uw_engineer_nm"),
                   text("@uw_engr_location_txt"),
                   text("@uw_engr_phone_fax_txt"),
                   text("@uw_policy_no_txt"),
                   {"@uw_expiration_dt", Arg::Date, nullptr},
                   text("@uw_allocation_cd"),
                   text("@uw_primary_cov_txt"),
                   text("@uw_others_txt"),
                   text("@src_sys_id"),
                   text("@userid_cd")});
}

}  // namespace koru::procedures
