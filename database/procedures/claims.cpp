// The claims experience of an issued policy: its policy years, its header, its claims (filtered by
// year, claim number and status), its premium and claims by year with the loss ratio worked out
// here, and its claim numbers. Every read is held to the login's office.

#include "database/procedures/procedures.h"

#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "money/currency.h"

#include <QDate>
#include <QDateTime>

#include <limits>
#include <map>
#include <set>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

// The year of a stored date-time, as the stores hand it back (a date-time or its ISO text); 0 for none.
int yearOf(const QVariant& v) {
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date().year();
    if (v.typeId() == QMetaType::QDate) return v.toDate().year();
    return v.toString().trimmed().left(4).toInt();
}

// The policy years of an issued policy (office, policy, certificate): the year each of its terms
// began, by renewal certificate.
std::map<QString, int> termYears(ProcContext& ctx, const QString& office, const QString& policy, qint64 cert) {
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT renewal_cert_no, MIN(inception_dt) FROM tpolicy WHERE policy_iss_off_cd = ? AND "
                       "policy_no = ? AND certificate_no = ? GROUP BY renewal_cert_no"),
        {office, policy, cert});
    std::map<QString, int> years;
    for (const QVariantList& row : r.rows)
        if (const int y = yearOf(row.value(1)); y > 0) years[trimmedText(row.value(0))] = y;
    return years;
}

// A year argument: a year above 0, else every year (NULL, blank or 0).
int yearArg(const ProcContext& ctx, int i) {
    const std::optional<qint64> y = ctx.integer(i);
    return y && *y > 0 ? int(*y) : 0;
}

QString claimsMoney(Currency c) { return moneyWireText(c); }

// (office, policy) -> column 1: every policy year of the policy, its terms' and its claims', in order.
void allPolicyYears(ProcContext& ctx) {
    const QString office = ctx.trimmed(0), policy = ctx.trimmed(1);
    if (!requireOwnOffice(ctx, office)) return;
    std::set<int> years;
    const engine::StoreResult terms = ctx.store().query(
        QStringLiteral("SELECT inception_dt FROM tpolicy WHERE policy_iss_off_cd = ? AND policy_no = ?"),
        {office, policy});
    for (const QVariantList& row : terms.rows)
        if (const int y = yearOf(row.value(0)); y > 0) years.insert(y);
    const engine::StoreResult claims = ctx.store().query(
        QStringLiteral("SELECT DISTINCT claim_year_no FROM tclaim WHERE policy_iss_off_cd = ? AND policy_no = ?"),
        {office, policy});
    for (const QVariantList& row : claims.rows)
        if (const int y = row.value(0).toInt(); y > 0) years.insert(y);
    QVector<QStringList> rows;
    for (const int y : years) rows.push_back({QString::number(y)});
    emitRows(ctx, {{"policy_year_no", ColumnType::Int}}, rows);
}

// (office, policy, certificate, renewal, endorsement, WIP, iteration) -> one row: 1 transaction
// type, 2 policy year, 3 product name, 4 insured, 5 producer; of the issued transaction, else of
// the WIP in work (a new business has no policy yet); no row when neither is found.
void policyGeneralInfo(ProcContext& ctx) {
    const QString office = ctx.trimmed(0);
    if (!requireOwnOffice(ctx, office)) return;
    const QString select = QStringLiteral(
        "SELECT p.trans_type_cd, p.inception_dt, pr.product_nm, p.insured_name, "
        "COALESCE(p.producer_name, TRIM(COALESCE(pd.last_name, '') || ' ' || COALESCE(pd.first_name, ''))) "
        "FROM %1 p LEFT JOIN tproduct pr ON pr.ref_group_cd = p.ref_group_cd AND pr.product_cd = p.product_cd "
        "LEFT JOIN tproducer pd ON pd.ref_group_cd = p.ref_group_cd AND pd.producer_cd = p.producer_cd WHERE %2");
    engine::StoreResult r;
    if (!ctx.trimmed(1).isEmpty())
        r = ctx.store().query(select.arg(QStringLiteral("tpolicy"),
                                         QStringLiteral("p.policy_iss_off_cd = ? AND p.policy_no = ? AND "
                                                        "p.certificate_no = ? AND p.renewal_cert_no = ? AND "
                                                        "p.endorsement_no <= ? ORDER BY p.endorsement_no DESC")),
                              {office, ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                               ctx.integer(4).value_or(0)});
    if (r.rows.isEmpty() && !ctx.trimmed(5).isEmpty())
        r = ctx.store().query(select.arg(QStringLiteral("tpolicyw"),
                                         QStringLiteral("p.policy_iss_off_cd = ? AND p.wip_no = ? AND "
                                                        "p.wip_iteration_no = ?")),
                              {office, ctx.trimmed(5), ctx.trimmed(6)});
    QVector<QStringList> rows;
    if (!r.rows.isEmpty()) {
        const QVariantList& p = r.rows.first();
        const int year = yearOf(p.value(1));
        rows.push_back({trimmedText(p.value(0)), year > 0 ? QString::number(year) : QString(), trimmedText(p.value(2)),
                        trimmedText(p.value(3)), trimmedText(p.value(4))});
    }
    emitRows(ctx,
             {{"trans_type_cd", ColumnType::Char},
              {"policy_year_no", ColumnType::Char},
              {"product_nm", ColumnType::Char},
              {"insured_name", ColumnType::Char},
              {"producer_name", ColumnType::Char}},
             rows);
}

// (office, policy, certificate, year, claim number, status; each filter NULL or blank for none)
// -> one row per claim feature: year, claim number, feature, date occurred, claimant,
// description, paid, reserved, status, handler, currency; by year, claim and feature.
void claimHistory(ProcContext& ctx) {
    const QString office = ctx.trimmed(0);
    if (!requireOwnOffice(ctx, office)) return;
    QString where = QStringLiteral("policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ?");
    QVariantList params{office, ctx.trimmed(1), ctx.integer(2).value_or(0)};
    if (const int year = yearArg(ctx, 3); year > 0) {
        where += QStringLiteral(" AND claim_year_no = ?");
        params << year;
    }
    if (const QString claim = ctx.trimmed(4); !claim.isEmpty()) {
        where += QStringLiteral(" AND claim_no = ?");
        params << claim;
    }
    if (const QString status = ctx.trimmed(5); !status.isEmpty()) {
        where += QStringLiteral(" AND claim_status_cd = ?");
        params << status;
    }
    ctx.selectResult(QStringLiteral("SELECT claim_year_no, claim_no, feature_no, occurred_dt, claimant_nm, "
                                    "claim_desc_txt, paid_amt, reserve_amt, claim_status_cd, handler_cd, currency_cd "
                                    "FROM tclaim WHERE %1 ORDER BY claim_year_no, claim_no, feature_no")
                         .arg(where),
                     params);
}

// The figures of a policy year both experience reads begin with.
const QVector<std::pair<const char*, ColumnType>> kYearColumns{{"policy_year_no", ColumnType::Int},
                                                               {"gross_premium_amt", ColumnType::Money},
                                                               {"paid_amt", ColumnType::Money},
                                                               {"reserve_amt", ColumnType::Money},
                                                               {"incurred_amt", ColumnType::Money}};

struct YearFigures {
    Currency premium, paid, reserved;
    std::set<QString> claims, paidClaims, openClaims;
};

// The premium and claims of an issued policy (office, policy, certificate) by policy year, of
// every year of its terms and claims: the gross premium of a year is that of its term's latest
// transaction, in the last term up to the endorsement.
std::map<int, YearFigures> figuresByYear(ProcContext& ctx, const QString& office, const QString& policy, qint64 cert,
                                         qint64 endorsement) {
    std::map<int, YearFigures> years;
    const std::map<QString, int> terms = termYears(ctx, office, policy, cert);
    const engine::StoreResult premiums = ctx.store().query(
        QStringLiteral("SELECT renewal_cert_no, endorsement_no, premium_amt FROM tpolprm WHERE policy_iss_off_cd = ? "
                       "AND policy_no = ? AND certificate_no = ? AND level_cd = 'P' "
                       "ORDER BY renewal_cert_no, endorsement_no"),
        {office, policy, cert});
    const QString lastTerm = terms.empty() ? QString() : terms.rbegin()->first;
    std::map<QString, Currency> termPremium;
    for (const QVariantList& row : premiums.rows) {
        const QString term = trimmedText(row.value(0));
        // Later transactions of the term replace the premium in force; the term in work stops at its endorsement.
        if (term == lastTerm && row.value(1).toLongLong() > endorsement) continue;
        termPremium[term] = storedMoney(row.value(2));
    }
    for (const auto& [term, year] : terms) {
        YearFigures& f = years[year];
        const auto p = termPremium.find(term);
        if (p != termPremium.end()) f.premium = f.premium + p->second;
    }
    const engine::StoreResult claims = ctx.store().query(
        QStringLiteral("SELECT claim_year_no, claim_no, paid_amt, reserve_amt FROM tclaim WHERE policy_iss_off_cd = ? "
                       "AND policy_no = ? AND certificate_no = ?"),
        {office, policy, cert});
    for (const QVariantList& row : claims.rows) {
        YearFigures& f = years[row.value(0).toInt()];
        const Currency paid = storedMoney(row.value(2)), reserved = storedMoney(row.value(3));
        f.paid = f.paid + paid;
        f.reserved = f.reserved + reserved;
        const QString claim = trimmedText(row.value(1));
        f.claims.insert(claim);
        if (!paid.isZero()) f.paidClaims.insert(claim);
        if (reserved > Currency()) f.openClaims.insert(claim);
    }
    return years;
}

// (office, policy, certificate, year or NULL, endorsement) -> one row per policy year (the one
// asked for, or every year of the terms and claims): year, gross premium, paid, reserved, incurred
// (paid and reserved), incurred loss ratio (incurred per premium in percent, to the cent; 0 without
// a premium) and the number of claims.
void claimExperience(ProcContext& ctx) {
    const QString office = ctx.trimmed(0), policy = ctx.trimmed(1);
    if (!requireOwnOffice(ctx, office)) return;
    const int only = yearArg(ctx, 3);
    const std::map<int, YearFigures> years =
        figuresByYear(ctx, office, policy, ctx.integer(2).value_or(0), ctx.integer(4).value_or(0));
    QVector<QStringList> rows;
    for (const auto& [year, f] : years) {
        if (only > 0 && year != only) continue;
        const Currency incurred = f.paid + f.reserved;
        const Currency ratio = f.premium.isZero() ? Currency()
                                                  : (incurred * 100 / f.premium).round(2, Rounding::HalfAwayFromZero);
        rows.push_back({QString::number(year), claimsMoney(f.premium), claimsMoney(f.paid), claimsMoney(f.reserved), claimsMoney(incurred),
                        claimsMoney(ratio), QString::number(f.claims.size())});
    }
    emitRows(ctx,
             kYearColumns + QVector<std::pair<const char*, ColumnType>>{{"incurred_ratio_pct", ColumnType::Money},
                                                                       {"claim_cnt", ColumnType::Int}},
             rows);
}

// (office, policy, certificate) -> the letters' claims experience, one row per policy year in
// order: year, gross premium, paid, outstanding, incurred, the number of claims with a payment (a
// recovery counts) and the number still reserved.
void letterClaimExperience(ProcContext& ctx) {
    const QString office = ctx.trimmed(0), policy = ctx.trimmed(1);
    if (!requireOwnOffice(ctx, office)) return;
    QVector<QStringList> rows;
    for (const auto& [year, f] : figuresByYear(ctx, office, policy, ctx.integer(2).value_or(0),
                                               std::numeric_limits<qint64>::max()))
        rows.push_back({QString::number(year), claimsMoney(f.premium), claimsMoney(f.paid), claimsMoney(f.reserved),
                        claimsMoney(f.paid + f.reserved), QString::number(f.paidClaims.size()),
                        QString::number(f.openClaims.size())});
    emitRows(ctx,
             kYearColumns + QVector<std::pair<const char*, ColumnType>>{{"paid_claim_cnt", ColumnType::Int},
                                                                       {"open_claim_cnt", ColumnType::Int}},
             rows);
}

// (office, policy, certificate, year or NULL) -> column 1: the claim numbers of the year (every
// year), in order.
void claimNumbers(ProcContext& ctx) {
    const QString office = ctx.trimmed(0);
    if (!requireOwnOffice(ctx, office)) return;
    const int year = yearArg(ctx, 3);
    ctx.selectResult(QStringLiteral("SELECT DISTINCT claim_no FROM tclaim WHERE policy_iss_off_cd = ? AND policy_no = ? "
                                    "AND certificate_no = ? AND (? = 0 OR claim_year_no = ?) ORDER BY claim_no"),
                     {office, ctx.trimmed(1), ctx.integer(2).value_or(0), year, year});
}

}  // namespace

void registerClaimsProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param office{"@policy_iss_off_cd", Arg::Text, ""};
    const Param policy{"@policy_no", Arg::Text, ""};
    const Param cert{"@certificate_no", Arg::Integer, 0};
    const Param year{"@policy_year_no", Arg::Integer, nullptr};
    catalogue.add("cl_cr_get_all_pol_year", allPolicyYears, {office, policy}, reads);
    catalogue.add("CL_CHN_GET_POLICY_GEN_INFO", policyGeneralInfo,
                  {office, policy, cert, {"@renewal_cert_no", Arg::Text, ""}, {"@endorsement_no", Arg::Integer, 0},
                   {"@wip_no", Arg::Text, ""}, {"@wip_iteration_no", Arg::Text, ""}},
                  reads);
    catalogue.add("cl_cr_get_clmhistory", claimHistory,
                  {office, policy, cert, year, {"@claim_no", Arg::Text, nullptr}, {"@claim_status_cd", Arg::Text, nullptr}},
                  reads);
    catalogue.add("cl_chn_clm_experience", claimExperience,
                  {office, policy, cert, year, {"@endorsement_no", Arg::Integer, 0}}, reads);
    catalogue.add("cl_cr_claims_no", claimNumbers, {office, policy, cert, year}, reads);
    catalogue.add("cl_cr_clm_experience", letterClaimExperience, {office, policy, cert}, reads);
}

}  // namespace koru::procedures
