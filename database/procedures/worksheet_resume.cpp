// The worksheet of a policy in work as the rating screen reads it back: every row of the work grid
// (or, in an enquiry, of the issued policy's copy) in the order the worksheet shows it, with the
// names its product and locations give it; the total sum insured; and what the Rate command asks
// after rating: the producers' commission amounts, the rows under their minimum premium and the
// rows beyond their base-rate limit.

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr qint32 kWipRequired = 20481;
constexpr qint32 kPolicyRequired = 20482;
constexpr qint32 kProductRequired = 20483;

// The list language whose names the element's local name gives; 1 reads the names as they are.
constexpr qint64 kListLanguageAsStored = 1;


Currency amount(const QVariant& v) { return engine::storedAmount(v).value_or(Currency()); }

// An amount as the worksheet reads it back: its short text, blank when there is none.
QString amountText(const QVariant& v) { return v.isNull() ? QString() : amount(v).toShortText(); }

// The tables one worksheet is read from: the work grid, or the issued copies.
struct Sheet {
    const char* grid;
    const char* locations;
};
constexpr Sheet kWorkSheet{"twrkgrid", "tlocatew"};
constexpr Sheet kIssuedSheet{"tpolprm", "tlocate"};

// One stored worksheet row.
struct StoredRow {
    qint64 loc = 0, sect = 0, risk = 0, cov = 0;  // object numbers
    qint64 sectCd = 0, riskCd = 0, covCd = 0;     // product element codes
    QString name, deductible;
    QVariant perOcc, agg, other, rate, userRate, premium, endorse, addl;
    bool deleted = false;
    bool rated = false;
    bool detailSaved = false;
    qint64 riskSort = 0, covSort = 0;
    qint64 version = 0;  // the worksheet's, on its policy row

    bool isPolicy() const { return loc == 0; }
    bool isCoverage() const { return loc != 0 && sectCd != 0 && riskCd != 0 && covCd != 0; }
    // Parents first, then their children by the product's sort order, as the worksheet adds them.
    auto displayKey() const {
        return std::make_tuple(loc, sect != 0, sectCd, sect, risk != 0, riskSort, riskCd, risk, cov != 0, covSort,
                               covCd, cov);
    }
};

// A product element in the version in force on the product date.
struct Element {
    QString name, localName, form, mandatory, rateModify;
    qint64 sort = 0;
    QVariant minPremium, baseRateLimit, baseRate;
};

using ElementKey = std::tuple<QString, qint64, qint64>;  // section code (two digits), risk, coverage

ElementKey elementKey(qint64 sect, qint64 risk, qint64 cov) {
    return {QString::number(sect).rightJustified(2, u'0'), risk, cov};
}

struct Product {
    QString refGroup, product, date;
    std::map<ElementKey, Element> elements;
};

// Every element of the product in the version in force on its date (blank: the latest).
void readElements(ProcContext& ctx, Product& p) {
    const QVariantList key{p.refGroup, p.product, dateOrLatest(p.date)};
    const auto take = [&](const QString& sql, int codes, auto&& fill) {
        const engine::StoreResult r = ctx.store().query(sql, key);
        for (const QVariantList& v : r.rows) {
            Element& e = p.elements[{trimmedText(v[0]), codes > 1 ? v[1].toLongLong() : 0, codes > 2 ? v[2].toLongLong() : 0}];
            e.name = trimmedText(v[codes]);
            e.localName = trimmedText(v[codes + 1]);
            e.form = trimmedText(v[codes + 2]);
            e.mandatory = trimmedText(v[codes + 3]).toUpper();
            fill(e, v, codes + 4);
        }
    };
    // Ordered by date: a later version takes the place of an earlier one.
    const QString where = QStringLiteral(" WHERE ref_group_cd = ? AND product_cd = ? AND effective_dt <= ? "
                                         "ORDER BY effective_dt");
    take(QStringLiteral("SELECT section_cd, section_nm, local_nm, form_cd, mandatory_form_fg FROM tprodsect") + where, 1,
         [](Element&, const QVariantList&, int) {});
    take(QStringLiteral("SELECT section_cd, risk_no, risk_nm, local_nm, form_cd, mandatory_form_fg, sort_order_no "
                        "FROM tprodrisk") +
             where,
         2, [](Element& e, const QVariantList& v, int i) { e.sort = v[i].toLongLong(); });
    take(QStringLiteral("SELECT section_cd, risk_no, coverage_no, coverage_nm, local_nm, form_cd, mandatory_form_fg, "
                        "sort_order_no, rate_modify_allowed, min_premium_amt, base_rate_limit_amt, base_rate_pct "
                        "FROM tprodcvrg") +
             where,
         3, [](Element& e, const QVariantList& v, int i) {
             e.sort = v[i].toLongLong();
             e.rateModify = trimmedText(v[i + 1]);
             e.minPremium = v[i + 2];
             e.baseRateLimit = v[i + 3];
             e.baseRate = v[i + 4];
         });
}

const Element* elementOf(const Product& p, qint64 sect, qint64 risk, qint64 cov) {
    const auto it = p.elements.find(elementKey(sect, risk, cov));
    return it == p.elements.end() ? nullptr : &it->second;
}

// The product a WIP is in work for: the key row's, else its general information's.
Product workProduct(ProcContext& ctx, const QString& wip, const QVariantList& iterations) {
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT p.ref_group_cd, k.product_cd, k.product_eff_dt, p.product_cd, p.product_eff_dt "
                       "FROM tpolkeyw k LEFT JOIN tpolicyw p ON p.policy_iss_off_cd = k.policy_iss_off_cd AND "
                       "p.wip_no = k.wip_no AND p.wip_iteration_no = k.wip_iteration_no "
                       "WHERE k.wip_no = ? AND k.wip_iteration_no IN (?, ?) ORDER BY k.policy_iss_off_cd"),
        QVariantList{wip} + iterations);
    Product p;
    if (r.rows.isEmpty()) return p;
    const QVariantList& v = r.rows.first();
    p.refGroup = trimmedText(v[0]);
    p.product = trimmedText(v[1]).isEmpty() ? trimmedText(v[3]) : trimmedText(v[1]);
    p.date = trimmedText(v[2]).isEmpty() ? trimmedText(v[4]) : trimmedText(v[2]);
    if (p.refGroup.isEmpty() && !p.product.isEmpty()) {
        // A WIP without its general information yet: the product's group, when only one has it.
        const engine::StoreResult groups =
            ctx.store().query(QStringLiteral("SELECT ref_group_cd FROM tproduct WHERE product_cd = ?"), {p.product});
        if (groups.rows.size() == 1) p.refGroup = trimmedText(groups.rows[0][0]);
    }
    return p;
}

// The rows of one worksheet in the order the worksheet shows them, the policy row first.
std::vector<StoredRow> readRows(ProcContext& ctx, const Sheet& sheet, const QString& wip,
                                const QVariantList& iterations, const Product& product) {
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, row_nm, per_occ_limit_amt, "
                       "agg_limit_amt, other_limit_amt, rate, user_rate, premium_amt, endorse_premium_amt, "
                       "addl_premium_amt, deductible_txt, deleted_fg, rated_fg, row_status_txt, row_version FROM %1 WHERE wip_no = ? AND "
                       "wip_iter_no IN (?, ?)")
            .arg(QLatin1String(sheet.grid)),
        QVariantList{wip} + iterations);
    std::vector<StoredRow> rows;
    rows.reserve(size_t(r.rows.size()));
    for (const QVariantList& v : r.rows) {
        StoredRow row;
        row.loc = v[0].toLongLong();
        row.sect = v[1].toLongLong();
        row.risk = v[2].toLongLong();
        row.cov = v[3].toLongLong();
        row.sectCd = v[4].toLongLong();
        row.riskCd = v[5].toLongLong();
        row.covCd = v[6].toLongLong();
        row.name = trimmedText(v[7]);
        row.perOcc = v[8];
        row.agg = v[9];
        row.other = v[10];
        row.rate = v[11];
        row.userRate = v[12];
        row.premium = v[13];
        row.endorse = v[14];
        row.addl = v[15];
        row.deductible = trimmedText(v[16]);
        row.deleted = trimmedText(v[17]).toUpper() == u"Y";
        row.rated = trimmedText(v[18]).toUpper() == u"Y";
        // The status text's tenth character: the detail screen was saved.
        row.detailSaved = v[19].toString().mid(9, 1).toUpper() == u"Y";
        row.version = v[20].toLongLong();
        if (row.riskCd != 0)
            if (const Element* e = elementOf(product, row.sectCd, row.riskCd, 0)) row.riskSort = e->sort;
        if (row.covCd != 0)
            if (const Element* e = elementOf(product, row.sectCd, row.riskCd, row.covCd)) row.covSort = e->sort;
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const StoredRow& a, const StoredRow& b) { return a.displayKey() < b.displayKey(); });
    return rows;
}

// The locations' names (the first address line, else the name) and the ones the transaction takes
// off the policy.
struct Locations {
    std::map<qint64, QString> names;
    std::map<qint64, bool> removed;
};

Locations readLocations(ProcContext& ctx, const Sheet& sheet, const QString& wip, const QVariantList& iterations) {
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT loc_no, addr_line_1, loc_nm, loc_status_cd FROM %1 WHERE wip_no = ? AND "
                       "wip_iter_no IN (?, ?) ORDER BY loc_no, loc_sub_no")
            .arg(QLatin1String(sheet.locations)),
        QVariantList{wip} + iterations);
    Locations out;
    for (const QVariantList& v : r.rows) {
        const qint64 loc = v[0].toLongLong();
        if (out.names.count(loc)) continue;  // the first sub-location names it
        out.names[loc] = trimmedText(v[1]).isEmpty() ? trimmedText(v[2]) : trimmedText(v[1]);
        out.removed[loc] = trimmedText(v[3]).toUpper() == u"E";
    }
    return out;
}

QString limitsText(const StoredRow& row) {
    if (amount(row.perOcc).isZero() && amount(row.agg).isZero() && amount(row.other).isZero()) return QString();
    return amount(row.perOcc).toShortText() + u'/' + amount(row.agg).toShortText() + u'/' +
           amount(row.other).toShortText();
}

// Emits the 28 columns of every row: 1-4 location, section, risk and coverage name, 5 limits,
// 6 rate, 7 deductible, 8 premium, 9 location, 10-12 element codes, 14 stored, 15 "E" deleted,
// 16 detail screen saved, 17 screen "Y" mandatory "N" optional, 18 rate modification,
// 19 user premium, 20-22 object numbers, 23 additional, 24 endorsement premium, 25 user rate,
// 28 "E" the location leaves the policy, 29 the worksheet's version (0 before its first save), which
// the worksheet's saves send back, 30 a coverage's base rate.
void emitWorksheet(ProcContext& ctx, const std::vector<StoredRow>& rows, const Product& product,
                   const Locations& locations, qint64 language) {
    engine::ResultSet rs;
    for (int i = 1; i <= 30; ++i) rs.columns.push_back({QStringLiteral("col%1").arg(i), ColumnType::Char});
    const auto num = [](qint64 n) { return QString::number(n); };
    qint64 version = 0;
    for (const StoredRow& row : rows)
        if (row.isPolicy() && row.sect == 0 && row.risk == 0 && row.cov == 0) version = row.version;
    for (const StoredRow& row : rows) {
        QStringList out(30);
        const Element* e = row.isPolicy() || row.sectCd == 0
                               ? nullptr
                               : elementOf(product, row.sectCd, row.riskCd, row.covCd);
        QString name = row.name;
        if (e) {
            const QString own = language != kListLanguageAsStored && !e->localName.isEmpty() ? e->localName : e->name;
            if (!own.isEmpty()) name = own;
        } else if (!row.isPolicy() && row.sectCd == 0 && name.isEmpty()) {
            const auto it = locations.names.find(row.loc);
            if (it != locations.names.end()) name = it->second;
        }
        const int nameColumn = row.isPolicy() ? -1 : row.sectCd == 0 ? 0 : row.riskCd == 0 ? 1 : row.covCd == 0 ? 2 : 3;
        if (nameColumn >= 0) out[nameColumn] = name;
        out[4] = limitsText(row);
        out[5] = amountText(row.rate);
        out[6] = row.deductible;
        out[7] = amountText(row.premium);
        out[8] = num(row.loc);
        out[9] = num(row.sectCd);
        out[10] = num(row.riskCd);
        out[11] = num(row.covCd);
        out[13] = QStringLiteral("Y");
        out[14] = row.deleted ? QStringLiteral("E") : QString();
        out[15] = row.detailSaved ? QStringLiteral("Y") : QStringLiteral("N");
        out[16] = e && !e->form.isEmpty() ? (e->mandatory == u"Y" ? QStringLiteral("Y") : QStringLiteral("N")) : QString();
        out[17] = e ? e->rateModify : QString();
        out[19] = num(row.sect);
        out[20] = num(row.risk);
        out[21] = num(row.cov);
        out[22] = amountText(row.addl);
        out[23] = amountText(row.endorse);
        out[24] = amountText(row.userRate);
        const auto removed = locations.removed.find(row.loc);
        out[27] = removed != locations.removed.end() && removed->second ? QStringLiteral("E") : QString();
        out[28] = num(version);
        if (e && row.isCoverage()) out[29] = amountText(e->baseRate);
        rs.rows.push_back(out);
    }
    ctx.emitResult(rs);
}

bool resumeWipGiven(ProcContext& ctx, int i) {
    return requireWipKey(ctx, i, kWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}

// (reference group, WIP, iteration, user, list language) -> the WIP's worksheet, 30 columns (see
// emitWorksheet), parents first in the order the worksheet shows them.
void resumeWorksheet(ProcContext& ctx) {
    if (!resumeWipGiven(ctx, 1)) return;
    const QString wip = ctx.trimmed(1);
    if (!mayOpenWip(ctx, wip, ctx.trimmed(2))) return;
    const QVariantList iterations = iterationSpellings(ctx.trimmed(2));
    Product product = workProduct(ctx, wip, iterations);
    if (product.refGroup.isEmpty()) product.refGroup = ctx.trimmed(0);
    readElements(ctx, product);
    emitWorksheet(ctx, readRows(ctx, kWorkSheet, wip, iterations, product), product,
                  readLocations(ctx, kWorkSheet, wip, iterations), ctx.integer(4).value_or(kListLanguageAsStored));
}

// (reference group, office, policy, certificate, renewal certificate, endorsement, list language)
// -> the worksheet of the issued transaction, as the resume gives a WIP's; nothing for a policy key
// no bind gave.
void enquiryWorksheet(ProcContext& ctx) {
    const QString office = ctx.trimmed(1), policy = ctx.trimmed(2);
    if (office.isEmpty() || policy.isEmpty())
        return refuseCall(ctx, kPolicyRequired, QStringLiteral("An issuing office and a policy number are required."));
    const engine::StoreResult key = ctx.store().query(
        QStringLiteral("SELECT k.wip_no, k.wip_iteration_no, p.ref_group_cd, p.product_cd, p.product_eff_dt "
                       "FROM tpolkey k LEFT JOIN tpolicy p ON p.wip_no = k.wip_no AND "
                       "p.wip_iteration_no = k.wip_iteration_no AND p.policy_iss_off_cd = k.policy_iss_off_cd "
                       "WHERE k.policy_iss_off_cd = ? AND k.policy_no = ? AND k.certificate_no = ? AND "
                       "k.renewal_cert_no = ? AND k.eff_dt_seq_no = ?"),
        {office, policy, ctx.integer(3).value_or(0), ctx.trimmed(4), ctx.integer(5).value_or(0)});
    Product product;
    std::vector<StoredRow> rows;
    Locations locations;
    if (!key.rows.isEmpty()) {
        const QVariantList& k = key.rows.first();
        const QString wip = trimmedText(k[0]);
        const QVariantList iterations = iterationSpellings(trimmedText(k[1]));
        product.refGroup = trimmedText(k[2]).isEmpty() ? ctx.trimmed(0) : trimmedText(k[2]);
        product.product = trimmedText(k[3]);
        product.date = trimmedText(k[4]);
        readElements(ctx, product);
        rows = readRows(ctx, kIssuedSheet, wip, iterations, product);
        locations = readLocations(ctx, kIssuedSheet, wip, iterations);
    }
    emitWorksheet(ctx, rows, product, locations, ctx.integer(6).value_or(kListLanguageAsStored));
}

// (WIP, iteration) -> one row: the sum of the first limits of the worksheet's live rows, each sum
// once: a row carrying the first limit of the row it takes its limits from (its parent; the
// policy row for a location and for a row directly under one) adds nothing; no row for a WIP
// without a worksheet.
void totalInsuredAmount(ProcContext& ctx) {
    if (!resumeWipGiven(ctx, 0)) return;
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, per_occ_limit_amt, deleted_fg FROM twrkgrid "
                       "WHERE wip_no = ? AND wip_iter_no IN (?, ?)"),
        QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("total_ins_amt"), ColumnType::Char}};
    if (!r.rows.isEmpty()) {
        using Key = std::tuple<qint64, qint64, qint64, qint64>;
        std::map<Key, Currency> limits;
        const auto keyOf = [](const QVariantList& v) {
            return Key{v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong(), v[3].toLongLong()};
        };
        for (const QVariantList& v : r.rows) limits[keyOf(v)] = amount(v[4]);
        // Summed here, exactly: an overflow is an error, never a wrapped total.
        Currency total;
        for (const QVariantList& v : r.rows) {
            if (trimmedText(v[5]).toUpper() == u"Y") continue;
            const auto [loc, sect, risk, cov] = keyOf(v);
            const Currency own = amount(v[4]);
            if (loc != 0) {
                const Key source = cov != 0 ? Key{loc, sect, risk, 0} : risk != 0 ? Key{loc, sect, 0, 0} : Key{0, 0, 0, 0};
                const auto found = limits.find(source);
                if (found != limits.end() && found->second == own) continue;
            }
            total += own;
        }
        rs.rows = {{total.toShortText()}};
    }
    ctx.emitResult(rs);
}

// (WIP, iteration, policy, office, endorsement, certificate, renewal certificate) -> the total sum
// insured the rating screen's header shows: the same total as cl_cr_get_total_ins_amt, read by
// the WIP; no row without a worksheet, nor for an issued policy looked at without one.
void totalLiabilityLimit(ProcContext& ctx) {
    if (!ctx.trimmed(0).isEmpty()) {
        totalInsuredAmount(ctx);
        return;
    }
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("total_ins_amt"), ColumnType::Char}};
    ctx.emitResult(rs);
}

// (WIP, iteration) -> one row: "Y"/"N" for a live row below the policy with a first limit, with an
// aggregate limit, with a deductible.
void liabLimitsExist(ProcContext& ctx) {
    if (!resumeWipGiven(ctx, 0)) return;
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT per_occ_limit_amt, agg_limit_amt, deductible_txt FROM twrkgrid WHERE wip_no = ? AND "
                       "wip_iter_no IN (?, ?) AND level_cd <> 'P' AND (deleted_fg IS NULL OR deleted_fg <> 'Y')"),
        QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
    bool limit = false, aggregate = false, deductible = false;
    for (const QVariantList& v : r.rows) {
        limit = limit || !amount(v[0]).isZero();
        aggregate = aggregate || !amount(v[1]).isZero();
        deductible = deductible || !trimmedText(v[2]).isEmpty();
    }
    const auto yn = [](bool b) { return b ? QStringLiteral("Y") : QStringLiteral("N"); };
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("limit_fg"), ColumnType::Char},
                  {QStringLiteral("agg_limit_fg"), ColumnType::Char},
                  {QStringLiteral("deductible_fg"), ColumnType::Char}};
    rs.rows = {{yn(limit), yn(aggregate), yn(deductible)}};
    ctx.emitResult(rs);
}

// The premium a worksheet level carries: the rated one, else the user's.
struct LevelPremium {
    QVariant premium;
    QVariant userPremium;
    Currency value() const {
        return !amount(premium).isZero() || userPremium.isNull() ? amount(premium) : amount(userPremium);
    }
};

Rounding roundingRule(const QString& code) {
    return code == u"E" ? Rounding::HalfToEven : code == u"U" ? Rounding::Up : code == u"D" ? Rounding::Down
                                                                                        : Rounding::HalfAwayFromZero;
}

// (WIP, iteration) -> one row, 1 done: every commission row of the WIP takes the premium of its
// worksheet level, and a commission in percent its amount of that premium, rounded by the
// product's rule for commission amounts; a commission kept as an amount keeps it.
void producerCommissionAmounts(ProcContext& ctx) {
    if (!resumeWipGiven(ctx, 0)) return;
    const QString wip = ctx.trimmed(0);
    const QVariantList iterations = iterationSpellings(ctx.trimmed(1));
    std::map<std::tuple<qint64, qint64, qint64, qint64>, LevelPremium> levels;
    const engine::StoreResult grid = ctx.store().query(
        QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, premium_amt, user_premium_amt FROM twrkgrid "
                       "WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND COALESCE(deleted_fg, ' ') <> 'Y'"),
        QVariantList{wip} + iterations);
    for (const QVariantList& v : grid.rows)
        levels[{v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong(), v[3].toLongLong()}] = {v[4], v[5]};

    const Product product = workProduct(ctx, wip, iterations);
    int decimals = 2;
    Rounding rule = Rounding::HalfAwayFromZero;
    const engine::StoreResult round = ctx.store().query(
        QStringLiteral("SELECT comm_round_dec_no, comm_round_cd FROM tproduct WHERE ref_group_cd = ? AND product_cd = ?"),
        {product.refGroup, product.product});
    if (!round.rows.isEmpty()) {
        if (!round.rows[0][0].isNull()) decimals = int(std::clamp<qint64>(round.rows[0][0].toLongLong(), 0, 4));
        rule = roundingRule(trimmedText(round.rows[0][1]).toUpper());
    }

    const engine::StoreResult comm = ctx.store().query(
        QStringLiteral("SELECT wip_iteration_no, producer_cd, location_no, section_no, risk_no, coverage_no, comm_pct, "
                       "comm_type_cd FROM tpolcommw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        QVariantList{wip} + iterations);
    // One statement for every row, bound one after the other; an amount kept as such stays.
    const QString update = QStringLiteral(
        "UPDATE tpolcommw SET premium_amt = ?, comm_amt = COALESCE(?, comm_amt) WHERE wip_no = ? AND "
        "wip_iteration_no = ? AND producer_cd = ? AND location_no = ? AND section_no = ? AND risk_no = ? AND "
        "coverage_no = ?");
    for (const QVariantList& v : comm.rows) {
        const auto level = levels.find({v[2].toLongLong(), v[3].toLongLong(), v[4].toLongLong(), v[5].toLongLong()});
        const Currency premium = level == levels.end() ? Currency() : level->second.value();
        const bool percent = trimmedText(v[7]).toUpper() != u"A";
        const QVariant commission =
            percent ? engine::boundAmount(PercentOf(premium, amount(v[6]), decimals, rule)) : QVariant();
        ctx.store().exec(update, {engine::boundAmount(premium), commission, wip, v[0], v[1], v[2], v[3], v[4], v[5]});
    }
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("result"), ColumnType::Int}};
    rs.rows = {{QStringLiteral("1")}};
    ctx.emitResult(rs);
}

// (WIP, iteration, transaction type, reference group, product, product date) -> one row per line
// of the worksheet below the policy row, in its order: column 1 "Y" for a rated coverage whose
// premium is under the minimum premium of its element, else "N".
void minimumPremiumCheck(ProcContext& ctx) {
    if (!resumeWipGiven(ctx, 0)) return;
    if (ctx.trimmed(3).isEmpty() || ctx.trimmed(4).isEmpty())
        return refuseCall(ctx, kProductRequired, QStringLiteral("A product and its reference group are required."));
    const QString wip = ctx.trimmed(0);
    const QVariantList iterations = iterationSpellings(ctx.trimmed(1));
    Product product{ctx.trimmed(3), ctx.trimmed(4), ctx.date(5), {}};
    readElements(ctx, product);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("below_min_fg"), ColumnType::Char}};
    for (const StoredRow& row : readRows(ctx, kWorkSheet, wip, iterations, product)) {
        if (row.isPolicy()) continue;
        const Element* e = row.isCoverage() ? elementOf(product, row.sectCd, row.riskCd, row.covCd) : nullptr;
        const bool below = e && !row.deleted && row.rated && !e->minPremium.isNull() &&
                           amount(row.premium) < amount(e->minPremium);
        rs.rows.push_back({below ? QStringLiteral("Y") : QStringLiteral("N")});
    }
    ctx.emitResult(rs);
}

// (WIP, iteration) -> location, section, risk and coverage object numbers of every live coverage
// whose first limit is above the base-rate limit of its element.
void baseRateLimits(ProcContext& ctx) {
    if (!resumeWipGiven(ctx, 0)) return;
    const QString wip = ctx.trimmed(0);
    const QVariantList iterations = iterationSpellings(ctx.trimmed(1));
    Product product = workProduct(ctx, wip, iterations);
    readElements(ctx, product);
    engine::ResultSet rs;
    for (const char* c : {"loc_no", "sect_no", "risk_no", "cov_no"})
        rs.columns.push_back({QString::fromLatin1(c), ColumnType::Int});
    for (const StoredRow& row : readRows(ctx, kWorkSheet, wip, iterations, product)) {
        const Element* e = row.isCoverage() ? elementOf(product, row.sectCd, row.riskCd, row.covCd) : nullptr;
        if (!e || row.deleted || amount(e->baseRateLimit).isZero() || !(amount(row.perOcc) > amount(e->baseRateLimit)))
            continue;
        rs.rows.push_back({QString::number(row.loc), QString::number(row.sect), QString::number(row.risk),
                           QString::number(row.cov)});
    }
    ctx.emitResult(rs);
}

}  // namespace

std::map<std::tuple<qint64, qint64, qint64, qint64>, QString> worksheetElementNames(ProcContext& ctx,
                                                                                  const QString& wip,
                                                                                  const QVariantList& iterations) {
    Product product = workProduct(ctx, wip, iterations);
    readElements(ctx, product);
    std::map<std::tuple<qint64, qint64, qint64, qint64>, QString> names;
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, row_nm FROM twrkgrid WHERE "
                       "wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no <> 0"),
        QVariantList{wip} + iterations);
    for (const QVariantList& v : r.rows) {
        const Element* e = elementOf(product, v[4].toLongLong(), v[5].toLongLong(), v[6].toLongLong());
        const QString name = e && !e->name.isEmpty() ? e->name : trimmedText(v[7]);
        if (!name.isEmpty())
            names[{v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong(), v[3].toLongLong()}] = name;
    }
    return names;
}

void registerWorksheetResumeProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    // The letters read the worksheet under their own names.
    for (const char* name : {"cl_chl_twrkgrid_resume_prs", "cl_cr_twrkgrid_resume_prs"})
        catalogue.add(name, resumeWorksheet,
                      {"@ref_group_cd", "@wip_no", "@wip_iter_no", {"@userid_cd", Arg::Text, ""},
                       {"@language_id", Arg::Integer, 1}},
                      reads);
    for (const char* name : {"CL_CHN_TPOLPRM_ENQUIRY_PRS", "cl_cr_tpolprm_enquiry_prs"})
        catalogue.add(name, enquiryWorksheet,
                      {"@ref_group_cd", "@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer},
                       "@renewal_cert_no", {"@endorsement_no", Arg::Integer}, {"@language_id", Arg::Integer, 1}},
                      reads);
    catalogue.add("cl_cr_get_total_ins_amt", totalInsuredAmount, {"@wip_no", "@wip_iter_no"}, reads);
    // The Rate command's total after rating: the same sum of the rated worksheet.
    catalogue.add("CL_CHN_TOTLIABAMT_UPD", totalInsuredAmount, {"@wip_no", "@wip_iter_no"}, reads);
    catalogue.add("CL_CHN_RET_TOTAL_LIABLIMIT", totalLiabilityLimit,
                  {"@wip_no", "@wip_iter_no", "@policy_no", "@policy_iss_off_cd", {"@endorsement_no", Arg::Integer},
                   {"@certificate_no", Arg::Integer}, "@renewal_cert_no"},
                  reads);
    catalogue.add("cl_cr_liab_limits_exist", liabLimitsExist, {"@wip_no", "@wip_iter_no"}, reads);
    catalogue.add("CL_CHN_PRDR_COMM_AMT", producerCommissionAmounts, {"@wip_no", "@wip_iter_no"});
    catalogue.add("cl_cr_min_prem_check", minimumPremiumCheck,
                  {"@wip_no", "@wip_iter_no", "@trans_type_cd", "@ref_group_cd", "@product_cd",
                   {"@product_eff_dt", Arg::Date, ""}},
                  reads);
    catalogue.add("cl_cr_twrkgrid_baserate_prs", baseRateLimits, {"@wip_no", "@wip_iter_no"}, reads);
}

}  // namespace koru::procedures
