// The submissions of the submission gateway: what the gateway hands out of one and what it takes
// back, and what the submission import asks of the office's clients: the client of a D&B number
// and the update of that client from the submission.

#include "database/procedures/procedures.h"

#include "database/procedures/row_version.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QDate>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr qint32 kUnknownSubmission = 20330;
constexpr qint32 kBadSubmissionValue = 20331;
constexpr qint32 kUnknownClient = 20332;

// (submission number) -> the submission's client and product data; no row for a number the
// gateway does not know (the gateway says so itself: it runs on the session's own connection,
// whose refusals would reach the user as boxes).
void submissionPrs(ProcContext& ctx) {
    const QString number = ctx.trimmed(0);
    const QString sql = QStringLiteral(
        "SELECT submission_no, client_nm, dnb_no, sic_cd, street_addr, city_nm, state_nm, postal_cd, country_cd, "
        "producer_no, producer_nm, received_dt, credited_branch_cd, status_cd, business_type_cd, "
        "working_branch_cd, major_line_cd, premium_amt, limit_amt, wip_no, effective_dt, expiration_dt, "
        "policy_no, office_cd FROM tsubmission WHERE submission_no = ?");
    ctx.selectResult(sql, {number});
}

// A gateway date: blank, or a real day written "YYYY-MM-DD".
bool gatewayDate(ProcContext& ctx, int i, const char* what) {
    const QString t = ctx.trimmed(i);
    if (t.isEmpty() || (t.size() == 10 && QDate::fromString(t, Qt::ISODate).isValid())) return true;
    refuseCall(ctx, kBadSubmissionValue,
               QStringLiteral("The %1 '%2' is not a date of the form YYYY-MM-DD.").arg(QLatin1String(what), t));
    return false;
}

// (submission number, status, business type, premium, limit, WIP, effective, expiration, prior
// policy effective, proposed expiration, policy number): stores the submission's product data.
// A number the gateway does not know answers the status 20330, nothing written.
void submissionPru(ProcContext& ctx) {
    const QString number = ctx.trimmed(0);
    for (int i : {1, 2})
        if (ctx.trimmed(i).size() > 1) {
            refuseCall(ctx, kBadSubmissionValue,
                       QStringLiteral("A submission's status and business type are one letter each."));
            return;
        }
    if (!gatewayDate(ctx, 6, "effective date") || !gatewayDate(ctx, 7, "expiration date") ||
        !gatewayDate(ctx, 8, "prior policy effective date") || !gatewayDate(ctx, 9, "proposed expiration date"))
        return;
    const qint64 n = ctx.store().exec(
        QStringLiteral("UPDATE tsubmission SET status_cd = ?, business_type_cd = ?, premium_amt = ?, limit_amt = ?, "
                       "wip_no = ?, effective_dt = ?, expiration_dt = ?, prior_pol_eff_dt = ?, proposed_exp_dt = ?, "
                       "policy_no = ? WHERE submission_no = ?"),
        {textOrNull(ctx, 1), textOrNull(ctx, 2), amountArg(ctx, 3), amountArg(ctx, 4), textOrNull(ctx, 5),
         textOrNull(ctx, 6), textOrNull(ctx, 7), textOrNull(ctx, 8), textOrNull(ctx, 9), textOrNull(ctx, 10), number});
    ctx.setReturnStatus(n == 1 ? 0 : kUnknownSubmission);
}

// (reference group, office, D&B number, country code, producer number, language id) -> one row:
// 1 the client of the D&B number (empty when none has it), 2 the country's name, 3 the office's
// producer of the submission (else the client's own), 4 the client's name, 5-8 the client's main
// address line 1, city, province and postal code, 9 "N" when the import may update the client
// from the submission (a client of the calling office) else "Y", 10 the province code.
void selectClientDnBNum(ProcContext& ctx) {
    const QString refGroup = ctx.trimmed(0), office = ctx.trimmed(1), dnb = ctx.trimmed(2);
    const QString countryCd = ctx.trimmed(3), producerNo = ctx.trimmed(4);
    const qint64 language = ctx.integer(5).value_or(1);
    engine::ResultSet rs;
    for (const char* name : {"client_no", "country", "producer_cd", "client_nm", "address_line1", "city", "province",
                             "postal_cd", "update_fg", "province_cd"})
        rs.columns.push_back({QLatin1String(name), ColumnType::Char});
    QStringList row(10);

    const auto country = ctx.store().query(
        QStringLiteral("SELECT c.country_name FROM tcountry c WHERE c.country_cd = ? AND c.language_id IN (?, 1) "
                       "ORDER BY CASE WHEN c.language_id = ? THEN 0 ELSE 1 END"),
        {countryCd, language, language});
    row[1] = country.rows.isEmpty() ? countryCd : country.rows[0][0].toString().trimmed();
    if (!producerNo.isEmpty() &&
        !ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tproducer WHERE ref_group_cd = ? AND producer_cd = ?"),
                    {refGroup, producerNo})
             .rows.isEmpty())
        row[2] = producerNo;

    if (!dnb.isEmpty()) {
        const auto client = ctx.store().query(
            QStringLiteral("SELECT c.client_no, c.last_name, c.prod1_cd, c.policy_iss_off_cd, a.address_line1, a.city, "
                           "a.province, a.postal_cd, a.province_cd FROM tclient c LEFT JOIN taddrs a "
                           "ON a.address_id = c.address_id AND a.client_no = c.client_no "
                           "WHERE c.ref_group_cd = ? AND c.duns_no = ? ORDER BY c.client_no"),
            {refGroup, dnb});
        if (!client.rows.isEmpty()) {
            const QVariantList& c = client.rows.first();
            const auto text = [&](int i) { return c[i].isNull() ? QString() : c[i].toString().trimmed(); };
            row[0] = text(0);
            row[3] = text(1);
            if (row[2].isEmpty()) row[2] = text(2);
            row[4] = text(4);
            row[5] = text(5);
            row[6] = text(6);
            row[7] = text(7);
            row[8] = text(3) == office ? QStringLiteral("N") : QStringLiteral("Y");
            row[9] = text(8);
        }
    }
    rs.rows.append(row);
    ctx.emitResult(rs);
}

// (reference group, office, client, name, address line 1, province, country code, country,
// postal code, city, address key, SIC code, language id, source system, user, province code):
// the client's name and SIC code and its main address from the submission. Refused for a client
// the reference group does not have.
void updateOrvane(ProcContext& ctx) {
    const QString refGroup = ctx.trimmed(0), client = ctx.trimmed(2), user = ctx.trimmed(14);
    const QString where = QStringLiteral("ref_group_cd = ? AND client_no = ?");
    // A client screen open on the client meanwhile must not save over the submission's data unseen.
    claimRowVersion(ctx, QStringLiteral("tclient"), where, {refGroup, client}, std::nullopt, QString());
    const qint64 changed =
        ctx.store().exec(QStringLiteral("UPDATE tclient SET last_name = ?, sic_cd = ?, userid_cd = ? WHERE ") + where,
                         {textOrNull(ctx, 3), textOrNull(ctx, 11), user, refGroup, client});
    if (changed != 1) {
        refuseCall(ctx, kUnknownClient, QStringLiteral("Client %1 is not a client of reference group %2.")
                                            .arg(client, refGroup));
        return;
    }
    ctx.store().exec(QStringLiteral("UPDATE taddrs SET address_line1 = ?, province = ?, province_cd = ?, country = ?, "
                                    "postal_cd = ?, city = ?, src_sys_id = ?, userid_cd = ? "
                                    "WHERE address_id = ? AND client_no = ?"),
                     {textOrNull(ctx, 4), textOrNull(ctx, 5), textOrNull(ctx, 15), textOrNull(ctx, 7),
                      textOrNull(ctx, 8), textOrNull(ctx, 9), textOrNull(ctx, 13), user,
                      ctx.integer(10).value_or(0), client});
    // The import reads the outcome from a result.
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("client_no"), ColumnType::Char}};
    rs.rows.append({client});
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// (WIP, iteration) -> one row: the limit (the per-occurrence limits of the coverages left on the
// worksheet, added up) and the premium (the policy line's) that the WIP reports to its
// submission; no row for a WIP without a worksheet.
void orvaneLiablPremPrs(ProcContext& ctx) {
    const QString where = QStringLiteral(" FROM twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?)");
    const QVariantList key = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1));
    const auto limits = ctx.store().query(QStringLiteral("SELECT per_occ_limit_amt") + where +
                                              QStringLiteral(" AND level_cd = 'C' AND (deleted_fg IS NULL OR "
                                                             "deleted_fg <> 'Y')"),
                                          key);
    const auto policy =
        ctx.store().query(QStringLiteral("SELECT premium_amt") + where + QStringLiteral(" AND level_cd = 'P'"), key);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("limit_amt"), ColumnType::Money}, {QStringLiteral("premium_amt"), ColumnType::Money}};
    if (!limits.rows.isEmpty() || !policy.rows.isEmpty()) {
        Currency limit;
        for (const QVariantList& row : limits.rows) limit += storedMoney(row[0]);
        const bool priced = !policy.rows.isEmpty() && !policy.rows[0][0].isNull();
        rs.rows.append(
            {moneyWireText(limit), priced ? moneyWireText(storedMoney(policy.rows[0][0])) : QStringLiteral("NULL")});
    }
    ctx.emitResult(rs);
}

}  // namespace

void registerSubmissionProcedures(engine::Catalogue& catalogue) {
    catalogue.add("koru_submission_prs", submissionPrs, {"@submission_no"}, engine::Access::ReadsOnly);
    catalogue.add("koru_submission_pru", submissionPru,
                  {"@submission_no", "@status_cd", "@business_type_cd", {"@premium_amt", Arg::Number},
                   {"@limit_amt", Arg::Number}, "@wip_no", "@effective_dt", "@expiration_dt", "@prior_pol_eff_dt",
                   "@proposed_exp_dt", "@policy_no"});
    catalogue.add("cl_cr_OrvaneLiablPrem_prs", orvaneLiablPremPrs, {"@wip_no", "@wip_iteration_no"},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_select_ClientDnBNum", selectClientDnBNum,
                  {"@ref_group_cd", "@pol_iss_off_cd", "@dnb_no", "@country_cd", "@producer_no",
                   {"@language_id", Arg::Integer, 1}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_update_Orvane", updateOrvane,
                  {"@ref_group_cd", "@pol_iss_off_cd", "@client_no", "@client_nm", "@address_line1", "@province",
                   "@country_cd", "@country", "@postal_cd", "@city", {"@address_id", Arg::Integer}, "@sic_cd",
                   {"@language_id", Arg::Integer}, "@src_sys_id", "@userid_cd", "@province_cd"});
}

}  // namespace koru::procedures
