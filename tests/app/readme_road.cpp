/*
 * Plays the screens of a policy's life as batches of procedure calls, from new business through
 * endorsement, cancellation and reinstatement to enquiry. The batches go out through a RoadRunner,
 * so the same road works over an engine session or over isql, whose printed output isqlAnswer
 * reads. A RoadPolicy carries the state: numbers the server answers are kept in it and values()
 * puts them into later batches. A midterm transaction takes two calls on the same RoadPolicy, an
 * ask function and, once the office's worker has prepared the WIP, the matching post function. A
 * refused step ends the call with p.why set.
 */
#include "tests/app/readme_road.h"

#include "database/engine/engine.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <variant>

namespace koru::test {

namespace {

// The version of the comprehensive property product the demo office sells: its effective date.
const QString kProductDate = QStringLiteral("01/01/2024");

// A batch from its calls, with the values put in: {name} in a call is the value of that name,
// apostrophes doubled (every value stands inside a literal or is a number).
QString batch(const QString& calls, const QHash<QString, QString>& values) {
    // With insured set to It's, '{insured}' becomes 'It''s', so the literal stays whole. A name
    // the map lacks is left in the text with its braces, so a caller must insert the extra names
    // its calls use, such as type or limit, before coming here. The closing go makes the text a
    // complete batch for isql as well as for sessionRunner.
    QString text = calls;
    for (auto it = values.begin(); it != values.end(); ++it)
        text.replace(u'{' + it.key() + u'}', QString(it.value()).replace(u'\'', QStringLiteral("''")));
    return text.trimmed() + QStringLiteral("\ngo\n");
}

// The procedures get dates as month, day, year with leading zeros: 5 March 2025 is 03/05/2025.
QString day(const QDate& d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }
// Local time on the twelve-hour clock, down to the second: five past two in the afternoon gives
// 2:05:00 PM after the date.
QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy h:mm:ss AP")); }

// The values every call of the policy's road may name.
QHash<QString, QString> values(const RoadPolicy& p) {
    // This is a snapshot: a map made before p.wip, p.policy or p.endorsement changes keeps the old
    // value, so callers make a new one after such a step. The expiry is one year after the
    // inception, 03/15/2025 giving 03/15/2026; from 29 February QDate falls back to 28 February of
    // the next year.
    return {{QStringLiteral("login"), p.login},
            {QStringLiteral("wip"), p.wip},
            {QStringLiteral("client"), p.client},
            {QStringLiteral("insured"), p.insured},
            {QStringLiteral("submission"), p.submission},
            {QStringLiteral("policy"), p.policy},
            {QStringLiteral("text"), p.textId},
            {QStringLiteral("endorsement"), QString::number(p.endorsement)},
            {QStringLiteral("inception"), day(p.inception)},
            {QStringLiteral("effective"), day(p.effective)},
            {QStringLiteral("expiry"), day(p.inception.addYears(1))},
            {QStringLiteral("today"), day(QDate::currentDate())},
            {QStringLiteral("now"), now()},
            {QStringLiteral("product_dt"), kProductDate}};
}

// The batch as it is sent: the server takes no comments, so the lines saying what the screen does
// stay here.
RoadAnswer runBatch(const RoadRunner& run, const QString& text) {
    // A line is dropped when its first two characters are dashes; a comment further along a line
    // would be sent. Continuation lines of a call keep their line breaks, and the go line stays.
    QStringList calls;
    for (const QString& line : text.split(u'\n'))
        if (!line.startsWith(QLatin1String("--"))) calls << line;
    return run(calls.join(u'\n'));
}

// Sends the batch; false, with the batch and the server's words in p.why, when it went wrong.
bool send(const RoadRunner& run, RoadPolicy& p, const QString& text, RoadAnswer* answer = nullptr) {
    // The answer is handed over before the check, so a caller that passed one has it after a
    // refusal too. p.why gets the text with its comment lines, which name the screen that failed.
    // A success leaves p.why as it was.
    const RoadAnswer a = runBatch(run, text);
    if (answer) *answer = a;
    if (a.ok) return true;
    p.why = text + a.messages;
    return false;
}

// The first value a batch answers; false (p.why said) when it is refused or answers nothing.
bool number(const RoadRunner& run, RoadPolicy& p, const QString& text, QString* out, int column = 0) {
    // The value is taken from the first row of the first result set, at the given column. An empty
    // cell, a missing column and a missing row count alike as no number, even when the server
    // reported no error, because later calls cannot be built without it. In that case out has
    // already been overwritten with the empty string.
    RoadAnswer a;
    if (!send(run, p, text, &a)) return false;
    *out = a.rows.value(0).value(column);
    if (!out->isEmpty()) return true;
    p.why = text + QStringLiteral("(no number came back)\n") + a.messages;
    return false;
}

// The least loaded of the office's workers for a request of the service ('B' bind, 'M' preparation).
bool instance(const RoadRunner& run, RoadPolicy& p, const char* service, QString* out) {
    // The service letter is put in with arg, so there is nothing left for batch to replace and the
    // map is empty.
    return number(run, p,
                  batch(QStringLiteral("-- Which of the office's workers takes the request\n"
                                       "exec cl_cr_sel_least_inst_no '%1', '1'")
                            .arg(QLatin1String(service)),
                        {}),
                  out);
}

// The general information's save (Next >>) of a transaction: producer 1 with the whole share, the
// policy details of the demo's new business, the period start and end (blank: the policy's own)
// and the cancellation date given.
QString generalInformationSave(const RoadPolicy& p, const QString& type, const QString& start, const QString& end,
                               const QString& cancel) {
    // Called for the four transaction types NS, ES, XS and IS. The worksheet's policy row is asked
    // for after the commit, so the rating screen opens on saved data. For a midterm transaction
    // p.endorsement must already hold the number taken by takePreparedWip, since it goes into most
    // of these calls.
    QHash<QString, QString> v = values(p);
    // New business has no policy number at this point, so policy and renewal go out as a single
    // blank; the other types name the issued policy with renewal 000000.
    const bool issued = type != u"NS";
    v.insert(QStringLiteral("type"), type);
    v.insert(QStringLiteral("pol"), issued ? p.policy : QStringLiteral(" "));
    v.insert(QStringLiteral("ren"), issued ? QStringLiteral("000000") : QStringLiteral(" "));
    v.insert(QStringLiteral("start"), start);
    v.insert(QStringLiteral("end"), end);
    v.insert(QStringLiteral("cancel"), cancel);
    return batch(QStringLiteral(R"(-- The general information's save (Next >>)
set batchabort on
begin transaction
exec CL_CHN_PRODUCER_DEL '{wip}', '1', 'CL'
exec CL_CHN_GENINFO_PRI '001','CHN001','{wip}','1','{pol}',0,{endorsement},'000000','N','{client}','1',' ','0601',
    '{start}','{end}','N','{type}',0,'P',' ',0,'P',' ','{login}','01','1','01','CNY','001','001','KC0001','CN',0,
    'P','{inception}',' ','{cancel}',' ','0','01',' ','A','{insured}','001','3','1001-2002-3003-01','ICBC','10',
    '{type}','{product_dt}',' ',' ',' ',' ',' ','{text}','N',' ',' ','R',0,' ',' ',' ','12:00 AM',' ',' ','99',
    '{inception}',' ','{submission}','1','Y',' ',' ','04','N',' ','P','{expiry}',' ',' ',0,'P',' ',0,0,0,1,'02','N',
    0,NULL
exec CL_CHN_DEL_TPOLCOMMW_BC '{wip}', '1'
exec CL_CHN_INS_TPOLCOMMW_BC '{wip}', '1', {endorsement}, 'CHN001', '1', '', 'P', 0, 0, 0, 100, '', 'CL', '{login}'
exec koru_cr_tclntinf_pru '001', '{client}', 1, 'CL-MARKET-SEGMENTATION-CODE', '1', '01COMM', 'CL', '{login}'
exec lad_TPolicyw_LAD_pru '{wip}', '1', '001', '{pol}', 0, '{ren}', {endorsement}, 1, 'CL-RISK-TYPE-CODE', '1',
    '01TRAN', 'CL', '{login}'
exec lad_TPolicyw_LAD_pru '{wip}', '1', '001', '{pol}', 0, '{ren}', {endorsement}, 1, 'CL-PRODUCT-TYPE-CODE', '1',
    '01NONE', 'CL', '{login}'
exec lad_TPolicyw_LAD_pru '{wip}', '1', '001', '{pol}', 0, '{ren}', {endorsement}, 1, 'CL-EQ-ACCUMULATION-CODE',
    '1', '01PLOC', 'CL', '{login}'
exec cl_cr_tprnw_pru '{wip}', '1', '001', '{pol}', 0, '{ren}', {endorsement}, '{type}', 0, 0, 0, 0, 0, 0, 0, 0, ' ',
    'CL', '{login}'
exec cl_cr_update_pol_status_cd '{wip}', '1', '{type}'
exec CL_CHN_TMASTERPOLW_PRD '{wip}', '1'
commit transaction
-- The rating screen opens on the worksheet's policy row
exec cl_cra_twrkgrid_policy_pri '{wip}','1','0601','{type}','{login}',0,' ',0,' ',0,'{product_dt}')"),
                 v);
}

// The premium summary (Next >> on the rated worksheet) of a transaction of the issued policy.
QString premiumSummary(const RoadPolicy& p, const QString& type) {
    // For the midterm types. New business sends its own form of these calls, because it has no
    // policy number yet and also rebuilds its installments.
    QHash<QString, QString> v = values(p);
    v.insert(QStringLiteral("type"), type);
    return batch(QStringLiteral(R"(-- The premium summary (Next >> on the worksheet)
set batchabort on
exec CL_CHN_INDEMNITYPERIOD_UPD '{wip}', '1', 0
exec cl_cr_tpolicy_NOB_pru '{wip}', '1'
exec CL_CHN_TPOLCHGW_UPD '{wip}', '1', '{type}', '{policy}', 0, '000000', {endorsement}, '001', '01', 'CHN001',
    '{login}', 'CL')"),
                 v);
}

// Issue of an endorsement or cancellation: its count, the WIP released, the bind posted.
bool issueMidterm(const RoadRunner& run, RoadPolicy& p, const QString& type) {
    // The last step of the three midterm transactions, after rating and premium summary. The WIP
    // is released before the bind is posted, and the bind is not posted when the release was
    // refused. This one map serves both batches, so the time sent with the bind is that of the
    // start of the function.
    QHash<QString, QString> v = values(p);
    v.insert(QStringLiteral("type"), type);
    // The number is filled with zeros to three digits: endorsement 1 gives E001 and 12 gives E012.
    // New business sends E000.
    v.insert(QStringLiteral("count"), QStringLiteral("E%1").arg(p.endorsement, 3, 10, QLatin1Char('0')));
    if (!send(run, p,
              batch(QStringLiteral(R"(-- Issue on Save/Quote/Bind: the transaction counted, the WIP released
set batchabort on
exec CL_CHN_INSERT_ENDT_COUNT '{wip}', '1', '{today}', ' ', ' ', ' ', ' ', '{insured}', ' ', 0, 0, 'CL', '{login}',
    '{count}'
exec cl_cr_tclntsvr_prd '{wip}', '1', ' ', ' ', '{login}'
exec cl_cr_free_wip '{wip}', '1 ', '{type}', '001')"),
                    v)))
        return false;
    QString worker;
    if (!instance(run, p, "B", &worker)) return false;
    v.insert(QStringLiteral("instance"), worker);
    // The instance was added to the map just above; without it the braces would go to the server.
    // The effective date is the one kept in p since the transaction was asked for.
    return send(run, p,
                batch(QStringLiteral(R"(-- The bind posted for the office's worker
exec cl_cr_tclntsvr_pri 'CHN001', '{wip}', '1', 'B', '{instance}', 'N', '{type}', '{login}', 0, '', 'A ', '{type}',
    '{policy}', 0, {endorsement}, '000000', '12', 'N', 'Bind of the policy', '001', '{now}', '{effective}')"),
                      v));
}

// The request that the office's worker put the issued policy in work for the transaction
// (a reinstatement's is of service E, process 15).
bool askPreparation(const RoadRunner& run, RoadPolicy& p, const QString& type, const QString& what,
                    const QDate& effective) {
    // Posts the request and returns without waiting for it. The caller follows it with
    // requestState and goes on to the post function when it is done. p.policy and p.login must be
    // set beforehand.
    if (!send(run, p,
              batch(QStringLiteral("-- The policy picked on the policy selection\n"
                                   "exec CL_CHN_ENSURE_POLSTAT_UPD '001', '{policy}', 0, '000000', 0"),
                    values(p))))
        return false;
    // The new number replaces the WIP of the policy's previous transaction in p, so a caller that
    // still needs the old one has to keep it.
    if (!number(run, p,
                batch(QStringLiteral("-- A new WIP's number for the transaction\n"
                                     "exec cl_cr_select_spidnum '{login}', ' '"),
                      values(p)),
                &p.wip))
        return false;
    // The number of the coming endorsement is not known until takePreparedWip asks for it, so one
    // left from an earlier transaction is cleared. The date is kept because the post function
    // takes it from p.
    p.endorsement = 0;
    p.effective = effective;
    QString worker;
    if (!instance(run, p, "M", &worker)) return false;
    // Made after the WIP and the date were stored in p: a map from before would send the old WIP
    // with the new request.
    QHash<QString, QString> v = values(p);
    v.insert(QStringLiteral("type"), type);
    v.insert(QStringLiteral("what"), what);
    v.insert(QStringLiteral("instance"), worker);
    const bool reinstatement = type == u"IS";
    v.insert(QStringLiteral("service"), reinstatement ? QStringLiteral("E") : QStringLiteral("M"));
    v.insert(QStringLiteral("process"), reinstatement ? QStringLiteral("15") : QStringLiteral("11"));
    return send(run, p,
                batch(QStringLiteral(R"(-- OK on the policy selection: the preparation asked of the office's worker
exec cl_cr_tclntsvr_pri 'CHN001', '{wip}', '1', '{service}', '{instance}', 'N', ' ', '{login}', 0, '', 'A',
    '{type}', '{policy}', 0, 0, '000000', '{process}', 'N', 'Preparation of the {what}', '001', '{now}',
    '{effective}')"),
                      v));
}

// The prepared WIP taken up as the policy selection and the general information take it: the done
// request cleared, the screen between them (the endorsement's changes), the WIP taken for the
// login and copied from the issued policy at the date, and the endorsement number it takes.
bool takePreparedWip(const RoadRunner& run, RoadPolicy& p, const QString& type, const QString& between = QString()) {
    // Needs the preparation to be finished. Its first batch clears the request, so it is meant to
    // run once for a prepared WIP. Callers build their own values after it returns, because the
    // endorsement number is set at its very end; the map made here still has the earlier one.
    QHash<QString, QString> v = values(p);
    v.insert(QStringLiteral("type"), type);
    if (!send(run, p,
              batch(QStringLiteral(R"(-- The policy selection takes up the prepared WIP
set batchabort on
exec cl_cr_tclntsvr_prd '{wip}', '1', 'M', ' ', '{login}'
exec cl_cr_upd_pol_status_cd_AC '{policy}', '1 ')"),
                    v)))
        return false;
    // Cancellation and reinstatement have no screen in between and pass nothing, in which case no
    // batch is sent. The calls are given with their placeholders still in them, as this function
    // fills them in.
    if (!between.isEmpty() && !send(run, p, batch(between, v))) return false;
    // An endorsement's general information first marks the WIP a copy of the policy.
    const QString copied = type == u"ES" ? QStringLiteral(
                                               "exec CL_CHN_UPD_COPIED_POLICY '{wip}', '1', '001', "
                                               "'{policy}', 0, '000000', 0\n")
                                         : QString();
    // The copying mark must precede the status change and the copy from the issued policy, so it
    // is joined in front of them in the same batch. For types other than ES the joined part is
    // empty and the batch holds the other two calls.
    if (!send(run, p,
              batch(QStringLiteral("-- The general information loads the WIP\nset batchabort on\n") + copied +
                        QStringLiteral(R"(exec cl_cr_update_pol_status_cd '{wip}', '1', '{type}'
exec CL_CHN_MIDTERM_M2W "{wip}", "1", "{effective}", "{type}", 0)"),
                    v)))
        return false;
    QString next;
    if (!number(run, p,
                batch(QStringLiteral("-- The endorsement number the transaction takes\n"
                                     "exec cl_chn_Getnext_endors_no '{wip}', '1', '001', '{policy}', 0, '000000', 1, "
                                     "'CHN001'"),
                      v),
                &next))
        return false;
    // From here on the batches of this transaction carry the number, for example 1 for the first
    // endorsement of a policy.
    p.endorsement = next.toLongLong();
    return true;
}

// The rating (Rate) of a saved worksheet: before, the product's own pass, after (calls between the
// rating and the producers' commission, as the transaction has them).
QString rating(const RoadPolicy& p, const QString& type, const QString& after = QString()) {
    // The text in after is joined before the values are put in, so it may use {wip}, and it must
    // end with a line break or it would run into the commission call. Pricing and commission share
    // one transaction; the tax codes follow after the commit.
    QHash<QString, QString> v = values(p);
    v.insert(QStringLiteral("type"), type);
    // The pricing call takes just the first letter of the type: NS gives N, ES gives E, XS gives X
    // and IS gives I.
    v.insert(QStringLiteral("mode"), type.left(1));
    return batch(QStringLiteral(R"(-- Rate: priced
set batchabort on
begin transaction
exec cl_cr_twrkgrid_version_pru '{wip}', '1', NULL
exec CL_CHN_UPD_TWRKGRID_B4_RATE '{wip}', '1', '{type}', 'PRO'
exec koru_rate_wip '{wip}', 1, '001', '{mode}', 'N'
exec CL_CHN_UPD_TWRKGRID_AFTER_RATE '{wip}', '1', '{type}', 'PRO'
)") + after + QStringLiteral(R"(exec CL_CHN_PRDR_COMM_AMT '{wip}', '1'
commit transaction
exec cl_cr_taxcode_pru '{wip}', '1', '001')"),
                 v);
}

// The documents Issue's print selection proposes for the comprehensive property product, as it
// leaves them chosen: declaration page, schedule and wording, each copy kind to its recipient.
struct DocumentCopy {
    // One entry is one copy of one document. It becomes two calls in issueNewBusiness: the first
    // takes document, status and column, the second the document and the recipient.
    const char* document;
    const char* status;  // the document's status as the selection gives it
    int column;          // the copy kind: 2 original, 3 file, 4 agent or broker, 6 insured
    const char* recipient;
};
// The declaration page goes out in four copies, the schedule in three and the wording in two.
// Adding a line here is enough to have another copy asked for.
const DocumentCopy kDocuments[] = {
    {"PEDC", "B", 2, "Original Copy"},  {"PEDC", "B", 3, "File Copy"},     {"PEDC", "B", 4, "Agent/Broker's Copy"},
    {"PEDC", "B", 6, "Insured's Copy"}, {"PESC", "B", 2, "Original Copy"}, {"PESC", "B", 3, "File Copy"},
    {"PESC", "B", 6, "Insured's Copy"}, {"PEWD", "S", 2, "Original Copy"}, {"PEWD", "S", 6, "Insured's Copy"},
};

}  // namespace

// The runner keeps a reference to the session, so the session must outlive it. Like isql it cuts
// the text at go lines and executes the parts in turn; a failed part does not stop those after it,
// but the answer stays failed.
RoadRunner sessionRunner(engine::Session& session) {
    return [&session](const QString& text) {
        RoadAnswer answer;
        answer.ok = true;
        // Stands outside flush on purpose of the rows: they come from the first result set of the
        // whole text, not of each part between go lines. An empty first set counts as the first,
        // and the rows of a later one are passed over.
        bool first = true;
        QString pending;
        const auto flush = [&] {
            // Two go lines in a row, or the end of the text after its last go, leave nothing to
            // execute.
            if (pending.trimmed().isEmpty()) return;
            const engine::BatchOutcome out = session.execute(pending);
            pending.clear();
            answer.ok = answer.ok && out.ok;
            for (const engine::BatchItem& item : out.items) {
                if (const auto* rs = std::get_if<engine::ResultSet>(&item); rs && first) {
                    first = false;
                    for (const QStringList& row : rs->rows) {
                        QStringList values;
                        for (const QString& v : row) values << v.trimmed();
                        answer.rows << values;
                    }
                } else if (const auto* m = std::get_if<engine::ServerMessage>(&item)) {
                    answer.messages +=
                        QStringLiteral("Msg %1, Level %2: %3\n").arg(m->number).arg(m->severity).arg(m->text);
                    // Messages below severity 11 are information: their text is kept for the
                    // reader but the answer stays good. From 11 upwards they are errors and fail
                    // it, even where the batch itself came back as good.
                    if (m->severity >= 11) answer.ok = false;
                }
            }
        };
        for (const QString& line : text.split(u'\n')) {
            if (line.trimmed().compare(QLatin1String("go"), Qt::CaseInsensitive) == 0) flush();
            else pending += line + u'\n';
        }
        // A text that does not end with a go line still has its last part executed.
        flush();
        return answer;
    };
}

// Gives the same kind of answer as sessionRunner, from printed text. Success is taken from the
// exit code alone, so an error message is recorded without changing ok; the messages come out in
// the same form as there.
RoadAnswer isqlAnswer(int exitCode, const QString& output) {
    RoadAnswer answer;
    answer.ok = exitCode == 0;
    const QStringList lines = output.split(u'\n');
    static const QRegularExpression message(QStringLiteral("^Msg (\\d+), Level (\\d+), State \\d+:$"));
    // A column whose name and values are all empty has a rule of no dashes: two spaces in a row.
    static const QRegularExpression rule(QStringLiteral("^-[- ]*$"));
    bool read = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto m = message.match(lines[i]); m.hasMatch()) {
            answer.messages +=
                QStringLiteral("Msg %1, Level %2: %3\n").arg(m.captured(1), m.captured(2), lines.value(i + 1));
            // The text of a message stands on the line after its heading and has just been read,
            // so it is stepped over and cannot be taken for a heading or a rule.
            ++i;
            continue;
        }
        // A result set: its heading, a rule of dashes under each column, its rows, its count.
        if (read || i == 0 || !rule.match(lines[i]).hasMatch()) continue;
        read = true;
        QVector<QPair<qsizetype, qsizetype>> columns;  // start, width
        // The rule gives the widths: "-- ---" yields a column at 0 of width 2 and one at 3 of
        // width 3. Two spaces in a row yield a column of width 0 between them. The bound includes
        // the line's length so that an empty last column, left as a trailing space, is counted
        // too.
        for (qsizetype at = 0; at <= lines[i].size();) {
            const qsizetype end = lines[i].indexOf(u' ', at);
            const qsizetype width = (end < 0 ? lines[i].size() : end) - at;
            columns.append({at, width});
            at += width + 1;
        }
        // Rows run until the count line, which begins with a parenthesis. Values are cut by
        // position and not at spaces, so a name with blanks in it stays in one cell; a line
        // shorter than the rule gives empty cells at its end.
        for (++i; i < lines.size() && !lines[i].startsWith(QLatin1String("(")); ++i) {
            QStringList row;
            for (const auto& [start, width] : columns) row << lines[i].mid(start, width).trimmed();
            answer.rows << row;
        }
    }
    return answer;
}

// The caller sets login, client, insured, submission, inception and limit; WIP, text and policy
// number are filled in on the way. It returns when the bind is posted, not when the worker has
// carried it out.
bool issueNewBusiness(const RoadRunner& run, RoadPolicy& p) {
    // A RoadPolicy used before may hold an issued policy's number. Its values would go into the
    // batches sent before the new number is known.
    p.policy.clear();
    p.endorsement = 0;
    if (!number(run, p,
                batch(QStringLiteral("-- New Business: the WIP's number\n"
                                     "exec cl_cr_select_spidnum '{login}', ' '"),
                      values(p)),
                &p.wip))
        return false;
    if (!send(run, p,
              batch(QStringLiteral(R"(-- The general information takes the new WIP; the product chosen
set batchabort on
exec cl_cr_update_pol_status_cd '{wip}', '1', 'NS'
exec cl_cr_tpolkeyw_rnlfg_pru 'CHN001', '{wip}', '1', '0601', '{product_dt}')"),
                    values(p))))
        return false;
    if (!number(run, p,
                batch(QStringLiteral("-- The policy details: the declaration's text\n"
                                     "exec cl_cr_insert_ttext_1 'C', '001', 'CHN001', 1, '{login}', '01/01/1900', ' ', "
                                     "'07', 'CL', '01/01/1900'"),
                      values(p)),
                &p.textId))
        return false;
    if (!send(run, p,
              generalInformationSave(p, QStringLiteral("NS"), day(p.inception), day(p.inception.addYears(1)),
                                     QStringLiteral(" "))))
        return false;
    // Made after the WIP and the text number are in p. It serves the batches up to the number
    // screen; the policy number in it is still empty.
    QHash<QString, QString> v = values(p);
    // The limit must be digits without a decimal point, because the batches use it both as it is
    // and with .00 behind it: 1000000 is typed as 1000000.00 on the worksheet and passed as
    // 1000000 to the rating calls.
    v.insert(QStringLiteral("limit"), p.limit);
    // The order matters: the location comes first, then its section, then the limit, and the last
    // step stores the worksheet built on them. The texts keep their placeholders until the loop
    // below sends them one by one, stopping at the first refusal.
    const QString steps[] = {
        QStringLiteral(R"(-- The first location, in Guangzhou, kept as the key location
set batchabort on
begin transaction
exec CL_CHN_TLOCATEW_PRI '{wip}','1',' ',0,' ',0,0,'18 Zhujiang Road','18 Zhujiang Road',' ',' ','Guangzhou',
    'Guangdong','China','510030',' ',' ','4225','{login}','CHN001','001','','04','CN','44','04','4401',
    'Yuexiu                                                                                    04','','CL','','N',
    '','','','CHN_44B','','','','','',0,0,0,0,0,0,'',0,0,'L101','NS','Y','51'
exec lad_TPollocw_LAD_pru '{wip}','1','001',' ',0,' ',0,1,1,'CL-CRESTA-SUB-ZONE-CODE','1',' ','CL','{login}'
commit transaction
-- The worksheet's mandatory rows of the location
begin transaction
exec cl_cr_tcovextnw_pru '{wip}', '1', '001', ' ', 0, ' ', 0, 1, 1, 1, 1, ' ', ' ', ' ', ' ', 0, ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'NS', ' ', ' ', ' ', ' ', ' '
commit transaction
exec koru_cr_update_polriflag '001', '{wip}', '1'
exec cl_cr_update_uw_cd '{wip}', '1', ' ')"),
        QStringLiteral(R"(-- The property section's details: steel, grade B, medium local risk, low hazard grade
set batchabort on
begin transaction
exec CL_CHN_PROPERTY_PRI '{wip}', '1', '001', ' ', 0, ' ', 0, 1, 0, 1, 'C259', 'L259', ' ', 'N', ' ', ' ', 'LO',
    'Trading warehouse, sprinklered', 'N', 'N', ' ', 0.0, 50.00, 100.00, 'Y', '1', '{login}', ' ', 'Q259', 'CL',
    'NS', '', '', '', '', 0, 0, 0, 0, 0, '', '', ' ', '', '', 0, 0, 0, 0, 'N', 'N', '', 0, '', '', '', 'L101', '',
    '', '', '', '', '', '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 'N', 0, '', '', 0, ' ', 80.00, 'C259', 3, 2012, 'N',
    0.0, ' '
exec CL_CHN_INSUPD_TPPRPTYW_CHN '{wip}', '1', 1, 1, '0601', ' ', 0, 0, 0, 1000000, 100, 1000000, 80, 800000, 50,
    500000, '', 0, 0, 0, 'Trading warehouse, sprinklered', 2012, '', '', 0, 0, 0, 0, 'CL', '{login}', '0', '', 0, 0,
    '', 0
exec CL_CHN_DEL_TPPRPTYW_ADTNL_CHN '{wip}', '1', 1, 1
exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN '{wip}', '1', 1, 1, '0601', 'PROTECTION-DETAILS-CODE', 1, 'P159', 'CL',
    '{login}', 'NS'
exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN '{wip}', '1', 1, 1, '0601', 'BUILDING-CONSTRUCTION-CODE', 2, 'C259', 'CL',
    '{login}', 'NS'
exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN '{wip}', '1', 1, 1, '0601', 'RISK-QUAL-GRD-CD', 3, 'Q259', 'CL', '{login}', 'NS'
exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN '{wip}', '1', 1, 1, '0601', 'LOCAL-RISK-CODE', 4, 'L259', 'CL', '{login}', 'NS'
exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN '{wip}', '1', 1, 1, '0601', 'HAZARD-GRADE-CODE', 5, 'LO', 'CL', '{login}', 'NS'
commit transaction
exec koru_cr_update_polriflag '001', '{wip}', '1')"),
        QStringLiteral(R"(-- The buildings' limit typed on the worksheet
exec CL_CHN_TLIABLIMITW_PRI '{wip}', '1', 1, 1, 'O', '1', {limit}.00, '', 0.00, '', '{login}', '', '', 1, 0)"),
        QStringLiteral(R"(-- Rate: the worksheet kept
set batchabort on
begin transaction
exec cl_cr_twrkgrid_version_pru '{wip}', '1', NULL
exec cl_cra_twrkgrid_policy_pri '{wip}','1','0601','NS','{login}',1,' ',0,' ',0,'{product_dt}'
exec CL_CHN_TWRKGRID_PRI '{wip}','1',1,'01',0,'','001',1,0,'00000','CL','{login}',' ',0,' ',0,'NS','CHN001',
    '   NY    Y ',''
exec cl_chn_sect_tpprptyw_pri '{wip}','1',1,'01',0,'00000','001',1,0,'00000','CL','{login}',' ',0,' ',0,'NS',
    'CHN001','   NY    Y ','{product_dt}'
exec cl_chn_twrkgrid_liab_pri '{wip}','1',1,1,0,0,0,0,0
exec CL_CHN_TWRKGRID_PRI '{wip}','1',1,'01',1,'00001','001',1,0,'00000','CL','{login}',' ',0,' ',0,'NS','CHN001',
    '   NY      ',''
exec cl_cr_trisklocw_pri '{wip}','1','001',' ',0,' ',0,1,1,1,'CHN001','CL','N','{login}'
exec cl_chn_sect_tpprptyw_pri '{wip}','1',1,'01',1,'00001','001',1,0,'00000','CL','{login}',' ',0,' ',0,'NS',
    'CHN001','   NY      ','{product_dt}'
exec cl_chn_twrkgrid_liab_pri '{wip}','1',1,1,1,0,{limit},0,0
exec CL_CHN_TWRKGRID_COVER_PRI 'CHN001','{wip}','1','0601',1,'01','00001','00001',1,'{limit}','','   NY      ','NS',
    '{login}',1,1,'001',' ',0,' ',0,'CL',' ','{product_dt}'
exec CL_CHN_TWRKGRID_RATEPREM_PRU '{wip}','1',1,1,1,1,'{login}',0
exec cl_chn_twrkgrid_liab_pri '{wip}','1',1,1,1,1,{limit},0,0
commit transaction)"),
    };
    for (const QString& step : steps)
        if (!send(run, p, batch(step, v))) return false;
    // Priced after the worksheet was stored and committed by the last step, as a batch of its own.
    if (!send(run, p, rating(p, QStringLiteral("NS")))) return false;
    // The policy and renewal arguments are empty here, since the number is chosen further down.
    if (!send(run, p,
              batch(QStringLiteral(R"(-- The premium summary (Next >> on the worksheet)
set batchabort on
exec CL_CHN_INDEMNITYPERIOD_UPD '{wip}', '1', 0
exec cl_cr_tpolicy_NOB_pru '{wip}', '1'
exec CL_CHN_TPOLCHGW_UPD '{wip}', '1', 'NS', '', 0, '', 0, '001', '01', 'CHN001', '{login}', 'CL'
exec CL_CHN_REBUILD_INSTALLMENTW '{wip}', '1', '001', 'A', 'CL', '{login}')"),
                    v)))
        return false;
    if (!send(run, p,
              batch(QStringLiteral(R"(-- Issue on Save/Quote/Bind: the new business counted, its old request cleared
set batchabort on
exec CL_CHN_INSERT_ENDT_COUNT '{wip}', '1', '{today}', ' ', ' ', ' ', ' ', '{insured}', ' ', 0, 0, 'CL', '{login}',
    'E000'
exec cl_cr_tclntsvr_prd '{wip}', '1', ' ', ' ', '{login}')"),
                    v)))
        return false;
    // The number screen proposes the range's next number; OK stores it.
    if (!number(
            run, p,
            batch(QStringLiteral("-- The policy number screen: the range's next number\n"
                                 "exec cl_chn_tpolrnge_prs 'CHN001', '0601', ' ', '001', ' ', ' ', '{login}', 'CL', "
                                 "'{wip}', '1'"),
                  v),
            &p.policy, 2))
        return false;
    // The number now in p.policy came from the third column of the answer. The map is made again
    // because the old one would put an empty policy into the calls that follow. The limit is lost
    // with it, and those calls do not use it.
    v = values(p);
    RoadAnswer stored;
    if (!send(run, p,
              batch(QStringLiteral("-- OK on the number screen: the number stored\n"
                                   "exec CL_CHN_UPDATE_POLNO '{wip}', '1 ', '{policy}', 0, '0'"),
                    v),
              &stored))
        return false;
    // The call can succeed and still not store the number, so its answer is read as well: -1 in
    // the first cell means stored. Another value, or no row, ends the road, and the row goes into
    // p.why because no server message would explain it.
    if (stored.rows.value(0).value(0) != u"-1") {
        p.why =
            QStringLiteral("The policy number %1 was not stored: %2\n").arg(p.policy, stored.rows.value(0).join(u' '));
        return false;
    }
    QString documents = QStringLiteral(
        "-- The WIP released, and its documents chosen for printing\n"
        "set batchabort on\n"
        "exec cl_cr_free_wip '{wip}', '1 ', 'NS', '001'\n");
    // Document, status, column and recipient are put in with arg, which replaces the lowest marker
    // left, so their order must follow %1 to %4. The names in braces are left for batch. As batch
    // doubles apostrophes in its own values and not in the calls, the one in Insured's Copy is
    // doubled here.
    for (const DocumentCopy& d : kDocuments)
        documents += QStringLiteral(
                         "exec cl_chn_doc_all_tprint_priu '{wip}', '1', '001', '{policy}', 0, '000000', 0, "
                         "0, '%1', ' ', ' ', '%2', ' ', '{login}', %3\n"
                         "exec cl_chn_doc_all_trecipient_pri '{wip}', '1', '001', '{policy}', 0, '000000', 0, "
                         "'%1', ' ', '%4', 1, '{login}'\n")
                         .arg(QLatin1String(d.document), QLatin1String(d.status))
                         .arg(d.column)
                         .arg(QString::fromLatin1(d.recipient).replace(u'\'', QStringLiteral("''")));
    documents += QStringLiteral("exec koru_gr_tcontrol_priu '001', '{policy}', 0, '000000', 0, 'New Business'");
    if (!send(run, p, batch(documents, v))) return false;
    QString worker;
    if (!instance(run, p, "B", &worker)) return false;
    v.insert(QStringLiteral("instance"), worker);
    // Posted last, after the WIP was released and its documents chosen. Both times sent are the
    // same text, taken when the map was made; a midterm bind sends its effective date as the
    // second.
    return send(run, p,
                batch(QStringLiteral(R"(-- The bind posted for the office's worker
exec cl_cr_tclntsvr_pri 'CHN001', '{wip}', '1', 'B', '{instance}', 'N', 'NS', '{login}', 0, '', 'A ', 'NB',
    '{policy}', 0, 0, '000000', '10', 'N', 'Bind of the policy', '001', '{now}', '{now}')"),
                      v));
}

bool askEndorsement(const RoadRunner& run, RoadPolicy& p, const QDate& effective) {
    return askPreparation(run, p, QStringLiteral("ES"), QStringLiteral("endorsement"), effective);
}

// Goes on with the WIP that askEndorsement put into p, with p.effective as the date of the change.
// The limit is the new sum as a whole, not the difference, in digits without a decimal point.
bool postEndorsement(const RoadRunner& run, RoadPolicy& p, const QString& limit) {
    // The endorsement screen comes between the selection and the general information.
    const QString changes = QStringLiteral(R"(-- OK on the endorsement screen: a change of sum insured, at pro rata
set batchabort on
begin transaction
exec CL_CHN_UPD_TWRKGRID_PRM '{wip}', '1'
exec cl_cr_tendchgw_prd '{wip}', '1'
exec cl_cr_tendchgw_pri '{wip}', '1', '001', '01', '{policy}', 0, '000000', 0, 'CL', '{login}'
commit transaction)");
    if (!takePreparedWip(run, p, QStringLiteral("ES"), changes)) return false;
    // The changed period starts on the effective date, not at the inception, and its end is left
    // blank.
    if (!send(run, p,
              generalInformationSave(p, QStringLiteral("ES"), day(p.effective), QStringLiteral(" "),
                                     QStringLiteral(" "))))
        return false;
    // Made after takePreparedWip, so that {endorsement} in the worksheet calls is the number just
    // taken and not the 0 set when the preparation was asked for.
    QHash<QString, QString> v = values(p);
    v.insert(QStringLiteral("limit"), limit);
    if (!send(run, p,
              batch(QStringLiteral(R"(-- The worksheet of the endorsement; the buildings' limit raised
set batchabort on
exec cl_cr_upd_twrk_elements '{wip}', '1 '
exec koru_cr_update_polriflag '001', '{wip}', '1'
exec CL_CHN_TLIABLIMITW_PRI '{wip}', '1', 1, 1, 'O', '1', {limit}.00, '', 0.00, '', '{login}', '', '', 1, 0)"),
                    v)))
        return false;
    if (!send(run, p,
              batch(QStringLiteral(R"(-- Rate: the worksheet kept
set batchabort on
begin transaction
exec cl_cr_twrkgrid_version_pru '{wip}', '1', NULL
exec cl_chn_twrkgrid_liab_pri '{wip}','1',0,0,0,0,0,0,0
exec CL_CHN_TWRKGRID_PRI '{wip}','1',1,'01',1,'00001','001',1,0,'00000','CL','{login}','{policy}',0,'000000',
    {endorsement},'ES','CHN001','  YCY      ',''
exec cl_cr_trisklocw_pri '{wip}','1','001','{policy}',0,'000000',{endorsement},1,1,1,'CHN001','CL','N','{login}'
exec cl_chn_sect_tpprptyw_pri '{wip}','1',1,'01',1,'00001','001',1,0,'00000','CL','{login}','{policy}',0,'000000',
    {endorsement},'ES','CHN001','  YCY      ','{product_dt}'
exec cl_chn_twrkgrid_liab_pri '{wip}','1',1,1,1,0,{limit},0,0
exec CL_CHN_TWRKGRID_COVER_PRI 'CHN001','{wip}','1','0601',1,'01','00001','00001',1,'{limit}','','  YCY      ','ES',
    '{login}',1,1,'001','{policy}',0,'000000',{endorsement},'CL',' ','{product_dt}'
exec CL_CHN_TWRKGRID_RATEPREM_PRU '{wip}','1',1,1,1,1,'{login}',0.15
exec cl_cr_twrkgrid_ueep_ip_pru '{wip}','1',1,1,1,1,'{login}','ES'
exec cl_cr_twrkgrid_endprem_pru '{wip}','1',1,1,1,1,'{login}'
exec cl_chn_twrkgrid_liab_pri '{wip}','1',1,1,1,1,{limit},0,0
commit transaction)"),
                    v)))
        return false;
    // The endorsement adds one call between pricing and commission, inside the same transaction as
    // both.
    if (!send(run, p,
              rating(p, QStringLiteral("ES"), QStringLiteral("exec CL_CHN_UPD_TWRKGRID_ENDORSE_SR '{wip}', '1'\n"))))
        return false;
    if (!send(run, p, premiumSummary(p, QStringLiteral("ES")))) return false;
    return issueMidterm(run, p, QStringLiteral("ES"));
}

bool askCancellation(const RoadRunner& run, RoadPolicy& p, const QDate& effective) {
    return askPreparation(run, p, QStringLiteral("XS"), QStringLiteral("cancellation"), effective);
}

// Needs askCancellation first, and the worker's preparation done. The worksheet is not typed
// again: it is marked as cancelled and then rated, summed up and issued like the other midterm
// transactions.
bool postCancellation(const RoadRunner& run, RoadPolicy& p) {
    if (!takePreparedWip(run, p, QStringLiteral("XS"))) return false;
    // The period stays the policy's full year, and the date on which cover ends goes in as the
    // cancellation date; this is the one type that gives that date.
    if (!send(run, p,
              generalInformationSave(p, QStringLiteral("XS"), day(p.inception), day(p.inception.addYears(1)),
                                     day(p.effective))))
        return false;
    if (!send(run, p,
              batch(QStringLiteral(
                        R"(-- The cancellation's reason and type: at the insured's request, pro rata return of premium
set batchabort on
exec cl_cr_upd_twrk_elements '{wip}', '1 '
exec cl_cr_twrkgrid_cancel_upd '{wip}', '1', 'Pro Rata Return of Premium', '01', '011', 1, 'CHN001'
exec koru_cr_update_polriflag '001', '{wip}', '1'
-- Rate: the worksheet kept
begin transaction
exec cl_cr_twrkgrid_version_pru '{wip}', '1', NULL
exec CL_CHN_UPD_TWRKGRID_CANCEL_ARP '{wip}', '1', 0
exec cl_chn_twrkgrid_liab_pri '{wip}','1',0,0,0,0,0,0,0
commit transaction)"),
                    values(p))))
        return false;
    // The same procedure ran before the rating without its last argument; here it runs again, with
    // 'Y', between pricing and commission.
    if (!send(run, p,
              rating(p, QStringLiteral("XS"),
                     QStringLiteral("exec CL_CHN_UPD_TWRKGRID_CANCEL_ARP '{wip}', '1', 0, 'Y'\n"))))
        return false;
    if (!send(run, p, premiumSummary(p, QStringLiteral("XS")))) return false;
    return issueMidterm(run, p, QStringLiteral("XS"));
}

bool askReinstatement(const RoadRunner& run, RoadPolicy& p, const QDate& effective) {
    return askPreparation(run, p, QStringLiteral("IS"), QStringLiteral("reinstatement"), effective);
}

// Follows askReinstatement on the same RoadPolicy. Like the cancellation it sends the full policy
// year, but with the cancellation date blank, and it changes no limit, so the worksheet is
// refreshed and rated as it stands.
bool postReinstatement(const RoadRunner& run, RoadPolicy& p) {
    if (!takePreparedWip(run, p, QStringLiteral("IS"))) return false;
    if (!send(run, p,
              generalInformationSave(p, QStringLiteral("IS"), day(p.inception), day(p.inception.addYears(1)),
                                     QStringLiteral(" "))))
        return false;
    if (!send(run, p,
              batch(QStringLiteral(R"(-- The reinstatement's worksheet as the cancellation left it
set batchabort on
exec cl_cr_upd_twrk_elements '{wip}', '1 '
exec koru_cr_update_polriflag '001', '{wip}', '1')"),
                    values(p))))
        return false;
    if (!send(run, p, rating(p, QStringLiteral("IS")))) return false;
    if (!send(run, p, premiumSummary(p, QStringLiteral("IS")))) return false;
    return issueMidterm(run, p, QStringLiteral("IS"));
}

// Asks once and does not wait; a caller that wants the end of a request calls it again until it
// gives Done or Failed. It takes the WIP alone, so it serves for binds and preparations alike.
RequestState requestState(const RoadRunner& run, const QString& wip, QString* remarks) {
    const RoadAnswer a = runBatch(run, batch(QStringLiteral("-- Where the WIP's request is\n"
                                                            "exec cl_cr_chk_tclntsvr_status '{wip}'"),
                                             {{QStringLiteral("wip"), wip}}));
    // A refused query and one that finds no request both give None, and remarks is left as it was.
    if (!a.ok || a.rows.isEmpty()) return RequestState::None;
    // The last row decides when the WIP has several. Y is done and X is failed; other states count
    // as waiting, with the remark handed over in each of the three cases.
    const QStringList& latest = a.rows.last();
    if (remarks) *remarks = latest.value(1);
    if (latest.value(0) == u"Y") return RequestState::Done;
    if (latest.value(0) == u"X") return RequestState::Failed;
    return RequestState::Waiting;
}

// Three queries build on one another: the list of transactions gives the endorsement number with
// which the record and the worksheet are read. It works on a policy number alone, so failures are
// told in out->why and not in a RoadPolicy.
bool enquire(const RoadRunner& run, const QString& policy, Enquired* out) {
    const QHash<QString, QString> v{{QStringLiteral("policy"), policy}};
    // An answer with no rows fails as a refusal does, and out->why tells the two apart. The rows
    // are stored before the check, so a failed read leaves its field empty or with what did come
    // back.
    const auto read = [&](const QString& calls, QVector<QStringList>* rows) {
        const QString text = batch(calls, v);
        const RoadAnswer a = runBatch(run, text);
        *rows = a.rows;
        if (a.ok && !a.rows.isEmpty()) return true;
        out->why = text + (a.ok ? QStringLiteral("(nothing came back)\n") : a.messages);
        return false;
    };
    if (!read(QStringLiteral("-- Enquiry: the policy's transactions by its number\n"
                             "exec cl_chn_enq_policy_search 'CHN001', '001', 'ALL USER', '{policy}', 0, '', '', '', "
                             "'', '', '', '', '', '', '', ' ', ' ', '', 0, 50, '', '  ', 1, 0, 0"),
              &out->listed))
        return false;
    // The sixth column holds the endorsement number. Rows numbered 0, 1 and 2 in whatever order
    // give 2; a policy with its new business alone gives 0, as does a cell that is no number.
    qint64 latest = 0;
    for (const QStringList& row : out->listed) latest = std::max(latest, row.value(5).toLongLong());
    const QHash<QString, QString> chosen{{QStringLiteral("policy"), policy},
                                         {QStringLiteral("endorsement"), QString::number(latest)}};
    // Does what read does, but with the map that also knows the endorsement, which could not be
    // made before the list was read.
    const auto readChosen = [&](const QString& calls, QVector<QStringList>* rows) {
        const QString text = batch(calls, chosen);
        const RoadAnswer a = runBatch(run, text);
        *rows = a.rows;
        if (a.ok && !a.rows.isEmpty()) return true;
        out->why = text + (a.ok ? QStringLiteral("(nothing came back)\n") : a.messages);
        return false;
    };
    // The worksheet is not asked for when the record failed, so out->why tells of the first
    // failure.
    return readChosen(QStringLiteral("-- The chosen transaction's general information\n"
                                     "exec CL_CHN_ENQUIRY_GINFO_PRS '{policy}', 0, '000000', {endorsement}, '001'"),
                      &out->record) &&
           readChosen(QStringLiteral("-- Its worksheet\n"
                                     "exec CL_CHN_TPOLPRM_ENQUIRY_PRS 'CHN001', '001', '{policy}', 0, '000000', "
                                     "{endorsement}"),
                      &out->sheet);
}

// Sends the request of askPreparation for a given login, but returns the server's answer to it
// instead of true or false. When no WIP number can be had, the answer is a failed one with the
// reason in its messages.
RoadAnswer clerkAsksForEndorsement(const RoadRunner& run, const QString& login, const QString& policy,
                                   const QDate& effective) {
    RoadPolicy p;
    p.login = login;
    p.policy = policy;
    if (!number(run, p,
                batch(QStringLiteral("-- A new WIP's number for the endorsement\n"
                                     "exec cl_cr_select_spidnum '{login}', ' '"),
                      values(p)),
                &p.wip))
        return RoadAnswer{false, {}, p.why};
    // The date is put straight into the map, replacing the entry made from p, whose own date was
    // not set here.
    QHash<QString, QString> v = values(p);
    v.insert(QStringLiteral("effective"), day(effective));
    // The request names worker 1 outright instead of asking for the least loaded one. The answer
    // goes back as it came, refused or not, so the caller can check the server's words.
    return runBatch(run,
                    batch(QStringLiteral(R"(-- OK on the policy selection: the preparation asked of the office's worker
exec cl_cr_tclntsvr_pri 'CHN001', '{wip}', '1', 'M', '1', 'N', ' ', '{login}', 0, '', 'A', 'ES', '{policy}', 0, 0,
    '000000', '11', 'N', 'Preparation of the endorsement', '001', '{now}', '{effective}')"),
                          v));
}

}  // namespace koru::test
