// The property details save on the server: the section's line-of-business row written the first
// time and changed later, the China record written and rewritten, the further details replaced,
// and what each refuses, leaving the stores as they were.
#include "money/currency.h"
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

#include <map>

namespace koru::test {
namespace KORU_FILE_NS {

// The saves are of a WIP in work.
class PropertySaveProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal failure or a skip in the base SetUp ends only that function, not this one.
        // Without this check the insert would run on a fixture that is not ready.
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no) values ('001', 'W59', '1')").ok);
    }
};

// The 87 values of the section record as the screen sends them, with some positions (from 1)
// given other literals.
QString recordCall(const char* procedure, const std::map<int, QString>& given = {}) {
    // Filled in layers, each over the one before: 87 empty strings, then zeros, then the base
    // values, then the caller's. The given values must come last, or the base would undo them:
    // {84, "0"} has to replace the 1998 set for position 84.
    QStringList v;
    for (int i = 1; i <= 87; ++i) v << QStringLiteral("''");
    const std::map<int, QString> base = {
        {1, "'W59'"},  {2, "'1'"},   {3, "'001'"}, {5, "0"},     {6, "'000000'"}, {7, "0"},     {8, "1"},
        {9, "0"},      {10, "1"},    {11, "'C259'"}, {16, "'4259'"}, {17, "'HI'"}, {18, "'Racking'"},
        {22, "0.0"},   {23, "40.00"}, {24, "100.00"}, {25, "'N'"}, {26, "'1'"},     {27, "'tester'"},
        {29, "'Q159'"}, {31, "'NS'"}, {43, "'I4259'"}, {50, "'Y'"}, {57, "'OC01'"}, {75, "'N'"},
        {80, "'01'"},  {81, "60.00"}, {82, "'C259'"}, {83, "3"},   {84, "1998"},    {85, "'Y'"},   {86, "80.00"},
        {87, "'F159'"}};
    for (int n : {36, 37, 38, 39, 40, 46, 47, 48, 49, 53, 67, 68, 69, 70, 71, 72, 73, 74, 76, 79}) v[n - 1] = "0";
    for (const auto& [n, lit] : base) v[n - 1] = lit;
    // A position counts from 1 and the list from 0, hence n - 1; a position outside 1 to 87 would
    // index past the list. The text goes into the call as it stands, so a string value must bring
    // its own quotes, as "'C159'" does, and a number comes bare.
    for (const auto& [n, lit] : given) v[n - 1] = lit;
    return QStringLiteral("EXECUTE %1 ").arg(QLatin1String(procedure)) + v.join(QStringLiteral(", "));
}

// Builds the China save's 36 arguments, with positions from 1 as in recordCall. The default shares
// and amounts agree with each other: 60 percent of 25000000 is the 15000000 after it, and 40
// percent is 10000000. Position 3 is the location, and 11, 13, 15 and 19 are the MAS, MFL, PML and
// annual rate that the refusal test raises.
QString chinaCall(const std::map<int, QString>& given = {}) {
    QStringList v{"'W59'", "'1'", "1", "1", "'0601'", "' '", "2", "1", "80", "25000000", "100", "25000000", "60",
                  "15000000", "40", "10000000", "''", "0", "0.125", "0", "'Racking'", "1998", "''", "''", "0", "0",
                  "0", "0", "'CN'", "'tester'", "'1'", "''", "0", "0", "''", "0"};
    for (const auto& [n, lit] : given) v[n - 1] = lit;
    return QStringLiteral("exec CL_CHN_INSUPD_TPPRPTYW_CHN ") + v.join(QStringLiteral(", "));
}

TEST_P(PropertySaveProcedures, TheFirstSaveMakesTheSectionsRowAndALaterOneChangesIt) {
    // The name is stored on the location only. The save call does not carry it, so finding
    // "Warehouse 59" in loc_desc below shows that the save took it from this row.
    ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm) "
                    "values ('W59', '1', 1, 1, 'Warehouse 59')")
                    .ok);
    EXPECT_TRUE(firstResult(run("exec cl_chl_property_prs 'W59', '1', 1, 1, 0, 1")).rows.isEmpty());
    EXPECT_EQ(value(run(recordCall("CL_CHN_PROPERTY_PRI"))), "1");
    // The row was saved under iteration '1' and is asked for as '01': the read must treat the two
    // spellings as one iteration.
    EXPECT_EQ(firstResult(run("exec cl_chl_property_prs 'W59', '01', 1, 1, 0, 1")).rows.size(), 1);
    auto row = server->sql("KORU", "SELECT constr_cd, prop_desc, mas_pct, pml_pct, mfl_pct, sprinkler_fg, sprinkler_pct, "
                           "year_built, no_of_stories, local_occ_cd, fire_brigade_cd, mti_fg, loc_desc, sect_cd "
                           "FROM tpprptyw WHERE wip_no = 'W59'");
    ASSERT_EQ(row.rows.size(), 1);
    QStringList got;
    for (const QVariant& v : row.rows[0]) got << v.toString();
    EXPECT_EQ(got.mid(0, 2), (QStringList{"C259", "Racking"}));
    // Compared as numbers, so the count of decimals in a store's text ("100" or "100.00") does not
    // matter.
    EXPECT_EQ(got[2].toDouble(), 100);
    EXPECT_EQ(got[4].toDouble(), 60);
    EXPECT_EQ(got.mid(5, 1), QStringList{"Y"});
    EXPECT_EQ(got.mid(7), (QStringList{"1998", "3", "OC01", "F159", "Y", "Warehouse 59", "1"}));

    // The later save changes the same row; the description it was given stays.
    EXPECT_EQ(value(run(recordCall("CL_CHN_PROPERTY_PRU", {{11, "'C159'"}, {84, "0"}, {24, "0.00"}}))), "1");
    // Grouping by the four values gives one line only when the WIP's rows agree on them. Had the
    // later save added a row beside the old one, C259 and C159 would come back as two groups.
    row = server->sql("KORU", "SELECT constr_cd, year_built, mas_pct, loc_desc, COUNT(*) FROM tpprptyw "
                      "WHERE wip_no = 'W59' GROUP BY constr_cd, year_built, mas_pct, loc_desc");
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(row.rows[0][0].toString(), "C159");
    // The zeros sent must be written as zeros. An update that took 0 to mean "not given" would
    // leave the 1998 and the 100 of the first save.
    EXPECT_EQ(row.rows[0][1].toInt(), 0);
    EXPECT_EQ(row.rows[0][2].toDouble(), 0);
    EXPECT_EQ(row.rows[0][3].toString(), "Warehouse 59");

    // The worksheet's own row of a section is found and given the details.
    ASSERT_TRUE(run("insert into tpprptyw (wip_no, wip_iter_no, loc_no, sect_cd, sect_no, risk_no, cov_no, "
                    "row_status_txt) values ('W59', '1', 2, 1, 2, 0, 0, 'S')")
                    .ok);
    // Positions 8 and 10 move together, to reach location 2 and section 2 of the row just
    // inserted. One row afterwards, with its 'S' still there, shows that the first-time save
    // filled that row instead of adding another or clearing its status.
    EXPECT_EQ(value(run(recordCall("CL_CHN_PROPERTY_PRI", {{8, "2"}, {10, "2"}}))), "1");
    row = server->sql("KORU", "SELECT constr_cd, row_status_txt FROM tpprptyw WHERE wip_no = 'W59' AND sect_no = 2");
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(row.rows[0][0].toString(), "C259");
    EXPECT_EQ(row.rows[0][1].toString(), "S");
}

TEST_P(PropertySaveProcedures, BadValuesAreRefusedAndNothingIsWritten) {
    // Each case spoils one position of a call that is otherwise good, and names the words the
    // message must hold, so a refusal for some other reason fails the case.
    const std::pair<std::map<int, QString>, const char*> cases[] = {
        {{{1, "' '"}}, "WIP"},
        {{{8, "-1"}}, "section number"},
        {{{83, "-3"}}, "number of stories"},
        {{{86, "100.5"}}, "sprinklered percentage"},
        {{{24, "-1.00"}}, "MAS"},
        {{{26, "'x'"}}, "section code"},
    };
    for (const auto& [given, what] : cases) {
        SCOPED_TRACE(what);
        const QString call = recordCall("CL_CHN_PROPERTY_PRI", given);
        // The array made by toUtf8() lives until the end of this full expression, so the pointer
        // is good for the call. Kept in a variable of its own, it would dangle.
        const QString text = expectRefused(call.toUtf8().constData());
        EXPECT_TRUE(text.contains(QLatin1String(what))) << text.toStdString();
    }
    // The change needs a row to change. After the refused saves above there is none for this WIP,
    // so the same values that a first save takes are refused here.
    EXPECT_TRUE(expectRefused(recordCall("CL_CHN_PROPERTY_PRU").toUtf8().constData()).contains("no property details"));
    EXPECT_EQ(server->sql("KORU", "SELECT COUNT(*) FROM tpprptyw WHERE wip_no = 'W59'").rows[0][0].toInt(), 0);
    // A number the record cannot hold never reaches the store.
    EXPECT_FALSE(messages(run(recordCall("CL_CHN_PROPERTY_PRI", {{84, "99999999999"}}))).isEmpty());
    EXPECT_EQ(server->sql("KORU", "SELECT COUNT(*) FROM tpprptyw WHERE wip_no = 'W59'").rows[0][0].toInt(), 0);
}

TEST_P(PropertySaveProcedures, TheChinaRecordIsWrittenThenRewrittenAndFurtherDetailsReplaced) {
    EXPECT_EQ(value(run(chinaCall())), "1");
    // The same key with three positions changed: the MAS share from 100 to 50, local authority
    // from '1' to '0', and position 22 from 1998 to 0.
    EXPECT_EQ(value(run(chinaCall({{11, "50"}, {31, "'0'"}, {22, "0"}}))), "1");
    auto rs = firstResult(run("exec CL_CHN_GET_TPPRPTY_CHN '', 0, '', 0, '001', 'W59', '1', 1, 1, 'N'"));
    ASSERT_EQ(rs.rows.size(), 1);
    // Columns count from 0 here: 6, 25 and 17 show the three rewritten values, and 5 the 25000000
    // that both calls sent. Going through Currency compares the values and not the way a store
    // writes their decimals.
    EXPECT_EQ(Currency::fromWire(rs.rows[0][6]), Currency::fromWhole(50));
    EXPECT_EQ(Currency::fromWire(rs.rows[0][5]), Currency::fromWhole(25000000));
    EXPECT_EQ(rs.rows[0][25], "0");
    EXPECT_EQ(rs.rows[0][17], "0");
    EXPECT_NE(expectRefused(chinaCall({{9, "120"}}).toUtf8().constData()), "");

    // The second row takes place 2 of a list that has no place 1, and is accepted: the places of a
    // list need not start at 1 or be without gaps.
    for (const char* call : {"exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN 'W59', '1', 1, 1, '0601', "
                             "'PROTECTION-DETAILS-CODE', 1, 'P159', 'CN', 'tester', 'NS'",
                             "exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN 'W59', '1', 1, 1, '0601', "
                             "'BUILDING-CONSTRUCTION-CODE', 2, 'C259', 'CN', 'tester', 'NS'"})
        EXPECT_EQ(value(run(call)), "1") << call;
    // The same place twice, a place below 1 and an empty code are refused.
    expectRefused("exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN 'W59', '1', 1, 1, '0601', 'PROTECTION-DETAILS-CODE', 1, "
                  "'P359', 'CN', 'tester', 'NS'");
    expectRefused("exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN 'W59', '1', 1, 1, '0601', 'PROTECTION-DETAILS-CODE', 0, "
                  "'P359', 'CN', 'tester', 'NS'");
    // Place 3 is free and within range, so only the blank code can be the cause of the refusal.
    expectRefused("exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN 'W59', '1', 1, 1, '0601', 'PROTECTION-DETAILS-CODE', 3, "
                  "' ', 'CN', 'tester', 'NS'");
    rs = firstResult(run("exec CL_CHN_GET_TPPRPTY_ADTNL_CHN '', 0, '', 0, '001', 'W59', '1', 1, 1, 'N'"));
    // List name order puts BUILDING before PROTECTION, the reverse of how they were inserted. That
    // P359 is absent shows the refused calls wrote nothing.
    EXPECT_EQ(column(rs, 2), (QStringList{"C259", "P159"}));
    // Another section's rows stay when one section's are deleted.
    ASSERT_TRUE(run("exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN 'W59', '1', 1, 2, '0601', 'FIRE-BRIGADE-CODE', 1, 'F159', "
                    "'CN', 'tester', 'NS'")
                    .ok);
    EXPECT_EQ(value(run("exec CL_CHN_DEL_TPPRPTYW_ADTNL_CHN 'W59', '01', 1, 1")), "1");
    // The query does not filter by section, so one row means that section 1's two are gone and
    // section 2's is left. The delete was sent '01' for rows written under '1'.
    EXPECT_EQ(server->sql("KORU", "SELECT section_cd FROM tpprptyw_adtnl WHERE wip_no = 'W59'").rows.size(), 1);
}

// The energy screens send the local authority as "Y"/"N", the property screen as "1"/"0": both are
// kept; the read gives it and the key location as "1"/"0", and the key location has its own read.
TEST_P(PropertySaveProcedures, LocalAuthorityInEitherSpellingAndTheKeyLocationAsACheckBoxState) {
    for (const auto& [loc, key] : {std::pair{1, "Y"}, std::pair{2, "N"}})
        ASSERT_TRUE(run(QStringLiteral("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, key_loc_fg) "
                                       "values ('W59', '1', %1, 1, '%2')")
                            .arg(loc)
                            .arg(QLatin1String(key)))
                        .ok);
    // The last case sends a lower-case 'y' for location 2, which is not a key location. It must
    // read back as "1" beside "0", so neither column can be standing in for the other.
    const struct {
        const char* sent;
        int location;
        const char* local;  // column 26
        const char* keyLocation;  // column 25
    } cases[] = {{"'Y'", 1, "1", "1"}, {"'1'", 1, "1", "1"}, {"'N'", 2, "0", "0"}, {"'0'", 2, "0", "0"},
                 {"'y'", 2, "1", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        // The cases share two locations, so later saves rewrite an earlier case's record. Finding
        // one row each time depends on that.
        ASSERT_EQ(value(run(chinaCall({{3, QString::number(c.location)}, {31, QLatin1String(c.sent)}}))), "1");
        const auto rs = firstResult(run(QStringLiteral("exec CL_CHN_GET_TPPRPTY_CHN '', 0, '', 0, '001', 'W59', '1', "
                                                       "%1, 1, 'N'")
                                            .arg(c.location)));
        ASSERT_EQ(rs.rows.size(), 1);
        // The column numbers in the struct count from 1 and value() counts from 0, so column 26 is
        // read as 25.
        EXPECT_EQ(rs.rows[0].value(25), QLatin1String(c.local));
        EXPECT_EQ(rs.rows[0].value(24), QLatin1String(c.keyLocation));
    }
    EXPECT_EQ(value(run("exec CL_CHN_IS_KEY_LOCATION 'W59', '01', 1")), "1");
    EXPECT_EQ(value(run("exec CL_CHN_IS_KEY_LOCATION 'W59', '1', 2")), "0");
    // Location 3 was never inserted. The answer is no row at all, which a caller can tell apart
    // from the "0" of a known location that is not the key one.
    EXPECT_TRUE(firstResult(run("exec CL_CHN_IS_KEY_LOCATION 'W59', '1', 3")).rows.isEmpty());
}

// A share of the total sum insured above the whole, or the rate on it, is refused as the screens
// refuse it, and nothing is written.
TEST_P(PropertySaveProcedures, SharesAndTheRateAbove100AreRefused) {
    for (const auto& [at, what] : {std::pair{11, "MAS"}, std::pair{13, "MFL"}, std::pair{15, "PML"},
                                   std::pair{19, "annual rate"}}) {
        SCOPED_TRACE(what);
        // 100.01 is just over the limit, with the other shares left at their valid defaults, so
        // the message has to name the one that was raised.
        const QString text = expectRefused(chinaCall({{at, "100.01"}}).toUtf8().constData());
        EXPECT_TRUE(text.contains(QLatin1String(what))) << text.toStdString();
    }
    EXPECT_EQ(server->sql("KORU", "SELECT COUNT(*) FROM tpprptyw_chn WHERE wip_no = 'W59'").rows[0][0].toInt(), 0);
    // Exactly 100 is still allowed for the three shares and the rate. The amounts in positions 14
    // and 16 stay at 15000000 and 10000000, so the save does not refuse a share that differs from
    // its amount.
    EXPECT_EQ(value(run(chinaCall({{11, "100"}, {13, "100"}, {15, "100"}, {19, "100"}}))), "1");
}

// A TEST_P body runs only for the parameter values its suite is instantiated with, so a suite of
// such tests needs this line.
KORU_INSTANTIATE_STORES(PropertySaveProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
