// The sibling systems' lists: the TRIMO records of an underwriter in the reference group the
// login works in.

#include "database/procedures/procedures.h"

#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr qint32 kOtherUsersRecords = 25300;

// The first four columns of each display sequence, in its order; any other code lists as "SI".
QString leadColumns(const QString& sequence) {
    if (sequence == u"SC") return QStringLiteral("dnb_no, insured_nm, producer_nm, submission_no");
    if (sequence == u"SP") return QStringLiteral("producer_nm, insured_nm, dnb_no, submission_no");
    if (sequence == u"SS") return QStringLiteral("submission_no, insured_nm, dnb_no, producer_nm");
    return QStringLiteral("insured_nm, dnb_no, producer_nm, submission_no");
}

// (user, sequence) or (sequence) -> the user's TRIMO records (the login's own when no user is
// sent), 9 columns: the insured, D&B number, producer and submission number in the sequence's
// order, P/E, renewal flag, policy, status and WIP; ordered by the first four. Only a login that
// acts for others reads another user's records.
void selectTrimoList(ProcContext& ctx) {
    const bool withUser = ctx.args().size() >= 2;
    const QString sequence = ctx.trimmed(withUser ? 1 : 0).toUpper();
    const QString own = ctx.caller().userId.trimmed();
    const QString user = withUser ? ctx.trimmed(0) : own;
    if (user.compare(own, Qt::CaseInsensitive) != 0 && !ctx.actsForOthers()) {
        refuseCall(ctx, kOtherUsersRecords, QStringLiteral("Only the underwriter's own TRIMO records can be listed."));
        return;
    }
    const QString lead = leadColumns(sequence);
    const engine::StoreResult r = ctx.store().query(
        QStringLiteral("SELECT %1, pe_cd, renewal_fg, policy_no, status_cd, wip_ref_no FROM ttrimo WHERE ref_group_cd = ? "
                       "AND UPPER(userid_cd) = UPPER(?) ORDER BY %1")
            .arg(lead),
        {ctx.caller().refGroup, user});
    QVector<QStringList> rows;
    for (const QVariantList& row : r.rows) {
        QStringList cells;
        for (const QVariant& v : row) cells << (v.isNull() ? QString() : v.toString());
        rows.push_back(cells);
    }
    emitRows(ctx,
             {{"col1", ColumnType::Char},
              {"col2", ColumnType::Char},
              {"col3", ColumnType::Char},
              {"col4", ColumnType::Char},
              {"pe_cd", ColumnType::Char},
              {"renewal_fg", ColumnType::Char},
              {"policy_no", ColumnType::Char},
              {"status_cd", ColumnType::Char},
              {"wip_no", ColumnType::Char}},
             rows);
}

}  // namespace

void registerLinkProcedures(engine::Catalogue& catalogue) {
    // The one-argument form is the sequence alone.
    catalogue.add("cl_cr_Select_List1", selectTrimoList, {"@arg_1", {"@arg_2", engine::Arg::Text, nullptr}},
                  engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
