// The rating worksheet's rows in the work grid, as the worksheet reads them back after rating, and
// the underwriting status the rating left;
// the detail screens the product names for its elements; deleting and undeleting rows in work.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/decimal.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kBadWorksheetArgument = 20130;

// The WIP number and its iteration, both required.
bool wipGiven(ProcContext& ctx, QString* wip, QString* iteration) {
    *wip = ctx.trimmed(0);
    *iteration = ctx.trimmed(1);
    if (!wip->isEmpty() && !iteration->isEmpty()) return true;
    ctx.error(kBadWorksheetArgument, QStringLiteral("A WIP number and its iteration are required."));
    ctx.setReturnStatus(1);
    return false;
}

// (WIP, iteration) -> one row: how many of the worksheet's rows the rating routine has rated.
void ratedCount(ProcContext& ctx) {
    QString wip, iteration;
    if (!wipGiven(ctx, &wip, &iteration)) return;
    ctx.selectResult(QStringLiteral("SELECT COUNT(*) AS rated_rows FROM twrkgrid WHERE wip_no = ? AND "
                                    "wip_iter_no = ? AND rated_fg = 'Y'"),
                     {wip, iteration});
}

// (WIP, iteration) -> the rated values of every worksheet row; read: 3 location, 4 section,
// 5 risk, 6 coverage (element codes), 8 rate, 9 premium, 10 endorsement premium, 11 user rate,
// 18 deductible text, 19 a coverage's base rate as the rating found it.
void ratedPremiums(ProcContext& ctx) {
    QString wip, iteration;
    if (!wipGiven(ctx, &wip, &iteration)) return;
    const QString list = positionalColumns(19, {{1, "w.wip_no"},
                                                {2, "w.wip_iter_no"},
                                                {3, "w.loc_no"},
                                                {4, "w.sect_cd"},
                                                {5, "w.risk_cd"},
                                                {6, "w.cov_cd"},
                                                {7, "w.level_cd"},
                                                {8, "w.rate"},
                                                {9, "w.premium_amt"},
                                                {10, "w.endorse_premium_amt"},
                                                {11, "w.user_rate"},
                                                {12, "w.per_occ_limit_amt"},
                                                {13, "w.agg_limit_amt"},
                                                {14, "w.other_limit_amt"},
                                                {15, "w.user_premium_amt"},
                                                {16, "w.addl_premium_amt"},
                                                {17, "w.row_nm"},
                                                {18, "w.deductible_txt"},
                                                {19, "w.base_rate_pct"}});
    ctx.selectResult(QStringLiteral("SELECT ") + list +
                         QStringLiteral(" FROM twrkgrid w WHERE w.wip_no = ? AND w.wip_iter_no = ? "
                                        "ORDER BY w.loc_no, w.sect_no, w.risk_no, w.cov_no"),
                     {wip, iteration});
}

// (WIP, iteration, office) -> one row: the WIP's underwriting status (as the last rating left
// it); no row for a WIP without one, or not of that office.
void policyStatus(ProcContext& ctx) {
    QString wip, iteration;
    if (!wipGiven(ctx, &wip, &iteration)) return;
    ctx.selectResult(QStringLiteral("SELECT s.pol_status_cd FROM tpolstatw s WHERE s.wip_no = ? AND "
                                    "s.wip_iteration_no = ? AND EXISTS (SELECT 1 FROM tpolkeyw k WHERE "
                                    "k.wip_no = s.wip_no AND k.wip_iteration_no = s.wip_iteration_no AND "
                                    "k.policy_iss_off_cd = ?)"),
                     {wip, iteration, ctx.trimmed(2)});
}

// A refusal of the caller's arguments: a server message and return status 1.
void refuseWorksheetArgument(ProcContext& ctx, const QString& text) { refuseCall(ctx, kBadWorksheetArgument, text); }

// --- Detail screens of product elements ------------------------------------------------------

bool productAndGroup(ProcContext& ctx, int product, int group) {
    if (!ctx.trimmed(product).isEmpty() && !ctx.trimmed(group).isEmpty()) return true;
    refuseWorksheetArgument(ctx, QStringLiteral("A product code and its reference group are required."));
    return false;
}

// The element's screen code and mandatory-screen flag in its version in force on the date (a
// blank date: the latest); no row for an element the product does not have.
void elementForm(ProcContext& ctx, const QString& table, const QString& keyColumns, QVariantList keys,
                 const QString& date) {
    QString own;
    for (const QString& c : keyColumns.split(u',')) own += QStringLiteral(" AND e.%1 = ?").arg(c.trimmed());
    keys << dateOrLatest(date);
    ctx.selectResult(QStringLiteral("SELECT e.form_cd, e.mandatory_form_fg FROM %1 e WHERE e.ref_group_cd = ? AND "
                                    "e.product_cd = ?%2 AND ")
                             .arg(table, own) +
                         latestVersion(table, keyColumns),
                     keys);
}

// (reference group, product, section, product date) -> the section's screen code, mandatory flag.
void sectionForm(ProcContext& ctx) {
    QString section;
    if (!productAndGroup(ctx, 1, 0) || !sectionCode(ctx, 2, &section, kBadWorksheetArgument)) return;
    elementForm(ctx, QStringLiteral("tprodsect"), QStringLiteral("section_cd"),
                {ctx.trimmed(0), ctx.trimmed(1), section}, ctx.date(3));
}

// (product, section, risk, reference group, product date) -> the risk's screen code, mandatory flag.
void riskForm(ProcContext& ctx) {
    QString section;
    if (!productAndGroup(ctx, 0, 3) || !sectionCode(ctx, 1, &section, kBadWorksheetArgument)) return;
    elementForm(ctx, QStringLiteral("tprodrisk"), QStringLiteral("section_cd, risk_no"),
                {ctx.trimmed(3), ctx.trimmed(0), section, ctx.integer(2).value_or(0)}, ctx.date(4));
}

// (product, section, risk, coverage, reference group, product date) -> the coverage's screen code,
// mandatory flag.
void coverageForm(ProcContext& ctx) {
    QString section;
    if (!productAndGroup(ctx, 0, 4) || !sectionCode(ctx, 1, &section, kBadWorksheetArgument)) return;
    elementForm(ctx, QStringLiteral("tprodcvrg"), QStringLiteral("section_cd, risk_no, coverage_no"),
                {ctx.trimmed(4), ctx.trimmed(0), section, ctx.integer(2).value_or(0), ctx.integer(3).value_or(0)},
                ctx.date(5));
}

// --- Deleting and undeleting rows in work ----------------------------------------------------

// A worksheet row in work: its WIP and its object numbers. The depth says how many of the
// numbers pick it (1 a location and all below it ... 4 one coverage); a shallower pick takes
// the rows below.
struct RowInWork {
    QString wip, iteration;
    qint64 loc = 0, sect = 0, risk = 0, cov = 0;
    int depth = 4;

    QString where() const {
        static const char* const columns[] = {"loc_no", "sect_no", "risk_no", "cov_no"};
        QString w = QStringLiteral("wip_no = ? AND wip_iter_no = ?");
        for (int i = 0; i < depth; ++i) w += QStringLiteral(" AND %1 = ?").arg(QString::fromLatin1(columns[i]));
        return w;
    }
    QVariantList params() const {
        QVariantList p{wip, iteration};
        const qint64 numbers[] = {loc, sect, risk, cov};
        for (int i = 0; i < depth; ++i) p << numbers[i];
        return p;
    }
};

// Reads the WIP (arguments 0 and 1) and the numbers at the positions given; none may be negative.
bool rowInWork(ProcContext& ctx, int loc, int sect, int risk, int cov, RowInWork* row) {
    if (!wipGiven(ctx, &row->wip, &row->iteration)) return false;
    const int positions[] = {loc, sect, risk, cov};
    qint64* numbers[] = {&row->loc, &row->sect, &row->risk, &row->cov};
    for (int i = 0; i < 4; ++i) {
        *numbers[i] = ctx.integer(positions[i]).value_or(-1);
        if (*numbers[i] < 0) {
            refuseWorksheetArgument(ctx, QStringLiteral("The worksheet row's location, section, risk and coverage numbers must be "
                                       "given and not negative."));
            return false;
        }
    }
    return true;
}

// A pick by the numbers alone: 0 stands for "every one" below the last number given.
void pickByNumbers(RowInWork* row) {
    row->depth = row->cov ? 4 : row->risk ? 3 : row->sect ? 2 : 1;
}

// The row's level picks how deep its numbers go.
bool pickByLevel(ProcContext& ctx, int levelArg, RowInWork* row) {
    const QString level = ctx.trimmed(levelArg).toUpper();
    const int depth = QStringLiteral("LSRC").indexOf(level) + 1;
    if (level.size() != 1 || depth == 0) {
        refuseWorksheetArgument(ctx, QStringLiteral("Level '%1' is not a worksheet row level (L, S, R or C).").arg(level));
        return false;
    }
    row->depth = depth;
    return true;
}

void markDeleted(ProcContext& ctx, const QString& table, const RowInWork& row, bool deleted) {
    ctx.store().exec(QStringLiteral("UPDATE %1 SET deleted_fg = ? WHERE ").arg(table) + row.where(),
                     QVariantList{deleted ? QVariant(QStringLiteral("Y")) : QVariant()} + row.params());
}

// (WIP, iteration, location, section code, section, risk, coverage, risk code, coverage code,
// stored flag, level, transaction type[, policy number, cancellation description]) -> nothing.
// A stored row and its subtree are kept marked deleted (the undelete brings them back), with
// the cancellation's description; a row never stored goes, and a location never stored on the
// worksheet takes its location record with it: no line is left to bring it back.
void deleteWorksheetRow(ProcContext& ctx) {
    RowInWork row;
    if (!rowInWork(ctx, 2, 4, 5, 6, &row) || !pickByLevel(ctx, 10, &row)) return;
    if (ctx.trimmed(9).toUpper() == QStringLiteral("Y")) {
        const QString desc = ctx.text(13);
        ctx.store().exec(QStringLiteral("UPDATE twrkgrid SET deleted_fg = 'Y', cancel_type_desc = ? WHERE ") +
                             row.where(),
                         QVariantList{desc.trimmed().isEmpty() ? QVariant() : QVariant(desc.left(85))} + row.params());
        return;
    }
    ctx.store().exec(QStringLiteral("DELETE FROM twrkgrid WHERE ") + row.where(), row.params());
    if (row.depth == 1)
        removeLocationRecord(ctx, QVariantList{row.wip} + iterationSpellings(row.iteration) + QVariantList{row.loc});
}

constexpr qint32 kLocationGone = 21445;

// The location screen's delete took the location's record, details and surveys: its worksheet
// rows cannot come back alone.
bool locationRecordGone(ProcContext& ctx, const RowInWork& row) {
    const engine::StoreResult removed = ctx.store().query(
        QStringLiteral("SELECT COUNT(*) FROM twiplocdel WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ?"),
        QVariantList{row.wip} + iterationSpellings(row.iteration) + QVariantList{row.loc});
    return !removed.rows.isEmpty() && removed.rows[0][0].toLongLong() > 0;
}

// (WIP, iteration, location, section, risk, coverage, level[, policy number]) -> nothing; the row,
// its subtree and their standard endorsements are back.
void undeleteWorksheetRow(ProcContext& ctx) {
    RowInWork row;
    if (!rowInWork(ctx, 2, 3, 4, 5, &row) || !pickByLevel(ctx, 6, &row)) return;
    if (locationRecordGone(ctx, row)) {
        refuseCall(ctx, kLocationGone,
                   QStringLiteral("Location %1 was deleted on the location screen with its details and surveys; it "
                                  "cannot be restored on the worksheet. Add it again on the location screen.")
                       .arg(row.loc));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE twrkgrid SET deleted_fg = NULL, cancel_type_desc = NULL WHERE ") +
                         row.where(),
                     row.params());
    markDeleted(ctx, QStringLiteral("tpolstenw"), row, false);
}

// (WIP, iteration, code, number, code, number, risk, location, section, coverage) -> nothing; the
// standard endorsements of the row and the rows below it are marked deleted.
void deleteRowEndorsements(ProcContext& ctx) {
    RowInWork row;
    if (!rowInWork(ctx, 7, 8, 6, 9, &row)) return;
    pickByNumbers(&row);
    markDeleted(ctx, QStringLiteral("tpolstenw"), row, true);
}

// (WIP, iteration, location, section, risk, coverage, transaction type) -> nothing; the
// adjustment factors of the row and the rows below it are marked deleted, or back again.
void deleteRowFactors(ProcContext& ctx, bool deleted) {
    RowInWork row;
    if (!rowInWork(ctx, 2, 3, 4, 5, &row)) return;
    pickByNumbers(&row);
    markDeleted(ctx, QStringLiteral("tadjfactw"), row, deleted);
}

// (WIP, iteration, location, section, coverage, risk, user, row status) -> nothing; the row's own
// deductibles go (prd), or in a policy change are marked cleared with the status and user (pru).
void resumeRowDeductibles(ProcContext& ctx, bool remove) {
    RowInWork row;
    if (!rowInWork(ctx, 2, 3, 5, 4, &row)) return;
    if (remove) {
        ctx.store().exec(QStringLiteral("DELETE FROM tdeductw WHERE ") + row.where(), row.params());
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE tdeductw SET deleted_fg = 'Y', row_status_txt = ?, userid_cd = ? WHERE ") +
                         row.where(),
                     QVariantList{ctx.text(7).left(11), ctx.trimmed(6)} + row.params());
}

// --- The rating screen's row commands ---------------------------------------------------------


// (WIP, iteration, location, 1, transaction type) -> nothing; the location's adjustment factors
// in work are marked deleted (prd) or back again (prundel), with the rows below it. Back are only
// the factors of rows the worksheet holds live: a section deleted on its own keeps its factors gone.
void locationFactors(ProcContext& ctx, bool deleted) {
    RowInWork row;
    if (!wipGiven(ctx, &row.wip, &row.iteration)) return;
    row.loc = ctx.integer(2).value_or(-1);
    if (row.loc < 1) {
        refuseWorksheetArgument(ctx, QStringLiteral("The location's number must be given and above 0."));
        return;
    }
    row.depth = 1;
    // A deleted worksheet row takes the factors of its own numbers and of every row below it.
    const QString live = QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM twrkgrid g WHERE g.wip_no = tadjfactw.wip_no AND g.wip_iter_no = "
        "tadjfactw.wip_iter_no AND g.loc_no = tadjfactw.loc_no AND g.deleted_fg = 'Y' AND g.sect_no IN (0, "
        "tadjfactw.sect_no) AND g.risk_no IN (0, tadjfactw.risk_no) AND g.cov_no IN (0, tadjfactw.cov_no))");
    for (const QVariant& iteration : iterationSpellings(row.iteration)) {
        RowInWork spelled = row;
        spelled.iteration = iteration.toString();
        if (deleted) markDeleted(ctx, QStringLiteral("tadjfactw"), spelled, true);
        else
            ctx.store().exec(QStringLiteral("UPDATE tadjfactw SET deleted_fg = NULL WHERE ") + spelled.where() + live,
                             spelled.params());
    }
}

constexpr qint32 kLimitWipRequired = 23000;
constexpr qint32 kLimitRowRequired = 20680;  // the landed refusal of a row without a place
constexpr qint32 kLimitAmount = 23002;
constexpr qint32 kLimitBasis = 23003;
constexpr qint32 kLimitAboveAggregate = 23004;
constexpr qint32 kLimitSumInsured = 23010;

// The amount an unlimited limit is kept as.
const Currency kUnlimited = Currency::fromUnits(9999999990000);

const QString kLimitColumns = QStringLiteral(
    "SELECT limit_basis_cd, per_occ_limit_amt, per_occ_type_cd, per_occ_comment_txt, agg_limit_amt, agg_type_cd, "
    "agg_comment_txt, expense_cd, tsi_amt FROM ");

// (WIP, iteration, location, section, risk) -> basis, occurrence limit, its type, its comment,
// aggregate limit, its type, its comment, expense costs, total sum insured of the row's limits.
void limitsOfWip(ProcContext& ctx) {
    ctx.selectResult(kLimitColumns + QStringLiteral("tliablimitw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                                    "loc_no = ? AND sect_no = ? AND risk_no = ?"),
                     wipAndIterations(ctx) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0),
                                                          ctx.integer(4).value_or(0)});
}

// (office, policy, certificate, renewal certificate, endorsement, location, section, risk) -> the
// issued row's limits as limitsOfWip.
void limitsIssued(ProcContext& ctx) {
    ctx.selectResult(kLimitColumns + QStringLiteral("tliablimit WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                                    "certificate_no = ? AND renewal_cert_no = ? AND endorsement_no = ? "
                                                    "AND loc_no = ? AND sect_no = ? AND risk_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                      ctx.integer(4).value_or(0), ctx.integer(5).value_or(0), ctx.integer(6).value_or(0),
                      ctx.integer(7).value_or(0)});
}

// The letters' limit bases of a section: (WIP, iteration, location, section) and (office, policy,
// certificate, renewal certificate, endorsement, location, section) -> the section's own limits as
// limitsOfWip.
void sectionLimitsOfWip(ProcContext& ctx) {
    ctx.selectResult(kLimitColumns + QStringLiteral("tliablimitw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                                    "loc_no = ? AND sect_no = ? AND risk_no = 0"),
                     wipAndIterations(ctx) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0)});
}

void sectionLimitsIssued(ProcContext& ctx) {
    if (!requireOwnOffice(ctx, ctx.trimmed(0))) return;
    ctx.selectResult(kLimitColumns + QStringLiteral("tliablimit WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                                    "certificate_no = ? AND renewal_cert_no = ? AND endorsement_no = ? "
                                                    "AND loc_no = ? AND sect_no = ? AND risk_no = 0"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                      ctx.integer(4).value_or(0), ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
}

// (WIP, iteration, location, section, basis, expense costs, occurrence limit, its type, aggregate
// limit, its type, user, occurrence comment, aggregate comment, risk, total sum insured) ->
// nothing; the row's limits in work, added or, when they are there, replaced whole. The limits
// screen's rules hold here too: an unlimited occurrence limit (999999999) takes no aggregate, and
// an occurrence limit above a set aggregate is refused.
void saveLimitRow(ProcContext& ctx) {
    const auto bad = [&](qint32 number, const QString& why) {
        ctx.error(number, why);
        ctx.setReturnStatus(1);
    };
    if (!requireWipKey(ctx, 0, kLimitWipRequired, QStringLiteral("A WIP number and its iteration are required."))) return;
    const qint64 loc = ctx.integer(2).value_or(-1);
    const qint64 sect = ctx.integer(3).value_or(-1);
    const qint64 risk = ctx.integer(13).value_or(-1);
    if (loc < 1 || sect < 0 || risk < 0)
        return bad(kLimitRowRequired, QStringLiteral("A limit belongs to a location, section or risk row."));
    const QString basis = ctx.trimmed(4).toUpper();
    const QString expense = ctx.trimmed(5);
    if ((basis != u"O" && basis != u"M") || (expense != u"1" && expense != u"2"))
        return bad(kLimitBasis, QStringLiteral("The limit basis must be O or M and the expense costs 1 or 2."));
    const Currency perOcc = ctx.amount(6).value_or(Currency());
    const Currency aggregate = ctx.amount(8).value_or(Currency());
    const Currency largest = Currency::fromUnits(999999999999990000);  // 99,999,999,999,999.99
    if (perOcc < Currency() || aggregate < Currency() || perOcc > largest || aggregate > largest ||
        (perOcc == kUnlimited && aggregate != Currency()))
        return bad(kLimitAmount, QStringLiteral("A limit must be a number from 0 to 999999999; an unlimited occurrence "
                                                "limit allows no aggregate."));
    if (aggregate > Currency() && perOcc > aggregate)
        return bad(kLimitAboveAggregate, QStringLiteral("The occurrence limit may not be greater than the aggregate limit."));
    const std::optional<Currency> sumInsured = ctx.amount(14);
    if (sumInsured && (*sumInsured < Currency() || *sumInsured > largest))
        return bad(kLimitSumInsured, QStringLiteral("The total sum insured must be a number not below 0."));
    const QVariantList key = wipAndIterations(ctx) + QVariantList{loc, sect, risk};
    const QString where = QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND sect_no = ? "
                                         "AND risk_no = ?");
    const QVariantList values{basis,         expense,         engine::boundAmount(perOcc),
                              ctx.trimmed(7), ctx.text(11),   engine::boundAmount(aggregate),
                              ctx.trimmed(9), ctx.text(12),   engine::boundAmount(sumInsured.value_or(Currency())),
                              ctx.trimmed(10)};
    if (ctx.store().exec(QStringLiteral("UPDATE tliablimitw SET limit_basis_cd = ?, expense_cd = ?, per_occ_limit_amt = ?, "
                                        "per_occ_type_cd = ?, per_occ_comment_txt = ?, agg_limit_amt = ?, agg_type_cd = ?, "
                                        "agg_comment_txt = ?, tsi_amt = ?, userid_cd = ?") +
                             where,
                         values + key) > 0)
        return;
    ctx.store().exec(QStringLiteral("INSERT INTO tliablimitw (limit_basis_cd, expense_cd, per_occ_limit_amt, "
                                    "per_occ_type_cd, per_occ_comment_txt, agg_limit_amt, agg_type_cd, agg_comment_txt, "
                                    "tsi_amt, userid_cd, wip_no, wip_iter_no, loc_no, sect_no, risk_no) VALUES "
                                    "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     values + QVariantList{ctx.trimmed(0), ctx.trimmed(1), loc, sect, risk});
}

}  // namespace

void registerWorksheetProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    catalogue.add("cl_cr_twrkgrid_rbreturn", ratedCount, {"@wip_no", "@wip_iter_no"}, reads);
    catalogue.add("cl_cr_twrkgrid_rateprem_prs", ratedPremiums, {"@wip_no", "@wip_iter_no"}, reads);
    catalogue.add("cl_cr_Get_polstat", policyStatus, {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd"}, reads);

    const Param date{"@product_dt", Arg::Date, ""};
    const Param riskNo{"@risk_cd", Arg::Integer}, coverageNo{"@cov_cd", Arg::Integer};
    catalogue.add("cl_cr_get_section_form", sectionForm, {"@ref_group_cd", "@product_cd", "@section_cd", date},
                  reads);
    catalogue.add("cl_cr_get_risk_form", riskForm, {"@product_cd", "@section_cd", riskNo, "@ref_group_cd", date},
                  reads);
    catalogue.add("cl_cr_get_coverage_form", coverageForm,
                  {"@product_cd", "@section_cd", riskNo, coverageNo, "@ref_group_cd", date}, reads);

    const Param loc{"@loc_no", Arg::Integer}, sect{"@sect_no", Arg::Integer}, risk{"@risk_no", Arg::Integer},
        cov{"@cov_no", Arg::Integer};
    const engine::Signature rowDelete{"@wip_no", "@wip_iter_no", loc, "@sect_cd", sect, risk, cov, "@risk_cd",
                                      "@cov_cd", "@cov_exists_fg", "@level_cd", "@app_mode",
                                      {"@policy_no", Arg::Text, nullptr}, {"@cancel_type_desc", Arg::Text, nullptr}};
    // The public-liability line sends its own name for the same delete.
    catalogue.add("CL_CHN_TWRKGRID_PRD", deleteWorksheetRow, rowDelete);
    catalogue.add(
        "cl_cr_pl_twrkgrid_prd",
        [](ProcContext& ctx) {
            RowInWork row;
            if (!rowInWork(ctx, 2, 4, 5, 6, &row) || !pickByLevel(ctx, 10, &row)) return;
            deleteWorksheetRow(ctx);
            // The personal-lines section's records go with its rows, to come back with them.
            markDeleted(ctx, QStringLiteral("tppersnlw"), row, true);
        },
        rowDelete);
    catalogue.add("CL_CHN_TWRKGRID_PRUNDEL", undeleteWorksheetRow,
                  {"@wip_no", "@wip_iter_no", loc, sect, risk, cov, "@level_cd", {"@policy_no", Arg::Text, nullptr}});
    catalogue.add("cl_cr_tpolstenw_prd", deleteRowEndorsements,
                  {"@wip_no", "@wip_iter_no", "@endor_cd", {"@endor_seq_no", Arg::Integer}, "@template_cd",
                   {"@text_seq_no", Arg::Integer}, risk, loc, sect, cov});
    const engine::Signature factors{"@wip_no", "@wip_iter_no", loc, sect, risk, cov, {"@app_mode", Arg::Text, ""}};
    catalogue.add("cl_cr_adjfact_prd", [](ProcContext& ctx) { deleteRowFactors(ctx, true); }, factors);
    catalogue.add("cl_cr_adjfact_unprd", [](ProcContext& ctx) { deleteRowFactors(ctx, false); }, factors);
    const engine::Signature deductibles{"@wip_no", "@wip_iter_no", loc, sect, cov, risk, "@userid_cd",
                                        {"@row_status", Arg::Text, ""}};
    catalogue.add("cl_cr_alldeduct_prd", [](ProcContext& ctx) { resumeRowDeductibles(ctx, true); }, deductibles);
    catalogue.add("cl_cr_alldeduct_pru", [](ProcContext& ctx) { resumeRowDeductibles(ctx, false); }, deductibles);

    const engine::Signature locationFactorArgs{"@wip_no", "@wip_iter_no", loc, {"@level_no", Arg::Integer},
                                               {"@app_mode", Arg::Text, ""}};
    catalogue.add("CL_CHN_ADJFACT_PRD", [](ProcContext& ctx) { locationFactors(ctx, true); }, locationFactorArgs);
    catalogue.add("CL_CHN_ADJFACT_PRUNDEL", [](ProcContext& ctx) { locationFactors(ctx, false); }, locationFactorArgs);
    catalogue.add("CL_CHN_TLIABLIMITW_PRI", saveLimitRow,
                  {Param("@wip_no").naming(ArgKey::Wip), "@wip_iter_no", loc, {"@sect_no", Arg::Integer},
                   "@limit_basis_cd", "@expense_cd", {"@per_occ_limit_amt", Arg::Number},
                   Param("@per_occ_type_cd").codeOf("LIMIT-TYPE"), {"@agg_limit_amt", Arg::Number},
                   Param("@agg_type_cd").codeOf("LIMIT-TYPE-AGGREGATE"), "@userid_cd", "@per_occ_comment_txt",
                   "@agg_comment_txt", {"@risk_no", Arg::Integer}, {"@tsi_amt", Arg::Number, 0}});
    catalogue.add("cl_chn_tliablimitw_prs", limitsOfWip, {"@wip_no", "@wip_iter_no", loc, sect, risk}, reads);
    catalogue.add("cl_chn_tliablimit_enq_prs", limitsIssued,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}, loc, sect, risk},
                  reads);
    catalogue.add("cl_ir_tliablimitw_prs", sectionLimitsOfWip, {"@wip_no", "@wip_iter_no", loc, sect}, reads);
    catalogue.add("cl_ir_tliablimit_enq_prs", sectionLimitsIssued,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}, loc, sect},
                  reads);
}

}  // namespace koru::procedures
