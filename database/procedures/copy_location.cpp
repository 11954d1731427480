// Copies inside the worksheet of a policy in work, for the rating worksheet's copy menu, and the
// lists the menu chooses from.
//
// An element is copied with everything under it: its work-grid rows and the rows of every work
// table of its level or deeper (issuedCopies() gives each table's level) that its object numbers
// key. Every copied object takes the next free object number of its level in the WIP at once, so
// nothing is left to renumber: cl_cr_all_covmax_prs answers no row and cl_cr_All_CovUpdate_Pru
// changes nothing (the menu still sends them). Rows marked deleted are not copied.
//
// Elements are named as the menu names them: locations by number, sections, risks and coverages
// by their product codes ('01', '00001') within their parent.
// - cl_cr_all_copycov_pri (level, WIP, iteration, target location, section, risk, source
//   location, section, risk, element): "L" the section of code element of the source location
//   into the target location; "S" the risk of code source risk of the source section into the
//   target section; "C" the coverage of code element of the source risk into the target risk.
//   Refused, nothing written: another level, a source or target not on the worksheet, or a
//   target that already holds an element of that code.
// - CL_CHN_CPY_LOCATION_PRI (WIP, iteration, location, product, reference group, date, user):
//   the location with all under it as the WIP's next location; one row "0".
// Each call is its own transaction (a savepoint in the caller's): a copy is whole or not at all.

#include "database/procedures/issued_copies.h"
#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kCopyKeyRefused = 21780;     // WIP, level or a code not given as it must be
constexpr qint32 kCopySourceMissing = 21781;  // the element to copy is not on the worksheet
constexpr qint32 kCopyTargetMissing = 21782;  // the target is not on the worksheet
constexpr qint32 kCopyTargetHolds = 21783;    // the target already holds an element of the code

// The object-number columns, shallowest first, as the work tables spell them.
struct ObjectColumn {
    char level;
    const char* names[2];
};
constexpr ObjectColumn kObjectColumns[] = {{'L', {"loc_no", "location_no"}},
                                           {'S', {"sect_no", "section_no"}},
                                           {'R', {"risk_no", nullptr}},
                                           {'C', {"cov_no", "coverage_no"}}};

int depth(char level) {
    for (int i = 0; i < 4; ++i)
        if (kObjectColumns[i].level == level) return i;
    return -1;
}

// The WIP and its iteration's two spellings.
struct WipKey {
    QString wip;
    QVariantList iterations;
    QVariantList params() const { return QVariantList{wip} + iterations; }
};

const QString kLive = QStringLiteral(" AND COALESCE(deleted_fg, 'N') <> 'Y'");

// The object number of a live work-grid row of the level under the parents given (codes for
// sections, risks and coverages), or nullopt.
std::optional<qint64> objectOf(ProcContext& ctx, const WipKey& key, char level, qint64 location,
                               std::optional<qint64> sectionNo = {}, std::optional<qint64> riskNo = {},
                               qint64 code = 0) {
    QString sql = QStringLiteral("SELECT %1 FROM twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? "
                                 "AND level_cd = ?")
                      .arg(QLatin1String(level == 'L' ? "loc_no" : level == 'S' ? "MIN(sect_no)"
                                                               : level == 'R'   ? "MIN(risk_no)"
                                                                                : "MIN(cov_no)"));
    QVariantList params = key.params() + QVariantList{location, QString(QChar::fromLatin1(level))};
    if (sectionNo) {
        sql += QStringLiteral(" AND sect_no = ?");
        params << *sectionNo;
    }
    if (riskNo) {
        sql += QStringLiteral(" AND risk_no = ?");
        params << *riskNo;
    }
    if (level == 'S') sql += QStringLiteral(" AND sect_cd = ?");
    if (level == 'R') sql += QStringLiteral(" AND risk_cd = ?");
    if (level == 'C') sql += QStringLiteral(" AND cov_cd = ?");
    if (level != 'L') params << code;
    const engine::StoreResult r = ctx.store().query(sql + kLive, params);
    if (r.rows.isEmpty() || r.rows[0][0].isNull()) return std::nullopt;
    return r.rows[0][0].toLongLong();
}

// An element's place on the worksheet: its object numbers from the location down (numbers count
// under their parent: a section's under its location, a risk's under its section).
using Path = QVector<qint64>;

// The name the table gives the object column of depth d, or empty.
QString objectColumnIn(const QVector<engine::StoreColumn>& columns, int d) {
    for (const char* n : kObjectColumns[d].names) {
        if (!n) continue;
        for (const engine::StoreColumn& c : columns)
            if (c.name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return c.name;
    }
    return QString();
}

const char* const kGridColumns[] = {"loc_no", "sect_no", "risk_no", "cov_no"};

// " AND loc_no = ? AND sect_no = ? ..." for the path over the columns given (a table without one
// of them is matched on the others).
QString pathWhere(const Path& path, const QString (&columns)[4], QVariantList* params) {
    QString where;
    for (int d = 0; d < path.size(); ++d) {
        if (columns[d].isEmpty()) continue;
        where += QStringLiteral(" AND %1 = ?").arg(columns[d]);
        *params << path[d];
    }
    return where;
}

// Copies the element at source with everything under it under the parent target (a path one
// shorter), where it takes the next free number of its level; codes: the element codes the copied
// rows take for the levels above it (sect_cd, risk_cd), when they change.
void copyElement(ProcContext& ctx, const WipKey& key, const Path& source, const Path& target,
                 std::optional<qint64> sectionCd = {}, std::optional<qint64> riskCd = {}) {
    const int top = int(source.size()) - 1;
    const QString gridColumns[4] = {QLatin1String(kGridColumns[0]), QLatin1String(kGridColumns[1]),
                                    QLatin1String(kGridColumns[2]), QLatin1String(kGridColumns[3])};
    qint64 number = 0;
    if (top == 0) {
        number = nextLocationNumber(ctx, key.wip, key.iterations.value(0).toString());
    } else {
        // The next number of the level in the whole WIP: some detail tables key a section's rows
        // without their location, a risk's without its section's location.
        const engine::StoreResult r = ctx.store().query(
            QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM twrkgrid WHERE wip_no = ? AND wip_iter_no IN (?, ?)")
                .arg(gridColumns[top]),
            key.params());
        number = r.rows.isEmpty() ? 1 : r.rows[0][0].toLongLong();
    }
    // What was deleted under the element stays behind, with its detail rows.
    QVector<Path> deleted;
    {
        QVariantList params = key.params();
        const QString where = pathWhere(source, gridColumns, &params);
        const engine::StoreResult r = ctx.store().query(
            QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no FROM twrkgrid WHERE wip_no = ? AND "
                           "wip_iter_no IN (?, ?)%1 AND deleted_fg = 'Y'")
                .arg(where),
            params);
        for (const QVariantList& row : r.rows) {
            Path p;
            for (int d = 0; d < 4 && row[d].toLongLong() != 0; ++d) p << row[d].toLongLong();
            deleted << p;
        }
    }
    const Path copy = target + Path{number};
    for (const IssuedCopy& table : issuedCopies()) {
        if (!table.level || depth(table.level) < top) continue;
        const QVector<engine::StoreColumn> columns = ctx.store().tableColumns(QLatin1String(table.work));
        QString objectColumns[4];
        for (int d = 0; d < 4; ++d) objectColumns[d] = objectColumnIn(columns, d);
        if (objectColumns[top].isEmpty()) continue;
        QVariantList select = key.params();
        const QString where = pathWhere(source, objectColumns, &select);
        const engine::StoreResult rows = ctx.store().query(
            QStringLiteral("SELECT * FROM %1 WHERE wip_no = ? AND %2 IN (?, ?)%3")
                .arg(QLatin1String(table.work), QLatin1String(table.iteration), where),
            select);
        if (rows.rows.isEmpty()) continue;
        QStringList names, marks;
        int at[4] = {-1, -1, -1, -1}, sectionAt = -1, riskAt = -1;
        for (int c = 0; c < rows.columns.size(); ++c) {
            const QString& name = rows.columns[c].name;
            names << name;
            marks << QStringLiteral("?");
            for (int d = 0; d < 4; ++d)
                if (!objectColumns[d].isEmpty() && name.compare(objectColumns[d], Qt::CaseInsensitive) == 0)
                    at[d] = c;
            if (name.compare(QLatin1String("sect_cd"), Qt::CaseInsensitive) == 0) sectionAt = c;
            if (name.compare(QLatin1String("risk_cd"), Qt::CaseInsensitive) == 0) riskAt = c;
        }
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(QLatin1String(table.work), names.join(QStringLiteral(", ")),
                                        marks.join(QStringLiteral(", ")));
        for (QVariantList row : rows.rows) {
            Path own = source;
            for (int d = top + 1; d < 4 && at[d] >= 0 && row[at[d]].toLongLong() != 0; ++d) own << row[at[d]].toLongLong();
            const bool gone = std::any_of(deleted.cbegin(), deleted.cend(),
                                          [&own](const Path& p) { return own.size() >= p.size() && own.mid(0, p.size()) == p; });
            if (gone) continue;
            for (int d = 0; d <= top; ++d)
                if (at[d] >= 0) row[at[d]] = copy[d];
            if (sectionCd && sectionAt >= 0) row[sectionAt] = *sectionCd;
            if (riskCd && riskAt >= 0) row[riskAt] = *riskCd;
            ctx.store().exec(insert, row);
        }
    }
}

bool refuse(ProcContext& ctx, qint32 number, const QString& why) {
    refuseCall(ctx, number, why);
    return false;
}

bool wipKeyOf(ProcContext& ctx, int i, WipKey* key) {
    if (!requireWipKey(ctx, i, kCopyKeyRefused, QStringLiteral("A WIP number and its iteration are required.")))
        return false;
    key->wip = ctx.trimmed(i);
    key->iterations = iterationSpellings(ctx.trimmed(i + 1));
    return true;
}

// A product element code argument ('01', '00001', digits only); what names it in a refusal.
bool codeOf(ProcContext& ctx, int i, const char* what, qint64* code) {
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    const QString t = ctx.trimmed(i);
    if (!digits.match(t).hasMatch() || t.toLongLong() == 0)
        return refuse(ctx, kCopyKeyRefused, QStringLiteral("'%1' is not a %2 code.").arg(t, QLatin1String(what)));
    *code = t.toLongLong();
    return true;
}

bool locationOf(ProcContext& ctx, int i, qint64* location) {
    *location = ctx.integer(i).value_or(0);
    if (*location <= 0)
        return refuse(ctx, kCopyKeyRefused, QStringLiteral("Location %1 is not a location number.").arg(*location));
    return true;
}

QString code2(qint64 n) { return QString::number(n).rightJustified(2, u'0'); }
QString code5(qint64 n) { return QString::number(n).rightJustified(5, u'0'); }

// (level, WIP, iteration, target location, section, risk, source location, section, risk, element)
void copyElementCall(ProcContext& ctx) {
    const QString level = ctx.trimmed(0).toUpper();
    WipKey key;
    if (level != QLatin1String("L") && level != QLatin1String("S") && level != QLatin1String("C")) {
        refuseCall(ctx, kCopyKeyRefused, QStringLiteral("'%1' is not a copy level (L, S or C).").arg(ctx.trimmed(0)));
        return;
    }
    if (!wipKeyOf(ctx, 1, &key) || !requireWipInWork(ctx, 1, 2, kCopyKeyRefused)) return;
    qint64 toLocation = 0, fromLocation = 0;
    if (!locationOf(ctx, 3, &toLocation) || !locationOf(ctx, 6, &fromLocation)) return;
    const auto missing = [&ctx](qint32 number, const QString& what) {
        refuseCall(ctx, number, QStringLiteral("%1 is not on the worksheet.").arg(what));
    };
    if (!objectOf(ctx, key, 'L', fromLocation)) return missing(kCopySourceMissing, QStringLiteral("Location %1").arg(fromLocation));
    if (!objectOf(ctx, key, 'L', toLocation)) return missing(kCopyTargetMissing, QStringLiteral("Location %1").arg(toLocation));
    if (level == QLatin1String("L")) {
        qint64 section = 0;
        if (!codeOf(ctx, 9, "section", &section)) return;
        const auto source = objectOf(ctx, key, 'S', fromLocation, {}, {}, section);
        if (!source) return missing(kCopySourceMissing, QStringLiteral("Section %1 of location %2").arg(code2(section)).arg(fromLocation));
        if (objectOf(ctx, key, 'S', toLocation, {}, {}, section)) {
            refuseCall(ctx, kCopyTargetHolds, QStringLiteral("Location %1 already has section %2.").arg(toLocation).arg(code2(section)));
            return;
        }
        copyElement(ctx, key, {fromLocation, *source}, {toLocation});
        return;
    }
    qint64 fromSectionCd = 0, toSectionCd = 0, riskCd = 0;
    if (!codeOf(ctx, 7, "section", &fromSectionCd) || !codeOf(ctx, 4, "section", &toSectionCd)) return;
    const auto fromSection = objectOf(ctx, key, 'S', fromLocation, {}, {}, fromSectionCd);
    if (!fromSection) return missing(kCopySourceMissing, QStringLiteral("Section %1 of location %2").arg(code2(fromSectionCd)).arg(fromLocation));
    const auto toSection = objectOf(ctx, key, 'S', toLocation, {}, {}, toSectionCd);
    if (!toSection) return missing(kCopyTargetMissing, QStringLiteral("Section %1 of location %2").arg(code2(toSectionCd)).arg(toLocation));
    if (level == QLatin1String("S")) {
        if (!codeOf(ctx, 8, "risk", &riskCd)) return;
        const auto source = objectOf(ctx, key, 'R', fromLocation, *fromSection, {}, riskCd);
        if (!source) return missing(kCopySourceMissing, QStringLiteral("Risk %1 of section %2").arg(code5(riskCd), code2(fromSectionCd)));
        if (objectOf(ctx, key, 'R', toLocation, *toSection, {}, riskCd)) {
            refuseCall(ctx, kCopyTargetHolds, QStringLiteral("Section %1 of location %2 already has risk %3.")
                                                  .arg(code2(toSectionCd)).arg(toLocation).arg(code5(riskCd)));
            return;
        }
        copyElement(ctx, key, {fromLocation, *fromSection, *source}, {toLocation, *toSection}, toSectionCd);
        return;
    }
    qint64 fromRiskCd = 0, toRiskCd = 0, coverage = 0;
    if (!codeOf(ctx, 8, "risk", &fromRiskCd) || !codeOf(ctx, 5, "risk", &toRiskCd) ||
        !codeOf(ctx, 9, "coverage", &coverage))
        return;
    const auto fromRisk = objectOf(ctx, key, 'R', fromLocation, *fromSection, {}, fromRiskCd);
    if (!fromRisk) return missing(kCopySourceMissing, QStringLiteral("Risk %1 of section %2").arg(code5(fromRiskCd), code2(fromSectionCd)));
    const auto toRisk = objectOf(ctx, key, 'R', toLocation, *toSection, {}, toRiskCd);
    if (!toRisk) return missing(kCopyTargetMissing, QStringLiteral("Risk %1 of section %2").arg(code5(toRiskCd), code2(toSectionCd)));
    const auto source = objectOf(ctx, key, 'C', fromLocation, *fromSection, *fromRisk, coverage);
    if (!source) return missing(kCopySourceMissing, QStringLiteral("Coverage %1 of risk %2").arg(code5(coverage), code5(fromRiskCd)));
    if (objectOf(ctx, key, 'C', toLocation, *toSection, *toRisk, coverage)) {
        refuseCall(ctx, kCopyTargetHolds,
                   QStringLiteral("Risk %1 already has coverage %2.").arg(code5(toRiskCd), code5(coverage)));
        return;
    }
    copyElement(ctx, key, {fromLocation, *fromSection, *fromRisk, *source}, {toLocation, *toSection, *toRisk}, toSectionCd,
                toRiskCd);
}

// (WIP, iteration, location, product, reference group, date, user) -> "0" once the location is copied.
void copyLocationCall(ProcContext& ctx) {
    WipKey key;
    if (!wipKeyOf(ctx, 0, &key) || !requireWipInWork(ctx, 0, 1, kCopyKeyRefused)) return;
    qint64 location = 0;
    if (!locationOf(ctx, 2, &location)) return;
    if (!objectOf(ctx, key, 'L', location)) {
        refuseCall(ctx, kCopySourceMissing, QStringLiteral("Location %1 is not on the worksheet.").arg(location));
        return;
    }
    copyElement(ctx, key, {location}, {});
    emitRows(ctx, {{"status", engine::ColumnType::Char}}, {{QStringLiteral("0")}});
}

// The children of a worksheet element, as the copy menu lists them: (identifier, description).
// "L" the sections of a location, "S" the risks of a section (its code), "R" the coverages of a
// risk; anything else lists nothing.
void listChildren(ProcContext& ctx, const QString& level, const WipKey& key, qint64 location, const QString& section,
                  const QString& risk) {
    QString sql;
    QVariantList params = key.params() + QVariantList{location};
    const QString live = QStringLiteral(" AND COALESCE(c.deleted_fg, 'N') <> 'Y'");
    if (level == QLatin1String("L")) {
        sql = QStringLiteral("SELECT c.sect_cd, c.row_nm FROM twrkgrid c WHERE c.wip_no = ? AND c.wip_iter_no IN (?, ?) "
                             "AND c.loc_no = ? AND c.level_cd = 'S'%1 ORDER BY c.sect_no");
    } else if (level == QLatin1String("S")) {
        sql = QStringLiteral("SELECT c.risk_cd, c.row_nm FROM twrkgrid c WHERE c.wip_no = ? AND c.wip_iter_no IN (?, ?) "
                             "AND c.loc_no = ? AND c.level_cd = 'R' AND c.sect_cd = ?%1 ORDER BY c.sect_no, c.risk_no");
        params << section.toLongLong();
    } else if (level == QLatin1String("R")) {
        sql = QStringLiteral("SELECT c.cov_cd, c.row_nm FROM twrkgrid c WHERE c.wip_no = ? AND c.wip_iter_no IN (?, ?) "
                             "AND c.loc_no = ? AND c.level_cd = 'C' AND c.sect_cd = ? AND c.risk_cd = ?%1 "
                             "ORDER BY c.sect_no, c.risk_no, c.cov_no");
        params << section.toLongLong() << risk.toLongLong();
    }
    QVector<QStringList> rows;
    if (!sql.isEmpty()) {
        for (const QVariantList& r : ctx.store().query(sql.arg(live), params).rows) {
            const qint64 id = r[0].toLongLong();
            rows.append({level == QLatin1String("L") ? code2(id) : code5(id), r[1].toString().trimmed()});
        }
    }
    emitRows(ctx, {{"element_id", engine::ColumnType::Char}, {"element_nm", engine::ColumnType::Char}}, rows);
}

// (WIP, iteration, level, location, section, risk, 0, 0): "L" the locations, sections and risks of
// the worksheet, one row each (location number and name, section code and name, risk code and
// name, the columns of the others blank); "S" and "R" as cl_cr_All_twrkgrdCov_prs "L" and "S".
void copyLists(ProcContext& ctx) {
    WipKey key;
    if (!wipKeyOf(ctx, 0, &key)) return;
    const QString level = ctx.trimmed(2).toUpper();
    if (level == QLatin1String("S") || level == QLatin1String("R")) {
        listChildren(ctx, level == QLatin1String("S") ? QStringLiteral("L") : QStringLiteral("S"), key,
                     ctx.integer(3).value_or(0), ctx.trimmed(4), ctx.trimmed(5));
        return;
    }
    QVector<QStringList> rows;
    if (level == QLatin1String("L")) {
        const engine::StoreResult r = ctx.store().query(
            QStringLiteral("SELECT level_cd, loc_no, sect_cd, risk_cd, row_nm FROM twrkgrid WHERE wip_no = ? AND "
                           "wip_iter_no IN (?, ?) AND level_cd IN ('L', 'S', 'R')") +
                kLive + QStringLiteral(" ORDER BY loc_no, sect_no, risk_no"),
            key.params());
        for (const QVariantList& row : r.rows) {
            const QString l = row[0].toString().trimmed(), name = row[4].toString().trimmed();
            QStringList out(6);
            if (l == QLatin1String("L")) out[0] = QString::number(row[1].toLongLong()), out[1] = name;
            if (l == QLatin1String("S")) out[2] = code2(row[2].toLongLong()), out[3] = name;
            if (l == QLatin1String("R")) out[4] = code5(row[3].toLongLong()), out[5] = name;
            rows.append(out);
        }
    }
    emitRows(ctx, {{"loc_no", engine::ColumnType::Char}, {"loc_nm", engine::ColumnType::Char},
                   {"section_id", engine::ColumnType::Char}, {"section_nm", engine::ColumnType::Char},
                   {"risk_id", engine::ColumnType::Char}, {"risk_nm", engine::ColumnType::Char}},
             rows);
}

// (level, WIP, iteration, location, section, risk) -> identifier, description.
void worksheetChildren(ProcContext& ctx) {
    WipKey key;
    if (!wipKeyOf(ctx, 1, &key)) return;
    listChildren(ctx, ctx.trimmed(0).toUpper(), key, ctx.integer(3).value_or(0), ctx.trimmed(4), ctx.trimmed(5));
}

// (level, reference group, product, target section, a, b): one row when the product's structure
// has the element there: "S" risk a in the section, "R" coverage b under risk a of the section.
void productAllows(ProcContext& ctx) {
    const QString level = ctx.trimmed(0).toUpper();
    const QString section = code2(ctx.trimmed(3).toLongLong());
    QString sql;
    QVariantList params{ctx.trimmed(1), ctx.trimmed(2), section, ctx.trimmed(4).toLongLong()};
    if (level == QLatin1String("S")) {
        sql = QStringLiteral("SELECT DISTINCT 1 FROM tprodrisk WHERE ref_group_cd = ? AND product_cd = ? AND "
                             "section_cd = ? AND risk_no = ?");
    } else if (level == QLatin1String("R")) {
        sql = QStringLiteral("SELECT DISTINCT 1 FROM tprodcvrg WHERE ref_group_cd = ? AND product_cd = ? AND "
                             "section_cd = ? AND risk_no = ? AND coverage_no = ?");
        params << ctx.trimmed(5).toLongLong();
    }
    QVector<QStringList> rows;
    if (!sql.isEmpty() && !ctx.store().query(sql, params).rows.isEmpty()) rows.append({QStringLiteral("1")});
    emitRows(ctx, {{"allowed", engine::ColumnType::Char}}, rows);
}

// (level, reference group, WIP, iteration) -> nothing to renumber: copies are numbered at once.
void numbersToHandOut(ProcContext& ctx) {
    emitRows(ctx, {{"cnt", engine::ColumnType::Char}, {"base", engine::ColumnType::Char}}, {});
}

}  // namespace

void registerCopyLocationProcedures(engine::Catalogue& catalogue) {
    const engine::Param toLocation{"@to_loc_no", Arg::Integer}, fromLocation{"@from_loc_no", Arg::Integer};
    const engine::Param wip = engine::Param("@wip_no").naming(engine::ArgKey::Wip);
    catalogue.add("cl_cr_all_copycov_pri", copyElementCall,
                  {"@level_cd", wip, "@wip_iter_no", toLocation, "@to_sect_cd", "@to_risk_cd", fromLocation,
                   "@from_sect_cd", "@from_risk_cd", "@element_cd"});
    catalogue.add("CL_CHN_CPY_LOCATION_PRI", copyLocationCall,
                  {wip,
                   "@wip_iter_no",
                   {"@loc_no", Arg::Integer},
                   {"@product_cd", Arg::Text, ""},
                   {"@ref_group_cd", Arg::Text, ""},
                   {"@prod_eff_dt", Arg::Text, ""},
                   {"@user_id", Arg::Text, ""}});
    catalogue.add("cl_cr_All_CopyCov_prs", copyLists,
                  {"@wip_no", "@wip_iter_no", "@level_cd", {"@loc_no", Arg::Integer, 0}, {"@sect_cd", Arg::Text, ""},
                   {"@risk_cd", Arg::Text, ""}, {"@spare_1", Arg::Integer, 0}, {"@spare_2", Arg::Integer, 0}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_All_twrkgrdCov_prs", worksheetChildren,
                  {"@level_cd", "@wip_no", "@wip_iter_no", {"@loc_no", Arg::Integer, 0}, {"@sect_cd", Arg::Text, ""},
                   {"@risk_cd", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_All_CovChk_prs", productAllows,
                  {"@level_cd", "@ref_group_cd", "@product_cd", "@sect_cd", {"@element_a", Arg::Text, ""},
                   {"@element_b", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_all_covmax_prs", numbersToHandOut,
                  {"@level_cd", "@ref_group_cd", "@wip_no", "@wip_iter_no"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_All_CovUpdate_Pru", [](ProcContext&) {},
                  {"@level_cd", "@ref_group_cd", "@wip_no", "@wip_iter_no", {"@counter_no", Arg::Integer, 0},
                   {"@number_no", Arg::Integer, 0}, {"@base_no", Arg::Integer, 0}});
}

}  // namespace koru::procedures
