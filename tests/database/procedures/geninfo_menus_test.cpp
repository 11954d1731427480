// What the general information's lists, menus and methods ask of the server, on the demo office of
// each store: the underwriters, the issued endorsements of a term, the locations of the NCD
// verification, the policy's commission rows and the tax row of a policy in work.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class GenInfoMenuProcedures : public ProcedureTest {
protected:
    // Runs the call and takes the zero-based column c of its first result set, one entry for each
    // row.
    QStringList columnOf(const QString& call, int c) { return column(firstResult(run(call)), c); }
};

TEST_P(GenInfoMenuProcedures, UnderwritersStillWorkingOrAll) {
    // The demo's Zhao Min has left; DEMO is no underwriter; the manager Wang Fang is one.
    EXPECT_EQ(columnOf("exec cl_cr_select_uw_user 'N'", 0), QStringList({"MGRWANG", "UWCHEN", "UWLIN"}));
    // The names follow the order of the codes, not their own: Wang Fang stands first because
    // MGRWANG sorts before UWCHEN.
    EXPECT_EQ(columnOf("exec cl_cr_select_uw_user 'N'", 1), QStringList({"Wang Fang", "Chen Wei", "Lin Na"}));
    EXPECT_EQ(columnOf("exec cl_cr_select_uw_user 'Y'", 0), QStringList({"MGRWANG", "UWCHEN", "UWLIN", "UWZHAO"}));
    // The flag is read without regard to case or surrounding blanks, so this counts as 'Y' and
    // brings back the one who has left as the fourth.
    EXPECT_EQ(columnOf("exec cl_cr_select_uw_user ' y '", 0).size(), 4);
    EXPECT_EQ(columnOf("exec cl_cr_select_uw_user", 0).size(), 3);  // a caller without the flag
    // The same user in a second reference group is one underwriter.
    ASSERT_TRUE(run("insert into tuserid (ref_group_cd, userid_cd, user_type_cd, user_nm) "
                    "values ('HKG001', 'UWLIN', 'UW', 'Lin Na')")
                    .ok);
    EXPECT_EQ(columnOf("exec cl_cr_select_uw_user 'N'", 0), QStringList({"MGRWANG", "UWCHEN", "UWLIN"}));
}

TEST_P(GenInfoMenuProcedures, EndorsementsOfTheTermUpToTheOneGiven) {
    // P000000001 has its endorsement 1 issued; a second one and another term's are added.
    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, ref_group_cd, policy_no, certificate_no, renewal_cert_no, "
                    "endorsement_no, endors_eff_dt, trans_type_cd) values "
                    "('001', 'CHN001', 'P000000001', 0, '000000', 2, '2026-09-01T00:00:00.000', 'ES'), "
                    "('001', 'CHN001', 'P000000001', 0, '000001', 1, '2027-04-01T00:00:00.000', 'ES')")
                    .ok);
    // The third argument is the highest endorsement number wanted, the fourth the term. With a
    // limit of 3 the first term gives 1 and 2, with 1 only 1, with 0 nothing. Number 1 exists in
    // both terms, so a lookup that ignored the term would list it twice.
    const struct {
        const char* call;
        QStringList endorsements;
    } cases[] = {
        {"exec cl_cr_End_Count_prs 'P000000001','CHN001',3,'000000',0,1", {"1", "2"}},
        {"exec cl_cr_End_Count_prs 'P000000001','CHN001',1,'000000',0,1", {"1"}},
        {"exec cl_cr_End_Count_prs 'P000000001','CHN001',0,'000000',0,1", {}},
        {"exec cl_cr_End_Count_prs 'P000000001','CHN001',9,'000001',0,1", {"1"}},
        {"exec cl_cr_End_Count_prs 'P000000001','CHN001',9,' ',0,1", {"1", "2"}},  // the first term
        {"exec cl_cr_End_Count_prs 'P000000001','HKG001',9,'000000',0,1", {}},
        {"exec cl_cr_End_Count_prs 'P000000002','CHN001',9,'000000',0,1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(columnOf(QString::fromLatin1(c.call), 0), c.endorsements);
    }
    const auto rs = firstResult(run("exec cl_cr_End_Count_prs 'P000000001','CHN001',2,'000000',0,1"));
    // Stops the test when a row is missing, because the next lines index the second row directly.
    ASSERT_EQ(rs.rows.size(), 2);
    // Eleven characters hold the date without its time. The day is padded to two places, hence the
    // two spaces after the month.
    EXPECT_EQ(rs.rows[1][1].left(11), "Sep  1 2026");
    EXPECT_EQ(rs.rows[1][2], "ES");
    EXPECT_TRUE(expectRefused("exec cl_cr_End_Count_prs ' ','CHN001',1,'000000',0,1").contains("number"));
}

TEST_P(GenInfoMenuProcedures, LocationsOfTheLatestIssuedVersionWithTheirSectionsInForce) {
    // P000000001 was last issued from W900000002 (its endorsement): location 1 with two sections
    // (one deleted), location 2 with none, location 3 deleted; its first version's worksheet is
    // not read.
    ASSERT_TRUE(run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, deleted_fg) "
                    "values ('W900000002', '1', 1, 0, 0, 0, 'L', NULL), ('W900000002', '1', 1, 1, 0, 0, 'S', 'N'), "
                    "('W900000002', '1', 1, 2, 0, 0, 'S', 'Y'), ('W900000002', '1', 1, 1, 1, 0, 'R', NULL), "
                    "('W900000002', '1', 2, 0, 0, 0, 'L', NULL), ('W900000002', '1', 3, 0, 0, 0, 'L', 'Y'), "
                    "('W900000002', '1', 3, 1, 0, 0, 'S', NULL), ('W900000001', '1', 7, 0, 0, 0, 'L', NULL)")
                    .ok);
    // Location 1 counts one section: section 1 is marked 'N', section 2 is deleted, and the row at
    // level R, though it carries sect_no 1, is a risk and must not add to the count. Location 3
    // stays out although its own section is not deleted. Location 7 belongs to W900000001 and
    // would show up if the first version's worksheet were read. A deleted_fg of NULL means in
    // force, as 'N' does.
    const auto rs = firstResult(run("exec cl_cr_select_locno 'P000000001','000000','001'"));
    EXPECT_EQ(column(rs, 0), QStringList({"1", "2"}));
    // Location 2 is listed with a count of 0, so a location needs no section to appear.
    EXPECT_EQ(column(rs, 1), QStringList({"1", "0"}));
    // A blank renewal certificate number stands for the first term, '000000'.
    EXPECT_EQ(columnOf("exec cl_cr_select_locno 'P000000001',' ','001'", 0), QStringList({"1", "2"}));
    // Another office, a term the policy does not have and another policy each give an empty result
    // rather than a message; only a missing policy number is refused.
    for (const char* none : {"exec cl_cr_select_locno 'P000000001','000000','002'",
                             "exec cl_cr_select_locno 'P000000001','000001','001'",
                             "exec cl_cr_select_locno 'P000000002','000000','001'"}) {
        SCOPED_TRACE(none);
        EXPECT_TRUE(firstResult(run(QString::fromLatin1(none))).rows.isEmpty());
    }
    EXPECT_TRUE(expectRefused("exec cl_cr_select_locno '','000000','001'").contains("number"));
}

TEST_P(GenInfoMenuProcedures, CommissionRowsOfThePolicyVersionAtPolicyLevel) {
    ASSERT_TRUE(run("insert into tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, producer_cd, producer_role_cd, location_no, comm_pct, "
                    "comm_type_cd, share_pct) values "
                    "('W900000002', '1', '001', 'P000000030', 0, '000000', 1, '1', 'L', 0, 15, 'P', 60), "
                    "('W900000002', '1', '001', 'P000000030', 0, '000000', 1, 'BRK001', 'F', 0, 5, 'P', 40), "
                    "('W900000002', '1', '001', 'P000000030', 0, '000000', 1, '1', 'L', 1, 20, 'P', 100), "
                    "('W900000001', '1', '001', 'P000000030', 0, '', 0, '1', 'L', 0, 12.5, 'P', 100)")
                    .ok);
    // Location 0 marks the policy level, so the row of producer 1 at location 1 with 20 percent is
    // left out. BRK001 comes first although it was inserted second and its code sorts after '1';
    // the roles, F before L, are what ascend.
    const auto rs = firstResult(run("exec cl_cr_tpolcomm_pol_row '001','P000000030',0,'000000',1"));
    EXPECT_EQ(column(rs, 0), QStringList({"BRK001", "1"}));
    EXPECT_EQ(column(rs, 1), QStringList({"F", "L"}));
    // The share of producer 1, who is in the second row. It is compared as a number so that 60 and
    // 60.00 are alike.
    EXPECT_EQ(column(rs, 5).value(1).toDouble(), 60.0);
    // A first version written before its renewal certificate was known.
    EXPECT_EQ(columnOf("exec cl_cr_tpolcomm_pol_row '001','P000000030',0,' ',0", 0), QStringList{"1"});
    EXPECT_TRUE(firstResult(run("exec cl_cr_tpolcomm_pol_row '002','P000000030',0,'000000',1")).rows.isEmpty());
    EXPECT_TRUE(expectRefused("exec cl_cr_tpolcomm_pol_row '001',' ',0,'000000',1").contains("number"));
}

TEST_P(GenInfoMenuProcedures, TaxRowOfTheWipIsWrittenOnceAndRefusedWithoutItsKey) {
    // The placeholder takes the change code; everything else stays the same, so both calls below
    // address the same tax row.
    const QString call = QStringLiteral(
        "exec cl_cr_tpolchgw_taxrate_pri 'W900000001','1','P000000001',0,'000000',0,0,0,0,0,'10',0,'%1','DEMO',"
        "'001','CHN001',' ','NS',' ',' ',' ','CL','G'");
    // The order matters for the check that follows: 'N' writes the row, then 'C' must take its
    // place, which is why change_cd is expected to be C. Both calls have to end without messages
    // and with status 0.
    for (const char* change : {"N", "C"}) {
        SCOPED_TRACE(change);
        const auto o = run(call.arg(QLatin1String(change)));
        EXPECT_TRUE(messages(o).isEmpty());
        EXPECT_EQ(returnStatus(o), 0);
    }
    const auto rs = firstResult(run("select charge_type_cd, change_cd, policy_no, trans_type_cd, charge_desc, "
                                    "src_sys_id, origin_cd, userid_cd from tpolchgw where wip_no = 'W900000001'"));
    ASSERT_EQ(rs.rows.size(), 1) << "a second call replaces the row";
    // charge_desc is expected as the text NULL, not as an empty string.
    EXPECT_EQ(rs.rows[0], QStringList({"10", "C", "P000000001", "NS", "NULL", "CL", "G", "DEMO"}));

    // Each call has one reason to be refused: a blank WIP, a blank charge type, a change code
    // other than those accepted, or a WIP that is not in work. The second field is a fragment its
    // message must contain, so the message has to point at the argument at fault.
    const struct {
        const char* call;
        const char* says;
    } refused[] = {
        {"exec cl_cr_tpolchgw_taxrate_pri ' ','1','',0,'',0,0,0,0,0,'10',0,'N','DEMO','001','CHN001',' ','NS',' ',' ',"
         "' ','CL','G'",
         "WIP"},
        {"exec cl_cr_tpolchgw_taxrate_pri 'W900000001','1','',0,'',0,0,0,0,0,' ',0,'N','DEMO','001','CHN001',' ','NS',"
         "' ',' ',' ','CL','G'",
         "charge type"},
        {"exec cl_cr_tpolchgw_taxrate_pri 'W900000001','1','',0,'',0,0,0,0,0,'10',0,'X','DEMO','001','CHN001',' ','NS',"
         "' ',' ',' ','CL','G'",
         "'X'"},
        {"exec cl_cr_tpolchgw_taxrate_pri 'W999999999','1','',0,'',0,0,0,0,0,'10',0,'N','DEMO','001','CHN001',' ','NS',"
         "' ',' ',' ','CL','G'",
         "not in work"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.call);
        EXPECT_TRUE(expectRefused(r.call).contains(QLatin1String(r.says)));
    }
    // Two of the refused calls name this same WIP, so a count still at 1 shows that they were
    // turned down before adding a row.
    EXPECT_EQ(firstResult(run("select count(*) from tpolchgw where wip_no = 'W900000001'")).rows[0][0], "1");
}

KORU_INSTANTIATE_STORES(GenInfoMenuProcedures);

}  // namespace
}  // namespace koru::test
