/*
 * Checks what happens to quotations and hold covers once they are given: which are still
 * outstanding, how one is recorded as lost, how the expiry batch finds and closes submissions, and
 * which products a user is offered. The fixture stores six WIPs with dates counted back from
 * today, so that the last day of validity falls in the same place on whatever day the tests run.
 * Within a test the steps build on each other: a quotation marked lost leaves the outstanding
 * list, and a closed submission leaves the estimate. The close runs on the owner's session, the
 * other calls on the fixture's own.
 */
#include "tests/database/procedures/procedures_fixture.h"

#include "database/engine/arg_checks.h"
#include "database/engine/rights.h"

#include <QDate>

namespace koru::test {
namespace KORU_FILE_NS {

// The form used for stored dates: the day at midnight, so a validity counted in days is not
// shifted by the time of the run.
QString daysAgo(int days) { return QDate::currentDate().addDays(-days).toString(QStringLiteral("yyyy-MM-dd")) + "T00:00:00.000"; }
// The month-first form the procedures take as an argument. A negative count gives a day to come:
// shortDay(-10) is ten days from today.
QString shortDay(int daysAgoCount) { return QDate::currentDate().addDays(-daysAgoCount).toString(QStringLiteral("MM/dd/yyyy")); }

class QuoteFollowUpProcedures : public ProcedureTest {
protected:
    // Quotations Q1 (valid), Q2 (expired), and hold covers H1 (valid), H2 (lost), H3 (bound),
    // H4 (another office's), each a new business of product TST01 in work at iteration 1.
    void SetUp() override {
        ProcedureTest::SetUp();
        // Without a session there is nothing to run the inserts on, so the set-up ends here.
        if (!session) return;
        QString sql;
        const struct { const char* wip; const char* office; } wips[] = {
            {"Q1", "001"}, {"Q2", "001"}, {"H1", "001"}, {"H2", "001"}, {"H3", "001"}, {"H4", "002"}};
        // Each WIP gets a key row and a policy row, and the producer, client, insured and policy
        // number are made from its number. A criterion such as PRH1 or CH4 can therefore pick out
        // exactly one WIP. The three-value form of arg fills the places in one pass.
        for (const auto& w : wips)
            sql += QStringLiteral("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                                  "certificate_no, renewal_cert_no, trans_type_cd, product_cd) values ('%2', '%1', '1', "
                                  "'P%1', 0, '000000', 'NS', 'TST01')\n"
                                  "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                                  "product_cd, producer_cd, client_no, insured_name, proposal_dt) values ('%2', '%1', "
                                  "'1', 'CHN001', 'TST01', 'PR%1', 'C%1', 'Insured %1', '%3')\n")
                       .arg(QLatin1String(w.wip), QLatin1String(w.office), daysAgo(10));
        // Both quotations are valid for 30 days. Q1, given 30 days ago, runs out at the end of
        // today; Q2, given 31 days ago, ran out yesterday. The two stand on either side of the
        // limit.
        sql += "insert into tquotevalidity (wip_no, wip_iteration_no, quote_status_cd, validity_days, quote_dt) values "
               "('Q1', '1', 'N', 30, '" + daysAgo(30) + "')\n"
               "insert into tquotevalidity (wip_no, wip_iteration_no, quote_status_cd, validity_days, quote_dt) values "
               "('Q2', '1', 'N', 30, '" + daysAgo(31) + "')\n";
        // Proposed 10 days ago and valid for 20 days, so each hold cover falls due 10 days from
        // today. The due date criteria and the later batch days below are counted from that.
        for (const char* h : {"H1", "H2", "H3", "H4"})
            sql += QStringLiteral("insert into tcvrnotevalidity (wip_no, wip_iteration_no, proposal_dt, status_cd, "
                                  "validity_days, src_sys_id) values ('%1', '1', '%2', 'HC', 20, 'CL')\n")
                       .arg(QLatin1String(h), daysAgo(10));
        // H2 and H3 have the same dates as H1. What takes them off the list is only this lost
        // record and this issued policy row.
        sql += "insert into tlostsubdtl (number_txt, number_kind_cd, lost_to_company_cd) values ('H2', 'L', 'C01')\n"
               "insert into tpolkey (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, record_type_cd) values "
               "('001', 'H3', '1', 'PH3', 'N')";
        // The inserts go as one batch, and a failure here ends the set-up, since each test counts
        // on the full set of rows.
        ASSERT_TRUE(run(sql).ok);
    }

    // "WIP/iteration kind" of each row of the outstanding list for those criteria.
    QStringList listed(const QString& wip, const QString& status, const QString& more = QString()) {
        const auto rs = firstResult(run("exec CL_CHN_QUOTESCOVRNOTES_PRS '" + wip + "', '', '', '" + status + "', " +
                                        (more.isEmpty() ? QStringLiteral("' ', ' ', 'TST01', '', ''") : more) + ", '" +
                                        tester() + "', '', 'CL'"));
        QStringList out;
        // Column 5 tells the kind of row, QS for a quotation and CS for a hold cover, so a row of
        // the wrong kind shows up in the comparison.
        for (const QStringList& r : rs.rows) out << r.value(0) + u'/' + r.value(1) + u' ' + r.value(5);
        return out;
    }
    // Ties the user to one office from here on. Before the call the lists also show H4 of office
    // 002, so tests make it only after the checks that need both offices.
    void setOffice(const char* office) {
        server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tuserid SET pol_iss_off_cd = ? WHERE userid_cd = ?"),
                    {QString::fromLatin1(office), tester()});
    }
};

// Quotations or hold covers that are still open, and the criteria that narrow them.
TEST_P(QuoteFollowUpProcedures, OutstandingListsOnlyOpenWorkByCriteria) {
    // Q1 holds through today, its 30th day; Q2 ran out yesterday. H2 is lost, H3 bound.
    EXPECT_EQ(listed("", "QCSC1"), QStringList{"Q1/1 QS"});
    EXPECT_EQ(listed("", "QCSC2"), (QStringList{"H1/1 CS", "H4/1 CS"}));
    // Anything but the quotation code lists hold covers.
    EXPECT_EQ(listed("", "qcsc2"), listed("", "other"));
    // The due date cases try both sides: today plus 10 matches H1 and H4, and today plus 11
    // matches nothing, so the date is compared for equality and not as a limit.
    const struct { QString more; QStringList rows; } cases[] = {
        {"' ', ' ', 'TST01', 'PRH1', ''", {"H1/1 CS"}},
        {"' ', ' ', 'TST01', '', 'CH4'", {"H4/1 CS"}},
        {"' ', ' ', 'OTHER', '', ''", {}},
        // Proposal date and due date (proposal plus 20 days) are matched by day.
        {"'" + shortDay(10) + "', ' ', 'TST01', '', ''", {"H1/1 CS", "H4/1 CS"}},
        {"' ', '" + shortDay(-10) + "', 'TST01', '', ''", {"H1/1 CS", "H4/1 CS"}},
        {"' ', '" + shortDay(-11) + "', 'TST01', '', ''", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.more.toStdString());
        EXPECT_EQ(listed("", "QCSC2", c.more), c.rows);
    }
    // The WIP number is found in lower case too.
    EXPECT_EQ(listed("h1", "QCSC2"), QStringList{"H1/1 CS"});

    // The due date column is the proposal date and the days.
    const auto rs = firstResult(run("exec CL_CHN_QUOTESCOVRNOTES_PRS 'H1', '1', 'PH1', 'QCSC2', ' ', ' ', '', '', '', '" +
                                    tester() + "', '', ''"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].size(), 11);
    // Only the month name at the start of the text is compared: 10 days ago plus 20 days is 10
    // days from today.
    EXPECT_TRUE(rs.rows[0][7].startsWith(QDate::currentDate().addDays(10).toString(QStringLiteral("MMM"))));
    EXPECT_EQ(rs.rows[0][10], "Insured H1");

    // A user's own office only; another user's list is refused.
    setOffice("001");
    EXPECT_EQ(listed("", "QCSC2"), QStringList{"H1/1 CS"});
    // An office left blank narrows the list to the user's own, as just seen. Naming office 002
    // outright is an error, not an empty list.
    EXPECT_EQ(firstError(run("exec CL_CHN_QUOTESCOVRNOTES_PRS '', '', '', 'QCSC2', ' ', ' ', '', '', '', '" + tester() +
                             "', '002', ''")),
              engine::rights::kOtherOffice);
    EXPECT_EQ(firstError(run("exec CL_CHN_QUOTESCOVRNOTES_PRS '', '', '', 'QCSC2', ' ', ' ', '', '', '', 'DEMO', '', ''")),
              24809);
}

TEST_P(QuoteFollowUpProcedures, LostRecordsTheCompanyReasonAndExpiryOrRefusesWithoutWriting) {
    // Each call spoils one argument, in turn the company, reason, date, kind and number, so the
    // error number shows which check spoke. An empty code and an unknown one give different
    // errors.
    const struct { const char* call; qint32 error; } refused[] = {
        {"exec CL_CHN_LOSTSUBMISSIONDTL_PRU '', 'L01', '01/31/2027', 'L', 'Q1'", 24801},
        {"exec CL_CHN_LOSTSUBMISSIONDTL_PRU 'C01', '', '01/31/2027', 'L', 'Q1'", 24802},
        {"exec CL_CHN_LOSTSUBMISSIONDTL_PRU 'C01', 'L01', ' ', 'L', 'Q1'", 24803},
        {"exec CL_CHN_LOSTSUBMISSIONDTL_PRU 'C01', 'L01', '01/31/2027', 'X', 'Q1'", 24804},
        {"exec CL_CHN_LOSTSUBMISSIONDTL_PRU 'C01', 'L01', '01/31/2027', 'L', 'NOSUCH'", 24805},
        {"exec CL_CHN_LOSTSUBMISSIONDTL_PRU 'NOPE', 'L01', '01/31/2027', 'L', 'Q1'", engine::kArgUnknownCode},
        {"exec CL_CHN_LOSTSUBMISSIONDTL_PRU 'C01', 'NOPE', '01/31/2027', 'L', 'Q1'", engine::kArgUnknownCode},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(firstError(run(QString::fromLatin1(c.call))), c.error);
    }
    // Checked once after the whole set of refusals: had one of them written a record for Q1, this
    // would be "1".
    EXPECT_EQ(value(run("exec CL_CHN_LOSTSUBMISSIONDTL_PRS 'Q1', 'L'")), "0");

    // Another office's WIP is not the user's to mark.
    setOffice("001");
    EXPECT_EQ(firstError(run("exec CL_CHN_LOSTSUBMISSIONDTL_PRU 'C01', 'L01', '01/31/2027', 'L', 'H4'")),
              engine::rights::kOtherOffice);
    // Asked for H4 itself, since the refusal must also leave no record behind.
    EXPECT_EQ(value(run("exec CL_CHN_LOSTSUBMISSIONDTL_PRS 'H4', 'L'")), "0");

    // The number is sent with spaces around it, and the reads below find it under plain 'Q1', so
    // it is trimmed before it is stored.
    const auto o = run("exec CL_CHN_LOSTSUBMISSIONDTL_PRU 'C02', 'L03', '01/31/2027', 'L', ' Q1 '");
    EXPECT_EQ(firstError(o), 0);
    EXPECT_EQ(returnStatus(o), 0);
    EXPECT_EQ(value(run("exec CL_CHN_LOSTSUBMISSIONDTL_PRS 'Q1', 'L'")), "1");
    const auto row = firstResult(run("select lost_to_company_cd, lost_reason_cd, expiry_dt from tlostsubdtl where "
                                     "number_txt = 'Q1'"));
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(row.rows[0].mid(0, 2), (QStringList{"C02", "L03"}));
    // The argument was 01/31/2027, which can only be month first. The start of the text is
    // compared, leaving out the time that follows.
    EXPECT_TRUE(row.rows[0][2].startsWith("Jan 31 2027"));
    // A lost quotation is no longer outstanding; recording it again replaces the first.
    EXPECT_TRUE(listed("", "QCSC1").isEmpty());
    EXPECT_EQ(firstError(run("exec CL_CHN_LOSTSUBMISSIONDTL_PRU 'C01', 'L01', '02/28/2027', 'L', 'Q1'")), 0);
    EXPECT_EQ(value(run("select lost_to_company_cd from tlostsubdtl where number_txt = 'Q1'")), "C01");
}

// The expiry batch: the submissions whose WIP's latest quotation or hold cover ran out before the
// batch date, and the close of each under the administrator's right.
TEST_P(QuoteFollowUpProcedures, ExpiryBatchEstimatesAndClosesExpiredSubmissions) {
    ASSERT_TRUE(run("insert into tsubmission (submission_no, client_no, product_cd, wip_no, status_cd) values "
                    "('SQ1', 'CQ1', 'TST01', 'Q1', 'Q')\n"
                    "insert into tsubmission (submission_no, client_no, product_cd, wip_no, status_cd) values "
                    "('SQ2', 'CQ2', 'TST01', 'Q2', 'Q')\n"
                    "insert into tsubmission (submission_no, client_no, product_cd, wip_no, status_cd) values "
                    "('SH1', 'CH1', 'TST01', 'H1', 'Q')\n"
                    "insert into tsubmission (submission_no, client_no, product_cd, wip_no, status_cd) values "
                    "('SH3', 'CH3', 'TST01', 'H3', 'Q')")
                    .ok);
    // Runs the batch's list for a given day and gives "submission policy" for each row, so the day
    // can be moved without changing stored data.
    const auto estimate = [&](const QString& day) {
        const auto rs = firstResult(run("exec CL_CHN_EXPSUBMISSIONDTL_PRS 'CL', '" + day + "'"));
        QStringList out;
        for (const QStringList& r : rs.rows) out << r.value(0) + u' ' + r.value(1);
        return out;
    };
    EXPECT_EQ(estimate(shortDay(0)), QStringList{"SQ2 PQ2"});
    // Q1 holds through today; on a later batch day it has expired too, and H1 after its 20 days.
    EXPECT_EQ(estimate(shortDay(-1)), (QStringList{"SQ1 PQ1", "SQ2 PQ2"}));
    // Eleven days on, the hold covers of H1 and H3 are both a day past due, but only SH1 is
    // listed: H3 is bound, so its submission SH3 does not expire.
    EXPECT_EQ(estimate(shortDay(-11)), (QStringList{"SH1 PH1", "SQ1 PQ1", "SQ2 PQ2"}));
    EXPECT_EQ(firstError(run("exec CL_CHN_EXPSUBMISSIONDTL_PRS 'CL', ' '")), 24808);
    // A later iteration that is still valid keeps the submission open.
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) values ('001', "
                    "'Q2', '2', 'NS')\n"
                    "insert into tquotevalidity (wip_no, wip_iteration_no, validity_days, quote_dt) values ('Q2', '2', "
                    "30, '" + daysAgo(1) + "')")
                    .ok);
    // Iteration 1 of Q2 is still expired, but iteration 2 was quoted yesterday and has 29 days
    // left. The latest iteration decides, so nothing is listed.
    EXPECT_TRUE(estimate(shortDay(0)).isEmpty());
    // Takes iteration 2 away again, so that SQ2 counts as expired for the close below.
    ASSERT_TRUE(run("delete from tquotevalidity where wip_no = 'Q2' and wip_iteration_no = '2'\n"
                    "delete from tpolkeyw where wip_no = 'Q2' and wip_iteration_no = '2'")
                    .ok);

    // The close is the administrator's: the underwriter is refused.
    EXPECT_NE(firstError(run("exec CL_CHN_EXPSUBMISSIONDTL_PRU 'PQ2', 'SQ2'")), 0);
    // The refused close must leave the status at Q, or the administrator's close further down
    // would prove nothing.
    EXPECT_EQ(value(run("select status_cd from tsubmission where submission_no = 'SQ2'")), "Q");
    auto& admin = ownerSession();
    // The right alone is not enough. Q1 still holds today, so closing its submission gives 24807,
    // while a submission that does not exist gives 24806.
    EXPECT_EQ(firstError(admin.execute("exec CL_CHN_EXPSUBMISSIONDTL_PRU 'PQ1', 'SQ1'")), 24807);
    EXPECT_EQ(firstError(admin.execute("exec CL_CHN_EXPSUBMISSIONDTL_PRU '', 'NOSUCH'")), 24806);
    EXPECT_EQ(firstError(admin.execute("exec CL_CHN_EXPSUBMISSIONDTL_PRU 'PQ2', 'SQ2'")), 0);
    EXPECT_EQ(value(run("select status_cd from tsubmission where submission_no = 'SQ2'")), "E");
    // Closed once: neither estimated nor closed again.
    EXPECT_EQ(estimate(shortDay(0)), QStringList{});
    // The second close gets the same 24807 as one that has not expired: a closed submission no
    // longer counts as one to close.
    EXPECT_EQ(firstError(admin.execute("exec CL_CHN_EXPSUBMISSIONDTL_PRU 'PQ2', 'SQ2'")), 24807);
}

TEST_P(QuoteFollowUpProcedures, ProductsOfTheUsersOwnRightsGroup) {
    // The product is tied to the group TESTER, and its effective time is set to a known text so
    // that the column built from it can be checked.
    ASSERT_TRUE(run("insert into tgrpprod (ref_group_cd, group_id, product_cd) values ('CHN001', 'TESTER', 'PRP01')\n"
                    "update tproduct set effective_tm = '9:30AM' where ref_group_cd = 'CHN001' and product_cd = 'PRP01'")
                    .ok);
    const auto rs = firstResult(run("execute CL_CHN_SELECT_PRODUCT 'CHN001', '" + tester() + "', 1"));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0][0], "PRP01");
    EXPECT_FALSE(rs.rows[0][1].isEmpty());
    // Seven characters are compared: the six of "9:30AM" and the space before them, which keeps
    // the time apart from what precedes it.
    EXPECT_EQ(rs.rows[0][4].right(7), " 9:30AM");
    // Asking for another user's products is refused with an error, not answered with an empty
    // list.
    EXPECT_EQ(firstError(run("execute CL_CHN_SELECT_PRODUCT 'CHN001', 'DEMO', 1")), 24800);
}

KORU_INSTANTIATE_STORES(QuoteFollowUpProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
