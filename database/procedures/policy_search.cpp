// The searches of the policy selection: issued policies (one row per issued transaction) and
// policies in work, each family answering in one column layout, and the record type, premium
// type and product date the policy list completes its rows with.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/seed_texts.h"
#include "database/engine/store.h"
#include "database/procedures/list_condition.h"
#include "database/procedures/restrictions.h"

namespace koru::procedures {

using engine::Access;
using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kUnknownWipSearchCode = 20290;
constexpr qint32 kUnknownLanguage = 20291;
constexpr qint32 kSourceSystemTooLong = 20292;
constexpr qint32 kNoPolicyNumber = 21600;
constexpr qint32 kNoClientNumber = 21601;
constexpr qint32 kNoProducerCode = 21602;
constexpr qint32 kNoWipNumber = 21603;
constexpr qint32 kBadTransactionType = 21604;
constexpr qint32 kBadCertificate = 21605;
constexpr qint32 kNoRegistration = 21606;

// As the WIP tables keep the system that wrote a row.
constexpr int kSourceSystemWidth = 10;

// Argument i, or empty when the caller's form has fewer arguments.
QString argText(const ProcContext& ctx, int i) {
    return i >= 0 && i < ctx.args().size() ? ctx.trimmed(i) : QString();
}

// The WIP list's restriction columns over alias w (tpolicyw) and its producer (pd).
RestrictedColumns wipRestrictedColumns() {
    return {QStringLiteral("SUBSTR(w.ref_group_cd, 1, 3)"), QStringLiteral("w.issue_sub_office_cd"),
            QStringLiteral("pd.branch_cd"), QStringLiteral("w.product_cd"), QString()};
}

RestrictedColumns policyRestrictedColumns() {
    return {QStringLiteral("SUBSTR(p.ref_group_cd, 1, 3)"), QStringLiteral("p.issue_sub_office_cd"),
            QStringLiteral("pd.branch_cd"), QStringLiteral("p.product_cd"), QString()};
}


// The policy list (issued transactions): 1 policy, 2 certificate, 3 renewal certificate, 4
// endorsement, 5 and 6 insured and the client's local name, 8 source document, 9 product code, 10
// its name in the list language, 12 and 13 producer code and name, 14 expiry, 15 product date, 16
// premium, 18 effective date, 19 manual endorsement count, 20 renewal count, 21 limit, 22
// currency, 23 sub-branch, 24 payment status of the first instalment, 25 last survey, 26 and 27
// producer group and type, 29 company, 30 issuing sub-office; 7, 11, 17 and 28 are not used.
// Alias k is the policy key (tpolkey), p the issued policy; the first value is the list language.
QString policyListSelect(const QString& where) {
    return QStringLiteral(
               "SELECT k.policy_no, k.certificate_no, k.renewal_cert_no, k.eff_dt_seq_no, p.insured_name, "
               "c.local_name, NULL, p.submission_no, p.product_cd, "
               "CASE WHEN ? = 1 OR COALESCE(pr.product_alt_nm, '') = '' THEN pr.product_nm ELSE pr.product_alt_nm END, "
               "NULL, p.producer_cd, COALESCE(p.producer_name, TRIM(COALESCE(pd.first_name, '') || ' ' || pd.last_name)), "
               "p.expiry_dt, p.product_eff_dt, m.premium_amt, NULL, p.endors_eff_dt, e.endt_count_txt, p.times_renewed, "
               "m.per_occ_limit_amt, p.currency_cd, p.sub_branch_cd, i.paid_status_txt, s.survey_dt, pd.branch_cd, "
               "pd.producer_type_cd, NULL, SUBSTR(p.ref_group_cd, 1, 3), p.issue_sub_office_cd "
               "%2 "
               // The latest survey of the transaction's locations, one at most.
               "LEFT JOIN tpsurvey s ON s.policy_iss_off_cd = k.policy_iss_off_cd AND s.policy_no = k.policy_no "
               "AND s.certificate_no = k.certificate_no AND s.renewal_cert_no = k.renewal_cert_no "
               "AND s.endorsement_no = k.eff_dt_seq_no AND s.survey_dt IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
               "tpsurvey s2 WHERE s2.policy_iss_off_cd = s.policy_iss_off_cd AND s2.policy_no = s.policy_no "
               "AND s2.certificate_no = s.certificate_no AND s2.renewal_cert_no = s.renewal_cert_no "
               "AND s2.endorsement_no = s.endorsement_no AND s2.survey_dt IS NOT NULL AND (s2.survey_dt > s.survey_dt "
               "OR (s2.survey_dt = s.survey_dt AND (s2.loc_no > s.loc_no OR (s2.loc_no = s.loc_no "
               "AND s2.survey_seq_no > s.survey_seq_no))))) "
               "WHERE %1 ORDER BY k.policy_no, k.certificate_no, k.renewal_cert_no, k.eff_dt_seq_no")
        .arg(where, issuedTransactionJoins());
}

}  // namespace

QString issuedTransactionJoins() {
    return QStringLiteral(
        "FROM tpolkey k JOIN tpolicy p ON p.policy_iss_off_cd = k.policy_iss_off_cd AND p.policy_no = k.policy_no "
        "AND p.certificate_no = k.certificate_no AND p.renewal_cert_no = k.renewal_cert_no "
        "AND p.endorsement_no = k.eff_dt_seq_no "
        "LEFT JOIN tclient c ON c.ref_group_cd = p.ref_group_cd AND c.client_no = p.client_no "
        "LEFT JOIN tproduct pr ON pr.ref_group_cd = p.ref_group_cd AND pr.product_cd = p.product_cd "
        "LEFT JOIN tproducer pd ON pd.ref_group_cd = p.ref_group_cd AND pd.producer_cd = p.producer_cd "
        "LEFT JOIN tpolprm m ON m.wip_no = k.wip_no AND m.wip_iter_no = k.wip_iteration_no AND m.level_cd = 'P' "
        "AND m.loc_no = 0 AND m.sect_no = 0 AND m.risk_no = 0 AND m.cov_no = 0 "
        "LEFT JOIN tendtcnt e ON e.policy_iss_off_cd = k.policy_iss_off_cd AND e.policy_no = k.policy_no "
        "AND e.certificate_no = k.certificate_no AND e.renewal_cert_no = k.renewal_cert_no "
        "AND e.endorsement_no = k.eff_dt_seq_no "
        "LEFT JOIN tinstall i ON i.wip_no = k.wip_no AND i.wip_iteration_no = k.wip_iteration_no AND i.install_no = 1");
}

QString latestWipSurveyJoin() {
    return QStringLiteral(
        "LEFT JOIN tpsurveyw s ON s.wip_no = w.wip_no AND s.wip_iteration_no = w.wip_iteration_no "
        "AND s.survey_dt IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tpsurveyw s2 WHERE s2.wip_no = s.wip_no "
        "AND s2.wip_iteration_no = s.wip_iteration_no AND s2.survey_dt IS NOT NULL AND (s2.survey_dt > s.survey_dt "
        "OR (s2.survey_dt = s.survey_dt AND (s2.loc_no > s.loc_no OR (s2.loc_no = s.loc_no "
        "AND s2.survey_seq_no > s.survey_seq_no)))))");
}

// The WIP list: 1 WIP, 2 iteration, 3 policy, 7 and 8 product, 10 expiry, 11 insured, 12 the
// client's local name, 13 the insured as the documents name it, 17 and 18 producer code and name,
// 19 status, 23 manual endorsement count, 24 renewal count, 25 limit, 26 currency, 27 sub-branch,
// 28 payment status of the first instalment, 29 last survey, 30 and 31 producer group and type, 32
// company, 33 issuing sub-office, 34 transaction type; the others are not used. Alias w is the
// WIP's general information; joins may bring in more tables for the condition.
void selectWipList(ProcContext& ctx, const QString& joins, const QString& where, const QVariantList& params) {
    const SqlCondition restricted = loginRestrictionCondition(ctx, wipRestrictedColumns());
    ctx.selectResult(
        QStringLiteral(
            "SELECT w.wip_no, w.wip_iteration_no, w.policy_no, NULL, NULL, NULL, w.product_cd, w.product_cd, NULL, "
            "w.expiry_dt, w.insured_name, c.local_name, w.doc_insured_name, NULL, NULL, NULL, w.producer_cd, "
            "COALESCE(w.producer_name, TRIM(COALESCE(pd.first_name, '') || ' ' || pd.last_name)), w.wip_status_cd, "
            "NULL, NULL, NULL, e.endt_count_txt, w.times_renewed, g.per_occ_limit_amt, w.currency_cd, w.sub_branch_cd, "
            "i.paid_status_txt, s.survey_dt, pd.branch_cd, pd.producer_type_cd, SUBSTR(w.ref_group_cd, 1, 3), "
            "w.issue_sub_office_cd, w.trans_type_cd FROM tpolicyw w %1 "
            "LEFT JOIN tclient c ON c.ref_group_cd = w.ref_group_cd AND c.client_no = w.client_no "
            "LEFT JOIN tproducer pd ON pd.ref_group_cd = w.ref_group_cd AND pd.producer_cd = w.producer_cd "
            "LEFT JOIN twrkgrid g ON g.wip_no = w.wip_no AND g.wip_iter_no = w.wip_iteration_no AND g.level_cd = 'P' "
            "AND g.loc_no = 0 AND g.sect_no = 0 AND g.risk_no = 0 AND g.cov_no = 0 "
            "LEFT JOIN tendtcntw e ON e.wip_no = w.wip_no AND e.wip_iteration_no = w.wip_iteration_no "
            "LEFT JOIN tinstallw i ON i.wip_no = w.wip_no AND i.wip_iteration_no = w.wip_iteration_no "
            "AND i.install_no = 1 "
            "%4 "
            "WHERE %2 AND %3 ORDER BY w.wip_no, w.wip_iteration_no")
            .arg(joins, where, restricted.sql, latestWipSurveyJoin()),
        params + restricted.params);
}

// The checks every list makes of its search code, source system and language (argument -1: the
// form has none); false when the call was refused.
bool checkListArgs(ProcContext& ctx, int searchCodeArg, int sourceArg, int languageArg, const QString& group) {
    const QString searchCode = argText(ctx, searchCodeArg);
    // Blank only: every command of this office that opens the selection sends two blanks.
    if (!searchCode.isEmpty()) {
        refuseCall(ctx, kUnknownWipSearchCode,
                   QStringLiteral("'%1' is not a WIP search code this office knows.").arg(searchCode));
        return false;
    }
    if (languageArg >= 0 && languageArg < ctx.args().size()) {
        const qint64 language = ctx.integer(languageArg).value_or(0);
        if (language != 0 && language != engine::kSeedEnglish &&
            ctx.store()
                .query(QStringLiteral("SELECT 1 FROM tlanguage WHERE ref_group_cd = ? AND language_id = ?"),
                       {group, language})
                .rows.isEmpty()) {
            refuseCall(ctx, kUnknownLanguage,
                       QStringLiteral("Language %1 is not a language of %2.").arg(language).arg(group));
            return false;
        }
    }
    const QString sourceSystem = argText(ctx, sourceArg);
    if (sourceSystem.size() > kSourceSystemWidth) {
        refuseCall(ctx, kSourceSystemTooLong,
                   QStringLiteral("The source system is at most %1 characters, not '%2'.")
                       .arg(kSourceSystemWidth)
                       .arg(sourceSystem));
        return false;
    }
    return true;
}

namespace {

// Where each search finds its values; -1: the search has none.
struct PolicySearchArgs {
    int office, group, policy, client, producer, user, mode, language, certificate, source, loginLanguage;
};

// Every policy search: the issued transactions of the policies that match, in the policy list's
// layout; "IS" (reinstatement) lists cancelled policies only.
void searchPolicies(ProcContext& ctx, const PolicySearchArgs& a) {
    const QString mode = argText(ctx, a.mode).toUpper();
    if (mode.size() > 2)
        return refuseCall(ctx, kBadTransactionType, QStringLiteral("'%1' is not a transaction type.").arg(mode));
    const QString group = argText(ctx, a.group);
    if (a.policy >= 0 && argText(ctx, a.policy).isEmpty())
        return refuseCall(ctx, kNoPolicyNumber, QStringLiteral("A policy number is required."));
    if (a.client >= 0 && argText(ctx, a.client).isEmpty())
        return refuseCall(ctx, kNoClientNumber, QStringLiteral("A client number is required."));
    if (a.producer >= 0 && argText(ctx, a.producer).isEmpty())
        return refuseCall(ctx, kNoProducerCode, QStringLiteral("A producer code is required."));
    const qint64 certificate = a.certificate >= 0 && a.certificate < ctx.args().size()
                                   ? ctx.integer(a.certificate).value_or(0)
                                   : 0;
    if (certificate < 0)
        return refuseCall(ctx, kBadCertificate,
                          QStringLiteral("%1 is not a certificate number.").arg(certificate));
    if (!checkListArgs(ctx, -1, a.source, a.language, group)) return;
    if (!checkListArgs(ctx, -1, -1, a.loginLanguage, group)) return;

    ListCondition where;
    if (const QString office = argText(ctx, a.office); !office.isEmpty())
        where.add(QStringLiteral("k.policy_iss_off_cd = ?"), {office});
    if (!group.isEmpty()) where.add(QStringLiteral("p.ref_group_cd = ?"), {group});
    if (a.policy >= 0) where.add(QStringLiteral("k.policy_no = ?"), {argText(ctx, a.policy)});
    if (certificate > 0) where.add(QStringLiteral("k.certificate_no = ?"), {certificate});
    if (a.client >= 0) where.add(QStringLiteral("p.client_no = ?"), {argText(ctx, a.client)});
    if (a.producer >= 0) where.add(QStringLiteral("p.producer_cd = ?"), {argText(ctx, a.producer)});
    where.user(QStringLiteral("p.userid_cd"), argText(ctx, a.user));
    // A policy whose last transaction of its term is a cancellation.
    if (mode == u"IS")
        where.add(QStringLiteral(
            "EXISTS (SELECT 1 FROM tpolkey x WHERE x.policy_iss_off_cd = k.policy_iss_off_cd AND x.policy_no = "
            "k.policy_no AND x.certificate_no = k.certificate_no AND x.renewal_cert_no = k.renewal_cert_no AND "
            "x.record_type_cd = 'X' AND NOT EXISTS (SELECT 1 FROM tpolkey y WHERE y.policy_iss_off_cd = "
            "x.policy_iss_off_cd AND y.policy_no = x.policy_no AND y.certificate_no = x.certificate_no AND "
            "y.renewal_cert_no = x.renewal_cert_no AND y.eff_dt_seq_no > x.eff_dt_seq_no))"));
    const SqlCondition restricted = loginRestrictionCondition(ctx, policyRestrictedColumns());
    where.add(restricted.sql, restricted.params);
    const qint64 language =
        a.language >= 0 && a.language < ctx.args().size() ? ctx.integer(a.language).value_or(1) : 1;
    ctx.selectResult(policyListSelect(where.sql()), QVariantList{language} + where.params);
}

// Where each WIP search finds its values; -1: the search has none.
struct WipSearchArgs {
    int office, group, wip, client, producer, user, searchCode, source, language;
    int optionalClient = -1;  // narrows the list only when given
};

// Every WIP search: the open WIPs (neither bound nor deleted) that match, in the WIP list's layout.
void searchWips(ProcContext& ctx, const WipSearchArgs& a) {
    const QString group = argText(ctx, a.group);
    if (a.wip >= 0 && argText(ctx, a.wip).isEmpty())
        return refuseCall(ctx, kNoWipNumber, QStringLiteral("A WIP number is required."));
    if (a.client >= 0 && argText(ctx, a.client).isEmpty())
        return refuseCall(ctx, kNoClientNumber, QStringLiteral("A client number is required."));
    if (a.producer >= 0 && argText(ctx, a.producer).isEmpty())
        return refuseCall(ctx, kNoProducerCode, QStringLiteral("A producer code is required."));
    if (!checkListArgs(ctx, a.searchCode, a.source, a.language, group)) return;

    ListCondition where;
    where.add(QStringLiteral("(kw.pol_status_cd IS NULL OR (kw.pol_status_cd <> 'BD' AND kw.pol_status_cd NOT LIKE '_X'))"));
    if (const QString office = argText(ctx, a.office); !office.isEmpty())
        where.add(QStringLiteral("w.policy_iss_off_cd = ?"), {office});
    if (!group.isEmpty()) where.add(QStringLiteral("w.ref_group_cd = ?"), {group});
    if (a.wip >= 0) where.add(QStringLiteral("w.wip_no = ?"), {argText(ctx, a.wip)});
    if (a.client >= 0) where.add(QStringLiteral("w.client_no = ?"), {argText(ctx, a.client)});
    // The producer search sends an empty client.
    if (const QString client = argText(ctx, a.optionalClient); !client.isEmpty())
        where.add(QStringLiteral("w.client_no = ?"), {client});
    if (a.producer >= 0) where.add(QStringLiteral("w.producer_cd = ?"), {argText(ctx, a.producer)});
    where.user(QStringLiteral("w.userid_cd"), argText(ctx, a.user));
    selectWipList(ctx,
                  QStringLiteral("JOIN tpolkeyw kw ON kw.policy_iss_off_cd = w.policy_iss_off_cd AND kw.wip_no = w.wip_no "
                                 "AND kw.wip_iteration_no = w.wip_iteration_no"),
                  where.sql(), where.params);
}

// (policy, office, endorsement, certificate, renewal certificate) -> the record type of that
// issued transaction (the latest renewal when none is named); no row when there is none.
void recordType(ProcContext& ctx) {
    // Another office is not told what the policy's transactions are.
    if ((!ctx.trimmed(1).isEmpty() && !requireOwnOffice(ctx, ctx.trimmed(1))) ||
        !requireOwnIssuedPolicy(ctx, ctx.trimmed(0), ctx.integer(3).value_or(0)))
        return;
    QString sql = QStringLiteral(
        "SELECT record_type_cd FROM tpolkey WHERE policy_no = ? AND policy_iss_off_cd = ? AND eff_dt_seq_no = ? "
        "AND certificate_no = ?");
    QVariantList params{ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.integer(3).value_or(0)};
    if (const QString renewal = ctx.trimmed(4); !renewal.isEmpty()) {
        sql += QStringLiteral(" AND renewal_cert_no = ?");
        params << renewal;
    }
    ctx.selectResult(sql + QStringLiteral(" ORDER BY renewal_cert_no DESC LIMIT 1"), params);
}

// (office, policy, certificate, renewal certificate, endorsement, group, language) -> the premium
// type of the issued transaction in the language (English when the list has no text in it).
void premiumType(ProcContext& ctx) {
    QString sql = QStringLiteral(
        "SELECT COALESCE(t.description, t1.description) FROM tpolicy p "
        "JOIN treftab t1 ON t1.ref_group_cd = p.ref_group_cd AND t1.table_name = 'PREMIUM-TYPE-CODE' "
        "AND t1.code = p.premium_type_cd AND t1.language_id = 1 "
        "LEFT JOIN treftab t ON t.ref_group_cd = p.ref_group_cd AND t.table_name = 'PREMIUM-TYPE-CODE' "
        "AND t.code = p.premium_type_cd AND t.language_id = ? "
        "WHERE p.policy_iss_off_cd = ? AND p.policy_no = ? AND p.certificate_no = ? AND p.endorsement_no = ?");
    QVariantList params{ctx.integer(6).value_or(1), ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0),
                        ctx.integer(4).value_or(0)};
    if (const QString renewal = ctx.trimmed(3); !renewal.isEmpty()) {
        sql += QStringLiteral(" AND p.renewal_cert_no = ?");
        params << renewal;
    }
    if (const QString group = ctx.trimmed(5); !group.isEmpty()) {
        sql += QStringLiteral(" AND p.ref_group_cd = ?");
        params << group;
    }
    ctx.selectResult(sql + QStringLiteral(" ORDER BY p.renewal_cert_no DESC"), params);
}

// (policy) -> the product date of each issued transaction of the policy, the latest last.
void productDates(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT product_eff_dt FROM tpolicy WHERE policy_no = ? "
                                    "ORDER BY renewal_cert_no, certificate_no, endorsement_no"),
                     {ctx.trimmed(0)});
}

// () -> the user ids of the caller's reference group, for the selection's user list.
void selectUsers(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT DISTINCT userid_cd FROM tuserid WHERE ref_group_cd = ? ORDER BY userid_cd"),
                     {ctx.caller().refGroup});
}

// (policy) -> the product of each issued transaction of the policy, the latest last.
void policyProducts(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT product_cd FROM tpolicy WHERE policy_no = ? "
                                    "ORDER BY renewal_cert_no, certificate_no, endorsement_no"),
                     {ctx.trimmed(0)});
}

// (office, policy, certificate) -> the effective date of the policy's work copy, if it has one.
void workEffectiveDate(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT endors_eff_dt FROM tpolicyw WHERE policy_iss_off_cd = ? "
                                    "AND policy_no = ? AND certificate_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0)});
}

// (office, user, transaction type, registration, kind "L", policy or none) -> the issued
// transactions whose vehicles carry the registration, in the policy list's layout, held to the
// login's restrictions.
void searchByRegistration(ProcContext& ctx) {
    const QString registration = argText(ctx, 3).toUpper();
    if (registration.isEmpty())
        return refuseCall(ctx, kNoRegistration, QStringLiteral("A registration number is required."));
    ListCondition where;
    if (const QString office = argText(ctx, 0); !office.isEmpty())
        where.add(QStringLiteral("k.policy_iss_off_cd = ?"), {office});
    where.user(QStringLiteral("p.userid_cd"), argText(ctx, 1));
    where.add(QStringLiteral("EXISTS (SELECT 1 FROM tvehicle v WHERE v.wip_no = k.wip_no AND v.wip_iteration_no = "
                             "k.wip_iteration_no AND UPPER(TRIM(v.registration_no)) = ?)"),
              {registration});
    if (const QString policy = argText(ctx, 5); !policy.isEmpty()) where.add(QStringLiteral("k.policy_no = ?"), {policy});
    const SqlCondition restricted = loginRestrictionCondition(ctx, policyRestrictedColumns());
    where.add(restricted.sql, restricted.params);
    ctx.selectResult(policyListSelect(where.sql()), QVariantList{1} + where.params);
}

// (office, policy, transaction type, user, language, certificate) -> the policy's last issued
// transaction of its latest term in the policy list's layout; "IS": only when that is a
// cancellation. A blank user does not narrow it: a master's underlying policies follow it
// whoever wrote them, within the login's restrictions.
void lastTransaction(ProcContext& ctx) {
    const QString mode = argText(ctx, 2).toUpper();
    if (mode.size() > 2)
        return refuseCall(ctx, kBadTransactionType, QStringLiteral("'%1' is not a transaction type.").arg(mode));
    const QString policy = argText(ctx, 1);
    if (policy.isEmpty()) return refuseCall(ctx, kNoPolicyNumber, QStringLiteral("A policy number is required."));
    const qint64 certificate = ctx.integer(5).value_or(0);
    if (certificate < 0)
        return refuseCall(ctx, kBadCertificate, QStringLiteral("%1 is not a certificate number.").arg(certificate));
    if (!checkListArgs(ctx, -1, -1, 4, ctx.caller().refGroup)) return;

    ListCondition where;
    where.equal(QStringLiteral("k.policy_iss_off_cd"), argText(ctx, 0));
    where.add(QStringLiteral("k.policy_no = ?"), {policy});
    if (certificate > 0) where.add(QStringLiteral("k.certificate_no = ?"), {certificate});
    if (const QString user = argText(ctx, 3); !user.isEmpty()) where.user(QStringLiteral("p.userid_cd"), user);
    where.add(QStringLiteral(
        "NOT EXISTS (SELECT 1 FROM tpolkey y WHERE y.policy_iss_off_cd = k.policy_iss_off_cd AND y.policy_no = "
        "k.policy_no AND y.certificate_no = k.certificate_no AND (y.renewal_cert_no > k.renewal_cert_no OR "
        "(y.renewal_cert_no = k.renewal_cert_no AND y.eff_dt_seq_no > k.eff_dt_seq_no)))"));
    if (mode == u"IS") where.add(QStringLiteral("k.record_type_cd = 'X'"));
    const SqlCondition restricted = loginRestrictionCondition(ctx, policyRestrictedColumns());
    where.add(restricted.sql, restricted.params);
    ctx.selectResult(policyListSelect(where.sql()), QVariantList{ctx.integer(4).value_or(1)} + where.params);
}

// (WIP, kind "1", office) -> the change codes of the WIP's endorsement, in their order.
void wipChangeCodes(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT c.change_cd FROM tendchgw c WHERE c.wip_no = ? AND EXISTS "
                                    "(SELECT 1 FROM tpolicyw w WHERE w.wip_no = c.wip_no AND w.policy_iss_off_cd = ?) "
                                    "ORDER BY c.wip_iteration_no, c.change_seq_no"),
                     {ctx.trimmed(0), ctx.trimmed(2)});
}

}  // namespace

void registerPolicySearchProcedures(engine::Catalogue& catalogue) {
    const engine::Param language{"@language_id", Arg::Integer};
    const engine::Param certificate{"@certificate_no", Arg::Integer};
    const engine::Param loginLanguage{"@login_language_id", Arg::Integer};
    // Each out-of-sequence form takes the first arguments of its counterpart.
    const auto both = [&](const char* name, const char* osName, int osCount, const PolicySearchArgs& a,
                          const engine::Signature& full) {
        catalogue.add(name, [a](ProcContext& ctx) { searchPolicies(ctx, a); }, full, Access::ReadsOnly);
        const engine::Signature shorter(
            std::vector<engine::Param>(full.params().begin(), full.params().begin() + osCount));
        catalogue.add(osName, [a](ProcContext& ctx) { searchPolicies(ctx, a); }, shorter, Access::ReadsOnly);
    };
    // office, group, policy, client, producer, user, mode, language, certificate, source, login language
    both("CL_CHN_SELECT_POLICY", "cl_cr_polsel_policy", 4, {0, 7, 1, -1, -1, 3, 2, 4, 5, 6, -1},
         {"@policy_iss_off_cd", "@policy_no", "@trans_type", "@userid_cd", language, certificate, "@src_sys_id",
          "@ref_group_cd"});
    both("CL_CHN_SELECT_CLIENT_PRODUCER", "cl_cr_polsel_client_producer", 6, {1, 0, -1, 2, 3, 4, 5, 6, -1, 7, -1},
         {"@ref_group_cd", "@policy_iss_off_cd", "@client_no", "@producer_cd", "@userid_cd", "@trans_type", language,
          "@src_sys_id"});
    both("CL_CHN_SELECT_POLICY_CLIENT", "cl_cr_polsel_policy_client", 5, {1, 2, -1, 0, -1, 3, 4, 5, -1, 6, -1},
         {"@client_no", "@policy_iss_off_cd", "@ref_group_cd", "@userid_cd", "@trans_type", language, "@src_sys_id"});
    both("CL_CHN_SELECT_POLICY_PRODUCER", "cl_cr_polsel_policy_producer", 5, {3, 2, -1, -1, 0, 4, 1, 5, -1, 6, 7},
         {"@producer_cd", "@trans_type", "@ref_group_cd", "@policy_iss_off_cd", "@userid_cd", language, "@src_sys_id",
          loginLanguage});

    const auto wips = [&](const char* name, const WipSearchArgs& a, const engine::Signature& s) {
        catalogue.add(name, [a](ProcContext& ctx) { searchWips(ctx, a); }, s, Access::ReadsOnly);
    };
    // office, group, WIP, client, producer, user, search code, source, language
    wips("CL_CHN_SELECT_WIP", {-1, 2, 0, -1, -1, 1, -1, 4, 3},
         {"@wip_no", "@userid_cd", "@ref_group_cd", language, "@src_sys_id"});
    wips("CL_CHN_SELECT_WIP_CLIENT_PROD", {1, 0, -1, 2, 3, 4, 5, 6, 7},
         {"@ref_group_cd", "@policy_iss_off_cd", "@client_no", "@producer_cd", "@userid_cd", "@wip_select_cd",
          "@src_sys_id", language});
    wips("CL_CHN_SELECT_WIP_CLIENT", {1, -1, -1, 0, -1, 2, 3, 4, 5},
         {"@client_no", "@policy_iss_off_cd", "@userid_cd", "@wip_select_cd", "@src_sys_id", language});
    wips("CL_CHN_SELECT_WIP_PRODUCER", {1, 0, -1, -1, 2, 3, 5, 6, 7, 4},
         {"@ref_group_cd", "@policy_iss_off_cd", "@producer_cd", "@userid_cd", "@client_no", "@wip_select_cd",
          "@src_sys_id", language});
    wips("CL_CHN_SELECT_ALL_WIP", {-1, 4, -1, -1, -1, 0, 1, 2, 3},
         {"@userid_cd", "@wip_select_cd", "@src_sys_id", language, "@ref_group_cd"});

    // The catalogue is case-blind: the call spelled cl_cr_fet_record_Type, with the first three
    // values only, reaches this one.
    catalogue.add("cl_cr_fet_record_type", recordType,
                  {"@policy_no", {"@policy_iss_off_cd", Arg::Text, ""}, {"@endorsement_no", Arg::Integer, 0},
                   {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_select_prem_type", premiumType,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer, 0},
                   {"@renewal_cert_no", Arg::Text, ""}, {"@endorsement_no", Arg::Integer, 0},
                   {"@ref_group_cd", Arg::Text, ""}, {"@language_id", Arg::Integer, 1}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_select_eff_date", productDates, {"@policy_no"}, Access::ReadsOnly);
    catalogue.add("cl_cr_select_user", selectUsers, {}, Access::ReadsOnly);
    catalogue.add("cl_chl_selectprod_tpolicy", policyProducts, {"@policy_no"}, Access::ReadsOnly);
    catalogue.add("cl_cr_select_chassis_no", searchByRegistration,
                  {"@policy_iss_off_cd", "@userid_cd", "@trans_type", "@registration_no",
                   {"@number_kind_cd", Arg::Text, "L"}, {"@policy_no", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_EndChngCd_prs", wipChangeCodes,
                  {"@wip_no", {"@number_kind_cd", Arg::Text, "1"}, {"@policy_iss_off_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_cra_select_policy", lastTransaction,
                  {"@policy_iss_off_cd", "@policy_no", "@trans_type", {"@userid_cd", Arg::Text, ""},
                   {"@language_id", Arg::Integer, 1}, {"@certificate_no", Arg::Integer, 0}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_get_policyw_eff_date", workEffectiveDate,
                  {"@policy_iss_off_cd", "@policy_no", {"@certificate_no", Arg::Integer, 0}}, Access::ReadsOnly);
}

}  // namespace koru::procedures
