// The rating adjustments of a policy: the adjustment factors of a worksheet element with the
// policy's package discount and surcharge, and the inflation guard percentages of every element.
// The screens name an element by its product codes (section, risk, coverage); the work rows keep
// the worksheet's object numbers, found by code in the WIP's worksheet, with the codes beside them.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kWipRequired = 22880;
constexpr qint32 kNoSuchElement = 22881;
constexpr qint32 kFactorNotOffered = 22882;
constexpr qint32 kFactorOutOfRange = 22883;
constexpr qint32 kBadLevel = 22884;
constexpr qint32 kPercentTooHigh = 22885;
constexpr qint32 kElementNumbered = 22886;

using Numbers = std::tuple<qint64, qint64, qint64, qint64>;  // location, section, risk, coverage

const QString kDiscount = QStringLiteral("D");
const QString kSurcharge = QStringLiteral("S");
// The policy's discount and surcharge are kept on section code 1 of a location.
constexpr qint64 kPolicyFactorSection = 1;
const Currency kMostFactor = Currency::fromWhole(10);


// The last moment of the product date, which versions effective that day are in force on.
QString versionDate(const QString& date) {
    return date.size() == 10 ? date + QStringLiteral("T23:59:59.999") : dateOrLatest(date);
}
qint64 whole(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

bool wipGiven(ProcContext& ctx, int i) {
    return requireWipKey(ctx, i, kWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}


bool isLevel(const QString& level) { return level.size() == 1 && QStringLiteral("PLSRC").contains(level); }

// The issued policy's key (office, policy, certificate, renewal, endorsement) as the copies hold it.
const QString kIssuedWhere = QStringLiteral(
    "policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND endorsement_no = ?");

// --- Adjustment factors --------------------------------------------------------------------------

// Where the rows of an element are read: the work copy of a WIP or the issued copy of a policy.
struct Source {
    QString grid, factors, where;  // tables and the condition on either (alias-free)
    QVariantList key;
};

// The object numbers of the element of location loc with these codes, or none when the worksheet
// has no such row. All codes 0 is the location row (the policy row for location 0).
std::optional<Numbers> elementOf(ProcContext& ctx, const Source& src, qint64 loc, qint64 sect, qint64 risk,
                                 qint64 cov) {
    const QString level = cov != 0    ? QStringLiteral("C")
                          : risk != 0 ? QStringLiteral("R")
                          : sect != 0 ? QStringLiteral("S")
                          : loc != 0  ? QStringLiteral("L")
                                      : QStringLiteral("P");
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no FROM %1 WHERE %2 AND loc_no = ? AND sect_cd = ? AND "
                       "risk_cd = ? AND cov_cd = ? AND level_cd = ? ORDER BY sect_no, risk_no, cov_no")
            .arg(src.grid, src.where),
        src.key + QVariantList{loc, sect, risk, cov, level});
    if (r.rows.isEmpty()) return std::nullopt;
    const QVariantList& v = r.rows[0];
    return Numbers{whole(v[0]), whole(v[1]), whole(v[2]), whole(v[3])};
}

// The factors the product offers on the element codes, in their version on the date: code ->
// description, type, default.
struct Offered {
    QString description, type;
    QVariant defaultValue;
};
std::map<QString, Offered> offeredFactors(ProcContext& ctx, const QString& group, const QString& product,
                                          const QString& date, qint64 sect, qint64 risk, qint64 cov) {
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral(
            "SELECT e.factor_cd, e.factor_desc, e.factor_type_cd, e.default_val FROM tprodadjfact e WHERE "
            "e.ref_group_cd = ? AND e.product_cd = ? AND e.sect_cd = ? AND e.risk_cd = ? AND e.cov_cd = ? AND "
            "e.effective_dt = (SELECT MAX(v.effective_dt) FROM tprodadjfact v WHERE v.ref_group_cd = "
            "e.ref_group_cd AND v.product_cd = e.product_cd AND v.sect_cd = e.sect_cd AND v.risk_cd = "
            "e.risk_cd AND v.cov_cd = e.cov_cd AND v.factor_cd = e.factor_cd AND v.effective_dt <= ?)"),
        {group, product, sect, risk, cov, versionDate(date)});
    std::map<QString, Offered> offered;
    for (const QVariantList& v : r.rows) offered[trimmedText(v[0])] = {trimmedText(v[1]), trimmedText(v[2]).toUpper(), v[3]};
    return offered;
}

// The value stored for a factor of an element, or none.
QVariant storedFactor(ProcContext& ctx, const Source& src, const Numbers& n, const QString& code) {
    const auto& [loc, sect, risk, cov] = n;
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral(
            "SELECT factor_val FROM %1 WHERE %2 AND loc_no = ? AND sect_no = ? AND risk_no = ? AND cov_no = ? "
            "AND factor_cd = ? AND (deleted_fg IS NULL OR deleted_fg <> 'Y')")
            .arg(src.factors, src.where),
        src.key + QVariantList{loc, sect, risk, cov, code});
    return r.rows.isEmpty() ? QVariant() : r.rows[0][0];
}

// The factor rows of the element whose arguments begin at first (product, reference group, "P",
// date, location, section, risk and coverage codes): its rating factors, then the policy's
// discount and surcharge of its location: description, type, code, value (stored, else the
// product's default).
void listFactors(ProcContext& ctx, const Source& src, int first) {
    const QString product = ctx.trimmed(first), group = ctx.trimmed(first + 1), date = ctx.date(first + 3);
    const qint64 loc = ctx.integer(first + 4).value_or(0), sect = ctx.integer(first + 5).value_or(0),
                 risk = ctx.integer(first + 6).value_or(0), cov = ctx.integer(first + 7).value_or(0);
    QVector<QStringList> rows;
    const auto add = [&](const std::optional<Numbers>& element, const QString& code, const Offered& f) {
        const QVariant stored = element ? storedFactor(ctx, src, *element, code) : QVariant();
        const QVariant value = stored.isNull() ? f.defaultValue : stored;
        rows.append({f.description, f.type, code, storedMoney(value).toText(4)});
    };
    const std::optional<Numbers> element = elementOf(ctx, src, loc, sect, risk, cov);
    for (const auto& [code, f] : offeredFactors(ctx, group, product, date, sect, risk, cov))
        if (f.type != kDiscount && f.type != kSurcharge) add(element, code, f);
    const std::optional<Numbers> policyPlace = elementOf(ctx, src, loc, kPolicyFactorSection, 0, 0);
    for (const auto& [code, f] : offeredFactors(ctx, group, product, date, kPolicyFactorSection, 0, 0))
        if (f.type == kDiscount || f.type == kSurcharge) add(policyPlace, code, f);
    emitRows(ctx,
             {{"factor_desc", ColumnType::Char},
              {"factor_type_cd", ColumnType::Char},
              {"factor_cd", ColumnType::Char},
              {"factor_val", ColumnType::Numeric}},
             rows);
}

Source workFactors(ProcContext& ctx) {
    return {QStringLiteral("twrkgrid"), QStringLiteral("tadjfactw"),
            QStringLiteral("wip_no = ? AND wip_iter_no IN (?, ?)"), wipAndIterations(ctx, 0)};
}

// (WIP, iteration, product, reference group, "P", product date, location, section, risk and
// coverage codes) -> the element's factor rows (listFactors).
void factorsOfWip(ProcContext& ctx) {
    if (!wipGiven(ctx, 0)) return;
    listFactors(ctx, workFactors(ctx), 2);
}

// (policy, certificate, renewal, endorsement, office, then as factorsOfWip from the product on)
// -> the issued transaction's factor rows.
void factorsIssued(ProcContext& ctx) {
    const Source src{QStringLiteral("tpolprm"),
                     QStringLiteral("tadjfact"),
                     kIssuedWhere,
                     {ctx.trimmed(4), ctx.trimmed(0), ctx.integer(1).value_or(0), renewalCertArg(ctx, 2),
                      ctx.integer(3).value_or(0)}};
    if (!requireOwnIssuedPolicy(ctx, ctx.trimmed(0), ctx.integer(1).value_or(0))) return;
    listFactors(ctx, src, 5);
}

// (WIP, iteration, product, reference group, product date, location, section, risk and coverage
// codes, factor, type, value, attachment level, transaction, user, source system): the factor of
// the element stored in place of the one kept. A factor the product does not offer there, a
// rating factor outside 0 to 10, a percentage outside 0 to 100 and an element the worksheet does
// not have are refused.
void storeFactor(ProcContext& ctx) {
    if (!wipGiven(ctx, 0)) return;
    const QString product = ctx.trimmed(2), group = ctx.trimmed(3), date = ctx.date(4);
    const qint64 loc = ctx.integer(5).value_or(0), sect = ctx.integer(6).value_or(0), risk = ctx.integer(7).value_or(0),
                 cov = ctx.integer(8).value_or(0);
    const QString code = ctx.trimmed(9), type = ctx.trimmed(10).toUpper(), level = ctx.trimmed(12).toUpper();
    const Currency value = ctx.amount(11).value_or(Currency());
    if (!isLevel(level))
        return refuseCall(ctx, kBadLevel, QStringLiteral("'%1' is no attachment level (P, L, S, R or C).").arg(level));
    const std::map<QString, Offered> offered = offeredFactors(ctx, group, product, date, sect, risk, cov);
    const auto f = offered.find(code);
    if (f == offered.end() || f->second.type != type)
        return refuseCall(ctx, kFactorNotOffered,
                          QStringLiteral("Product %1 offers no factor %2 of type %3 there.").arg(product, code, type));
    const bool percent = type == kDiscount || type == kSurcharge;
    if (value < Currency() || value > (percent ? kHundredPercent : kMostFactor))
        return refuseCall(ctx, kFactorOutOfRange,
                          QStringLiteral("Factor %1 must be from 0 to %2, not %3.")
                              .arg(code, percent ? QStringLiteral("100") : QStringLiteral("10"), value.toShortText()));
    const Source src = workFactors(ctx);
    const std::optional<Numbers> element = elementOf(ctx, src, loc, sect, risk, cov);
    if (!element)
        return refuseCall(
            ctx, kNoSuchElement,
            QStringLiteral("The worksheet has no element %1/%2/%3/%4.").arg(loc).arg(sect).arg(risk).arg(cov));
    const auto& [l, s, r, c] = *element;
    const QVariantList key = QVariantList{ctx.trimmed(0), ctx.trimmed(1), l, s, r, c, code};
    ctx.store().exec(
        QStringLiteral("DELETE FROM tadjfactw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND "
                       "sect_no = ? AND risk_no = ? AND cov_no = ? AND factor_cd = ?"),
        wipAndIterations(ctx, 0) + QVariantList{l, s, r, c, code});
    ctx.store().exec(
        QStringLiteral(
            "INSERT INTO tadjfactw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, factor_cd, "
            "factor_val, product_cd, ref_group_cd, product_eff_dt, sect_cd, risk_cd, cov_cd, factor_type_cd, "
            "attach_level_cd, trans_type_cd, userid_cd, src_sys_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?)"),
        key + QVariantList{engine::boundAmount(value), product, group, date.isEmpty() ? QVariant() : QVariant(date),
                           sect, risk, cov, type, level, textOrNull(ctx, 13), textOrNull(ctx, 14),
                           textOrNull(ctx, 15)});
    ctx.setReturnStatus(0);
}

// --- Inflation guard -----------------------------------------------------------------------------

struct Element {
    Numbers numbers;
    qint64 sectCd = 0, riskCd = 0, covCd = 0;
    QString level, name;
    bool deleted = false;
};

// The listing of the elements of a worksheet (rows of grid under where) with the percentages of
// infg under the same key; the entry flag from the product's elements on the date.
void listInflation(ProcContext& ctx, const QString& grid, const QString& infg, const QString& where,
                   const QVariantList& key, const QString& group, const QString& product, const QString& date) {
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral(
            "SELECT loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm, deleted_fg "
            "FROM %1 WHERE %2 ORDER BY loc_no, sect_no, risk_no, cov_no")
            .arg(grid, where),
        key);
    std::vector<Element> elements;
    std::map<Numbers, QString> names;
    for (const QVariantList& v : r.rows) {
        Element e{{whole(v[0]), whole(v[1]), whole(v[2]), whole(v[3])},
                  whole(v[4]),
                  whole(v[5]),
                  whole(v[6]),
                  trimmedText(v[7]).toUpper(),
                  trimmedText(v[8]),
                  trimmedText(v[9]) == u"Y"};
        names[e.numbers] = e.name;
        elements.push_back(e);
    }
    struct Stored {
        QVariant liab, rate, prem, seq, level;
    };
    std::map<Numbers, Stored> stored;
    const engine::StoreResult s = ctx.store().query(
        QStringLiteral(
            "SELECT loc_no, sect_no, risk_no, cov_no, liab_pct, rate_pct, prem_pct, seq_no, level_cd FROM %1 "
            "WHERE %2")
            .arg(infg, where),
        key);
    for (const QVariantList& v : s.rows)
        stored[{whole(v[0]), whole(v[1]), whole(v[2]), whole(v[3])}] = {v[4], v[5], v[6], v[7], v[8]};
    const engine::StoreResult p = ctx.store().query(
        QStringLiteral("SELECT sect_cd, risk_cd, cov_cd FROM tprodinfg WHERE ref_group_cd = ? AND product_cd = ? AND "
                       "effective_dt <= ?"),
        {group, product, versionDate(date)});
    std::set<std::tuple<qint64, qint64, qint64>> entered;
    for (const QVariantList& v : p.rows) entered.insert({whole(v[0]), whole(v[1]), whole(v[2])});

    const auto percent = [](const QVariant& v) { return v.isNull() ? QStringLiteral("0") : storedMoney(v).toText(4); };
    const auto name = [&](qint64 loc, qint64 sect, qint64 risk, qint64 cov) {
        const auto it = names.find({loc, sect, risk, cov});
        return it == names.end() ? QString() : it->second;
    };
    QVector<QStringList> rows;
    for (const Element& e : elements) {
        const auto& [loc, sect, risk, cov] = e.numbers;
        const char level = e.level.isEmpty() ? 'P' : char(e.level.front().unicode());
        const auto codeText = [](bool shown, qint64 code) { return shown ? QString::number(code) : QString(); };
        const bool flagged =
            level != 'L' && entered.count({level == 'P' ? 0 : e.sectCd, level == 'R' || level == 'C' ? e.riskCd : 0,
                                           level == 'C' ? e.covCd : 0}) > 0;
        const auto st = stored.find(e.numbers);
        const Stored none;
        const Stored& kept = st == stored.end() ? none : st->second;
        rows.append({loc > 0 ? name(loc, 0, 0, 0) : QString(), sect > 0 ? name(loc, sect, 0, 0) : QString(),
                     risk > 0 ? name(loc, sect, risk, 0) : QString(), cov > 0 ? e.name : QString(), percent(kept.liab),
                     percent(kept.rate), percent(kept.prem), QString::number(loc),
                     codeText(level == 'S' || level == 'R' || level == 'C', e.sectCd),
                     codeText(level == 'R' || level == 'C', e.riskCd), codeText(level == 'C', e.covCd),
                     kept.seq.isNull() ? QString() : QString::number(whole(kept.seq)), trimmedText(kept.level),
                     QString::number(sect), QString::number(risk), QString::number(cov),
                     flagged ? QStringLiteral("Y") : QString(), e.deleted ? QStringLiteral("E") : QString()});
    }
    emitRows(ctx,
             {{"address", ColumnType::Char},
              {"section_desc", ColumnType::Char},
              {"risk_desc", ColumnType::Char},
              {"coverage_desc", ColumnType::Char},
              {"liab_pct", ColumnType::Numeric},
              {"rate_pct", ColumnType::Numeric},
              {"prem_pct", ColumnType::Numeric},
              {"loc_no", ColumnType::Int},
              {"element_cd1", ColumnType::Char},
              {"element_cd2", ColumnType::Char},
              {"element_cd3", ColumnType::Char},
              {"seq_no", ColumnType::Char},
              {"level_cd", ColumnType::Char},
              {"sect_no", ColumnType::Int},
              {"risk_no", ColumnType::Int},
              {"cov_no", ColumnType::Int},
              {"entry_fg", ColumnType::Char},
              {"status_cd", ColumnType::Char}},
             rows);
}

// (reference group, WIP, iteration, product, product date) -> the inflation guard listing of the
// WIP's worksheet elements in worksheet order.
void inflationOfWip(ProcContext& ctx) {
    if (!wipGiven(ctx, 1)) return;
    listInflation(ctx, QStringLiteral("twrkgrid"), QStringLiteral("tpolinfgw"),
                  QStringLiteral("wip_no = ? AND wip_iter_no IN (?, ?)"), wipAndIterations(ctx, 1), ctx.trimmed(0),
                  ctx.trimmed(3), ctx.date(4));
}

// (office, policy, certificate, renewal, endorsement, reference group, product, product date) ->
// the issued transaction's listing.
void inflationIssued(ProcContext& ctx) {
    if (!requireOwnIssuedPolicy(ctx, ctx.trimmed(1), ctx.integer(2).value_or(0))) return;
    listInflation(ctx, QStringLiteral("tpolprm"), QStringLiteral("tpolinfg"), kIssuedWhere,
                  {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                   ctx.integer(4).value_or(0)},
                  ctx.trimmed(5), ctx.trimmed(6), ctx.date(7));
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement, sequence, level, location,
// section, risk, coverage, liability, rate and premium percentages, transaction, source system,
// user): the element's percentages stored under its sequence number in place of those kept. A
// level that is no level, an element the worksheet does not have, one numbered already under
// another sequence and a percentage of 100 or more are refused.
void storeInflation(ProcContext& ctx) {
    if (!wipGiven(ctx, 0)) return;
    const qint64 seq = ctx.integer(7).value_or(0);
    const QString level = ctx.trimmed(8).toUpper();
    const qint64 loc = ctx.integer(9).value_or(0), sect = ctx.integer(10).value_or(0),
                 risk = ctx.integer(11).value_or(0), cov = ctx.integer(12).value_or(0);
    if (!isLevel(level))
        return refuseCall(ctx, kBadLevel, QStringLiteral("'%1' is no element level (P, L, S, R or C).").arg(level));
    for (int i = 13; i <= 15; ++i)
        if (ctx.amount(i).value_or(Currency()) >= kHundredPercent)
            return refuseCall(ctx, kPercentTooHigh, QStringLiteral("An inflation guard percentage must be below 100."));
    const QVariantList key = wipAndIterations(ctx, 0);
    const QVariantList numbers{loc, sect, risk, cov};
    if (ctx.store()
            .query(
                QStringLiteral("SELECT 1 FROM twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND "
                               "sect_no = ? AND risk_no = ? AND cov_no = ?"),
                key + numbers)
            .rows.isEmpty())
        return refuseCall(
            ctx, kNoSuchElement,
            QStringLiteral("The worksheet has no element %1/%2/%3/%4.").arg(loc).arg(sect).arg(risk).arg(cov));
    if (!ctx.store()
             .query(
                 QStringLiteral("SELECT 1 FROM tpolinfgw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND "
                                "sect_no = ? AND risk_no = ? AND cov_no = ? AND seq_no <> ?"),
                 key + numbers + QVariantList{seq})
             .rows.isEmpty())
        return refuseCall(
            ctx, kElementNumbered,
            QStringLiteral("Element %1/%2/%3/%4 is numbered already.").arg(loc).arg(sect).arg(risk).arg(cov));
    ctx.store().exec(QStringLiteral("DELETE FROM tpolinfgw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND seq_no = ?"),
                     key + QVariantList{seq});
    ctx.store().exec(
        QStringLiteral(
            "INSERT INTO tpolinfgw (wip_no, wip_iter_no, seq_no, policy_iss_off_cd, policy_no, certificate_no, "
            "renewal_cert_no, endorsement_no, level_cd, loc_no, sect_no, risk_no, cov_no, liab_pct, rate_pct, "
            "prem_pct, trans_type_cd, src_sys_id, userid_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?)"),
        QVariantList{ctx.trimmed(0), ctx.trimmed(1), seq, textOrNull(ctx, 2), textOrNull(ctx, 3),
                     ctx.integer(4).value_or(0), renewalCertArg(ctx, 5), ctx.integer(6).value_or(0), level} +
            numbers +
            QVariantList{amountOrZero(ctx, 13), amountOrZero(ctx, 14), amountOrZero(ctx, 15), textOrNull(ctx, 16),
                         textOrNull(ctx, 17), textOrNull(ctx, 18)});
    ctx.setReturnStatus(0);
}

}  // namespace

void registerRatingAdjustmentProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param iteration{"@wip_iter_no"};
    const Param product{"@product_cd"};
    const Param date{"@product_eff_dt", Arg::Date, nullptr};
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    const Param renewal{"@renewal_cert_no", Arg::Text, ""};
    const auto whole = [](const char* name) { return Param(name, Arg::Integer, 0); };
    const auto percent = [](const char* name) { return Param(name, Arg::Number, 0).within("0", "100"); };

    // The factor reads end alike: the level "P", the product date and the element's codes.
    const auto factorRead = [&](std::vector<Param> head) {
        for (const Param& p : {Param("@level_cd", Arg::Text, "P"), date, whole("@loc_no"), whole("@sect_cd"),
                               whole("@risk_cd"), whole("@cov_cd")})
            head.push_back(p);
        return engine::Signature(std::move(head));
    };
    catalogue.add("cl_chn_adjfact_prs", factorsOfWip, factorRead({"@wip_no", iteration, product, "@ref_group_cd"}),
                  reads);
    catalogue.add("cl_cr_adjfact_enq", factorsIssued,
                  factorRead({"@policy_no",
                              certificate,
                              renewal,
                              endorsement,
                              {"@policy_iss_off_cd", Arg::Text, ""},
                              {"@product_cd", Arg::Text, ""},
                              {"@ref_group_cd", Arg::Text, ""}}),
                  reads);
    catalogue.add("cl_cr_adjfact_priu", storeFactor,
                  {wip,
                   iteration,
                   product,
                   "@ref_group_cd",
                   {"@product_eff_dt", Arg::Date},
                   {"@loc_no", Arg::Integer},
                   {"@sect_cd", Arg::Integer},
                   {"@risk_cd", Arg::Integer},
                   {"@cov_cd", Arg::Integer},
                   "@factor_cd",
                   "@factor_type_cd",
                   Param("@factor_val", Arg::Number).within("0", "100"),
                   "@attach_level_cd",
                   {"@trans_type_cd", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""},
                   {"@src_sys_id", Arg::Text, ""}});

    catalogue.add("cl_cr_tpolinfgw_prs", inflationOfWip, {"@ref_group_cd", "@wip_no", iteration, product, date}, reads);
    catalogue.add("cl_cr_tpolinfg_enq_prs", inflationIssued,
                  {"@policy_iss_off_cd",
                   "@policy_no",
                   certificate,
                   renewal,
                   endorsement,
                   {"@ref_group_cd", Arg::Text, ""},
                   {"@product_cd", Arg::Text, ""},
                   date},
                  reads);
    catalogue.add("cl_cr_tpolinfgw_pri", storeInflation,
                  {wip,
                   iteration,
                   "@policy_iss_off_cd",
                   "@policy_no",
                   {"@certificate_no", Arg::Integer},
                   "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer},
                   Param("@seq_no", Arg::Integer).within("1", "99999"),
                   "@level_cd",
                   whole("@loc_no"),
                   whole("@sect_no"),
                   whole("@risk_no"),
                   whole("@cov_no"),
                   percent("@liab_pct"),
                   percent("@rate_pct"),
                   percent("@prem_pct"),
                   {"@trans_type_cd", Arg::Text, ""},
                   {"@src_sys_id", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""}});
}

}  // namespace koru::procedures
