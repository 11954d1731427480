// Counters under concurrent writers: two sessions on two threads take numbers from every
// counter at once, and no number is given twice.
#include "tests/database/procedures/procedures_fixture.h"

#include <QSet>

#include <thread>

namespace koru::test {
namespace KORU_FILE_NS {

// Rounds per thread. A round calls each of the eight counters once, so a counter is asked for 2 *
// 500 = 1000 numbers and the test makes 8000 calls.
constexpr int kPerSession = 500;

// A call that takes a number, and the result column that gives it (-1: the number is only in
// the row the call writes, read from the table afterwards).
struct Counter {
    // Also the label of a failure, and for "line of a text" the key that the expected count is
    // chosen by.
    const char* name;
    QString call;
    int column;
};

class Counters : public ProcedureTest {
protected:
    // An empty row gives an empty string here, which the final check reports as a missing number.
    QStringList column(const QString& sql) {
        QStringList out;
        for (const QStringList& row : firstResult(run(sql)).rows) out << row.value(0);
        return out;
    }
};

TEST_P(Counters, ConcurrentWritersNeverShareANumber) {
    // The range must hold at least the 1000 numbers taken below, or the calls would run out of
    // policy numbers.
    ASSERT_TRUE(run("insert into tpolrnge (ref_group_cd, product_cd, branch_cd, seq_no, range_prefix, start_policy_no, "
                    "end_policy_no, current_policy_no) values ('CHN001', 'PRD', '001', 1, 'PA', 1, 99999, 0)")
                    .ok);
    ASSERT_TRUE(run("insert into tmastpol_chl (product_cd, policy_no) values ('PRD', 'M1')").ok);
    // Lines can only be added to a text that exists. This call makes it and writes its first line,
    // which is counted later as one more than the calls.
    const auto first = run("exec cl_cr_insert_ttext_1 'P','001','CHN001',0,'tester','03/15/2021','first','01','CL'");
    ASSERT_TRUE(first.ok);
    const QString textId = firstResult(first).rows.value(0).value(0);
    // The requests are copies of issued P1.
    ASSERT_TRUE(run("insert into tpolkey (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, "
                    "wip_no, wip_iteration_no, record_type_cd) values ('001', 'P1', 0, '000000', 0, 'W0', '1', 'N')")
                    .ok);

    const QVector<Counter> counters = {
        {"WIP number", "exec cl_cr_select_spidnum 'tester', ' '", 0},
        {"number of a kind", "exec cl_cr_select_newnumber '001', 'REMARKS'", 0},
        {"certificate", "exec cl_chl_tpolicy_cert_next 'M1'", 0},
        {"policy number", "exec cl_chn_tpolrnge_prs 'CHN001','PRD',' ','001',' ',' ','tester','CL'", 2},
        {"text id", "exec cl_cr_insert_ttext_1 'P','001','CHN001',0,'tester','03/15/2021','line','01','CL'", 0},
        {"line of a text",
         "exec cl_cr_update_ttext 'P','001','CHN001'," + textId + ",0,'tester','03/15/2021','more','01','CL'", -1},
        {"request id",
         // A copy of issued P1: a bind would need a WIP ready to issue.
         "exec cl_cr_tclntsvr_pri 'CHN001','W1','1','M','1','N',' ','" + tester() +
             "',0,'','A','NS','P1',0,0,'000000','17','N','desc','001','03/15/2021','03/15/2021'",
         -1},
        {"print id", "exec cl_cr_InsertTprintQueue 'W1','1','001',1,'DOC','LPT1','03/15/2021'", -1},
    };

    // A second sign-on of the same user: each thread needs a session of its own, with its own
    // current database.
    auto other = login(tester(), QStringLiteral("secret-1"));
    ASSERT_TRUE(other);
    other->use(QStringLiteral("KORU"));

    // Per session: the numbers each counter gave, and the calls that failed (message numbers).
    struct Taken {
        QVector<QStringList> numbers;
        QStringList failures;
    };
    // The lambda only reads the shared counters, and each thread writes to its own Taken, so the
    // test needs no lock. The calls are interleaved by counter, so both sessions keep meeting on
    // the same ones.
    auto take = [&counters](engine::Session* s, Taken* t) {
        t->numbers.resize(counters.size());
        for (int i = 0; i < kPerSession; ++i) {
            for (int c = 0; c < counters.size(); ++c) {
                const engine::BatchOutcome out = s->execute(counters[c].call);
                if (!out.ok) {
                    QString why = QString::fromLatin1(counters[c].name);
                    for (const auto& item : out.items)
                        if (const auto* m = std::get_if<engine::ServerMessage>(&item))
                            why += QStringLiteral(": %1 %2").arg(m->number).arg(m->text);
                    t->failures << why;
                    continue;
                }
                // This call succeeded but returns no number; its row is read from the table after
                // the threads end.
                if (counters[c].column < 0) continue;
                for (const auto& item : out.items)
                    if (const auto* rs = std::get_if<engine::ResultSet>(&item)) {
                        // A result without rows, or without that column, adds an empty string
                        // instead of stopping the thread. Only the first result set counts.
                        t->numbers[c] << rs->rows.value(0).value(counters[c].column);
                        break;
                    }
            }
        }
    };
    Taken mine, theirs;
    std::thread a(take, session.get(), &mine);
    std::thread b(take, other.get(), &theirs);
    // Both threads are joined before their lists are read and before an ASSERT can leave the
    // function: destroying a std::thread that is still joinable ends the program.
    a.join();
    b.join();

    // Without the write lock waiting long enough, a session may be told to rerun (1205).
    EXPECT_TRUE(mine.failures.isEmpty()) << mine.failures.size() << " failed, first: "
                                         << mine.failures.value(0).toStdString();
    EXPECT_TRUE(theirs.failures.isEmpty()) << theirs.failures.size() << " failed, first: "
                                           << theirs.failures.value(0).toStdString();
    const int succeeded = 2 * kPerSession * int(counters.size()) - int(mine.failures.size() + theirs.failures.size());
    // If every call had failed, the lists would be empty and would pass as free of duplicates.
    ASSERT_GT(succeeded, 0);

    // In the order of the counters with column -1, since fromTable steps through this array as the
    // loop meets them. A counter added with -1 needs its query at the matching place.
    const QStringList fromTables[] = {
        column("select line_no from ttext where text_id = " + textId),
        column("select request_id from tclntsvr"),
        column("select job_no from tpolprtq"),
    };
    int fromTable = 0;
    for (int c = 0; c < counters.size(); ++c) {
        SCOPED_TRACE(counters[c].name);
        const QStringList all =
            counters[c].column < 0 ? fromTables[fromTable++] : mine.numbers[c] + theirs.numbers[c];
        // The text's first line came from the insert before the threads started, so 1001 lines are
        // expected there and 1000 numbers elsewhere.
        const int calls = 2 * kPerSession + (counters[c].name == QLatin1String("line of a text") ? 1 : 0);
        // Repeats collapse in the set: 1000 numbers with one given twice leave 999.
        const QSet<QString> unique(all.begin(), all.end());
        EXPECT_EQ(unique.size(), all.size()) << "a number was given twice";
        // A failed call gives no number, so the totals can be compared only when nothing failed;
        // the check for repeats holds either way.
        if (mine.failures.isEmpty() && theirs.failures.isEmpty()) {
            EXPECT_EQ(all.size(), calls);
        }
        EXPECT_FALSE(unique.contains(QString())) << "a call gave no number";
    }
}

KORU_INSTANTIATE_STORES(Counters);

}  // namespace
}  // namespace koru::test
