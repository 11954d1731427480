// Stored texts (remarks): one row per line, a text known by its id.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <stdexcept>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

constexpr int kMaxTextLength = 254;

struct TextLine {
    QString type;
    QString office;
    QString refGroup;
    QString user;
    QVariant date;
    QString text;
    QVariant typeCode;
    QVariant srcSys;
};

QVariant orNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// The line's values from position first on: user id, date, remark text, type code, source system.
TextLine readLine(ProcContext& ctx, int first) {
    TextLine l;
    l.type = ctx.text(0).trimmed();
    l.office = ctx.text(1).trimmed();
    l.refGroup = ctx.text(2).trimmed();
    l.user = ctx.text(first).trimmed();
    l.date = orNull(ctx.date(first + 1));
    l.text = ctx.text(first + 2);
    while (l.text.endsWith(u' ')) l.text.chop(1);
    l.typeCode = orNull(ctx.text(first + 3).trimmed());
    l.srcSys = orNull(ctx.text(first + 4).trimmed());
    // A failed call writes nothing: the engine undoes the call and reports the reason.
    if (l.type.isEmpty()) throw std::runtime_error("the text type is missing");
    if (l.text.size() > kMaxTextLength)
        throw std::runtime_error("a remark line holds at most 254 characters");
    return l;
}

void writeLine(ProcContext& ctx, const TextLine& l, qint64 id, qint64 line) {
    const QVariantList key{l.type, l.office, l.refGroup, id, line};
    ctx.store().exec(QStringLiteral("DELETE FROM ttext WHERE text_type_cd = ? AND policy_iss_off_cd = ? "
                                    "AND ref_group_cd = ? AND text_id = ? AND line_no = ?"),
                     key);
    ctx.store().exec(QStringLiteral("INSERT INTO ttext (text_type_cd, policy_iss_off_cd, ref_group_cd, text_id, "
                                    "line_no, user_id, text_dt, text_desc, comment_type_cd, src_sys_id) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     key + QVariantList{l.user, l.date, l.text, l.typeCode, l.srcSys});
}

// (type, office, reference group, line number, user id, date, text, type code, source system
// [, a second date that no reader uses]) -> one row: the new text id. A line number below 1
// makes the first line 1.
void insertText(ProcContext& ctx) {
    const TextLine l = readLine(ctx, 4);
    const qint64 line = qMax<qint64>(1, ctx.integer(3).value_or(1));
    const qint64 id = takeNextId(ctx, QStringLiteral("ttext"), QStringLiteral("text_id"));
    writeLine(ctx, l, id, line);

    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("text_id"), ColumnType::Int}};
    rs.rows.append({QString::number(id)});
    ctx.emitResult(rs);
}

// Adds the line after the text's last one. The number is taken by the insert itself; one that
// another session took first fails the insert quietly, and the next try takes the next number.
void appendLine(ProcContext& ctx, const TextLine& l, qint64 id) {
    constexpr int kTries = 20;
    for (int i = 0; i < kTries; ++i) {
        const qint64 added = ctx.store().exec(
            QStringLiteral("INSERT INTO ttext (text_type_cd, policy_iss_off_cd, ref_group_cd, text_id, line_no, "
                           "user_id, text_dt, text_desc, comment_type_cd, src_sys_id) VALUES (?, ?, ?, ?, "
                           "(SELECT COALESCE(MAX(line_no), 0) + 1 FROM ttext WHERE text_type_cd = ? AND "
                           "policy_iss_off_cd = ? AND ref_group_cd = ? AND text_id = ?), ?, ?, ?, ?, ?) "
                           "ON CONFLICT DO NOTHING"),
            {l.type, l.office, l.refGroup, id, l.type, l.office, l.refGroup, id, l.user, l.date, l.text, l.typeCode,
             l.srcSys});
        if (added == 1) return;
    }
    throw std::runtime_error("no free line number for the remark");
}

// (type, office, reference group, text id, line number, user id, date, text, type code, source
// system): line number above 0 replaces that line, 0 adds the line after the last one.
void updateText(ProcContext& ctx) {
    const TextLine l = readLine(ctx, 5);
    const std::optional<qint64> id = ctx.integer(3);
    if (!id || *id < 1) throw std::runtime_error("the text id is missing");
    const qint64 line = ctx.integer(4).value_or(0);
    if (line < 1) appendLine(ctx, l, *id);
    else writeLine(ctx, l, *id, line);
}

}  // namespace

void registerRemarkProcedures(engine::Catalogue& catalogue) {
    catalogue.add("cl_cr_insert_ttext_1", insertText,
                  {"@text_type_cd", "@policy_iss_off_cd", "@ref_group_cd", {"@line_no", Arg::Integer}, "@user_id",
                   {"@text_dt", Arg::Date}, "@text_desc", "@comment_type_cd", "@src_sys_id",
                   {"@update_dt", Arg::Date, nullptr}});
    catalogue.add("cl_cr_update_ttext", updateText,
                  {"@text_type_cd", "@policy_iss_off_cd", "@ref_group_cd", {"@text_id", Arg::Integer},
                   {"@line_no", Arg::Integer}, "@user_id", {"@text_dt", Arg::Date}, "@text_desc", "@comment_type_cd",
                   "@src_sys_id"});
}

}  // namespace koru::procedures
