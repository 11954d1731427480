// The locations of a policy in work: the location list and a location's details, in work and as
// issued; the mailing address the location screens propose for a first location; the local
// occupancy a location was stored with, whether one is the key location, and the additional details
// of a location (one row per detail element), in work and as issued.

#include "database/procedures/procedures.h"

#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QMap>

#include <functional>

#include <optional>

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kLocationRefused = 20310;
constexpr qint32 kKeyLocationRefused = 20340;
constexpr qint32 kLocationReadRefused = 20420;
constexpr qint32 kMailingAddressRefused = 20421;
constexpr qint32 kLocationSaveRefused = 20422;
constexpr qint32 kLocationNameRefused = 20423;
constexpr qint32 kLocationNotInWork = 20424;
constexpr qint32 kSurveyRefused = 20425;

const QString kLadWhere = QStringLiteral(
    "wip_no = ? AND wip_iteration_no = ? AND policy_iss_off_cd = ? AND loc_no = ? AND loc_sub_no = ? "
    "AND field_key = ? AND field_type = ?");

// A location number (argument i) from 0 up; a negative one is refused.
bool locationNumber(ProcContext& ctx, int i, qint64* number) {
    *number = ctx.integer(i).value_or(0);
    if (*number >= 0) return true;
    refuseCall(ctx, kLocationRefused, QStringLiteral("Location number %1 is not a location.").arg(*number));
    return false;
}

// The work-copy key of a detail row from argument first on: WIP, iteration, office, location,
// sub-number, element, field type. False after the refusal of a key that names no row.
bool ladKey(ProcContext& ctx, int wip, int location, QVariantList* key) {
    if (!requireWipKey(ctx, wip, kLocationRefused,
                       QStringLiteral("A location's details need the WIP and its iteration.")))
        return false;
    qint64 loc = 0, sub = 0;
    if (!locationNumber(ctx, location, &loc) || !locationNumber(ctx, location + 1, &sub)) return false;
    const QString element = ctx.trimmed(location + 2);
    if (element.isEmpty()) {
        refuseCall(ctx, kLocationRefused, QStringLiteral("A location's detail needs its element."));
        return false;
    }
    *key = {ctx.trimmed(wip), ctx.trimmed(wip + 1), ctx.trimmed(wip + 2), loc, sub, element, ctx.trimmed(location + 3)};
    return true;
}

// A text column of a location row as the screens read it: blank, never "NULL".
QString textColumn(const char* column) { return QStringLiteral("COALESCE(l.%1, '') AS %1").arg(QLatin1String(column)); }

// What a location is called in its list: its name, else its first address line.
QString locationDescription() { return QStringLiteral("COALESCE(NULLIF(l.loc_nm, ''), l.addr_line_1, '') AS loc_nm"); }

// The select list of a read: without a location the list (number, text, status); with one the
// detail row, whose readers take its columns by position.
QString locationColumns(bool details) {
    if (!details)
        return QStringLiteral("loc_no, ") + locationDescription() + QStringLiteral(", ") + textColumn("loc_status_cd");
    QMap<int, QString> columns{{1, QStringLiteral("loc_no")},
                               {11, textColumn("industry_class_cd")},
                               {12, textColumn("key_loc_fg")},
                               {13, textColumn("eng_report_fg")},
                               {14, QStringLiteral("survey_dt")},
                               {15, textColumn("surveyed_by")},
                               {16, textColumn("loc_status_cd")},
                               {18, textColumn("cresta_zone_cd")},
                               {19, textColumn("street_no")},
                               {20, textColumn("country_nm")},
                               // The district as the screen chooses it: its code at home, its name abroad.
                               {33, QStringLiteral("CASE WHEN COALESCE(district_cd, '') <> '' THEN district_cd "
                                                   "ELSE COALESCE(district_nm, '') END AS district_key")},
                               {36, textColumn("country_cd")},
                               {38, textColumn("industry_cd")},
                               {40, textColumn("local_occ_cd")},
                               {41, textColumn("sub_sic_cd")},
                               {42, textColumn("province_cd")},
                               {43, textColumn("city_cd")}};
    addLocationAddressColumns(&columns);
    return positionalColumns(43, columns);
}

// (WIP, iteration, policy, certificate, endorsement, renewal certificate[, location]) -> the WIP's
// locations in number order (number, text, status), or the location's detail row.
void locationsInWork(ProcContext& ctx) { selectPolicyLocations(ctx, false, locationColumns, kLocationReadRefused, kLocationRefused); }

// (office, policy, certificate, renewal certificate, endorsement[, location]) -> the issued
// policy's locations as the read of the work copy gives them.
void locationsIssued(ProcContext& ctx) { selectPolicyLocations(ctx, true, locationColumns, kLocationReadRefused, kLocationRefused); }

// The mailing address (the address of the kind given that the client marked for mail) of a
// client in an office, in the columns both location screens read: street number, address lines
// 1 to 3, district name, province name and code, country code, floor and room (not kept with a
// client's address: blank), city (its code at home, else its name), city name, postal code,
// district (its code at home, else its name) and district code. No row when there is none.
void emitMailingAddress(ProcContext& ctx, const QString& clientNo, const QString& office, const QString& group,
                        const QString& kind) {
    const auto found = ctx.store().query(
        QStringLiteral("SELECT a.street_no, a.address_line1, a.address_line2, a.address_line3, a.district, a.province, "
                       "a.province_cd, a.city, a.city_cd, a.postal_cd, a.district_cd, o.country_cd, "
                       "(SELECT MIN(r.code) FROM treftab r WHERE r.table_name = 'COUNTRY-CODE' AND r.ref_group_cd = ? "
                       "AND (UPPER(TRIM(r.description)) = UPPER(TRIM(a.country)) "
                       "OR UPPER(TRIM(r.code)) = UPPER(TRIM(a.country)))) "
                       "FROM taddrs a LEFT JOIN toffprof o ON o.pol_iss_off_cd = a.policy_iss_off_cd "
                       "WHERE a.client_no = ? AND a.policy_iss_off_cd = ? AND a.address_type_cd = ? "
                       "AND a.mailing_fg = '1' ORDER BY a.sequence_no, a.address_id"),
        {group, clientNo, office, kind});
    engine::ResultSet rs;
    for (const char* name : {"street_no", "address_line1", "address_line2", "address_line3", "district_nm",
                             "province_nm", "province_cd", "country_cd", "floor_no", "room_no", "city_key", "city_nm",
                             "postal_cd", "district_key", "district_cd"})
        rs.columns.push_back({QString::fromLatin1(name)});
    for (const QVariantList& r : found.rows) {
        const auto at = [&r](int i) { return r.value(i).toString(); };
        const QString country = at(12).trimmed();
        const bool home = !country.isEmpty() && country.compare(at(11).trimmed(), Qt::CaseInsensitive) == 0;
        rs.rows.push_back({at(0), at(1), at(2), at(3), at(4), at(5), at(6), country, QString(), QString(),
                           home ? at(8) : at(7), at(7), at(9), home ? at(10) : at(4), at(10)});
    }
    ctx.emitResult(std::move(rs));
}

// (WIP, iteration, reference group, office, address kind) -> the mailing address of the policy in
// work's client (see emitMailingAddress); no row for a WIP the office does not have.
void mailingAddressInWork(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kMailingAddressRefused,
                       QStringLiteral("The mailing address of a policy in work needs the WIP and its iteration.")))
        return;
    const QString group = ctx.trimmed(2), office = ctx.trimmed(3), kind = ctx.trimmed(4);
    if (office.isEmpty() || kind.isEmpty()) {
        refuseCall(ctx, kMailingAddressRefused,
                   QStringLiteral("The mailing address of a policy in work needs its office and the address kind."));
        return;
    }
    const auto wip = ctx.store().query(QStringLiteral("SELECT client_no FROM tpolicyw WHERE wip_no = ? "
                                                      "AND wip_iteration_no IN (?, ?) AND policy_iss_off_cd = ?"),
                                       QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)) +
                                           QVariantList{office});
    emitMailingAddress(ctx, wip.rows.isEmpty() ? QString() : wip.rows[0].value(0).toString().trimmed(), office, group,
                       kind);
}

// (office, policy, certificate, renewal certificate, endorsement[, WIP]) -> the mailing address of
// the issued policy's client at that endorsement (the last issue before it), else of the client of
// the WIP named; see emitMailingAddress.
void mailingAddressIssued(ProcContext& ctx) {
    const QString office = ctx.trimmed(0), policy = ctx.trimmed(1), wip = ctx.trimmed(5);
    if (office.isEmpty() || (policy.isEmpty() && wip.isEmpty())) {
        refuseCall(ctx, kMailingAddressRefused,
                   QStringLiteral("The mailing address of an issued policy needs its office and its policy or WIP "
                                  "number."));
        return;
    }
    auto client = ctx.store().query(
        QStringLiteral("SELECT client_no, ref_group_cd FROM tpolicy WHERE policy_iss_off_cd = ? AND policy_no = ? "
                       "AND certificate_no = ? AND renewal_cert_no = ? AND endorsement_no <= ? "
                       "ORDER BY endorsement_no DESC LIMIT 1"),
        {office, policy, ctx.integer(2).value_or(0), ctx.trimmed(3), ctx.integer(4).value_or(0)});
    if (client.rows.isEmpty() && !wip.isEmpty())
        client = ctx.store().query(QStringLiteral("SELECT client_no, ref_group_cd FROM tpolicyw WHERE wip_no = ? "
                                                  "AND policy_iss_off_cd = ? ORDER BY wip_iteration_no DESC LIMIT 1"),
                                   {wip, office});
    const QString clientNo = client.rows.isEmpty() ? QString() : client.rows[0].value(0).toString().trimmed();
    const QString group = client.rows.isEmpty() ? QString() : client.rows[0].value(1).toString().trimmed();
    emitMailingAddress(ctx, clientNo, office, group, QStringLiteral("L"));
}

// (WIP, iteration, office, location) -> the local occupancy the location was stored with; no row
// for a location not stored yet (0).
void locationOccupancy(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kLocationRefused,
                       QStringLiteral("The stored occupancy needs the WIP and its iteration.")))
        return;
    qint64 loc = 0;
    if (!locationNumber(ctx, 3, &loc)) return;
    ctx.selectResult(QStringLiteral("SELECT local_occ_cd FROM tlocatew WHERE wip_no = ? AND wip_iter_no = ? "
                                    "AND loc_no = ? ORDER BY loc_sub_no"),
                     {ctx.trimmed(0), ctx.trimmed(1), loc});
}

// (WIP, iteration) -> one row: 'Y' when a location of the WIP is marked its key location, else 'N'.
void keyLocationEnquiry(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kKeyLocationRefused,
                       QStringLiteral("The key location check needs the WIP and its iteration.")))
        return;
    ctx.selectResult(QStringLiteral("SELECT CASE WHEN COUNT(*) > 0 THEN 'Y' ELSE 'N' END FROM tlocatew "
                                    "WHERE wip_no = ? AND wip_iter_no = ? AND key_loc_fg = 'Y'"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (WIP, iteration, office, location, sub-number, element, field type) -> the key and, in column
// 12, the element's value.
void ladLocationWorkPrs(ProcContext& ctx) {
    QVariantList key;
    if (!ladKey(ctx, 0, 3, &key)) return;
    ctx.selectResult(QStringLiteral("SELECT wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                                    "renewal_cert_no, endorsement_no, loc_no, loc_sub_no, field_key, field_type, "
                                    "field_value FROM tlocladw WHERE ") +
                         kLadWhere,
                     key);
}

// (office, policy, certificate, renewal certificate, endorsement, location, sub-number, element,
// field type) -> the issued policy's row in the columns of the work read.
void ladLocationIssuedPrs(ProcContext& ctx) {
    qint64 loc = 0, sub = 0;
    if (!locationNumber(ctx, 5, &loc) || !locationNumber(ctx, 6, &sub)) return;
    ctx.selectResult(QStringLiteral("SELECT NULL, NULL, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                                    "endorsement_no, loc_no, loc_sub_no, field_key, field_type, field_value "
                                    "FROM tloclad WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? "
                                    "AND renewal_cert_no = ? AND endorsement_no = ? AND loc_no = ? AND loc_sub_no = ? "
                                    "AND field_key = ? AND field_type = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3),
                      ctx.integer(4).value_or(0), loc, sub, ctx.trimmed(7), ctx.trimmed(8)});
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, location,
// sub-number, element, field type, value, source system, user): writes the element's row.
void ladLocationWorkPru(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kLocationRefused,
                       QStringLiteral("A location's details need the WIP and its iteration.")))
        return;
    qint64 loc = 0, sub = 0;
    if (!locationNumber(ctx, 7, &loc) || !locationNumber(ctx, 8, &sub)) return;
    const qint64 cert = ctx.integer(4).value_or(0), endorsement = ctx.integer(6).value_or(0);
    if (!counterKey(ctx, "tlocladw", "certificate_no", cert) ||
        !counterKey(ctx, "tlocladw", "endorsement_no", endorsement))
        return;
    const QString element = ctx.trimmed(9);
    if (element.isEmpty()) {
        refuseCall(ctx, kLocationRefused, QStringLiteral("A location's detail needs its element."));
        return;
    }
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), loc, sub, element, ctx.trimmed(10)};
    ctx.store().exec(QStringLiteral("DELETE FROM tlocladw WHERE ") + kLadWhere, key);
    ctx.store().exec(
        QStringLiteral("INSERT INTO tlocladw (wip_no, wip_iteration_no, policy_iss_off_cd, loc_no, loc_sub_no, "
                       "field_key, field_type, field_value, policy_no, certificate_no, renewal_cert_no, "
                       "endorsement_no, src_sys_id, userid_cd) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        key + QVariantList{ctx.text(11), ctx.trimmed(3), cert, ctx.trimmed(5), endorsement, ctx.trimmed(12),
                           ctx.trimmed(13)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, location, sub-number, element, field type): removes the element's row.
void ladLocationWorkPrd(ProcContext& ctx) {
    QVariantList key;
    if (!ladKey(ctx, 0, 3, &key)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tlocladw WHERE ") + kLadWhere, key);
    ctx.setReturnStatus(0);
}


// --- The location's save, delete and survey --------------------------------------------------------

// False after the refusal of a change that found no row of the location.
bool locationFound(ProcContext& ctx, qint64 changed, qint64 loc) {
    if (changed > 0) return true;
    refuseCall(ctx, kLocationNotInWork, QStringLiteral("Location %1 is not a location of the WIP.").arg(loc));
    return false;
}

// The columns of the 54-value record beside the address both records share, with the (0-based)
// argument of each, counted from the record's first value.
constexpr LocationRecordColumn kRecordColumns[] = {{"loc_nm", 7},          {"industry_cd", 17},  {"eng_report_fg", 31},
                                                   {"cresta_zone_cd", 35}, {"local_occ_cd", 50}, {"app_mode_cd", 51},
                                                   {"key_loc_fg", 52},     {"sub_sic_cd", 53}};

// The record from argument first on, checked: the columns above, then the certificate, the
// endorsement and the district's name. False after a refusal.
bool locationRecord(ProcContext& ctx, int first, QStringList* columns, QVariantList* values) {
    if (!requireWipKey(ctx, first, kLocationSaveRefused,
                       QStringLiteral("A location is stored for a WIP and its iteration.")))
        return false;
    if (ctx.trimmed(first + 8).isEmpty()) {
        refuseCall(ctx, kLocationNameRefused, QStringLiteral("A location needs its first address line."));
        return false;
    }
    const qint64 cert = ctx.integer(first + 3).value_or(0), endorsement = ctx.integer(first + 5).value_or(0);
    if (!counterKey(ctx, "tlocatew", "certificate_no", cert) ||
        !counterKey(ctx, "tlocatew", "endorsement_no", endorsement))
        return false;
    for (const QString& flag : {ctx.trimmed(first + 31), ctx.trimmed(first + 52)})
        if (flag != u"Y" && flag != u"N" && !flag.isEmpty()) {
            refuseCall(ctx, kLocationSaveRefused,
                       QStringLiteral("A location's engineering report and key location marks are Y or N, not %1.")
                           .arg(flag));
            return false;
        }
    takeRecordColumns(ctx, first, kLocationRecordAddress, columns, values);
    takeRecordColumns(ctx, first, kRecordColumns, columns, values);
    // At home the district comes as the list's whole item, its name then its code.
    QString district = ctx.trimmed(first + 27);
    const QString code = ctx.trimmed(first + 25);
    if (!code.isEmpty() && district.endsWith(code)) district = district.chopped(code.size()).trimmed();
    constexpr int kDistrictWidth = 45;
    if (district.size() > kDistrictWidth) {
        refuseCall(ctx, engine::kArgTooLong,
                   QStringLiteral("String or binary data would be truncated: @district_nm takes at most %1 "
                                  "characters; %2 were given.")
                       .arg(kDistrictWidth)
                       .arg(district.size()));
        return false;
    }
    *columns << QStringLiteral("certificate_no") << QStringLiteral("endorsement_no") << QStringLiteral("district_nm");
    *values << cert << endorsement << district;
    return true;
}

// The record carries no industry class: the stored location takes the class of its local occupancy,
// else of its SIC, so that it shows again in the class it was entered under. Without either, the
// class stored stays. key: WIP, both iteration spellings, location.
void keepIndustryClass(ProcContext& ctx, const QVariantList& key) {
    const QString classOf = QStringLiteral(
        "SELECT COALESCE((SELECT NULLIF(o.industry_class_cd, '') FROM tpropcode o WHERE o.ref_group_cd = "
        "tlocatew.ref_group_cd AND o.prop_kind = 'L' AND o.prop_cd = tlocatew.local_occ_cd), (SELECT "
        "NULLIF(c.industry_class_cd, '') FROM tpropcode c WHERE c.ref_group_cd = tlocatew.ref_group_cd AND c.prop_kind "
        "= 'S' AND c.prop_cd = tlocatew.industry_cd))");
    ctx.store().exec(QStringLiteral("UPDATE tlocatew SET industry_class_cd = (") + classOf +
                         QStringLiteral(") WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND (") + classOf +
                         QStringLiteral(") IS NOT NULL"),
                     key);
}

// The 54-value record: a new location of the WIP, numbered after its highest, new in this
// transaction (status N). One row back: the number given, which the screen's survey, worksheet
// row and details take.
void locationInsert(ProcContext& ctx) {
    QStringList columns;
    QVariantList values;
    if (!locationRecord(ctx, 0, &columns, &values)) return;
    const QString wip = ctx.trimmed(0), iter = ctx.trimmed(1);
    const QVariantList key = QVariantList{wip} + iterationSpellings(iter);
    const qint64 number = insertLocationRecord(ctx, columns, values);
    keepIndustryClass(ctx, key + QVariantList{number});
    ctx.selectResult(QStringLiteral("SELECT CAST(? AS int) AS loc_no"), {number});
    ctx.setReturnStatus(0);
}

// (location, sub-number, then the 54-value record): the stored location's record; its status and
// survey stay, its industry class follows its occupancy. A location the WIP does not have is refused.
void locationUpdate(ProcContext& ctx) {
    qint64 loc = 0, sub = 0;
    if (!locationNumber(ctx, 0, &loc) || !locationNumber(ctx, 1, &sub)) return;
    QStringList columns;
    QVariantList values;
    if (!locationRecord(ctx, 2, &columns, &values)) return;
    if (!locationFound(ctx, updateLocationRecord(ctx, columns, values), loc)) return;
    keepIndustryClass(ctx, QVariantList{ctx.trimmed(2)} + iterationSpellings(ctx.trimmed(3)) + QVariantList{loc});
    ctx.setReturnStatus(0);
}

}  // namespace

qint64 removeLocationRecord(ProcContext& ctx, const QVariantList& key) {
    const qint64 removed =
        ctx.store().exec(QStringLiteral("DELETE FROM tlocatew WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ?"),
                         key);
    for (const char* table : {"tlocladw", "tpsurveyw"})
        ctx.store().exec(QStringLiteral("DELETE FROM %1 WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND loc_no = ?")
                             .arg(QLatin1String(table)),
                         key);
    ctx.store().exec(QStringLiteral("DELETE FROM taddintw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ?"),
                     key);
    return removed;
}

namespace {

// (WIP, iteration, policy, certificate, renewal certificate, endorsement, location, surveyed by):
// removes the location (every sub-number), its additional details, surveys and additional interests
// from the work copy; its worksheet rows, their standard endorsements and adjustment factors are
// marked deleted, as the worksheet's own delete leaves them, and the location is noted as removed
// (twiplocdel) so that the worksheet cannot restore it alone. One call, so all of it or none.
void locationDelete(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kLocationSaveRefused,
                       QStringLiteral("A location is removed from a WIP and its iteration.")))
        return;
    qint64 loc = 0;
    if (!locationNumber(ctx, 6, &loc)) return;
    const QVariantList key = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)) + QVariantList{loc};
    if (!locationFound(ctx, removeLocationRecord(ctx, key), loc)) return;
    ctx.store().exec(QStringLiteral("INSERT INTO twiplocdel (wip_no, wip_iter_no, loc_no) SELECT ?, ?, ? WHERE NOT EXISTS "
                                    "(SELECT 1 FROM twiplocdel WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ?)"),
                     QVariantList{ctx.trimmed(0), ctx.trimmed(1), loc} + key);
    // Left live, these would still be rated and issued for a location the WIP no longer has.
    for (const char* table : {"twrkgrid", "tpolstenw", "tadjfactw"})
        ctx.store().exec(QStringLiteral("UPDATE %1 SET deleted_fg = 'Y' WHERE wip_no = ? AND wip_iter_no IN (?, ?) "
                                        "AND loc_no = ?")
                             .arg(QLatin1String(table)),
                         key);
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, location, date,
// surveyed by, source system, user): one more engineering survey of the location; its row shows
// the latest.
void locationSurvey(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kSurveyRefused,
                       QStringLiteral("A location's survey is stored for a WIP and its iteration.")))
        return;
    qint64 loc = 0;
    if (!locationNumber(ctx, 7, &loc)) return;
    const QString by = ctx.trimmed(9);
    if (by.isEmpty()) {
        refuseCall(ctx, kSurveyRefused, QStringLiteral("A location's survey needs who surveyed it."));
        return;
    }
    const QString date = ctx.date(8);
    const QVariant when = date.isEmpty() ? QVariant() : QVariant(date);
    const QVariantList key = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)) + QVariantList{loc};
    const qint64 updated = ctx.store().exec(
        QStringLiteral("UPDATE tlocatew SET eng_report_fg = 'Y', survey_dt = ?, surveyed_by = ? "
                       "WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ?"),
        QVariantList{when, by} + key);
    if (!locationFound(ctx, updated, loc)) return;
    // A location saved again with the same filing keeps its one survey row.
    const engine::StoreResult last = ctx.store().query(
        QStringLiteral("SELECT survey_seq_no, survey_dt, surveyed_by FROM tpsurveyw "
                       "WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND loc_no = ? ORDER BY survey_seq_no DESC"),
        key);
    qint64 seq = 1;
    if (!last.rows.isEmpty()) {
        const QVariantList& row = last.rows[0];
        if (row[2].toString().trimmed() == by && row[1].toString().left(10) == date.left(10)) {
            ctx.setReturnStatus(0);
            return;
        }
        seq = row[0].toLongLong() + 1;
    }
    const qint64 cert = ctx.integer(4).value_or(0), endorsement = ctx.integer(6).value_or(0);
    ctx.store().exec(QStringLiteral("INSERT INTO tpsurveyw (wip_no, wip_iteration_no, loc_no, survey_seq_no, "
                                    "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                                    "survey_dt, surveyed_by, src_sys_id, userid_cd) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ctx.trimmed(0), ctx.trimmed(1), loc, seq, ctx.trimmed(2), ctx.trimmed(3), cert, ctx.trimmed(5),
                      endorsement, when, by, ctx.trimmed(10), ctx.trimmed(11)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, location, transaction type): the location's engineering surveys leave the
// work copy. Nothing to remove is no fault: a location need not have been surveyed.
void locationSurveyDelete(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kSurveyRefused,
                       QStringLiteral("A location's surveys are removed from a WIP and its iteration.")))
        return;
    qint64 loc = 0;
    if (!locationNumber(ctx, 2, &loc)) return;
    const QVariantList key = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)) + QVariantList{loc};
    for (const char* table : {"tpsurveyw", "tchnengrsurvw"})
        ctx.store().exec(QStringLiteral("DELETE FROM %1 WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND loc_no = ?")
                             .arg(QLatin1String(table)),
                         key);
    ctx.setReturnStatus(0);
}

// (WIP, iteration) -> the numbers of the WIP's key locations, column 1.
void updatedKeyLocation(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kKeyLocationRefused,
                       QStringLiteral("The key location is read for a WIP and its iteration.")))
        return;
    ctx.selectResult(QStringLiteral("SELECT DISTINCT loc_no FROM tlocatew WHERE wip_no = ? AND wip_iter_no IN (?, ?) "
                                    "AND key_loc_fg = 'Y' ORDER BY loc_no"),
                     QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
}

}  // namespace

void selectPolicyLocations(ProcContext& ctx, bool issued, const std::function<QString(bool details)>& columns,
                           qint32 keyRefusal, qint32 locationRefusal) {
    const int locationArg = issued ? 5 : 6;
    std::optional<qint64> location = ctx.integer(locationArg);
    if (location && *location < 0) {
        refuseCall(ctx, locationRefusal, QStringLiteral("Location number %1 is not a location.").arg(*location));
        return;
    }
    QVariantList params;
    QString sql = QStringLiteral("SELECT ") + columns(location.has_value());
    if (!issued) {
        if (!requireWipKey(ctx, 0, keyRefusal,
                           QStringLiteral("The locations of a policy in work need the WIP and its iteration.")))
            return;
        params = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1));
        sql += QStringLiteral(" FROM tlocatew l WHERE l.wip_no = ? AND l.wip_iter_no IN (?, ?) AND l.loc_sub_no = 1");
    } else {
        const QString office = ctx.trimmed(0), policy = ctx.trimmed(1);
        if (office.isEmpty() || policy.isEmpty()) {
            refuseCall(ctx, keyRefusal,
                       QStringLiteral("The locations of an issued policy need its office and policy number."));
            return;
        }
        // As they stood at that endorsement: its own copy, else the last one before it.
        const QVariantList key{office, policy, ctx.integer(2).value_or(0), ctx.trimmed(3)};
        params = key + key + QVariantList{ctx.integer(4).value_or(0)};
        sql += QStringLiteral(" FROM tlocate l WHERE l.policy_iss_off_cd = ? AND l.policy_no = ? "
                              "AND l.certificate_no = ? AND l.renewal_cert_no = ? AND l.loc_sub_no = 1 "
                              "AND l.endorsement_no = (SELECT MAX(e.endorsement_no) FROM tlocate e "
                              "WHERE e.policy_iss_off_cd = ? AND e.policy_no = ? AND e.certificate_no = ? "
                              "AND e.renewal_cert_no = ? AND e.endorsement_no <= ?)");
    }
    if (location) {
        sql += QStringLiteral(" AND l.loc_no = ?");
        params << *location;
    }
    ctx.selectResult(sql + QStringLiteral(" ORDER BY l.loc_no"), params);
}

qint64 nextLocationNumber(ProcContext& ctx, const QString& wip, const QString& iteration) {
    // The WIP is held by its one user, so the number read here is still free at the insert. A
    // removed location's number, whose worksheet rows stay marked deleted, is not given again.
    const QVariantList key = QVariantList{wip} + iterationSpellings(iteration);
    const engine::StoreResult highest = ctx.store().query(
        QStringLiteral("SELECT COALESCE(MAX(n), 0) + 1 FROM ("
                       "SELECT MAX(loc_no) AS n FROM tlocatew WHERE wip_no = ? AND wip_iter_no IN (?, ?) UNION ALL "
                       "SELECT MAX(loc_no) FROM twiplocdel WHERE wip_no = ? AND wip_iter_no IN (?, ?) UNION ALL "
                       "SELECT MAX(loc_no) FROM twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?)) highest"),
        key + key + key);
    return highest.rows.isEmpty() ? 1 : highest.rows[0][0].toLongLong();
}

void takeRecordColumns(ProcContext& ctx, int first, std::span<const LocationRecordColumn> record, QStringList* columns,
                       QVariantList* values) {
    for (const LocationRecordColumn& c : record) {
        *columns << QString::fromLatin1(c.column);
        *values << ctx.trimmed(first + c.at);
    }
}

std::vector<engine::Param> locationRecordParams(int count, std::span<const LocationRecordColumn> own,
                                                const std::map<int, engine::Param>& others,
                                                const std::function<engine::Param(int place)>& spare) {
    std::map<int, QByteArray> named;
    for (std::span<const LocationRecordColumn> list :
         {std::span<const LocationRecordColumn>(kLocationRecordAddress), own})
        for (const LocationRecordColumn& c : list) named[c.at + 1] = QByteArray("@") + c.column;
    std::vector<engine::Param> params;
    for (int place = 1; place <= count; ++place) {
        if (const auto other = others.find(place); other != others.end()) params.push_back(other->second);
        else if (const auto column = named.find(place); column != named.end())
            params.emplace_back(column->second.constData(), Arg::Text);
        else params.push_back(spare(place));
    }
    return params;
}

void addLocationAddressColumns(QMap<int, QString>* columns) {
    columns->insert(2, locationDescription());
    int place = 3;
    for (const char* c :
         {"addr_line_1", "addr_line_2", "addr_line_3", "city_nm", "province_nm", "postal_cd", "floor_no", "room_no"})
        columns->insert(place++, textColumn(c));
}

qint64 insertLocationRecord(ProcContext& ctx, const QStringList& columns, const QVariantList& values) {
    const QString wip = ctx.trimmed(0), iter = ctx.trimmed(1);
    const qint64 number = nextLocationNumber(ctx, wip, iter);
    ctx.store().exec(QStringLiteral("INSERT INTO tlocatew (") + columns.join(u',') +
                         QStringLiteral(", wip_no, wip_iter_no, loc_no, loc_sub_no, loc_status_cd) VALUES (") +
                         QStringList(columns.size() + 3, QStringLiteral("?")).join(u',') + QStringLiteral(", 1, 'N')"),
                     values + QVariantList{wip, iter, number});
    return number;
}

qint64 updateLocationRecord(ProcContext& ctx, const QStringList& columns, const QVariantList& values) {
    QStringList sets;
    for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
    const QVariantList key = QVariantList{ctx.trimmed(2)} + iterationSpellings(ctx.trimmed(3)) +
                             QVariantList{ctx.integer(0).value_or(0), ctx.integer(1).value_or(1)};
    return ctx.store().exec(QStringLiteral("UPDATE tlocatew SET ") + sets.join(u',') +
                                QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND loc_sub_no = ?"),
                            values + key);
}

void registerLocationProcedures(engine::Catalogue& catalogue) {
    const engine::Param cert{"@certificate_no", Arg::Integer}, endorsement{"@endorsement_no", Arg::Integer},
        location{"@loc_no", Arg::Integer}, sub{"@loc_sub_no", Arg::Integer};
    const engine::Param listedLocation{"@loc_no", Arg::Integer, nullptr};
    catalogue.add("CL_CHN_TLOCATEW_PRS", locationsInWork,
                  {"@wip_no", "@wip_iteration_no", "@policy_no", cert, endorsement, "@renewal_cert_no", listedLocation},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_TLOCATE_ENQ_PRS", locationsIssued,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement, listedLocation},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_taddrs_mail_prs", mailingAddressInWork,
                  {"@wip_no", "@wip_iteration_no", "@ref_group_cd", "@policy_iss_off_cd", "@address_type_cd"},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_taddrs_addmail_enq_prs", mailingAddressIssued,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement,
                   {"@wip_no", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_KEY_LOC_ENQ", keyLocationEnquiry, {"@wip_no", "@wip_iteration_no"},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_LOC_OCC_PRS", locationOccupancy,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", location}, engine::Access::ReadsOnly);
    catalogue.add("lad_TPollocw_LAD_prs", ladLocationWorkPrs,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", location, sub, "@field_key", "@field_type"},
                  engine::Access::ReadsOnly);
    catalogue.add("lad_TPolloc_LAD_prs", ladLocationIssuedPrs,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement, location, sub,
                   "@field_key", "@field_type"},
                  engine::Access::ReadsOnly);
    catalogue.add(
        "lad_TPollocw_LAD_pru", ladLocationWorkPru,
        {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement,
         location, sub, "@field_key", "@field_type", "@field_value", "@src_sys_id", "@userid_cd"});
    catalogue.add("lad_TPollocw_LAD_prd", ladLocationWorkPrd,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", location, sub, "@field_key", "@field_type"});

    // The 54 values of a location's record, all given, named by what they fill; the unused places by
    // number.
    const std::vector<engine::Param> record = locationRecordParams(
        54, kRecordColumns,
        {{1, engine::Param("@wip_no").naming(engine::ArgKey::Wip)},
         {2, "@wip_iteration_no"},
         {4, cert},
         {6, endorsement},
         {23, "@district"},
         {28, "@district_nm"}},
        [](int place) {
            const QByteArray spare = "@spare_" + QByteArray::number(place);
            const bool zero = place == 7 || (place >= 42 && place <= 47) || place == 49 || place == 50;
            return engine::Param(spare.constData(), zero ? Arg::Integer : Arg::Text);
        });
    catalogue.add("CL_CHN_TLOCATEW_PRI", locationInsert, engine::Signature(record));
    std::vector<engine::Param> located{location, sub};
    located.insert(located.end(), record.begin(), record.end());
    catalogue.add("CL_CHN_TLOCATEW_ADDR_PRU", locationUpdate, engine::Signature(located));
    catalogue.add("cl_cr_tlocatew_prd", locationDelete,
                  {"@wip_no", "@wip_iteration_no", "@policy_no", cert, "@renewal_cert_no", endorsement, location,
                   {"@surveyed_by", Arg::Text, ""}});
    // A fleet of an automobile policy is a location: it leaves the WIP with all a location takes.
    catalogue.add("cl_cr_au_tlocatew_prd", locationDelete,
                  {engine::Param("@wip_no").naming(engine::ArgKey::Wip), "@wip_iteration_no", "@policy_no", cert,
                   "@renewal_cert_no", endorsement, location});
    catalogue.add("cl_chn_tpsurveyw_locnger_pri", locationSurvey,
                  {engine::Param("@wip_no").naming(engine::ArgKey::Wip),
                   "@wip_iteration_no",
                   "@policy_iss_off_cd",
                   "@policy_no",
                   cert,
                   "@renewal_cert_no",
                   endorsement,
                   location,
                   {"@survey_dt", Arg::Date, nullptr},
                   {"@surveyed_by", Arg::Text, ""},
                   {"@src_sys_id", Arg::Text, ""},
                   {"@userid_cd", Arg::Text, ""}});
    catalogue.add("CL_CHN_ENGR_SURVEY_DEL", locationSurveyDelete,
                  {"@wip_no", "@wip_iteration_no", location, {"@app_mode_cd", Arg::Text, ""}});
    catalogue.add("CL_CHN_GET_UPDATED_KEYLOCATION", updatedKeyLocation, {"@wip_no", "@wip_iteration_no"},
                  engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
