/*
 * Prices the worksheet of a WIP and writes rates, premiums and an underwriting status back to the
 * store. rateWip checks the call, reads the key row, the worksheet rows, the product's elements
 * and the adjustment factors into memory, then prices the live coverages with coveragePremium.
 * Their sums climb from coverage to policy row by way of rowDepth and parentRowKey, and the
 * policy's minimum is laid on top. Only then are the rows updated, so a refusal for bad input or
 * product data comes before the first write. The status follows from what the coverages showed and
 * from the stored referrals.
 */
#include "database/jobs/rating.h"

#include "database/engine/decimal.h"
#include "database/engine/wire.h"
#include "database/jobs/job.h"
#include "database/procedures/period_premium.h"
#include "database/procedures/procedures.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace koru::jobs {

namespace {

using engine::Arg;
using engine::storedAmount;

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// An amount column: NULL reads 0; a value no amount can hold is a failure, never a wrong rate.
Currency amountOf(const QVariant& v, const char* what) {
    if (v.isNull()) return Currency();
    const std::optional<Currency> a = storedAmount(v);
    if (!a) throw engine::StoreError(engine::StoreError::Kind::Overflow, what, QStringLiteral("money"));
    return *a;
}

// The amount of each deductible entry of that kind: "A-5000/P-10/" or a bare "5000", which is of
// the element's own kind. A value that is not a number (a text deductible) counts nothing.
Currency deductibleOf(const QString& text, QChar kind) {
    // "A-5000/P-10/" gives 5000 for kind A and 10 for kind P; "5000/A-250" gives 5250 for kind A,
    // as entries of one kind add up. The prefix is judged by its first letter in upper case, so
    // kind must be given in upper case too. Zero and negative values are left out.
    Currency sum;
    for (const QString& part : text.split(u'/', Qt::SkipEmptyParts)) {
        const QString entry = part.trimmed();
        const qsizetype dash = entry.indexOf(u'-');
        const QChar own = dash < 0 ? kind : entry.at(0).toUpper();
        // An entry that starts with the dash, such as "-500", has the dash itself as its kind and
        // is skipped.
        if (own != kind || entry.isEmpty()) continue;
        const std::optional<engine::Decimal> d = engine::Decimal::parse(dash < 0 ? entry : entry.mid(dash + 1));
        const std::optional<Currency> value = d ? d->toCurrency() : std::nullopt;
        if (value && *value > Currency()) sum += *value;
    }
    return sum;
}

using Key = RowKey;

QString keyText(const Key& key) {
    return QStringLiteral("%1/%2/%3/%4")
        .arg(std::get<0>(key))
        .arg(std::get<1>(key))
        .arg(std::get<2>(key))
        .arg(std::get<3>(key));
}

// One worksheet row, with what was read and what the rating works out side by side. The results
// start at zero, so a parent's sum is built afresh in each run and not on top of the premium an
// earlier run stored.
struct WorkRow {
    Key key;  // the object numbers: which instance in the work tables
    // The product element the row stands for (section, risk and coverage codes).
    qint64 sectCd = 0, riskCd = 0, covCd = 0;
    // Kept in the row's own spelling because the final UPDATE matches wip_iter_no exactly, while
    // the reading accepts two spellings.
    QString iteration;  // as stored
    QString level;
    QString name;
    bool live = true;
    Currency limit, aggregate, typedRate, typedPremium, storedEndorse;
    QString deductible;
    // What the rating writes.
    Currency rate, baseRate, premium, endorse;
    bool typed = false;      // the premium is the one the user typed
    bool atMinimum = false;  // the premium was raised to its minimum

    int depth() const { return rowDepth(level); }
    Key parentKey() const { return parentRowKey(key, depth()); }
    QString where() const { return keyText(key); }
    QString described() const { return name.isEmpty() ? where() : QStringLiteral("%1 (%2)").arg(name, where()); }
};

// A coverage element in the version the rating takes.
struct Element {
    // No value means the stored base rate was NULL, which refuses the rating; a stored 0 is taken
    // as a rate.
    std::optional<Currency> baseRate;
    Currency baseRateLimit;  // 0: none
    bool declined = false;
    bool rateMayChange = false;
    bool takesPremium = false;  // a premium the user typed stands
    QChar deductibleType;
    Currency minPremium;  // 0: none
};

using ElementKey = std::tuple<QString, qint64, qint64>;  // section code (two digits), risk, coverage

// The WIP's key row under the office, with its product.
struct Wip {
    QString number, iteration, office;
    QString storedIteration;  // the key row's spelling
    QString transType, refGroup, product, productDate;
    QVariant inception, expiry;
};

// The LEFT JOIN still finds a key row that has no tpolicyw row, but then refGroup stays empty and
// rateWip refuses the WIP for want of a product.
bool readWip(JobContext& job, Wip* wip, qint64 iteration) {
    const engine::StoreResult r = job.query(
        QStringLiteral(
            "SELECT k.wip_iteration_no, k.trans_type_cd, k.product_cd, k.product_eff_dt, p.ref_group_cd, "
            "p.product_cd, p.product_eff_dt, p.inception_dt, p.expiry_dt FROM tpolkeyw k LEFT JOIN tpolicyw p ON "
            "p.policy_iss_off_cd = k.policy_iss_off_cd AND p.wip_no = k.wip_no AND "
            "p.wip_iteration_no = k.wip_iteration_no "
            "WHERE k.policy_iss_off_cd = ? AND k.wip_no = ? AND k.wip_iteration_no IN (?, ?)"),
        QVariantList{wip->office, wip->number} + procedures::iterationSpellings(QString::number(iteration)));
    if (r.rows.isEmpty()) return false;
    const QVariantList& k = r.rows.first();
    wip->storedIteration = text(k[0]);
    wip->transType = text(k[1]);
    // The key row keeps the product chosen on the general information; the record has it too.
    wip->product = text(k[2]).isEmpty() ? text(k[5]) : text(k[2]);
    wip->productDate = text(k[3]).isEmpty() ? text(k[6]) : text(k[3]);
    wip->refGroup = text(k[4]);
    wip->inception = k[7];
    wip->expiry = k[8];
    return true;
}

// Deleted rows are read as well and only marked as not live. Their amounts are converted like the
// others, so a value no amount can hold stops the rating even on a deleted row.
std::vector<WorkRow> readRows(JobContext& job, const Wip& wip, qint64 iteration) {
    const engine::StoreResult r = job.query(
        QStringLiteral(
            "SELECT loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, rate, "
            "deleted_fg, wip_iter_no, sect_cd, risk_cd, cov_cd, agg_limit_amt, user_premium_amt, deductible_txt, "
            "endorse_premium_amt, user_rate "
            "FROM twrkgrid WHERE wip_no = ? AND "
            "wip_iter_no IN (?, ?) ORDER BY loc_no, sect_no, risk_no, cov_no"),
        QVariantList{wip.number} + procedures::iterationSpellings(QString::number(iteration)));
    std::vector<WorkRow> rows;
    rows.reserve(size_t(r.rows.size()));
    for (const QVariantList& v : r.rows) {
        WorkRow row;
        row.key = {v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong(), v[3].toLongLong()};
        row.level = text(v[4]).toUpper();
        row.name = text(v[5]);
        row.limit = amountOf(v[6], "per_occ_limit_amt");
        row.live = text(v[8]).toUpper() != u"Y";
        row.iteration = text(v[9]);
        row.sectCd = v[10].toLongLong();
        row.riskCd = v[11].toLongLong();
        row.covCd = v[12].toLongLong();
        row.aggregate = amountOf(v[13], "agg_limit_amt");
        row.typedPremium = amountOf(v[14], "user_premium_amt");
        row.deductible = text(v[15]);
        row.storedEndorse = amountOf(v[16], "endorse_premium_amt");
        row.typedRate = amountOf(v[17], "user_rate");
        rows.push_back(std::move(row));
    }
    return rows;
}

// The section code in the key is the text the product holds, which is why rateWip pads the row's
// number to two digits before the lookup: section 7 is sought as "07".
std::map<ElementKey, Element> readElements(JobContext& job, const Wip& wip) {
    const engine::StoreResult r = job.query(
        QStringLiteral(
            "SELECT section_cd, risk_no, coverage_no, rate_modify_allowed, base_rate_pct, "
            "base_rate_limit_amt, declined_fg, deduct_type_cd, min_premium_amt FROM tprodcvrg WHERE ref_group_cd = ? "
            "AND product_cd = ? AND effective_dt <= ? ORDER BY effective_dt"),
        {wip.refGroup, wip.product, procedures::dateOrLatest(wip.productDate)});
    std::map<ElementKey, Element> elements;
    for (const QVariantList& v : r.rows) {
        Element e;
        if (!v[4].isNull()) e.baseRate = amountOf(v[4], "base_rate_pct");
        e.baseRateLimit = amountOf(v[5], "base_rate_limit_amt");
        e.declined = text(v[6]).toUpper() == u"Y";
        const QString may = text(v[3]).toUpper();
        // Blank: the rate or the premium may be typed, not both (the worksheet opens one or the other).
        e.rateMayChange = may.isEmpty() || may == u"A" || may.contains(u'R');
        e.takesPremium = may.isEmpty() || may == u"A" || may.contains(u'P');
        const QString type = text(v[7]).toUpper();
        // Without a type the letter stays null, and coveragePremium then takes no deductible off,
        // whatever the row's text says.
        if (!type.isEmpty()) e.deductibleType = type.at(0);
        e.minPremium = amountOf(v[8], "min_premium_amt");
        // Ordered by date: a later version of the element takes the place of an earlier one.
        elements[{text(v[0]), v[1].toLongLong(), v[2].toLongLong()}] = e;
    }
    return elements;
}

// The live adjustment factors with a value, by the row they are kept on; the package discount and
// surcharge are percentages kept beside them, no factor to multiply by.
struct Factor {
    QString code;
    std::optional<qint64> millionths;  // nullopt: no number a factor can be
};
std::map<Key, std::vector<Factor>> readFactors(JobContext& job, const Wip& wip, qint64 iteration) {
    const engine::StoreResult r = job.query(
        QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, factor_cd, factor_val FROM tadjfactw WHERE wip_no = ? "
                       "AND wip_iter_no IN (?, ?) AND factor_val IS NOT NULL AND (deleted_fg IS NULL OR "
                       "deleted_fg <> 'Y') AND (factor_type_cd IS NULL OR factor_type_cd NOT IN ('D', 'S')) "
                       "ORDER BY loc_no, sect_no, risk_no, cov_no, factor_cd"),
        QVariantList{wip.number} + procedures::iterationSpellings(QString::number(iteration)));
    std::map<Key, std::vector<Factor>> factors;
    for (const QVariantList& v : r.rows) {
        Factor f{text(v[4]), std::nullopt};
        if (const std::optional<engine::Decimal> d = engine::Decimal::fromStored(v[5])) {
            bool ok = false;
            // The factor travels as a whole number of millionths: 1.25 becomes "1.250000" and then
            // 1250000. One that cannot be converted is kept without a value, so that rateWip can
            // name it in a refusal if a coverage it prices would use it.
            const qint64 m = d->toFixed(6).remove(u'.').toLongLong(&ok);
            if (ok) f.millionths = m;
        }
        factors[{v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong(), v[3].toLongLong()}].push_back(f);
    }
    return factors;
}

}  // namespace

// A text date is read from its first ten characters, so a time behind it does no harm. NULL or an
// unreadable value gives an invalid date, which rateWip takes as no known term.
QDate dateOf(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    return QDate::fromString(v.toString().trimmed().left(10), Qt::ISODate);
}

namespace {

// What the product says of the premium: flat or by the period, and the days a derived one-year
// term is short of a year.
struct ProductTerms {
    bool flat = false;
    qint64 termDaysOff = 0;
    Currency minPremium;  // the policy's; 0: none
};
ProductTerms readProductTerms(JobContext& job, const Wip& wip) {
    const engine::StoreResult r =
        job.query(QStringLiteral("SELECT rate_basis_fg, term_days_off, min_premium_amt FROM tproduct WHERE "
                                 "ref_group_cd = ? AND product_cd = ?"),
                  {wip.refGroup, wip.product});
    ProductTerms t;
    // A product without a row here is priced by the period, with no days off and no minimum.
    if (r.rows.isEmpty()) return t;
    t.flat = text(r.rows[0][0]).toUpper() == u"N";
    t.termDaysOff = r.rows[0][1].toLongLong();
    t.minPremium = amountOf(r.rows[0][2], "min_premium_amt");
    return t;
}

// A referral whose approval is NULL or blank counts as unapproved; a WIP without referral rows has
// none open.
bool hasUnapprovedReferral(JobContext& job, const Wip& wip, qint64 iteration) {
    const engine::StoreResult r =
        job.query(QStringLiteral("SELECT approved_fg FROM ttrigref WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND "
                                 "policy_iss_off_cd = ?"),
                  QVariantList{wip.number} + procedures::iterationSpellings(QString::number(iteration)) + QVariantList{wip.office});
    for (const QVariantList& v : r.rows)
        if (text(v[0]).toUpper() != u"Y") return true;
    return false;
}

// The INSERT runs only when the UPDATE found no row, so rating a WIP again replaces its status
// instead of adding a second one.
void writeStatus(JobContext& job, const Wip& wip, qint64 iteration, const QString& status) {
    const QString now = engine::isoText(QDateTime::currentDateTime());
    if (job.exec(QStringLiteral("UPDATE tpolstatw SET pol_status_cd = ?, status_dt = ?, userid_cd = ? "
                                "WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                 QVariantList{status, now, job.loginName(), wip.number} + procedures::iterationSpellings(QString::number(iteration))) > 0)
        return;
    job.exec(QStringLiteral("INSERT INTO tpolstatw (wip_no, wip_iteration_no, trans_type_cd, pol_status_cd, "
                            "status_dt, userid_cd) VALUES (?, ?, ?, ?, ?, ?)"),
             {wip.number, wip.storedIteration, wip.transType.isEmpty() ? QVariant() : QVariant(wip.transType), status,
              now, job.loginName()});
}

// A refusal has to end the job: the lines after it use the values just tested, such as the element
// found for a coverage. Any new check belongs before the first UPDATE, with the others.
qint32 rateWip(JobContext& job) {
    const engine::ProcContext& call = job.call();
    job.setTracing(call.trimmed(4).toUpper() == u"Y");
    const QString letter = call.trimmed(3).toUpper();
    if (letter.size() != 1 || !isRatingLetter(letter[0]))
        job.refuse(kRatingBadLetter, kRatingRefused,
                   QStringLiteral("'%1' is not a transaction letter of a rating (N, E, R, X, I, Q or O).").arg(letter));

    Wip wip;
    wip.number = call.trimmed(0);
    wip.office = call.trimmed(2);
    // A missing iteration becomes -1, which keeps the WIP from being read and ends in the same
    // refusal as a worksheet without live rows.
    const qint64 iteration = call.integer(1).value_or(-1);
    const QString which =
        QStringLiteral("WIP %1 iteration %2 of office %3").arg(wip.number).arg(iteration).arg(wip.office);
    std::vector<WorkRow> rows;
    if (!wip.number.isEmpty() && iteration >= 0 && readWip(job, &wip, iteration)) rows = readRows(job, wip, iteration);
    const bool anyLive = std::any_of(rows.begin(), rows.end(), [](const WorkRow& r) { return r.live; });
    if (!anyLive) job.refuse(kRatingNoRows, kRatingRefused, which + QStringLiteral(" has no worksheet rows to rate."));
    if (wip.refGroup.isEmpty() || wip.product.isEmpty())
        job.refuse(kRatingNoProductData, kRatingRefused, which + QStringLiteral(" has no product to rate it by."));

    // The term: its days when it is not one year.
    const ProductTerms product = readProductTerms(job, wip);
    // 0 stands for a full year. It also stays when either date is missing, and the year's premium
    // is then charged.
    qint64 termDays = 0;
    const QDate inception = dateOf(wip.inception), expiry = dateOf(wip.expiry);
    if (inception.isValid() && expiry.isValid()) {
        if (expiry <= inception)
            job.refuse(kRatingNoProductData, kRatingRefused,
                       which + QStringLiteral(" expires on or before its inception: no term to rate."));
        termDays = ratedTermDays(inception, expiry, product.termDaysOff);
    }
    // An endorsement at an agreed premium charges what the user typed: the rating leaves it.
    const bool agreedEndorsement =
        letter == u"E" &&
        procedures::isAgreedPremium(procedures::storedPremiumMethod(
            job.asQuery(), wip.number,
            procedures::iterationSpellings(QString::number(iteration))));
    const std::map<Key, std::vector<Factor>> factors = readFactors(job, wip, iteration);

    // Coverages by their elements.
    const std::map<ElementKey, Element> elements = readElements(job, wip);
    bool declined = false, referred = false;
    for (WorkRow& row : rows) {
        if (!row.live || row.depth() != 4) continue;
        // The element by the row's codes: a second location's rows have numbers of their own.
        const auto found = elements.find({QString::number(row.sectCd).rightJustified(2, u'0'), row.riskCd, row.covCd});
        // Tested before the typed premium is looked at: a coverage without an element or base rate
        // refuses the whole rating, even where the user typed its premium.
        if (found == elements.end() || !found->second.baseRate)
            job.refuse(kRatingNoProductData, kRatingRefused,
                       QStringLiteral("Coverage %1 of %2 has %3 in product %4.")
                           .arg(row.described(), which,
                                found == elements.end() ? QStringLiteral("no element") : QStringLiteral("no base rate"),
                                wip.product));
        const Element& e = found->second;
        row.baseRate = *e.baseRate;
        // A typed rate of 0 counts as none typed, so the base rate stands. The rate is written to
        // the row even when the premium below is the typed one.
        row.rate = e.rateMayChange && !row.typedRate.isZero() ? row.typedRate : *e.baseRate;
        // Where both a rate and a premium were typed and the element allows both, the premium
        // wins, and neither factors, deductible nor term change it.
        row.typed = e.takesPremium && !row.typedPremium.isZero();
        if (row.typed) {
            row.premium = row.typedPremium;
        } else {
            CoverageTerms terms;
            terms.firstLimit = row.limit;
            terms.aggregateLimit = row.aggregate;
            terms.rate = row.rate;
            terms.deductible = row.deductible;
            terms.deductibleType = e.deductibleType;
            terms.termDays = termDays;
            terms.flat = product.flat;
            // The row's own factors, then those of each row above it.
            auto [l, s, r, c] = row.key;
            // For row 1/2/3/4 the keys are 1/2/3/4, 1/2/3/0, 1/2/0/0, 1/0/0/0 and 0/0/0/0. The
            // order can change the last cent, since coveragePremium rounds after each factor.
            for (const Key& k : {Key{l, s, r, c}, Key{l, s, r, 0}, Key{l, s, 0, 0}, Key{l, 0, 0, 0}, Key{0, 0, 0, 0}}) {
                const auto found = factors.find(k);
                if (found == factors.end()) continue;
                for (const Factor& f : found->second) {
                    // A factor without a usable number is refused like one of 0 or less; leaving
                    // it out would quietly change the price.
                    if (!f.millionths || *f.millionths <= 0)
                        job.refuse(kRatingNoProductData, kRatingRefused,
                                   QStringLiteral("Adjustment factor %1 of %2 is not above 0: it would rate %3 at "
                                                  "nothing.")
                                       .arg(f.code, keyText(k), row.described()));
                    terms.factorMillionths.push_back(*f.millionths);
                }
            }
            row.premium = coveragePremium(terms);
            // The element's minimum is charged for a cover that prices to anything at all; a typed
            // premium stands as agreed (the minimum-premium check marks it).
            if (e.minPremium > Currency() && row.premium > Currency() && row.premium < e.minPremium) {
                // With a minimum of 50, a cover priced at 32.10 is charged 50, while one priced at
                // 0 stays at 0.
                row.premium = e.minPremium;
                row.atMinimum = true;
            }
        }
        // An agreed endorsement keeps its stored amount here, while the row's own premium is still
        // rated and written.
        row.endorse = agreedEndorsement ? row.storedEndorse : row.premium;
        declined = declined || e.declined;
        // A limit equal to the element's does not refer. The row's full occurrence limit is
        // compared, before the aggregate limit or a deductible lowers it.
        referred = referred || (!e.baseRateLimit.isZero() && row.limit > e.baseRateLimit);
    }

    // Parents take the sums of their live children, from the coverages up.
    std::map<Key, size_t> byKey;
    // emplace keeps the first row of a repeated key. A later one still adds to its parent but is
    // given no sums of its own children.
    for (size_t i = 0; i < rows.size(); ++i) byKey.emplace(rows[i].key, i);
    // Deepest level first, so that a row's sum is complete before it is added to the row above. A
    // deleted parent may collect sums but passes none on, so live rows beneath it do not reach the
    // policy row.
    for (int depth = 4; depth >= 1; --depth)
        for (const WorkRow& row : rows) {
            if (!row.live || row.depth() != depth) continue;
            const auto parent = byKey.find(row.parentKey());
            // A sum moves up exactly one level. If the row under the parent's key is missing or of
            // another level, the amount goes no further.
            if (parent == byKey.end() || rows[parent->second].depth() != depth - 1) continue;
            WorkRow& p = rows[parent->second];
            p.premium += row.premium;
            p.endorse += row.endorse;
        }
    // The policy is charged at least the product's minimum premium on a new term; an endorsement's
    // or a cancellation's premium is worked out from the term's, which had it.
    if (product.minPremium > Currency() && (letter == u"N" || letter == u"R" || letter == u"Q"))
        for (WorkRow& row : rows)
            if (row.live && row.depth() == 0 && row.premium > Currency() && row.premium < product.minPremium) {
                // With a sum of 80 and a minimum of 100, the policy row's endorsement amount grows
                // by 20 and its premium becomes 100. The 20 is not spread over the locations, so
                // they may add up to less than the policy.
                row.endorse += product.minPremium - row.premium;
                row.premium = product.minPremium;
                row.atMinimum = true;
            }

    const QString where = QStringLiteral(
        " WHERE wip_no = ? AND wip_iter_no = ? AND loc_no = ? AND sect_no = ? AND risk_no = ? AND cov_no = ?");
    const QString coverage =
        QStringLiteral("UPDATE twrkgrid SET rate = ?, base_rate_pct = ?, premium_amt = ?, endorse_premium_amt = ?, "
                       "rated_fg = 'Y'") +
        where;
    const QString parent =
        QStringLiteral("UPDATE twrkgrid SET premium_amt = ?, endorse_premium_amt = ?, rated_fg = 'Y'") + where;
    for (const WorkRow& row : rows) {
        // Deleted rows and rows of an unknown level keep the values they had in the store.
        if (!row.live || row.depth() < 0) continue;
        const auto [l, s, r, c] = row.key;
        // These values follow the placeholders of the shared WHERE text and are bound after the
        // SET values; a change to one needs the same change to the other.
        const QVariantList key{wip.number, row.iteration, l, s, r, c};
        const bool isCoverage = row.depth() == 4;
        if (isCoverage)
            job.exec(coverage, QVariantList{engine::boundAmount(row.rate), engine::boundAmount(row.baseRate),
                                            engine::boundAmount(row.premium), engine::boundAmount(row.endorse)} +
                                   key);
        else job.exec(parent, QVariantList{engine::boundAmount(row.premium), engine::boundAmount(row.endorse)} + key);
        // Leaves before the texts are built, so a run without tracing does not pay for them.
        if (!job.tracing()) continue;
        const QString how = row.typed       ? QStringLiteral(" as typed")
                            : row.atMinimum ? QStringLiteral(", the minimum")
                                            : QString();
        job.trace(isCoverage ? QStringLiteral("Rated %1: rate %2 (base %3), premium %4%5")
                                   .arg(row.described(), row.rate.toShortText(), row.baseRate.toShortText(),
                                        row.premium.toText(2), how)
                             : QStringLiteral("Rated %1: premium %2%3")
                                   .arg(row.described(), row.premium.toText(2), how));
    }

    // A declined element outweighs a referral. The stored referrals are read only when no coverage
    // declined or referred by itself.
    const QString status = declined                                                 ? QStringLiteral("DECLINE")
                           : referred || hasUnapprovedReferral(job, wip, iteration) ? QStringLiteral("REFER")
                                                                                    : QStringLiteral("ACCEPT");
    writeStatus(job, wip, iteration, status);
    job.trace(QStringLiteral("Underwriting status of %1: %2").arg(which, status));
    return kRated;
}

}  // namespace

// Limit 100000 with aggregate 80000 rates 80000. An amount deductible of 5000 leaves 75000, a rate
// of 0.5 percent gives 375.00, a factor of 1.1 gives 412.50, and a term of 181 days gives 204.55.
// A percentage deductible of 10 would instead take 8000 off the 80000. An aggregate limit of 0
// counts as none.
Currency coveragePremium(const CoverageTerms& terms) {
    Currency limit = terms.firstLimit;
    if (terms.aggregateLimit > Currency() && terms.aggregateLimit < limit) limit = terms.aggregateLimit;
    if (terms.deductibleType == u'A') limit -= deductibleOf(terms.deductible, u'A');
    else if (terms.deductibleType == u'P')
        limit -= PercentOf(limit, deductibleOf(terms.deductible, u'P'), 2, Rounding::HalfAwayFromZero);
    // A deductible larger than the limit leaves nothing to rate; without this the premium would
    // turn negative.
    if (limit < Currency()) limit = Currency();
    Currency premium = PercentOf(limit, terms.rate, 2, Rounding::HalfAwayFromZero);
    for (const qint64 factor : terms.factorMillionths) premium = RatioOf(premium, factor, 1000000, 2, Rounding::HalfAwayFromZero);
    // The divisor is 365 in leap years too. A term longer than a year costs more than the annual
    // premium: 730 days double it.
    if (terms.termDays > 0 && !terms.flat) premium = RatioOf(premium, terms.termDays, 365, 2, Rounding::HalfAwayFromZero);
    return premium;
}

// Knows upper case only; rateWip raises the letter's case before it asks.
bool isRatingLetter(QChar letter) { return QStringLiteral("NERXIQO").contains(letter); }

// From 1 January to the next 1 January gives 0, a full year; with one day off, so does 1 January
// to 31 December. 1 January to 1 July of a common year gives 181 days. For an inception on 29
// February, addYears lands on 28 February.
qint64 ratedTermDays(const QDate& inception, const QDate& expiry, qint64 termDaysOff) {
    const QDate year = inception.addYears(1);
    return expiry == year || expiry == year.addDays(-termDaysOff) ? 0 : inception.daysTo(expiry);
}

// Gives 0 for "P" up to 4 for "C", and -1 for anything else. The length test matters because
// indexOf finds an empty text at 0 and "LS" at 1, which would make a policy row of a blank level
// and a location of a wrong one.
int rowDepth(const QString& level) {
    return QStringLiteral("PLSRC").indexOf(level.size() == 1 ? level : QStringLiteral("?"));
}

// A row above the coverages has zeros in the places it does not use, so clearing the last used
// number gives the parent: 1/2/3/4 at depth 4 becomes 1/2/3/0. A policy row would get its own key
// back, which is why the summing in rateWip stops at depth 1.
RowKey parentRowKey(const RowKey& key, int depth) {
    const auto [l, s, r, c] = key;
    switch (depth) {
        case 4: return {l, s, r, 0};
        case 3: return {l, s, 0, 0};
        case 2: return {l, 0, 0, 0};
        default: return {0, 0, 0, 0};
    }
}

// rateWip reads its arguments by position, so this order must match the indexes there: WIP 0,
// iteration 1, office 2, letter 3, trace 4. Only the trace flag has a default, which leaves
// tracing off.
void registerRatingJob(engine::Catalogue& catalogue) {
    addJob(catalogue, QString::fromLatin1(kRatingJob), rateWip,
           {"@wip_no",
            {"@wip_iteration_no", Arg::SmallInt},
            "@policy_iss_off_cd",
            "@trans_letter",
            {"@trace_fg", Arg::Text, "N"}});
}

}  // namespace koru::jobs
