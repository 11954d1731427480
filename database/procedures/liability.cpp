// The liability particulars of a section or risk (its casualty row, tpcasltyw) and the claims-made
// dates of a risk (the same row) or of the policy (tclmadefinw), in work and as issued; the nature
// of business of a location and the code of an exposure basis. Each writer of the casualty row
// changes only its own columns: the worksheet's save makes the row, the liability details and the
// claims-made dates fill theirs.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <array>

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kWipRequired = 22910;
constexpr qint32 kPeriodIncomplete = 22912;
constexpr qint32 kPeriodReversed = 22913;
constexpr qint32 kDateBefore1970 = 22914;
constexpr qint32 kNoDates = 22915;
constexpr qint32 kGuardRowNotRisk = 23210;

// The earliest claims-made date a policy may carry.
const QString kFirstClaimsMadeDay = QStringLiteral("1970-01-01");
// The old server's "no date", the liability details' column 24.
const QString kNoDateText = QStringLiteral("Jan  1 1900 12:00:00:000AM");

bool wipGiven(ProcContext& ctx, int i) {
    return requireWipKey(ctx, i, kWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}

QVariant dateOrNull(ProcContext& ctx, int i) {
    const QString d = ctx.date(i);
    return d.isEmpty() ? QVariant() : QVariant(d);
}

// The casualty row of a section or risk in work: WIP, iteration and its object numbers.
struct CasualtyKey {
    QString wip, iteration;
    qint64 section = 0, risk = 0;
};

QString casualtyWhere() {
    return QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? AND risk_no = ? AND cov_no = 0");
}
QVariantList casualtyParams(const CasualtyKey& k) {
    return QVariantList{k.wip} + iterationSpellings(k.iteration) + QVariantList{k.section, k.risk};
}

// Writes the columns into the row of the key, making the row (with the location and the columns
// of make) when it is missing; nothing else of a stored row changes.
void writeCasualtyRow(ProcContext& ctx, const CasualtyKey& k, const QStringList& names, const QVariantList& values,
                      const QStringList& makeNames = {}, const QVariantList& makeValues = {}) {
    const bool stored =
        !ctx.store().query(QStringLiteral("SELECT 1 FROM tpcasltyw") + casualtyWhere(), casualtyParams(k)).rows.isEmpty();
    if (stored) {
        QStringList sets;
        for (const QString& n : names) sets << n + QStringLiteral(" = ?");
        ctx.store().exec(QStringLiteral("UPDATE tpcasltyw SET ") + sets.join(QStringLiteral(", ")) + casualtyWhere(),
                         values + casualtyParams(k));
        return;
    }
    QStringList all{QStringLiteral("wip_no"), QStringLiteral("wip_iter_no"), QStringLiteral("sect_no"),
                    QStringLiteral("risk_no"), QStringLiteral("cov_no")};
    QVariantList bound{k.wip, k.iteration, k.section, k.risk, 0};
    all += makeNames + names;
    bound += makeValues + values;
    QStringList marks;
    for (qsizetype i = 0; i < all.size(); ++i) marks << QStringLiteral("?");
    ctx.store().exec(QStringLiteral("INSERT INTO tpcasltyw (%1) VALUES (%2)")
                         .arg(all.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     bound);
}

// --- Liability details ----------------------------------------------------------------------------

// The 25 columns of the liability details, as the screen reads them (17 unused, 24 the no-date).
QString detailColumns() {
    return QStringLiteral(
               "SELECT change_ind, class_cd, sub_class_cd, territory_cd, bus_desc, exposure_basis_cd, limit_factor, "
               "rating_basis_cd, coverage_form_cd, deduct_factor, exposure_amt, ilf_factor, experience_mod, "
               "schedule_mod, liab_remark_txt, nob_cd, NULL AS unused, constr_incept_dt, constr_exp_dt, "
               "maint_incept_dt, maint_exp_dt, test_incept_dt, test_exp_dt, '") +
           kNoDateText + QStringLiteral("' AS no_date, oper_desc FROM ");
}

// (WIP, iteration, policy, certificate, renewal, endorsement, section, risk) -> the liability
// details of the section's or risk's row in work (detailColumns); no row before the first save.
void detailsOfWip(ProcContext& ctx) {
    if (!wipGiven(ctx, 0)) return;
    const CasualtyKey k{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(6).value_or(0), ctx.integer(7).value_or(0)};
    ctx.selectResult(detailColumns() + QStringLiteral("tpcasltyw") + casualtyWhere(), casualtyParams(k));
}

// The issued policy's key of a table's rows (alias a, else the table's own columns).
QString issuedWhere(const QString& alias = QString()) {
    const QString a = alias.isEmpty() ? QString() : alias + u'.';
    return QStringLiteral(" WHERE %1policy_iss_off_cd = ? AND %1policy_no = ? AND %1certificate_no = ? AND "
                          "%1renewal_cert_no = ? AND %1endorsement_no = ?")
        .arg(a);
}

// The issued policy's key from argument at on: office, policy, certificate, renewal, endorsement.
QVariantList issuedKey(ProcContext& ctx, int office, int policy, int at) {
    return {ctx.trimmed(office), ctx.trimmed(policy), ctx.integer(at).value_or(0), renewalCertArg(ctx, at + 1),
            ctx.integer(at + 2).value_or(0)};
}

// (office, policy, certificate, renewal, endorsement, location, section, risk code, risk) -> the
// issued liability details of the row (detailColumns).
void detailsIssued(ProcContext& ctx) {
    ctx.selectResult(detailColumns() +
                         QStringLiteral("tpcaslty") + issuedWhere() +
                         QStringLiteral(" AND loc_no = ? AND sect_no = ? AND risk_no = ? AND cov_no = 0"),
                     issuedKey(ctx, 0, 1, 2) + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0),
                                                            ctx.integer(8).value_or(0)});
}

// The periods of the details, inception then expiry, at their argument places.
constexpr std::array<std::pair<int, int>, 3> kPeriods{{{35, 36}, {37, 38}, {39, 40}}};
const char* const kPeriodNames[] = {"construction", "maintenance", "testing"};

// (WIP, product date, policy, certificate, renewal, location, office, endorsement, user, section,
// risk, section code, risk code, change flag, class, sub-class, territory, business, exposure basis,
// limit factor, rating basis, coverage form, deductible factor, exposure amount, ILF factor,
// experience and schedule modifiers, remark, an unused text, iteration, three unused numbers,
// nature of business, an unused text, the three periods, operations, an unused flag): the
// liability details of the row, which is made when missing. A period must have both dates, in order.
void writeDetails(ProcContext& ctx) {
    if (ctx.trimmed(0).isEmpty() || ctx.trimmed(29).isEmpty()) {
        refuseCall(ctx, kWipRequired, QStringLiteral("A WIP number and its iteration are required."));
        return;
    }
    const CasualtyKey k{ctx.trimmed(0), ctx.trimmed(29), ctx.integer(9).value_or(0), ctx.integer(10).value_or(0)};
    for (size_t p = 0; p < kPeriods.size(); ++p) {
        const QString from = ctx.date(kPeriods[p].first), to = ctx.date(kPeriods[p].second);
        const QString name = QString::fromLatin1(kPeriodNames[p]);
        if (from.isEmpty() != to.isEmpty()) {
            refuseCall(ctx, kPeriodIncomplete,
                       QStringLiteral("The %1 period needs both its inception and its expiry date.").arg(name));
            return;
        }
        if (!from.isEmpty() && from > to) {
            refuseCall(ctx, kPeriodReversed, QStringLiteral("The %1 period ends before it begins.").arg(name));
            return;
        }
    }
    const QStringList names{
        "change_ind",     "class_cd",         "sub_class_cd",    "territory_cd",  "bus_desc",
        "exposure_basis_cd", "limit_factor",  "rating_basis_cd", "coverage_form_cd", "deduct_factor",
        "exposure_amt",   "ilf_factor",       "experience_mod",  "schedule_mod",  "liab_remark_txt",
        "nob_cd",         "constr_incept_dt", "constr_exp_dt",   "maint_incept_dt", "maint_exp_dt",
        "test_incept_dt", "test_exp_dt",      "oper_desc",       "policy_iss_off_cd", "policy_no",
        "certificate_no", "renewal_cert_no",  "endorsement_no",  "loc_no",        "sect_cd",
        "risk_cd",        "userid_cd",        "product_eff_dt"};
    const QVariantList values{
        textOrNull(ctx, 13), textOrNull(ctx, 14), textOrNull(ctx, 15), textOrNull(ctx, 16), textOrNull(ctx, 17),
        textOrNull(ctx, 18), amountOrZero(ctx, 19), textOrNull(ctx, 20), textOrNull(ctx, 21), amountOrZero(ctx, 22),
        amountOrZero(ctx, 23), amountOrZero(ctx, 24), amountOrZero(ctx, 25), amountOrZero(ctx, 26), textOrNull(ctx, 27),
        textOrNull(ctx, 33), dateOrNull(ctx, 35), dateOrNull(ctx, 36), dateOrNull(ctx, 37), dateOrNull(ctx, 38),
        dateOrNull(ctx, 39), dateOrNull(ctx, 40), textOrNull(ctx, 41), textOrNull(ctx, 6), textOrNull(ctx, 2),
        ctx.integer(3).value_or(0), renewalCertArg(ctx, 4), ctx.integer(7).value_or(0), ctx.integer(5).value_or(0),
        ctx.integer(11).value_or(0), ctx.integer(12).value_or(0), textOrNull(ctx, 8), dateOrNull(ctx, 1)};
    writeCasualtyRow(ctx, k, names, values);
    ctx.setReturnStatus(0);
}

// (WIP, iteration, policy, certificate, renewal, endorsement, office, location) -> the location's
// nature of business: its SIC, the SIC's description (the SIC itself when the list lacks it) and
// the location's name. A blank WIP reads the issued policy's location.
void natureOfBusiness(ProcContext& ctx) {
    const QString select = QStringLiteral(
        "SELECT TRIM(l.industry_cd), COALESCE((SELECT MIN(c.prop_desc) FROM tpropcode c WHERE c.prop_kind = 'S' AND "
        "c.prop_cd = TRIM(l.industry_cd) AND (? = '' OR c.ref_group_cd = ?)), TRIM(l.industry_cd)), l.loc_nm FROM ");
    const QString group = ctx.caller().refGroup;
    const QVariantList groups{group, group};
    const qint64 location = ctx.integer(7).value_or(0);
    if (ctx.trimmed(0).isEmpty()) {
        ctx.selectResult(select + QStringLiteral("tlocate l") + issuedWhere(QStringLiteral("l")) +
                             QStringLiteral(" AND l.loc_no = ? AND l.loc_sub_no = 1"),
                         groups + issuedKey(ctx, 6, 2, 3) + QVariantList{location});
        return;
    }
    ctx.selectResult(select + QStringLiteral("tlocatew l WHERE l.wip_no = ? AND l.wip_iter_no IN (?, ?) AND "
                                             "l.loc_no = ? AND l.loc_sub_no = 1"),
                     groups + QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)) +
                         QVariantList{location});
}

// (list name, an entry's text, language) -> the code of the entry the text names: its description,
// or the description padded to 60, a blank and the code, as the screens' lists show it.
void codeOfEntry(ProcContext& ctx) {
    const QString list = ctx.trimmed(0), wanted = ctx.text(1).trimmed();
    const qint64 language = ctx.integer(2).value_or(1);
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT code, description, language_id FROM treftab WHERE table_name = ? AND (? = '' OR "
                       "ref_group_cd = ?) AND language_id IN (?, 1) ORDER BY language_id DESC, code"),
        {list, ctx.caller().refGroup, ctx.caller().refGroup, language});
    QVector<QStringList> rows;
    for (const QVariantList& v : r.rows) {
        const QString code = v.value(0).toString().trimmed(), desc = v.value(1).toString().trimmed();
        const bool named = wanted == desc || (wanted.left(60).trimmed() == desc && wanted.mid(61).trimmed() == code);
        if (named && !wanted.isEmpty()) {
            rows.push_back({code});
            break;
        }
    }
    emitRows(ctx, {{"code", ColumnType::Char}}, rows);
}

// --- Claims-made dates ----------------------------------------------------------------------------

// A claims-made date is none or from 1 January 1970 on, and a write carries at least one; false
// after the refusal. dates: the argument places.
template <size_t N>
bool claimsMadeDatesHold(ProcContext& ctx, const std::array<int, N>& dates) {
    bool any = false;
    for (int i : dates) {
        const QString d = ctx.date(i);
        if (d.isEmpty()) continue;
        any = true;
        if (d < kFirstClaimsMadeDay) {
            refuseCall(ctx, kDateBefore1970, QStringLiteral("A claims-made date may not be before 01/01/1970."));
            return false;
        }
    }
    if (!any) refuseCall(ctx, kNoDates, QStringLiteral("There is no claims-made date to store."));
    return any;
}

const QString kPolicyDates = QStringLiteral(
    "SELECT retro_cov_dt, ext_rpt_dt, prior_acts_dt, pend_lit_dt, warranty_dt, pollution_dt FROM ");
const QString kRiskDates =
    QStringLiteral("SELECT retro_cov_dt, ext_rpt_dt, prior_acts_dt, pend_lit_dt, warranty_dt FROM ");

// (WIP, iteration, office, policy, endorsement, transaction) -> the policy's claims-made dates in
// work: retroactive coverage, extended reporting, prior acts, pending litigation, warranty,
// pollution; no row before the first save.
void policyDatesOfWip(ProcContext& ctx) {
    if (!wipGiven(ctx, 0)) return;
    ctx.selectResult(kPolicyDates + QStringLiteral("tclmadefinw WHERE wip_no = ? AND wip_iter_no IN (?, ?)"),
                     QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement, source system, user, prior
// acts, pending litigation, warranty, extended reporting, retroactive coverage, transaction,
// pollution): the policy's claims-made dates in work, in place of those stored.
void writePolicyDates(ProcContext& ctx) {
    if (!wipGiven(ctx, 0)) return;
    if (!claimsMadeDatesHold(ctx, std::array<int, 6>{9, 10, 11, 12, 13, 15})) return;
    const QVariantList key = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1));
    ctx.store().exec(QStringLiteral("DELETE FROM tclmadefinw WHERE wip_no = ? AND wip_iter_no IN (?, ?)"), key);
    ctx.store().exec(
        QStringLiteral("INSERT INTO tclmadefinw (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                       "renewal_cert_no, endorsement_no, src_sys_id, userid_cd, prior_acts_dt, pend_lit_dt, "
                       "warranty_dt, ext_rpt_dt, retro_cov_dt, app_mode, pollution_dt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?)"),
        {ctx.trimmed(0), ctx.trimmed(1), textOrNull(ctx, 2), textOrNull(ctx, 3), ctx.integer(4).value_or(0),
         renewalCertArg(ctx, 5), ctx.integer(6).value_or(0), textOrNull(ctx, 7), textOrNull(ctx, 8), dateOrNull(ctx, 9),
         dateOrNull(ctx, 10), dateOrNull(ctx, 11), dateOrNull(ctx, 12), dateOrNull(ctx, 13), textOrNull(ctx, 14),
         dateOrNull(ctx, 15)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, location, section, risk) -> the risk's claims-made dates: retroactive coverage,
// extended reporting, prior acts, pending litigation, warranty; no row before its casualty row.
void riskDatesOfWip(ProcContext& ctx) {
    if (!wipGiven(ctx, 0)) return;
    const CasualtyKey k{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(3).value_or(0), ctx.integer(4).value_or(0)};
    ctx.selectResult(kRiskDates + QStringLiteral("tpcasltyw") + casualtyWhere(), casualtyParams(k));
}

// (WIP, iteration, location, section, risk, prior acts, pending litigation, warranty, extended
// reporting, retroactive coverage, transaction): the risk's claims-made dates in its casualty row,
// which is made when missing.
void writeRiskDates(ProcContext& ctx) {
    if (!wipGiven(ctx, 0)) return;
    const CasualtyKey k{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(3).value_or(0), ctx.integer(4).value_or(0)};
    if (!claimsMadeDatesHold(ctx, std::array<int, 5>{5, 6, 7, 8, 9})) return;
    writeCasualtyRow(ctx, k,
                     {"prior_acts_dt", "pend_lit_dt", "warranty_dt", "ext_rpt_dt", "retro_cov_dt"},
                     {dateOrNull(ctx, 5), dateOrNull(ctx, 6), dateOrNull(ctx, 7), dateOrNull(ctx, 8), dateOrNull(ctx, 9)},
                     {"loc_no", "app_mode"}, {ctx.integer(2).value_or(0), textOrNull(ctx, 10)});
    ctx.setReturnStatus(0);
}

// (policy, office, certificate, renewal, endorsement) -> the issued policy's claims-made dates, as
// riskDatesOfWip.
void policyDatesIssued(ProcContext& ctx) {
    ctx.selectResult(kRiskDates + QStringLiteral("tclmadefin") + issuedWhere(), issuedKey(ctx, 1, 0, 2));
}

// (policy, office, certificate, renewal, endorsement, location, section, risk) -> the issued risk's
// claims-made dates, as riskDatesOfWip.
void riskDatesIssued(ProcContext& ctx) {
    ctx.selectResult(kRiskDates + QStringLiteral("tpcaslty") + issuedWhere() +
                         QStringLiteral(" AND loc_no = ? AND sect_no = ? AND risk_no = ? AND cov_no = 0"),
                     issuedKey(ctx, 1, 0, 2) + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0),
                                                            ctx.integer(7).value_or(0)});
}

// --- Money and guard liability --------------------------------------------------------------------

// (WIP, iteration, location, section, risk or 0) -> the row's total contract value and hazard
// marker; risk 0 reads the section's own row.
void guardValuesOfWip(ProcContext& ctx) {
    if (!wipGiven(ctx, 0)) return;
    const CasualtyKey k{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(3).value_or(0), ctx.integer(4).value_or(0)};
    ctx.selectResult(QStringLiteral("SELECT contract_val_amt, haz_marker_cd FROM tpcasltyw") + casualtyWhere(),
                     casualtyParams(k));
}

// (WIP, iteration, location, section code, risk, risk code, office, section, coverage, coverage
// code, source system, user, policy, certificate, renewal, endorsement, transaction, reference group,
// product date, total contract value, a blank, guards, a flag): the risk's total contract value,
// nothing else of its row (the guards and the hazard marker are other screens'); the row is made
// when missing.
void writeGuardValues(ProcContext& ctx) {
    if (!wipGiven(ctx, 0)) return;
    const CasualtyKey k{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(7).value_or(0), ctx.integer(4).value_or(0)};
    if (k.section <= 0 || k.risk <= 0) {
        refuseCall(ctx, kGuardRowNotRisk, QStringLiteral("The total contract value belongs to a risk of a section."));
        return;
    }
    writeCasualtyRow(ctx, k, {QStringLiteral("contract_val_amt")}, {amountOrZero(ctx, 19)},
                     {"loc_no", "sect_cd", "risk_cd", "policy_iss_off_cd", "policy_no", "certificate_no",
                      "renewal_cert_no", "endorsement_no", "src_sys_id", "userid_cd", "app_mode", "ref_group_cd",
                      "product_eff_dt"},
                     {ctx.integer(2).value_or(0), ctx.integer(3).value_or(0), ctx.integer(5).value_or(0),
                      textOrNull(ctx, 6), textOrNull(ctx, 12), ctx.integer(13).value_or(0), renewalCertArg(ctx, 14),
                      ctx.integer(15).value_or(0), textOrNull(ctx, 10), textOrNull(ctx, 11), textOrNull(ctx, 16),
                      textOrNull(ctx, 17), dateOrNull(ctx, 18)});
    ctx.setReturnStatus(0);
}

}  // namespace

void registerLiabilityProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param iteration{"@wip_iter_no"};
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param renewal{"@renewal_cert_no", Arg::Text, ""};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    const Param location{"@loc_no", Arg::Integer, 0};
    const Param section{"@sect_no", Arg::Integer, 0};
    const Param risk{"@risk_no", Arg::Integer, 0};
    const auto date = [](const char* name) { return Param(name, Arg::Date, nullptr); };
    const auto number = [](const char* name) { return Param(name, Arg::Number, 0); };
    const auto text = [](const char* name) { return Param(name, Arg::Text, ""); };

    catalogue.add("cl_cr_select_tpcasltyw", detailsOfWip,
                  {"@wip_no", iteration, text("@policy_no"), certificate, renewal, endorsement, section, risk}, reads);
    catalogue.add("cl_cr_select_enq_tpcastly", detailsIssued,
                  {"@policy_iss_off_cd", "@policy_no", certificate, renewal, endorsement, location, section,
                   text("@risk_code"), risk},
                  reads);
    catalogue.add("CL_CR_NOB_is_location_SIC", natureOfBusiness,
                  {text("@wip_no"), text("@wip_iter_no"), text("@policy_no"), certificate, renewal, endorsement,
                   text("@policy_iss_off_cd"), location},
                  reads);
    catalogue.add("cl_cr_treftab_prs", codeOfEntry,
                  {"@table_name", text("@entry_txt"), {"@language_id", Arg::Integer, 1}}, reads);
    catalogue.add("cl_cr_update_tpcasltyw_priu", writeDetails,
                  {wip,
                   date("@product_eff_dt"),
                   text("@policy_no"),
                   certificate,
                   renewal,
                   {"@loc_no", Arg::Integer, 0},
                   text("@policy_iss_off_cd"),
                   endorsement,
                   text("@userid_cd"),
                   section,
                   risk,
                   {"@sect_cd", Arg::Integer, 0},
                   {"@risk_cd", Arg::Integer, 0},
                   text("@change_ind"),
                   text("@class_cd"),
                   text("@sub_class_cd"),
                   text("@territory_cd"),
                   text("@bus_desc"),
                   text("@exposure_basis_cd").codeOf("EXPOSURE-TYPE-CODE"),
                   number("@limit_factor"),
                   text("@rating_basis_cd"),
                   text("@coverage_form_cd"),
                   number("@deduct_factor"),
                   number("@exposure_amt").within("0", "1000000000"),
                   number("@ilf_factor"),
                   number("@experience_mod"),
                   number("@schedule_mod"),
                   text("@liab_remark_txt"),
                   text("@filler1"),
                   text("@wip_iter_no"),
                   number("@filler2"),
                   number("@filler3"),
                   number("@filler4"),
                   text("@nob_cd"),
                   text("@filler5"),
                   date("@constr_incept_dt"),
                   date("@constr_exp_dt"),
                   date("@maint_incept_dt"),
                   date("@maint_exp_dt"),
                   date("@test_incept_dt"),
                   date("@test_exp_dt"),
                   text("@oper_desc"),
                   text("@filler6")});

    catalogue.add("cl_cr_clmade_fin_prs", policyDatesOfWip,
                  {"@wip_no", iteration, text("@policy_iss_off_cd"), text("@policy_no"), endorsement,
                   text("@app_mode")},
                  reads);
    catalogue.add("cl_cr_clmade_fin_priu", writePolicyDates,
                  {wip, iteration, text("@policy_iss_off_cd"), text("@policy_no"), certificate, renewal, endorsement,
                   text("@src_sys_id"), text("@userid_cd"), date("@prior_acts_dt"), date("@pend_lit_dt"),
                   date("@warranty_dt"), date("@ext_rpt_dt"), date("@retro_cov_dt"), text("@app_mode"),
                   date("@pollution_dt")});
    catalogue.add("cl_cr_clmade_prs", riskDatesOfWip, {"@wip_no", iteration, location, section, risk}, reads);
    catalogue.add("cl_cr_clmade_pru", writeRiskDates,
                  {wip, iteration, location, section, risk, date("@prior_acts_dt"), date("@pend_lit_dt"),
                   date("@warranty_dt"), date("@ext_rpt_dt"), date("@retro_cov_dt"), text("@app_mode")});
    catalogue.add("cl_cr_tpcasltyw_prs", guardValuesOfWip, {"@wip_no", iteration, location, section, risk}, reads);
    catalogue.add("cl_cr_tpcasltyw_pru", writeGuardValues,
                  {wip, iteration, location, {"@sect_cd", Arg::Integer, 0}, risk, {"@risk_cd", Arg::Integer, 0},
                   text("@policy_iss_off_cd"), section, {"@cov_no", Arg::Integer, 0}, {"@cov_cd", Arg::Integer, 0},
                   text("@src_sys_id"), text("@userid_cd"), text("@policy_no"), certificate, renewal, endorsement,
                   text("@app_mode"), text("@ref_group_cd"), date("@product_eff_dt"),
                   number("@contract_val_amt").within("0", "99999999999"), text("@filler1"),
                   {"@guard_cnt", Arg::Integer, 0}, text("@filler2")});
    catalogue.add("cl_cr_clmadepol_enq_prs", policyDatesIssued,
                  {"@policy_no", "@policy_iss_off_cd", certificate, renewal, endorsement}, reads);
    catalogue.add("cl_cr_clmadersk_enq_prs", riskDatesIssued,
                  {"@policy_no", "@policy_iss_off_cd", certificate, renewal, endorsement, location, section, risk},
                  reads);
}

}  // namespace koru::procedures
