// The risk-level detail tables of a policy in work: the schedule of a risk's items (tpolscdw),
// the free-text description of a property risk (on its tpprptyw row) and the transit lines of an
// inland float risk (tptrnsitw, each line's description in ttext). Rows are keyed by the worksheet
// row's object numbers; the enquiry reads take the issued copies by policy key.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QDateTime>

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kWipRequired = 24100;
constexpr qint32 kRiskRequired = 24101;
constexpr qint32 kItemNumberRequired = 24102;
constexpr qint32 kItemWithoutDescription = 24103;
constexpr qint32 kItemTwice = 24104;
constexpr qint32 kTooManyItems = 24105;
constexpr qint32 kDescriptionNotAnAmount = 24110;
constexpr qint32 kTransitTextRequired = 24120;
constexpr qint32 kTransitDescriptionRequired = 24121;
constexpr qint32 kTransitDetailRequired = 24122;
constexpr qint32 kUnknownTransitLine = 24123;

constexpr int kMostItems = 10;
const QString kTextType = QStringLiteral("C");
const QString kIssuedWhere = QStringLiteral(" WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND "
                                            "renewal_cert_no = ? AND endorsement_no = ?");

bool wipGiven(ProcContext& ctx, int wipArg) {
    return requireWipKey(ctx, wipArg, kWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}

bool riskGiven(ProcContext& ctx, int riskArg) {
    if (ctx.integer(riskArg).value_or(0) > 0) return true;
    refuseCall(ctx, kRiskRequired, QStringLiteral("The risk's worksheet number is required."));
    return false;
}

// The issued policy's key of arguments first to first + 4 (office, policy, certificate, renewal,
// endorsement) bound in that order.
QVariantList issuedKey(ProcContext& ctx, int first) {
    return {ctx.trimmed(first), ctx.trimmed(first + 1), ctx.integer(first + 2).value_or(0),
            renewalCertArg(ctx, first + 3), ctx.integer(first + 4).value_or(0)};
}

// --- Risk schedule -----------------------------------------------------------------------------

const QString kScheduleColumns =
    QStringLiteral("SELECT loc_no, item_no, sect_no, risk_no, cov_no, cov_cd, item_desc, item_value_amt, "
                   "deductible_amt, change_fg");

// (WIP, iteration, section, risk, coverage) -> the risk's items by item number: location, item,
// section, risk, coverage, coverage code, description, value, deductible, change flag.
void readSchedule(ProcContext& ctx) {
    ctx.selectResult(kScheduleColumns + QStringLiteral(" FROM tpolscdw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                                       "sect_no = ? AND risk_no = ? AND cov_no = ? ORDER BY item_no"),
                     wipAndIterations(ctx, 0) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0),
                                                             ctx.integer(4).value_or(0)});
}

// (office, policy, certificate, renewal, endorsement, section, risk) -> the issued schedule, as above.
void readIssuedSchedule(ProcContext& ctx) {
    ctx.selectResult(kScheduleColumns + QStringLiteral(" FROM tpolscd") + kIssuedWhere +
                         QStringLiteral(" AND sect_no = ? AND risk_no = ? ORDER BY loc_no, cov_no, item_no"),
                     issuedKey(ctx, 0) + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
}

// (WIP, iteration, risk, location, section, coverage) -> nothing: the risk's schedule goes. The
// trailing numbers narrow the delete to the worksheet row they name, so a risk of the same number
// elsewhere keeps its items.
void deleteSchedule(ProcContext& ctx) {
    if (!wipGiven(ctx, 0) || !riskGiven(ctx, 2)) return;
    QString sql = QStringLiteral("DELETE FROM tpolscdw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND risk_no = ?");
    QVariantList params = wipAndIterations(ctx, 0) + QVariantList{ctx.integer(2).value_or(0)};
    const std::pair<int, const char*> narrowing[] = {{3, "loc_no"}, {4, "sect_no"}, {5, "cov_no"}};
    for (const auto& [arg, column] : narrowing) {
        const std::optional<qint64> n = ctx.integer(arg);
        if (!n) continue;
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        params << *n;
    }
    ctx.store().exec(sql, params);
}

// (office, WIP, iteration, coverage code, section, risk, coverage, location, policy, certificate,
// renewal, endorsement, user, description, value, deductible, item number, change flag,
// transaction) -> nothing; one item of the schedule. An item added and removed again on the
// screen ('D') was never stored and is not kept.
void writeScheduleItem(ProcContext& ctx) {
    if (!wipGiven(ctx, 1) || !riskGiven(ctx, 5)) return;
    const QString flag = ctx.trimmed(17).toUpper();
    if (flag == u"D") return;
    const qint64 item = ctx.integer(16).value_or(0);
    if (item <= 0)
        return refuseCall(ctx, kItemNumberRequired, QStringLiteral("A schedule item needs its item number."));
    const QString description = ctx.trimmed(13);
    if (description.isEmpty())
        return refuseCall(ctx, kItemWithoutDescription,
                          QStringLiteral("Item %1 has a value or deductible but no description.").arg(item));
    const QVariantList row = wipAndIterations(ctx, 1) + QVariantList{ctx.integer(7).value_or(0),
                                                                     ctx.integer(4).value_or(0),
                                                                     ctx.integer(5).value_or(0),
                                                                     ctx.integer(6).value_or(0)};
    const QString rowWhere = QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND "
                                            "sect_no = ? AND risk_no = ? AND cov_no = ?");
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tpolscdw") + rowWhere + QStringLiteral(" AND item_no = ?"),
                    row + QVariantList{item})
             .rows.isEmpty())
        return refuseCall(ctx, kItemTwice, QStringLiteral("The schedule holds item %1 already.").arg(item));
    // A new item finds room among ten; items stored before (from elsewhere) go back as they were.
    const engine::StoreResult count =
        ctx.store().query(QStringLiteral("SELECT COUNT(*) FROM tpolscdw") + rowWhere, row);
    if (flag == u"N" && count.rows.value(0).value(0).toLongLong() >= kMostItems)
        return refuseCall(ctx, kTooManyItems, QStringLiteral("A risk's schedule holds at most ten items."));
    ctx.store().exec(
        QStringLiteral("INSERT INTO tpolscdw (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                       "renewal_cert_no, endorsement_no, loc_no, sect_no, risk_no, cov_no, cov_cd, item_no, item_desc, "
                       "item_value_amt, deductible_amt, change_fg, app_mode, userid_cd) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(0), ctx.trimmed(8), ctx.integer(9).value_or(0),
         renewalCertArg(ctx, 10), ctx.integer(11).value_or(0), ctx.integer(7).value_or(0), ctx.integer(4).value_or(0),
         ctx.integer(5).value_or(0), ctx.integer(6).value_or(0), ctx.integer(3).value_or(0), item, description,
         amountOrZero(ctx, 14), amountOrZero(ctx, 15), flag.isEmpty() ? QVariant() : QVariant(flag), ctx.trimmed(18),
         ctx.loginName()});
}

// --- Risk description --------------------------------------------------------------------------

const QString kRiskRowWhere = QStringLiteral(" AND loc_no = ? AND sect_no = ? AND risk_no = ? AND cov_no = 0");

// (WIP, iteration, section, risk, location) -> the risk's description.
void readRiskDescription(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT risk_desc_txt FROM tpprptyw WHERE wip_no = ? AND wip_iter_no IN (?, ?)") +
                         kRiskRowWhere,
                     wipAndIterations(ctx, 0) + QVariantList{ctx.integer(4).value_or(0), ctx.integer(2).value_or(0),
                                                             ctx.integer(3).value_or(0)});
}

// (office, policy, certificate, renewal, endorsement, location, section, risk) -> the issued
// risk's description.
void readIssuedRiskDescription(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT risk_desc_txt FROM tpprpty") + kIssuedWhere + kRiskRowWhere,
                     issuedKey(ctx, 0) + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0),
                                                      ctx.integer(7).value_or(0)});
}

// The product type of the WIP's own product, upper-cased; empty when the WIP has none.
QString wipProductType(ProcContext& ctx, int wipArg) {
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT UPPER(COALESCE(p.product_type_cd, '')) FROM tpolicyw w JOIN tproduct p ON "
                       "p.product_cd = w.product_cd AND p.ref_group_cd = w.ref_group_cd "
                       "WHERE w.wip_no = ? AND w.wip_iteration_no IN (?, ?)"),
        wipAndIterations(ctx, wipArg));
    return r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString().trimmed();
}

// (WIP, iteration, location, section, risk, description, transaction, reference group, product,
// section code, product date, source, user) -> nothing; the description on the risk's row (a new
// row when there is none). A CBU product's description is an amount.
void writeRiskDescription(ProcContext& ctx) {
    if (!wipGiven(ctx, 0) || !riskGiven(ctx, 4)) return;
    // Kept as sent: the screen trims it, and sends an empty one as a blank.
    const QString description = ctx.text(5);
    if (wipProductType(ctx, 0) == u"CBU" && !Currency::parse(description.trimmed()))
        return refuseCall(ctx, kDescriptionNotAnAmount,
                          QStringLiteral("The description of a CBU product's risk is an amount."));
    const QVariantList row = wipAndIterations(ctx, 0) + QVariantList{ctx.integer(2).value_or(0),
                                                                     ctx.integer(3).value_or(0),
                                                                     ctx.integer(4).value_or(0)};
    const QString where = QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?)") + kRiskRowWhere;
    if (ctx.store().exec(QStringLiteral("UPDATE tpprptyw SET risk_desc_txt = ?") + where,
                         QVariantList{description} + row) > 0)
        return;
    ctx.store().exec(QStringLiteral("INSERT INTO tpprptyw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, app_mode, "
                                    "ref_group_cd, src_sys_id, userid_cd, risk_desc_txt) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.integer(3).value_or(0),
                      ctx.integer(4).value_or(0), ctx.trimmed(6), ctx.caller().refGroup, ctx.trimmed(11),
                      ctx.loginName(), description});
}

// --- Inland float transit lines ----------------------------------------------------------------

const QString kTransitColumns = QStringLiteral("SELECT transit_txt, text_id, transit_detail_txt");

// (WIP, iteration, section, risk, location) -> the risk's transit lines: text, text id, text.
void readTransit(ProcContext& ctx) {
    ctx.selectResult(kTransitColumns + QStringLiteral(" FROM tptrnsitw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                                      "sect_no = ? AND risk_no = ? AND loc_no = ? AND "
                                                      "COALESCE(deleted_fg, 'N') <> 'Y' ORDER BY seq_no, text_id"),
                     wipAndIterations(ctx, 0) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0),
                                                             ctx.integer(4).value_or(0)});
}

// (office, policy, certificate, renewal, endorsement, section, risk) -> the issued lines, as above.
void readIssuedTransit(ProcContext& ctx) {
    ctx.selectResult(kTransitColumns + QStringLiteral(" FROM tptrnsit") + kIssuedWhere +
                         QStringLiteral(" AND sect_no = ? AND risk_no = ? ORDER BY seq_no, text_id"),
                     issuedKey(ctx, 0) + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
}

// Writes line 1 of a stored text: the line there is replaced.
void writeTextLine(ProcContext& ctx, const QString& office, const QString& group, qint64 id, qint64 line,
                   const QString& text) {
    const QVariantList key{kTextType, office, group, id, line};
    const QString where =
        QStringLiteral(" WHERE text_type_cd = ? AND policy_iss_off_cd = ? AND ref_group_cd = ? AND text_id = ? AND "
                       "line_no = ?");
    const QString now = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    if (ctx.store().exec(QStringLiteral("UPDATE ttext SET text_desc = ?, user_id = ?, text_dt = ?") + where,
                         QVariantList{text, ctx.loginName(), now} + key) > 0)
        return;
    ctx.store().exec(QStringLiteral("INSERT INTO ttext (text_type_cd, policy_iss_off_cd, ref_group_cd, text_id, "
                                    "line_no, user_id, text_dt, text_desc) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     key + QVariantList{ctx.loginName(), now, text});
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement, sequence, text id, text,
// text, location, section, risk, action, user, source, transaction, text type, reference group,
// text line, description, filler) -> the line's text id. Action 'D' removes a stored line with its
// text; otherwise the line is written, a new one (text id 0) under a new text id.
void writeTransit(ProcContext& ctx) {
    if (!wipGiven(ctx, 0) || !riskGiven(ctx, 13)) return;
    const QString office = ctx.trimmed(2);
    if (!requireOwnOffice(ctx, office)) return;
    const QString group = ctx.caller().refGroup.isEmpty() ? ctx.trimmed(19) : ctx.caller().refGroup;
    const qint64 id = ctx.integer(8).value_or(0);
    const QVariantList line = wipAndIterations(ctx, 0) + QVariantList{ctx.integer(11).value_or(0),
                                                                      ctx.integer(12).value_or(0),
                                                                      ctx.integer(13).value_or(0)};
    const QString lineWhere = QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND "
                                             "sect_no = ? AND risk_no = ? AND text_id = ?");
    const bool stored =
        id > 0 && !ctx.store()
                       .query(QStringLiteral("SELECT 1 FROM tptrnsitw") + lineWhere, line + QVariantList{id})
                       .rows.isEmpty();
    if (id > 0 && !stored)
        return refuseCall(ctx, kUnknownTransitLine, QStringLiteral("The risk has no transit line %1.").arg(id));
    if (ctx.trimmed(14).toUpper() == u"D") {
        ctx.store().exec(QStringLiteral("DELETE FROM tptrnsitw") + lineWhere, line + QVariantList{id});
        ctx.store().exec(QStringLiteral("DELETE FROM ttext WHERE text_type_cd = ? AND policy_iss_off_cd = ? AND "
                                        "ref_group_cd = ? AND text_id = ?"),
                         {kTextType, office, group, id});
        ctx.selectResult(QStringLiteral("SELECT ? AS text_id"), {id});
        return;
    }
    const QString text = ctx.trimmed(9), detail = ctx.trimmed(10), description = ctx.trimmed(21);
    if (text.isEmpty()) return refuseCall(ctx, kTransitTextRequired, QStringLiteral("A transit line needs its text."));
    if (description.isEmpty())
        return refuseCall(ctx, kTransitDescriptionRequired, QStringLiteral("A transit line needs its description."));
    if (detail.isEmpty())
        return refuseCall(ctx, kTransitDetailRequired, QStringLiteral("A transit line needs its details."));
    const qint64 lineNo = qMax<qint64>(1, ctx.integer(20).value_or(1));
    const QVariantList values{office,
                              ctx.trimmed(3),
                              ctx.integer(4).value_or(0),
                              renewalCertArg(ctx, 5),
                              ctx.integer(6).value_or(0),
                              ctx.integer(7).value_or(0),
                              text,
                              detail,
                              group,
                              ctx.trimmed(16),
                              ctx.loginName(),
                              ctx.trimmed(17)};
    qint64 textId = id;
    if (stored) {
        ctx.store().exec(QStringLiteral("UPDATE tptrnsitw SET policy_iss_off_cd = ?, policy_no = ?, certificate_no = ?, "
                                        "renewal_cert_no = ?, endorsement_no = ?, seq_no = ?, transit_txt = ?, "
                                        "transit_detail_txt = ?, ref_group_cd = ?, src_sys_id = ?, userid_cd = ?, "
                                        "app_mode = ?") +
                             lineWhere,
                         values + line + QVariantList{id});
    } else {
        textId = takeNextId(ctx, QStringLiteral("ttext"), QStringLiteral("text_id"));
        ctx.store().exec(QStringLiteral("INSERT INTO tptrnsitw (policy_iss_off_cd, policy_no, certificate_no, "
                                        "renewal_cert_no, endorsement_no, seq_no, transit_txt, transit_detail_txt, "
                                        "ref_group_cd, src_sys_id, userid_cd, app_mode, wip_no, wip_iter_no, loc_no, "
                                        "sect_no, risk_no, text_id) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         values + QVariantList{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(11).value_or(0),
                                               ctx.integer(12).value_or(0), ctx.integer(13).value_or(0), textId});
    }
    writeTextLine(ctx, office, group, textId, lineNo, description);
    ctx.selectResult(QStringLiteral("SELECT ? AS text_id"), {textId});
}

}  // namespace

void registerRiskScheduleProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param sect{"@sect_no", Arg::Integer, 0};
    const Param risk{"@risk_no", Arg::Integer, 0};
    const Param cov{"@cov_no", Arg::Integer, 0};
    const Param loc{"@loc_no", Arg::Integer, 0};
    const Param office{"@policy_iss_off_cd"};
    const Param policy{"@policy_no", Arg::Text, ""};
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param renewal{"@renewal_cert_no", Arg::Text, ""};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    const Param mode{"@app_mode", Arg::Text, ""};
    const Param user{"@user_id", Arg::Text, ""};
    const Param source{"@src_sys_id", Arg::Text, ""};
    const Param amountLimit = Param("@item_value_amt", Arg::Number, 0).within("0", "999999999999.99");

    catalogue.add("cl_cr_tpolscdw_prs", readSchedule, {"@wip_no", "@wip_iter_no", sect, risk, cov}, reads);
    catalogue.add("cl_cr_enq_tpolscd_prs", readIssuedSchedule,
                  {office, policy, certificate, renewal, endorsement, sect, risk}, reads);
    // The location, section and coverage narrow the delete to one worksheet row.
    catalogue.add("cl_cr_tpolscdw_prd", deleteSchedule,
                  {wip, "@wip_iter_no", risk, {"@loc_no", Arg::Integer, nullptr}, {"@sect_no", Arg::Integer, nullptr},
                   {"@cov_no", Arg::Integer, nullptr}});
    catalogue.add("cl_cr_tpolscdw_pru", writeScheduleItem,
                  {office, wip, "@wip_iter_no", {"@cov_cd", Arg::Integer, 0}, sect, risk, cov, loc, policy,
                   certificate, renewal, endorsement, user, {"@item_desc", Arg::Text, ""}, amountLimit,
                   Param("@deductible_amt", Arg::Number, 0).within("0", "999999999999.99"),
                   {"@item_no", Arg::Integer, 0}, {"@change_fg", Arg::Text, ""}, mode});

    catalogue.add("cl_chn_tpprptyw_risk_desc_prs", readRiskDescription, {"@wip_no", "@wip_iter_no", sect, risk, loc},
                  reads);
    catalogue.add("cl_chn_enq_tppty_rskdsc_prs", readIssuedRiskDescription,
                  {office, policy, certificate, renewal, endorsement, loc, sect, risk}, reads);
    catalogue.add("cl_chn_tpprptyw_prop_desc_pri", writeRiskDescription,
                  {wip, "@wip_iter_no", loc, sect, risk, {"@risk_desc_txt", Arg::Text, ""}, mode,
                   {"@ref_group_cd", Arg::Text, ""}, {"@product_cd", Arg::Text, ""}, {"@section_cd", Arg::Text, ""},
                   {"@product_dt", Arg::Date, nullptr}, source, user});

    catalogue.add("cl_cr_tptrnsitw_prs", readTransit, {"@wip_no", "@wip_iter_no", sect, risk, loc}, reads);
    catalogue.add("cl_cr_tptrnsitw_enq_prs", readIssuedTransit,
                  {office, policy, certificate, renewal, endorsement, sect, risk}, reads);
    catalogue.add("cl_cr_tptrnsitw_pru", writeTransit,
                  {wip,
                   "@wip_iter_no",
                   office,
                   policy,
                   certificate,
                   renewal,
                   endorsement,
                   {"@seq_no", Arg::Integer, 0},
                   {"@text_id", Arg::Integer, 0},
                   {"@transit_txt", Arg::Text, ""},
                   {"@transit_detail_txt", Arg::Text, ""},
                   loc,
                   sect,
                   risk,
                   {"@row_action_fg", Arg::Text, ""},
                   user,
                   source,
                   mode,
                   {"@text_type_cd", Arg::Text, "C"},
                   {"@ref_group_cd", Arg::Text, ""},
                   {"@line_no", Arg::Integer, 1},
                   {"@text_desc", Arg::Text, ""},
                   {"@filler", Arg::Text, ""}});
}

}  // namespace koru::procedures
