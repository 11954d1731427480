// The quick quotes (non-binding indications) in work, listed for the WIP selection.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/seed_texts.h"
#include "database/engine/store.h"
#include "database/procedures/restrictions.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr qint32 kUnknownWipSearchCode = 20290;
constexpr qint32 kUnknownLanguage = 20291;
constexpr qint32 kSourceSystemTooLong = 20292;

// As the WIP tables keep the system that wrote a row.
constexpr int kSourceSystemWidth = 10;

// (user, WIP search code, source system, language, reference group) -> the user's quick-quote
// WIPs in the columns of the WIP list: 1 WIP, 2 iteration, 3 policy, 7 and 8 product, 10 expiry,
// 11 insured, 17 and 18 producer code and name, 19 status, 30 producer group, 32 company, 33
// issuing sub-office; only those the login's data restrictions let through. The language is 0 (the
// login has none), English (the program's own texts) or one the group lists; the list has nothing
// in a language, and no WIP records the system that wrote it.
void selectAllQuickQuoteWips(ProcContext& ctx) {
    const QString searchCode = ctx.trimmed(1), sourceSystem = ctx.trimmed(2), group = ctx.trimmed(4);
    // Blank only: every command of this office that opens the selection sends two blanks.
    if (!searchCode.isEmpty())
        return refuseCall(ctx, kUnknownWipSearchCode,
                          QStringLiteral("'%1' is not a WIP search code this office knows.").arg(searchCode));
    const qint64 language = ctx.integer(3).value_or(0);
    if (language != 0 && language != engine::kSeedEnglish &&
        ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tlanguage WHERE ref_group_cd = ? AND language_id = ?"),
                   {group, language})
            .rows.isEmpty())
        return refuseCall(ctx, kUnknownLanguage,
                          QStringLiteral("Language %1 is not a language of %2.").arg(language).arg(group));
    if (sourceSystem.size() > kSourceSystemWidth)
        return refuseCall(ctx, kSourceSystemTooLong,
                          QStringLiteral("The source system is at most %1 characters, not '%2'.")
                              .arg(kSourceSystemWidth)
                              .arg(sourceSystem));
    const QString producerGroup = QStringLiteral(
        "(SELECT p.branch_cd FROM tproducer p WHERE p.ref_group_cd = w.ref_group_cd AND p.producer_cd = w.producer_cd)");
    const SqlCondition restricted = loginRestrictionCondition(
        ctx, {QStringLiteral("SUBSTR(w.ref_group_cd, 1, 3)"), QStringLiteral("w.issue_sub_office_cd"), producerGroup,
              QStringLiteral("w.product_cd"), QString()});
    ctx.selectResult(QStringLiteral("SELECT w.wip_no, w.wip_iteration_no, w.policy_no, NULL, NULL, NULL, w.product_cd, "
                                    "w.product_cd, NULL, w.expiry_dt, w.insured_name, NULL, NULL, NULL, NULL, NULL, "
                                    "w.producer_cd, w.producer_name, w.wip_status_cd, NULL, NULL, NULL, NULL, NULL, "
                                    "NULL, NULL, NULL, NULL, NULL, %1, NULL, SUBSTR(w.ref_group_cd, 1, 3), "
                                    "w.issue_sub_office_cd, NULL FROM tpolicyw w WHERE w.quick_quote_fg = 'Y' "
                                    "AND w.userid_cd = ? AND w.ref_group_cd = ? AND %2 "
                                    "ORDER BY w.wip_no, w.wip_iteration_no")
                         .arg(producerGroup, restricted.sql),
                     QVariantList{ctx.trimmed(0), group} + restricted.params);
}

}  // namespace

void registerQuickQuoteWipProcedures(engine::Catalogue& catalogue) {
    catalogue.add("CL_CHN_SELECT_ALL_QQWIP", selectAllQuickQuoteWips,
                  {"@userid_cd", "@wip_select_cd", "@src_sys_id", {"@language_id", Arg::Integer}, "@ref_group_cd"}, engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
