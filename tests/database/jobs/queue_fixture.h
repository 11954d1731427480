#pragma once
// The request queue's jobs on the real engine, on each store: a tester who posts and works the
// requests, WIPs ready to bind, the posts as the client sends them and the queue rows read back.
#include "database/jobs/bind.h"
#include "database/jobs/bind_worker.h"
#include "database/jobs/job.h"
#include "tests/database/procedures/procedures_fixture.h"

#include <QVariant>

#include <atomic>
#include <memory>
#include <thread>

namespace koru::test {

class QueueJobTest : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // The worker's login is the server's own, an administrator: here the tester's.
        server->makeAdministrator(QStringLiteral("tester"));
        // The login posts the binds: it may issue the demo property product.
        sql(QStringLiteral(
                "INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, autho_limit) "
                "VALUES ('CHN001', ?, 'PRP01', 'A', 5000000)"),
            {tester()});
    }
    void TearDown() override {
        jobs::failJobStatementAfter(-1);
        jobs::setBindLeaseForTests(std::chrono::milliseconds(0));
        jobs::setBindHoldForTests({});
        ProcedureTest::TearDown();
    }

    engine::StoreResult sql(const QString& text, const QVariantList& params = {}) {
        return server->sql(QStringLiteral("KORU"), text, params);
    }
    QString sqlValue(const QString& text, const QVariantList& params = {}) {
        const auto r = sql(text, params);
        return r.rows.isEmpty() || r.rows[0].value(0).isNull() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    int count(const QString& table, const QString& where = QString(), const QVariantList& params = {}) {
        return sqlValue(QStringLiteral("SELECT COUNT(*) FROM ") + table + (where.isEmpty() ? QString() : " WHERE " + where),
                        params)
            .toInt();
    }

    // A new-business WIP of the demo property product, numbered and ready to bind: its key row,
    // general information and rows in a sample of the work tables (both iteration columns, and
    // the copies that landed before keyed by policy).
    void makeWip(const QString& wip, const QString& policy, const QString& office = QStringLiteral("001")) {
        server->script(
            QStringLiteral("KORU"),
            {QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                            "certificate_no, endorsement_no, renewal_cert_no, trans_type_cd, product_cd) VALUES "
                            "('%2', '%1', '1', '%3', 0, 0, '000000', 'NS', 'PRP01')")
                 .arg(wip, office, policy),
             QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                            "policy_no, product_cd, client_no, insured_name, trans_type_cd, inception_dt, expiry_dt) "
                            "VALUES ('%2', '%1', '1', 'CHN001', '%3', 'PRP01', '8000002', 'Great Wall Logistics Ltd', "
                            "'NS', '2026-03-01T00:00:00.000', '2027-03-01T00:00:00.000')")
                 .arg(wip, office, policy),
             QStringLiteral("INSERT INTO tpolstatw (wip_no, wip_iteration_no, trans_type_cd, pol_status_cd) "
                            "VALUES ('%1', '1', 'NS', 'ACCEPT')")
                 .arg(wip),
             QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                            "row_nm, per_occ_limit_amt, premium_amt, rated_fg) VALUES "
                            "('%1', '1', 0, 0, 0, 0, 'P', 'Policy', 1000000, 2000, 'Y'), "
                            "('%1', '1', 1, 0, 0, 0, 'L', 'Warehouse', NULL, 2000, 'Y'), "
                            "('%1', '1', 1, 1, 1, 1, 'C', 'Fire', 1000000, 2000, 'Y')")
                 .arg(wip),
             QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, city_nm) "
                            "VALUES ('%1', '1', 1, 0, 'Warehouse', 'Shanghai')")
                 .arg(wip),
             QStringLiteral("INSERT INTO tdeductw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                            "deduct_seq_no, deduct_txt) VALUES ('%1', '1', 1, 1, 1, 1, 1, 'A-5000')")
                 .arg(wip),
             QStringLiteral("INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_cd, "
                            "producer_role_cd, comm_pct, share_pct) VALUES ('%1', '1', '%2', '1', 'L', 15, 100)")
                 .arg(wip, office),
             QStringLiteral("INSERT INTO tladw (wip_no, wip_iteration_no, policy_iss_off_cd, field_key, field_value) "
                            "VALUES ('%1', '1', '%2', 'SURVEY', 'done')")
                 .arg(wip, office),
             QStringLiteral("INSERT INTO tprnwrulw (wip_no, wip_iteration_no, policy_iss_off_cd, renewed_ct, "
                            "grace_ct, trans_type_cd) VALUES ('%1', '1', '%2', 0, 30, 'NS')")
                 .arg(wip, office)});
    }

    // An endorsement (ES) or cancellation (XS) WIP of an issued policy, put in work from its
    // latest bound transaction by the mid-term copy.
    void makeMidtermWip(const QString& wip, const QString& policy, const char* mode) {
        sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                           "certificate_no, endorsement_no, renewal_cert_no, trans_type_cd) VALUES "
                           "('001', ?, '1', ?, 0, 0, '000000', ?)"),
            {wip, policy, QString::fromLatin1(mode)});
        const auto copied = run(QStringLiteral("Execute CL_CHN_MIDTERM_M2W \"%1\", \"1\", \"07/01/2026\", \"%2\", 0")
                                    .arg(wip, QLatin1String(mode)));
        ASSERT_TRUE(copied.ok);
        for (const auto& m : messages(copied)) ASSERT_LT(m.severity, 11) << m.text.toStdString();
    }

    // Posts a bind as QueueBindRequest does; the request number.
    qint64 post(const QString& wip, const QString& transType, const QString& policy, qint64 endorsement = 0,
                const QString& instance = QStringLiteral("1"), const QString& service = QStringLiteral("B"),
                const QString& office = QStringLiteral("001"), const QString& renewal = QStringLiteral("000000")) {
        const auto out = run(QStringLiteral("exec cl_cr_tclntsvr_pri 'CHN001', '%1', '1', '%2', '%3', 'N', '%4', "
                                            "'%8', 0, '', 'A ', '%4', '%5', 0, %6, '%9', '10', 'N', "
                                            "'Bind request', '%7', '03/15/2026', '03/15/2026'")
                                 .arg(wip, service, instance, transType, policy)
                                 .arg(endorsement)
                                 .arg(office, session->loginName(), renewal));
        EXPECT_TRUE(out.ok);
        return sqlValue(QStringLiteral("SELECT MAX(request_id) FROM tclntsvr")).toLongLong();
    }

    // A bind request as the post wrote it, already in the queue when its WIP changed (the post itself
    // refuses a WIP not ready): the worker checks again. The request number.
    qint64 queued(const QString& wip, const QString& transType, const QString& policy,
                  const QString& office = QStringLiteral("001")) {
        const qint64 id = sqlValue(QStringLiteral("SELECT COALESCE(MAX(request_id), 0) + 1 FROM tclntsvr")).toLongLong();
        sql(QStringLiteral("INSERT INTO tclntsvr (request_id, ref_group_cd, wip_no, wip_iteration_no, service_cd, "
                           "server_inst_no, bind_cd, trans_mode, userid_cd, retry_ct, extra_text, request_status, "
                           "trans_type, policy_no, certificate_no, endorsement_no, renewal_cert_no, process_cd, "
                           "process_fg, remarks, pol_iss_off_cd, posted_dt, trans_eff_dt) VALUES (?, 'CHN001', ?, '1', "
                           "'B', '1', 'N', ?, ?, 0, '', 'A', ?, ?, 0, 0, '000000', '10', 'N', 'Bind request', ?, "
                           "'2026-03-15T00:00:00.000', '2026-03-15T00:00:00.000')"),
            {id, wip, transType, session->loginName(), transType, policy, office});
        return id;
    }

    struct Row {
        QString bindCd, remarks;
        bool started = false, ended = false;
    };
    Row request(qint64 id) {
        const auto r = sql(QStringLiteral("SELECT bind_cd, remarks, start_dt, end_dt FROM tclntsvr WHERE request_id = ?"),
                           {id});
        if (r.rows.isEmpty()) return {};
        const QVariantList& v = r.rows[0];
        return {v[0].toString().trimmed(), v[1].toString().trimmed(), !v[2].isNull(), !v[3].isNull()};
    }

    // A job call of a worker by its name, as the worker sends it; its return status.
    qint32 sendAs(const char* job, const QVariantList& args, QString* error = nullptr) {
        const auto out = run(jobs::jobCommand(QString::fromLatin1(job), args));
        qint32 status = -1;
        for (const auto& item : out.items) {
            if (const auto* r = std::get_if<engine::ReturnStatus>(&item)) status = r->status;
            const auto* m = std::get_if<engine::ServerMessage>(&item);
            if (m && m->severity > 10 && error) *error = QStringLiteral("Msg %1: %2").arg(m->number).arg(m->text);
        }
        return status;
    }
    // A worker whose claim is gone sends its bind, then marks it failed as it would: both are
    // refused; the bind's refusal.
    QString lateWorkerRefusal(qint64 id, const QString& worker) {
        QString bindWhy, failWhy;
        EXPECT_EQ(sendAs(jobs::kBindJob, {qlonglong(id), worker}, &bindWhy), jobs::kBindNotDone);
        sendAs(jobs::kBindFailedJob, {qlonglong(id), bindWhy, worker}, &failWhy);
        EXPECT_FALSE(failWhy.isEmpty());
        return bindWhy;
    }
    QString holder(qint64 id) {
        return sqlValue(QStringLiteral("SELECT worker_id FROM tclntsvr WHERE request_id = ?"), {id});
    }

    // Two workers of the instance, each in its own session, race through the queue; how many
    // requests they finished together.
    int raceTwoWorkers(const QString& instance = QString()) {
        std::unique_ptr<engine::Session> second = login(tester(), QStringLiteral("secret-1"));
        EXPECT_TRUE(second);
        if (!second) return 0;
        second->use(QStringLiteral("KORU"));
        std::atomic<int> done{0};
        const auto work = [&done, &instance](engine::Session* s) {
            jobs::BindWorker worker(instance);
            done += worker.runPass(*s);
        };
        std::thread other(work, second.get());
        work(session.get());
        other.join();
        return done.load();
    }

    int bindAll(const QString& instance = QString()) {
        jobs::BindWorker worker(instance);
        return worker.runPass(*session);
    }

    // What a bind may write, for a check that a refused one wrote none of it.
    QString issuedState() {
        QStringList parts;
        for (const char* t : {"tpolkey", "tpolicy", "tpolprm", "tlocate", "tpoldeduct", "tpolcomm", "tlad", "tprnwrul",
                              "tpolstat"})
            parts << QString::number(count(QString::fromLatin1(t)));
        parts << sqlValue(QStringLiteral("SELECT COUNT(*) FROM tpolkeyw WHERE pol_status_cd = 'BD'"));
        return parts.join(u'/');
    }

    QString wipCheck(const QString& policy, const char* mode) {
        const auto rs = firstResult(run(QStringLiteral("Execute cl_cr_tpolkeyw_wip_prs \"%1\", 0, \"CHN\", \"%2\"")
                                            .arg(policy, QLatin1String(mode))));
        QStringList rows;
        for (const QStringList& r : rs.rows) rows << r.join(u',');
        return rows.join(u';');
    }
};

}  // namespace koru::test
