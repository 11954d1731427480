// The additional interests of a policy's locations: a location's list and one interest's detail,
// in work and as issued, and the add, change and removal of an interest in work.

#include "database/procedures/procedures.h"

#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kInterestReadRefused = 20900;
constexpr qint32 kInterestRefused = 20901;
constexpr qint32 kInterestActionRefused = 20902;
constexpr qint32 kInterestTypeRefused = 20903;
constexpr qint32 kInterestNameRefused = 20904;
constexpr qint32 kInterestExists = 20905;
constexpr qint32 kInterestNotFound = 20906;

// The country code of an interest without an address.
const QString kNoAddressCountry = QStringLiteral("999");

QString textColumn(const QString& column) { return QStringLiteral("COALESCE(%1, '')").arg(column); }

// The list's columns: 3 name, 4 sequence, 5 type, 6 the location's highest sequence, 7 status
// (1, 2 and 8 for callers that read the whole row).
QString listColumns(const QString& table, const QString& lastSeqWhere) {
    return QStringLiteral("SELECT ") + textColumn("t.interest_mortgage_txt") + QStringLiteral(", ") +
           textColumn("t.acct_ref_no") + QStringLiteral(", ") + textColumn("t.addl_int_nm") +
           QStringLiteral(", t.addl_int_seq_no, t.addl_int_type_cd, (SELECT MAX(m.addl_int_seq_no) FROM ") + table +
           QStringLiteral(" m WHERE ") + lastSeqWhere + QStringLiteral(") AS last_seq_no, ") +
           textColumn("t.addl_int_status_cd") + QStringLiteral(", ") + textColumn("t.beneficiary_fg");
}

// The detail's 18 columns, in the order the screen reads them.
QString detailColumns() {
    QStringList out;
    for (const char* c : {"interest_mortgage_txt", "acct_ref_no", "addl_int_nm", "addr_line_1", "addr_line_2",
                          "postal_cd", "phone_no", "fax_no", "acct_ref_no", "beneficiary_fg", "province_nm",
                          "addr_line_3", "city_nm", "district_nm", "country_cd", "district_cd", "province_cd",
                          "city_cd"})
        out << textColumn(QStringLiteral("t.") + QLatin1String(c));
    return QStringLiteral("SELECT ") + out.join(QStringLiteral(", "));
}

// A location number (argument i) from 0 up; a negative one is refused.
bool locationArg(ProcContext& ctx, int i, qint64* location) {
    *location = ctx.integer(i).value_or(0);
    if (*location >= 0) return true;
    refuseCall(ctx, kInterestRefused, QStringLiteral("Location number %1 is not a location.").arg(*location));
    return false;
}

// (WIP, iteration, policy, certificate, renewal certificate, endorsement, location) -> the
// location's interests in sequence order; with (..., 0, 0, type, sequence, reference group) that
// interest's detail row.
void interestsInWork(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kInterestReadRefused,
                       QStringLiteral("The additional interests of a policy in work need the WIP and its iteration.")))
        return;
    qint64 location = 0;
    if (!locationArg(ctx, 6, &location)) return;
    QVariantList params = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)) + QVariantList{location};
    const QString where =
        QStringLiteral(" FROM taddintw t WHERE t.wip_no = ? AND t.wip_iter_no IN (?, ?) AND t.loc_no = ?");
    if (ctx.args().size() <= 7) {
        ctx.selectResult(listColumns(QStringLiteral("taddintw"),
                                     QStringLiteral("m.wip_no = t.wip_no AND m.wip_iter_no = t.wip_iter_no "
                                                    "AND m.loc_no = t.loc_no")) +
                             where + QStringLiteral(" ORDER BY t.addl_int_seq_no, t.addl_int_type_cd"),
                         params);
        return;
    }
    params << ctx.trimmed(9) << ctx.integer(10).value_or(0);
    ctx.selectResult(detailColumns() + where + QStringLiteral(" AND t.addl_int_type_cd = ? AND t.addl_int_seq_no = ?"),
                     params);
}

// (office, policy, certificate, renewal certificate, endorsement, location) -> the issued
// policy's interests of the location as they stood at that endorsement (its own copy, else the
// last before it), as the list in work; with (..., type, sequence as text, '', reference group)
// that interest's detail row.
void interestsIssued(ProcContext& ctx) {
    const QString office = ctx.trimmed(0), policy = ctx.trimmed(1);
    if (office.isEmpty() || policy.isEmpty()) {
        refuseCall(ctx, kInterestReadRefused,
                   QStringLiteral("The additional interests of an issued policy need its office and policy number."));
        return;
    }
    qint64 location = 0;
    if (!locationArg(ctx, 5, &location)) return;
    const QVariantList key{office, policy, ctx.integer(2).value_or(0), ctx.trimmed(3)};
    QVariantList params = key + key;
    params << ctx.integer(4).value_or(0) << location;
    const QString where = QStringLiteral(
        " FROM taddint t WHERE t.policy_iss_off_cd = ? AND t.policy_no = ? AND t.certificate_no = ? "
        "AND t.renewal_cert_no = ? AND t.endorsement_no = (SELECT MAX(e.endorsement_no) FROM taddint e "
        "WHERE e.policy_iss_off_cd = ? AND e.policy_no = ? AND e.certificate_no = ? AND e.renewal_cert_no = ? "
        "AND e.endorsement_no <= ?) AND t.loc_no = ?");
    if (ctx.args().size() <= 6) {
        ctx.selectResult(listColumns(QStringLiteral("taddint"),
                                     QStringLiteral("m.policy_iss_off_cd = t.policy_iss_off_cd AND m.policy_no = "
                                                    "t.policy_no AND m.certificate_no = t.certificate_no AND "
                                                    "m.renewal_cert_no = t.renewal_cert_no AND m.endorsement_no = "
                                                    "t.endorsement_no AND m.loc_no = t.loc_no")) +
                             where + QStringLiteral(" ORDER BY t.addl_int_seq_no, t.addl_int_type_cd"),
                         params);
        return;
    }
    // The sequence comes as text here; one that is no number finds nothing.
    bool number = false;
    const qint64 seq = ctx.trimmed(7).toLongLong(&number);
    params << ctx.trimmed(6) << (number ? seq : -1);
    ctx.selectResult(detailColumns() + where + QStringLiteral(" AND t.addl_int_type_cd = ? AND t.addl_int_seq_no = ?"),
                     params);
}

// The country code of a description of the reference group's country list; a text that is no
// listed country (the "No Address" entry in whatever language) has no address.
QString countryCodeOf(ProcContext& ctx, const QString& description, const QString& group) {
    if (description.isEmpty()) return kNoAddressCountry;
    const engine::StoreResult found = ctx.store().query(
        QStringLiteral("SELECT MIN(code) FROM treftab WHERE table_name = 'COUNTRY-CODE' AND ref_group_cd = ? "
                       "AND UPPER(TRIM(description)) = ?"),
        {group, description.toUpper()});
    const QString code = found.rows.isEmpty() ? QString() : found.rows[0].value(0).toString().trimmed();
    return code.isEmpty() ? kNoAddressCountry : code;
}

// The columns the 37 values write, with the (0-based) argument of each.
struct RecordColumn {
    const char* column;
    int at;
};
constexpr RecordColumn kRecordColumns[] = {
    {"policy_no", 2},      {"renewal_cert_no", 4}, {"addl_int_nm", 11},     {"addr_line_1", 12},
    {"addr_line_2", 13},   {"postal_cd", 14},      {"phone_no", 15},        {"fax_no", 16},
    {"acct_ref_no", 17},   {"userid_cd", 18},      {"ref_group_cd", 20},    {"src_sys_id", 21},
    {"policy_iss_off_cd", 22}, {"change_ind", 23}, {"beneficiary_fg", 24},  {"app_mode_cd", 25},
    {"addr_line_3", 26},   {"city_nm", 27},        {"province_nm", 28},     {"district_nm", 29},
    {"city_cd", 33},       {"province_cd", 34},    {"interest_mortgage_txt", 35}, {"district_cd", 36}};

struct InterestKey {
    QString wip, iteration;
    qint64 location = 0, seq = 0;
    QString type;
    QVariantList params() const { return QVariantList{wip} + iterationSpellings(iteration) + QVariantList{location, type, seq}; }
};
const QString kKeyWhere =
    QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND addl_int_type_cd = ? "
                   "AND addl_int_seq_no = ?");

bool interestExists(ProcContext& ctx, const InterestKey& key) {
    return !ctx.store().query(QStringLiteral("SELECT 1 FROM taddintw") + kKeyWhere, key.params()).rows.isEmpty();
}

// The interest was issued with the policy (any endorsement of it), so removing it is a change of
// the policy the issued copy must show: it stays, marked removed.
bool interestIssued(ProcContext& ctx, const InterestKey& key) {
    const QString policy = ctx.trimmed(2);
    if (policy.isEmpty()) return false;
    return !ctx.store()
                .query(QStringLiteral("SELECT 1 FROM taddint WHERE policy_iss_off_cd = ? AND policy_no = ? "
                                      "AND certificate_no = ? AND renewal_cert_no = ? AND loc_no = ? "
                                      "AND addl_int_type_cd = ? AND addl_int_seq_no = ?"),
                       {ctx.trimmed(22), policy, ctx.integer(3).value_or(0), ctx.trimmed(4), key.location, key.type,
                        key.seq})
                .rows.isEmpty();
}

// The 37 values of an interest with the action letter at 20: "A" adds it (new in this
// transaction, status N), "M" changes it, "D" removes it (one issued with the policy stays,
// status E). The country comes as its description and is kept as its code.
void interestWrite(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kInterestRefused,
                       QStringLiteral("An additional interest is stored for a WIP and its iteration.")))
        return;
    InterestKey key{ctx.trimmed(0), ctx.trimmed(1), 0, ctx.integer(10).value_or(0), ctx.trimmed(9)};
    if (!locationArg(ctx, 6, &key.location)) return;
    const QString action = ctx.trimmed(19).toUpper();
    if (action != u"A" && action != u"M" && action != u"D") {
        refuseCall(ctx, kInterestActionRefused,
                   QStringLiteral("An additional interest is added (A), modified (M) or deleted (D), not \"%1\".")
                       .arg(ctx.trimmed(19)));
        return;
    }
    if (key.type.isEmpty() || key.seq <= 0) {
        refuseCall(ctx, kInterestTypeRefused, QStringLiteral("An additional interest needs its type and number."));
        return;
    }
    const QString group = ctx.trimmed(20);
    if (action == u"D") {
        if (!interestExists(ctx, key)) {
            refuseCall(ctx, kInterestNotFound,
                       QStringLiteral("Location %1 has no additional interest %2.").arg(key.location).arg(key.seq));
            return;
        }
        if (interestIssued(ctx, key))
            ctx.store().exec(QStringLiteral("UPDATE taddintw SET addl_int_status_cd = 'E', change_ind = ?, "
                                            "app_mode_cd = ?, userid_cd = ?") +
                                 kKeyWhere,
                             QVariantList{ctx.trimmed(23), ctx.trimmed(25), ctx.trimmed(18)} + key.params());
        else
            ctx.store().exec(QStringLiteral("DELETE FROM taddintw") + kKeyWhere, key.params());
        ctx.setReturnStatus(0);
        return;
    }

    if (ctx.trimmed(11).isEmpty()) {
        refuseCall(ctx, kInterestNameRefused, QStringLiteral("An additional interest needs its name."));
        return;
    }
    const QString beneficiary = ctx.trimmed(24).toUpper();
    if (beneficiary != u"Y" && beneficiary != u"N" && !beneficiary.isEmpty()) {
        refuseCall(ctx, kInterestRefused,
                   QStringLiteral("The beneficiary mark of an additional interest is Y or N, not %1.").arg(beneficiary));
        return;
    }
    const qint64 cert = ctx.integer(3).value_or(0), endorsement = ctx.integer(5).value_or(0);
    if (!counterKey(ctx, "taddintw", "certificate_no", cert) ||
        !counterKey(ctx, "taddintw", "endorsement_no", endorsement))
        return;
    QStringList columns;
    QVariantList values;
    for (const RecordColumn& c : kRecordColumns) {
        columns << QString::fromLatin1(c.column);
        values << (c.at == 24 ? QVariant(beneficiary) : QVariant(ctx.trimmed(c.at)));
    }
    columns << QStringLiteral("country_cd") << QStringLiteral("certificate_no") << QStringLiteral("endorsement_no");
    values << countryCodeOf(ctx, ctx.trimmed(30), group) << cert << endorsement;

    if (action == u"A") {
        const engine::StoreResult type = ctx.store().query(
            QStringLiteral("SELECT 1 FROM treftab WHERE table_name = 'ADDL-INTEREST-CODE' AND ref_group_cd = ? "
                           "AND code = ?"),
            {group, key.type});
        if (type.rows.isEmpty()) {
            refuseCall(ctx, kInterestTypeRefused,
                       QStringLiteral("\"%1\" is not a type of additional interest.").arg(key.type));
            return;
        }
        if (interestExists(ctx, key)) {
            refuseCall(ctx, kInterestExists,
                       QStringLiteral("Location %1 already has additional interest %2.").arg(key.location).arg(key.seq));
            return;
        }
        ctx.store().exec(QStringLiteral("INSERT INTO taddintw (") + columns.join(u',') +
                             QStringLiteral(", wip_no, wip_iter_no, loc_no, addl_int_type_cd, addl_int_seq_no, "
                                            "addl_int_status_cd) VALUES (") +
                             QStringList(columns.size() + 5, QStringLiteral("?")).join(u',') + QStringLiteral(", 'N')"),
                         values + QVariantList{key.wip, key.iteration, key.location, key.type, key.seq});
        ctx.setReturnStatus(0);
        return;
    }
    QStringList sets;
    for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
    const qint64 changed =
        ctx.store().exec(QStringLiteral("UPDATE taddintw SET ") + sets.join(u',') + kKeyWhere, values + key.params());
    if (changed <= 0) {
        refuseCall(ctx, kInterestNotFound,
                   QStringLiteral("Location %1 has no additional interest %2.").arg(key.location).arg(key.seq));
        return;
    }
    ctx.setReturnStatus(0);
}

}  // namespace

void registerAdditionalInterestProcedures(engine::Catalogue& catalogue) {
    const engine::Param cert{"@certificate_no", Arg::Integer}, endorsement{"@endorsement_no", Arg::Integer},
        location{"@loc_no", Arg::Integer};
    // The list takes the first seven; the detail the rest as well.
    catalogue.add("CL_CHN_TADDINTW_PRS", interestsInWork,
                  {"@wip_no", "@wip_iteration_no", "@policy_no", cert, "@renewal_cert_no", endorsement, location,
                   {"@spare_8", Arg::Integer, 0}, {"@spare_9", Arg::Integer, 0}, {"@addl_int_type_cd", Arg::Text, ""},
                   {"@addl_int_seq_no", Arg::Integer, 0}, {"@ref_group_cd", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_ENQ_TADDINT_PRS", interestsIssued,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement, location,
                   {"@addl_int_type_cd", Arg::Text, ""}, {"@addl_int_seq_no", Arg::Text, ""},
                   {"@spare_9", Arg::Text, ""}, {"@ref_group_cd", Arg::Text, ""}},
                  engine::Access::ReadsOnly);

    // The 37 values, named by what they fill; the places this edition sends as 0 by number.
    const std::vector<std::pair<int, engine::Param>> named{
        {1, {"@wip_no"}},           {2, {"@wip_iteration_no"}}, {3, {"@policy_no"}},       {4, cert},
        {5, {"@renewal_cert_no"}},  {6, endorsement},           {7, location},             {10, {"@addl_int_type_cd"}},
        {11, {"@addl_int_seq_no", Arg::Integer}},               {12, {"@addl_int_nm"}},    {13, {"@addr_line_1"}},
        {14, {"@addr_line_2"}},     {15, {"@postal_cd"}},       {16, {"@phone_no"}},       {17, {"@fax_no"}},
        {18, {"@acct_ref_no"}},     {19, {"@userid_cd"}},       {20, {"@action_cd"}},      {21, {"@ref_group_cd"}},
        {22, {"@src_sys_id"}},      {23, {"@policy_iss_off_cd"}}, {24, {"@change_ind"}},   {25, {"@beneficiary_fg"}},
        {26, {"@app_mode_cd"}},     {27, {"@addr_line_3"}},     {28, {"@city_nm"}},        {29, {"@province_nm"}},
        {30, {"@district_nm"}},     {31, {"@country_nm"}},      {34, {"@city_cd"}},        {35, {"@province_cd"}},
        {36, {"@interest_mortgage_txt"}},                       {37, {"@district_cd"}}};
    std::vector<engine::Param> record;
    for (int i = 1; i <= 37; ++i) {
        const auto found = std::find_if(named.begin(), named.end(), [i](const auto& n) { return n.first == i; });
        const QByteArray spare = "@spare_" + QByteArray::number(i);
        if (found != named.end()) record.push_back(found->second);
        else record.push_back({spare.constData(), Arg::Integer});
    }
    catalogue.add("cl_chn_taddintw_priud", interestWrite, engine::Signature(record));
}

}  // namespace koru::procedures
