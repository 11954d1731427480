// Saving the rating worksheet into the work tables of the policy in work: the rows of each level
// with their codes, limits, user rates and premiums, endorsement and additional premiums, and
// the deductibles parsed from a row's deductible text.

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/procedures/period_premium.h"
#include "database/procedures/row_version.h"

#include <optional>

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kBadSaveArgument = 20132;

bool refuseSaveArgument(ProcContext& ctx, const QString& text) {
    refuseCall(ctx, kBadSaveArgument, text);
    return false;
}

// One worksheet row in work by its WIP and object numbers.
struct SavedRow {
    QString wip, iteration;
    qint64 loc = 0, sect = 0, risk = 0, cov = 0;

    static QString where() {
        return QStringLiteral("wip_no = ? AND wip_iter_no = ? AND loc_no = ? AND sect_no = ? AND risk_no = ? AND "
                              "cov_no = ?");
    }
    QVariantList key() const { return {wip, iteration, loc, sect, risk, cov}; }
    QString name() const {
        return QStringLiteral("%1/%2/%3/%4 of WIP %5/%6").arg(loc).arg(sect).arg(risk).arg(cov).arg(wip, iteration);
    }
};

// The WIP at positions 0 and 1 and the location, section, risk and coverage numbers at the
// positions given; none of the numbers may be negative.
// The WIP number and its iteration at positions i and i + 1, both required.
bool wipOf(ProcContext& ctx, int i, SavedRow* row) {
    row->wip = ctx.trimmed(i);
    row->iteration = ctx.trimmed(i + 1);
    if (!row->wip.isEmpty() && !row->iteration.isEmpty()) return true;
    return refuseSaveArgument(ctx, QStringLiteral("A WIP number and its iteration are required."));
}

bool savedRow(ProcContext& ctx, int loc, int sect, int risk, int cov, SavedRow* row, int wip = 0) {
    if (!wipOf(ctx, wip, row)) return false;
    const int positions[] = {loc, sect, risk, cov};
    qint64* numbers[] = {&row->loc, &row->sect, &row->risk, &row->cov};
    for (int i = 0; i < 4; ++i) {
        *numbers[i] = ctx.integer(positions[i]).value_or(-1);
        if (*numbers[i] < 0)
            return refuseSaveArgument(ctx, QStringLiteral("The worksheet row's location, section, risk and coverage numbers "
                                              "must be given and not negative."));
    }
    return true;
}

// The row prefix of the premium procedures: WIP, iteration, location, section, coverage, risk.
bool prefixRow(ProcContext& ctx, SavedRow* row) { return savedRow(ctx, 2, 3, 5, 4, row); }

// An element code sent as digits ("01", "00001"); blank or '' reads as 0.
bool saveElementCode(ProcContext& ctx, int i, const char* what, qint64* code) {
    const QString t = ctx.trimmed(i);
    bool ok = true;
    *code = t.isEmpty() ? 0 : t.toLongLong(&ok);
    if (ok && *code >= 0 && t.size() <= 5) return true;
    return refuseSaveArgument(ctx, QStringLiteral("%1 '%2' is not an element code.").arg(QLatin1String(what), t));
}

// True when the product of the group defines the coverage element of those codes (in any version),
// as the worksheet asks before it adds a row (message 1710); else the call is refused.
bool productDefines(ProcContext& ctx, const QString& group, const QString& product, qint64 sectCd, qint64 riskCd,
                    qint64 covCd) {
    constexpr qint32 kUnknownProduct = 21498;
    constexpr qint32 kUnknownElement = 21499;
    const QString section = QString::number(sectCd).rightJustified(2, u'0');
    // One read for a row of a known element, as nearly every row of a save is; which of the two is
    // missing is asked only on a refusal. Inside the caller's transaction the element's rows are
    // read locked, once: a save of many rows of few elements reads each element once.
    const QString fact =
        QStringLiteral("product element\n%1\n%2\n%3\n%4\n%5").arg(group, product, section).arg(riskCd).arg(covCd);
    if (ctx.knownInTransaction(fact)) return true;
    const bool keep = ctx.inCallersTransaction();
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tprodcvrg c JOIN tproduct p ON p.ref_group_cd = c.ref_group_cd AND "
                                   "p.product_cd = c.product_cd WHERE c.ref_group_cd = ? AND c.product_cd = ? AND "
                                   "c.section_cd = ? AND c.risk_no = ? AND c.coverage_no = ?") +
                        (keep ? ctx.store().lockedRowsClause({QStringLiteral("c"), QStringLiteral("p")}) : QString()),
                    {group, product, section, riskCd, covCd})
             .rows.isEmpty()) {
        if (keep) ctx.knowInTransaction(fact);
        return true;
    }
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tproduct WHERE ref_group_cd = ? AND product_cd = ?"), {group, product})
            .rows.isEmpty()) {
        refuseCall(ctx, kUnknownProduct,
                   QStringLiteral("@product_cd: '%1' is not a product of reference group '%2'.").arg(product, group));
        return false;
    }
    refuseCall(ctx, kUnknownElement,
               QStringLiteral("@cov_cd: product %1 does not define coverage %2/%3/%4; the row was not added.")
                   .arg(product, section)
                   .arg(riskCd)
                   .arg(covCd));
    return false;
}

// The row of these numbers that was deleted from the worksheet goes: a row written now replaces it.
void dropDeletedRow(engine::Store& store, const SavedRow& row) {
    static const QString sql =
        QStringLiteral("DELETE FROM twrkgrid WHERE ") + SavedRow::where() + QStringLiteral(" AND deleted_fg = 'Y'");
    store.send(sql, row.key());
}

// The statement that writes a row's level and codes (see storeRow), with or without its limit. A
// row of its numbers deleted from the worksheet it leaves as it is: it changes no row then.
QString rowStore(bool limit) {
    return QStringLiteral(
               "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, "
               "risk_cd, cov_cd, level_cd, row_status_txt%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?%2) "
               "ON CONFLICT (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no) DO UPDATE SET "
               "rated_fg = CASE WHEN twrkgrid.sect_cd = excluded.sect_cd AND twrkgrid.risk_cd = "
               "excluded.risk_cd AND twrkgrid.cov_cd = excluded.cov_cd%3 THEN twrkgrid.rated_fg END, "
               "level_cd = excluded.level_cd, sect_cd = excluded.sect_cd, risk_cd = excluded.risk_cd, "
               "cov_cd = excluded.cov_cd, "
               "row_status_txt = COALESCE(excluded.row_status_txt, twrkgrid.row_status_txt)%4")
        .arg(limit ? QStringLiteral(", per_occ_limit_amt") : QString(), limit ? QStringLiteral(", ?") : QString(),
             limit ? QStringLiteral(" AND COALESCE(twrkgrid.per_occ_limit_amt, 0) = "
                                    "COALESCE(excluded.per_occ_limit_amt, 0)")
                   : QString(),
             limit ? QStringLiteral(", per_occ_limit_amt = excluded.per_occ_limit_amt") : QString()) +
           QStringLiteral(" WHERE twrkgrid.deleted_fg IS NULL OR twrkgrid.deleted_fg <> 'Y'");
}

// Writes the row's level and codes: a row of the same numbers that was deleted from the
// worksheet is replaced (its old values belong to the deleted row), a live one keeps its values.
// A coverage row's per-occurrence limit goes with them: a changed one unrates the row.
void storeRow(ProcContext& ctx, const SavedRow& row, const QString& level, qint64 sectCd, qint64 riskCd,
              qint64 covCd, const QVariant& status = QVariant(), const std::optional<QVariant>& limit = std::nullopt) {
    // One statement for a new row and a kept one alike: a save of many rows sends it for each.
    // Other codes are another element: the row is no longer rated.
    static const QString withLimit = rowStore(true), withoutLimit = rowStore(false);
    const QString& sql = limit ? withLimit : withoutLimit;
    engine::Store& store = ctx.store();
    QVariantList values = row.key() + QVariantList{sectCd, riskCd, covCd, level, status};
    if (limit) values << *limit;
    // Nearly every row is new or live: the deleted one of its numbers is looked for only when the
    // write changed no row. Where the store answers later, such a row fails the deferred batch,
    // which runs again a call at a time and comes here with the count.
    const std::optional<qint64> written = store.sendChanging(sql, values);
    if (!written || *written > 0) return;
    dropDeletedRow(store, row);
    store.send(sql, values);
}

// The statement that sets a live row by the assignments given.
QString liveRowUpdate(const QString& assignments) {
    return QStringLiteral("UPDATE twrkgrid SET ") + assignments + QStringLiteral(" WHERE ") + SavedRow::where() +
           QStringLiteral(" AND deleted_fg IS NULL");
}

// Sets a live row by its update (liveRowUpdate) and its values; refused when the row is not in work.
bool setLiveRow(ProcContext& ctx, const SavedRow& row, const QString& update, const QVariantList& values) {
    // Sent without waiting where the store may: a row not in work is then found by the batch's
    // second run, a call at a time.
    const std::optional<qint64> updated = ctx.store().sendChanging(update, values + row.key());
    if (!updated || *updated > 0) return true;
    return refuseSaveArgument(ctx, QStringLiteral("The worksheet row %1 is not in work.").arg(row.name()));
}

// The update of columns of a live row, made once where it is used. With unrating its rated mark
// goes when a limit the rating prices it by changes (those columns, a NULL counting as 0); a save
// of the same limits keeps it.
struct RowUpdate {
    explicit RowUpdate(const QStringList& columns, bool unrating = false) : unrating(unrating) {
        QStringList set, changed;
        for (const QString& c : columns) {
            set << c + QStringLiteral(" = ?");
            changed << QStringLiteral("COALESCE(%1, 0) <> ?").arg(c);
        }
        if (unrating)
            set.prepend(QStringLiteral("rated_fg = CASE WHEN %1 THEN NULL ELSE rated_fg END")
                            .arg(changed.join(QStringLiteral(" OR "))));
        sql = liveRowUpdate(set.join(QStringLiteral(", ")));
    }
    QString sql;
    bool unrating;
};

// The endorsement premium's update, which the amount the user entered and the cancellation's return
// premium both write.
const RowUpdate& endorsePremiumUpdate() {
    static const RowUpdate update({QStringLiteral("endorse_premium_amt")});
    return update;
}

// Sets the update's columns of a live row to the values.
bool updateRow(ProcContext& ctx, const SavedRow& row, const RowUpdate& update, const QVariantList& values) {
    if (!update.unrating) return setLiveRow(ctx, row, update.sql, values);
    QVariantList bound;
    bound.reserve(values.size() * 2);
    for (const QVariant& v : values) bound << (v.isNull() ? QVariant(QStringLiteral("0")) : v);
    bound += values;
    return setLiveRow(ctx, row, update.sql, bound);
}

// The row's status text (11 characters, blanks kept) at position i; NULL when none was sent.
QVariant statusText(ProcContext& ctx, int i) {
    const QString t = ctx.text(i);
    return t.trimmed().isEmpty() && t.size() < 11 ? QVariant() : QVariant(t.left(11));
}

// The policy row of the work grid (all numbers 0), created when it is not there yet.
void storePolicyRow(ProcContext& ctx, const SavedRow& row) {
    // A deleted one is replaced, a live one stays as it is: no answer is waited for.
    engine::Store& store = ctx.store();
    dropDeletedRow(store, row);
    store.send(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, "
                              "risk_cd, cov_cd, level_cd) VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 'P') ON CONFLICT "
                              "(wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no) DO NOTHING"),
               row.key());
}

// A limit sent as text ("250000", "1.5e+06"); blank is 0.
bool limitText(ProcContext& ctx, int i, QVariant* value) {
    const QString t = ctx.trimmed(i);
    const auto d = t.isEmpty() ? std::optional<engine::Decimal>(engine::Decimal()) : engine::Decimal::parse(t);
    const auto limit = d ? d->toCurrency() : std::nullopt;
    if (limit && *limit >= Currency()) {
        *value = engine::boundAmount(limit);
        return true;
    }
    return refuseSaveArgument(ctx, QStringLiteral("Limit '%1' is not an amount.").arg(t));
}

// (WIP, iteration, product, transaction type, user, location, policy number, certificate,
// renewal certificate, endorsement number, product date) -> nothing; the location row is in work.
// Location 0 is the policy row the general information hands over: it answers the WIP number
// in column 1 once the row is there.
void saveLocationRow(ProcContext& ctx) {
    SavedRow row;
    if (!wipOf(ctx, 0, &row)) return;
    row.loc = ctx.integer(5).value_or(-1);
    if (row.loc < 0) return (void)refuseSaveArgument(ctx, QStringLiteral("A location row needs its location number."));
    if (row.loc > 0) return storeRow(ctx, row, QStringLiteral("L"), 0, 0, 0);
    storePolicyRow(ctx, row);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("wip_no"), engine::ColumnType::Text}};
    rs.rows = {{row.wip}};
    ctx.emitResult(rs);
}

// (WIP, iteration, location, section code, risk, risk code, office, section, coverage, coverage
// code, source system, user, policy number, certificate, renewal certificate, endorsement number,
// transaction type, reference group, row status, blank) -> nothing; the section row (risk 0) or
// risk row is in work with its codes.
void saveSectionOrRiskRow(ProcContext& ctx) {
    SavedRow row;
    qint64 sectCd = 0, riskCd = 0, covCd = 0;
    if (!savedRow(ctx, 2, 7, 4, 8, &row) || !saveElementCode(ctx, 3, "Section code", &sectCd) ||
        !saveElementCode(ctx, 5, "Risk code", &riskCd) || !saveElementCode(ctx, 9, "Coverage code", &covCd))
        return;
    if (row.loc == 0 || row.sect == 0)
        return (void)refuseSaveArgument(ctx, QStringLiteral("A section or risk row needs its location and section numbers."));
    storeRow(ctx, row, row.risk == 0 ? QStringLiteral("S") : QStringLiteral("R"), sectCd, riskCd, covCd,
             statusText(ctx, 18));
}

// (reference group, WIP, iteration, product, location, section code, risk code, coverage code,
// risk, per-occurrence limit (text), blank, row status, transaction type, user, section,
// coverage, office, policy number, certificate, renewal certificate, endorsement number, source
// system, extra text, product date) -> nothing; the coverage row is in work with its limit.
void saveCoverageRow(ProcContext& ctx) {
    SavedRow row;
    qint64 sectCd = 0, riskCd = 0, covCd = 0;
    QVariant limit;
    if (!savedRow(ctx, 4, 14, 8, 15, &row, 1)) return;
    if (row.loc <= 0 || row.sect <= 0 || row.risk <= 0 || row.cov <= 0)
        return (void)refuseSaveArgument(ctx, QStringLiteral("A coverage row needs its location, section, risk and coverage "
                                                "numbers."));
    if (!saveElementCode(ctx, 5, "Section code", &sectCd) || !saveElementCode(ctx, 6, "Risk code", &riskCd) ||
        !saveElementCode(ctx, 7, "Coverage code", &covCd) || !limitText(ctx, 9, &limit) ||
        !productDefines(ctx, ctx.trimmed(0), ctx.trimmed(3), sectCd, riskCd, covCd))
        return;
    storeRow(ctx, row, QStringLiteral("C"), sectCd, riskCd, covCd, statusText(ctx, 11), limit);
}

// (row prefix, user, user rate[, user premium]) -> nothing; the user's rate, or with a premium
// the user's premium, of the coverage.
void saveUserRateOrPremium(ProcContext& ctx) {
    constexpr qint32 kUserRateOutside = 21502;
    SavedRow row;
    if (!prefixRow(ctx, &row)) return;
    // The rate column takes a percentage from 0 to 100 (message 649 on the worksheet).
    Currency rate;
    if (!decimalArg(ctx, 7, QStringLiteral("@user_rate"), Currency(), kHundredPercent, &rate, kUserRateOutside)) return;
    const QVariant premium = amountArg(ctx, 8);
    if (!premium.isNull()) {
        static const RowUpdate userPremium({QStringLiteral("user_premium_amt")});
        updateRow(ctx, row, userPremium, {premium});
        return;
    }
    static const RowUpdate userRate({QStringLiteral("user_rate")});
    updateRow(ctx, row, userRate, {amountOrZero(ctx, 7)});
}

// (row prefix, user, transaction type) -> nothing; the endorsement premium follows the user's
// premium (none when the user gave none, for the rating routine to work out).
void endorsePremiumFromUserPremium(ProcContext& ctx) {
    SavedRow row;
    if (!prefixRow(ctx, &row)) return;
    static const QString update = liveRowUpdate(
        QStringLiteral("endorse_premium_amt = CASE WHEN user_premium_amt <> 0 THEN user_premium_amt END"));
    setLiveRow(ctx, row, update, {});
}

// (row prefix, user, transaction type) -> one row: the coverage's premium in force (0 when none).
void premiumInForce(ProcContext& ctx) {
    SavedRow row;
    if (!prefixRow(ctx, &row)) return;
    // Summed here, exactly: an overflow is an error, never a wrapped or rounded total.
    const auto premiums = ctx.store().query(
        QStringLiteral("SELECT premium_amt FROM twrkgrid WHERE ") + SavedRow::where() +
            QStringLiteral(" AND deleted_fg IS NULL"),
        row.key());
    Currency total;
    for (const QVariantList& r : premiums.rows) total += engine::storedAmount(r.value(0)).value_or(Currency());
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("premium_amt"), engine::ColumnType::Char}};
    rs.rows = {{total.toShortText()}};
    ctx.emitResult(rs);
}

// (row prefix, user[, endorsement premium]) -> nothing; the amount the user entered, or none
// (the rating routine works it out).
void saveEndorsePremium(ProcContext& ctx) {
    SavedRow row;
    if (!prefixRow(ctx, &row)) return;
    updateRow(ctx, row, endorsePremiumUpdate(), {amountArg(ctx, 7)});
}

// Only a cancellation in work has a return premium; false after the refusal.
bool cancellationInWork(ProcContext& ctx, const SavedRow& row) {
    const auto type = ctx.store().query(
        QStringLiteral("SELECT trans_type_cd FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        QVariantList{row.wip} + iterationSpellings(row.iteration));
    if (!type.rows.isEmpty() && type.rows[0][0].toString().trimmed().toUpper() == u"XS") return true;
    return refuseSaveArgument(ctx, QStringLiteral("WIP %1/%2 is not a cancellation in work: it has no return premium.")
                           .arg(row.wip, row.iteration));
}

// (row prefix, user, return premium) -> nothing; the coverage's return premium of the cancellation
// in work is the server's (period_premium.h): the figure sent is the worksheet's and not taken.
void saveReturnPremium(ProcContext& ctx) {
    SavedRow row;
    if (!prefixRow(ctx, &row) || !cancellationInWork(ctx, row)) return;
    const auto premiums = cancellationPremiums(ctx, row.wip, iterationSpellings(row.iteration));
    const auto found = premiums.find({row.loc, row.sect, row.risk, row.cov});
    updateRow(ctx, row, endorsePremiumUpdate(),
              {engine::boundAmount(found == premiums.end() ? Currency() : found->second)});
}

// (row prefix, user, rate, additional premium) -> nothing.
void saveAdditionalPremium(ProcContext& ctx) {
    SavedRow row;
    if (!prefixRow(ctx, &row)) return;
    static const RowUpdate additionalPremium({QStringLiteral("addl_premium_amt")});
    updateRow(ctx, row, additionalPremium, {amountOrZero(ctx, 8)});
}

// (WIP, iteration, endorsement premium[, rated 'Y']) -> nothing; every live row's endorsement premium
// is the cancellation's return (period_premium.h), whatever premium was sent: the worksheet's figure
// is not taken. The save's form (no 'Y') also makes the policy row when it is not there yet; after
// the rating ('Y') every live row's premium is 0, none being left in force. Refused for a WIP that
// is no cancellation in work, and with 'Y' for one without rows.
void saveCancellationPremium(ProcContext& ctx) {
    SavedRow row;
    if (!wipOf(ctx, 0, &row)) return;
    const bool rated = ctx.trimmed(3).toUpper() == u"Y";
    const QVariantList key = QVariantList{row.wip} + iterationSpellings(row.iteration);
    if (rated && ctx.store()
                         .query(QStringLiteral("SELECT 1 FROM twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                               "deleted_fg IS NULL"),
                                key)
                         .rows.isEmpty())
        return (void)refuseSaveArgument(ctx, QStringLiteral("WIP %1/%2 has no worksheet rows to cancel.").arg(row.wip, row.iteration));
    if (!cancellationInWork(ctx, row)) return;
    if (!rated) storePolicyRow(ctx, row);
    const auto premiums = cancellationPremiums(ctx, row.wip, iterationSpellings(row.iteration));
    if (rated)
        ctx.store().exec(QStringLiteral("UPDATE twrkgrid SET premium_amt = 0 WHERE wip_no = ? AND wip_iter_no IN (?, ?) "
                                        "AND deleted_fg IS NULL"),
                         key);
    writeEndorsePremiums(storeOf(ctx).exec, row.wip, iterationSpellings(row.iteration), premiums);
}

// (WIP, iteration, location, section, risk, coverage, per-occurrence, aggregate and other limit)
// -> nothing; the row's limits (the policy row is created when it is not in work yet).
void saveLimits(ProcContext& ctx) {
    SavedRow row;
    if (!savedRow(ctx, 2, 3, 4, 5, &row)) return;
    QVariantList limits;
    for (int i = 6; i <= 8; ++i) {
        const Currency v = ctx.amount(i).value_or(Currency());
        if (v < Currency())
            return (void)refuseSaveArgument(ctx, QStringLiteral("A limit cannot be negative (%1).").arg(v.toShortText()));
        limits << engine::boundAmount(v);
    }
    if (row.loc == 0 && row.sect == 0 && row.risk == 0 && row.cov == 0) storePolicyRow(ctx, row);
    static const RowUpdate limitsUpdate(
        {QStringLiteral("per_occ_limit_amt"), QStringLiteral("agg_limit_amt"), QStringLiteral("other_limit_amt")},
        true);
    updateRow(ctx, row, limitsUpdate, limits);
}

// (reference group, WIP, iteration, office, policy number, certificate, renewal certificate,
// endorsement number, location, section code, section, coverage, risk, user, blank, type letter,
// value, source system, row status, transaction type) -> nothing; one deductible of the row,
// after those it has. `text` takes the value as text (type T), otherwise an amount.
void saveDeductible(ProcContext& ctx, bool text) {
    SavedRow row;
    if (!savedRow(ctx, 8, 10, 12, 11, &row, 1)) return;
    const QString type = ctx.trimmed(15).toUpper();
    const QString allowed = text ? QStringLiteral("T") : QStringLiteral("APDH");
    if (type.size() != 1 || !allowed.contains(type))
        return (void)refuseSaveArgument(ctx, QStringLiteral("'%1' is not a deductible type of %2 (%3).")
                                     .arg(type, text ? QStringLiteral("text") : QStringLiteral("amount"), allowed));
    QString value;
    if (text) {
        value = ctx.text(16).trimmed();
    } else {
        const Currency amount = ctx.amount(16).value_or(Currency());
        if (amount < Currency())
            return (void)refuseSaveArgument(ctx, QStringLiteral("A deductible cannot be negative (%1).").arg(amount.toShortText()));
        value = amount.toText(2);
    }
    const auto next = ctx.store().query(
        QStringLiteral("SELECT COALESCE(MAX(deduct_seq_no), 0) + 1 FROM tdeductw WHERE ") + SavedRow::where(),
        row.key());
    ctx.store().exec(QStringLiteral("INSERT INTO tdeductw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                    "deduct_seq_no, deduct_txt, row_status_txt, userid_cd) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     row.key() + QVariantList{next.rows.value(0).value(0).toLongLong(), (type + "-" + value).left(60),
                                              ctx.text(18).left(11), ctx.trimmed(13)});
}

// (WIP, iteration, location, section, risk, coverage, user, row status, deductible text, blank,
// transaction type) -> nothing; the row's deductible text.
void saveDeductibleText(ProcContext& ctx) {
    SavedRow row;
    if (!savedRow(ctx, 2, 3, 4, 5, &row)) return;
    const QString deductible = ctx.text(8).trimmed();
    if (deductible.size() > 60)
        return (void)refuseSaveArgument(ctx, QStringLiteral("A deductible text has at most 60 characters."));
    if (row.loc == 0 && row.sect == 0 && row.risk == 0 && row.cov == 0) storePolicyRow(ctx, row);
    static const RowUpdate deductibleText({QStringLiteral("deductible_txt")});
    updateRow(ctx, row, deductibleText, {deductible.isEmpty() ? QVariant() : QVariant(deductible)});
}

// (WIP, iteration, version loaded[, 'Y' only to check]) -> one row: the worksheet's version now. A
// save claims the worksheet before it writes a row: the version on its policy row moves on (a
// worksheet without its policy row yet has nothing stored to lose and is taken as it is). Refused
// (kChangedSinceLoaded) when another user has saved the worksheet since this one was loaded; NULL
// takes the worksheet as it is. With 'Y' only the refusal: nothing moves on.
void claimWorksheet(ProcContext& ctx) {
    SavedRow row;
    if (!wipOf(ctx, 0, &row)) return;
    const QString policyRow = QStringLiteral("wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = 0 AND sect_no = 0 AND "
                                             "risk_no = 0 AND cov_no = 0");
    const QVariantList key = QVariantList{row.wip} + iterationSpellings(row.iteration);
    const QString what = QStringLiteral("The worksheet of WIP %1").arg(row.wip);
    const bool checkOnly = ctx.trimmed(3).toUpper() == u"Y";
    if (!(checkOnly ? rowVersionHolds(ctx, QStringLiteral("twrkgrid"), policyRow, key, ctx.integer(2), what)
                    : claimRowVersion(ctx, QStringLiteral("twrkgrid"), policyRow, key, ctx.integer(2), what))) {
        ctx.setReturnStatus(1);
        return;
    }
    const auto now = rowVersion(ctx, QStringLiteral("twrkgrid"), policyRow, key);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("row_version"), engine::ColumnType::Int}};
    rs.rows = {{QString::number(now.value_or(0))}};
    ctx.emitResult(rs);
}

}  // namespace

void registerWorksheetSaveProcedures(engine::Catalogue& catalogue) {
    const Param loc{"@loc_no", Arg::Integer}, sect{"@sect_no", Arg::Integer}, risk{"@risk_no", Arg::Integer},
        cov{"@cov_no", Arg::Integer}, cert{"@certificate_no", Arg::Integer}, endor{"@endor_no", Arg::Integer};
    const Param wip = Param("@wip_no").naming(engine::ArgKey::Wip);
    catalogue.add("cl_cr_twrkgrid_version_pru", claimWorksheet,
                  {"@wip_no", "@wip_iter_no", {"@row_version", Arg::Integer, nullptr}, {"@check_only", Arg::Text, ""}});
    catalogue.add("cl_cra_twrkgrid_policy_pri", saveLocationRow,
                  {wip,
                   "@wip_iter_no",
                   "@product_cd",
                   "@app_mode",
                   "@userid_cd",
                   loc,
                   "@policy_no",
                   cert,
                   "@renewal_cert_no",
                   endor,
                   {"@product_dt", Arg::Date, ""}});
    catalogue.add("CL_CHN_TWRKGRID_PRI", saveSectionOrRiskRow,
                  {wip,
                   "@wip_iter_no",
                   loc,
                   "@sect_cd",
                   risk,
                   "@risk_cd",
                   "@pol_iss_off_cd",
                   sect,
                   cov,
                   "@cov_cd",
                   "@src_sys_id",
                   "@userid_cd",
                   "@policy_no",
                   cert,
                   "@renewal_cert_no",
                   endor,
                   "@app_mode",
                   "@ref_group_cd",
                   {"@row_status", Arg::Text, ""},
                   {"@extra", Arg::Text, ""}});
    catalogue.add("CL_CHN_TWRKGRID_COVER_PRI", saveCoverageRow,
                  {"@ref_group_cd",
                   wip,
                   "@wip_iter_no",
                   "@product_cd",
                   loc,
                   "@sect_cd",
                   "@risk_cd",
                   "@cov_cd",
                   risk,
                   "@per_occ_limit",
                   "@blank",
                   "@row_status",
                   "@app_mode",
                   "@userid_cd",
                   sect,
                   cov,
                   "@pol_iss_off_cd",
                   "@policy_no",
                   cert,
                   "@renewal_cert_no",
                   endor,
                   "@src_sys_id",
                   {"@extra_txt", Arg::Text, ""},
                   {"@product_dt", Arg::Text, ""}});

    const std::vector<Param> prefix{"@wip_no", "@wip_iter_no", loc, sect, cov, risk, "@userid_cd"};
    const auto withPrefix = [&prefix](std::initializer_list<Param> rest) {
        std::vector<Param> params = prefix;
        params.insert(params.end(), rest);
        return engine::Signature(params);
    };
    catalogue.add("CL_CHN_TWRKGRID_RATEPREM_PRU", saveUserRateOrPremium,
                  withPrefix({{"@user_rate", Arg::Number}, {"@user_premium", Arg::Number, nullptr}}));
    catalogue.add("cl_cr_twrkgrid_ueep_ip_pru", endorsePremiumFromUserPremium,
                  withPrefix({{"@app_mode", Arg::Text, ""}}));
    catalogue.add("cl_cr_twrkgrid_ip_prs", premiumInForce, withPrefix({{"@app_mode", Arg::Text, ""}}),
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_twrkgrid_endprem_pru", saveEndorsePremium,
                  withPrefix({{"@endorse_premium", Arg::Number, nullptr}}));
    catalogue.add("cl_cr_twrkgrid_return_prem_pru", saveReturnPremium, withPrefix({{"@return_premium", Arg::Number}}));
    catalogue.add("cl_cr_twrkgrid_addprem_pru", saveAdditionalPremium,
                  withPrefix({{"@rate", Arg::Number}, {"@addl_premium", Arg::Number}}));
    catalogue.add("CL_CHN_UPD_TWRKGRID_CANCEL_ARP", saveCancellationPremium,
                  {wip, "@wip_iter_no", {"@endorse_premium", Arg::Number}, {"@rated_fg", Arg::Text, ""}});
    // The row's own key first: (WIP, iteration, location, section, risk, coverage).
    const auto rowKeyed = [&](std::initializer_list<Param> rest) {
        std::vector<Param> params{wip, "@wip_iter_no", loc, sect, risk, cov};
        params.insert(params.end(), rest);
        return engine::Signature(params);
    };
    catalogue.add(
        "cl_chn_twrkgrid_liab_pri", saveLimits,
        rowKeyed({{"@per_occ_limit", Arg::Number}, {"@agg_limit", Arg::Number}, {"@other_limit", Arg::Number}}));

    const auto deductible = [&](Arg valueKind) {
        return engine::Signature{"@ref_group_cd",
                                 wip,
                                 "@wip_iter_no",
                                 "@pol_iss_off_cd",
                                 "@policy_no",
                                 cert,
                                 "@renewal_cert_no",
                                 endor,
                                 loc,
                                 "@sect_cd",
                                 sect,
                                 cov,
                                 risk,
                                 "@userid_cd",
                                 "@blank",
                                 "@deduct_type_cd",
                                 {"@deduct_value", valueKind},
                                 {"@src_sys_id", Arg::Text, ""},
                                 {"@row_status", Arg::Text, ""},
                                 {"@app_mode", Arg::Text, ""}};
    };
    catalogue.add("cl_cr_alldeduct_pri", [](ProcContext& ctx) { saveDeductible(ctx, false); },
                  deductible(Arg::Number));
    catalogue.add("cl_cr_alldeduct_text_pri", [](ProcContext& ctx) { saveDeductible(ctx, true); },
                  deductible(Arg::Text));
    catalogue.add("cl_cr_twrkgrid_ded_pri", saveDeductibleText,
                  rowKeyed({"@userid_cd",
                            {"@row_status", Arg::Text, ""},
                            {"@deduct_txt", Arg::Text, ""},
                            {"@blank", Arg::Text, ""},
                            {"@app_mode", Arg::Text, ""}}));
}

}  // namespace koru::procedures
