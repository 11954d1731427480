// The underwriter's analysis of a management liability section: the company and its exposure
// (tclientow), the home exposure and share price with its major shareholders and recent offerings
// (tpoluaw, torgsharw, torgoffrw), and the expiring cover (the section's tflliabw row) with its
// competitors (tflcmpetw). Reads come in work and as issued; every write names the WIP in work and
// is refused, before it writes, when a figure is out of range or a row lacks what identifies it.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

// Each refusal code stands for one kind of reason, so a caller can tell them apart without reading
// the message. This first one covers two cases, a WIP that fails its check and a section of 0 or
// less, because both mean the call has no place to write.
constexpr qint32 kAnalysisNoSection = 24400;     // no WIP in work, or no section given
constexpr qint32 kAnalysisLowAboveHigh = 24401;  // the share price's low above its high
constexpr qint32 kAnalysisPriceMissing = 24402;  // a low or a P/E ratio of 0, or no exchange
// Shared by listWrite, for shareholders and offerings, and by competitorWrite, where only a serial
// number of 0 or less leads to it.
constexpr qint32 kAnalysisRowIncomplete = 24403; // a shareholder, offering or competitor row half filled
constexpr qint32 kAnalysisCoverMissing = 24404;  // the expiring insurer or producer missing

// The five placeholders are filled by issuedKey, which returns its values in exactly this order.
// Change the two together, or values will be compared with the wrong columns.
const QString kIssuedKey = QStringLiteral(
    "policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND endorsement_no = ?");

// The issued copy's key from argument first on: office, policy, certificate, renewal, endorsement.
QVariantList issuedKey(ProcContext& ctx, int office, int policy, int certificate, int renewal, int endorsement) {
    // The positions are passed in because the procedures don't all start their key at the same
    // argument: ua1Issued has the client first and starts at 1, while ua2Issued and listIssued
    // start at 0. A certificate or endorsement that is not given becomes 0, so it is matched as 0
    // and not left out of the filter.
    return {ctx.trimmed(office), ctx.trimmed(policy), ctx.integer(certificate).value_or(0),
            renewalCertArg(ctx, renewal), ctx.integer(endorsement).value_or(0)};
}

// The WIP and iteration are given and in work, the section is one; false after the refusal.
bool sectionInWork(ProcContext& ctx, int wip, int iteration, int section) {
    // The WIP is checked before the section, so a call lacking both is refused for its WIP.
    // Callers must return at once on false, since the refusal has already been made and a second
    // one would only muddle the answer.
    if (!requireWipInWork(ctx, wip, iteration, kAnalysisNoSection)) return false;
    if (ctx.integer(section).value_or(0) > 0) return true;
    refuseCall(ctx, kAnalysisNoSection, QStringLiteral("The analysis belongs to a section; none was given."));
    return false;
}

// A flag as stored: 'y' when the argument is Y in either case, else 'n'.
QString yesNo(ProcContext& ctx, int i) { return ctx.trimmed(i).toUpper() == u"Y" ? QStringLiteral("y") : QStringLiteral("n"); }

// --- Analysis one ---------------------------------------------------------------------------------

const QString kUa1Columns = QStringLiteral(
    "company_type_cd, jurisdiction_cd, indemnification_cd, total_assets_amt, usa_assets_amt, assets_pct, "
    "usa_type_cd, sec_type_cd, exchange_cd, share_capital_pct, form_20f_fg, adr_no, adr_holders_cnt, "
    "sponsor_type_cd, merchant_bank_nm, solicitor_nm, depositor_bank_nm, accountant_nm");

// (client, office, WIP, iteration, location, section) -> the 18 analysis columns, remark id,
// business, established date.
void ua1Work(ProcContext& ctx) {
    // wipAndIterations starts at argument 2 and supplies three values, one for wip_no and two for
    // the IN list, so the location and section follow as the fourth and fifth. The client and
    // office at 0 and 1 take no part in the filter. The remark id comes back as column 19, ahead
    // of the business and date.
    ctx.selectResult(QStringLiteral("SELECT %1, remark_id, business_desc, established_dt FROM tclientow "
                                    "WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND sect_no = ?")
                         .arg(kUa1Columns),
                     wipAndIterations(ctx, 2) + QVariantList{ctx.integer(4).value_or(0), ctx.integer(5).value_or(0)});
}

// (client, office, policy, certificate, renewal, endorsement, location, section) -> the 18
// analysis columns, business, established date, as issued.
void ua1Issued(ProcContext& ctx) {
    // No remark id is selected here, so the business is column 19 and the established date column
    // 20, one place earlier than in ua1Work. A caller reading by position has to allow for that.
    ctx.selectResult(QStringLiteral("SELECT %1, business_desc, established_dt FROM tcliento WHERE %2 AND loc_no = ? "
                                    "AND sect_no = ?")
                         .arg(kUa1Columns, kIssuedKey),
                     issuedKey(ctx, 1, 2, 3, 4, 5) +
                         QVariantList{ctx.integer(6).value_or(0), ctx.integer(7).value_or(0)});
}

// The screen's 39 values: the section's analysis stored in place of the one before.
void ua1Write(ProcContext& ctx) {
    // The WIP, iteration and section stand at 27, 28 and 30, with the location between them at 29.
    // The location is not checked and becomes 0 when it is not given.
    if (!sectionInWork(ctx, 27, 28, 30)) return;
    // A blank date is turned into a null value further down, so the column holds NULL and not an
    // empty text.
    const QString date = ctx.date(37);
    // The first list names the columns that identify the row, and the other two pair up by
    // position: the sixth column, policy_iss_off_cd, takes the sixth value, argument 5. The
    // arguments arrive in another order than the columns, so a column added to one list needs its
    // value at the same place in the other. The row is stored under the iteration given, while the
    // reads look under two.
    replaceRow(ctx, QStringLiteral("tclientow"),
               {QStringLiteral("wip_no"), QStringLiteral("wip_iter_no"), QStringLiteral("loc_no"), QStringLiteral("sect_no")},
               {"wip_no", "wip_iter_no", "loc_no", "sect_no", "client_no", "policy_iss_off_cd", "policy_no",
                "certificate_no", "renewal_cert_no", "endorsement_no", "business_desc", "established_dt",
                "company_type_cd", "jurisdiction_cd", "indemnification_cd", "total_assets_amt", "usa_assets_amt",
                "assets_pct", "usa_type_cd", "sec_type_cd", "exchange_cd", "share_capital_pct", "form_20f_fg",
                "adr_no", "adr_holders_cnt", "sponsor_type_cd", "merchant_bank_nm", "solicitor_nm",
                "depositor_bank_nm", "accountant_nm", "remark_id", "src_sys_id", "userid_cd", "ref_group_cd",
                "app_mode"},
               {ctx.trimmed(27), ctx.trimmed(28), ctx.integer(29).value_or(0), ctx.integer(30).value_or(0),
                ctx.trimmed(0), ctx.trimmed(5), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                ctx.integer(4).value_or(0), ctx.trimmed(6), date.isEmpty() ? QVariant() : QVariant(date),
                ctx.trimmed(7), ctx.trimmed(8), ctx.trimmed(9), amountOrZero(ctx, 10), amountOrZero(ctx, 11),
                amountOrZero(ctx, 12), ctx.trimmed(13), ctx.trimmed(14), ctx.trimmed(15), amountOrZero(ctx, 16),
                yesNo(ctx, 17), ctx.trimmed(18), ctx.integer(19).value_or(0), ctx.trimmed(20), ctx.trimmed(21),
                ctx.trimmed(22), ctx.trimmed(23), ctx.trimmed(24), ctx.integer(31).value_or(0), ctx.trimmed(25),
                ctx.trimmed(26), ctx.trimmed(32), ctx.trimmed(33)});
}

// --- Analysis two ---------------------------------------------------------------------------------

const QString kUa2Columns =
    QStringLiteral("shareholders_cnt, shares_cnt, exchange_cd, share_high_amt, share_low_amt, pe_ratio_amt");

// (office, WIP, iteration, location, section) -> shareholders, shares, exchange, high, low, P/E.
void ua2Work(ProcContext& ctx) {
    // The location and section are arguments 3 and 4 here. In listWork they are 5 and 6, because
    // the source and user come before them there.
    ctx.selectResult(QStringLiteral("SELECT %1 FROM tpoluaw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? "
                                    "AND sect_no = ?")
                         .arg(kUa2Columns),
                     wipAndIterations(ctx, 1) + QVariantList{ctx.integer(3).value_or(0), ctx.integer(4).value_or(0)});
}

// (office, policy, certificate, renewal, endorsement, location, section) -> as ua2Work, as issued.
void ua2Issued(ProcContext& ctx) {
    // Uses the same column list as ua2Work, so work and issued results have the same shape and one
    // reader can handle both.
    ctx.selectResult(QStringLiteral("SELECT %1 FROM tpolua WHERE %2 AND loc_no = ? AND sect_no = ?")
                         .arg(kUa2Columns, kIssuedKey),
                     issuedKey(ctx, 0, 1, 2, 3, 4) +
                         QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
}

// A list of the section in work (office, WIP, iteration, source, user, location, section) or as
// issued (office, policy, certificate, renewal, endorsement, location, section), in its order.
void listWork(ProcContext& ctx, const char* table, const char* columns) {
    // The table and column names become part of the SQL text, so they must come from literals in
    // the code, as the lambdas at registration supply them, and never from an argument. Only the
    // key values are bound. Sorting by seq_no gives the rows back in the order of the numbers they
    // were written with.
    ctx.selectResult(QStringLiteral("SELECT %1 FROM %2 WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND "
                                    "sect_no = ? ORDER BY seq_no")
                         .arg(QLatin1String(columns), QLatin1String(table)),
                     wipAndIterations(ctx, 1) + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
}
// Takes seven arguments like listWork, but the first five form the issued key. The location and
// section therefore fall at 5 and 6 in both functions, although what stands before them differs.
void listIssued(ProcContext& ctx, const char* table, const char* columns) {
    ctx.selectResult(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND loc_no = ? AND sect_no = ? ORDER BY seq_no")
                         .arg(QLatin1String(columns), QLatin1String(table), kIssuedKey),
                     issuedKey(ctx, 0, 1, 2, 3, 4) +
                         QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
}

// The screen's 21 values: the section's header in place of the one before. A low of 0 or above the
// high, a P/E ratio of 0 or no exchange is refused, as the screen refuses it.
void ua2Write(ProcContext& ctx) {
    // All checks come before replaceRow, so a refused header leaves the stored one as it was.
    if (!sectionInWork(ctx, 12, 13, 15)) return;
    // An amount that is not given counts as zero. For the low this means that a missing value and
    // a typed 0 meet the same refusal below.
    const Currency high = ctx.amount(9).value_or(Currency()), low = ctx.amount(10).value_or(Currency());
    // The high is not tested here. With a low of 12, a P/E ratio of 8, an exchange and no high,
    // this check passes and the next one refuses, because 12 is above 0.
    if (low.isZero() || ctx.amount(11).value_or(Currency()).isZero() || ctx.trimmed(8).isEmpty()) {
        refuseCall(ctx, kAnalysisPriceMissing,
                   QStringLiteral("The share price needs an exchange, a low and a P/E ratio other than 0."));
        return;
    }
    // Only a strictly greater low is refused: a high and low of 10 each are accepted, as for a
    // price that did not move.
    if (low > high) {
        refuseCall(ctx, kAnalysisLowAboveHigh, QStringLiteral("The share price's low is above its high."));
        return;
    }
    // One header row is kept per WIP, iteration, location and section. The shareholders and
    // offerings are in tables of their own and are not touched by this write; ua2Clear and
    // listWrite look after them.
    replaceRow(ctx, QStringLiteral("tpoluaw"),
               {QStringLiteral("wip_no"), QStringLiteral("wip_iter_no"), QStringLiteral("loc_no"), QStringLiteral("sect_no")},
               {"wip_no", "wip_iter_no", "loc_no", "sect_no", "client_no", "policy_iss_off_cd", "policy_no",
                "certificate_no", "renewal_cert_no", "endorsement_no", "shareholders_cnt", "shares_cnt", "exchange_cd",
                "share_high_amt", "share_low_amt", "pe_ratio_amt", "remark_id", "src_sys_id", "userid_cd",
                "ref_group_cd", "app_mode"},
               {ctx.trimmed(12), ctx.trimmed(13), ctx.integer(14).value_or(0), ctx.integer(15).value_or(0),
                ctx.trimmed(5), ctx.trimmed(4), ctx.trimmed(0), ctx.integer(1).value_or(0), renewalCertArg(ctx, 2),
                ctx.integer(3).value_or(0), ctx.integer(6).value_or(0), ctx.integer(7).value_or(0), ctx.trimmed(8),
                amountOrZero(ctx, 9), amountOrZero(ctx, 10), amountOrZero(ctx, 11), ctx.integer(19).value_or(0),
                ctx.trimmed(17), ctx.trimmed(18), ctx.trimmed(16), ctx.trimmed(20)});
}

// (office, WIP, iteration, source, location, section): the section's shareholders and offerings go.
void ua2Clear(ProcContext& ctx) {
    // Meant to run before the rows are written again. Each row write replaces only its own
    // sequence number, so if a list of five shareholders were saved again as three without this
    // step, rows 4 and 5 would remain. The header in tpoluaw stays.
    if (!sectionInWork(ctx, 1, 2, 5)) return;
    // Covers both iterations that listWork reads, so no row it would have listed for this section
    // is left behind.
    const QVariantList key = wipAndIterations(ctx, 1) + QVariantList{ctx.integer(4).value_or(0), ctx.integer(5).value_or(0)};
    // Both tables use the same key columns, so a single statement text and a single set of values
    // serve them in turn.
    for (const char* table : {"torgsharw", "torgoffrw"})
        ctx.store().exec(QStringLiteral("DELETE FROM %1 WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND loc_no = ? AND "
                                        "sect_no = ?")
                             .arg(QLatin1String(table)),
                         key);
}

// One row of a list: the key parts at the positions given, the sequence and the row's two values.
struct ListRow {
    // These are argument positions, not values. They are needed because a shareholder call has the
    // policy at 2 and the office at 3, and an offering call has them the other way round. The
    // client at 7, location at 8, section at 9, sequence at 10 and the last three at 13 to 15 are
    // the same in both, so listWrite reads those directly.
    int wip, iteration, office, policy, certificate, renewal, endorsement;
};

// The two column names go into the statement as they are and must be literals. The two values
// arrive already converted by the caller, which lets one function store a name with a percentage
// as well as a date with a description.
void listWrite(ProcContext& ctx, const ListRow& at, const char* table, const char* first, const char* second,
               const QVariant& firstValue, const QVariant& secondValue) {
    if (!sectionInWork(ctx, at.wip, at.iteration, 9)) return;
    // Null and blank text both count as missing. A value whose text is 0 counts as present.
    const auto missing = [](const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); };
    // A sequence that is not given reads as 0 and is refused with the rest. Without this,
    // unnumbered rows would all share key 0 and replace one another.
    if (ctx.integer(10).value_or(0) <= 0 || missing(firstValue) || missing(secondValue)) {
        refuseCall(ctx, kAnalysisRowIncomplete, QStringLiteral("A row of the list needs its number and both values."));
        return;
    }
    // The sequence is part of the key, so writing row 2 again replaces row 2 and leaves rows 1 and
    // 3 alone.
    replaceRow(ctx, QLatin1String(table),
               {QStringLiteral("wip_no"), QStringLiteral("wip_iter_no"), QStringLiteral("loc_no"), QStringLiteral("sect_no"),
                QStringLiteral("seq_no")},
               {"wip_no", "wip_iter_no", "loc_no", "sect_no", "seq_no", "client_no", "policy_iss_off_cd", "policy_no",
                "certificate_no", "renewal_cert_no", "endorsement_no", QLatin1String(first), QLatin1String(second),
                "src_sys_id", "userid_cd", "app_mode"},
               {ctx.trimmed(at.wip), ctx.trimmed(at.iteration), ctx.integer(8).value_or(0), ctx.integer(9).value_or(0),
                ctx.integer(10).value_or(0), ctx.trimmed(7), ctx.trimmed(at.office), ctx.trimmed(at.policy),
                ctx.integer(at.certificate).value_or(0), renewalCertArg(ctx, at.renewal),
                ctx.integer(at.endorsement).value_or(0), firstValue, secondValue, ctx.trimmed(13), ctx.trimmed(14),
                ctx.trimmed(15)});
}

// (WIP, iteration, policy, office, certificate, renewal, endorsement, client, location, section,
// sequence, name, percentage, source, user, transaction type): one major shareholder.
void shareholderWrite(ProcContext& ctx) {
    // The 3 before the 2 is deliberate: ListRow wants the office first, and this procedure
    // receives the policy at 2 and the office at 3.
    listWrite(ctx, {0, 1, 3, 2, 4, 5, 6}, "torgsharw", "shareholder_nm", "share_pct", ctx.trimmed(11),
              amountArg(ctx, 12));
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement, client, location, section,
// sequence, date, offering, source, user, transaction type): one recent offering.
void offeringWrite(ProcContext& ctx) {
    // A blank date is passed on as null, which listWrite treats as missing, so an offering without
    // a date is refused and not stored with an empty one.
    const QString date = ctx.date(11);
    listWrite(ctx, {0, 1, 2, 3, 4, 5, 6}, "torgoffrw", "offering_dt", "offering_desc",
              date.isEmpty() ? QVariant() : QVariant(date), ctx.trimmed(12));
}

// --- Analysis three -------------------------------------------------------------------------------

const QString kCoverColumns =
    QStringLiteral("insurer_nm, lloyds_lead_fg, expiring_limit_amt, expiring_deduct_pct, expiring_premium_amt, "
                   "producer_nm, commission_pct, claims_history_fg");
// Used for work and issued competitors alike, so the serial number comes first in both results and
// the other seven values keep their places.
const QString kCompetitorColumns = QStringLiteral(
    "serial_no, insurer_nm, lloyds_lead_fg, limit_amt, deductible_amt, premium_amt, producer_nm, commission_pct");

// (WIP, iteration, section, location, risk) -> insurer, Lloyd's, limit, deductible, premium,
// producer, commission, claims history of the section's row.
void coverWork(ProcContext& ctx) {
    // The row with cov_no 0 is shared with the worksheet, so it can exist before any expiring
    // cover was entered. The test on insurer_nm leaves such a row out, and the caller then gets an
    // empty result in place of a row of blanks. The location at argument 3 is not part of this
    // filter.
    ctx.selectResult(QStringLiteral("SELECT %1 FROM tflliabw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                    "sect_no = ? AND risk_no = ? AND cov_no = 0 AND insurer_nm IS NOT NULL")
                         .arg(kCoverColumns),
                     wipAndIterations(ctx, 0) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(4).value_or(0)});
}

// (WIP, iteration, section, location, risk) -> the competitors in their order.
void competitorsWork(ProcContext& ctx) {
    // The arguments come as section, location, risk, and the statement names its columns in that
    // same order. Unlike the cover, competitors are looked up by location too.
    ctx.selectResult(QStringLiteral("SELECT %1 FROM tflcmpetw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND "
                                    "sect_no = ? AND loc_no = ? AND risk_no = ? ORDER BY serial_no")
                         .arg(kCompetitorColumns),
                     wipAndIterations(ctx, 0) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0),
                                                      ctx.integer(4).value_or(0)});
}

// The office is left out because competitorsIssued receives none and coverIssued adds its own
// condition for it.
const QString kIssuedKeyNoOffice = QStringLiteral(
    "policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND endorsement_no = ?");

// The positions are fixed at 0 to 3, so any procedure using this must take policy, certificate,
// renewal and endorsement as its first four arguments.
QVariantList issuedKeyNoOffice(ProcContext& ctx) {
    return {ctx.trimmed(0), ctx.integer(1).value_or(0), renewalCertArg(ctx, 2), ctx.integer(3).value_or(0)};
}

// (policy, certificate, renewal, endorsement, section, risk, office) -> as coverWork, as issued.
void coverIssued(ProcContext& ctx) {
    // The office is optional and is bound twice: the first placeholder tests whether it was left
    // blank, the second compares it with the column. With no office given, the row is found by the
    // rest of the key alone.
    ctx.selectResult(QStringLiteral("SELECT %1 FROM tflliab WHERE %2 AND sect_no = ? AND risk_no = ? AND cov_no = 0 "
                                    "AND (? = '' OR policy_iss_off_cd = ?) AND insurer_nm IS NOT NULL")
                         .arg(kCoverColumns, kIssuedKeyNoOffice),
                     issuedKeyNoOffice(ctx) + QVariantList{ctx.integer(4).value_or(0), ctx.integer(5).value_or(0),
                                                           ctx.trimmed(6), ctx.trimmed(6)});
}

// (policy, certificate, renewal, endorsement, section, risk) -> the competitors as issued.
void competitorsIssued(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT %1 FROM tflcmpet WHERE %2 AND sect_no = ? AND risk_no = ? "
                                    "ORDER BY serial_no")
                         .arg(kCompetitorColumns, kIssuedKeyNoOffice),
                     issuedKeyNoOffice(ctx) + QVariantList{ctx.integer(4).value_or(0), ctx.integer(5).value_or(0)});
}

// The screen's 19 values: the expiring cover on the section's row (written when the worksheet has
// not written the row yet), and the section's competitors removed for the screen to write again.
void coverWrite(ProcContext& ctx) {
    // Call this before the competitors are written, because its last step removes them. A
    // competitor saved first would be lost.
    if (!sectionInWork(ctx, 1, 2, 3)) return;
    // The insurer matters to the read as well: coverWork returns only rows that have one. As this
    // return comes before any statement, a refused call also leaves the competitors in place.
    if (ctx.trimmed(5).isEmpty() || ctx.trimmed(11).isEmpty()) {
        refuseCall(ctx, kAnalysisCoverMissing, QStringLiteral("The expiring insurer and producer are required."));
        return;
    }
    // Five values: the WIP, two iterations, the section and the risk. Both the UPDATE and the
    // final DELETE bind them, so each must name those columns in this order.
    const QVariantList row = wipAndIterations(ctx, 1) + QVariantList{ctx.integer(3).value_or(0), ctx.integer(4).value_or(0)};
    // Nine values in the order of the assignments below and of the last nine columns of the
    // INSERT. The claims history flag is third here but last in kCoverColumns, so the read order
    // can't be used as a guide.
    const QVariantList values{ctx.trimmed(5),        yesNo(ctx, 6),         yesNo(ctx, 7),
                              amountOrZero(ctx, 8),  amountOrZero(ctx, 9),  amountOrZero(ctx, 10),
                              ctx.trimmed(11),       amountOrZero(ctx, 12), ctx.integer(17).value_or(0)};
    const QString sets = QStringLiteral(
        "insurer_nm = ?, lloyds_lead_fg = ?, claims_history_fg = ?, expiring_limit_amt = ?, expiring_deduct_pct = ?, "
        "expiring_premium_amt = ?, producer_nm = ?, commission_pct = ?, remark_id = ?");
    // An update and not replaceRow, because the worksheet keeps its own columns on this row and
    // replacing it whole would lose them. The values fill the assignments first and the row key
    // fills the conditions after them.
    const qint64 updated = ctx.store().exec(
        QStringLiteral("UPDATE tflliabw SET %1 WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? AND "
                       "risk_no = ? AND cov_no = 0")
            .arg(sets),
        values + row);
    // No row was matched, so the section's row is created under the iteration given. The 0 written
    // into the statement is cov_no, which is what lets the UPDATE and coverWork find the row next
    // time. The worksheet's other columns are not set here.
    if (updated == 0)
        ctx.store().exec(
            QStringLiteral("INSERT INTO tflliabw (wip_no, wip_iter_no, policy_iss_off_cd, loc_no, sect_no, risk_no, "
                           "cov_no, src_sys_id, userid_cd, app_mode, ref_group_cd, insurer_nm, lloyds_lead_fg, "
                           "claims_history_fg, expiring_limit_amt, expiring_deduct_pct, expiring_premium_amt, "
                           "producer_nm, commission_pct, remark_id) "
                           "VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            QVariantList{ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(0), ctx.integer(18).value_or(0),
                         ctx.integer(3).value_or(0), ctx.integer(4).value_or(0), ctx.trimmed(13), ctx.trimmed(14),
                         ctx.trimmed(15), ctx.trimmed(16)} +
                values);
    // The location is appended last, so its condition has to remain the last one. Clearing the
    // whole set means that a list cut from four competitors to two does not keep serials 3 and 4.
    ctx.store().exec(QStringLiteral("DELETE FROM tflcmpetw WHERE wip_no = ? AND wip_iter_no IN (?, ?) AND sect_no = ? "
                                    "AND risk_no = ? AND loc_no = ?"),
                     row + QVariantList{ctx.integer(18).value_or(0)});
}

// (office, WIP, iteration, section, location, risk, serial, insurer, Lloyd's, limit, deductible,
// premium, producer, commission, source, user, transaction type): one competitor.
void competitorWrite(ProcContext& ctx) {
    // The section is at 3 and the location at 4, the reverse of the shareholder and offering
    // lists, where the location comes first.
    if (!sectionInWork(ctx, 1, 2, 3)) return;
    // Only the number is required, since it is what tells one competitor of the section from
    // another. A blank insurer or producer is accepted here, though coverWrite refuses both for
    // the expiring cover.
    if (ctx.integer(6).value_or(0) <= 0) {
        refuseCall(ctx, kAnalysisRowIncomplete, QStringLiteral("A competitor needs its serial number."));
        return;
    }
    // Six columns form the key, so the same serial can be used again under another risk or
    // location. The values for loc_no and sect_no come from arguments 4 and 3, crossing over to
    // match the column order.
    replaceRow(ctx, QStringLiteral("tflcmpetw"),
               {QStringLiteral("wip_no"), QStringLiteral("wip_iter_no"), QStringLiteral("loc_no"), QStringLiteral("sect_no"),
                QStringLiteral("risk_no"), QStringLiteral("serial_no")},
               {"wip_no", "wip_iter_no", "loc_no", "sect_no", "risk_no", "serial_no", "policy_iss_off_cd", "insurer_nm",
                "lloyds_lead_fg", "limit_amt", "deductible_amt", "premium_amt", "producer_nm", "commission_pct",
                "src_sys_id", "userid_cd", "app_mode"},
               {ctx.trimmed(1), ctx.trimmed(2), ctx.integer(4).value_or(0), ctx.integer(3).value_or(0),
                ctx.integer(5).value_or(0), ctx.integer(6).value_or(0), ctx.trimmed(0), ctx.trimmed(7), ctx.trimmed(8),
                amountOrZero(ctx, 9), amountOrZero(ctx, 10), amountOrZero(ctx, 11), ctx.trimmed(12),
                amountOrZero(ctx, 13), ctx.trimmed(14), ctx.trimmed(15), ctx.trimmed(16)});
}

}  // namespace

// The order of each parameter list is a contract: the functions above read their arguments by
// position, not by name. Inserting a parameter in the middle shifts those after it, and the
// function's indexes must be changed with it.
void registerAnalysisProcedures(engine::Catalogue& catalogue) {
    // Passed with the procedures that only select. The ones that write leave this argument out.
    const auto reads = engine::Access::ReadsOnly;
    // With a default of 0, a call that omits the location works on location 0. An omitted section
    // also becomes 0, which the writes refuse, while the reads simply look for section 0.
    const Param loc{"@loc_no", Arg::Integer, 0};
    const Param sect{"@sect_no", Arg::Integer, 0};
    const Param risk{"@risk_no", Arg::Integer, 0};
    const Param certificate{"@certificate_no", Arg::Integer, 0};
    const Param endorsement{"@endorsement_no", Arg::Integer, 0};
    const Param renewal{"@renewal_cert_no", Arg::Text, ""};
    // Marked as the WIP key, which sets it apart from the other text parameters; the rest of these
    // shared definitions carry just a name, a type and a default.
    const Param wip = Param("@wip_no", Arg::Text, "").naming(ArgKey::Wip);
    const Param iteration{"@wip_iter_no", Arg::Text, ""};
    const Param office{"@policy_iss_off_cd", Arg::Text, ""};
    const Param policy{"@policy_no", Arg::Text, ""};
    const Param client{"@client_no", Arg::Text, ""};
    const Param src{"@src_sys_id", Arg::Text, ""};
    const Param user{"@userid_cd", Arg::Text, ""};
    const Param mode{"@app_mode", Arg::Text, ""};
    const Param group{"@ref_group_cd", Arg::Text, ""};
    const Param remark{"@remark_id", Arg::Integer, 0};
    const auto text = [](const char* name) { return Param(name, Arg::Text, ""); };
    // Ties the text to a named code list. The list name is passed on exactly as spelled at each
    // use, so keep its letter case when copying a line.
    const auto code = [](const char* name, const char* list) { return Param(name, Arg::Text, "").codeOf(list); };
    // These limits belong to the parameter, so the write functions don't test the range again. The
    // bounds are given as text, and negative amounts are within them.
    const auto amount = [](const char* name) { return Param(name, Arg::Number, 0).within("-9999999999999", "9999999999999"); };
    // Both ends are inside the range: 0 and 100 are accepted, 100.5 is not.
    const auto percent = [](const char* name) { return Param(name, Arg::Number, 0).within("0", "100"); };
    const auto count = [](const char* name) { return Param(name, Arg::Integer, 0).within("0", "99999"); };

    // With the client and office in front, the WIP lands at argument 2, where ua1Work starts
    // reading its key.
    catalogue.add("cl_cr_tcliento_ua1_prs", ua1Work, {client, office, wip, iteration, loc, sect}, reads);
    catalogue.add("cl_cr_tcliento_enq_ua1", ua1Issued,
                  {client, office, policy, certificate, renewal, endorsement, loc, sect}, reads);
    // Counting from 0, the WIP is 27, the section 30 and the established date 37, the positions
    // ua1Write uses. The reserved entries before the date hold it in its place and should not be
    // taken out on their own.
    catalogue.add("cl_cr_tcliento_ua1_pri", ua1Write,
                  {client, policy, certificate, renewal, endorsement, office, text("@business_desc"),
                   code("@company_type_cd", "Company Type"), code("@jurisdiction_cd", "JURISDICTION"),
                   code("@indemnification_cd", "INDEMNIFICATION"), amount("@total_assets_amt"),
                   amount("@usa_assets_amt"), percent("@assets_pct"), text("@usa_type_cd"),
                   code("@sec_type_cd", "SEC TYPE"), code("@exchange_cd", "EXCHANGE"), percent("@share_capital_pct"),
                   text("@form_20f_fg"), text("@adr_no"), count("@adr_holders_cnt"), text("@sponsor_type_cd"),
                   text("@merchant_bank_nm"), text("@solicitor_nm"), text("@depositor_bank_nm"),
                   text("@accountant_nm"), src, user, wip, iteration, loc, sect, remark, group, mode,
                   text("@reserved_1"), text("@reserved_2"), text("@business_desc_2"),
                   Param("@established_dt", Arg::Date, nullptr), text("@form_20f_fg_2")});

    catalogue.add("cl_cr_tcliento_ua2_prs", ua2Work, {office, wip, iteration, loc, sect}, reads);
    catalogue.add("cl_cr_tpolua_enq_ua2", ua2Issued, {office, policy, certificate, renewal, endorsement, loc, sect},
                  reads);
    // One list serves both the shareholder and the offering read in work, because listWork takes
    // the same positions for either. The next one does so for the issued reads.
    const std::initializer_list<Param> listInWork{office, wip, iteration, src, user, loc, sect};
    const std::initializer_list<Param> listIssuedKey{office, policy, certificate, renewal, endorsement, loc, sect};
    // The lambda supplies the table and columns that the shared function can't know. Each of the
    // four list reads differs from the others only in those two texts and in its parameter list.
    catalogue.add("cl_cr_torgshar_ua2_prs", [](ProcContext& ctx) { listWork(ctx, "torgsharw", "shareholder_nm, share_pct"); },
                  listInWork, reads);
    catalogue.add("cl_cr_torgshar_enq_ua2", [](ProcContext& ctx) { listIssued(ctx, "torgshar", "shareholder_nm, share_pct"); },
                  listIssuedKey, reads);
    catalogue.add("cl_cr_torgoffr_ua2_prs", [](ProcContext& ctx) { listWork(ctx, "torgoffrw", "offering_dt, offering_desc"); },
                  listInWork, reads);
    catalogue.add("cl_cr_torgoffr_ua2_enq", [](ProcContext& ctx) { listIssued(ctx, "torgoffr", "offering_dt, offering_desc"); },
                  listIssuedKey, reads);
    // The name mentions tcliento, but the row goes to tpoluaw, so look there for what this
    // procedure stored.
    catalogue.add("cl_cr_tcliento_ua2_pri", ua2Write,
                  {policy, certificate, renewal, endorsement, office, client, count("@shareholders_cnt"),
                   count("@shares_cnt"), code("@exchange_cd", "Exchange"), amount("@share_high_amt"),
                   amount("@share_low_amt"), amount("@pe_ratio_amt"), wip, iteration, loc, sect, group, src, user,
                   remark, mode});
    catalogue.add("cl_cr_torgsharoffr_prd", ua2Clear, {office, wip, iteration, src, loc, sect});
    // The policy comes before the office here and after it in the offering write below.
    // shareholderWrite's position list depends on this, so don't bring the two into line on one
    // side only.
    catalogue.add("cl_cr_torgshar_ua2_pri", shareholderWrite,
                  {wip, iteration, policy, office, certificate, renewal, endorsement, client, loc, sect,
                   Param("@seq_no", Arg::Integer, 0), text("@shareholder_nm"), percent("@share_pct"), src, user, mode});
    catalogue.add("cl_cr_torgoffr_ua2_pri", offeringWrite,
                  {wip, iteration, office, policy, certificate, renewal, endorsement, client, loc, sect,
                   Param("@seq_no", Arg::Integer, 0), Param("@offering_dt", Arg::Date, nullptr),
                   text("@offering_desc"), src, user, mode});

    catalogue.add("cl_cr_tflliabw_ua3_prs", coverWork, {wip, iteration, sect, loc, risk}, reads);
    catalogue.add("cl_cr_tflcmpetw_ua3_prs", competitorsWork, {wip, iteration, sect, loc, risk}, reads);
    // The office comes last, at 6, because the first four places are taken by the key that both
    // issued reads share.
    catalogue.add("cl_cr_tflliab_enq_ua3", coverIssued,
                  {policy, certificate, renewal, endorsement, sect, risk, office}, reads);
    catalogue.add("cl_cr_tflcmpet_enq_ua3", competitorsIssued, {policy, certificate, renewal, endorsement, sect, risk},
                  reads);
    // The location is the last argument, at 18, and not next to the section as in the reads.
    // coverWrite needs it for a new row and for removing the competitors.
    catalogue.add("cl_cr_tflliabw_ua3_pri", coverWrite,
                  {office, wip, iteration, sect, risk, text("@insurer_nm"), text("@lloyds_lead_fg"),
                   text("@claims_history_fg"), amount("@expiring_limit_amt"), percent("@expiring_deduct_pct"),
                   amount("@expiring_premium_amt"), text("@producer_nm"), percent("@commission_pct"), src, user, mode,
                   group, remark, loc});
    catalogue.add("cl_cr_tflcmpetw_ua3_pri", competitorWrite,
                  {office, wip, iteration, sect, loc, risk, Param("@serial_no", Arg::Integer, 0), text("@insurer_nm"),
                   text("@lloyds_lead_fg"), amount("@limit_amt"), amount("@deductible_amt"), amount("@premium_amt"),
                   text("@producer_nm"), percent("@commission_pct"), src, user, mode});
}

}  // namespace koru::procedures
