// The deductible details of a worksheet row (tdeductdetw, issued tdeductdet): the deductible, the
// SIR and the other deductible, each with its type, percentage, amount, aggregate, handling flag,
// comments and territory; and the row's numbered remarks (tdeductremw, issued tdeductrem), where
// item 0 keeps the deductible's number of days and of working days. A row is keyed by its location
// and product element codes; the object numbers stored beside let a copied location take it along.

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <array>

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kWipRequired = 23000;
constexpr qint32 kLocationRequired = 23005;
constexpr qint32 kBadFigure = 23006;
constexpr qint32 kBadHandling = 23007;
constexpr qint32 kNoSuchRemark = 23009;

bool wipGiven(ProcContext& ctx) {
    return requireWipKey(ctx, 0, kWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}

// The row key of arguments 0 to 5: WIP, both spellings of the iteration, location, section, risk
// and coverage codes.
QVariantList rowKey(ProcContext& ctx) {
    return wipAndIterations(ctx) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0),
                                                ctx.integer(4).value_or(0), ctx.integer(5).value_or(0)};
}
const QString kRowWhere = QStringLiteral(
    " WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND sect_cd = ? AND risk_cd = ? AND cov_cd = ?");

// The issued row's key of arguments 0 to 8: the policy key, then location, section, risk, coverage.
QVariantList issuedRowKey(ProcContext& ctx) {
    return {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
            ctx.integer(4).value_or(0), ctx.integer(5).value_or(0), ctx.integer(6).value_or(0),
            ctx.integer(7).value_or(0), ctx.integer(8).value_or(0)};
}
const QString kIssuedWhere = QStringLiteral(
    " WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND "
    "endorsement_no = ? AND loc_no = ? AND sect_cd = ? AND risk_cd = ? AND cov_cd = ?");

// The three groups' columns in the order of the reads and of the write's arguments.
constexpr std::array<const char*, 3> kGroups = {"ded", "sir", "oth"};
QString groupColumns() {
    QStringList out;
    for (const char* g : kGroups)
        for (const char* field : {"type_cd", "pct", "amt", "agg_amt", "handling_fg", "comment_txt", "territory_cd"})
            out << QStringLiteral("%1_%2").arg(QLatin1String(g), QLatin1String(field));
    return out.join(QStringLiteral(", "));
}

// --- Detail ------------------------------------------------------------------------------------

// (WIP, iteration, location, section, risk, coverage, cell-empty flag) -> the 21 columns of the
// three groups (type, percentage, amount, aggregate, handling flag, comments, territory each).
void detailOfWip(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT ") + groupColumns() + QStringLiteral(" FROM tdeductdetw") + kRowWhere,
                     rowKey(ctx));
}

// (office, policy, certificate, renewal certificate, endorsement, location, section, risk,
// coverage) -> the issued row's detail as detailOfWip.
void detailIssued(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT ") + groupColumns() + QStringLiteral(" FROM tdeductdet") + kIssuedWhere,
                     issuedRowKey(ctx));
}

// (WIP, iteration, location, section, risk, coverage, user, then type, percentage, amount,
// aggregate, handling flag, comments, territory of the deductible, SIR and other in turn, then the
// row's section, risk and coverage numbers) -> nothing; the row's detail added or replaced whole.
void saveDetail(ProcContext& ctx) {
    if (!wipGiven(ctx)) return;
    if (ctx.integer(2).value_or(0) < 1) {
        ctx.error(kLocationRequired, QStringLiteral("A deductible belongs to a location of the worksheet."));
        return ctx.setReturnStatus(1);
    }
    QVariantList values;
    for (int g = 0; g < 3; ++g) {
        const int at = 7 + g * 7;
        const Currency pct = ctx.amount(at + 1).value_or(Currency());
        const Currency amount = ctx.amount(at + 2).value_or(Currency());
        const Currency aggregate = ctx.amount(at + 3).value_or(Currency());
        if (pct < Currency() || pct > Currency::fromWhole(100) || amount < Currency() || aggregate < Currency()) {
            ctx.error(kBadFigure, QStringLiteral("The percentages must be from 0 to 100 and the amounts not negative."));
            return ctx.setReturnStatus(1);
        }
        const QString handling = ctx.trimmed(at + 4);
        if (handling != u"1" && handling != u"2") {
            ctx.error(kBadHandling, QStringLiteral("The handling flags must be 1 or 2."));
            return ctx.setReturnStatus(1);
        }
        values << ctx.trimmed(at).left(1) << engine::boundAmount(pct) << engine::boundAmount(amount)
               << engine::boundAmount(aggregate) << handling << ctx.text(at + 5) << ctx.trimmed(at + 6);
    }
    const QVariantList key = rowKey(ctx);
    ctx.store().exec(QStringLiteral("DELETE FROM tdeductdetw") + kRowWhere, key);
    ctx.store().exec(QStringLiteral("INSERT INTO tdeductdetw (wip_no, wip_iter_no, loc_no, sect_cd, risk_cd, cov_cd, "
                                    "sect_no, risk_no, cov_no, userid_cd, ") +
                         groupColumns() +
                         QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                        "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     QVariantList{ctx.trimmed(0), ctx.trimmed(1), key[3], key[4], key[5], key[6],
                                  ctx.integer(28).value_or(0), ctx.integer(29).value_or(0), ctx.integer(30).value_or(0),
                                  ctx.trimmed(6)} +
                         values);
}

// (WIP, iteration, location, section, risk, coverage) -> nothing; the row's detail removed.
void removeDetail(ProcContext& ctx) {
    if (!wipGiven(ctx)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tdeductdetw") + kRowWhere, rowKey(ctx));
}

// --- Remarks -----------------------------------------------------------------------------------

const QString kRemarkColumns = QStringLiteral("SELECT days_cnt, working_days_cnt, item_no, remark_txt FROM ");

// (WIP, iteration, location, section, risk, coverage) -> days, working days, item number, remark
// of the row's day-count row (item 0) and remarks, by item number.
void remarksOfWip(ProcContext& ctx) {
    ctx.selectResult(kRemarkColumns + QStringLiteral("tdeductremw") + kRowWhere + QStringLiteral(" ORDER BY item_no"),
                     rowKey(ctx));
}

// (office, policy, certificate, renewal certificate, endorsement, location, section, risk,
// coverage) -> the issued row's remarks as remarksOfWip.
void remarksIssued(ProcContext& ctx) {
    ctx.selectResult(kRemarkColumns + QStringLiteral("tdeductrem") + kIssuedWhere + QStringLiteral(" ORDER BY item_no"),
                     issuedRowKey(ctx));
}

// (WIP, iteration, location, section, risk, coverage, days, working days, remark, source, user,
// then the row's section, risk and coverage numbers) -> item number, remark. A blank remark
// replaces the day-count row (item 0); any other is the row's next remark.
void insertRemark(ProcContext& ctx) {
    if (!wipGiven(ctx)) return;
    if (ctx.integer(2).value_or(0) < 1) {
        ctx.error(kLocationRequired, QStringLiteral("A deductible belongs to a location of the worksheet."));
        return ctx.setReturnStatus(1);
    }
    const QVariantList key = rowKey(ctx);
    const QString remark = ctx.text(8).trimmed();
    qint64 item = 0;
    if (remark.isEmpty()) {
        ctx.store().exec(QStringLiteral("DELETE FROM tdeductremw") + kRowWhere + QStringLiteral(" AND item_no = 0"), key);
    } else {
        const auto last = ctx.store().query(QStringLiteral("SELECT MAX(item_no) FROM tdeductremw") + kRowWhere, key);
        item = (last.rows.isEmpty() || last.rows[0].value(0).isNull() ? 0 : last.rows[0].value(0).toLongLong()) + 1;
    }
    ctx.store().exec(QStringLiteral("INSERT INTO tdeductremw (wip_no, wip_iter_no, loc_no, sect_cd, risk_cd, cov_cd, "
                                    "item_no, sect_no, risk_no, cov_no, days_cnt, working_days_cnt, remark_txt, "
                                    "src_sys_id, userid_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ctx.trimmed(0), ctx.trimmed(1), key[3], key[4], key[5], key[6], item,
                      ctx.integer(11).value_or(0), ctx.integer(12).value_or(0), ctx.integer(13).value_or(0),
                      ctx.integer(6).value_or(0), ctx.integer(7).value_or(0), remark, ctx.trimmed(9), ctx.trimmed(10)});
    ctx.selectResult(QStringLiteral("SELECT item_no, remark_txt FROM tdeductremw") + kRowWhere +
                         QStringLiteral(" AND item_no = ?"),
                     key + QVariantList{item});
}

// (WIP, iteration, location, section, risk, coverage, item, remark, user) -> nothing; the remark
// changed. An item the row does not have is refused.
void updateRemark(ProcContext& ctx) {
    if (!wipGiven(ctx)) return;
    const qint64 item = ctx.integer(6).value_or(0);
    const QVariantList key = rowKey(ctx);
    if (item < 1 || ctx.store().exec(QStringLiteral("UPDATE tdeductremw SET remark_txt = ?, userid_cd = ?") + kRowWhere +
                                         QStringLiteral(" AND item_no = ?"),
                                     QVariantList{ctx.text(7).trimmed(), ctx.trimmed(8)} + key + QVariantList{item}) == 0) {
        ctx.error(kNoSuchRemark, QStringLiteral("There is no remark of that item number."));
        ctx.setReturnStatus(1);
    }
}

// (WIP, iteration, location, section, risk, coverage, item, transaction type) -> nothing; the
// remark removed. An item the row does not have is refused.
void deleteRemark(ProcContext& ctx) {
    if (!wipGiven(ctx)) return;
    const qint64 item = ctx.integer(6).value_or(0);
    if (item < 1 || ctx.store().exec(QStringLiteral("DELETE FROM tdeductremw") + kRowWhere +
                                         QStringLiteral(" AND item_no = ?"),
                                     rowKey(ctx) + QVariantList{item}) == 0) {
        ctx.error(kNoSuchRemark, QStringLiteral("There is no remark of that item number."));
        ctx.setReturnStatus(1);
    }
}

}  // namespace

void registerDeductibleProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param iteration{"@wip_iter_no"};
    const Param loc{"@loc_no", Arg::Integer}, sect{"@sect_cd", Arg::Integer}, risk{"@risk_cd", Arg::Integer},
        cov{"@cov_cd", Arg::Integer};
    const Param numbers[] = {{"@sect_no", Arg::Integer, 0}, {"@risk_no", Arg::Integer, 0}, {"@cov_no", Arg::Integer, 0}};
    const engine::Signature issued{"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer},
                                   "@renewal_cert_no", {"@endorsement_no", Arg::Integer}, loc, sect, risk, cov};

    catalogue.add("cl_cr_tdeductdetw_prs", detailOfWip,
                  {"@wip_no", iteration, loc, sect, risk, cov, {"@cell_empty_fg", Arg::Text, "Y"}}, reads);
    catalogue.add("cl_cr_tdeductdet_enq_prs", detailIssued, issued, reads);
    catalogue.add("CL_CHN_SELECT_TDEDUCTDETW_CHN", remarksOfWip, {"@wip_no", iteration, loc, sect, risk, cov}, reads);
    catalogue.add("CL_CHN_SELECT_TDEDUCTDET_CHN", remarksIssued, issued, reads);

    std::vector<Param> save{wip, iteration, loc, sect, risk, cov, "@userid_cd"};
    for (const char* g : kGroups) {
        const auto name = [g](const char* field) {
            return QStringLiteral("@%1_%2").arg(QLatin1String(g), QLatin1String(field)).toLatin1();
        };
        save.push_back(Param(name("type_cd").constData(), Arg::Text, "").codeOf("DEDUCTIBLE-TYPE-CODE"));
        save.push_back(Param(name("pct").constData(), Arg::Number, 0).within("0", "100"));
        save.push_back(Param(name("amt").constData(), Arg::Number, 0));
        save.push_back(Param(name("agg_amt").constData(), Arg::Number, 0));
        save.push_back(Param(name("handling_fg").constData(), Arg::Text, "2"));
        save.push_back(Param(name("comment_txt").constData(), Arg::Text, ""));
        save.push_back(Param(name("territory_cd").constData(), Arg::Text, "").codeOf("COUNTRY-CODE"));
    }
    for (const Param& n : numbers) save.push_back(n);
    catalogue.add("cl_cr_tdeductdetw_pri", saveDetail, engine::Signature(save));
    catalogue.add("CL_CHN_TDEDUCTDETW_PRD", removeDetail, {wip, iteration, loc, sect, risk, cov});

    const auto days = [](const char* name) { return Param(name, Arg::Integer, 0).within("0", "365"); };
    catalogue.add("CL_CHN_INSERT_TDEDUCTDETW_CHN", insertRemark,
                  {wip, iteration, loc, sect, risk, cov, days("@days_cnt"), days("@working_days_cnt"),
                   {"@remark_txt", Arg::Text, ""}, {"@src_sys_id", Arg::Text, ""}, {"@userid_cd", Arg::Text, ""},
                   numbers[0], numbers[1], numbers[2]});
    catalogue.add("CL_CHN_UPDATE_TDEDUCTDETW_CHN", updateRemark,
                  {wip, iteration, loc, sect, risk, cov, {"@item_no", Arg::Integer}, {"@remark_txt", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""}});
    catalogue.add("CL_CHN_DELETE_TDEDUCTDETW_CHN", deleteRemark,
                  {wip, iteration, loc, sect, risk, cov, {"@item_no", Arg::Integer}, {"@app_mode", Arg::Text, ""}});
}

}  // namespace koru::procedures
