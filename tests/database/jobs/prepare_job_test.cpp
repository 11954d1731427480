// The worker's preparations on the real engine, on each store: an issued policy put in work for an
// endorsement (also out of sequence), a renewal, a cancellation and a cancel-rewrite, posted as the
// client posts them; the key row, the work rows as the issued ones but for WIP and iteration, the
// source untouched, the open-WIP checks after; the same rows as the general information's own
// copy; every refusal and a failure half-way marked failed with nothing written.
#include "database/jobs/prepare.h"
#include "tests/database/jobs/queue_fixture.h"

#include <atomic>
#include <thread>

namespace koru::test {
namespace KORU_FILE_NS {

class PrepareJobTest : public QueueJobTest {
protected:
    void SetUp() override {
        QueueJobTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // P000000101, issued from W800000001.
        makeWip("W800000001", "P000000101");
        post("W800000001", "NB", "P000000101");
        ASSERT_EQ(bindAll(), 1);
        ASSERT_EQ(count("tpolkey", "policy_no = 'P000000101'"), 1);
    }

    // Posts a request as RegisterClientServerProcess does (new WIP, iteration 1); its number.
    qint64 ask(const char* service, const char* process, const char* type, const QString& wip,
               const QString& policy = QStringLiteral("P000000101"), const QString& user = QString(),
               const QString& instance = QStringLiteral("1"), qint64 endorsement = 0,
               const QString& iteration = QStringLiteral("1")) {
        const auto out = run(QStringLiteral("exec cl_cr_tclntsvr_pri 'CHN001', '%1', '%9', '%2', '%3', 'N', ' ', '%4', 0, "
                                            "'', 'A', '%5', '%6', 0, %8, '000000', '%7', '', 'Request', '001', "
                                            "'06/20/2026 10:15:00', '07/01/2026'")
                                 .arg(wip, QLatin1String(service), instance,
                                      user.isEmpty() ? session->loginName() : user, QLatin1String(type), policy,
                                      QLatin1String(process))
                                 .arg(endorsement)
                                 .arg(iteration));
        EXPECT_TRUE(out.ok);
        for (const auto& m : messages(out)) EXPECT_LT(m.severity, 11) << m.text.toStdString();
        return sqlValue(QStringLiteral("SELECT MAX(request_id) FROM tclntsvr")).toLongLong();
    }

    // A request already in the queue as the post wrote it (posted before the post checked it, or
    // since changed): the worker meets it as it is. Its number.
    qint64 queuedRequest(const char* service, const char* process, const char* type, const QString& wip,
                         const QString& policy = QStringLiteral("P000000101"), const QString& user = QString()) {
        const qint64 id = sqlValue(QStringLiteral("SELECT COALESCE(MAX(request_id), 0) + 1 FROM tclntsvr")).toLongLong();
        sql(QStringLiteral("INSERT INTO tclntsvr (request_id, ref_group_cd, wip_no, wip_iteration_no, service_cd, "
                           "server_inst_no, bind_cd, trans_mode, userid_cd, retry_ct, extra_text, request_status, "
                           "trans_type, policy_no, certificate_no, endorsement_no, renewal_cert_no, process_cd, "
                           "process_fg, remarks, pol_iss_off_cd, posted_dt, trans_eff_dt) VALUES (?, 'CHN001', ?, '1', "
                           "?, '1', 'N', ' ', ?, 0, '', 'A', ?, ?, 0, 0, '000000', ?, '', 'Request', '001', "
                           "'2026-06-20T10:15:00.000', '2026-07-01T00:00:00.000')"),
            {id, wip, QLatin1String(service), user.isEmpty() ? session->loginName() : user, QLatin1String(type), policy,
             QLatin1String(process)});
        return id;
    }

    // The WIP's rows in a sample of the work tables, every column but the WIP and iteration (and
    // without the policy key when asked).
    QString workRows(const QString& wip, bool withKey = true) {
        QStringList out;
        for (const char* table : {"tpolicyw", "twrkgrid", "tlocatew", "tdeductw", "tpolcommw", "tladw", "tprnwrulw",
                                  "tpolstatw"}) {
            const auto r = sql(QStringLiteral("SELECT * FROM %1 WHERE wip_no = ?").arg(QLatin1String(table)), {wip});
            QStringList rows;
            for (const QVariantList& row : r.rows) {
                QStringList values;
                for (qsizetype c = 0; c < r.columns.size(); ++c) {
                    const QString name = r.columns[c].name.toLower();
                    if (name == u"wip_no" || name == u"wip_iteration_no" || name == u"wip_iter_no" ||
                        name == u"row_version")
                        continue;
                    if (!withKey && (name == u"policy_iss_off_cd" || name == u"policy_no" || name == u"certificate_no" ||
                                     name == u"renewal_cert_no" || name == u"endorsement_no"))
                        continue;
                    values << name + u'=' + (row[c].isNull() ? QStringLiteral("NULL") : row[c].toString().trimmed());
                }
                rows << values.join(u',');
            }
            rows.sort();
            out << QLatin1String(table) + u':' + rows.join(u';');
        }
        return out.join(u'\n');
    }

    // The issued rows of the policy, for a check that nothing of them changed.
    QString issuedRows() {
        QStringList parts;
        for (const char* t : {"tpolkey", "tpolicy", "tpolprm", "tlocate", "tpoldeduct", "tpolcomm", "tlad"}) {
            const auto r = sql(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)));
            QStringList rows;
            for (const QVariantList& row : r.rows) {
                QStringList values;
                for (const QVariant& v : row) values << (v.isNull() ? QStringLiteral("NULL") : v.toString());
                rows << values.join(u',');
            }
            rows.sort();
            parts << rows.join(u';');
        }
        return parts.join(u'\n');
    }

    QStringList keyRow(const QString& wip) {
        const auto r = sql(QStringLiteral("SELECT policy_iss_off_cd, wip_iteration_no, policy_no, certificate_no, "
                                          "renewal_cert_no, trans_type_cd, record_type_cd, pol_status_cd FROM tpolkeyw "
                                          "WHERE wip_no = ?"),
                           {wip});
        QStringList out;
        for (const QVariantList& row : r.rows)
            for (const QVariant& v : row) out << (v.isNull() ? QStringLiteral("NULL") : v.toString().trimmed());
        return out;
    }

    // The status row the wait reads: bind code and remarks; empty when the WIP has no request.
    QStringList status(const QString& wip) {
        const auto rs = firstResult(run(QStringLiteral("exec cl_cr_chk_tclntsvr_status \"%1\"").arg(wip)));
        return rs.rows.isEmpty() ? QStringList() : rs.rows[0].mid(0, 2);  // code and remarks
    }

    // Binds a cancellation of P000000101 (from the server's own preparation, as the user would).
    void cancel(const QString& wip, qint64 endorsement) {
        const qint64 prepared = ask("M", "11", "XS", wip);
        ASSERT_EQ(bindAll(), 1);
        ASSERT_EQ(request(prepared).bindCd, "Y") << request(prepared).remarks.toStdString();
        sql("UPDATE tpolkeyw SET endorsement_no = ? WHERE wip_no = ?", {endorsement, wip});
        const qint64 bound = post(wip, "XS", "P000000101", endorsement);
        ASSERT_EQ(bindAll(), 1);
        ASSERT_EQ(request(bound).bindCd, "Y") << request(bound).remarks.toStdString();
    }
};

// Another login meets the prepared WIP held for the user who asked; that user's own first write
// takes it for their session.
TEST_P(PrepareJobTest, APreparedWipIsHeldForTheUserWhoAskedFromTheStart) {
    sql("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) SELECT ref_group_cd, 'UW', app_name, "
        "item_name FROM taccess WHERE group_id = 'DEMO' AND item_name <> 'DBA'");
    ASSERT_TRUE(server->addLogin(QStringLiteral("bruno"), QStringLiteral("secret-2")).ok);
    server->addProfile(QStringLiteral("bruno"), QStringLiteral("UW"));
    const qint64 id = ask("M", "11", "ES", "W800000021");
    ASSERT_EQ(bindAll(), 1);
    ASSERT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
    auto bruno = login(server->loginName(QStringLiteral("bruno")), QStringLiteral("secret-2"));
    ASSERT_TRUE(bruno);
    bruno->use(QStringLiteral("KORU"));
    const QString open = QStringLiteral("exec cl_cr_update_pol_status_cd 'W800000021', '1', 'ES'");
    const auto refused = bruno->execute(open);
    EXPECT_EQ(firstError(refused), 21200);
    EXPECT_TRUE(messages(refused).value(0).text.contains(QStringLiteral("in work by %1").arg(tester()), Qt::CaseInsensitive))
        << messages(refused).value(0).text.toStdString();
    EXPECT_EQ(firstError(run(open)), 0);
    EXPECT_FALSE(sqlValue("SELECT wip_session_key FROM tpolkeyw WHERE wip_no = 'W800000021'").isEmpty());
}

TEST_P(PrepareJobTest, APreparationPutsTheLatestIssuedTransactionInWorkForItsType) {
    const struct {
        const char* name;
        const char* process;
        const char* posted;
        const char* wip;
        const char* status;  // the key row's transaction type
        const char* record;
        const char* effective;  // the record's: the request's date, a renewal's new inception
    } cases[] = {
        {"endorsement", "11", "ES", "W800000011", "ES", "E", "2026-07-01"},
        {"out of sequence", "11", "OS", "W800000012", "OS", "E", "2026-07-01"},
        {"renewal", "11", "RS", "W800000013", "RS", "R", "2027-03-01"},
        {"cancellation", "11", "XS", "W800000014", "XS", "X", "2026-07-01"},
        {"cancel-rewrite posted as ES", "18", "ES", "W800000015", "CS", "C", "2026-07-01"},
        {"cancel-rewrite posted as CS", "18", "CS", "W800000016", "CS", "C", "2026-07-01"},
    };
    const QString source = workRows("W800000001", false);
    const QString issued = issuedRows();
    // The login sees the company's WIPs of the policy's producer group in the WIP search.
    sql("INSERT INTO tuserrestrict (userid_cd, restrict_kind_cd, company_cd) VALUES (?, '1', 'CHN')", {tester()});
    sql("INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) VALUES (?, '0', ?)",
        {tester(), sqlValue("SELECT p.branch_cd FROM tproducer p JOIN tpolicyw w ON p.ref_group_cd = w.ref_group_cd "
                            "AND p.producer_cd = w.producer_cd WHERE w.wip_no = 'W800000001'")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString wip = QLatin1String(c.wip);
        const qint64 id = ask("M", c.process, c.posted, wip);
        EXPECT_EQ(status(wip).value(0), "N");
        EXPECT_EQ(bindAll(), 1);
        const Row done = request(id);
        EXPECT_EQ(done.bindCd, "Y") << done.remarks.toStdString();
        EXPECT_TRUE(done.started && done.ended);
        EXPECT_EQ(status(wip), (QStringList{"Y", "Request"}));
        EXPECT_EQ(keyRow(wip), (QStringList{"001", "1", "P000000101", "0", "000000", c.status, c.record, "NULL"}));
        // Held for the user who asked from the preparation on, until their first write takes it.
        EXPECT_EQ(sqlValue("SELECT wip_userid_cd FROM tpolkeyw WHERE wip_no = ?", {wip}).toLower(), tester().toLower());
        // The issued policy's work as it was bound, the record for the transaction and its date;
        // the status row is the WIP's own and comes with its first save.
        const QString got = workRows(wip);
        const QStringList lines = workRows(wip, false).split(u'\n');
        EXPECT_EQ(lines.mid(1, 6).join(u'\n').toStdString(), source.split(u'\n').mid(1, 6).join(u'\n').toStdString());
        EXPECT_EQ(lines.value(7), "tpolstatw:");
        EXPECT_TRUE(lines.value(0).contains(QStringLiteral("endors_eff_dt=%1").arg(QLatin1String(c.effective))))
            << got.toStdString();
        EXPECT_TRUE(lines.value(0).contains(QStringLiteral("trans_type_cd=%1,").arg(c.status))) << got.toStdString();
        EXPECT_EQ(count("twrkgrid", "wip_no = ? AND wip_iter_no = '1'", {wip}), 3);
        EXPECT_EQ(count("tpolstatw", "wip_no = ?", {wip}), 0);
        // The rows carry the WIP's policy key.
        EXPECT_EQ(count("tlocatew", "wip_no = ? AND policy_iss_off_cd = '001' AND policy_no = 'P000000101' AND "
                                    "certificate_no = 0 AND renewal_cert_no = '000000' AND endorsement_no = 0",
                        {wip}),
                  1);
        EXPECT_EQ(sqlValue("SELECT premium_amt FROM twrkgrid WHERE wip_no = ? AND cov_no = 1", {wip}).toDouble(), 2000);
        EXPECT_EQ(sqlValue("SELECT insured_name FROM tpolicyw WHERE wip_no = ?", {wip}), "Great Wall Logistics Ltd");
        EXPECT_EQ(issuedRows(), issued);
        // The general information's load copies again: the same rows.
        const auto copied = run(QStringLiteral("Execute CL_CHN_MIDTERM_M2W \"%1\", \"1\", \"07/01/2026\", \"%2\", 0")
                                    .arg(wip, QLatin1String(c.status)));
        for (const auto& m : messages(copied)) EXPECT_LT(m.severity, 11) << m.text.toStdString();
        EXPECT_EQ(workRows(wip), got);
        // Open for its type: offered to the user; another type is refused with it.
        EXPECT_EQ(wipCheck("P000000101", c.status), QStringLiteral("-1,%1,1").arg(wip));
        EXPECT_EQ(wipCheck("P000000101", c.status[0] == 'E' ? "XS" : "ES"),
                  QStringLiteral("0,%1,%2").arg(wip, QLatin1String(c.status)));
        const auto chk = firstResult(run(QStringLiteral("exec cl_cr_tpolkeyw_wip_chk \"P000000101\", 0, \"%1\"")
                                             .arg(QLatin1String(c.status))));
        ASSERT_EQ(chk.rows.size(), 1);
        EXPECT_EQ(chk.rows[0].value(0), "1");
        EXPECT_EQ(chk.rows[0].value(2), "");
        // The WIP search of the selection lists it, for its transaction type.
        const auto listed = firstResult(
            run(QStringLiteral("EXECUTE CL_CHN_SELECT_WIP  '%1', 'ALL USER', 'CHN001', 1, 'CL'").arg(wip)));
        ASSERT_EQ(listed.rows.size(), 1);
        EXPECT_EQ(listed.rows[0].value(0).trimmed(), wip);
        EXPECT_EQ(listed.rows[0].value(33).trimmed(), QLatin1String(c.status));
        // Put aside, so that the next case finds the policy free.
        sql("UPDATE tpolkeyw SET pol_status_cd = 'EX' WHERE wip_no = ?", {wip});
    }
}

// A renewal is the next term of the expiring policy: from its expiry for a year less the days the
// product takes off a term, a transaction of its own, with the expiring product and instalments;
// the general information's load gives the same record.
TEST_P(PrepareJobTest, ARenewalIsPreparedForTheNextTermAsATransactionOfItsOwn) {
    // The expiring policy's latest transaction is its second endorsement, paid quarterly.
    sql("UPDATE tpolicy SET endorsement_no = 2, installment_opt_cd = 'Q' WHERE wip_no = 'W800000001'");
    const struct {
        const char* name;
        int daysOff;
        const char* wip;
        const char* expiry;
    } cases[] = {
        {"a year", 0, "W800000090", "2028-03-01"},
        {"a year less a day, into a leap day", 1, "W800000091", "2028-02-29"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE tproduct SET term_days_off = ? WHERE ref_group_cd = 'CHN001' AND product_cd = 'PRP01'",
            {c.daysOff});
        const QString wip = QLatin1String(c.wip);
        const qint64 id = ask("M", "11", "RS", wip);
        ASSERT_EQ(bindAll(), 1);
        ASSERT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
        const QString record = QStringLiteral(
            "SELECT inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, endorsement_no, product_cd, "
            "installment_opt_cd, trans_type_cd FROM tpolicyw WHERE wip_no = ?");
        const auto read = [&] {
            QStringList out;
            for (const QVariant& v : sql(record, {wip}).rows.value(0)) out << v.toString().left(10).trimmed();
            return out;
        };
        const QStringList prepared = read();
        EXPECT_EQ(prepared, (QStringList{"2027-03-01", c.expiry, "2027-03-01", c.expiry, "0", "PRP01", "Q", "RS"}));
        EXPECT_EQ(sqlValue("SELECT endorsement_no FROM tpolkeyw WHERE wip_no = ?", {wip}), "0");
        // The expiring term stays as it was issued.
        EXPECT_TRUE(sqlValue("SELECT expiry_dt FROM tpolicy WHERE wip_no = 'W800000001'").startsWith("2027-03-01"));
        const auto copied = run(QStringLiteral("Execute CL_CHN_MIDTERM_M2W \"%1\", \"1\", \"07/01/2026\", \"RS\", 0")
                                    .arg(wip));
        for (const auto& m : messages(copied)) EXPECT_LT(m.severity, 11) << m.text.toStdString();
        EXPECT_EQ(read(), prepared);
        sql("UPDATE tpolkeyw SET pol_status_cd = 'RX' WHERE wip_no = ?", {wip});
    }
}

TEST_P(PrepareJobTest, ARefusedOrFailedPreparationIsMarkedFailedAndWritesNothing) {
    // A WIP number in use already; a user without the right to cancel.
    sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, trans_type_cd) "
        "VALUES ('001', 'W800000030', '1', 'P000000999', 'ES')");
    server->script(QStringLiteral("KORU"),
                   {QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES "
                                   "('CHN001', 'CLERKS', 'KORU', 'Endorsement')"),
                    QStringLiteral("INSERT INTO tuserid (ref_group_cd, userid_cd, user_group_cd, pol_iss_off_cd) "
                                   "VALUES ('CHN001', 'CLERK1', 'CLERKS', '001')")});
    const struct {
        const char* name;
        const char* service;
        const char* process;
        const char* type;
        const char* policy;
        const char* user;
        qint32 number;
        const char* reason;  // a part of the remarks
    } cases[] = {
        {"no issued policy", "M", "11", "ES", "P000000999", "", jobs::kNoIssuedTransaction, "has no issued transaction"},
        {"a WIP number in use", "M", "11", "ES", "P000000101", "", jobs::kWipExists, "in work already"},
        {"an unknown process", "M", "12", "ES", "P000000101", "", jobs::kUnknownProcess, "process '12'"},
        {"a preparation of a bind's type", "M", "11", "NB", "P000000101", "", jobs::kUnknownProcess, "'NB'"},
        {"no right for the transaction", "M", "11", "XS", "P000000101", "CLERK1", 21140, "Cancellation"},
    };
    const QString issued = issuedRows();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString wip = n == 1 ? QStringLiteral("W800000030") : QStringLiteral("W80000004%1").arg(n);
        ++n;
        const QString before = workRows(wip);
        const QStringList keyBefore = keyRow(wip);
        const qint64 id =
            queuedRequest(c.service, c.process, c.type, wip, QLatin1String(c.policy), QLatin1String(c.user));
        EXPECT_EQ(bindAll(), 1);
        const Row r = request(id);
        EXPECT_EQ(r.bindCd, "X");
        EXPECT_TRUE(r.started && r.ended);
        EXPECT_TRUE(r.remarks.startsWith(QStringLiteral("Msg %1: ").arg(c.number))) << r.remarks.toStdString();
        EXPECT_TRUE(r.remarks.contains(QLatin1String(c.reason))) << r.remarks.toStdString();
        EXPECT_EQ(status(wip), (QStringList{"X", r.remarks}));
        EXPECT_EQ(keyRow(wip), keyBefore);
        EXPECT_EQ(workRows(wip), before);
        EXPECT_EQ(issuedRows(), issued);
    }

    // A failure of the store half-way, of a preparation and of a copy (one per imported
    // certificate): the claims (the binds' look, the preparations' three), the request, its claim,
    // the right, the WIP number, the source, the key row, then five copies of tables.
    const struct {
        const char* process;
        const char* type;
        const char* wip;
    } halfway[] = {{"11", "ES", "W800000050"}, {"17", "NS", "W800000051"}};
    for (const auto& h : halfway) {
        SCOPED_TRACE(h.process);
        const QString wip = QLatin1String(h.wip);
        const qint64 id = ask("M", h.process, h.type, wip);
        const QString empty = workRows(wip);
        jobs::failJobStatementAfter(10 + 9);
        EXPECT_EQ(bindAll(), 1);
        const Row failed = request(id);
        EXPECT_EQ(failed.bindCd, "X");
        EXPECT_TRUE(failed.remarks.startsWith(QStringLiteral("Msg %1: ").arg(jobs::kPrepareStoreFailure)))
            << failed.remarks.toStdString();
        EXPECT_TRUE(failed.remarks.contains("Msg 547")) << failed.remarks.toStdString();
        EXPECT_TRUE(keyRow(wip).isEmpty());
        EXPECT_EQ(workRows(wip), empty);
        EXPECT_EQ(count("twrkgrid", "wip_no = ?", {wip}), 0);
        EXPECT_EQ(issuedRows(), issued);
        // Asked again, it is prepared.
        jobs::failJobStatementAfter(-1);
        sql("DELETE FROM tclntsvr WHERE request_id = ?", {id});
        const qint64 again = ask("M", h.process, h.type, wip);
        EXPECT_EQ(bindAll(), 1);
        EXPECT_EQ(request(again).bindCd, "Y") << request(again).remarks.toStdString();
        EXPECT_EQ(count("twrkgrid", "wip_no = ?", {wip}), 3);
    }
}

TEST_P(PrepareJobTest, ARenewalOrCancellationOfACancelledPolicyIsRefused) {
    ASSERT_NO_FATAL_FAILURE(cancel("W800000020", 1));
    EXPECT_EQ(value(run("exec cl_cr_chk_cancelled_policy '001', 'P000000101'")), "X");
    for (const char* type : {"RS", "XS"}) {
        SCOPED_TRACE(type);
        const QString wip = QStringLiteral("W80000002%1").arg(type[0] == 'R' ? 1 : 2);
        const qint64 id = queuedRequest("M", "11", type, wip);
        EXPECT_EQ(bindAll(), 1);
        const Row r = request(id);
        EXPECT_EQ(r.bindCd, "X");
        EXPECT_TRUE(r.remarks.startsWith(QStringLiteral("Msg %1: ").arg(jobs::kCancellationState)))
            << r.remarks.toStdString();
        EXPECT_TRUE(keyRow(wip).isEmpty());
        EXPECT_EQ(count("tpolicyw", "wip_no = ?", {wip}), 0);
    }
}

TEST_P(PrepareJobTest, TwoWorkersDoEachPreparationOnceAndAnInstanceTakesOnlyItsOwn) {
    constexpr int kRequests = 6;
    // One transaction in work a policy: each request is of a policy of its own.
    const auto policy = [](int i) { return QStringLiteral("P0000002%1").arg(i, 2, 10, QChar(u'0')); };
    for (int i = 0; i <= kRequests; ++i) {
        makeWip(QStringLiteral("W8000007%1").arg(i, 2, 10, QChar(u'0')), policy(i));
        post(QStringLiteral("W8000007%1").arg(i, 2, 10, QChar(u'0')), "NB", policy(i));
    }
    ASSERT_EQ(bindAll(), kRequests + 1);
    QVector<qint64> ids;
    for (int i = 0; i < kRequests; ++i)
        ids << ask("M", "11", "ES", QStringLiteral("W8000001%1").arg(i, 2, 10, QChar(u'0')), policy(i));
    const qint64 elsewhere = ask("M", "11", "ES", QStringLiteral("W800000199"), policy(kRequests), QString(),
                                 QStringLiteral("2"));
    EXPECT_EQ(raceTwoWorkers(QStringLiteral("1")), kRequests);
    for (qint64 id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
    }
    EXPECT_EQ(count("tpolkeyw", "wip_no LIKE 'W8000001%' AND wip_no <> 'W800000199'"), kRequests);
    EXPECT_EQ(count("tpolicyw", "wip_no LIKE 'W8000001%' AND wip_no <> 'W800000199'"), kRequests);
    const Row waiting = request(elsewhere);
    EXPECT_EQ(waiting.bindCd, "N");
    EXPECT_FALSE(waiting.started);
    EXPECT_EQ(bindAll("2"), 1);
    EXPECT_EQ(request(elsewhere).bindCd, "Y");
}

TEST_P(PrepareJobTest, ARequestDeletedBeforeItsClaimIsSkippedAndOneStartedIsNeitherDeletedNorStartedAgain) {
    const auto remove = [this](const char* wip) {
        return run(QStringLiteral("exec cl_cr_tclntsvr_prd '%1', '1', 'M', ' ', '%2'")
                       .arg(QLatin1String(wip), session->loginName()));
    };
    ask("M", "11", "ES", "W800000100");
    ASSERT_TRUE(remove("W800000100").ok);
    EXPECT_EQ(bindAll(), 0);
    EXPECT_TRUE(keyRow("W800000100").isEmpty());

    const qint64 id = ask("M", "11", "ES", "W800000101");
    // While it waits, a second start of a transaction on the policy is refused with it.
    EXPECT_EQ(wipCheck("P000000101", "XS"), "0,W800000101,ES");
    ASSERT_EQ(sendAs(jobs::kPrepareClaimJob, {QString(), QStringLiteral("busy:1")}), id);
    const auto refused = remove("W800000101");
    ASSERT_FALSE(messages(refused).isEmpty());
    EXPECT_EQ(messages(refused).first().number, 20326);
    EXPECT_EQ(request(id).bindCd, "N");
    EXPECT_EQ(sendAs(jobs::kPrepareJob, {qlonglong(id), QStringLiteral("busy:1")}), jobs::kJobDone);
    EXPECT_EQ(request(id).bindCd, "Y");
    ASSERT_TRUE(remove("W800000101").ok);
    EXPECT_EQ(count("tclntsvr", "request_id = ?", {id}), 0);
    EXPECT_EQ(keyRow("W800000101").value(5), "ES");
}

TEST_P(PrepareJobTest, AReinstatementStartsFromTheCancellationAndOnlyFromOne) {
    // A live policy is not reinstated.
    const qint64 live = queuedRequest("E", "15", "IS", "W800000070");
    EXPECT_EQ(bindAll(), 1);
    const Row refused = request(live);
    EXPECT_EQ(refused.bindCd, "X");
    EXPECT_TRUE(refused.remarks.startsWith(QStringLiteral("Msg %1: ").arg(jobs::kCancellationState)))
        << refused.remarks.toStdString();
    EXPECT_TRUE(refused.remarks.contains("not cancelled")) << refused.remarks.toStdString();
    EXPECT_TRUE(keyRow("W800000070").isEmpty());
    EXPECT_EQ(count("tpolicyw", "wip_no = 'W800000070'"), 0);

    ASSERT_NO_FATAL_FAILURE(cancel("W800000020", 1));
    sql("UPDATE tpolicy SET insured_name = 'Cancelled Ltd' WHERE wip_no = 'W800000020'");
    const QString issued = issuedRows();
    const qint64 id = ask("E", "15", "IS", "W800000071");
    EXPECT_EQ(bindAll(), 1);
    EXPECT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
    EXPECT_EQ(keyRow("W800000071"), (QStringList{"001", "1", "P000000101", "0", "000000", "IS", "I", "NULL"}));
    // The cancellation's record, dated at the reinstatement.
    EXPECT_EQ(sqlValue("SELECT insured_name FROM tpolicyw WHERE wip_no = 'W800000071'"), "Cancelled Ltd");
    EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolicyw WHERE wip_no = 'W800000071'"), "IS");
    EXPECT_TRUE(sqlValue("SELECT endors_eff_dt FROM tpolicyw WHERE wip_no = 'W800000071'").startsWith("2026-07-01"));
    EXPECT_EQ(count("twrkgrid", "wip_no = 'W800000071'"), 3);
    EXPECT_EQ(issuedRows(), issued);
    EXPECT_EQ(wipCheck("P000000101", "IS"), "-1,W800000071,1");
}

TEST_P(PrepareJobTest, ACopyIsANewBusinessOfTheTransactionItNames) {
    // An endorsement changes the insured and is bound as endorsement 1.
    const qint64 prepared = ask("M", "11", "ES", "W800000080");
    ASSERT_EQ(bindAll(), 1);
    ASSERT_EQ(request(prepared).bindCd, "Y") << request(prepared).remarks.toStdString();
    sql("UPDATE tpolicyw SET insured_name = 'Great Wall Logistics Group' WHERE wip_no = 'W800000080'");
    sql("UPDATE tpolkeyw SET endorsement_no = 1 WHERE wip_no = 'W800000080'");
    const qint64 bound = post("W800000080", "ES", "P000000101", 1);
    ASSERT_EQ(bindAll(), 1);
    ASSERT_EQ(request(bound).bindCd, "Y") << request(bound).remarks.toStdString();
    const QString issued = issuedRows();

    const struct {
        const char* name;
        qint64 endorsement;
        const char* wip;
        const char* insured;
    } cases[] = {
        {"the new business", 0, "W800000081", "Great Wall Logistics Ltd"},
        {"the endorsement", 1, "W800000082", "Great Wall Logistics Group"},
        {"an endorsement never issued: the latest", 7, "W800000083", "Great Wall Logistics Group"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString wip = QLatin1String(c.wip);
        const qint64 id =
            ask("M", "17", "NS", wip, QStringLiteral("P000000101"), QString(), QStringLiteral("1"), c.endorsement);
        EXPECT_EQ(bindAll(), 1);
        EXPECT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
        EXPECT_EQ(keyRow(wip), (QStringList{"001", "1", "NULL", "0", "000000", "NS", "N", "NULL"}));
        EXPECT_EQ(sqlValue("SELECT insured_name FROM tpolicyw WHERE wip_no = ?", {wip}), QLatin1String(c.insured));
        EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolicyw WHERE wip_no = ?", {wip}), "NS");
        // No policy key anywhere; the worksheet comes with it.
        EXPECT_EQ(count("tpolicyw", "wip_no = ? AND policy_no IS NULL AND certificate_no = 0 AND endorsement_no = 0", {wip}),
                  1);
        EXPECT_EQ(count("tlocatew", "wip_no = ? AND policy_no IS NULL", {wip}), 1);
        EXPECT_EQ(count("twrkgrid", "wip_no = ? AND wip_iter_no = '1'", {wip}), 3);
        EXPECT_EQ(issuedRows(), issued);
        // The copy is new business: a transaction on the policy finds it in nobody's way.
        EXPECT_EQ(wipCheck("P000000101", "ES"), "-2,,");
    }
}

TEST_P(PrepareJobTest, AQuoteIsRecordedOnItsWipWithTheQuotesDateElseTheRequests) {
    makeWip("W800000090", "");
    makeWip("W800000091", "");
    makeWip("W800000092", "");
    // Quote: the quote status, the request, the policy status, as Save/Quote/Bind sends them.
    for (const char* wip : {"W800000090", "W800000091"}) {
        ASSERT_TRUE(run(QStringLiteral("exec cl_cr_tquotstatw_pri '%1', '1', 'N', 'tester', ''").arg(QLatin1String(wip))).ok);
        ASSERT_TRUE(run(QStringLiteral("exec cl_cr_update_pol_status_cd '%1', '1', 'QN'").arg(QLatin1String(wip))).ok);
    }
    sql("UPDATE tquotevalidity SET quote_dt = '2026-05-02T09:00:00.000' WHERE wip_no = 'W800000090'");
    sql("UPDATE tquotevalidity SET quote_dt = NULL WHERE wip_no = 'W800000091'");
    // W800000092 was never quoted.
    const QString before = workRows("W800000090") + workRows("W800000091");
    // The command still holds the WIPs it quotes: the requests wait until it frees them.
    sql("UPDATE tpolkeyw SET wip_userid_cd = ? WHERE wip_no IN ('W800000090', 'W800000091', 'W800000092')",
        {session->loginName()});
    const qint64 quoted = ask("Q", "13", "NS", "W800000090", QString());
    const qint64 undated = ask("Q", "13", "NS", "W800000091", QString());
    const qint64 never = ask("Q", "13", "NS", "W800000092", QString());
    EXPECT_EQ(bindAll(), 0);
    EXPECT_FALSE(request(quoted).started);
    sql("UPDATE tpolkeyw SET wip_userid_cd = NULL WHERE wip_no IN ('W800000090', 'W800000091', 'W800000092')");
    EXPECT_EQ(bindAll(), 3);
    EXPECT_EQ(request(quoted).bindCd, "Y") << request(quoted).remarks.toStdString();
    EXPECT_EQ(request(undated).bindCd, "Y") << request(undated).remarks.toStdString();
    EXPECT_TRUE(sqlValue("SELECT quote_dt FROM tquotevalidity WHERE wip_no = 'W800000090'").startsWith("2026-05-02T09:00"));
    EXPECT_TRUE(sqlValue("SELECT quote_dt FROM tquotevalidity WHERE wip_no = 'W800000091'").startsWith("2026-06-20T10:15"));
    // Nothing else changes; the WIPs stay in work.
    EXPECT_EQ(workRows("W800000090") + workRows("W800000091"), before);
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpolkeyw WHERE wip_no IN ('W800000090', 'W800000091') AND pol_status_cd "
                       "IS NULL"),
              "2");
    const Row refused = request(never);
    EXPECT_EQ(refused.bindCd, "X");
    EXPECT_TRUE(refused.remarks.startsWith(QStringLiteral("Msg %1: ").arg(jobs::kNoQuoteStatus)))
        << refused.remarks.toStdString();
    EXPECT_EQ(count("tquotevalidity", "wip_no = 'W800000092'"), 0);
}

// The demo office's issued policies: P000000001 (endorsed once) is copied, P000000004 and
// P000000602 (cancelled) are reinstated; Process Status lists the first two done.
TEST_P(PrepareJobTest, TheDemoOfficesPoliciesAreCopiedAndReinstated) {
    // The demo's reinstatement in work of P000000004 is set aside: a policy has one transaction in work.
    sql("UPDATE tpolkeyw SET pol_status_cd = 'IX' WHERE policy_no IN ('P000000004', 'P000000602') AND "
        "pol_status_cd IS NULL");
    const qint64 copy = ask("M", "17", "NS", "W800000200", QStringLiteral("P000000001"));
    const qint64 reinstatement = ask("E", "15", "IS", "W800000201", QStringLiteral("P000000004"));
    EXPECT_EQ(bindAll(), 2);
    const auto listed =
        firstResult(run(QStringLiteral("exec cl_cr_tclntsvr_prs ' ',' ',' ',' ','%1',1").arg(session->loginName())));
    QStringList done;
    for (const QStringList& row : listed.rows)
        if (row[0].trimmed() == u"W800000200" || row[0].trimmed() == u"W800000201")
            done << row[0].trimmed() + u':' + row[2].trimmed() + u':' + row[4].trimmed();
    EXPECT_EQ(done, (QStringList{"W800000200:M:Y", "W800000201:E:Y"}))
        << request(copy).remarks.toStdString() << request(reinstatement).remarks.toStdString();
    EXPECT_EQ(keyRow("W800000200").value(5), "NS");
    EXPECT_EQ(keyRow("W800000201").value(5), "IS");
    // The demo's cancelled policies were issued without their commission split: a reinstatement
    // comes with its record's producer holding the whole share at the record's commission.
    const auto split = [this](const char* wip) {
        QStringList rows;
        for (const QVariantList& r :
             sql("SELECT producer_cd, producer_role_cd, share_pct, comm_pct FROM tpolcommw WHERE wip_no = ? AND "
                 "location_no = 0 AND section_no = 0 AND risk_no = 0 AND coverage_no = 0 ORDER BY producer_role_cd",
                 {QString::fromLatin1(wip)})
                 .rows)
            rows << r[0].toString().trimmed() + u'/' + r[1].toString().trimmed() + u'/' +
                        QString::number(r[2].toDouble()) + u'/' + QString::number(r[3].toDouble());
        return rows.join(u' ').toStdString();
    };
    EXPECT_EQ(split("W800000201"), "BRK001/L/100/10");
    const qint64 other = ask("E", "15", "IS", "W800000202", QStringLiteral("P000000602"));
    EXPECT_EQ(bindAll(), 1);
    EXPECT_EQ(request(other).bindCd, "Y") << request(other).remarks.toStdString();
    EXPECT_EQ(split("W800000202"), "BRK001/L/100/15");
    EXPECT_GT(count("tpolicyw", "wip_no IN ('W800000200', 'W800000201')"), 1);
}

// P000000101 runs from 03/01/2026 to 03/01/2027; later it is cancelled from 07/01/2026. A date
// the policy does not allow is refused at the request, nothing queued; the same request already
// in the queue (posted before the policy changed) is refused by the worker, nothing written.
TEST_P(PrepareJobTest, ATransactionDatedOutsideThePolicyIsRefusedAtTheRequestAndByTheWorker) {
    const auto askDated = [this](const char* service, const char* process, const char* type, const QString& wip,
                                 const char* date) {
        return run(QStringLiteral("exec cl_cr_tclntsvr_pri 'CHN001', '%1', '1', '%2', '1', 'N', ' ', '%3', 0, '', "
                                  "'A', '%4', 'P000000101', 0, 0, '000000', '%5', '', 'Request', '001', "
                                  "'06/20/2026 10:15:00', %6")
                       .arg(wip, QLatin1String(service), session->loginName(), QLatin1String(type),
                            QLatin1String(process),
                            *date ? QStringLiteral("'%1'").arg(QLatin1String(date)) : QStringLiteral("NULL")));
    };
    // As the post writes it: the worker meets it as it is.
    const auto queuedDated = [this](const char* service, const char* process, const char* type, const QString& wip,
                                    const char* date) {
        const qint64 id = sqlValue(QStringLiteral("SELECT COALESCE(MAX(request_id), 0) + 1 FROM tclntsvr")).toLongLong();
        const QDate day = QDate::fromString(QLatin1String(date), QStringLiteral("MM/dd/yyyy"));
        sql(QStringLiteral("INSERT INTO tclntsvr (request_id, ref_group_cd, wip_no, wip_iteration_no, service_cd, "
                           "server_inst_no, bind_cd, trans_mode, userid_cd, retry_ct, extra_text, request_status, "
                           "trans_type, policy_no, certificate_no, endorsement_no, renewal_cert_no, process_cd, "
                           "process_fg, remarks, pol_iss_off_cd, posted_dt, trans_eff_dt) VALUES (?, 'CHN001', ?, '1', "
                           "?, '1', 'N', ' ', ?, 0, '', 'A', ?, 'P000000101', 0, 0, '000000', ?, '', 'Request', '001', "
                           "'2026-06-20T10:15:00.000', ?)"),
            {id, wip, QLatin1String(service), session->loginName(), QLatin1String(type), QLatin1String(process),
             day.isValid() ? QVariant(day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00.000"))
                           : QVariant()});
        return id;
    };
    const struct {
        const char* name;
        bool cancelled;
        const char* service;
        const char* process;
        const char* type;
        const char* date;
        qint32 number;  // 0: prepared
    } cases[] = {
        {"an endorsement before the inception", false, "M", "11", "ES", "02/28/2026", 274},
        {"an endorsement on the inception", false, "M", "11", "ES", "03/01/2026", 0},
        {"an endorsement on the expiry", false, "M", "11", "ES", "03/01/2027", 0},
        {"an endorsement after the expiry", false, "M", "11", "ES", "03/02/2027", 1541},
        {"an out-of-sequence endorsement before the inception", false, "M", "11", "OS", "01/01/2026", 274},
        {"an undated endorsement", false, "M", "11", "ES", "", 1545},
        {"a cancellation ten days before the inception", false, "M", "11", "XS", "02/19/2026", 1579},
        {"a cancellation on the inception", false, "M", "11", "XS", "03/01/2026", 0},
        {"a cancellation after the expiry", false, "M", "11", "XS", "03/02/2027", 1578},
        {"an undated cancellation", false, "M", "11", "XS", "", 1575},
        {"an endorsement after the cancellation", true, "M", "11", "ES", "07/02/2026", 2537},
        {"an endorsement on the cancellation", true, "M", "11", "ES", "07/01/2026", 0},
        {"a second cancellation", true, "M", "11", "XS", "08/01/2026", jobs::kCancellationState},
        {"a renewal after the cancellation", true, "M", "11", "RS", "03/01/2027", jobs::kCancellationState},
        {"a reinstatement before the cancellation", true, "E", "15", "IS", "06/30/2026", 773},
        {"a reinstatement after the expiry", true, "E", "15", "IS", "03/02/2027", 773},
        {"an undated reinstatement", true, "E", "15", "IS", "", 1576},
        {"a reinstatement after the cancellation", true, "E", "15", "IS", "08/01/2026", 0},
    };
    const QString issuedLive = issuedRows();
    bool cancelledYet = false;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cancelled && !cancelledYet) {
            ASSERT_NO_FATAL_FAILURE(cancel("W800000300", 1));
            cancelledYet = true;
        }
        const QString issued = cancelledYet ? issuedRows() : issuedLive;
        const QString wip = QStringLiteral("W8000003%1").arg(++n, 2, 10, QChar(u'0'));
        const int requests = count("tclntsvr");
        const auto posted = askDated(c.service, c.process, c.type, wip, c.date);
        if (c.number == 0) {
            EXPECT_EQ(firstError(posted), 0) << (messages(posted).isEmpty() ? "" : messages(posted)[0].text.toStdString());
            EXPECT_EQ(bindAll(), 1);
            EXPECT_EQ(sqlValue("SELECT bind_cd FROM tclntsvr WHERE wip_no = ?", {wip}), "Y");
            EXPECT_EQ(keyRow(wip).value(5), QLatin1String(c.type));
            // Left aside, so that it stands in the way of no later case.
            sql("UPDATE tpolkeyw SET pol_status_cd = 'EX' WHERE wip_no = ?", {wip});
            continue;
        }
        EXPECT_EQ(firstError(posted), c.number);
        EXPECT_EQ(count("tclntsvr"), requests);

        const qint64 id = queuedDated(c.service, c.process, c.type, wip, c.date);
        EXPECT_EQ(bindAll(), 1);
        const Row r = request(id);
        EXPECT_EQ(r.bindCd, "X");
        EXPECT_TRUE(r.remarks.startsWith(QStringLiteral("Msg %1: ").arg(c.number))) << r.remarks.toStdString();
        EXPECT_TRUE(keyRow(wip).isEmpty());
        EXPECT_EQ(count("tpolicyw", "wip_no = ?", {wip}), 0);
        EXPECT_EQ(count("twrkgrid", "wip_no = ?", {wip}), 0);
        EXPECT_EQ(issuedRows(), issued);
    }
}

// The issue and the load into work ask the same of the WIP's own date: a prepared endorsement
// whose date was moved before the inception, or whose policy was cancelled before it since, is
// not bindable; the load of a WIP dated so copies nothing.
TEST_P(PrepareJobTest, TheIssueAndTheLoadRefuseADateThePolicyDoesNotAllow) {
    const auto bindable = [this](const char* wip) {
        return run(QStringLiteral("exec cl_cr_midterm_w2m '%1', '1', 'ES'").arg(QLatin1String(wip)));
    };
    const QString ready = QStringLiteral("W800000401");
    const QString late = QStringLiteral("W800000402");
    // Two WIPs of the policy in work: each prepared while the other is set aside.
    for (const QString& wip : {ready, late}) {
        const qint64 id = ask("M", "11", "ES", wip);
        ASSERT_EQ(bindAll(), 1);
        ASSERT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
        sql("UPDATE tpolkeyw SET pol_status_cd = 'EX' WHERE wip_no = ?", {wip});
    }
    sql("UPDATE tpolkeyw SET pol_status_cd = NULL WHERE wip_no IN (?, ?)", {ready, late});
    sql("UPDATE tpolicyw SET endors_eff_dt = '2026-08-01T00:00:00.000' WHERE wip_no = ?", {late});
    EXPECT_EQ(value(bindable("W800000401")), "W800000401");
    sql("UPDATE tpolicyw SET endors_eff_dt = '2026-02-01T00:00:00.000' WHERE wip_no = ?", {ready});
    EXPECT_EQ(firstError(bindable("W800000401")), 274);
    sql("UPDATE tpolicyw SET endors_eff_dt = '2026-07-01T00:00:00.000' WHERE wip_no = ?", {ready});
    EXPECT_EQ(value(bindable("W800000401")), "W800000401");

    // Cancelled from 07/01/2026 after it was prepared: the endorsement of 08/01 is not issued.
    EXPECT_EQ(value(bindable("W800000402")), "W800000402");
    sql("UPDATE tpolkeyw SET pol_status_cd = 'EX' WHERE wip_no IN (?, ?)", {ready, late});
    ASSERT_NO_FATAL_FAILURE(cancel("W800000403", 1));
    sql("UPDATE tpolkeyw SET pol_status_cd = NULL WHERE wip_no = ?", {late});
    EXPECT_EQ(firstError(bindable("W800000402")), 2537);

    // The load: dated after the cancellation, nothing is copied; on it, the policy comes to work.
    const auto load = [this](const char* wip, const char* date) {
        sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
            "endorsement_no, renewal_cert_no, trans_type_cd) VALUES ('001', ?, '1', 'P000000101', 0, 0, '000000', 'ES')",
            {QString::fromLatin1(wip)});
        return run(QStringLiteral("Execute CL_CHN_MIDTERM_M2W \"%1\", \"1\", \"%2\", \"ES\", 0")
                       .arg(QLatin1String(wip), QLatin1String(date)));
    };
    EXPECT_EQ(firstError(load("W800000404", "07/02/2026")), 2537);
    EXPECT_EQ(count("tpolicyw", "wip_no = 'W800000404'"), 0);
    EXPECT_EQ(count("twrkgrid", "wip_no = 'W800000404'"), 0);
    EXPECT_EQ(firstError(load("W800000405", "07/01/2026")), 0);
    EXPECT_EQ(count("tpolicyw", "wip_no = 'W800000405'"), 1);
}

// Every prepared WIP's key row names its product as the new business's does, so that its
// documents are found.
TEST_P(PrepareJobTest, APreparedWipsKeyRowCarriesItsProductAndItsDocumentsAreListed) {
    sql("UPDATE tpolicy SET product_eff_dt = '2025-01-01T00:00:00.000' WHERE wip_no = 'W800000001'");
    sql("UPDATE tpolkeyw SET product_eff_dt = '2025-01-01T00:00:00.000' WHERE wip_no = 'W800000001'");
    if (count("tproddoc", "product_cd = 'PRP01'") == 0) {
        sql("INSERT INTO tendtxt (sten_clause_no, sten_title_txt) VALUES (9001, 'Policy schedule')");
        sql("INSERT INTO tproddoc (product_cd, document_cd, sten_clause_no, seq_no) VALUES ('PRP01', 'PE01', 9001, 1)");
    }
    const auto keyProduct = [this](const QString& wip) {
        const auto r = sql("SELECT product_cd, product_eff_dt FROM tpolkeyw WHERE wip_no = ?", {wip});
        const QVariantList row = r.rows.value(0);
        return row.value(0).toString().trimmed() + u'/' + row.value(1).toString().left(10);
    };
    const auto documents = [this](const QString& wip) {
        QStringList out;
        for (const QStringList& row :
             firstResult(run(QStringLiteral("exec cl_chn_doc_populate_docgrid_w '%1', '1', '1', 1, ''").arg(wip))).rows)
            out << row.value(8).trimmed();
        return out;
    };
    const QString newBusiness = keyProduct(QStringLiteral("W800000001"));
    ASSERT_EQ(newBusiness, "PRP01/2025-01-01");
    const QStringList issuedDocuments = documents(QStringLiteral("W800000001"));
    ASSERT_FALSE(issuedDocuments.isEmpty());
    const struct {
        const char* name;
        const char* service;
        const char* process;
        const char* type;
        const char* wip;
    } cases[] = {
        {"endorsement", "M", "11", "ES", "W800000501"}, {"cancellation", "M", "11", "XS", "W800000502"},
        {"renewal", "M", "11", "RS", "W800000503"},     {"cancel-rewrite", "M", "18", "CS", "W800000504"},
        {"copy", "M", "17", "NS", "W800000505"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString wip = QLatin1String(c.wip);
        const qint64 id = ask(c.service, c.process, c.type, wip);
        ASSERT_EQ(bindAll(), 1);
        ASSERT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
        EXPECT_EQ(keyProduct(wip), newBusiness);
        EXPECT_EQ(documents(wip), issuedDocuments);
        sql("UPDATE tpolkeyw SET pol_status_cd = 'EX' WHERE wip_no = ?", {wip});
    }
}

// Ten workstations endorse or cancel P000000101 at once, each past the open-work check: one
// request is taken, the nine others are told at once with the work in hand, and none is queued;
// what was taken is prepared and bound, nothing acknowledged is lost, and the endorsement number
// is the policy's next one.
TEST_P(PrepareJobTest, TenSessionsStartingWorkOnOnePolicyAtOnceGetOneTransactionTheRestAreToldAtOnce) {
    constexpr int kSessions = 10;
    // Each passed the screen's check before any posted.
    ASSERT_EQ(wipCheck("P000000101", "ES"), "-2,,");
    std::vector<std::unique_ptr<engine::Session>> sessions;
    for (int i = 0; i < kSessions; ++i) {
        auto s = login(tester(), QStringLiteral("secret-1"));
        ASSERT_TRUE(s);
        s->use(QStringLiteral("KORU"));
        sessions.push_back(std::move(s));
    }
    const auto wipOf = [](int i) { return QStringLiteral("W8000008%1").arg(i, 2, 10, QChar(u'0')); };
    std::vector<engine::BatchOutcome> outs(kSessions);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kSessions; ++i)
        threads.emplace_back([&, i] {
            const QString text =
                QStringLiteral("exec cl_cr_tclntsvr_pri 'CHN001', '%1', '1', 'M', '1', 'N', ' ', '%2', 0, '', 'A', "
                               "'%3', 'P000000101', 0, 0, '000000', '11', '', 'Request', '001', "
                               "'06/20/2026 10:15:00', '07/01/2026'")
                    .arg(wipOf(i), sessions[i]->loginName(), i % 2 ? QStringLiteral("XS") : QStringLiteral("ES"));
            ++ready;
            while (ready.load() < kSessions) std::this_thread::yield();
            outs[i] = sessions[i]->execute(text);
        });
    for (std::thread& t : threads) t.join();

    QStringList taken;
    int told = 0;
    for (int i = 0; i < kSessions; ++i) {
        SCOPED_TRACE(i);
        const qint32 error = firstError(outs[i]);
        if (error == 0) {
            taken << wipOf(i);
            continue;
        }
        EXPECT_EQ(error, 343) << messages(outs[i]).value(0).text.toStdString();
        if (error == 343) ++told;
    }
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(told, kSessions - 1);
    // Each refusal names the work in hand and its user.
    for (int i = 0; i < kSessions; ++i) {
        if (wipOf(i) == taken.first()) continue;
        const QString text = messages(outs[i]).value(0).text;
        EXPECT_TRUE(text.contains(taken.first()) && text.contains(tester(), Qt::CaseInsensitive)) << text.toStdString();
    }
    EXPECT_EQ(count("tclntsvr", "policy_no = 'P000000101' AND service_cd = 'M'"), 1);

    // The one taken is prepared and issued; nothing failed after it was acknowledged.
    const QString wip = taken.first();
    ASSERT_EQ(bindAll(), 1);
    EXPECT_EQ(sqlValue("SELECT bind_cd FROM tclntsvr WHERE wip_no = ?", {wip}), "Y");
    // While it is in work an eleventh start is told the same.
    const auto eleventh = run(QStringLiteral("exec cl_cr_tclntsvr_pri 'CHN001', 'W800000899', '1', 'M', '1', 'N', ' ', "
                                             "'%1', 0, '', 'A', 'ES', 'P000000101', 0, 0, '000000', '11', '', "
                                             "'Request', '001', '06/20/2026 10:15:00', '07/01/2026'")
                                  .arg(session->loginName()));
    EXPECT_EQ(firstError(eleventh), 343);
    const auto next = [this](const QString& w) {
        return value(run(QStringLiteral("exec cl_chn_Getnext_endors_no '%1', '1', '001', 'P000000101', 0, '000000', 1, "
                                        "'CHN001'")
                             .arg(w)));
    };
    ASSERT_EQ(next(wip), "1");
    sql("UPDATE tpolkeyw SET endorsement_no = 1 WHERE wip_no = ?", {wip});
    const qint64 bound = post(wip, keyRow(wip).value(5), "P000000101", 1);
    ASSERT_EQ(bindAll(), 1);
    EXPECT_EQ(request(bound).bindCd, "Y") << request(bound).remarks.toStdString();
    EXPECT_EQ(count("tclntsvr", "bind_cd = 'X'"), 0);
    // Issued, the policy is free again, and its next transaction takes the next number.
    const auto after = run(QStringLiteral("exec cl_cr_tclntsvr_pri 'CHN001', 'W800000898', '1', 'M', '1', 'N', ' ', "
                                          "'%1', 0, '', 'A', 'ES', 'P000000101', 0, 0, '000000', '11', '', "
                                          "'Request', '001', '06/20/2026 10:15:00', '07/01/2026'")
                               .arg(session->loginName()));
    EXPECT_EQ(firstError(after), 0) << messages(after).value(0).text.toStdString();
    EXPECT_EQ(next(QStringLiteral("W800000898")), "2");
}

// A login of another office (reference group OTH001) neither starts work on this office's policy
// nor reads it: the call refuses it and queues nothing; the office's own login goes on.
TEST_P(PrepareJobTest, AnotherOfficeNeitherPreparesNorReadsThisOfficesPolicy) {
    sql("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) SELECT 'OTH001', 'UW', app_name, item_name "
        "FROM taccess WHERE group_id = 'DEMO' AND item_name <> 'DBA' AND ref_group_cd = 'CHN001'");
    ASSERT_TRUE(server->addLogin(QStringLiteral("otto"), QStringLiteral("secret-3")).ok);
    server->addProfile(QStringLiteral("otto"), QStringLiteral("UW"), QStringLiteral("OTH001"));
    auto otto = login(server->loginName(QStringLiteral("otto")), QStringLiteral("secret-3"));
    ASSERT_TRUE(otto);
    otto->use(QStringLiteral("KORU"));
    const QString name = otto->loginName();
    const struct {
        const char* name;
        QString call;
    } cases[] = {
        {"a preparation", QStringLiteral("exec cl_cr_tclntsvr_pri 'OTH001', 'W800000601', '1', 'M', '1', 'N', ' ', "
                                         "'%1', 0, '', 'A', 'ES', 'P000000101', 0, 0, '000000', '11', '', 'Request', "
                                         "'001', '06/20/2026 10:15:00', '07/01/2026'")
                              .arg(name)},
        {"a copy", QStringLiteral("exec cl_cr_tclntsvr_pri 'OTH001', 'W800000602', '1', 'M', '1', 'N', ' ', '%1', 0, "
                                  "'', 'A', 'NS', 'P000000101', 0, 0, '000000', '17', '', 'Request', '001', "
                                  "'06/20/2026 10:15:00', NULL")
                       .arg(name)},
        {"the record type", QStringLiteral("cl_cr_fet_record_Type 'P000000101','001',0")},
        {"the open-work check", QStringLiteral("Execute cl_cr_tpolkeyw_wip_prs 'P000000101', 0, 'CHN', 'ES'")},
        {"the open-work state", QStringLiteral("Execute cl_cr_tpolkeyw_wip_chk 'P000000101', 0, 'ES'")},
        {"the next endorsement", QStringLiteral("exec cl_chn_Getnext_endors_no 'W800000601', '1', '001', "
                                                "'P000000101', 0, '000000', 1, 'OTH001'")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int requests = count("tclntsvr");
        const auto out = otto->execute(c.call);
        EXPECT_EQ(firstError(out), 21201) << messages(out).value(0).text.toStdString();
        for (const auto& item : out.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
        EXPECT_EQ(count("tclntsvr"), requests);
        // The office's own login reads and starts as before.
        QString own = c.call;
        own.replace(QStringLiteral("'OTH001'"), QStringLiteral("'CHN001'")).replace(name, session->loginName());
        const auto mine = run(own);
        EXPECT_EQ(firstError(mine), 0) << messages(mine).value(0).text.toStdString();
        sql("DELETE FROM tclntsvr WHERE service_cd <> 'B'");
    }
    EXPECT_EQ(value(run("cl_cr_fet_record_Type 'P000000101','001',0")), "N");
    EXPECT_EQ(count("tpolkeyw", "wip_no IN ('W800000601', 'W800000602')"), 0);
}

// What the worker would refuse is refused at the post with its number, and nothing is queued.
TEST_P(PrepareJobTest, ARequestTheWorkerWouldRefuseIsRefusedAtThePost) {
    server->script(QStringLiteral("KORU"),
                   {QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES "
                                   "('CHN001', 'CLERKS', 'KORU', 'Endorsement')"),
                    QStringLiteral("INSERT INTO tuserid (ref_group_cd, userid_cd, user_group_cd, pol_iss_off_cd) "
                                   "VALUES ('CHN001', 'CLERK1', 'CLERKS', '001')")});
    const auto post = [this](const char* service, const char* process, const char* type, const char* policy,
                             const QString& user) {
        return run(QStringLiteral("exec cl_cr_tclntsvr_pri 'CHN001', 'W800000650', '1', '%1', '1', 'N', ' ', '%2', 0, "
                                  "'', 'A', '%3', '%4', 0, 0, '000000', '%5', '', 'Request', '001', "
                                  "'06/20/2026 10:15:00', '07/01/2026'")
                       .arg(QLatin1String(service), user, QLatin1String(type), QLatin1String(policy),
                            QLatin1String(process)));
    };
    const struct {
        const char* name;
        bool cancelled;
        const char* service;
        const char* process;
        const char* type;
        const char* policy;
        const char* user;  // empty: the login's own
        qint32 number;
    } cases[] = {
        {"a policy that does not exist", false, "M", "11", "ES", "P000000999", "", jobs::kNoIssuedTransaction},
        {"a copy of a policy that does not exist", false, "M", "17", "NS", "P000000999", "", jobs::kNoIssuedTransaction},
        {"a process the server has none of", false, "M", "12", "ES", "P000000101", "", jobs::kUnknownProcess},
        {"a preparation of a bind's type", false, "M", "11", "NB", "P000000101", "", jobs::kUnknownProcess},
        {"a reinstatement as service M", false, "M", "15", "IS", "P000000101", "", jobs::kUnknownProcess},
        {"a reinstatement of a policy in force", false, "E", "15", "IS", "P000000101", "", jobs::kCancellationState},
        {"a cancellation of a cancelled policy", true, "M", "11", "XS", "P000000101", "", jobs::kCancellationState},
        {"a renewal of a cancelled policy", true, "M", "11", "RS", "P000000101", "", jobs::kCancellationState},
    };
    bool cancelledYet = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cancelled && !cancelledYet) {
            ASSERT_NO_FATAL_FAILURE(cancel("W800000651", 1));
            cancelledYet = true;
        }
        const int requests = count("tclntsvr");
        const auto out =
            post(c.service, c.process, c.type, c.policy, *c.user ? QLatin1String(c.user) : session->loginName());
        EXPECT_EQ(firstError(out), c.number) << messages(out).value(0).text.toStdString();
        EXPECT_EQ(count("tclntsvr"), requests);
        EXPECT_TRUE(keyRow("W800000650").isEmpty());
    }
    // Reinstated, it is taken.
    EXPECT_EQ(firstError(post("E", "15", "IS", "P000000101", session->loginName())), 0);
}

KORU_INSTANTIATE_STORES(PrepareJobTest);

}  // namespace
}  // namespace koru::test
