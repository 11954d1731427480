// Clients: the client master with its addresses, dated names and e-mails, and the client's
// additional information fields.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ProcContext;

namespace {

// A call the procedure cannot answer (no client number, one too long).
constexpr qint32 kBadClientArgument = 20110;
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
// individual (type below "03") or a group or organisation; no row for an unknown client.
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

// (group, office, client, policy, certificate, date) -> the name the client had at that date: the
// one booked for that policy and certificate, else the dated one; no row before its first name.
void enqBookName(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), clientNo = ctx.trimmed(2), policyNo = ctx.trimmed(3);
    if (!checkClientNo(ctx, clientNo)) return;
    const QString date = ctx.date(5).isEmpty() ? nowText() : ctx.date(5);
    const qint64 cert = ctx.integer(4).value_or(0);
    const auto booked = ctx.store().query(
        QStringLiteral("SELECT 1 FROM tclntname WHERE ref_group_cd = ? AND client_no = ? AND policy_no = ? "
                       "AND policy_no <> '' AND cert_no = ? AND effective_dt <= ?"),
        {group, clientNo, policyNo, cert, date});
    if (!booked.rows.isEmpty()) {
        ctx.selectResult(QStringLiteral("SELECT client_nm FROM tclntname WHERE ref_group_cd = ? AND client_no = ? "
                                        "AND policy_no = ? AND cert_no = ? AND effective_dt <= ? "
                                        "ORDER BY effective_dt DESC LIMIT 1"),
                         {group, clientNo, policyNo, cert, date});
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT client_nm FROM tclntname WHERE ref_group_cd = ? AND client_no = ? "
                                    "AND policy_no = '' AND effective_dt <= ? ORDER BY effective_dt DESC LIMIT 1"),
                     {group, clientNo, date});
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

// (reference group, office, client number) -> the client; column 8 is the tax id.
void selectClient(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT client_no, last_name, NULL, NULL, NULL, NULL, NULL, rut_no FROM tclient "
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

// (office, client, 1, key, "1", value, "CL", user): writes one field.
void clientInfoPru(ProcContext& ctx) {
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3)};
    ctx.store().exec(QStringLiteral("DELETE FROM tclntinf WHERE policy_iss_off_cd = ? AND client_no = ? AND field_key = ?"),
                     key);
    ctx.store().exec(QStringLiteral("INSERT INTO tclntinf (policy_iss_off_cd, client_no, field_key, field_value, "
                                    "userid_cd) VALUES (?, ?, ?, ?, ?)"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3), ctx.text(5), ctx.trimmed(7)});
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
    catalogue.add("cl_chl_tclient_rut_prs", clientByRut, {"@ref_group_cd", "@policy_iss_off_cd", "@rut_no"}, engine::Access::ReadsOnly);
    catalogue.add("koru_cr_tclntinf_prs", clientInfoPrs,
                  {"@policy_iss_off_cd", "@client_no", level, "@field_key", "@field_type"}, engine::Access::ReadsOnly);
    catalogue.add("koru_cr_tclntinf_pru", clientInfoPru,
                  {"@policy_iss_off_cd", "@client_no", level, "@field_key", "@field_type", "@field_value",
                   "@src_sys_id", "@userid_cd"});
}

}  // namespace koru::procedures
