// The save of a policy in work's general-information record and the product facts the save and
// its checks ask for.

#include "database/procedures/procedures.h"
#include "database/procedures/row_version.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

#include <vector>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;
using engine::Store;

namespace {

constexpr qint32 kProductTypeWithoutProduct = 20210;
constexpr qint32 kBadRecordArgument = 20211;
constexpr qint32 kRecordValueTooLong = 20212;
constexpr qint32 kRecordValueOutOfRange = 20213;

// The commission rates and participations of the record (1-based arguments): a percent rate
// (kind "P" or blank) and a participation are 0 to 100, an amount rate at most what its column
// holds, the same on both stores.
constexpr Currency kLargestRate = Currency::fromUnits(99'999'9999);
struct RangedArg {
    int arg;
    int kindArg;  // 0: always a percentage
    const char* what;
};
constexpr RangedArg kRanged[] = {
    {18, 19, "producer's commission"}, {21, 22, "sub-producer's commission"},
    {83, 84, "additional producer's commission"}, {86, 0, "producer's participation"},
    {87, 0, "sub-producer's participation"}, {88, 0, "additional producer's participation"},
};

// The record's columns and the save argument (1-based) each is written from; a text column
// carries its width, so a value too long for it is refused the same way on both stores.
struct RecordColumn {
    const char* column;
    int arg;
    int width;  // 0: not a text
};
constexpr RecordColumn kRecord[] = {
    {"ref_group_cd", 2, 10},       {"policy_no", 5, 10},          {"certificate_no", 6, 0},
    {"endorsement_no", 7, 0},      {"renewal_cert_no", 8, 6},     {"client_no", 10, 10},
    {"producer_cd", 11, 10},       {"sub_producer_cd", 12, 10},   {"product_cd", 13, 10},
    {"mail_locn1_fg", 16, 1},      {"trans_type_cd", 17, 2},      {"prod_comm_pct", 18, 0},
    {"prod_comm_type_cd", 19, 1},  {"prod_comm_src_cd", 20, 2},   {"sub_comm_pct", 21, 0},
    {"sub_comm_type_cd", 22, 1},   {"sub_comm_src_cd", 23, 2},    {"userid_cd", 24, 30},
    {"manager_cd", 25, 10},        {"manager_type_cd", 26, 2},    {"prodn_src_cd", 27, 10},
    {"currency_cd", 28, 3},        {"report_office_cd", 29, 10},  {"issue_office_cd", 30, 10},
    {"issue_company_cd", 31, 10},  {"country_cd", 32, 10},        {"remarks_id", 33, 0},
    {"notices_to_cd", 34, 2},      {"proposal_dt", 35, 0},        {"endors_app_dt", 36, 0},
    {"prior_policy_no", 38, 20},   {"times_renewed", 39, 4},      {"issue_sub_office_cd", 40, 2},
    {"installment_dt", 41, 0},     {"installment_opt_cd", 42, 2}, {"insured_name", 43, 90},
    {"branch_cd", 44, 3},          {"payment_mode_cd", 45, 2},    {"bank_acct_no", 46, 30},
    {"bank_cd", 47, 10},           {"dept_cd", 48, 10},           {"product_eff_dt", 50, 0},
    {"admin_ind", 51, 1},          {"policy_text_id", 56, 10},    {"renewal_cd", 60, 2},
    {"pol_detail_cd_b", 62, 10},   {"effective_tm", 65, 8},       {"one_time_endt_fg", 67, 1},
    {"program_type_cd", 68, 3},    {"inception_dt", 69, 0},       {"assumed_ri_co_cd", 70, 6},
    {"submission_no", 71, 12},     {"audit_freq_cd", 72, 2},      {"bordereaux_fg", 73, 1},
    {"master_link_type_cd", 74, 1}, {"named_insured_no", 75, 10}, {"distr_channel_cd", 76, 2},
    {"quilvanto_fg", 77, 1},       {"lta_exp_dt", 78, 0},         {"primary_excess_cd", 79, 1},
    {"expiry_dt", 80, 0},          {"lead_policy_no", 81, 20},    {"addl_producer_cd", 82, 10},
    {"addl_comm_pct", 83, 0},      {"addl_comm_type_cd", 84, 1},  {"addl_comm_src_cd", 85, 2},
    {"sub_branch_cd", 90, 3},
};

// The transactions whose period is the policy's own: the endorsement dates are not theirs.
bool policyPeriod(const QString& mode) {
    static const QStringList kinds = {"N", "NS", "NB", "NX", "NW", "RS", "XX", "XS"};
    return kinds.contains(mode);
}

// (product, reference group, language) -> the product's type ("CAS", "CRI", "CBU" ...) and its
// location-data flag ("Y"/"N"); no row for a product the group does not have.
void getProductType(ProcContext& ctx) {
    const QString product = ctx.trimmed(0);
    if (product.isEmpty()) {
        refuseCall(ctx, kProductTypeWithoutProduct, QStringLiteral("The product type needs a product code."));
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT UPPER(COALESCE(product_type_cd, '')) AS product_type_cd, "
                                    "CASE WHEN loc_data_fg = 'Y' THEN 'Y' ELSE 'N' END AS loc_data_fg "
                                    "FROM tproduct WHERE ref_group_cd = ? AND product_cd = ?"),
                     {ctx.trimmed(1), product});
}

// The expiry travels as the box's text: a date in the session's order, or nothing.
QVariant expiryDate(const ProcContext& ctx, int i, bool* bad) {
    const QString t = ctx.trimmed(i);
    if (t.isEmpty() || !t.contains(QRegularExpression(QStringLiteral("[0-9]")))) return {};
    const auto dt = engine::parseDateText(t, ctx.dateOrder());
    if (!dt) *bad = true;
    return dt ? QVariant(engine::isoText(*dt)) : QVariant();
}

QVariant dateValue(const ProcContext& ctx, int i) {
    const QString d = ctx.date(i);
    return d.isEmpty() ? QVariant() : QVariant(d);
}

// The value of a record column from its argument (0-based i), by the parameter's kind.
QVariant recordValue(const ProcContext& ctx, const RecordColumn& c, bool* bad) {
    const int i = c.arg - 1;
    if (c.arg == 80) return expiryDate(ctx, i, bad);
    if (ctx.arg(i).isNull()) return {};
    const QString col = QString::fromLatin1(c.column);
    if (col.endsWith(u"_dt")) return dateValue(ctx, i);
    if (c.width == 0) {
        if (col.endsWith(u"_pct")) return engine::boundAmount(ctx.amount(i).value_or(Currency()));
        return QVariant::fromValue(ctx.integer(i).value_or(0));
    }
    return ctx.trimmed(i);
}

// Another WIP, or an issued policy, of the same client and product whose period meets this one.
bool overlapsOpenBusiness(ProcContext& ctx, const QString& wip, const QString& policy, const QString& client,
                          const QString& product, const QVariant& start, const QVariant& end) {
    if (client.isEmpty() || product.isEmpty() || !start.isValid() || !end.isValid()) return false;
    const QString overlap = QStringLiteral("client_no = ? AND product_cd = ? AND inception_dt <= ? AND expiry_dt >= ? "
                                           "AND (? = '' OR policy_no IS NULL OR policy_no <> ?)");
    const QVariantList values = {client, product, end, start, policy, policy};
    QVariantList wipValues = values;
    wipValues.prepend(wip);
    if (!ctx.store().query(QStringLiteral("SELECT 1 FROM tpolicyw WHERE wip_no <> ? AND ") + overlap, wipValues)
             .rows.isEmpty())
        return true;
    return !ctx.store().query(QStringLiteral("SELECT 1 FROM tpolicy WHERE ") + overlap, values).rows.isEmpty();
}

void answer(ProcContext& ctx, const QString& duplicate, const QString& wip, const QString& iteration) {
    const auto version = rowVersion(ctx, QStringLiteral("tpolicyw"),
                                    QStringLiteral("wip_no = ? AND wip_iteration_no = ?"), {wip, iteration});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("duplicate_fg"), ColumnType::Char},
                  {QStringLiteral("wip_no"), ColumnType::Char},
                  {QStringLiteral("row_version"), ColumnType::Int}};
    rs.rows = {{duplicate, wip, version ? QString::number(*version) : QString()}};
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// (the 81 values of the record, then the additional producer's code, commission, kind and source,
// the three participations, language, sub-branch, previous-claims indicator and, for an
// indication, 1) -> the WIP's general-information row written, its key row and participations
// with it; one row: column 1 "N", the WIP and its row version now. With duplicate_check (argument 61) 0, a WIP or an
// issued policy of the same client and product over a period that meets this one's makes it
// answer "Y" instead and write nothing: the user confirms, and the save comes again with 1.
void genInfoPri(ProcContext& ctx) {
    const QString office = ctx.trimmed(0), wip = ctx.trimmed(2), iteration = ctx.trimmed(3);
    const QString mode = ctx.trimmed(16).toUpper();
    if (office.isEmpty() || wip.isEmpty() || iteration.isEmpty() || mode.isEmpty()) {
        refuseCall(ctx, kBadRecordArgument,
                   QStringLiteral("The general information needs an issuing office, a WIP number, its iteration and "
                                  "a transaction type."));
        return;
    }
    QStringList columns;
    QVariantList values;
    bool badExpiry = false;
    for (const RecordColumn& c : kRecord) {
        QVariant v = recordValue(ctx, c, &badExpiry);
        if (c.width > 0 && v.toString().size() > c.width) {
            refuseCall(ctx, kRecordValueTooLong,
                       QStringLiteral("'%1' is too long for %2 (at most %3 characters).")
                           .arg(v.toString(), QString::fromLatin1(c.column))
                           .arg(c.width));
            return;
        }
        columns << QString::fromLatin1(c.column);
        values << v;
    }
    if (!counterKey(ctx, "tpolicyw", "certificate_no", ctx.integer(5).value_or(0)) ||
        !counterKey(ctx, "tpolicyw", "endorsement_no", ctx.integer(6).value_or(0)))
        return;
    for (const RangedArg& r : kRanged) {
        const bool amount = r.kindArg > 0 && ctx.trimmed(r.kindArg - 1).toUpper() == u"A";
        Currency v;
        if (!decimalArg(ctx, r.arg - 1, QLatin1String(r.what), Currency(), amount ? kLargestRate : kHundredPercent,
                        &v, kRecordValueOutOfRange))
            return;
    }
    if (badExpiry) {
        refuseCall(ctx, kBadRecordArgument, QStringLiteral("'%1' is not an expiry date.").arg(ctx.trimmed(79)));
        return;
    }
    const auto valueOf = [&](const char* column) { return values[columns.indexOf(QString::fromLatin1(column))]; };
    // What the screen will not save, the server does not take from any caller either.
    const QString product = valueOf("product_cd").toString();
    if (valueOf("client_no").toString().isEmpty()) {
        refuseCall(ctx, kBadRecordArgument, QStringLiteral("The general information needs a client."));
        return;
    }
    if (ctx.store().query(QStringLiteral("SELECT 1 FROM tproduct WHERE product_cd = ?"), {product}).rows.isEmpty()) {
        refuseCall(ctx, kBadRecordArgument, QStringLiteral("'%1' is not a product.").arg(product));
        return;
    }
    if (valueOf("renewal_cert_no").toString().isEmpty()) values[columns.indexOf("renewal_cert_no")] = "000000";
    // The flag as last confirmed on the policy details wins over the one carried with the record.
    columns << QStringLiteral("annual_renewal_fg");
    values << (ctx.trimmed(56).isEmpty() ? ctx.trimmed(8) : ctx.trimmed(56));
    // The endorsement dates: a cancellation's date, or the period of a mid-term transaction.
    if (mode == u"XS") {
        columns << QStringLiteral("endors_eff_dt");
        values << dateValue(ctx, 36);
    } else if (!policyPeriod(mode)) {
        columns << QStringLiteral("endors_eff_dt") << QStringLiteral("endors_exp_dt");
        values << dateValue(ctx, 13) << dateValue(ctx, 14);
    }
    if (ctx.integer(91).value_or(0) == 1) {
        columns << QStringLiteral("quick_quote_fg");
        values << QStringLiteral("Y");
    }

    const QString policy = valueOf("policy_no").toString();
    if (ctx.integer(60).value_or(0) == 0 &&
        overlapsOpenBusiness(ctx, wip, policy, valueOf("client_no").toString(), product,
                             valueOf("inception_dt"), valueOf("expiry_dt"))) {
        answer(ctx, QStringLiteral("Y"), wip, iteration);
        return;
    }

    Store& store = ctx.store();
    const QVariantList key = {wip, iteration};
    const bool exists =
        !store.query(QStringLiteral("SELECT 1 FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no = ?"), key)
             .rows.isEmpty();
    if (exists) {
        if (!claimRowVersion(ctx, QStringLiteral("tpolicyw"), QStringLiteral("wip_no = ? AND wip_iteration_no = ?"), key,
                             ctx.integer(92), QStringLiteral("The general information of WIP %1").arg(wip)))
            return;
        QStringList sets;
        for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
        store.exec(QStringLiteral("UPDATE tpolicyw SET %1 WHERE wip_no = ? AND wip_iteration_no = ?")
                       .arg(sets.join(QStringLiteral(", "))),
                   values + key);
    } else {
        // The first save is a save too: who made the record and when (the enquiry's processing date).
        const QStringList made = columns + QStringList{QStringLiteral("last_upd_user"), QStringLiteral("last_upd_dt")};
        QStringList marks(made.size() + 3, QStringLiteral("?"));
        store.exec(QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, %1) VALUES (%2)")
                       .arg(made.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   QVariantList{office, wip, iteration} + values +
                       QVariantList{ctx.loginName(), engine::isoText(QDateTime::currentDateTime())});
    }
    const QVariantList keyRow = {policy,           valueOf("certificate_no"), valueOf("endorsement_no"),
                                 valueOf("renewal_cert_no"), valueOf("product_cd"), valueOf("product_eff_dt"),
                                 mode,             wip,                       iteration};
    if (store.exec(QStringLiteral("UPDATE tpolkeyw SET policy_no = ?, certificate_no = ?, endorsement_no = ?, "
                                  "renewal_cert_no = ?, product_cd = ?, product_eff_dt = ?, trans_type_cd = ? "
                                  "WHERE wip_no = ? AND wip_iteration_no = ?"),
                   keyRow) == 0)
        store.exec(QStringLiteral("INSERT INTO tpolkeyw (policy_no, certificate_no, endorsement_no, renewal_cert_no, "
                                  "product_cd, product_eff_dt, trans_type_cd, wip_no, wip_iteration_no, "
                                  "policy_iss_off_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   keyRow + QVariantList{office});
    // The participations of the three producers, one row per WIP.
    const QVariantList shares = {engine::boundAmount(ctx.amount(85).value_or(Currency())),
                                 engine::boundAmount(ctx.amount(86).value_or(Currency())),
                                 engine::boundAmount(ctx.amount(87).value_or(Currency()))};
    if (store.exec(QStringLiteral("UPDATE tprdrpartw SET producer_pct = ?, magt_pct = ?, addl_producer_pct = ?, "
                                  "producer_no = ?, magt_no = ?, addl_producer_no = ?, userid_cd = ? "
                                  "WHERE wip_no = ? AND wip_iteration_no = ?"),
                   shares + QVariantList{valueOf("producer_cd"), valueOf("sub_producer_cd"),
                                         valueOf("addl_producer_cd"), valueOf("userid_cd"), wip, iteration}) == 0)
        store.exec(QStringLiteral("INSERT INTO tprdrpartw (producer_pct, magt_pct, addl_producer_pct, producer_no, "
                                  "magt_no, addl_producer_no, userid_cd, wip_no, wip_iteration_no, "
                                  "policy_iss_off_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   shares + QVariantList{valueOf("producer_cd"), valueOf("sub_producer_cd"),
                                         valueOf("addl_producer_cd"), valueOf("userid_cd"), wip, iteration, office});
    answer(ctx, QStringLiteral("N"), wip, iteration);
}

// The save's parameters by kind, in call order, named after what each carries; 82 to 93 may be
// left out by a shorter caller. 93 is the row version the screen loaded.
std::vector<Param> recordParams() {
    static const QHash<int, const char*> others = {
        {1, "policy_iss_off_cd"}, {3, "wip_no"},          {4, "wip_iteration_no"}, {9, "annual_renewal_fg"},
        {14, "period_start_dt"},  {15, "period_end_dt"},  {37, "cancel_dt"},       {49, "trans_type_again"},
        {57, "renewal_fg_entered"}, {61, "duplicate_check"}, {86, "producer_pct"}, {87, "magt_pct"},
        {88, "addl_producer_pct"}, {89, "language_id"},  {91, "prev_claims_ind"}, {92, "indication_fg"},
        {93, "row_version"}};
    static const QList<int> integers = {6, 7, 33, 61, 89, 92, 93};
    static const QList<int> numbers = {18, 21, 83, 86, 87, 88};
    static const QList<int> dates = {14, 15, 35, 36, 37, 41, 50, 63, 64, 69, 78};
    std::vector<Param> p;
    for (int i = 1; i <= 93; ++i) {
        QByteArray name = others.value(i);
        for (const RecordColumn& c : kRecord)
            if (c.arg == i) name = c.column;
        if (name.isEmpty()) name = "unused_" + QByteArray::number(i);
        name.prepend('@');
        const Arg kind = integers.contains(i)  ? Arg::Integer
                         : numbers.contains(i) ? Arg::Number
                         : dates.contains(i)   ? Arg::Date
                                               : Arg::Text;
        if (i <= 81) p.emplace_back(name.constData(), kind);
        else if (i == 93) p.emplace_back(name.constData(), kind, nullptr);  // NULL: the version is not checked
        else if (kind == Arg::Text) p.emplace_back(name.constData(), kind, "");
        else p.emplace_back(name.constData(), kind, 0);
    }
    return p;
}

}  // namespace

void registerGenInfoRecordProcedures(engine::Catalogue& catalogue) {
    catalogue.add("CL_CHN_GET_PRODUCT_TYPE", getProductType,
                  {"@product_cd", "@ref_group_cd", {"@language_id", Arg::Integer, 1}}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_GENINFO_PRI", genInfoPri, engine::Signature(recordParams()));
}

}  // namespace koru::procedures
