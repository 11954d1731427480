// The last steps of a policy in work on the Save/Quote/Bind screen: what the screen reads to set
// its buttons, the checks before an issue, the record type, the policy number a new business
// takes, and what the worksheet's Next reads and writes for a master policy's loop.

#include "database/procedures/issued_copies.h"
#include "database/procedures/procedures.h"
#include "database/procedures/transaction_dates.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

namespace koru::procedures {

using engine::Access;
using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr qint32 kNoWip = 20640;
constexpr qint32 kBadEndorsementDate = 20641;
constexpr qint32 kBadRecordType = 20642;
constexpr qint32 kBadPolicyNo = 20643;
constexpr qint32 kPolicyNoTaken = 20644;
constexpr qint32 kNotBindable = 20645;
constexpr qint32 kNoGeneralInfo = 20646;
constexpr qint32 kNothingToAccept = 20647;

constexpr int kPolicyNoWidth = 10;
constexpr int kRecordTypeWidth = 2;

}  // namespace

QString policyNoFault(const QString& policy) {
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9]+$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (policy.isEmpty()) return QStringLiteral("Policy number is required.");
    if (policy.size() > kPolicyNoWidth)
        return QStringLiteral("Policy number %1 is longer than %2 characters.").arg(policy).arg(kPolicyNoWidth);
    if (!allowed.match(policy).hasMatch())
        return QStringLiteral("Policy number %1 may hold only letters and digits.").arg(policy);
    if (digits.match(policy).hasMatch())
        return QStringLiteral("Policy number %1 has only digits, the form of a WIP number.").arg(policy);
    return {};
}

QString policyNoHolder(ProcContext& ctx, const QString& policy, const QString& wip) {
    for (const char* table : {"tpolkey", "tpolkeyw"}) {
        const auto r = ctx.store().query(
            QStringLiteral("SELECT wip_no FROM %1 WHERE policy_no = ? AND wip_no <> ?").arg(QLatin1String(table)),
            {policy, wip});
        if (!r.rows.isEmpty()) return r.rows[0].value(0).toString().trimmed();
    }
    return {};
}

QString wipGivenPolicyNo(ProcContext& ctx, const QVariantList& where) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT k.policy_no FROM tpolkeyw k WHERE k.wip_no = ? AND k.wip_iteration_no IN (?, ?) AND "
                       "COALESCE(k.policy_no, '') <> '' AND NOT EXISTS (SELECT 1 FROM tpolkey i WHERE i.policy_no = "
                       "k.policy_no)"),
        where);
    return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed().toUpper();
}

bool refuseSecondPolicyNo(ProcContext& ctx, const QVariantList& where, const QString& policy) {
    constexpr qint32 kWipHoldsPolicyNo = 21240;
    // The key row is locked first: of two sessions numbering the WIP at once, the second waits
    // here and then reads the first one's number.
    ctx.store().exec(
        QStringLiteral("UPDATE tpolkeyw SET policy_no = policy_no WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        where);
    const QString given = wipGivenPolicyNo(ctx, where);
    if (given.isEmpty() || given == policy.trimmed().toUpper()) return false;
    refuseCall(ctx, kWipHoldsPolicyNo,
               QStringLiteral("WIP %1 holds policy number %2 already; it takes no other.")
                   .arg(where.value(0).toString(), given));
    return true;
}

void emitOneRow(ProcContext& ctx, const QVector<std::pair<const char*, ColumnType>>& columns,
                const QStringList& values) {
    engine::ResultSet rs;
    for (const auto& [name, type] : columns) rs.columns.append({QString::fromLatin1(name), type});
    rs.rows.append(values);
    ctx.emitResult(rs);
}

namespace {

engine::StoreResult wipRow(ProcContext& ctx, const QString& columns, const QString& table) {
    return ctx.store().query(QStringLiteral("SELECT %1 FROM %2 WHERE wip_no = ? AND wip_iteration_no IN (?, ?)")
                                 .arg(columns, table),
                             QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
}

// (WIP, iteration) -> the WIP's previous transaction from its quick-quote fields: record type,
// quick-quote status, "HC" once a cover note was issued (its code "CS", else blank); no row
// without fields.
void getPrevTrans(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT record_type_cd, qq_status, CASE WHEN UPPER(TRIM(trans_cd)) IN ('HC', 'CS') THEN "
                                    "'HC' ELSE '' END AS cover_note_cd FROM tqqaddflds_chl WHERE wip_no = ?"),
                     {ctx.trimmed(0)});
}

// (number, kind "L" WIP or "P" policy) -> one row: how many lost-business details it has.
void lostSubmissionDetails(ProcContext& ctx) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT COUNT(*) FROM tlostsubdtl WHERE number_txt = ? AND number_kind_cd = ?"),
        {ctx.trimmed(0), ctx.trimmed(1).toUpper()});
    emitOneRow(ctx, {{"lost_ct", ColumnType::Int}}, {r.rows.value(0).value(0).toString()});
}

// (WIP, iteration, record type or blank[, user]) -> nothing; the WIP's record type (blank: none)
// and who set it (the session login when no user is sent).
// The edition's form also keeps it in the quick-quote fields, where the screens read it back.
void updateRecordType(ProcContext& ctx, bool quickQuoteToo) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    const QString code = ctx.trimmed(2).toUpper();
    if (code.size() > kRecordTypeWidth) {
        refuseCall(ctx, kBadRecordType,
                   QStringLiteral("Record type '%1' is longer than %2 characters.").arg(code).arg(kRecordTypeWidth));
        return;
    }
    const QVariant value = code.isEmpty() ? QVariant() : QVariant(code);
    // The three-value call names no user: the decision is the session login's.
    const QString user = ctx.trimmed(3).isEmpty() ? ctx.loginName().trimmed() : ctx.trimmed(3);
    ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET record_type_cd = ?, record_type_userid_cd = ? WHERE wip_no = ? "
                                    "AND wip_iteration_no IN (?, ?)"),
                     QVariantList{value, user, ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
    if (quickQuoteToo)
        ctx.store().exec(QStringLiteral("UPDATE tqqaddflds_chl SET record_type_cd = ? WHERE wip_no = ?"),
                         {value, ctx.trimmed(0)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration) -> one row: "Y" when the policy's term runs longer than a year, else "N";
// no row for a WIP without general information.
void cbuTermOverOneYear(ProcContext& ctx) {
    const auto r = wipRow(ctx, QStringLiteral("inception_dt, expiry_dt"), QStringLiteral("tpolicyw"));
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("longer_fg"), ColumnType::Char}};
    if (!r.rows.isEmpty()) {
        const auto inception = engine::parseStoredDate(r.rows[0].value(0));
        const auto expiry = engine::parseStoredDate(r.rows[0].value(1));
        const bool longer = inception && expiry && expiry->date() > inception->date().addYears(1);
        rs.rows.append({longer ? QStringLiteral("Y") : QStringLiteral("N")});
    }
    ctx.emitResult(rs);
}

// (WIP, iteration; as held or trimmed) -> one row: "N" when the iteration's recorded quote ran
// out of its days of validity before today, else "Y" (also when no quote was recorded).
// A quote or cover note is valid through the day its days of validity end; without days or a
// date it does not expire.
bool stillValid(const QVariant& days, const QVariant& from) {
    if (days.isNull()) return true;
    const auto start = engine::parseStoredDate(from);
    return !start || start->date().addDays(days.toLongLong()) >= QDate::currentDate();
}

void checkQuoteValidity(ProcContext& ctx) {
    const auto r = wipRow(ctx, QStringLiteral("validity_days, quote_dt"), QStringLiteral("tquotevalidity"));
    const bool valid = r.rows.isEmpty() || stillValid(r.rows[0].value(0), r.rows[0].value(1));
    emitOneRow(ctx, {{"valid_fg", ColumnType::Char}}, {valid ? QStringLiteral("Y") : QStringLiteral("N")});
}

// (WIP or policy, iteration or certificate, transaction type, source system) -> one row: 1 when
// a quote or cover note of that WIP, or of the WIP the policy's certificate came from, has
// expired, else 0.
void expiredQuotesAndCoverNotes(ProcContext& ctx) {
    const QString number = ctx.trimmed(0);
    const qint64 certificate = ctx.trimmed(1).toLongLong();
    const QVariantList key{number, number, certificate};
    const auto quotes = ctx.store().query(
        QStringLiteral("SELECT validity_days, quote_dt FROM tquotevalidity WHERE wip_no = ? OR wip_no IN "
                       "(SELECT wip_no FROM tpolicy WHERE policy_no = ? AND certificate_no = ?)"),
        key);
    const auto notes = ctx.store().query(QStringLiteral("SELECT validity_days, proposal_dt FROM tcvrnotevalidity "
                                                        "WHERE wip_no = ? OR (policy_no = ? AND certificate_no = ?)"),
                                         key);
    bool expired = false;
    for (const auto* r : {&quotes, &notes})
        for (const auto& row : r->rows) expired = expired || !stillValid(row.value(0), row.value(1));
    emitOneRow(ctx, {{"expired_fg", ColumnType::Int}}, {expired ? QStringLiteral("1") : QStringLiteral("0")});
}

// (WIP, iteration, transaction type) -> one row when the bind will take the WIP; else refused
// with the reason. It writes nothing: the bind copies the work to the masters, all or nothing.
void midtermW2m(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kNoWip, QStringLiteral("A WIP number and its iteration are required."))) return;
    // The issue's first question: a WIP in another's work is told before a number is taken for it.
    if (!mayOpenWip(ctx, ctx.trimmed(0), ctx.trimmed(1))) return;
    const QString blocker = wipBindBlocker(
        [&ctx](const QString& sql, const QVariantList& params) { return ctx.store().query(sql, params); },
        ctx.trimmed(0), iterationSpellings(ctx.trimmed(1)), QString());
    if (!blocker.isEmpty()) {
        refuseCall(ctx, kNotBindable, blocker);
        return;
    }
    // A transaction on an issued policy is bound only at a date its term allows, as it stands now.
    const auto key = wipRow(ctx, QStringLiteral("policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                                                "endorsement_no, trans_type_cd"),
                            QStringLiteral("tpolkeyw"));
    const QVariantList k = key.rows.value(0);
    if (const QString policy = k.value(1).toString().trimmed(); !policy.isEmpty()) {
        const QString type = k.value(5).toString().trimmed().isEmpty() ? ctx.trimmed(2) : k.value(5).toString();
        const auto dated = engine::parseStoredDate(
            wipRow(ctx, QStringLiteral("endors_eff_dt"), QStringLiteral("tpolicyw")).rows.value(0).value(0));
        const PolicyKey policyKey{k.value(0).toString().trimmed(), policy, k.value(2).toLongLong(),
                                  k.value(3).toString().trimmed(), k.value(4).toLongLong()};
        if (const TransactionDateRefusal refused = transactionDateRefusal(
                storeOf(ctx).query, policyKey, type, dated ? engine::isoText(*dated) : QString())) {
            refuseCall(ctx, refused.number, refused.reason);
            return;
        }
    }
    emitOneRow(ctx, {{"wip_no", ColumnType::Char}, {"bindable_fg", ColumnType::Char}},
               {ctx.trimmed(0), QStringLiteral("Y")});
}

// (WIP, iteration, group, office, policy, certificate, renewal, endorsement, language) ->
// nothing when the endorsement's effective date lies in the policy's period; else refused.
void validateEndorsementEffDate(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    const auto r = wipRow(ctx, QStringLiteral("endors_eff_dt, inception_dt, expiry_dt"), QStringLiteral("tpolicyw"));
    if (r.rows.isEmpty()) {
        refuseCall(ctx, kNoGeneralInfo, QStringLiteral("WIP %1 has no general information.").arg(ctx.trimmed(0)));
        return;
    }
    const auto effective = engine::parseStoredDate(r.rows[0].value(0));
    const auto inception = engine::parseStoredDate(r.rows[0].value(1));
    const auto expiry = engine::parseStoredDate(r.rows[0].value(2));
    if (!effective) {
        refuseCall(ctx, kBadEndorsementDate, QStringLiteral("The endorsement has no effective date."));
        return;
    }
    if ((inception && effective->date() < inception->date()) || (expiry && effective->date() > expiry->date())) {
        const auto day = [](const std::optional<QDateTime>& d) {
            return d ? d->date().toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("?");
        };
        refuseCall(ctx, kBadEndorsementDate,
                   QStringLiteral("The endorsement's effective date %1 is outside the policy period %2 to %3.")
                       .arg(day(effective), day(inception), day(expiry)));
        return;
    }
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office) -> the WIP's administration type, one row (none for an unknown WIP).
void checkAdmin(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT admin_ind FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) "
                                    "AND policy_iss_off_cd = ?"),
                     QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)) +
                         QVariantList{ctx.trimmed(2)});
}

// (WIP, iteration, office, user) -> nothing; the rating's refer or decline overridden by the user.
void updatePolicyRisk(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1)};
    ctx.store().exec(QStringLiteral("DELETE FROM tpolriskovr WHERE wip_no = ? AND wip_iteration_no = ?"), key);
    ctx.store().exec(QStringLiteral("INSERT INTO tpolriskovr (wip_no, wip_iteration_no, policy_iss_off_cd, userid_cd, "
                                    "override_dt) VALUES (?, ?, ?, ?, ?)"),
                     key + QVariantList{textOrNull(ctx, 2), textOrNull(ctx, 3),
                                        engine::isoText(QDateTime::currentDateTime())});
    ctx.setReturnStatus(0);
}

// (group, producer, product, policy, company) -> one row: "1" the number is free for a new
// business, "0" another WIP holds it, "-1" it is not a policy number.
void checkPolicyNo(ProcContext& ctx) {
    const QString policy = ctx.trimmed(3).toUpper();
    QString answer = QStringLiteral("1");
    if (!policyNoFault(policy).isEmpty()) answer = QStringLiteral("-1");
    else if (!policyNoHolder(ctx, policy, QString()).isEmpty()) answer = QStringLiteral("0");
    emitOneRow(ctx, {{"policy_no_status", ColumnType::Char}}, {answer});
}

// (WIP, iteration, policy, certificate) -> nothing; the new business's policy number on its key
// row and general information. A number another WIP holds, or not a policy number, is refused;
// so is any other than the number the WIP was given.
void updatePolicyNo(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    if (!requireRatedForIssue(ctx, QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)), QString())) return;
    const QString wip = ctx.trimmed(0);
    const QString policy = ctx.trimmed(2).toUpper();
    if (const QString fault = policyNoFault(policy); !fault.isEmpty()) {
        refuseCall(ctx, kBadPolicyNo, fault);
        return;
    }
    if (const QString holder = policyNoHolder(ctx, policy, wip); !holder.isEmpty()) {
        refuseCall(ctx, kPolicyNoTaken, QStringLiteral("Policy number %1 is held by WIP %2.").arg(policy, holder));
        return;
    }
    const QVariantList where = QVariantList{wip} + iterationSpellings(ctx.trimmed(1));
    if (refuseSecondPolicyNo(ctx, where, policy)) return;
    const qint64 certificate = ctx.integer(3).value_or(0);
    if (!counterKey(ctx, "tpolkeyw", "certificate_no", certificate)) return;
    for (const char* table : {"tpolkeyw", "tpolicyw"})
        ctx.store().exec(QStringLiteral("UPDATE %1 SET policy_no = ?, certificate_no = ? WHERE wip_no = ? AND "
                                        "wip_iteration_no IN (?, ?)")
                             .arg(QLatin1String(table)),
                         QVariantList{policy, certificate} + where);
    ctx.setReturnStatus(0);
}

// (WIP, iteration) -> nothing when the saved worksheet's WIP has its general information, as the
// premium summary needs; else refused.
void tpolicyNobPru(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    if (wipRow(ctx, QStringLiteral("1"), QStringLiteral("tpolicyw")).rows.isEmpty()) {
        refuseCall(ctx, kNoGeneralInfo, QStringLiteral("WIP %1 has no general information.").arg(ctx.trimmed(0)));
        return;
    }
    ctx.setReturnStatus(0);
}

// (WIP or policy number, iteration) -> one row, how many key rows were marked accepted ("AC"):
// the WIP's, or else the policy's rows in work. Nothing that matches is refused.
void updatePolStatusAccepted(ProcContext& ctx) {
    const QString number = ctx.trimmed(0);
    if (number.isEmpty()) {
        refuseCall(ctx, kNothingToAccept, QStringLiteral("A WIP or policy number is required."));
        return;
    }
    QString sql = QStringLiteral("UPDATE tpolkeyw SET pol_status_cd = 'AC' WHERE wip_no = ?");
    QVariantList params{number};
    if (!ctx.trimmed(1).isEmpty()) {
        sql += QStringLiteral(" AND wip_iteration_no IN (?, ?)");
        params += iterationSpellings(ctx.trimmed(1));
    }
    qint64 changed = ctx.store().exec(sql, params);
    if (changed == 0)
        changed = ctx.store().exec(QStringLiteral("UPDATE tpolkeyw SET pol_status_cd = 'AC' WHERE policy_no = ? AND "
                                                  "(pol_status_cd IS NULL OR pol_status_cd NOT IN ('BD', 'NX', 'EX', "
                                                  "'RX', 'IX', 'XX'))"),
                                   {number});
    if (changed == 0) {
        refuseCall(ctx, kNothingToAccept, QStringLiteral("No WIP or policy in work has the number %1.").arg(number));
        return;
    }
    emitOneRow(ctx, {{"accepted_ct", ColumnType::Int}}, {QString::number(changed)});
}

// (office, master policy) -> the bound underlying policies linked to it, one row per bound link
// in policy order: policy, insured name, renewal date (the linked transaction's expiry), its total
// premium (the exact sum of its instalments), certificate, renewal certificate, endorsement, WIP,
// "X" when the policy's latest bound transaction is a cancellation (else "N"), and that
// cancellation's effective date, the date a reinstatement takes (empty otherwise).
void findMasterPolicy(ProcContext& ctx) {
    const auto links = ctx.store().query(
        QStringLiteral("SELECT m.policy_no, p.insured_name, p.expiry_dt, m.certificate_no, m.renewal_cert_no, "
                       "m.endorsement_no, m.wip_no, m.wip_iteration_no FROM tmasterpol m JOIN tpolkey k ON "
                       "k.wip_no = m.wip_no AND k.wip_iteration_no = m.wip_iteration_no LEFT JOIN tpolicy p ON "
                       "p.policy_iss_off_cd = m.policy_iss_off_cd AND p.wip_no = m.wip_no AND "
                       "p.wip_iteration_no = m.wip_iteration_no WHERE m.policy_iss_off_cd = ? AND "
                       "m.master_policy_no = ? ORDER BY m.policy_no, m.renewal_cert_no, m.endorsement_no"),
        {ctx.trimmed(0), ctx.trimmed(1)});
    // A policy linked by several transactions is looked at once; premiums are per transaction.
    QHash<QString, QStringList> statusOf;
    QHash<QString, QString> premiumOf;
    QVector<QStringList> rows;
    for (const auto& link : links.rows) {
        const QString policy = link.value(0).toString();
        if (!statusOf.contains(policy)) {
            // The latest bound transaction, ordered as the cancellation check orders it.
            const auto latest = ctx.store().query(
                QStringLiteral("SELECT k.record_type_cd, c.endors_eff_dt FROM tpolkey k LEFT JOIN tpolicy c ON "
                               "c.policy_iss_off_cd = k.policy_iss_off_cd AND c.wip_no = k.wip_no AND "
                               "c.wip_iteration_no = k.wip_iteration_no WHERE k.policy_iss_off_cd = ? AND "
                               "k.policy_no = ? ORDER BY k.renewal_cert_no DESC, k.eff_dt_seq_no DESC LIMIT 1"),
                {ctx.trimmed(0), policy});
            const bool cancelled = !latest.rows.isEmpty() && latest.rows[0].value(0).toString().trimmed() == u"X";
            statusOf.insert(policy,
                            {cancelled ? QStringLiteral("X") : QStringLiteral("N"),
                             cancelled ? engine::wireText(latest.rows[0].value(1), ColumnType::DateTime) : QString()});
        }
        const QString wip = link.value(6).toString(), iteration = link.value(7).toString();
        const QString transaction = wip + u'|' + iteration;
        if (!premiumOf.contains(transaction)) {
            Currency premium;
            for (const auto& instalment :
                 ctx.store()
                     .query(QStringLiteral("SELECT install_amt FROM tinstall WHERE wip_no = ? AND wip_iteration_no = ?"),
                            {wip, iteration})
                     .rows)
                premium += storedMoney(instalment.value(0));
            premiumOf.insert(transaction, moneyWireText(premium));
        }
        const QStringList& status = statusOf[policy];
        rows.append({engine::wireText(link.value(0), ColumnType::Char),
                     engine::wireText(link.value(1), ColumnType::Char),
                     engine::wireText(link.value(2), ColumnType::DateTime), premiumOf[transaction],
                     engine::wireText(link.value(3), ColumnType::Int), engine::wireText(link.value(4), ColumnType::Char),
                     engine::wireText(link.value(5), ColumnType::Int), engine::wireText(link.value(6), ColumnType::Char),
                     status[0], status[1]});
    }
    emitRows(ctx,
             {{"policy_no", ColumnType::Char},
              {"insured_name", ColumnType::Char},
              {"expiry_dt", ColumnType::DateTime},
              {"premium_amt", ColumnType::Money},
              {"certificate_no", ColumnType::Int},
              {"renewal_cert_no", ColumnType::Char},
              {"endorsement_no", ColumnType::Int},
              {"wip_no", ColumnType::Char},
              {"cancelled_fg", ColumnType::Char},
              {"reinstate_dt", ColumnType::DateTime}},
             rows);
    ctx.setReturnStatus(0);
}

}  // namespace

void registerSaveQuoteBindProcedures(engine::Catalogue& catalogue) {
    const engine::Signature wipKey{"@wip_no", "@wip_iteration_no"};
    const engine::Signature recordType{"@wip_no", "@wip_iteration_no", "@record_type_cd", {"@userid_cd", Arg::Text, ""}};
    catalogue.add("CL_CHN_GET_PREVTRANS", getPrevTrans, wipKey, Access::ReadsOnly);
    catalogue.add("CL_CHN_LOSTSUBMISSIONDTL_PRS", lostSubmissionDetails, {"@number", "@number_kind_cd"},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_upd_recd_type_cd", [](ProcContext& ctx) { updateRecordType(ctx, false); }, recordType);
    catalogue.add("CL_CHN_UPD_RECD_TYPE_CD", [](ProcContext& ctx) { updateRecordType(ctx, true); }, recordType);
    catalogue.add("CL_CHN_IS_CBU_POLTERM_1YR", cbuTermOverOneYear, wipKey, Access::ReadsOnly);
    catalogue.add("CL_CHN_CHECK_QUOTE_VALIDITY", checkQuoteValidity, wipKey, Access::ReadsOnly);
    catalogue.add("CL_CHN_EXPQUOTESCOVRNOTES_PRS", expiredQuotesAndCoverNotes,
                  {"@number", {"@iteration_or_cert", Arg::Text, ""}, {"@trans_type", Arg::Text, ""},
                   {"@src_sys_id", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_midterm_w2m", midtermW2m, {"@wip_no", "@wip_iteration_no", {"@trans_type", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_validate_endeffdt", validateEndorsementEffDate,
                  {"@wip_no", "@wip_iteration_no", {"@ref_group_cd", Arg::Text, ""},
                   {"@policy_iss_off_cd", Arg::Text, ""}, {"@policy_no", Arg::Text, ""},
                   {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@endorsement_no", Arg::Integer, 0}, {"@language_id", Arg::Integer, 1}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_check_admin", checkAdmin, {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_UpdatePolicyRisk", updatePolicyRisk,
                  {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""}, {"@userid_cd", Arg::Text, ""}});
    catalogue.add("cl_cr_check_policy_no", checkPolicyNo,
                  {"@ref_group_cd", "@producer_cd", "@product_cd", "@policy_no", {"@company_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_update_polno", updatePolicyNo,
                  {"@wip_no", "@wip_iteration_no", "@policy_no", {"@certificate_no", Arg::Integer, 0}});
    catalogue.add("cl_cr_tpolicy_NOB_pru", tpolicyNobPru, wipKey);
    catalogue.add("cl_cr_upd_pol_status_cd_AC", updatePolStatusAccepted,
                  {"@number", {"@wip_iteration_no", Arg::Text, ""}});
    // The policy selection asks by a second name.
    for (const char* name : {"cl_chn_find_master_policy", "cl_cr_find_master_policy"})
        catalogue.add(name, findMasterPolicy, {"@policy_iss_off_cd", "@policy_no"}, Access::ReadsOnly);
}

}  // namespace koru::procedures
