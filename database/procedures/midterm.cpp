// Mid-term policy maintenance: an issued policy put in work for a change of its producers, the
// change itself (or a clerical-error correction at inception), the participations the screen
// starts from, and the maintenance record that the display reads once the change is bound.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"
#include "database/procedures/issued_copies.h"

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kNotIssued = 21950;          // the policy has no bound transaction to maintain
constexpr qint32 kWipOfAnotherPolicy = 21951;  // the WIP is in work for something else
constexpr qint32 kNotLoaded = 21952;          // the WIP was not put in work for a maintenance
constexpr qint32 kBadChangeCode = 21953;
constexpr qint32 kBadCommission = 21954;
constexpr qint32 kSameProducer = 21955;
constexpr qint32 kDateOutsidePeriod = 21956;
constexpr qint32 kUnknownProducer = 21957;

QString producerName(const char* column) {
    return QStringLiteral("(SELECT MIN(r.last_name) FROM tproducer r WHERE r.producer_cd = %1 AND "
                          "r.ref_group_cd = p.ref_group_cd)")
        .arg(QLatin1String(column));
}

// The 17 columns of the maintenance screen from the WIP's record.
void emitLoadRow(ProcContext& ctx, const QString& wip, const QString& iteration) {
    ctx.selectResult(QStringLiteral("SELECT p.inception_dt, p.expiry_dt, p.product_cd, p.insured_name, p.client_no, "
                                    "p.producer_cd, %1 AS producer_nm, p.prod_comm_pct, p.prod_comm_type_cd, "
                                    "p.sub_producer_cd, %2 AS sub_producer_nm, p.sub_comm_pct, p.sub_comm_type_cd, "
                                    "p.addl_producer_cd, %3 AS addl_producer_nm, p.addl_comm_pct, p.addl_comm_type_cd "
                                    "FROM tpolicyw p WHERE p.wip_no = ? AND p.wip_iteration_no = ?")
                         .arg(producerName("p.producer_cd"), producerName("p.sub_producer_cd"),
                              producerName("p.addl_producer_cd")),
                     {wip, iteration});
}

// (WIP, iteration, office, policy, certificate, renewal certificate, '000000', endorsement,
// date, date, 0) -> the policy's latest bound transaction put in work as the WIP's endorsement,
// with the producers it had kept aside, and the screen's 17 columns. The text after the renewal
// certificate, the two dates and the last 0 are sent by every caller and read by none: the
// policy's own dates count. A WIP already in work for the same policy (a resume) keeps its work.
void midtermLoad(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    const QString iteration = ctx.trimmed(1);
    const PolicyKey key{ctx.trimmed(2), ctx.trimmed(3), ctx.integer(4).value_or(0),
                        renewalCertArg(ctx, 5),
                        ctx.integer(7).value_or(0)};
    if (!requireOwnOffice(ctx, key.office)) return;
    const auto held = ctx.store().query(QStringLiteral("SELECT policy_no, policy_iss_off_cd FROM tpolkeyw WHERE "
                                                       "wip_no = ? AND wip_iteration_no = ?"),
                                        {wip, iteration});
    if (!held.rows.isEmpty()) {
        const QString policy = held.rows[0].value(0).toString().trimmed();
        if (policy != key.policy || held.rows[0].value(1).toString().trimmed() != key.office)
            return refuseCall(ctx, kWipOfAnotherPolicy,
                              QStringLiteral("WIP %1 is in work for another policy (%2).")
                                  .arg(wip, policy.isEmpty() ? QStringLiteral("none") : policy));
        emitLoadRow(ctx, wip, iteration);
        return;
    }
    const StoreAccess store = storeOf(ctx);
    const BoundTransaction bound = boundTransaction(store.query, key);
    if (!bound.found)
        return refuseCall(ctx, kNotIssued,
                          QStringLiteral("Policy %1 certificate %2 renewal %3 has no issued transaction to maintain.")
                              .arg(key.policy)
                              .arg(key.certificate)
                              .arg(key.renewal));
    const auto product = ctx.store().query(
        QStringLiteral("SELECT product_cd FROM tpolicy WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        QVariantList{bound.wip} + iterationSpellings(bound.iteration));
    ctx.store().exec(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                                    "certificate_no, endorsement_no, renewal_cert_no, trans_type_cd, product_cd) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, 'ES', ?)"),
                     {key.office, wip, iteration, key.policy, key.certificate, key.endorsement, key.renewal,
                      product.rows.value(0).value(0)});
    if (!putIssuedInWork(store, bound, wip, iteration, QStringLiteral("ES"), QString(), &key))
        return refuseCall(ctx, kNotIssued, QStringLiteral("Policy %1 has no issued record to copy.").arg(key.policy));
    // A bound maintenance leaves its record in the copy: this WIP's starts again from its record.
    ctx.store().exec(QStringLiteral("DELETE FROM tpolmaintw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                     QVariantList{wip} + iterationSpellings(iteration));
    ctx.store().exec(QStringLiteral("INSERT INTO tpolmaintw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                                    "certificate_no, renewal_cert_no, endorsement_no, old_producer_cd, "
                                    "old_prod_comm_pct, old_prod_comm_type_cd, old_sub_producer_cd, old_sub_comm_pct, "
                                    "old_sub_comm_type_cd, old_addl_producer_cd, old_addl_comm_pct, "
                                    "old_addl_comm_type_cd, userid_cd) "
                                    "SELECT wip_no, wip_iteration_no, ?, ?, CAST(? AS int), ?, CAST(? AS int), "
                                    "producer_cd, prod_comm_pct, prod_comm_type_cd, sub_producer_cd, sub_comm_pct, "
                                    "sub_comm_type_cd, addl_producer_cd, addl_comm_pct, addl_comm_type_cd, ? "
                                    "FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {key.office, key.policy, key.certificate, key.renewal, key.endorsement, ctx.loginName(), wip,
                      iteration});
    emitLoadRow(ctx, wip, iteration);
}

// (office, policy, certificate, renewal certificate, endorsement, role L/F/D) -> the role's
// participation as the policy's latest bound transaction up to that endorsement kept it, in
// column 1; no row when none was kept.
void getMidTermParticip(ProcContext& ctx) {
    const QString column = participationColumn(ctx, 5);
    if (column.isEmpty()) return;
    const QString renewal = renewalCertArg(ctx, 3);
    const auto r = ctx.store().query(QStringLiteral("SELECT %1 FROM tprdrpart WHERE policy_iss_off_cd = ? AND "
                                                    "policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND "
                                                    "endorsement_no <= ? ORDER BY endorsement_no DESC LIMIT 1")
                                         .arg(column),
                                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewal,
                                      ctx.integer(4).value_or(0)});
    engine::ResultSet rs;
    rs.columns = {{column, engine::ColumnType::Money}};
    for (const QVariantList& row : r.rows) rs.rows.append({moneyWireText(storedMoney(row.value(0)))});
    ctx.emitResult(rs);
}

struct Role {
    const char* what;
    int number, type, commission;  // argument positions
};
constexpr Role kRoles[] = {{"producer", 3, 7, 8}, {"M-agent", 4, 9, 10}, {"additional producer", 11, 12, 13}};

// The change code as it is kept: its first letter in capitals, a blank for none.
QString changeCode(const ProcContext& ctx) {
    return ctx.text(5).isEmpty() ? QStringLiteral(" ") : ctx.text(5).left(1).toUpper();
}

// Why the change's values cannot be kept, or empty: the screen's own checks, on the server too.
QString changeFault(ProcContext& ctx, qint32* number) {
    *number = kBadChangeCode;
    const QString code = changeCode(ctx);
    if (!QStringLiteral(" LFBDCGA").contains(code) || ctx.trimmed(5).size() > 1)
        return QStringLiteral("The change code must be one of ' ', L, F, B, D, C, G or A, not '%1'.").arg(ctx.text(5));
    *number = kSameProducer;
    if (ctx.trimmed(3) == ctx.trimmed(4))
        return QStringLiteral("The M-agent cannot be the producer (%1).")
            .arg(ctx.trimmed(3).isEmpty() ? QStringLiteral("both blank") : ctx.trimmed(3));
    *number = kBadCommission;
    for (const Role& role : kRoles) {
        const QString type = ctx.trimmed(role.type).toUpper();
        if (type != u"A" && type != u"P")
            return QStringLiteral("The %1's commission type must be A or P, not '%2'.")
                .arg(QLatin1String(role.what), ctx.trimmed(role.type));
        // A role without a producer has nothing to check but the producer itself.
        if (role.number != 3 && ctx.trimmed(role.number).isEmpty()) continue;
        const std::optional<Currency> commission = ctx.amount(role.commission);
        if (!commission)
            return QStringLiteral("The %1's commission is not a number.").arg(QLatin1String(role.what));
        if (type == u"P" && (*commission < Currency() || *commission > Currency::fromWhole(100)))
            return QStringLiteral("The %1's commission of %2 percent is not from 0 to 100.")
                .arg(QLatin1String(role.what), commission->toShortText());
    }
    return QString();
}

// (WIP, iteration, office, producer, M-agent, change code, date, producer type, commission,
// M-agent type, commission, additional producer, type, commission): the WIP's record takes the
// producers and the date, its maintenance record the change; clerical: the date is the
// inception's.
void changeProducers(ProcContext& ctx, bool clerical) {
    const QString wip = ctx.trimmed(0);
    const QString iteration = ctx.trimmed(1);
    if (!requireOwnOffice(ctx, ctx.trimmed(2))) return;
    qint32 number = 0;
    const QString fault = changeFault(ctx, &number);
    if (!fault.isEmpty()) return refuseCall(ctx, number, fault);
    const auto record =
        ctx.store().query(QStringLiteral("SELECT p.inception_dt, p.expiry_dt FROM tpolicyw p JOIN tpolmaintw m ON "
                                         "m.wip_no = p.wip_no AND m.wip_iteration_no = p.wip_iteration_no WHERE "
                                         "p.wip_no = ? AND p.wip_iteration_no = ? AND m.policy_iss_off_cd = ?"),
                          {wip, iteration, ctx.trimmed(2)});
    if (record.rows.isEmpty())
        return refuseCall(ctx, kNotLoaded, QStringLiteral("WIP %1 was not put in work for a policy maintenance.").arg(wip));
    const auto day = [](const QVariant& v) {
        const auto d = engine::parseStoredDate(v);
        return d ? d->date().toString(Qt::ISODate) : QString();
    };
    // Each producer named is one of the policy's reference group.
    for (const Role& role : kRoles) {
        const QString code = ctx.trimmed(role.number);
        if (code.isEmpty()) continue;
        if (ctx.store()
                .query(QStringLiteral("SELECT 1 FROM tproducer r JOIN tpolicyw p ON p.ref_group_cd = r.ref_group_cd "
                                      "WHERE r.producer_cd = ? AND p.wip_no = ? AND p.wip_iteration_no = ?"),
                       {code, wip, iteration})
                .rows.isEmpty())
            return refuseCall(ctx, kUnknownProducer,
                              QStringLiteral("The %1 %2 is no producer of the policy's office.")
                                  .arg(QLatin1String(role.what), code));
    }
    const QString inception = day(record.rows[0].value(0));
    const QString expiry = day(record.rows[0].value(1));
    const QString date = ctx.date(6).left(10);
    if (date.isEmpty() || date < inception || (!expiry.isEmpty() && date > expiry) || (clerical && date != inception))
        return refuseCall(ctx, kDateOutsidePeriod,
                          clerical ? QStringLiteral("A clerical error takes effect on the inception day %1, not %2.")
                                         .arg(inception, date.isEmpty() ? QStringLiteral("(none)") : date)
                                   : QStringLiteral("The change date %1 is not within the policy period %2 to %3.")
                                         .arg(date.isEmpty() ? QStringLiteral("(none)") : date, inception, expiry));
    const auto type = [&ctx](int i) { return ctx.trimmed(i).toUpper(); };
    const QString effective = ctx.date(6);
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET producer_cd = ?, prod_comm_type_cd = ?, prod_comm_pct = ?, "
                                    "sub_producer_cd = ?, sub_comm_type_cd = ?, sub_comm_pct = ?, addl_producer_cd = ?, "
                                    "addl_comm_type_cd = ?, addl_comm_pct = ?, endors_eff_dt = ? "
                                    "WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {textOrNull(ctx, 3), type(7), amountOrZero(ctx, 8), textOrNull(ctx, 4), type(9),
                      amountOrZero(ctx, 10), textOrNull(ctx, 11), type(12), amountOrZero(ctx, 13), effective, wip,
                      iteration});
    ctx.store().exec(QStringLiteral("UPDATE tpolmaintw SET change_cd = ?, change_kind_cd = ?, change_eff_dt = ?, "
                                    "userid_cd = ? WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {changeCode(ctx),
                      clerical ? QStringLiteral("C") : QStringLiteral("P"), effective, ctx.loginName(), wip, iteration});
    ctx.setReturnStatus(0);
}

// (office, policy, certificate, renewal certificate, endorsement) -> the maintenance record
// (tpolkey type 'K') of that key: 1 office, 2 policy, 3 certificate, 4-5 producer's new and old
// name, 6-7 its new and old code, 8-9 the M-agent's names, 10-11 the producer's new and old
// commission, 12-13 its types, 14-15 the M-agent's commissions, 16-17 its types, 18 the
// effective date, 19 the change code, 20 the kind (P change, C clerical), 21-22 the additional
// producer's names, 23-24 its commissions, 25-26 its types. No row for any other record.
void getMidtermInfo(ProcContext& ctx) {
    const auto name = producerName;
    ctx.selectResult(
        QStringLiteral("SELECT k.policy_iss_off_cd, k.policy_no, k.certificate_no, %1 AS new_producer_nm, "
                       "%2 AS old_producer_nm, p.producer_cd, m.old_producer_cd, %3 AS new_magt_nm, %4 AS old_magt_nm, "
                       "p.prod_comm_pct, m.old_prod_comm_pct, p.prod_comm_type_cd, m.old_prod_comm_type_cd, "
                       "p.sub_comm_pct, m.old_sub_comm_pct, p.sub_comm_type_cd, m.old_sub_comm_type_cd, "
                       "m.change_eff_dt, m.change_cd, m.change_kind_cd, %5 AS new_addl_producer_nm, "
                       "%6 AS old_addl_producer_nm, p.addl_comm_pct, m.old_addl_comm_pct, p.addl_comm_type_cd, "
                       "m.old_addl_comm_type_cd "
                       "FROM tpolkey k JOIN tpolmaint m ON m.wip_no = k.wip_no AND m.wip_iteration_no = "
                       "k.wip_iteration_no JOIN tpolicy p ON p.wip_no = k.wip_no AND p.wip_iteration_no = "
                       "k.wip_iteration_no WHERE k.policy_iss_off_cd = ? AND k.policy_no = ? AND k.certificate_no = ? "
                       "AND k.renewal_cert_no = ? AND k.eff_dt_seq_no = ? AND k.record_type_cd = 'K'")
            .arg(name("p.producer_cd"), name("m.old_producer_cd"), name("p.sub_producer_cd"),
                 name("m.old_sub_producer_cd"), name("p.addl_producer_cd"), name("m.old_addl_producer_cd")),
        {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0),
         renewalCertArg(ctx, 3), ctx.integer(4).value_or(0)});
}

}  // namespace

QString participationColumn(ProcContext& ctx, int i) {
    const QString role = ctx.trimmed(i).toUpper();
    const QString column = role == u"L"   ? QStringLiteral("producer_pct")
                           : role == u"F" ? QStringLiteral("magt_pct")
                           : role == u"D" ? QStringLiteral("addl_producer_pct")
                                          : QString();
    if (column.isEmpty())
        refuseCall(ctx, kBadParticipationRole,
                   QStringLiteral("The participation role must be L, F or D, not '%1'.").arg(ctx.trimmed(i)));
    return column;
}

void registerMidtermProcedures(engine::Catalogue& catalogue) {
    const Param cert{"@certificate_no", Arg::Integer}, endorsement{"@endorsement_no", Arg::Integer};
    const Param wip = Param("@wip_no").naming(engine::ArgKey::Wip);
    catalogue.add("cl_chl_midterm_load", midtermLoad,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   {"@unused_text", Arg::Text, ""}, {"@endorsement_no", Arg::Integer, 0},
                   {"@unused_from_dt", Arg::Date, nullptr},
                   {"@unused_to_dt", Arg::Date, nullptr}, {"@unused_no", Arg::Integer, 0}});
    catalogue.add("cl_chl_Get_MidTerm_Particip", getMidTermParticip,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement, "@role_cd"},
                  engine::Access::ReadsOnly);
    const engine::Signature change{wip,
                                   "@wip_iteration_no",
                                   "@policy_iss_off_cd",
                                   "@producer_cd",
                                   "@sub_producer_cd",
                                   {"@change_cd", Arg::Text, " "},
                                   {"@change_eff_dt", Arg::Date, nullptr},
                                   {"@prod_comm_type_cd", Arg::Text, "P"},
                                   {"@prod_comm_pct", Arg::Number, 0},
                                   {"@sub_comm_type_cd", Arg::Text, "P"},
                                   {"@sub_comm_pct", Arg::Number, 0},
                                   {"@addl_producer_cd", Arg::Text, ""},
                                   {"@addl_comm_type_cd", Arg::Text, "P"},
                                   {"@addl_comm_pct", Arg::Number, 0}};
    catalogue.add("cl_chl_midterm_change_prod", [](ProcContext& ctx) { changeProducers(ctx, false); }, change);
    catalogue.add("cl_chl_midterm_clerical_err", [](ProcContext& ctx) { changeProducers(ctx, true); }, change);
    catalogue.add("cl_chl_get_midterm_info", getMidtermInfo,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement},
                  engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
