// The coinsurance on the server: the coinsurers offered by name and language, a WIP's terms and
// coinsurers read in work and as issued, the save that replaces them (removal, rows with the
// terms, the terms alone, the lead coinsurer last) and the refusals that keep what is stored.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// WIP W80 in work with its general information; the seeded coinsurers CO0001 to CO0005.
class TermsProcedures : public ProcedureTest {
protected:
    // The tpolicyw row must exist before a test runs: the lead call records the lead coinsurer,
    // the level and the company share on it, and the tests read them back from there. The early
    // return keeps these statements from running after a failed or skipped base set-up.
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W80"));
        ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no) values ('001', 'W80', '1')").ok);
    }
    // One coinsurer row of the save: coinsurer, share, commission, management fee; the terms of
    // level, indicator, share applied and share entered.
    static QString row(const char* coinsurer, const char* share, const char* level = "01", const char* indicator = "01",
                       const char* applied = "40", const char* entered = "40", const char* comm = "5",
                       const char* fee = "2") {
        // One arg() call fills all eight markers in a single pass, in the order of its arguments
        // and not of the parameters of row(): %3 and %4 are commission and fee, %5 the share
        // applied, %8 the share entered. Numbers stand unquoted, so the text NULL passed as a
        // share reaches the server as a real NULL.
        return QStringLiteral("exec CL_CHN_TPOLCOINW_COIN_PRI 'W80', '1', '001', 'CHN001', '%1', 250000.00, %2, %3, "
                              "'CL', 'tester', 'CP-1', %4, %5, 'NS', 2000.00, '%6', '%7', %8, 'LP-9', 12.5")
            .arg(QLatin1String(coinsurer), QLatin1String(share), QLatin1String(comm), QLatin1String(fee),
                 QLatin1String(applied), QLatin1String(level), QLatin1String(indicator), QLatin1String(entered));
    }
    // Ordered by sequence number, so the list shows the order in which the rows were saved, not
    // the order of the codes.
    QStringList stored() {
        return column(firstResult(run("select coinsurer_no from tpolcoinw where wip_no = 'W80' order by coin_seq_no")), 0);
    }
    // Runs the read anew on each call and returns its last row, or an empty list when no terms are
    // stored. The iteration is given as '01' while the rows are saved under '1'.
    QStringList terms() {
        const auto rs = firstResult(run("exec CL_CHN_GET_QOR_PCT 'W80', '01'"));
        return rs.rows.isEmpty() ? QStringList() : rs.rows.last();
    }
};

TEST_P(TermsProcedures, CoinsurersOfferedByNameInTheLanguageElseEnglish) {
    // Adds one coinsurer with an English name only, to exercise the fallback, and one of another
    // group, whose name must not turn up in any answer.
    ASSERT_TRUE(run("insert into tcoinsco (ref_group_cd, coinsurer_no, language_id, coinsurer_nm) values "
                    "('CHN001', 'ZZ0001', 1, 'Aardvark Re'), ('OTHER', 'ZZ0002', 1, 'Elsewhere Re')")
                    .ok);
    const struct {
        const char* call;
        QStringList names;
        bool ordered;  // Chinese names sort as each store collates them
    } cases[] = {
        {"exec CL_CHN_TCOINSCO_NAME_PRS 'CHN001', '%%', 1",
         {"Aardvark Re", "Eastern Star Assurance Ltd", "Harbour Mutual Insurance Co.", "Jade River General Insurance",
          "Northgate Insurance Company", "Pearl Coast Insurance Co."},
         true},
        {"exec CL_CHN_TCOINSCO_NAME_PRS 'CHN001', 'Jade%', 1", {"Jade River General Insurance"}, true},
        // Chinese where it is kept, English for the one that has no Chinese name.
        {"exec CL_CHN_TCOINSCO_NAME_PRS 'CHN001', '%', 2",
         {"Aardvark Re", "东星保险有限公司", "北门保险公司", "海港互助保险公司", "珠岸保险公司", "玉河财产保险公司"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        QStringList names = column(firstResult(run(QString::fromUtf8(c.call))), 0), expected = c.names;
        // Where the stores may collate differently both lists are sorted the same way first, so
        // only the set of names is compared; the other cases compare the order too.
        if (!c.ordered) {
            names.sort();
            expected.sort();
        }
        EXPECT_EQ(names, expected);
    }
    const auto first = firstResult(run("exec CL_CHN_TCOINSCO_NAME_PRS 'CHN001', '%Harbour%', 1"));
    ASSERT_EQ(first.rows.size(), 1);
    // The second column gives the coinsurer's number that goes with the name.
    EXPECT_EQ(first.rows[0][1], "CO0001");
}

// Replays a whole save in its required order. The lead call has to come last because it checks the
// stored set, and that is complete only after the last coinsurer row: 40 of the company + 30 + 20
// + 10 = 100.
TEST_P(TermsProcedures, ASaveReplacesTheCoinsurersAndRecordsTheLeadLast) {
    EXPECT_TRUE(terms().isEmpty());  // nothing before the first save
    // A coinsurer left from an earlier save, with a share of 60. If the removal did not run first,
    // the company's 40 and this 60 would already fill the whole and the new rows would be refused.
    ASSERT_TRUE(run("insert into tpolcoinw (wip_no, wip_iteration_no, coinsurer_no, coin_seq_no, ref_group_cd, "
                    "share_pct) values ('W80', '1', 'CO0005', 1, 'CHN001', 60)")
                    .ok);
    for (const QString& call : {QStringLiteral("exec CL_CHN_TPOLCOIN_DEL 'W80', '1'"), row("CO0003", "30"),
                                row("CO0001", "20"), row("CO0002", "10"),
                                QStringLiteral("exec cl_cr_tpolicyw_lead_code_pri 'W80', '1', 'CO0003', '01'")}) {
        SCOPED_TRACE(call.toStdString());
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
        EXPECT_EQ(returnStatus(o), 0);
    }
    // The codes are not in alphabetical order, so this result can only follow the order of the
    // saves; CO0005 is gone.
    EXPECT_EQ(stored(), (QStringList{"CO0003", "CO0001", "CO0002"}));
    // Fields 0, 2 and 3 are level, indicator and the 'LP-9' text; the shares and the 12.5 are
    // compared as numbers below.
    EXPECT_EQ(terms().mid(0, 1) + terms().mid(2, 2), (QStringList{"01", "01", "LP-9"}));
    EXPECT_EQ(Currency::fromWire(terms().value(1)), Currency::fromWhole(40));
    EXPECT_EQ(Currency::fromWire(terms().value(4)), Currency::fromWhole(40));
    EXPECT_EQ(Currency::fromWire(terms().value(5)), Currency::fromWire("12.5"));
    // Each of the three rows carried the same terms, yet they are kept once for the WIP and not
    // once per coinsurer.
    EXPECT_EQ(value(run("select count(*) from tcointermw where wip_no = 'W80'")), "1");
    const auto general = firstResult(run("select lead_coinsurer_no, coin_level_cd, company_share_pct from tpolicyw "
                                         "where wip_no = 'W80'"));
    ASSERT_EQ(general.rows.size(), 1);
    EXPECT_EQ(general.rows[0].mid(0, 2), (QStringList{"CO0003", "01"}));
    // The lead call is given only coinsurer and level, so the 40 recorded here is taken from the
    // stored terms.
    EXPECT_EQ(Currency::fromWire(general.rows[0][2]), Currency::fromWhole(40));

    // Read back in the screen's order with the names in the language asked.
    const auto rs = firstResult(run("exec CL_CHN_TPOLCOINW_GETCOIN_PRS 'W80', '1', 2"));
    ASSERT_EQ(rs.rows.size(), 3);
    EXPECT_EQ(column(rs, 0), (QStringList{"CO0003", "CO0001", "CO0002"}));
    EXPECT_EQ(rs.rows[1][1], QString::fromUtf8("海港互助保险公司"));
    EXPECT_EQ(Currency::fromWire(rs.rows[0][2]), Currency::fromWhole(30));
    EXPECT_EQ(rs.rows[0][3], "NULL");
    EXPECT_EQ(Currency::fromWire(rs.rows[0][4]), Currency::fromWhole(250000));
    EXPECT_EQ(rs.rows[0][5], "CP-1");
    // The fee of 2 comes before the commission of 5 in this read, the reverse of their order in
    // the save.
    EXPECT_EQ(Currency::fromWire(rs.rows[0][6]), Currency::fromWhole(2));
    EXPECT_EQ(Currency::fromWire(rs.rows[0][7]), Currency::fromWhole(5));
    EXPECT_EQ(Currency::fromWire(rs.rows[0][8]), Currency::fromWhole(2000));

    // The row delete takes one coinsurer.
    EXPECT_EQ(returnStatus(run("exec cl_cr_tpolcoinw_delcoin_prd 'W80', '1', 'CO0001', 'NS'")), 0);
    // The remaining coinsurers keep their order after the one between them is removed.
    EXPECT_EQ(stored(), (QStringList{"CO0003", "CO0002"}));
}

// CO0004 with 60 and the company's 40 fill the whole, so even a valid further coinsurer would not
// fit. A case that expects another number than 22803 therefore also shows that its own check is
// made before the sum.
TEST_P(TermsProcedures, RefusedRowsWriteNothing) {
    ASSERT_EQ(firstError(run(row("CO0004", "60"))), 0);
    // The numbers tell the reasons apart: a blank indicator is 22805 but an unknown one a general
    // code error. Under indicator 01 a share of 100 applied against 40 entered is refused, under
    // 02 it is 40 against 40, both as 22806; 100 against 0 under 02 is 22807. A coinsurer already
    // stored is 22802, and a share of 0.0001 brings the sum to 100.0001, which is 22803.
    const struct {
        QString call;
        qint32 number;
    } cases[] = {
        {row("CO0001", "150"), engine::kArgOutOfRange},
        {row("CO0001", "10", "01", "01", "40", "40", "101"), engine::kArgOutOfRange},
        {row("CO0001", "10", "01", "01", "40", "40", "5", "100.5"), engine::kArgOutOfRange},
        {row("CO0001", "10", "09"), engine::kArgUnknownCode},
        {row("CO0001", "10", "01", "03"), engine::kArgUnknownCode},
        {row("CO0001", "10", "01", " "), 22805},
        {row("ZZ0009", "10"), 22801},
        {row("CO0004", "10"), 22802},
        {row(" ", "10"), 22812},
        {row("CO0001", "NULL"), 22813},
        {row("CO0001", "0.0001"), 22803},  // 40 + 60 are there
        {row("CO0001", "10", "01", "01", "100", "40"), 22806},
        {row("CO0001", "10", "01", "02", "40", "40"), 22806},
        {row("CO0001", "10", "01", "02", "100", "0"), 22807},
        {row("CO0001", "10").replace("'W80'", "'W99'"), engine::kArgUnknownWip},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        EXPECT_EQ(firstError(run(c.call)), c.number);
        // Checked after each case, so a refusal that still wrote or removed a row is reported with
        // its call.
        EXPECT_EQ(stored(), QStringList{"CO0004"});
    }
    // Counts the whole table without a WIP filter, so a row written under 'W99' or a blank number
    // would be seen as well.
    EXPECT_EQ(value(run("select count(*) from tpolcoinw")), "1");
}

// The lead call is the final check of a save: it needs stored terms, the same level as those
// terms, a lead among the stored coinsurers and shares that add up to 100.
TEST_P(TermsProcedures, TheLeadIsRefusedUnlessTheStoredSetAddsUpToTheWhole) {
    const QString lead = QStringLiteral("exec cl_cr_tpolicyw_lead_code_pri 'W80', '1', '%1', '%2'");
    // With no terms stored the call stops at 22808, before the blank lead is looked at.
    EXPECT_EQ(firstError(run(lead.arg("", "05"))), 22808);  // no terms stored
    ASSERT_EQ(firstError(run(row("CO0002", "30"))), 0);
    // The stored set stays at 40 + 30 = 70 throughout. Level 02 against the stored 01 gives 22810,
    // and a lead that is blank or not stored gives 22809, so both are found before the incomplete
    // sum, 22804, is reported.
    const struct {
        const char* coinsurer;
        const char* level;
        qint32 number;
    } cases[] = {
        {"CO0002", "01", 22804},  // 40 + 30
        {"CO0002", "02", 22810},
        {"CO0001", "01", 22809},
        {"", "01", 22809},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.coinsurer) + " " + c.level);
        EXPECT_EQ(firstError(run(lead.arg(QLatin1String(c.coinsurer), QLatin1String(c.level)))), c.number);
    }
    // None of the refused calls left a lead behind; the column is still NULL.
    EXPECT_EQ(value(run("select lead_coinsurer_no from tpolicyw where wip_no = 'W80'")), "NULL");
    // The second 30 completes the whole, 40 + 30 + 30 = 100, and the call refused with 22804 above
    // now succeeds unchanged.
    ASSERT_EQ(firstError(run(row("CO0001", "30"))), 0);
    EXPECT_EQ(firstError(run(lead.arg("CO0002", "01"))), 0);
    EXPECT_EQ(value(run("select lead_coinsurer_no from tpolicyw where wip_no = 'W80'")), "CO0002");
}

// Level 05 is used here with terms and no coinsurers: the cleanup call stores the terms and
// removes the coinsurer rows in one step, provided both shares it is given are 100.
TEST_P(TermsProcedures, TermsWithoutCoinsurersTakeTheWholeShare) {
    ASSERT_EQ(firstError(run(row("CO0002", "60"))), 0);
    // The first call gives 60 for both shares, the second 100 and 90. Equal shares are not enough,
    // and neither is one of them at 100.
    const char* const refused[] = {
        "exec CL_CHN_TPOLCOINW_CLEANUP_PRD 'W80', '1', 60, 'NS', '05', '01', 60, ' ', 0.00",
        "exec CL_CHN_TPOLCOINW_CLEANUP_PRD 'W80', '1', 100, 'NS', '05', '01', 90, ' ', 0.00",
    };
    for (const char* call : refused) {
        SCOPED_TRACE(call);
        EXPECT_NE(firstError(run(call)), 0);
        // The refusal must come before the removal, otherwise the coinsurer would be lost without
        // new terms to replace it.
        EXPECT_EQ(stored(), QStringList{"CO0002"});
    }
    const auto o = run("exec CL_CHN_TPOLCOINW_CLEANUP_PRD 'W80', '1', 100, 'NS', '05', '01', 100, ' ', 0.00");
    EXPECT_EQ(firstError(o), 0);
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(terms().value(0), "05");
    // A blank lead is accepted at this level, where level 01 refuses it with 22809: there is no
    // coinsurer to lead and the terms alone make up the 100.
    EXPECT_EQ(firstError(run("exec cl_cr_tpolicyw_lead_code_pri 'W80', '1', ' ', '05'")), 0);
    EXPECT_EQ(value(run("select coin_level_cd from tpolicyw where wip_no = 'W80'")), "05");
}

// Two issued transactions of policy P60 differ only in endorsement number, and each must show its
// own terms and coinsurers, not those of the latest one.
TEST_P(TermsProcedures, AnEnquiryReadsTheIssuedTransactionsOwnRows) {
    ASSERT_TRUE(run("insert into tcointerm (wip_no, wip_iteration_no, ref_group_cd, coin_level_cd, coin_indicator_cd, "
                    "applied_share_pct, entered_share_pct, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no) values ('W60', '1', 'CHN001', '02', '02', 100, 45, '001', "
                    "'P60', 0, '000000', 1), ('W61', '1', 'CHN001', '05', '01', 100, 100, '001', 'P60', 0, '000000', 2)")
                    .ok);
    // CO0004 is inserted first but has sequence number 2, so the expected order CO0005, CO0004
    // follows the sequence and not the insertion.
    ASSERT_TRUE(run("insert into tpolcoin (wip_no, wip_iteration_no, coinsurer_no, coin_seq_no, ref_group_cd, share_pct, "
                    "coin_status_fg, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no) "
                    "values ('W60', '1', 'CO0004', 2, 'CHN001', 25, 'E', '001', 'P60', 0, '000000', 1), ('W60', '1', "
                    "'CO0005', 1, 'CHN001', 30, NULL, '001', 'P60', 0, '000000', 1)")
                    .ok);
    // Endorsement 1 has terms and two coinsurers, 2 has terms alone, and 3 was never issued, so it
    // must come back empty instead of falling back to endorsement 2.
    const struct {
        const char* endorsement;
        const char* level;
        QStringList coinsurers;
    } cases[] = {{"1", "02", {"CO0005", "CO0004"}}, {"2", "05", {}}, {"3", "", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endorsement);
        const auto termsRead =
            firstResult(run(QStringLiteral("exec CL_CHN_ENQUIRY_QOR_PCT '001', 'P60', 0, '000000', %1, 'CHN001'")
                                .arg(QLatin1String(c.endorsement))));
        // No row is turned into an empty string, which equals the blank level expected for
        // endorsement 3.
        EXPECT_EQ(termsRead.rows.isEmpty() ? QString() : termsRead.rows[0][0], QLatin1String(c.level));
        const auto rows = firstResult(run(
            QStringLiteral("exec CL_CHN_TPOLCOIN_COINENQ_PRS '001', 'P60', 0, '000000', %1, 'CHN001', 1")
                .arg(QLatin1String(c.endorsement))));
        EXPECT_EQ(column(rows, 0), c.coinsurers);
        // Only endorsement 1 returns two rows; the size test keeps the indexing off the empty
        // results of the others.
        if (rows.rows.size() == 2) {
            EXPECT_EQ(rows.rows[1][1], "Northgate Insurance Company");
            // Column 9 is the coinsurer's status flag, stored as 'E' for CO0004.
            EXPECT_EQ(rows.rows[1][9], "E");
        }
    }
    // A policy not issued yet has nothing to show.
    EXPECT_TRUE(firstResult(run("exec CL_CHN_ENQUIRY_QOR_PCT '001', ' ', 0, '000000', 1, 'CHN001'")).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(TermsProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
