/*
 * Follows a quote through its life: cl_chn_quote_main copies an iteration's work rows into the
 * next one, the quotehis procedures record and list the quotes, and cl_cr_QUOTE_undo takes the
 * quote back. CL_CR_quote_validations answers different questions according to its last argument,
 * and the tests ask it before and after a step to see the change. SetUp supplies one WIP whose
 * premiums are chosen so that a wrong sum shows. Refusal tests read the tables again afterwards to
 * show that nothing was written.
 */
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class QuoteProcedures : public ProcedureTest {
protected:
    // A WIP in work at iteration 1 (spelled "01", as some writers keep it) with a key row, a
    // general-information row and a worksheet of two live coverages and a deleted one.
    void SetUp() override {
        ProcedureTest::SetUp();
        if (!session) return;
        // The key row says '01' and the other tables '1', so procedures must match iterations by
        // number. The key row is held by the login, which the quote test relies on when it expects
        // the next iteration to have the same holder.
        ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, wip_userid_cd, "
                        "trans_type_cd, product_cd) values ('001', 'Q1', '01', '" + tester() + "', 'NS', 'PRP01')\n"
                        "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                        "insured_name) values ('001', 'Q1', '1', 'CHN001', 'Harbour Ltd')\n"
                        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                        "premium_amt, user_premium_amt) values ('Q1', '1', 1, 1, 1, 1, 'C', 100.25, NULL)\n"
                        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                        "premium_amt, user_premium_amt) values ('Q1', '1', 1, 1, 1, 2, 'C', 50, 40.5)\n"
                        "insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                        "premium_amt, deleted_fg) values ('Q1', '1', 1, 1, 1, 3, 'C', 999, 'Y')")
                        .ok);
    }

    QString count(const QString& sql) { return value(run(sql)); }
};

TEST_P(QuoteProcedures, QuoteCopiesEveryWorkTableIntoTheNextIteration) {
    // With 'B' and a blank iteration the answer is the WIP's latest iteration: 1 here, and 2 once
    // the quote has made the next one.
    EXPECT_EQ(value(run("exec CL_CR_quote_validations 'Q1        ', ' ', ' ', 'B'")), "1");
    const auto o = run("exec cl_chn_quote_main 'Q1', '2', ' ', ' ', 0, ' ', 0, 'N', '1', 'ANNA', 0");
    // The streamed text is evaluated only when the assertion fails, so first() is never called on
    // an empty list.
    ASSERT_TRUE(messages(o).isEmpty()) << messages(o).first().text.toStdString();

    // All three worksheet rows are copied, the deleted coverage included.
    EXPECT_EQ(count("select count(*) from twrkgrid where wip_no = 'Q1' and wip_iter_no = '2'"), "3");
    EXPECT_EQ(count("select insured_name from tpolicyw where wip_no = 'Q1' and wip_iteration_no = '2'"),
              "Harbour Ltd");
    // The new iteration is in work for its holder; the quoted one stands as a quote.
    const auto keys = firstResult(run("select wip_iteration_no, pol_status_cd, wip_userid_cd, product_cd from "
                                      "tpolkeyw where wip_no = 'Q1' order by wip_iteration_no"));
    // The next iteration stays in the quoting user's work.
    EXPECT_EQ(keys.rows, (QVector<QStringList>{{"01", "QS", "NULL", "PRP01"}, {"2", "NULL", tester(), "PRP01"}}));
    EXPECT_EQ(value(run("exec CL_CR_quote_validations 'Q1', ' ', ' ', 'B'")), "2");
}

TEST_P(QuoteProcedures, QuoteRefusedBeforeAnythingIsCopied) {
    // Occupies iteration 3 so that the last call in the list meets a number already taken.
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no) values ('001', 'Q1', '3')").ok);
    const char* const calls[] = {
        "exec cl_chn_quote_main ' ', '2', ' ', ' ', 0, ' ', 0, 'N', '1', 'ANNA', 0",    // no WIP
        "exec cl_chn_quote_main 'Q1', '2', ' ', ' ', 0, ' ', 0, 'N', '7', 'ANNA', 0",   // no such iteration
        "exec cl_chn_quote_main 'Q1', '0', ' ', ' ', 0, ' ', 0, 'N', '1', 'ANNA', 0",   // no next iteration
        "exec cl_chn_quote_main 'Q1', 'x', ' ', ' ', 0, ' ', 0, 'N', '1', 'ANNA', 0",
        "exec cl_chn_quote_main 'Q1', '100', ' ', ' ', 0, ' ', 0, 'N', '1', 'ANNA', 0", // past two digits
        "exec cl_chn_quote_main 'Q1', '3', ' ', ' ', 0, ' ', 0, 'N', '1', 'ANNA', 0",   // taken
    };
    for (const char* call : calls) expectRefused(call);
    // Counted over all iterations: three worksheet rows are just the seeded ones, so no refused
    // call left a partial copy behind.
    EXPECT_EQ(count("select count(*) from twrkgrid where wip_no = 'Q1'"), "3");
    EXPECT_EQ(count("select count(*) from tpolicyw where wip_no = 'Q1'"), "1");
    // The iteration must not be marked as quoted when the quote itself was refused.
    EXPECT_EQ(count("select pol_status_cd from tpolkeyw where wip_no = 'Q1' and wip_iteration_no = '01'"), "NULL");
}

TEST_P(QuoteProcedures, HistoryRowsInIterationOrderWithTheLiveCoveragePremium) {
    // Written out of order, and past 9 so a text sort would put 10 first.
    for (const char* it : {"10", "2", "1"})
        ASSERT_TRUE(messages(run(QStringLiteral("exec cl_cr_quotehis_pri 'Q1', '%1', 'ANNA', '001', ' '")
                                     .arg(QLatin1String(it))))
                        .isEmpty());
    const auto rs = firstResult(run("exec cl_cr_quotehis_prs 'Q1', ' ', 0, ' ', '001', 0, 'NS'"));
    ASSERT_EQ(rs.rows.size(), 3);
    EXPECT_EQ(column(rs, 0), (QStringList{"1", "2", "10"}));
    EXPECT_EQ(rs.rows[0][1], "NULL");
    // 1 January 1900 is what a blank date turns into on the server, so this catches a quote date
    // that was never filled in.
    EXPECT_FALSE(rs.rows[0][2].startsWith("Jan  1 1900"));
    // The user's premium replaces the calculated one for its coverage. Taking the calculated 50
    // instead would give 150.25, and counting the deleted row 1139.75.
    EXPECT_EQ(rs.rows[0][3], "140.75");  // 100.25 + the user's 40.50; the deleted row not
    EXPECT_EQ(rs.rows[0][4], "ANNA");
    EXPECT_TRUE(firstResult(run("exec cl_cr_quotehis_prs 'NONE', ' ', 0, ' ', '001', 0, 'NS'")).rows.isEmpty());
}

TEST_P(QuoteProcedures, RemarksUpdatedOnlyOnAQuotedIteration) {
    // The history row has to exist first, since remarks are only updated and never create a row;
    // iteration 2, which has none, is refused below.
    ASSERT_TRUE(run("exec cl_cr_quotehis_pri 'Q1', '1', 'ANNA', '001', ' '").ok);
    // The doubled quote is SQL escaping and is stored as a single one.
    EXPECT_TRUE(messages(run("exec cl_cr_quotehis_pru 'Q1', '1', '001', 'Client''s budget is tight'")).isEmpty());
    EXPECT_EQ(count("select remarks_txt from tquotehis where wip_no = 'Q1'"), "Client's budget is tight");
    // A second quote of the iteration keeps the remarks.
    ASSERT_TRUE(run("exec cl_cr_quotehis_pri 'Q1', '1', 'BEN', '001', ' '").ok);
    EXPECT_EQ(count("select remarks_txt from tquotehis where wip_no = 'Q1'"), "Client's budget is tight");

    expectRefused("exec cl_cr_quotehis_pru 'Q1', '2', '001', 'no such quote'");
    expectRefused("exec cl_cr_quotehis_pru 'Q1', ' ', '001', 'no line'");
    // A remark of 256 characters is refused outright and not cut to fit, as the unchanged text
    // below confirms.
    expectRefused(QStringLiteral("exec cl_cr_quotehis_pru 'Q1', '1', '001', '%1'").arg(QString(256, u'x')).toUtf8().constData());
    expectRefused("exec cl_cr_quotehis_pri 'Q1', '100', 'ANNA', '001', ' '");
    EXPECT_EQ(count("select remarks_txt from tquotehis where wip_no = 'Q1'"), "Client's budget is tight");
    // Still one row after two quotes of iteration 1 and the refused calls: quoting again updates
    // the history row.
    EXPECT_EQ(count("select count(*) from tquotehis where wip_no = 'Q1'"), "1");
}

TEST_P(QuoteProcedures, UndoOfferedWhileAQuoteStandsAndClearsIt) {
    // With 'A' the procedure answers Y or N, whether an undo is on offer. It is asked three times:
    // before the quote, after it and after the undo.
    const auto offered = [&] { return value(run("exec CL_CR_quote_validations 'Q1', '2', 'NS', 'A'")); };
    EXPECT_EQ(offered(), "N");
    ASSERT_TRUE(messages(run("exec cl_chn_quote_main 'Q1', '2', ' ', ' ', 0, ' ', 0, 'N', '1', 'ANNA', 0")).isEmpty());
    ASSERT_TRUE(run("exec cl_cr_quotehis_pri 'Q1', '1', 'ANNA', '001', ' '").ok);
    EXPECT_EQ(offered(), "Y");

    EXPECT_TRUE(messages(run("exec CL_CR_quote_validations 'Q1', '2', 'NS', 'D'")).isEmpty());
    // The undo is given the current iteration, 2, yet the quote it clears stands on iteration 1.
    EXPECT_TRUE(messages(run("exec cl_cr_QUOTE_undo 'Q1', '2'")).isEmpty());
    EXPECT_EQ(offered(), "N");
    // The history row is kept and flagged, not deleted.
    EXPECT_EQ(count("select undo_fg from tquotehis where wip_no = 'Q1'"), "Y");
    EXPECT_EQ(count("select count(*) from tpolkeyw where wip_no = 'Q1' and pol_status_cd = 'QS'"), "0");
    // The iterations themselves stay.
    EXPECT_EQ(count("select count(*) from tpolkeyw where wip_no = 'Q1'"), "2");

    // An unknown WIP gives an empty result without an error, while a blank WIP or an unknown last
    // argument is refused.
    EXPECT_TRUE(firstResult(run("exec CL_CR_quote_validations 'NONE', ' ', ' ', 'B'")).rows.isEmpty());
    expectRefused("exec CL_CR_quote_validations 'Q1', '2', 'NS', 'Z'");
    expectRefused("exec CL_CR_quote_validations ' ', '2', 'NS', 'B'");
}

KORU_INSTANTIATE_STORES(QuoteProcedures);

}  // namespace
}  // namespace koru::test
