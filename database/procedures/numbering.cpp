// Running numbers: every number is read and advanced in one procedure call, so two sessions
// never get the same one.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <stdexcept>

namespace koru::procedures {

using engine::ColumnType;
using engine::ProcContext;

namespace {

void oneValue(ProcContext& ctx, const QString& column, const QString& value, ColumnType type) {
    engine::ResultSet rs;
    rs.columns = {{column, type}};
    rs.rows.append({value});
    ctx.emitResult(rs);
}

// Advances the counter of (kind, office) and gives the new value; the procedure's own
// transaction holds the write lock from the first statement on.
qint64 nextNumber(ProcContext& ctx, const QString& kind, const QString& office) {
    auto& s = ctx.store();
    s.exec(QStringLiteral("INSERT INTO tnextnum (number_kind, pol_iss_off_cd, last_no) VALUES (?, ?, 0) "
                          "ON CONFLICT (number_kind, pol_iss_off_cd) DO NOTHING"),
           {kind, office});
    s.exec(QStringLiteral("UPDATE tnextnum SET last_no = last_no + 1 WHERE number_kind = ? AND pol_iss_off_cd = ?"),
           {kind, office});
    const auto r = s.query(
        QStringLiteral("SELECT last_no FROM tnextnum WHERE number_kind = ? AND pol_iss_off_cd = ?"), {kind, office});
    return r.rows.value(0).value(0).toLongLong();
}

// (user id, blank) -> a new WIP number.
void selectSpidnum(ProcContext& ctx) {
    oneValue(ctx, QStringLiteral("wip_no"), QString::number(nextNumber(ctx, QStringLiteral("WIP"), QString())),
             ColumnType::Char);
}

// (issuing office, kind) -> a new number of that kind for the office.
void selectNewnumber(ProcContext& ctx) {
    const QString kind = ctx.trimmed(1).toUpper();
    if (kind.isEmpty()) {
        throw std::runtime_error(QStringLiteral("No kind of number was given.").toStdString());
    }
    oneValue(ctx, QStringLiteral("new_no"), QString::number(nextNumber(ctx, kind, ctx.trimmed(0))),
             ColumnType::Char);
}

// (sub-office) -> its branch.
void selectBranchCode(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT branch_cd FROM tsubbranch WHERE pol_iss_off_sub_cd = ?"),
                     {ctx.trimmed(0)});
}

// (reference group, product, range code 1, policy-details branch, sub-office branch, range
// code 2, login, source system) -> range id, upper limit, the number to give, the counter.
// The number is taken here: the range advances only while it has numbers left; past its
// limit the counter comes back above the limit and nothing is taken.
void tpolrngePrs(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), product = ctx.trimmed(1);
    const QString branch = ctx.trimmed(3).isEmpty() ? ctx.trimmed(4) : ctx.trimmed(3);
    auto& s = ctx.store();
    const QVariantList key{group, product, branch};
    const qint64 taken = s.exec(QStringLiteral("UPDATE tpolrnge SET next_no = next_no + 1 WHERE ref_group_cd = ? "
                                               "AND product_cd = ? AND branch_cd = ? AND next_no <= upper_limit"),
                                key);
    const auto r = s.query(QStringLiteral("SELECT range_prefix, upper_limit, next_no FROM tpolrnge "
                                          "WHERE ref_group_cd = ? AND product_cd = ? AND branch_cd = ?"),
                           key);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("range_id"), ColumnType::Char},
                  {QStringLiteral("upper_limit"), ColumnType::Char},
                  {QStringLiteral("policy_no"), ColumnType::Char},
                  {QStringLiteral("counter"), ColumnType::Char}};
    if (!r.rows.isEmpty()) {
        const QString prefix = r.rows[0][0].toString();
        const qint64 limit = r.rows[0][1].toLongLong();
        const qint64 counter = r.rows[0][2].toLongLong() - (taken ? 1 : 0);
        const int digits = qMax(1, 10 - int(prefix.size()));
        rs.rows.append({product + u'/' + branch, QString::number(limit),
                        prefix + QStringLiteral("%1").arg(counter, digits, 10, QLatin1Char('0')),
                        QString::number(counter)});
    }
    ctx.emitResult(rs);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, rights group,
// "AL", user) -> row kind, master policy number of the WIP's certificate rows.
void selectWipCertificate(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT row_kind, policy_no, certificate_no FROM tcertificate_chl "
                                    "WHERE wip_no = ? AND wip_iteration_no = ? AND policy_iss_off_cd = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
}

qint64 lastCertificate(ProcContext& ctx, const QString& master, bool* any) {
    const auto r = ctx.store().query(
        QStringLiteral("SELECT MAX(n) FROM (SELECT last_cert_no AS n FROM tcertctr_chl WHERE policy_no = ? "
                       "UNION ALL SELECT certificate_no FROM tcertificate_chl WHERE policy_no = ?) x"),
        {master, master});
    const QVariant v = r.rows.value(0).value(0);
    *any = v.isValid() && !v.isNull();
    return v.toLongLong();
}

// (master policy) -> the last certificate number under it; no row when it has none.
void tpolicyCertPrs(ProcContext& ctx) {
    bool any = false;
    const qint64 last = lastCertificate(ctx, ctx.trimmed(0), &any);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("last_cert_no"), ColumnType::Char}};
    if (any) rs.rows.append({QString::number(last)});
    ctx.emitResult(rs);
}

// (master policy) -> the next certificate number, taken for the caller; the first certificate
// of a master policy is 1. No row for a blank master policy.
void tpolicyCertNext(ProcContext& ctx) {
    const QString master = ctx.trimmed(0);
    engine::ResultSet rs;
    rs.columns = {{QStringLiteral("cert_no"), ColumnType::Char}};
    if (!master.isEmpty()) {
        bool any = false;
        const qint64 last = lastCertificate(ctx, master, &any);
        auto& s = ctx.store();
        s.exec(QStringLiteral("INSERT INTO tcertctr_chl (policy_no, last_cert_no) VALUES (?, ?) "
                              "ON CONFLICT (policy_no) DO NOTHING"),
               {master, last});
        s.exec(QStringLiteral("UPDATE tcertctr_chl SET last_cert_no = last_cert_no + 1 WHERE policy_no = ?"), {master});
        const auto r = s.query(QStringLiteral("SELECT last_cert_no FROM tcertctr_chl WHERE policy_no = ?"), {master});
        rs.rows.append({r.rows.value(0).value(0).toString()});
    }
    ctx.emitResult(rs);
}

// (WIP, iteration, office, policy, certificate, renewal certificate, endorsement, user):
// records the WIP as a certificate under the policy.
void insertCertificate(ProcContext& ctx) {
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1), office = ctx.trimmed(2);
    auto& s = ctx.store();
    s.exec(QStringLiteral("DELETE FROM tcertificate_chl WHERE wip_no = ? AND wip_iteration_no = ? "
                          "AND policy_iss_off_cd = ?"),
           {wip, iteration, office});
    s.exec(QStringLiteral("INSERT INTO tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                          "certificate_no, renewal_cert_no, endorsement_no, row_kind, userid_cd) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, '1', ?)"),
           {wip, iteration, office, ctx.trimmed(3), qint64(ctx.number(4).value_or(0)), ctx.text(5),
            qint64(ctx.number(6).value_or(0)), ctx.trimmed(7)});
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

void registerNumberingProcedures(engine::Catalogue& catalogue) {
    catalogue.add(QStringLiteral("cl_cr_select_spidnum"), selectSpidnum);
    catalogue.add(QStringLiteral("cl_cr_select_newnumber"), selectNewnumber);
    catalogue.add(QStringLiteral("cl_chn_select_branch_code"), selectBranchCode);
    catalogue.add(QStringLiteral("cl_chn_tpolrnge_prs"), tpolrngePrs);
    catalogue.add(QStringLiteral("cl_chl_selectwip_tcertificate"), selectWipCertificate);
    catalogue.add(QStringLiteral("cl_chl_tpolicy_cert_prs"), tpolicyCertPrs);
    catalogue.add(QStringLiteral("cl_chl_tpolicy_cert_next"), tpolicyCertNext);
    catalogue.add(QStringLiteral("cl_chl_insert_tcertificate_chl"), insertCertificate);
    catalogue.add(QStringLiteral("cl_chl_tpolicy_prs"), tpolicyPrs);
}

}  // namespace koru::procedures
