// What the workstation's out-of-sequence broker reads: the highest object numbers a WIP's
// worksheet uses, by the broker's names of the numbered tables and columns; and the
// out-of-sequence mode each WIP records.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kBadObjectColumn = 20259;

// The broker's table and column of each worksheet level and the work grid's column they number.
struct Numbered {
    const char* table;
    const char* column;
    const char* gridColumn;
};
constexpr Numbered kNumbered[] = {{"TPOLLOC", "Location_no", "loc_no"},
                                  {"TPOLSECT", "Sect_Obj_no", "sect_no"},
                                  {"TPOLRISK", "Risk_Obj_no", "risk_no"},
                                  {"TCOVGOBJ", "Cov_Obj_no", "cov_no"}};

// (WIP, iteration, table, column) -> one row: the number after the highest the WIP's worksheet
// uses in that column, deleted rows included (1 for none). Other names are refused.
void nextObjectNo(ProcContext& ctx) {
    if (!requireWipKey(ctx, 0, kBadObjectColumn, QStringLiteral("An object number needs the WIP number and its iteration.")))
        return;
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1);
    const QString table = ctx.trimmed(2), column = ctx.trimmed(3);
    for (const Numbered& n : kNumbered) {
        if (table.compare(QLatin1String(n.table), Qt::CaseInsensitive) != 0 ||
            column.compare(QLatin1String(n.column), Qt::CaseInsensitive) != 0)
            continue;
        // The column is one of the names above, never the caller's text.
        ctx.selectResult(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 AS next_object_no FROM twrkgrid "
                                        "WHERE wip_no = ? AND wip_iter_no = ?")
                             .arg(QLatin1String(n.gridColumn)),
                         {wip, iteration});
        return;
    }
    refuseCall(ctx, kBadObjectColumn, QStringLiteral("%1.%2 is not a numbered worksheet column.").arg(table, column));
}

// (WIP, iteration) -> one row per office's WIP row: its out-of-sequence mode (1 out of sequence,
// 0 not); no row for a WIP without one.
void ospMode(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT COALESCE(osp_mode, 0) AS osp_mode FROM tpolicyw "
                                    "WHERE wip_no = ? AND wip_iteration_no = ? ORDER BY policy_iss_off_cd"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

}  // namespace

void registerOSPBrokerProcedures(engine::Catalogue& catalogue) {
    catalogue.add("koru_osp_next_object_no", nextObjectNo, {"@wip_no", "@wip_iter_no", "@table_nm", "@column_nm"},
                  engine::Access::ReadsOnly);
    catalogue.add("osp_cr_general_OSPMode", ospMode, {Param("@wip_no").naming(ArgKey::Wip), "@wip_iteration_no"},
                  engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
