// A WIP takes one policy number: two workstations issuing it get the same number from the range,
// which moves once, and neither number update gives it a second one.
#include "tests/database/procedures/procedures_fixture.h"

#include <QVariant>

#include <mutex>
#include <thread>

namespace koru::test {
namespace KORU_FILE_NS {

// A new business S1 in work (key row iteration "01"), a new business S2 holding an issued
// policy's number, and a range of PRP01 under prefix PA at 9 of 10.
class OnePolicyNumberPerWip : public ProcedureTest {
protected:
    // The seed puts the range at 8 of 10, so exactly two numbers, 9 and 10, are left to draw. S1
    // is stored under iteration "01" while the calls mostly pass '1', which makes the tests depend
    // on the two spellings matching. S2 carries PB00000001, the number that tpolkey records under
    // another WIP, B1.
    void SetUp() override {
        ProcedureTest::SetUp();
        // Without a session the inserts have nothing to run on, so seeding is left out.
        if (!session) return;
        ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, "
                        "product_cd, policy_no) values ('001', 'S1', '01', 'NS', 'PRP01', NULL), "
                        "('001', 'S2', '1', 'NS', 'PRP01', 'PB00000001')\n"
                        "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd) "
                        "values ('001', 'S1', '01', 'CHN001'), ('001', 'S2', '1', 'CHN001')\n"
                        "insert into tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                        "certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd) values "
                        "('B1', '1', '001', 'PB00000001', 0, '000000', 0, 'X')\n"
                        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, rated_fg) "
                        "values ('S1', '01', 1, 1, 1, 1, 'C', 'Y'), ('S2', '1', 1, 1, 1, 1, 'C', 'Y')\n"
                        "delete from tpolrnge\n"
                        "insert into tpolrnge (ref_group_cd, product_cd, branch_cd, seq_no, range_prefix, start_policy_no, "
                        "end_policy_no, current_policy_no) values ('CHN001', 'PRP01', '', 1, 'PA', 1, 10, 8)")
                        .ok);
    }

    // The number screen's range call for a WIP (blank: for none), as the last row's columns.
    static QString rangeCall(const QString& wip) {
        // Only the WIP varies here; its iteration goes as '1' even for S1, whose key row says
        // "01".
        return QStringLiteral("exec cl_chn_tpolrnge_prs 'CHN001','PRP01',' ',' ',' ',' ','tester','CL','%1','1'")
            .arg(wip);
    }
    // An answer without rows becomes an empty list, so a comparison fails or value(2) yields an
    // empty string instead of reading past the end.
    QStringList rangeRow(engine::Session& s, const QString& wip) {
        const auto rs = firstResult(s.execute(rangeCall(wip)));
        return rs.rows.isEmpty() ? QStringList() : rs.rows.last();
    }
    // Reads through the server rather than a session, so checks do not run on either workstation's
    // session. No row and a NULL both come back as an empty string, and padding is trimmed.
    QString stored(const QString& sql) {
        const auto r = server->sql(QStringLiteral("KORU"), sql);
        return r.rows.isEmpty() || r.rows[0].value(0).isNull() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    // Relies on the fixture leaving a single range row. This is plain arithmetic on the counter,
    // so it can exceed the range's end: after 10 is drawn it gives 11.
    QString nextNo() { return stored(QStringLiteral("SELECT current_policy_no + 1 FROM tpolrnge")); }
    QString heldBy(const char* wip) {
        return stored(QStringLiteral("SELECT policy_no FROM tpolkeyw WHERE wip_no = '%1'").arg(QLatin1String(wip)));
    }
    // A second session of the same login. It is null when the login fails, so callers assert it
    // before use.
    std::unique_ptr<engine::Session> otherWorkstation() {
        auto s = login(tester(), QStringLiteral("secret-1"));
        if (s) s->use(QStringLiteral("KORU"));
        return s;
    }
};

TEST_P(OnePolicyNumberPerWip, ASecondWorkstationGetsTheWipsNumberAndNoUpdateGivesItAnother) {
    auto b = otherWorkstation();
    ASSERT_TRUE(b);
    // A takes the range's number for S1, which the WIP keeps; B, issuing S1 too, is offered it.
    EXPECT_EQ(rangeRow(*session, "S1"), (QStringList{"PRP01/", "10", "PA00000009", "9"}));
    EXPECT_EQ(heldBy("S1"), "PA00000009");
    // The last column tells the two answers apart: 9 is the counter value just drawn, 0 comes with
    // a number the WIP already holds. The counter therefore stays at 9 and the next number is 10.
    EXPECT_EQ(rangeRow(*b, "S1"), (QStringList{"PRP01/", "10", "PA00000009", "0"}));
    EXPECT_EQ(nextNo(), "10");

    // Both record it; neither number update takes another for S1, and nothing of S1 changes.
    EXPECT_EQ(value(run("EXECUTE CL_CHN_UPDATE_POLNO 'S1', '01', 'PA00000009', 0, '0'")), "-1");
    // Recording the held number again succeeds even with iteration '1' for "01" and the number in
    // lower case.
    EXPECT_EQ(value(b->execute("EXECUTE CL_CHN_UPDATE_POLNO 'S1', '1', 'pa00000009', 0, '0'")), "-1");
    EXPECT_TRUE(b->execute("exec cl_cr_update_polno 'S1', '01', 'PA00000009', 0").ok);
    // PA00000010 is the number the range would give next, so only the number S1 already holds can
    // be the reason for refusing it. Both procedures must answer 21240 and name the held number,
    // leaving the key row and the tpolicyw row alike.
    for (const char* call : {"EXECUTE CL_CHN_UPDATE_POLNO 'S1', '01', 'PA00000010', 0, '0'",
                             "exec cl_cr_update_polno 'S1', '1', 'PA00000010', 0"}) {
        SCOPED_TRACE(call);
        const auto out = b->execute(QString::fromLatin1(call));
        ASSERT_FALSE(messages(out).isEmpty());
        EXPECT_EQ(messages(out).first().number, 21240);
        EXPECT_TRUE(messages(out).first().text.contains("PA00000009")) << messages(out).first().text.toStdString();
        EXPECT_EQ(heldBy("S1"), "PA00000009");
        EXPECT_EQ(stored("SELECT policy_no FROM tpolicyw WHERE wip_no = 'S1'"), "PA00000009");
    }
    EXPECT_EQ(nextNo(), "10");

    // A WIP carrying an issued policy's number was given none: it takes the range's next one; the
    // carried number stays until the number screen's OK.
    EXPECT_EQ(rangeRow(*session, "S2").value(2), "PA00000010");
    EXPECT_EQ(heldBy("S2"), "PB00000001");
    // 10 was the last number of the range, and drawing it did not touch S2's key row; the update
    // below is what replaces PB00000001.
    EXPECT_EQ(nextNo(), "11");
    EXPECT_EQ(value(run("EXECUTE CL_CHN_UPDATE_POLNO 'S2', '1', 'PA00000010', 0, '0'")), "-1");
    EXPECT_EQ(heldBy("S2"), "PA00000010");
}

// Each thread has its own session and asks for S1's number. If reading the held number and drawing
// a new one could interleave, two threads would get 9 and 10 and the counter would move twice.
TEST_P(OnePolicyNumberPerWip, WorkstationsTakingANumberForOneWipAtOnceShareOne) {
    constexpr int kWorkstations = 4;
    std::vector<std::unique_ptr<engine::Session>> sessions;
    for (int i = 0; i < kWorkstations; ++i) {
        sessions.push_back(otherWorkstation());
        // Logins are asserted before a thread exists, because returning early with an unjoined
        // std::thread would terminate the program.
        ASSERT_TRUE(sessions.back());
    }
    std::mutex mu;
    QStringList numbers;
    std::vector<std::thread> threads;
    for (auto& s : sessions)
        threads.emplace_back([&, s = s.get()] {
            // The call runs before the lock is taken, so the calls can overlap; the mutex guards
            // only the shared list.
            const QString number = firstResult(s->execute(rangeCall(QStringLiteral("S1")))).rows.value(0).value(2);
            std::lock_guard lock(mu);
            numbers << number;
        });
    // Joining comes first: the threads use raw pointers into sessions and write to numbers.
    for (auto& t : threads) t.join();
    sessions.clear();
    // A call that returned no row adds an empty string, so it fails this comparison too.
    EXPECT_EQ(numbers, QStringList(kWorkstations, QStringLiteral("PA00000009")));
    EXPECT_EQ(nextNo(), "10");
    EXPECT_EQ(heldBy("S1"), "PA00000009");
}

// Unlike the test above, S3 starts with no number and each workstation brings a different one,
// PC00000000 to PC00000003. Whichever update gets in first wins, so the checks compare with the
// recorded number and not a fixed one.
TEST_P(OnePolicyNumberPerWip, WorkstationsRecordingNumbersOnOneWipAtOnceRecordOne) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, product_cd) "
                    "values ('001', 'S3', '1', 'NS', 'PRP01')\n"
                    "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd) "
                    "values ('001', 'S3', '1', 'CHN001')\n"
                    "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, rated_fg) "
                    "values ('S3', '1', 1, 1, 1, 1, 'C', 'Y')")
                    .ok);
    constexpr int kWorkstations = 4;
    std::vector<std::unique_ptr<engine::Session>> sessions;
    for (int i = 0; i < kWorkstations; ++i) {
        sessions.push_back(otherWorkstation());
        ASSERT_TRUE(sessions.back());
    }
    std::mutex mu;
    QStringList recorded, refused;
    std::vector<std::thread> threads;
    for (int i = 0; i < kWorkstations; ++i)
        threads.emplace_back([&, i] {
            const QString number = QStringLiteral("PC0000000%1").arg(i);
            const auto out = sessions[size_t(i)]->execute(
                QStringLiteral("EXECUTE CL_CHN_UPDATE_POLNO 'S3', '1', '%1', 0, '0'").arg(number));
            const auto m = messages(out);
            std::lock_guard lock(mu);
            // An answer with no message counts as recorded. Any message other than 21240 lands in
            // neither list and so shows up as a wrong count below.
            if (m.isEmpty()) recorded << number;
            else if (m.first().number == 21240) refused << number;
        });
    for (auto& t : threads) t.join();
    sessions.clear();
    // Must be fatal, since first() below needs a non-empty list.
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(refused.size(), kWorkstations - 1);
    EXPECT_EQ(heldBy("S3"), recorded.first());
    EXPECT_EQ(stored("SELECT policy_no FROM tpolicyw WHERE wip_no = 'S3'"), recorded.first());
}

KORU_INSTANTIATE_STORES(OnePolicyNumberPerWip);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
