// The stock declaration of a policy in work: its coverage lines and risks as the worksheet holds
// them, with the deposit factors last stored (tstockdecw), and the store of the lines, which the
// screen sends as one delete and its inserts in one transaction.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kStockDecWipRequired = 24520;
constexpr qint32 kStockDecLineRequired = 24521;

// The worksheet's live rows of one level, alias c, with the names of the location, section and
// risk they sit under (l, s, r).
QString elementJoins(const char* level) {
    return QStringLiteral(
               " FROM twrkgrid c LEFT JOIN twrkgrid l ON l.wip_no = c.wip_no AND l.wip_iter_no = c.wip_iter_no AND "
               "l.loc_no = c.loc_no AND l.level_cd = 'L' "
               "LEFT JOIN twrkgrid s ON s.wip_no = c.wip_no AND s.wip_iter_no = c.wip_iter_no AND s.loc_no = c.loc_no "
               "AND s.sect_no = c.sect_no AND s.level_cd = 'S' "
               "LEFT JOIN twrkgrid r ON r.wip_no = c.wip_no AND r.wip_iter_no = c.wip_iter_no AND r.loc_no = c.loc_no "
               "AND r.sect_no = c.sect_no AND r.risk_no = c.risk_no AND r.level_cd = 'R' "
               "WHERE c.wip_no = ? AND c.wip_iter_no IN (?, ?) AND c.level_cd = '%1' AND "
               "(c.deleted_fg IS NULL OR c.deleted_fg <> 'Y') ")
        .arg(QLatin1String(level));
}

// The factor stored for the row's element (its coverage, or any coverage of its risk).
QString storedFactor(bool coverage) {
    return QStringLiteral("(SELECT MAX(d.deposit_factor_pct) FROM tstockdecw d WHERE d.wip_no = c.wip_no AND "
                          "d.wip_iteration_no IN (?, ?) AND d.loc_no = c.loc_no AND d.sect_no = c.sect_no AND "
                          "d.risk_no = c.risk_no") +
           (coverage ? QStringLiteral(" AND d.cov_no = c.cov_no)") : QStringLiteral(")"));
}

// (WIP, iteration) -> one row per live coverage of the worksheet, in worksheet order: 1 location,
// 2 product, 3-5 section, risk and coverage numbers, 6-8 their codes, 9 base rate, 10 user rate,
// 11 first limit, 12 premium, 13-16 the location, section, risk and coverage names, 17 rate,
// 18 the deposit factor stored for the coverage (NULL for none).
void coverageLines(ProcContext& ctx) {
    const QVariantList iterations = iterationSpellings(ctx.trimmed(1));
    ctx.selectResult(
        QStringLiteral("SELECT c.loc_no, (SELECT MAX(p.product_cd) FROM tpolicyw p WHERE p.wip_no = c.wip_no AND "
                       "p.wip_iteration_no IN (?, ?)) AS product_cd, c.sect_no, c.risk_no, c.cov_no, c.sect_cd, "
                       "c.risk_cd, c.cov_cd, c.base_rate_pct, c.user_rate, c.per_occ_limit_amt, c.premium_amt, "
                       "l.row_nm AS loc_nm, s.row_nm AS sect_nm, r.row_nm AS risk_nm, c.row_nm AS cov_nm, c.rate, ") +
            storedFactor(true) + QStringLiteral(" AS deposit_factor_pct") + elementJoins("C") +
            QStringLiteral("ORDER BY c.loc_no, c.sect_no, c.risk_no, c.cov_no"),
        iterations + iterations + QVariantList{ctx.trimmed(0)} + iterations);
}

// (WIP, iteration) -> one row per live risk of the worksheet: location, section and risk names,
// the risk's rate and the deposit factor stored for its coverages (NULL for none).
void riskLines(ProcContext& ctx) {
    const QVariantList iterations = iterationSpellings(ctx.trimmed(1));
    ctx.selectResult(QStringLiteral("SELECT l.row_nm AS loc_nm, s.row_nm AS sect_nm, c.row_nm AS risk_nm, c.rate, ") +
                         storedFactor(false) + QStringLiteral(" AS deposit_factor_pct") + elementJoins("R") +
                         QStringLiteral("ORDER BY c.loc_no, c.sect_no, c.risk_no"),
                     iterations + QVariantList{ctx.trimmed(0)} + iterations);
}

// (WIP, iteration): every declaration line of the WIP goes.
void deleteLines(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kStockDecWipRequired,
                       QStringLiteral("A stock declaration is stored for a WIP and its iteration.")))
        return;
    ctx.store().exec(QStringLiteral("DELETE FROM tstockdecw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                     wipAndIterations(ctx));
    ctx.setReturnStatus(0);
}

// (WIP, iteration, line, location, section, risk and coverage names, rate as shown, deposit factor,
// the 12 carried values): one declaration line, new or again.
void writeLine(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kStockDecWipRequired,
                       QStringLiteral("A stock declaration is stored for a WIP and its iteration.")))
        return;
    const qint64 line = ctx.integer(2).value_or(0);
    if (line <= 0) {
        refuseCall(ctx, kStockDecLineRequired, QStringLiteral("A declaration line is stored under its number."));
        return;
    }
    const QVariantList key = wipAndIterations(ctx) + QVariantList{line};
    ctx.store().exec(
        QStringLiteral("DELETE FROM tstockdecw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND line_no = ?"), key);
    const auto number = [&](int i) { return ctx.integer(i).value_or(0); };
    const auto decimal = [&](int i) { return ctx.amount(i).value_or(Currency()).toWire(); };
    ctx.store().exec(
        QStringLiteral("INSERT INTO tstockdecw (wip_no, wip_iteration_no, line_no, loc_nm, sect_nm, risk_nm, cov_nm, "
                       "rate_txt, deposit_factor_pct, loc_no, product_cd, sect_no, risk_no, cov_no, sect_cd, risk_cd, "
                       "cov_cd, base_rate_pct, user_rate, per_occ_limit_amt, premium_amt) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {ctx.trimmed(0), ctx.trimmed(1), line, ctx.trimmed(3), ctx.trimmed(4), ctx.trimmed(5), ctx.trimmed(6),
         ctx.trimmed(7), decimal(8), number(9), ctx.trimmed(10), number(11), number(12), number(13), ctx.trimmed(14),
         ctx.trimmed(15), ctx.trimmed(16), decimal(17), decimal(18), decimal(19), decimal(20)});
    ctx.setReturnStatus(0);
}

}  // namespace

void registerStockDeclarationProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    // The names, the rate as shown and the factor come with every line; the carried values may be
    // left out.
    const auto text = [](const char* name) { return Param(name, Arg::Text, ""); };
    const auto count = [](const char* name) { return Param(name, Arg::Integer, 0); };
    const auto number = [](const char* name) { return Param(name, Arg::Number, 0); };

    catalogue.add("cl_chn_kul_stock_dec_tgrid_prs", coverageLines, {"@wip_no", "@wip_iteration_no"}, reads);
    catalogue.add("cl_chn_kul_stock_dec_risk_prs", riskLines, {"@wip_no", "@wip_iteration_no"}, reads);
    catalogue.add("cl_chn_del_tstockdecw", deleteLines,
                  {Param("@wip_no").naming(ArgKey::Wip), "@wip_iteration_no"});
    catalogue.add("cl_chn_kul_stock_dec_pri", writeLine,
                  {Param("@wip_no").naming(ArgKey::Wip),
                   "@wip_iteration_no",
                   {"@line_no", Arg::Integer},
                   "@loc_nm",
                   "@sect_nm",
                   "@risk_nm",
                   "@cov_nm",
                   "@rate_txt",
                   Param("@deposit_factor_pct", Arg::Number).within("0.01", "100"),
                   count("@loc_no"),
                   text("@product_cd"),
                   count("@sect_no"),
                   count("@risk_no"),
                   count("@cov_no"),
                   text("@sect_cd"),
                   text("@risk_cd"),
                   text("@cov_cd"),
                   number("@base_rate_pct"),
                   number("@user_rate"),
                   number("@per_occ_limit_amt"),
                   number("@premium_amt")});
}

}  // namespace koru::procedures
