// The location procedures: a location's stored occupancy, the key-location check, its additional
// details in work and as issued, the industry class rule of a major line, and their refusals of a
// key that names no row.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class LocationProcedures : public ProcedureTest {
protected:
    QStringList details() {
        QStringList out;
        for (const QStringList& row : firstResult(run("select wip_no, loc_no, field_value, endorsement_no, userid_cd "
                                                      "from tlocladw order by wip_no, loc_no"))
                                          .rows)
            out << row.join(u'|');
        return out;
    }
    static constexpr const char* kSave =
        "exec lad_TPollocw_LAD_pru "
        "'W1','1','001','P1',0,'000000',%1,%2,1,'CL-CRESTA-SUB-ZONE-CODE','1','%3','CL','tester'";
};

TEST_P(LocationProcedures, ASubZoneIsStoredReadAgainReplacedAndDeletedPerLocation) {
    for (const QString& call :
         {QString(kSave).arg("0", "1", "A1"), QString(kSave).arg("3", "1234", " "), QString(kSave).arg("0", "1", "B2")})
        ASSERT_TRUE(run(call).ok) << call.toStdString();
    // The last save of location 1 replaced its row; a blank value is kept as sent.
    EXPECT_EQ(details(), (QStringList{"W1|1|B2|0|tester", "W1|1234| |3|tester"}));

    const auto read = firstResult(run("exec lad_TPollocw_LAD_prs 'W1','1','001',1234,1,'CL-CRESTA-SUB-ZONE-CODE','1'"));
    ASSERT_EQ(read.rows.size(), 1);
    EXPECT_EQ(read.rows[0].size(), 12);
    EXPECT_EQ(read.rows[0].value(7), "1234");
    EXPECT_EQ(read.rows[0].value(11), " ");
    EXPECT_TRUE(
        firstResult(run("exec lad_TPollocw_LAD_prs 'W1','1','001',2,1,'CL-CRESTA-SUB-ZONE-CODE','1'")).rows.isEmpty());

    ASSERT_TRUE(run("exec lad_TPollocw_LAD_prd 'W1','1','001',1,1,'CL-CRESTA-SUB-ZONE-CODE','1'").ok);
    EXPECT_EQ(details(), QStringList{"W1|1234| |3|tester"});
}

TEST_P(LocationProcedures, TheIssuedPolicysSubZoneIsReadByThePolicyKey) {
    ASSERT_TRUE(
        run("insert into tloclad (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
            "loc_no, loc_sub_no, field_key, field_type, field_value) values "
            "('001','P1',0,'000000',2,7,1,'CL-CRESTA-SUB-ZONE-CODE','1','Z9')")
            .ok);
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
        EXPECT_EQ(rs.rows.isEmpty() ? QString() : rs.rows[0].value(11), QString::fromUtf8(c.value));
    }
}

TEST_P(LocationProcedures, AKeyThatNamesNoRowIsRefusedAndNothingChanges) {
    ASSERT_TRUE(run(QString(kSave).arg("0", "1", "A1")).ok);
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
    for (const char* call : calls) EXPECT_FALSE(expectRefused(call).isEmpty());
    EXPECT_EQ(details(), QStringList{"W1|1|A1|0|tester"});
}

TEST_P(LocationProcedures, TheStoredOccupancyIsThatOfTheLocationAsked) {
    ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, local_occ_cd) values "
                    "('W1','1',1,1,'L101'), ('W1','1',2,1,'L201')")
                    .ok);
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
        EXPECT_EQ(column(firstResult(run(QString::fromUtf8(c.call))), 0), c.rows);
    }
}

TEST_P(LocationProcedures, TheKeyLocationAnswerIsOneRowForTheWipAsked) {
    ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, key_loc_fg) values "
                    "('W1','1',1,1,'N'), ('W1','1',2,1,'Y'), ('W1','2',1,1,NULL), ('W2','1',1,1,'N')")
                    .ok);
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
    for (const char* call : {"Execute CL_CHN_KEY_LOC_ENQ ' ', '1'", "Execute CL_CHN_KEY_LOC_ENQ 'W1', ''",
                             "Execute CL_CHN_KEY_LOC_ENQ 'W1'"})
        EXPECT_FALSE(expectRefused(call).isEmpty());
    // An argument is a value, never SQL.
    EXPECT_EQ(column(firstResult(run("Execute CL_CHN_KEY_LOC_ENQ 'W1'' OR ''1''=''1', '1'")), 0), QStringList{"N"});
}

TEST_P(LocationProcedures, AMajorLineSaysWhetherTheIndustryClassIsMandatory) {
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

KORU_INSTANTIATE_STORES(LocationProcedures);

}  // namespace
}  // namespace koru::test
