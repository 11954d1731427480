// The location procedures: the location list and a location's details in work and as issued, the
// mailing address proposed for a first location, a location's stored occupancy, the key-location
// check, its additional details in work and as issued, the industry class rule of a major line,
// and their refusals of a key that names no row.
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Gives the location tests a shared starting point: WIP W1 is put in work before each test body,
// so a test only adds the location rows it needs. The tests send procedure calls as SQL text and
// then read the tables back, since a refusal or a success message alone does not show what was
// stored. kSave writes additional details and details() reads them, so the two must keep naming
// the same columns.
class LocationProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal failure or a skip in the base set-up only returns from that function, and
        // control comes back here. Without this check putInWork would go on to use a store that
        // was never made ready.
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W1"));
    }
    // Reads the whole table, not only W1, so a row written under a wrong WIP shows up in the
    // comparison. Each row becomes one text such as "W1|1|B2|0|tester", and the ordering by WIP
    // and location lets a test compare the complete list.
    QStringList details() {
        QStringList out;
        for (const QStringList& row : firstResult(run("select wip_no, loc_no, field_value, endorsement_no, userid_cd "
                                                      "from tlocladw order by wip_no, loc_no"))
                                          .rows)
            out << row.join(u'|');
        return out;
    }
    // The three places are the endorsement number, the location number and the value: arg("3",
    // "1234", " ") saves a blank value for location 1234 at endorsement 3. The first two stand
    // without quotes and must be numbers; the third is inside quotes, so a quote in it has to be
    // doubled.
    static constexpr const char* kSave =
        "exec lad_TPollocw_LAD_pru "
        "'W1','1','001','P1',0,'000000',%1,%2,1,'CL-CRESTA-SUB-ZONE-CODE','1','%3','CL','tester'";
};

TEST_P(LocationProcedures, ASubZoneIsStoredReadAgainReplacedAndDeletedPerLocation) {
    // The saves go to locations 1, 1234 and 1 again. The replacing save therefore happens while
    // another location's row exists, and a save that matched on too little of the key would change
    // that row as well.
    for (const QString& call :
         {QString(kSave).arg("0", "1", "A1"), QString(kSave).arg("3", "1234", " "), QString(kSave).arg("0", "1", "B2")})
        ASSERT_TRUE(run(call).ok) << call.toStdString();
    // The last save of location 1 replaced its row; a blank value is kept as sent.
    EXPECT_EQ(details(), (QStringList{"W1|1|B2|0|tester", "W1|1234| |3|tester"}));

    // The read answers with the key columns first: the location number is the eighth cell and the
    // value the twelfth and last. The value comes back as one blank, not trimmed to an empty text.
    const auto read = firstResult(run("exec lad_TPollocw_LAD_prs 'W1','1','001',1234,1,'CL-CRESTA-SUB-ZONE-CODE','1'"));
    ASSERT_EQ(read.rows.size(), 1);
    EXPECT_EQ(read.rows[0].size(), 12);
    EXPECT_EQ(read.rows[0].value(7), "1234");
    EXPECT_EQ(read.rows[0].value(11), " ");
    // Location 2 has no detail, which is an ordinary answer without rows. Only a malformed key is
    // refused.
    EXPECT_TRUE(
        firstResult(run("exec lad_TPollocw_LAD_prs 'W1','1','001',2,1,'CL-CRESTA-SUB-ZONE-CODE','1'")).rows.isEmpty());

    // Location 1234 has the same field key and type as the deleted row, so its survival shows that
    // the location number limits the delete.
    ASSERT_TRUE(run("exec lad_TPollocw_LAD_prd 'W1','1','001',1,1,'CL-CRESTA-SUB-ZONE-CODE','1'").ok);
    EXPECT_EQ(details(), QStringList{"W1|1234| |3|tester"});
}

// The issued details are in a table of their own, whose key is the office, policy, certificate,
// renewal and endorsement instead of the WIP and its iteration.
TEST_P(LocationProcedures, TheIssuedPolicysSubZoneIsReadByThePolicyKey) {
    ASSERT_TRUE(
        run("insert into tloclad (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
            "loc_no, loc_sub_no, field_key, field_type, field_value) values "
            "('001','P1',0,'000000',2,7,1,'CL-CRESTA-SUB-ZONE-CODE','1','Z9')")
            .ok);
    // The stored row is at endorsement 2, location 7. The two calls without an answer each change
    // one part of that key: endorsement 1 must not find the later row, and location 8 must not
    // find that of 7.
    const struct {
        const char* call;
        const char* value;  // "" no row
    } cases[] = {
        {"exec lad_TPolloc_LAD_prs '001','P1',0,'000000',2,7,1,'CL-CRESTA-SUB-ZONE-CODE','1'", "Z9"},
        {"exec lad_TPolloc_LAD_prs '001','P1',0,'000000',1,7,1,'CL-CRESTA-SUB-ZONE-CODE','1'",
         ""},  // another endorsement
        {"exec lad_TPolloc_LAD_prs '001','P1',0,'000000',2,8,1,'CL-CRESTA-SUB-ZONE-CODE','1'", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(QString::fromUtf8(c.call)));
        // No row is turned into an empty text so that it can be compared with "". That works
        // because the stored value, Z9, is not empty itself.
        EXPECT_EQ(rs.rows.isEmpty() ? QString() : rs.rows[0].value(11), QString::fromUtf8(c.value));
    }
}

TEST_P(LocationProcedures, AKeyThatNamesNoRowIsRefusedAndNothingChanges) {
    // This row is what a wrongly accepted call would change or delete. The calls below send the
    // value X and the user t, so a write that got through would differ from A1 and tester.
    ASSERT_TRUE(run(QString(kSave).arg("0", "1", "A1")).ok);
    // The calls break the key in one place at a time, apart from the first, which blanks both the
    // WIP and its iteration. A negative location or certificate number counts as no key, and so
    // does a blank field key. Location 0 is not among them, because the occupancy read accepts it
    // for a new location.
    const char* const calls[] = {
        "exec lad_TPollocw_LAD_pru ' ',' ','001','P1',0,'000000',0,1,1,'CL-CRESTA-SUB-ZONE-CODE','1','X','CL','t'",
        "exec lad_TPollocw_LAD_pru 'W1','1','001','P1',0,'000000',0,-1,1,'CL-CRESTA-SUB-ZONE-CODE','1','X','CL','t'",
        "exec lad_TPollocw_LAD_pru 'W1','1','001','P1',-2,'000000',0,1,1,'CL-CRESTA-SUB-ZONE-CODE','1','X','CL','t'",
        "exec lad_TPollocw_LAD_pru 'W1','1','001','P1',0,'000000',0,1,1,' ','1','X','CL','t'",
        "exec lad_TPollocw_LAD_prd 'W1',' ','001',1,1,'CL-CRESTA-SUB-ZONE-CODE','1'",
        "exec lad_TPollocw_LAD_prd 'W1','1','001',-1,1,'CL-CRESTA-SUB-ZONE-CODE','1'",
        "exec lad_TPollocw_LAD_prs 'W1','1','001',1,1,' ','1'",
        "exec CL_CHN_LOC_OCC_PRS ' ','1','001',1",
        "exec CL_CHN_LOC_OCC_PRS 'W1','1','001',-3",
    };
    // expectRefused hands back the text of the refusal, so this also asks that the refusal says
    // something.
    for (const char* call : calls) EXPECT_FALSE(expectRefused(call).isEmpty());
    EXPECT_EQ(details(), QStringList{"W1|1|A1|0|tester"});
}

TEST_P(LocationProcedures, TheWorkListGivesEachLocationOfTheWipInNumberOrder) {
    // Location 1234 is inserted before 2, so the expected order cannot come from the order of
    // insertion. It is also numeric: compared as text, 1234 would come first. The row with
    // sub-number 2, the other iteration and the other WIP are there to be left out.
    ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, addr_line_1, "
                    "loc_status_cd) values "
                    "('W1','1',1234,1,'Depot','9 Dock Road','N'), ('W1','1',2,1,'','7 Long Road',NULL), "
                    "('W1','1',2,2,'Annex','7 Long Road','N'), ('W1','2',1,1,'Other iteration','',''), "
                    "('W2','1',1,1,'Other WIP','','')")
                    .ok);
    // The second call pads the WIP, writes the iteration as 01 and leaves the policy and renewal
    // numbers blank, yet gets the same list. An unknown WIP gives an empty list and no refusal.
    const struct {
        const char* call;
        QVector<QStringList> rows;
    } cases[] = {
        // A location without a name is listed by its first address line; no status reads blank.
        {"exec CL_CHN_TLOCATEW_PRS 'W1','1','P1',0,0,'000000'",
         {{"2", "7 Long Road", ""}, {"1234", "Depot", "N"}}},
        {"exec CL_CHN_TLOCATEW_PRS ' W1 ','01',' ',0,0,' '", {{"2", "7 Long Road", ""}, {"1234", "Depot", "N"}}},
        {"exec CL_CHN_TLOCATEW_PRS 'W9','1','P1',0,0,'000000'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(firstResult(run(QString::fromUtf8(c.call))).rows, c.rows);
    }
}

// The same procedure serves two reads. Without a seventh argument it lists the locations in three
// columns; with a location number there it answers with one wide row for that location.
TEST_P(LocationProcedures, ADetailRowCarriesTheLocationWhereTheScreenReadsIt) {
    // The demo WIP's two locations: one at home, one abroad.
    const auto home = firstResult(run("exec CL_CHN_TLOCATEW_PRS 'W900000018','1',' ',0,0,'000000',1"));
    ASSERT_EQ(home.rows.size(), 1);
    // The screen finds its values by position, so the number of columns is part of the agreement.
    // A column added or dropped in the middle would shift the ones after it.
    ASSERT_EQ(home.rows[0].size(), 43);
    const QStringList& h = home.rows[0];
    // Column numbers start at 1 here, and the loop takes 1 off for the list index: column 33 is
    // read with value(32). Columns not listed are not compared. Column 14 abroad is expected as
    // the text NULL, unlike the other cells without a value, which are empty.
    const struct {
        int column;  // 1-based, as the screen counts
        const char* home;
        const char* abroad;
    } cases[] = {
        {1, "1", "2"},
        {2, "88 Century Avenue", "20 Queen's Road Central"},
        {3, "88 Century Avenue", "20 Queen's Road Central"},
        {4, "Tower B", "Cheung Kong Center"},
        {5, "Lujiazui", ""},
        {6, "Shanghai", "Hong Kong"},
        {7, "Shanghai", "Hong Kong Island"},
        {8, "200120", ""},
        {9, "12", "G"},
        {10, "1203", ""},
        {11, "SRV", "RET"},
        {12, "Y", "N"},
        {13, "Y", "N"},
        {14, "Sep 15 2026 12:00:00:000AM", "NULL"},
        {15, "Zhang Wei", ""},
        {18, "CHN_31", ""},
        {33, "15", "Central"},  // the district: its code at home, its name abroad
        {36, "CN", "HK"},
        {38, "7374", "5311"},
        {40, "L401", "L301"},
        {41, "74", "31"},
        {42, "31", ""},
        {43, "3101", ""},
    };
    const auto abroad = firstResult(run("exec CL_CHN_TLOCATEW_PRS 'W900000018','1',' ',0,0,'000000',2"));
    ASSERT_EQ(abroad.rows.size(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(h.value(c.column - 1), c.home);
        EXPECT_EQ(abroad.rows[0].value(c.column - 1), c.abroad);
    }
    // The demo WIP has no location 3. A number that could be a location gives no row, while a
    // negative one is refused.
    EXPECT_TRUE(firstResult(run("exec CL_CHN_TLOCATEW_PRS 'W900000018','1',' ',0,0,'000000',3")).rows.isEmpty());
    // The list of the same WIP: the removed location keeps its status.
    EXPECT_EQ(firstResult(run("exec CL_CHN_TLOCATEW_PRS 'W900000018','1',' ',0,0,'000000'")).rows,
              (QVector<QStringList>{{"1", "88 Century Avenue", "N"}, {"2", "20 Queen's Road Central", "E"}}));
}

TEST_P(LocationProcedures, TheIssuedLocationsAreThoseOfTheEndorsementAskedOrTheLastOneBefore) {
    // P1 has one location at endorsement 0 and two at endorsement 2, with the warehouse's status
    // and city changed between them. The certificate 1 row and the office 002 row share the policy
    // number and must not be mixed in.
    ASSERT_TRUE(run("insert into tlocate (wip_no, wip_iter_no, loc_no, loc_sub_no, policy_iss_off_cd, policy_no, "
                    "certificate_no, renewal_cert_no, endorsement_no, loc_nm, loc_status_cd, city_nm) values "
                    "('W1','1',1,1,'001','P1',0,'000000',0,'Warehouse','N','Beijing'), "
                    "('W2','1',1,1,'001','P1',0,'000000',2,'Warehouse','A','Tianjin'), "
                    "('W2','1',2,1,'001','P1',0,'000000',2,'Shop','N','Tianjin'), "
                    "('W3','1',1,1,'001','P1',1,'000000',0,'Certificate 1','N',''), "
                    "('W4','1',1,1,'002','P1',0,'000000',0,'Other office','N','')")
                    .ok);
    // Endorsement 1 has no rows, so asking for it gives the set of 0; asking for 7 gives that of
    // 2. The warehouse is listed once, with the status of the endorsement chosen: N for 0 and 1, A
    // for 2 and 7.
    const struct {
        const char* call;
        QVector<QStringList> rows;
    } cases[] = {
        {"exec CL_CHN_TLOCATE_ENQ_PRS '001','P1',0,'000000',0", {{"1", "Warehouse", "N"}}},
        {"exec CL_CHN_TLOCATE_ENQ_PRS '001','P1',0,'000000',1", {{"1", "Warehouse", "N"}}},
        {"exec CL_CHN_TLOCATE_ENQ_PRS '001','P1',0,'000000',2", {{"1", "Warehouse", "A"}, {"2", "Shop", "N"}}},
        {"exec CL_CHN_TLOCATE_ENQ_PRS '001','P1',0,'000000',7", {{"1", "Warehouse", "A"}, {"2", "Shop", "N"}}},
        {"exec CL_CHN_TLOCATE_ENQ_PRS '001','P1',1,'000000',0", {{"1", "Certificate 1", "N"}}},
        {"exec CL_CHN_TLOCATE_ENQ_PRS '001','P9',0,'000000',0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(firstResult(run(QString::fromUtf8(c.call))).rows, c.rows);
    }
    // The detail follows the same choice of endorsement as the list: asked at 1, location 1 is the
    // row of endorsement 0, in Beijing, and not the later one in Tianjin. The city is the sixth
    // column, as in the detail of a location in work.
    const auto detail = firstResult(run("exec CL_CHN_TLOCATE_ENQ_PRS '001','P1',0,'000000',1,1"));
    ASSERT_EQ(detail.rows.size(), 1);
    EXPECT_EQ(detail.rows[0].size(), 43);
    EXPECT_EQ(detail.rows[0].value(5), "Beijing");
}

TEST_P(LocationProcedures, TheMailingAddressIsTheClientsMarkedOneWithCodesAtHomeAndNamesAbroad) {
    // Returns all rows of the first result, so a comparison also fails when a second address comes
    // back.
    const auto read = [this](const char* call) { return firstResult(run(QString::fromUtf8(call))).rows; };
    // The demo WIP's client mails to its main address in Beijing.
    const QStringList beijing{"",     "Jianguomenwai Avenue", "Trade Centre", "", "Chaoyang", "Beijing", "11", "CN", "",
                              "",     "1101",                 "Beijing",      "100004", "05", "05"};
    EXPECT_EQ(read("exec cl_cr_taddrs_mail_prs 'W900000018','1','CHN001','001','L'"), QVector<QStringList>{beijing});
    // Marked for mail abroad: the city and district by name, no codes.
    ASSERT_TRUE(run("update taddrs set mailing_fg = case when address_id = 6 then '1' else '0' end "
                    "where address_list_id = 1")
                    .ok);
    // The row has the same 15 cells as at home, but the eleventh and fourteenth change their
    // content: 1101 and 05 there, the names Hong Kong and Central here. The country stays a code,
    // HK, in the eighth.
    const QStringList hongKong{"", "20 Queen's Road Central", "", "", "Central", "Hong Kong", "", "HK", "", "",
                               "Hong Kong", "Hong Kong", "", "Central", ""};
    // The iteration is sent as 01 this time and must find the same WIP as 1.
    EXPECT_EQ(read("exec cl_cr_taddrs_mail_prs 'W900000018','01','CHN001','001','L'"),
              QVector<QStringList>{hongKong});
    // A country the list does not know has no code.
    ASSERT_TRUE(run("update taddrs set country = 'Atlantis' where address_id = 6").ok);
    EXPECT_EQ(read("exec cl_cr_taddrs_mail_prs 'W900000018','1','CHN001','001','L'").value(0).value(7), "");
    // These keys are complete but match nothing, so the answer is an empty result and not a
    // refusal. The screen can then simply propose no address.
    const char* const none[] = {
        "exec cl_cr_taddrs_mail_prs 'W900000018','1','CHN001','002','L'",  // another office
        "exec cl_cr_taddrs_mail_prs 'W900000018','1','CHN001','001','1'",  // another kind
        "exec cl_cr_taddrs_mail_prs 'W900000099','1','CHN001','001','L'",  // no such WIP
        "exec cl_cr_taddrs_mail_prs 'W900000003','1','CHN001','001','L'",  // a client without a list
    };
    for (const char* call : none) {
        SCOPED_TRACE(call);
        EXPECT_TRUE(read(call).isEmpty());
    }
}

TEST_P(LocationProcedures, TheIssuedPolicysMailingAddressIsThatOfItsClientElseOfTheWipsClient) {
    // Takes the second cell, the first address line, and gives an empty text when there is no row.
    // The cases below can so compare an address and the lack of one in the same way.
    const auto line1 = [this](const char* call) {
        const auto rows = firstResult(run(QString::fromUtf8(call))).rows;
        return rows.isEmpty() ? QString() : rows[0].value(1);
    };
    // P000000001 was issued to Great Wall Logistics; its endorsement 1 too.
    EXPECT_EQ(line1("exec cl_cr_taddrs_addmail_enq_prs '001','P000000001',0,'000000',0"), "Jianguomenwai Avenue");
    // The optional last argument names a WIP. It is sent here together with a policy number, and
    // at an endorsement later than those the policy has, and an address is still found.
    EXPECT_EQ(line1("exec cl_cr_taddrs_addmail_enq_prs '001','P000000001',0,'000000',5,'W900000002'"),
              "Jianguomenwai Avenue");
    // A WIP not issued yet: its own client's.
    EXPECT_EQ(line1("exec cl_cr_taddrs_addmail_enq_prs '001',' ',0,'000000',0,'W900000018'"), "Jianguomenwai Avenue");
    // A client without an address list is no error: the read gives no row.
    EXPECT_EQ(line1("exec cl_cr_taddrs_addmail_enq_prs '001','P000000002',0,'000000',0"), "");  // Li Wang: no list
}

TEST_P(LocationProcedures, AReadWithoutItsKeyIsRefusedWithAClearMessage) {
    // Each call is paired with a part of the message it must give, so the wording around it may
    // change. The text 'first' for a location number is stopped by the conversion to a number,
    // which is why its message differs from the one for -1.
    const struct {
        const char* call;
        const char* says;
    } cases[] = {
        {"exec CL_CHN_TLOCATEW_PRS ' ','1','P1',0,0,'000000'", "WIP and its iteration"},
        {"exec CL_CHN_TLOCATEW_PRS 'W1',' ','P1',0,0,'000000',1", "WIP and its iteration"},
        {"exec CL_CHN_TLOCATEW_PRS 'W1','1','P1',0,0,'000000',-1", "not a location"},
        {"exec CL_CHN_TLOCATEW_PRS 'W1','1','P1',0,0,'000000','first'", "converting"},
        {"exec CL_CHN_TLOCATE_ENQ_PRS ' ','P1',0,'000000',0", "office and policy number"},
        {"exec CL_CHN_TLOCATE_ENQ_PRS '001',' ',0,'000000',0", "office and policy number"},
        {"exec CL_CHN_TLOCATE_ENQ_PRS '001','P1',0,'000000',0,-4", "not a location"},
        {"exec cl_cr_taddrs_mail_prs ' ','1','CHN001','001','L'", "WIP and its iteration"},
        {"exec cl_cr_taddrs_mail_prs 'W1','1','CHN001',' ','L'", "office and the address kind"},
        {"exec cl_cr_taddrs_mail_prs 'W1','1','CHN001','001',' '", "office and the address kind"},
        {"exec cl_cr_taddrs_addmail_enq_prs ' ','P1',0,'000000',0", "policy or WIP number"},
        {"exec cl_cr_taddrs_addmail_enq_prs '001',' ',0,'000000',0,' '", "policy or WIP number"},
    };
    for (const auto& c : cases) EXPECT_TRUE(expectRefused(c.call).contains(QString::fromUtf8(c.says))) << c.call;
    // An argument is a value, never SQL.
    EXPECT_TRUE(firstResult(run("exec CL_CHN_TLOCATEW_PRS 'W900000018'' OR ''1''=''1','1',' ',0,0,'000000'"))
                    .rows.isEmpty());
    // The doubled quotes arrive as single ones, so the address kind asked for is the whole text L'
    // OR '1'='1. No address has that kind; were the text read as a condition, the client's address
    // would come back.
    EXPECT_TRUE(firstResult(run("exec cl_cr_taddrs_mail_prs 'W900000018','1','CHN001','001','L'' OR ''1''=''1'"))
                    .rows.isEmpty());
}

TEST_P(LocationProcedures, TheStoredOccupancyIsThatOfTheLocationAsked) {
    ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, local_occ_cd) values "
                    "('W1','1',1,1,'L101'), ('W1','1',2,1,'L201')")
                    .ok);
    // Location 0 is accepted and answers without a row, whereas -3 is refused as no location. The
    // padded call shows that blanks around the WIP and the iteration do not count.
    const struct {
        const char* call;
        QStringList rows;
    } cases[] = {
        {"exec CL_CHN_LOC_OCC_PRS 'W1','1','001',2", {"L201"}},
        {"exec CL_CHN_LOC_OCC_PRS ' W1 ',' 1 ','001',1", {"L101"}},
        {"exec CL_CHN_LOC_OCC_PRS 'W1','1','001',0", {}},  // a new location has none yet
        {"exec CL_CHN_LOC_OCC_PRS 'W2','1','001',1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Comparing the whole column tells no row, an empty list, from a row whose occupancy is
        // empty, which would be a list with one empty text.
        EXPECT_EQ(column(firstResult(run(QString::fromUtf8(c.call))), 0), c.rows);
    }
}

TEST_P(LocationProcedures, TheKeyLocationAnswerIsOneRowForTheWipAsked) {
    // W1 has one location marked N and one marked Y, so its answer depends on looking at all of
    // them. The mark of its second iteration is NULL, which must count as N.
    ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, key_loc_fg) values "
                    "('W1','1',1,1,'N'), ('W1','1',2,1,'Y'), ('W1','2',1,1,NULL), ('W2','1',1,1,'N')")
                    .ok);
    // The answer is a row even when there is nothing to look at: W9 has no location and still gets
    // N. The caller can read the first cell without checking for an empty result.
    const struct {
        const char* call;
        const char* answer;
    } cases[] = {
        {"Execute CL_CHN_KEY_LOC_ENQ 'W1', '1'", "Y"},
        {"Execute CL_CHN_KEY_LOC_ENQ ' W1 ', ' 1 '", "Y"},  // callers pad the key
        {"Execute CL_CHN_KEY_LOC_ENQ 'W1', '2'", "N"},      // another iteration
        {"Execute CL_CHN_KEY_LOC_ENQ 'W2', '1'", "N"},
        {"Execute CL_CHN_KEY_LOC_ENQ 'W9', '1'", "N"},  // no location at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(column(firstResult(run(QString::fromUtf8(c.call))), 0), QStringList{c.answer});
    }
    // A blank WIP, an empty iteration and a missing second argument are refused, where an unknown
    // WIP is answered with N. Otherwise a call without its key would look like a WIP without a key
    // location.
    for (const char* call : {"Execute CL_CHN_KEY_LOC_ENQ ' ', '1'", "Execute CL_CHN_KEY_LOC_ENQ 'W1', ''",
                             "Execute CL_CHN_KEY_LOC_ENQ 'W1'"})
        EXPECT_FALSE(expectRefused(call).isEmpty());
    // An argument is a value, never SQL.
    EXPECT_EQ(column(firstResult(run("Execute CL_CHN_KEY_LOC_ENQ 'W1'' OR ''1''=''1', '1'")), 0), QStringList{"N"});
}

TEST_P(LocationProcedures, AMajorLineSaysWhetherTheIndustryClassIsMandatory) {
    // An unknown line and a blank one both answer without a row, so the caller has to handle a
    // third outcome besides Y and N. Blanks around a known line are ignored, as " 08 " shows.
    const struct {
        const char* line;
        QStringList rows;
    } cases[] = {{"01", {"Y"}}, {"02", {"N"}}, {" 08 ", {"Y"}}, {"77", {}}, {" ", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(column(firstResult(run(QStringLiteral("exec CL_CHN_CHECK_ICC_MANDATORY '%1'").arg(c.line))), 0),
                  c.rows);
    }
}

// A location record of 54 values as the screen sends it: WIP W1, the name and first line given,
// at home in Shanghai (district item "Pudong<blanks>310115"), key location and report marks given.
QString locationRecord(const QString& line1, const QString& keyLoc = "N", const QString& report = "N") {
    // The values are SQL literals with their quotes, so a caller doubles any quote inside line1.
    // The procedures take them by position, and line1 fills both the eighth and the ninth, the
    // name and the first address line. Other tests replace parts of the joined text, such as
    // '0101' or the Pudong item with its blanks; if a literal changes here, those replacements
    // find nothing and leave the record as it was.
    QStringList v{"'W1'", "'1'", "'P1'", "0", "'000000'", "0", "0", "'" + line1 + "'", "'" + line1 + "'",
                  "'Line 2'", "' '", "'Shanghai'", "'Shanghai Shi'", "'CHINA'", "'200120'", "'3'", "'301'",
                  "'6512'", "'tester'", "'CHN001'", "'001'", "''", "'310115'", "'CHN'", "'310'", "'310115'",
                  "'3101'", "'Pudong                 310115'", "''", "'CL'", "''", "'" + report + "'", "''", "''",
                  "''", "'CN-02'"};
    // The loop counters are positions in the record. The list above ends at 36; the loops add the
    // empty texts 37 to 41 and the zeros 42 to 47, and the seven values after them complete the
    // 54.
    for (int i = 37; i <= 41; ++i) v << "''";
    for (int i = 42; i <= 47; ++i) v << "0";
    v << "''" << "0" << "0" << "'0101'" << "'NS'" << "'" + keyLoc + "'" << "'05'";
    return v.join(u',');
}

TEST_P(LocationProcedures, ALocationIsAddedNumberedAfterTheHighestModifiedAndDeleted) {
    // W1 already has a location 7 and W2 a location 20. The next number for W1 must be 8, since
    // the highest is taken within the WIP and not over the table, which would give 21.
    ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1) "
                    "values ('W1', '01', 7, 1, 'Old'), ('W2', '1', 20, 1, 'Other WIP')")
                    .ok);
    // The insert answers with the number it gave.
    EXPECT_EQ(column(firstResult(run("exec CL_CHN_TLOCATEW_PRI " + locationRecord("Warehouse", "Y"))), 0),
              QStringList{"8"});
    // Leaves out location 7, which was inserted directly, and shows what the procedures stored.
    // The district arrives as one item with name and code and is stored as the name alone, with
    // the code in its own column.
    const auto list = [this] {
        QStringList out;
        for (const QStringList& r :
             firstResult(run("select loc_no, loc_nm, addr_line_1, city_nm, district_nm, district_cd, city_cd, "
                             "province_cd, postal_cd, industry_cd, local_occ_cd, sub_sic_cd, key_loc_fg, "
                             "eng_report_fg, cresta_zone_cd, loc_status_cd from tlocatew "
                             "where wip_no = 'W1' and loc_no > 7 order by loc_no"))
                 .rows)
            out << r.join(u'|');
        return out;
    };
    // The new location follows 7 (of the WIP's other spelling of its iteration), new in this transaction.
    EXPECT_EQ(list(), (QStringList{"8|Warehouse|Warehouse|Shanghai|Pudong|310115|3101|310|200120|6512|0101|05|Y|N|CN-02|N"}));

    // A modify writes the record again; the status stays.
    ASSERT_TRUE(run("exec CL_CHN_TLOCATEW_ADDR_PRU 8, 1, " + locationRecord("Depot")).ok);
    // The record was built with the default marks, so the key location goes from Y back to N. A
    // modify takes the location and sub-number first and then the same 54 values as the insert.
    EXPECT_EQ(list().value(0), "8|Depot|Depot|Shanghai|Pudong|310115|3101|310|200120|6512|0101|05|N|N|CN-02|N");

    // The survey is kept with the location.
    ASSERT_TRUE(run("exec cl_chn_tpsurveyw_locnger_pri 'W1','1','001','P1',0,'000000',0,8,'2026-03-04','Engineer Li',"
                    "'CL','tester'")
                    .ok);
    // The report mark was N after the modify; filing the survey sets it to Y. The query can do
    // without the WIP because no other row has location 8.
    const auto survey = firstResult(run("select eng_report_fg, surveyed_by, survey_dt from tlocatew where loc_no = 8"));
    ASSERT_EQ(survey.rows.size(), 1);
    EXPECT_EQ(survey.rows[0].value(0), "Y");
    EXPECT_EQ(survey.rows[0].value(1), "Engineer Li");
    EXPECT_TRUE(survey.rows[0].value(2).contains("2026")) << survey.rows[0].value(2).toStdString();

    // The delete removes the location and its additional details, nothing of another location.
    ASSERT_TRUE(run(QString(kSave).arg("0", "8", "Z1")).ok);
    // Location 7 gets a detail of its own before the delete, so that a delete reaching beyond
    // location 8 would be seen.
    ASSERT_TRUE(run(QString(kSave).arg("0", "7", "Z2")).ok);
    ASSERT_TRUE(run("exec cl_cr_tlocatew_prd 'W1','1','P1',0,'000000',0,8,' '").ok);
    EXPECT_EQ(list(), QStringList{});
    EXPECT_EQ(column(firstResult(run("select loc_no from tlocatew where wip_no = 'W1'")), 0), QStringList{"7"});
    EXPECT_EQ(details(), QStringList{"W1|7|Z2|0|tester"});
    EXPECT_EQ(column(firstResult(run("select loc_no from tlocatew where wip_no = 'W2'")), 0), QStringList{"20"});

    // The deleted number is not given again: its worksheet rows are still kept, marked deleted.
    EXPECT_EQ(column(firstResult(run("exec CL_CHN_TLOCATEW_PRI " + locationRecord("Annex"))), 0), QStringList{"9"});
}

// The record has no industry class: the stored location keeps the one its occupancy or SIC belongs
// to, so it shows again under the class it was entered in.
TEST_P(LocationProcedures, AStoredLocationTakesTheIndustryClassOfItsOccupancyElseOfItsSic) {
    // The SIC is replaced together with the two values after it, so the pattern fits only at its
    // own position. The occupancy is found by '0101', which occurs once in the record.
    const auto record = [](const char* occupancy, const char* sic) {
        return locationRecord("Depot")
            .replace("'6512','tester','CHN001'", QStringLiteral("'%1','tester','CHN001'").arg(sic))
            .replace("'0101'", QStringLiteral("'%1'").arg(occupancy));
    };
    // The cases build on one another and must stay in this order. The insert creates location 1 in
    // an empty WIP, and the two modifies change that same row. In the last one neither L901 nor
    // 6512 leads to a class, so MFG can only be the class left by the case before.
    const struct {
        const char* call;
        const char* occupancy;
        const char* sic;
        const char* industryClass;
    } cases[] = {
        {"CL_CHN_TLOCATEW_PRI ", "L101", "4225", "TRN"},            // the occupancy's class
        {"CL_CHN_TLOCATEW_ADDR_PRU 1, 1, ", "L901", "2211", "MFG"},  // an occupancy of every class: the SIC's
        {"CL_CHN_TLOCATEW_ADDR_PRU 1, 1, ", "L901", "6512", "MFG"},  // neither names one: the class stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call + std::string(c.occupancy) + " " + c.sic);
        ASSERT_TRUE(run("exec " + QString::fromLatin1(c.call) + record(c.occupancy, c.sic)).ok);
        EXPECT_EQ(column(firstResult(run("select local_occ_cd, industry_cd, COALESCE(industry_class_cd, '') from "
                                         "tlocatew where wip_no = 'W1' and loc_no = 1")),
                         2),
                  QStringList{c.industryClass});
    }
}

TEST_P(LocationProcedures, ASaveOrDeleteThatNamesNoLocationIsRefusedAndNothingChanges) {
    ASSERT_TRUE(run("exec CL_CHN_TLOCATEW_PRI " + locationRecord("Warehouse")).ok);
    // Holds the columns a refused call would have touched: the address line, the key mark and the
    // name on the survey. A further location would appear as another row.
    const auto snapshot = [this] {
        QStringList out;
        for (const QStringList& r :
             firstResult(run("select loc_no, addr_line_1, key_loc_fg, COALESCE(surveyed_by, '') from tlocatew "
                             "where wip_no = 'W1' order by loc_no"))
                 .rows)
            out << r.join(u'|');
        return out;
    };
    const QStringList before = snapshot();
    ASSERT_EQ(before, QStringList{"1|Warehouse|N|"});
    QString blankWip = locationRecord("Shop");
    // The first four characters are the quoted WIP, 'W1', so this blanks the WIP and leaves the
    // other values as they are.
    blankWip.replace(0, 4, "' '");
    QString badMark = locationRecord("Shop", "X");
    // A district item's name alone is held to the column; its padding and code are not stored.
    const auto withDistrict = [](QString record, const QString& item) {
        return record.replace(QStringLiteral("'Pudong                 310115'"), "'" + item + "'");
    };
    // The name has 46 letters, one more than the 45 that are accepted at the end of this test.
    const QString longDistrict = withDistrict(locationRecord("Shop"), QString(46, u'd') + " 310115");
    // Only location 1 exists, so every call for location 2 names a missing row. The others lack a
    // required value or carry one that is not allowed: the WIP, the iteration, the first line, the
    // surveyor, the mark or the district's length.
    const QString calls[] = {
        "exec CL_CHN_TLOCATEW_PRI " + longDistrict,
        "exec CL_CHN_TLOCATEW_PRI " + locationRecord(" "),               // no first line
        "exec CL_CHN_TLOCATEW_PRI " + blankWip,                          // no WIP
        "exec CL_CHN_TLOCATEW_PRI " + badMark,                           // a mark neither Y nor N
        "exec CL_CHN_TLOCATEW_ADDR_PRU 2, 1, " + locationRecord("Shop"),  // no location 2
        "exec CL_CHN_TLOCATEW_ADDR_PRU -1, 1, " + locationRecord("Shop"),
        "exec CL_CHN_TLOCATEW_ADDR_PRU 1, 1, " + locationRecord(""),
        "exec cl_cr_tlocatew_prd 'W1','1','P1',0,'000000',0,2,' '",
        "exec cl_cr_tlocatew_prd 'W1',' ','P1',0,'000000',0,1,' '",
        "exec cl_chn_tpsurveyw_locnger_pri 'W1','1','001','P1',0,'000000',0,2,'','Li','CL','t'",
        "exec cl_chn_tpsurveyw_locnger_pri 'W1','1','001','P1',0,'000000',0,1,'',' ','CL','t'",
    };
    for (const QString& call : calls) EXPECT_FALSE(expectRefused(call.toUtf8().constData()).isEmpty());
    EXPECT_EQ(snapshot(), before);
    // A quote in a value is the value's own.
    ASSERT_TRUE(run("exec CL_CHN_TLOCATEW_ADDR_PRU 1, 1, " + locationRecord("O''Hara''s; drop table tlocatew")).ok);
    // The address line holds the whole text, with each doubled quote stored as one, and the table
    // is still there to be read.
    EXPECT_EQ(snapshot(), QStringList{"1|O'Hara's; drop table tlocatew|N|"});
    // The item is 111 characters long: 45 letters, 60 blanks and a code of 6. It is accepted
    // because only the name is measured, after the blanks and the code are taken off. The number 0
    // means that no error came back.
    ASSERT_EQ(firstError(run("exec CL_CHN_TLOCATEW_ADDR_PRU 1, 1, " +
                             withDistrict(locationRecord("Shop"), QString(45, u'd') + QString(60, u' ') + "310115"))),
              0);
    EXPECT_EQ(value(run("select district_nm from tlocatew where wip_no = 'W1' and loc_no = 1")), QString(45, u'd'));
}

TEST_P(LocationProcedures, SurveysAreKeptPerLocationAndRemovedWithTheirLocationOnly) {
    // The WIP starts without locations, so Plant, Store and Yard become 1, 2 and 3. Only Store is
    // a key location, which is the 2 expected further down.
    for (const char* name : {"Plant", "Store", "Yard"})
        ASSERT_TRUE(run("exec CL_CHN_TLOCATEW_PRI " + locationRecord(name, QString(name) == u"Store" ? "Y" : "N")).ok);
    const auto survey = [this](int loc, const char* date, const char* by) {
        return run(QStringLiteral("exec cl_chn_tpsurveyw_locnger_pri 'W1','1','001','P1',0,'000000',0,%1,'%2','%3',"
                                  "'CL','tester'")
                       .arg(loc)
                       .arg(date, by));
    };
    ASSERT_TRUE(survey(1, "2026-03-04", "Li").ok);
    ASSERT_TRUE(survey(3, "2026-03-04", "Li").ok);
    // A filing with the same date and surveyor must not add a row. The next one differs in both
    // and becomes the second survey of location 3.
    ASSERT_TRUE(survey(3, "2026-03-04", "Li").ok);  // the same filing saved again
    ASSERT_TRUE(survey(3, "2026-05-06", "Wang").ok);
    const auto surveys = [this] {
        QStringList out;
        for (const QStringList& r : firstResult(run("select loc_no, survey_seq_no, surveyed_by, policy_iss_off_cd "
                                                    "from tpsurveyw where wip_no = 'W1' order by loc_no, survey_seq_no"))
                                        .rows)
            out << r.join(u'|');
        return out;
    };
    // The sequence number starts again for each location: 1 has survey 1, and 3 has surveys 1 and
    // 2.
    EXPECT_EQ(surveys(), (QStringList{"1|1|Li|001", "3|1|Li|001", "3|2|Wang|001"}));
    // The location row shows the latest.
    EXPECT_EQ(column(firstResult(run("select surveyed_by from tlocatew where loc_no = 3")), 0), QStringList{"Wang"});

    // The key location as the worksheet asks for it after a change.
    EXPECT_EQ(column(firstResult(run("exec CL_CHN_GET_UPDATED_KEYLOCATION 'W1','01'")), 0), QStringList{"2"});

    // The call names a location and no sequence number, so both surveys of location 3 go at once
    // and that of location 1 stays.
    ASSERT_TRUE(run("exec CL_CHN_ENGR_SURVEY_DEL 'W1','1',3,'NS'").ok);
    EXPECT_EQ(surveys(), QStringList{"1|1|Li|001"});
    // A location never surveyed has nothing to remove; a call without its WIP is refused.
    EXPECT_TRUE(run("exec CL_CHN_ENGR_SURVEY_DEL 'W1','1',2,'NS'").ok);
    EXPECT_FALSE(expectRefused("exec CL_CHN_ENGR_SURVEY_DEL ' ','1',1,'NS'").isEmpty());
    EXPECT_FALSE(expectRefused("exec CL_CHN_GET_UPDATED_KEYLOCATION 'W1',' '").isEmpty());
    EXPECT_EQ(surveys(), QStringList{"1|1|Li|001"});
}

// The tests above are TEST_P, which googletest runs only for a suite that has been instantiated
// with its parameters, so this line is needed for them to run at all.
KORU_INSTANTIATE_STORES(LocationProcedures);

}  // namespace
}  // namespace koru::test
