// The crime row on the server: the crime screen's 25-value write and its two reads, the worksheet's
// 13-value write of the same row that keeps the crime values, and the refusals that write nothing.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// The crime screen's write with the given crime values (arguments 14 to 25, in order).
QString crimeSave(const char* crime) {
    return QStringLiteral("exec cl_cr_tflcrimw_pri 'W81','1' , '001' , ' ' , 0 , '000000' , 0 , 2 , 0 , 'NS' , "
                          "'tester','CL', 'S',") +
           QString::fromUtf8(crime);
}
const char* const kFilled = "'101' , 1.15 , '1' , 42 , 12.5 , 250.00 , 1.05,'205' , 0.35 , 1800.00 , 0.90 , 5000.00";
const QStringList kFilledRead{"101", "1.1500", "1", "42", "12.5000", "250.0000", "1.0500",
                              "205", "0.3500", "1800.0000", "0.9000", "5000.0000"};

class CrimeProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W81"));
    }
    void ok(const QString& call) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString() << " "
                                    << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
    }
    QVector<QStringList> rows(const QString& call) { return firstResult(run(call)).rows; }
    QString count() { return value(run("select count(*) from tflcrimw where wip_no = 'W81'")); }
};

TEST_P(CrimeProcedures, TheCrimeWriteIsReadBackAndALaterWorksheetWriteKeepsIt) {
    EXPECT_TRUE(rows("exec cl_cr_tflcrimw_prs 'W81','1', 2, 0").isEmpty());
    ok(crimeSave(kFilled));
    EXPECT_EQ(rows("exec cl_cr_tflcrimw_prs 'W81','1', 2, 0"), QVector<QStringList>{kFilledRead});
    // The worksheet's own write of the row (its 13 values) keeps the crime values.
    ok("exec cl_cr_tflcrimw_pri 'W81', '1', '001', ' ', 0, '000000', 0, 2, 0, 'NS', 'tester', 'CL', 'S'");
    EXPECT_EQ(rows("exec cl_cr_tflcrimw_prs 'W81','1', 2, 0"), QVector<QStringList>{kFilledRead});
    EXPECT_EQ(count(), "1");
    // Blanks written again: the row of the same key, emptied, not a second one.
    ok(crimeSave("' ' , 0.00 , '0' , 0 , 0.00 , 0.00 , 0.00,' ' , 0.00 , 0.00 , 0.00 , 0.00"));
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(rows("exec cl_cr_tflcrimw_prs 'W81','1', 2, 0").value(0).value(0).trimmed(), "");
    EXPECT_TRUE(rows("exec cl_cr_tflcrimw_prs 'W81','1', 3, 0").isEmpty());
}

TEST_P(CrimeProcedures, TheEnquiryReadTakesTheIssuedRowByThePolicyKey) {
    ASSERT_TRUE(run("insert into tflcrim (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, sect_no, risk_no, cov_no, class_cd, employee_cnt) values "
                    "('W80', '1', '001', 'P8', 0, '000000', 0, 2, 0, 0, '310', 7), "
                    "('W79', '1', '001', 'P8', 0, '000000', 1, 2, 0, 0, '415', 9)")
                    .ok);
    EXPECT_EQ(rows("exec cl_cr_enq_tflcrime_prs '001','P8',0,'000000',0,2,0").value(0).mid(0, 4),
              (QStringList{"310", "NULL", "NULL", "7"}));
    EXPECT_EQ(rows("exec cl_cr_enq_tflcrime_prs '001','P8',0,' ',1,2,0").value(0).value(0), "415");
    EXPECT_TRUE(rows("exec cl_cr_enq_tflcrime_prs '002','P8',0,'000000',0,2,0").isEmpty());
}

TEST_P(CrimeProcedures, ABadCrimeValueIsRefusedAndNothingIsWritten) {
    const struct {
        const char* why;
        const char* crime;
    } cases[] = {
        {"a classification not in the list", "'999' , 1 , '1' , 4 , 1 , 1 , 1,' ' , 0 , 0 , 0 , 0"},
        {"a premises classification not in the list", "'101' , 1 , '1' , 4 , 1 , 1 , 1,'XX' , 0 , 0 , 0 , 0"},
        {"a flag neither 0 nor 1", "'101' , 1 , '2' , 4 , 1 , 1 , 1,' ' , 0 , 0 , 0 , 0"},
        {"a class percentage of 100", "'101' , 1 , '1' , 4 , 100 , 1 , 1,' ' , 0 , 0 , 0 , 0"},
        {"a negative deductible", "'101' , 1 , '1' , 4 , 1 , 1 , 1,' ' , 0 , 0 , 0 , -5"},
        {"employees past eight digits", "'101' , 1 , '1' , 123456789 , 1 , 1 , 1,' ' , 0 , 0 , 0 , 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(firstError(run(crimeSave(c.crime))), 0);
        EXPECT_EQ(count(), "0");
    }
    EXPECT_NE(firstError(run(QString(crimeSave(kFilled)).replace("'W81'", "'W99'"))), 0);
    // A listed premises classification passes.
    ok(crimeSave("'101' , 1 , '1' , 4 , 1 , 1 , 1,'205' , 0 , 0 , 0 , 0"));
}

KORU_INSTANTIATE_STORES(CrimeProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
