// Quotes of a policy in work: the checks before a quote issue and its undo, the copy of the quoted
// iteration into the next one, and the quote history with its remarks.

#include "database/procedures/issued_copies.h"
#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>

#include <optional>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr qint32 kBadValidation = 20400;
constexpr qint32 kNoWip = 20401;
constexpr qint32 kBadIteration = 20402;
constexpr qint32 kIterationTaken = 20403;
constexpr qint32 kNoQuote = 20404;
constexpr qint32 kRemarksTooLong = 20405;

// A WIP has at most 99 iterations: the iteration columns hold two digits.
constexpr qint64 kLastIteration = 99;
constexpr int kRemarksWidth = 255;

// The iteration text as a number from 1 to 99, or nothing.
std::optional<qint64> iterationNumber(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok || n < 1 || n > kLastIteration) return std::nullopt;
    return n;
}

// The highest iteration the WIP's key rows hold; nothing for a WIP without one.
std::optional<qint64> highestIteration(ProcContext& ctx, const QString& wip) {
    const auto r = ctx.store().query(QStringLiteral("SELECT wip_iteration_no FROM tpolkeyw WHERE wip_no = ?"), {wip});
    std::optional<qint64> highest;
    for (const auto& row : r.rows)
        if (const auto n = iterationNumber(row.value(0).toString()); n && (!highest || *n > *highest)) highest = n;
    return highest;
}

bool hasKeyRow(ProcContext& ctx, const QString& wip, qint64 iteration) {
    return !ctx.store()
                .query(QStringLiteral("SELECT 1 FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                       QVariantList{wip} + iterationSpellings(QString::number(iteration)))
                .rows.isEmpty();
}

void emitOneText(ProcContext& ctx, const char* column, const QString& value) {
    engine::ResultSet rs;
    rs.columns = {{QString::fromLatin1(column), ColumnType::Char}};
    rs.rows.append({value});
    ctx.emitResult(rs);
}

// (WIP, iteration, transaction type, kind) ->
//   "B": one row, the WIP's highest iteration (none for an unknown WIP);
//   "A": one row, "Y" while a quote of the WIP stands (issued and not undone), else "N";
//   "D": nothing; the WIP's standing quotes are marked undone.
void quoteValidations(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    const QString kind = ctx.trimmed(3).toUpper();
    if (wip.isEmpty()) {
        ctx.error(kNoWip, QStringLiteral("A WIP number is required."));
        return;
    }
    if (kind == u"B") {
        engine::ResultSet rs;
        rs.columns = {{QStringLiteral("wip_iteration_no"), ColumnType::Char}};
        if (const auto highest = highestIteration(ctx, wip)) rs.rows.append({QString::number(*highest)});
        ctx.emitResult(rs);
    } else if (kind == u"A") {
        const bool standing = !ctx.store()
                                   .query(QStringLiteral("SELECT 1 FROM tquotehis WHERE wip_no = ? AND "
                                                         "COALESCE(undo_fg, 'N') <> 'Y'"),
                                          {wip})
                                   .rows.isEmpty();
        emitOneText(ctx, "undo_fg", standing ? QStringLiteral("Y") : QStringLiteral("N"));
    } else if (kind == u"D") {
        ctx.store().exec(
            QStringLiteral("UPDATE tquotehis SET undo_fg = 'Y' WHERE wip_no = ? AND COALESCE(undo_fg, 'N') <> 'Y'"),
            {wip});
    } else {
        ctx.error(kBadValidation, QStringLiteral("'%1' is not a quote validation.").arg(ctx.trimmed(3)));
    }
}

// (WIP, new iteration, 3 blanks and numbers the copy does not use, copy flag, current iteration,
// user, 0) -> nothing; every work table's rows of the current iteration are copied to the new one,
// and the current iteration's key row is marked quoted ("QS"). The new iteration must follow the
// WIP's highest and be at most 99; refused before anything is written.
void quoteMain(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    const auto next = iterationNumber(ctx.text(1));
    const auto current = iterationNumber(ctx.text(8));
    if (wip.isEmpty()) {
        ctx.error(kNoWip, QStringLiteral("A WIP number is required."));
        return;
    }
    if (!current || !hasKeyRow(ctx, wip, *current)) {
        ctx.error(kNoWip, QStringLiteral("WIP %1 has no iteration %2 to quote.").arg(wip, ctx.trimmed(8)));
        return;
    }
    if (!next || *next <= *current) {
        ctx.error(kBadIteration,
                  QStringLiteral("Iteration '%1' cannot follow iteration %2: a WIP has at most %3 iterations.")
                      .arg(ctx.trimmed(1))
                      .arg(*current)
                      .arg(kLastIteration));
        return;
    }
    if (hasKeyRow(ctx, wip, *next)) {
        ctx.error(kIterationTaken, QStringLiteral("WIP %1 already has iteration %2.").arg(wip).arg(*next));
        return;
    }
    const QVariantList from = iterationSpellings(QString::number(*current));
    const QString to = QString::number(*next);
    const IssuedCopy key{kKeyWorkTable, kKeyTable, "wip_iteration_no"};
    for (const Statement& s : copyToIteration(key, ctx.store().tableColumns(QLatin1String(kKeyWorkTable)), wip, from, to))
        ctx.store().exec(s.sql, s.params);
    for (const IssuedCopy& copy : issuedCopies())
        for (const Statement& s :
             copyToIteration(copy, ctx.store().tableColumns(QString::fromLatin1(copy.work)), wip, from, to))
            ctx.store().exec(s.sql, s.params);
    // The holder works on in the new iteration; the quoted one is no longer in work.
    ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET pol_status_cd = NULL WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {wip, to});
    ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET pol_status_cd = 'QS', wip_userid_cd = NULL WHERE wip_no = ? "
                                    "AND wip_iteration_no IN (?, ?)"),
                     QVariantList{wip} + from);
}

// (WIP, iteration) -> nothing; the WIP's iterations marked quoted are in work again, so the WIP
// goes on from the iteration in hand.
void quoteUndo(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    if (wip.isEmpty()) {
        ctx.error(kNoWip, QStringLiteral("A WIP number is required."));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET pol_status_cd = NULL WHERE wip_no = ? AND pol_status_cd = 'QS'"),
                     {wip});
}

// The premium an iteration is quoted at: its live coverage rows, as the user set or the rating gave.
Currency iterationPremium(ProcContext& ctx, const QString& wip, const QVariantList& iterations) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT COALESCE(user_premium_amt, premium_amt) FROM twrkgrid WHERE wip_no = ? AND "
                       "wip_iter_no IN (?, ?) AND level_cd = 'C' AND COALESCE(deleted_fg, 'N') <> 'Y'"),
        QVariantList{wip} + iterations);
    Currency total;
    for (const auto& row : r.rows) total += engine::storedAmount(row.value(0)).value_or(Currency());
    return total;
}

// (WIP, quoted iteration, user, issuing office, remarks) -> nothing; the history row of the
// iteration, dated now with the iteration's premium; a row already there is quoted again (its
// remarks kept when none are sent).
void quoteHistoryInsert(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    const auto iteration = iterationNumber(ctx.text(1));
    if (wip.isEmpty() || !iteration) {
        ctx.error(kBadIteration, QStringLiteral("A WIP number and an iteration from 1 to %1 are required.")
                                     .arg(kLastIteration));
        return;
    }
    const QString remarks = ctx.trimmed(4);
    if (remarks.size() > kRemarksWidth) {
        ctx.error(kRemarksTooLong, QStringLiteral("Remarks are at most %1 characters.").arg(kRemarksWidth));
        return;
    }
    const QVariantList iterations = iterationSpellings(QString::number(*iteration));
    const QVariant premium = engine::boundAmount(iterationPremium(ctx, wip, iterations));
    const QString now = engine::isoText(QDateTime::currentDateTime());
    const QString it = QString::number(*iteration);
    const QVariant user = textOrNull(ctx, 2), office = textOrNull(ctx, 3);
    const QVariant text = remarks.isEmpty() ? QVariant() : QVariant(remarks);
    if (ctx.store().exec(QStringLiteral("UPDATE tquotehis SET quote_dt = ?, premium_amt = ?, userid_cd = ?, "
                                        "policy_iss_off_cd = ?, remarks_txt = COALESCE(?, remarks_txt), undo_fg = NULL "
                                        "WHERE wip_no = ? AND wip_iteration_no = ?"),
                         {now, premium, user, office, text, wip, it}) > 0)
        return;
    ctx.store().exec(QStringLiteral("INSERT INTO tquotehis (wip_no, wip_iteration_no, policy_iss_off_cd, remarks_txt, "
                                    "quote_dt, premium_amt, userid_cd) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {wip, it, office, text, now, premium, user});
}

// (WIP, policy, certificate, renewal certificate, office, endorsement, transaction type) -> the
// WIP's history, one row per quoted iteration in iteration order: iteration, remarks, date
// quoted, premium, user.
void quoteHistorySelect(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT wip_iteration_no, remarks_txt, quote_dt, premium_amt, userid_cd "
                                    "FROM tquotehis WHERE wip_no = ? ORDER BY CAST(wip_iteration_no AS int)"),
                     {ctx.trimmed(0)});
}

// (WIP, quoted iteration, issuing office, remarks) -> nothing; the remarks of that history row.
void quoteHistoryUpdate(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    const auto iteration = iterationNumber(ctx.text(1));
    const QString remarks = ctx.trimmed(3);
    if (remarks.size() > kRemarksWidth) {
        ctx.error(kRemarksTooLong, QStringLiteral("Remarks are at most %1 characters.").arg(kRemarksWidth));
        return;
    }
    const qint64 changed =
        iteration ? ctx.store().exec(QStringLiteral("UPDATE tquotehis SET remarks_txt = ? WHERE wip_no = ? AND "
                                                    "wip_iteration_no = ?"),
                                     {remarks.isEmpty() ? QVariant() : QVariant(remarks), wip,
                                      QString::number(*iteration)})
                  : 0;
    if (changed == 0)
        ctx.error(kNoQuote, QStringLiteral("WIP %1 has no quote of iteration '%2'.").arg(wip, ctx.trimmed(1)));
}

}  // namespace

void registerQuoteProcedures(engine::Catalogue& catalogue) {
    catalogue.add("CL_CR_quote_validations", quoteValidations,
                  {"@wip_no", "@wip_iteration_no", "@trans_type", "@validation_type"});
    catalogue.add("cl_chn_quote_main", quoteMain,
                  {"@wip_no", "@new_iteration_no", "@policy_no", "@renewal_cert_no", {"@certificate_no", Arg::Integer},
                   "@policy_iss_off_cd", {"@endorsement_no", Arg::Integer}, "@copy_fg", "@wip_iteration_no",
                   {"@userid_cd", Arg::Text, ""}, {"@master_fg", Arg::Integer, 0}});
    catalogue.add("cl_cr_QUOTE_undo", quoteUndo, {"@wip_no", {"@wip_iteration_no", Arg::Text, ""}});
    catalogue.add("cl_cr_quotehis_pri", quoteHistoryInsert,
                  {"@wip_no", "@wip_iteration_no", {"@userid_cd", Arg::Text, ""},
                   {"@policy_iss_off_cd", Arg::Text, ""}, {"@remarks_txt", Arg::Text, ""}});
    catalogue.add("cl_cr_quotehis_prs", quoteHistorySelect,
                  {"@wip_no", {"@policy_no", Arg::Text, ""}, {"@certificate_no", Arg::Integer, 0},
                   {"@renewal_cert_no", Arg::Text, ""}, {"@policy_iss_off_cd", Arg::Text, ""},
                   {"@endorsement_no", Arg::Integer, 0}, {"@trans_type", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_quotehis_pru", quoteHistoryUpdate,
                  {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""},
                   {"@remarks_txt", Arg::Text, ""}});
}

}  // namespace koru::procedures
