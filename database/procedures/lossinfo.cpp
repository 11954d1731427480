// The loss information of an issued policy: its line of business, the currencies and rate its
// claim amounts are shown in, its claims, a claim's details and features and a claim's partial
// payments. Every amount is the claim's own times the rate the caller sends.

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "money/currency.h"

#include <map>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Decimal;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kRateNotAboveZero = 23220;

// The policy key from argument at on: office, policy, certificate, renewal.
QVariantList policyKey(ProcContext& ctx, int at) {
    return {ctx.trimmed(at), ctx.trimmed(at + 1), ctx.integer(at + 2).value_or(0), renewalCertArg(ctx, at + 3)};
}

const QString kClaimsOfPolicy = QStringLiteral(
    " FROM tclaim WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND renewal_cert_no = ?");

// The caller's rate, above 0; else refused.
bool rateOf(ProcContext& ctx, int i, ExchangeRate* rate) {
    const std::optional<Decimal> given = ctx.decimal(i);
    const std::optional<ExchangeRate> r = given ? ExchangeRate::fromWire(given->toPlain()) : std::nullopt;
    if (r && r->units() > 0) {
        *rate = *r;
        return true;
    }
    refuseCall(ctx, kRateNotAboveZero, QStringLiteral("The conversion rate must be a number above 0."));
    return false;
}


// The amount times the rate, to the cent.
QString times(Currency amount, ExchangeRate rate) {
    return moneyWireText(ConvertedAmount(amount, rate, ExchangeRate::one(), 2, Rounding::HalfAwayFromZero));
}
QString converted(const QVariant& stored, ExchangeRate rate) { return times(storedMoney(stored), rate); }

QString plain(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// One claim's features as stored, in feature order.
struct Claim {
    QString number;
    QVector<QVariantList> features;
    Currency paid, reserve, recovery;
};

// The claims of the policy (all, or the one named), in the order their first features occurred.
// Columns of each feature: see kFeatureColumns.
const QString kFeatureColumns = QStringLiteral(
    "SELECT claim_no, feature_no, claim_status_cd, occurred_dt, paid_amt, reserve_amt, claim_desc_txt, fault_cd, "
    "recovery_amt, driver_first_nm, driver_last_nm, item_no, veh_make_nm, veh_model_nm, veh_year_no, engine_no, "
    "chassis_no, license_no, ctpl_no, coverage_desc_txt, third_party_fg, tp_insured_fg, claimant_nm, benefit_cd");
enum FeatureColumn {
    kClaimNo, kFeatureNo, kStatus, kOccurred, kPaid, kReserve, kDesc, kFault, kRecovery, kDriverFirst, kDriverLast,
    kItem, kMake, kModel, kYear, kEngine, kChassis, kLicense, kCtpl, kCoverage, kThirdParty, kTpInsured, kClaimant,
    kBenefit
};

QVector<Claim> claimsOf(ProcContext& ctx, const QString& claimNo = QString()) {
    QVariantList params = policyKey(ctx, 0);
    QString where = kClaimsOfPolicy;
    if (!claimNo.isNull()) {
        where += QStringLiteral(" AND claim_no = ?");
        params << claimNo;
    }
    const engine::StoreResult r =
        ctx.store().query(kFeatureColumns + where + QStringLiteral(" ORDER BY occurred_dt, claim_no, feature_no"),
                          params);
    QVector<Claim> claims;
    std::map<QString, qsizetype> at;
    for (const QVariantList& row : r.rows) {
        const QString number = row[kClaimNo].toString().trimmed();
        auto found = at.find(number);
        if (found == at.end()) {
            found = at.emplace(number, claims.size()).first;
            claims.push_back({number, {}, {}, {}, {}});
        }
        Claim& c = claims[found->second];
        c.features.push_back(row);
        c.paid = c.paid + storedMoney(row[kPaid]);
        c.reserve = c.reserve + storedMoney(row[kReserve]);
        c.recovery = c.recovery + storedMoney(row[kRecovery]);
    }
    return claims;
}


// (reference group, product) -> the product's line of business for the loss information: 1 motor,
// 2 accident and health, 0 any other; no row for an unknown product.
void lineOfBusiness(ProcContext& ctx) {
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT line_of_business_cd FROM tproduct WHERE ref_group_cd = ? AND product_cd = ?"),
        {ctx.trimmed(0), ctx.trimmed(1)});
    if (r.rows.isEmpty()) {
        emitRows(ctx, {{"line_of_business", ColumnType::Int}}, {});
        return;
    }
    const QString line = r.rows.first().value(0).toString().trimmed().toUpper();
    const int lob = line == u"MOTOR" ? 1 : line == u"ACCIDENT" ? 2 : 0;
    emitOneRow(ctx, {{"line_of_business", ColumnType::Int}}, {QString::number(lob)});
}

// (office, policy, certificate, the renewal certificate plus one) -> the policy's inception, its
// currency and the currency its claims are kept in (the policy's when it has none), of its latest
// endorsement.
void currencyCodes(ProcContext& ctx) {
    const qint64 renewal = ctx.integer(3).value_or(1) - 1;
    ctx.selectResult(QStringLiteral("SELECT p.inception_dt, p.currency_cd, COALESCE((SELECT MIN(c.currency_cd) FROM "
                                    "tclaim c WHERE c.policy_iss_off_cd = p.policy_iss_off_cd AND c.policy_no = "
                                    "p.policy_no AND c.certificate_no = p.certificate_no AND c.renewal_cert_no = "
                                    "p.renewal_cert_no), p.currency_cd) FROM tpolicy p WHERE p.policy_iss_off_cd = ? "
                                    "AND p.policy_no = ? AND p.certificate_no = ? AND CAST(p.renewal_cert_no AS "
                                    "integer) = ? ORDER BY p.endorsement_no DESC LIMIT 1"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewal});
}

// The currency's rate to the base currency on the date (the latest without one); none without.
std::optional<ExchangeRate> baseRate(ProcContext& ctx, const QString& currency, const QString& date) {
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT base_rate FROM tcurrate WHERE currency_cd = ? AND effective_dt <= ? ORDER BY "
                       "effective_dt DESC LIMIT 1"),
        {currency, dateOrLatest(date)});
    if (r.rows.isEmpty()) return std::nullopt;
    return ExchangeRate::fromWire(r.rows.first().value(0).toString().trimmed());
}

// (reference group, from currency, to currency, date, the caller's rate so far) -> the rate an
// amount of the first currency is multiplied by to show in the second on the date; no row when
// either has no rate.
void currencyRate(ProcContext& ctx) {
    const QString from = ctx.trimmed(1), to = ctx.trimmed(2), date = ctx.date(3);
    const auto column = QVector<std::pair<const char*, ColumnType>>{{"conv_rate", ColumnType::Numeric}};
    if (from.isEmpty() || to.isEmpty()) {
        emitRows(ctx, column, {});
        return;
    }
    if (from.compare(to, Qt::CaseInsensitive) == 0) {
        emitOneRow(ctx, column, {QStringLiteral("1")});
        return;
    }
    const auto fromRate = baseRate(ctx, from, date), toRate = baseRate(ctx, to, date);
    if (!fromRate || !toRate || toRate->units() <= 0) {
        emitRows(ctx, column, {});
        return;
    }
    emitOneRow(ctx, column, {ExchangeRate::cross(*fromRate, *toRate).toShortText()});
}

// (office, policy, certificate, renewal, rate, line of business) -> one row per claim: its number,
// the policy's number of claims, the date it occurred, its status, its vehicle's licence (motor
// only) and the policy's loss incurred.
void policyClaims(ProcContext& ctx) {
    ExchangeRate rate;
    if (!rateOf(ctx, 4, &rate)) return;
    const bool motor = ctx.integer(5).value_or(0) == 1;
    const QVector<Claim> claims = claimsOf(ctx);
    Currency incurred;
    for (const Claim& c : claims) incurred = incurred + c.paid + c.reserve;
    QVector<QStringList> rows;
    for (const Claim& c : claims) {
        const QVariantList& first = c.features.first();
        rows.push_back({c.number, QString::number(claims.size()), dateWireText(first[kOccurred]),
                        plain(first[kStatus]), motor ? plain(first[kLicense]) : QString(), times(incurred, rate)});
    }
    emitRows(ctx,
             {{"claim_no", ColumnType::Char},
              {"claim_cnt", ColumnType::Int},
              {"occurred_dt", ColumnType::DateTime},
              {"claim_status_cd", ColumnType::Char},
              {"license_no", ColumnType::Char},
              {"loss_incurred_amt", ColumnType::Money}},
             rows);
}

// (office, policy, certificate, renewal, rate, claim, line of business) -> the claim: number,
// status, date, reserve, paid, incurred, description, fault, recovery, the driver's two names and
// the vehicle's item, make, model, year, engine, chassis, licence and sticker numbers.
void claimDetails(ProcContext& ctx) {
    ExchangeRate rate;
    if (!rateOf(ctx, 4, &rate)) return;
    QVector<QStringList> rows;
    for (const Claim& c : claimsOf(ctx, ctx.trimmed(5))) {
        const QVariantList& f = c.features.first();
        rows.push_back({c.number, plain(f[kStatus]), dateWireText(f[kOccurred]), times(c.reserve, rate),
                        times(c.paid, rate), times(c.paid + c.reserve, rate), plain(f[kDesc]), plain(f[kFault]),
                        times(c.recovery, rate), plain(f[kDriverFirst]), plain(f[kDriverLast]), plain(f[kItem]),
                        plain(f[kMake]), plain(f[kModel]), plain(f[kYear]), plain(f[kEngine]), plain(f[kChassis]),
                        plain(f[kLicense]), plain(f[kCtpl])});
    }
    emitRows(ctx,
             {{"claim_no", ColumnType::Char},       {"claim_status_cd", ColumnType::Char},
              {"occurred_dt", ColumnType::DateTime}, {"reserve_amt", ColumnType::Money},
              {"paid_amt", ColumnType::Money},       {"incurred_amt", ColumnType::Money},
              {"claim_desc_txt", ColumnType::Char},  {"fault_cd", ColumnType::Char},
              {"recovery_amt", ColumnType::Money},   {"driver_first_nm", ColumnType::Char},
              {"driver_last_nm", ColumnType::Char},  {"item_no", ColumnType::Char},
              {"veh_make_nm", ColumnType::Char},     {"veh_model_nm", ColumnType::Char},
              {"veh_year_no", ColumnType::Char},     {"engine_no", ColumnType::Char},
              {"chassis_no", ColumnType::Char},      {"license_no", ColumnType::Char},
              {"ctpl_no", ColumnType::Char}},
             rows);
}

// (office, policy, certificate, renewal, rate, claim, line of business) -> one row per feature:
// its number and cover, then for motor whether the third party is identified and insured; for
// accident and health the claimant, a mark per benefit (medical, indemnity, expense: 1 for the
// feature's own), the reserve of each and the paid of each.
void claimFeatures(ProcContext& ctx) {
    ExchangeRate rate;
    if (!rateOf(ctx, 4, &rate)) return;
    const bool health = ctx.integer(6).value_or(0) == 2;
    const QString zero = times(Currency(), rate);
    QVector<QStringList> rows;
    for (const Claim& c : claimsOf(ctx, ctx.trimmed(5)))
        for (const QVariantList& f : c.features) {
            QStringList row{f[kFeatureNo].toString(), plain(f[kCoverage])};
            if (!health) {
                row << plain(f[kThirdParty]) << plain(f[kTpInsured]);
                for (int i = 5; i <= 12; ++i) row << QString();
            } else {
                const QString benefit = plain(f[kBenefit]).trimmed().toUpper();
                row << plain(f[kClaimant]);
                const char* const kinds[] = {"M", "I", "E"};
                for (const char* k : kinds) row << (benefit == QLatin1String(k) ? QStringLiteral("1") : QStringLiteral("0"));
                for (const auto* amounts : {&f[kReserve], &f[kPaid]})
                    for (const char* k : kinds) row << (benefit == QLatin1String(k) ? converted(*amounts, rate) : zero);
            }
            rows.push_back(row);
        }
    QVector<std::pair<const char*, ColumnType>> columns{{"feature_no", ColumnType::Int},
                                                        {"coverage_desc_txt", ColumnType::Char},
                                                        {"party_txt", ColumnType::Char},
                                                        {"medical_or_insured", ColumnType::Char}};
    const char* const rest[] = {"indemnity", "expense", "medical_reserve", "indemnity_reserve", "expense_reserve",
                                "medical_paid", "indemnity_paid", "expense_paid"};
    for (const char* name : rest) columns.push_back({name, ColumnType::Char});
    emitRows(ctx, columns, rows);
}

// (office, policy, certificate, renewal, rate, claim) -> the claim's partial payments: date and
// amount, in the order they were paid.
void claimPayments(ProcContext& ctx) {
    ExchangeRate rate;
    if (!rateOf(ctx, 4, &rate)) return;
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT p.payment_dt, p.payment_amt FROM tclmpay p WHERE p.claim_no = ? AND EXISTS (SELECT 1 "
                       "FROM tclaim c WHERE c.claim_no = p.claim_no AND c.feature_no = p.feature_no AND "
                       "c.policy_iss_off_cd = ? AND c.policy_no = ? AND c.certificate_no = ? AND c.renewal_cert_no = "
                       "?) ORDER BY p.payment_dt, p.feature_no, p.payment_no"),
        QVariantList{ctx.trimmed(5)} + policyKey(ctx, 0));
    QVector<QStringList> rows;
    for (const QVariantList& row : r.rows) rows.push_back({dateWireText(row[0]), converted(row[1], rate)});
    emitRows(ctx, {{"payment_dt", ColumnType::DateTime}, {"payment_amt", ColumnType::Money}}, rows);
}

}  // namespace

void registerLossInformationProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param renewal{"@renewal_cert_no", Arg::Text, ""};
    const Param rate{"@conv_rate", Arg::Number, 1};
    const Param claim{"@claim_no", Arg::Text, ""};
    const Param line{"@line_of_business", Arg::Integer, 0};
    catalogue.add("cl_cr_lossinfo_getlob_prs", lineOfBusiness, {"@ref_group_cd", "@product_cd"}, reads);
    catalogue.add("cl_cr_get_currency_codes", currencyCodes,
                  {"@policy_iss_off_cd", "@policy_no", certificate, {"@renewal_cert_no", Arg::Integer, 1}}, reads);
    catalogue.add("cl_cr_select_currate", currencyRate,
                  {"@ref_group_cd", {"@from_currency_cd", Arg::Text, ""}, {"@to_currency_cd", Arg::Text, ""},
                   {"@rate_dt", Arg::Date, nullptr}, {"@conv_rate", Arg::Number, 0}},
                  reads);
    catalogue.add("cl_cr_lossinfo_policy_prs", policyClaims,
                  {"@policy_iss_off_cd", "@policy_no", certificate, renewal, rate, line}, reads);
    catalogue.add("cl_cr_lossinfo_claim_prs", claimDetails,
                  {"@policy_iss_off_cd", "@policy_no", certificate, renewal, rate, claim, line}, reads);
    catalogue.add("cl_cr_lossinfo_feature_prs", claimFeatures,
                  {"@policy_iss_off_cd", "@policy_no", certificate, renewal, rate, claim, line}, reads);
    catalogue.add("cl_cr_lossinfo_payment_prs", claimPayments,
                  {"@policy_iss_off_cd", "@policy_no", certificate, renewal, rate, claim}, reads);
}

}  // namespace koru::procedures
