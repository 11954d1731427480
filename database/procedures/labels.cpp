// Caption translation on the server side.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

constexpr int kEnglish = 1;

// (reference group, language id, caption, system code, label number) -> label id, text.
// A label number above 0 names the label; otherwise the caption is looked up among the English
// texts (blanks and letter case aside). No row when the language has no text for it.
void labelTranslate(ProcContext& ctx) {
    const qint64 languageId = ctx.integer(1).value_or(0);
    const QString caption = ctx.text(2).trimmed();
    const qint64 labelNumber = ctx.integer(4).value_or(0);
    if (labelNumber > 0) {
        ctx.selectResult(QStringLiteral("SELECT label_id, label_text FROM tlabel "
                                        "WHERE label_id = ? AND language_id = ?"),
                         {labelNumber, languageId});
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT l.label_id, l.label_text FROM tlabel l "
                                    "JOIN tlabel e ON e.label_id = l.label_id AND e.language_id = ? "
                                    "WHERE l.language_id = ? AND UPPER(TRIM(e.label_text)) = UPPER(?) "
                                    "ORDER BY l.label_id"),
                     {kEnglish, languageId, caption});
}

}  // namespace

void registerLabelProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_chn_label_translate", labelTranslate,
                  {"@ref_group_cd", {"@language_id", Arg::Integer}, "@caption", "@src_sys_id",
                   {"@label_id", Arg::Integer}}, engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
