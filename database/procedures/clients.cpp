// Clients: the client master with its addresses, dated names and e-mails, and the client's
// additional information fields.

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/procedures/client_args.h"
#include "database/procedures/row_version.h"
#include "database/engine/prefix_range.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ColumnType;
using engine::ProcContext;
using engine::Signature;

namespace {

// A call the procedure cannot answer (no client number, one too long).
constexpr qint32 kBadClientArgument = 20110;
// A prospect the call does not name, or one the office does not have.
constexpr qint32 kBadProspect = 20160, kUnknownProspect = 20161;
constexpr int kClientColumns = 113;
constexpr int kClientNoWidth = 10;

// Columns of the client read by position, as the client record takes them: c the client row, a its
// main and b its second address. Positions not listed are NULL.
struct ClientColumn {
    int no;
    const char* column;
};

constexpr ClientColumn kCommonColumns[] = {
    {1, "c.client_no"}, {2, "c.last_name"}, {3, "c.local_name"}, {4, "c.first_name"}, {5, "c.middle_initial"},
    {6, "c.client_type_cd"}, {7, "c.remark_id"}, {8, "c.rut_no"}, {9, "c.contact_id"}, {10, "c.prod2_cd"},
    {11, "c.prod2_comm"}, {12, "c.prod2_comm_type"}, {13, "c.prod1_cd"}, {14, "c.prod1_comm"},
    {15, "c.prod1_comm_type"}, {16, "c.client_extra_cd"}, {17, "c.address2_id"}, {18, "c.home_fax"},
    {19, "c.work_fax"}, {20, "c.home_phone"}, {21, "c.work_phone"}, {22, "c.home_beeper"}, {23, "c.work_beeper"},
    {24, "c.address_id"}, {25, "a.address_line1"}, {26, "a.address_line2"}, {27, "a.address_line3"},
    {28, "a.city"}, {29, "a.district"}, {30, "a.province"}, {31, "a.country"}, {32, "c.prod2_last_name"},
    {33, "c.prod2_first_name"}, {34, "c.prod1_last_name"}, {35, "c.prod1_first_name"}, {69, "c.effective_dt"},
    {77, "c.prod3_last_name"}, {78, "c.prod3_first_name"}, {79, "c.prod3_cd"}, {80, "c.prod3_comm"},
    {81, "c.prod3_comm_type"}, {82, "c.registered_fg"}, {83, "c.client_status_fg"}, {89, "c.customer_since_dt"},
    {90, "c.preferred_language_cd"}, {91, "c.customer_level"}, {92, "c.gpw_actual"}, {93, "c.gpw_budget"},
    {94, "c.satisfaction_score"}, {95, "c.loyalty_index"}, {96, "c.behavior_mode"}, {97, "c.bank_cd"},
    {98, "c.credit_card_no"}, {99, "c.credit_card_exp_dt"}, {100, "c.credit_card_status"},
    {101, "c.credit_card_cd"}, {102, "c.method_of_payment"}, {103, "c.dont_mail_mktg_fg"},
    {104, "c.customer_segment"}, {105, "c.registration_no"}, {106, "c.business_scope"}, {107, "c.website"},
    {108, "c.major_shareholders"}, {109, "c.paid_in_capital"}, {110, "c.hired_dt"}, {111, "c.occupation"},
    {112, "c.ss_no"}, {113, "a.district_cd"},
    // The territory letters of the two addresses, in places neither layout uses.
    {67, "a.region_cd"}, {68, "b.region_cd"},
};

// Client types below "03".
constexpr ClientColumn kIndividualColumns[] = {
    {36, "c.title"}, {37, "c.salary"}, {38, "c.birth_dt"}, {39, "c.indiv_text1"}, {40, "c.sex"},
    {41, "c.marital_status"}, {42, "c.indiv_text2"}, {43, "b.address_line1"}, {44, "b.address_line2"},
    {45, "b.address_line3"}, {46, "b.city"}, {47, "b.district"}, {48, "b.province"}, {49, "c.mobile1"},
    {50, "c.mobile2"}, {51, "a.street_no"}, {54, "c.prod1_type_cd"}, {55, "c.prod2_type_cd"}, {56, "a.postal_cd"},
    {57, "a.city_cd"}, {58, "a.province_cd"}, {59, "b.country"}, {60, "b.postal_cd"}, {61, "b.district_cd"},
    {62, "b.province_cd"}, {63, "b.street_no"}, {65, "c.race_cd"}, {72, "c.tax_exempt_fg"},
    {87, "c.national_id_no"}, {88, "c.company_name"},
};

// Groups and organisations. Column 83 is the status flag in both layouts, so the major client
// group travels in 87, which this layout leaves free.
constexpr ClientColumn kGroupColumns[] = {
    {36, "c.total_sales"}, {37, "c.industry_class_cd"}, {38, "c.sub_sic_cd"}, {39, "c.sic_cd"},
    {40, "c.inception_dt"}, {41, "c.employee_count"}, {42, "c.wages"}, {43, "c.duns_no"}, {44, "b.address_line1"},
    {45, "b.address_line2"}, {46, "b.address_line3"}, {47, "b.city"}, {48, "b.district"}, {49, "b.province"},
    {50, "c.mobile1"}, {51, "c.mobile2"}, {52, "a.street_no"}, {55, "c.prod1_type_cd"}, {56, "c.prod2_type_cd"},
    {57, "a.postal_cd"}, {58, "a.city_cd"}, {59, "a.province_cd"}, {60, "b.country"}, {61, "b.postal_cd"},
    {62, "b.district_cd"}, {63, "b.province_cd"}, {64, "b.street_no"}, {66, "c.tax_exempt_fg"},
    {74, "a.location_cd"}, {84, "c.nature_of_business_cd"}, {85, "c.form_of_business_cd"},
    {86, "c.base_country_cd"}, {87, "c.major_client_group_cd"},
};

template <size_t N>
void placeColumns(QStringList& list, const ClientColumn (&columns)[N]) {
    for (const ClientColumn& c : columns) {
        QString expr = QString::fromLatin1(c.column);
        // Both addresses have the same column names; each result column gets its own.
        if (expr.startsWith(u"b.")) expr += QStringLiteral(" AS addr2_") + expr.mid(2);
        list[c.no - 1] = expr;
    }
}

QString clientSelect(bool individual) {
    QStringList list;
    for (int i = 1; i <= kClientColumns; ++i) list << QStringLiteral("NULL AS unused_%1").arg(i);
    placeColumns(list, kCommonColumns);
    if (individual)
        placeColumns(list, kIndividualColumns);
    else
        placeColumns(list, kGroupColumns);
    list << QStringLiteral("c.row_version AS row_version");  // what the screen's save sends back
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM tclient c LEFT JOIN taddrs a ON a.address_id = c.address_id "
                          "LEFT JOIN taddrs b ON b.address_id = c.address2_id "
                          "WHERE c.ref_group_cd = ? AND c.client_no = ?");
}

// A client number the caller must give: false after the message when there is none or it is
// longer than a client number.
bool checkClientNo(ProcContext& ctx, const QString& clientNo) {
    if (!clientNo.isEmpty() && clientNo.size() <= kClientNoWidth) return true;
    ctx.error(kBadClientArgument,
              clientNo.isEmpty() ? QStringLiteral("A client number is required.")
                                 : QStringLiteral("'%1' is not a client number of at most %2 characters.")
                                       .arg(clientNo)
                                       .arg(kClientNoWidth));
    return false;
}

// (reference group, office, client number, language) -> the client in 113 columns, laid out for an
// individual (type below "03") or a group or organisation, then its row version; no row for an
// unknown client.
void chnSelectClient(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), clientNo = ctx.trimmed(2);
    if (!checkClientNo(ctx, clientNo)) return;
    const auto type = ctx.store().query(
        QStringLiteral("SELECT client_type_cd FROM tclient WHERE ref_group_cd = ? AND client_no = ?"), {group, clientNo});
    const bool individual = type.rows.isEmpty() || type.rows[0].value(0).toString().trimmed().toInt() < 3;
    ctx.selectResult(clientSelect(individual), {group, clientNo});
}

// The current moment as the store keeps date-times.
QString nowText() { return engine::isoText(QDateTime::currentDateTime()); }

// (group, office, client, policy, certificate, date) -> the name the client had at that date (the
// one booked for that policy and certificate, else the dated one), the booked name (blank when
// none) and the date the dated name took effect; no row before the client's first name.
void enqBookName(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), clientNo = ctx.trimmed(2), policyNo = ctx.trimmed(3);
    if (!checkClientNo(ctx, clientNo)) return;
    const QString date = ctx.date(5).isEmpty() ? nowText() : ctx.date(5);
    const qint64 cert = ctx.integer(4).value_or(0);
    const auto booked = ctx.store().query(
        QStringLiteral("SELECT client_nm FROM tclntname WHERE ref_group_cd = ? AND client_no = ? AND policy_no = ? "
                       "AND policy_no <> '' AND cert_no = ? AND effective_dt <= ? ORDER BY effective_dt DESC LIMIT 1"),
        {group, clientNo, policyNo, cert, date});
    const auto dated = ctx.store().query(
        QStringLiteral("SELECT client_nm, effective_dt FROM tclntname WHERE ref_group_cd = ? AND client_no = ? "
                       "AND policy_no = '' AND effective_dt <= ? ORDER BY effective_dt DESC LIMIT 1"),
        {group, clientNo, date});
    if (booked.rows.isEmpty() && dated.rows.isEmpty()) {
        ctx.emitResult({{{QStringLiteral("client_nm")}, {QStringLiteral("booked_nm")},
                         {QStringLiteral("effective_dt"), engine::ColumnType::DateTime}}, {}, {}});
        return;
    }
    const QString bookedName = booked.rows.isEmpty() ? QString() : booked.rows[0].value(0).toString();
    const QVariant changed = dated.rows.isEmpty() ? QVariant() : dated.rows[0].value(1);
    const QString name = !bookedName.isEmpty() ? bookedName : dated.rows[0].value(0).toString();
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("client_nm")}, {QStringLiteral("booked_nm")},
                  {QStringLiteral("effective_dt"), engine::ColumnType::DateTime}};
    rs.rows = {{name, bookedName, engine::wireText(changed, engine::ColumnType::DateTime)}};
    ctx.emitResult(std::move(rs));
}

// (group, office, client) -> name, date: the dated name in force now; a client without dated
// names gives its own name without a date.
void clientCurrentName(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), clientNo = ctx.trimmed(2);
    if (!checkClientNo(ctx, clientNo)) return;
    const QVariantList dated{group, clientNo, nowText()};
    const QString where = QStringLiteral("FROM tclntname WHERE ref_group_cd = ? AND client_no = ? AND policy_no = '' "
                                         "AND effective_dt <= ?");
    if (!ctx.store().query(QStringLiteral("SELECT 1 ") + where, dated).rows.isEmpty()) {
        ctx.selectResult(QStringLiteral("SELECT client_nm, effective_dt ") + where +
                             QStringLiteral(" ORDER BY effective_dt DESC LIMIT 1"),
                         dated);
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT last_name, NULL AS effective_dt FROM tclient WHERE ref_group_cd = ? "
                                    "AND client_no = ?"),
                     {group, clientNo});
}

// (group, office, client) -> name, date of every dated name, the latest first.
void orgNameHistory(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), clientNo = ctx.trimmed(2);
    if (!checkClientNo(ctx, clientNo)) return;
    ctx.selectResult(QStringLiteral("SELECT client_nm, effective_dt FROM tclntname WHERE ref_group_cd = ? "
                                    "AND client_no = ? AND policy_no = '' ORDER BY effective_dt DESC"),
                     {group, clientNo});
}

// (office, client) -> office, client, home e-mail, work e-mail; no row for a client without them.
void emailPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT policy_iss_off_cd, client_no, home_email, work_email FROM tphone "
                                    "WHERE policy_iss_off_cd = ? AND client_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// A text argument that must fit its column; false after the message.
bool fits(ProcContext& ctx, int i, int width, const char* what) {
    if (ctx.trimmed(i).size() <= width) return true;
    ctx.error(kBadClientArgument,
              QStringLiteral("The %1 '%2' is longer than %3 characters.").arg(QString::fromLatin1(what), ctx.trimmed(i)).arg(width));
    return false;
}

// The same for a value stored as sent, blanks and all.
bool untrimmedFits(ProcContext& ctx, int i, int width, const char* what) {
    if (ctx.text(i).size() <= width) return true;
    ctx.error(kBadClientArgument,
              QStringLiteral("The %1 is longer than %2 characters.").arg(QString::fromLatin1(what)).arg(width));
    return false;
}

// --- Client insert and update ---------------------------------------------------------------

// The values of one client call, sorted by where they go.
struct ClientValues {
    QString group;
    QString clientNo;
    qint64 addressId = 0;
    qint64 address2Id = 0;
    bool secondAddressFlag = false;  // the insert's "PH"
    QVariantMap client, main, second;
};

engine::Arg argKind(const clientsave::Arg& a) {
    switch (a.kind) {
        case clientsave::Kind::Text: return Arg::Text;
        case clientsave::Kind::Number: return Arg::Number;
        case clientsave::Kind::Integer: return Arg::Integer;
        case clientsave::Kind::Date: return Arg::Date;
        case clientsave::Kind::Const: return a.constant[0] == '\'' ? Arg::Text : Arg::Number;
    }
    return Arg::Text;
}

QString paramName(const clientsave::Arg& a, int no) {
    if (!a.name) return QStringLiteral("@value%1").arg(no);
    const QString n = QString::fromLatin1(a.name);
    const QString again = a.echo ? QStringLiteral("_again") : QString();
    if (n.startsWith(u"b.")) return QStringLiteral("@addr2_") + n.mid(2) + again;
    return u'@' + (n.size() > 2 && n.at(1) == u'.' ? n.mid(2) : n) + again;
}

Signature clientSignature(const clientsave::Arg (&args)[clientsave::kClientArgCount]) {
    std::vector<Param> params;
    for (int i = 0; i < clientsave::kClientArgCount; ++i) {
        Param p("@value", argKind(args[i]));
        p.name = paramName(args[i], i + 1);
        params.push_back(p);
    }
    return Signature(std::move(params));
}

// Whole numbers bind as integers, so a text column (the preferred language) keeps "2", not "2.0";
// any other number as its exact digits (salaries, capital, commissions), never through a double.
QVariant numberValue(const std::optional<engine::Decimal>& n) {
    if (!n) return {};
    if (const auto whole = n->toInteger()) return QVariant(qint64(*whole));
    return engine::boundDecimal(n);
}

// Reads and checks every value; false after the message for one that does not fit its column.
bool readClientValues(ProcContext& ctx, const clientsave::Arg (&args)[clientsave::kClientArgCount],
                      ClientValues& v) {
    for (int i = 0; i < clientsave::kClientArgCount; ++i) {
        const clientsave::Arg& a = args[i];
        if (a.kind == clientsave::Kind::Const || a.echo || !a.name) continue;
        QVariant value;
        switch (a.kind) {
            case clientsave::Kind::Text:
            case clientsave::Kind::Number: {
                // A number kept in a text column (the preferred language) must fit it as well.
                // What a number's column cannot hold the server's argument check refused before the call.
                if (a.kind == clientsave::Kind::Number) value = numberValue(ctx.decimal(i));
                const QString t = a.kind == clientsave::Kind::Text ? ctx.trimmed(i) : value.toString();
                if (a.width > 0 && t.size() > a.width) {
                    ctx.error(kBadClientArgument, QStringLiteral("The value '%1' of %2 is longer than %3 characters.")
                                                      .arg(t, paramName(a, i + 1))
                                                      .arg(a.width));
                    return false;
                }
                if (a.kind == clientsave::Kind::Text) value = t;
                break;
            }
            case clientsave::Kind::Integer: {
                // Keys (an address, a remark, a contact list) and counts: a negative one names nothing.
                const auto n = ctx.integer(i);
                if (n && *n < 0) {
                    ctx.error(kBadClientArgument,
                              QStringLiteral("%1 cannot be negative (%2).").arg(paramName(a, i + 1)).arg(*n));
                    return false;
                }
                if (n) value = *n;
                break;
            }
            case clientsave::Kind::Date: {
                const QString d = ctx.date(i);
                if (!d.isEmpty()) value = d;
                break;
            }
            case clientsave::Kind::Const: break;
        }
        const QString name = QString::fromLatin1(a.name);
        if (name.startsWith(u"c."))
            v.client.insert(name.mid(2), value);
        else if (name.startsWith(u"a."))
            v.main.insert(name.mid(2), value);
        else if (name.startsWith(u"b."))
            v.second.insert(name.mid(2), value);
        else if (name == u"ref_group_cd")
            v.group = value.toString();
        else if (name == u"client_no")
            v.clientNo = value.toString();
        else if (name == u"address_id")
            v.addressId = value.toLongLong();
        else if (name == u"address2_id")
            v.address2Id = value.toLongLong();
        else if (name == u"addr2_fg")
            v.secondAddressFlag = !value.toString().isEmpty();
    }
    if (!v.group.isEmpty()) return true;
    ctx.error(kBadClientArgument, QStringLiteral("A reference group is required."));
    return false;
}

bool hasValue(const QVariantMap& row) {
    for (const QVariant& value : row)
        if (!value.toString().isEmpty()) return true;
    return false;
}

void insertRow(ProcContext& ctx, const QString& table, const QVariantMap& row) {
    QStringList marks;
    for (qsizetype i = 0; i < row.size(); ++i) marks << QStringLiteral("?");
    // Column names come from the program's own argument table, never from the call.
    ctx.store().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(table, row.keys().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     row.values());
}

void updateRow(ProcContext& ctx, const QString& table, const QVariantMap& row, const QString& where,
               const QVariantList& key) {
    QStringList sets;
    for (const QString& column : row.keys()) sets << column + QStringLiteral(" = ?");
    ctx.store().exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where),
                     QVariantList(row.values()) + key);
}

void addressRow(QVariantMap& row, qint64 id, const QString& office, const QString& clientNo, const char* type) {
    row.insert(QStringLiteral("address_id"), id);
    row.insert(QStringLiteral("policy_iss_off_cd"), office);
    row.insert(QStringLiteral("client_no"), clientNo);
    row.insert(QStringLiteral("address_type_cd"), QString::fromLatin1(type));
}

bool clientExists(ProcContext& ctx, const QString& group, const QString& clientNo) {
    return !ctx.store()
                .query(QStringLiteral("SELECT 1 FROM tclient WHERE ref_group_cd = ? AND client_no = ?"), {group, clientNo})
                .rows.isEmpty();
}

void emitClientKeys(ProcContext& ctx, const QString& group, const QString& clientNo, qint64 addressId,
                    qint64 address2Id) {
    const qint64 version =
        rowVersion(ctx, QStringLiteral("tclient"), QStringLiteral("ref_group_cd = ? AND client_no = ?"), {group, clientNo})
            .value_or(0);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("client_no"), ColumnType::Char},
                  {QStringLiteral("address_id"), ColumnType::Int},
                  {QStringLiteral("address2_id"), ColumnType::Int},
                  {QStringLiteral("row_version"), ColumnType::Int}};
    rs.rows.append({clientNo, QString::number(addressId), QString::number(address2Id), QString::number(version)});
    ctx.emitResult(rs);
}

// Rewrites the client's name keys from its row, so that the search finds it under its names now.
void writeNameKeys(ProcContext& ctx, const QString& group, const QString& clientNo) {
    ctx.store().exec(QStringLiteral("DELETE FROM tclntkey WHERE ref_group_cd = ? AND client_no = ?"), {group, clientNo});
    const auto row = ctx.store().query(
        QStringLiteral("SELECT policy_iss_off_cd, last_name, local_name FROM tclient WHERE ref_group_cd = ? "
                       "AND client_no = ?"),
        {group, clientNo});
    if (row.rows.isEmpty()) return;
    const QString office = row.rows[0].value(0).toString().trimmed();
    const char* const kinds[] = {"E", "L"};
    for (int i = 0; i < 2; ++i) {
        const QString key = engine::nameKey(row.rows[0].value(i + 1).toString());
        if (key.isEmpty()) continue;
        ctx.store().exec(QStringLiteral("INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, "
                                        "ref_group_cd, client_no) VALUES (?, ?, ?, ?, ?)"),
                         {office, QString::fromLatin1(kinds[i]), key, group, clientNo});
    }
}

// The code of the main address's city: the one sent, else the city of that name in the address's
// province (the update sends no city code, so a changed city would keep the old one); empty when
// the geography has no such city, as for an address abroad.
void completeCityCode(ProcContext& ctx, QVariantMap& address) {
    const QString key = QStringLiteral("city_cd");
    if (!address.value(key).toString().trimmed().isEmpty()) return;
    const auto r = ctx.store().query(QStringLiteral("SELECT DISTINCT city_cd FROM tcity WHERE state_cd = ? "
                                                    "AND UPPER(city_name) = UPPER(?)"),
                                     {address.value(QStringLiteral("province_cd")).toString().trimmed(),
                                      address.value(QStringLiteral("city")).toString().trimmed()});
    address.insert(key, r.rows.size() == 1 ? r.rows[0].value(0).toString().trimmed() : QString());
}

// The client screen saves no client without its English last name, a local name or not, and
// neither does its procedure, whoever calls it.
bool named(ProcContext& ctx, const ClientValues& v) {
    if (!v.client.value(QStringLiteral("last_name")).toString().isEmpty()) return true;
    ctx.error(kBadClientArgument, QStringLiteral("A client needs a name. @last_name is blank."));
    return false;
}

// Nor one without its type (individual, group, organisation), which decides how it is read back.
bool typed(ProcContext& ctx, const ClientValues& v) {
    if (!v.client.value(QStringLiteral("client_type_cd")).toString().isEmpty()) return true;
    ctx.error(kBadClientArgument, QStringLiteral("A client needs its type: @client_type_cd is blank."));
    return false;
}

// A client number the caller chooses: one that reads as a number is above 0, as the counter's are.
bool newClientNo(ProcContext& ctx, const QString& clientNo) {
    bool numeric = false;
    const qint64 n = clientNo.toLongLong(&numeric);
    if (!clientNo.startsWith(u'-') && (!numeric || n > 0)) return true;
    ctx.error(kBadClientArgument, QStringLiteral("@client_no '%1' is not a client number.").arg(clientNo));
    return false;
}

// The producers' commissions on the client: a percent (kind "P") from 0 to 100, an amount from 0.
bool commissionsInRange(ProcContext& ctx, const clientsave::Arg (&args)[clientsave::kClientArgCount],
                        const ClientValues& v) {
    for (int i = 0; i < clientsave::kClientArgCount; ++i) {
        const QString name = args[i].name ? QString::fromLatin1(args[i].name) : QString();
        if (args[i].echo || !name.startsWith(u"c.prod") || !name.endsWith(u"_comm")) continue;
        const bool percent = v.client.value(name.mid(2) + QStringLiteral("_type")).toString().toUpper() == u"P";
        Currency value;
        if (!decimalArg(ctx, i, QStringLiteral("commission of %1").arg(name.mid(2, 5)), Currency(),
                        percent ? kHundredPercent : kLargestAmount, &value, kBadClientArgument))
            return false;
    }
    return true;
}

// The 155 values of kInsertArgs -> client number, main address key, second address key (0 when
// the client has no second address). A blank client number takes the next free one.
void chnInsertClient(ProcContext& ctx) {
    ClientValues v;
    if (!readClientValues(ctx, clientsave::kInsertArgs, v) || !named(ctx, v) ||
        !commissionsInRange(ctx, clientsave::kInsertArgs, v))
        return;
    if (!v.clientNo.isEmpty() && !newClientNo(ctx, v.clientNo)) return;
    if (!v.clientNo.isEmpty() && clientExists(ctx, v.group, v.clientNo)) {
        ctx.error(kBadClientArgument, QStringLiteral("Client %1 exists already.").arg(v.clientNo));
        return;
    }
    if (!typed(ctx, v)) return;
    if (v.clientNo.isEmpty()) {
        do {
            v.clientNo = QString::number(takeNextNumber(ctx, QStringLiteral("tclient"), QString()));
        } while (clientExists(ctx, v.group, v.clientNo));
    }
    const QString office = v.client.value(QStringLiteral("policy_iss_off_cd")).toString();
    completeCityCode(ctx, v.main);
    const qint64 addressId = takeNextId(ctx, QStringLiteral("taddrs"), QStringLiteral("address_id"));
    addressRow(v.main, addressId, office, v.clientNo, "1");
    insertRow(ctx, QStringLiteral("taddrs"), v.main);
    qint64 address2Id = 0;
    if (v.secondAddressFlag && hasValue(v.second)) {
        address2Id = takeNextId(ctx, QStringLiteral("taddrs"), QStringLiteral("address_id"));
        addressRow(v.second, address2Id, office, v.clientNo, "2");
        insertRow(ctx, QStringLiteral("taddrs"), v.second);
    }
    v.client.insert(QStringLiteral("ref_group_cd"), v.group);
    v.client.insert(QStringLiteral("client_no"), v.clientNo);
    v.client.insert(QStringLiteral("address_id"), addressId);
    v.client.insert(QStringLiteral("address2_id"), address2Id);
    // The insert carries neither: a new client is active from the day it is made.
    v.client.insert(QStringLiteral("client_status_fg"), QStringLiteral("A"));
    v.client.insert(QStringLiteral("effective_dt"), engine::isoText(QDateTime(QDate::currentDate(), QTime(0, 0))));
    insertRow(ctx, QStringLiteral("tclient"), v.client);
    writeNameKeys(ctx, v.group, v.clientNo);
    emitClientKeys(ctx, v.group, v.clientNo, addressId, address2Id);
}

// Writes an address row of the client: the one under its key, or a new one when the key is 0 or
// names none. Gives the row's key; 0 for a second address that is blank and has no row.
qint64 saveAddress(ProcContext& ctx, QVariantMap row, qint64 id, const QString& office, const QString& clientNo,
                   const char* type) {
    const bool known = id > 0 && !ctx.store()
                                      .query(QStringLiteral("SELECT 1 FROM taddrs WHERE address_id = ? AND client_no = ?"),
                                             {id, clientNo})
                                      .rows.isEmpty();
    if (known) {
        updateRow(ctx, QStringLiteral("taddrs"), row, QStringLiteral("address_id = ?"), {id});
        return id;
    }
    if (type[0] == '2' && !hasValue(row)) return 0;
    const qint64 newId = takeNextId(ctx, QStringLiteral("taddrs"), QStringLiteral("address_id"));
    addressRow(row, newId, office, clientNo, type);
    insertRow(ctx, QStringLiteral("taddrs"), row);
    return newId;
}

// The 155 values of kUpdateArgs, then the row version the screen loaded (NULL: not checked) ->
// client number, main address key, second address key, the row's new version.
void chnUpdateClient(ProcContext& ctx) {
    ClientValues v;
    if (!readClientValues(ctx, clientsave::kUpdateArgs, v) || !named(ctx, v) ||
        !commissionsInRange(ctx, clientsave::kUpdateArgs, v))
        return;
    if (!checkClientNo(ctx, v.clientNo)) return;
    if (!clientExists(ctx, v.group, v.clientNo)) {
        ctx.error(kBadClientArgument, QStringLiteral("There is no client %1 to update.").arg(v.clientNo));
        return;
    }
    if (!typed(ctx, v)) return;
    if (!claimRowVersion(ctx, QStringLiteral("tclient"), QStringLiteral("ref_group_cd = ? AND client_no = ?"),
                         {v.group, v.clientNo}, ctx.integer(clientsave::kClientArgCount),
                         QStringLiteral("Client %1").arg(v.clientNo)))
        return;
    const QString office = v.client.value(QStringLiteral("policy_iss_off_cd")).toString();
    v.client.remove(QStringLiteral("policy_iss_off_cd"));  // the office that made the client stays
    completeCityCode(ctx, v.main);
    const qint64 addressId = saveAddress(ctx, v.main, v.addressId, office, v.clientNo, "1");
    const qint64 address2Id = saveAddress(ctx, v.second, v.address2Id, office, v.clientNo, "2");
    v.client.insert(QStringLiteral("address_id"), addressId);
    v.client.insert(QStringLiteral("address2_id"), address2Id);
    updateRow(ctx, QStringLiteral("tclient"), v.client, QStringLiteral("ref_group_cd = ? AND client_no = ?"),
              {v.group, v.clientNo});
    writeNameKeys(ctx, v.group, v.clientNo);
    emitClientKeys(ctx, v.group, v.clientNo, addressId, address2Id);
}


// (group, client, home e-mail, work e-mail, office, user, source system): the client's e-mails.
void emailPru(ProcContext& ctx) {
    const QString clientNo = ctx.trimmed(1), office = ctx.trimmed(4);
    if (!checkClientNo(ctx, clientNo) || !fits(ctx, 2, 45, "home e-mail") || !fits(ctx, 3, 45, "work e-mail") ||
        !parentRow(ctx, "tphone", "tclient", {{"ref_group_cd", ctx.trimmed(0)}, {"client_no", clientNo}}))
        return;
    replaceRow(ctx, QStringLiteral("tphone"), {"policy_iss_off_cd", "client_no"},
               {"policy_iss_off_cd", "client_no", "ref_group_cd", "home_email", "work_email", "userid_cd", "src_sys_id"},
               {office, clientNo, ctx.trimmed(0), ctx.trimmed(2), ctx.trimmed(3), ctx.trimmed(5), ctx.trimmed(6)});
    ctx.setReturnStatus(0);
}

// (parent client, client, office, user): the client under its parent; a link made twice stays one.
void linkPri(ProcContext& ctx) {
    const QString parent = ctx.trimmed(0), clientNo = ctx.trimmed(1), office = ctx.trimmed(2);
    if (!checkClientNo(ctx, parent) || !checkClientNo(ctx, clientNo)) return;
    if (parent == clientNo) {
        ctx.error(kBadClientArgument, QStringLiteral("Client %1 cannot be linked to itself.").arg(clientNo));
        return;
    }
    // Clients serve every office: the link names them by number alone.
    if (!parentRow(ctx, "tlink", "tclient", {{"client_no", parent}}) ||
        !parentRow(ctx, "tlink", "tclient", {{"client_no", clientNo}}))
        return;
    replaceRow(ctx, QStringLiteral("tlink"), {"policy_iss_off_cd", "parent_client_no", "client_no"},
               {"policy_iss_off_cd", "parent_client_no", "client_no", "userid_cd"},
               {office, parent, clientNo, ctx.trimmed(3)});
    ctx.setReturnStatus(0);
}

// --- Contact lists ---------------------------------------------------------------------------

constexpr int kContactKeyArgs = 3;  // kind, office, group

QVariantList contactKey(const ProcContext& ctx) { return {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)}; }

// A list key the server handed out; false after the message for any other.
bool knownContactList(ProcContext& ctx, qint64 id) {
    const auto counter = ctx.store().query(
        QStringLiteral("SELECT last_no FROM tnextnum WHERE number_kind = 'tcontact' AND pol_iss_off_cd = ''"));
    const qint64 last = counter.rows.isEmpty() ? 0 : counter.rows[0].value(0).toLongLong();
    if (id > 0 && id <= last) return true;
    ctx.error(kBadClientArgument, QStringLiteral("There is no contact list %1.").arg(id));
    return false;
}

// Stores one contact row from the 13 row values starting at argument first, as one upsert: the
// list's save deletes its rows first, yet two sessions saving one list at once must both succeed.
bool writeContact(ProcContext& ctx, qint64 id, qint64 rowNo, int first) {
    const struct {
        int at;
        int width;
        const char* name;
    } texts[] = {{0, 45, "last name"},  {1, 2, "middle initial"},       {2, 45, "first name"},
                 {3, 45, "comments"},   {4, 2, "source system"},        {5, 30, "user id"},
                 {9, 1, "title code"},  {11, 255, "business department"}, {12, 255, "decision type"}};
    for (const auto& t : texts)
        if (!fits(ctx, first + t.at, t.width, t.name)) return false;
    if (ctx.trimmed(first).isEmpty()) {
        ctx.error(kBadClientArgument, QStringLiteral("A contact needs a last name."));
        return false;
    }
    // The three numbers are sent as 0 and kept nowhere; a value no int holds is a caller's mistake.
    for (int k = 6; k <= 8; ++k) {
        const auto n = ctx.decimal(first + k);
        const auto whole = n ? n->toInteger() : std::optional<qint64>(0);
        if (whole && *whole >= std::numeric_limits<qint32>::min() && *whole <= std::numeric_limits<qint32>::max())
            continue;
        ctx.error(kBadClientArgument, QStringLiteral("@number%1 of a contact is not a whole number an int holds.")
                                          .arg(k - 5));
        return false;
    }
    const auto gender = ctx.integer(first + 10);
    if (gender && *gender != 0 && *gender != 1) {
        ctx.error(kBadClientArgument, QStringLiteral("@gender_cd of a contact is 0 or 1, not %1.").arg(*gender));
        return false;
    }
    QVariantList key = contactKey(ctx);
    key << id << rowNo;
    // A producer's columns of the key's row go back to none, as a new row would have them.
    replaceRow(ctx, QStringLiteral("tcontact"),
               {"owner_kind_cd", "policy_iss_off_cd", "ref_group_cd", "contact_id", "row_no"},
               {"owner_kind_cd", "policy_iss_off_cd", "ref_group_cd", "contact_id", "row_no", "last_name",
                "middle_initial", "first_name", "comments", "src_sys_id", "userid_cd", "title_cd", "gender_cd",
                "business_dept", "decision_type"},
               key + QVariantList{ctx.trimmed(first), ctx.trimmed(first + 1), ctx.trimmed(first + 2),
                                  ctx.trimmed(first + 3), ctx.trimmed(first + 4), ctx.trimmed(first + 5),
                                  ctx.trimmed(first + 9), gender ? QVariant(*gender) : QVariant(),
                                  ctx.trimmed(first + 11), ctx.trimmed(first + 12)},
               {"owner_cd", "second_key", "phone_key", "position_cd"});
    return true;
}

// (kind, office, group, list key) -> row, last name, MI, first name, title, comments, title code,
// source system, gender (0 male, 1 female), department, decision type; in list order.
void selectContacts(ProcContext& ctx) {
    QVariantList p = contactKey(ctx);
    p << ctx.integer(3).value_or(0);
    ctx.selectResult(QStringLiteral("SELECT k.row_no, k.last_name, k.middle_initial, k.first_name, "
                                    "COALESCE(t.description, k.title_cd) AS title, k.comments, k.title_cd, "
                                    "k.src_sys_id, k.gender_cd, k.business_dept, k.decision_type FROM tcontact k "
                                    "LEFT JOIN treftab t ON t.table_name = 'CONTACT-TITLE' AND t.code = k.title_cd "
                                    "AND t.ref_group_cd = k.ref_group_cd AND t.language_id = 1 "
                                    "WHERE k.owner_kind_cd = ? AND k.policy_iss_off_cd = ? AND k.ref_group_cd = ? "
                                    "AND k.contact_id = ? ORDER BY k.row_no"),
                     p);
}

// (kind, office, group, list key): removes every row of the list.
void deleteContacts(ProcContext& ctx) {
    const qint64 id = ctx.integer(3).value_or(0);
    if (!knownContactList(ctx, id)) return;
    QVariantList p = contactKey(ctx);
    p << id;
    ctx.store().exec(QStringLiteral("DELETE FROM tcontact WHERE owner_kind_cd = ? AND policy_iss_off_cd = ? "
                                    "AND ref_group_cd = ? AND contact_id = ?"),
                     p);
    ctx.setReturnStatus(0);
}

// (kind, office, group, 13 row values) -> the key of a new list holding that row as its first.
void insertContact(ProcContext& ctx) {
    const qint64 id = takeNextId(ctx, QStringLiteral("tcontact"), QStringLiteral("contact_id"));
    if (!writeContact(ctx, id, 1, kContactKeyArgs)) return;
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("contact_id"), ColumnType::Int}};
    rs.rows.append({QString::number(id)});
    ctx.emitResult(rs);
}

// (kind, office, group, list key, row number, 13 row values): stores the row under that number.
void updateContact(ProcContext& ctx) {
    const qint64 id = ctx.integer(3).value_or(0), rowNo = ctx.integer(4).value_or(0);
    if (!knownContactList(ctx, id)) return;
    if (rowNo < 1) {
        ctx.error(kBadClientArgument, QStringLiteral("Contact rows are numbered from 1, not %1.").arg(rowNo));
        return;
    }
    if (writeContact(ctx, id, rowNo, kContactKeyArgs + 2)) ctx.setReturnStatus(0);
}

// (reference group, office, client number) -> the client: 2 last name, 4 first name, 8 tax id.
void selectClient(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT client_no, last_name, NULL, first_name, NULL, NULL, NULL, rut_no FROM tclient "
                                    "WHERE ref_group_cd = ? AND client_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(2)});
}

// (reference group, office, tax id) -> the client numbers with that tax id. Ids compare
// without their blanks, so an aligned and a typed id find the same client.
void clientByRut(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT client_no FROM tclient WHERE ref_group_cd = ? AND rut_no IS NOT NULL "
                                    "AND REPLACE(rut_no, ' ', '') = REPLACE(?, ' ', '') AND ? <> '' "
                                    "ORDER BY client_no"),
                     {ctx.trimmed(0), ctx.trimmed(2), ctx.trimmed(2)});
}

// (office, client, 1, key, "1") -> the field's value in column 6.
void clientInfoPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT policy_iss_off_cd, client_no, 1, field_key, '1', field_value FROM tclntinf "
                                    "WHERE policy_iss_off_cd = ? AND client_no = ? AND field_key = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3)});
}

// --- Client search -----------------------------------------------------------------------------

constexpr int kPatternWidth = 91;  // a name box holds 90, the search adds "%"

// A name pattern as the search screen sends it: "%" any run, "_" any one character, compared
// without regard to case. The literal text before the first wildcard is what an index range
// can answer; the whole pattern is then checked on each row the range gives.
class NamePattern {
public:
    explicit NamePattern(const QString& pattern) {
        const QString key = pattern.trimmed().toUpper();
        qsizetype wild = key.indexOf(QRegularExpression(QStringLiteral("[%_]")));
        prefix_ = wild < 0 ? key : key.left(wild);
        QString re;
        for (const QChar c : key) {
            if (c == u'%') re += QStringLiteral(".*");
            else if (c == u'_') re += u'.';
            else re += QRegularExpression::escape(QString(c));
        }
        empty_ = key.isEmpty();
        re_ = QRegularExpression(QStringLiteral("\\A(?:") + re + QStringLiteral(")\\z"),
                                 QRegularExpression::DotMatchesEverythingOption);
    }
    const QString& prefix() const { return prefix_; }
    bool empty() const { return empty_; }
    bool matches(const QVariant& value) const { return re_.match(engine::nameKey(value.toString())).hasMatch(); }

private:
    QString prefix_;
    QRegularExpression re_;
    bool empty_ = true;
};

// False after the message when a text argument is longer than its use allows.
bool withinWidth(ProcContext& ctx, int i, int width, const char* what) {
    if (ctx.text(i).trimmed().size() <= width) return true;
    ctx.error(kBadClientArgument, QStringLiteral("The %1 is longer than %2 characters.").arg(QLatin1String(what)).arg(width));
    return false;
}

bool checkOffice(ProcContext& ctx) {
    if (ctx.trimmed(0).isEmpty()) {
        ctx.error(kBadClientArgument, QStringLiteral("An issuing office is required."));
        return false;
    }
    return withinWidth(ctx, 0, 10, "issuing office");
}

// The client kind letter of a client type: "01" N, "02" I, "03" G, anything else O.
QString kindLetter(const QVariant& type) {
    switch (type.toString().trimmed().toInt()) {
    case 1: return QStringLiteral("N");
    case 2: return QStringLiteral("I");
    case 3: return QStringLiteral("G");
    default: return QStringLiteral("O");
    }
}

QString wireValue(const QVariant& v) { return engine::wireText(v, ColumnType::Char); }

engine::ResultSet textResult(std::initializer_list<const char*> names) {
    engine::ResultSet rs;
    for (const char* n : names) rs.columns.append({QString::fromLatin1(n), ColumnType::Char});
    return rs;
}

// The rows of a name search: through the key range of the English (else the local) prefix, or
// the whole office when neither has one. select lists the columns of c (tclient) or p
// (tprospect); keyed tells the key table of the range.
QVector<QVariantList> nameRange(ProcContext& ctx, const QString& select, const QString& table, const QString& alias,
                                const QString& office, const NamePattern& english, const NamePattern& local,
                                const QString& filters, const QVariantList& filterParams) {
    const bool clients = table == u"tclient";
    QString kind = QStringLiteral("E"), prefix = english.prefix();
    if (prefix.isEmpty()) {
        kind = QStringLiteral("L");
        prefix = local.prefix();
    }
    QString sql = select;
    QVariantList params;
    if (prefix.isEmpty()) {
        sql += QStringLiteral(" FROM %1 %2 WHERE %2.policy_iss_off_cd = ?").arg(table, alias);
        params << office;
    } else {
        const engine::PrefixRange range = engine::prefixRange(prefix);
        if (clients) {
            sql += QStringLiteral(" FROM tclntkey k JOIN tclient c ON c.ref_group_cd = k.ref_group_cd AND "
                                  "c.client_no = k.client_no WHERE k.policy_iss_off_cd = ? AND k.name_kind_cd = ? "
                                  "AND k.name_key >= ?");
            params << office << kind << range.low;
            if (range.high) {
                sql += QStringLiteral(" AND k.name_key < ?");
                params << *range.high;
            }
        } else {
            const QString column = kind == u"E" ? QStringLiteral("p.last_name_key") : QStringLiteral("p.local_name_key");
            sql += QStringLiteral(" FROM tprospect p WHERE p.policy_iss_off_cd = ? AND %1 >= ?").arg(column);
            params << office << range.low;
            if (range.high) {
                sql += QStringLiteral(" AND %1 < ?").arg(column);
                params << *range.high;
            }
        }
    }
    sql += filters;
    params += filterParams;
    return ctx.store().query(sql, params).rows;
}

// (office, English pattern, local pattern, group pattern, high-character flag, type or blank,
// title description, client number) -> major client group, client number, English name, local
// name, contact person, phone key, title, kind letter; in English-name order.
void chnClientNameSearch(ProcContext& ctx) {
    if (!checkOffice(ctx) || !withinWidth(ctx, 1, kPatternWidth, "English name pattern") ||
        !withinWidth(ctx, 2, kPatternWidth, "local name pattern") ||
        !withinWidth(ctx, 3, kPatternWidth, "major client group pattern") || !withinWidth(ctx, 5, 3, "client type") ||
        !withinWidth(ctx, 6, 60, "title"))
        return;
    const QString clientNo = ctx.trimmed(7);
    if (!clientNo.isEmpty() && !checkClientNo(ctx, clientNo)) return;
    const QString office = ctx.trimmed(0), type = ctx.trimmed(5), title = engine::nameKey(ctx.text(6));
    const NamePattern english(ctx.text(1)), local(ctx.text(2)), group(ctx.text(3));
    QString filters;
    QVariantList params;
    if (!type.isEmpty()) {
        filters += QStringLiteral(" AND c.client_type_cd = ?");
        params << type;
    }
    if (!clientNo.isEmpty()) {
        filters += QStringLiteral(" AND c.client_no = ?");
        params << clientNo;
    }
    const auto rows = nameRange(
        ctx,
        QStringLiteral("SELECT c.major_client_group_cd, c.client_no, c.last_name, c.local_name, "
                       "(SELECT t.last_name FROM tcontact t WHERE t.owner_kind_cd = 'C' AND "
                       "t.policy_iss_off_cd = c.policy_iss_off_cd AND t.ref_group_cd = c.ref_group_cd AND "
                       "t.contact_id = c.contact_id ORDER BY t.row_no LIMIT 1) AS contact_person, c.title, "
                       "c.client_type_cd"),
        QStringLiteral("tclient"), QStringLiteral("c"), office, english, local, filters, params);
    struct Found {
        QString order;
        QStringList row;
    };
    QVector<Found> found;
    for (const QVariantList& r : rows) {
        if (!english.matches(r[2]) || !local.matches(r[3]) || (!group.empty() && !group.matches(r[0]))) continue;
        if (!title.isEmpty() && engine::nameKey(r[5].toString()) != title) continue;
        found.append({engine::nameKey(r[2].toString()) + u'\x01' + r[1].toString(),
                      {wireValue(r[0]), wireValue(r[1]), wireValue(r[2]), wireValue(r[3]), wireValue(r[4]),
                       wireValue(r[1]), wireValue(r[5]), kindLetter(r[6])}});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.order < b.order; });
    engine::ResultSet rs = textResult({"major_client_group_cd", "client_no", "last_name", "local_name",
                                       "contact_person", "phone_key", "title", "client_kind"});
    rs.rows.reserve(found.size());
    for (Found& f : found) rs.rows.append(std::move(f.row));
    ctx.emitResult(std::move(rs));
}

const char* const kProspectColumns =
    "SELECT p.client_no, p.master_prospect_no, p.prospect_no, p.last_name, p.local_name, p.telephone, "
    "p.major_client_group_cd";

engine::ResultSet prospectResult(QVector<QVariantList> rows) {
    std::sort(rows.begin(), rows.end(), [](const QVariantList& a, const QVariantList& b) {
        const QString ka = engine::nameKey(a[3].toString()), kb = engine::nameKey(b[3].toString());
        return ka != kb ? ka < kb : a[2].toString() < b[2].toString();
    });
    engine::ResultSet rs =
        textResult({"client_no", "master_prospect_no", "prospect_no", "last_name", "local_name", "telephone"});
    for (const QVariantList& r : rows)
        rs.rows.append({wireValue(r[0]), wireValue(r[1]), wireValue(r[2]), wireValue(r[3]), wireValue(r[4]),
                        wireValue(r[5])});
    return rs;
}

// (office, English pattern, local pattern, group pattern) -> client number (empty while not a
// client), master prospect number, prospect number, English name, local name, telephone.
void chnProspectSearch(ProcContext& ctx) {
    if (!checkOffice(ctx) || !withinWidth(ctx, 1, kPatternWidth, "English name pattern") ||
        !withinWidth(ctx, 2, kPatternWidth, "local name pattern") ||
        !withinWidth(ctx, 3, kPatternWidth, "major client group pattern"))
        return;
    const NamePattern english(ctx.text(1)), local(ctx.text(2)), group(ctx.text(3));
    auto rows = nameRange(ctx, QString::fromLatin1(kProspectColumns), QStringLiteral("tprospect"),
                          QStringLiteral("p"), ctx.trimmed(0), english, local, QString(), {});
    rows.removeIf([&](const QVariantList& r) {
        return !english.matches(r[3]) || !local.matches(r[4]) || (!group.empty() && !group.matches(r[6]));
    });
    ctx.emitResult(prospectResult(std::move(rows)));
}

// (office, number) -> the prospects whose prospect or client number it is, as the prospect
// search gives them; a group, when given, must be theirs.
void chnProspectIdSearch(ProcContext& ctx) {
    if (!checkOffice(ctx) || !withinWidth(ctx, 1, 10, "number") || !withinWidth(ctx, 2, 10, "major client group"))
        return;
    const QString number = ctx.trimmed(1), group = ctx.trimmed(2);
    QString sql = QString::fromLatin1(kProspectColumns) +
                  QStringLiteral(" FROM tprospect p WHERE p.policy_iss_off_cd = ? AND (p.prospect_no = ? OR "
                                 "p.client_no = ?)");
    QVariantList params{ctx.trimmed(0), number, number};
    if (!group.isEmpty()) {
        sql += QStringLiteral(" AND p.major_client_group_cd = ?");
        params << group;
    }
    ctx.emitResult(prospectResult(ctx.store().query(sql, params).rows));
}

// (office, prospect number, reference group) -> the prospect as Copy Prospect To Client takes it:
// client number (empty while not a client), English name, local name, address lines 1 to 3,
// postal code, location, major client group, industry class, nature of business, employees,
// base country, work phone, home phone, work fax, mobile. Prospects are kept per office.
void chnSelectProspect(ProcContext& ctx) {
    if (!checkOffice(ctx) || !withinWidth(ctx, 1, 10, "prospect number") ||
        !withinWidth(ctx, 2, 10, "reference group"))
        return;
    const QString office = ctx.trimmed(0), prospectNo = ctx.trimmed(1);
    if (prospectNo.isEmpty()) {
        ctx.error(kBadProspect, QStringLiteral("A prospect number is required."));
        return;
    }
    // The stored telephone is the work phone.
    static const char* const columns[] = {
        "client_no",         "last_name",    "local_name",     "address_line1",         "address_line2",
        "address_line3",     "postal_cd",    "location_cd",    "major_client_group_cd", "industry_class_cd",
        "nature_of_business_cd", "employee_count", "base_country_cd", "telephone", "home_phone",
        "work_fax",          "mobile_phone"};
    QStringList select;
    engine::ResultSet rs;
    for (const char* c : columns) {
        select << QString::fromLatin1(c);
        rs.columns.append({QString::fromLatin1(c), ColumnType::Char});
    }
    rs.columns[13].name = QStringLiteral("work_phone");
    const auto rows = ctx.store()
                          .query(QStringLiteral("SELECT %1 FROM tprospect WHERE policy_iss_off_cd = ? AND "
                                                "prospect_no = ?")
                                     .arg(select.join(QStringLiteral(", "))),
                                 {office, prospectNo})
                          .rows;
    if (rows.isEmpty()) {
        ctx.error(kUnknownProspect, QStringLiteral("There is no prospect %1 in office %2.").arg(prospectNo, office));
        return;
    }
    for (const QVariantList& r : rows) {
        QStringList row;
        // A column the prospect never had (an upgraded database) reads as empty, not as NULL.
        for (const QVariant& v : r) row << (v.isNull() ? QString() : wireValue(v));
        rs.rows.append(row);
    }
    ctx.emitResult(std::move(rs));
}

// (office, key) -> the telephone of the client of that phone key: work, else home, else mobile.
void chnSelectPhone(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT COALESCE(NULLIF(work_phone, ''), NULLIF(home_phone, ''), mobile1) "
                                    "AS telephone FROM tclient WHERE policy_iss_off_cd = ? AND client_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// The columns of the search by number and of the sub-clients: number, name, major client group,
// tax id, type, telephone, city, local name, kind 1-4 (N, I, G, O), the number of clients linked
// beneath it in the office of the links (?1). Filtered and ordered by what follows.
const char* const kLinkTreeSelect =
    "SELECT c.client_no, c.last_name, c.major_client_group_cd, c.rut_no, c.client_type_cd, "
    "COALESCE(NULLIF(c.work_phone, ''), c.home_phone), a.city, c.local_name, "
    "(SELECT COUNT(*) FROM tlink s WHERE s.policy_iss_off_cd = ? AND s.parent_client_no = c.client_no) "
    "FROM tclient c LEFT JOIN taddrs a ON a.address_id = c.address_id ";

void emitLinkTreeRows(ProcContext& ctx, const QList<QVariantList>& rows) {
    engine::ResultSet rs = textResult({"client_no", "last_name", "major_client_group_cd", "rut_no", "client_type_cd",
                                       "telephone", "city", "local_name", "client_kind", "sub_link_count"});
    for (const QVariantList& r : rows) {
        const int kind = QStringLiteral("NIGO").indexOf(kindLetter(r[4])) + 1;
        rs.rows.append({wireValue(r[0]), wireValue(r[1]), wireValue(r[2]), wireValue(r[3]), wireValue(r[4]),
                        wireValue(r[5]), wireValue(r[6]), wireValue(r[7]), QString::number(kind),
                        QString::number(r[8].toLongLong())});
    }
    ctx.emitResult(std::move(rs));
}

// (office, client number) -> the client in the link tree's columns.
void clientIdSearch(ProcContext& ctx) {
    if (!checkOffice(ctx)) return;
    const QString clientNo = ctx.trimmed(1);
    if (!checkClientNo(ctx, clientNo)) return;
    emitLinkTreeRows(ctx, ctx.store()
                              .query(QLatin1String(kLinkTreeSelect) +
                                         QStringLiteral("WHERE c.policy_iss_off_cd = ? AND c.client_no = ?"),
                                     {ctx.trimmed(0), ctx.trimmed(0), clientNo})
                              .rows);
}

// (reference group, client number, office) -> the clients linked beneath it in that office, in the
// link tree's columns, by number.
void clientSubNameSearch(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), clientNo = ctx.trimmed(1), office = ctx.trimmed(2);
    if (!checkClientNo(ctx, clientNo)) return;
    if (office.isEmpty() || office.size() > 10) {
        ctx.error(kBadClientArgument, QStringLiteral("An issuing office of at most 10 characters is required."));
        return;
    }
    emitLinkTreeRows(ctx, ctx.store()
                              .query(QLatin1String(kLinkTreeSelect) +
                                         QStringLiteral("JOIN tlink l ON l.client_no = c.client_no WHERE "
                                                        "l.policy_iss_off_cd = ? AND l.parent_client_no = ? AND "
                                                        "c.ref_group_cd = ? ORDER BY c.client_no"),
                                     {office, office, clientNo, group})
                              .rows);
}

// A client number of a link call: blank (any client) when the caller may leave it so, else a
// number without blanks inside. False after the message.
bool linkClientArg(ProcContext& ctx, int i, bool blankAllowed) {
    const QString no = ctx.trimmed(i);
    if (no.isEmpty() && blankAllowed) return true;
    if (!checkClientNo(ctx, no)) return false;
    if (no.contains(QRegularExpression(QStringLiteral("\\s")))) {
        ctx.error(kBadClientArgument, QStringLiteral("'%1' is not a client number.").arg(no));
        return false;
    }
    return true;
}

// (client number) -> "B" when it has clients above and below it, "U" above only, "D" below only;
// no row for a client without links. Links of every office count: the call names none.
void linkPrs(ProcContext& ctx) {
    if (!linkClientArg(ctx, 0, false)) return;
    const QString clientNo = ctx.trimmed(0);
    const auto count = [&](const char* column) {
        return ctx.store()
            .query(QStringLiteral("SELECT COUNT(*) FROM tlink WHERE %1 = ?").arg(QLatin1String(column)), {clientNo})
            .rows.value(0)
            .value(0)
            .toLongLong();
    };
    const bool up = count("client_no") > 0, down = count("parent_client_no") > 0;
    engine::ResultSet rs = textResult({"link_kind"});
    if (up || down) rs.rows.append({up && down ? QStringLiteral("B") : up ? QStringLiteral("U") : QStringLiteral("D")});
    ctx.emitResult(std::move(rs));
}

// (parent or ' ', child or ' '): deletes the link between them, or with a blank parent every link
// above the child, with a blank child every link below the parent, in every office; the number
// deleted comes back. Both blank would be every link: refused.
void linkPrd(ProcContext& ctx) {
    if (!linkClientArg(ctx, 0, true) || !linkClientArg(ctx, 1, true)) return;
    const QString parent = ctx.trimmed(0), child = ctx.trimmed(1);
    if (parent.isEmpty() && child.isEmpty()) {
        ctx.error(kBadClientArgument, QStringLiteral("A link deletion names the parent, the client or both."));
        return;
    }
    QStringList where;
    QVariantList values;
    if (!parent.isEmpty()) {
        where << QStringLiteral("parent_client_no = ?");
        values << parent;
    }
    if (!child.isEmpty()) {
        where << QStringLiteral("client_no = ?");
        values << child;
    }
    const QString condition = where.join(QStringLiteral(" AND "));
    const qint64 deleted =
        ctx.store().query(QStringLiteral("SELECT COUNT(*) FROM tlink WHERE ") + condition, values).rows.value(0).value(0).toLongLong();
    ctx.store().exec(QStringLiteral("DELETE FROM tlink WHERE ") + condition, values);
    engine::ResultSet rs = textResult({"deleted_count"});
    rs.rows.append({QString::number(deleted)});
    ctx.emitResult(std::move(rs));
    ctx.setReturnStatus(0);
}

// (office, client, 1, key, "1", value, "CL", user): writes one field. Fields have one level, so
// another would overwrite level 1's row. One upsert: two sessions saving the field at once both
// succeed in turn, where a delete and an insert would collide on the key.
void clientInfoPru(ProcContext& ctx) {
    if (!checkClientNo(ctx, ctx.trimmed(1))) return;
    if (ctx.integer(2) != 1) {
        ctx.error(kBadClientArgument, QStringLiteral("@field_level of a client's field is 1, not %1.")
                                          .arg(ctx.integer(2) ? QString::number(*ctx.integer(2)) : ctx.text(2)));
        return;
    }
    if (!fits(ctx, 0, 10, "issuing office") || !fits(ctx, 3, 40, "field key") || !fits(ctx, 7, 30, "user id") ||
        !untrimmedFits(ctx, 5, 255, "field value") ||
        !parentRow(ctx, "tclntinf", "tclient", {{"client_no", ctx.trimmed(1)}}))
        return;
    if (ctx.trimmed(3).isEmpty()) {
        ctx.error(kBadClientArgument, QStringLiteral("A client's field needs its @field_key."));
        return;
    }
    replaceRow(ctx, QStringLiteral("tclntinf"), {"policy_iss_off_cd", "client_no", "field_key"},
               {"policy_iss_off_cd", "client_no", "field_key", "field_value", "userid_cd"},
               {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3), ctx.text(5), ctx.trimmed(7)});
    ctx.setReturnStatus(0);
}

// --- The client's address list -------------------------------------------------------------------
// The list's rows sit in taddrs beside the client's main and second address, under the list key
// of taddrlist (one per office and client) and numbered by sequence_no; mailing_fg "1" marks the
// mailing address, which the client row also holds as its main address.

// (office, client number) -> the key of that client's address list, made when it has none; 0
// after the message when the call names no client.
qint64 addressListOf(ProcContext& ctx, const QString& office, const QString& clientNo) {
    if (!checkOffice(ctx) || !checkClientNo(ctx, clientNo)) return 0;
    if (ctx.store().query(QStringLiteral("SELECT 1 FROM tclient WHERE client_no = ?"), {clientNo}).rows.isEmpty()) {
        ctx.error(kBadClientArgument, QStringLiteral("There is no client %1.").arg(clientNo));
        return 0;
    }
    const auto listOf = [&] {
        return ctx.store().query(
            QStringLiteral("SELECT address_list_id FROM taddrlist WHERE policy_iss_off_cd = ? AND client_no = ?"),
            {office, clientNo});
    };
    const auto known = listOf();
    if (!known.rows.isEmpty()) return known.rows[0].value(0).toLongLong();
    // Another session may make the client's list meanwhile: its list is then this one too.
    const qint64 id = takeNextId(ctx, QStringLiteral("taddrlist"), QStringLiteral("address_list_id"));
    ctx.store().exec(QStringLiteral("INSERT INTO taddrlist (address_list_id, policy_iss_off_cd, client_no) VALUES (?, ?, ?) "
                                    "ON CONFLICT (policy_iss_off_cd, client_no) DO NOTHING"),
                     {id, office, clientNo});
    return listOf().rows.value(0).value(0).toLongLong();
}

// (reference group, office, client number) -> the list's addresses other than the mailing one, in
// their order: country code, country, address lines 1 to 3, province, city, district, postal code,
// province code, city code, district code.
void chnSelectClientOtherAddresses(ProcContext& ctx) {
    const QString clientNo = ctx.trimmed(2);
    if (!checkClientNo(ctx, clientNo)) return;
    ctx.selectResult(QStringLiteral("SELECT COALESCE(r.code, '') AS country_cd, a.country, a.address_line1, "
                                    "a.address_line2, a.address_line3, a.province, a.city, a.district, a.postal_cd, "
                                    "a.province_cd, a.city_cd, a.district_cd FROM taddrlist l "
                                    "JOIN taddrs a ON a.address_list_id = l.address_list_id "
                                    "LEFT JOIN treftab r ON r.ref_group_cd = ? AND r.table_name = 'COUNTRY-CODE' "
                                    "AND r.language_id = 1 AND r.description = a.country "
                                    "WHERE l.policy_iss_off_cd = ? AND l.client_no = ? "
                                    "AND COALESCE(a.mailing_fg, '0') <> '1' ORDER BY a.sequence_no"),
                     {ctx.trimmed(0), ctx.trimmed(1), clientNo});
}

// (office, client number) -> n, the key of the client's address list, emptied.
void chnDeleteAddresses(ProcContext& ctx) {
    const qint64 id = addressListOf(ctx, ctx.trimmed(0), ctx.trimmed(1));
    if (id <= 0) return;
    ctx.store().exec(QStringLiteral("DELETE FROM taddrs WHERE address_list_id = ?"), {id});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("address_list_id"), ColumnType::Int}};
    rs.rows.append({QString::number(id)});
    ctx.emitResult(std::move(rs));
}

// Argument positions of CL_CHN_INSERT_TADDRS.
enum ListAddressArg {
    kAddrOwnerKind = 0, kAddrOffice, kAddrGroup, kAddrLine1, kAddrLine2, kAddrLine3, kAddrProvince, kAddrPostal,
    kAddrSrcSys = 11, kAddrUser, kAddrList, kAddrSequence, kAddrMailing = 17, kAddrCityCd = 19, kAddrProvinceCd,
    kAddrCity, kAddrDistrict, kAddrLocation, kAddrCountry, kAddrDistrictCd,
};

// (26 values, n and the sequence number among them): one address of the list of key n.
void chnInsertListAddress(ProcContext& ctx) {
    const qint64 id = ctx.integer(kAddrList).value_or(0), sequence = ctx.integer(kAddrSequence).value_or(0);
    const auto list = ctx.store().query(
        QStringLiteral("SELECT policy_iss_off_cd, client_no FROM taddrlist WHERE address_list_id = ?"), {id});
    if (list.rows.isEmpty()) {
        ctx.error(kBadClientArgument, QStringLiteral("There is no address list %1.").arg(id));
        return;
    }
    if (sequence < 1) {
        ctx.error(kBadClientArgument, QStringLiteral("Addresses are numbered from 1, not %1.").arg(sequence));
        return;
    }
    if (ctx.trimmed(kAddrLine1).isEmpty()) {
        ctx.error(kBadClientArgument, QStringLiteral("An address needs its first address line."));
        return;
    }
    const QString mailing = ctx.trimmed(kAddrMailing);
    if (mailing != u"0" && mailing != u"1") {
        ctx.error(kBadClientArgument, QStringLiteral("The mailing flag is 1 or 0, not '%1'.").arg(mailing));
        return;
    }
    const struct {
        const char* column;
        int arg;
        int width;
        const char* what;
    } columns[] = {
        {"owner_kind_cd", kAddrOwnerKind, 1, "owner kind"},
        {"ref_group_cd", kAddrGroup, 10, "reference group"},
        {"address_line1", kAddrLine1, 45, "first address line"},
        {"address_line2", kAddrLine2, 45, "second address line"},
        {"address_line3", kAddrLine3, 45, "third address line"},
        {"province", kAddrProvince, 45, "province"},
        {"postal_cd", kAddrPostal, 15, "postal code"},
        {"src_sys_id", kAddrSrcSys, 2, "source system"},
        {"userid_cd", kAddrUser, 30, "user id"},
        {"city_cd", kAddrCityCd, 10, "city code"},
        {"province_cd", kAddrProvinceCd, 10, "province code"},
        {"city", kAddrCity, 45, "city"},
        {"district", kAddrDistrict, 45, "district"},
        {"location_cd", kAddrLocation, 3, "location code"},
        {"country", kAddrCountry, 45, "country"},
        {"district_cd", kAddrDistrictCd, 10, "district code"},
    };
    QVariantMap row;
    for (const auto& c : columns) {
        if (!withinWidth(ctx, c.arg, c.width, c.what)) return;
        row.insert(QString::fromLatin1(c.column), ctx.trimmed(c.arg));
    }
    addressRow(row, takeNextId(ctx, QStringLiteral("taddrs"), QStringLiteral("address_id")),
               list.rows[0].value(0).toString(), list.rows[0].value(1).toString(), "L");
    row.insert(QStringLiteral("address_list_id"), id);
    row.insert(QStringLiteral("sequence_no"), sequence);
    row.insert(QStringLiteral("mailing_fg"), mailing);
    insertRow(ctx, QStringLiteral("taddrs"), row);
    ctx.setReturnStatus(0);
}

}  // namespace

void registerClientProcedures(engine::Catalogue& catalogue) {
    const Param level{"@field_level", Arg::Integer};
    catalogue.add("cl_cr_select_client", selectClient, {"@ref_group_cd", "@policy_iss_off_cd", "@client_no"}, engine::Access::ReadsOnly);
    const Param language{"@language_id", Arg::Integer, 1};
    const Param clientKey[] = {"@ref_group_cd", "@policy_iss_off_cd", "@client_no"};
    catalogue.add("CL_CHN_SELECT_CLIENT", chnSelectClient, {clientKey[0], clientKey[1], clientKey[2], language},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_enq_book_name", enqBookName,
                  {clientKey[0], clientKey[1], clientKey[2], "@policy_no", {"@cert_no", Arg::Integer, 0},
                   {"@effective_dt", Arg::Date, nullptr}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_client_current_nm_prs", clientCurrentName, {clientKey[0], clientKey[1], clientKey[2]},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_org_nm_history_prs", orgNameHistory, {clientKey[0], clientKey[1], clientKey[2]},
                  engine::Access::ReadsOnly);
    catalogue.add("lad_tphone_EMail_prs", emailPrs, {"@policy_iss_off_cd", "@client_no"}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_INSERT_CLIENT", chnInsertClient, clientSignature(clientsave::kInsertArgs));
    std::vector<Param> update = clientSignature(clientsave::kUpdateArgs).params();
    update.push_back({"@row_version", Arg::Integer, nullptr});
    catalogue.add("CL_CHN_UPDATE_CLIENT", chnUpdateClient, Signature(std::move(update)));
    catalogue.add("lad_tphone_EMail_pru", emailPru,
                  {"@ref_group_cd", "@client_no", "@home_email", "@work_email", "@policy_iss_off_cd", "@userid_cd",
                   "@src_sys_id"});
    catalogue.add("cl_cr_tlink_pri", linkPri, {"@parent_client_no", "@client_no", "@policy_iss_off_cd", "@userid_cd"});
    const Param contactKind{"@owner_kind_cd"}, contactOffice{"@policy_iss_off_cd"}, contactGroup{"@ref_group_cd"};
    const Param contactId{"@contact_id", Arg::Integer}, rowNo{"@row_no", Arg::Integer};
    const std::initializer_list<Param> contactRow = {
        "@last_name", "@middle_initial", "@first_name", "@comments", "@src_sys_id", "@userid_cd",
        {"@number1", Arg::Number}, {"@number2", Arg::Number}, {"@number3", Arg::Number}, "@title_cd",
        {"@gender_cd", Arg::Integer}, "@business_dept", "@decision_type"};
    std::vector<Param> insertParams{contactKind, contactOffice, contactGroup};
    insertParams.insert(insertParams.end(), contactRow);
    std::vector<Param> updateParams{contactKind, contactOffice, contactGroup, contactId, rowNo};
    updateParams.insert(updateParams.end(), contactRow);
    catalogue.add("CL_CHN_SELECT_TCONTACT", selectContacts, {contactKind, contactOffice, contactGroup, contactId},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_DELETE_TCONTACT", deleteContacts, {contactKind, contactOffice, contactGroup, contactId});
    catalogue.add("CL_CHN_INSERT_TCONTACT", insertContact, Signature(std::move(insertParams)));
    catalogue.add("CL_CHN_UPDATE_TCONTACT", updateContact, Signature(std::move(updateParams)));
    catalogue.add("cl_chl_tclient_rut_prs", clientByRut, {"@ref_group_cd", "@policy_iss_off_cd", "@rut_no"}, engine::Access::ReadsOnly);
    catalogue.add("koru_cr_tclntinf_prs", clientInfoPrs,
                  {"@policy_iss_off_cd", "@client_no", level, "@field_key", "@field_type"}, engine::Access::ReadsOnly);
    const Param office{"@policy_iss_off_cd"};
    catalogue.add("CL_CHN_CLIENT_NAME_SEARCH", chnClientNameSearch,
                  {office, "@last_name", "@local_name", "@major_client_group_cd", {"@high_char_fg", Arg::Text, "0"},
                   {"@client_type_cd", Arg::Text, ""}, {"@title", Arg::Text, ""}, {"@client_no", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_PROSPECT_SEARCH", chnProspectSearch,
                  {office, "@last_name", "@local_name", {"@major_client_group_cd", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_PROSPECT_ID_SEARCH", chnProspectIdSearch,
                  {office, "@number", {"@major_client_group_cd", Arg::Text, ""}}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_SELECT_PROSPECT", chnSelectProspect,
                  {office, "@prospect_no", {"@ref_group_cd", Arg::Text, ""}}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_SELECT_PHONE", chnSelectPhone, {office, "@phone_key"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_client_id_search", clientIdSearch, {office, "@client_no"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_client_sub_name_search", clientSubNameSearch, {"@ref_group_cd", "@client_no", office},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tlink_prs", linkPrs, {"@client_no"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tlink_prd", linkPrd, {"@parent_client_no", "@client_no"});
    catalogue.add("CL_CHN_SELECT_CLIENT_OTH_ADDRS", chnSelectClientOtherAddresses,
                  {clientKey[0], clientKey[1], clientKey[2]}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_DELETE_ADDRESSES", chnDeleteAddresses, {office, "@client_no"});
    std::vector<Param> addressParams;
    for (const char* name : {"@owner_kind_cd", "@policy_iss_off_cd", "@ref_group_cd", "@address_line1",
                             "@address_line2", "@address_line3", "@province", "@postal_cd", "@text9", "@text10",
                             "@text11", "@src_sys_id", "@userid_cd"})
        addressParams.push_back(Param{name});
    addressParams.push_back({"@address_list_id", Arg::Integer});
    addressParams.push_back({"@sequence_no", Arg::Integer});
    addressParams.push_back(Param{"@text16"});
    addressParams.push_back(Param{"@text17"});
    addressParams.push_back(Param{"@mailing_fg"});
    addressParams.push_back({"@number19", Arg::Number});
    for (const char* name : {"@city_cd", "@province_cd", "@city", "@district", "@location_cd", "@country",
                             "@district_cd"})
        addressParams.push_back(Param{name});
    catalogue.add("CL_CHN_INSERT_TADDRS", chnInsertListAddress, Signature(std::move(addressParams)));
    catalogue.add("koru_cr_tclntinf_pru", clientInfoPru,
                  {"@policy_iss_off_cd", "@client_no", level, "@field_key", "@field_type", "@field_value",
                   "@src_sys_id", "@userid_cd"});
}

}  // namespace koru::procedures
