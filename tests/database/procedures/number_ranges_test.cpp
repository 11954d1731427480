// Policy number ranges kept by the range screen: load, write and delete, the server's own checks,
// row versions, and the numbers drawn from the ranges at issue.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class NumberRanges : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(run("delete from tpolrnge").ok);
    }
    // The write of a range of PRP01 in branch 001 as the screen sends it, with the version loaded.
    static QString write(int seq, const char* start, const char* end, const char* autoFg, const char* version,
                         const char* startCert = "0", const char* endCert = "0") {
        return QStringLiteral(
                   "Execute cl_cr_update_tpolrnge 'CHN001', '001', 'PRP01', '',%1, '%2', '%3', '%4', '%5', "
                   "'', '', '%6', 'CL', 'tester', %7")
            .arg(seq)
            .arg(QLatin1String(start), QLatin1String(end), QLatin1String(startCert), QLatin1String(endCert),
                 QLatin1String(autoFg), QLatin1String(version));
    }
    static QString draw(const char* branch = "001") {
        return QStringLiteral("exec cl_chn_tpolrnge_prs 'CHN001','PRP01',' ','%1',' ',' ','tester','CL'")
            .arg(QLatin1String(branch));
    }
    // Sequence, start, end, current policy number and version of each stored range, in key order.
    QVector<QStringList> stored() {
        QVector<QStringList> out;
        for (const QStringList& r : firstResult(run("exec cl_cr_select_tpolrnge 'CHN001'")).rows)
            out << QStringList{r[3], r[4], r[5], r[9], r[0]};
        return out;
    }
};

TEST_P(NumberRanges, WriteStoresANewRangeAndChangesAStoredOneButNeverItsCurrentNumbers) {
    // A range that gives numbers by itself starts just below its start; one that does not has none.
    ASSERT_EQ(returnStatus(run(write(1, "0001000", "1999", "Y", "0", "10", "20"))), 0);
    ASSERT_EQ(returnStatus(run(write(2, "5000", "5999", "N", "0"))), 0);
    const auto rs = firstResult(run("exec cl_cr_select_tpolrnge 'CHN001'"));
    ASSERT_EQ(rs.rows.size(), 2);
    EXPECT_EQ(rs.rows[0].mid(3), (QStringList{"1", "1000", "1999", "10", "20", "Y", "999", "9", "", "001", "PRP01"}));
    EXPECT_EQ(rs.rows[1].mid(9, 2), (QStringList{"NULL", "NULL"}));
    EXPECT_FALSE(rs.rows[0][2].trimmed().isEmpty());  // the product's name

    // A number drawn while the screen holds version 1 survives the screen's save of that range.
    EXPECT_EQ(firstResult(run(draw())).rows.value(0).value(2), "0000001000");
    ASSERT_EQ(returnStatus(run(write(1, "1000", "2999", "Y", "1"))), 0);
    EXPECT_EQ(stored().value(0), (QStringList{"1", "1000", "2999", "1000", "2"}));
    EXPECT_EQ(firstResult(run(draw())).rows.value(0).value(2), "0000001001");
}

TEST_P(NumberRanges, ARangeChangedOrStoredBySomeoneElseSinceLoadingIsRefused) {
    ASSERT_EQ(returnStatus(run(write(1, "1000", "1999", "Y", "0"))), 0);
    ASSERT_EQ(returnStatus(run(write(1, "1000", "2999", "Y", "1"))), 0);  // another user's save
    const struct {
        QString call;
        qint32 error;
    } cases[] = {
        {write(1, "1000", "3999", "Y", "1"), 20771},  // loaded before that save
        {write(1, "1000", "3999", "Y", "0"), 739},    // added here while another user stored it
        {write(2, "3000", "3999", "Y", "1"), 20771},  // removed by another user since loading
        {"Execute cl_cr_delete_tpolrnge 'CHN001', '001', 'PRP01', '',1, 1", 20771},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        EXPECT_EQ(firstError(run(c.call)), c.error);
    }
    EXPECT_EQ(stored(), (QVector<QStringList>{{"1", "1000", "2999", "999", "2"}}));
}

TEST_P(NumberRanges, BadRangesAreRefusedWithTheirMessageAndNothingIsWritten) {
    ASSERT_EQ(returnStatus(run(write(1, "1000", "1999", "Y", "0"))), 0);
    ASSERT_TRUE(run(draw()).ok);  // current 1000
    const struct {
        QString call;
        qint32 error;
    } cases[] = {
        {write(0, "1", "2", "Y", "0"), 661},
        {write(3, "2000", "1999", "Y", "0"), 734},
        {write(3, "1", "2", "Y", "0", "9", "8"), 735},
        {write(1, "1000", "999", "Y", "1"), 734},
        {write(1, "900", "999", "Y", "1"), 737},  // below the number already given
        {write(3, "1", "2x", "Y", "0"), 20770},
        {write(3, "1", "2", "X", "0"), 20770},
        {"Execute cl_cr_update_tpolrnge 'CHN001', '001', '', '',3, '1', '2', '0', '0', '', '', 'Y', 'CL', 't', 0", 74},
        // A product the group does not have.
        {"Execute cl_cr_update_tpolrnge 'CHN001', '001', 'NOSUCH', '',3, '1', '2', '0', '0', '', '', 'Y', 'CL', 't', 0",
         20772},
        // Eleven digits: wider than a policy number.
        {write(3, "1", "10000000000", "Y", "0"), 20773},
        {write(1, "1000", "10000000000", "Y", "1"), 20773},
        {"Execute cl_cr_delete_tpolrnge 'CHN001', '001', 'PRP01', '',1, 1", 736},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto o = run(c.call);
        EXPECT_EQ(firstError(o), c.error);
        EXPECT_EQ(returnStatus(o).value_or(1), 1);
    }
    EXPECT_EQ(stored(), (QVector<QStringList>{{"1", "1000", "1999", "1000", "1"}}));

    // Under a prefix of two letters a number keeps eight digits, for a new range of the product
    // (which takes its prefix) as for the stored one.
    ASSERT_TRUE(run("update tpolrnge set range_prefix = 'PA'").ok);
    EXPECT_EQ(firstError(run(write(1, "1000", "100000000", "Y", "1"))), 20773);
    EXPECT_EQ(firstError(run(write(4, "1", "100000000", "Y", "0"))), 20773);
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(firstError(run(write(4, "1", "99999999", "Y", "0"))), 0);
    EXPECT_EQ(firstError(run(write(1, "1000", "99999999", "Y", "1"))), 0);
}

TEST_P(NumberRanges, DeleteRemovesARangeNoNumberWasGivenFrom) {
    ASSERT_EQ(returnStatus(run(write(1, "1000", "1999", "Y", "0"))), 0);  // current 999
    ASSERT_EQ(returnStatus(run(write(2, "0", "0", "Y", "0"))), 0);        // start and current 0
    ASSERT_EQ(returnStatus(run(write(3, "5000", "5999", "N", "0"))), 0);  // none
    for (int seq : {1, 2, 3})
        EXPECT_EQ(returnStatus(
                      run(QStringLiteral("Execute cl_cr_delete_tpolrnge 'CHN001', '001', 'PRP01', '',%1, 1").arg(seq))),
                  0);
    EXPECT_TRUE(stored().isEmpty());
    // A range not stored is nothing to remove.
    EXPECT_EQ(returnStatus(run("Execute cl_cr_delete_tpolrnge 'CHN001', '001', 'PRP01', '',9")), 0);
}

TEST_P(NumberRanges, NumbersComeFromTheLowestAutomaticSequenceWithNumbersLeft) {
    // A new range numbers under the prefix the product's ranges have.
    ASSERT_TRUE(run("insert into tpolrnge (ref_group_cd, branch_cd, product_cd, seq_no, range_prefix, "
                    "start_policy_no, end_policy_no, current_policy_no) values ('CHN001', '', 'PRP01', 1, 'PA', 1, "
                    "99, 0)")
                    .ok);
    ASSERT_EQ(returnStatus(run(write(5, "100", "101", "Y", "0"))), 0);
    ASSERT_EQ(returnStatus(run(write(1, "1", "9", "N", "0"))), 0);  // not drawn from
    ASSERT_EQ(returnStatus(run(write(7, "900", "900", "Y", "0"))), 0);
    const char* const expected[][2] = {{"PA00000100", "100"}, {"PA00000101", "101"}, {"PA00000900", "900"}};
    for (const auto& e : expected) {
        const auto row = firstResult(run(draw())).rows.value(0);
        EXPECT_EQ(row.mid(2), (QStringList{e[0], e[1]}));
    }
    // All used up: the last range comes back past its end, and nothing is taken.
    EXPECT_EQ(firstResult(run(draw())).rows.value(0).mid(1), (QStringList{"900", "PA00000901", "901"}));
    EXPECT_EQ(stored().value(3).value(3), "900");
}

TEST_P(NumberRanges, TheProductListIsTheLoginsOwnRightsGroups) {
    const QString group =
        value(run(QStringLiteral("select user_group_cd from tuserid where userid_cd = '%1'").arg(tester()))).trimmed();
    ASSERT_TRUE(run(QStringLiteral("insert into tproduct (ref_group_cd, product_cd, product_nm) values ('CHN001', "
                                   "'RNG01', 'Ranges')\n"
                                   "insert into tgrpprod (ref_group_cd, group_id, product_cd) values ('CHN001', '%1', "
                                   "'RNG01')")
                        .arg(group))
                    .ok);
    const auto own = firstResult(run(QStringLiteral("Execute cl_cr_select_product 'N' ,'CHN001', '%1'").arg(tester())));
    ASSERT_EQ(own.rows.size(), 1);
    EXPECT_EQ(own.rows[0][0], "RNG01");
    EXPECT_EQ(firstError(run("Execute cl_cr_select_product 'N' ,'CHN001', 'DEMO'")), 20431);
}

KORU_INSTANTIATE_STORES(NumberRanges);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
