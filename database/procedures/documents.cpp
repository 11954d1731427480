// Policy documents: the documents a policy in work offers for printing, its manuscript
// endorsements, the print requests and recipients of the document queue, the confirmation sheet,
// and what the older print selection reads of a WIP's documents, print jobs and bind.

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

constexpr qint32 kNoWip = 21760;
constexpr qint32 kBadLanguage = 21761;
constexpr qint32 kUnknownDocument = 21762;
constexpr qint32 kBadCopy = 21763;
constexpr qint32 kOtherOffice = 21764;
constexpr qint32 kNoPolicy = 21765;
constexpr qint32 kBadManuscript = 21766;  // no title, or a file name other than "CL" and a number
constexpr qint32 kNoManuscript = 21767;   // a delete that names no file

const QVector<std::pair<const char*, ColumnType>> kAnswerColumns = {{"status", ColumnType::Char},
                                                                     {"message_txt", ColumnType::Char}};

QString now() { return engine::isoText(QDateTime::currentDateTime()); }

// The one-row answer of a queue write: "0" accepted, else the number of the refusal and why,
// which is also raised as the refusal's message.
void answer(ProcContext& ctx, qint32 status, const QString& text) {
    emitOneRow(ctx, kAnswerColumns, {QString::number(status), text});
    if (status != 0) return refuseCall(ctx, status, text);
    ctx.setReturnStatus(0);
}

// The WIP in work of arguments wip and iteration: its office and product; empty office when it is
// not in work.
struct WipOf {
    QString office, product;
};
WipOf wipOf(ProcContext& ctx, const QString& wip, const QString& iteration) {
    const auto r = ctx.store().query(QStringLiteral("SELECT policy_iss_off_cd, product_cd FROM tpolkeyw WHERE wip_no = ? "
                                                    "AND wip_iteration_no IN (?, ?)"),
                                     QVariantList{wip} + iterationSpellings(iteration));
    if (r.rows.isEmpty()) return {};
    return {r.rows[0].value(0).toString().trimmed(), r.rows[0].value(1).toString().trimmed()};
}

// Why a write under office is not the caller's to make: another office than the login's own
// (a login without an office in its profile, and an administrator, keep every office).
QString officeFault(ProcContext& ctx, const QString& office) {
    if (ctx.isAdministrator()) return {};
    const QString own = ctx.caller().office.trimmed();
    if (own.isEmpty() || own.compare(office, Qt::CaseInsensitive) == 0) return {};
    return QStringLiteral("The login works for office %1, not %2.").arg(own, office);
}

// The grid rows of a product's documents for language code 1 (English), 2 (Chinese) or 3 (both:
// the English ones, which the selection doubles), without the reinsurance attachments unless
// riAttach is "1": description, six counts, status, code, clause number, lock.
void emitDocumentGrid(ProcContext& ctx, const QString& product, qint64 language, const QString& riAttach) {
    if (language < 1 || language > 3) {
        refuseCall(ctx, kBadLanguage, QStringLiteral("The language code %1 is none of 1, 2 and 3.").arg(language));
        return;
    }
    const QString letter = language == 2 ? QStringLiteral("C") : QStringLiteral("E");
    QString sql = QStringLiteral(
        "SELECT t.sten_title_txt AS description, d.orig_copy_cnt, d.file_copy_cnt, d.agent_copy_cnt, "
        "d.cashier_copy_cnt, d.insured_copy_cnt, d.dup_copy_cnt, d.status_cd, d.document_cd, d.sten_clause_no, "
        "d.lock_fg FROM tproddoc d JOIN tendtxt t ON t.sten_clause_no = d.sten_clause_no WHERE d.product_cd = ? "
        "AND SUBSTR(d.document_cd, 2, 1) = ?");
    if (riAttach.trimmed() != u"1") sql += QStringLiteral(" AND d.ri_attach_fg <> 'Y'");
    ctx.selectResult(sql + QStringLiteral(" ORDER BY d.seq_no, d.document_cd"), {product, letter});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, RI attachment "1"/"0", language code, review list) -> the document grid of the
// WIP's product; no rows for a WIP not in work.
void docGridOfWip(ProcContext& ctx) {
    emitDocumentGrid(ctx, wipOf(ctx, ctx.trimmed(0), ctx.trimmed(1)).product, ctx.integer(3).value_or(0),
                     ctx.trimmed(2));
}

// (office, policy, certificate, renewal certificate, endorsement, language code) -> the document
// grid of the issued transaction's product.
void docGridOfPolicy(ProcContext& ctx) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT product_cd FROM tpolicy WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? "
                       "AND renewal_cert_no = ? AND endorsement_no = ?"),
        {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3), ctx.integer(4).value_or(0)});
    emitDocumentGrid(ctx, r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed(),
                     ctx.integer(5).value_or(0), QStringLiteral("1"));
}

const char kManuscriptColumns[] =
    "wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, endorsement_no, mans_title_txt, mans_file_nm, userid_cd, "
    "created_dt, last_upd_dt";

// (WIP, iteration, 0, "Y") -> the WIP's manuscript endorsements; (policy, renewal certificate,
// endorsement, "N") -> those written in work for the policy's transaction.
void manuscriptsInWork(ProcContext& ctx) {
    const QString sql = QStringLiteral("SELECT %1 FROM tmansendtw WHERE ").arg(QLatin1String(kManuscriptColumns));
    if (ctx.trimmed(3).compare(QStringLiteral("N"), Qt::CaseInsensitive) == 0)
        ctx.selectResult(sql + QStringLiteral("policy_no = ? AND renewal_cert_no = ? AND endorsement_no = ? ORDER BY "
                                              "created_dt, mans_file_nm"),
                         {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0)});
    else
        ctx.selectResult(sql + QStringLiteral("wip_no = ? AND wip_iteration_no IN (?, ?) ORDER BY created_dt, mans_file_nm"),
                         QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
    ctx.setReturnStatus(0);
}

// (office, policy, certificate, renewal certificate, endorsement) -> the manuscript endorsements
// of that transaction in the table (tmansendt issued, tmansendtw in work).
void manuscriptsOfTransaction(ProcContext& ctx, const char* table) {
    ctx.selectResult(QStringLiteral("SELECT %1 FROM %2 WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                    "certificate_no = ? AND renewal_cert_no = ? AND endorsement_no = ? ORDER BY "
                                    "created_dt, mans_file_nm")
                         .arg(QLatin1String(kManuscriptColumns), QLatin1String(table)),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.trimmed(3),
                      ctx.integer(4).value_or(0)});
    ctx.setReturnStatus(0);
}

// A document's file name as the screen records it: "CL" and digits.
bool isManuscriptFile(const QString& name) {
    if (name.size() < 3 || !name.startsWith(u"CL")) return false;
    for (int i = 2; i < name.size(); ++i)
        if (!name.at(i).isDigit()) return false;
    return true;
}

// () -> one row, a new manuscript number; never the same twice.
void newManuscriptNumber(ProcContext& ctx) {
    emitOneRow(ctx, {{"mans_no", ColumnType::Char}},
               {QString::number(takeNextNumber(ctx, QStringLiteral("MANSENDT"), QString()))});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, policy, certificate, endorsement, title, file name, user, mode flag)
// -> one manuscript record of the WIP, new or its title renewed.
void saveManuscript(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1), office = ctx.trimmed(2);
    const WipOf w = wipOf(ctx, wip, iteration);
    if (w.office.isEmpty() || w.office.compare(office, Qt::CaseInsensitive) != 0)
        return refuseCall(ctx, kNoWip, QStringLiteral("WIP %1 iteration %2 is not in work at office %3.").arg(wip, iteration, office));
    if (const QString fault = officeFault(ctx, office); !fault.isEmpty()) return refuseCall(ctx, kOtherOffice, fault);
    const QString title = ctx.trimmed(6), file = ctx.trimmed(7);
    if (title.isEmpty() || title.size() > 200 || !isManuscriptFile(file))
        return refuseCall(ctx, kBadManuscript,
                          QStringLiteral("A manuscript takes a title of 1 to 200 characters and a file name CL and a "
                                         "number, not '%1'.").arg(file));
    auto& s = ctx.store();
    const auto key = s.query(QStringLiteral("SELECT renewal_cert_no, wip_iteration_no FROM tpolkeyw WHERE wip_no = ? AND "
                                            "wip_iteration_no IN (?, ?)"),
                             QVariantList{wip} + iterationSpellings(iteration));
    const QVariant renewal = key.rows.isEmpty() ? QVariant() : key.rows[0].value(0);
    const QString stamp = now();
    const auto found = s.query(QStringLiteral("SELECT 1 FROM tmansendtw WHERE wip_no = ? AND wip_iteration_no = ? AND "
                                              "mans_file_nm = ?"),
                               {wip, iteration, file});
    if (!found.rows.isEmpty())
        s.exec(QStringLiteral("UPDATE tmansendtw SET mans_title_txt = ?, userid_cd = ?, last_upd_dt = ? WHERE wip_no = ? "
                              "AND wip_iteration_no = ? AND mans_file_nm = ?"),
               {title, ctx.trimmed(8).left(30), stamp, wip, iteration, file});
    else
        s.exec(QStringLiteral("INSERT INTO tmansendtw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                              "certificate_no, renewal_cert_no, endorsement_no, mans_title_txt, mans_file_nm, userid_cd, "
                              "created_dt, last_upd_dt, wip_mode_fg) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {wip, iteration, office, textOrNull(ctx, 3), ctx.integer(4).value_or(0), renewal,
                ctx.integer(5).value_or(0), title, file, ctx.trimmed(8).left(30), stamp, stamp,
                ctx.trimmed(9).left(1).toUpper()});
    ctx.setReturnStatus(0);
}

// (key, iteration, title, "N" for a WIP key or "Y" for a policy key, file name) -> nothing; the one
// record of that file removed. The file itself is the screen's to move.
void deleteManuscript(ProcContext& ctx) {
    const QString file = ctx.trimmed(4);
    if (file.isEmpty()) return refuseCall(ctx, kNoManuscript, QStringLiteral("A manuscript to delete is named by its file."));
    const bool byPolicy = ctx.trimmed(3).compare(QStringLiteral("Y"), Qt::CaseInsensitive) == 0;
    const QString where = QStringLiteral(" FROM tmansendtw WHERE %1 = ? AND wip_iteration_no IN (?, ?) AND mans_file_nm = ?")
                              .arg(byPolicy ? QStringLiteral("policy_no") : QStringLiteral("wip_no"));
    const QVariantList params = QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)) + QVariantList{file};
    auto& s = ctx.store();
    for (const auto& row : s.query(QStringLiteral("SELECT policy_iss_off_cd") + where, params).rows)
        if (const QString fault = officeFault(ctx, row.value(0).toString().trimmed()); !fault.isEmpty())
            return refuseCall(ctx, kOtherOffice, fault);
    s.exec(QStringLiteral("DELETE") + where, params);
    ctx.setReturnStatus(0);
}

// (WIP, iteration, "1"/"0") -> nothing; whether the quote's inception date is to be advised.
void toBeAdvised(ProcContext& ctx) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    const QString flag = ctx.trimmed(2) == u"1" ? QStringLiteral("Y") : QStringLiteral("N");
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET incept_tba_fg = ? WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                     QVariantList{flag, ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
    ctx.setReturnStatus(0);
}

// What a queue write of a WIP's document checks first: the WIP in work under the office given,
// the caller's office, and the document one of the WIP's product. Empty when it may go on.
struct Refusal {
    qint32 number = 0;
    QString text;
};
Refusal checkQueueWrite(ProcContext& ctx, const QString& document, int wipArg = 0, int officeArg = 2,
                        bool anyDocument = false) {
    const QString wip = ctx.trimmed(wipArg), iteration = ctx.trimmed(wipArg + 1), office = ctx.trimmed(officeArg);
    const WipOf w = wipOf(ctx, wip, iteration);
    if (w.office.isEmpty() || w.office.compare(office, Qt::CaseInsensitive) != 0)
        return {kNoWip, QStringLiteral("WIP %1 iteration %2 is not in work at office %3.").arg(wip, iteration, office)};
    if (const QString fault = officeFault(ctx, office); !fault.isEmpty()) return {kOtherOffice, fault};
    if (anyDocument) return {};
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tproddoc WHERE product_cd = ? AND document_cd = ?"), {w.product, document})
            .rows.isEmpty())
        return {kUnknownDocument,
                QStringLiteral("Document '%1' is not a document of product %2.").arg(document, w.product)};
    return {};
}

// The major line a request keeps: the lines whose documents differ by it, else none.
QString requestMajorLine(const QString& line) {
    return line == u"03" || line == u"06" || line == u"13" ? line : QString();
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, location,
// document, major line, -, status kind S/B, -, user, copy column 2-7) -> status and text; one row
// of the document queue. A renewal's notice asks with no document and copy column 0.
void insertPrintRequest(ProcContext& ctx) {
    const QString document = ctx.trimmed(8).toUpper();
    const qint64 column = ctx.integer(14).value_or(-1);
    const bool renewalNotice = document.isEmpty() && column == 0;
    if (const Refusal r = checkQueueWrite(ctx, document, 0, 2, renewalNotice); r.number)
        return answer(ctx, r.number, r.text);
    if (!renewalNotice && (column < 2 || column > 7))
        return answer(ctx, kBadCopy, QStringLiteral("The copy column %1 is none of 2 to 7.").arg(column));
    const QString kind = ctx.trimmed(11).toUpper();
    if (kind != u"S" && kind != u"B")
        return answer(ctx, kBadCopy, QStringLiteral("The status kind '%1' is neither S nor B.").arg(kind));
    const QString line = requestMajorLine(ctx.trimmed(9));
    const qint64 id = takeNextId(ctx, QStringLiteral("tpolprtq"), QStringLiteral("job_no"));
    ctx.store().exec(
        QStringLiteral("INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                       "certificate_no, renewal_cert_no, endorsement_no, location_no, document_cd, major_line_cd, "
                       "doc_status_cd, copy_col_no, userid_cd, queued_time) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), textOrNull(ctx, 3), ctx.integer(4).value_or(0),
         textOrNull(ctx, 5), ctx.integer(6).value_or(0), ctx.integer(7).value_or(0), document,
         line.isEmpty() ? QVariant() : QVariant(line), kind, column,
         ctx.trimmed(13).left(30), now()});
    answer(ctx, 0, QString());
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, document, major
// line, copy description, count, user) -> status and text; who receives the copies.
void insertRecipient(ProcContext& ctx) {
    const QString document = ctx.trimmed(7).toUpper();
    if (const Refusal r = checkQueueWrite(ctx, document); r.number) return answer(ctx, r.number, r.text);
    const QString copy = ctx.trimmed(9);
    const qint64 count = ctx.integer(10).value_or(0);
    if (copy.isEmpty() || count < 1 || count > 255)
        return answer(ctx, kBadCopy, QStringLiteral("A recipient takes a copy kind and 1 to 255 copies."));
    const qint64 id = takeNextId(ctx, QStringLiteral("trecpt_cl"), QStringLiteral("recipient_no"));
    ctx.store().exec(
        QStringLiteral("INSERT INTO trecpt_cl (recipient_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                       "certificate_no, renewal_cert_no, endorsement_no, document_cd, major_line_cd, copy_desc, copy_cnt, "
                       "userid_cd, queued_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), textOrNull(ctx, 3), ctx.integer(4).value_or(0),
         textOrNull(ctx, 5), ctx.integer(6).value_or(0), document,
         requestMajorLine(ctx.trimmed(8)).isEmpty() ? QVariant() : QVariant(ctx.trimmed(8)), copy, count,
         ctx.trimmed(11).left(30), now()});
    answer(ctx, 0, QString());
}

// (WIP, iteration) -> nothing; the WIP's requests still waiting in the queue, or its recipients,
// taken back. A request printed or failed stays.
void deleteQueued(ProcContext& ctx, const char* table) {
    if (!requireWipInWork(ctx, 0, 1, kNoWip)) return;
    const WipOf w = wipOf(ctx, ctx.trimmed(0), ctx.trimmed(1));
    if (const QString fault = officeFault(ctx, w.office); !fault.isEmpty()) return refuseCall(ctx, kOtherOffice, fault);
    const QString waiting = qstrcmp(table, "tpolprtq") == 0 ? QStringLiteral(" AND status_cd = 'Q'") : QString();
    ctx.store().exec(QStringLiteral("DELETE FROM %1 WHERE wip_no = ? AND wip_iteration_no IN (?, ?)").arg(QLatin1String(table)) +
                         waiting,
                     QVariantList{ctx.trimmed(0)} + iterationSpellings(ctx.trimmed(1)));
    ctx.setReturnStatus(0);
}

// (office, WIP, iteration) -> one row, what the WIP's transaction is, as the confirmation sheet
// names it; none for a WIP not in work.
void recordTypeText(ProcContext& ctx) {
    const auto r = ctx.store().query(QStringLiteral("SELECT trans_type_cd, record_type_cd FROM tpolkeyw WHERE "
                                                    "policy_iss_off_cd = ? AND wip_no = ? AND wip_iteration_no IN (?, ?)"),
                                     QVariantList{ctx.trimmed(0), ctx.trimmed(1)} + iterationSpellings(ctx.trimmed(2)));
    engine::ResultSet rs;
    rs.columns.append({QStringLiteral("trans_desc"), ColumnType::Char});
    if (!r.rows.isEmpty()) {
        const QString type = r.rows[0].value(0).toString().trimmed().toUpper();
        const QChar first = type.isEmpty() ? QChar() : type.at(0);
        QString text = QStringLiteral("Transaction");
        if (first == u'Q') text = QStringLiteral("Quotation");
        else if (first == u'N') text = QStringLiteral("New Business");
        else if (first == u'E') text = QStringLiteral("Endorsement");
        else if (first == u'R') text = QStringLiteral("Renewal");
        else if (first == u'X') text = QStringLiteral("Cancellation");
        else if (first == u'O') text = QStringLiteral("Reinstatement");
        rs.rows.append({text});
    }
    ctx.emitResult(rs);
    ctx.setReturnStatus(0);
}

// (office, policy, certificate, renewal certificate, endorsement, transaction text) -> nothing;
// the policy transaction's confirmation sheet needs no printing, as the session's login left it.
void updateConfirmControl(ProcContext& ctx) {
    const QString office = ctx.trimmed(0), policy = ctx.trimmed(1);
    if (office.isEmpty() || policy.isEmpty())
        return refuseCall(ctx, kNoPolicy, QStringLiteral("A confirmation sheet needs the office and the policy number."));
    if (const QString fault = officeFault(ctx, office); !fault.isEmpty()) return refuseCall(ctx, kOtherOffice, fault);
    const qint64 certificate = ctx.integer(2).value_or(0), endorsement = ctx.integer(4).value_or(0);
    if (!counterKey(ctx, "tcontrol", "certificate_no", certificate) ||
        !counterKey(ctx, "tcontrol", "eff_dt_seq_no", endorsement))
        return;
    const QString renewal = renewalCertArg(ctx, 3);
    replaceRow(ctx, QStringLiteral("tcontrol"),
               {QStringLiteral("pol_office_cd"), QStringLiteral("policy_no"), QStringLiteral("certificate_no"),
                QStringLiteral("renl_cert_no"), QStringLiteral("eff_dt_seq_no")},
               {QStringLiteral("pol_office_cd"), QStringLiteral("policy_no"), QStringLiteral("certificate_no"),
                QStringLiteral("renl_cert_no"), QStringLiteral("eff_dt_seq_no"), QStringLiteral("trans_desc"),
                QStringLiteral("print_required"), QStringLiteral("last_print_user"), QStringLiteral("time_stamp")},
               {office, policy, certificate, renewal, endorsement, ctx.trimmed(5).left(60), QStringLiteral("N"),
                ctx.loginName().trimmed().left(30), now()});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office) -> the documents of the WIP's product, name and code.
void documentsOfWip(ProcContext& ctx) {
    const WipOf w = wipOf(ctx, ctx.trimmed(0), ctx.trimmed(1));
    ctx.selectResult(QStringLiteral("SELECT t.sten_title_txt AS document_nm, d.document_cd FROM tproddoc d JOIN tendtxt t "
                                    "ON t.sten_clause_no = d.sten_clause_no WHERE d.product_cd = ? ORDER BY d.seq_no, "
                                    "d.document_cd"),
                     {w.office.compare(ctx.trimmed(2), Qt::CaseInsensitive) == 0 ? w.product : QString()});
    ctx.setReturnStatus(0);
}

// (office, WIP, iteration, document name, document code) -> nothing; one request of the older
// print selection.
void insertPlainRequest(ProcContext& ctx) {
    const QString wip = ctx.trimmed(1), iteration = ctx.trimmed(2), office = ctx.trimmed(0);
    const QString document = ctx.trimmed(4).toUpper();
    if (const Refusal r = checkQueueWrite(ctx, document, 1, 0); r.number) return refuseCall(ctx, r.number, r.text);
    const qint64 id = takeNextId(ctx, QStringLiteral("tpolprtq"), QStringLiteral("job_no"));
    const auto key = ctx.store().query(QStringLiteral("SELECT policy_no, certificate_no, renewal_cert_no, endorsement_no "
                                                      "FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                                       QVariantList{wip} + iterationSpellings(iteration));
    const QVariantList k = key.rows.value(0);
    ctx.store().exec(QStringLiteral("INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                                    "certificate_no, renewal_cert_no, endorsement_no, document_cd, document_nm, userid_cd, "
                                    "queued_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {id, wip, iteration, office, k.value(0), k.value(1).isNull() ? 0 : k.value(1), k.value(2),
                      k.value(3).isNull() ? 0 : k.value(3), document, ctx.trimmed(3).left(60),
                      ctx.loginName().trimmed().left(30), now()});
    ctx.setReturnStatus(0);
}

// (policy, certificate, document) -> one row, the policy's last print job of the document; -1
// when it has none.
void latestJobNo(ProcContext& ctx) {
    const auto r = ctx.store().query(QStringLiteral("SELECT MAX(job_no) FROM tpolprtq WHERE policy_no = ? AND "
                                                    "certificate_no = ? AND document_cd = ?"),
                                     {ctx.trimmed(0), ctx.integer(1).value_or(0), ctx.trimmed(2).toUpper()});
    const QVariant last = r.rows.isEmpty() ? QVariant() : r.rows[0].value(0);
    emitOneRow(ctx, {{"job_no", ColumnType::Int}}, {last.isNull() ? QStringLiteral("-1") : last.toString()});
    ctx.setReturnStatus(0);
}

// (office, policy, certificate, renewal certificate, endorsement, WIP, iteration) -> one row, the
// state of the WIP's last bind: 0 posted and not done (or none posted), 1 done, 2 failed.
void bindState(ProcContext& ctx) {
    const auto r = ctx.store().query(QStringLiteral("SELECT bind_cd FROM tclntsvr WHERE wip_no = ? AND "
                                                    "wip_iteration_no IN (?, ?) AND service_cd = 'B' ORDER BY "
                                                    "request_id DESC LIMIT 1"),
                                     QVariantList{ctx.trimmed(5)} + iterationSpellings(ctx.trimmed(6)));
    const QString bind = r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed().toUpper();
    const QString state = bind == u"Y" ? QStringLiteral("1") : bind == u"X" ? QStringLiteral("2") : QStringLiteral("0");
    emitOneRow(ctx, {{"bind_status", ColumnType::Int}}, {state});
    ctx.setReturnStatus(0);
}

// The producer's name on a declaration page: the one kept with the policy, else the producer's own.
QString decPageProducer(const char* policy) {
    return QStringLiteral("COALESCE(NULLIF(TRIM(%1.producer_name), ''), TRIM(COALESCE(pd.first_name, '') || ' ' || "
                          "COALESCE(pd.last_name, ''))) AS producer_name")
        .arg(QLatin1String(policy));
}

// The issued transaction a declaration page is of (office, policy, certificate, endorsement), the
// office the caller's own; false after the refusal.
bool decPageKey(ProcContext& ctx, QVariantList* key) {
    const QString office = ctx.trimmed(0);
    if (const QString fault = officeFault(ctx, office); !fault.isEmpty()) {
        refuseCall(ctx, kOtherOffice, fault);
        return false;
    }
    *key = {office, ctx.trimmed(1), ctx.integer(2).value_or(0), ctx.integer(3).value_or(0)};
    return true;
}

// (office, policy, certificate, endorsement, WIP, iteration) -> the declaration page's header:
// policy, insured, producer's name, product, inception and expiry of the issued transaction, else
// of the WIP when it is a quote (which has no issued copy). One select either way, so that each
// store gives the dates their declared type.
void decPageHeader(ProcContext& ctx) {
    QVariantList issuedKey;
    if (!decPageKey(ctx, &issuedKey)) return;
    const QString issuedWhere = QStringLiteral("p.policy_iss_off_cd = ? AND p.policy_no = ? AND p.certificate_no = ? AND "
                                               "p.endorsement_no = ?");
    if (!ctx.store().query(QStringLiteral("SELECT 1 FROM tpolicy p WHERE ") + issuedWhere, issuedKey).rows.isEmpty()) {
        ctx.selectResult(QStringLiteral("SELECT p.policy_no, p.insured_name, %1, p.product_cd, p.inception_dt, "
                                        "p.expiry_dt FROM tpolicy p LEFT JOIN tproducer pd ON pd.ref_group_cd = "
                                        "p.ref_group_cd AND pd.producer_cd = p.producer_cd WHERE %2")
                             .arg(decPageProducer("p"), issuedWhere),
                         issuedKey);
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT w.policy_no, w.insured_name, %1, w.product_cd, w.inception_dt, w.expiry_dt "
                                    "FROM tpolicyw w JOIN tpolkeyw k ON k.policy_iss_off_cd = w.policy_iss_off_cd AND "
                                    "k.wip_no = w.wip_no AND k.wip_iteration_no = w.wip_iteration_no LEFT JOIN "
                                    "tproducer pd ON pd.ref_group_cd = w.ref_group_cd AND pd.producer_cd = "
                                    "w.producer_cd WHERE w.wip_no = ? AND w.wip_iteration_no IN (?, ?) AND "
                                    "k.trans_type_cd LIKE 'Q%'")
                         .arg(decPageProducer("w")),
                     QVariantList{ctx.trimmed(4)} + iterationSpellings(ctx.trimmed(5)));
}

// The same arguments -> one row per location: number, name and city, of the issued transaction, or
// of the WIP while it has none issued.
void decPageLocations(ProcContext& ctx) {
    QVariantList issuedKey;
    if (!decPageKey(ctx, &issuedKey)) return;
    const QString issued = QStringLiteral("FROM tlocate WHERE policy_iss_off_cd = ? AND policy_no = ? AND "
                                          "certificate_no = ? AND endorsement_no = ? AND loc_sub_no = 1");
    if (!ctx.store().query(QStringLiteral("SELECT 1 ") + issued, issuedKey).rows.isEmpty()) {
        ctx.selectResult(QStringLiteral("SELECT loc_no, loc_nm, city_nm ") + issued + QStringLiteral(" ORDER BY loc_no"),
                         issuedKey);
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT loc_no, loc_nm, city_nm FROM tlocatew WHERE wip_no = ? AND wip_iter_no IN "
                                    "(?, ?) AND loc_sub_no = 1 ORDER BY loc_no"),
                     QVariantList{ctx.trimmed(4)} + iterationSpellings(ctx.trimmed(5)));
}

}  // namespace

void registerDocumentProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    const Param wip = Param("@wip_no").naming(engine::ArgKey::Wip);
    const Param cert{"@certificate_no", Arg::Integer};
    const Param endorsement{"@endorsement_no", Arg::Integer};
    const Param language{"@language_cd", Arg::Integer};
    catalogue.add("cl_chn_doc_populate_docgrid_w", docGridOfWip,
                  {"@wip_no", "@wip_iteration_no", "@ri_attach_fg", language, {"@review_list", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("cl_chn_doc_populate_docgrid", docGridOfPolicy,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement, language},
                  Access::ReadsOnly);
    catalogue.add("cl_chn_doc_all_tmansendtw_prs", manuscriptsInWork,
                  {"@key_1", "@key_2", {"@key_3", Arg::Integer, 0}, {"@wip_mode_fg", Arg::Text, "Y"}}, Access::ReadsOnly);
    catalogue.add("cl_chn_doc_all_tmansendt_prs", [](ProcContext& ctx) { manuscriptsOfTransaction(ctx, "tmansendt"); },
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement}, Access::ReadsOnly);
    catalogue.add("cl_chn_doc_all_tmnsendtw_e_prs", [](ProcContext& ctx) { manuscriptsOfTransaction(ctx, "tmansendtw"); },
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement}, Access::ReadsOnly);
    catalogue.add("cl_sea_get_mansends_no", newManuscriptNumber, {});
    catalogue.add("cl_chn_doc_all_tmansendtw_priu", saveManuscript,
                  {wip, "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, endorsement,
                   "@mans_title_txt", "@mans_file_nm", "@userid_cd", {"@wip_mode_fg", Arg::Text, "N"}});
    catalogue.add("cl_sea_all_tmansendtw_prd", deleteManuscript,
                  {"@key_1", "@wip_iteration_no", {"@mans_title_txt", Arg::Text, ""}, {"@wip_mode_fg", Arg::Text, "N"},
                   {"@mans_file_nm", Arg::Text, ""}});
    catalogue.add("cl_chn_doc_tobeadvised", toBeAdvised, {wip, "@wip_iteration_no", "@incept_tba_fg"});
    catalogue.add("cl_chn_doc_all_tprint_priu", insertPrintRequest,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, {"@location_no", Arg::Integer}, "@document_cd", "@major_line_cd",
                   "@spare_1", "@doc_status_cd", "@spare_2", "@userid_cd", {"@copy_col_no", Arg::Integer}});
    catalogue.add("cl_chn_doc_all_trecipient_pri", insertRecipient,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, "@document_cd", "@major_line_cd", "@copy_desc",
                   {"@copy_cnt", Arg::Integer}, "@userid_cd"});
    catalogue.add("Cl_chn_doc_All_tpolprtq_prd", [](ProcContext& ctx) { deleteQueued(ctx, "tpolprtq"); },
                  {wip, "@wip_iteration_no"});
    catalogue.add("Cl_chn_doc_All_trecpt_cl_prd", [](ProcContext& ctx) { deleteQueued(ctx, "trecpt_cl"); },
                  {wip, "@wip_iteration_no"});
    catalogue.add("koru_gr_rectype_prs", recordTypeText, {"@policy_iss_off_cd", "@wip_no", "@wip_iteration_no"},
                  Access::ReadsOnly);
    catalogue.add("koru_gr_tcontrol_priu", updateConfirmControl,
                  {"@pol_office_cd", "@policy_no", cert, "@renl_cert_no", {"@eff_dt_seq_no", Arg::Integer},
                   {"@trans_desc", Arg::Text, ""}});
    catalogue.add("koru_gr_tproddoc_prs", documentsOfWip, {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd"},
                  Access::ReadsOnly);
    catalogue.add("koru_gr_tprintreq_pri", insertPlainRequest,
                  {"@policy_iss_off_cd", "@wip_no", "@wip_iteration_no", "@document_nm", "@document_cd"});
    catalogue.add("koru_gr_latest_job_no", latestJobNo, {"@policy_no", cert, "@document_cd"}, Access::ReadsOnly);
    const std::initializer_list<Param> decPageKey = {"@policy_iss_off_cd", "@policy_no", cert, endorsement, "@wip_no",
                                                     "@wip_iteration_no"};
    catalogue.add("koru_ml_dec_page_header", decPageHeader, decPageKey, Access::ReadsOnly);
    catalogue.add("koru_ml_dec_page_locations", decPageLocations, decPageKey, Access::ReadsOnly);
    catalogue.add("koru_gr_chk_triprmtr", bindState,
                  {"@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no", endorsement, "@wip_no",
                   "@wip_iteration_no"},
                  Access::ReadsOnly);
}

}  // namespace koru::procedures
