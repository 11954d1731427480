// The previous-claims indicator and entry, the producers' end action, the work grid's policy row
// and the manual endorsement count of the general information's save, on the demo office of each
// store.
#include "database/engine/arg_checks.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Runs the smaller procedures around the general information's save through their call texts, then
// reads the tables to see what was written. The helpers turn results into string lists, so that a
// row or a whole table is compared in one step. Several tests keep a second WIP's row beside the
// one they change, to show that a call stays within its own key. Calls that write the worksheet
// need putInWork for their WIP beforehand, while the claims and endorsement count tests do without
// it.
class GenInfoSaveProcedures : public ProcedureTest {
protected:
    QStringList endActions(const char* wip) {
        const auto o = run(QStringLiteral("select end_act_cd from tpolprdrw where wip_no = '%1' order by producer_type_cd")
                               .arg(QLatin1String(wip)));
        return column(firstResult(o), 0);
    }
    qint64 policyRows(const char* wip) {
        // The policy's own row is the one with level P and the four numbers at 0; rows of other
        // levels for the same WIP are not counted.
        const auto o = run(QStringLiteral("select count(*) from twrkgrid where wip_no = '%1' and level_cd = 'P' and "
                                          "loc_no = 0 and sect_no = 0 and risk_no = 0 and cov_no = 0")
                               .arg(QLatin1String(wip)));
        return value(o).toLongLong();
    }
    // Every row of a select, its columns joined by "|".
    QStringList rows(const char* select) {
        QStringList out;
        // A null value appears as the text NULL and an empty one as nothing between two bars, so
        // the comparisons can tell them apart.
        for (const QStringList& row : firstResult(run(QString::fromLatin1(select))).rows) out << row.join(u'|');
        return out;
    }
    QStringList counts(const char* call) {
        const auto o = run(QString::fromLatin1(call));
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A bad status is recorded and the test goes on.
        EXPECT_EQ(returnStatus(o), 0) << call;
        const auto rs = firstResult(o);
        return rs.rows.isEmpty() ? QStringList() : rs.rows[0];
    }
    QStringList claims() {
        // Ordered by the full key, since SQL promises no order without it and the tests compare
        // the list position by position.
        return rows("select wip_no, wip_iteration_no, prev_insurer_nm, loss_claim_ct, currency_cd, loss_amt, "
                    "loss_cause_txt, src_sys_id, userid_cd, policy_iss_off_cd from tprevclmw "
                    "order by wip_no, wip_iteration_no");
    }
};

// The claims experience shows the WIP's entry as stored, its amount in whole units; a WIP
// without one answers "N" with blanks and zeros.
TEST_P(GenInfoSaveProcedures, PreviousClaimsEntryInSixColumns) {
    // The amount is stored with a half, 251.50, so that the rounding can be seen: the call answers
    // 252.
    ASSERT_TRUE(run("insert into tprevclmw (wip_no, wip_iteration_no, prev_insurer_nm, loss_claim_ct, currency_cd, "
                    "loss_amt, loss_cause_txt) values ('W000000001', '1', 'Old Mutual', 2, 'USD', 251.50, 'Fire')")
                    .ok);
    const struct {
        const char* call;
        QStringList row;
    } cases[] = {
        {"Exec CL_CHN_PREVCLAIM_PRS 'W000000001', '1', ' ', '001', 0, 0, '000000'",
         {"Y", "Old Mutual", "2", "USD", "252", "Fire"}},
        {"Exec CL_CHN_PREVCLAIM_PRS 'W000000002', '1'", {"N", "", "0", "", "0", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(QString::fromLatin1(c.call)));
        ASSERT_EQ(rs.rows.size(), 1);
        QStringList row;
        for (const QString& v : rs.rows[0]) row << v.trimmed();
        EXPECT_EQ(row, c.row);
    }
}

TEST_P(GenInfoSaveProcedures, PreviousClaimsIndicatorByWip) {
    ASSERT_TRUE(run("insert into tprevclmw (wip_no, wip_iteration_no, prev_insurer_nm, loss_claim_ct) "
                    "values ('W000000001', '1', 'Old Mutual', 2)")
                    .ok);
    // The key is WIP and iteration together, so iteration 2 of a WIP that has an entry under 1
    // still answers N. Blanks around either part are ignored. In the last call the doubled quotes
    // keep the added condition inside the WIP's literal, which then matches nothing.
    const struct {
        const char* call;
        const char* indicator;
    } cases[] = {
        {"Exec CL_CHN_PREVCLAIM_PRS 'W000000001', '1', ' ', '001', 0, 0, '000000'", "Y"},
        {"Exec CL_CHN_PREVCLAIM_PRS ' W000000001 ', '1 ', ' ', '001', 0, 0, '000000'", "Y"},  // padded key
        {"Exec CL_CHN_PREVCLAIM_PRS 'W000000001', '2', ' ', '001', 0, 0, '000000'", "N"},
        {"Exec CL_CHN_PREVCLAIM_PRS 'W000000002', '1'", "N"},
        {"Exec CL_CHN_PREVCLAIM_PRS 'W000000001'' or ''1''=''1', '1'", "N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromLatin1(c.call));
        ASSERT_TRUE(o.ok);
        EXPECT_EQ(column(firstResult(o), 0), QStringList{c.indicator});
    }
    // Either half of the key left blank is an error, and the message speaks of the WIP number even
    // when the iteration is what is missing.
    for (const char* call : {"Exec CL_CHN_PREVCLAIM_PRS ' ', '1'", "Exec CL_CHN_PREVCLAIM_PRS 'W000000001', ''"})
        EXPECT_TRUE(expectRefused(call).contains("WIP number"));
}

TEST_P(GenInfoSaveProcedures, EndActionMarksOnlyThatWipsProducersNew) {
    // W000000001 gets two iterations with different actions, C and D: the procedure is given only
    // the WIP number and must mark both. W000000002 is there to stay as it is.
    for (const char* values : {"('W000000001', '1', 1, 1, 'P001', 'C')", "('W000000001', '2', 2, 1, 'P002', 'D')",
                               "('W000000002', '1', 1, 1, 'P001', 'C')"})
        ASSERT_TRUE(run(QStringLiteral("insert into tpolprdrw (wip_no, wip_iteration_no, producer_type_cd, "
                                       "producer_grp_no, producer_cd, end_act_cd) values ") +
                        QLatin1String(values))
                        .ok);
    // A WIP number that tries to widen the update only names a WIP that is not there.
    const auto widened = run("exec cl_chn_tpolprdrw_endact_pru 'W000000002'' or ''1''=''1'");
    // Matching no row is a success with status 0, so the status alone proves little; the C still
    // stored for W000000002 does.
    EXPECT_EQ(returnStatus(widened), 0);
    EXPECT_EQ(endActions("W000000002"), QStringList{"C"});

    const auto o = run("exec cl_chn_tpolprdrw_endact_pru 'W000000001'");
    EXPECT_EQ(returnStatus(o), 0);
    EXPECT_EQ(endActions("W000000001"), (QStringList{"N", "N"}));
    EXPECT_EQ(endActions("W000000002"), QStringList{"C"});

    EXPECT_TRUE(expectRefused("exec cl_chn_tpolprdrw_endact_pru '  '").contains("WIP number"));
    EXPECT_EQ(endActions("W000000002"), QStringList{"C"});
}

// The same call is sent twice. The second pass must give the same answer and leave the single row,
// so a caller may repeat it without adding to the grid.
TEST_P(GenInfoSaveProcedures, PolicyRowOfTheWorkGridIsWrittenOnceAndAnswered) {
    const char* call =
        "exec cl_cra_twrkgrid_policy_pri 'W000000001','1','PRP01','NS','tester',0,' ',0,' ',0,'01/01/2020'";
    // The procedure accepts only a WIP in work, so both numbers used below are prepared before the
    // first call.
    for (const char* wip : {"W000000001", "W000000003"}) putInWork(QString::fromLatin1(wip));
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const auto o = run(QString::fromLatin1(call));
        ASSERT_TRUE(o.ok);
        EXPECT_EQ(column(firstResult(o), 0), QStringList{"W000000001"});
        EXPECT_EQ(policyRows("W000000001"), 1);
    }
    // A blank product date is taken as none.
    const auto blank = run("exec cl_cra_twrkgrid_policy_pri 'W000000003','1','PRP01','NS','tester',0,' ',0,' ',0,' '");
    EXPECT_EQ(column(firstResult(blank), 0), QStringList{"W000000003"});
    EXPECT_TRUE(expectRefused("exec cl_cra_twrkgrid_policy_pri ' ','1','PRP01','NS','tester',0,' ',0,' ',0,' '")
                    .contains("WIP number"));
    EXPECT_EQ(policyRows(" "), 0);
}

// The worksheet's rows are written only for a WIP the general information has put in work.
TEST_P(GenInfoSaveProcedures, WorksheetRowsOfAWipNotInWorkAreRefused) {
    // Five writers for the same WIP, run first without and then with the WIP in work. The texts
    // stay the same between the two rounds, so the WIP's state is the only thing that decides
    // between refusal and success.
    const char* calls[] = {
        "exec cl_cra_twrkgrid_policy_pri 'W000000009','1','PRP01','NS','tester',1,' ',0,' ',0,'01/01/2020'",
        "EXECUTE CL_CHN_TWRKGRID_PRI 'W000000009','1',1,'01',0,'','001',1,0,'00000','CN','tester',' ',0,"
        "'000000',0,'NS','CHN001','   N       ',''",
        "exec cl_ch_tpolstenw_pri 'W000000009', '1', '', 0, '000000', 0, 'FL01', 'tester', '001', 'CHN001', 'CN', "
        "'P', 1, 1, '', 0, 1, 0, ''",
        "exec cl_cr_alldeduct_pri 'CHN001','W000000009','1','001',' ',0,'000000',0,1,'01',1,0,0,'tester',' ','A',1000",
        "exec cl_cr_twrkgrid_ded_pri 'W000000009','1',0,0,0,0,'tester','','A-1000/'",
    };
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        // Compares the error number itself, so that a call failing for some other reason, such as
        // a malformed argument, does not pass as a refusal.
        EXPECT_EQ(firstError(run(QString::fromUtf8(call))), engine::kArgUnknownWip);
    }
    // An error does not by itself prove that nothing was written, hence the count of each table.
    for (const char* table : {"twrkgrid", "tpolstenw", "tdeductw"})
        EXPECT_EQ(
            value(run(QStringLiteral("select count(*) from %1 where wip_no = 'W000000009'").arg(QLatin1String(table)))),
            "0")
            << table;
    // In work, the same rows are written.
    putInWork(QStringLiteral("W000000009"));
    for (const char* call : calls) EXPECT_TRUE(messages(run(QString::fromUtf8(call))).isEmpty()) << call;
    EXPECT_EQ(value(run("select count(*) from twrkgrid where wip_no = 'W000000009'")), "3");
    EXPECT_EQ(value(run("select count(*) from tdeductw where wip_no = 'W000000009'")), "1");
}

TEST_P(GenInfoSaveProcedures, EndorsementCountsOfAWipAndOfItsIssuedPolicy) {
    // W000000001 and W000000002 belong to the same policy, the second with a NULL renewal number
    // that has to match '000000'. W000000003 has a policy without counts, and W000000009 has no
    // key row at all; both start at E000. E099 and E088 are higher than E005 but belong to another
    // certificate and another office, so they must not be taken for this policy's latest.
    for (const char* insert : {
             "insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
             "renewal_cert_no) values ('001', 'W000000001', '1', 'P000000001', 0, '000000')",
             "insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
             "renewal_cert_no) values ('001', 'W000000002', '1', 'P000000001', 0, NULL)",
             "insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no) "
             "values ('001', 'W000000003', '1', 'P000000003')",
             // The policy's counts by endorsement; another certificate and another office count apart.
             "insert into tendtcnt (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
             "endt_count_txt) values ('001', 'P000000001', 0, '000000', 1, 'E003'), "
             "('001', 'P000000001', 0, '000000', 2, 'E005'), ('001', 'P000000001', 1, '000000', 7, 'E099'), "
             "('002', 'P000000001', 0, '000000', 8, 'E088')"})
        ASSERT_TRUE(run(QString::fromLatin1(insert)).ok) << insert;

    // A WIP without a count of its own starts from its policy's latest one.
    EXPECT_EQ(counts("Execute CL_CHN_ENDT_COUNT_PRS 'W000000001','1'"), (QStringList{"E005", "E005"}));
    // The first column is the WIP's own count, or the policy's latest while the WIP has none; the
    // second is the policy's latest in either case.
    EXPECT_EQ(counts("Execute CL_CHN_ENDT_COUNT_PRS 'W000000002','1'"), (QStringList{"E005", "E005"}));
    EXPECT_EQ(counts("Execute CL_CHN_ENDT_COUNT_PRS 'W000000003','1'"), (QStringList{"E000", "E000"}));
    EXPECT_EQ(counts("Execute CL_CHN_ENDT_COUNT_PRS 'W000000009','1'"), (QStringList{"E000", "E000"}));

    // Written, then replaced: one row per WIP, read back as written.
    const char* write =
        "Execute CL_CHN_INSERT_ENDT_COUNT 'W000000001', '1', '03/15/2024', ' ', ' ', ' ', ' ', 'O''Brien Ltd', "
        "' ', 0, 0, 'CN', 'tester', 'E006'";
    EXPECT_EQ(returnStatus(run(write)), 0);
    // The first column now follows the WIP's own E006, while the second stays at the policy's
    // E005.
    EXPECT_EQ(counts("Execute CL_CHN_ENDT_COUNT_PRS 'W000000001','1'"), (QStringList{"E006", "E005"}));
    // Leaves the date and the name blank, to show that a rewrite clears what the first write
    // stored and does not merge with it.
    const char* rewrite = "Execute CL_CHN_INSERT_ENDT_COUNT 'W000000001', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', "
                          "0, 0, 'CN', 'tester', 'E1234'";
    EXPECT_EQ(returnStatus(run(rewrite)), 0);
    EXPECT_EQ(counts("Execute CL_CHN_ENDT_COUNT_PRS 'W000000001','1'"), (QStringList{"E1234", "E005"}));
    // The select has no WHERE, so one element in the list means one row in the table. The blank
    // date is stored as NULL, the blank name as an empty text.
    EXPECT_EQ(rows("select endt_count_txt, proposal_dt, insured_name, src_sys_id, userid_cd from tendtcntw"),
              QStringList{"E1234|NULL||CN|tester"});
    EXPECT_EQ(returnStatus(run(write)), 0);
    EXPECT_EQ(rows("select endt_count_txt, proposal_dt, insured_name from tendtcntw"),
              QStringList{"E006|Mar 15 2024 12:00:00:000AM|O'Brien Ltd"});

    // The issued policy's count as of an endorsement.
    const struct {
        const char* call;
        QStringList count;
    } enquiries[] = {
        {"Execute CL_CHN_ENDT_COUNT_ENQ 'P000000001',0,'000000',2,'001'", {"E005"}},
        {"Execute CL_CHN_ENDT_COUNT_ENQ 'P000000001',0,'000000',1,'001'", {"E003"}},
        {"Execute CL_CHN_ENDT_COUNT_ENQ 'P000000001',0,'000000',6,'001'", {"E005"}},
        {"Execute CL_CHN_ENDT_COUNT_ENQ 'P000000001',0,' ',2,'001'", {"E005"}},
        {"Execute CL_CHN_ENDT_COUNT_ENQ 'P000000001',1,'000000',9,'001'", {"E099"}},
        {"Execute CL_CHN_ENDT_COUNT_ENQ 'P000000001',0,'000000',0,'001'", {}},
        {"Execute CL_CHN_ENDT_COUNT_ENQ 'P000000003',0,'000000',2,'001'", {}},
        {"Execute CL_CHN_ENDT_COUNT_ENQ 'P000000001'' or ''1''=''1',0,'000000',2,'001'", {}},
    };
    // The enquiry takes the latest count at or before the endorsement asked for: 6 gives E005 from
    // endorsement 2, 1 gives E003, and 0 lies before the first and gives no row. A blank renewal
    // number is read as '000000'.
    for (const auto& c : enquiries) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(counts(c.call), c.count);
    }
}

TEST_P(GenInfoSaveProcedures, EndorsementCountRefusalsLeaveTheCountsAsTheyWere) {
    ASSERT_TRUE(run("insert into tendtcntw (wip_no, wip_iteration_no, endt_count_txt) values ('W000000001', '1', "
                    "'E007')")
                    .ok);
    // A count is a capital E followed by digits, such as E006 or E1234. Refused are E alone,
    // digits alone, a small e, a minus sign and a text of eleven characters. The case with an
    // empty says checks only that the impossible date is refused, because any message contains the
    // empty text.
    const struct {
        const char* call;
        const char* says;
    } refused[] = {
        {"Execute CL_CHN_INSERT_ENDT_COUNT ' ', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, 'CN', 'tester', 'E008'",
         "WIP number"},
        {"Execute CL_CHN_INSERT_ENDT_COUNT 'W000000001', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, 'CN', "
         "'tester', 'E008'",
         "WIP number"},
        {"Execute CL_CHN_INSERT_ENDT_COUNT 'W000000001', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, 'CN', "
         "'tester', 'E'",
         "letter E"},
        {"Execute CL_CHN_INSERT_ENDT_COUNT 'W000000001', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, 'CN', "
         "'tester', '008'",
         "letter E"},
        {"Execute CL_CHN_INSERT_ENDT_COUNT 'W000000001', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, 'CN', "
         "'tester', 'e008'",
         "letter E"},
        {"Execute CL_CHN_INSERT_ENDT_COUNT 'W000000001', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, 'CN', "
         "'tester', 'E-08'",
         "letter E"},
        {"Execute CL_CHN_INSERT_ENDT_COUNT 'W000000001', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, 'CN', "
         "'tester', 'E0000000001'",
         "letter E"},
        {"Execute CL_CHN_INSERT_ENDT_COUNT 'W000000001', '1', '13/45/2024', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, "
         "'CN', 'tester', 'E008'",
         ""},
        {"Execute CL_CHN_ENDT_COUNT_PRS ' ','1'", "WIP number"},
        {"Execute CL_CHN_ENDT_COUNT_ENQ ' ',0,'000000',2,'001'", "policy number"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.call);
        EXPECT_TRUE(expectRefused(c.call).contains(QLatin1String(c.says)));
        // Compared after each call, so the call that changed E007 or added a second row would be
        // the one named in the failure.
        EXPECT_EQ(rows("select wip_no, wip_iteration_no, endt_count_txt from tendtcntw"),
                  QStringList{"W000000001|1|E007"});
    }
}

// Takes one entry through its whole life with another WIP's entry beside it. The steps build on
// one another: the update is tried before the insert and again after it, and the deletion comes
// last, so they cannot be reordered without changing the expected rows.
TEST_P(GenInfoSaveProcedures, PreviousClaimsEntryIsInsertedOnceUpdatedAndDeletedByWip) {
    const char* update = "Execute CL_CHN_PREVCLAIM_UPD 'W000000001', '1', 'New Insurer', 3, 'USD', 9000, "
                         "'Storm', 'CN', 'clerk'";
    // No entry yet: the update says so and writes nothing.
    EXPECT_EQ(counts(update), QStringList{"N"});
    EXPECT_TRUE(claims().isEmpty());

    const char* insert = "Execute CL_CHN_PREVCLAIM_PRI 'W000000001', '1', 'Old Mutual', 2, 'CNY', 250, "
                         "'Fire in the ''east'' wing', 'CN', 'tester', '001'";
    EXPECT_EQ(returnStatus(run(insert)), 0);
    ASSERT_TRUE(run("Execute CL_CHN_PREVCLAIM_PRI 'W000000002', '1', 'Other', 1, 'CNY', 1, 'Flood', 'CN', 'tester', "
                    "'001'")
                    .ok);
    const QString first = "W000000001|1|Old Mutual|2|CNY|250.00|Fire in the 'east' wing|CN|tester|001";
    const QString other = "W000000002|1|Other|1|CNY|1.00|Flood|CN|tester|001";
    EXPECT_EQ(claims(), (QStringList{first, other}));
    EXPECT_EQ(value(run("Exec CL_CHN_PREVCLAIM_PRS 'W000000001', '1'")), "Y");

    // One entry per WIP: a second insert is refused, not added.
    EXPECT_TRUE(expectRefused(insert).contains("already has"));
    EXPECT_EQ(claims(), (QStringList{first, other}));

    EXPECT_EQ(counts(update), QStringList{"Y"});
    // The office 001 at the end is not among the update's arguments; it stays from the insert,
    // while the user changes from tester to clerk.
    const QString updated = "W000000001|1|New Insurer|3|USD|9000.00|Storm|CN|clerk|001";
    EXPECT_EQ(claims(), (QStringList{updated, other}));

    // A key that tries to widen the deletion names no WIP.
    EXPECT_EQ(returnStatus(run("Execute CL_CHN_PREVCLAIM_DEL 'W000000001'' or ''1''=''1', '1'")), 0);
    // The doubled quotes make the condition part of the WIP's text, so the deletion finds no entry
    // and still returns 0.
    EXPECT_EQ(claims(), (QStringList{updated, other}));
    EXPECT_EQ(returnStatus(run("Execute CL_CHN_PREVCLAIM_DEL 'W000000001', '1'")), 0);
    EXPECT_EQ(claims(), QStringList{other});
    EXPECT_EQ(value(run("Exec CL_CHN_PREVCLAIM_PRS 'W000000001', '1'")), "N");
}

TEST_P(GenInfoSaveProcedures, PreviousClaimsRefusalsLeaveTheEntriesAsTheyWere) {
    ASSERT_TRUE(run("Execute CL_CHN_PREVCLAIM_PRI 'W000000001', '1', 'Old Mutual', 2, 'CNY', 250, 'Fire', 'CN', "
                    "'tester', '001'")
                    .ok);
    const QStringList before = claims();
    ASSERT_EQ(before.size(), 1);
    // The inserts with a bad value or a blank iteration use W000000002, which has no entry, so
    // they cannot be refused merely as a second insert. The updates name the stored W000000001,
    // where a partial write would show. CNYX and USDX are one character too long and must raise an
    // error, not be cut to fit. For the count of 40000 the text is left empty, so just the refusal
    // is checked.
    const struct {
        const char* call;
        const char* says;
    } refused[] = {
        {"Execute CL_CHN_PREVCLAIM_PRI ' ', '1', 'Old Mutual', 2, 'CNY', 250, 'Fire', 'CN', 'tester', '001'",
         "WIP number"},
        {"Execute CL_CHN_PREVCLAIM_PRI 'W000000002', ' ', 'Old Mutual', 2, 'CNY', 250, 'Fire', 'CN', 'tester', "
         "'001'",
         "WIP number"},
        {"Execute CL_CHN_PREVCLAIM_PRI 'W000000002', '1', ' ', 2, 'CNY', 250, 'Fire', 'CN', 'tester', '001'",
         "previous insurer"},
        {"Execute CL_CHN_PREVCLAIM_PRI 'W000000002', '1', 'Old Mutual', -1, 'CNY', 250, 'Fire', 'CN', 'tester', "
         "'001'",
         "negative"},
        {"Execute CL_CHN_PREVCLAIM_PRI 'W000000002', '1', 'Old Mutual', 2, 'CNY', -250, 'Fire', 'CN', 'tester', "
         "'001'",
         "negative"},
        {"Execute CL_CHN_PREVCLAIM_PRI 'W000000002', '1', 'Old Mutual', 2, 'CNYX', 250, 'Fire', 'CN', 'tester', "
         "'001'",
         "truncated"},
        {"Execute CL_CHN_PREVCLAIM_PRI 'W000000002', '1', 'Old Mutual', 40000, 'CNY', 250, 'Fire', 'CN', 'tester', "
         "'001'",
         ""},
        {"Execute CL_CHN_PREVCLAIM_UPD ' ', '1', 'New', 3, 'USD', 9000, 'Storm', 'CN', 'clerk'", "WIP number"},
        {"Execute CL_CHN_PREVCLAIM_UPD 'W000000001', '1', 'New', 3, 'USD', -9000, 'Storm', 'CN', 'clerk'",
         "negative"},
        {"Execute CL_CHN_PREVCLAIM_UPD 'W000000001', '1', 'New', 3, 'USDX', 9000, 'Storm', 'CN', 'clerk'",
         "truncated"},
        {"Execute CL_CHN_PREVCLAIM_DEL ' ', '1'", "WIP number"},
        {"Execute CL_CHN_PREVCLAIM_DEL 'W000000001', ''", "WIP number"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.call);
        EXPECT_TRUE(expectRefused(c.call).contains(QLatin1String(c.says)));
        EXPECT_EQ(claims(), before);
    }
}

// TEST_P only defines a pattern; the tests above run through this instantiation, which supplies
// the stores.
KORU_INSTANTIATE_STORES(GenInfoSaveProcedures);

}  // namespace
}  // namespace koru::test
