// The print engine's store: document templates (the word-processor files of ttextdoc) read back
// in byte ranges, and the archive of printed documents (tpoldoc): job numbers, the row of a job,
// its compressed document written by text pointer and read back in byte ranges.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kBadRange = 21770;      // a byte range with a negative offset or length
constexpr qint32 kPrintDocsOtherOffice = 21771;   // an office other than the login's own
constexpr qint32 kJobTaken = 21772;      // a job number with a stored row, or none at all
constexpr qint32 kNoJob = 21773;         // no stored row for the job
constexpr qint32 kJobHoldsText = 21774;  // the job's document is stored already: never rewritten
constexpr qint32 kNoWipOrPolicy = 21775; // the WIP is neither in work nor issued
constexpr qint32 kBadDocument = 21776;   // no document code
constexpr qint32 kNoTemplate = 21777;    // a document without a template text id
constexpr qint32 kNotAdministrator = 21778;
constexpr qint32 kNoClauseText = 21779;  // no stored text row for the clause text id

// Document templates are kept once for every office, under the blank office and sequence 1.
const QString kTemplateRow = QStringLiteral("policy_iss_off_cd = '' AND text_doc_id = ? AND text_seq_no = 1");

bool printDocsOwnOffice(ProcContext& ctx, const QString& office) { return requireOwnOffice(ctx, office, kPrintDocsOtherOffice); }

// Bytes from..from+length of a byte column (1-based in SQL), as one row of one image column; no
// row when the value is NULL or the row is missing.
void emitByteRange(ProcContext& ctx, const QString& sql, QVariantList key, int offsetArg) {
    const qint64 offset = ctx.integer(offsetArg).value_or(0);
    const qint64 length = ctx.integer(offsetArg + 1).value_or(0);
    if (offset < 0 || length < 0) {
        refuseCall(ctx, kBadRange, QStringLiteral("A byte range needs an offset and a length of 0 or more."));
        return;
    }
    const auto r = ctx.store().query(sql, QVariantList{offset + 1, length} + key);
    engine::ResultSet rs;
    rs.columns.push_back({QStringLiteral("doc_text"), ColumnType::Image});
    if (!r.rows.isEmpty() && !r.rows[0].value(0).isNull())
        rs.rows.push_back({engine::wireText(QVariant(r.rows[0].value(0).toByteArray()), ColumnType::Image)});
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// One row of the (empty) doc_text column of the row found, with the text pointer that lets this
// session write it. Table and condition are the procedure's own.
void emitWritableText(ProcContext& ctx, const QString& table, const QString& where, const QVariantList& key) {
    // Named as itself: the stores hand the row id back only when asked for it so.
    const auto r = ctx.store().query(
        QStringLiteral("SELECT %1 AS %1 FROM %2 WHERE %3").arg(ctx.store().rowIdColumn(), table, where), key);
    engine::ResultSet rs;
    rs.columns.push_back({QStringLiteral("doc_text"), ColumnType::Image});
    rs.rows.push_back({QStringLiteral("NULL")});
    rs.textPointers.push_back({ctx.grantTextPointer(table, r.rows[0].value(0).toLongLong())});
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// (document code) -> the template text id of the document, one row for each (none when it has
// no template).
void templateTextId(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT DISTINCT t.template_txt_id FROM tproddoc d JOIN tendtxt t ON "
                                    "t.sten_clause_no = d.sten_clause_no WHERE d.document_cd = ? AND "
                                    "t.template_txt_id IS NOT NULL ORDER BY t.template_txt_id"),
                     {ctx.trimmed(0).toUpper()});
}

// (template text id) -> one row, the template file's length in bytes (0 when it has none).
void templateLength(ProcContext& ctx) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT length(doc_text) FROM ttextdoc WHERE ") + kTemplateRow, {ctx.integer(0).value_or(0)});
    const QVariant n = r.rows.isEmpty() ? QVariant() : r.rows[0].value(0);
    emitOneRow(ctx, {{"doc_length", ColumnType::Int}}, {QString::number(n.isNull() ? 0 : n.toLongLong())});
    ctx.setReturnStatus(0);
}

// (template text id) -> one row, when the template file was stored (no row without a template).
// The old server's column here was a row version, not a time; this one is the store's own time.
void templateStoredTime(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT stored_time FROM ttextdoc WHERE doc_text IS NOT NULL AND ") + kTemplateRow,
                     {ctx.integer(0).value_or(0)});
}

// (office, template text id, sequence, offset, length) -> the template file's bytes of that range;
// the office is the caller's own, and the templates serve every office.
void templateBytes(ProcContext& ctx) {
    if (!printDocsOwnOffice(ctx, ctx.text(0))) return;
    emitByteRange(ctx,
                  QStringLiteral("SELECT substr(doc_text, ?, ?) FROM ttextdoc WHERE policy_iss_off_cd = '' AND "
                                 "text_doc_id = ? AND text_seq_no = ?"),
                  {ctx.integer(1).value_or(0), ctx.integer(2).value_or(1)}, 3);
}

// (document code) -> one row, the document's template file column with the text pointer that
// writes it; the old file is gone and the time stored is now. The office's administrators load
// templates (koru-admin template put).
void prepareTemplate(ProcContext& ctx) {
    if (!ctx.isAdministrator()) {
        refuseCall(ctx, kNotAdministrator, QStringLiteral("Only an administrator may load a document template."));
        return;
    }
    const QString document = ctx.trimmed(0).toUpper();
    const auto ids = ctx.store().query(
        QStringLiteral("SELECT MAX(t.template_txt_id) FROM tproddoc d JOIN tendtxt t ON t.sten_clause_no = "
                       "d.sten_clause_no WHERE d.document_cd = ?"),
        {document});
    const QVariant id = ids.rows.isEmpty() ? QVariant() : ids.rows[0].value(0);
    if (id.isNull()) {
        refuseCall(ctx, kNoTemplate, QStringLiteral("Document %1 has no template text id.").arg(document));
        return;
    }
    const QVariantList key{id.toLongLong()};
    ctx.store().exec(QStringLiteral("DELETE FROM ttextdoc WHERE ") + kTemplateRow, key);
    ctx.store().exec(QStringLiteral("INSERT INTO ttextdoc (policy_iss_off_cd, text_doc_id, text_seq_no, userid_cd, "
                                    "stored_time) VALUES ('', ?, 1, ?, ?)"),
                     key + QVariantList{ctx.loginName(), engine::isoText(QDateTime::currentDateTime())});
    emitWritableText(ctx, QStringLiteral("ttextdoc"), kTemplateRow, key);
}

// (office) -> one row, a new print job number. The print queue and the archive share the
// numbers, so a stored document and its queue row never meet another job's.
void nextPrintJobNo(ProcContext& ctx) {
    if (!printDocsOwnOffice(ctx, ctx.text(0))) return;
    const qint64 job = takeNextId(ctx, QStringLiteral("tpolprtq"), QStringLiteral("job_no"));
    emitOneRow(ctx, {{"job_no", ColumnType::Int}}, {QString::number(job)});
    ctx.setReturnStatus(0);
}

// Whether the job's archive row is there and of the caller's office (refused when not);
// holdsText: whether its document is stored.
bool jobOfOwnOffice(ProcContext& ctx, qint64 job, bool* holdsText = nullptr) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT policy_iss_off_cd, CASE WHEN doc_text IS NULL THEN 0 ELSE 1 END FROM tpoldoc "
                       "WHERE job_no = ?"),
        {job});
    if (r.rows.isEmpty()) {
        refuseCall(ctx, kNoJob, QStringLiteral("Print job %1 has no stored document.").arg(job));
        return false;
    }
    if (holdsText) *holdsText = r.rows[0].value(1).toInt() == 1;
    return printDocsOwnOffice(ctx, r.rows[0].value(0).toString());
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, document code,
// description, reserved, job number[, user]) -> nothing; the archive row of a new print job, its
// document still to be written, under the user who asked for it.
void insertArchiveRow(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0), office = ctx.trimmed(2), document = ctx.trimmed(7).toUpper();
    const qint64 job = ctx.integer(10).value_or(0);
    if (!printDocsOwnOffice(ctx, office)) return;
    if (document.isEmpty()) {
        refuseCall(ctx, kBadDocument, QStringLiteral("A document code is required."));
        return;
    }
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tpolkeyw WHERE wip_no = ? UNION ALL SELECT 1 FROM tpolicy WHERE wip_no = ?"),
                   {wip, wip})
            .rows.isEmpty()) {
        refuseCall(ctx, kNoWipOrPolicy, QStringLiteral("WIP %1 is neither in work nor issued.").arg(wip));
        return;
    }
    // A job number is taken from koru_gr_get_print_job_no first, and stores one document.
    const auto last = ctx.store().query(
        QStringLiteral("SELECT last_no FROM tnextnum WHERE number_kind = 'tpolprtq' AND pol_iss_off_cd = ''"));
    const qint64 handedOut = last.rows.isEmpty() ? 0 : last.rows[0].value(0).toLongLong();
    // A queued request still waiting stores its document under its own number.
    const auto queued = [&ctx, job] {
        return !ctx.store()
                    .query(QStringLiteral("SELECT 1 FROM tpolprtq WHERE job_no = ? AND status_cd = 'Q'"), {job})
                    .rows.isEmpty();
    };
    if (job < 1 || (job > handedOut && !queued()) ||
        !ctx.store().query(QStringLiteral("SELECT 1 FROM tpoldoc WHERE job_no = ?"), {job}).rows.isEmpty()) {
        refuseCall(ctx, kJobTaken, QStringLiteral("Print job %1 was not handed out, or stores a document already.").arg(job));
        return;
    }
    // A queued request's document is the asker's, whoever makes it (the server's print worker);
    // otherwise the caller's own, and another user's only when the server's own work names one.
    const auto asked = ctx.store().query(QStringLiteral("SELECT userid_cd FROM tpolprtq WHERE job_no = ?"), {job});
    QString user = asked.rows.isEmpty() ? QString() : asked.rows[0].value(0).toString().trimmed();
    if (user.isEmpty() && ctx.isAdministrator()) user = ctx.trimmed(11);
    if (user.isEmpty()) user = ctx.caller().profile ? ctx.caller().userId : ctx.loginName();
    ctx.store().exec(
        QStringLiteral("INSERT INTO tpoldoc (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                       "certificate_no, renewal_cert_no, endorsement_no, document_cd, doc_desc, reserved_txt, "
                       "userid_cd, stored_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {job, wip, ctx.trimmed(1), office, ctx.trimmed(3), ctx.integer(4).value_or(0), ctx.trimmed(5),
         ctx.integer(6).value_or(0), document, ctx.text(8), ctx.text(9), user, engine::nowIsoText()});
}

// Whether the job's archive row is the caller's office's and still without its document; refused
// otherwise (a stored document is never rewritten).
bool stillToWrite(ProcContext& ctx, qint64 job) {
    bool holds = false;
    if (!jobOfOwnOffice(ctx, job, &holds)) return false;
    if (holds) refuseCall(ctx, kJobHoldsText, QStringLiteral("Print job %1 stores its document already.").arg(job));
    return !holds;
}

// (job number) -> nothing; an archive row without its document yet gets an empty one to write into.
void clearArchiveText(ProcContext& ctx) {
    const qint64 job = ctx.integer(0).value_or(0);
    if (!stillToWrite(ctx, job)) return;
    ctx.store().exec(QStringLiteral("UPDATE tpoldoc SET doc_text = NULL WHERE job_no = ?"), {job});
}

// (job number) -> one row, the job's document column with the text pointer that writes it; only
// while the document is still to be written.
void archiveRowToWrite(ProcContext& ctx) {
    const qint64 job = ctx.integer(0).value_or(0);
    if (!stillToWrite(ctx, job)) return;
    emitWritableText(ctx, QStringLiteral("tpoldoc"), QStringLiteral("job_no = ?"), {job});
}

// (clause text id) -> one row, the clause text's column with the text pointer that writes it
// back; refused when the id has no stored text.
void clauseTextToWrite(ProcContext& ctx) {
    const QVariantList key{ctx.integer(0).value_or(0)};
    if (ctx.store().query(QStringLiteral("SELECT 1 FROM ttextdoc WHERE ") + kTemplateRow, key).rows.isEmpty()) {
        refuseCall(ctx, kNoClauseText, QStringLiteral("Clause text %1 is not stored.").arg(key[0].toLongLong()));
        return;
    }
    emitWritableText(ctx, QStringLiteral("ttextdoc"), kTemplateRow, key);
}

// (job number) -> one row when the job's document is stored (of the caller's office), else none.
void checkArchived(ProcContext& ctx) {
    const QString own = ctx.isAdministrator() ? QString() : ctx.caller().office.trimmed();
    ctx.selectResult(QStringLiteral("SELECT job_no FROM tpoldoc WHERE job_no = ? AND doc_text IS NOT NULL AND "
                                    "(? = '' OR UPPER(policy_iss_off_cd) = UPPER(?))"),
                     {ctx.integer(0).value_or(0), own, own});
}

// (office, job number, sequence, offset, length) -> the stored document's bytes of that range.
void archivedBytes(ProcContext& ctx) {
    const qint64 job = ctx.integer(1).value_or(0);
    if (!printDocsOwnOffice(ctx, ctx.text(0)) || !jobOfOwnOffice(ctx, job)) return;
    emitByteRange(ctx, QStringLiteral("SELECT substr(doc_text, ?, ?) FROM tpoldoc WHERE job_no = ?"), {job}, 3);
}

}  // namespace

void registerPrintDocProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    const Param job{"@job_no", Arg::Integer};
    const Param offset{"@offset", Arg::Integer};
    const Param length{"@length", Arg::Integer};
    catalogue.add("koru_ml_get_sten_clause_txt_id", templateTextId, {"@document_cd"}, Access::ReadsOnly);
    catalogue.add("koru_ml_get_doc_datalength", templateLength, {{"@text_doc_id", Arg::Integer}}, Access::ReadsOnly);
    catalogue.add("koru_ml_get_doc_stored_time", templateStoredTime, {{"@text_doc_id", Arg::Integer}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_ttextdoc_prs", templateBytes,
                  {"@policy_iss_off_cd", {"@text_doc_id", Arg::Integer}, {"@text_seq_no", Arg::Integer}, offset,
                   length},
                  Access::ReadsOnly);
    catalogue.add("koru_ml_prepare_template", prepareTemplate, {"@document_cd"});
    catalogue.add("koru_gr_get_print_job_no", nextPrintJobNo, {"@policy_iss_off_cd"});
    catalogue.add("koru_ml_insert_tpoldoc", insertArchiveRow,
                  {Param("@wip_no"), "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no",
                   {"@certificate_no", Arg::Integer}, "@renewal_cert_no", {"@endorsement_no", Arg::Integer},
                   "@document_cd", "@doc_desc", "@reserved_txt", job, {"@userid_cd", Arg::Text, nullptr}});
    catalogue.add("koru_ml_update_tpoldoc_null", clearArchiveText, {job});
    catalogue.add("koru_ml_select_poldoc_row", archiveRowToWrite, {job}, Access::ReadsOnly);
    catalogue.add("koru_ml_check_tpoldoc", checkArchived, {job}, Access::ReadsOnly);
    catalogue.add("koru_ml_select_clause_text_row", clauseTextToWrite, {{"@text_doc_id", Arg::Integer}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_tpoldoc_prs", archivedBytes,
                  {"@policy_iss_off_cd", job, {"@text_seq_no", Arg::Integer}, offset, length}, Access::ReadsOnly);
}

}  // namespace koru::procedures
