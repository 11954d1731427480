#include "database/procedures/period_premium.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/procedures/procedures.h"

#include <QDate>

#include <algorithm>
#include <utility>
#include <vector>

namespace koru::procedures {

using engine::ProcContext;
using jobs::RowKey;

namespace {

const QString kLiveRows = QStringLiteral("wip_no = ? AND wip_iter_no IN (?, ?) AND deleted_fg IS NULL");

Currency amount(const QVariant& v) { return engine::storedAmount(v).value_or(Currency()); }

const Currency kWhole = Currency::fromWhole(100);

// The WIP's term and where in it the transaction takes effect, with the product's short-period scale.
struct Period {
    qint64 termDays = 1, daysLeft = 1;
    // The term's premium is a year's: the rating priced it as a year, or flat.
    bool yearly = true;
    std::vector<std::pair<qint64, Currency>> scale;  // days in force up to, percentage retained

    qint64 daysInForce() const { return termDays - daysLeft; }

    // The part of the days left, to the cent.
    Currency proRata(Currency of) const { return RatioOf(of, daysLeft, termDays, 2, Rounding::HalfAwayFromZero); }

    // What the short-period scale makes of the amount for that many days of cover; never more
    // than the amount itself.
    Currency shortPeriod(Currency of, qint64 days) const {
        auto row = std::find_if(scale.begin(), scale.end(), [days](const auto& r) { return r.first >= days; });
        const Currency pct = std::clamp(row == scale.end() ? scale.back().second : row->second, Currency(), kWhole);
        // A year's premium first where the term was priced for its days; one rounding at the end.
        const qint64 year = yearly ? 1 : 365, term = yearly ? 1 : termDays;
        const Currency part =
            RatioOf(of, pct.units() * year, qint64(100) * Currency::kScale * term, 2, Rounding::HalfAwayFromZero);
        return (of < Currency() ? std::max(part, of) : std::min(part, of));
    }
};

Period periodOf(const StoreQuery& query, const QString& wip, const QVariantList& iterations) {
    Period p;
    const auto r = query(
        QStringLiteral("SELECT w.inception_dt, w.expiry_dt, w.endors_eff_dt, t.rate_basis_fg, t.term_days_off, "
                       "w.ref_group_cd, w.product_cd FROM tpolicyw w LEFT JOIN tproduct t ON t.ref_group_cd = "
                       "w.ref_group_cd AND t.product_cd = w.product_cd WHERE w.wip_no = ? AND "
                       "w.wip_iteration_no IN (?, ?)"),
        QVariantList{wip} + iterations);
    if (r.rows.isEmpty()) return p;
    const QVariantList& v = r.rows.first();
    const QDate inception = jobs::dateOf(v[0]), expiry = jobs::dateOf(v[1]);
    if (inception.isValid() && expiry.isValid() && inception < expiry) {
        p.termDays = inception.daysTo(expiry);
        const QDate effective = jobs::dateOf(v[2]).isValid() ? jobs::dateOf(v[2]) : inception;
        p.daysLeft = std::clamp(effective.daysTo(expiry), qint64(0), p.termDays);
        const bool flat = v[3].toString().trimmed().toUpper() == u"N";
        p.yearly = flat || jobs::ratedTermDays(inception, expiry, v[4].toLongLong()) == 0;
    }
    for (const QVariantList& s :
         query(QStringLiteral("SELECT days_in_force_no, retained_pct FROM tprodshortrate WHERE ref_group_cd = ? "
                              "AND product_cd = ? ORDER BY days_in_force_no"),
               {v[5].toString().trimmed(), v[6].toString().trimmed()})
             .rows)
        p.scale.push_back({s[0].toLongLong(), amount(s[1])});
    return p;
}

Period periodOf(ProcContext& ctx, const QString& wip, const QVariantList& iterations) {
    return periodOf(storeOf(ctx).query, wip, iterations);
}

// The premiums of the rows of the policy's latest bound transaction of the WIP's term, by row.
// The latest bound transaction of the term the WIP's key names (none for a WIP of no policy yet).
BoundTransaction latestBoundOf(const StoreQuery& query, const QString& wip, const QVariantList& iterations) {
    const auto key = query(QStringLiteral("SELECT policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no FROM "
                                          "tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                           QVariantList{wip} + iterations);
    if (key.rows.isEmpty() || key.rows[0][1].toString().trimmed().isEmpty()) return {};
    const QVariantList& k = key.rows.first();
    return boundTransaction(query, PolicyKey{k[0].toString().trimmed(), k[1].toString().trimmed(), k[2].toLongLong(),
                                             k[3].toString().trimmed(), 0});
}

std::map<RowKey, Currency> premiumsInForce(ProcContext& ctx, const QString& wip, const QVariantList& iterations) {
    std::map<RowKey, Currency> premiums;
    const BoundTransaction bound = latestBoundOf(storeOf(ctx).query, wip, iterations);
    if (!bound.found || bound.wip == wip) return premiums;
    const auto r = ctx.store().query(
        QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, premium_amt FROM tpolprm WHERE ") + kLiveRows,
        QVariantList{bound.wip} + iterationSpellings(bound.iteration));
    for (const QVariantList& v : r.rows)
        premiums[{v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong(), v[3].toLongLong()}] = amount(v[4]);
    return premiums;
}

// A live worksheet row of the WIP.
struct Row {
    RowKey key;
    int depth = -1;
    Currency premium, endorse;
};

std::vector<Row> liveRows(const StoreQuery& query, const QString& wip, const QVariantList& iterations) {
    const auto r = query(
        QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, level_cd, premium_amt, endorse_premium_amt FROM "
                       "twrkgrid WHERE ") +
            kLiveRows + QStringLiteral(" ORDER BY loc_no, sect_no, risk_no, cov_no"),
        QVariantList{wip} + iterations);
    std::vector<Row> rows;
    for (const QVariantList& v : r.rows)
        rows.push_back({{v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong(), v[3].toLongLong()},
                        jobs::rowDepth(v[4].toString().trimmed().toUpper()), amount(v[5]), amount(v[6])});
    return rows;
}

std::vector<Row> liveRows(ProcContext& ctx, const QString& wip, const QVariantList& iterations) {
    return liveRows(storeOf(ctx).query, wip, iterations);
}

// Each coverage's amount as `of` gives it; every row above takes the sum of its live children, from
// the coverages up (a row of no known level gets none).
std::map<RowKey, Currency> summed(const std::vector<Row>& rows, const std::function<Currency(const Row&)>& of) {
    std::map<RowKey, Currency> out;
    std::map<RowKey, int> depthOf;
    for (const Row& r : rows) {
        if (r.depth < 0) continue;
        depthOf[r.key] = r.depth;
        out[r.key] = r.depth == 4 ? of(r) : Currency();
    }
    for (int depth = 4; depth >= 1; --depth)
        for (const Row& r : rows) {
            if (r.depth != depth) continue;
            const RowKey parent = jobs::parentRowKey(r.key, depth);
            const auto found = depthOf.find(parent);
            if (found != depthOf.end() && found->second == depth - 1) out[parent] += out[r.key];
        }
    return out;
}

}  // namespace

std::optional<QString> storedPremiumMethod(const StoreQuery& query, const QString& wip, const QVariantList& iterations) {
    const auto r = query(QStringLiteral("SELECT prem_calc_cd FROM twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?) "
                                        "AND prem_calc_cd IS NOT NULL ORDER BY loc_no, sect_no, risk_no, cov_no"),
                         QVariantList{wip} + iterations);
    if (r.rows.isEmpty()) return std::nullopt;
    const QString code = r.rows[0][0].toString();
    return code.trimmed().isEmpty() ? QStringLiteral(" ") : code.trimmed();
}

bool isAgreedPremium(const std::optional<QString>& method) { return method && method->trimmed().isEmpty(); }

void writeEndorsementPremiums(ProcContext& ctx, const QString& wip, const QVariantList& iterations) {
    const std::vector<Row> rows = liveRows(ctx, wip, iterations);
    const std::optional<QString> method = storedPremiumMethod(storeOf(ctx).query, wip, iterations);
    if (isAgreedPremium(method)) {
        // The coverages keep what was typed; the rows above add it up.
        std::map<RowKey, Currency> sums = summed(rows, [](const Row& r) { return r.endorse; });
        for (const Row& r : rows)
            if (r.depth == 4) sums.erase(r.key);
        writeEndorsePremiums(storeOf(ctx).exec, wip, iterations, sums);
        return;
    }
    const Period period = periodOf(ctx, wip, iterations);
    const bool shortRate = method == QStringLiteral("0") && !period.scale.empty();
    const std::map<RowKey, Currency> inForce = premiumsInForce(ctx, wip, iterations);
    const auto charged = [&](const Row& r) {
        const auto found = inForce.find(r.key);
        const Currency change = r.premium - (found == inForce.end() ? Currency() : found->second);
        if (!shortRate) return period.proRata(change);
        // A raise is bought for the days left at their short-period rate; a cut comes back as a
        // short-rate cancellation of that part: all but the short-period rate of the days in force.
        if (change >= Currency()) return period.shortPeriod(change, period.daysLeft);
        return change - period.shortPeriod(change, period.daysInForce());
    };
    writeEndorsePremiums(storeOf(ctx).exec, wip, iterations, summed(rows, charged));
}

std::map<RowKey, Currency> cancellationPremiums(ProcContext& ctx, const QString& wip, const QVariantList& iterations) {
    const std::vector<Row> rows = liveRows(ctx, wip, iterations);
    const Period period = periodOf(ctx, wip, iterations);
    const auto type = ctx.store().query(
        QStringLiteral("SELECT cancel_type_cd FROM tcancrsnw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        QVariantList{wip} + iterations);
    const QString cancelType = type.rows.isEmpty() ? QString() : type.rows[0][0].toString().trimmed();
    const std::map<RowKey, Currency> inForce = premiumsInForce(ctx, wip, iterations);
    const auto returned = [&](const Row& r) {
        const auto found = inForce.find(r.key);
        const Currency premium = found == inForce.end() ? Currency() : found->second;
        if (cancelType == u"013") return Currency() - premium;
        if (cancelType == u"012" && !period.scale.empty())
            return period.shortPeriod(premium, period.daysInForce()) - premium;
        return Currency() - period.proRata(premium);
    };
    return summed(rows, returned);
}

std::map<RowKey, Currency> reinstatementPremiums(const StoreQuery& query, const QString& wip,
                                                 const QVariantList& iterations,
                                                 const BoundTransaction& cancellation) {
    const std::vector<Row> rows = liveRows(query, wip, iterations);
    const Period period = periodOf(query, wip, iterations);
    const QVariantList cancelled = QVariantList{cancellation.wip} + iterationSpellings(cancellation.iteration);
    const auto dates = [&query](const QString& table, const QVariantList& key) {
        return jobs::dateOf(query(QStringLiteral("SELECT endors_eff_dt FROM %1 WHERE wip_no = ? AND wip_iteration_no "
                                                 "IN (?, ?)")
                                      .arg(table),
                                  key)
                                .rows.value(0)
                                .value(0));
    };
    const QDate reinstated = dates(QStringLiteral("tpolicyw"), QVariantList{wip} + iterations);
    const QDate cancelledAt = dates(QStringLiteral("tpolicy"), cancelled);
    // Cover goes on from the cancellation's date: what it returned is charged back.
    if (!reinstated.isValid() || !cancelledAt.isValid() || reinstated <= cancelledAt) {
        std::map<RowKey, Currency> returned;
        for (const QVariantList& v :
             query(QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, endorse_premium_amt FROM tpolprm WHERE ") +
                       kLiveRows,
                   cancelled)
                 .rows)
            returned[{v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong(), v[3].toLongLong()}] = amount(v[4]);
        return summed(rows, [&returned](const Row& r) {
            const auto found = returned.find(r.key);
            return found == returned.end() ? Currency() : Currency() - found->second;
        });
    }
    // After a gap, the premium of the days from the reinstatement to the expiry.
    return summed(rows, [&period](const Row& r) { return period.proRata(r.premium); });
}

void writeEndorsePremiums(const std::function<qint64(const QString&, const QVariantList&)>& exec, const QString& wip,
                          const QVariantList& iterations, const std::map<RowKey, Currency>& premiums) {
    const QString update = QStringLiteral(
        "UPDATE twrkgrid SET endorse_premium_amt = ? WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND "
        "sect_no = ? AND risk_no = ? AND cov_no = ? AND deleted_fg IS NULL");
    for (const auto& [key, premium] : premiums) {
        const auto [l, s, r, c] = key;
        exec(update, QVariantList{engine::boundAmount(premium), wip} + iterations + QVariantList{l, s, r, c});
    }
}

void writeReinstatementPremiums(ProcContext& ctx, const QString& wip, const QVariantList& iterations) {
    const StoreAccess store = storeOf(ctx);
    const BoundTransaction cancellation = latestBoundOf(store.query, wip, iterations);
    // Only a cancelled policy is reinstated (the bind refuses any other): nothing to work out.
    if (!cancellation.found || cancellation.recordType != u"X") return;
    writeEndorsePremiums(store.exec, wip, iterations, reinstatementPremiums(store.query, wip, iterations, cancellation));
}

}  // namespace koru::procedures
