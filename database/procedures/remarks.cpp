// Stored texts (remarks): one row per line, a text known by its id.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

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

// --- Remark lists (one list per owner type and remark id; a row per remark) ---------------------

// (owner type, office, reference group, remark id, line) -> the list, newest (highest sequence) first:
// id, sequence, user id, date, text, type code.
void selectRemarks(ProcContext& ctx) {
    QVariantList params{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), ctx.integer(3).value_or(0)};
    // A caller that names a line reads that line alone.
    const std::optional<qint64> line = ctx.integer(4);
    if (line) params << *line;
    ctx.selectResult(QStringLiteral("SELECT text_id, line_no, user_id, text_dt, text_desc, comment_type_cd FROM ttext "
                                    "WHERE text_type_cd = ? AND policy_iss_off_cd = ? AND ref_group_cd = ? AND "
                                    "text_id = ?") +
                         (line ? QStringLiteral(" AND line_no = ?") : QString()) + QStringLiteral(" ORDER BY line_no DESC"),
                     params);
}

// (office, owner key) -> one row: a new remark id. The id is taken from the counter that every
// stored text draws on, so a list never shares its id with another text.
void newRemarksId(ProcContext& ctx) {
    const qint64 id = takeNextId(ctx, QStringLiteral("ttext"), QStringLiteral("text_id"));
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("remarks_id"), ColumnType::Int}};
    rs.rows.append({QString::number(id)});
    ctx.emitResult(rs);
}

// (owner type, remark id) -> nothing; the whole list goes before a save writes it again.
void deleteRemarks(ProcContext& ctx) {
    ctx.store().exec(QStringLiteral("DELETE FROM ttext WHERE text_type_cd = ? AND text_id = ?"),
                     {ctx.trimmed(0), ctx.integer(1).value_or(0)});
    ctx.setReturnStatus(0);
}

// (office, reference group, owner type, remark id, type code, sequence, text, date, user id) ->
// nothing; one remark of the list. Without a user id the row is signed by the session's login.
void saveRemark(ProcContext& ctx) {
    const QString type = ctx.trimmed(2);
    const std::optional<qint64> id = ctx.integer(3);
    if (type.isEmpty()) throw std::runtime_error("the owner type is missing");
    if (!id || *id < 1) throw std::runtime_error("the remark id is missing");
    TextLine l;
    l.type = type;
    l.office = ctx.trimmed(0);
    l.refGroup = ctx.trimmed(1);
    l.typeCode = orNull(ctx.trimmed(4));
    l.text = ctx.text(6);
    while (l.text.endsWith(u' ')) l.text.chop(1);
    if (l.text.size() > kMaxTextLength) throw std::runtime_error("a remark holds at most 254 characters");
    l.date = orNull(ctx.date(7));
    l.user = ctx.trimmed(8);
    if (l.user.isEmpty()) l.user = ctx.loginName().toLower();
    writeLine(ctx, l, *id, qMax<qint64>(1, ctx.integer(5).value_or(1)));
}

// (WIP, iteration, policy, remark id) -> one row: the id and how many work rows of the WIP took
// it (none for a WIP whose general information is not saved yet: its save stores the id).
void linkRemarksId(ProcContext& ctx) {
    const qint64 id = ctx.integer(3).value_or(0);
    const qint64 changed =
        ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET remarks_id = ? WHERE wip_no = ? AND wip_iteration_no = ?"),
                         {id, ctx.trimmed(0), ctx.trimmed(1)});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("remarks_id"), ColumnType::Int}, {QStringLiteral("linked"), ColumnType::Int}};
    rs.rows.append({QString::number(id), QString::number(changed)});
    ctx.emitResult(rs);
}

// () -> one row: the server's process date (today, at midnight).
void processDate(ProcContext& ctx) {
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("process_dt"), ColumnType::DateTime}};
    rs.rows.append({engine::longDateText(QDateTime(QDate::currentDate(), QTime(0, 0)))});
    ctx.emitResult(rs);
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
    catalogue.add("cl_cr_select_ttext", selectRemarks,
                  {"@text_type_cd", "@policy_iss_off_cd", "@ref_group_cd", {"@text_id", Arg::Integer},
                   {"@line_no", Arg::Integer, nullptr}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_remarks_id", newRemarksId, {"@policy_iss_off_cd", "@owner_key"});
    catalogue.add("cl_cr_delete_remarks", deleteRemarks, {"@text_type_cd", {"@text_id", Arg::Integer}});
    catalogue.add("cl_cr_save_remark", saveRemark,
                  {"@policy_iss_off_cd", "@ref_group_cd", "@text_type_cd", {"@text_id", Arg::Integer},
                   "@comment_type_cd", {"@line_no", Arg::Integer}, "@text_desc", {"@text_dt", Arg::Date},
                   {"@user_id", Arg::Text, ""}});
    catalogue.add("cl_cr_Up_remarks_id", linkRemarksId,
                  {"@wip_no", "@wip_iteration_no", "@policy_no", {"@remarks_id", Arg::Integer}});
    catalogue.add("cl_cr_get_process_date", processDate, {}, engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
