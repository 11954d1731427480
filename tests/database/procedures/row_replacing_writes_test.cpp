// Writes that replace one row by its key, from two sessions at once: the second waits for the
// first and then replaces the row in turn; neither is refused, and one row holds the last save.
#include "tests/database/procedures/procedures_fixture.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace koru::test {
namespace KORU_FILE_NS {

// The two saves differ in the value read back, so the result tells which came last. The address
// list is the exception: its calls are identical, and the read counts the lists instead.
struct Replacing {
    const char* what;
    QString first, second;  // the same key, other values
    QString read;           // the row's values after both; one row expected
    const char* afterSecond;
};

class RowReplacingWrites : public ProcedureTest {
protected:
    // On PostgreSQL, until a session of this database waits for a lock or done is set; SQLite
    // shows no waiter, and either order must succeed there.
    void waitForALockWaiter(const std::atomic<bool>& done) {
        if (!onPostgreSQL(GetParam())) return;
        // At most 3000 rounds of 10 ms, about 30 seconds. Setting done ends the wait early when
        // the second save finishes without blocking; running out of rounds is no failure in
        // itself, and the test goes on to commit.
        for (int i = 0; i < 3000 && !done; ++i) {
            const auto r = server->sql(QStringLiteral("KORU"),
                                       QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                                                      "current_database() AND wait_event_type = 'Lock'"));
            if (!r.rows.isEmpty() && r.rows[0].value(0).toLongLong() > 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Severities below 11 are informational and are left out. An empty string means success, and
    // comparing with it puts the number and text of any error into the test's output.
    static std::string failure(const engine::BatchOutcome& o) {
        QString out;
        for (const auto& m : messages(o))
            if (m.severity >= 11) out += QStringLiteral("%1 %2; ").arg(m.number).arg(m.text);
        return out.toStdString();
    }
};

TEST_P(RowReplacingWrites, TwoSessionsSavingOneRowAtOnceBothSucceedInTurn) {
    // Adding Lee starts a contact list and returns its id. The contact case then saves row 2 of
    // that list, which neither session finds at first.
    const QString list = value(run("exec CL_CHN_INSERT_TCONTACT 'C','001','CHN001','Lee','','','','2','u',0,0,0,' ',"
                                   "0,'',''"));
    ASSERT_FALSE(list.isEmpty());
    const auto contact = [&](const char* name) {
        return "exec CL_CHN_UPDATE_TCONTACT 'C','001','CHN001'," + list + ",2,'" + name +
               "','','','','2','u',0,0,0,' ',0,'',''";
    };
    ASSERT_TRUE(run("insert into tproducer (ref_group_cd, producer_cd, first_name, last_name, producer_no, ind_org_ind) "
                    "values ('CHN001', 'P86', 'Mei', 'Wu', 86, 'I')")
                    .ok);
    // Contact number 0 adds one; 1 rewrites the first.
    const auto producerContact = [](const QString& id, const char* number, const QString& keys, const char* name) {
        return "exec lad_update_tcontref 'P', '001', 'CHN001', " + id + ", " + number + ", '" + name +
               "', 'Q', 'Hua', '', 'CL', 'tester', " + keys + ", 0, '', '', '', '', '010-1', '', '', '', '', '', "
               "'', '1'";
    };
    // List 0 and contact 0 start a new list for the producer. The answer holds two keys in columns
    // 1 and 2 and the list id in column 3, and both later saves send these back to rewrite contact
    // 1.
    const auto started = firstResult(run(producerContact("0", "0", "0, 0", "Zhou")));
    ASSERT_EQ(started.rows.size(), 1);
    const QString producerList = started.rows[0].value(3);
    const QString keys = started.rows[0].value(1) + ", " + started.rows[0].value(2);
    // This client has no address list yet, so in that case both sessions try to make the first
    // one, and the read must count 1.
    ASSERT_TRUE(run("insert into tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, client_type_cd) "
                    "values ('CHN001', '8100001', '001', 'New', '02')")
                    .ok);
    const auto bio = [](const char* occupation) {
        return QString("exec cl_cr_tprdrbio_priu 'CHN001', 'P86', 0, '%1', '05/20/1980', 'F', ' ', ' ', 'CL', "
                       "'tester', 'Y', 'E123456', '110101', '001', 'U'")
            .arg(occupation);
    };
    const Replacing cases[] = {
        {"a client's field", "exec koru_cr_tclntinf_pru '001','8000001',1,'CL-MARKET-SEGMENTATION-CODE','1','01COMM','CL','u'",
         "exec koru_cr_tclntinf_pru '001','8000001',1,'CL-MARKET-SEGMENTATION-CODE','1','02MAJR','CL','u'",
         "select field_value from tclntinf where client_no = '8000001' and field_key = 'CL-MARKET-SEGMENTATION-CODE'",
         "02MAJR"},
        {"a client's e-mails", "exec lad_tphone_EMail_pru 'CHN001','8000001','a@one','','001','u','2'",
         "exec lad_tphone_EMail_pru 'CHN001','8000001','b@two','','001','u','2'",
         "select home_email from tphone where policy_iss_off_cd = '001' and client_no = '8000001'", "b@two"},
        {"a client link", "exec cl_cr_tlink_pri '8000001','8000002','001','first'",
         "exec cl_cr_tlink_pri '8000001','8000002','001','second'",
         "select userid_cd from tlink where parent_client_no = '8000001' and client_no = '8000002'", "second"},
        {"a contact row", contact("Wu"), contact("Ho"),
         "select last_name from tcontact where owner_kind_cd = 'C' and contact_id = " + list + " and row_no = 2", "Ho"},
        // The first save of a client's other addresses makes its address list.
        {"a client's address list", "exec CL_CHN_DELETE_ADDRESSES '001', '8100001'",
         "exec CL_CHN_DELETE_ADDRESSES '001', '8100001'",
         "select count(*) from taddrlist where policy_iss_off_cd = '001' and client_no = '8100001'", "1"},
        {"a producer's e-mails", "exec lad_tphonref_EMail_pru 'CHN001','1','a@one','','001','tester','CL'",
         "exec lad_tphonref_EMail_pru 'CHN001','1','b@two','','001','tester','CL'",
         "select home_email from tphonref where ref_group_cd = 'CHN001' and producer_cd = '1'", "b@two"},
        {"a commission rate", "exec cl_cr_tprodcom_pru '1','PRP01','M','P',3,0,0,0,'tester','CHN001','CL'",
         "exec cl_cr_tprodcom_pru '1','PRP01','M','P',4,0,0,0,'tester','CHN001','CL'",
         "select cast(commission as int) from tprodcom where ref_group_cd = 'CHN001' and producer_cd = '1' "
         "and product_cd = 'PRP01' and working_as_cd = 'M'",
         "4"},
        {"a producer's reserve", "exec cl_cr_UpdateProducerRes 'CHN001','1',10,0,0,'CL','tester'",
         "exec cl_cr_UpdateProducerRes 'CHN001','1',20,0,0,'CL','tester'",
         "select cast(bank_guarantee as int) from tprodres where ref_group_cd = 'CHN001' and producer_cd = '1'", "20"},
        {"a producer's personal data", bio("04"), bio("05"),
         "select occupation_cd from tprdrbio where producer_cd = 'P86' and bio_no = 0", "05"},
        {"a producer's contact", producerContact(producerList, "1", keys, "Sun"),
         producerContact(producerList, "1", keys, "Li"),
         "select last_name from tcontact where owner_kind_cd = 'P' and contact_id = " + producerList +
             " and row_no = 1",
         "Li"},
    };
    // A transaction belongs to its session, so the second save needs a login of its own; in the
    // first session it would join the open transaction and never have to wait.
    auto other = login(tester(), QStringLiteral("secret-1"));
    ASSERT_TRUE(other);
    other->use(QStringLiteral("KORU"));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row does not exist yet: both sessions find none to replace.
        ASSERT_TRUE(run("begin tran").ok);
        // Runs inside the open transaction, so what it has locked stays locked until the commit
        // below.
        const auto first = run(c.first);
        EXPECT_EQ(failure(first), "");
        std::atomic<bool> done{false};
        engine::BatchOutcome second;
        // The second save may block until the commit, so it needs its own thread: run here, it
        // would keep this thread from ever reaching the commit. The outcome is stored before done
        // is set.
        std::thread t([&] {
            second = other->execute(c.second);
            done = true;
        });
        // Committing earlier could let the first save finish before the second has started, and
        // the two would never meet.
        waitForALockWaiter(done);
        // The result is kept and checked after the join. An ASSERT that returned between starting
        // and joining the thread would destroy a joinable std::thread, which ends the program.
        const auto committed = run("commit tran");
        t.join();
        EXPECT_TRUE(committed.ok);
        EXPECT_EQ(failure(second), "");
        const auto rows = firstResult(run(c.read)).rows;
        // Two rows would mean that both sessions had added one; none would leave rows[0] out of
        // range.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].value(0).trimmed().toStdString(), c.afterSecond);
    }
}

KORU_INSTANTIATE_STORES(RowReplacingWrites);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
