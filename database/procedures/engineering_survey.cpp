// The engineering survey of a location of a policy (survey 1 of tpsurveyw, issued tpsurvey): its
// request and last survey, the liability amounts of the location's risks shown beside it, and the
// policy's survey code lists. The location screen's own save files the survey date and surveyor
// as the location's latest filing and finds survey 1 as that filing when they agree.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

// Registers the survey calls in a catalogue and answers them with SQL built from positional
// arguments: ctx.integer(3) is the fourth parameter of the list the call was registered with, so
// list and handler must change together. State lives in the tables. The write replaces a row of
// tpsurveyw that the work read then selects, while tpsurvey and the two risk tables are only read
// here. The read handlers validate nothing themselves and turn a null number into 0; the write
// checks its arguments first and refuses with one of the codes below.
constexpr qint32 kEngineeringSurveySurveyWipRequired = 23610;
constexpr qint32 kEngineeringSurveySurveyLocationRequired = 23611;
constexpr qint32 kEngineeringSurveySurveyLocationUnknown = 23612;
constexpr qint32 kSurveyDueDateRequired = 23613;
constexpr qint32 kSurveyorRequired = 23614;
constexpr qint32 kSurveyNumberRequired = 23615;

// Shared by the work and the issued read, so both answer with the same columns in the same order.
// The text ends in "FROM ", so a table name must follow directly.
const QString kEngineeringSurveySurveyColumns = QStringLiteral(
    "SELECT survey_type_cd, due_dt, lob_survey_type_cd, risk_contact_nm, contact_phone_no, bi_period_no, bi_type_cd, "
    "special_instruct_txt, survey_dt, surveyed_by FROM ");

// (WIP, iteration, office, location, survey) -> the survey's ten columns.
void engineeringSurveyReadWork(ProcContext& ctx) {
    // Argument 2, the office, takes no part in the lookup. wipAndIterations fills the first three
    // placeholders, the WIP and two forms of the iteration, so location and survey must follow it
    // in that order.
    ctx.selectResult(kEngineeringSurveySurveyColumns + QStringLiteral("tpsurveyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND "
                                                     "loc_no = ? AND survey_seq_no = ?"),
                     wipAndIterations(ctx) + QVariantList{ctx.integer(3).value_or(0), ctx.integer(4).value_or(0)});
}

// (office, policy, certificate, renewal, endorsement, location, survey) -> as readWork, as issued.
void engineeringSurveyReadIssued(ProcContext& ctx) {
    // The endorsement is compared for equality: a survey issued at endorsement 2 is not found when
    // 3 is asked for. Here the renewal certificate is argument 3 and the endorsement argument 4,
    // the reverse of issuedLocationRisks.
    ctx.selectResult(kEngineeringSurveySurveyColumns + QStringLiteral("tpsurvey WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                                     "certificate_no = ? AND renewal_cert_no = ? AND "
                                                     "endorsement_no = ? AND loc_no = ? AND survey_seq_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                      ctx.integer(4).value_or(0), ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
}

// The 23 values of the survey screen (WIP key, group, policy key, location, survey, transaction,
// user, source, then the survey's fields): writes the survey of that number, new or again.
void engineeringSurveyWriteSurvey(ProcContext& ctx) {
    // The checks down to the surveyor all come before the DELETE, so a refused call leaves the
    // survey already filed under that number as it was.
    if (!requireWipKey(ctx, 0, kEngineeringSurveySurveyWipRequired, QStringLiteral("A survey is filed for a WIP and its iteration.")))
        return;
    // A null counts as 0 and is then refused below, so no survey is filed here under location or
    // number 0.
    const qint64 loc = ctx.integer(8).value_or(0), survey = ctx.integer(9).value_or(0);
    if (loc <= 0) {
        refuseCall(ctx, kEngineeringSurveySurveyLocationRequired, QStringLiteral("A survey is filed for a location of the WIP."));
        return;
    }
    if (survey <= 0) {
        refuseCall(ctx, kSurveyNumberRequired, QStringLiteral("A survey is filed under its number."));
        return;
    }
    const QVariantList wipKey = wipAndIterations(ctx);
    // The helper is handed the refusal code, so a false result only needs a return here.
    if (!requireWipLocation(ctx, wipKey, loc, kEngineeringSurveySurveyLocationUnknown)) return;
    const QString due = ctx.date(14);
    if (due.isEmpty()) {
        refuseCall(ctx, kSurveyDueDateRequired, QStringLiteral("A survey needs its due date."));
        return;
    }
    // The screen sends a name of blanks as one blank; only a name left out is refused.
    if (ctx.text(22).isEmpty()) {
        refuseCall(ctx, kSurveyorRequired, QStringLiteral("A survey needs who surveyed."));
        return;
    }
    // The survey date, unlike the due date, may be missing. It is then stored as NULL through an
    // invalid QVariant, not as an empty string.
    const QString surveyed = ctx.date(21);
    const QVariant date = surveyed.isEmpty() ? QVariant() : QVariant(surveyed);
    const QVariantList key = wipKey + QVariantList{loc, survey};
    // Replacing is a delete followed by an insert, so filing the same number twice leaves one row.
    // The delete matches both forms of the iteration, while the insert stores only the form the
    // caller sent; deleting just that form could leave a second row that the work read would also
    // return.
    ctx.store().exec(QStringLiteral("DELETE FROM tpsurveyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND "
                                    "loc_no = ? AND survey_seq_no = ?"),
                     key);
    // The check above looks at the untrimmed text and this line trims it. A name of three blanks
    // passes the check, becomes empty here and is stored as one blank.
    const QString by = ctx.trimmed(22);
    // The values follow the column list, not the argument order: location and survey, arguments 8
    // and 9, come third and fourth, ahead of the group in argument 2.
    ctx.store().exec(
        QStringLiteral("INSERT INTO tpsurveyw (wip_no, wip_iteration_no, loc_no, survey_seq_no, ref_group_cd, "
                       "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, app_mode, "
                       "userid_cd, src_sys_id, survey_type_cd, due_dt, lob_survey_type_cd, risk_contact_nm, "
                       "contact_phone_no, bi_period_no, bi_type_cd, special_instruct_txt, survey_dt, surveyed_by) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {ctx.trimmed(0), ctx.trimmed(1), loc, survey, ctx.trimmed(2), ctx.trimmed(3), ctx.trimmed(4),
         ctx.integer(5).value_or(0), renewalCertArg(ctx, 6), ctx.integer(7).value_or(0), ctx.trimmed(10),
         ctx.trimmed(11), ctx.trimmed(12), ctx.trimmed(13), due, ctx.trimmed(15), ctx.trimmed(16), ctx.trimmed(17),
         ctx.integer(18).value_or(0), ctx.trimmed(19), ctx.trimmed(20), date, by.isEmpty() ? QStringLiteral(" ") : by});
    ctx.setReturnStatus(0);
}

const QString kRiskColumns = QStringLiteral("SELECT row_nm, per_occ_limit_amt FROM ");
// Begins with " AND" and ends with the ordering, so it must close a query that already has a
// WHERE. The IS NULL test is needed because NULL <> 'Y' is not true in SQL, and risks whose flag
// was never set would otherwise drop out.
const QString kLiveRisks = QStringLiteral(" AND level_cd = 'R' AND (deleted_fg IS NULL OR deleted_fg <> 'Y') "
                                          "ORDER BY sect_no, risk_no");

// (WIP, iteration, location) -> each live risk of the location: its name, its first limit.
void locationRisks(ProcContext& ctx) {
    // This table names its iteration column wip_iter_no, where tpsurveyw has wip_iteration_no; the
    // same three key values serve both.
    ctx.selectResult(kRiskColumns + QStringLiteral("twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ?") +
                         kLiveRisks,
                     wipAndIterations(ctx) + QVariantList{ctx.integer(2).value_or(0)});
}

// (office, policy, certificate, endorsement, renewal, location) -> as locationRisks, as issued.
void issuedLocationRisks(ProcContext& ctx) {
    // The endorsement is argument 3 and the renewal certificate argument 4, matching the order of
    // the placeholders and of this call's own parameter list.
    ctx.selectResult(kRiskColumns +
                         QStringLiteral("tpolprm WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? "
                                        "AND endorsement_no = ? AND renewal_cert_no = ? AND loc_no = ?") +
                         kLiveRisks,
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.integer(3).value_or(0),
                      renewalCertArg(ctx, 4), ctx.integer(5).value_or(0)});
}

}  // namespace

// The shared parameters carry defaults that the handlers build on. A write that leaves out the
// survey number files survey 1, but one that leaves out the location gets 0 and is refused.
void registerEngineeringSurveyProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    const Param renewal{"@renewal_cert_no", Arg::Text, ""};
    const Param location{"@loc_no", Arg::Integer, 0};
    const Param survey{"@survey_seq_no", Arg::Integer, 1};
    const Param language{"@language_id", Arg::Integer, 1};
    const auto text = [](const char* name) { return Param(name, Arg::Text, ""); };
    const auto code = [](const char* name, const char* list) { return Param(name, Arg::Text, "").codeOf(list); };

    catalogue.add("cl_cr_tpsurveyw_prs", engineeringSurveyReadWork,
                  {"@wip_no", "@wip_iteration_no", text("@policy_iss_off_cd"), location, survey}, reads);
    catalogue.add("cl_cr_enq_tpsurveyw_prs", engineeringSurveyReadIssued,
                  {"@policy_iss_off_cd", "@policy_no", certificate, renewal, endorsement, location, survey}, reads);
    // Registered without the read-only access passed for the other calls, because it changes
    // tpsurveyw. Due date, survey date and surveyor default to null: the handler refuses a missing
    // due date or surveyor and accepts a missing survey date. The upper bound of @bi_period_no has
    // ten digits, more than a 32-bit integer can hold.
    catalogue.add("cl_cr_tpsurveyw_pri", engineeringSurveyWriteSurvey,
                  {Param("@wip_no").naming(ArgKey::Wip),
                   "@wip_iteration_no",
                   text("@ref_group_cd"),
                   text("@policy_iss_off_cd"),
                   text("@policy_no"),
                   certificate,
                   renewal,
                   endorsement,
                   location,
                   survey,
                   text("@app_mode"),
                   text("@userid_cd"),
                   text("@src_sys_id"),
                   code("@survey_type_cd", "SURVEY-TYPE"),
                   {"@due_dt", Arg::Date, nullptr},
                   code("@lob_survey_type_cd", "LOB-SURVEY-TYPE"),
                   text("@risk_contact_nm"),
                   text("@contact_phone_no"),
                   Param("@bi_period_no", Arg::Integer, 0).within("0", "9999999999"),
                   code("@bi_type_cd", "BI-TYPE"),
                   text("@special_instruct_txt"),
                   {"@survey_dt", Arg::Date, nullptr},
                   {"@surveyed_by", Arg::Text, nullptr}});
    catalogue.add("cl_cr_get_location_risks", locationRisks, {"@wip_no", "@wip_iter_no", location}, reads);
    // Endorsement stands before renewal here, unlike in the issued survey read. Swapping them
    // would put each value in the other's condition.
    catalogue.add("cl_cr_enq_get_location_risks", issuedLocationRisks,
                  {"@policy_iss_off_cd", "@policy_no", certificate, endorsement, renewal, location}, reads);
    // The number given to selectPolicyList is the position of @language_id in the parameter list,
    // 4 here and 2 in the issued call below. It has to move whenever a parameter is added or
    // removed ahead of the language.
    catalogue.add("cl_cr_get_policy_end", [](ProcContext& ctx) { selectPolicyList(ctx, 4); },
                  {"@ref_group_cd", "@table_name", text("@wip_no"), text("@wip_iter_no"), language}, reads);
    catalogue.add("cl_cr_enq_policy_end", [](ProcContext& ctx) { selectPolicyList(ctx, 2); },
                  {"@ref_group_cd", "@table_name", language, text("@policy_iss_off_cd"), text("@policy_no"),
                   certificate, renewal, endorsement},
                  reads);
}

}  // namespace koru::procedures
