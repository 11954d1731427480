// A worksheet row's deductible details on the server: the three groups written whole and read in
// work and as issued, the row removed; the remarks numbered by the server with the day-count row
// apart, changed and removed by item; the conversion of a deductible amount to US dollars; and
// the refusals of what the screen would not send.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class DeductibleProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W71"));
    }
    // The detail of location 1, section 2, risk 1, coverage 0 with the three groups given.
    static QString detail(const char* groups) {
        return QStringLiteral("exec cl_cr_tdeductdetw_pri 'W71', '1', 1, 2, 1, 0, 'tester', %1, 3, 4, 0")
            .arg(QLatin1String(groups));
    }
    static constexpr const char* kGroups = "'P', 5, 2500, 10000, '1', 'each claim', 'CN', "
                                           "'A', 0, 1000.5, 0, '2', '', '', "
                                           "'', 0, 0, 0, '2', 'none', ''";
    QStringList detailRow(const char* call = "exec cl_cr_tdeductdetw_prs 'W71', '1', 1, 2, 1, 0, 'N'") {
        return firstResult(run(call)).rows.value(0);
    }
    QStringList remarks(const char* call = "exec CL_CHN_SELECT_TDEDUCTDETW_CHN 'W71', '1', 1, 2, 1, 0") {
        QStringList out;
        for (const QStringList& r : firstResult(run(call)).rows) out << r.join('/');
        return out;
    }
    static QString remark(const char* text, int days = 0, int working = 0) {
        return QStringLiteral("exec CL_CHN_INSERT_TDEDUCTDETW_CHN 'W71', '1', 1, 2, 1, 0, %1, %2, '%3', 'CL', 'tester'")
            .arg(days)
            .arg(working)
            .arg(QLatin1String(text));
    }
};

TEST_P(DeductibleProcedures, TheThreeGroupsAreWrittenWholeReadInOrderAndRemoved) {
    ASSERT_EQ(firstError(run(detail(kGroups))), 0);
    EXPECT_EQ(detailRow(), (QStringList{"P", "5.0000", "2500.00", "10000.00", "1", "each claim", "CN",
                                        "A", "0.0000", "1000.50", "0.00", "2", "", "",
                                        "", "0.0000", "0.00", "0.00", "2", "none", ""}));
    EXPECT_EQ(firstResult(run("select sect_no, risk_no, cov_no from tdeductdetw")).rows.value(0),
              (QStringList{"3", "4", "0"}));
    // Written again: the row is replaced.
    ASSERT_EQ(firstError(run(detail("'P', 7, 0, 0, '2', '', '', 'A', 0, 0, 0, '2', '', '', '', 0, 0, 0, '2', '', ''"))), 0);
    EXPECT_EQ(detailRow().mid(0, 3), (QStringList{"P", "7.0000", "0.00"}));
    EXPECT_EQ(value(run("select count(*) from tdeductdetw")), "1");
    // Another coverage of the same risk is another row; the removal takes only its own.
    EXPECT_TRUE(detailRow("exec cl_cr_tdeductdetw_prs 'W71', '1', 1, 2, 1, 5, 'Y'").isEmpty());
    EXPECT_EQ(firstError(run("exec CL_CHN_TDEDUCTDETW_PRD 'W71', '1', 1, 2, 1, 5")), 0);
    EXPECT_EQ(value(run("select count(*) from tdeductdetw")), "1");
    EXPECT_EQ(firstError(run("exec CL_CHN_TDEDUCTDETW_PRD 'W71', '01', 1, 2, 1, 0")), 0);
    EXPECT_EQ(value(run("select count(*) from tdeductdetw")), "0");
}

TEST_P(DeductibleProcedures, RemarksAreNumberedByTheServerAndTheDayCountRowStandsApart) {
    const auto answer = [&](const QString& call) { return firstResult(run(call)).rows.value(0).join('/'); };
    EXPECT_EQ(answer(remark("first")), "1/first");
    EXPECT_EQ(answer(remark("second", 3, 1)), "2/second");
    EXPECT_EQ(answer(remark("", 10, 5)), "0/");
    EXPECT_EQ(answer(remark("", 12, 6)), "0/");  // the day counts are one row, replaced
    EXPECT_EQ(remarks(), (QStringList{"12/6/0/", "0/0/1/first", "3/1/2/second"}));

    EXPECT_EQ(firstError(run("exec CL_CHN_UPDATE_TDEDUCTDETW_CHN 'W71', '1', 1, 2, 1, 0, 2, 'changed', 'tester'")), 0);
    EXPECT_EQ(firstError(run("exec CL_CHN_DELETE_TDEDUCTDETW_CHN 'W71', '1', 1, 2, 1, 0, 1, 'NS'")), 0);
    EXPECT_EQ(remarks(), (QStringList{"12/6/0/", "3/1/2/changed"}));
    // The next remark follows the highest number, not the count.
    EXPECT_EQ(answer(remark("third")), "3/third");

    // An item the row does not have, or the day-count row, is no remark to change or remove.
    for (const char* call : {"exec CL_CHN_UPDATE_TDEDUCTDETW_CHN 'W71', '1', 1, 2, 1, 0, 9, 'x', 'tester'",
                             "exec CL_CHN_UPDATE_TDEDUCTDETW_CHN 'W71', '1', 1, 2, 1, 0, 0, 'x', 'tester'",
                             "exec CL_CHN_DELETE_TDEDUCTDETW_CHN 'W71', '1', 1, 2, 1, 0, 0, 'NS'",
                             "exec CL_CHN_DELETE_TDEDUCTDETW_CHN 'W71', '1', 1, 9, 1, 0, 2, 'NS'"}) {
        SCOPED_TRACE(call);
        expectRefused(call);
    }
    EXPECT_EQ(remarks(), (QStringList{"12/6/0/", "3/1/2/changed", "0/0/3/third"}));
}

TEST_P(DeductibleProcedures, TheIssuedDetailAndRemarksAreReadByThePolicyKey) {
    const QString key = QStringLiteral("policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no");
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tdeductdet (wip_no, wip_iter_no, loc_no, sect_cd, risk_cd, cov_cd, "
                               "ded_type_cd, ded_pct, ded_amt, %1) VALUES ('W71', '1', 1, 2, 1, 0, 'P', 0, 700, '001', 'P1', 0, "
                               "'000000', 0)")
                    .arg(key));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tdeductrem (wip_no, wip_iter_no, loc_no, sect_cd, risk_cd, cov_cd, item_no, "
                               "days_cnt, working_days_cnt, remark_txt, %1) VALUES ('W71', '1', 1, 2, 1, 0, 1, 0, 0, "
                               "'issued', '001', 'P1', 0, '000000', 0)")
                    .arg(key));
    EXPECT_EQ(detailRow("exec cl_cr_tdeductdet_enq_prs '001', 'P1', 0, '', 0, 1, 2, 1, 0").mid(0, 3),
              (QStringList{"P", "0.0000", "700.00"}));
    EXPECT_EQ(remarks("exec CL_CHN_SELECT_TDEDUCTDET_CHN '001', 'P1', 0, '', 0, 1, 2, 1, 0"),
              QStringList{"0/0/1/issued"});
    EXPECT_TRUE(remarks("exec CL_CHN_SELECT_TDEDUCTDET_CHN '001', 'P9', 0, '', 0, 1, 2, 1, 0").isEmpty());
}

TEST_P(DeductibleProcedures, AnAmountIsConvertedToDollarsAtTheRatesOfTheInception) {
    // The WIP in yuan from 2026-03-01, when a dollar is 7.25 yuan.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, currency_cd, "
                               "inception_dt) VALUES ('001', 'W71', '1', 'CNY', '2026-03-01T00:00:00.000')"));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES ('CNY', "
                               "'2026-02-01T00:00:00.000', 1), ('USD', '2026-02-01T00:00:00.000', 7.25), ('USD', "
                               "'2026-04-01T00:00:00.000', 8)"));
    EXPECT_EQ(value(run("exec CL_CHN_CONV_AMT_TO_US 'W71', '1', 725000")), "100000");
    EXPECT_EQ(value(run("exec CL_CHN_CONV_AMT_TO_US 'W71', '1', 100")), "13.79");  // 100 / 7.25 = 13.793...
    EXPECT_TRUE(firstResult(run("exec CL_CHN_CONV_AMT_TO_US 'NOWIP', '1', 100")).rows.isEmpty());
}

TEST_P(DeductibleProcedures, WhatTheScreenWouldNotSendIsRefusedAndWritesNothing) {
    const char* const refused[] = {
        "'P', 101, 0, 0, '1', '', '', 'A', 0, 0, 0, '2', '', '', '', 0, 0, 0, '2', '', ''",   // above 100 per cent
        "'P', 5, -1, 0, '1', '', '', 'A', 0, 0, 0, '2', '', '', '', 0, 0, 0, '2', '', ''",    // a negative amount
        "'P', 5, 0, 0, '3', '', '', 'A', 0, 0, 0, '2', '', '', '', 0, 0, 0, '2', '', ''",     // no such handling
        "'Q', 5, 0, 0, '1', '', '', 'A', 0, 0, 0, '2', '', '', '', 0, 0, 0, '2', '', ''",     // no such type
        "'P', 5, 0, 0, '1', '', 'XXX', 'A', 0, 0, 0, '2', '', '', '', 0, 0, 0, '2', '', ''",  // no such territory
    };
    for (const char* groups : refused) {
        SCOPED_TRACE(groups);
        expectRefused(detail(groups).toLatin1().constData());
    }
    expectRefused("exec cl_cr_tdeductdetw_pri 'W71', '1', 0, 2, 1, 0, 'tester', 'P', 5, 0, 0, '1', '', '', 'A', 0, 0, "
                  "0, '2', '', '', '', 0, 0, 0, '2', '', ''");
    expectRefused("exec CL_CHN_INSERT_TDEDUCTDETW_CHN 'W71', '1', 1, 2, 1, 0, 366, 0, '', 'CL', 'tester'");
    expectRefused("exec CL_CHN_INSERT_TDEDUCTDETW_CHN 'NOWIP', '1', 1, 2, 1, 0, 0, 0, 'x', 'CL', 'tester'");
    EXPECT_EQ(value(run("select count(*) from tdeductdetw")), "0");
    EXPECT_EQ(value(run("select count(*) from tdeductremw")), "0");
}

KORU_INSTANTIATE_STORES(DeductibleProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
