// Caption translation on the server side, and the office's label and message texts looked up and
// maintained one at a time.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr int kEnglish = 1;

// Refusals of the label and message maintenance.
constexpr qint32 kNotAdministrator = 20350;
constexpr qint32 kBadAction = 20351;
constexpr qint32 kUnknownLanguage = 20352;
constexpr qint32 kBadText = 20353;
constexpr qint32 kIdTaken = 20354;
constexpr qint32 kNoSuchId = 20355;
constexpr qint32 kHasTranslation = 20356;
constexpr qint32 kNoTranslation = 20357;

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

struct TextTable {
    const char* table;
    const char* idColumn;
    const char* textColumn;
    int textWidth;      // the text column's width
    const char* thing;  // what the refusals call one
};

constexpr TextTable kLabels{"tlabel", "label_id", "label_text", 255, "Label"};
constexpr TextTable kMessages{"tmessage", "message_id", "message_text", 258, "Message"};

QString tableName(const TextTable& t) { return QString::fromLatin1(t.table); }
QString idName(const TextTable& t) { return QString::fromLatin1(t.idColumn); }
QString textName(const TextTable& t) { return QString::fromLatin1(t.textColumn); }

// (language name, search text, reference group, kind) -> id, English text, the text in the
// language (empty when it has none of its own). Kind 1 finds the id, 2 the English text, 3 the
// text in the language; texts match whole, blanks and letter case aside. Every text an English
// one stands behind; several matches come by id.
void getText(ProcContext& ctx, const TextTable& t) {
    const std::optional<qint64> language = languageIdByName(ctx, ctx.trimmed(0), ctx.trimmed(2));
    const QString sought = ctx.trimmed(1);
    const qint64 kind = ctx.integer(3).value_or(1);
    const QString select =
        QStringLiteral("SELECT e.%1 AS %1, e.%2 AS %2, COALESCE(l.%2, '') AS translation FROM %3 e "
                       "LEFT JOIN %3 l ON l.%1 = e.%1 AND l.language_id = ? WHERE e.language_id = %4 AND ")
            .arg(idName(t), textName(t), tableName(t), QString::number(kEnglish));
    const QVariant languageId = language ? QVariant(*language) : QVariant();
    if (kind == 1) {
        bool ok = false;
        const qint64 id = sought.toLongLong(&ok);
        ctx.selectResult(select + QStringLiteral("e.%1 = ?").arg(idName(t)), {languageId, ok ? id : -1});
        return;
    }
    const QString matched = kind == 2 ? QStringLiteral("e") : QStringLiteral("l");
    ctx.selectResult(select + QStringLiteral("UPPER(TRIM(%1.%2)) = UPPER(?) ORDER BY e.%3")
                                  .arg(matched, textName(t), idName(t)),
                     {languageId, sought});
}

bool hasRow(ProcContext& ctx, const TextTable& t, qint64 id, qint64 languageId) {
    return !ctx.store()
                .query(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND language_id = ?").arg(tableName(t), idName(t)),
                       {id, languageId})
                .rows.isEmpty();
}

// (action, language id, text, reference group, id) -> the id kept. A adds, M modifies, D deletes.
// In English the text itself: an added one without an id (0) takes the next free one; a deleted
// one takes its translations with it. In another language the translation of an English text:
// an add refuses one that is there, a modify sets it whether or not it was, a delete takes it away.
// Only an administrator changes the office's texts.
void updateTexts(ProcContext& ctx, const TextTable& t) {
    const QString thing = QString::fromLatin1(t.thing);
    if (!ctx.isAdministrator()) {
        refuseCall(ctx, kNotAdministrator,
                   QStringLiteral("Only an administrator may change the %1s of the office.").arg(thing.toLower()));
        return;
    }
    const QString action = ctx.trimmed(0).toUpper();
    if (action != u"A" && action != u"M" && action != u"D") {
        refuseCall(ctx, kBadAction, QStringLiteral("Choose Add, Modify or Delete (not '%1').").arg(ctx.trimmed(0)));
        return;
    }
    const qint64 languageId = ctx.integer(1).value_or(0);
    const engine::StoreResult language = ctx.store().query(
        QStringLiteral("SELECT language_name FROM tlanguage WHERE language_id = ? AND ref_group_cd = ?"),
        {languageId, ctx.trimmed(3)});
    if (language.rows.isEmpty()) {
        refuseCall(ctx, kUnknownLanguage, QStringLiteral("Language %1 is not a language of reference group %2.")
                                              .arg(languageId)
                                              .arg(ctx.trimmed(3)));
        return;
    }
    const QString languageName = language.rows.first().first().toString().trimmed();
    // The text is kept as it was typed, trailing blanks aside (the column would drop them on one
    // store and not on the other).
    QString text = ctx.text(2);
    while (text.endsWith(u' ')) text.chop(1);
    if (action != u"D" && text.trimmed().isEmpty()) {
        refuseCall(ctx, kBadText, QStringLiteral("The %1 has no text.").arg(thing.toLower()));
        return;
    }
    if (text.size() > t.textWidth) {
        refuseCall(ctx, kBadText, QStringLiteral("The text is %1 characters long; a %2 holds at most %3.")
                                      .arg(text.size())
                                      .arg(thing.toLower())
                                      .arg(t.textWidth));
        return;
    }
    qint64 id = ctx.integer(4).value_or(0);
    const bool english = languageId == kEnglish;
    const QString table = tableName(t), idColumn = idName(t), textColumn = textName(t);
    const auto noSuchId = [&] { refuseCall(ctx, kNoSuchId, QStringLiteral("%1 %2 does not exist.").arg(thing).arg(id)); };

    if (english && action == u"A") {
        if (id <= 0) {
            id = takeNextId(ctx, table, idColumn);
        } else if (hasRow(ctx, t, id, kEnglish)) {
            refuseCall(ctx, kIdTaken, QStringLiteral("%1 %2 already exists.").arg(thing).arg(id));
            return;
        }
        ctx.store().exec(QStringLiteral("INSERT INTO %1 (%2, language_id, %3) VALUES (?, ?, ?)")
                             .arg(table, idColumn, textColumn),
                         {id, kEnglish, text});
    } else if (!hasRow(ctx, t, id, kEnglish)) {
        noSuchId();
        return;
    } else if (english && action == u"M") {
        ctx.store().exec(QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 = ? AND language_id = ?")
                             .arg(table, idColumn, textColumn),
                         {text, id, kEnglish});
    } else if (english) {
        ctx.store().exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, idColumn), {id});
    } else {
        const bool translated = hasRow(ctx, t, id, languageId);
        if (action == u"A" && translated) {
            refuseCall(ctx, kHasTranslation, QStringLiteral("%1 %2 already has a translation in %3; modify it.")
                                                 .arg(thing)
                                                 .arg(id)
                                                 .arg(languageName));
            return;
        }
        if (action == u"D" && !translated) {
            refuseCall(ctx, kNoTranslation,
                       QStringLiteral("%1 %2 has no translation in %3.").arg(thing).arg(id).arg(languageName));
            return;
        }
        if (action == u"D")
            ctx.store().exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND language_id = ?").arg(table, idColumn),
                             {id, languageId});
        else if (translated)
            ctx.store().exec(QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 = ? AND language_id = ?")
                                 .arg(table, idColumn, textColumn),
                             {text, id, languageId});
        else
            ctx.store().exec(QStringLiteral("INSERT INTO %1 (%2, language_id, %3) VALUES (?, ?, ?)")
                                 .arg(table, idColumn, textColumn),
                             {id, languageId, text});
    }
    engine::ResultSet kept;
    kept.columns = {{idColumn, ColumnType::Int}};
    kept.rows.append({QString::number(id)});
    ctx.emitResult(kept);
    ctx.setReturnStatus(0);
}

}  // namespace

void registerLabelProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_chn_label_translate", labelTranslate,
                  {"@ref_group_cd", {"@language_id", Arg::Integer}, "@caption", "@src_sys_id",
                   {"@label_id", Arg::Integer}}, engine::Access::ReadsOnly);
    const engine::Signature lookup{"@language_name", "@search_text", "@ref_group_cd", {"@search_kind", Arg::Integer}};
    catalogue.add("cl_cr_get_label", [](ProcContext& ctx) { getText(ctx, kLabels); }, lookup,
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_message", [](ProcContext& ctx) { getText(ctx, kMessages); }, lookup,
                  engine::Access::ReadsOnly);
    const engine::Signature update{"@action_cd", {"@language_id", Arg::Integer}, "@text", "@ref_group_cd",
                                   {"@text_id", Arg::Integer}};
    catalogue.add("cl_cr_update_labels", [](ProcContext& ctx) { updateTexts(ctx, kLabels); }, update);
    catalogue.add("cl_cr_update_messages", [](ProcContext& ctx) { updateTexts(ctx, kMessages); }, update);
}

}  // namespace koru::procedures
