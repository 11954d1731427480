// The cancellation reason and type of a policy in work: the types its product allows, the product
// check the screen sends first, and the save of the choice (tcancrsnw, which the bind copies). The
// standard endorsements of one worksheet element, as the endorsement summary view lists them.
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/procedures/procedures.h"

#include <QDateTime>

namespace koru::procedures {

namespace {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

constexpr qint32 kCancelWipNotInWork = 21520;
constexpr qint32 kCancelTypeMissing = 21521;
constexpr qint32 kCancelReasonMissing = 21522;
constexpr qint32 kCancelTypeNotAllowed = 21523;
constexpr qint32 kCancelReasonNeedsType = 21524;
constexpr qint32 kCancelFromInception = 21525;
constexpr qint32 kCancelTypeBlank = 21526;
constexpr qint32 kCancelNotACancellation = 21527;

// Reasons that only the insurer's own cancellation type takes.
const QStringList kInsurerReasons{"06", "07", "08", "09", "10"};
const QString kInsurerType = QStringLiteral("016");
// The type that cancels the policy from its inception.
const QString kFlatType = QStringLiteral("013");

// The day of a stored date-time, as the stores hand it back (a date-time or its ISO text).
QDate dayOf(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return QDate::fromString(v.toString().trimmed().left(10), Qt::ISODate);
}

// (office, policy, certificate, renewal certificate) -> the product of the policy's latest
// issued transaction; the screen reads it to the end and keeps nothing.
void checkProductChange(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT product_cd FROM tpolicy WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                    "certificate_no = ? AND (? = '' OR renewal_cert_no = ?) "
                                    "ORDER BY renewal_cert_no DESC, endorsement_no DESC"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3), ctx.trimmed(3)});
}

// (user, group, product, product effective date, language) -> type code, description: the types
// the product allows from that date on (every one when the date is blank), by code.
void cancelTypes(ProcContext& ctx) {
    const QString date = ctx.date(3);
    ctx.selectResult(QStringLiteral("SELECT cancel_type_cd, MIN(cancel_type_desc) AS cancel_type_desc FROM tprodcancel "
                                    "WHERE ref_group_cd = ? AND product_cd = ? AND (? = '' OR effective_dt <= ?) "
                                    "GROUP BY cancel_type_cd ORDER BY cancel_type_cd"),
                     {ctx.trimmed(1), ctx.trimmed(2), date, date.isEmpty() ? QStringLiteral("9999-12-31") : date});
}

// (WIP, iteration, type description, reason, type code, language, group) -> nothing: the choice
// kept for the cancellation in work, with the reason's text of the list CANCEL-REASON-CD. A choice
// the screen refuses is refused here the same way, before anything is written.
void saveCancelChoice(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kCancelWipNotInWork)) return;
    const QString wip = ctx.trimmed(0);
    const QVariantList spellings = iterationSpellings(ctx.trimmed(1));
    // The screen sends the list's 85 characters; the padding is not kept.
    QString description = ctx.text(2);
    while (description.endsWith(u' ')) description.chop(1);
    const QString reason = ctx.trimmed(3), type = ctx.trimmed(4);
    const QString group = ctx.trimmed(6).isEmpty() ? ctx.caller().refGroup : ctx.trimmed(6);
    const qint64 language = ctx.integer(5).value_or(1);

    const auto key = ctx.store().query(
        QStringLiteral("SELECT wip_iteration_no, trans_type_cd FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN "
                       "(?, ?)"),
        QVariantList{wip} + spellings);
    if (key.rows.isEmpty() || key.rows[0][1].toString().trimmed().toUpper() != u"XS") {
        refuseCall(ctx, kCancelNotACancellation, QStringLiteral("WIP %1 is not a cancellation in work.").arg(wip));
        return;
    }
    const QString iteration = key.rows[0][0].toString();
    if (type.isEmpty()) {
        refuseCall(ctx, kCancelTypeMissing, QStringLiteral("A cancellation needs its type."));
        return;
    }
    if (reason.isEmpty()) {
        refuseCall(ctx, kCancelReasonMissing, QStringLiteral("A cancellation needs its reason."));
        return;
    }
    const auto reasonRow = ctx.store().query(
        QStringLiteral("SELECT description FROM treftab WHERE ref_group_cd = ? AND table_name = 'CANCEL-REASON-CD' AND "
                       "code = ? ORDER BY CASE WHEN language_id = ? THEN 0 ELSE 1 END, language_id"),
        {group, reason, language});
    if (reasonRow.rows.isEmpty()) {
        refuseCall(ctx, kCancelReasonMissing, QStringLiteral("The code %1 is not a cancellation reason.").arg(reason));
        return;
    }
    const auto policy = ctx.store().query(
        QStringLiteral("SELECT product_cd, inception_dt, endors_eff_dt, product_eff_dt FROM tpolicyw WHERE wip_no = ? "
                       "AND wip_iteration_no IN (?, ?)"),
        QVariantList{wip} + spellings);
    const QString product = policy.rows.isEmpty() ? QString() : policy.rows[0][0].toString().trimmed();
    const bool allowed = !ctx.store()
                              .query(QStringLiteral("SELECT 1 FROM tprodcancel WHERE ref_group_cd = ? AND product_cd = ? "
                                                    "AND cancel_type_cd = ?"),
                                     {group, product, type})
                              .rows.isEmpty();
    if (!allowed) {
        refuseCall(ctx, kCancelTypeNotAllowed,
                   QStringLiteral("Product %1 has no cancellation type %2.").arg(product, type));
        return;
    }
    if (kInsurerReasons.contains(reason) && type != kInsurerType) {
        refuseCall(ctx, kCancelReasonNeedsType,
                   QStringLiteral("Reason %1 goes only with cancellation type %2.").arg(reason, kInsurerType));
        return;
    }
    if (type == kFlatType && dayOf(policy.rows[0][1]) != dayOf(policy.rows[0][2])) {
        refuseCall(ctx, kCancelFromInception,
                   QStringLiteral("Cancellation type %1 takes effect at the inception date only.").arg(type));
        return;
    }
    if (description.trimmed().isEmpty()) {
        refuseCall(ctx, kCancelTypeBlank, QStringLiteral("The cancellation type has no description."));
        return;
    }

    const QVariantList values{reason, reasonRow.rows[0][0].toString().trimmed(), type, description};
    const qint64 updated = ctx.store().exec(
        QStringLiteral("UPDATE tcancrsnw SET cancel_reason_cd = ?, cancel_reason_desc = ?, cancel_type_cd = ?, "
                       "cancel_type_desc = ? WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        values + QVariantList{wip} + spellings);
    if (updated == 0)
        ctx.store().exec(QStringLiteral("INSERT INTO tcancrsnw (wip_no, wip_iteration_no, cancel_reason_cd, "
                                        "cancel_reason_desc, cancel_type_cd, cancel_type_desc) VALUES (?, ?, ?, ?, ?, ?)"),
                         QVariantList{wip, iteration} + values);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, location,
// section, risk, coverage, mode) -> location, section, risk, coverage, clause number, description:
// the standard endorsements of that worksheet element, by clause number, with the product's
// description (empty for a clause the product does not describe). An enquiry ("Q...") reads the
// issued copy.
void elementEndorsements(ProcContext& ctx) {
    const bool enquiry = ctx.trimmed(11).toUpper().startsWith(u'Q');
    const QString wip = ctx.trimmed(0);
    const QVariantList spellings = iterationSpellings(ctx.trimmed(1));
    const auto product = ctx.store().query(
        QStringLiteral("SELECT product_cd FROM %1 WHERE wip_no = ? AND wip_iteration_no IN (?, ?)")
            .arg(enquiry ? QStringLiteral("tpolicy") : QStringLiteral("tpolicyw")),
        QVariantList{wip} + spellings);
    const QString productCd = product.rows.isEmpty() ? QString() : product.rows[0][0].toString().trimmed();
    ctx.selectResult(
        QStringLiteral("SELECT e.loc_no, e.sect_no, e.risk_no, e.cov_no, e.stend_cd, COALESCE((SELECT MIN(p.stend_desc) "
                       "FROM tprodstend p WHERE p.ref_group_cd = e.ref_group_cd AND p.product_cd = ? AND p.stend_cd = "
                       "e.stend_cd), '') AS stend_desc FROM %1 e WHERE e.wip_no = ? AND e.wip_iter_no IN (?, ?) AND "
                       "e.loc_no = ? AND e.sect_no = ? AND e.risk_no = ? AND e.cov_no = ? AND "
                       "COALESCE(e.deleted_fg, 'N') <> 'Y' ORDER BY e.stend_cd")
            .arg(enquiry ? QStringLiteral("tpolsten") : QStringLiteral("tpolstenw")),
        QVariantList{productCd, wip} + spellings +
            QVariantList{ctx.integer(7).value_or(0), ctx.integer(8).value_or(0), ctx.integer(9).value_or(0),
                         ctx.integer(10).value_or(0)});
}

}  // namespace

void registerCancellationProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    catalogue.add("cl_cr_chk_prod_change", checkProductChange,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer, 0},
                   {"@renewal_cert_no", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_select_cancel_resn_cd", cancelTypes,
                  {"@userid_cd", "@ref_group_cd", "@product_cd", {"@product_eff_dt", Arg::Date, nullptr},
                   {"@language_id", Arg::Integer, 1}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_get_tpolstenw_prs", elementEndorsements,
                  {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""}, {"@policy_no", Arg::Text, ""},
                   {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@endorsement_no", Arg::Integer, 0}, {"@loc_no", Arg::Integer, 0}, {"@sect_no", Arg::Integer, 0},
                   {"@risk_no", Arg::Integer, 0}, {"@cov_no", Arg::Integer, 0}, {"@trans_type", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_twrkgrid_cancel_upd", saveCancelChoice,
                  {Param("@wip_no").naming(engine::ArgKey::Wip), "@wip_iteration_no", "@cancel_type_desc",
                   "@cancel_reason_cd", "@cancel_type_cd", {"@language_id", Arg::Integer}, "@ref_group_cd"});
}

}  // namespace koru::procedures
