// Numbering procedures: WIP and running numbers, policy ranges, certificates of a master policy.
#include "tests/database/procedures/procedures_fixture.h"

#include <QSet>

namespace koru::test {
namespace KORU_FILE_NS {

using SvcNumbering = ProcedureTest;

TEST_P(SvcNumbering, TwoSessionsNeverGetTheSameNumber) {
    auto other = login(tester(), QStringLiteral("secret-1"));
    ASSERT_TRUE(other);
    other->use(QStringLiteral("KORU"));
    QSet<QString> wips, remarks;
    for (int i = 0; i < 20; ++i) {
        engine::Session& s = (i % 2) ? *other : *session;
        const QString w = value(s.execute(QStringLiteral("exec cl_cr_select_spidnum 'tester',' '")));
        const QString r = value(s.execute(QStringLiteral("exec cl_cr_select_newnumber '001','Remarks'")));
        ASSERT_FALSE(w.isEmpty());
        EXPECT_FALSE(wips.contains(w)) << w.toStdString();
        EXPECT_FALSE(remarks.contains(r)) << r.toStdString();
        wips << w;
        remarks << r;
    }
    // Inside an open transaction of one session the other waits or is told to retry; it never
    // reads the same counter.
    ASSERT_TRUE(run(QStringLiteral("begin transaction")).ok);
    const QString held = value(run(QStringLiteral("exec cl_cr_select_spidnum 'tester',' '")));
    const auto blocked = other->execute(QStringLiteral("exec cl_cr_select_spidnum 'tester',' '"));
    ASSERT_TRUE(run(QStringLiteral("commit transaction")).ok);
    if (blocked.ok) {
        EXPECT_NE(value(blocked), held);
    }
    const QString after = value(other->execute(QStringLiteral("exec cl_cr_select_spidnum 'tester',' '")));
    EXPECT_GT(after.mid(1).toLongLong(), held.mid(1).toLongLong());
}

TEST_P(SvcNumbering, NewWipNumbersFollowTheOfficesOwnAndPassOverNumbersInUse) {
    // The counter's number, then the demo's WIPs that follow it without a gap ("W" and nine digits);
    // a demo WIP further on is no number the counter has reached yet.
    const auto wip = [](qint64 n) { return QStringLiteral("W%1").arg(n, 9, 10, QLatin1Char('0')); };
    const auto inUse = [&](qint64 n) {
        return value(run("select count(*) from (select wip_no from tpolkeyw union select wip_no from tpolicy) w "
                         "where wip_no = '" +
                         wip(n) + "'")) != "0";
    };
    qint64 n = value(run("select last_no from tnextnum where number_kind = 'WIP'")).toLongLong();
    ASSERT_GT(n, 0);
    while (inUse(n + 1)) ++n;
    const QString call = QStringLiteral("exec cl_cr_select_spidnum 'tester',' '");
    EXPECT_EQ(value(run(call)), wip(n + 1));
    // WIPs written past the counter, as a key row or as an issued policy only.
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no) values ('001', '" + wip(n + 2) +
                    "', '1')\ninsert into tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                    "policy_no) "
                    "values ('001', '" + wip(n + 3) + "', '1', 'CHN001', 'PX')")
                    .ok);
    EXPECT_EQ(value(run(call)), wip(n + 4));
}

TEST_P(SvcNumbering, PolicyRangeGivesItsNumbersUpToTheLimit) {
    ASSERT_TRUE(run(QStringLiteral("insert into tpolrnge (ref_group_cd, product_cd, branch_cd, seq_no, range_prefix, "
                                   "start_policy_no, end_policy_no, current_policy_no) values ('CHN001', 'PRD', '001', 1, 'PA', 1, 2, 0)"))
                    .ok);
    const QString call = QStringLiteral("exec cl_chn_tpolrnge_prs 'CHN001','PRD',' ','001',' ',' ','tester','CL'");
    auto first = firstResult(run(call));
    ASSERT_EQ(first.rows.size(), 1);
    EXPECT_EQ(first.rows[0], (QStringList{"PRD/001", "2", "PA00000001", "1"}));
    auto second = firstResult(run(call));
    EXPECT_EQ(second.rows[0].mid(1), (QStringList{"2", "PA00000002", "2"}));  // counter == limit: still given
    auto third = firstResult(run(call));
    EXPECT_EQ(third.rows[0][3], "3");  // past the limit: the client refuses it
    EXPECT_EQ(firstResult(run(call)).rows[0][3], "3");  // and nothing more is taken
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_chn_tpolrnge_prs 'CHN001','NONE','001',' ',' ',' ','t','CL'")))
                    .rows.isEmpty());
}

TEST_P(SvcNumbering, ABranchWithoutARangeOfItsOwnTakesTheOfficesRange) {
    ASSERT_TRUE(run(QStringLiteral("insert into tpolrnge (ref_group_cd, product_cd, branch_cd, seq_no, range_prefix, "
                                   "start_policy_no, end_policy_no, current_policy_no) values ('CHN001', 'PRD', '', 1, 'PO', 1, 99, 4), "
                                   "('CHN001', 'PRD', '002', 1, 'PB', 1, 99, 6)"))
                    .ok);
    const struct {
        const char* branch;
        QStringList row;
    } cases[] = {
        {"001", {"PRD/", "99", "PO00000005", "5"}},  // none of its own
        {"002", {"PRD/002", "99", "PB00000007", "7"}},
        {" ", {"PRD/", "99", "PO00000006", "6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.branch);
        const auto rs = firstResult(
            run(QStringLiteral("exec cl_chn_tpolrnge_prs 'CHN001','PRD',' ','%1',' ',' ','t','CL'").arg(c.branch)));
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_EQ(rs.rows[0], c.row);
    }
}

TEST_P(SvcNumbering, CertificatesUnderAMasterPolicy) {
    auto other = login(tester(), QStringLiteral("secret-1"));
    other->use(QStringLiteral("KORU"));
    ASSERT_TRUE(run("insert into tmastpol_chl (product_cd, policy_no) values ('PRP01', 'M1'), ('PRP01', 'M2')").ok);
    // A master policy without certificates gets its first one.
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_chl_tpolicy_cert_prs 'M1'"))).rows.isEmpty());
    EXPECT_EQ(value(run(QStringLiteral("exec cl_chl_tpolicy_cert_next 'M1'"))), "1");
    EXPECT_EQ(value(other->execute(QStringLiteral("exec cl_chl_tpolicy_cert_next 'M1'"))), "2");
    EXPECT_EQ(value(run(QStringLiteral("exec cl_chl_tpolicy_cert_prs 'M1'"))), "2");
    // Certificates recorded before the counter existed are counted from.
    ASSERT_TRUE(run(QStringLiteral("exec cl_chl_insert_tcertificate_chl '77','1','001','M2',5,'000000',0,'tester'")).ok);
    EXPECT_EQ(value(run(QStringLiteral("exec cl_chl_tpolicy_cert_next 'M2'"))), "6");
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_chl_tpolicy_cert_next ' '"))).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(SvcNumbering);

}  // namespace
}  // namespace koru::test
