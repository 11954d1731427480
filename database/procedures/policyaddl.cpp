// Additional data of the policies in work: LAD fields, referral triggers, the maintenance
// marker and producer participation, and the bank certificate import: its processes, the
// certificates recorded under them and the import rows of a WIP made from one.

#include "database/procedures/procedures.h"

#include "database/engine/arg_checks.h"
#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ProcContext;

namespace {

QVariantList wipKey(const ProcContext& ctx) { return {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)}; }
const QString kWipWhere = QStringLiteral("wip_no = ? AND wip_iteration_no = ? AND policy_iss_off_cd = ?");

// A trigger code of "%" stands for every trigger of the WIP.
QString triggerWhere(const QString& code) {
    return code == u"%" ? kWipWhere : kWipWhere + QStringLiteral(" AND trigger_cd = ?");
}
QVariantList triggerParams(const ProcContext& ctx) {
    QVariantList p = wipKey(ctx);
    if (ctx.trimmed(3) != u"%") p << ctx.trimmed(3);
    return p;
}

// (WIP, iteration, office, policy, cert, renewal cert, endorsement, 1, key, "1") -> the key
// values and, in column 11, the field's value.
void ladPolicywPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT wip_no, wip_iteration_no, policy_iss_off_cd, ?, ?, ?, ?, 1, field_key, "
                                    "'1', field_value FROM tladw WHERE ") +
                         kWipWhere + QStringLiteral(" AND field_key = ?"),
                     {ctx.trimmed(3), ctx.integer(4).value_or(0), ctx.text(5), ctx.integer(6).value_or(0), ctx.trimmed(0),
                      ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(8)});
}

// (WIP key ..., key, "1", value, "CL", user): writes one field.
void ladPolicywPru(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("DELETE FROM tladw WHERE ") + kWipWhere + QStringLiteral(" AND field_key = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(8)});
    ctx.store().exec(QStringLiteral("INSERT INTO tladw (wip_no, wip_iteration_no, policy_iss_off_cd, field_key, "
                                    "field_value, userid_cd) VALUES (?, ?, ?, ?, ?, ?)"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(8), ctx.text(10), ctx.trimmed(12)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, trigger code or "%") -> the triggers; columns 8 to 15 are the
// code, reason, default and changed value, recipient, day sent, approval flag, day approved.
void trigRefPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT wip_no, wip_iteration_no, policy_iss_off_cd, NULL, 0, NULL, 0, trigger_cd, "
                                    "referral_reason, default_value, changed_value, sent_to_userid, sent_dt, "
                                    "approved_fg, approved_dt FROM ttrigref WHERE ") +
                         triggerWhere(ctx.trimmed(3)) + QStringLiteral(" ORDER BY trigger_cd"),
                     triggerParams(ctx));
}

void trigRefPrd(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("DELETE FROM ttrigref WHERE ") + triggerWhere(ctx.trimmed(3)), triggerParams(ctx));
    ctx.setReturnStatus(0);
}

constexpr qint32 kReferralUnknownTrigger = 23700;
constexpr qint32 kReferralToSender = 23701;
constexpr qint32 kReferralUnknownRecipient = 23702;
constexpr qint32 kReferralNotSent = 23703;
constexpr qint32 kReferralSentToOther = 23704;

// The trigger's recipient and day sent; false (refused) when the WIP has no such trigger. A
// referral goes one trigger at a time: "%" names none.
bool findTrigger(ProcContext& ctx, QString* recipient, bool* sent) {
    const QString code = ctx.trimmed(3);
    const engine::StoreResult r =
        code == u"%" ? engine::StoreResult{}
                     : ctx.store().query(QStringLiteral("SELECT sent_to_userid, sent_dt FROM ttrigref WHERE ") +
                                             triggerWhere(code),
                                         triggerParams(ctx));
    if (r.rows.isEmpty()) {
        refuseCall(ctx, kReferralUnknownTrigger,
                   QStringLiteral("The WIP %1 has no referral trigger %2.").arg(ctx.trimmed(0), code));
        return false;
    }
    *recipient = r.rows[0].value(0).toString().trimmed();
    *sent = !r.rows[0].value(1).isNull() && !r.rows[0].value(1).toString().trimmed().isEmpty();
    return true;
}

// Whether the user works, not suspended, in the office: its own office, else the office profile's.
bool userOfOffice(ProcContext& ctx, const QString& user, const QString& office) {
    const engine::StoreResult rows = ctx.store().query(
        QStringLiteral("SELECT pol_iss_off_cd FROM tuserid WHERE UPPER(userid_cd) = UPPER(?) AND "
                       "(user_suspend_fg IS NULL OR user_suspend_fg <> 'Y')"),
        {user});
    const engine::StoreResult profile = ctx.store().query(QStringLiteral("SELECT MIN(pol_iss_off_cd) FROM toffprof"));
    const QString byDefault = profile.rows.value(0).value(0).toString().trimmed();
    for (const QVariantList& row : rows.rows) {
        const QString own = row.value(0).toString().trimmed();
        if ((own.isEmpty() ? byDefault : own).compare(office, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// (WIP, iteration, office, trigger, recipient): the referral goes to that user today. It goes to
// another user of the WIP's office, never back to the sender.
void trigRefSend(ProcContext& ctx) {
    QString recipient;
    bool sent = false;
    if (!findTrigger(ctx, &recipient, &sent)) return;
    const QString to = ctx.trimmed(4);
    if (to.compare(ctx.caller().userId.trimmed(), Qt::CaseInsensitive) == 0 ||
        to.compare(ctx.loginName().trimmed(), Qt::CaseInsensitive) == 0) {
        refuseCall(ctx, kReferralToSender, QStringLiteral("A referral is not sent to its own sender."));
        return;
    }
    if (to.isEmpty() || !userOfOffice(ctx, to, ctx.trimmed(2))) {
        refuseCall(ctx, kReferralUnknownRecipient,
                   QStringLiteral("\"%1\" is not a user of the office %2.").arg(to, ctx.trimmed(2)));
        return;
    }
    QVariantList p{to};
    p << triggerParams(ctx);
    ctx.store().exec(QStringLiteral("UPDATE ttrigref SET sent_to_userid = ?, sent_dt = CURRENT_TIMESTAMP WHERE ") +
                         triggerWhere(ctx.trimmed(3)),
                     p);
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, trigger, "Y" or "N"): only the user the referral was sent to decides it.
void trigRefApprove(ProcContext& ctx) {
    QString recipient;
    bool sent = false;
    if (!findTrigger(ctx, &recipient, &sent)) return;
    if (!sent) {
        refuseCall(ctx, kReferralNotSent, QStringLiteral("The referral must be sent before it is approved."));
        return;
    }
    const QString me = ctx.caller().profile ? ctx.caller().userId.trimmed() : ctx.loginName().trimmed();
    if (recipient.compare(me, Qt::CaseInsensitive) != 0) {
        refuseCall(ctx, kReferralSentToOther,
                   QStringLiteral("The referral was sent to %1: only that user approves it.").arg(recipient));
        return;
    }
    const bool yes = ctx.trimmed(4).toUpper() == u"Y";
    QVariantList p{yes ? QStringLiteral("Y") : QStringLiteral("N")};
    p << triggerParams(ctx);
    ctx.store().exec(QStringLiteral("UPDATE ttrigref SET approved_fg = ?, approved_dt = ") +
                         (yes ? QStringLiteral("CURRENT_TIMESTAMP") : QStringLiteral("NULL")) +
                         QStringLiteral(" WHERE ") + triggerWhere(ctx.trimmed(3)),
                     p);
    ctx.setReturnStatus(0);
}

// (WIP, iteration) -> the maintenance marker of a WIP that has one.
void checkPolMaintWip(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT wip_marker_cd FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no = ? "
                                    "AND wip_marker_cd IS NOT NULL AND wip_marker_cd <> ''"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

constexpr qint32 kNotPolicyMaintenance = 21281;
// WIP markers from this one up are policy-maintenance WIPs.
constexpr int kFirstMaintenanceMarker = 900;

// (WIP, iteration) -> nothing; a policy-maintenance WIP's endorsement number goes back to 0. A WIP
// not in work is left as it is; one of another kind is refused.
void resetMaintenanceEndorsement(ProcContext& ctx) {
    const QVariantList key = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1));
    const QString where = QStringLiteral(" WHERE wip_no = ? AND wip_iteration_no IN (?, ?)");
    const engine::StoreResult markers = ctx.store().query("SELECT wip_marker_cd FROM tpolkeyw" + where, key);
    for (const QVariantList& row : markers.rows) {
        bool number = false;
        const int marker = row.value(0).toString().trimmed().toInt(&number);
        if (!number || marker < kFirstMaintenanceMarker) {
            refuseCall(ctx, kNotPolicyMaintenance,
                       QStringLiteral("WIP %1 is not a policy-maintenance WIP: its endorsement number stays.")
                           .arg(ctx.trimmed(0)));
            return;
        }
    }
    ctx.store().exec("UPDATE tpolkeyw SET endorsement_no = 0" + where, key);
    ctx.setReturnStatus(0);
}

// (WIP key 1-7, rights group, producer, m/agt, additional producer, three shares, login, "CL", 0).
void insertPrdrParticip(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("DELETE FROM tprdrpartw WHERE ") + kWipWhere, wipKey(ctx));
    ctx.store().exec(QStringLiteral("INSERT INTO tprdrpartw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_no, "
                                    "magt_no, addl_producer_no, producer_pct, magt_pct, addl_producer_pct, userid_cd) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(8), ctx.trimmed(9), ctx.trimmed(10),
                      amountOrZero(ctx, 11), amountOrZero(ctx, 12), amountOrZero(ctx, 13),
                      ctx.trimmed(14)});
    ctx.setReturnStatus(0);
}

// The import rows in one layout for both reads: 1 import number, 2 process, 3 record, 4 status
// (the worker's import status once it made the WIP, else the run's), 5 date, 6 WIP number drawn,
// 7 reference group, 8 office, 9 master policy, 10-12 certificate, renewal and endorsement, 13
// RUT, 14 name, 15-17 street, comuna, city, 18 currency, 19 insured amount, 20 premium, 21 the
// WIP made of it, 22 Importable.
const QString kImportRowColumns = QStringLiteral(
    "SELECT import_no, ProcessNo, RecordNo, CASE WHEN TRIM(COALESCE(import_status, '')) <> '' THEN import_status "
    "ELSE ExceptionStatus END, import_dt, wip_no, ref_group_cd, policy_iss_off_cd, master_policy_no, certificate_no, "
    "renewal_cert_no, endorsement_no, client_rut_no, insured_nm, street_txt, comuna_txt, city_txt, "
    "COALESCE(currency_cd, CAST(currency_ind AS varchar(2))), insured_amt, COALESCE(gross_premium_amt, premium_amt), "
    "CASE WHEN TRIM(import_status) = ? THEN wip_no END, Importable FROM timpcert_chl ");

// (process, WIP) -> the certificates recorded under the process by record number; with process
// 0, those of the WIP.
void impCertPrs(ProcContext& ctx) {
    const qint64 process = ctx.integer(0).value_or(0);
    if (process != 0)
        return ctx.selectResult(kImportRowColumns + QStringLiteral("WHERE ProcessNo = ? ORDER BY RecordNo, import_no"),
                                {kImportedIntoWipStatus, process});
    ctx.selectResult(kImportRowColumns + QStringLiteral("WHERE wip_no = ? ORDER BY import_no"),
                     {kImportedIntoWipStatus, ctx.trimmed(1)});
}

// (WIP) -> client tax id, master policy of the certificate the WIP was made from.
void impCertWipPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT client_rut_no, master_policy_no FROM timpcert_chl WHERE wip_no = ? "
                                    "ORDER BY import_no"),
                     {ctx.trimmed(0)});
}

// (WIP, premium): the imported premium goes to the WIP once; a later resume keeps what the
// user made of it.
void impCertPremiumUpdate(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("UPDATE timpcert_chl SET applied_premium = ?, premium_applied_fg = 'Y' "
                                    "WHERE wip_no = ? AND premium_applied_fg <> 'Y'"),
                     {amountOrZero(ctx, 1), ctx.trimmed(0)});
    ctx.setReturnStatus(0);
}

// The exception status that says the WIP of an imported certificate is being worked on.
const QString kWipInWorkByUser = QStringLiteral("WIP en trabajo por el usuario");

// (WIP, iteration) -> nothing; the import rows of a WIP made from an imported certificate are
// marked in work. The iteration names the WIP for its checks; the rows are the WIP number's.
void impCertInWork(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("UPDATE timpcert_chl SET ExceptionStatus = ? WHERE wip_no = ? AND EXISTS "
                                    "(SELECT 1 FROM timpcert_chl i WHERE i.wip_no = ? AND TRIM(i.import_status) = ?)"),
                     {kWipInWorkByUser, ctx.trimmed(0), ctx.trimmed(0), kImportedIntoWipStatus});
    ctx.setReturnStatus(0);
}

// Refusals of the bank certificate import.
constexpr qint32 kImportNoOrigin = 23900;
constexpr qint32 kImportNoProcess = 23901;
constexpr qint32 kImportNoRecord = 23902;
constexpr qint32 kImportBadAmount = 23903;
constexpr qint32 kImportUnknownRow = 23904;
constexpr qint32 kImportOtherOffice = 23905;

// The status a process starts with.
const QString kProcessOpened = QStringLiteral("Proceso abierto");

const QString kProcessColumns = QStringLiteral(
    "SELECT ref_group_cd, policy_iss_off_cd, process_no, process_status, file_nm, origin_txt, src_sys_id, userid_cd, "
    "process_dt FROM timpcertproc_chl");

// () -> the import processes of the caller's reference group, by number: 3 number, 4 status, 5
// file, 6 origin, 9 date.
void impCertProcPrs(ProcContext& ctx) {
    const engine::Caller& c = ctx.caller();
    if (!c.profile) return ctx.selectResult(kProcessColumns + QStringLiteral(" ORDER BY process_no"));
    ctx.selectResult(kProcessColumns + QStringLiteral(" WHERE UPPER(ref_group_cd) = UPPER(?) ORDER BY process_no"),
                     {c.refGroup});
}

// (office, reference group, file, origin, source system, user) -> the new process, its number
// taken and its row written in one call.
void impCertProcGetNo(ProcContext& ctx) {
    if (!requireOwnOffice(ctx, ctx.trimmed(0), kImportOtherOffice)) return;
    if (ctx.trimmed(3).isEmpty())
        return refuseCall(ctx, kImportNoOrigin, QStringLiteral("A process needs the origin type of its file."));
    const qint64 process = takeNextId(ctx, QStringLiteral("timpcertproc_chl"), QStringLiteral("process_no"));
    ctx.store().exec(QStringLiteral("INSERT INTO timpcertproc_chl (process_no, ref_group_cd, policy_iss_off_cd, "
                                    "process_status, file_nm, origin_txt, src_sys_id, userid_cd, process_dt) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {process, ctx.trimmed(1), ctx.trimmed(0), kProcessOpened, ctx.trimmed(2), ctx.trimmed(3),
                      textOrNull(ctx, 4), textOrNull(ctx, 5), engine::isoText(QDateTime::currentDateTime())});
    ctx.selectResult(kProcessColumns + QStringLiteral(" WHERE process_no = ?"), {process});
}

// An amount of the file as the screen read it: "." (both parts blank) or blank is none; anything
// else is an exact number or refused.
bool fileAmount(ProcContext& ctx, int i, const char* what, QVariant* out) {
    const QString t = ctx.trimmed(i);
    if (t.isEmpty() || t == u".") {
        *out = QVariant();
        return true;
    }
    const std::optional<Currency> c = Currency::fromWire(t);
    if (!c) {
        refuseCall(ctx, kImportBadAmount, QStringLiteral("The %1 '%2' is not an amount.").arg(QLatin1String(what), t));
        return false;
    }
    *out = engine::boundAmount(*c);
    return true;
}

// The import row of (process, record) and whether it was handed over already.
struct ImportRow {
    bool found = false;
    qint64 importNo = 0;
    bool closed = false;
};
ImportRow importRow(ProcContext& ctx, qint64 process, qint64 record) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT import_no, Importable FROM timpcert_chl WHERE ProcessNo = ? AND RecordNo = ?"),
        {process, record});
    if (r.rows.isEmpty()) return {};
    return {true, r.rows[0].value(0).toLongLong(), trimmedText(r.rows[0].value(1)).toUpper() == u"NOT"};
}

// The 20 values of a certificate of a process (group, process, record, status, WIP drawn, -,
// office, master, certificate, renewal, endorsement, RUT, name, street, comuna, city, currency,
// insured amount, premium, Importable): written under a new import number, or over the row of
// the same process and record. A row recorded as not importable stays as it is.
void impCertPru(ProcContext& ctx) {
    if (!requireOwnOffice(ctx, ctx.trimmed(6), kImportOtherOffice)) return;
    const qint64 process = ctx.integer(1).value_or(0), record = ctx.integer(2).value_or(0);
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM timpcertproc_chl WHERE process_no = ? AND UPPER(ref_group_cd) = "
                                  "UPPER(?)"),
                   {process, ctx.trimmed(0)})
            .rows.isEmpty())
        return refuseCall(ctx, kImportNoProcess,
                          QStringLiteral("There is no import process %1 in this reference group.").arg(process));
    if (record <= 0)
        return refuseCall(ctx, kImportNoRecord, QStringLiteral("A certificate needs its record number in the file."));
    QVariant insured, premium;
    if (!fileAmount(ctx, 17, "insured amount", &insured) || !fileAmount(ctx, 18, "gross premium", &premium)) return;
    const ImportRow held = importRow(ctx, process, record);
    if (held.closed) return ctx.setReturnStatus(0);
    const QStringList columns{
        QStringLiteral("ref_group_cd"),  QStringLiteral("ProcessNo"),       QStringLiteral("RecordNo"),
        QStringLiteral("ExceptionStatus"), QStringLiteral("wip_no"),        QStringLiteral("policy_iss_off_cd"),
        QStringLiteral("master_policy_no"), QStringLiteral("certificate_no"), QStringLiteral("renewal_cert_no"),
        QStringLiteral("endorsement_no"), QStringLiteral("client_rut_no"),  QStringLiteral("insured_nm"),
        QStringLiteral("street_txt"),    QStringLiteral("comuna_txt"),      QStringLiteral("city_txt"),
        QStringLiteral("currency_cd"),   QStringLiteral("insured_amt"),     QStringLiteral("gross_premium_amt"),
        QStringLiteral("Importable"),    QStringLiteral("import_dt")};
    const QVariantList values{ctx.trimmed(0),        process,
                              record,                textOrNull(ctx, 3),
                              textOrNull(ctx, 4),    ctx.trimmed(6),
                              textOrNull(ctx, 7),    ctx.integer(8).value_or(0),
                              textOrNull(ctx, 9),    ctx.integer(10).value_or(0),
                              textOrNull(ctx, 11),   textOrNull(ctx, 12),
                              textOrNull(ctx, 13),   textOrNull(ctx, 14),
                              textOrNull(ctx, 15),   textOrNull(ctx, 16),
                              insured,               premium,
                              textOrNull(ctx, 19),   engine::isoText(QDateTime::currentDateTime())};
    if (held.found) {
        QStringList sets;
        for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
        ctx.store().exec(QStringLiteral("UPDATE timpcert_chl SET %1 WHERE import_no = ?").arg(sets.join(u", ")),
                         values + QVariantList{held.importNo});
    } else {
        const qint64 importNo = takeNextId(ctx, QStringLiteral("timpcert_chl"), QStringLiteral("import_no"));
        ctx.store().exec(QStringLiteral("INSERT INTO timpcert_chl (import_no, %1) VALUES (?%2)")
                             .arg(columns.join(u", "), QStringLiteral(", ?").repeated(columns.size())),
                         QVariantList{importNo} + values);
    }
    ctx.setReturnStatus(0);
}

// (process, record, WIP drawn, status, Importable): where the certificate's hand-over stands.
void impCertHandOver(ProcContext& ctx) {
    const qint64 process = ctx.integer(0).value_or(0), record = ctx.integer(1).value_or(0);
    const auto office = ctx.store().query(
        QStringLiteral("SELECT policy_iss_off_cd FROM timpcert_chl WHERE ProcessNo = ? AND RecordNo = ?"),
        {process, record});
    if (office.rows.isEmpty())
        return refuseCall(ctx, kImportUnknownRow,
                          QStringLiteral("Process %1 has no certificate of record %2.").arg(process).arg(record));
    if (!requireOwnOffice(ctx, trimmedText(office.rows[0].value(0)), kImportOtherOffice)) return;
    ctx.store().exec(QStringLiteral("UPDATE timpcert_chl SET wip_no = ?, ExceptionStatus = ?, Importable = ? "
                                    "WHERE ProcessNo = ? AND RecordNo = ?"),
                     {textOrNull(ctx, 2), textOrNull(ctx, 3), textOrNull(ctx, 4), process, record});
    ctx.setReturnStatus(0);
}

// (office, reference group, master policy, 0) -> the master's key for a certificate under it, from
// its latest issued transaction: 1 renewal certificate, 2 effective date, 3 endorsement. No row
// for a master not issued.
void masterImportKey(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT p.renewal_cert_no, p.endors_eff_dt, p.endorsement_no FROM tpolicy p "
                                    "JOIN tmastpol_chl m ON m.policy_no = p.policy_no WHERE p.policy_iss_off_cd = ? "
                                    "AND UPPER(p.ref_group_cd) = UPPER(?) AND p.policy_no = ? AND p.certificate_no = ? "
                                    "ORDER BY p.endorsement_no DESC LIMIT 1"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), ctx.integer(3).value_or(0)});
}

// (office, policy, cert, renewal cert, endorsement, 1, key, "1") -> the issued policy's field
// in column 11, in the same columns as the work-table read.
void ladPolicyPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT NULL, NULL, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                                    "endorsement_no, 1, field_key, '1', field_value FROM tlad WHERE "
                                    "policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND "
                                    "renewal_cert_no = ? AND endorsement_no = ? AND field_key = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3), ctx.integer(4).value_or(0),
                      ctx.trimmed(6)});
}

const QString kRuleColumns = QStringLiteral(
    "renewed_ct, dec_max_days_left, renewal1_notice, renewal2_notice, renewal3_notice, grace_ct, auto_lapse, "
    "final_lapse");

// (WIP, iteration, office, policy, cert, renewal cert, endorsement, product, product date,
// reference group) -> the eight rules of the WIP; a WIP without rules of its own gets the
// product's rules effective on the product date.
void renewalRulesWipPrs(ProcContext& ctx) {
    const engine::StoreResult own = ctx.store().query(
        QStringLiteral("SELECT 1 FROM tprnwrulw WHERE ") + kWipWhere, wipKey(ctx));
    // The WIP's own rules belong to the product its general information was saved with: asked
    // for another product (chosen since, not saved yet), the answer is that product's rules,
    // and the stored row stays until the general information is saved.
    const QString product = ctx.trimmed(7);
    const engine::StoreResult saved = ctx.store().query(
        QStringLiteral("SELECT product_cd FROM tpolicyw WHERE ") + kWipWhere, wipKey(ctx));
    const QString savedProduct = saved.rows.isEmpty() ? QString() : saved.rows[0].value(0).toString().trimmed();
    const bool ownFits = product.isEmpty() || savedProduct.isEmpty() || savedProduct == product;
    if (!own.rows.isEmpty() && ownFits) {
        ctx.selectResult(QStringLiteral("SELECT ") + kRuleColumns + QStringLiteral(" FROM tprnwrulw WHERE ") + kWipWhere,
                         wipKey(ctx));
        return;
    }
    // A blank product date takes the latest rules.
    const QString date = ctx.date(8);
    ctx.selectResult(QStringLiteral("SELECT ") + kRuleColumns +
                         QStringLiteral(" FROM tprodrnwrul WHERE ref_group_cd = ? AND product_cd = ? AND "
                                        "effective_dt <= ? ORDER BY effective_dt DESC LIMIT 1"),
                     {ctx.trimmed(9), ctx.trimmed(7), dateOrLatest(date)});
}

// (WIP, iteration) -> nothing; the WIP's own renewal-date rules are removed, whatever its office.
void renewalRulesWipPrd(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("DELETE FROM tprnwrulw WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
    ctx.setReturnStatus(0);
}

// (office, policy, cert, renewal cert, endorsement) -> the eight rules of the issued policy.
void renewalRulesEnqPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT ") + kRuleColumns +
                         QStringLiteral(" FROM tprnwrul WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                        "certificate_no = ? AND renewal_cert_no = ? AND endorsement_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3), ctx.integer(4).value_or(0)});
}

}  // namespace

void registerPolicyServiceProcedures(engine::Catalogue& catalogue) {
    const Param cert{"@certificate_no", Arg::Integer}, endorsement{"@endorsement_no", Arg::Integer},
        level{"@field_level", Arg::Integer}, trigger{"@trigger_cd"};
    catalogue.add("lad_TPolicyw_LAD_prs", ladPolicywPrs,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, level, "@field_key", "@field_type"}, engine::Access::ReadsOnly);
    catalogue.add("lad_TPolicyw_LAD_pru", ladPolicywPru,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, level, "@field_key", "@field_type", "@field_value", "@src_sys_id", "@userid_cd"});
    catalogue.add("lad_TPolicy_LAD_prs", ladPolicyPrs,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement, level, "@field_key",
                   "@field_type"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tprnwrulw_prs", renewalRulesWipPrs,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, "@product_cd", {"@product_dt", Arg::Date}, "@ref_group_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tprnwrulw_prd", renewalRulesWipPrd, {"@wip_no", "@wip_iteration_no"});
    catalogue.add("cl_cr_tprnwrulw_enq_prs", renewalRulesEnqPrs,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement}, engine::Access::ReadsOnly);
    catalogue.add("lad_TTrigRef_LAD_prs", trigRefPrs, {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", trigger}, engine::Access::ReadsOnly);
    catalogue.add("lad_TTrigRef_LAD_prd", trigRefPrd, {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", trigger});
    const Param wip = Param("@wip_no").naming(engine::ArgKey::Wip);
    catalogue.add("lad_TTrigRef_LAD_Send", trigRefSend,
                  {wip, "@wip_iteration_no", "@policy_iss_off_cd", trigger, "@sent_to_userid"});
    catalogue.add("lad_TTrigRef_LAD_Approve", trigRefApprove,
                  {wip, "@wip_iteration_no", "@policy_iss_off_cd", trigger, "@approved_fg"});
    catalogue.add("cl_cr_check_pol_maint_wip", checkPolMaintWip, {"@wip_no", "@wip_iteration_no"}, engine::Access::ReadsOnly);
    catalogue.add("cl_chl_Insert_Prdr_Particip", insertPrdrParticip,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, "@rights_ref_group", "@producer_no", "@magt_no", "@addl_producer_no",
                   {"@producer_pct", Arg::Number}, {"@magt_pct", Arg::Number}, {"@addl_producer_pct", Arg::Number},
                   "@userid_cd", "@src_sys_id", {"@option_no", Arg::Integer}});
    catalogue.add("cl_chl_TImpCert_prs", impCertPrs, {{"@process_no", Arg::Integer}, {"@wip_no", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_chl_tImpCert_Wip_prs", impCertWipPrs, {"@wip_no"}, engine::Access::ReadsOnly);
    catalogue.add("cl_chl_TImpCert_PremiumUpdate", impCertPremiumUpdate, {"@wip_no", {"@premium_amt", Arg::Number}});
    catalogue.add("koru_cr_timpcert_chl_inwork_pru", impCertInWork, {"@wip_no", "@wip_iteration_no"});
    catalogue.add("koru_cr_tpolkeyw_endorsement_pru", resetMaintenanceEndorsement, {"@wip_no", "@wip_iteration_no"});

    // The bank certificate import.
    const Param process{"@process_no", Arg::Integer}, record{"@record_no", Arg::Integer};
    catalogue.add("cl_chl_TImpCertProc_prs", impCertProcPrs, {}, engine::Access::ReadsOnly);
    catalogue.add("cl_chl_TImpCertProc_GetProcNo", impCertProcGetNo,
                  {"@policy_iss_off_cd", "@ref_group_cd", "@file_nm", "@origin_txt", {"@src_sys_id", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""}});
    std::vector<Param> importRecord{"@ref_group_cd", process, record, "@exception_status", "@wip_no", "@filler6",
                                    "@policy_iss_off_cd", "@master_policy_no", cert, "@renewal_cert_no", endorsement,
                                    "@client_rut_no", "@insured_nm", "@street_txt", "@comuna_txt", "@city_txt",
                                    "@currency_cd", "@insured_amt", "@gross_premium_amt", "@importable"};
    importRecord[5] = Param("@filler6").naming(engine::ArgKey::None);
    importRecord[4] = Param("@wip_no").naming(engine::ArgKey::None);
    catalogue.add("cl_chl_TImpCert_pru", impCertPru, engine::Signature(std::move(importRecord)));
    catalogue.add("koru_cr_timpcert_chl_handover_pru", impCertHandOver,
                  {process, record, Param("@wip_no").naming(engine::ArgKey::None), "@exception_status", "@importable"});
    catalogue.add("cl_chl_tpolicy_impcert_prs", masterImportKey,
                  {"@policy_iss_off_cd", "@ref_group_cd", "@master_policy_no", {"@certificate_no", Arg::Integer, 0}},
                  engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
