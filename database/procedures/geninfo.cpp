// The general information of a policy in work: its record, the copies that put an issued policy
// or a master's WIP into work, the WIP's status, the master link and the small checks the load
// of the general information makes.

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/rights.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"
#include "database/procedures/issued_copies.h"
#include "database/procedures/period_premium.h"
#include "database/procedures/transaction_dates.h"

#include <QDateTime>

#include <algorithm>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kBadGenInfoArgument = 20280;
constexpr qint32 kNothingToCopy = 20281;
constexpr qint32 kUnknownStatusKind = 20282;
constexpr qint32 kRenewalExpiryWithoutWip = 20235;

qint64 num(const ProcContext& ctx, int i) { return ctx.integer(i).value_or(0); }

void refuse(ProcContext& ctx, const QString& why) { refuseCall(ctx, kBadGenInfoArgument, why); }

// The values of the general-information row by position (1 to 90); an empty name is a position
// nobody reads, sent as NULL.
const QStringList& recordColumns() {
    static const QStringList c = {
        "policy_no", "certificate_no", "renewal_cert_no", "endorsement_no", "producer_cd", "client_no",
        "product_cd", "", "mail_locn1_fg", "inception_dt", "expiry_dt", "endors_eff_dt", "endors_exp_dt",
        "trans_type_cd", "manager_cd", "manager_type_cd", "prodn_src_cd", "currency_cd", "report_office_cd", "issue_office_cd",
        "issue_company_cd", "country_cd", "prod_comm_pct", "prod_comm_type_cd", "prod_comm_src_cd", "sub_comm_pct",
        "sub_comm_type_cd", "sub_comm_src_cd", "sub_producer_cd", "remarks_id", "notices_to_cd", "proposal_dt",
        "endors_app_dt", "prior_policy_no", "annual_renewal_fg", "times_renewed", "installment_dt",
        "installment_opt_cd", "", "", "lead_policy_no", "branch_cd", "payment_mode_cd", "bank_cd", "bank_acct_no",
        "dept_cd", "company_share_pct", "", "product_eff_dt", "admin_ind", "", "", "claim_ind", "", "", "",
        "policy_text_id", "renewal_cd", "pol_detail_cd_a", "endors_eff_dt", "pol_detail_cd_b", "effective_tm",
        "@status", "one_time_endt_fg", "program_type_cd", "submission_no", "named_insured_no", "assumed_ri_co_cd", "submission_ind",
        "audit_freq_cd", "bordereaux_fg", "doc_insured_name", "underwriter_id", "master_link_type_cd",
        "distr_channel_cd", "quilvanto_fg", "lta_exp_dt", "primary_excess_cd", "actual_quote_dt", "premium_from_amt",
        "premium_to_amt", "deductible_rmk", "no_of_months", "sub_branch_cd", "insured_name", "issue_sub_office_cd",
        "addl_comm_type_cd", "addl_comm_src_cd", "addl_producer_cd", "addl_comm_pct"};
    return c;
}

// Every value of the record that a copy carries from one table to the other, beside the keys.
QStringList copiedColumns() {
    QStringList out;
    for (const QString& c : recordColumns())
        if (!c.isEmpty() && !c.startsWith(u'@') && !out.contains(c)) out << c;
    out << QStringLiteral("ref_group_cd") << QStringLiteral("producer_name") << QStringLiteral("userid_cd")
        << QStringLiteral("quick_quote_fg") << QStringLiteral("wip_status_cd");
    return out;
}

QString selectList(const QStringList& columns, const QString& status) {
    QStringList parts;
    int n = 0;
    for (const QString& c : columns) {
        ++n;
        if (c.isEmpty()) parts << QStringLiteral("CAST(NULL AS varchar(1)) AS unused_%1").arg(n);
        else if (c == u"@status") parts << status + QStringLiteral(" AS pol_status_cd");
        else parts << QStringLiteral("p.") + c;
    }
    return parts.join(QStringLiteral(", "));
}

// (WIP, iteration, user) -> the general-information row of the WIP; a WIP never saved gives none.
void genInfoPrs(ProcContext& ctx) {
    if (ctx.trimmed(0).isEmpty()) {
        ctx.error(kBadGenInfoArgument, QStringLiteral("A WIP number is required."));
        return;
    }
    // The load opens the WIP for work: another's hold or office tells the user before any of it shows.
    if (!mayOpenWip(ctx, ctx.trimmed(0), ctx.trimmed(1))) return;
    // The row version closes the record: the screen's save sends it back.
    ctx.selectResult(QStringLiteral("SELECT %1, p.row_version FROM tpolicyw p LEFT JOIN tpolstatw s ON s.wip_no = p.wip_no "
                                    "AND s.wip_iteration_no = p.wip_iteration_no "
                                    "WHERE p.wip_no = ? AND p.wip_iteration_no = ?")
                         .arg(selectList(recordColumns(), QStringLiteral("s.pol_status_cd"))),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (policy, certificate, renewal certificate, endorsement, office) -> the issued policy's row, in
// the enquiry's order: the number of months moves behind the issuing sub-office.
void enquiryGenInfoPrs(ProcContext& ctx) {
    QStringList columns = recordColumns();
    columns.move(82, 85);
    QString renewal = ctx.trimmed(2);
    if (renewal.isEmpty()) renewal = QStringLiteral("000000");
    // The status is the one its bind kept with the issued copy, as a WIP's is its status row's.
    ctx.selectResult(QStringLiteral("SELECT %1 FROM tpolicy p LEFT JOIN tpolstat s ON s.wip_no = p.wip_no AND "
                                    "s.wip_iteration_no = p.wip_iteration_no WHERE p.policy_no = ? AND "
                                    "p.certificate_no = ? AND p.renewal_cert_no = ? AND p.endorsement_no = ? AND "
                                    "p.policy_iss_off_cd = ?")
                         .arg(selectList(columns, QStringLiteral("s.pol_status_cd"))),
                     {ctx.trimmed(0), num(ctx, 1), renewal, num(ctx, 3), ctx.trimmed(4)});
}

// The producer-change row of an issued policy: for the main, sub- and additional producer their
// change marker, code, text, name and commission terms, "0" and blanks for a slot without change.
void emitProducerChanges(ProcContext& ctx, const QString& office, const QString& policy, qint64 cert) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT producer_role_cd, change_fg, producer_cd, change_text, producer_nm, comm_type_cd, "
                       "comm_pct FROM tprodchg WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ?"),
        {office, policy, cert});
    struct Slot {
        QString fg = QStringLiteral("0"), code, text, name, kind;
        Currency comm;
    };
    Slot m, s, a;
    for (const auto& row : r.rows) {
        const QString role = row.value(0).toString().trimmed().toUpper();
        Slot* slot = role == u"M" ? &m : role == u"S" ? &s : role == u"A" ? &a : nullptr;
        if (!slot) continue;
        slot->fg = row.value(1).toString();
        slot->code = row.value(2).toString();
        slot->text = row.value(3).toString();
        slot->name = row.value(4).toString();
        slot->kind = row.value(5).toString();
        slot->comm = engine::storedAmount(row.value(6)).value_or(Currency());
    }
    const auto money = [](Currency v) { return v.toWire(); };
    engine::ResultSet rs;
    const auto col = [&rs](const char* name, ColumnType t = ColumnType::Char) {
        rs.columns.append({QString::fromLatin1(name), t});
    };
    // 1-21, in the order the load reads them by position.
    col("prod_chg_fg"); col("producer_cd"); col("unused_3"); col("producer_nm"); col("prod_chg_text");
    col("sub_producer_cd"); col("unused_7"); col("sub_producer_nm"); col("sub_chg_text"); col("sub_chg_fg");
    col("prod_comm_type_cd"); col("prod_comm_pct", ColumnType::Money); col("sub_comm_type_cd");
    col("sub_comm_pct", ColumnType::Money); col("addl_producer_cd"); col("unused_16"); col("addl_producer_nm");
    col("unused_18"); col("addl_chg_fg"); col("addl_comm_type_cd"); col("addl_comm_pct", ColumnType::Money);
    rs.rows.append({m.fg, m.code, QString(), m.name, m.text, s.code, QString(), s.name, s.text, s.fg, m.kind,
                    money(m.comm), s.kind, money(s.comm), a.code, QString(), a.name, QString(), a.fg, a.kind,
                    money(a.comm)});
    ctx.emitResult(rs);
}

// (WIP, iteration, transaction date, transaction type, resume -1/0) -> puts the issued policy the
// WIP's key names in work: every issued copy of its latest bound transaction (issued_copies.h)
// but the status, which is the WIP's own (a resumed WIP that has a record keeps all of its work),
// and answers with the producer-change row. The premium method the endorsement screen stored
// before this load stays the WIP's: the copied rows take it, not the bound transaction's.
void midtermM2W(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    const QString iteration = ctx.trimmed(1);
    const QString mode = ctx.trimmed(3).toUpper();
    const bool resume = num(ctx, 4) != 0;
    if (wip.isEmpty() || iteration.isEmpty() || mode.isEmpty()) {
        refuse(ctx, QStringLiteral("A WIP number, iteration and transaction type are required."));
        return;
    }
    const auto key = ctx.store().query(
        QStringLiteral("SELECT policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no FROM tpolkeyw "
                       "WHERE wip_no = ? AND wip_iteration_no = ? AND policy_no IS NOT NULL AND policy_no <> ''"),
        {wip, iteration});
    if (key.rows.isEmpty()) {
        refuse(ctx, QStringLiteral("WIP %1 is not tied to an issued policy.").arg(wip));
        return;
    }
    const QString office = key.rows[0].value(0).toString().trimmed();
    const QString policy = key.rows[0].value(1).toString().trimmed();
    const qint64 cert = key.rows[0].value(2).toLongLong();
    QString renewal = key.rows[0].value(3).toString().trimmed();
    if (renewal.isEmpty()) renewal = QStringLiteral("000000");
    const StoreAccess store = storeOf(ctx);
    const BoundTransaction bound = boundTransaction(store.query, {office, policy, cert, renewal, 0});
    if (!bound.found) {
        refuse(ctx, QStringLiteral("Policy %1 has no issued record to copy.").arg(policy));
        return;
    }
    const bool hasRecord = !ctx.store()
                                .query(QStringLiteral("SELECT 1 FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ?"),
                                       {wip, iteration})
                                .rows.isEmpty();
    if (!(resume && hasRecord)) {
        const QVariantList iterations = iterationSpellings(iteration);
        const std::optional<QString> method = storedPremiumMethod(store.query, wip, iterations);
        // Without a date the record keeps the issued one's, which its term allowed.
        if (!ctx.date(2).isEmpty()) {
            if (const TransactionDateRefusal refused =
                    transactionDateRefusal(store.query, {office, policy, cert, renewal, 0}, mode, ctx.date(2))) {
                refuseCall(ctx, refused.number, refused.reason);
                return;
            }
        }
        if (!putIssuedInWork(store, bound, wip, iteration, mode, ctx.date(2))) {
            refuse(ctx, QStringLiteral("Policy %1 has no issued record to copy.").arg(policy));
            return;
        }
        if (method)
            ctx.store().exec(QStringLiteral("UPDATE twrkgrid SET prem_calc_cd = ? WHERE wip_no = ? AND "
                                            "wip_iter_no IN (?, ?)"),
                             QVariantList{*method, wip} + iterations);
    }
    emitProducerChanges(ctx, office, policy, cert);
}

// (policy, certificate, renewal certificate, endorsement) -> the producer-change row; nothing is
// copied.
void midtermEnqM2W(ProcContext& ctx) {
    const auto r = ctx.store().query(QStringLiteral("SELECT policy_iss_off_cd FROM tpolicy WHERE policy_no = ? "
                                                    "AND certificate_no = ?"),
                                     {ctx.trimmed(0), num(ctx, 1)});
    if (r.rows.isEmpty()) {
        ctx.error(kNothingToCopy, QStringLiteral("Policy %1 is not issued.").arg(ctx.trimmed(0)));
        return;
    }
    emitProducerChanges(ctx, r.rows[0].value(0).toString().trimmed(), ctx.trimmed(0), num(ctx, 1));
}

// (master WIP, master iteration, office, new WIP, login, 0) -> the master's record copied to the
// new WIP (iteration 1) as a new policy, with its key row.
void w2wMain(ProcContext& ctx) {
    const QString master = ctx.trimmed(0);
    const QString masterIter = ctx.trimmed(1);
    const QString office = ctx.trimmed(2);
    const QString wip = ctx.trimmed(3);
    if (master.isEmpty() || wip.isEmpty() || office.isEmpty() || master == wip) {
        refuse(ctx, QStringLiteral("A master WIP, an office and a new WIP are required."));
        return;
    }
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ?"), {master, masterIter})
            .rows.isEmpty()) {
        refuse(ctx, QStringLiteral("Master WIP %1 has no record to copy.").arg(master));
        return;
    }
    const QString one = QStringLiteral("1");
    ctx.store().exec(QStringLiteral("DELETE FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ?"), {wip, one});
    ctx.store().exec(QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, %1) "
                                    "SELECT ?, ?, ?, %1 FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ?")
                         .arg(copiedColumns().join(QStringLiteral(", "))),
                     {office, wip, one, master, masterIter});
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET policy_no = NULL, certificate_no = 0, renewal_cert_no = "
                                    "'000000', endorsement_no = 0, trans_type_cd = 'NS', userid_cd = ? "
                                    "WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(4), wip, one});
    ctx.store().exec(QStringLiteral("DELETE FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no = ?"), {wip, one});
    ctx.store().exec(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, "
                                    "certificate_no, endorsement_no, renewal_cert_no, trans_type_cd) "
                                    "VALUES (?, ?, ?, 0, 0, '000000', 'NS')"),
                     {office, wip, one});
}

// The office a new WIP's key row goes under: the user's own, else the office profile's.
QString officeOfUser(ProcContext& ctx) {
    const auto user = ctx.store().query(
        QStringLiteral("SELECT pol_iss_off_cd FROM tuserid WHERE UPPER(userid_cd) = UPPER(?) "
                       "AND pol_iss_off_cd IS NOT NULL AND pol_iss_off_cd <> ''"),
        {ctx.loginName()});
    if (!user.rows.isEmpty()) return user.rows[0].value(0).toString().trimmed();
    const auto office = ctx.store().query(QStringLiteral("SELECT MIN(pol_iss_off_cd) FROM toffprof"));
    return office.rows.value(0).value(0).toString().trimmed();
}

// (WIP, iteration, transaction type) -> the WIP's status records the transaction; a new WIP gets
// its key row under the user's office.
void updatePolStatusCd(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    const QString iteration = ctx.trimmed(1);
    const QString mode = ctx.trimmed(2).toUpper();
    if (wip.isEmpty() || iteration.isEmpty() || mode.isEmpty() || mode.size() > 2) {
        refuse(ctx, QStringLiteral("A WIP number, iteration and transaction type are required."));
        return;
    }
    const QString now = engine::isoText(QDateTime::currentDateTime());
    if (ctx.store().exec(QStringLiteral("UPDATE tpolstatw SET trans_type_cd = ?, status_dt = ?, userid_cd = ? "
                                        "WHERE wip_no = ? AND wip_iteration_no = ?"),
                         {mode, now, ctx.loginName(), wip, iteration}) == 0)
        ctx.store().exec(QStringLiteral("INSERT INTO tpolstatw (wip_no, wip_iteration_no, trans_type_cd, status_dt, "
                                        "userid_cd) VALUES (?, ?, ?, ?, ?)"),
                         {wip, iteration, mode, now, ctx.loginName()});
    if (ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET trans_type_cd = ? WHERE wip_no = ? AND wip_iteration_no = ?"),
                         {mode, wip, iteration}) == 0) {
        // Without an office to file it under, the key row waits for the first save.
        const QString office = officeOfUser(ctx);
        if (office.isEmpty()) return;
        ctx.store().exec(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, "
                                        "certificate_no, endorsement_no, renewal_cert_no, trans_type_cd) "
                                        "VALUES (?, ?, ?, 0, 0, '000000', ?)"),
                         {office, wip, iteration, mode});
    }
}

// (kind, WIP, ...) -> a row when the WIP is in the state the kind asks about. Kind '1': the WIP
// already holds an endorsement number of its own (one no issued record of its policy has), which
// the load then keeps. Kind '7' (WIP, iteration): the expiry date of the policy a renewal WIP
// renews, as its latest issued version other than the WIP's own has it; no row for a WIP tied to
// no issued policy. Kinds '6' and '5' (WIP, iteration): a row when the WIP's product asks for a
// stock declaration (tprodstkdec). Kind '2' (WIP, iteration): a row when the WIP is a renewal's.
// Kind '9' (WIP, iteration): one row, how many issued records were made from the WIP; a WIP
// issued at most once may still give its submission back.
void checkStatus(ProcContext& ctx) {
    const QString kind = ctx.trimmed(0);
    if (kind == u"9") {
        const auto r = ctx.store().query(QStringLiteral("SELECT COUNT(*) FROM tpolicy WHERE wip_no = ? AND "
                                                        "wip_iteration_no = ?"),
                                         {ctx.trimmed(1), ctx.trimmed(2)});
        engine::ResultSet rs;
        rs.columns = {{QStringLiteral("issued_ct"), ColumnType::Int}};
        rs.rows.append({r.rows.isEmpty() ? QStringLiteral("0") : r.rows.first().value(0).toString()});
        ctx.emitResult(rs);
        return;
    }
    if (kind == u"8") {
        // The WIP's latest iteration: a screen on an older one must not end the work.
        const auto r = ctx.store().query(QStringLiteral("SELECT wip_iteration_no FROM tpolkeyw WHERE wip_no = ?"),
                                         {ctx.trimmed(1)});
        qint64 latest = 0;
        for (const QVariantList& row : r.rows) latest = std::max(latest, row.value(0).toString().trimmed().toLongLong());
        engine::ResultSet rs;
        rs.columns = {{QStringLiteral("wip_iteration_no"), ColumnType::Int}};
        if (latest > 0) rs.rows.append({QString::number(latest)});
        ctx.emitResult(rs);
        return;
    }
    if (kind == u"7") {
        if (ctx.trimmed(1).isEmpty()) {
            refuseCall(ctx, kRenewalExpiryWithoutWip, QStringLiteral("The renewed policy's expiry needs a WIP number."));
            return;
        }
        ctx.selectResult(
            QStringLiteral("SELECT p.expiry_dt FROM tpolkeyw k JOIN tpolicy p ON p.policy_iss_off_cd = "
                           "k.policy_iss_off_cd AND p.policy_no = k.policy_no AND p.certificate_no = k.certificate_no "
                           "WHERE k.wip_no = ? AND k.wip_iteration_no = ? AND (p.wip_no IS NULL OR p.wip_no <> k.wip_no) "
                           "ORDER BY p.renewal_cert_no DESC, p.endorsement_no DESC LIMIT 1"),
            {ctx.trimmed(1), ctx.trimmed(2)});
        return;
    }
    if (kind == u"4") {
        // The WIP's worksheet holds a live location: the rating screen adds none by itself.
        ctx.selectResult(QStringLiteral("SELECT wip_no, loc_no FROM twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?) "
                                        "AND level_cd = 'L' AND (deleted_fg IS NULL OR deleted_fg <> 'Y')"),
                         QVariantList{ctx.trimmed(1)} + iterationSpellings(ctx.trimmed(2)));
        return;
    }
    if (kind == u"2") {
        // A renewal WIP: its key row is of a renewal, by record type or by transaction.
        ctx.selectResult(QStringLiteral("SELECT wip_no, wip_iteration_no FROM tpolkeyw WHERE wip_no = ? AND "
                                        "wip_iteration_no IN (?, ?) AND (UPPER(TRIM(COALESCE(record_type_cd, ''))) = 'R' "
                                        "OR UPPER(TRIM(COALESCE(trans_type_cd, ''))) = 'RS')"),
                         QVariantList{ctx.trimmed(1)} + iterationSpellings(ctx.trimmed(2)));
        return;
    }
    if (kind == u"5" || kind == u"6") {
        // Before ('6') and after ('5') the rating: a stock declaration is due for the WIP's product.
        ctx.selectResult(QStringLiteral("SELECT p.wip_no, p.product_cd FROM tpolicyw p JOIN tprodstkdec s ON "
                                        "s.ref_group_cd = p.ref_group_cd AND s.product_cd = p.product_cd "
                                        "WHERE p.wip_no = ? AND p.wip_iteration_no IN (?, ?)"),
                         QVariantList{ctx.trimmed(1)} + iterationSpellings(ctx.trimmed(2)));
        return;
    }
    if (kind == u"1") {
        ctx.selectResult(
            QStringLiteral("SELECT w.wip_no, w.endorsement_no FROM tpolicyw w WHERE w.wip_no = ? "
                           "AND w.endorsement_no > 0 AND NOT EXISTS (SELECT 1 FROM tpolicy p WHERE "
                           "p.policy_iss_off_cd = w.policy_iss_off_cd AND p.policy_no = w.policy_no AND "
                           "p.certificate_no = w.certificate_no AND p.endorsement_no = w.endorsement_no)"),
            {ctx.trimmed(1)});
        return;
    }
    ctx.error(kUnknownStatusKind, QStringLiteral("'%1' is not a status kind.").arg(kind));
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, master policy,
// source system, user) -> the WIP's link to its master policy, written or replaced.
void tmasterpolwPri(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    const QString master = ctx.trimmed(7);
    if (wip.isEmpty() || master.isEmpty()) {
        refuse(ctx, QStringLiteral("A WIP number and a master policy number are required."));
        return;
    }
    if (!counterKey(ctx, "tmasterpolw", "certificate_no", num(ctx, 4)) ||
        !counterKey(ctx, "tmasterpolw", "endorsement_no", num(ctx, 6)) ||
        !parentRow(ctx, "tmasterpolw", "tmastpol_chl", {{"policy_no", master}}))
        return;
    ctx.store().exec(QStringLiteral("DELETE FROM tmasterpolw WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {wip, ctx.trimmed(1)});
    ctx.store().exec(QStringLiteral("INSERT INTO tmasterpolw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                                    "certificate_no, renewal_cert_no, endorsement_no, master_policy_no, src_sys_id, "
                                    "userid_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {wip, ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(3), num(ctx, 4), ctx.text(5), num(ctx, 6),
                      master, ctx.trimmed(8), ctx.trimmed(9)});
}

// (WIP, iteration) -> the master link marked; one row with the master policy number.
void updateMasterPolFg(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("UPDATE tmasterpolw SET master_pol_fg = 'Y' WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
    ctx.selectResult(QStringLiteral("SELECT master_policy_no FROM tmasterpolw WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (office, policy, certificate, endorsement) -> record type (first letter of the transaction) and
// effective date of the policy's last change at or before that endorsement.
void selRectypPolChngdt(ProcContext& ctx) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT trans_type_cd, endors_eff_dt FROM tpolicy WHERE policy_iss_off_cd = ? AND policy_no = ? "
                       "AND certificate_no = ? AND endorsement_no <= ? ORDER BY endorsement_no DESC"),
        {ctx.trimmed(0), ctx.trimmed(1), num(ctx, 2), num(ctx, 3)});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("record_type_cd"), ColumnType::Char},
                  {QStringLiteral("change_dt"), ColumnType::DateTime}};
    if (!r.rows.isEmpty())
        rs.rows.append({r.rows[0].value(0).toString().trimmed().left(1), r.rows[0].value(1).toString()});
    ctx.emitResult(rs);
}

// (WIP, iteration) -> a row when the WIP has a record.
void tpolicywExistsPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT wip_no FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (WIP, iteration, reference group, office, client, policy, certificate) -> the name stored with
// the WIP.
void wipName(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT insured_name FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (office, policy, certificate) -> "Y" when the policy has been renewed, else "N".
void polRenewedPrs(ProcContext& ctx) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT 1 FROM tpolicy WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? "
                       "AND trans_type_cd = 'RS'"),
        {ctx.trimmed(0), ctx.trimmed(1), num(ctx, 2)});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("renewed_fg"), ColumnType::Char}};
    rs.rows.append({r.rows.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y")});
    ctx.emitResult(rs);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement) -> the
// endorsement WIP is marked as copied from its policy.
void updCopiedPolicy(ProcContext& ctx) {
    if (ctx.trimmed(0).isEmpty()) {
        refuse(ctx, QStringLiteral("A WIP number is required."));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET copied_fg = 'Y' WHERE wip_no = ? AND wip_iteration_no = ? "
                                    "AND policy_iss_off_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

// (WIP, iteration) -> the renewal proposal of the WIP closed: its proposal date is today.
void updRenlPropCloseDts(ProcContext& ctx) {
    const QString today = engine::isoText(QDateTime(QDate::currentDate(), QTime(0, 0)));
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET proposal_dt = ? WHERE wip_no = ? AND wip_iteration_no = ? "
                                    "AND proposal_dt IS NULL"),
                     {today, ctx.trimmed(0), ctx.trimmed(1)});
}

// (WIP, iteration) -> the multinational row of an endorsed linked policy gets its end action.
void tmultnatwUpdEndActCd(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0);
    const QString iteration = ctx.trimmed(1);
    if (ctx.store().exec(QStringLiteral("UPDATE tmultnatw SET end_act_cd = 'E' WHERE wip_no = ? AND wip_iteration_no = ?"),
                         {wip, iteration}) == 0)
        ctx.store().exec(QStringLiteral("INSERT INTO tmultnatw (wip_no, wip_iteration_no, end_act_cd) VALUES (?, ?, 'E')"),
                         {wip, iteration});
}

}  // namespace

QVariant amountArg(const ProcContext& ctx, int i) { return engine::boundAmount(ctx.amount(i)); }

QVariant textOrNull(const ProcContext& ctx, int i) {
    const QString v = ctx.trimmed(i);
    return v.isEmpty() ? QVariant() : QVariant(v);
}

QVariant amountOrZero(const ProcContext& ctx, int i) {
    return engine::boundAmount(ctx.amount(i).value_or(Currency()));
}

void refuseCall(ProcContext& ctx, qint32 number, const QString& why) {
    ctx.error(number, why);
    ctx.setReturnStatus(1);
}

bool requireWipKey(ProcContext& ctx, int i, qint32 number, const QString& why) {
    if (!ctx.trimmed(i).isEmpty() && !ctx.trimmed(i + 1).isEmpty()) return true;
    refuseCall(ctx, number, why);
    return false;
}

bool requireWipInWork(ProcContext& ctx, int wipArg, int iterationArg, qint32 number) {
    const QString wip = ctx.trimmed(wipArg);
    const QString iteration = iterationArg < 0 ? QString() : ctx.trimmed(iterationArg);
    if (wip.isEmpty() || (iterationArg >= 0 && iteration.isEmpty())) {
        refuseCall(ctx, number, QStringLiteral("A WIP number and its iteration are required."));
        return false;
    }
    QString sql = QStringLiteral("SELECT 1 FROM tpolkeyw WHERE wip_no = ?");
    QVariantList params{wip};
    if (iterationArg >= 0) {
        sql += QStringLiteral(" AND wip_iteration_no IN (?, ?)");
        params += iterationSpellings(iteration);
    }
    if (!ctx.store().query(sql, params).rows.isEmpty()) return true;
    refuseCall(ctx, number,
               iterationArg < 0 ? QStringLiteral("WIP %1 is not in work.").arg(wip)
                                : QStringLiteral("WIP %1 iteration %2 is not in work.").arg(wip, iteration));
    return false;
}

bool requireOwnOffice(ProcContext& ctx, const QString& office, qint32 number) {
    if (ctx.isAdministrator()) return true;
    const QString own = ctx.caller().office.trimmed();
    if (own.isEmpty() || own.compare(office.trimmed(), Qt::CaseInsensitive) == 0) return true;
    refuseCall(ctx, number, QStringLiteral("The login works for office %1, not %2.").arg(own, office.trimmed()));
    return false;
}

bool requirePeriod(ProcContext& ctx, int from, int to, qint32 number, const QString& why, QString* start, QString* end) {
    *start = ctx.date(from);
    *end = ctx.date(to);
    if (!start->isEmpty() && !end->isEmpty() && *start <= *end) return true;
    refuseCall(ctx, number, why);
    return false;
}

QString renewalCertArg(const ProcContext& ctx, int i) {
    const QString r = ctx.trimmed(i);
    return r.isEmpty() ? QStringLiteral("000000") : r;
}

bool requireOwnOffice(ProcContext& ctx, const QString& office) {
    return requireOwnOffice(ctx, office, engine::rights::kOtherOffice);
}

void registerGenInfoProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    const Param cert{"@certificate_no", Arg::Integer};
    const Param endorsement{"@endorsement_no", Arg::Integer};
    catalogue.add("CL_CHN_GENINFO_PRS", genInfoPrs, {"@wip_no", "@wip_iteration_no", {"@userid_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("CL_CHN_ENQUIRY_GINFO_PRS", enquiryGenInfoPrs,
                  {"@policy_no", cert, "@renewal_cert_no", endorsement, "@policy_iss_off_cd"}, Access::ReadsOnly);
    catalogue.add("CL_CHN_MIDTERM_M2W", midtermM2W,
                  {"@wip_no", "@wip_iteration_no", {"@trans_eff_dt", Arg::Date}, "@trans_type",
                   {"@resume_fg", Arg::Integer, 0}});
    catalogue.add("CL_CHN_MIDTERM_ENQ_M2W", midtermEnqM2W, {"@policy_no", cert, "@renewal_cert_no", endorsement},
                  Access::ReadsOnly);
    catalogue.add("cl_chn_w2w_main", w2wMain,
                  {"@master_wip_no", "@master_wip_iteration_no", "@policy_iss_off_cd", "@wip_no", "@login_id",
                   {"@copy_fg", Arg::Integer, 0}});
    catalogue.add("cl_cr_update_pol_status_cd", updatePolStatusCd, {"@wip_no", "@wip_iteration_no", "@trans_type"});
    catalogue.add("cl_chn_check_status", checkStatus,
                  {"@status_kind", "@wip_no", {"@wip_iteration_no", engine::Arg::Text, nullptr}}, Access::ReadsOnly);
    catalogue.add("CL_CHN_TMASTERPOLW_PRI", tmasterpolwPri,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, "@master_policy_no", "@src_sys_id", "@userid_cd"});
    catalogue.add("cl_chn_update_master_pol_fg", updateMasterPolFg, {"@wip_no", "@wip_iteration_no"});
    catalogue.add("cl_cr_sel_rectyp_pol_chngdt", selRectypPolChngdt,
                  {"@policy_iss_off_cd", "@policy_no", cert, endorsement}, Access::ReadsOnly);
    catalogue.add("cl_cr_tpolicyw_exists_prs", tpolicywExistsPrs, {"@wip_no", "@wip_iteration_no"}, Access::ReadsOnly);
    catalogue.add("cl_cr_wipname", wipName,
                  {"@wip_no", "@wip_iteration_no", "@ref_group_cd", "@policy_iss_off_cd", "@client_no", "@policy_no",
                   {"@certificate_no", Arg::Integer, 0}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_Pol_Renewed_prs", polRenewedPrs, {"@policy_iss_off_cd", "@policy_no", cert}, Access::ReadsOnly);
    catalogue.add("CL_CHN_UPD_COPIED_POLICY", updCopiedPolicy,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement});
    catalogue.add("CL_CHN_UPD_RENL_PROP_CLOSE_DTS", updRenlPropCloseDts, {"@wip_no", "@wip_iteration_no"});
    catalogue.add("cl_cr_tmultnatw_upd_end_act_cd", tmultnatwUpdEndActCd, {"@wip_no", "@wip_iteration_no"});
}

}  // namespace koru::procedures
