// The submission gateway's table and the submission import's client lookup and update.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using SubmissionProcedures = ProcedureTest;

// Follows submission S1 through its round trip: read as inserted, updated with the product data,
// read again, then two refused updates that must leave it as it was. The unknown number S404 is
// tried in between.
TEST_P(SubmissionProcedures, TheGatewayHandsOutASubmissionAndTakesItsProductDataBack) {
    ASSERT_TRUE(run(QStringLiteral(
                        "insert into tsubmission (submission_no, client_no, product_cd, client_nm, dnb_no, country_cd, "
                        "status_cd, major_line_cd, premium_amt, effective_dt) values ('S1', '', 'PRP01', "
                        "'Harbour Ltd', '123456789', 'CN', 'W', 'PR', 1250.5, '2026-12-01')"))
                    .ok);
    const auto rs = firstResult(run(QStringLiteral("exec koru_submission_prs 'S1'")));
    ASSERT_EQ(rs.rows.size(), 1);
    // The row is read by position, so the width is pinned first: a column added or dropped would
    // shift the indexes used below.
    EXPECT_EQ(rs.rows[0].size(), 24);
    EXPECT_EQ(rs.rows[0][1], "Harbour Ltd");
    EXPECT_EQ(rs.rows[0][2], "123456789");
    EXPECT_EQ(rs.rows[0][16], "PR");
    // 1250.5 has an exact binary form, so comparing doubles for equality is sound here.
    EXPECT_EQ(rs.rows[0][17].toDouble(), 1250.5);
    EXPECT_EQ(rs.rows[0][20], "2026-12-01");
    // An unknown number: no row, and on an update the status 20330, nothing written.
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec koru_submission_prs 'S404'"))).rows.isEmpty());
    const auto unknown = run(QStringLiteral("exec koru_submission_pru 'S404', 'Q', 'N', 0, 0, '', '', '', '', '', ''"));
    // A missing submission is told by the return status alone and raises no message, so a caller
    // that looks only at messages would take the update as done.
    EXPECT_TRUE(messages(unknown).isEmpty());
    EXPECT_EQ(returnStatus(unknown), 20330);

    const auto stored =
        run(QStringLiteral("exec koru_submission_pru 'S1', 'Q', 'N', 300.25, 1000000, 'W900000020', '2026-12-01', "
                           "'2027-11-30', '', '', 'P1'"));
    // value(0) yields an empty message when the list is empty, where first() would need a check.
    ASSERT_TRUE(messages(stored).isEmpty()) << messages(stored).value(0).text.toStdString();
    const auto after = firstResult(run(QStringLiteral("exec koru_submission_prs 'S1'")));
    // Columns 13, 19, 21 and 22 hold the status, the WIP number, the later of the two dates and
    // the last argument of the update.
    EXPECT_EQ(after.rows[0][13], "Q");
    EXPECT_EQ(after.rows[0][19], "W900000020");
    EXPECT_EQ(after.rows[0][21], "2027-11-30");
    EXPECT_EQ(after.rows[0][22], "P1");
    // The first call gives its date month first, where the accepted update used year-month-day;
    // the second has a status of two characters. Both must be refused with a message.
    for (const char* call : {"exec koru_submission_pru 'S1', 'Q', 'N', 0, 0, '', '11/30/2027', '', '', '', ''",
                             "exec koru_submission_pru 'S1', 'QQ', 'N', 0, 0, '', '', '', '', '', ''"})
        EXPECT_FALSE(expectRefused(call).isEmpty());
    // The status is still the "Q" of the accepted update, so 'QQ' was neither stored nor cut to
    // fit.
    EXPECT_EQ(firstResult(run(QStringLiteral("exec koru_submission_prs 'S1'"))).rows[0][13], "Q");
}

// One lookup serves both outcomes: the client with the number, or a blank client number that tells
// the import to treat it as new. The ninth column is "N" for a client of the calling office and
// "Y" for one of another office.
TEST_P(SubmissionProcedures, TheClientOfAD_B_NumberAndWhetherTheImportMayUpdateIt) {
    ASSERT_TRUE(run(QStringLiteral("update tclient set duns_no = '555' where client_no = '8000002'")).ok);
    // Moves client 8000001 to office 002 with producer 1, so that a call from office 001 finds a
    // client that is not its own.
    ASSERT_TRUE(run(QStringLiteral("update tclient set duns_no = '777', policy_iss_off_cd = '002', prod1_cd = '1' "
                                   "where client_no = '8000001'"))
                    .ok);
    // Each call gives group, office, the number sought, country and producer. 'CN' comes back as
    // China while the unknown 'XX' comes back as the code itself; producer '1' is kept and the
    // unknown 'P404' is blanked. The last case seeks 555 from another group and gets the
    // new-client row, so the match is confined to the group.
    const struct {
        const char* call;
        QStringList row;
    } cases[] = {
        // No client has the number: a new client, with the producer when the office has it.
        {"exec cl_cr_select_ClientDnBNum 'CHN001', '001', '999', 'CN', '1', 1",
         {"", "China", "1", "", "", "", "", "", "", ""}},
        {"exec cl_cr_select_ClientDnBNum 'CHN001', '001', '999', 'XX', 'P404', 1",
         {"", "XX", "", "", "", "", "", "", "", ""}},
        // A client of the calling office may be updated from the submission.
        {"exec cl_cr_select_ClientDnBNum 'CHN001', '001', '555', 'CN', '', 1",
         {"8000002", "China", "", "Great Wall Logistics Ltd", "Jianguomenwai Avenue", "Beijing", "Beijing", "100004",
          "N", "11"}},
        // Another office's client is not; its own producer stands in for the submission's.
        {"exec cl_cr_select_ClientDnBNum 'CHN001', '001', '777', 'CN', '', 1",
         {"8000001", "China", "1", "Wang", "Century Avenue", "Shanghai", "Shanghai", "200120", "Y", "31"}},
        {"exec cl_cr_select_ClientDnBNum 'OTHER', '001', '555', 'CN', '', 1",
         {"", "China", "", "", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(QString::fromLatin1(c.call)));
        // Exactly one row is due even when no client matches, so an import can read the row
        // without testing for an empty result.
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_EQ(rs.rows[0], c.row);
    }
}

// Client 8000002 has more than one address, which lets the test see that one is changed and
// another kept. The doubled quote in the call is SQL escaping and is stored as a single one.
TEST_P(SubmissionProcedures, TheImportUpdatesTheClientAndItsMainAddressOnly) {
    const auto updated = run(QStringLiteral(
        "exec cl_cr_update_Orvane 'CHN001', '001', '8000002', 'Great Wall Holdings', '2 Chang''an Avenue', 'Beijing', "
        "'CN', 'China', '100005', 'Beijing', 3, '4213', 1, 'OV', 'DEMO', '11'"));
    ASSERT_TRUE(messages(updated).isEmpty()) << messages(updated).value(0).text.toStdString();
    EXPECT_EQ(value(updated), "8000002");
    const auto client = firstResult(run(QStringLiteral("select last_name, sic_cd, row_version, last_upd_user from "
                                                       "tclient where client_no = '8000002'")));
    EXPECT_EQ(client.rows[0].mid(0, 3), (QStringList{"Great Wall Holdings", "4213", "1"}));
    // The user recorded is the one running the test, not a value passed in the call. Both sides
    // are lowered because the case of the name may differ.
    EXPECT_EQ(client.rows[0][3].toLower(), tester().toLower());
    const auto address = firstResult(run(QStringLiteral("select address_id, address_line1, postal_cd from taddrs "
                                                        "where client_no = '8000002' order by address_id")));
    // Address 3 sorts first and has the new line and postal code; the row after it keeps its old
    // street.
    EXPECT_EQ(address.rows[0], (QStringList{"3", "2 Chang'an Avenue", "100005"}));
    EXPECT_EQ(address.rows[1][1], "Queen's Road Central");

    // An unknown client number is refused with a message, so this call cannot serve to add a
    // client.
    EXPECT_FALSE(expectRefused("exec cl_cr_update_Orvane 'CHN001', '001', '9999999', 'X', '', '', 'CN', '', '', '', "
                               "0, '', 1, 'OV', 'DEMO', ''")
                     .isEmpty());
}

// What a WIP tells its submission: the limits of the coverages still on its worksheet added up
// (a deleted one and the other levels left out) and the policy line's premium; nothing for a
// WIP without a worksheet.
TEST_P(SubmissionProcedures, TheLimitAndPremiumAWipReportsToItsSubmission) {
    // The limit is 2000000.50 + 500000 = 2500000.50. Counting the risk row would add 9000000, the
    // deleted coverage 700000, and the row of iteration 2 another 1. The premium 1500.25 stands on
    // the policy row and agrees with the coverages, 1000 + 500.25.
    ASSERT_TRUE(
        run(QStringLiteral("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                           "per_occ_limit_amt, premium_amt, deleted_fg) values "
                           "('W1', '1', 0, 0, 0, 0, 'P', NULL, 1500.25, NULL), "
                           "('W1', '1', 1, 1, 1, 0, 'R', 9000000, 1500.25, NULL), "
                           "('W1', '1', 1, 1, 1, 1, 'C', 2000000.50, 1000, NULL), "
                           "('W1', '1', 1, 1, 1, 2, 'C', 500000, 500.25, NULL), "
                           "('W1', '1', 1, 1, 1, 3, 'C', 700000, 0, 'Y'), "
                           "('W1', '2', 1, 1, 1, 1, 'C', 1, 1, NULL)"))
            .ok);
    // The iteration is asked for as '01' though the rows hold '1', so the two spellings must be
    // taken as the same iteration.
    const auto rs = firstResult(run(QStringLiteral("exec cl_cr_OrvaneLiablPrem_prs 'W1', '01'")));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(Currency::fromWire(rs.rows[0][0]), Currency::fromWire("2500000.50"));
    EXPECT_EQ(Currency::fromWire(rs.rows[0][1]), Currency::fromWire("1500.25"));
    EXPECT_TRUE(firstResult(run(QStringLiteral("exec cl_cr_OrvaneLiablPrem_prs 'W2', '1'"))).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(SubmissionProcedures);

}  // namespace
}  // namespace koru::test
