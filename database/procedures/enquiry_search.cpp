// The enquiry selection's searches: the issued transactions of the policies that match any mix of
// criteria, the access kind that ties a user to one producer or one client, and the major line of
// a product (the marine certificates run only on marine policies).

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/procedures/list_condition.h"
#include "database/procedures/restrictions.h"

namespace koru::procedures {

using engine::Access;
using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kBadEnquiryCertificate = 21620;
constexpr qint32 kBadDateOption = 21621;
constexpr qint32 kBadShowLatest = 21622;
constexpr qint32 kOtherUsersAccess = 21623;

// The transaction code that asks for every record type.
const QString kEveryRecordType = QStringLiteral("Y");

// The arguments of the enquiry search, counted from 0.
enum EnquiryArg {
    aGroup, aOffice, aUser, aPolicy, aCertificate, aClient, aDnb, aProducer, aDept, aBranch, aUnderwriter,
    aProduct, aRecordType, aYearFrom, aYearTo, aRangeFrom, aRangeTo, aManager, aStartRow, aPageSize, aDurl,
    aSource, aLanguage, aDateOption, aShowLatest
};

// Which date of a transaction the date range filters (DATE-OPTION-CODE); 0 is the first.
QString dateOptionColumn(qint64 option) {
    switch (option) {
    case 0:
    case 1: return QStringLiteral("p.inception_dt");
    case 2: return QStringLiteral("p.expiry_dt");
    case 3: return QStringLiteral("p.endors_eff_dt");
    case 4: return QStringLiteral("p.last_upd_dt");
    default: return {};
    }
}

// The enquiry list, one row per issued transaction: 1 key (never blank), 2 policy, 3 certificate,
// 4 record type, 5 renewal certificate, 6 endorsement, 7 and 8 insured and the client's local
// name, 9 and 10 product code and name in the list language, 11 the enquiry restriction value
// (department), 12 and 13 producer code and name, 14 expiry, 15 premium, 16 process date, 17
// source document, 18 department, 19 branch, 20 underwriter, 21 inception, 22 D&B number, 23
// manager, 24 issuing office, 25 'Y' on a marine policy, 26 endorsement expiry, 27 "OS" on an
// out-of-sequence transaction, 28 WIP, 29 manual endorsement count, 30 renewal count, 31 limit, 32
// currency, 33 sub-branch, 34 payment status of the first instalment, 35 last survey, 36 and 37
// producer group and type, 38 status, 39 company, 40 issuing sub-office.
QString enquirySelect(const QString& where) {
    return QStringLiteral(
               "SELECT k.policy_no, k.policy_no, k.certificate_no, k.record_type_cd, k.renewal_cert_no, "
               "k.eff_dt_seq_no, p.insured_name, c.local_name, p.product_cd, "
               "CASE WHEN ? = 1 OR COALESCE(pr.product_alt_nm, '') = '' THEN pr.product_nm ELSE pr.product_alt_nm END, "
               "p.dept_cd, p.producer_cd, "
               "COALESCE(p.producer_name, TRIM(COALESCE(pd.first_name, '') || ' ' || pd.last_name)), p.expiry_dt, "
               "m.premium_amt, p.last_upd_dt, p.submission_no, p.dept_cd, p.branch_cd, p.underwriter_id, "
               "p.inception_dt, c.duns_no, p.manager_cd, k.policy_iss_off_cd, "
               "CASE WHEN pr.major_line_cd = '08' THEN 'Y' ELSE 'N' END, p.endors_exp_dt, "
               "CASE WHEN p.trans_type_cd = 'OS' THEN 'OS' ELSE '' END, k.wip_no, e.endt_count_txt, "
               "p.times_renewed, m.per_occ_limit_amt, p.currency_cd, p.sub_branch_cd, i.paid_status_txt, "
               "(SELECT MAX(s.survey_dt) FROM tpsurvey s WHERE s.policy_iss_off_cd = k.policy_iss_off_cd "
               "AND s.policy_no = k.policy_no AND s.certificate_no = k.certificate_no "
               "AND s.renewal_cert_no = k.renewal_cert_no AND s.endorsement_no = k.eff_dt_seq_no), "
               "pd.branch_cd, pd.producer_type_cd, k.pol_status_cd, SUBSTR(p.ref_group_cd, 1, 3), "
               "p.issue_sub_office_cd "
               "%2 "
               "WHERE %1 ORDER BY k.policy_no, k.certificate_no, k.renewal_cert_no, k.eff_dt_seq_no")
        .arg(where, issuedTransactionJoins());
}

// The 25 arguments -> the enquiry list. Start row and page size are not applied: the screen pages
// over the whole answer, which always begins with its first row.
void enquirySearch(ProcContext& ctx) {
    const QString group = ctx.trimmed(aGroup);
    const qint64 certificate = ctx.integer(aCertificate).value_or(0);
    if (certificate < 0)
        return refuseCall(ctx, kBadEnquiryCertificate, QStringLiteral("%1 is not a certificate number.").arg(certificate));
    const qint64 option = ctx.integer(aDateOption).value_or(0);
    const QString dateColumn = dateOptionColumn(option);
    if (dateColumn.isEmpty())
        return refuseCall(ctx, kBadDateOption, QStringLiteral("%1 is not a date option.").arg(option));
    const qint64 latest = ctx.integer(aShowLatest).value_or(0);
    if (latest != 0 && latest != 1)
        return refuseCall(ctx, kBadShowLatest, QStringLiteral("Show latest is 0 or 1, not %1.").arg(latest));
    if (!checkListArgs(ctx, -1, aSource, aLanguage, group)) return;

    ListCondition where;
    where.equal(QStringLiteral("p.ref_group_cd"), group);
    where.equal(QStringLiteral("k.policy_iss_off_cd"), ctx.trimmed(aOffice));
    if (const QString user = ctx.trimmed(aUser); !user.isEmpty()) where.user(QStringLiteral("p.userid_cd"), user);
    where.equal(QStringLiteral("k.policy_no"), ctx.trimmed(aPolicy));
    if (certificate > 0) where.add(QStringLiteral("k.certificate_no = ?"), {certificate});
    where.equal(QStringLiteral("p.client_no"), ctx.trimmed(aClient));
    where.equal(QStringLiteral("TRIM(c.duns_no)"), ctx.trimmed(aDnb));
    where.equal(QStringLiteral("p.producer_cd"), ctx.trimmed(aProducer));
    where.equal(QStringLiteral("p.dept_cd"), ctx.trimmed(aDept));
    where.equal(QStringLiteral("p.branch_cd"), ctx.trimmed(aBranch));
    where.equal(QStringLiteral("p.underwriter_id"), ctx.trimmed(aUnderwriter));
    where.equal(QStringLiteral("p.product_cd"), ctx.trimmed(aProduct));
    if (const QString type = ctx.trimmed(aRecordType).toUpper(); type != kEveryRecordType)
        where.equal(QStringLiteral("k.record_type_cd"), type);
    // The underwriting year is a span of inception dates; the range filters the date the option names.
    if (const QString from = ctx.date(aYearFrom); !from.isEmpty()) where.add(QStringLiteral("p.inception_dt >= ?"), {from});
    if (const QString to = ctx.date(aYearTo); !to.isEmpty())
        where.add(QStringLiteral("p.inception_dt < ?"), {QDate::fromString(to.left(10), Qt::ISODate).addDays(1).toString(Qt::ISODate)});
    if (const QString from = ctx.date(aRangeFrom); !from.isEmpty()) where.add(dateColumn + QStringLiteral(" >= ?"), {from});
    if (const QString to = ctx.date(aRangeTo); !to.isEmpty())
        where.add(dateColumn + QStringLiteral(" < ?"),
                  {QDate::fromString(to.left(10), Qt::ISODate).addDays(1).toString(Qt::ISODate)});
    where.equal(QStringLiteral("p.manager_cd"), ctx.trimmed(aManager));
    if (const QString durl = ctx.trimmed(aDurl); !durl.isEmpty())
        where.add(QStringLiteral("EXISTS (SELECT 1 FROM tdurlmast d WHERE d.wip_no = ? AND d.policy_iss_off_cd = "
                                 "k.policy_iss_off_cd AND d.policy_no = k.policy_no)"),
                  {durl});
    // The latest transaction of each policy and certificate.
    if (latest == 1)
        where.add(QStringLiteral(
            "NOT EXISTS (SELECT 1 FROM tpolkey y WHERE y.policy_iss_off_cd = k.policy_iss_off_cd AND y.policy_no = "
            "k.policy_no AND y.certificate_no = k.certificate_no AND (y.renewal_cert_no > k.renewal_cert_no OR "
            "(y.renewal_cert_no = k.renewal_cert_no AND y.eff_dt_seq_no > k.eff_dt_seq_no)))"));
    const SqlCondition restricted = loginRestrictionCondition(
        ctx, {QStringLiteral("SUBSTR(p.ref_group_cd, 1, 3)"), QStringLiteral("p.issue_sub_office_cd"),
              QStringLiteral("pd.branch_cd"), QStringLiteral("p.product_cd"), QStringLiteral("p.dept_cd")});
    where.add(restricted.sql, restricted.params);
    const qint64 language = ctx.integer(aLanguage).value_or(1);
    ctx.selectResult(enquirySelect(where.clauses.join(QStringLiteral(" AND "))), QVariantList{language} + where.params);
}

// (reference group, user) -> the user's access kinds: 1 kind ("PRDA" one producer, "CLIENTA" one
// client), 2 the producer code or client number. Only the session's own user is answered.
void userAccess(ProcContext& ctx) {
    const QString user = ctx.trimmed(1);
    const bool own = user.compare(ctx.caller().userId.trimmed(), Qt::CaseInsensitive) == 0 ||
                     user.compare(ctx.loginName().trimmed(), Qt::CaseInsensitive) == 0;
    if (!own && !ctx.isAdministrator())
        return refuseCall(ctx, kOtherUsersAccess,
                          QStringLiteral("The access of user '%1' is not this session's to read.").arg(user));
    ctx.selectResult(QStringLiteral("SELECT access_kind_cd, access_value FROM tuseraccess WHERE ref_group_cd = ? "
                                    "AND UPPER(userid_cd) = UPPER(?) ORDER BY access_kind_cd"),
                     {ctx.trimmed(0), user});
}

// (product) -> its major line, from the caller's reference group.
void productMajorLine(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT major_line_cd FROM tproduct WHERE ref_group_cd = ? AND product_cd = ?"),
                     {ctx.caller().refGroup, ctx.trimmed(0)});
}

}  // namespace

void registerEnquirySearchProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_chn_enq_policy_search", enquirySearch,
                  {"@ref_group_cd", "@policy_iss_off_cd", "@userid_cd", "@policy_no", {"@certificate_no", Arg::Integer},
                   "@client_no", "@dnb_no", "@producer_cd", "@dept_cd", "@branch_cd", "@underwriter_id", "@product_cd",
                   "@record_type_cd", {"@uw_year_from_dt", Arg::Date}, {"@uw_year_to_dt", Arg::Date},
                   {"@from_dt", Arg::Date}, {"@to_dt", Arg::Date}, "@manager_cd", {"@start_row", Arg::Integer},
                   {"@page_size", Arg::Integer}, "@durl_request_no", "@src_sys_id", {"@language_id", Arg::Integer},
                   {"@date_option", Arg::Integer}, {"@show_latest", Arg::Integer}},
                  Access::ReadsOnly);
    catalogue.add("cl_chl_tuserid_prs", userAccess, {"@ref_group_cd", "@userid_cd"}, Access::ReadsOnly);
    catalogue.add("cl_chl_selectMLC_tproduct", productMajorLine, {"@product_cd"}, Access::ReadsOnly);
}

}  // namespace koru::procedures
