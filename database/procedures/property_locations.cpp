// The locations of the property and casualty products as their screens read and write them: the
// list of a policy's locations, in work and as issued, with a location's detail row; and the
// 31-value address record of a new or changed location in work.

#include "database/procedures/procedures.h"

#include "database/engine/arg_checks.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QMap>


namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kLocationReadRefused = 20960;
constexpr qint32 kLocationSaveRefused = 20961;
constexpr qint32 kStreetNoMissing = 20962;
constexpr qint32 kSubSicMissing = 20963;
constexpr qint32 kBlockRefused = 20964;
constexpr qint32 kLocationNotInWork = 20965;
constexpr qint32 kKeyLocationRefused = 21041;
constexpr int kAutoNameWidth = 48;
constexpr int kStreetNoWidth = 10;

// A text column of a location row as the screens read it: blank, never "NULL".
QString textColumn(const char* column) {
    return QStringLiteral("COALESCE(l.%1, '') AS %1").arg(QLatin1String(column));
}

// Without a location the list (number, description, status); with one the detail row. Columns 1
// (block), 2 (description), 11 (SIC) and 12 (key-location mark) are also what the property detail
// screens read of a location; 40 is the country it was stored with.
QString locationColumns(bool details) {
    QMap<int, QString> columns;
    addLocationAddressColumns(&columns);
    if (!details) return QStringLiteral("l.loc_no, ") + columns.value(2) + QStringLiteral(", ") + textColumn("loc_status_cd");
    columns.insert({{1, QStringLiteral("l.block_no")},
                    {11, QStringLiteral("l.industry_cd")},
                    {12, QStringLiteral("l.key_loc_fg")},
                    {32, textColumn("street_no")},
                    {38, textColumn("sub_sic_cd")},
                    {39, textColumn("district_nm")},
                    {40, textColumn("country_cd")}});
    return positionalColumns(40, columns);
}

// (WIP, iteration, policy, certificate, endorsement, renewal[, location]) -> the WIP's locations
// in number order, or the location's detail row.
void locationsInWork(ProcContext& ctx) {
    selectPolicyLocations(ctx, false, locationColumns, kLocationReadRefused, kLocationReadRefused);
}

// (office, policy, certificate, renewal, endorsement[, location]) -> the issued policy's
// locations, or the location's detail row.
void locationsIssued(ProcContext& ctx) {
    selectPolicyLocations(ctx, true, locationColumns, kLocationReadRefused, kLocationReadRefused);
}

// The columns of the 31-value record beside the address both records share, with the (0-based)
// value each takes, counted from the record's first value. The street number and address line 1
// come twice (7 and 21, 8 and 22), the province and country descriptions too (12 and 27, 13 and
// 28): the first is stored.
constexpr LocationRecordColumn kRecordColumns[] = {{"street_no", 7}, {"sub_sic_cd", 17}, {"district_nm", 30}};

// The location screen a WIP's product keeps its locations on; blank without one.
QString locationScreenOf(ProcContext& ctx, int first) {
    const QVariantList wip = QVariantList{ctx.trimmed(first)} + iterationSpellings(ctx.trimmed(first + 1));
    const engine::StoreResult form = ctx.store().query(
        QStringLiteral("SELECT MAX(TRIM(p.loc_detail_form_cd)) FROM tpolicyw w JOIN tproduct p "
                       "ON p.ref_group_cd = w.ref_group_cd AND p.product_cd = w.product_cd "
                       "WHERE w.wip_no = ? AND w.wip_iteration_no IN (?, ?)"),
        wip);
    return form.rows.isEmpty() ? QString() : form.rows[0][0].toString();
}

// The record from value first on, checked as the screen checks it: a street number, a sub-SIC,
// and a block of 1 or more for a product whose locations are kept in blocks (its location screen
// is the property one); a casualty location has block 0. The location's description is its street
// number and first address line; its SIC is the one its sub-SIC belongs to. A vehicle of the
// automobile products takes no SIC: value 8 is its Auto Name, which is its whole name. A 32nd
// value, Y or N, marks the location as the key location or not; without it the mark stays. False
// after a refusal.
bool locationRecord(ProcContext& ctx, int first, QStringList* columns, QVariantList* values) {
    if (!requireWipKey(ctx, first, kLocationSaveRefused,
                       QStringLiteral("A location is stored for a WIP and its iteration.")))
        return false;
    const QString screen = locationScreenOf(ctx, first);
    const bool vehicle = screen == u"FRMAUTONFLT" || screen == u"FRMAUTOFLET";
    const QString streetNo = ctx.trimmed(first + 7), subSic = ctx.trimmed(first + 17);
    if (streetNo.isEmpty()) {
        refuseCall(ctx, kStreetNoMissing,
                   vehicle ? QStringLiteral("A vehicle needs its Auto Name.")
                           : QStringLiteral("A location needs its street number."));
        return false;
    }
    if (const int width = vehicle ? kAutoNameWidth : kStreetNoWidth; streetNo.size() > width) {
        refuseCall(ctx, engine::kArgTooLong,
                   QStringLiteral("String or binary data would be truncated: %1 takes at most %2 characters; %3 "
                                  "were given.")
                       .arg(vehicle ? QStringLiteral("an Auto Name") : QStringLiteral("@street_no"))
                       .arg(width)
                       .arg(streetNo.size()));
        return false;
    }
    if (!vehicle && subSic.isEmpty()) {
        refuseCall(ctx, kSubSicMissing, QStringLiteral("A location needs its SIC details."));
        return false;
    }
    const qint64 block = ctx.integer(first + 6).value_or(0);
    const QString keyLocation = ctx.trimmed(first + 31).toUpper();
    if (!keyLocation.isEmpty() && keyLocation != u"Y" && keyLocation != u"N") {
        refuseCall(ctx, kKeyLocationRefused,
                   QStringLiteral("A location's key location mark is Y or N, not %1.").arg(keyLocation));
        return false;
    }
    const bool blocks = screen == u"FRMPROPLOCN";
    if (block < 0 || (blocks && block < 1)) {
        refuseCall(ctx, kBlockRefused, QStringLiteral("Block number %1 is not a block.").arg(block));
        return false;
    }
    const qint64 cert = ctx.integer(first + 3).value_or(0), endorsement = ctx.integer(first + 5).value_or(0);
    if (!counterKey(ctx, "tlocatew", "certificate_no", cert) ||
        !counterKey(ctx, "tlocatew", "endorsement_no", endorsement))
        return false;
    takeRecordColumns(ctx, first, kLocationRecordAddress, columns, values);
    takeRecordColumns(ctx, first, kRecordColumns, columns, values);
    // The Auto Name is the name, not a street number that would hold 10 characters of it.
    if (vehicle) values->replace(columns->indexOf(QStringLiteral("street_no")), QString());
    const QString group = ctx.trimmed(first + 19);
    const engine::StoreResult sic = ctx.store().query(
        QStringLiteral("SELECT MIN(sic_cd) FROM tpropcode WHERE ref_group_cd = ? AND prop_kind = 'S' AND prop_cd = ? "
                       "AND sic_cd IS NOT NULL"),
        {group, subSic});
    const QVariant sicCd = sic.rows.isEmpty() ? QVariant() : sic.rows[0][0];
    *columns << QStringLiteral("certificate_no") << QStringLiteral("endorsement_no") << QStringLiteral("block_no")
             << QStringLiteral("loc_nm") << QStringLiteral("industry_cd");
    *values << cert << endorsement << block
            << (vehicle ? streetNo : (streetNo + u' ' + ctx.trimmed(first + 8)).trimmed().left(45)) << sicCd;
    if (!keyLocation.isEmpty()) {
        *columns << QStringLiteral("key_loc_fg");
        *values << keyLocation;
    }
    return true;
}

// The 31-value record (and the key location mark): a new location of the WIP, numbered after its highest, new in this
// transaction (status N). One row back: its number.
void locationInsert(ProcContext& ctx) {
    QStringList columns;
    QVariantList values;
    if (!locationRecord(ctx, 0, &columns, &values)) return;
    const qint64 number = insertLocationRecord(ctx, columns, values);
    ctx.selectResult(QStringLiteral("SELECT CAST(? AS int) AS loc_no"), {number});
    ctx.setReturnStatus(0);
}

// (location, sub-number, then the 31-value record and the key location mark): the stored
// location's address, block and SIC, and its key location mark when one is sent; its status and
// survey stay. A location the WIP does not have is refused.
void locationUpdate(ProcContext& ctx) {
    const qint64 loc = ctx.integer(0).value_or(0);
    QStringList columns;
    QVariantList values;
    if (!locationRecord(ctx, 2, &columns, &values)) return;
    if (updateLocationRecord(ctx, columns, values) == 0) {
        refuseCall(ctx, kLocationNotInWork, QStringLiteral("Location %1 is not a location of the WIP.").arg(loc));
        return;
    }
    ctx.setReturnStatus(0);
}

}  // namespace

void registerPropertyLocationProcedures(engine::Catalogue& catalogue) {
    const engine::Param cert{"@certificate_no", Arg::Integer}, endorse{"@endorsement_no", Arg::Integer};
    const engine::Param listed{"@location_no", Arg::Integer, nullptr};
    catalogue.add("cl_cr_tlocatew_prs", locationsInWork,
                  {"@wip_no", "@wip_iter_no", "@policy_no", cert, endorse, "@renewal_cert_no", listed},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tlocate_enq_prs", locationsIssued,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorse, listed},
                  engine::Access::ReadsOnly);

    // The 31 values, named by what they fill; the repeated ones by number.
    std::vector<engine::Param> record = locationRecordParams(
        31, kRecordColumns,
        {{1, engine::Param("@wip_no").naming(engine::ArgKey::Wip)},
         {2, "@wip_iter_no"},
         {4, cert},
         {6, endorse},
         {7, {"@block_no", Arg::Integer}}},
        [](int place) { return engine::Param(("@again_" + QByteArray::number(place)).constData(), Arg::Text); });
    record.push_back({"@key_loc_fg", Arg::Text, ""});
    catalogue.add("cl_cr_tlocatew_pri", locationInsert, engine::Signature(record));
    std::vector<engine::Param> located{{"@loc_no", Arg::Integer}, {"@loc_sub_no", Arg::Integer}};
    located.insert(located.end(), record.begin(), record.end());
    catalogue.add("cl_cr_tlocatew_addr_pru", locationUpdate, engine::Signature(located));
}

}  // namespace koru::procedures
