#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Issued policies of their own, expiring in March 2031 where the demo has none: R1 endorsed once
// (its latest record counts), R2 on the last day, R3 after the range, R4 of another office.
class RenewalLetterProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(run(QStringLiteral("update tuserid set pol_iss_off_cd = '001' where upper(userid_cd) = upper('%1')")
                            .arg(tester()))
                        .ok);
        issued("001", "R000000001", "RW01", 0, "2031-03-15");
        issued("001", "R000000001", "RW02", 1, "2031-03-15");
        issued("001", "R000000002", "RW03", 0, "2031-03-31");
        issued("001", "R000000003", "RW04", 0, "2031-04-01");
        issued("002", "R000000004", "RW05", 0, "2031-03-10");
    }
    void issued(const char* office, const char* policy, const char* wip, int seq, const char* expiry) {
        ASSERT_TRUE(run(QStringLiteral("insert into tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                                       "certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd) values ('%1', "
                                       "'1', '%2', '%3', 0, '000000', %4, '%5')")
                            .arg(wip, office, policy)
                            .arg(seq)
                            .arg(seq ? "E" : "N"))
                        .ok);
        ASSERT_TRUE(run(QStringLiteral("insert into tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                                       "endorsement_no, expiry_dt) values ('%1', '%2', '1', '%3', %4, '%5T00:00:00.000')")
                            .arg(office, wip, policy)
                            .arg(seq)
                            .arg(expiry))
                        .ok);
    }
    qint64 count(const QString& sql) { return value(ownerSession().execute(sql)).toLongLong(); }
    QStringList queued() {
        return column(firstResult(run("exec koru_gr_rwlrem_queue_prs '001'")), 1);
    }
};

TEST_P(RenewalLetterProcedures, TheRequestIsRecordedAndTheOfficesExpiringPoliciesQueued) {
    // The login the call names is not taken: the request is the caller's.
    ASSERT_EQ(firstError(run("exec koru_gr_rwlrem_pri 'O''Brien','123','2031-03-01','2031-03-31','SOMEONE','001'")), 0);
    const auto request = firstResult(ownerSession().execute(
        "select user_nm, extension_no, from_dt, to_dt, userid_cd, policy_iss_off_cd from trwlrem"));
    ASSERT_EQ(request.rows.size(), 1);
    EXPECT_EQ(request.rows[0].value(0), "O'Brien");
    EXPECT_EQ(request.rows[0].value(1), "123");
    EXPECT_TRUE(request.rows[0].value(2).startsWith("Mar  1 2031")) << request.rows[0].value(2).toStdString();
    EXPECT_TRUE(request.rows[0].value(3).startsWith("Mar 31 2031")) << request.rows[0].value(3).toStdString();
    EXPECT_EQ(request.rows[0].value(4).trimmed().toUpper(), tester().toUpper());
    EXPECT_EQ(request.rows[0].value(5).trimmed(), "001");

    ASSERT_EQ(firstError(run("exec koru_gr_tpolprtq_pri '2031-03-01','2031-03-31','001'")), 0);
    // Newest first; R1 once, from its endorsement.
    EXPECT_EQ(queued(), (QStringList{"R000000002", "R000000001"}));
    EXPECT_EQ(count("select count(*) from tpolprtq where document_cd = 'RWLREM' and wip_no = 'RW02' and "
                    "status_cd = 'Q' and endorsement_no = 1"),
              1);
    // A second press queues them again.
    ASSERT_EQ(firstError(run("exec koru_gr_tpolprtq_pri '2031-03-01','2031-03-31','001'")), 0);
    EXPECT_EQ(queued().size(), 4);
}

TEST_P(RenewalLetterProcedures, BadRangesAndOtherOfficesAreRefusedAndNothingIsWritten) {
    const struct {
        const char* call;
        qint32 error;  // 0: refused by the engine's own check of a date
    } cases[] = {
        {"exec koru_gr_rwlrem_pri 'A','1','2031-03-31','2031-03-01','tester','001'", 22400},
        {"exec koru_gr_rwlrem_pri 'A','1',' ','2031-03-01','tester','001'", 22400},
        {"exec koru_gr_rwlrem_pri 'A','1','2031-13-01','2031-03-01','tester','001'", 0},
        {"exec koru_gr_rwlrem_pri 'A','1','2031-03-01','2031-03-31','tester','002'", 21145},
        {"exec koru_gr_tpolprtq_pri '2031-03-31','2031-03-01','001'", 22400},
        {"exec koru_gr_tpolprtq_pri '2031-03-01',' ','001'", 22400},
        {"exec koru_gr_tpolprtq_pri '2031-03-01','2031-03-31','002'", 21145},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const qint32 error = firstError(run(c.call));
        if (c.error) EXPECT_EQ(error, c.error);
        else EXPECT_NE(error, 0);
    }
    EXPECT_EQ(count("select count(*) from trwlrem"), 0);
    EXPECT_EQ(count("select count(*) from tpolprtq where document_cd = 'RWLREM'"), 0);
    EXPECT_EQ(firstError(run("exec koru_gr_rwlrem_queue_prs '002'")), 21145);

    // Without the general report's right nothing is taken.
    ASSERT_TRUE(run("delete from taccess where group_id = 'TESTER' and item_name = 'GeneralReport'").ok);
    EXPECT_EQ(firstError(run("exec koru_gr_tpolprtq_pri '2031-03-01','2031-03-31','001'")), 21140);
    EXPECT_EQ(count("select count(*) from tpolprtq where document_cd = 'RWLREM'"), 0);
}

TEST_P(RenewalLetterProcedures, ThePrinterIsTheUsersOwnElseEveryUsersAndTheWorkerFailsLettersWithoutTemplate) {
    EXPECT_TRUE(firstResult(run("exec koru_gr_printername_prs")).rows.isEmpty());
    ASSERT_TRUE(run("insert into tdocprtset (user_id_cd, document_cd, printer_name) values ('ALL USER', 'RWLREM', "
                    "'Office Printer')")
                    .ok);
    EXPECT_EQ(column(firstResult(run("exec koru_gr_printername_prs")), 0), QStringList{"Office Printer"});
    ASSERT_TRUE(run(QStringLiteral("insert into tdocprtset (user_id_cd, document_cd, printer_name) values ('%1', "
                                   "'RWLREM', 'Desk Printer')")
                        .arg(tester().toUpper()))
                    .ok);
    // Two rows: the user's own comes last, and is the one the letters take.
    EXPECT_EQ(column(firstResult(run("exec koru_gr_printername_prs")), 0),
              (QStringList{"Office Printer", "Desk Printer"}));
    ASSERT_EQ(firstError(run("exec koru_gr_tpolprtq_pri '2031-03-01','2031-03-31','001'")), 0);
    EXPECT_EQ(count("select count(*) from tpolprtq where document_cd = 'RWLREM' and printer_name = 'Desk Printer'"), 2);

    // No template makes the letters: the worker fails them with the reason, and they stay listed.
    EXPECT_TRUE(firstResult(ownerSession().execute("exec koru_ml_print_claim 'w1'")).rows.isEmpty());
    const auto rows = firstResult(run("exec koru_gr_rwlrem_queue_prs '001'"));
    ASSERT_EQ(rows.rows.size(), 2);
    for (const QStringList& row : rows.rows) {
        EXPECT_EQ(row.value(3).trimmed(), "F");
        EXPECT_EQ(row.value(4).trimmed(), "no template");
    }
}

KORU_INSTANTIATE_STORES(RenewalLetterProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
