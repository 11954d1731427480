// Languages and the numbered message and label texts.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr int kEnglish = 1;

struct TextTable {
    const char* table;
    const char* idColumn;
    const char* textColumn;
};

constexpr TextTable kMessages{"tmessage", "message_id", "message_text"};
constexpr TextTable kLabels{"tlabel", "label_id", "label_text"};

// A blank reference group (the label help list sends one) matches the language in any group.
const char* const kLanguageGroupMatch = "(ref_group_cd = ? OR ? = '')";

// The rows of a walk of (id, language_id, text) in key order as the download's result: per id the
// text in the language (its English text where it has none, or its own is NULL), the English
// text, and 1 when the language has a row of its own.
engine::ResultSet pairedTexts(const engine::StoreResult& r, const QString& id, const QString& text, qint64 languageId) {
    engine::ResultSet rs;
    const ColumnType idType = r.columns.isEmpty() ? ColumnType::Int : r.columns[0].type;
    const ColumnType textType = r.columns.size() < 3 ? ColumnType::Char : r.columns[2].type;
    rs.columns = {{id, idType}, {text, ColumnType::Char}, {QStringLiteral("english_text"), textType},
                  {QStringLiteral("own_text"), ColumnType::Char}};
    rs.rows.reserve(r.rows.size());
    const QString null = engine::wireText(QVariant(), ColumnType::Char);
    for (qsizetype i = 0; i < r.rows.size();) {
        const QVariant& key = r.rows[i][0];
        const qint64 number = key.toLongLong();
        const QVariant* own = nullptr;
        const QVariant* inEnglish = nullptr;
        bool hasOwn = false;
        for (; i < r.rows.size() && r.rows[i][0].toLongLong() == number; ++i) {
            const qint64 language = r.rows[i][1].toLongLong();
            if (language == languageId) {
                hasOwn = true;
                own = &r.rows[i][2];
            }
            if (language == kEnglish) inEnglish = &r.rows[i][2];
        }
        const QVariant* shown = own && !own->isNull() ? own : inEnglish;
        rs.rows.push_back({engine::wireText(key, idType), shown ? engine::wireText(*shown, ColumnType::Char) : null,
                           inEnglish ? engine::wireText(*inEnglish, textType) : null,
                           hasOwn ? QStringLiteral("1") : QStringLiteral("0")});
    }
    return rs;
}

// (language name, reference group [, sort kind, from, to]) -> id, text in the language,
// English text, 1 when the text is the language's own. A text missing in the language reads as
// its English text (own 0), so a download never leaves a hole where English has one. Sort kind 1
// by id, 2 by English text, 3 by the text in the language; from and to bound that key, both
// inclusive (a text bound also takes every text that begins with it).
void getAllTexts(ProcContext& ctx, const TextTable& t) {
    const QString languageName = ctx.text(0).trimmed();
    const QString refGroup = ctx.text(1).trimmed();
    const qint64 sortKind = ctx.integer(2).value_or(1);
    const QString from = ctx.text(3).trimmed();
    const QString to = ctx.text(4).trimmed();

    const QString id = QString::fromLatin1(t.idColumn);
    const QString text = QString::fromLatin1(t.textColumn);

    const std::optional<qint64> language = languageIdByName(ctx, languageName, refGroup);
    if (!language) {
        engine::ResultSet empty;
        empty.columns = {{id, ColumnType::Int}, {text, ColumnType::Char},
                         {QStringLiteral("english_text"), ColumnType::Char}, {QStringLiteral("own_text"), ColumnType::Int}};
        ctx.emitResult(empty);
        return;
    }
    const qint64 languageId = *language;

    const QString table = QString::fromLatin1(t.table);
    const QString english = QString::number(kEnglish);

    if (sortKind != 2 && sortKind != 3) {
        // By id, the order of the primary key (id, language): the plain walk of it a raw client
        // makes, both languages' rows of an id side by side, paired up here; no grouping or
        // join for the store to work through (the login download).
        QVariantList params{languageId};
        QString bounds;
        // The bounds come as texts; here they are ids, and one that is none bounds nothing.
        bool okLo = false, okHi = false;
        const qint64 lo = from.toLongLong(&okLo), hi = to.toLongLong(&okHi);
        if (okLo) {
            bounds += QStringLiteral(" AND %1 >= ?").arg(id);
            params << lo;
        }
        if (okHi) {
            bounds += QStringLiteral(" AND %1 <= ?").arg(id);
            params << hi;
        }
        const engine::StoreResult r = ctx.store().query(
            QStringLiteral("SELECT %1, language_id, %2 FROM %3 WHERE language_id IN (?, %4)%5 ORDER BY %1, language_id")
                .arg(id, text, table, english, bounds),
            params);
        ctx.emitResult(pairedTexts(r, id, text, languageId));
        return;
    }

    // Texts in the order the label help's search compares them: upper-cased, by character code
    // (both stores' databases collate by code point); the bounds compare the same way.
    const QString inLanguage = QStringLiteral("COALESCE(l.%1, e.%1)").arg(text);
    const QString key = QStringLiteral("UPPER(%1)").arg(sortKind == 2 ? QStringLiteral("COALESCE(e.%1, '')").arg(text)
                                                                     : inLanguage);
    QVariantList params{languageId, languageId};
    QStringList where;
    if (!from.isEmpty()) {
        where << key + QStringLiteral(" >= UPPER(?)");
        params << from;
    }
    if (!to.isEmpty()) {
        where << QStringLiteral("SUBSTR(%1, 1, ?) <= UPPER(?)").arg(key);
        params << static_cast<qint64>(to.size()) << to;
    }

    const QString sql =
        QStringLiteral(
            "SELECT i.%1 AS %1, %3 AS %2, e.%2 AS english_text, "
            "CASE WHEN l.%1 IS NULL THEN 0 ELSE 1 END AS own_text "
            "FROM (SELECT DISTINCT %1 FROM %4 WHERE language_id IN (?, %5)) i "
            "LEFT JOIN %4 l ON l.%1 = i.%1 AND l.language_id = ? "
            "LEFT JOIN %4 e ON e.%1 = i.%1 AND e.language_id = %5 "
            "%6ORDER BY %7, i.%1")
            .arg(id, text, inLanguage, table, english,
                 where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(" AND ") + ' ', key);
    ctx.selectResult(sql, params);
}

// (language id, reference group) -> language name.
void tlanguagePrs(ProcContext& ctx) {
    const std::optional<qint64> languageId = ctx.integer(0);
    const QString refGroup = ctx.text(1).trimmed();
    ctx.selectResult(QStringLiteral("SELECT language_name FROM tlanguage WHERE language_id = ? AND %1 "
                                    "ORDER BY ref_group_cd")
                         .arg(QLatin1String(kLanguageGroupMatch)),
                     {languageId ? QVariant(*languageId) : QVariant(), refGroup, refGroup});
}

// (reference group) -> id of each of the group's languages that has a label or a message of its
// own; the others read every text in English.
void getTextLanguages(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT g.language_id FROM tlanguage g WHERE g.ref_group_cd = ? "
                                    "AND (EXISTS (SELECT 1 FROM tlabel t WHERE t.language_id = g.language_id) "
                                    "OR EXISTS (SELECT 1 FROM tmessage m WHERE m.language_id = g.language_id)) "
                                    "ORDER BY g.language_id"),
                     {ctx.text(0).trimmed()});
}

}  // namespace

std::optional<qint64> languageIdByName(ProcContext& ctx, const QString& name, const QString& refGroup) {
    const engine::StoreResult lang = ctx.store().query(
        QStringLiteral("SELECT MIN(language_id) FROM tlanguage WHERE UPPER(language_name) = UPPER(?) AND %1")
            .arg(QLatin1String(kLanguageGroupMatch)),
        {name.trimmed(), refGroup.trimmed(), refGroup.trimmed()});
    if (lang.rows.isEmpty() || lang.rows.first().isEmpty() || lang.rows.first().first().isNull()) return std::nullopt;
    return lang.rows.first().first().toLongLong();
}

void registerTextProcedures(engine::Catalogue& catalogue) {
    const engine::Signature download{"@language_name", "@ref_group_cd", {"@sort_kind", Arg::Integer, 1},
                                     {"@from_key", Arg::Text, ""}, {"@to_key", Arg::Text, ""}};
    catalogue.add("cl_cr_get_all_messages", [](ProcContext& ctx) { getAllTexts(ctx, kMessages); }, download,
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_all_labels", [](ProcContext& ctx) { getAllTexts(ctx, kLabels); }, download,
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_tlanguage_prs", tlanguagePrs, {{"@language_id", Arg::Integer}, "@ref_group_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_text_languages", getTextLanguages, {"@ref_group_cd"}, engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
