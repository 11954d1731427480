// The vehicles of automobile sections: the vehicle schedule of a section or risk (tvehschdw,
// issued tvehschd), one row per vehicle number, and the reads of a non-fleet section's one vehicle,
// which lives on the section's own motor row (tpautow, issued tpauto; written by the
// line-of-business writer).

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kVehicleWipRequired = 23100;
constexpr qint32 kVehicleSectionRequired = 23101;
constexpr qint32 kVehicleNumberRequired = 23102;
constexpr qint32 kVehicleEntryMissing = 23103;
constexpr qint32 kVehicleYearOutOfRange = 23104;
constexpr qint32 kVehicleNotStored = 23105;

// Positions (0-based) of the schedule write's values.
enum Pos {
    kWip, kIter, kVehicleNo, kType, kMake, kYear, kHorsePower, kVin, kLicense, kChassis, kExpiry, kAdded,
    kTariffYear, kTradeNo, kUsage, kUnits, kDeductible, kPremium, kUser, kOffice, kSource, kSect, kRisk,
    kLoc, kProductDate, kMode
};

const QString kScheduleColumns = QStringLiteral(
    "SELECT vehicle_no, vehicle_type_cd, make_model_txt, model_year_no, horse_power_no, vin_no, license_tag_no, "
    "chassis_no, cov_expiry_dt, cov_added_dt, tariff_year_no, trade_no, usage_cd, units_txt, deductible_amt, "
    "premium_amt, status_cd FROM ");

const QString kNonFleetColumns = QStringLiteral(
    "SELECT purchase_dt, model_year_no, horse_power_no, registration_dt, license_no, make_model_txt, serial_no, "
    "chassis_no, units_txt, usage_txt, trade_no, vehicle_type_cd, tariff_year_txt, vehicle_amt FROM ");

const QString kIssuedWhere = QStringLiteral(
    " WHERE policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND endorsement_no = ?");

QVariant zeroAsNull(const ProcContext& ctx, int i) {
    const qint64 n = ctx.integer(i).value_or(0);
    return n == 0 ? QVariant() : QVariant(n);
}

QVariant dateOrNull(const ProcContext& ctx, int i) {
    const QString d = ctx.date(i);
    return d.isEmpty() ? QVariant() : QVariant(d);
}

// The vehicle of the call's section, risk and number: WIP and both iterations, then those three.
QVariantList vehicleKey(ProcContext& ctx, int sect, int risk, int vehicle) {
    return wipAndIterations(ctx) +
           QVariantList{ctx.integer(sect).value_or(0), ctx.integer(risk).value_or(0), ctx.integer(vehicle).value_or(0)};
}
const QString kVehicleWhere =
    QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? AND risk_no = ? AND vehicle_no = ?");

// The WIP, a section and a vehicle number, as every write needs; false after the refusal.
bool vehicleGiven(ProcContext& ctx, int sect) {
    if (!requireWipKey(ctx, kWip, kVehicleWipRequired, QStringLiteral("A WIP number and its iteration are required.")))
        return false;
    if (ctx.integer(sect).value_or(0) <= 0) {
        refuseCall(ctx, kVehicleSectionRequired, QStringLiteral("A vehicle belongs to a section: its number is missing."));
        return false;
    }
    if (ctx.integer(kVehicleNo).value_or(0) <= 0) {
        refuseCall(ctx, kVehicleNumberRequired, QStringLiteral("A vehicle is written and deleted by its number."));
        return false;
    }
    return true;
}

// (WIP, iteration, section, risk) -> the vehicles of the schedule by number: number, type code,
// make and model, year, horse power, VIN, licence tag, chassis, coverage expiry and added dates,
// tariff year, trade number, usage, units, deductible, premium, status.
void scheduleOfWip(ProcContext& ctx) {
    ctx.selectResult(kScheduleColumns + QStringLiteral("tvehschdw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                                       "sect_no = ? AND risk_no = ? ORDER BY vehicle_no"),
                     wipAndIterations(ctx) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0)});
}

// (policy, certificate, renewal, endorsement, section, risk, user, office) -> as scheduleOfWip,
// of the issued transaction of the login's office.
void scheduleIssued(ProcContext& ctx) {
    const QString office = ctx.trimmed(7);
    if (!office.isEmpty() && !requireOwnOffice(ctx, office)) return;
    ctx.selectResult(kScheduleColumns + QStringLiteral("tvehschd") + kIssuedWhere +
                         QStringLiteral(" AND sect_no = ? AND risk_no = ?") +
                         (office.isEmpty() ? QString() : QStringLiteral(" AND policy_iss_off_cd = ?")) +
                         QStringLiteral(" ORDER BY vehicle_no"),
                     QVariantList{ctx.trimmed(0), ctx.integer(1).value_or(0), renewalCertArg(ctx, 2),
                                  ctx.integer(3).value_or(0), ctx.integer(4).value_or(0), ctx.integer(5).value_or(0)} +
                         (office.isEmpty() ? QVariantList() : QVariantList{office}));
}

// The 26 values of a vehicle (WIP key, the vehicle's 16 values, user, office, source, section,
// risk, location, product date, transaction): the vehicle of its number is made or rewritten
// whole. Its type, year, make and model and VIN are required, the year a real one.
void writeVehicle(ProcContext& ctx) {
    if (!vehicleGiven(ctx, kSect)) return;
    for (auto [at, what] : {std::pair{kType, "vehicle type"}, {kMake, "make and model"}, {kVin, "VIN number"}})
        if (ctx.trimmed(at).isEmpty()) {
            refuseCall(ctx, kVehicleEntryMissing, QStringLiteral("The vehicle's %1 is required.").arg(QLatin1String(what)));
            return;
        }
    const qint64 year = ctx.integer(kYear).value_or(0);
    if (year < 1900 || year > 2050) {
        refuseCall(ctx, kVehicleYearOutOfRange, QStringLiteral("The vehicle's year %1 is not from 1900 to 2050.").arg(year));
        return;
    }
    const QStringList columns{
        "vehicle_type_cd", "make_model_txt", "model_year_no", "horse_power_no", "vin_no", "license_tag_no", "chassis_no",
        "cov_expiry_dt", "cov_added_dt", "tariff_year_no", "trade_no", "usage_cd", "units_txt", "deductible_amt",
        "premium_amt", "userid_cd", "policy_iss_off_cd", "src_sys_id", "loc_no", "product_eff_dt", "app_mode"};
    const QVariantList values{ctx.trimmed(kType),          ctx.trimmed(kMake),        year,
                              amountOrZero(ctx, kHorsePower), ctx.trimmed(kVin),      ctx.trimmed(kLicense),
                              ctx.trimmed(kChassis),        dateOrNull(ctx, kExpiry), dateOrNull(ctx, kAdded),
                              zeroAsNull(ctx, kTariffYear), zeroAsNull(ctx, kTradeNo), ctx.trimmed(kUsage),
                              ctx.trimmed(kUnits),          amountOrZero(ctx, kDeductible), amountOrZero(ctx, kPremium),
                              ctx.trimmed(kUser),           ctx.trimmed(kOffice),     ctx.trimmed(kSource),
                              ctx.integer(kLoc).value_or(0), dateOrNull(ctx, kProductDate), ctx.trimmed(kMode)};
    const QVariantList key = vehicleKey(ctx, kSect, kRisk, kVehicleNo);
    const bool stored =
        !ctx.store().query(QStringLiteral("SELECT 1 FROM tvehschdw") + kVehicleWhere, key).rows.isEmpty();
    if (stored) {
        QStringList sets;
        for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
        // A vehicle written again is on the schedule again.
        ctx.store().exec(QStringLiteral("UPDATE tvehschdw SET %1, status_cd = NULL").arg(sets.join(u',')) + kVehicleWhere,
                         values + key);
    } else {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size() + 5; ++i) marks << QStringLiteral("?");
        ctx.store().exec(QStringLiteral("INSERT INTO tvehschdw (wip_no, wip_iter_no, sect_no, risk_no, vehicle_no, %1) "
                                        "VALUES (%2)")
                             .arg(columns.join(u','), marks.join(u',')),
                         QVariantList{ctx.trimmed(kWip), ctx.trimmed(kIter), ctx.integer(kSect).value_or(0),
                                      ctx.integer(kRisk).value_or(0), ctx.integer(kVehicleNo).value_or(0)} +
                             values);
    }
    ctx.selectResult(QStringLiteral("SELECT 0 AS status"));
}

// The 24 values of a vehicle's delete (as the write's, without location and product date): the
// vehicle of its number goes; in an endorsement it stays marked 'E', so that the issued schedule
// shows it gone. A number not on the schedule is refused.
void deleteVehicle(ProcContext& ctx) {
    constexpr int kDeleteMode = 23;
    if (!vehicleGiven(ctx, kSect)) return;
    const QVariantList key = vehicleKey(ctx, kSect, kRisk, kVehicleNo);
    if (ctx.store().query(QStringLiteral("SELECT 1 FROM tvehschdw") + kVehicleWhere, key).rows.isEmpty()) {
        refuseCall(ctx, kVehicleNotStored,
                   QStringLiteral("Vehicle %1 is not on the schedule.").arg(ctx.integer(kVehicleNo).value_or(0)));
        return;
    }
    if (ctx.trimmed(kDeleteMode).toUpper().startsWith(u'E'))
        ctx.store().exec(QStringLiteral("UPDATE tvehschdw SET status_cd = 'E', userid_cd = ?, app_mode = ?") + kVehicleWhere,
                         QVariantList{ctx.trimmed(kUser), ctx.trimmed(kDeleteMode)} + key);
    else
        ctx.store().exec(QStringLiteral("DELETE FROM tvehschdw") + kVehicleWhere, key);
    ctx.selectResult(QStringLiteral("SELECT 0 AS status"));
}

// (WIP, iteration, policy, certificate, renewal, endorsement, section, risk) -> the non-fleet
// vehicle of the section's motor row: purchase date, model year, horse power, registration date,
// licence, make and model, serial, chassis, units, usage, trade number, type code, tariff year,
// amount.
void nonFleetOfWip(ProcContext& ctx) {
    ctx.selectResult(kNonFleetColumns + QStringLiteral("tpautow WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                                       "sect_no = ? AND risk_no = ? AND cov_no = 0"),
                     wipAndIterations(ctx) + QVariantList{ctx.integer(6).value_or(0), ctx.integer(7).value_or(0)});
}

// (policy, certificate, renewal, endorsement, office, section, risk) -> as nonFleetOfWip, as
// issued.
void nonFleetIssued(ProcContext& ctx) {
    const QString office = ctx.trimmed(4);
    if (!office.isEmpty() && !requireOwnOffice(ctx, office)) return;
    ctx.selectResult(kNonFleetColumns + QStringLiteral("tpauto") + kIssuedWhere +
                         QStringLiteral(" AND sect_no = ? AND risk_no = ? AND cov_no = 0") +
                         (office.isEmpty() ? QString() : QStringLiteral(" AND policy_iss_off_cd = ?")),
                     QVariantList{ctx.trimmed(0), ctx.integer(1).value_or(0), renewalCertArg(ctx, 2),
                                  ctx.integer(3).value_or(0), ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)} +
                         (office.isEmpty() ? QVariantList() : QVariantList{office}));
}

}  // namespace

void registerVehicleProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param iteration{"@wip_iter_no"};
    const Param sect{"@sect_no", Arg::Integer, 0};
    const Param risk{"@risk_no", Arg::Integer, 0};
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    const Param renewal{"@renewal_cert_no", Arg::Text, ""};
    const auto text = [](const char* name) { return Param(name, Arg::Text, ""); };
    const auto number = [](const char* name) { return Param(name, Arg::Number, 0); };
    const auto date = [](const char* name) { return Param(name, Arg::Date, ""); };

    catalogue.add("cl_cr_tvehschdw_prs", scheduleOfWip, {"@wip_no", iteration, sect, risk}, reads);
    catalogue.add("cl_cr_enq_tvehschd_prs", scheduleIssued,
                  {"@policy_no", certificate, renewal, endorsement, sect, risk, text("@userid_cd"),
                   text("@policy_iss_off_cd")},
                  reads);
    // The vehicle's own values, as the write and the delete both send them.
    const std::initializer_list<Param> vehicle{
        wip,
        iteration,
        Param("@vehicle_no", Arg::Integer, 0),
        text("@vehicle_type_cd").codeOf("VEHICLE-TYPE"),
        text("@make_model_txt"),
        Param("@model_year_no", Arg::Integer, 0),
        number("@horse_power_no").within("0", "99999"),
        text("@vin_no"),
        text("@license_tag_no"),
        text("@chassis_no"),
        date("@cov_expiry_dt"),
        date("@cov_added_dt"),
        Param("@tariff_year_no", Arg::Integer, 0),
        Param("@trade_no", Arg::Integer, 0),
        text("@usage_cd"),
        text("@units_txt"),
        number("@deductible_amt").within("0", "99999999.99"),
        number("@premium_amt").within("0", "99999999.99"),
        text("@userid_cd"),
        text("@policy_iss_off_cd"),
        text("@src_sys_id"),
        sect,
        risk,
    };
    std::vector<Param> write(vehicle);
    write.insert(write.end(), {Param("@loc_no", Arg::Integer, 0), date("@product_eff_dt"), text("@app_mode")});
    catalogue.add(QStringLiteral("cl_cr_tvehschdw_pri"), writeVehicle, engine::Signature(std::move(write)));
    std::vector<Param> del(vehicle);
    del.push_back(text("@app_mode"));
    catalogue.add(QStringLiteral("cl_cr_tvehschdw_prd"), deleteVehicle, engine::Signature(std::move(del)));

    catalogue.add("cl_cr_nf_tpautow_prs", nonFleetOfWip,
                  {"@wip_no", iteration, text("@policy_no"), certificate, renewal, endorsement, sect, risk}, reads);
    catalogue.add("cl_cr_nf_tpauto_enq_prs", nonFleetIssued,
                  {"@policy_no", certificate, renewal, endorsement, text("@policy_iss_off_cd"), sect, risk}, reads);
}

}  // namespace koru::procedures
