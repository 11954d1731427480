// Running numbers: every number is advanced and read in one statement, so two sessions never
// get the same one, whatever the store's locking.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/procedures/certificate_numbers.h"

#include <optional>
#include <stdexcept>

namespace koru::procedures {

using engine::Arg;
using engine::ColumnType;
using engine::Param;
using engine::ProcContext;

namespace {

void oneValue(ProcContext& ctx, const QString& column, const QString& value, ColumnType type) {
    engine::ResultSet rs;
    rs.columns = {{column, type}};
    rs.rows.append({value});
    ctx.emitResult(rs);
}

}  // namespace

qint64 takeNextNumber(ProcContext& ctx, const QString& kind, const QString& office) {
    const auto r = ctx.store().query(
        QStringLiteral("INSERT INTO tnextnum (number_kind, pol_iss_off_cd, last_no) VALUES (?, ?, 1) "
                       "ON CONFLICT (number_kind, pol_iss_off_cd) DO UPDATE SET last_no = tnextnum.last_no + 1 "
                       "RETURNING last_no"),
        {kind, office});
    return r.rows.value(0).value(0).toLongLong();
}

namespace {

// (user id, blank) -> a new WIP number: "W" and the counter in nine digits, the form of the WIP
// numbers the office holds. A number a WIP already has (one written past the counter) is passed
// over, so a counter that falls behind never hands out a WIP in use.
void selectSpidnum(ProcContext& ctx) {
    QString wip;
    do {
        wip = QStringLiteral("W%1").arg(takeNextNumber(ctx, QStringLiteral("WIP"), QString()), 9, 10, QLatin1Char('0'));
    } while (!ctx.store()
                  .query(QStringLiteral("SELECT 1 FROM tpolkeyw WHERE wip_no = ? UNION ALL "
                                        "SELECT 1 FROM tpolicy WHERE wip_no = ?"),
                         {wip, wip})
                  .rows.isEmpty());
    oneValue(ctx, QStringLiteral("wip_no"), wip, ColumnType::Char);
}

// (issuing office, kind) -> a new number of that kind for the office.
void selectNewnumber(ProcContext& ctx) {
    const QString kind = ctx.trimmed(1).toUpper();
    if (kind.isEmpty()) {
        throw std::runtime_error(QStringLiteral("No kind of number was given.").toStdString());
    }
    oneValue(ctx, QStringLiteral("new_no"), QString::number(takeNextNumber(ctx, kind, ctx.trimmed(0))),
             ColumnType::Char);
}

// (sub-office) -> its branch.
void selectBranchCode(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT branch_cd FROM tsubbranch WHERE pol_iss_off_sub_cd = ?"),
                     {ctx.trimmed(0)});
}

// The range a number is drawn from: the lowest sequence of the product and branch that gives
// numbers by itself and has some left; else the last such range, used up (no key: none at all).
struct DrawRange {
    bool found = false, left = false;
    qint64 seq = 0;
    QString company;
};

DrawRange drawRange(engine::Store& s, const QVariantList& key) {
    const auto r = s.query(QStringLiteral("SELECT seq_no, issue_company_cd, CASE WHEN COALESCE(current_policy_no, "
                                          "start_policy_no - 1) < end_policy_no THEN 1 ELSE 0 END FROM tpolrnge "
                                          "WHERE ref_group_cd = ? AND product_cd = ? AND branch_cd = ? AND "
                                          "auto_gen_fg = 'Y' ORDER BY 3 DESC, seq_no, issue_company_cd"),
                           key);
    DrawRange d;
    if (r.rows.isEmpty()) return d;
    d.found = true;
    d.left = r.rows[0][2].toInt() == 1;
    d.seq = r.rows[0][0].toLongLong();
    d.company = r.rows[0][1].toString();
    if (!d.left) {
        d.seq = r.rows.last()[0].toLongLong();
        d.company = r.rows.last()[1].toString();
    }
    return d;
}

// (reference group, product, range code 1, policy-details branch, sub-office branch, range
// code 2, login, source system, WIP, iteration) -> range id, end number, the number to give, the
// counter; the branch's range, else the office's own.
// The number is taken here: a range advances only while it has numbers left; past its end the
// counter comes back above the end and nothing is taken. A number taken for a WIP is recorded
// on its key row (when it holds none), and a WIP given one (a second workstation issuing it)
// gets that number again with counter 0: nothing is taken.
void tpolrngePrs(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), product = ctx.trimmed(1);
    QString branch = ctx.trimmed(3).isEmpty() ? ctx.trimmed(4) : ctx.trimmed(3);
    auto& s = ctx.store();
    // A branch without a range of its own takes the office's (the blank branch).
    if (s.query(QStringLiteral("SELECT 1 FROM tpolrnge WHERE ref_group_cd = ? AND product_cd = ? AND branch_cd = ?"),
                {group, product, branch})
            .rows.isEmpty())
        branch.clear();
    const QVariantList key{group, product, branch};
    const QString wip = ctx.trimmed(8);
    const QVariantList where = QVariantList{wip} + iterationSpellings(ctx.trimmed(9));
    // The WIP's key row is locked first: a second session issuing it waits here, then finds the
    // number the first one recorded.
    const bool forWip =
        !wip.isEmpty() &&
        s.exec(
            QStringLiteral("UPDATE tpolkeyw SET policy_no = policy_no WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
            where) > 0;
    const QString given = forWip ? wipGivenPolicyNo(ctx, where) : QString();
    engine::StoreResult r;
    DrawRange d;
    bool taken = false;
    // Taken and read in one statement, so two sessions never give the same number; a session
    // that finds its range used up by another meanwhile tries the next one.
    while (given.isEmpty() && (d = drawRange(s, key)).left) {
        r = s.query(QStringLiteral("UPDATE tpolrnge SET current_policy_no = COALESCE(current_policy_no, "
                                   "start_policy_no - 1) + 1 WHERE ref_group_cd = ? AND product_cd = ? AND "
                                   "branch_cd = ? AND seq_no = ? AND issue_company_cd = ? AND "
                                   "COALESCE(current_policy_no, start_policy_no - 1) < end_policy_no "
                                   "RETURNING range_prefix, end_policy_no, current_policy_no"),
                    key + QVariantList{d.seq, d.company});
        if ((taken = !r.rows.isEmpty())) break;
    }
    if (!taken && d.found)
        r = s.query(QStringLiteral("SELECT range_prefix, end_policy_no, COALESCE(current_policy_no, "
                                   "start_policy_no - 1) + 1 FROM tpolrnge WHERE ref_group_cd = ? AND "
                                   "product_cd = ? AND branch_cd = ? AND seq_no = ? AND issue_company_cd = ?"),
                    key + QVariantList{d.seq, d.company});
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("range_id"), ColumnType::Char},
                  {QStringLiteral("upper_limit"), ColumnType::Char},
                  {QStringLiteral("policy_no"), ColumnType::Char},
                  {QStringLiteral("counter"), ColumnType::Char}};
    const QString range = product + u'/' + branch;
    if (!given.isEmpty()) {
        const auto end = s.query(QStringLiteral("SELECT MAX(end_policy_no) FROM tpolrnge WHERE ref_group_cd = ? "
                                                "AND product_cd = ? AND branch_cd = ?"),
                                 key);
        rs.rows.append({range, QString::number(end.rows.value(0).value(0).toLongLong()), given,
                        QStringLiteral("0")});
    } else if (!r.rows.isEmpty()) {
        const QString prefix = r.rows[0][0].toString();
        const qint64 limit = r.rows[0][1].toLongLong();
        const qint64 counter = r.rows[0][2].toLongLong();
        const int digits = qMax(1, 10 - int(prefix.size()));
        const QString number = prefix + QStringLiteral("%1").arg(counter, digits, 10, QLatin1Char('0'));
        // A number the key row carries from an issued policy stays until the number screen's OK.
        if (taken && forWip)
            s.exec(QStringLiteral("UPDATE tpolkeyw SET policy_no = ? WHERE wip_no = ? AND wip_iteration_no IN (?, ?) "
                                  "AND COALESCE(policy_no, '') = ''"),
                   QVariantList{number} + where);
        rs.rows.append({range, QString::number(limit), number, QString::number(counter)});
    }
    ctx.emitResult(rs);
}

constexpr qint32 kMsgNoProduct = 74;
constexpr qint32 kMsgSeqNoZero = 661;
constexpr qint32 kMsgPolicyStartAboveEnd = 734;
constexpr qint32 kMsgCertStartAboveEnd = 735;
constexpr qint32 kMsgRangeUsed = 736;
constexpr qint32 kMsgCurrentAboveEnd = 737;
constexpr qint32 kMsgRangeStored = 739;
constexpr qint32 kRangeNotDigits = 20770;
constexpr qint32 kRangeChanged = 20771;
constexpr qint32 kRangeProductUnknown = 20772;
constexpr qint32 kRangeTooWide = 20773;
// The width of a policy number: the range's prefix and its counter, zero-padded.
constexpr int kPolicyNoWidth = 10;

// A range number as the screen sends it: digits only, blank for 0; nullopt for anything else.
std::optional<qint64> rangeNumber(const ProcContext& ctx, int i) {
    const QString t = ctx.trimmed(i);
    if (t.isEmpty()) return 0;
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

const QString kRangeKey = QStringLiteral(
    "ref_group_cd = ? AND branch_cd = ? AND product_cd = ? AND issue_company_cd = ? AND seq_no = ?");

QVariantList rangeKey(const ProcContext& ctx) {
    return {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2), ctx.trimmed(3), ctx.integer(4).value_or(0)};
}

// The stored range of the key: its version and current policy and certificate numbers (NULL: none).
engine::StoreResult storedRange(ProcContext& ctx) {
    return ctx.store().query(QStringLiteral("SELECT row_version, current_policy_no, current_cert_no, "
                                            "start_policy_no FROM tpolrnge WHERE ") + kRangeKey,
                             rangeKey(ctx));
}

// A version given with a write is the one the caller loaded (0: a range it adds); a range that
// another user changed, stored or removed since then is refused.
bool sameVersion(ProcContext& ctx, int versionArg, const engine::StoreResult& stored) {
    const engine::Value v = ctx.arg(versionArg);
    if (v.isNull()) return true;
    const qint64 loaded = ctx.integer(versionArg).value_or(0);
    const qint64 now = stored.rows.isEmpty() ? 0 : stored.rows[0][0].toLongLong();
    if (loaded == now) return true;
    refuseCall(ctx, loaded == 0 ? kMsgRangeStored : kRangeChanged,
               loaded == 0 ? QStringLiteral("This range is stored already.")
                           : QStringLiteral("The range was changed by another user since it was loaded; load the "
                                            "ranges again."));
    return false;
}

// (reference group) -> its ranges: row version, prefix, product description, sequence, start and
// end policy, start and end certificate, automatic flag, current policy and certificate, issuing
// company, branch, product.
void selectTpolrnge(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral(
                         "SELECT r.row_version, r.range_prefix, p.product_nm, r.seq_no, r.start_policy_no, "
                         "r.end_policy_no, r.start_cert_no, r.end_cert_no, r.auto_gen_fg, r.current_policy_no, "
                         "r.current_cert_no, r.issue_company_cd, r.branch_cd, r.product_cd FROM tpolrnge r "
                         "LEFT JOIN tproduct p ON p.ref_group_cd = r.ref_group_cd AND p.product_cd = r.product_cd "
                         "WHERE r.ref_group_cd = ? ORDER BY r.branch_cd, r.product_cd, r.issue_company_cd, r.seq_no"),
                     {ctx.trimmed(0)});
}

// (group, branch, product, company, sequence, start and end policy, start and end certificate,
// current policy and certificate, automatic flag, source system, user, version loaded) -> stores a
// new range or changes a stored one. The current numbers are the server's: a new range starts
// just below its starts when it gives numbers by itself (else with none), and a stored one keeps
// its own, so a number drawn meanwhile is never given again. A new range numbers under the prefix
// of the product's other ranges.
void updateTpolrnge(ProcContext& ctx) {
    const auto startPol = rangeNumber(ctx, 5), endPol = rangeNumber(ctx, 6), startCert = rangeNumber(ctx, 7),
               endCert = rangeNumber(ctx, 8);
    const QString autoFg = ctx.trimmed(11).toUpper();
    if (ctx.trimmed(2).isEmpty()) return refuseCall(ctx, kMsgNoProduct, QStringLiteral("Please choose a product."));
    if (ctx.integer(4).value_or(0) <= 0)
        return refuseCall(ctx, kMsgSeqNoZero, QStringLiteral("The sequence number must not be 0."));
    if (!startPol || !endPol || !startCert || !endCert || (autoFg != u"Y" && autoFg != u"N"))
        return refuseCall(ctx, kRangeNotDigits,
                          QStringLiteral("Range numbers are written in digits and the automatic flag is Y or N."));
    if (*startPol > *endPol)
        return refuseCall(ctx, kMsgPolicyStartAboveEnd,
                          QStringLiteral("The start policy number is above the end policy number."));
    if (*startCert > *endCert)
        return refuseCall(ctx, kMsgCertStartAboveEnd,
                          QStringLiteral("The start certificate number is above the end certificate number."));
    auto& s = ctx.store();
    if (s.query(QStringLiteral("SELECT 1 FROM tproduct WHERE ref_group_cd = ? AND product_cd = ?"),
                {ctx.trimmed(0), ctx.trimmed(2)})
            .rows.isEmpty())
        return refuseCall(ctx, kRangeProductUnknown,
                          QStringLiteral("Product %1 is not a product of reference group %2.")
                              .arg(ctx.trimmed(2), ctx.trimmed(0)));
    // The numbers are given as the prefix and the counter in the policy number's width: an end
    // wider than that would give numbers no policy can hold.
    const QString prefix =
        s.query(QStringLiteral("SELECT COALESCE((SELECT range_prefix FROM tpolrnge WHERE ") + kRangeKey +
                    QStringLiteral("), (SELECT MAX(range_prefix) FROM tpolrnge WHERE ref_group_cd = ? AND "
                                   "product_cd = ?), '')"),
                rangeKey(ctx) + QVariantList{ctx.trimmed(0), ctx.trimmed(2)})
            .rows.value(0)
            .value(0)
            .toString()
            .trimmed();
    const int digits = kPolicyNoWidth - int(prefix.size());
    if (QString::number(*endPol).size() > digits)
        return refuseCall(ctx, kRangeTooWide,
                          QStringLiteral("The end policy number %1 is wider than the %2 digits a policy number "
                                         "under prefix '%3' holds.")
                              .arg(*endPol)
                              .arg(digits)
                              .arg(prefix));
    const auto stored = storedRange(ctx);
    if (!sameVersion(ctx, 14, stored)) return;
    const QVariantList values{*startPol, *endPol, *startCert, *endCert, autoFg, ctx.trimmed(12), ctx.trimmed(13)};
    if (stored.rows.isEmpty()) {
        const bool own = autoFg == u"Y";
        s.exec(QStringLiteral("INSERT INTO tpolrnge (start_policy_no, end_policy_no, start_cert_no, end_cert_no, "
                              "auto_gen_fg, src_sys_id, userid_cd, current_policy_no, current_cert_no, "
                              "ref_group_cd, branch_cd, product_cd, issue_company_cd, seq_no, row_version, "
                              "range_prefix) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, COALESCE((SELECT "
                              "MAX(range_prefix) FROM tpolrnge WHERE ref_group_cd = ? AND product_cd = ?), ''))"),
               values +
                   QVariantList{own ? QVariant(qMax<qint64>(*startPol - 1, 0)) : QVariant(),
                                own ? QVariant(qMax<qint64>(*startCert - 1, 0)) : QVariant()} +
                   rangeKey(ctx) + QVariantList{ctx.trimmed(0), ctx.trimmed(2)});
    } else {
        const QVariant current = stored.rows[0][1];
        if (!current.isNull() && current.toLongLong() > *endPol)
            return refuseCall(ctx, kMsgCurrentAboveEnd,
                              QStringLiteral("The current policy number is above the end policy number."));
        s.exec(QStringLiteral("UPDATE tpolrnge SET start_policy_no = ?, end_policy_no = ?, start_cert_no = ?, "
                              "end_cert_no = ?, auto_gen_fg = ?, src_sys_id = ?, userid_cd = ?, "
                              "row_version = row_version + 1 WHERE ") +
                   kRangeKey,
               values + rangeKey(ctx));
    }
    ctx.setReturnStatus(0);
}

// (group, branch, product, company, sequence, version loaded) -> removes the range; one from which
// a number has been given stays. A range not stored is nothing to remove.
void deleteTpolrnge(ProcContext& ctx) {
    const auto stored = storedRange(ctx);
    if (!sameVersion(ctx, 5, stored)) return;
    if (stored.rows.isEmpty()) return ctx.setReturnStatus(0);
    const QVariant current = stored.rows[0][1];
    const qint64 start = stored.rows[0][3].toLongLong();
    const bool used =
        !current.isNull() && !(start > current.toLongLong()) && !(start == 0 && current.toLongLong() == 0);
    if (used)
        return refuseCall(ctx, kMsgRangeUsed,
                          QStringLiteral("Numbers have been given from this range; it cannot be deleted."));
    ctx.store().exec(QStringLiteral("DELETE FROM tpolrnge WHERE ") + kRangeKey, rangeKey(ctx));
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, rights group,
// "AL", user) -> row kind, master policy number of the WIP's certificate rows.
void selectWipCertificate(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT row_kind, policy_no, certificate_no FROM tcertificate_chl "
                                    "WHERE wip_no = ? AND wip_iteration_no = ? AND policy_iss_off_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

// (master policy) -> the last certificate number under it; no row when it has none.
void tpolicyCertPrs(ProcContext& ctx) {
    const QString master = ctx.trimmed(0);
    const auto r = ctx.store().query(
        QStringLiteral("SELECT MAX(n) FROM (SELECT last_cert_no AS n FROM tcertctr_chl WHERE policy_no = ? "
                       "UNION ALL SELECT certificate_no FROM tcertificate_chl WHERE policy_no = ?) x"),
        {master, master});
    const QVariant last = r.rows.value(0).value(0);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("last_cert_no"), ColumnType::Char}};
    if (last.isValid() && !last.isNull()) rs.rows.append({QString::number(last.toLongLong())});
    ctx.emitResult(rs);
}

// (master policy) -> the next certificate number, taken for the caller; the first certificate
// of a master policy is 1. No row for a blank master policy; one that is not a master policy is refused.
void tpolicyCertNext(ProcContext& ctx) {
    const QString master = ctx.trimmed(0);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("cert_no"), ColumnType::Char}};
    if (!master.isEmpty()) {
        if (!parentRow(ctx, "tcertctr_chl", "tmastpol_chl", {{"policy_no", master}})) return;
        rs.rows.append({QString::number(takeNextCertificateNo(storeOf(ctx).query, master))});
    }
    ctx.emitResult(rs);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, user):
// records the WIP as a certificate under the policy, keeping the certificate record its row
// holds already. A NULL number is no number: 0.
void insertCertificate(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1), office = ctx.trimmed(2);
    const char* const table = "tcertificate_chl";
    if (!counterKey(ctx, table, "certificate_no", ctx.integer(4).value_or(0)) ||
        !counterKey(ctx, table, "endorsement_no", ctx.integer(6).value_or(0)) ||
        !parentRow(ctx, table, "tmastpol_chl", {{"policy_no", ctx.trimmed(3)}}))
        return;
    recordWipCertificate(storeOf(ctx), {wip, iteration, office, ctx.trimmed(3), ctx.integer(4).value_or(0),
                                            ctx.text(5), ctx.integer(6).value_or(0), ctx.trimmed(7)});
    ctx.setReturnStatus(0);
}

// (product) -> its master policies; a blank product lists every master policy.
void tpolicyPrs(ProcContext& ctx) {
    const QString product = ctx.trimmed(0);
    ctx.selectResult(QStringLiteral("SELECT policy_no FROM tmastpol_chl WHERE ? = '' OR product_cd = ? "
                                    "ORDER BY policy_no"),
                     {product, product});
}

}  // namespace

qint64 takeNextCertificateNo(const StoreQuery& query, const QString& master) {
    // The counter starts (and catches up) past the certificates already recorded, so no number in
    // use is given again.
    const auto r = query(QStringLiteral("INSERT INTO tcertctr_chl (policy_no, last_cert_no) VALUES (?, "
                                        "(SELECT COALESCE(MAX(certificate_no), 0) + 1 FROM tcertificate_chl WHERE "
                                        "policy_no = ?)) ON CONFLICT (policy_no) DO UPDATE SET last_cert_no = CASE "
                                        "WHEN excluded.last_cert_no > tcertctr_chl.last_cert_no THEN "
                                        "excluded.last_cert_no ELSE tcertctr_chl.last_cert_no + 1 END "
                                        "RETURNING last_cert_no"),
                         {master, master});
    return r.rows.value(0).value(0).toLongLong();
}

void recordWipCertificate(const StoreAccess& store, const WipCertificate& c) {
    const QString row = QStringLiteral(" WHERE wip_no = ? AND wip_iteration_no = ? AND policy_iss_off_cd = ?");
    const QVariantList key{c.wip, c.iteration, c.office};
    if (!store.query(QStringLiteral("SELECT 1 FROM tcertificate_chl") + row, key).rows.isEmpty()) {
        store.exec(QStringLiteral("UPDATE tcertificate_chl SET policy_no = ?, certificate_no = ?, renewal_cert_no = ?, "
                             "endorsement_no = ?, row_kind = '1', userid_cd = ?") +
                  row,
              QVariantList{c.policy, c.certificate, c.renewal, c.endorsement, c.user} + key);
        return;
    }
    store.exec(QStringLiteral("INSERT INTO tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                         "certificate_no, renewal_cert_no, endorsement_no, row_kind, userid_cd) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, '1', ?)"),
          key + QVariantList{c.policy, c.certificate, c.renewal, c.endorsement, c.user});
}

qint64 takeNextId(ProcContext& ctx, const QString& table, const QString& column) {
    // The names are this program's own constants; only the counter's kind is bound. The kind is the
    // table's name in lower case, which no kind of cl_cr_select_newnumber (upper-cased) can be.
    const auto r = ctx.store().query(
        QStringLiteral("INSERT INTO tnextnum (number_kind, pol_iss_off_cd, last_no) "
                       "VALUES (?, '', (SELECT COALESCE(MAX(%2), 0) + 1 FROM %1)) "
                       "ON CONFLICT (number_kind, pol_iss_off_cd) DO UPDATE SET last_no = CASE "
                       "WHEN excluded.last_no > tnextnum.last_no THEN excluded.last_no "
                       "ELSE tnextnum.last_no + 1 END RETURNING last_no")
            .arg(table, column),
        {table.toLower()});
    return r.rows.value(0).value(0).toLongLong();
}

void registerNumberingProcedures(engine::Catalogue& catalogue) {
    const Param cert{"@certificate_no", Arg::Integer}, endorsement{"@endorsement_no", Arg::Integer};
    catalogue.add("cl_cr_select_spidnum", selectSpidnum, {"@userid_cd", "@pol_iss_off_cd"});
    catalogue.add("cl_cr_select_newnumber", selectNewnumber, {"@pol_iss_off_cd", "@number_kind"});
    catalogue.add("cl_chn_select_branch_code", selectBranchCode, {"@pol_iss_off_sub_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_chn_tpolrnge_prs", tpolrngePrs,
                  {"@ref_group_cd", "@product_cd", "@range_cd_1", "@branch_cd", "@sub_branch_cd", "@range_cd_2",
                   "@userid_cd", "@src_sys_id", {"@wip_no", Arg::Text, ""},
                   {"@wip_iteration_no", Arg::Text, ""}});
    catalogue.add("cl_chl_selectwip_tcertificate", selectWipCertificate,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, "@rights_ref_group", "@access_cd", "@userid_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_chl_tpolicy_cert_prs", tpolicyCertPrs, {"@master_policy_no"}, engine::Access::ReadsOnly);
    // The number screen asks the same of an underlying policy's master.
    catalogue.add("CL_CHN_GET_MPCERTNO", tpolicyCertPrs, {"@master_policy_no"}, engine::Access::ReadsOnly);
    catalogue.add("cl_chl_tpolicy_cert_next", tpolicyCertNext, {"@master_policy_no"});
    catalogue.add("cl_chl_insert_tcertificate_chl", insertCertificate,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@policy_no", cert, "@renewal_cert_no",
                   endorsement, "@userid_cd"});
    catalogue.add("cl_chl_tpolicy_prs", tpolicyPrs, {"@product_cd"}, engine::Access::ReadsOnly);
    const Param seq{"@seq_no", Arg::Integer};
    catalogue.add("cl_cr_select_tpolrnge", selectTpolrnge, {"@ref_group_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_update_tpolrnge", updateTpolrnge,
                  {"@ref_group_cd", "@branch_cd", "@product_cd", "@issue_company_cd", seq, "@start_policy_no",
                   "@end_policy_no", "@start_cert_no", "@end_cert_no", "@current_policy_no", "@current_cert_no",
                   "@auto_gen_fg", "@src_sys_id", "@userid_cd", {"@row_version", Arg::Integer, nullptr}});
    catalogue.add("cl_cr_delete_tpolrnge", deleteTpolrnge,
                  {"@ref_group_cd", "@branch_cd", "@product_cd", "@issue_company_cd", seq,
                   {"@row_version", Arg::Integer, nullptr}});
}

}  // namespace koru::procedures
