// The instalment date a product proposes for an instalment option and a period, and the save of
// the renewal-date rules of a policy in work.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kBadInstalmentPeriod = 20170;
constexpr qint32 kRenewalRulesWithoutWip = 20171;
constexpr qint32 kNegativeRenewalDays = 20172;

QDate isoDay(const QString& iso) { return QDate::fromString(iso.left(10), Qt::ISODate); }

// (reference group, product, option, start, end) -> the proposed instalment date in column 1;
// no row when the product has no rule for the option. The proposal never leaves the period.
void installDateNewfet(ProcContext& ctx) {
    const QDate start = isoDay(ctx.date(3));
    const QDate end = isoDay(ctx.date(4));
    if (!start.isValid() || !end.isValid() || end < start) {
        refuseCall(ctx, kBadInstalmentPeriod,
                   QStringLiteral("An instalment date needs a start date on or before the end date."));
        return;
    }
    const engine::StoreResult rule = ctx.store().query(
        QStringLiteral("SELECT basis_cd, month_ct FROM tinstdtrul WHERE ref_group_cd = ? AND product_cd = ? AND "
                       "install_opt_cd = ?"),
        {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("installment_dt"), ColumnType::DateTime}};
    if (!rule.rows.isEmpty()) {
        const QVariantList& r = rule.rows[0];
        const int months = r.value(1).toInt();
        QDate proposed = r.value(0).toString().trimmed() == u"E" ? end.addMonths(-months) : start.addMonths(months);
        proposed = qBound(start, proposed, end);
        rs.rows = {{engine::wireText(QDateTime(proposed, QTime(0, 0)), ColumnType::DateTime)}};
    }
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// The eight day counts of the renewal-date rules, in the order the callers send them.
const char* const kRuleColumns[] = {"renewed_ct",      "dec_max_days_left", "renewal1_notice", "renewal2_notice",
                                    "renewal3_notice", "grace_ct",          "auto_lapse",      "final_lapse"};

// (WIP, iteration, office, policy, cert, renewal cert, endorsement, transaction type, the eight
// day counts, new/change indicator, source system, user): the WIP's rules replaced by these.
void renewalRulesPru(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1), office = ctx.trimmed(2);
    if (wip.isEmpty() || iteration.isEmpty() || office.isEmpty()) {
        refuseCall(ctx, kRenewalRulesWithoutWip,
               QStringLiteral("Renewal date rules need a WIP number, an iteration and an issuing office."));
        return;
    }
    QVariantList days;
    for (int i = 0; i < 8; ++i) {
        const qint64 value = ctx.integer(8 + i).value_or(0);
        if (value < 0) {
            refuseCall(ctx, kNegativeRenewalDays,
                   QStringLiteral("The renewal date rule %1 may not be a negative number of days.")
                       .arg(QLatin1String(kRuleColumns[i])));
            return;
        }
        days << value;
    }
    const QVariantList key = {wip, iteration, office};
    ctx.store().exec(QStringLiteral("DELETE FROM tprnwrulw WHERE wip_no = ? AND wip_iteration_no = ? AND "
                                    "policy_iss_off_cd = ?"),
                     key);
    QStringList columns = {"wip_no", "wip_iteration_no", "policy_iss_off_cd", "policy_no", "certificate_no",
                           "renewal_cert_no", "endorsement_no", "trans_type_cd"};
    for (const char* c : kRuleColumns) columns << QString::fromLatin1(c);
    columns << "new_change_ind" << "src_sys_id" << "userid_cd";
    QVariantList values = key;
    values << ctx.trimmed(3) << ctx.integer(4).value_or(0) << ctx.trimmed(5) << ctx.integer(6).value_or(0)
           << ctx.trimmed(7) << days << ctx.trimmed(16) << ctx.trimmed(17) << ctx.trimmed(18);
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    ctx.store().exec(QStringLiteral("INSERT INTO tprnwrulw (") + columns.join(QStringLiteral(", ")) +
                         QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + u')',
                     values);
    ctx.setReturnStatus(0);
}

}  // namespace

void registerGenInfoRenewalProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_cr_install_date_newfet", installDateNewfet,
                  {"@ref_group_cd", "@product_cd", "@install_opt_cd", {"@start_dt", Arg::Date}, {"@end_dt", Arg::Date}},
                  engine::Access::ReadsOnly);
    std::vector<Param> rules = {"@wip_no",          "@wip_iteration_no",
                                "@policy_iss_off_cd", "@policy_no",
                                {"@certificate_no", Arg::Integer}, "@renewal_cert_no",
                                {"@endorsement_no", Arg::Integer}, "@trans_type_cd"};
    for (const char* c : kRuleColumns) rules.emplace_back((QByteArray("@") + c).constData(), Arg::Integer);
    for (const char* p : {"@new_change_ind", "@src_sys_id", "@userid_cd"}) rules.emplace_back(p);
    catalogue.add("cl_cr_tprnw_pru", renewalRulesPru, engine::Signature(std::move(rules)));
}

}  // namespace koru::procedures
