// The crime details of a financial-lines crime section (tflcrimw, issued tflcrim): the
// classification, the rating figures and the premises values the crime screen keeps on the
// section's own line-of-business row. The worksheet writes the same row with its first 13 values;
// the crime screen sends those and its twelve.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <array>

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kLocationChargeFlag = 23600;

// The crime columns, in the order of the reads' columns 1 to 12.
constexpr std::array<const char*, 12> kCrimeColumns = {
    "class_cd",      "rate_modifier", "locn_charge_fg", "employee_cnt",     "class_pct",        "locn_charge_amt",
    "judgement_factor", "prem_class_cd", "prem_rate",  "prem_stock_value", "prem_rate_factor", "deductible_amt"};

// The save's argument (0-based) of each crime column.
constexpr std::array<int, 12> kCrimeArgs = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

QString crimeSelect(const char* table) {
    QStringList columns;
    for (const char* c : kCrimeColumns) columns << QLatin1String(c);
    return QStringLiteral("SELECT %1 FROM %2 ").arg(columns.join(QStringLiteral(", ")), QLatin1String(table));
}

// (WIP, iteration, section, risk) -> the crime columns of the section's row.
void readWork(ProcContext& ctx) {
    ctx.selectResult(crimeSelect("tflcrimw") +
                         QStringLiteral("WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? AND risk_no = ? "
                                        "AND cov_no = 0 AND (deleted_fg IS NULL OR deleted_fg <> 'Y')"),
                     wipAndIterations(ctx) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0)});
}

// (office, policy, certificate, renewal, endorsement, section, risk) -> as readWork, as issued.
void readIssued(ProcContext& ctx) {
    ctx.selectResult(crimeSelect("tflcrim") +
                         QStringLiteral("WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND "
                                        "renewal_cert_no = ? AND endorsement_no = ? AND sect_no = ? AND risk_no = ? "
                                        "AND cov_no = 0"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                      ctx.integer(4).value_or(0), ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
}

QVariant crimeValue(ProcContext& ctx, int column, int arg) {
    const QLatin1String name(kCrimeColumns[size_t(column)]);
    if (name == u"employee_cnt") return ctx.integer(arg).value_or(0);
    if (name.endsWith(u"_cd") || name.endsWith(u"_fg")) return ctx.trimmed(arg);
    return amountOrZero(ctx, arg);
}

// The worksheet's row write (its 13 values), then with the crime screen's 25 the crime columns of
// the same row; a call of 13 keeps the crime columns as stored. The worksheet's writer reads the
// call by its own 13 parameters, so the crime values are read before it runs.
void writeRow(const engine::ProcedureFn& worksheetWrite, ProcContext& ctx) {
    const bool crime = ctx.args().size() > 13;
    QStringList sets;
    QVariantList values;
    if (crime) {
        const QString flag = ctx.trimmed(15);
        if (!flag.isEmpty() && flag != u"0" && flag != u"1") {
            refuseCall(ctx, kLocationChargeFlag,
                       QStringLiteral("The location-charge flag is 0 or 1, not '%1'.").arg(flag));
            return;
        }
        for (int i = 0; i < int(kCrimeColumns.size()); ++i) {
            sets << QLatin1String(kCrimeColumns[size_t(i)]) + QStringLiteral(" = ?");
            values << crimeValue(ctx, i, kCrimeArgs[size_t(i)]);
        }
    }
    worksheetWrite(ctx);
    if (!crime) return;
    ctx.store().exec(QStringLiteral("UPDATE tflcrimw SET %1 WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                    "sect_no = ? AND risk_no = ? AND cov_no = 0")
                         .arg(sets.join(QStringLiteral(", "))),
                     values + wipAndIterations(ctx) +
                         QVariantList{ctx.integer(7).value_or(0), ctx.integer(8).value_or(0)});
}

}  // namespace

void registerCrimeProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    const Param sect{"@sect_no", Arg::Integer, 0};
    const Param risk{"@risk_no", Arg::Integer, 0};
    catalogue.add("cl_cr_tflcrimw_prs", readWork, {"@wip_no", "@wip_iter_no", sect, risk}, reads);
    catalogue.add("cl_cr_enq_tflcrime_prs", readIssued,
                  {"@policy_iss_off_cd", "@policy_no", certificate, {"@renewal_cert_no", Arg::Text, ""}, endorsement,
                   sect, risk},
                  reads);

    // The worksheet's writer of the row (registered with the line-of-business tables) does the
    // first 13 values as it does for every such table.
    const engine::ProcedureFn* landed = catalogue.find(QStringLiteral("cl_cr_tflcrimw_pri"));
    if (!landed) return;
    const engine::ProcedureFn worksheetWrite = *landed;
    const auto optional = [](const char* name, Arg kind) { return Param(name, kind, nullptr); };
    const auto code = [](const char* name) { return Param(name, Arg::Text, "").codeOf("CRIME_CLASSIFICATION"); };
    const auto figure = [](const char* name, const char* hi) { return Param(name, Arg::Number, 0).within("0", hi); };
    catalogue.add("cl_cr_tflcrimw_pri", [worksheetWrite](ProcContext& ctx) { writeRow(worksheetWrite, ctx); },
                  {optional("@wip_no", Arg::Text).naming(ArgKey::Wip),
                   optional("@wip_iter_no", Arg::Text),
                   optional("@policy_iss_off_cd", Arg::Text),
                   optional("@policy_no", Arg::Text),
                   optional("@certificate_no", Arg::Integer),
                   optional("@renewal_cert_no", Arg::Text),
                   optional("@endorsement_no", Arg::Integer),
                   optional("@sect_no", Arg::Integer),
                   optional("@risk_no", Arg::Integer),
                   optional("@app_mode", Arg::Text),
                   optional("@userid_cd", Arg::Text),
                   optional("@src_sys_id", Arg::Text),
                   optional("@action_fg", Arg::Text),
                   code("@class_cd"),
                   figure("@rate_modifier", "9999.99"),
                   Param("@locn_charge_fg", Arg::Text, "0"),
                   Param("@employee_cnt", Arg::Integer, 0).within("0", "99999999"),
                   figure("@class_pct", "99.9"),
                   figure("@locn_charge_amt", "9999.99"),
                   figure("@judgement_factor", "9999.99"),
                   code("@prem_class_cd"),
                   figure("@prem_rate", "9999.99"),
                   figure("@prem_stock_value", "9999.99"),
                   figure("@prem_rate_factor", "9999.99"),
                   figure("@deductible_amt", "9999.99")});
}

}  // namespace koru::procedures
