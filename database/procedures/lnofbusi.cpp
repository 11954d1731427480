// The line-of-business rows of a policy in work and the risk tables kept in step with the
// worksheet: each section and risk row's detail record, written with the row, marked deleted with
// it and restored with it; the location of each risk; the default coverage extension of each
// coverage; the additional insureds. Every procedure reads its arguments by the layout it is
// registered with, so one body serves the many callers' orders.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QByteArray>

#include <map>
#include <vector>

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kLineOfBusinessRefused = 20540;
constexpr qint32 kLiabilityCodesIncomplete = 23200;
constexpr qint32 kClassNotOfTariff = 23201;

// What an argument position carries.
enum class F {
    Wip, Iter, Loc, SectCd, SectNo, RiskCd, RiskNo, CovCd, CovNo, Office, Policy, Cert, Renewal, Endorse,
    Source, User, Mode, Group, Status, Date, Amount, TaxCode, Tariff, Branch, Class, Flag, Skip
};
using Layout = std::vector<F>;

struct FieldInfo {
    const char* param;
    Arg kind;
    const char* column;  // nullptr: not stored
    const char* list = nullptr;  // the code list a code given must be of
};

const FieldInfo& info(F f) {
    static const std::map<F, FieldInfo> fields = {
        {F::Wip, {"@wip_no", Arg::Text, "wip_no"}},
        {F::Iter, {"@wip_iter_no", Arg::Text, "wip_iter_no"}},
        {F::Loc, {"@loc_no", Arg::Integer, "loc_no"}},
        {F::SectCd, {"@section_cd", Arg::Integer, "sect_cd"}},
        {F::SectNo, {"@sect_no", Arg::Integer, "sect_no"}},
        {F::RiskCd, {"@risk_cd", Arg::Integer, "risk_cd"}},
        {F::RiskNo, {"@risk_no", Arg::Integer, "risk_no"}},
        {F::CovCd, {"@cov_cd", Arg::Integer, "cov_cd"}},
        {F::CovNo, {"@cov_no", Arg::Integer, "cov_no"}},
        {F::Office, {"@policy_iss_off_cd", Arg::Text, "policy_iss_off_cd"}},
        {F::Policy, {"@policy_no", Arg::Text, "policy_no"}},
        {F::Cert, {"@certificate_no", Arg::Integer, "certificate_no"}},
        {F::Renewal, {"@renewal_cert_no", Arg::Text, "renewal_cert_no"}},
        {F::Endorse, {"@endorsement_no", Arg::Integer, "endorsement_no"}},
        {F::Source, {"@src_sys_id", Arg::Text, "src_sys_id"}},
        {F::User, {"@userid_cd", Arg::Text, "userid_cd"}},
        {F::Mode, {"@app_mode", Arg::Text, "app_mode"}},
        {F::Group, {"@ref_group_cd", Arg::Text, "ref_group_cd"}},
        {F::Status, {"@row_status_txt", Arg::Text, "row_status_txt"}},
        {F::Date, {"@product_dt", Arg::Date, "product_eff_dt"}},
        {F::Amount, {"@extn_amt", Arg::Number, "extn_amt"}},
        {F::TaxCode, {"@tax_pct_cd", Arg::Text, "tax_pct_cd"}},
        {F::Tariff, {"@tariff_cd", Arg::Text, "tariff_cd", "GERMAN-TARRIFF-CODE"}},
        {F::Branch, {"@com_branch_cd", Arg::Text, "com_branch_cd", "CASUALTY-PROFESSION-STAT-CODE"}},
        {F::Class, {"@class_cd", Arg::Text, "class_cd"}},
        {F::Flag, {"@action_fg", Arg::Text, nullptr}},
        {F::Skip, {"@filler", Arg::Text, nullptr}},
    };
    return fields.at(f);
}

// Every parameter optional: a missing WIP or a negative number gets this area's own message.
// A write's WIP is looked up: a line's row is written only for a WIP in work.
engine::Signature signatureOf(const Layout& layout, bool writes = false) {
    std::vector<engine::Param> params;
    int filler = 0;
    for (F f : layout) {
        const FieldInfo& i = info(f);
        const QByteArray name = f == F::Skip ? QByteArray(i.param) + QByteArray::number(++filler) : QByteArray(i.param);
        engine::Param p(name.constData(), i.kind, nullptr);
        if (writes && f == F::Wip) p = p.naming(engine::ArgKey::Wip);
        params.push_back(i.list ? p.codeOf(i.list) : p);
    }
    return engine::Signature(std::move(params));
}

// One call's values by field, as the table columns take them.
class Call {
public:
    Call(ProcContext& ctx, const Layout& layout) : ctx_(ctx) {
        for (int i = 0; i < int(layout.size()); ++i) at_[layout[size_t(i)]] = i;
    }
    bool has(F f) const { return at_.count(f) > 0; }
    qint64 integer(F f) const { return has(f) ? ctx_.integer(at_.at(f)).value_or(0) : 0; }
    QString text(F f) const { return has(f) ? ctx_.trimmed(at_.at(f)) : QString(); }
    QVariant value(F f) const {
        const int i = at_.at(f);
        switch (info(f).kind) {
        case Arg::Integer:
            return integer(f);
        case Arg::Date: {
            const QString d = ctx_.date(i);
            return d.isEmpty() ? QVariant() : QVariant(d);
        }
        case Arg::Number:
            return amountOrZero(ctx_, i);
        default:
            // The status text keeps its blanks: its readers go by position.
            return f == F::Status ? QVariant(ctx_.text(i)) : QVariant(ctx_.trimmed(i));
        }
    }
    // Stored columns this call carries, with their values.
    void columns(QStringList* names, QVariantList* values) const {
        for (const auto& [f, i] : at_) {
            if (!info(f).column || f == F::Wip || f == F::Iter) continue;
            *names << QLatin1String(info(f).column);
            *values << value(f);
        }
    }
    // The stored columns this call fills: a blank text, a 0 or a missing date carries nothing;
    // but the liability codes go together, blanks too, once the call gives any of them.
    void filledColumns(QStringList* names, QVariantList* values) const {
        const bool liabilityCodes = givesLiabilityCodes();
        for (const auto& [f, i] : at_) {
            if (!info(f).column || f == F::Wip || f == F::Iter) continue;
            const QVariant v = value(f);
            if (liabilityCodes && isLiabilityCode(f)) {
                *names << QLatin1String(info(f).column);
                *values << v;
                continue;
            }
            if (v.isNull() || (f == F::Amount ? amountOf(i).isZero() : v.toString().trimmed().isEmpty())) continue;
            if (info(f).kind == Arg::Integer && v.toLongLong() == 0) continue;
            *names << QLatin1String(info(f).column);
            *values << v;
        }
    }
    static bool isLiabilityCode(F f) { return f == F::Tariff || f == F::Branch || f == F::Class; }
    bool givesLiabilityCodes() const {
        return !text(F::Tariff).isEmpty() || !text(F::Branch).isEmpty() || !text(F::Class).isEmpty();
    }
    // A tariff or class needs the branch, a class its tariff, and the class must be listed under it.
    bool liabilityCodesValid() const {
        if (!givesLiabilityCodes()) return true;
        const QString tariff = text(F::Tariff), branch = text(F::Branch), cls = text(F::Class);
        if (branch.isEmpty() || (!cls.isEmpty() && tariff.isEmpty())) {
            refuseCall(ctx_, kLiabilityCodesIncomplete,
                       branch.isEmpty() ? QStringLiteral("A tariff or class needs the commercial branch.")
                                        : QStringLiteral("A class needs its tariff."));
            return false;
        }
        if (cls.isEmpty()) return true;
        const bool listed = !ctx_.store()
                                 .query(QStringLiteral("SELECT 1 FROM tcombtab WHERE table_name = 'CAS-WAGNIS-CODE' "
                                                       "AND ref_group_cd = ? AND parent_cd = ? AND code = ?"),
                                        {ctx_.caller().refGroup, tariff, cls + tariff})
                                 .rows.isEmpty();
        if (listed) return true;
        refuseCall(ctx_, kClassNotOfTariff, QStringLiteral("Class %1 is not a class of tariff %2.").arg(cls, tariff));
        return false;
    }
    // The WIP given and no negative number: else refused.
    bool valid(const QString& what) const {
        if (text(F::Wip).isEmpty() || text(F::Iter).isEmpty()) {
            refuseCall(ctx_, kLineOfBusinessRefused, what + QStringLiteral(" needs the WIP and its iteration."));
            return false;
        }
        for (F f : {F::Loc, F::SectNo, F::RiskNo, F::CovNo, F::SectCd, F::RiskCd, F::CovCd}) {
            if (integer(f) >= 0) continue;
            refuseCall(ctx_, kLineOfBusinessRefused,
                       what + QStringLiteral(": %1 %2 is not a worksheet number.")
                                  .arg(QString::fromLatin1(info(f).param + 1))
                                  .arg(integer(f)));
            return false;
        }
        return true;
    }
    // A delete or restore picks by the section (or risk): without it the pick would take the
    // whole WIP.
    bool objectGiven(const QString& what, bool riskWillDo) const {
        if (integer(F::SectNo) != 0 || (riskWillDo && integer(F::RiskNo) != 0)) return true;
        refuseCall(ctx_, kLineOfBusinessRefused, what + QStringLiteral(" needs the section's object number."));
        return false;
    }
    ProcContext& ctx() const { return ctx_; }

private:
    Currency amountOf(int i) const { return ctx_.amount(i).value_or(Currency()); }
    ProcContext& ctx_;
    std::map<F, int> at_;
};

// Rows of the WIP picked by the object numbers given: the section, then its risk, then the
// coverage; a 0 stands for every one below the last number given.
struct Pick {
    QString where;
    QVariantList params;
};

Pick pickOf(const Call& call) {
    Pick p{QStringLiteral("wip_no = ? AND wip_iter_no IN (?, ?)"), {call.text(F::Wip)}};
    p.params += iterationSpellings(call.text(F::Iter));
    for (auto [f, column] : {std::pair{F::SectNo, "sect_no"}, {F::RiskNo, "risk_no"}, {F::CovNo, "cov_no"}}) {
        if (call.integer(f) == 0) break;
        p.where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        p.params << call.integer(f);
    }
    return p;
}

// The row of the object numbers given, exactly (0 a section's or risk's own row).
Pick exactRow(const Call& call, const QStringList& keyColumns) {
    Pick p{QStringLiteral("wip_no = ? AND wip_iter_no IN (?, ?)"), {call.text(F::Wip)}};
    p.params += iterationSpellings(call.text(F::Iter));
    const std::map<QString, F> fields = {{"sect_no", F::SectNo}, {"risk_no", F::RiskNo}, {"cov_no", F::CovNo}};
    for (const QString& c : keyColumns) {
        p.where += QStringLiteral(" AND %1 = ?").arg(c);
        p.params << call.integer(fields.at(c));
    }
    return p;
}

bool rowExists(const Call& call, const QString& table, const Pick& row) {
    return !call.ctx()
                .store()
                .query(QStringLiteral("SELECT 1 FROM %1 WHERE ").arg(table) + row.where, row.params)
                .rows.isEmpty();
}

void insertRow(const Call& call, const QString& table) {
    QStringList names{QStringLiteral("wip_no"), QStringLiteral("wip_iter_no")};
    QVariantList values{call.text(F::Wip), call.text(F::Iter)};
    call.columns(&names, &values);
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
    call.ctx().store().exec(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u',')), values);
}

// Tables that keep other rows under the same object numbers: the worksheet's own row is the one
// these columns leave blank (the specialty screens' rows of a section carry their kind and country).
QString ownRowOf(const QString& table) {
    if (table == u"tpssrvcw") return QStringLiteral(" AND section_kind = '' AND country_cd = ''");
    return QString();
}

// Sets the columns named (after the fixed settings) on the row picked.
void updateRow(const Call& call, const QString& table, const Pick& row, QStringList sets, const QStringList& names,
               const QVariantList& values) {
    for (const QString& n : names) sets << n + QStringLiteral(" = ?");
    call.ctx().store().exec(QStringLiteral("UPDATE %1 SET %2 WHERE ").arg(table, sets.join(u',')) + row.where,
                            values + row.params);
}

// Writes the row of the call's object numbers: a new one, or the stored one with what the call
// carries (a row written again by a later save, or written back after its restore).
void writeRow(const Call& call, const QString& table, const QStringList& keyColumns) {
    Pick row = exactRow(call, keyColumns);
    row.where += ownRowOf(table);
    if (!rowExists(call, table, row)) {
        insertRow(call, table);
        return;
    }
    QStringList names;
    QVariantList values;
    call.columns(&names, &values);
    QStringList sets;
    for (const engine::StoreColumn& c : call.ctx().store().tableColumns(table))
        if (c.name.compare(QLatin1String("deleted_fg"), Qt::CaseInsensitive) == 0) sets << QStringLiteral("deleted_fg = NULL");
    updateRow(call, table, row, sets, names, values);
}

// Each caller of a shared row sends only its own values: a new row takes the call whole, a stored
// one only what the call fills, so the callers' values survive each other.
void mergeRow(const Call& call, const QString& table, const QStringList& keyColumns) {
    const Pick row = exactRow(call, keyColumns);
    if (!rowExists(call, table, row)) {
        insertRow(call, table);
        return;
    }
    QStringList names;
    QVariantList values;
    call.filledColumns(&names, &values);
    if (!names.isEmpty()) updateRow(call, table, row, {}, names, values);
}

void markDeleted(const Call& call, const QStringList& tables, bool deleted) {
    const Pick rows = pickOf(call);
    for (const QString& table : tables) {
        // A table that a later screen creates holds no rows yet.
        if (call.ctx().store().tableColumns(table).isEmpty()) continue;
        call.ctx().store().exec(QStringLiteral("UPDATE %1 SET deleted_fg = ? WHERE ").arg(table) + rows.where,
                                QVariantList{deleted ? QVariant(QStringLiteral("Y")) : QVariant()} + rows.params);
    }
}

const QStringList kLineKey{QStringLiteral("sect_no"), QStringLiteral("risk_no"), QStringLiteral("cov_no")};

// What a procedure does with its table(s).
enum class Op { Write, Delete, Restore, Merge, WriteOrDelete };

void run(ProcContext& ctx, const Layout& layout, Op op, const QStringList& tables, const QStringList& key) {
    const Call call(ctx, layout);
    const QString what = QStringLiteral("The %1 row").arg(tables.first());
    if (!call.valid(what)) return;
    if ((op == Op::Delete || op == Op::Restore) && !call.objectGiven(what, true)) return;
    switch (op) {
    case Op::Write:
        writeRow(call, tables.first(), key);
        break;
    case Op::Delete:
        markDeleted(call, tables, true);
        break;
    case Op::Restore:
        markDeleted(call, tables, false);
        break;
    case Op::Merge:
        if (!call.liabilityCodesValid()) return;
        mergeRow(call, tables.first(), key);
        break;
    case Op::WriteOrDelete:
        if (call.text(F::Flag).toUpper() == QStringLiteral("D")) {
            if (!call.objectGiven(what, false)) return;
            markDeleted(call, tables, true);
        } else {
            writeRow(call, tables.first(), key);
        }
        break;
    }
}

void add(engine::Catalogue& catalogue, const char* name, Op op, const QStringList& tables, const Layout& layout,
         const QStringList& key = kLineKey) {
    catalogue.add(
        QString::fromLatin1(name), [=](ProcContext& ctx) { run(ctx, layout, op, tables, key); },
        signatureOf(layout, op == Op::Write));
}

// The personal-lines section's records go with the work-grid rows that the same call deletes or
// restores, picked by location and the object numbers (0: every one below).
void personalLinesWorkGrid(ProcContext& ctx, const Layout& layout, bool deleted) {
    const Call call(ctx, layout);
    const QString what = QStringLiteral("The personal-lines row");
    if (!call.valid(what) || !call.objectGiven(what, false)) return;
    markDeleted(call, {QStringLiteral("tppersnlw")}, deleted);
    Pick grid{QStringLiteral("wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ?"), {call.text(F::Wip)}};
    grid.params += iterationSpellings(call.text(F::Iter));
    grid.params << call.integer(F::Loc);
    for (auto [f, column] : {std::pair{F::SectNo, "sect_no"}, {F::RiskNo, "risk_no"}, {F::CovNo, "cov_no"}}) {
        if (call.integer(f) == 0) break;
        grid.where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        grid.params << call.integer(f);
    }
    ctx.store().exec(QStringLiteral("UPDATE twrkgrid SET deleted_fg = ? WHERE ") + grid.where,
                     QVariantList{deleted ? QVariant(QStringLiteral("Y")) : QVariant()} + grid.params);
}

// The aviation schedule of a section (its own table, keyed by the section) goes and comes back
// with the section.
void aviationSchedule(ProcContext& ctx, const Layout& layout, bool deleted) {
    const Call call(ctx, layout);
    const QString what = QStringLiteral("The aviation schedule");
    if (!call.valid(what) || !call.objectGiven(what, false)) return;
    QVariantList params{deleted ? QVariant(QStringLiteral("Y")) : QVariant(), call.text(F::Wip)};
    params += iterationSpellings(call.text(F::Iter));
    params << call.integer(F::SectNo);
    ctx.store().exec(QStringLiteral("UPDATE tpavschdw SET deleted_fg = ? WHERE wip_no = ? AND wip_iteration_no IN (?, ?) "
                                    "AND section_cd = ?"),
                     params);
}

// The non-fleet vehicle's 14 values after the motor row's 16 (purchase date, model year, horse
// power, registration date, licence, make and model, serial, chassis, units, usage, trade number,
// tariff year, amount, type code), in the columns of their order.
const char* const kNonFleetColumns[] = {"purchase_dt", "model_year_no", "horse_power_no", "registration_dt",
                                        "license_no",  "make_model_txt", "serial_no",     "chassis_no",
                                        "units_txt",   "usage_txt",      "trade_no",      "tariff_year_txt",
                                        "vehicle_amt", "vehicle_type_cd"};
constexpr qint32 kNonFleetEntryMissing = 23110;
constexpr qint32 kNonFleetYearOutOfRange = 23111;

// The motor row as the worksheet writes it (16 values); with the non-fleet screen's 14 more, its
// vehicle too, on the same row. The worksheet's shorter call leaves the vehicle as it is. The
// vehicle's required entries are those the screen requires, its years real ones.
void writeMotorRow(ProcContext& ctx, const Layout& layout) {
    const int base = int(layout.size());
    const bool vehicle = ctx.args().size() > base;
    if (vehicle) {
        for (int at : {base + 13, base + 1, base + 5, base + 6, base + 4}) {
            if (at == base + 1 ? ctx.integer(at).value_or(0) != 0 : !ctx.trimmed(at).isEmpty()) continue;
            refuseCall(ctx, kNonFleetEntryMissing,
                       QStringLiteral("The vehicle's %1 is required.").arg(QLatin1String(kNonFleetColumns[at - base])));
            return;
        }
        if (ctx.date(base).isEmpty()) {
            refuseCall(ctx, kNonFleetEntryMissing, QStringLiteral("The vehicle's purchase date is required."));
            return;
        }
        for (int at : {base + 1, base + 11}) {
            const QString year = at == base + 1 ? QString::number(ctx.integer(at).value_or(0)) : ctx.trimmed(at);
            if (at == base + 11 && year.isEmpty()) continue;
            const qint64 y = year.toLongLong();
            if (y >= 1900 && y <= 2050) continue;
            refuseCall(ctx, kNonFleetYearOutOfRange, QStringLiteral("The vehicle's year %1 is not from 1900 to 2050.").arg(year));
            return;
        }
    }
    const Call call(ctx, layout);
    if (!call.valid(QStringLiteral("The tpautow row"))) return;
    run(ctx, layout, Op::Write, {QStringLiteral("tpautow")}, kLineKey);
    if (!vehicle) return;
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < int(std::size(kNonFleetColumns)); ++i) {
        const int at = base + i;
        sets << QLatin1String(kNonFleetColumns[i]) + QStringLiteral(" = ?");
        if (i == 0 || i == 3) {
            const QString d = ctx.date(at);
            values << (d.isEmpty() ? QVariant() : QVariant(d));
        } else if (i == 1) {
            values << ctx.integer(at).value_or(0);
        } else if (i == 2 || i == 12) {
            values << amountOrZero(ctx, at);
        } else {
            values << ctx.trimmed(at);
        }
    }
    const Pick row = exactRow(call, kLineKey);
    ctx.store().exec(QStringLiteral("UPDATE tpautow SET %1 WHERE ").arg(sets.join(u',')) + row.where, values + row.params);
}

void registerMotorRowWrite(engine::Catalogue& catalogue, const Layout& layout) {
    engine::Signature base = signatureOf(layout, true);
    std::vector<engine::Param> params = base.params();
    const auto text = [](const char* name) { return engine::Param(name, Arg::Text, ""); };
    params.insert(params.end(),
                  {engine::Param("@purchase_dt", Arg::Date, ""), engine::Param("@model_year_no", Arg::Integer, 0),
                   engine::Param("@horse_power_no", Arg::Number, 0).within("0", "99999"),
                   engine::Param("@registration_dt", Arg::Date, ""), text("@license_no"), text("@make_model_txt"),
                   text("@serial_no"), text("@chassis_no"), text("@units_txt"), text("@usage_txt"),
                   text("@trade_no"), text("@tariff_year_txt"),
                   engine::Param("@vehicle_amt", Arg::Number, 0).within("0", "999999999999.99"),
                   text("@vehicle_type_cd").codeOf("LOCAL-VEHICLE-TYPE-CODE")});
    catalogue.add(QStringLiteral("cl_cr_tpautow_pri"), [=](ProcContext& ctx) { writeMotorRow(ctx, layout); },
                  engine::Signature(std::move(params)));
}

}  // namespace

void registerLineOfBusinessProcedures(engine::Catalogue& catalogue) {
    using enum F;
    const Layout a1{Wip, Iter, Loc, SectCd, RiskNo, RiskCd, Office, SectNo, CovNo, CovCd, Source, User, Policy, Cert,
                    Renewal, Endorse, Mode, Group, Status, Date};
    const Layout a2{Wip, Iter, Office, RiskNo, CovNo, Mode, Flag, Source, User, Policy, Cert, Renewal, Endorse};
    const Layout a3{Wip, Iter, SectNo, RiskNo, Policy, Cert, Renewal, Endorse, Office, Source, User, Mode,
                    Status, Loc, Group, Flag};
    const Layout a4{Wip, Iter, Loc, RiskNo, Office, SectNo, CovNo, Source, User, Policy, Cert, Renewal, Endorse, Mode};
    const Layout a5{Wip, Iter, SectNo, RiskNo, Office, Source, User, Policy, Cert, Renewal, Endorse, Loc, Mode};
    const Layout a6{Wip, Iter, Office, Policy, Cert, Renewal, Endorse, SectNo, RiskNo, Mode, User, Source, Flag};
    const Layout b1{Wip, Iter, Loc, SectCd, SectNo, RiskNo, CovNo, RiskCd, CovCd, Group, Flag, Skip, Mode, Policy};
    const Layout b3{Wip, Iter, Loc, SectCd, SectNo, RiskNo, CovNo, RiskCd, CovCd, Group, Mode, Policy};
    const Layout b4{Wip, Iter, Policy, SectNo, Loc, Mode};
    const Layout b5{Wip, Iter, SectNo};
    const Layout b6{Wip, Iter, SectNo, RiskNo, CovNo};
    const Layout c1{Wip, Iter, SectNo, RiskNo, Mode};
    const Layout c2{Wip, Iter, SectNo, RiskNo, Mode, Loc};
    const Layout p1{Wip, Iter, SectNo, RiskNo, CovNo, Mode, Skip};
    const Layout p2{Wip, Iter, SectNo, RiskNo, CovNo, Mode};
    const Layout p4{Wip, Iter, Policy, Cert, Renewal, Endorse, SectNo, RiskNo, Loc, User, Office, Group, Source,
                    Flag, Mode};
    const Layout p5{Wip, Iter, Loc, SectNo, Mode};

    const auto line = [&](const char* table, const char* write, const Layout& writeLayout, const char* del,
                          const Layout& delLayout, const char* restore, const Layout& restoreLayout) {
        const QStringList tables{QString::fromLatin1(table)};
        if (write) add(catalogue, write, Op::Write, tables, writeLayout);
        if (del) add(catalogue, del, Op::Delete, tables, delLayout);
        if (restore) add(catalogue, restore, Op::Restore, tables, restoreLayout);
    };
    line("tpprptyw", "cl_chn_sect_tpprptyw_pri", a1, "cl_cr_tpprptyw_prd", b1, "cl_cr_tpprptyw_undel", c1);
    // The risk description screen's name for the same writer.
    add(catalogue, "cl_cr_sect_tpprptyw_pri", Op::Write, {QStringLiteral("tpprptyw")}, a1);
    line("tpcasltyw", "cl_chn_sect_tpcasltyw_pri", a1, "cl_cr_tpcasltyw_prd", b1, "cl_cr_tpcasltyw_undel", c1);
    line("tppersnlw", "cl_cr_tppersnlw_pri", a1, nullptr, {}, nullptr, {});
    line("tpacchltw", "cl_cr_tpacchltw_pru", a2, "cl_cr_tpacchltw_prd", b1, nullptr, {});
    line("tpautow", nullptr, {}, "cl_cr_tpautow_prd", b3, "cl_cr_tpautow_undel", c1);
    registerMotorRowWrite(catalogue, a3);
    line("tpmarcgow", "cl_cr_mr_twrkgrid_pri", a4, "cl_cr_mr_twrkgrid_prd", b1, "cl_cr_mr_twrkgrid_undel", c1);
    line("tflliabw", "cl_cr_tflliabw_pri", a5, nullptr, {}, "cl_cr_tflliabw_undel", c2);
    line("tflcrimw", "cl_cr_tflcrimw_pri", a6, "cl_cr_tflcrimw_prd", b1, "cl_cr_tflcrimw_undel", c1);
    line("tpssrvcw", "cl_cr_ss_twrkgrid_pri", a4, "cl_cr_ss_twrkgrid_prd", b1, "cl_cr_ss_twrkgrid_undel", c1);
    line("tpboilmcw", "cl_cr_boil_twrkgrid_pri", a4, "cl_cr_boil_twrkgrid_prd", b1, "cl_cr_boil_twrkgrid_undel", c1);
    line("tpmarcommw", nullptr, {}, "cl_cr_tMarComm_grid_del", b6, "cl_cr_tpMarCommW_grid_undel", b6);
    line("tpentdetw", nullptr, {}, "cl_cr_tpEntDetW_grid_del", b6, "cl_cr_tpEntDetW_grid_undel", b5);
    line("tpeilsurvw", nullptr, {}, "cl_cr_TPEILSURVW_grid_del", b5, "cl_cr_TPEILSURVW_grid_undel", b5);
    // The finance lines' delete takes both of their tables.
    add(catalogue, "cl_cr_allfinance_prd", Op::Delete, {QStringLiteral("tflliabw"), QStringLiteral("tflcrimw")}, b4);

    catalogue.add("cl_cr_tpAvSchdW_grid_del", [=](ProcContext& ctx) { aviationSchedule(ctx, b5, true); },
                  signatureOf(b5));
    catalogue.add("cl_cr_tpAvSchdW_grid_undel", [=](ProcContext& ctx) { aviationSchedule(ctx, b5, false); },
                  signatureOf(b5));

    // The personal-lines restore: WIP, iteration, location, section, the three object numbers.
    const Layout personal{Wip, Iter, Loc, SectCd, SectNo, RiskNo, CovNo};
    catalogue.add("cl_cr_twrkgrid_prundel", [=](ProcContext& ctx) { personalLinesWorkGrid(ctx, personal, false); },
                  signatureOf(personal));

    // The risk tables.
    add(catalogue, "cl_cr_trisklocw_pri", Op::Write, {QStringLiteral("trisklocw")},
        {Wip, Iter, Office, Policy, Cert, Renewal, Endorse, SectNo, RiskNo, Loc, Group, Source, Flag, User},
        {QStringLiteral("sect_no"), QStringLiteral("risk_no")});
    Layout extension{Wip, Iter, Office, Policy, Cert, Renewal, Endorse, Loc, SectNo, RiskNo, CovNo};
    extension.insert(extension.end(), {Skip, Skip, Tariff, Skip});
    extension.push_back(Amount);
    extension.insert(extension.end(), {Skip, Skip, Skip, Branch, Skip, Skip, Skip, Skip, Skip, Class});
    extension.push_back(TaxCode);
    extension.insert(extension.end(), 3, Skip);
    extension.push_back(User);
    extension.push_back(Mode);
    extension.insert(extension.end(), 5, Skip);
    // The default row of the worksheet, the marine coverage's tax code and the liability coverage's
    // codes share the row: none blanks what another wrote.
    add(catalogue, "cl_cr_tcovextnw_pru", Op::Merge, {QStringLiteral("tcovextnw")}, extension);
    add(catalogue, "cl_cr_tcovextnw_prd", Op::Delete, {QStringLiteral("tcovextnw")}, p1);
    add(catalogue, "cl_cr_tcovextnw_undel", Op::Restore, {QStringLiteral("tcovextnw")}, p2);
    add(catalogue, "cl_cr_taddinsdw_priud", Op::WriteOrDelete, {QStringLiteral("taddinsdw")}, p4,
        {QStringLiteral("sect_no"), QStringLiteral("risk_no")});
    // The further-detail tables of the property details (created by their screens).
    for (const auto& [table, del, restore, layout] :
         {std::tuple{"tpmoneyw", "cl_cr_tpmoneyw_prd", "cl_cr_tpmoneyw_undel", b1},
          {"tptrnsitw", "cl_cr_tptrnsit_prd", "cl_cr_tptrnsit_undel", b1},
          {"tpsignw", "cl_cr_tpsignw_prd", "cl_cr_tpsignw_undel", b1},
          {"tpbldoccw", "cl_cr_tpbldoccw_prd", "cl_cr_tpbldoccw_undel", p5},
          {"tpaldsw", "cl_cr_tpaldsw_prd", "cl_cr_tpaldsw_undel", b1}}) {
        add(catalogue, del, Op::Delete, {QString::fromLatin1(table)}, layout);
        add(catalogue, restore, Op::Restore, {QString::fromLatin1(table)}, layout);
    }
}

}  // namespace koru::procedures
