// The policy details of a policy in work: the descriptions of its codes, the banks and accounts
// of its issuing sub-office, the reinsurers business is assumed from, the submissions it can be
// linked to, its international business information, the user's sub-office restriction, the
// annual renewal flag of an issued policy, the stored declaration-page texts and the user's
// department.
#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

namespace koru::procedures {

using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr qint32 kSubmissionWithoutKey = 20260;
constexpr qint32 kIntlBusinessWithoutWip = 20261;
constexpr qint32 kSubmissionTakenElsewhere = 20262;
constexpr qint32 kIntlBusinessRefused = 21400;

// The declaration-page forms are kept as stored texts of this type.
const QString kDecPageTextType = QStringLiteral("C");

engine::ResultSet textColumns(std::initializer_list<const char*> names) {
    engine::ResultSet rs;
    for (const char* n : names) rs.columns.append({QString::fromLatin1(n), ColumnType::Char});
    return rs;
}

// The description of a code of a reference list in the language, else in English; empty when
// the list has no such code.
QString describe(ProcContext& ctx, const QString& refGroup, const char* list, const QString& code, qint64 language) {
    if (code.isEmpty()) return QString();
    const auto r = ctx.store().query(QStringLiteral("SELECT description FROM treftab WHERE ref_group_cd = ? AND "
                                                    "table_name = ? AND code = ? AND language_id IN (?, 1) "
                                                    "ORDER BY CASE WHEN language_id = ? THEN 0 ELSE 1 END LIMIT 1"),
                                     {refGroup, QString::fromLatin1(list), code, language, language});
    return r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString().trimmed();
}

// The lines of a stored text joined in line order; empty for an unknown text. Text ids are
// unique whatever office wrote the text.
QString storedText(ProcContext& ctx, const QString& refGroup, qint64 textId) {
    const auto r = ctx.store().query(QStringLiteral("SELECT text_desc FROM ttext WHERE text_type_cd = ? AND "
                                                    "ref_group_cd = ? AND text_id = ? ORDER BY line_no"),
                                     {kDecPageTextType, refGroup, textId});
    QString out;
    for (const QVariantList& row : r.rows) out += row.value(0).toString().trimmed();
    return out;
}

// (reference group, branch, sub-branch, notices-to, issuing company, issuing office, issuing
// sub-office, production source, country, reporting office, currency, payment mode, department,
// manager, bank, program type, product, WIP, iteration, product date, renewal code, annual
// renewal flag, declaration-page text id, language, distribution channel) -> one row: the
// descriptions of the codes, the renewal code, the annual renewal flag, the declaration-page
// form codes (";"-separated), the department and the WIP's effective time (23 columns).
void poldetsPrs(ProcContext& ctx) {
    const QString group = ctx.trimmed(0);
    const qint64 language = ctx.integer(23).value_or(1);
    const auto d = [&](const char* list, int arg) { return describe(ctx, group, list, ctx.trimmed(arg), language); };

    QString bankName;
    const auto bank = ctx.store().query(QStringLiteral("SELECT bank_name FROM tbank WHERE ref_group_cd = ? AND "
                                                       "office_cd = ? AND bank_cd = ?"),
                                        {group, ctx.trimmed(6), ctx.trimmed(14)});
    if (!bank.rows.isEmpty()) bankName = bank.rows.first().value(0).toString().trimmed();

    QString effectiveTime;
    const auto wip = ctx.store().query(QStringLiteral("SELECT effective_tm FROM tpolicyw WHERE wip_no = ? AND "
                                                      "wip_iteration_no = ?"),
                                       {ctx.trimmed(17), ctx.trimmed(18)});
    if (!wip.rows.isEmpty()) effectiveTime = wip.rows.first().value(0).toString().trimmed();

    const std::optional<qint64> textId = ctx.integer(22);
    const QString forms = textId && *textId > 0 ? storedText(ctx, group, *textId) : QString();
    const QString renewal = ctx.trimmed(20);

    engine::ResultSet rs = textColumns({"branch_desc",        "sub_branch_desc",   "notices_to_desc",
                                        "issue_company_desc", "issue_office_desc", "issue_sub_office_desc",
                                        "prodn_src_desc",     "country_desc",      "report_office_desc",
                                        "currency_desc",      "payment_mode_desc", "dept_desc",
                                        "manager_desc",       "bank_name",         "renewal_desc",
                                        "renewal_cd",         "annual_renewal_fg", "dec_page_forms",
                                        "distr_channel_desc", "program_type_desc", "dept_cd",
                                        "product_cd",         "effective_tm"});
    rs.rows.append({d("POLICY-ISSUING-OFFICE-CODE", 1),
                    d("POLICY-ISSUING-OFFICE-SUB-CODE", 2),
                    d("NOTICES-TO-CODE", 3),
                    d("ISSUING-COMPANY-CODE", 4),
                    d("POLICY-ISSUING-OFFICE-CODE", 5),
                    d("POLICY-ISSUING-OFFICE-SUB-CODE", 6),
                    d("PRODUCTION-SOURCE-CODE", 7),
                    d("COUNTRY-CODE", 8),
                    d("REPORTING-ISSUING-OFFICE-CODE", 9),
                    d("CURRENCY-CODE", 10),
                    d("SERVICE-BUREAU-CODE", 11),
                    d("DEPARTMENT-CODE", 12),
                    d("MANAGER-CODE", 13),
                    bankName,
                    describe(ctx, group, "RENEWAL-CODE", renewal, language),
                    renewal,
                    ctx.trimmed(21),
                    forms,
                    d("DISTR-CHANNEL-CODE", 24),
                    d("PROGRAM-TYPE-CODE", 15),
                    ctx.trimmed(12),
                    ctx.trimmed(16),
                    effectiveTime});
    ctx.emitResult(rs);
}

// The office's accounts in the currency, in bank and number order; an office without one in that
// currency offers its US dollar accounts.
void bankDetailsPrs(ProcContext& ctx) {
    const QString group = ctx.trimmed(0);
    const QString office = ctx.trimmed(1);
    const QString currency = ctx.trimmed(2);
    const QString sql = QStringLiteral(
        "SELECT bank_acct_no, bank_cd, currency_cd FROM tbankacct WHERE ref_group_cd = ? "
        "AND office_cd = ? AND currency_cd = ? ORDER BY bank_cd, bank_acct_no");
    const auto inCurrency = ctx.store().query(sql, {group, office, currency});
    const auto& rows = inCurrency.rows.isEmpty() && currency != u"USD"
                           ? ctx.store().query(sql, {group, office, QStringLiteral("USD")}).rows
                           : inCurrency.rows;
    engine::ResultSet rs = textColumns({"bank_acct_no", "bank_cd", "currency_cd"});
    for (const QVariantList& row : rows)
        rs.rows.append({row.value(0).toString(), row.value(1).toString(), row.value(2).toString()});
    ctx.emitResult(rs);
}

// (reference group, office) -> the banks of the office: code, name.
void selectBank(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT bank_cd, bank_name FROM tbank WHERE ref_group_cd = ? AND office_cd = ? "
                                    "ORDER BY bank_cd"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (reference group, office, bank code, bank name) -> the office's accounts at the bank: number,
// currency. The code finds the bank; the name is not needed for that.
void bankAccountPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT bank_acct_no, currency_cd FROM tbankacct WHERE ref_group_cd = ? AND "
                                    "office_cd = ? AND bank_cd = ? ORDER BY currency_cd, bank_acct_no"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

// (reference group) -> the reinsurers business is assumed from: name, code.
void reinsurerPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT ri_company_name, ri_company_cd FROM tricodet WHERE ref_group_cd = ? "
                                    "ORDER BY ri_company_name, ri_company_cd"),
                     {ctx.trimmed(0)});
}

bool requireWip(ProcContext& ctx, qint32 number, const QString& why) {
    if (!ctx.trimmed(0).isEmpty()) return true;
    refuseCall(ctx, number, why);
    return false;
}

// (WIP, iteration) -> the WIP's international business information: the manager code it was
// entered under, the payment method, the production office and the request number.
void selectIntlBusiness(ProcContext& ctx) {
    if (!requireWip(ctx, kIntlBusinessWithoutWip, QStringLiteral("The international business needs a WIP number.")))
        return;
    ctx.selectResult(QStringLiteral("SELECT manager_cd, pay_method_cd, prod_office_cd, request_no FROM tintlbusw "
                                    "WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// The payment methods a manager's international business is paid by; none for another manager.
QString paymentMethodList(const QString& manager) {
    if (manager == u"B") return QStringLiteral("INTL-PAY-METHOD-B");
    if (manager == u"C" || manager == u"P") return QStringLiteral("INTL-PAY-METHOD-CP");
    return QString();
}

bool isListCode(ProcContext& ctx, const QString& list, const QString& code) {
    return !ctx.store()
                .query(QStringLiteral("SELECT 1 FROM treftab WHERE table_name = ? AND code = ?"), {list, code})
                .rows.isEmpty();
}

// (WIP, iteration, manager, payment method, production office, request number) -> the WIP's
// international business information stored under the manager. The method must be one of the
// manager's list and the office one of the issuing offices; a blank one is none.
void updateIntlBusiness(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kIntlBusinessWithoutWip)) return;
    const QString manager = ctx.trimmed(2).toUpper();
    const QString method = ctx.trimmed(3);
    const QString office = ctx.trimmed(4);
    const QString request = ctx.trimmed(5);
    const QString list = paymentMethodList(manager);
    if (list.isEmpty()) {
        refuseCall(ctx, kIntlBusinessRefused,
                   QStringLiteral("Manager \"%1\" takes no international business information.").arg(manager));
        return;
    }
    if (!method.isEmpty() && !isListCode(ctx, list, method)) {
        refuseCall(ctx, kIntlBusinessRefused,
                   QStringLiteral("Payment method \"%1\" is not one of manager %2.").arg(method, manager));
        return;
    }
    if (!office.isEmpty() && !isListCode(ctx, QStringLiteral("POLICY-ISSUING-OFFICE-CODE"), office)) {
        refuseCall(ctx, kIntlBusinessRefused, QStringLiteral("Production office \"%1\" is not known.").arg(office));
        return;
    }
    const QVariantList values{manager, method, office, request};
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1)};
    if (ctx.store().exec(QStringLiteral("UPDATE tintlbusw SET manager_cd = ?, pay_method_cd = ?, prod_office_cd = ?, "
                                        "request_no = ? WHERE wip_no = ? AND wip_iteration_no = ?"),
                         values + key) == 0)
        ctx.store().exec(QStringLiteral("INSERT INTO tintlbusw (manager_cd, pay_method_cd, prod_office_cd, request_no, "
                                        "wip_no, wip_iteration_no) VALUES (?, ?, ?, ?, ?, ?)"),
                         values + key);
}

// (WIP, iteration) -> the WIP's international business information removed.
void deleteIntlBusiness(ProcContext& ctx) {
    if (!requireWip(ctx, kIntlBusinessWithoutWip, QStringLiteral("The international business needs a WIP number.")))
        return;
    ctx.store().exec(QStringLiteral("DELETE FROM tintlbusw WHERE wip_no = ? AND wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

bool requireSubmissionKey(ProcContext& ctx) {
    if (!ctx.trimmed(0).isEmpty() && !ctx.trimmed(1).isEmpty() && !ctx.trimmed(2).isEmpty()) return true;
    refuseCall(ctx, kSubmissionWithoutKey,
               QStringLiteral("A submission link needs a client number, a product and a WIP number."));
    return false;
}

// (client, product, WIP, transaction type) -> the submissions of the client for the product that
// no other WIP is linked to and that no policy has been issued from (status "K"), unless it is
// this WIP's own: client, product, submission number, WIP linked (in number order). No client, no
// submissions: the gateway's ones for clients the office does not know yet are no one's to take.
void selectSubmissionNo(ProcContext& ctx) {
    if (ctx.trimmed(0).isEmpty()) {
        ctx.selectResult(QStringLiteral("SELECT client_no, product_cd, submission_no, wip_no FROM tsubmission WHERE 1 = 0"),
                         {});
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT client_no, product_cd, submission_no, wip_no FROM tsubmission WHERE "
                                    "client_no = ? AND product_cd = ? AND ((wip_no IS NULL OR wip_no = '') AND "
                                    "(status_cd IS NULL OR status_cd <> 'K') OR wip_no = ?) ORDER BY submission_no"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

// A name as the gateway and the client file may each write it: case and spacing aside.
QString comparableName(const QVariant& v) { return v.toString().simplified().toUpper(); }

// (client, product, WIP, submission) -> the submission linked to the WIP. A blank number links
// none. A submission the gateway received for a client the office did not have yet (no client
// number) becomes the client's when it was received under one of the client's names. One of another
// client (or name) or product, linked to another WIP, or closed (status "K") is refused.
void updateSubmissionNo(ProcContext& ctx) {
    if (!requireSubmissionKey(ctx)) return;
    const QString number = ctx.trimmed(3);
    if (number.isEmpty()) return;
    const QString wip = ctx.trimmed(2);
    const auto submission = ctx.store().query(
        QStringLiteral("SELECT client_no, client_nm FROM tsubmission WHERE submission_no = ?"), {number});
    if (!submission.rows.isEmpty() && submission.rows[0].value(0).toString().trimmed().isEmpty()) {
        const QString receivedFor = comparableName(submission.rows[0].value(1));
        bool named = false;
        // The client's names: its dated ones, its own (an organisation's, in English and in the
        // office's language) and a person's first and last name.
        const auto names = [&](const QString& sql) {
            for (const QVariantList& n : ctx.store().query(sql, {ctx.trimmed(0)}).rows)
                named = named || (!receivedFor.isEmpty() && comparableName(n.value(0)) == receivedFor);
        };
        names(QStringLiteral("SELECT client_nm FROM tclntname WHERE client_no = ?"));
        names(QStringLiteral("SELECT last_name FROM tclient WHERE client_no = ?"));
        names(QStringLiteral("SELECT local_name FROM tclient WHERE client_no = ?"));
        names(QStringLiteral("SELECT COALESCE(first_name, '') || ' ' || COALESCE(last_name, '') FROM tclient WHERE "
                             "client_no = ?"));
        if (!named)
            return refuseCall(ctx, kSubmissionTakenElsewhere,
                              QStringLiteral("Submission %1 was received for %2, not for client %3.")
                                  .arg(number, submission.rows[0].value(1).toString().trimmed(), ctx.trimmed(0)));
    }
    const qint64 linked = ctx.store().exec(
        QStringLiteral("UPDATE tsubmission SET wip_no = ?, client_no = ? WHERE submission_no = ? AND "
                       "(client_no = ? OR client_no = '' OR client_no IS NULL) AND product_cd = ? AND "
                       "((wip_no IS NULL OR wip_no = '') AND (status_cd IS NULL OR status_cd <> 'K') OR wip_no = ?)"),
        {wip, ctx.trimmed(0), number, ctx.trimmed(0), ctx.trimmed(1), wip});
    if (linked != 1)
        refuseCall(ctx, kSubmissionTakenElsewhere,
                   QStringLiteral("Submission %1 is not open for this client and product.").arg(number));
}

// (client, product, WIP, submission) -> the submission's link to the WIP released.
void deleteSubmissionNo(ProcContext& ctx) {
    if (!requireSubmissionKey(ctx)) return;
    ctx.store().exec(QStringLiteral("UPDATE tsubmission SET wip_no = NULL WHERE submission_no = ? AND client_no = ? "
                                    "AND product_cd = ? AND wip_no = ?"),
                     {ctx.trimmed(3), ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

// (user, restriction kind) -> the user's data restrictions of that kind. Kind '1': one row of the
// user, the company, the sub-office the user is tied to, the product-restriction flag, 'Y' when
// the user may change the sub-office all the same, and the enquiry's value. Kinds '0' (producer
// groups) and '2' (products): the user and one value a row.
void userRestrictData(ProcContext& ctx) {
    const QString kind = ctx.trimmed(1);
    if (kind == u"1") {
        ctx.selectResult(QStringLiteral("SELECT userid_cd, company_cd, pol_iss_off_sub_cd, product_restrict_fg, "
                                        "any_sub_office_fg, enquiry_restrict_cd FROM tuserrestrict "
                                        "WHERE UPPER(userid_cd) = UPPER(?) AND restrict_kind_cd = '1'"),
                         {ctx.trimmed(0)});
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT userid_cd, restrict_value FROM tuserrestrlist WHERE UPPER(userid_cd) = "
                                    "UPPER(?) AND restrict_kind_cd = ? ORDER BY restrict_value"),
                     {ctx.trimmed(0), kind});
}

// (reference group, user id) -> the user's department; no row for a user without a profile.
void selectDeptOfUser(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT dept_cd FROM tuserid WHERE ref_group_cd = ? AND UPPER(userid_cd) = UPPER(?)"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (office, policy, certificate, renewal certificate, endorsement) -> the annual renewal flag of
// that issued version of the policy.
void annualRenewalFg(ProcContext& ctx) {
    ctx.selectResult(
        QStringLiteral("SELECT annual_renewal_fg FROM tpolicy WHERE policy_iss_off_cd = ? AND "
                       "policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND "
                       "endorsement_no = ?"),
        {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3), ctx.integer(4).value_or(0)});
}

// (office, reference group, language, text id) -> the lines of the declaration-page text.
void selectDecEnq(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT text_desc FROM ttext WHERE text_type_cd = ? AND policy_iss_off_cd = ? "
                                    "AND ref_group_cd = ? AND text_id = ? ORDER BY line_no"),
                     {kDecPageTextType, ctx.trimmed(0), ctx.trimmed(1), ctx.integer(3).value_or(0)});
}

}  // namespace

void registerPolicyDetailProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    using engine::Arg;
    std::vector<engine::Param> poldets;
    const char* const names[] = {
        "@ref_group_cd",    "@branch_cd",           "@sub_branch_cd", "@notices_to_cd",   "@issue_company_cd",
        "@issue_office_cd", "@issue_sub_office_cd", "@prodn_src_cd",  "@country_cd",      "@report_office_cd",
        "@currency_cd",     "@payment_mode_cd",     "@dept_cd",       "@manager_cd",      "@bank_cd",
        "@program_type_cd", "@product_cd",          "@wip_no",        "@wip_iteration_no"};
    for (const char* n : names) poldets.emplace_back(n);
    poldets.emplace_back("@product_eff_dt", Arg::Date, nullptr);
    poldets.emplace_back("@renewal_cd", Arg::Text, nullptr);
    poldets.emplace_back("@annual_renewal_fg", Arg::Text, nullptr);
    poldets.emplace_back("@dec_text_id", Arg::Integer, nullptr);
    poldets.emplace_back("@language_id", Arg::Integer, 1);
    poldets.emplace_back("@distr_channel_cd", Arg::Text, nullptr);
    catalogue.add("cl_chn_poldets_prs", poldetsPrs, engine::Signature(std::move(poldets)), Access::ReadsOnly);
    catalogue.add("CL_CHN_BANK_DETAILS_PRS", bankDetailsPrs, {"@ref_group_cd", "@office_cd", "@currency_cd"},
                  Access::ReadsOnly);
    catalogue.add("cl_chn_select_tbank", selectBank, {"@ref_group_cd", "@office_cd"}, Access::ReadsOnly);
    catalogue.add("CL_CHN_BANK_ACCOUNT_PRS", bankAccountPrs,
                  {"@ref_group_cd", "@office_cd", "@bank_cd", {"@bank_name", Arg::Text, nullptr}}, Access::ReadsOnly);
    catalogue.add("cl_cr_tricodet_prs", reinsurerPrs, {"@ref_group_cd"}, Access::ReadsOnly);
    catalogue.add("CL_CHN_SELECT_IBI", selectIntlBusiness, {"@wip_no", "@wip_iteration_no"}, Access::ReadsOnly);
    catalogue.add("CL_CHN_DELETE_IBI", deleteIntlBusiness, {"@wip_no", "@wip_iteration_no"});
    catalogue.add("CL_CHN_UPDATE_IBI", updateIntlBusiness,
                  {"@wip_no", "@wip_iteration_no", "@manager_cd", {"@pay_method_cd", Arg::Text, ""},
                   {"@prod_office_cd", Arg::Text, ""}, {"@request_no", Arg::Text, ""}});
    catalogue.add("CL_CHN_SELECT_SUBMISSION_NO", selectSubmissionNo,
                  {"@client_no", "@product_cd", "@wip_no", {"@trans_type_cd", Arg::Text, nullptr}}, Access::ReadsOnly);
    catalogue.add("CL_CHN_UPDATE_SUBMISSION_NO", updateSubmissionNo,
                  {"@client_no", "@product_cd", "@wip_no", "@submission_no"});
    catalogue.add("CL_CHN_DELETE_SUBMISSION_NO", deleteSubmissionNo,
                  {"@client_no", "@product_cd", "@wip_no", "@submission_no"});
    catalogue.add("CL_CHN_GET_USER_RESTRICT_DATA", userRestrictData, {"@userid_cd", "@restrict_kind_cd"},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_select_dept_tuserid", selectDeptOfUser, {"@ref_group_cd", "@userid_cd"}, Access::ReadsOnly);
    catalogue.add("cl_cr_get_annl_renewal_fg", annualRenewalFg,
                  {"@policy_iss_off_cd",
                   "@policy_no",
                   {"@certificate_no", Arg::Integer},
                   "@renewal_cert_no",
                   {"@endorsement_no", Arg::Integer}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_select_dec_enq", selectDecEnq,
                  {"@policy_iss_off_cd", "@ref_group_cd", {"@language_id", Arg::Integer}, {"@text_id", Arg::Integer}},
                  Access::ReadsOnly);
}

}  // namespace koru::procedures
