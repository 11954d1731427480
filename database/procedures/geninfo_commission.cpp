// Commissions and participations of a policy in work: the commission rows of its producers at
// every level (and of an issued policy), their writing by the commission screen, the rounding of
// a commission amount by product, the policy-level shares, a role's participation and the default
// rates a product proposes for the main producer and the sub-producer.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/decimal.h"
#include "database/engine/wire.h"

#include <algorithm>
#include <array>
#include <map>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kWipRequired = 20190;
constexpr qint32 kPolicyRequired = 20192;
constexpr qint32 kProductRequired = 20193;
constexpr qint32 kProducerNotInWip = 20370;
constexpr qint32 kBadCommissionLevel = 20371;
constexpr qint32 kBadCommissionType = 20372;
constexpr qint32 kBadCommissionValue = 20373;
constexpr qint32 kUnknownProduct = 20374;

// Rows of one producer come together, the main producer first, then the sub-producer, the
// additional producer and last their related producers; the policy level before its locations.
const QString kRoleOrder = QStringLiteral(
    "CASE c.producer_role_cd WHEN 'L' THEN 1 WHEN 'F' THEN 2 WHEN 'D' THEN 3 ELSE 4 END");

bool wipGiven(ProcContext& ctx, int i) {
    if (!ctx.trimmed(i).isEmpty()) return true;
    refuseCall(ctx, kWipRequired, QStringLiteral("A WIP number is required."));
    return false;
}

// A level of a policy: location, section, risk and coverage numbers; all 0 is the policy itself.
using Level = std::array<qint64, 4>;

// Positions (from 0) of a commission row's columns.
enum CommissionColumn {
    kColProducer = 0,
    kColSectionText = 2,
    kColRiskText = 3,
    kColCoverageText = 4,
    kColRate = 5,
    kColKind = 6,
    kColAmount = 7,
    kColPremium = 8,
    kColLocation = 9,
    kColSource = 16,
    kColWip = 17,
    kColIteration = 18,
    kColSection = 20,
    kColRisk = 21,
    kColCoverage = 22,
};

const QString kCommissionRowSelect = QStringLiteral(
    "SELECT c.producer_cd, c.producer_role_cd, c.section_desc, c.risk_desc, c.coverage_desc, c.comm_pct, "
    "c.comm_type_cd, c.comm_amt, c.premium_amt, c.location_no, c.policy_no, c.renewal_cert_no, "
    "c.policy_iss_off_cd, c.certificate_no, c.endorsement_no, c.share_pct, c.comm_src_cd, c.wip_no, "
    "c.wip_iteration_no, c.userid_cd, c.section_no, c.risk_no, c.coverage_no, "
    "TRIM(COALESCE(p.first_name, '') || ' ' || COALESCE(p.last_name, '')) AS producer_nm, "
    "p.producer_type_cd, p.first_name, p.last_name, p.net_gross_ind, p.status_cd, "
    "CASE WHEN c.producer_role_cd = 'D' THEN 'D' ELSE ' ' END AS addl_producer_fg "
    "FROM tpolcommw c LEFT JOIN tproducer p ON p.ref_group_cd = ? AND p.producer_cd = c.producer_cd WHERE ");
// Rows of one producer come together, in slot order, each producer's levels in worksheet order.
const QString kCommissionRowOrder = QStringLiteral(" ORDER BY ") + kRoleOrder +
                                    QStringLiteral(", c.producer_cd, c.location_no, c.section_no, c.risk_no, c.coverage_no");

Level levelOf(const QVariantList& row) {
    return {row.value(kColLocation).toLongLong(), row.value(kColSection).toLongLong(),
            row.value(kColRisk).toLongLong(), row.value(kColCoverage).toLongLong()};
}

// The live rows of a WIP's worksheet: each level's name and premium (the rated premium, else the
// user's).
struct WorksheetLevels {
    std::map<Level, QVariant> names;
    std::map<Level, QVariant> premiums;
};

// All of the WIP's levels, or (given one) only that level and the rows above it in its section.
WorksheetLevels worksheetLevels(ProcContext& ctx, const QVariant& wip, const QVariant& iteration,
                                const Level* only = nullptr) {
    WorksheetLevels out;
    const QString select =
        QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, row_nm, premium_amt, user_premium_amt FROM twrkgrid "
                       "WHERE wip_no = ? AND wip_iter_no = ? AND COALESCE(deleted_fg, ' ') <> 'Y'");
    const engine::StoreResult r =
        only ? ctx.store().query(select + QStringLiteral(" AND loc_no = ? AND sect_no = ? AND risk_no IN (?, 0) AND "
                                                         "cov_no IN (?, 0)"),
                                 {wip, iteration, (*only)[0], (*only)[1], (*only)[2], (*only)[3]})
             : ctx.store().query(select, {wip, iteration});
    // The rows keep no names of their own: the product's elements name them, as on the worksheet.
    const auto elementNames = worksheetElementNames(ctx, wip.toString(), iterationSpellings(iteration.toString()));
    for (const QVariantList& row : r.rows) {
        const Level level{row.value(0).toLongLong(), row.value(1).toLongLong(), row.value(2).toLongLong(),
                          row.value(3).toLongLong()};
        const auto named = elementNames.find({level[0], level[1], level[2], level[3]});
        out.names[level] = named != elementNames.end() ? QVariant(named->second) : row.value(4);
        const bool rated = !engine::storedAmount(row.value(5)).value_or(Currency()).isZero();
        out.premiums[level] = rated || row.value(6).isNull() ? row.value(5) : row.value(6);
    }
    return out;
}

// A level's section, risk and coverage texts from the worksheet rows above and at it; a text the
// worksheet does not have stays as the row holds it.
void worksheetTexts(const WorksheetLevels& sheet, const Level& level, QVariantList& row) {
    const auto take = [&](int column, bool below, const Level& at) {
        if (!below) return;
        const auto it = sheet.names.find(at);
        if (it != sheet.names.end() && !it->second.toString().trimmed().isEmpty()) row[column] = it->second;
    };
    take(kColSectionText, level[1] > 0, {level[0], level[1], 0, 0});
    take(kColRiskText, level[2] > 0, {level[0], level[1], level[2], 0});
    take(kColCoverageText, level[3] > 0, level);
}

const QString kCommissionRoundingSelect = QStringLiteral(
    "SELECT comm_round_dec_no, comm_round_cd FROM tproduct WHERE ref_group_cd = ? AND product_cd = ?");

// A product's rule for commission amounts (comm_round_dec_no, comm_round_cd): two decimals, halves
// away from zero, unless it says otherwise.
struct CommissionRounding {
    int decimals = 2;
    Rounding rule = Rounding::HalfAwayFromZero;
};

CommissionRounding commissionRounding(const QVariantList& product) {
    CommissionRounding out;
    const QVariant decimalsKept = product.value(0);
    if (!decimalsKept.isNull()) out.decimals = int(std::clamp<qint64>(decimalsKept.toLongLong(), 0, 4));
    const QString rule = product.value(1).toString().trimmed().toUpper();
    out.rule = rule == u"E"   ? Rounding::HalfToEven
               : rule == u"U" ? Rounding::Up
               : rule == u"D" ? Rounding::Down
                              : Rounding::HalfAwayFromZero;
    return out;
}

// The commission rounding of the WIP's product.
CommissionRounding wipCommissionRounding(ProcContext& ctx, const QVariant& wip, const QVariant& iteration) {
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT t.comm_round_dec_no, t.comm_round_cd FROM tpolicyw w JOIN tproduct t ON "
                       "t.ref_group_cd = w.ref_group_cd AND t.product_cd = w.product_cd WHERE w.wip_no = ? AND "
                       "w.wip_iteration_no = ?"),
        {wip, iteration});
    return r.rows.isEmpty() ? CommissionRounding() : commissionRounding(r.rows[0]);
}

// Emits the commission rows of the stored rows given (in kCommissionRowOrder) and of the
// worksheet of their WIP: for each producer, one row per level it has a row at and per level of
// the worksheet; a level without a stored row of the producer has no rate, kind or amount yet.
void emitCommissionRows(ProcContext& ctx, const engine::StoreResult& stored) {
    WorksheetLevels sheet;
    CommissionRounding rounding;
    if (!stored.rows.isEmpty()) {
        sheet = worksheetLevels(ctx, stored.rows[0].value(kColWip), stored.rows[0].value(kColIteration));
        rounding = wipCommissionRounding(ctx, stored.rows[0].value(kColWip), stored.rows[0].value(kColIteration));
    }

    engine::ResultSet rs;
    for (const engine::StoreColumn& c : stored.columns) rs.columns.push_back({c.name, c.type});
    const auto emitRow = [&](const QVariantList& values) {
        QStringList wire;
        for (int i = 0; i < stored.columns.size(); ++i)
            wire << engine::wireText(values.value(i), stored.columns[i].type, stored.columns[i].scale);
        rs.rows.push_back(wire);
    };

    for (qsizetype first = 0; first < stored.rows.size();) {
        const QString producer = stored.rows[first].value(kColProducer).toString();
        std::map<Level, QVariantList> rows;
        qsizetype next = first;
        for (; next < stored.rows.size() && stored.rows[next].value(kColProducer).toString() == producer; ++next)
            rows.emplace(levelOf(stored.rows[next]), stored.rows[next]);
        // A level without a row of its own takes the producer's other values from its first row,
        // and the producer's policy percentage, if any, on the level's premium: the commission the
        // policy gives until the level is given one of its own.
        const QVariantList& model = stored.rows[first];
        const auto policyRow = rows.find(Level{0, 0, 0, 0});
        const bool policyPercent = policyRow != rows.end() &&
                                   policyRow->second.value(kColKind).toString().trimmed().toUpper() == u"P";
        const auto add = [&](const Level& level) {
            if (rows.count(level)) return;
            QVariantList row = model;
            for (int c : {kColSectionText, kColRiskText, kColCoverageText, kColKind, kColAmount, kColPremium,
                          kColSource})
                row[c] = QVariant();
            row[kColRate] = qlonglong(0);
            if (policyPercent) {
                const Currency rate = engine::storedAmount(policyRow->second.value(kColRate)).value_or(Currency());
                const auto premium = sheet.premiums.find(level);
                const Currency base = premium == sheet.premiums.end()
                                          ? Currency()
                                          : engine::storedAmount(premium->second).value_or(Currency());
                row[kColRate] = policyRow->second.value(kColRate);
                row[kColKind] = QStringLiteral("P");
                row[kColAmount] = engine::boundAmount(
                    RatioOf(base, rate.units(), qint64(100) * Currency::kScale, rounding.decimals, rounding.rule));
            }
            row[kColLocation] = level[0];
            row[kColSection] = level[1];
            row[kColRisk] = level[2];
            row[kColCoverage] = level[3];
            rows.emplace(level, row);
        };
        for (const auto& [level, name] : sheet.names) add(level);
        for (auto& [level, row] : rows) {
            worksheetTexts(sheet, level, row);
            if (const auto it = sheet.premiums.find(level); it != sheet.premiums.end()) row[kColPremium] = it->second;
            emitRow(row);
        }
        first = next;
    }
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// (reference group, WIP, iteration, user or blank, two blanks) -> the WIP's commission rows, per
// producer and level (emitCommissionRows): 1 producer, 2 role, 3-5 section, risk and coverage
// texts, 6 rate, 7 kind, 8 amount, 9 premium, 10 location, 11-13 policy, renewal certificate and
// office, 14 certificate, 15 endorsement, 16 share, 17 source, 18-20 WIP, iteration and user of
// the row, 21-23 section, risk and coverage numbers, 24 producer name, 25 producer type, 26-27
// its name fields, 28 net or gross, 29 status, 30 "D" on the additional producer's rows.
void commissPrs1(ProcContext& ctx) {
    if (!wipGiven(ctx, 1)) return;
    emitCommissionRows(ctx, ctx.store().query(kCommissionRowSelect +
                                                  QStringLiteral("c.wip_no = ? AND c.wip_iteration_no = ?") +
                                                  kCommissionRowOrder,
                                              {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)}));
}

// (reference group, office, policy, certificate, renewal certificate, endorsement) -> the
// commission rows of the issued policy, as cl_chn_commiss_prs1 gives a WIP's: the rows kept under
// the policy and the worksheet of the WIP that issued them.
void commEnqPrs(ProcContext& ctx) {
    if (ctx.trimmed(2).isEmpty())
        return refuseCall(ctx, kPolicyRequired, QStringLiteral("A policy number is required in an enquiry."));
    emitCommissionRows(
        ctx, ctx.store().query(kCommissionRowSelect +
                                   QStringLiteral("c.policy_iss_off_cd = ? AND c.policy_no = ? AND c.certificate_no = ? "
                                                  "AND c.renewal_cert_no = ? AND c.endorsement_no = ?") +
                                   kCommissionRowOrder,
                               {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), ctx.integer(3).value_or(0),
                                ctx.trimmed(4), ctx.integer(5).value_or(0)}));
}

// (product, reference group, amount) -> one row: the amount rounded by the product's rule for
// commission amounts, as text with the rule's decimals.
void roundingAmt(ProcContext& ctx) {
    if (ctx.trimmed(0).isEmpty())
        return refuseCall(ctx, kProductRequired, QStringLiteral("A product code is required to round an amount."));
    const engine::StoreResult r = ctx.store().query(kCommissionRoundingSelect, {ctx.trimmed(1), ctx.trimmed(0)});
    if (r.rows.isEmpty())
        return refuseCall(ctx, kUnknownProduct,
                          QStringLiteral("Product '%1' is not a product of reference group '%2'.")
                              .arg(ctx.trimmed(0), ctx.trimmed(1)));
    Currency amount;
    if (!decimalArg(ctx, 2, QStringLiteral("amount to round"), -kLargestAmount, kLargestAmount, &amount,
                    kBadCommissionValue))
        return;
    const CommissionRounding rounding = commissionRounding(r.rows[0]);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("rounded_amt"), ColumnType::Char}};
    rs.rows = {{amount.round(rounding.decimals, rounding.rule).toText(rounding.decimals)}};
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// The level letter of a row's numbers: 'P' policy, 'L' location, 'S' section, 'R' risk, 'C'
// coverage; empty when a number is negative or one below a 0 is not 0.
QString levelLetter(const Level& n) {
    for (qint64 v : n)
        if (v < 0) return QString();
    if (n[0] == 0) return n[1] == 0 && n[2] == 0 && n[3] == 0 ? QStringLiteral("P") : QString();
    if (n[1] == 0) return n[2] == 0 && n[3] == 0 ? QStringLiteral("L") : QString();
    if (n[2] == 0) return n[3] == 0 ? QStringLiteral("S") : QString();
    return n[3] == 0 ? QStringLiteral("R") : QStringLiteral("C");
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, reference group,
// producer, the row's certificate as read, blank, level letter, location, section, risk and
// coverage numbers, commission type ("Percent", "Amount", "P", "A" or blank), value, amount,
// blank, source system, user, transaction type) -> nothing; the producer's commission at that
// level of the WIP is written, or added with the worksheet's texts and premium of the level. The
// producer must be one of the WIP's; a percentage is at most 100, nothing is negative.
void tpolcommwPru(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kWipRequired, QStringLiteral("A WIP number and its iteration are required."))) return;
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1), producer = ctx.trimmed(8);
    const engine::StoreResult role = ctx.store().query(
        QStringLiteral("SELECT producer_role_cd FROM tpolcommw WHERE wip_no = ? AND wip_iteration_no = ? AND "
                       "producer_cd = ? ORDER BY location_no, section_no, risk_no, coverage_no"),
        {wip, iteration, producer});
    if (producer.isEmpty() || role.rows.isEmpty())
        return refuseCall(ctx, kProducerNotInWip,
                          QStringLiteral("Producer '%1' is not a producer of WIP %2.").arg(producer, wip));

    const Level level{ctx.integer(12).value_or(-1), ctx.integer(13).value_or(-1), ctx.integer(14).value_or(-1),
                      ctx.integer(15).value_or(-1)};
    const QString letter = levelLetter(level);
    if (letter.isEmpty() || letter != ctx.trimmed(11).toUpper())
        return refuseCall(ctx, kBadCommissionLevel,
                          QStringLiteral("Level '%1' does not fit location %2, section %3, risk %4, coverage %5.")
                              .arg(ctx.trimmed(11))
                              .arg(level[0])
                              .arg(level[1])
                              .arg(level[2])
                              .arg(level[3]));

    const QString typed = ctx.trimmed(16).toUpper();
    const QString kind = typed == u"PERCENT" || typed == u"P"  ? QStringLiteral("P")
                         : typed == u"AMOUNT" || typed == u"A" ? QStringLiteral("A")
                         : typed.isEmpty()                     ? QStringLiteral(" ")
                                                               : QString();
    if (kind.isEmpty())
        return refuseCall(ctx, kBadCommissionType,
                          QStringLiteral("The commission type must be Percent or Amount, not '%1'.").arg(ctx.trimmed(16)));
    Currency value, amount;
    if (!decimalArg(ctx, 17, kind == u"P" ? QStringLiteral("commission percentage") : QStringLiteral("commission value"),
                    Currency(), kind == u"P" ? kHundredPercent : kLargestAmount, &value, kBadCommissionValue) ||
        !decimalArg(ctx, 18, QStringLiteral("commission amount"), Currency(), kLargestAmount, &amount,
                    kBadCommissionValue))
        return;

    const WorksheetLevels sheet = worksheetLevels(ctx, wip, iteration, &level);
    const auto premium = sheet.premiums.find(level);
    const QVariant premiumValue =
        premium == sheet.premiums.end() ? QVariant() : engine::boundAmount(engine::storedAmount(premium->second));
    const QVariantList written = {engine::boundAmount(value), kind, engine::boundAmount(amount), letter,
                                  ctx.trimmed(22), ctx.trimmed(21), ctx.trimmed(20), premiumValue};
    const QVariantList rowKey = {wip, iteration, producer, level[0], level[1], level[2], level[3]};
    const qint64 updated = ctx.store().exec(
        QStringLiteral("UPDATE tpolcommw SET comm_pct = ?, comm_type_cd = ?, comm_amt = ?, comm_level_cd = ?, "
                       "trans_type_cd = ?, userid_cd = ?, src_sys_id = ?, premium_amt = COALESCE(?, premium_amt) "
                       "WHERE wip_no = ? AND wip_iteration_no = ? AND producer_cd = ? AND location_no = ? AND "
                       "section_no = ? AND risk_no = ? AND coverage_no = ?"),
        written + rowKey);
    if (updated == 0) {
        QVariantList shown(kColCoverageText + 1);
        worksheetTexts(sheet, level, shown);
        const QVariantList texts = {shown[kColSectionText], shown[kColRiskText], shown[kColCoverageText]};
        const QString policy = ctx.trimmed(3);
        ctx.store().exec(
            QStringLiteral("INSERT INTO tpolcommw (comm_pct, comm_type_cd, comm_amt, comm_level_cd, trans_type_cd, "
                           "userid_cd, src_sys_id, premium_amt, wip_no, wip_iteration_no, producer_cd, location_no, "
                           "section_no, risk_no, coverage_no, producer_role_cd, policy_iss_off_cd, policy_no, "
                           "certificate_no, renewal_cert_no, endorsement_no, section_desc, risk_desc, coverage_desc, "
                           "share_pct) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
            written + rowKey +
                QVariantList{role.rows[0].value(0), ctx.trimmed(2), policy.isEmpty() ? QVariant() : QVariant(policy),
                             ctx.integer(4).value_or(0), ctx.trimmed(5), ctx.integer(6).value_or(0)} +
                texts);
    }
    ctx.setReturnStatus(0);
}

// (policy, certificate, renewal certificate, endorsement, office, WIP, iteration, "Y" in enquiry)
// -> the policy-level row of each producer in slot order, its share in column 10: of the WIP,
// or in enquiry of the policy.
void getTpolcommwBc(ProcContext& ctx) {
    const bool enquiry = ctx.trimmed(7).toUpper() == u"Y";
    QString where;
    QVariantList values;
    if (enquiry) {
        if (ctx.trimmed(0).isEmpty())
            return refuseCall(ctx, kPolicyRequired, QStringLiteral("A policy number is required in an enquiry."));
        where = QStringLiteral("c.policy_no = ? AND c.certificate_no = ? AND c.renewal_cert_no = ? AND "
                               "c.endorsement_no = ? AND c.policy_iss_off_cd = ?");
        values = {ctx.trimmed(0), ctx.integer(1).value_or(0), ctx.trimmed(2), ctx.integer(3).value_or(0),
                  ctx.trimmed(4)};
    } else {
        if (!wipGiven(ctx, 5)) return;
        where = QStringLiteral("c.wip_no = ? AND c.wip_iteration_no = ?");
        values = {ctx.trimmed(5), ctx.trimmed(6)};
    }
    ctx.selectResult(QStringLiteral("SELECT c.producer_cd, c.producer_role_cd, c.comm_pct, c.comm_type_cd, "
                                    "c.comm_src_cd, c.comm_amt, c.premium_amt, c.policy_no, c.location_no, "
                                    "c.share_pct FROM tpolcommw c WHERE c.location_no = 0 AND c.section_no = 0 AND "
                                    "c.risk_no = 0 AND c.coverage_no = 0 AND ") +
                         where + QStringLiteral(" ORDER BY ") + kRoleOrder + QStringLiteral(", c.producer_cd"),
                     values);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, role L/F/D,
// transaction letter) -> the role's participation in column 1; no row when none was kept.
void getPrdrParticip(ProcContext& ctx) {
    if (!wipGiven(ctx, 0)) return;
    const QString column = participationColumn(ctx, 7);
    if (column.isEmpty()) return;
    ctx.selectResult(QStringLiteral("SELECT %1 FROM tprdrpartw WHERE wip_no = ? AND wip_iteration_no = ? AND "
                                    "policy_iss_off_cd = ?")
                         .arg(column),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

struct DefaultRate {
    bool found = false;
    QVariant rate = qlonglong(0);  // as stored: exact
    QString kind = QStringLiteral("P");
    QString source = QStringLiteral(" ");
};

// A producer's rate for the product in a role ("M" or "S"); a rate for both roles ("A") serves
// when the role has none of its own. A renewal proposes the renewal rate.
DefaultRate defaultRate(ProcContext& ctx, const QString& producer, const QString& role, bool renewal) {
    DefaultRate out;
    if (producer.isEmpty()) return out;
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT commission, renewal_comm, comm_type_cd, comm_src_cd FROM tprodcom "
                       "WHERE ref_group_cd = ? AND producer_cd = ? AND product_cd = ? AND working_as_cd IN (?, 'A') "
                       "ORDER BY CASE WHEN working_as_cd = ? THEN 0 ELSE 1 END"),
        {ctx.trimmed(5), producer, ctx.trimmed(3), role, role});
    if (r.rows.isEmpty()) return out;
    const QVariantList& row = r.rows[0];
    out.found = true;
    out.rate = row.value(renewal ? 1 : 0);
    if (out.rate.isNull()) out.rate = qlonglong(0);
    out.kind = row.value(2).toString().trimmed();
    const QString source = row.value(3).toString().trimmed();
    if (!source.isEmpty()) out.source = source;
    return out;
}

// (office, main producer, sub-producer, product, transaction, reference group, client, product
// date) -> one row: rate, kind and source of the main producer, then of the sub-producer (0, "P"
// and blank for one without a rate); no row when neither has a rate for the product.
void prodSubCommCalc(ProcContext& ctx) {
    if (ctx.trimmed(3).isEmpty())
        return refuseCall(ctx, kProductRequired, QStringLiteral("A product code is required for default commissions."));
    const bool renewal = ctx.trimmed(4).toUpper().startsWith(u'R');
    const DefaultRate main = defaultRate(ctx, ctx.trimmed(1), QStringLiteral("M"), renewal);
    const DefaultRate sub = defaultRate(ctx, ctx.trimmed(2), QStringLiteral("S"), renewal);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("prod_comm_pct"), ColumnType::Numeric},
                  {QStringLiteral("prod_comm_type_cd"), ColumnType::Char},
                  {QStringLiteral("prod_comm_src_cd"), ColumnType::Char},
                  {QStringLiteral("sub_comm_pct"), ColumnType::Numeric},
                  {QStringLiteral("sub_comm_type_cd"), ColumnType::Char},
                  {QStringLiteral("sub_comm_src_cd"), ColumnType::Char}};
    if (main.found || sub.found) {
        QStringList row;
        for (const DefaultRate* d : {&main, &sub})
            row << engine::wireText(d->rate, ColumnType::Numeric, 4) << d->kind << d->source;
        rs.rows = {row};
    }
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

}  // namespace

void registerGenInfoCommissionProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    catalogue.add("cl_chn_commiss_prs1", commissPrs1,
                  {"@ref_group_cd", "@wip_no", "@wip_iteration_no", {"@userid_cd", Arg::Text, ""},
                   {"@filler1", Arg::Text, ""}, {"@filler2", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_comm_enq_prs", commEnqPrs,
                  {"@ref_group_cd", "@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer},
                   "@renewal_cert_no", {"@endorsement_no", Arg::Integer}},
                  Access::ReadsOnly);
    catalogue.add("koru_cr_rounding_amt", roundingAmt, {"@product_cd", "@ref_group_cd", "@amount"},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_tpolcommw_pru", tpolcommwPru,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer},
                   "@renewal_cert_no", {"@endorsement_no", Arg::Integer}, "@ref_group_cd", "@producer_cd",
                   "@row_certificate_no", "@filler1", "@comm_level_cd", {"@location_no", Arg::Integer},
                   {"@section_no", Arg::Integer}, {"@risk_no", Arg::Integer}, {"@coverage_no", Arg::Integer},
                   "@comm_type", "@comm_pct", "@comm_amt", "@filler2", "@src_sys_id", "@userid_cd",
                   "@trans_type_cd"});
    catalogue.add("CL_CHN_GET_TPOLCOMMW_BC", getTpolcommwBc,
                  {"@policy_no", {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}, "@policy_iss_off_cd", "@wip_no", "@wip_iteration_no",
                   {"@enquiry_fg", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_chl_Get_Prdr_Particip", getPrdrParticip,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer},
                   "@renewal_cert_no", {"@endorsement_no", Arg::Integer}, "@producer_role_cd",
                   {"@trans_type_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_prod_sub_comm_calc", prodSubCommCalc,
                  {"@policy_iss_off_cd", "@producer_cd", "@sub_producer_cd", "@product_cd", "@trans_type_cd",
                   "@ref_group_cd", {"@client_no", Arg::Text, ""}, {"@product_eff_dt", Arg::Date, nullptr}},
                  Access::ReadsOnly);
}

}  // namespace koru::procedures
