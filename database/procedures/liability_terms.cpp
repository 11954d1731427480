// The liability terms of a policy in work: the layer tower of an excess policy, the premium
// breakdown of a liability section with its premium type and future annual premium, and the
// schedule of adjustment premiums. Each has its work copy and its issued one. The layers and the
// adjustments are saved whole (removed, then written again row by row in the caller's
// transaction); breakdown lines are written one by one by their detail number, 0 for a new one.

#include "database/procedures/policy_key.h"
#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <vector>

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kLiabilityTermsWipRequired = 22870;
constexpr qint32 kLayerOutOfOrder = 22871;
constexpr qint32 kAttachmentDiffers = 22872;
constexpr qint32 kInvolvementFlag = 22873;
constexpr qint32 kRiskCodeRequired = 22874;
constexpr qint32 kNoSuchLine = 22875;
constexpr qint32 kWorksheetRiskLine = 22876;
constexpr qint32 kRateAbovePercent = 22877;
constexpr qint32 kAdjustmentOutOfOrder = 22878;
constexpr qint32 kReadFlag = 22879;

const Currency kLargestRate = Currency::fromUnits(99999999999900);  // 9,999,999,999.99

bool liabilityTermsWipGiven(ProcContext& ctx) {
    return requireWipKey(ctx, 0, kLiabilityTermsWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}

// The issued policy's key of arguments 0 to 4 as the issued copies hold it.
QVariantList liabilityTermsIssuedKey(ProcContext& ctx) {
    return {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
            ctx.integer(4).value_or(0)};
}

const QString kIssuedWhere = QStringLiteral(
    " WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND "
    "endorsement_no = ?");
const QString kWipWhere = QStringLiteral(" WHERE wip_no = ? AND wip_iteration_no IN (?, ?)");

// --- Layers --------------------------------------------------------------------------------------

const QString kLayerColumns = QStringLiteral(
    "SELECT layer_no, limit_amt, attach_point_amt, lead_insurer_nm, policy_ref_txt, involve_fg FROM ");

// (WIP, iteration) -> layer number, limit, attachment point, lead insurer, policy reference,
// involvement flag of every layer, primary first.
void layersOfWip(ProcContext& ctx) {
    if (!liabilityTermsWipGiven(ctx)) return;
    ctx.selectResult(kLayerColumns + QStringLiteral("tliablayerw") + kWipWhere + QStringLiteral(" ORDER BY layer_no"),
                     wipAndIterations(ctx));
}

// (office, policy, certificate, renewal, endorsement, location) -> the issued policy's layers as
// layersOfWip: the policy's own (location 0) and any of the location.
void layersIssued(ProcContext& ctx) {
    ctx.selectResult(kLayerColumns + QStringLiteral("tliablayer") + kIssuedWhere +
                         QStringLiteral(" AND loc_no IN (0, ?) ORDER BY loc_no, layer_no"),
                     liabilityTermsIssuedKey(ctx) + QVariantList{ctx.integer(5).value_or(0)});
}

// (WIP, iteration, location, section): removes the WIP's layers before a save writes them again.
void removeLayers(ProcContext& ctx) {
    if (!liabilityTermsWipGiven(ctx)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tliablayerw") + kWipWhere + QStringLiteral(" AND loc_no = ? AND sect_no = ?"),
                     wipAndIterations(ctx) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, location, section, layer, limit, attachment point, lead insurer, policy
// reference, involvement flag, user): one layer after those stored. The tower holds as the screen
// checks it: layers come in order from 0, the primary attaches at 0 and every further layer at the
// limit and attachment point of the one below; the flag is Y or N in either case, stored upper-cased.
void insertLayer(ProcContext& ctx) {
    if (!liabilityTermsWipGiven(ctx)) return;
    const qint64 location = ctx.integer(2).value_or(0), section = ctx.integer(3).value_or(0);
    const qint64 layer = ctx.integer(4).value_or(0);
    const Currency limit = ctx.amount(5).value_or(Currency()), attachment = ctx.amount(6).value_or(Currency());
    const QString flag = ctx.trimmed(9).toUpper();
    if (flag != u"Y" && flag != u"N") {
        refuseCall(ctx, kInvolvementFlag, QStringLiteral("Layer %1: the involvement is Y or N, not '%2'.")
                                              .arg(layer).arg(ctx.trimmed(9)));
        return;
    }
    const QVariantList key = wipAndIterations(ctx) + QVariantList{location, section};
    const engine::StoreResult below = ctx.store().query(
        QStringLiteral("SELECT layer_no, limit_amt, attach_point_amt FROM tliablayerw") + kWipWhere +
            QStringLiteral(" AND loc_no = ? AND sect_no = ? ORDER BY layer_no DESC"),
        key);
    const qint64 expectedLayer = below.rows.isEmpty() ? 0 : below.rows[0].value(0).toLongLong() + 1;
    if (layer != expectedLayer) {
        refuseCall(ctx, kLayerOutOfOrder, QStringLiteral("Layer %1 cannot follow: the next layer is %2.")
                                              .arg(layer).arg(expectedLayer));
        return;
    }
    const Currency expected = below.rows.isEmpty()
                                  ? Currency()
                                  : storedMoney(below.rows[0].value(1)) + storedMoney(below.rows[0].value(2));
    if (attachment != expected) {
        refuseCall(ctx, kAttachmentDiffers, QStringLiteral("Layer %1 attaches at %2, not at %3.")
                                                .arg(layer)
                                                .arg(expected.toShortText(), attachment.toShortText()));
        return;
    }
    ctx.store().exec(
        QStringLiteral("INSERT INTO tliablayerw (wip_no, wip_iteration_no, loc_no, sect_no, layer_no, limit_amt, "
                       "attach_point_amt, lead_insurer_nm, policy_ref_txt, involve_fg, userid_cd) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {ctx.trimmed(0), ctx.trimmed(1), location, section, layer, engine::boundAmount(limit),
         engine::boundAmount(attachment), textOrNull(ctx, 7), textOrNull(ctx, 8), flag, textOrNull(ctx, 10)});
    ctx.setReturnStatus(0);
}

// --- Premium breakdown ---------------------------------------------------------------------------

// The columns of a breakdown line as the screen reads them.
const QString kLineColumns = QStringLiteral(
    "SELECT risk_code_txt, risk_desc, exposure_type_cd, est_exposure_amt, rate_type_cd, rate_amt, "
    "calc_premium_amt, deposit_premium_amt, min_premium_amt, comment_txt, liab_det_no, wksht_risk_fg, "
    "premium_type_cd, future_ann_prem_amt FROM ");
const QString kHeaderColumns = QStringLiteral("SELECT premium_type_cd, future_ann_prem_amt FROM ");

// The flag of a breakdown read: "N" its lines, "Y" the section's premium type and future annual
// premium; false after the refusal of any other.
bool readFlag(ProcContext& ctx, int i, bool* header) {
    const QString flag = ctx.trimmed(i).toUpper();
    if (flag != u"N" && flag != u"Y") {
        refuseCall(ctx, kReadFlag, QStringLiteral("The read flag is N (lines) or Y (premium header), not '%1'.")
                                       .arg(ctx.trimmed(i)));
        return false;
    }
    *header = flag == u"Y";
    return true;
}

// Lines (numbers from 1) in their number's order, or the header (every row, the last the section's).
QString breakdownRead(const QString& table, const QString& where, bool header) {
    return (header ? kHeaderColumns : kLineColumns) + table + where + QStringLiteral(" AND loc_no = ? AND sect_cd = ?") +
           (header ? QString() : QStringLiteral(" AND liab_det_no > 0")) + QStringLiteral(" ORDER BY liab_det_no");
}

// (WIP, iteration, location, section code, flag) -> with "N" the section's lines: risk code,
// description, exposure basis, estimated exposure, rate type, rate, calculated, deposit and minimum
// premium, comments, detail number, worksheet-risk flag, premium type, future annual premium; with
// "Y" the premium type and future annual premium (the last row the section's).
void breakdownOfWip(ProcContext& ctx) {
    if (!liabilityTermsWipGiven(ctx)) return;
    bool header = false;
    if (!readFlag(ctx, 4, &header)) return;
    ctx.selectResult(breakdownRead(QStringLiteral("tliabdetw"), kWipWhere, header),
                     wipAndIterations(ctx) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0)});
}

// (office, policy, certificate, renewal, endorsement, location, section code, flag) -> the issued
// section's breakdown as breakdownOfWip.
void breakdownIssued(ProcContext& ctx) {
    bool header = false;
    if (!readFlag(ctx, 7, &header)) return;
    ctx.selectResult(breakdownRead(QStringLiteral("tliabdet"), kIssuedWhere, header),
                     liabilityTermsIssuedKey(ctx) + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement, detail number, worksheet-risk
// flag, location, section code, risk code, risk code text, description, exposure basis, estimated
// exposure, rate type, rate, premium type, calculated, deposit and minimum premium, future annual
// premium, comments, source system, user) -> the line's detail number: a new line (detail 0) takes
// the next of the section, a stored one is written over. A line needs its risk code; a rate in per
// cent is at most 100. The premium type and future annual premium go to every line of the section.
void writeBreakdownLine(ProcContext& ctx) {
    if (!liabilityTermsWipGiven(ctx)) return;
    const QString riskText = ctx.trimmed(12);
    if (riskText.isEmpty()) {
        refuseCall(ctx, kRiskCodeRequired, QStringLiteral("A breakdown line needs its risk code."));
        return;
    }
    const QString rateType = ctx.trimmed(16).toUpper();
    const Currency rate = ctx.amount(17).value_or(Currency());
    if ((rateType == u"C" && rate > kHundredPercent) || rate > kLargestRate) {
        refuseCall(ctx, kRateAbovePercent, QStringLiteral("Risk %1: the rate %2 is above what rate type %3 allows.")
                                               .arg(riskText, rate.toShortText(), rateType));
        return;
    }
    const qint64 location = ctx.integer(9).value_or(0), section = ctx.integer(10).value_or(0);
    const QVariantList key = wipAndIterations(ctx) + QVariantList{location, section};
    const QString inSection = kWipWhere + QStringLiteral(" AND loc_no = ? AND sect_cd = ?");
    qint64 detail = ctx.integer(7).value_or(0);
    if (detail > 0) {
        const auto stored = ctx.store().query(QStringLiteral("SELECT 1 FROM tliabdetw") + inSection +
                                                  QStringLiteral(" AND liab_det_no = ?"),
                                              key + QVariantList{detail});
        if (stored.rows.isEmpty()) {
            refuseCall(ctx, kNoSuchLine, QStringLiteral("There is no breakdown line %1 in this section.").arg(detail));
            return;
        }
        ctx.store().exec(QStringLiteral("DELETE FROM tliabdetw") + inSection + QStringLiteral(" AND liab_det_no = ?"),
                         key + QVariantList{detail});
    } else {
        const auto last = ctx.store().query(QStringLiteral("SELECT MAX(liab_det_no) FROM tliabdetw") + inSection, key);
        detail = (last.rows.isEmpty() || last.rows[0].value(0).isNull() ? 0 : last.rows[0].value(0).toLongLong()) + 1;
    }
    // The section's number beside its code, for a copy of the worksheet's section.
    const auto sectionRow = ctx.store().query(
        QStringLiteral("SELECT MIN(sect_no) FROM twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND "
                       "sect_cd = ? AND level_cd = 'S'"),
        key);
    const QVariant sectNo = sectionRow.rows.isEmpty() || sectionRow.rows[0].value(0).isNull()
                                ? QVariant(section)
                                : sectionRow.rows[0].value(0);
    const QString flag = ctx.trimmed(8).toUpper() == u"Y" ? QStringLiteral("Y") : QStringLiteral("N");
    ctx.store().exec(
        QStringLiteral("INSERT INTO tliabdetw (wip_no, wip_iteration_no, loc_no, sect_cd, liab_det_no, sect_no, risk_cd, "
                       "policy_iss_off_cd, wksht_risk_fg, risk_code_txt, risk_desc, exposure_type_cd, est_exposure_amt, "
                       "rate_type_cd, rate_amt, premium_type_cd, calc_premium_amt, deposit_premium_amt, min_premium_amt, "
                       "future_ann_prem_amt, comment_txt, src_sys_id, userid_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {ctx.trimmed(0), ctx.trimmed(1), location, section, detail, sectNo, ctx.integer(11).value_or(0),
         textOrNull(ctx, 2), flag, riskText, textOrNull(ctx, 13), textOrNull(ctx, 14), amountOrZero(ctx, 15),
         rateType.isEmpty() ? QVariant() : QVariant(rateType), amountOrZero(ctx, 17), textOrNull(ctx, 18),
         amountOrZero(ctx, 19), amountOrZero(ctx, 20), amountOrZero(ctx, 21), amountOrZero(ctx, 22), textOrNull(ctx, 23),
         textOrNull(ctx, 24), textOrNull(ctx, 25)});
    ctx.store().exec(QStringLiteral("UPDATE tliabdetw SET premium_type_cd = ?, future_ann_prem_amt = ?") + inSection,
                     QVariantList{textOrNull(ctx, 18), amountOrZero(ctx, 22)} + key);
    emitRows(ctx, {{"liab_det_no", engine::ColumnType::Int}}, {{QString::number(detail)}});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, detail number, location, section code, risk code): removes one stored line of
// the section. A line that is not there, or one a worksheet risk stands for, is refused.
void removeBreakdownLine(ProcContext& ctx) {
    if (!liabilityTermsWipGiven(ctx)) return;
    const qint64 detail = ctx.integer(2).value_or(0);
    const QString where = kWipWhere + QStringLiteral(" AND loc_no = ? AND sect_cd = ? AND liab_det_no = ?");
    const QVariantList key =
        wipAndIterations(ctx) + QVariantList{ctx.integer(3).value_or(0), ctx.integer(4).value_or(0), detail};
    const auto stored = ctx.store().query(QStringLiteral("SELECT wksht_risk_fg FROM tliabdetw") + where, key);
    if (detail <= 0 || stored.rows.isEmpty()) {
        refuseCall(ctx, kNoSuchLine, QStringLiteral("There is no breakdown line %1 in this section.").arg(detail));
        return;
    }
    if (stored.rows[0].value(0).toString().trimmed() == u"Y") {
        refuseCall(ctx, kWorksheetRiskLine,
                   QStringLiteral("Breakdown line %1 stands for a risk of the worksheet and stays.").arg(detail));
        return;
    }
    ctx.store().exec(QStringLiteral("DELETE FROM tliabdetw") + where, key);
    ctx.setReturnStatus(0);
}

// --- Adjustment premiums -------------------------------------------------------------------------

const QString kAdjustmentColumns = QStringLiteral("SELECT due_dt, received_dt, comment_txt FROM ");

// (WIP, iteration, audit code, transaction) -> due date, date received and comment of every
// adjustment premium of the WIP, by number.
void adjustmentsOfWip(ProcContext& ctx) {
    if (!liabilityTermsWipGiven(ctx)) return;
    ctx.selectResult(kAdjustmentColumns + QStringLiteral("tadjpremw") + kWipWhere + QStringLiteral(" ORDER BY adj_prem_no"),
                     wipAndIterations(ctx));
}

// (office, policy, certificate, renewal, endorsement) -> the issued policy's adjustment premiums.
void adjustmentsIssued(ProcContext& ctx) {
    ctx.selectResult(kAdjustmentColumns + QStringLiteral("tadjprem") + kIssuedWhere + QStringLiteral(" ORDER BY adj_prem_no"),
                     liabilityTermsIssuedKey(ctx));
}

// (WIP, iteration): removes the WIP's adjustment premiums before a save writes them again.
void removeAdjustments(ProcContext& ctx) {
    if (!liabilityTermsWipGiven(ctx)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tadjpremw") + kWipWhere, wipAndIterations(ctx));
    ctx.setReturnStatus(0);
}

QVariant liabilityTermsDateOrNull(ProcContext& ctx, int i) {
    const QString d = ctx.date(i);
    return d.isEmpty() ? QVariant() : QVariant(d);
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement, adjustment number, row, due
// date, date received, comment, source system, user): one adjustment premium after those stored,
// numbered on from them.
void insertAdjustment(ProcContext& ctx) {
    if (!liabilityTermsWipGiven(ctx)) return;
    const qint64 number = ctx.integer(7).value_or(0);
    const auto last = ctx.store().query(QStringLiteral("SELECT MAX(adj_prem_no) FROM tadjpremw") + kWipWhere, wipAndIterations(ctx));
    const qint64 expected =
        (last.rows.isEmpty() || last.rows[0].value(0).isNull() ? 0 : last.rows[0].value(0).toLongLong()) + 1;
    if (number != expected) {
        refuseCall(ctx, kAdjustmentOutOfOrder,
                   QStringLiteral("Adjustment premium %1 cannot follow: the next is %2.").arg(number).arg(expected));
        return;
    }
    ctx.store().exec(
        QStringLiteral("INSERT INTO tadjpremw (wip_no, wip_iteration_no, adj_prem_no, seq_no, policy_iss_off_cd, due_dt, "
                       "received_dt, comment_txt, src_sys_id, userid_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {ctx.trimmed(0), ctx.trimmed(1), number, ctx.integer(8).value_or(number), textOrNull(ctx, 2),
         liabilityTermsDateOrNull(ctx, 9), liabilityTermsDateOrNull(ctx, 10), textOrNull(ctx, 11), textOrNull(ctx, 12), textOrNull(ctx, 13)});
    ctx.setReturnStatus(0);
}

}  // namespace

void registerLiabilityTermsProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param iteration{"@wip_iteration_no"};
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    const Param renewal{"@renewal_cert_no", Arg::Text, ""};
    const Param zero = {"@loc_no", Arg::Integer, 0};
    const auto amount = [](const char* name) { return Param(name, Arg::Number).within("0", "999999999999.99"); };
    // The writes' first seven: the WIP, its iteration and the policy's key, each required.
    const auto afterKey = [&](std::initializer_list<Param> rest) {
        return engine::Signature(afterPolicyKey(wip, iteration, rest));
    };

    catalogue.add("cl_cr_tliablayerw_prs", layersOfWip, {"@wip_no", iteration}, reads);
    catalogue.add("cl_cr_tliablayer_enq_prs", layersIssued,
                  {"@policy_iss_off_cd", "@policy_no", certificate, renewal, endorsement, zero}, reads);
    catalogue.add("cl_cr_tliablayerw_prd", removeLayers, {wip, iteration, zero, {"@sect_no", Arg::Integer, 0}});
    catalogue.add("cl_cr_tliablayerw_pri", insertLayer,
                  {wip, iteration, {"@loc_no", Arg::Integer}, {"@sect_no", Arg::Integer},
                   Param("@layer_no", Arg::Integer).within("0", "999"),
                   Param("@limit_amt", Arg::Number).within("0", "999999999.99"),
                   Param("@attach_point_amt", Arg::Number).within("0", "999999999.99"), "@lead_insurer_nm",
                   "@policy_ref_txt", "@involve_fg", {"@userid_cd", Arg::Text, ""}});

    catalogue.add("cl_cr_tliabdetw_prs", breakdownOfWip,
                  {"@wip_no", iteration, {"@loc_no", Arg::Integer}, {"@sect_cd", Arg::Integer}, {"@flag", Arg::Text, "N"}},
                  reads);
    catalogue.add("cl_cr_tliabdet_prs", breakdownIssued,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}, {"@loc_no", Arg::Integer}, {"@sect_cd", Arg::Integer},
                   {"@flag", Arg::Text, "N"}},
                  reads);
    catalogue.add("cl_cr_tliabdetw_pri", writeBreakdownLine,
                  afterKey({{"@liab_det_no", Arg::Integer},
                   "@wksht_risk_fg",
                   {"@loc_no", Arg::Integer},
                   {"@sect_cd", Arg::Integer},
                   {"@risk_cd", Arg::Integer},
                   "@risk_code_txt",
                   "@risk_desc",
                   Param("@exposure_type_cd").codeOf("EXPOSURE-TYPE-CODE"),
                   amount("@est_exposure_amt"),
                   Param("@rate_type_cd").codeOf("CALC-RATE-TYPE-CODE"),
                   amount("@rate_amt"),
                   Param("@premium_type_cd").codeOf("PREMIUM-TYPE-CODE"),
                   amount("@calc_premium_amt"),
                   amount("@deposit_premium_amt"),
                   amount("@min_premium_amt"),
                   amount("@future_ann_prem_amt"),
                   {"@comment_txt", Arg::Text, ""},
                   {"@src_sys_id", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""}}));
    catalogue.add("cl_cr_tliabdetw_prd", removeBreakdownLine,
                  {wip, iteration, {"@liab_det_no", Arg::Integer}, {"@loc_no", Arg::Integer}, {"@sect_cd", Arg::Integer},
                   {"@risk_cd", Arg::Integer, 0}});

    catalogue.add("cl_cr_tadjpremw_prs", adjustmentsOfWip,
                  {"@wip_no", iteration, {"@audit_freq_cd", Arg::Integer, 0}, {"@trans_type_cd", Arg::Text, ""}}, reads);
    catalogue.add("cl_cr_tadjprem_prs", adjustmentsIssued,
                  {"@policy_iss_off_cd", "@policy_no", certificate, renewal, endorsement}, reads);
    catalogue.add("cl_cr_tadjpremw_prd", removeAdjustments, {wip, iteration});
    catalogue.add("cl_cr_tadjpremw_pri", insertAdjustment,
                  afterKey({{"@adj_prem_no", Arg::Integer},
                   {"@seq_no", Arg::Integer, 0},
                   {"@due_dt", Arg::Date, nullptr},
                   {"@received_dt", Arg::Date, nullptr},
                   {"@comment_txt", Arg::Text, ""},
                   {"@src_sys_id", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""}}));
}

}  // namespace koru::procedures
