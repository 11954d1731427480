// Producers: the producer master (read, searches, insert, update), its e-mail addresses and its
// commission rates per product.

#include "database/procedures/procedures.h"

#include "database/procedures/producer_args.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QStringList>

#include <vector>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

// The 61 columns of the producer read, in the order the client reads them.
const char* const kProducerColumns[] = {
    "producer_cd",      "first_name",     "last_name",         "agreement_dt",   "cancel_dt",        "status_cd",
    "producer_type_cd", "branch_cd",      "col9_text",         "bond_amt",       "overdue_days",     "credit_term",
    "col13_text",       "col14_text",     "net_gross_ind",     "col16_no",       "remark_id",        "home_fax",
    "work_fax",         "home_phone",     "work_phone",        "home_beeper",    "work_beeper",      "home_mobile",
    "work_mobile",      "producer_no",    "address_line_1",    "address_line_2", "address_line_4",   "col30_text",
    "col31_text",       "address_line_5", "category_cd",       "col34_text",     "credit_reject_cd", "credit_limit",
    "bond_type_cd",     "bond_validity",  "tax_appl_ind",      "col40_flag",     "credit_flag",      "register_dt",
    "col43_flag",       "col44_flag",     "col45_cd",          "agr_lic_no",     "issue_company_cd", "alt_last_name",
    "alt_first_name",   "col50_text",     "prod_comm_type_cd", "address_line_3", "col53_text",       "col54_text",
    "col55_text",       "col56_text",     "col57_dt",          "ind_org_ind",    "corp_nominee",     "bus_reg_no",
    "rut_no",
};

// A caller's mistake: the server's message, and the call writes nothing.
constexpr qint32 kBadProducerArgument = 20120;
// A commission, limit or quota outside its range, or not a number.
constexpr qint32 kBadProducerValue = 20121;

// A link of a producer to itself, or one without a link type.
constexpr qint32 kProducerLinkToItself = 20440;
constexpr qint32 kProducerLinkNoType = 20441;

// Bio data: a producer that does not exist, a qualification date that is not a date.
constexpr qint32 kBioUnknownProducer = 20620;
constexpr qint32 kBioBadQualificationDate = 20621;

// A change or delete that names a row not stored (another user may have deleted it): the call
// writes nothing and says so.
constexpr qint32 kContactNotStored = 21370;
constexpr qint32 kContactNumbersNotStored = 21371;
constexpr qint32 kCommissionRateNotStored = 21372;
constexpr qint32 kProducerLinkNotStored = 21373;

// The row a search gives when it refuses to search.
constexpr const char* kRefusedSearch = "-100";

using producersave::Kind;

struct Field {
    int arg;  // 0-based position in the call
    const char* column;
    Kind kind = Kind::Text;
};

// The stored values of one call in the order of their places.
std::vector<Field> storedFields(bool update) {
    std::vector<Field> fields;
    const int count = update ? producersave::kUpdateArgCount : producersave::kInsertArgCount;
    for (int i = 0; i < count; ++i)
        if (const producersave::Arg* a = producersave::argAt(update, i); a && a->column)
            fields.push_back({i, a->column, a->kind});
    return fields;
}

const std::vector<Field>& insertFields() {
    static const std::vector<Field> fields = storedFields(false);
    return fields;
}

const std::vector<Field>& updateFields() {
    static const std::vector<Field> fields = storedFields(true);
    return fields;
}

QVariant orNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// The argument as the column keeps it: texts without trailing blanks (callers pad them to their
// width), dates as ISO text, numbers as numbers; blanks as NULL.
QVariant fieldValue(ProcContext& ctx, const Field& f) {
    switch (f.kind) {
        case Kind::Date: return orNull(ctx.date(f.arg));
        case Kind::Amount: return engine::boundAmount(ctx.amount(f.arg));
        case Kind::Whole: {
            // Integer columns take whole numbers; a store may refuse a double's text for them.
            const auto n = ctx.number(f.arg);
            return n ? QVariant(qint64(qRound64(*n))) : QVariant();
        }
        case Kind::Text: break;
    }
    QString t = ctx.text(f.arg);
    while (t.endsWith(u' ')) t.chop(1);
    return orNull(t);
}

// Tells the caller what is wrong with its call; the call then writes nothing and ends with
// status 1.
void refuse(ProcContext& ctx, const QString& text) {
    ctx.error(kBadProducerArgument, text);
    ctx.setReturnStatus(1);
}

// The checks every stored producer passes; false when one failed and was reported.
bool checkProducer(ProcContext& ctx, bool update) {
    if (ctx.trimmed(producersave::placeOf(producersave::Value::LastName, update)).isEmpty()) {
        refuse(ctx, QStringLiteral("A producer needs a last name."));
        return false;
    }
    const QString kind = ctx.trimmed(producersave::placeOf(producersave::Value::IndOrgInd, update)).toUpper();
    if (kind != QLatin1String("I") && kind != QLatin1String("O")) {
        refuse(ctx, QStringLiteral("A producer is an individual ('I') or an organisation ('O')."));
        return false;
    }
    return true;
}

bool producerExists(ProcContext& ctx, const QString& group, const QString& code) {
    return !ctx.store()
                .query(QStringLiteral("SELECT 1 FROM tproducer WHERE ref_group_cd = ? AND producer_cd = ?"),
                       {group, code})
                .rows.isEmpty();
}

// The filter of a producer-change endorsement: only producers whose type may serve the policy's
// production source. An empty source filters nothing.
QString sourceFilter() {
    return QStringLiteral(
        " AND (? = '' OR EXISTS (SELECT 1 FROM tprodsrc s WHERE s.producer_type_cd = "
        "p.producer_type_cd AND s.prodn_src_cd = ?))");
}

bool knownSource(ProcContext& ctx, const QString& source) {
    return source.isEmpty() ||
           !ctx.store().query(QStringLiteral("SELECT 1 FROM tprodsrc WHERE prodn_src_cd = ?"), {source}).rows.isEmpty();
}

// The search's one row that tells the caller it was refused.
void refuseSearch(ProcContext& ctx) {
    engine::ResultSet rs;
    for (const char* c : {"producer_cd", "name_1", "name_2", "address_line_1", "city", "producer_type_cd"})
        rs.columns.append({QString::fromLatin1(c), ColumnType::Char});
    rs.rows.append({QString::fromLatin1(kRefusedSearch), QString(), QString(), QString(), QString(), QString()});
    ctx.emitResult(rs);
}

// (producer code, reference group [, production source]) -> the producer's 61 columns; no row
// for an unknown code or one whose type does not serve the production source.
void selectProducer(ProcContext& ctx) {
    QStringList columns;
    for (const char* c : kProducerColumns) columns << QStringLiteral("p.") + QLatin1String(c);
    const QString source = ctx.trimmed(2);
    ctx.selectResult(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                         QStringLiteral(" FROM tproducer p WHERE p.ref_group_cd = ? AND p.producer_cd = ?") +
                         sourceFilter(),
                     {ctx.trimmed(1), ctx.trimmed(0), source, source});
}

// (reference group, code pattern [, production source]) -> code, last name, first name, address
// line 1, city, type of every matching producer, by code; "-100" alone for an unknown source.
void codeSearch(ProcContext& ctx) {
    const QString source = ctx.trimmed(2);
    if (!knownSource(ctx, source)) return refuseSearch(ctx);
    ctx.selectResult(QStringLiteral("SELECT p.producer_cd, p.last_name, p.first_name, p.address_line_1, "
                                    "p.address_line_5, p.producer_type_cd FROM tproducer p "
                                    "WHERE p.ref_group_cd = ? AND UPPER(p.producer_cd) LIKE UPPER(?)") +
                         sourceFilter() + QStringLiteral(" ORDER BY p.producer_cd"),
                     {ctx.trimmed(0), ctx.trimmed(1), source, source});
}

// (reference group, last-name pattern, first-name pattern, kind pattern, alternate-name flag
// [, production source]) -> code, first name, last name, address line 1, city, type, by name.
// Flag "1" matches the alternate names.
void nameSearch(ProcContext& ctx) {
    const QString source = ctx.trimmed(5);
    if (!knownSource(ctx, source)) return refuseSearch(ctx);
    const bool alternate = ctx.trimmed(4) == QLatin1String("1");
    const QString last = alternate ? QStringLiteral("p.alt_last_name") : QStringLiteral("p.last_name");
    const QString first = alternate ? QStringLiteral("p.alt_first_name") : QStringLiteral("p.first_name");
    const QString pattern = [](const QString& t) { return t.isEmpty() ? QStringLiteral("%") : t; }(ctx.trimmed(3));
    ctx.selectResult(QStringLiteral("SELECT p.producer_cd, p.first_name, p.last_name, p.address_line_1, "
                                    "p.address_line_5, p.producer_type_cd FROM tproducer p "
                                    "WHERE p.ref_group_cd = ? AND UPPER(COALESCE(%1, '')) LIKE UPPER(?) "
                                    "AND UPPER(COALESCE(%2, '')) LIKE UPPER(?) AND UPPER(p.ind_org_ind) LIKE UPPER(?)")
                             .arg(last, first) +
                         sourceFilter() + QStringLiteral(" ORDER BY p.last_name, p.first_name, p.producer_cd"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), pattern, source, source});
}

// The 62 values of a new producer (reference group, office, names, ... the typed code at 57,
// ... tax id) -> one row: the new producer's code and number. Category "S" keeps the typed code;
// the others are numbered.
void insertProducer(ProcContext& ctx) {
    const auto at = [](producersave::Value v) { return producersave::placeOf(v, false); };
    const QString group = ctx.trimmed(at(producersave::Value::RefGroup));
    if (!checkProducer(ctx, false)) return;
    const bool typedCode = ctx.trimmed(at(producersave::Value::CategoryCd)).toUpper() == QLatin1String("S");
    QString code;
    if (typedCode) {
        code = ctx.trimmed(at(producersave::Value::TypedCode));
        QString reason;
        if (code.isEmpty()) reason = QStringLiteral("A producer of category 'S' needs a typed producer code.");
        else if (code.size() > 10)
            reason = QStringLiteral("Producer code '%1' is longer than 10 characters.").arg(code);
        else if (producerExists(ctx, group, code))
            reason = QStringLiteral("Producer code '%1' is already in use.").arg(code);
        if (!reason.isEmpty()) return refuse(ctx, reason);
    }
    qint64 number = takeNextId(ctx, QStringLiteral("tproducer"), QStringLiteral("producer_no"));
    if (!typedCode) {
        // The producer's number is its code; a number that a typed code took already is passed over.
        while (producerExists(ctx, group, QString::number(number)))
            number = takeNextId(ctx, QStringLiteral("tproducer"), QStringLiteral("producer_no"));
        code = QString::number(number);
    }

    QStringList columns{QStringLiteral("ref_group_cd"), QStringLiteral("producer_cd"), QStringLiteral("producer_no"),
                        QStringLiteral("policy_iss_off_cd"), QStringLiteral("col16_no")};
    QVariantList values{group, code, number, orNull(ctx.trimmed(at(producersave::Value::Office))), 0};
    for (const Field& f : insertFields()) {
        columns << QLatin1String(f.column);
        values << fieldValue(ctx, f);
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    ctx.store().exec(QStringLiteral("INSERT INTO tproducer (") + columns.join(QStringLiteral(", ")) +
                         QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                     values);

    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("producer_cd"), ColumnType::Char}, {QStringLiteral("producer_no"), ColumnType::Int}};
    rs.rows.append({code, QString::number(number)});
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// The 88 values of a stored producer (code, reference group, ...): rewrites its columns. An
// unknown producer changes nothing and is reported.
void updateProducer(ProcContext& ctx) {
    const QString code = ctx.trimmed(producersave::placeOf(producersave::Value::ProducerCd, true));
    const QString group = ctx.trimmed(producersave::placeOf(producersave::Value::RefGroup, true));
    if (!producerExists(ctx, group, code))
        return refuse(ctx, QStringLiteral("Producer '%1' does not exist.").arg(code));
    if (!checkProducer(ctx, true)) return;
    QStringList sets;
    QVariantList values;
    for (const Field& f : updateFields()) {
        sets << QLatin1String(f.column) + QStringLiteral(" = ?");
        values << fieldValue(ctx, f);
    }
    values << group << code;
    ctx.store().exec(QStringLiteral("UPDATE tproducer SET ") + sets.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE ref_group_cd = ? AND producer_cd = ?"),
                     values);
    ctx.setReturnStatus(0);
}

// (reference group, producer code) -> group, code, home e-mail, work e-mail.
void emailPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT ref_group_cd, producer_cd, home_email, work_email FROM tphonref "
                                    "WHERE ref_group_cd = ? AND producer_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (reference group, producer code, home e-mail, work e-mail, office, user, source system):
// keeps the producer's two addresses.
void emailPru(ProcContext& ctx) {
    const QString group = ctx.trimmed(0);
    const QString code = ctx.trimmed(1);
    if (code.isEmpty()) return refuse(ctx, QStringLiteral("The e-mail addresses need a producer code."));
    if (!parentRow(ctx, "tphonref", "tproducer", {{"ref_group_cd", group}, {"producer_cd", code}})) return;
    replaceRow(ctx, QStringLiteral("tphonref"), {"ref_group_cd", "producer_cd"},
               {"ref_group_cd", "producer_cd", "home_email", "work_email", "policy_iss_off_cd", "userid_cd",
                "src_sys_id"},
               {group, code, orNull(ctx.trimmed(2)), orNull(ctx.trimmed(3)), orNull(ctx.trimmed(4)),
                      orNull(ctx.trimmed(5)), orNull(ctx.trimmed(6))});
    ctx.setReturnStatus(0);
}

// (producer code, reference group) -> product code and name, working as, type, commission,
// renewal commission, authority limit, quota of each stored rate, by product.
void commissionPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT c.product_cd, d.product_nm, c.working_as_cd, c.comm_type_cd, c.commission, "
                                    "c.renewal_comm, c.auth_limit, c.quota FROM tprodcom c LEFT JOIN tproduct d "
                                    "ON d.ref_group_cd = c.ref_group_cd AND d.product_cd = c.product_cd "
                                    "WHERE c.producer_cd = ? AND c.ref_group_cd = ? "
                                    "ORDER BY c.product_cd, c.working_as_cd"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (producer code, product, working as, type, commission, renewal commission, authority limit,
// quota, user, reference group, source system): writes the rate of that product and role.
void commissionPru(ProcContext& ctx) {
    const QString code = ctx.trimmed(0), product = ctx.trimmed(1), workingAs = ctx.trimmed(2).toUpper();
    const QString type = ctx.trimmed(3).toUpper(), group = ctx.trimmed(9);
    if (!producerExists(ctx, group, code))
        return refuse(ctx, QStringLiteral("Producer '%1' does not exist.").arg(code));
    if (product.isEmpty()) return refuse(ctx, QStringLiteral("A commission rate needs a product."));
    if (!workingAs.isEmpty() && workingAs != QLatin1String("M") && workingAs != QLatin1String("S") &&
        workingAs != QLatin1String("A"))
        return refuse(ctx, QStringLiteral("Working as '%1' is not 'M', 'S' or 'A'.").arg(workingAs));
    if (type != QLatin1String("P") && type != QLatin1String("A"))
        return refuse(ctx, QStringLiteral("Commission type '%1' is not 'P' (percent) or 'A' (amount).").arg(type));
    if (!parentRow(ctx, "tprodcom", "tproduct", {{"ref_group_cd", group}, {"product_cd", product}})) return;
    // A percent commission is at most the whole premium; an amount, a limit and a quota are never negative.
    const Currency rateLimit = type == u"P" ? kHundredPercent : kLargestAmount;
    const struct {
        const char* what;
        Currency hi;
    } bounds[] = {{"commission", rateLimit}, {"renewal commission", rateLimit}, {"authority limit", kLargestAmount},
                  {"quota", kLargestAmount}};
    QVariantList amounts;
    for (int i = 0; i < 4; ++i) {
        Currency v;
        if (!decimalArg(ctx, 4 + i, QLatin1String(bounds[i].what), Currency(), bounds[i].hi, &v, kBadProducerValue))
            return;
        amounts << engine::boundAmount(v);
    }
    QVariantList values{group, code, product, workingAs};
    values << type;
    values += amounts;
    values << orNull(ctx.trimmed(8)) << orNull(ctx.trimmed(10));
    // A rate typed here has no source of a default any more.
    replaceRow(ctx, QStringLiteral("tprodcom"), {"ref_group_cd", "producer_cd", "product_cd", "working_as_cd"},
               {"ref_group_cd", "producer_cd", "product_cd", "working_as_cd", "comm_type_cd", "commission",
                "renewal_comm", "auth_limit", "quota", "userid_cd", "src_sys_id"},
               values, {"comm_src_cd"});
    ctx.setReturnStatus(0);
}

// (producer code, product, working as, reference group): removes that rate; a rate not stored
// is reported.
void commissionPrd(ProcContext& ctx) {
    const QString code = ctx.trimmed(0), product = ctx.trimmed(1), workingAs = ctx.trimmed(2).toUpper();
    if (ctx.store().exec(QStringLiteral("DELETE FROM tprodcom WHERE producer_cd = ? AND product_cd = ? AND "
                                        "working_as_cd = ? AND ref_group_cd = ?"),
                         {code, product, workingAs, ctx.trimmed(3)}) == 0)
        return refuseCall(ctx, kCommissionRateNotStored,
                          QStringLiteral("Producer '%1' has no commission rate for product '%2' working as '%3'.")
                              .arg(code, product, workingAs));
    ctx.setReturnStatus(0);
}

// The insert's and update's parameters: texts that may be left out, numbers and dates where
// the field list stores one.
engine::Signature producerSignature(int count, const std::vector<Field>& fields) {
    std::vector<Param> params;
    for (int i = 0; i < count; ++i) {
        params.emplace_back("@arg", Arg::Text, "");
        params.back().name = QStringLiteral("@arg%1").arg(i + 1);
    }
    for (const Field& f : fields) {
        if (f.kind == Kind::Text) continue;
        const Arg kind = f.kind == Kind::Date ? Arg::Date : Arg::Number;
        params[f.arg] = Param("@arg", kind, nullptr);
        params[f.arg].name = QStringLiteral("@%1").arg(QLatin1String(f.column));
    }
    return engine::Signature(std::move(params));
}

// (reference group, producer code, linked producer code, link type, user id): links the second
// producer to the first. Sent again, the link stays one row and takes the newer type. The row
// records the session's login, not the user id the caller names.
void linkPri(ProcContext& ctx) {
    const QString group = ctx.trimmed(0);
    const QString producer = ctx.trimmed(1);
    const QString linked = ctx.trimmed(2);
    const QString type = ctx.trimmed(3);
    if (type.isEmpty()) {
        ctx.error(kProducerLinkNoType, QStringLiteral("A producer link needs a link type."));
        ctx.setReturnStatus(1);
        return;
    }
    if (producer.compare(linked, Qt::CaseInsensitive) == 0) {
        ctx.error(kProducerLinkToItself, QStringLiteral("Producer '%1' cannot be linked to itself.").arg(producer));
        ctx.setReturnStatus(1);
        return;
    }
    for (const QString& code : {producer, linked})
        if (!parentRow(ctx, "tprdrlnk", "tproducer", {{"ref_group_cd", group}, {"producer_cd", code}})) return;
    ctx.store().exec(QStringLiteral("INSERT INTO tprdrlnk (ref_group_cd, producer_cd, linked_producer_cd, "
                                    "link_type_cd, userid_cd) VALUES (?, ?, ?, ?, ?) "
                                    "ON CONFLICT (ref_group_cd, producer_cd, linked_producer_cd) DO UPDATE SET "
                                    "link_type_cd = excluded.link_type_cd, userid_cd = excluded.userid_cd"),
                     {group, producer, linked, type, ctx.loginName().trimmed()});
    ctx.setReturnStatus(0);
}

// --- Typed addresses of an owner ------------------------------------------------------------

// The owner of typed addresses must be stored: owner type "P" names a producer by number.
bool addressOwnerStored(ProcContext& ctx, const QString& group, const QString& type, qint64 owner) {
    if (type.compare(QLatin1String("P"), Qt::CaseInsensitive) != 0) return true;
    return !ctx.store()
                .query(QStringLiteral("SELECT 1 FROM tproducer WHERE ref_group_cd = ? AND producer_no = ?"),
                       {group, owner})
                .rows.isEmpty();
}

// (reference group, reference group, owner type, producer code) -> the producer's typed addresses
// in list order, 26 columns: 3 type, 4-6 lines, 14 district code, 16 district name, 17 city,
// 18 city code, 21 province, 22 province code, 24 country, 25 postal code, 26 mailing flag.
void selectTaddr(ProcContext& ctx) {
    ctx.selectResult(
        QStringLiteral(
            "SELECT a.ref_group_cd, a.address_seq_no, a.addr_type_cd, a.address_line_1, a.address_line_2, "
            "a.address_line_3, a.owner_type_cd, a.owner_no, '' AS col9, '' AS col10, '' AS col11, '' AS col12, "
            "'' AS col13, a.district_cd, '' AS col15, a.district_nm, a.city_nm, '' AS city_cd, '' AS col19, "
            "'' AS col20, a.province_nm, a.province_cd, '' AS col23, a.country_cd, a.postal_cd, a.mail_fg "
            "FROM taddr a JOIN tproducer p ON p.ref_group_cd = a.ref_group_cd AND p.producer_no = a.owner_no "
            "WHERE a.ref_group_cd = ? AND a.owner_type_cd = ? AND p.producer_cd = ? ORDER BY a.address_seq_no"),
        {ctx.trimmed(0), ctx.trimmed(2), ctx.trimmed(3)});
}

// (reference group, owner number, owner type): removes the owner's typed addresses.
void deleteAddresses(ProcContext& ctx) {
    const auto owner = ctx.integer(1);
    if (!owner || *owner <= 0) return refuse(ctx, QStringLiteral("The addresses need the number of their owner."));
    ctx.store().exec(QStringLiteral("DELETE FROM taddr WHERE ref_group_cd = ? AND owner_no = ? AND owner_type_cd = ?"),
                     {ctx.trimmed(0), *owner, ctx.trimmed(2)});
    ctx.setReturnStatus(0);
}

// (reference group, owner type, owner number, sequence, type, "123", lines 1-3, city, province
// code, district code or '' for a foreign address, postal code, country, mailing flag, '',
// province, district code or a foreign district's name): stores one typed address.
void saveAddress(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), type = ctx.trimmed(1).toUpper();
    const auto owner = ctx.integer(2), seq = ctx.integer(3);
    const QString mail = ctx.trimmed(14).toUpper();
    if (type.isEmpty() || !owner || *owner <= 0 || !seq || *seq <= 0)
        return refuse(ctx, QStringLiteral("An address needs its owner's type and number and its place in the list."));
    if (ctx.trimmed(6).isEmpty()) return refuse(ctx, QStringLiteral("An address needs its first line."));
    if (mail != QLatin1String("Y") && mail != QLatin1String("N"))
        return refuse(ctx, QStringLiteral("The mailing flag of an address is 'Y' or 'N'."));
    if (!addressOwnerStored(ctx, group, type, *owner))
        return refuse(ctx, QStringLiteral("The owner of the address is not stored."));
    const QString districtCd = ctx.trimmed(11);
    // A home address names its district by code (value 12); a foreign one by name (value 18).
    QVariant districtName = districtCd.isEmpty() ? orNull(ctx.trimmed(17)) : QVariant();
    if (!districtCd.isEmpty()) {
        const auto r = ctx.store().query(
            QStringLiteral("SELECT MIN(district_name) FROM tdistrict WHERE country_cd = ? "
                           "AND city_cd || district_cd = ?"),
            {ctx.trimmed(13), districtCd});
        if (!r.rows.isEmpty() && !r.rows.first().isEmpty()) districtName = r.rows.first().first();
    }
    ctx.store().exec(
        QStringLiteral("INSERT INTO taddr (ref_group_cd, owner_type_cd, owner_no, address_seq_no, addr_type_cd, "
                       "address_line_1, address_line_2, address_line_3, city_nm, province_cd, district_cd, postal_cd, "
                       "country_cd, mail_fg, province_nm, district_nm, userid_cd) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {group, type, *owner, *seq, orNull(ctx.trimmed(4)), ctx.trimmed(6), orNull(ctx.trimmed(7)),
         orNull(ctx.trimmed(8)), orNull(ctx.trimmed(9)), orNull(ctx.trimmed(10)), orNull(districtCd),
         orNull(ctx.trimmed(12)), orNull(ctx.trimmed(13)), mail, orNull(ctx.trimmed(16)), districtName,
         orNull(ctx.loginName().trimmed())});
    ctx.setReturnStatus(0);
}

// (reference group, producer code, list language) -> one row per producer linked to it: last
// name, first name, linked code, link type code; by linked code.
void linkPrs(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), producer = ctx.trimmed(1);
    if (producer.isEmpty()) {
        ctx.error(kBadProducerArgument, QStringLiteral("A producer code is required."));
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT p.last_name, p.first_name, l.linked_producer_cd, l.link_type_cd "
                                    "FROM tprdrlnk l LEFT JOIN tproducer p ON p.ref_group_cd = l.ref_group_cd AND "
                                    "p.producer_cd = l.linked_producer_cd WHERE l.ref_group_cd = ? AND "
                                    "l.producer_cd = ? ORDER BY l.linked_producer_cd"),
                     {group, producer});
}

// (reference group, producer code, linked code): removes that one link; a link not stored is
// reported.
void linkPrd(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), producer = ctx.trimmed(1), linked = ctx.trimmed(2);
    if (producer.isEmpty() || linked.isEmpty()) {
        ctx.error(kBadProducerArgument, QStringLiteral("A link deletion names the producer and the linked producer."));
        return;
    }
    if (ctx.store().exec(QStringLiteral("DELETE FROM tprdrlnk WHERE ref_group_cd = ? AND producer_cd = ? AND "
                                        "linked_producer_cd = ?"),
                         {group, producer, linked}) == 0)
        return refuseCall(ctx, kProducerLinkNotStored,
                          QStringLiteral("Producer '%1' is not linked to producer '%2'.").arg(producer, linked));
    ctx.setReturnStatus(0);
}

// --- Producer contacts -------------------------------------------------------------------------

// The contact a change or delete names is gone: reported, nothing written.
void refuseMissingContact(ProcContext& ctx, qint64 id, qint64 number) {
    refuseCall(ctx, kContactNotStored,
               QStringLiteral("Contact %1 of contact list %2 is not stored: another user may have deleted it.")
                   .arg(number)
                   .arg(id));
}

// (reference group, producer code) -> contact id, contact number, last name, MI, first name,
// comments, second key, phone key of each contact, by number.
void contactPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT contact_id, row_no, last_name, middle_initial, first_name, comments, "
                                    "second_key, phone_key FROM tcontact WHERE owner_kind_cd = 'P' "
                                    "AND ref_group_cd = ? AND owner_cd = ? ORDER BY row_no"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (reference group, contact id, contact number, 1, attribute, "1") -> the position code in
// column 7.
void contactPositionPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT ref_group_cd, contact_id, row_no, 1, "
                                    "'CL-CONTACT-TITLE-CODE', '1', position_cd FROM tcontact "
                                    "WHERE owner_kind_cd = 'P' AND ref_group_cd = ? AND contact_id = ? AND row_no = ? "
                                    "AND position_cd IS NOT NULL"),
                     {ctx.trimmed(0), ctx.integer(1).value_or(0), ctx.integer(2).value_or(0)});
}

// (reference group, phone key) -> the contact's ten numbers.
void contactPhonesPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT home_fax, work_fax, home_phone, work_phone, home_beeper, work_beeper, "
                                    "home_mobile, work_mobile, home_email, work_email FROM tcontphn "
                                    "WHERE ref_group_cd = ? AND phone_key = ?"),
                     {ctx.trimmed(0), ctx.integer(1).value_or(0)});
}

// The numbers of lad_update_tcontref in its argument order (15 to 24), by column.
const char* const kContactPhoneColumns[] = {"home_fax",    "work_fax",    "home_phone",  "work_phone", "home_beeper",
                                            "work_beeper", "home_mobile", "work_mobile", "home_email", "work_email"};

// ('P', office, group, contact id, contact number, last name, MI, first name, comments, source
// system, user, second key, phone key, 0, position code, ten numbers, producer code): stores the
// contact and its numbers. Contact id 0 starts the producer's list, contact number 0 adds a
// contact to it; any other number must be stored. -> contact number, second key, phone key, contact id.
void contactPru(ProcContext& ctx) {
    const QString kind = ctx.trimmed(0), office = ctx.trimmed(1), group = ctx.trimmed(2);
    const QString lastName = ctx.trimmed(5), producer = ctx.trimmed(25);
    qint64 id = ctx.integer(3).value_or(0), number = ctx.integer(4).value_or(0);
    qint64 secondKey = ctx.integer(11).value_or(0), phoneKey = ctx.integer(12).value_or(0);
    if (lastName.isEmpty()) return refuse(ctx, QStringLiteral("A contact needs a last name."));
    engine::Store& store = ctx.store();
    if (id == 0) {
        if (producer.isEmpty()) return refuse(ctx, QStringLiteral("A new contact list needs its producer code."));
        id = takeNextId(ctx, QStringLiteral("tcontact"), QStringLiteral("contact_id"));
    }
    const QVariantList key{kind, office, group, id};
    // A stored contact is rewritten, never brought back once deleted.
    if (number != 0 && store.query(QStringLiteral("SELECT 1 FROM tcontact WHERE owner_kind_cd = ? AND "
                                                  "policy_iss_off_cd = ? AND ref_group_cd = ? AND contact_id = ? "
                                                  "AND row_no = ?"),
                                   key + QVariantList{number})
                           .rows.isEmpty())
        return refuseMissingContact(ctx, id, number);
    // A new contact takes the next number: one another session took meanwhile is refused, not overwritten.
    const bool stored = number != 0;
    if (number == 0) {
        const engine::StoreResult r = store.query(
            QStringLiteral("SELECT MAX(row_no) FROM tcontact WHERE owner_kind_cd = ? AND policy_iss_off_cd = ? "
                           "AND ref_group_cd = ? AND contact_id = ?"),
            key);
        number = (r.rows.isEmpty() ? 0 : r.rows.first().value(0).toLongLong()) + 1;
    }
    if (phoneKey == 0) phoneKey = takeNextId(ctx, QStringLiteral("tcontphn"), QStringLiteral("phone_key"));
    if (secondKey == 0) secondKey = phoneKey;
    QString owner = producer;
    if (owner.isEmpty()) {
        // A contact added to a list that exists keeps the list's producer.
        const engine::StoreResult r = store.query(
            QStringLiteral("SELECT MAX(owner_cd) FROM tcontact WHERE owner_kind_cd = ? AND policy_iss_off_cd = ? "
                           "AND ref_group_cd = ? AND contact_id = ?"),
            key);
        owner = r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString();
    }
    const QStringList contactKey = stored ? QStringList{"owner_kind_cd", "policy_iss_off_cd", "ref_group_cd",
                                                        "contact_id", "row_no"}
                                          : QStringList();
    replaceRow(ctx, QStringLiteral("tcontact"), contactKey,
               {"owner_kind_cd", "policy_iss_off_cd", "ref_group_cd", "contact_id", "row_no", "last_name",
                "middle_initial", "first_name", "comments", "src_sys_id", "userid_cd", "owner_cd", "second_key",
                "phone_key", "position_cd"},
               key + QVariantList{number, lastName, orNull(ctx.trimmed(6)), orNull(ctx.trimmed(7)),
                                  orNull(ctx.trimmed(8)), orNull(ctx.trimmed(9)), orNull(ctx.trimmed(10)),
                                  orNull(owner), secondKey, phoneKey, orNull(ctx.trimmed(14))},
               {"title_cd", "gender_cd", "business_dept", "decision_type"});
    QStringList columns{QStringLiteral("ref_group_cd"), QStringLiteral("phone_key")};
    QVariantList values{group, phoneKey};
    for (int i = 0; i < 10; ++i) {
        columns << QString::fromLatin1(kContactPhoneColumns[i]);
        values << orNull(ctx.trimmed(15 + i));
    }
    replaceRow(ctx, QStringLiteral("tcontphn"), {"ref_group_cd", "phone_key"}, columns, values);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("contact_no"), ColumnType::Int},
                  {QStringLiteral("second_key"), ColumnType::Int},
                  {QStringLiteral("phone_key"), ColumnType::Int},
                  {QStringLiteral("contact_id"), ColumnType::Int}};
    rs.rows.append({QString::number(number), QString::number(secondKey), QString::number(phoneKey),
                    QString::number(id)});
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// Sets the position of a producer's contact (NULL clears it); false, reported, when no such
// contact is stored.
bool setContactPosition(ProcContext& ctx, const QVariant& position) {
    const qint64 id = ctx.integer(1).value_or(0), number = ctx.integer(2).value_or(0);
    if (ctx.store().exec(QStringLiteral("UPDATE tcontact SET position_cd = ? WHERE owner_kind_cd = 'P' "
                                        "AND ref_group_cd = ? AND contact_id = ? AND row_no = ?"),
                         {position, ctx.trimmed(0), id, number}) > 0)
        return true;
    refuseMissingContact(ctx, id, number);
    return false;
}

// (group, contact id, contact number, 1, attribute, "1", position code, "CL", user).
void contactPositionPru(ProcContext& ctx) {
    if (setContactPosition(ctx, orNull(ctx.trimmed(6)))) ctx.setReturnStatus(0);
}

// (group, contact id, contact number): the contact's position is cleared.
void contactPositionPrd(ProcContext& ctx) {
    if (setContactPosition(ctx, QVariant())) ctx.setReturnStatus(0);
}

// (kind, office, group, contact id, contact number).
void contactPrd(ProcContext& ctx) {
    const qint64 id = ctx.integer(3).value_or(0), number = ctx.integer(4).value_or(0);
    if (ctx.store().exec(QStringLiteral("DELETE FROM tcontact WHERE owner_kind_cd = ? AND policy_iss_off_cd = ? "
                                        "AND ref_group_cd = ? AND contact_id = ? AND row_no = ?"),
                         {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), id, number}) == 0)
        return refuseMissingContact(ctx, id, number);
    ctx.setReturnStatus(0);
}

// (group, phone key).
void contactPhonesPrd(ProcContext& ctx) {
    const qint64 key = ctx.integer(1).value_or(0);
    if (ctx.store().exec(QStringLiteral("DELETE FROM tcontphn WHERE ref_group_cd = ? AND phone_key = ?"),
                         {ctx.trimmed(0), key}) == 0)
        return refuseCall(ctx, kContactNumbersNotStored,
                          QStringLiteral("The numbers of phone key %1 are not stored: another user may have "
                                         "deleted them.")
                              .arg(key));
    ctx.setReturnStatus(0);
}


// --- Producer bio data -------------------------------------------------------------------------

// A qualification's location and date as one text, "location~date" (the date in the server's
// long form; empty when none).
QString locationAndDate(const QVariant& location, const QVariant& date) {
    const auto d = engine::parseStoredDate(date);
    return location.toString() + u'~' + (d ? engine::longDateText(*d) : QString());
}

// (reference group, producer code[, 'R']) -> without 'R': one row per qualification (a single row
// with a blank bio number when there is none) of producer code, bio number, qualification code,
// (blank), "location~date", name, birth date, gender, occupation, full time 'Y'/'N', passport,
// card; no row for an unknown producer. With 'R': bio number, code, (blank), "location~date".
void bioPrs(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), code = ctx.trimmed(1);
    const bool qualificationsOnly = ctx.trimmed(2).compare(QLatin1String("R"), Qt::CaseInsensitive) == 0;
    engine::Store& store = ctx.store();
    const engine::StoreResult quals = store.query(
        QStringLiteral("SELECT bio_no, qual_cd, qual_location, qual_dt FROM tprdrbio WHERE ref_group_cd = ? "
                       "AND producer_cd = ? AND bio_no > 0 ORDER BY bio_no"),
        {group, code});
    engine::ResultSet rs;
    if (qualificationsOnly) {
        for (const char* c : {"bio_no", "qual_cd", "filler", "qual_loc_dt"})
            rs.columns.append({QString::fromLatin1(c), ColumnType::Char});
        for (const QVariantList& q : quals.rows)
            rs.rows.append({q.value(0).toString(), q.value(1).toString(), QString(), locationAndDate(q.value(2), q.value(3))});
        ctx.emitResult(rs);
        ctx.setReturnStatus(0);
        return;
    }
    const engine::StoreResult producer = store.query(
        QStringLiteral("SELECT first_name, last_name FROM tproducer WHERE ref_group_cd = ? AND producer_cd = ?"),
        {group, code});
    for (const char* c : {"producer_cd", "bio_no", "qual_cd", "filler", "qual_loc_dt", "producer_nm", "birth_dt",
                          "sex_cd", "occupation_cd", "full_time_fg", "passport_no", "card_id"})
        rs.columns.append({QString::fromLatin1(c), ColumnType::Char});
    rs.columns[6].type = ColumnType::DateTime;
    if (!producer.rows.isEmpty()) {
        const QVariantList& p = producer.rows.first();
        const QString name = (p.value(0).toString().trimmed() + u' ' + p.value(1).toString().trimmed()).trimmed();
        const engine::StoreResult head = store.query(
            QStringLiteral("SELECT birth_dt, sex_cd, occupation_cd, full_time_fg, passport_no, card_id FROM tprdrbio "
                           "WHERE ref_group_cd = ? AND producer_cd = ? AND bio_no = 0"),
            {group, code});
        QStringList single;
        if (head.rows.isEmpty()) {
            single = {QString(), QString(), QString(), QString(), QString(), QString()};
        } else {
            const QVariantList& h = head.rows.first();
            const auto birth = engine::parseStoredDate(h.value(0));
            single << (birth ? engine::longDateText(*birth) : QString());
            for (int i = 1; i < 6; ++i) single << h.value(i).toString();
        }
        const auto row = [&](const QString& bioNo, const QString& qual, const QString& locDt) {
            rs.rows.append(QStringList{code, bioNo, qual, QString(), locDt, name} + single);
        };
        for (const QVariantList& q : quals.rows)
            row(q.value(0).toString(), q.value(1).toString(), locationAndDate(q.value(2), q.value(3)));
        if (quals.rows.isEmpty()) row(QString(), QString(), QString());
    }
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// (reference group, producer code, bio number, occupation, birth date, gender, qualification code,
// "location~date", source system, user, full time 'Y'/'N'/blank, passport, card, office, row
// state): a blank qualification code stores the personal data, any other the qualification of
// that code (added when the producer has none of it yet). -> the bio number of the row written.
void bioPriu(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), code = ctx.trimmed(1), qual = ctx.trimmed(6);
    if (!producerExists(ctx, group, code)) {
        ctx.error(kBioUnknownProducer, QStringLiteral("Producer '%1' does not exist.").arg(code));
        return ctx.setReturnStatus(1);
    }
    engine::Store& store = ctx.store();
    const QVariantList key{group, code};
    const QVariantList common{orNull(ctx.trimmed(13)), orNull(ctx.trimmed(8)), orNull(ctx.trimmed(9))};
    qint64 bioNo = 0;
    if (qual.isEmpty()) {
        replaceRow(ctx, QStringLiteral("tprdrbio"), {"ref_group_cd", "producer_cd", "bio_no"},
                   {"ref_group_cd", "producer_cd", "bio_no", "birth_dt", "sex_cd", "occupation_cd", "full_time_fg",
                    "passport_no", "card_id", "policy_iss_off_cd", "src_sys_id", "userid_cd"},
                   key + QVariantList{qint64(0), orNull(ctx.date(4)), orNull(ctx.trimmed(5)), orNull(ctx.trimmed(3)),
                                      orNull(ctx.trimmed(10)), orNull(ctx.trimmed(11)), orNull(ctx.trimmed(12))} +
                       common,
                   {"qual_cd", "qual_location", "qual_dt"});
    } else {
        const QString locDt = ctx.trimmed(7);
        const qsizetype tilde = locDt.indexOf(u'~');
        const QString location = (tilde < 0 ? locDt : locDt.left(tilde)).trimmed();
        const QString dateText = tilde < 0 ? QString() : locDt.mid(tilde + 1).trimmed();
        QVariant date;
        if (!dateText.isEmpty()) {
            const auto d = engine::parseDateText(dateText, ctx.dateOrder());
            if (!d) {
                ctx.error(kBioBadQualificationDate, QStringLiteral("'%1' is not a date.").arg(dateText));
                return ctx.setReturnStatus(1);
            }
            date = engine::isoText(*d);
        }
        const engine::StoreResult found = store.query(
            QStringLiteral("SELECT bio_no FROM tprdrbio WHERE ref_group_cd = ? AND producer_cd = ? AND bio_no > 0 "
                           "AND qual_cd = ?"),
            key + QVariantList{qual});
        if (!found.rows.isEmpty()) {
            bioNo = found.rows.first().value(0).toLongLong();
            store.exec(QStringLiteral("UPDATE tprdrbio SET qual_location = ?, qual_dt = ?, policy_iss_off_cd = ?, "
                                      "src_sys_id = ?, userid_cd = ? WHERE ref_group_cd = ? AND producer_cd = ? "
                                      "AND bio_no = ?"),
                       QVariantList{orNull(location), date} + common + key + QVariantList{bioNo});
        } else {
            const engine::StoreResult last = store.query(
                QStringLiteral("SELECT MAX(bio_no) FROM tprdrbio WHERE ref_group_cd = ? AND producer_cd = ?"), key);
            bioNo = (last.rows.isEmpty() ? 0 : last.rows.first().value(0).toLongLong()) + 1;
            store.exec(QStringLiteral("INSERT INTO tprdrbio (ref_group_cd, producer_cd, bio_no, qual_cd, "
                                      "qual_location, qual_dt, policy_iss_off_cd, src_sys_id, userid_cd) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       key + QVariantList{bioNo, qual, orNull(location), date} + common);
        }
    }
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("bio_no"), ColumnType::Int}};
    rs.rows.append({QString::number(bioNo)});
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// (reference group, producer code, bio number, qualification code): removes that qualification.
// -> the number of rows removed.
void bioPrd(ProcContext& ctx) {
    const qint64 n = ctx.store().exec(
        QStringLiteral("DELETE FROM tprdrbio WHERE ref_group_cd = ? AND producer_cd = ? AND bio_no > 0 "
                       "AND bio_no = ? AND qual_cd = ?"),
        {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3)});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("deleted"), ColumnType::Int}};
    rs.rows.append({QString::number(n)});
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}
}  // namespace

// (reference group, producer code): the producer's withholding tax by month, oldest first: code,
// (unused), name, YYMM, amount.
void withholdingTaxSel(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT t.producer_cd, '', COALESCE(p.last_name, ''), t.yymm, t.tax_amt "
                                    "FROM tprodwtax t LEFT JOIN tproducer p ON p.ref_group_cd = t.ref_group_cd "
                                    "AND p.producer_cd = t.producer_cd "
                                    "WHERE t.ref_group_cd = ? AND t.producer_cd = ? ORDER BY t.yymm"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (reference group, producer code): bank guarantee, total net premium, total money received.
void reserveSel(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT bank_guarantee, total_net_prem, total_money_recv FROM tprodres "
                                    "WHERE ref_group_cd = ? AND producer_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (reference group, code, guarantee, net premium, money received, source system, login): stores
// the producer's reserve.
void reserveUpd(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), code = ctx.trimmed(1);
    if (!producerExists(ctx, group, code))
        return refuse(ctx, QStringLiteral("Producer '%1' does not exist.").arg(code));
    static const char* const what[] = {"bank guarantee", "total net premium", "total money received"};
    QVariantList values{group, code};
    for (int i = 0; i < 3; ++i) {
        Currency v;
        if (!decimalArg(ctx, 2 + i, QLatin1String(what[i]), -kLargestAmount, kLargestAmount, &v, kBadProducerValue))
            return;
        values << engine::boundAmount(v);
    }
    values << ctx.trimmed(5) << ctx.trimmed(6);
    replaceRow(ctx, QStringLiteral("tprodres"), {"ref_group_cd", "producer_cd"},
               {"ref_group_cd", "producer_cd", "bank_guarantee", "total_net_prem", "total_money_recv", "src_sys_id",
                "userid_cd"},
               values);
}

void registerProducerProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    catalogue.add("cl_chn_select_producer", selectProducer,
                  {"@producer_cd", "@ref_group_cd", Param("@prodn_src_cd", Arg::Text, "")}, Access::ReadsOnly);
    catalogue.add("cl_chn_producer_code_search", codeSearch,
                  {"@ref_group_cd", "@producer_cd", Param("@prodn_src_cd", Arg::Text, "")}, Access::ReadsOnly);
    catalogue.add("cl_chn_gr_producer_name_search", nameSearch,
                  {"@ref_group_cd", "@last_name", "@first_name", Param("@ind_org_ind", Arg::Text, "%"),
                   Param("@alt_name_fg", Arg::Text, "0"), Param("@prodn_src_cd", Arg::Text, "")},
                  Access::ReadsOnly);

    catalogue.add("cl_cra_insert_producer", insertProducer,
                  producerSignature(producersave::kInsertArgCount, insertFields()));
    catalogue.add("cl_cr_update_producer", updateProducer,
                  producerSignature(producersave::kUpdateArgCount, updateFields()));

    catalogue.add("lad_tphonref_EMail_prs", emailPrs, {"@ref_group_cd", "@producer_cd"}, Access::ReadsOnly);
    catalogue.add("lad_tphonref_EMail_pru", emailPru,
                  {"@ref_group_cd", "@producer_cd", Param("@home_email", Arg::Text, ""),
                   Param("@work_email", Arg::Text, ""), Param("@policy_iss_off_cd", Arg::Text, ""),
                   Param("@userid_cd", Arg::Text, ""), Param("@src_sys_id", Arg::Text, "")});

    catalogue.add("cl_cr_producer_seltax", withholdingTaxSel, {"@ref_group_cd", "@producer_cd"}, Access::ReadsOnly);
    catalogue.add("cl_cr_SelectProducerRes", reserveSel, {"@ref_group_cd", "@producer_cd"}, Access::ReadsOnly);
    catalogue.add("cl_cr_UpdateProducerRes", reserveUpd,
                  {"@ref_group_cd", "@producer_cd", Param("@bank_guarantee", Arg::Number, 0),
                   Param("@total_net_prem", Arg::Number, 0), Param("@total_money_recv", Arg::Number, 0),
                   Param("@src_sys_id", Arg::Text, ""), Param("@userid_cd", Arg::Text, "")});
    catalogue.add("cl_cr_tprodcom_prs", commissionPrs, {"@producer_cd", "@ref_group_cd"}, Access::ReadsOnly);
    catalogue.add(
        "cl_cr_tprodcom_pru", commissionPru,
        {"@producer_cd", "@product_cd", "@working_as_cd", "@comm_type_cd", Param("@commission", Arg::Number, 0),
         Param("@renewal_comm", Arg::Number, 0), Param("@auth_limit", Arg::Number, 0), Param("@quota", Arg::Number, 0),
         Param("@userid_cd", Arg::Text, ""), Param("@ref_group_cd", Arg::Text, ""),
         Param("@src_sys_id", Arg::Text, "")});
    catalogue.add("cl_cr_tprdrlnk_pri", linkPri,
                  {"@ref_group_cd", "@producer_cd", "@linked_producer_cd", Param("@link_type_cd", Arg::Text, ""),
                   Param("@userid_cd", Arg::Text, "")});
    catalogue.add("cl_cr_tprdrlnk_prs", linkPrs,
                  {"@ref_group_cd", "@producer_cd", Param("@language_id", Arg::Integer, 1)}, Access::ReadsOnly);
    catalogue.add("cl_cr_tprdrlnk_prd", linkPrd, {"@ref_group_cd", "@producer_cd", "@linked_producer_cd"});
    catalogue.add("cl_cr_tprodcom_prd", commissionPrd,
                  {"@producer_cd", "@product_cd", "@working_as_cd", "@ref_group_cd"});

    catalogue.add("chsp_0052select_taddr_rec", selectTaddr,
                  {"@ref_group_cd", "@ref_group_cd2", "@owner_type_cd", "@producer_cd"},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_delete_addresses", deleteAddresses,
                  {"@ref_group_cd", Param("@owner_no", Arg::Integer), "@owner_type_cd"});
    std::vector<Param> save{"@ref_group_cd", "@owner_type_cd", Param("@owner_no", Arg::Integer),
                            Param("@address_seq_no", Arg::Integer)};
    for (const char* name : {"@addr_type_cd", "@fixed_cd", "@address_line_1", "@address_line_2", "@address_line_3",
                             "@city_nm", "@province_cd", "@district_cd", "@postal_cd", "@country_cd", "@mail_fg",
                             "@blank", "@province_nm", "@district"})
        save.push_back(Param(name, Arg::Text, ""));
    catalogue.add("cl_chl_save_address", saveAddress, engine::Signature(save));

    catalogue.add("lad_select_tcontref", contactPrs, {"@ref_group_cd", "@producer_cd"}, Access::ReadsOnly);
    catalogue.add("lad_TContref_LAD_prs", contactPositionPrs,
                  {"@ref_group_cd", Param("@contact_id", Arg::Integer), Param("@contact_no", Arg::Integer),
                   Param("@attr_seq_no", Arg::Integer, 1), Param("@attr_cd", Arg::Text, ""),
                   Param("@attr_ver", Arg::Text, "")},
                  Access::ReadsOnly);
    catalogue.add("lad_select_tcontref_Phones", contactPhonesPrs,
                  {"@ref_group_cd", Param("@phone_key", Arg::Integer)}, Access::ReadsOnly);
    std::vector<Param> contact{"@owner_kind_cd", "@policy_iss_off_cd", "@ref_group_cd",
                               Param("@contact_id", Arg::Integer), Param("@contact_no", Arg::Integer)};
    for (const char* name : {"@last_name", "@middle_initial", "@first_name", "@comments", "@src_sys_id", "@userid_cd"})
        contact.push_back(Param(name, Arg::Text, ""));
    for (const char* name : {"@second_key", "@phone_key", "@spare_no"})
        contact.push_back(Param(name, Arg::Integer, 0));
    contact.push_back(Param("@position_cd", Arg::Text, ""));
    for (const char* name : {"@home_fax", "@work_fax", "@home_phone", "@work_phone", "@home_beeper", "@work_beeper",
                             "@home_mobile", "@work_mobile", "@home_email", "@work_email"})
        contact.push_back(Param(name, Arg::Text, ""));
    contact.push_back(Param("@producer_cd", Arg::Text, ""));
    catalogue.add("lad_update_tcontref", contactPru, engine::Signature(contact));
    catalogue.add("lad_TContref_LAD_pru", contactPositionPru,
                  {"@ref_group_cd", Param("@contact_id", Arg::Integer), Param("@contact_no", Arg::Integer),
                   Param("@attr_seq_no", Arg::Integer, 1), Param("@attr_cd", Arg::Text, ""),
                   Param("@attr_ver", Arg::Text, ""), Param("@position_cd", Arg::Text, ""),
                   Param("@sys_cd", Arg::Text, ""), Param("@userid_cd", Arg::Text, "")});
    catalogue.add("lad_TContref_LAD_prd", contactPositionPrd,
                  {"@ref_group_cd", Param("@contact_id", Arg::Integer), Param("@contact_no", Arg::Integer)});
    catalogue.add("cl_cr_delete_tcontact", contactPrd,
                  {"@owner_kind_cd", "@policy_iss_off_cd", "@ref_group_cd", Param("@contact_id", Arg::Integer),
                   Param("@contact_no", Arg::Integer)});
    catalogue.add("lad_delete_tcontref_Phones", contactPhonesPrd,
                  {"@ref_group_cd", Param("@phone_key", Arg::Integer)});

    catalogue.add("cl_cr_tprdrbio_prs", bioPrs, {"@ref_group_cd", "@producer_cd", Param("@read_cd", Arg::Text, "")},
                  Access::ReadsOnly);
    std::vector<Param> bio{"@ref_group_cd", "@producer_cd", Param("@bio_no", Arg::Integer, 0),
                           Param("@occupation_cd", Arg::Text, ""), Param("@birth_dt", Arg::Date, nullptr)};
    for (const char* name : {"@sex_cd", "@qual_cd", "@qual_loc_dt", "@src_sys_id", "@userid_cd", "@full_time_fg",
                             "@passport_no", "@card_id", "@policy_iss_off_cd", "@row_state"})
        bio.push_back(Param(name, Arg::Text, ""));
    catalogue.add("cl_cr_tprdrbio_priu", bioPriu, engine::Signature(bio));
    catalogue.add("cl_cr_tprdrbio_prd", bioPrd,
                  {"@ref_group_cd", "@producer_cd", Param("@bio_no", Arg::Integer, 0),
                   Param("@qual_cd", Arg::Text, "")});
}

}  // namespace koru::procedures
