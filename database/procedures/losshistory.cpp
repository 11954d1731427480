// The loss-history link: the requests the local loss-history gateway keeps (a search and one
// request with all it holds), and the writers that make a new-business WIP of a request: its
// client, its main row and texts, its worksheet rows with their attachments, locations,
// deductibles and property or casualty rows, its liability layers and their entries, and the
// producer the WIP gets.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>

#include <algorithm>

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

// The numbers that go out with a refusal through refuseCall: the 252xx group belongs to the
// writers that make a WIP, the 257xx group to the requests recorded under a policy and to the
// local submission. Some serve several places: kDurlRowExists stands for a duplicate row in
// whichever table rowIsNew was asked about, and kDurlTextIdRequired is used for a text line and
// for a deductible alike.
constexpr qint32 kDurlWipRequired = 25200;
constexpr qint32 kDurlWipExists = 25201;
constexpr qint32 kDurlClientNameRequired = 25202;
constexpr qint32 kDurlTextIdRequired = 25203;
constexpr qint32 kDurlTextKindUnknown = 25204;
constexpr qint32 kDurlProducerRequired = 25205;
constexpr qint32 kDurlModeUnknown = 25206;
constexpr qint32 kDurlRowExists = 25207;
constexpr qint32 kDurlProducerUnknown = 25208;
constexpr qint32 kDurlPolicyRequired = 25700;
constexpr qint32 kDurlKindUnknown = 25701;
constexpr qint32 kDurlCountryRequired = 25702;
constexpr qint32 kDurlRequestUnknown = 25703;
constexpr qint32 kDurlClassPerilRequired = 25704;
constexpr qint32 kDurlRequestRowExists = 25705;
constexpr qint32 kDurlSubmitIncomplete = 25706;
constexpr qint32 kDurlPolicyUnknown = 25707;
constexpr qint32 kDurlCountryUnknown = 25708;
constexpr qint32 kDurlOfficeUnknown = 25709;
constexpr qint32 kDurlSubmittedUnknown = 25710;
constexpr qint32 kDurlSubmittedCountryUnknown = 25711;
constexpr qint32 kDurlCountryExists = 25712;
constexpr qint32 kDurlCoverageExists = 25713;

// True when the call names a WIP; on false the refusal has been made and the caller just returns,
// with nothing written. The argument is the position of the WIP number, 0 or 1 depending on the
// procedure, and in the procedures that use this the iteration is the argument right after it.
bool wipGiven(ProcContext& ctx, int at) {
    return requireWipKey(ctx, at, kDurlWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}

// Local time of the machine this runs on, as text; it stamps the status, text and last-update
// columns of the rows written here.
QString nowIso() { return engine::isoText(QDateTime::currentDateTime()); }

// An empty date becomes an invalid QVariant, Qt's form of SQL NULL, so that a date column holds no
// empty text where no date was given.
QVariant dateOrNull(ProcContext& ctx, int i) {
    const QString d = ctx.date(i);
    return d.isEmpty() ? QVariant() : QVariant(d);
}

// A missing integer reads as 0, so 0 and "not given" are the same to the code below. The users of
// this rely on it: a D&B number of 0 means no filter, and a text id or request number of 0 is
// refused as absent.
qint64 num(ProcContext& ctx, int i) { return ctx.integer(i).value_or(0); }

// The worksheet row's level by its object numbers.
QString levelOf(qint64 loc, qint64 sect, qint64 risk, qint64 cov) {
    // The deepest number that is set decides, so the tests must run from coverage up to location.
    // Location 1, section 2, risk 0, coverage 0 gives "S"; testing the location first would give
    // "L" for that same row. All four at 0 is the policy's own row, "P".
    if (cov > 0) return QStringLiteral("C");
    if (risk > 0) return QStringLiteral("R");
    if (sect > 0) return QStringLiteral("S");
    if (loc > 0) return QStringLiteral("L");
    return QStringLiteral("P");
}

// A row the run writes once: a second write of the same key is refused, never merged.
bool rowIsNew(ProcContext& ctx, const QString& table, const QString& where, const QVariantList& key) {
    // The table and the condition are joined into the SQL as they stand, so callers pass literals
    // of this code and put the values in the key, in the order of the condition's question marks.
    // On false the refusal has already been made and the caller must return without its INSERT.
    if (ctx.store().query("SELECT 1 FROM " + table + " WHERE " + where, key).rows.isEmpty()) return true;
    refuseCall(ctx, kDurlRowExists, QStringLiteral("The WIP already holds this %1 row.").arg(table));
    return false;
}

// (office, client name, D&B number) -> the requests found: number, first text, client, number,
// office, second text; blank office and name and D&B 0 match any.
void searchRequests(ProcContext& ctx) {
    // The condition that is true for any row lets each filter below start with AND, whichever of
    // them are present. Each filter adds its value to the list in the same step, which keeps
    // values and question marks in the same order.
    QString sql = QStringLiteral("SELECT request_no, summary_txt1, client_nm, summary_no, office_cd, summary_txt2 "
                                 "FROM tdurlreq WHERE 1 = 1");
    QVariantList params;
    if (const QString office = ctx.trimmed(0); !office.isEmpty()) {
        sql += QStringLiteral(" AND office_cd = ?");
        params << office;
    }
    // The name is sought anywhere in the client name and without regard to case, as both sides are
    // put in upper case.
    if (const QString name = ctx.trimmed(1); !name.isEmpty()) {
        sql += QStringLiteral(" AND UPPER(client_nm) LIKE ?");
        QString pattern = name.toUpper();
        // The backslash has to be doubled first: done last, it would also double the ones just put
        // before % and _. A name typed as "A_B 5%" becomes "A\_B 5\%", so the underscore and the
        // percent sign match only themselves. The ESCAPE clause added below is what gives the
        // backslash this meaning.
        pattern.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
        params << u'%' + pattern + u'%';
        sql += QStringLiteral(" ESCAPE '\\'");
    }
    if (const qint64 dnb = num(ctx, 2); dnb != 0) {
        sql += QStringLiteral(" AND dnb_no = ?");
        params << dnb;
    }
    ctx.selectResult(sql + QStringLiteral(" ORDER BY request_no"), params);
}

// (request number) -> the request's header, its countries, their coverages, its instruction lines,
// its layers and their entries, six result sets; an unknown request gives an empty header.
void requestWithAll(ProcContext& ctx) {
    // The same one-value key serves all six queries. The result sets carry no label of their own,
    // so the reader tells them apart by position: a new set belongs at the end, or those after it
    // shift.
    const QVariantList key{num(ctx, 0)};
    ctx.selectResult(QStringLiteral(
                         "SELECT request_no, status_txt, client_nm, client_dtl2, client_dtl3, dnb_no, effective_dt, "
                         "expiration_dt, request_txt1, request_txt2, request_txt3, request_txt4, risk_txt1, risk_txt2, "
                         "addr_txt1, addr_txt2, addr_txt3, addr_txt4, addr_txt5, addr_txt6, major_line_cd, policy_no, "
                         "client_dtl5, client_dtl7, client_dtl8, client_dtl9, req_eff_dt, req_exp_dt, producer_cd, "
                         "request_amt1, request_amt2, request_amt3, request_amt4, trans_type_cd, request_flag, "
                         "office_cd, payment_method_cd, request_cd, request_ct, country_txt FROM tdurlreq "
                         "WHERE request_no = ?"),
                     key);
    ctx.selectResult(QStringLiteral("SELECT country_seq, country_nm, country_no, country_txt1, country_txt2, "
                                    "country_flag, country_txt3, country_txt4, country_txt5 FROM tdurlcntry "
                                    "WHERE request_no = ? ORDER BY country_seq"),
                     key);
    // Sorted by country first, the coverages come in the same order as the countries of the set
    // before, and country_seq in each row ties the two together.
    ctx.selectResult(QStringLiteral("SELECT country_seq, minor_line_cd, class_peril_cd, sequence_no, covg_amt1, "
                                    "covg_amt2, deduct_cd, deduct_txt, covg_seq FROM tdurlcovg WHERE request_no = ? "
                                    "ORDER BY country_seq, covg_seq"),
                     key);
    ctx.selectResult(QStringLiteral("SELECT line_no, inst_txt FROM tdurlinst WHERE request_no = ? ORDER BY line_no"),
                     key);
    ctx.selectResult(QStringLiteral("SELECT layer_seq, layer_limit_amt, layer_pct, layer_value_amt, layer_units "
                                    "FROM tdurllayer WHERE request_no = ? ORDER BY layer_seq"),
                     key);
    // The entries follow their item_seq within a layer, though that number is not among the
    // columns: the position in the set is all the reader gets of it.
    ctx.selectResult(QStringLiteral("SELECT layer_seq, type_cd, item_txt, code_cd, item_amt1, item_amt2, item_pct "
                                    "FROM tdurllitem WHERE request_no = ? ORDER BY layer_seq, item_seq"),
                     key);
}

// (D&B number, client name, address 1, address 2, office, reference group, login, language) ->
// the new client's number.
void clientInsert(ProcContext& ctx) {
    // The name is checked before a number is drawn, so a refused call uses up none of the client
    // counter.
    const QString name = ctx.trimmed(1);
    if (name.isEmpty()) {
        refuseCall(ctx, kDurlClientNameRequired, QStringLiteral("A client name is required."));
        return;
    }
    const QString group = ctx.trimmed(5);
    QString clientNo;
    // A number from the counter is taken only if no client of this reference group holds it;
    // otherwise the loop draws again. The same number in another group does not matter, because
    // the group is part of the test.
    do {
        clientNo = QString::number(takeNextNumber(ctx, QStringLiteral("tclient"), QString()));
    } while (!ctx.store()
                  .query(QStringLiteral("SELECT 1 FROM tclient WHERE ref_group_cd = ? AND client_no = ?"),
                         {group, clientNo})
                  .rows.isEmpty());
    // The client starts active from today: the effective date is today at midnight, with no time
    // of day. A D&B text that was not given is stored as NULL, while the client number is kept as
    // text, as it was compared above.
    ctx.store().exec(QStringLiteral("INSERT INTO tclient (ref_group_cd, client_no, last_name, policy_iss_off_cd, "
                                    "client_type_cd, duns_no, client_status_fg, effective_dt) "
                                    "VALUES (?, ?, ?, ?, '04', ?, 'A', ?)"),
                     {group, clientNo, name, ctx.trimmed(4), textOrNull(ctx, 0),
                      engine::isoText(QDateTime(QDate::currentDate(), QTime(0, 0)))});
    // One row with one column: the number just stored, which the caller needs as the client number
    // of insertWipMain.
    engine::ResultSet rs;
    rs.columns.append({QStringLiteral("client_no"), ColumnType::Char});
    rs.rows.append({clientNo});
    ctx.emitResult(rs);
}

// The 37 values of a request's WIP (see the registration) -> its key row, general information
// and loss-history master row.
void insertWipMain(ProcContext& ctx) {
    // Writes three rows that share the WIP number and iteration: the key row in tpolkeyw, the
    // general information in tpolicyw and the loss-history master row in tdurlmastw. Other code
    // here counts on all three: selectRequests joins them and lists no WIP that lacks one. The
    // arguments are read by their position in the registration.
    if (!wipGiven(ctx, 1)) return;
    const QString wip = ctx.trimmed(1), iteration = ctx.trimmed(2), office = ctx.trimmed(3);
    // The WIP number alone is looked for, in both tables and without the iteration, so a WIP that
    // exists under some other iteration is refused as well. The number is bound twice, once for
    // each half of the UNION ALL.
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tpolkeyw WHERE wip_no = ? UNION ALL SELECT 1 FROM tpolicyw WHERE "
                                   "wip_no = ?"),
                    {wip, wip})
             .rows.isEmpty()) {
        refuseCall(ctx, kDurlWipExists, QStringLiteral("WIP %1 exists already.").arg(wip));
        return;
    }
    // A blank transaction type counts as "NS". The value is settled once and goes into both the
    // key row and the general information, so the two cannot disagree.
    const QString mode = ctx.trimmed(20).isEmpty() ? QStringLiteral("NS") : ctx.trimmed(20);
    // New business starts at endorsement 0 and renewal "000000"; the same two values are written
    // again into tpolicyw below. selectRequests later reads the kind, certificate and endorsement
    // of a WIP from this row.
    ctx.store().exec(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, "
                                    "endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd) "
                                    "VALUES (?, ?, ?, ?, 0, '000000', 'N', ?)"),
                     {office, wip, iteration, num(ctx, 5), mode});
    // The values follow the columns, not the order of the call, hence the jumping positions: 18
    // and 19 are the term's dates, 21 the insured name, 22 the product, 31 the producer. The
    // policy number that came with the request, at 11, is stored as the prior policy. The
    // producer's name is not set here; updateProducer writes it along with the code.
    ctx.store().exec(
        QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd, "
                       "inception_dt, expiry_dt, insured_name, producer_cd, userid_cd, certificate_no, "
                       "renewal_cert_no, endorsement_no, client_no, trans_type_cd, manager_type_cd, country_cd, "
                       "remarks_id, prior_policy_no, payment_mode_cd, wip_status_cd) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '000000', 0, ?, ?, ?, ?, ?, ?, ?, 'WIP')"),
        {office, wip, iteration, ctx.trimmed(0), textOrNull(ctx, 22), dateOrNull(ctx, 18), dateOrNull(ctx, 19),
         ctx.trimmed(21), textOrNull(ctx, 31), ctx.trimmed(33), num(ctx, 5), textOrNull(ctx, 29), mode,
         textOrNull(ctx, 36), textOrNull(ctx, 34), num(ctx, 30), textOrNull(ctx, 11), textOrNull(ctx, 13)});
    // This row is the only link written here from the WIP back to its request. requestOfWip reads
    // durl_request_no from it, and through that the line, producer and print procedures further
    // down find the request.
    ctx.store().exec(QStringLiteral("INSERT INTO tdurlmastw (wip_no, wip_iteration_no, in_work_fg, status_dt, "
                                    "userid_cd, durl_request_no) VALUES (?, ?, 'N', ?, ?, ?)"),
                     {wip, iteration, nowIso(), ctx.trimmed(33), ctx.trimmed(6)});
}

// (text id, kind "2" instruction or "06" deductible description, line, effective, expiration,
// login, text, office) -> the line stored; a text id not above 0 is refused.
void insertText(ProcContext& ctx) {
    // Stores one line of a text per call; a longer text is several calls with the same id and
    // rising line numbers.
    const qint64 id = num(ctx, 0);
    if (id <= 0) {
        refuseCall(ctx, kDurlTextIdRequired, QStringLiteral("A text id above 0 is required."));
        return;
    }
    const QString kind = ctx.trimmed(1);
    // Any other kind is refused, since the last letter of the kind becomes the text type below and
    // is part of the row's key.
    if (kind != u"2" && kind != u"06") {
        refuseCall(ctx, kDurlTextKindUnknown, QStringLiteral("The text kind is \"2\" or \"06\", not \"%1\".").arg(kind));
        return;
    }
    // The kind's own letter: '2' an instruction line, '6' a deductible's description.
    const QString type = kind.right(1);
    // The reference group comes from the caller's login, because this procedure has no argument
    // for it, while the office is taken from the call.
    const QString office = ctx.trimmed(7), group = ctx.caller().refGroup;
    const QVariantList key{type, office, group, id, num(ctx, 2)};
    if (!rowIsNew(ctx, QStringLiteral("ttext"),
                  QStringLiteral("text_type_cd = ? AND policy_iss_off_cd = ? AND ref_group_cd = ? AND text_id = ? AND "
                                 "line_no = ?"),
                  key))
        return;
    // The key gives the first five values and the appended list the remaining four. The full kind,
    // "2" or "06", is kept in comment_type_cd next to its one-letter form in text_type_cd.
    ctx.store().exec(QStringLiteral("INSERT INTO ttext (text_type_cd, policy_iss_off_cd, ref_group_cd, text_id, line_no, "
                                    "user_id, text_dt, text_desc, comment_type_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     key + QVariantList{ctx.trimmed(5), nowIso(), ctx.text(6), kind});
}

// (WIP, reference group) -> the KORU code of the WIP's producer; no row when the producer is not
// one of the group's.
void selectKoruProducer(ProcContext& ctx) {
    // The question mark inside the JOIN comes before the one in the WHERE, so the group (argument
    // 1) is bound first and the WIP (argument 0) second. The inner join is what drops a producer
    // that the group does not have.
    ctx.selectResult(QStringLiteral("SELECT r.producer_cd FROM tpolicyw p JOIN tproducer r ON r.producer_cd = "
                                    "p.producer_cd AND r.ref_group_cd = ? WHERE p.wip_no = ?"),
                     {ctx.trimmed(1), ctx.trimmed(0)});
}

// (1 mapped on the producer screen or 2 recorded by the product screen, WIP, producer, reference
// group) -> the WIP's producer and its name.
void updateProducer(ProcContext& ctx) {
    // Both kinds lead to the same update; the kind is checked and then plays no further part.
    const qint64 mode = num(ctx, 0);
    if (mode != 1 && mode != 2) {
        refuseCall(ctx, kDurlModeUnknown, QStringLiteral("The producer update is of kind 1 or 2, not %1.").arg(mode));
        return;
    }
    const QString producer = ctx.trimmed(2);
    if (producer.isEmpty()) {
        refuseCall(ctx, kDurlProducerRequired, QStringLiteral("A producer is required."));
        return;
    }
    // The producer is looked up within the given reference group, so a code that exists only in
    // another group is refused. The same query brings the name that is stored with the code.
    const auto name = ctx.store().query(
        QStringLiteral("SELECT last_name, first_name FROM tproducer WHERE ref_group_cd = ? AND producer_cd = ?"),
        {ctx.trimmed(3), producer});
    if (name.rows.isEmpty()) {
        refuseCall(ctx, kDurlProducerUnknown,
                   QStringLiteral("There is no producer %1 in reference group %2.").arg(producer, ctx.trimmed(3)));
        return;
    }
    // The stored name is the last name, then a comma and the first name when there is one. A
    // producer with only a last name, such as a firm, gets it without a trailing comma.
    QString full = name.rows.value(0).value(0).toString().trimmed();
    if (const QString first = name.rows.value(0).value(1).toString().trimmed(); !first.isEmpty())
        full += QStringLiteral(", ") + first;
    // Code and name are written together, so that the name in the WIP belongs to the code beside
    // it. The condition names no iteration: all iterations of the WIP in tpolicyw get the
    // producer.
    ctx.store().exec(QStringLiteral("UPDATE tpolicyw SET producer_cd = ?, producer_name = ? WHERE wip_no = ?"),
                     {producer, full, ctx.trimmed(1)});
}

// The 29 values of a worksheet row (see the registration) -> the row.
void insertWorkGrid(ProcContext& ctx) {
    // Writes one worksheet row. A row is known by its location, section, risk and coverage
    // numbers, where 0 means that the row does not go down to that level.
    if (!wipGiven(ctx, 1)) return;
    // The call sends section, risk and coverage together and the location later, whereas the key
    // puts the location first. The order of the key is the one that counts, as the condition and
    // the INSERT both follow it.
    const qint64 sect = num(ctx, 11), risk = num(ctx, 12), cov = num(ctx, 13), loc = num(ctx, 17);
    const QVariantList key{ctx.trimmed(1), ctx.trimmed(2), loc, sect, risk, cov};
    const QString where = QStringLiteral("wip_no = ? AND wip_iter_no = ? AND loc_no = ? AND sect_no = ? AND risk_no = ? "
                                         "AND cov_no = ?");
    if (!rowIsNew(ctx, QStringLiteral("twrkgrid"), where, key)) return;
    // The row's amount comes as a text: read it as the number it holds.
    const Currency rowAmount = Currency::fromWire(ctx.trimmed(19)).value_or(Currency());
    // The amount sent as text is stored in its converted form as durl_row_amt, and a text that
    // cannot be read as an amount falls back to the default Currency instead of being refused. The
    // three typed amounts at 25 to 27 are the per-occurrence, aggregate and other limits. The
    // level letter is worked out here and not taken from the call.
    ctx.store().exec(
        QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, "
                       "per_occ_limit_amt, agg_limit_amt, other_limit_amt, durl_sect_cd, durl_risk_cd, durl_cov_cd, "
                       "durl_row_amt, durl_amount_txt, last_upd_user, last_upd_dt) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        key + QVariantList{levelOf(loc, sect, risk, cov), ctx.trimmed(18), amountOrZero(ctx, 25), amountOrZero(ctx, 26),
                           amountOrZero(ctx, 27), textOrNull(ctx, 14), textOrNull(ctx, 15), textOrNull(ctx, 16),
                           rowAmount.toWire(), textOrNull(ctx, 28), ctx.trimmed(0), nowIso()});
}

// The 19 values of a worksheet row's attachment (see the registration) -> the attachment.
void insertAttachment(ProcContext& ctx) {
    // An attachment carries the same WIP, iteration and four object numbers as its worksheet row
    // in twrkgrid, and these equal numbers are what ties the two together. As they form the whole
    // key, a worksheet row can have one attachment.
    if (!wipGiven(ctx, 0)) return;
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), num(ctx, 5), num(ctx, 6), num(ctx, 7), num(ctx, 8)};
    if (!rowIsNew(ctx, QStringLiteral("triattchw"),
                  QStringLiteral("wip_no = ? AND wip_iter_no = ? AND loc_no = ? AND sect_no = ? AND risk_no = ? AND "
                                 "cov_no = ?"),
                  key))
        return;
    // Two sets of section, risk and coverage codes are kept side by side: the durl_ columns from
    // positions 9 to 11 and the elem_ columns from 12 to 14. They have to stay in this order,
    // since a swap would still be accepted as text.
    ctx.store().exec(QStringLiteral("INSERT INTO triattchw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                    "request_txt1, office_cd, ref_group_cd, durl_sect_cd, durl_risk_cd, durl_cov_cd, "
                                    "elem_sect_cd, elem_risk_cd, elem_cov_cd, attach_level_cd, attach_cd, "
                                    "first_row_fg, userid_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                    "?, ?, ?)"),
                     key + QVariantList{textOrNull(ctx, 2), textOrNull(ctx, 3), textOrNull(ctx, 4), textOrNull(ctx, 9),
                                        textOrNull(ctx, 10), textOrNull(ctx, 11), textOrNull(ctx, 12),
                                        textOrNull(ctx, 13), textOrNull(ctx, 14), ctx.trimmed(15), ctx.text(16),
                                        ctx.trimmed(17), ctx.trimmed(18)});
}

// (WIP, iteration, office, group, section, location, blank, risk text 1, risk text 2, client
// detail, "01", login, 1) -> the request's property row.
void insertProperty(ProcContext& ctx) {
    // One property row per section of a location. The call sends the section before the location
    // (4, then 5), and the key turns them round to match its columns.
    if (!wipGiven(ctx, 0)) return;
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), num(ctx, 5), num(ctx, 4)};
    // The check asks for risk 0 and coverage 0, while the INSERT below names neither column. The
    // table's defaults for them therefore have to be 0, or an earlier row written here would not
    // be found.
    if (!rowIsNew(ctx, QStringLiteral("tpprptyw"),
                  QStringLiteral("wip_no = ? AND wip_iter_no = ? AND loc_no = ? AND sect_no = ? AND risk_no = 0 AND "
                                 "cov_no = 0"),
                  key))
        return;
    // The two risk texts become one description with a blank between them. The outer trim removes
    // that blank when one of them is missing: "Warehouse" and an empty text give "Warehouse", and
    // two empty ones give an empty text.
    const QString text = (ctx.trimmed(7) + u' ' + ctx.trimmed(8)).trimmed();
    ctx.store().exec(QStringLiteral("INSERT INTO tpprptyw (wip_no, wip_iter_no, loc_no, sect_no, policy_iss_off_cd, "
                                    "ref_group_cd, userid_cd, app_mode, risk_desc_txt) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, 'NS', ?)"),
                     key + QVariantList{ctx.trimmed(2), ctx.trimmed(3), ctx.trimmed(11), text});
}

// (WIP, iteration, section, location, blanks, client detail 7, client detail 9, risk text, login,
// office, group) -> the request's casualty row.
void insertCasualty(ProcContext& ctx) {
    // The casualty counterpart of insertProperty, with the same kind of key and the same
    // dependence on risk and coverage defaulting to 0. The positions differ, though: section and
    // location are at 2 and 3, and the login, office and group stand at the end, at 8 to 10.
    if (!wipGiven(ctx, 0)) return;
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), num(ctx, 3), num(ctx, 2)};
    if (!rowIsNew(ctx, QStringLiteral("tpcasltyw"),
                  QStringLiteral("wip_no = ? AND wip_iter_no = ? AND loc_no = ? AND sect_no = ? AND risk_no = 0 AND "
                                 "cov_no = 0"),
                  key))
        return;
    ctx.store().exec(QStringLiteral("INSERT INTO tpcasltyw (wip_no, wip_iter_no, loc_no, sect_no, policy_iss_off_cd, "
                                    "ref_group_cd, userid_cd, app_mode) VALUES (?, ?, ?, ?, ?, ?, ?, 'NS')"),
                     key + QVariantList{ctx.trimmed(9), ctx.trimmed(10), ctx.trimmed(8)});
}

// (WIP, iteration, group, office, request text, location, address 1-3, location text, remark,
// login, country, language) -> the location.
void insertLocation(ProcContext& ctx) {
    // Writes the main row of a location, the one with sub-number 0; the check and the INSERT both
    // fix that 0, so a location number can be used once in an iteration. The group comes before
    // the office in this call, the reverse of insertProperty, and the column list follows that.
    if (!wipGiven(ctx, 0)) return;
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), num(ctx, 5)};
    if (!rowIsNew(ctx, QStringLiteral("tlocatew"),
                  QStringLiteral("wip_no = ? AND wip_iter_no = ? AND loc_no = ? AND loc_sub_no = 0"), key))
        return;
    ctx.store().exec(QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, ref_group_cd, "
                                    "policy_iss_off_cd, addr_line_1, addr_line_2, addr_line_3, loc_nm, "
                                    "durl_remark_txt, userid_cd, country_cd, app_mode_cd, loc_status_cd) "
                                    "VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'NS', 'N')"),
                     key + QVariantList{ctx.trimmed(2), ctx.trimmed(3), textOrNull(ctx, 6), textOrNull(ctx, 7),
                                        textOrNull(ctx, 8), textOrNull(ctx, 9), textOrNull(ctx, 10), ctx.trimmed(11),
                                        textOrNull(ctx, 12)});
}

// The 18 values of a deductible (see the registration) -> the deductible.
void insertDeductible(ProcContext& ctx) {
    // The key is the object the deductible hangs on, given by its four numbers, plus the
    // deductible's own sequence number, so one object can have several deductibles. Sequences 1
    // and 2 on the same coverage are two rows; a second sequence 1 there is refused.
    if (!wipGiven(ctx, 0)) return;
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), num(ctx, 11), num(ctx, 8), num(ctx, 9), num(ctx, 10),
                           num(ctx, 2)};
    // The deductible holds no wording of its own, only the id under which its description is
    // stored (insertText, kind "06"). An id of 0 or a missing one would leave it without any, so
    // it is refused before the row is looked for. Only the number is checked here, not whether
    // text lines with it exist.
    if (num(ctx, 12) <= 0) {
        refuseCall(ctx, kDurlTextIdRequired, QStringLiteral("A deductible needs its description's text id."));
        return;
    }
    if (!rowIsNew(ctx, QStringLiteral("tdeductw"),
                  QStringLiteral("wip_no = ? AND wip_iter_no = ? AND loc_no = ? AND sect_no = ? AND risk_no = ? AND "
                                 "cov_no = ? AND deduct_seq_no = ?"),
                  key))
        return;
    ctx.store().exec(QStringLiteral("INSERT INTO tdeductw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                    "deduct_seq_no, deduct_cd, remark_id, userid_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     key + QVariantList{textOrNull(ctx, 5), num(ctx, 12), ctx.trimmed(13)});
}

// The 14 values of a layer (see the registration) -> the layer.
void insertLayer(ProcContext& ctx) {
    // One row per layer number in an iteration of the WIP. The entries written by insertLiability
    // carry the same layer number, which is how they belong to the layer.
    if (!wipGiven(ctx, 0)) return;
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), num(ctx, 4)};
    if (!rowIsNew(ctx, QStringLiteral("trilayerw"), QStringLiteral("wip_no = ? AND wip_iter_no = ? AND layer_no = ?"),
                  key))
        return;
    // Beyond the key, the columns stand in the order of the call, skipping position 4, which is
    // the layer number already in the key. The percentage goes through the same reader as the
    // amounts.
    ctx.store().exec(QStringLiteral("INSERT INTO trilayerw (wip_no, wip_iter_no, layer_no, policy_iss_off_cd, fixed_cd, "
                                    "layer_units, layer_flag1, layer_flag2, layer_base_amt, layer_value_amt, "
                                    "layer_premium_amt, layer_pct, active_fg, userid_cd) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     key + QVariantList{ctx.trimmed(2), ctx.trimmed(3), num(ctx, 5), num(ctx, 6), num(ctx, 7),
                                        amountOrZero(ctx, 8), amountOrZero(ctx, 9), amountOrZero(ctx, 10),
                                        amountOrZero(ctx, 11), ctx.trimmed(12), ctx.trimmed(13)});
}

// The 19 values of a layer's entry (see the registration) -> the entry.
void insertLiability(ProcContext& ctx) {
    // An entry is known by its layer number and its item number, so item numbers may start again
    // in each layer: item 1 of layer 1 and item 1 of layer 2 are two rows.
    if (!wipGiven(ctx, 0)) return;
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), num(ctx, 4), num(ctx, 6)};
    if (!rowIsNew(ctx, QStringLiteral("triliabw"),
                  QStringLiteral("wip_no = ? AND wip_iter_no = ? AND layer_no = ? AND item_no = ?"), key))
        return;
    // Here the fixed code comes before the office, while a layer's call has the office first; each
    // INSERT lists its columns in the order of its own call. Position 5 (units) lies between the
    // layer and item numbers of the key, and from position 7 on the columns follow the call one by
    // one.
    ctx.store().exec(
        QStringLiteral("INSERT INTO triliabw (wip_no, wip_iter_no, layer_no, item_no, fixed_cd, policy_iss_off_cd, "
                       "layer_units, code1_cd, code2_cd, type_cd, filler_txt, item_limit_amt, item_pct, "
                       "item_premium_amt, item_pct2, item_amt2, userid_cd, item_txt, item_amt1) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        key + QVariantList{ctx.trimmed(2), ctx.trimmed(3), num(ctx, 5), ctx.text(7), ctx.text(8), ctx.text(9),
                           ctx.text(10), amountOrZero(ctx, 11), amountOrZero(ctx, 12), amountOrZero(ctx, 13),
                           amountOrZero(ctx, 14), amountOrZero(ctx, 15), ctx.trimmed(16), ctx.trimmed(17),
                           amountOrZero(ctx, 18)});
}


// A renewal certificate number, six digits, one term back ("000003" -> "000002"); empty for the
// first term or a number that is none.
QString priorRenewal(const QString& renewal) {
    // Anything that is not a whole number, or is below 1, gives an empty text: "000000" is the
    // first term and has none before it. The result is padded back to six digits because renewal
    // numbers are compared as text, so "000010" goes to "000009" and not to "9".
    bool ok = false;
    const qint64 n = renewal.trimmed().toLongLong(&ok);
    if (!ok || n < 1) return {};
    return QStringLiteral("%1").arg(n - 1, 6, 10, QLatin1Char('0'));
}

// The office whose policies the login reads: its own, or any for an administrator or a login
// without one (as the other policy reads).
QString ownOffice(ProcContext& ctx) { return ctx.isAdministrator() ? QString() : ctx.caller().office.trimmed(); }

// Checks only that a policy number was sent, not that the policy exists. On false the refusal is
// made and the caller returns.
bool policyGiven(ProcContext& ctx, int at) {
    if (!ctx.trimmed(at).isEmpty()) return true;
    refuseCall(ctx, kDurlPolicyRequired, QStringLiteral("A policy number is required."));
    return false;
}

// (kind 1 or 0, policy, certificate, renewal, endorsement) -> kind 1: the policy's link type;
// kind 0: the latest renewal certificate number the policy has.
void validateRequest(ProcContext& ctx) {
    // The office condition used in this and the later policy reads takes the office twice: when it
    // is empty the first half is true and the filter falls away, otherwise the second half must
    // match. The two values have to stay next to each other in the parameter list.
    const qint64 kind = num(ctx, 0);
    if (!policyGiven(ctx, 1)) return;
    // The link is looked for by office, policy and certificate, without renewal or endorsement, so
    // all terms and endorsements of a linked certificate answer "Z". A policy that is found but
    // not linked gives a row with an empty text; one that is not found gives no row at all.
    if (kind == 1)
        // A policy issued from a loss-history WIP links to the loss-history system ("Z").
        ctx.selectResult(QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM tdurlmast d WHERE "
                                        "d.policy_iss_off_cd = p.policy_iss_off_cd AND d.policy_no = p.policy_no AND "
                                        "d.certificate_no = p.certificate_no) THEN 'Z' ELSE '' END FROM tpolicy p "
                                        "WHERE (? = '' OR p.policy_iss_off_cd = ?) AND p.policy_no = ? AND p.certificate_no = ? "
                                        "AND p.renewal_cert_no = ? AND p.endorsement_no = ?"),
                         {ownOffice(ctx), ownOffice(ctx), ctx.trimmed(1), num(ctx, 2), ctx.trimmed(3), num(ctx, 4)});
    else if (kind == 0) {
        // The highest as a number, six digits: the caller compares it as text with its own.
        const auto rows = ctx.store().query(QStringLiteral("SELECT renewal_cert_no FROM tpolicy WHERE "
                                                           "(? = '' OR policy_iss_off_cd = ?) AND policy_no = ? AND certificate_no = ?"),
                                            {ownOffice(ctx), ownOffice(ctx), ctx.trimmed(1), num(ctx, 2)});
        // The start value of -1 keeps "nothing found" apart from renewal 0, which is a real term.
        qint64 latest = -1;
        // Renewal numbers that are not numeric are passed over. From "000002", "000010" and a
        // blank one the result is 10.
        for (const auto& r : rows.rows) {
            bool ok = false;
            const qint64 n = r.value(0).toString().trimmed().toLongLong(&ok);
            if (ok) latest = std::max(latest, n);
        }
        engine::ResultSet rs;
        rs.columns.append({QStringLiteral("renewal_cert_no"), ColumnType::Char});
        // Padded back to the stored form, 10 gives "000010". A policy still in its first term
        // gives "000000", and a policy with no usable renewal number gives an empty result, not a
        // zero.
        if (latest >= 0) rs.rows.append({QStringLiteral("%1").arg(latest, 6, 10, QLatin1Char('0'))});
        ctx.emitResult(rs);
    }
    else
        refuseCall(ctx, kDurlKindUnknown, QStringLiteral("Unknown kind %1.").arg(kind));
}

// (kind 0/1/2, policy, certificate, renewal, inception) -> kinds 0 (this term) and 1 (the prior
// term): country, request number, office, payment method, major line code and name, minor line
// code and name, class peril code and name, a request's rows together; kind 2: the prior term's
// effective and expiration dates.
void selectRequest(ProcContext& ctx) {
    // The requests come from tdurlpolreq, the table insertRequest fills, and the policy,
    // certificate and renewal number pick the term.
    const qint64 kind = num(ctx, 0);
    if (!policyGiven(ctx, 1)) return;
    // Kind 0 uses the renewal number as sent; the others step one term back, so "000003" is looked
    // up as "000002". For the first term the step back gives an empty text, which matches no
    // six-digit renewal number, and the result is empty.
    const QString renewal = kind == 0 ? ctx.trimmed(3) : priorRenewal(ctx.trimmed(3));
    const QVariantList key{ctx.trimmed(1), num(ctx, 2), renewal};
    // The names come by LEFT JOIN, so a recorded request still appears, with empty names, when its
    // codes are not in the line tables. A class peril's name needs the major line, the minor line
    // and the class peril to match together, as the same minor or class code may stand under
    // another major line.
    if (kind == 0 || kind == 1)
        ctx.selectResult(QStringLiteral("SELECT r.country_cd, r.request_no, r.office_cd, r.payment_method_cd, "
                                        "r.major_line_cd, m.major_line_desc, r.minor_line_cd, l.minor_line_desc, "
                                        "r.class_peril_cd, l.class_peril_nm FROM tdurlpolreq r "
                                        "LEFT JOIN tmajorline m ON m.major_line_cd = r.major_line_cd "
                                        "LEFT JOIN tdurlline l ON l.major_line_cd = r.major_line_cd "
                                        "AND l.minor_line_cd = r.minor_line_cd AND l.class_peril_cd = r.class_peril_cd "
                                        "WHERE r.policy_no = ? AND r.certificate_no = ? AND r.renewal_cert_no = ? "
                                        "ORDER BY r.request_no, r.class_peril_cd"),
                         key);
    else if (kind == 2)
        ctx.selectResult(QStringLiteral("SELECT effective_dt, expiration_dt FROM tdurlpolreq WHERE policy_no = ? "
                                        "AND certificate_no = ? AND renewal_cert_no = ? ORDER BY effective_dt "
                                        "LIMIT 1"),
                         key);
    else
        refuseCall(ctx, kDurlKindUnknown, QStringLiteral("Unknown kind %1.").arg(kind));
}

// The policy rows of a request, from the issued policy or the policy in work: kind 0 the term's
// dates; 1 the client (its name; the eight details this office does not keep are blank);
// 2 the producer code; 3 the product code; 4 (issued only) the producer name.
void policyRows(ProcContext& ctx, qint64 kind, const QString& from, const QString& where, const QVariantList& key,
                bool issued) {
    // The list of columns is picked from fixed texts by the kind; the kind itself never becomes
    // part of the SQL. An unknown kind is refused before any query runs.
    QString columns;
    switch (kind) {
    case 0: columns = QStringLiteral("p.inception_dt, p.expiry_dt"); break;
    case 1:
        // The eight empty texts hold the places of the details, so the row keeps its nine columns
        // and the reader finds the name first.
        columns = QStringLiteral("p.insured_name, '', '', '', '', '', '', '', ''");
        break;
    case 2: columns = QStringLiteral("p.producer_cd"); break;
    case 3: columns = QStringLiteral("p.product_cd"); break;
    case 4:
        // For a policy in work, kind 4 goes on into the default branch on purpose and is refused
        // there like an unknown kind.
        if (issued) {
            columns = QStringLiteral("p.producer_name");
            break;
        }
        [[fallthrough]];
    default: refuseCall(ctx, kDurlKindUnknown, QStringLiteral("Unknown kind %1.").arg(kind)); return;
    }
    // The table is given the alias p, which the columns above and the conditions of both callers
    // use; a new caller has to write its condition with p as well.
    ctx.selectResult("SELECT " + columns + " FROM " + from + " p WHERE " + where, key);
}

// (kind 0-4, policy, certificate, renewal, endorsement) -> the issued policy's row of that kind.
void requestSelMain(ProcContext& ctx) {
    // Certificate, renewal and endorsement together with the policy number point at one state of
    // the policy: the term and, within it, the endorsement.
    if (!policyGiven(ctx, 1)) return;
    policyRows(ctx, num(ctx, 0), QStringLiteral("tpolicy"),
               QStringLiteral("(? = '' OR p.policy_iss_off_cd = ?) AND p.policy_no = ? AND p.certificate_no = ? "
                              "AND p.renewal_cert_no = ? AND p.endorsement_no = ?"),
               {ownOffice(ctx), ownOffice(ctx), ctx.trimmed(1), num(ctx, 2), ctx.trimmed(3), num(ctx, 4)}, true);
}

// (kind 0-3, WIP, iteration) -> the policy in work's row of that kind.
void selReqWip(ProcContext& ctx) {
    // The reading for a policy in work, found by WIP and iteration in tpolicyw. The office
    // condition is the same as for an issued policy, so a login with an office sees only that
    // office's WIPs.
    if (!wipGiven(ctx, 1)) return;
    policyRows(ctx, num(ctx, 0), QStringLiteral("tpolicyw"),
               QStringLiteral("(? = '' OR p.policy_iss_off_cd = ?) AND p.wip_no = ? AND p.wip_iteration_no = ?"),
               {ownOffice(ctx), ownOffice(ctx), ctx.trimmed(1), ctx.trimmed(2)}, false);
}

// The minor lines and class perils of the major line of the policy's product: major code and
// name, minor code and name, class peril code and name.
void classPerilsOf(ProcContext& ctx, const QString& from, const QString& where, const QVariantList& key) {
    // Goes from the policy to its product, from the product to the major line, and from there to
    // the lines of tdurlline. The product is matched within the policy's own reference group,
    // since the code alone may mean another product elsewhere. These are inner joins: a policy
    // without a known product, or a major line without entries, gives no rows and no refusal.
    ctx.selectResult("SELECT l.major_line_cd, m.major_line_desc, l.minor_line_cd, l.minor_line_desc, "
                     "l.class_peril_cd, l.class_peril_nm FROM " + from + " p JOIN tproduct d ON d.ref_group_cd = "
                     "p.ref_group_cd AND d.product_cd = p.product_cd JOIN tdurlline l ON l.major_line_cd = "
                     "d.major_line_cd JOIN tmajorline m ON m.major_line_cd = l.major_line_cd WHERE " + where +
                     " ORDER BY l.minor_line_cd, l.class_peril_cd",
                     key);
}

// (policy, certificate, renewal, endorsement) -> the issued policy's class perils.
void selClassPerils(ProcContext& ctx) {
    // This call has no kind in front, so the policy number is at position 0 and the rest follow
    // one place earlier than in requestSelMain.
    if (!policyGiven(ctx, 0)) return;
    classPerilsOf(ctx, QStringLiteral("tpolicy"),
                  QStringLiteral("(? = '' OR p.policy_iss_off_cd = ?) AND p.policy_no = ? AND p.certificate_no = ? "
                                 "AND p.renewal_cert_no = ? AND p.endorsement_no = ?"),
                  {ownOffice(ctx), ownOffice(ctx), ctx.trimmed(0), num(ctx, 1), ctx.trimmed(2), num(ctx, 3)});
}

// (WIP, iteration) -> the policy in work's class perils.
void selClassPerilsWip(ProcContext& ctx) {
    // Same list for a policy in work; the product is the one tpolicyw holds at this iteration, so
    // a WIP without a product gives an empty list.
    if (!wipGiven(ctx, 0)) return;
    classPerilsOf(ctx, QStringLiteral("tpolicyw"),
                  QStringLiteral("(? = '' OR p.policy_iss_off_cd = ?) AND p.wip_no = ? AND p.wip_iteration_no = ?"),
                  {ownOffice(ctx), ownOffice(ctx), ctx.trimmed(0), ctx.trimmed(1)});
}

// (1, policy, certificate, renewal, endorsement, effective, expiration, country, request number, 0,
// office, payment method, major line, minor line, class peril, login) -> one class peril of a
// request recorded under the policy; a second write of the same row is refused.
void insertRequest(ProcContext& ctx) {
    // The checks go from what the call holds to what the database knows: first the policy,
    // country, request and class peril must be present, then the policy, country and office must
    // exist, and last the row must be new. Nothing is written before all have passed.
    if (!policyGiven(ctx, 1)) return;
    const QString country = ctx.trimmed(7);
    // refuseCall returns nothing, so it can be given straight to return: refuse and leave in one
    // step.
    if (country.isEmpty()) return refuseCall(ctx, kDurlCountryRequired, QStringLiteral("A country is required."));
    const qint64 request = num(ctx, 8);
    // A missing request number reads as 0 and is caught here too; numbers given out by
    // submitRequest start at 1.
    if (request < 1) return refuseCall(ctx, kDurlRequestUnknown, QStringLiteral("A request number is required."));
    const QString peril = ctx.trimmed(14);
    if (peril.isEmpty())
        return refuseCall(ctx, kDurlClassPerilRequired, QStringLiteral("A class peril is required."));
    // The policy is the caller's office's, issued or in work; the country and office are known.
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tpolicy WHERE (? = '' OR policy_iss_off_cd = ?) AND policy_no = ? UNION ALL "
                                  "SELECT 1 FROM tpolicyw WHERE (? = '' OR policy_iss_off_cd = ?) AND policy_no = ?"),
                   {ownOffice(ctx), ownOffice(ctx), ctx.trimmed(1), ownOffice(ctx), ownOffice(ctx), ctx.trimmed(1)})
            .rows.isEmpty())
        return refuseCall(ctx, kDurlPolicyUnknown,
                          QStringLiteral("Policy %1 is not one of this office's.").arg(ctx.trimmed(1)));
    // The country becomes part of the row's key below, so a code that tcountry does not know is
    // turned away first.
    if (ctx.store().query(QStringLiteral("SELECT 1 FROM tcountry WHERE country_cd = ?"), {country}).rows.isEmpty())
        return refuseCall(ctx, kDurlCountryUnknown, QStringLiteral("There is no country %1.").arg(country));
    // This office is the one sent for the request, at position 10. It only has to exist; the
    // office that must own the policy was checked above through ownOffice.
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM toffprof WHERE pol_iss_off_cd = ?"), {ctx.trimmed(10)})
            .rows.isEmpty())
        return refuseCall(ctx, kDurlOfficeUnknown, QStringLiteral("There is no office %1.").arg(ctx.trimmed(10)));
    // The class peril is part of the key, so a request with three class perils is three calls and
    // three rows. The endorsement is stored but is not part of the key: the same request, country
    // and peril sent again under another endorsement of the term is a duplicate.
    const QVariantList key{ctx.trimmed(1), num(ctx, 2), ctx.trimmed(3), country, request, peril};
    if (!ctx.store().query(QStringLiteral("SELECT 1 FROM tdurlpolreq WHERE policy_no = ? AND certificate_no = ? AND "
                                          "renewal_cert_no = ? AND country_cd = ? AND request_no = ? AND "
                                          "class_peril_cd = ?"),
                           key).rows.isEmpty())
        return refuseCall(ctx, kDurlRequestRowExists, QStringLiteral("The policy already holds this request row."));
    // The row is signed with the user of the session, not with the login name sent in the call.
    // The term's dates are stored here as well, and selectRequest's kind 2 reads the prior term's
    // dates from them.
    ctx.store().exec(QStringLiteral("INSERT INTO tdurlpolreq (policy_no, certificate_no, renewal_cert_no, "
                                    "endorsement_no, effective_dt, expiration_dt, country_cd, request_no, office_cd, "
                                    "payment_method_cd, major_line_cd, minor_line_cd, class_peril_cd, userid_cd, "
                                    "status_dt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ctx.trimmed(1), num(ctx, 2), ctx.trimmed(3), num(ctx, 4), dateOrNull(ctx, 5), dateOrNull(ctx, 6),
                      country, request, ctx.trimmed(10), ctx.trimmed(11), ctx.trimmed(12), ctx.trimmed(13), peril,
                      ctx.caller().userId, nowIso()});
}

// The local gateway's submission: (header values) -> the new request's number, the next of its
// counter.
void submitRequest(ProcContext& ctx) {
    // First step of a submission. The number must exist before anything else, because countries
    // and coverages are added afterwards by calls that name it: submitCountry wants this row to be
    // there, and submitCoverage wants the country.
    const qint64 number = takeNextId(ctx, QStringLiteral("tdurlreq"), QStringLiteral("request_no"));
    if (number < 1) return refuseCall(ctx, kDurlSubmitIncomplete, QStringLiteral("No request number."));
    // The literal 'PENDING' fills the second column, so the values after the number are bound from
    // the third column on. From there they follow the order of the call.
    ctx.store().exec(QStringLiteral("INSERT INTO tdurlreq (request_no, status_txt, client_nm, client_dtl2, client_dtl3, "
                                    "dnb_no, effective_dt, expiration_dt, request_txt2, request_txt3, request_txt4, "
                                    "major_line_cd, policy_no, client_dtl5, client_dtl7, client_dtl8, client_dtl9, "
                                    "req_eff_dt, req_exp_dt, producer_cd, trans_type_cd, office_cd, payment_method_cd, "
                                    "country_txt, request_flag) VALUES (?, 'PENDING', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {number, ctx.text(0), ctx.text(1), ctx.text(2), num(ctx, 3), dateOrNull(ctx, 4),
                      dateOrNull(ctx, 5), ctx.text(6), ctx.text(7), ctx.text(8), ctx.trimmed(9), ctx.trimmed(10),
                      ctx.text(11), ctx.text(12), ctx.text(13), ctx.text(14), dateOrNull(ctx, 15), dateOrNull(ctx, 16),
                      ctx.trimmed(17), ctx.trimmed(18), ctx.trimmed(19), ctx.trimmed(20), ctx.text(21), num(ctx, 22)});
    // The number goes back as text in a one-column row; the caller needs it for its submitCountry
    // and submitCoverage calls.
    engine::ResultSet rs;
    rs.columns.append({QStringLiteral("request_no"), ColumnType::Char});
    rs.rows.append({QString::number(number)});
    ctx.emitResult(rs);
}

// (request, country sequence, name, number, two texts, flag, three texts) -> one country of a
// submitted request.
void submitCountry(ProcContext& ctx) {
    // A country is accepted only for a request that submitRequest has already stored, so that no
    // country stands without its request.
    if (ctx.store().query(QStringLiteral("SELECT 1 FROM tdurlreq WHERE request_no = ?"), {num(ctx, 0)}).rows.isEmpty())
        return refuseCall(ctx, kDurlSubmittedUnknown,
                          QStringLiteral("Loss-history request %1 has not been submitted.").arg(num(ctx, 0)));
    // The sequence number, not the country's name or number, makes the row unique within the
    // request. Sending sequence 2 twice is refused even when the second one names a different
    // country.
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tdurlcntry WHERE request_no = ? AND country_seq = ?"),
                    {num(ctx, 0), num(ctx, 1)})
             .rows.isEmpty())
        return refuseCall(ctx, kDurlCountryExists, QStringLiteral("The loss-history request already holds this country."));
    ctx.store().exec(QStringLiteral("INSERT INTO tdurlcntry (request_no, country_seq, country_nm, country_no, "
                                    "country_txt1, country_txt2, country_flag, country_txt3, country_txt4, "
                                    "country_txt5) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {num(ctx, 0), num(ctx, 1), ctx.text(2), num(ctx, 3), ctx.text(4), ctx.text(5), num(ctx, 6),
                      ctx.text(7), ctx.text(8), ctx.text(9)});
}

// (request, country sequence, coverage sequence, minor line, class peril, sequence, two amounts,
// deductible code and text) -> one coverage of a submitted request's country.
void submitCoverage(ProcContext& ctx) {
    // The coverage needs its country, not just its request: both numbers must match a row of
    // tdurlcntry. As that row could only be added to an existing request here, the request needs
    // no check of its own.
    const QVariantList country{num(ctx, 0), num(ctx, 1)};
    if (ctx.store()
            .query(QStringLiteral("SELECT 1 FROM tdurlcntry WHERE request_no = ? AND country_seq = ?"), country)
            .rows.isEmpty())
        return refuseCall(ctx, kDurlSubmittedCountryUnknown,
                          QStringLiteral("The loss-history request has no such country."));
    // Coverage sequences count within a country, so coverage 1 of country 1 and coverage 1 of
    // country 2 can both exist in one request.
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tdurlcovg WHERE request_no = ? AND country_seq = ? AND covg_seq = ?"),
                    {num(ctx, 0), num(ctx, 1), num(ctx, 2)})
             .rows.isEmpty())
        return refuseCall(ctx, kDurlCoverageExists,
                          QStringLiteral("The request's country already holds this coverage."));
    ctx.store().exec(QStringLiteral("INSERT INTO tdurlcovg (request_no, country_seq, covg_seq, minor_line_cd, "
                                    "class_peril_cd, sequence_no, covg_amt1, covg_amt2, deduct_cd, deduct_txt) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {num(ctx, 0), num(ctx, 1), num(ctx, 2), ctx.trimmed(3), ctx.trimmed(4), num(ctx, 5),
                      amountOrZero(ctx, 6), amountOrZero(ctx, 7), ctx.text(8), ctx.text(9)});
}

// The older request selection: the requests with the WIP each became, the checks its OK makes and
// the print of a request.

constexpr qint32 kDurlPrintRequestNotWips = 25900;
constexpr qint32 kDurlPrintMajorLineRequired = 25901;

// The request a WIP was made from, by its master row; 0 when it has none.
qint64 requestOfWip(ProcContext& ctx, const QString& wip) {
    // When the WIP has several iterations, the master row of the highest one decides, as the first
    // row of the descending order. A value that is not a number also reads as 0, which the callers
    // take as no request.
    const auto rows = ctx.store().query(QStringLiteral("SELECT durl_request_no FROM tdurlmastw WHERE wip_no = ? ORDER BY "
                                                       "wip_iteration_no DESC"),
                                        {wip});
    return rows.rows.isEmpty() ? 0 : rows.rows[0].value(0).toString().trimmed().toLongLong();
}

// A request's kind as the list shows it: its WIP's transaction type, or for a request not yet a
// WIP its own letter ("N", "E", "R") as a transaction type.
QString requestKind(const QString& letter) {
    // Case and outer blanks do not matter: " n" becomes "NS" and "E" becomes "ES". Anything else
    // is given back trimmed and in upper case, so a type that is already complete, such as "NS",
    // stays as it is.
    const QString l = letter.trimmed().toUpper();
    if (l == u"N" || l == u"E" || l == u"R") return l + u'S';
    return l;
}

// (sequence "MI", "MC", "MB" or "MP", list user, reference group) -> each request with its latest
// WIP of the group: insured name, kind, policy, producing office, D&B number, request number,
// certificate, producer, WIP, endorsement; by insured name, D&B number, producer or policy (any
// other sequence: by request number), then by request number.
void selectRequests(ProcContext& ctx) {
    // Works in three steps: the WIPs of the group are gathered by request number, each request is
    // matched with its WIP in memory, and the finished rows are sorted. Requests without a WIP
    // stay in the list.
    const QString sequence = ctx.trimmed(0).toUpper(), group = ctx.trimmed(2);
    // What a request's row takes from its WIP. A default one, with all texts empty, stands for a
    // request that has no WIP.
    struct Wip {
        QString wip, kind, certificate, endorsement;
    };
    QHash<qint64, Wip> wips;
    // The group filter applies to the WIPs, not to the requests: a request whose only WIP belongs
    // to another group is still listed, but as one without a WIP. The order by WIP number matters
    // to the loop below, which keeps the last one it meets.
    const auto made = ctx.store().query(
        QStringLiteral("SELECT m.durl_request_no, m.wip_no, k.trans_type_cd, k.certificate_no, k.endorsement_no "
                       "FROM tdurlmastw m JOIN tpolkeyw k ON k.wip_no = m.wip_no AND k.wip_iteration_no = "
                       "m.wip_iteration_no JOIN tpolicyw p ON p.wip_no = m.wip_no AND p.wip_iteration_no = "
                       "m.wip_iteration_no WHERE p.ref_group_cd = ? ORDER BY m.wip_no"),
        {group});
    // Each later WIP replaces the earlier one in the hash: with WIPs 100 and 120 made from request
    // 7, the list shows 120. A master row without a usable request number is passed over, so such
    // WIPs do not gather under request 0.
    for (const QVariantList& r : made.rows) {
        const qint64 request = r.value(0).toString().trimmed().toLongLong();
        if (request <= 0) continue;
        // The latest WIP of a request is the one listed.
        wips[request] = {r.value(1).toString().trimmed(), r.value(2).toString().trimmed(),
                         QString::number(r.value(3).toLongLong()), QString::number(r.value(4).toLongLong())};
    }
    const auto requests = ctx.store().query(QStringLiteral(
        "SELECT client_nm, trans_type_cd, policy_no, office_cd, dnb_no, request_no, producer_cd FROM tdurlreq"));
    QVector<QStringList> rows;
    for (const QVariantList& r : requests.rows) {
        const qint64 number = r.value(5).toLongLong();
        // For a request not in the hash this gives the default Wip; its empty WIP number is what
        // the next step tests to show the request's own letter in place of a transaction type.
        const Wip w = wips.value(number);
        // The places in this list have a meaning further down: the sort uses 2, 4, 5 and 7 as
        // policy, D&B number, request number and producer, and the column names are given in the
        // same order. A new column belongs at the end, or all of these must move with it.
        rows.append({r.value(0).toString().trimmed(), w.wip.isEmpty() ? requestKind(r.value(1).toString()) : w.kind,
                     r.value(2).toString().trimmed(), r.value(3).toString().trimmed(),
                     QString::number(r.value(4).toLongLong()), QString::number(number), w.certificate,
                     r.value(6).toString().trimmed(), w.wip, w.endorsement});
    }
    // Turns the sequence into the place of the column to sort by; -1, for any other sequence,
    // leaves only the request number to sort by.
    const int key = sequence == u"MI" ? 0 : sequence == u"MC" ? 4 : sequence == u"MB" ? 7 : sequence == u"MP" ? 2 : -1;
    std::stable_sort(rows.begin(), rows.end(), [key](const QStringList& a, const QStringList& b) {
        // The result is negative, zero or positive as with a text comparison. For the D&B number,
        // where a is not smaller, the second comparison yields 1 or 0. Compared as text, "10"
        // would come before "9".
        if (key >= 0) {
            // The D&B number orders as a number, the others as texts.
            const int c = key == 4 ? (a[4].toLongLong() < b[4].toLongLong() ? -1 : a[4].toLongLong() > b[4].toLongLong())
                                   : a[key].compare(b[key], Qt::CaseInsensitive);
            // Only a real difference decides here; equal values must go on to the request number,
            // since returning true for equal rows would break the strict order std::stable_sort
            // needs.
            if (c != 0) return c < 0;
        }
        // The request number, too, is compared as a number, although the row holds it as text.
        return a[5].toLongLong() < b[5].toLongLong();
    });
    engine::ResultSet rs;
    // The names match the places of the row texts one by one. Numbers go out as text as well, so
    // all columns are Char.
    for (const char* name : {"insured_nm", "policy_status", "policy_no", "producing_office", "dnb_no", "request_no",
                             "certificate_no", "producer_cd", "wip_no", "endorsement_no"})
        rs.columns.append({QString::fromLatin1(name), ColumnType::Char});
    for (const QStringList& row : rows) rs.rows.append(row);
    ctx.emitResult(rs);
}

// (office, policy, transaction type, user) -> the policy's number when the office has issued it;
// none otherwise.
void selectPolicyForTransaction(ProcContext& ctx) {
    // The office in the call must pass requireOwnOffice before it is used as a filter. The policy
    // has a row for each certificate, term and endorsement, and DISTINCT brings these down to its
    // number once.
    const QString office = ctx.trimmed(0);
    if (!requireOwnOffice(ctx, office)) return;
    ctx.selectResult(QStringLiteral("SELECT DISTINCT policy_no FROM tpolicy WHERE policy_iss_off_cd = ? AND "
                                    "policy_no = ?"),
                     {office, ctx.trimmed(1)});
}

// (WIP) -> the major line of the WIP's request and the minor line its worksheet rows were made
// with (the request's last coverage's, as the WIP was made); no row for a WIP without a request.
void selectMajorMinorLine(ProcContext& ctx) {
    // The request is 0 when the WIP has none. The query still runs then, but the test of the
    // number below keeps a row out of the result whatever it finds.
    const qint64 request = requestOfWip(ctx, ctx.trimmed(0));
    const auto major = ctx.store().query(QStringLiteral("SELECT major_line_cd FROM tdurlreq WHERE request_no = ?"),
                                         {request});
    engine::ResultSet rs;
    rs.columns.append({QStringLiteral("major_line_cd"), ColumnType::Char});
    rs.columns.append({QStringLiteral("minor_line_cd"), ColumnType::Char});
    if (request > 0 && !major.rows.isEmpty()) {
        // The first row of the descending order is the last coverage of the last country: of
        // coverages (1,1), (1,2) and (2,1) it is (2,1). A request without coverages still gives
        // its major line, with an empty minor line.
        const auto minor = ctx.store().query(QStringLiteral("SELECT minor_line_cd FROM tdurlcovg WHERE request_no = ? "
                                                            "ORDER BY country_seq DESC, covg_seq DESC"),
                                             {request});
        rs.rows.append({major.rows[0].value(0).toString().trimmed(),
                        minor.rows.isEmpty() ? QString() : minor.rows[0].value(0).toString().trimmed()});
    }
    ctx.emitResult(rs);
}

// (reference group, WIP, iteration) -> the WIP's inception date.
void selectInceptionDate(ProcContext& ctx) {
    // All three values must match, so a WIP of another group or another iteration gives no row.
    ctx.selectResult(QStringLiteral("SELECT inception_dt FROM tpolicyw WHERE ref_group_cd = ? AND wip_no = ? AND "
                                    "wip_iteration_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

// (WIP, reference group) -> the producer of the WIP's request as the loss-history system names it;
// none when the request has none.
void selectRequestProducer(ProcContext& ctx) {
    // NULL and an empty text both count as no producer and give an empty result instead of a blank
    // code. A WIP without a request looks for number 0, which submitRequest never gives out.
    ctx.selectResult(QStringLiteral("SELECT producer_cd FROM tdurlreq WHERE request_no = ? AND producer_cd IS NOT NULL "
                                    "AND producer_cd <> ''"),
                     {requestOfWip(ctx, ctx.trimmed(0))});
}

// (WIP, request number, endorsement, user, major line) -> the print of the request queued for the
// print worker under the session's own user; a request the WIP was not made from, a blank major
// line is refused.
void insertRequestPrint(ProcContext& ctx) {
    // The order of the checks is office, request, major line; the job number is drawn only after
    // all have passed, so a refused print uses up none.
    const QString wip = ctx.trimmed(0);
    // The key row of the highest iteration supplies the office, iteration and certificate of the
    // job; none of the three is taken from the call.
    const auto key = ctx.store().query(QStringLiteral("SELECT policy_iss_off_cd, wip_iteration_no, certificate_no FROM "
                                                      "tpolkeyw WHERE wip_no = ? ORDER BY wip_iteration_no DESC"),
                                       {wip});
    // value(0) on an empty result gives an empty row and then an empty text, so an unknown WIP
    // arrives at the office check with a blank office.
    const QString office = key.rows.value(0).value(0).toString().trimmed();
    if (!requireOwnOffice(ctx, office)) return;
    const qint64 request = num(ctx, 1), endorsement = num(ctx, 2);
    // The caller sends the request number as well, and it must agree with the WIP's master row, so
    // that a job cannot name one WIP and another's request.
    if (requestOfWip(ctx, wip) != request) {
        refuseCall(ctx, kDurlPrintRequestNotWips,
                   QStringLiteral("WIP %1 was not made from loss-history request %2.").arg(wip).arg(request));
        return;
    }
    const QString major = ctx.trimmed(4);
    if (major.isEmpty()) {
        refuseCall(ctx, kDurlPrintMajorLineRequired, QStringLiteral("A major line is required to print a request."));
        return;
    }
    // The queue keeps who asked, whatever name the workstation sent.
    const QString user = ctx.caller().profile ? ctx.caller().userId.trimmed() : ctx.trimmed(3);
    // The job gets its own number from the queue's counter, independent of the WIP and request, so
    // one request can be queued more than once.
    const qint64 job = takeNextId(ctx, QStringLiteral("tpolprtq"), QStringLiteral("job_no"));
    const QString at = engine::nowIsoText();
    // The job enters with status 'Q'. The major line is cut to 2 characters and the user to 30
    // before they are stored. The request number itself appears only inside the document's name,
    // as in "Loss-history request 12".
    ctx.store().exec(QStringLiteral("INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, "
                                    "certificate_no, renewal_cert_no, endorsement_no, document_cd, document_nm, "
                                    "major_line_cd, userid_cd, queued_time, status_cd) VALUES (?, ?, ?, ?, ?, "
                                    "'000000', ?, 'DURL', ?, ?, ?, ?, 'Q')"),
                     {job, wip, key.rows.value(0).value(1).toString().trimmed(), office,
                      key.rows.value(0).value(2).toLongLong(), endorsement,
                      QStringLiteral("Loss-history request %1").arg(request), major.left(2), user.left(30), at});
}

}  // namespace

// Ties each procedure name to its handler. The handlers read their arguments by position, so the
// order of a list here and the numbers in its handler must change together: a parameter put in the
// middle shifts all that follow, and the compiler does not notice. Entries with `reads` are the
// ones that only query.
void registerLossHistoryProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    // This parameter carries the WIP key, by which the engine knows the argument as a WIP number.
    // The writers that add to an existing WIP use it; a plain "@wip_no" stands where the WIP does
    // not exist yet or where the handler itself limits what is read.
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param iteration{"@wip_iter_no"};
    const Param amount{"@amount", Arg::Number};
    const auto text = [](const char* name) { return Param(name, Arg::Text); };
    const auto integer = [](const char* name) { return Param(name, Arg::Integer); };
    const auto number = [](const char* name) { return Param(name, Arg::Number); };
    const auto date = [](const char* name) { return Param(name, Arg::Date); };

    catalogue.add("koru_durl_search_prs", searchRequests, {"@office_cd", "@client_nm", integer("@dnb_no")}, reads);
    catalogue.add("koru_durl_request_prs", requestWithAll, {integer("@request_no")}, reads);
    catalogue.add("cl_cr_select_koruprod", selectKoruProducer, {"@wip_no", "@ref_group_cd"}, reads);

    // The client comes before the WIP: this returns the new number, and insertWipMain stores the
    // client number it is sent without making one.
    catalogue.add("cl_cr_durl_client_insert", clientInsert,
                  {text("@dnb_txt"), "@client_nm", "@address_line1", "@address_line2", "@policy_iss_off_cd",
                   "@ref_group_cd", "@login_id", integer("@language_id")});
    // The WIP number is a plain parameter here, since this is the call that creates the WIP.
    // Positions run from 0 for the reference group to 36 for the manager type, and the handler
    // picks the ones it stores from all over the list.
    catalogue.add("cl_cr_durl_insert_wip_main", insertWipMain,
                  {"@ref_group_cd", "@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@request_txt1",
                   integer("@certificate_no"), "@durl_request_no", integer("@request_ct"), integer("@request_flag"),
                   "@client_dtl5", "@office_cd", "@durl_policy_no", "@request_txt2", "@payment_method_cd",
                   "@dnb_txt", number("@request_amt1"), "@request_cd", "@client_dtl8", date("@inception_dt"),
                   date("@expiry_dt"), "@trans_type_cd", "@insured_name", "@product_cd", "@client_dtl2",
                   number("@request_amt2"), "@client_dtl7", "@client_dtl9", "@durl_fg", "@client_dtl3",
                   "@client_no", integer("@remarks_id"), "@durl_producer_cd", number("@request_amt3"),
                   "@userid_cd", "@country_cd", integer("@language_id"), "@manager_type_cd"});
    catalogue.add("cl_cr_durl_insert_ttext", insertText,
                  {integer("@text_id"), "@text_kind", integer("@line_no"), date("@effective_dt"),
                   date("@expiration_dt"), "@user_id", "@text_desc", "@policy_iss_off_cd"});
    catalogue.add("cl_cr_durl_update_producer", updateProducer,
                  {Param("@update_kind", Arg::Integer), wip, "@producer_cd",
                   "@ref_group_cd"});
    // @amount, @amount2 and @amount3 sit at 25 to 27 and become the three limits, while
    // @row_amt_txt at 19 is text that the handler converts itself.
    catalogue.add("cl_cr_durl_insert_twrkgrid", insertWorkGrid,
                  {"@login_id", wip, iteration, "@request_txt1", "@office_cd", "@ref_group_cd", "@country_cd",
                   integer("@language_id"), integer("@request_ct"), date("@effective_dt"),
                   date("@expiration_dt"), integer("@sect_no"), integer("@risk_no"), integer("@cov_no"),
                   "@durl_sect_cd", "@durl_risk_cd", "@durl_cov_cd", integer("@loc_no"), "@row_nm", "@row_amt_txt",
                   "@client_dtl3", "@office2_cd", "@client_dtl2", "@client_dtl7", "@client_dtl9", amount,
                   number("@amount2"), number("@amount3"), "@durl_amount_txt"});
    catalogue.add("cl_cr_durl_insert_triattchw", insertAttachment,
                  {wip, iteration, "@request_txt1", "@office_cd", "@ref_group_cd", integer("@loc_no"),
                   integer("@sect_no"), integer("@risk_no"), integer("@cov_no"), "@durl_sect_cd", "@durl_risk_cd",
                   "@durl_cov_cd", "@elem_sect_cd", "@elem_risk_cd", "@elem_cov_cd", "@attach_level_cd",
                   "@attach_cd", "@first_row_fg", "@userid_cd"});
    catalogue.add("cl_cr_durl_insert_tpprptyw", insertProperty,
                  {wip, iteration, "@policy_iss_off_cd", "@ref_group_cd", integer("@sect_no"), integer("@loc_no"),
                   "@filler", "@risk_txt1", "@risk_txt2", "@client_dtl2", "@kind_cd", "@userid_cd",
                   integer("@flag")});
    catalogue.add("cl_cr_durl_insert_tpcasltyw", insertCasualty,
                  {wip, iteration, integer("@sect_no"), integer("@loc_no"), "@filler", "@client_dtl7",
                   "@client_dtl9", "@risk_txt1", "@userid_cd", "@policy_iss_off_cd", "@ref_group_cd"});
    catalogue.add("cl_cr_durl_insert_tpollocw", insertLocation,
                  {wip, iteration, "@ref_group_cd", "@policy_iss_off_cd", "@request_txt1", integer("@loc_no"),
                   "@addr_line_1", "@addr_line_2", "@addr_line_3", "@loc_nm", "@durl_remark_txt", "@userid_cd",
                   "@country_cd", integer("@language_id")});
    // @remark_id, at 12, is the text id that cl_cr_durl_insert_ttext was given for the
    // description; the handler refuses the deductible without it.
    catalogue.add("cl_cr_durl_insert_tpoldedw", insertDeductible,
                  {wip, iteration, integer("@deduct_seq_no"), "@filler", integer("@deduct_seq2_no"), "@deduct_cd",
                   integer("@flag"), "@level_cd", integer("@sect_no"), integer("@risk_no"), integer("@cov_no"),
                   integer("@loc_no"), integer("@remark_id"), "@userid_cd", "@policy_iss_off_cd", "@ref_group_cd",
                   "@country_cd", integer("@language_id")});
    catalogue.add("cl_cr_durl_insert_trilayerw", insertLayer,
                  {wip, iteration, "@policy_iss_off_cd", "@fixed_cd", integer("@layer_no"), integer("@layer_units"),
                   integer("@layer_flag1"), integer("@layer_flag2"), number("@layer_base_amt"),
                   number("@layer_value_amt"), number("@layer_premium_amt"), number("@layer_pct"), "@active_fg",
                   "@userid_cd"});
    catalogue.add("cl_cr_durl_insert_triliabw", insertLiability,
                  {wip, iteration, "@fixed_cd", "@policy_iss_off_cd", integer("@layer_no"), integer("@layer_units"),
                   integer("@item_no"), "@code1_cd", "@code2_cd", "@type_cd", "@filler_txt",
                   number("@item_limit_amt"), number("@item_pct"), number("@item_premium_amt"), number("@item_pct2"),
                   number("@item_amt2"), "@userid_cd", "@item_txt", number("@item_amt1")});

    // Shared by the policy procedures below, so that the same argument has the same name and type
    // in each of them.
    const Param policy{"@policy_no"};
    const Param certificate = integer("@certificate_no");
    const Param renewal{"@renewal_cert_no"};
    const Param endorsement = integer("@endorsement_no");
    catalogue.add("cl_cr_durl_validate_request", validateRequest,
                  {integer("@check_kind"), policy, certificate, renewal, endorsement}, reads);
    catalogue.add("cl_cr_durl_select_request", selectRequest,
                  {integer("@kind"), policy, certificate, renewal, Param("@inception_dt", Arg::Date, nullptr)}, reads);
    catalogue.add("cl_cr_durl_request_sel_main", requestSelMain,
                  {integer("@kind"), policy, certificate, renewal, endorsement}, reads);
    catalogue.add("cl_cr_durl_sel_req_wip", selReqWip, {integer("@kind"), "@wip_no", iteration}, reads);
    catalogue.add("cl_cr_durl_sel_class_perils", selClassPerils, {policy, certificate, renewal, endorsement}, reads);
    catalogue.add("cl_cr_durl_sel_classperils_WIP", selClassPerilsWip, {"@wip_no", iteration}, reads);
    // The policy number goes in with its key set to none, and insertRequest looks for the policy
    // itself, as it accepts one that is issued as well as one still in work.
    catalogue.add("cl_cr_durl_insert_request", insertRequest,
                  {integer("@insert_kind"), policy.naming(ArgKey::None), certificate, renewal, endorsement,
                   date("@effective_dt"), date("@expiration_dt"), "@country_cd", integer("@request_no"),
                   integer("@request_seq"), "@office_cd", "@payment_method_cd", "@major_line_cd", "@minor_line_cd",
                   "@class_peril_cd", "@login_id"});
    // The three submission procedures are called in this order: the request, then its countries,
    // then their coverages. Each of the later two refuses when the row it belongs to is not there.
    catalogue.add("koru_durl_submit_pri", submitRequest,
                  {"@client_nm", "@client_dtl2", "@client_dtl3", integer("@dnb_no"), date("@effective_dt"),
                   date("@expiration_dt"), "@request_txt2", "@request_txt3", "@request_txt4", "@major_line_cd",
                   "@policy_no", "@client_dtl5", "@client_dtl7", "@client_dtl8", "@client_dtl9", date("@req_eff_dt"),
                   date("@req_exp_dt"), "@producer_cd", "@trans_type_cd", "@office_cd", "@payment_method_cd",
                   "@country_txt", integer("@request_flag")});
    catalogue.add("koru_durl_country_pri", submitCountry,
                  {integer("@request_no"), integer("@country_seq"), "@country_nm", integer("@country_no"),
                   "@country_txt1", "@country_txt2", integer("@country_flag"), "@country_txt3", "@country_txt4",
                   "@country_txt5"});
    catalogue.add("koru_durl_coverage_pri", submitCoverage,
                  {integer("@request_no"), integer("@country_seq"), integer("@covg_seq"), "@minor_line_cd",
                   "@class_peril_cd", integer("@sequence_no"), number("@covg_amt1"), number("@covg_amt2"),
                   "@deduct_cd", "@deduct_txt"});
    catalogue.add("cl_cr_Select_Request", selectRequests, {"@list_seq_cd", "@list_user_cd", "@ref_group_cd"}, reads);
    catalogue.add("cl_cr_select_policy", selectPolicyForTransaction,
                  {"@policy_iss_off_cd", "@policy_no", "@trans_type_cd", "@userid_cd"}, reads);
    catalogue.add("cl_cr_Select_Mjl", selectMajorMinorLine, {"@wip_no"}, reads);
    catalogue.add("cl_cr_Select_InceptDate", selectInceptionDate, {"@ref_group_cd", "@wip_no", "@wip_iter_no"},
                  reads);
    catalogue.add("cl_cr_Select_LocProd", selectRequestProducer, {"@wip_no", "@ref_group_cd"}, reads);
    // The WIP is looked up by the engine; its office is checked here.
    catalogue.add("cl_cr_Insert_TRPTCNTL", insertRequestPrint,
                  {wip, integer("@durl_request_no"), integer("@endorsement_no"), "@userid_cd", "@major_line_cd"});
}

}  // namespace koru::procedures
