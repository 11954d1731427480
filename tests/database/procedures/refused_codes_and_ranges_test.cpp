// What the screens would never send is refused by the procedures themselves: a policy status, a
// tax type or a coverage element no list holds, a rate or a number of days past its range. Each is
// refused under its number and leaves every table as it was.
#include "database/engine/arg_checks.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class RefusedCodesAndRanges : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        for (const char* sql : {
                 "insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, product_cd) "
                 "values ('001', 'W700000002', '1', 'NS', 'PRP01')",
                 "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, "
                 "level_cd, per_occ_limit_amt, user_rate) values "
                 "('W700000002', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 600000, 0.25)",
             })
            ASSERT_TRUE(run(QString::fromLatin1(sql)).ok) << sql;
    }
    // Everything the calls below could write.
    QString written() {
        QStringList out;
        for (const char* sql : {"select coalesce(pol_status_cd, '-') from tpolkeyw where wip_no = 'W700000002'",
                                "select count(*) from tquotevalidity", "select count(*) from twrkgrid",
                                "select sum(user_rate) from twrkgrid", "select count(*) from tpolchgw"})
            out << value(run(QString::fromLatin1(sql)));
        return out.join(u'|');
    }
};

TEST_P(RefusedCodesAndRanges, RefusedUnderItsNumberAndNothingWritten) {
    const QString coverage = QStringLiteral(
        "EXECUTE CL_CHN_TWRKGRID_COVER_PRI 'CHN001','W700000002','1','%1',1,'01','00001','%2',2,'500000','',"
        "'  YCY    Y ','NS','tester',1,2,'001',' ',0,'000000',0,'CN',' ','01/01/2010'");
    const QString userRate =
        QStringLiteral("EXEC CL_CHN_TWRKGRID_RATEPREM_PRU 'W700000002','1',1,1,1,1,'tester',%1");
    const struct {
        QString call;
        qint32 number;
    } cases[] = {
        {"exec cl_cr_polstatus_pru 'W700000002', '1', 'ZZ', 'tester'", 20801},
        {"exec cl_cr_polstatus_pru 'W700000002', '1', 'BD', 'tester'", 20801},
        // Past any column: the argument check refuses it before the call runs.
        {"exec CL_CHN_SAVE_VALIDITY_PERIOD 'W700000002', '1e300', '1'", engine::kArgOutOfRange},
        {"exec CL_CHN_SAVE_VALIDITY_PERIOD 'W700000002', '1000', '1'", 20803},
        {userRate.arg("-5"), 21502},
        {userRate.arg("100.01"), 21502},
        {userRate.arg("1e300"), engine::kArgOutOfRange},
        {coverage.arg("NOSUCH", "00001"), 21498},
        {coverage.arg("PRP01", "00009"), 21499},
        {"exec CL_CHN_TPOLCHGW_PRI '', 0, '000000', 0, '001', 'W900000085', '1', 'CHN001', '00', '100', '99', 5, "
         "'KR', 'DEMO', 'NS'",
         21501},
    };
    const QString before = written();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto o = run(c.call);
        EXPECT_EQ(firstError(o), c.number);
        // The argument check ends the batch; a procedure's own refusal returns 1.
        if (c.number == engine::kArgOutOfRange) EXPECT_FALSE(o.ok);
        else EXPECT_EQ(returnStatus(o), 1);
        EXPECT_EQ(written(), before);
    }
}

// The values the screens do send still go through.
TEST_P(RefusedCodesAndRanges, WhatTheScreensSendIsKept) {
    const struct {
        const char* call;
        const char* check;
        const char* stored;
    } cases[] = {
        {"exec cl_cr_polstatus_pru 'W700000002', '1', 'qc', 'tester'",
         "select pol_status_cd from tpolkeyw where wip_no = 'W700000002'", "QC"},
        {"exec cl_cr_polstatus_pru 'W700000002', '1', '', 'tester'",
         "select coalesce(pol_status_cd, '-') from tpolkeyw where wip_no = 'W700000002'", "-"},
        {"EXEC CL_CHN_TWRKGRID_RATEPREM_PRU 'W700000002','1',1,1,1,1,'tester',100",
         "select user_rate from twrkgrid where wip_no = 'W700000002'", "100.000000"},
        {"EXECUTE CL_CHN_TWRKGRID_COVER_PRI 'CHN001','W700000002','1','PRP01',1,'01','00001','00002',2,'500000','',"
         "'  YCY    Y ','NS','tester',1,2,'001',' ',0,'000000',0,'CN',' ','01/01/2010'",
         "select count(*) from twrkgrid where wip_no = 'W700000002' and cov_cd = 2", "1"},
        {"exec CL_CHN_TPOLCHGW_PRI '', 0, '000000', 0, '001', 'W900000085', '1', 'CHN001', '00', '100', '11', 5, "
         "'KR', 'DEMO', 'NS'",
         "select count(*) from tpolchgw where wip_no = 'W900000085' and charge_type_cd = '11'", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromLatin1(c.call));
        EXPECT_EQ(firstError(o), 0);
        EXPECT_EQ(value(run(QString::fromLatin1(c.check))), c.stored);
    }
}

// Inside the caller's transaction a coverage element is read once, locked: the product's owner
// cannot take it away under the open transaction, and once it is gone the next transaction is
// refused it.
TEST_P(RefusedCodesAndRanges, AnElementReadInATransactionIsTrustedThereOnly) {
    const QString coverage = QStringLiteral(
        "EXECUTE CL_CHN_TWRKGRID_COVER_PRI 'CHN001','W700000002','1','PRP01',1,'01','00001','00002',%1,'500000','',"
        "'  YCY    Y ','NS','tester',1,%1,'001',' ',0,'000000',0,'CN',' ','01/01/2010'");
    const QString element = QStringLiteral("tprodcvrg where ref_group_cd = 'CHN001' and product_cd = 'PRP01' and "
                                           "section_cd = '01' and risk_no = 1 and coverage_no = 2");
    ASSERT_EQ(value(run("select count(*) from " + element)), QStringLiteral("1"));
    ASSERT_TRUE(run(QStringLiteral("begin transaction")).ok);
    EXPECT_EQ(firstError(run(coverage.arg(2))), 0);
    EXPECT_FALSE(run("delete from " + element).ok);
    EXPECT_EQ(firstError(run(coverage.arg(3))), 0);
    ASSERT_TRUE(run(QStringLiteral("commit transaction")).ok);

    ASSERT_TRUE(run("delete from " + element).ok);
    ASSERT_TRUE(run(QStringLiteral("begin transaction")).ok);
    EXPECT_EQ(firstError(run(coverage.arg(4))), 21499);
    run(QStringLiteral("rollback transaction"));
}

KORU_INSTANTIATE_STORES(RefusedCodesAndRanges);

}  // namespace
}  // namespace koru::test
