// The renewal review list: the office's renewals in work that are due for review, with the states
// the list shows, held to the login's data restrictions and, without the right to see every
// user's policies, to the login's own.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"
#include "database/procedures/list_condition.h"
#include "database/procedures/restrictions.h"

#include <QDateTime>

namespace koru::procedures {

using engine::Access;
using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kOtherUsersRenewals = 21650;
constexpr qint32 kBadSortCode = 21651;
constexpr qint32 kNoOffice = 21652;
constexpr qint32 kBadEffectiveDate = 21653;

// A search value that does not narrow the list.
bool unfiltered(const QString& value) { return value.isEmpty() || value == u"%"; }

QString sortOrder(const QString& code) {
    if (code == u"1") return QStringLiteral("w.producer_cd, w.policy_no");
    if (code == u"3") return QStringLiteral("w.endors_eff_dt, w.policy_no");
    // A renewal without states comes first on both stores.
    if (code == u"4") return QStringLiteral("COALESCE(r.renewal_status_txt, ''), w.policy_no");
    return QStringLiteral("w.policy_no");
}

// What a renewal list narrows to; "%" or blank: no filter.
struct RenewalSearch {
    QString office;
    QString group;
    QString policy;
    QString producer;
    QString firstDate;  // ISO
    QString lastDate;   // ISO
    QString user;
    QString sort;
    QString product;
};

// The renewals due for a search, the columns given first (with their own parameters): the
// office's released, accepted and accepted-now renewals held to the login's restrictions and,
// without ViewAllPolicy, to its own.
void listRenewals(ProcContext& ctx, const RenewalSearch& q, const QString& columns, const QVariantList& columnParams) {
    if (q.office.isEmpty()) return refuseCall(ctx, kNoOffice, QStringLiteral("An issuing office is required."));
    if (q.sort.size() > 1 || (!q.sort.isEmpty() && !QStringLiteral("01234").contains(q.sort)))
        return refuseCall(ctx, kBadSortCode,
                          QStringLiteral("'%1' is not a sort code of the renewal list.").arg(q.sort));

    ListCondition where;
    where.add(QStringLiteral("w.policy_iss_off_cd = ?"), {q.office});
    where.add(QStringLiteral("w.ref_group_cd = ?"), {q.group.isEmpty() ? ctx.caller().refGroup : q.group});
    // Renewals released, accepted or accepted now, neither bound nor deleted, whose term that ends
    // was issued.
    where.add(
        QStringLiteral("kw.trans_type_cd = 'RS' AND kw.record_type_cd IN ('R', 'A', 'G') AND "
                       "(kw.pol_status_cd IS NULL OR "
                       "(kw.pol_status_cd <> 'BD' AND kw.pol_status_cd NOT LIKE '_X'))"));
    where.add(
        QStringLiteral("EXISTS (SELECT 1 FROM tpolicy p WHERE p.policy_iss_off_cd = w.policy_iss_off_cd AND "
                       "p.policy_no = w.policy_no AND p.certificate_no = w.certificate_no)"));
    if (!unfiltered(q.policy)) where.add(QStringLiteral("w.policy_no LIKE ?"), {q.policy});
    if (!unfiltered(q.producer)) where.add(QStringLiteral("w.producer_cd = ?"), {q.producer});
    if (!q.firstDate.isEmpty()) where.add(QStringLiteral("w.endors_eff_dt >= ?"), {q.firstDate});
    if (!q.lastDate.isEmpty()) where.add(QStringLiteral("w.endors_eff_dt <= ?"), {q.lastDate});
    if (!unfiltered(q.product)) where.add(QStringLiteral("w.product_cd = ?"), {q.product});

    // Every user's renewals only for a login that may see every user's policies; its own always.
    const QString own = ctx.caller().profile ? ctx.caller().userId.trimmed() : ctx.loginName().trimmed();
    const bool seesAll = loginHoldsRight(ctx, QStringLiteral("ViewAllPolicy"));
    if (!seesAll && !unfiltered(q.user) && q.user.compare(own, Qt::CaseInsensitive) != 0)
        return refuseCall(ctx, kOtherUsersRenewals,
                          QStringLiteral("Only a user with the right ViewAllPolicy may list other users' renewals."));
    if (!unfiltered(q.user)) where.add(QStringLiteral("UPPER(w.userid_cd) = UPPER(?)"), {q.user});
    else if (!seesAll) where.add(QStringLiteral("UPPER(w.userid_cd) = UPPER(?)"), {own});

    const SqlCondition restricted = loginRestrictionCondition(
        ctx, {QStringLiteral("SUBSTR(w.ref_group_cd, 1, 3)"), QStringLiteral("w.issue_sub_office_cd"),
              QStringLiteral("pd.branch_cd"), QStringLiteral("w.product_cd"), QString()});
    where.add(restricted.sql, restricted.params);

    ctx.selectResult(
        QStringLiteral(
            "SELECT %4 "
            "FROM tpolicyw w JOIN tpolkeyw kw ON kw.policy_iss_off_cd = w.policy_iss_off_cd AND kw.wip_no = w.wip_no "
            "AND kw.wip_iteration_no = w.wip_iteration_no "
            "LEFT JOIN trenlstat r ON r.policy_iss_off_cd = w.policy_iss_off_cd AND r.wip_no = w.wip_no "
            "AND r.wip_iteration_no = w.wip_iteration_no "
            "LEFT JOIN tproducer pd ON pd.ref_group_cd = w.ref_group_cd AND pd.producer_cd = w.producer_cd "
            "LEFT JOIN tproduct pr ON pr.ref_group_cd = w.ref_group_cd AND pr.product_cd = w.product_cd "
            "LEFT JOIN twrkgrid g ON g.wip_no = w.wip_no AND g.wip_iter_no = w.wip_iteration_no AND g.level_cd = 'P' "
            "AND g.loc_no = 0 AND g.sect_no = 0 AND g.risk_no = 0 AND g.cov_no = 0 "
            "LEFT JOIN tinstallw i ON i.wip_no = w.wip_no AND i.wip_iteration_no = w.wip_iteration_no "
            "AND i.install_no = 1 "
            "%3 "
            "WHERE %1 ORDER BY %2, w.wip_no, w.wip_iteration_no")
            .arg(where.sql(), sortOrder(q.sort), latestWipSurveyJoin(), columns),
        columnParams + where.params);
}

// The first 16 columns both lists show.
const QString kRenewalColumns = QStringLiteral(
    "w.policy_no, w.renewal_cert_no, w.endors_eff_dt, w.insured_name, w.product_cd, "
    "COALESCE(w.producer_name, TRIM(COALESCE(pd.first_name, '') || ' ' || COALESCE(pd.last_name, ''))), "
    "r.renewal_status_txt, r.claim_cd, COALESCE(g.premium_amt, r.premium_amt), w.certificate_no, "
    "w.endorsement_no, w.wip_no, "
    "w.wip_iteration_no, r.reins_complete_fg, kw.record_type_cd, COALESCE(r.renewal_term_ct, 0)");

// (office, flag, policy pattern, producer, first date, underwriter, sort code 0-4, last date,
// group, language, product) -> the renewals due, 33 columns: 1 policy, 2 renewal certificate, 3
// renewal effective date, 4 insured, 5 product code, 6 producer, 7 renewal status, 8 claim code, 9
// premium, 10 certificate, 11 endorsement, 12 WIP, 13 iteration, 14 reinsurance complete, 15
// record type, 16 renewal term count, 17 print status, 18 risk status, 19 registration, 20
// contact, 21 client, 22 hazard grade, 23 paid flag of the first instalment, 24 last survey, 25
// sum insured, 26 deductible status, 27 and 28 producer group and type, 29 company, 30 issuing
// sub-office, 31 product name in the language, 32 claims text, 33 language. "%" or blank: no filter.
void policyRenewals(ProcContext& ctx) {
    const RenewalSearch q{ctx.trimmed(0), ctx.trimmed(8), ctx.trimmed(2), ctx.trimmed(3), ctx.date(4),
                          ctx.date(7),    ctx.trimmed(5), ctx.trimmed(6), ctx.trimmed(10)};
    const qint64 language = ctx.integer(9).value_or(1);
    listRenewals(
        ctx, q,
        kRenewalColumns +
            QStringLiteral(", r.print_status_txt, r.risk_status_txt, r.registration_no, r.contact_no, w.client_no, "
                           "r.hazard_grade_txt, i.paid_status_txt, s.survey_dt, "
                           "COALESCE(g.per_occ_limit_amt, r.sum_insured_amt), r.deductible_status_txt, pd.branch_cd, "
                           "pd.producer_type_cd, SUBSTR(w.ref_group_cd, 1, 3), w.issue_sub_office_cd, "
                           "CASE WHEN ? = 1 OR COALESCE(pr.product_alt_nm, '') = '' THEN pr.product_nm "
                           "ELSE pr.product_alt_nm END, COALESCE(r.claim_txt, 'No Claim'), ?"),
        QVariantList{language, language});
}

// (office, flag, policy pattern, producer, effective date as yyyy-mm-dd or "%", sort code 0-4)
// -> the renewals due on the older list, 17 columns: the first 16 of the list above, then the
// print status. Every user's renewals, as the login may see them.
void oldPolicyRenewals(ProcContext& ctx) {
    const QString effective = ctx.trimmed(4);
    QString first, last;
    if (!unfiltered(effective)) {
        const QDate d = QDate::fromString(effective, Qt::ISODate);
        if (!d.isValid())
            return refuseCall(ctx, kBadEffectiveDate,
                              QStringLiteral("'%1' is no effective date (yyyy-mm-dd).").arg(effective));
        first = engine::isoText(QDateTime(d, QTime(0, 0)));
        last = engine::isoText(QDateTime(d, QTime(23, 59, 59, 999)));
    }
    const RenewalSearch q{ctx.trimmed(0), QString(),           ctx.trimmed(2), ctx.trimmed(3), first,
                          last,           QStringLiteral("%"), ctx.trimmed(5), QString()};
    listRenewals(ctx, q, kRenewalColumns + QStringLiteral(", r.print_status_txt"), {});
}

}  // namespace

void registerRenewalReviewProcedures(engine::Catalogue& catalogue) {
    catalogue.add("CL_CHN_GET_POLICY_RENEW", policyRenewals,
                  {"@policy_iss_off_cd",
                   {"@flag", Arg::Text, "N"},
                   {"@policy_no", Arg::Text, "%"},
                   {"@producer_cd", Arg::Text, "%"},
                   {"@from_dt", Arg::Date, ""},
                   {"@userid_cd", Arg::Text, "%"},
                   {"@sort_cd", Arg::Text, "0"},
                   {"@to_dt", Arg::Date, ""},
                   {"@ref_group_cd", Arg::Text, ""},
                   {"@language_id", Arg::Integer, 1},
                   {"@product_cd", Arg::Text, "%"}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_get_policy_renew", oldPolicyRenewals,
                  {"@policy_iss_off_cd",
                   {"@flag", Arg::Text, "N"},
                   {"@policy_no", Arg::Text, "%"},
                   {"@producer_cd", Arg::Text, "%"},
                   {"@renew_eff_dt", Arg::Text, "%"},
                   {"@sort_cd", Arg::Text, "0"}},
                  Access::ReadsOnly);
}

}  // namespace koru::procedures
