// The locations of the property and casualty products: the 31-value record stored and read back
// through the detail row, a change of it, the list without a location number, and the refusals
// of what the screen refuses (street number, sub-SIC, the block of a property location), and the
// key location mark.
#include "database/engine/arg_checks.h"
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Adds two WIPs to the common fixture: W61 on a property product and W62 on a casualty product,
// since the block rule differs between them. W69 is deliberately left out, and a test relies on it
// being unknown.
class PropertyLocationProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal failure or skip in the base SetUp only returns from that function, so this one
        // has to stop by itself before it uses the server.
        if (HasFatalFailure() || IsSkipped()) return;
        // Each product is inserted before the policy row that refers to it.
        for (const char* sql :
             {"insert into tproduct (ref_group_cd, product_cd, major_line_cd, loc_detail_form_cd) "
              "values ('CHN001', 'TPR', '01', 'FRMPROPLOCN')",
              "insert into tproduct (ref_group_cd, product_cd, major_line_cd, loc_detail_form_cd) "
              "values ('CHN001', 'TCA', '02', 'FRMCASULOCN')",
              "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) "
              "values ('001', 'W61', '1', 'CHN001', 'TPR')",
              "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) "
              "values ('001', 'W62', '1', 'CHN001', 'TCA')"})
            server->sql("KORU", QString::fromLatin1(sql));
        for (const char* wip : {"W61", "W62"}) putInWork(QString::fromLatin1(wip));
    }

    // The 31 values of a location (the seed's sub-SIC 42 is one of SIC 4212) of WIP wip: block, street number, first line and sub-SIC given.
    static QString record(const char* wip, const char* block, const char* street, const char* line1,
                          const char* subSic) {
        // Street number and first line each go in twice, as values 8 and 9 and again as 22 and 23,
        // so both copies always agree. The block is not quoted, which lets a test send -3 as a
        // number. The text ends without a comma, so a caller can append a 32nd value or put
        // further arguments in front.
        return QStringLiteral("'%1', '1', ' ', 0, '000000', 0, %2, '%3', '%4', 'Trade Park East', ' ', 'Beijing', "
                              "'Beijing', 'China', '100022', '3', '301', '%5', 'UWCHEN', 'CHN001', '001', '%3', '%4', "
                              "'CN', '11', '05', '1101', 'Beijing', 'China', '2', 'Chaoyang'")
            .arg(QLatin1String(wip), QLatin1String(block), QLatin1String(street), QLatin1String(line1),
                 QLatin1String(subSic));
    }
};

// The same procedure serves both readings: without a seventh argument it lists the locations, with
// a location number there it returns the detail row of that one. The iteration is found as '1' and
// as '01'.
TEST_P(PropertyLocationProcedures, AStoredLocationReadsBackInTheDetailColumnsAndTheList) {
    auto o = run("exec cl_cr_tlocatew_pri " + record("W61", "61", "61", "Jianguo Road", "42"));
    ASSERT_TRUE(o.ok);
    EXPECT_TRUE(messages(o).isEmpty());
    // The insert answers with the number given to the new location, 1 for the first of the WIP.
    EXPECT_EQ(value(o), "1");
    ASSERT_TRUE(run("exec cl_cr_tlocatew_pri " + record("W61", "62", "62", "Yanggao Road", "42")).ok);

    const auto list = firstResult(run("exec cl_cr_tlocatew_prs 'W61', '1', ' ', 0, 0, '000000'"));
    EXPECT_EQ(column(list, 0), (QStringList{"1", "2"}));
    // The list joins street number and first line, so '61' and 'Jianguo Road' read as one address.
    EXPECT_EQ(column(list, 1), (QStringList{"61 Jianguo Road", "62 Yanggao Road"}));
    EXPECT_EQ(column(list, 2), (QStringList{"N", "N"}));

    const auto detail = firstResult(run("exec cl_cr_tlocatew_prs 'W61', '01', ' ', 0, 0, '000000', 1"));
    ASSERT_EQ(detail.rows.size(), 1);
    const QStringList& row = detail.rows[0];
    ASSERT_EQ(row.size(), 40);
    // Columns are numbered from 1 here and lowered by one when read: {11, "4212"} checks
    // row.value(10). The record sent sub-SIC 42 only, so column 11 shows the SIC looked up for it,
    // while column 38 gives back the 42 itself.
    const struct {
        int column;
        const char* value;
    } expected[] = {{1, "61"},        {2, "61 Jianguo Road"}, {3, "Jianguo Road"}, {4, "Trade Park East"},
                    {6, "Beijing"},   {7, "Beijing"},         {8, "100022"},       {9, "3"},
                    {10, "301"},      {11, "4212"},           {32, "61"},          {38, "42"},
                    {39, "Chaoyang"}, {40, "CN"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.column);
        EXPECT_EQ(row.value(e.column - 1).trimmed(), e.value);
    }
    // These codes are read from the table itself. The status N is not among the 31 values sent, so
    // it is set while storing.
    const auto codes = server->sql("KORU", "SELECT country_cd, province_cd, district_cd, city_cd, loc_status_cd FROM tlocatew "
                                   "WHERE wip_no = 'W61' AND loc_no = 1");
    ASSERT_EQ(codes.rows.size(), 1);
    EXPECT_EQ(codes.rows[0], (QVariantList{"CN", "11", "05", "1101", "N"}));
}

// The update takes the location number first, then the same 31 values as an insert. Two locations
// are stored so that a change reaching too many rows would show in the first.
TEST_P(PropertyLocationProcedures, AnUpdateChangesTheAddressOfItsLocationOnly) {
    ASSERT_TRUE(run("exec cl_cr_tlocatew_pri " + record("W61", "61", "61", "Jianguo Road", "42")).ok);
    ASSERT_TRUE(run("exec cl_cr_tlocatew_pri " + record("W61", "62", "62", "Yanggao Road", "42")).ok);
    auto o = run("exec cl_cr_tlocatew_addr_pru 2, 1, " + record("W61", "61", "62A", "Yanggao Road", "42"));
    ASSERT_TRUE(o.ok);
    EXPECT_TRUE(messages(o).isEmpty());
    EXPECT_EQ(returnStatus(o), 0);
    const auto list = firstResult(run("exec cl_cr_tlocatew_prs 'W61', '1', ' ', 0, 0, '000000'"));
    EXPECT_EQ(column(list, 1), (QStringList{"61 Jianguo Road", "62A Yanggao Road"}));
    // The list does not show the block, so its change from 62 to 61 is read from the table.
    EXPECT_EQ(server->sql("KORU", "SELECT block_no FROM tlocatew WHERE wip_no = 'W61' AND loc_no = 2").rows[0][0].toInt(), 61);
    // Location 7 does not exist: the update must refuse it rather than add it or report success.
    expectRefused(("exec cl_cr_tlocatew_addr_pru 7, 1, " + record("W61", "61", "7", "Nowhere", "42")).toUtf8());
}

// Each refused record differs from a good one in the value its name tells, so the refusal can be
// traced to that value. The negative block is sent for the casualty WIP, where 0 is accepted, to
// show that the block is still checked there.
TEST_P(PropertyLocationProcedures, WhatTheScreenRefusesTheServerRefuses) {
    const struct {
        const char* name;
        QString call;
    } refused[] = {
        {"no street number", "exec cl_cr_tlocatew_pri " + record("W61", "61", " ", "Jianguo Road", "42")},
        {"no sub-SIC", "exec cl_cr_tlocatew_pri " + record("W61", "61", "61", "Jianguo Road", " ")},
        {"a street number of 11 characters",
         "exec cl_cr_tlocatew_pri " + record("W61", "61", "12345678901", "Jianguo Road", "42")},
        {"a property location without block", "exec cl_cr_tlocatew_pri " + record("W61", "0", "61", "Jianguo", "42")},
        {"a negative block", "exec cl_cr_tlocatew_pri " + record("W62", "-3", "61", "Jianguo Road", "42")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        expectRefused(c.call.toUtf8());
    }
    // This has to come before the accepted casualty insert below, which gives W62 a row.
    EXPECT_TRUE(server->sql("KORU", "SELECT loc_no FROM tlocatew WHERE wip_no IN ('W61', 'W62')").rows.isEmpty());
    // A WIP not in work gets no location.
    EXPECT_EQ(firstError(run("exec cl_cr_tlocatew_pri " + record("W69", "61", "61", "Jianguo Road", "42"))),
              engine::kArgUnknownWip);
    EXPECT_TRUE(server->sql("KORU", "SELECT loc_no FROM tlocatew WHERE wip_no = 'W69'").rows.isEmpty());
    // A casualty location has no block.
    const auto o = run("exec cl_cr_tlocatew_pri " + record("W62", "0", "8", "Tianhe Road", "42"));
    EXPECT_TRUE(messages(o).isEmpty());
    // The first column of the detail row is the block, so a stored 0 reads back as 0 and not as
    // blank.
    EXPECT_EQ(value(run("exec cl_cr_tlocatew_prs 'W62', '1', ' ', 0, 0, '000000', 1")), "0");
}

// A 32nd value marks the key location: kept on an insert, changed by an update that sends it and
// left by one that does not; a mark other than Y or N is refused.
TEST_P(PropertyLocationProcedures, TheKeyLocationMarkFollowsTheValueSent) {
    // Reads the stored mark anew at each call. The location must exist, because the first row is
    // taken without a check.
    const auto mark = [&](int loc) {
        return server->sql("KORU", QStringLiteral("SELECT key_loc_fg FROM tlocatew WHERE wip_no = 'W61' AND loc_no = %1")
                                       .arg(loc))
            .rows[0][0]
            .toString()
            .trimmed();
    };
    ASSERT_TRUE(run("exec cl_cr_tlocatew_pri " + record("W61", "61", "61", "Jianguo Road", "42") + ", 'Y'").ok);
    ASSERT_TRUE(run("exec cl_cr_tlocatew_pri " + record("W61", "62", "62", "Yanggao Road", "42") + ", 'N'").ok);
    EXPECT_EQ(mark(1), "Y");
    EXPECT_EQ(mark(2), "N");
    // The mark is the twelfth column of the detail row, index 11.
    EXPECT_EQ(firstResult(run("exec cl_cr_tlocatew_prs 'W61', '1', ' ', 0, 0, '000000', 1")).rows[0].value(11).trimmed(),
              "Y");

    // The cases build on each other and must keep their order. Location 1 starts at Y: an update
    // without a mark leaves Y, 'N' changes it to N, and a lower-case 'y' is stored as Y. Put after
    // the 'N' case, the first one would find N instead.
    const struct {
        const char* name;
        QString tail;
        const char* after;
    } updates[] = {{"without a mark", "", "Y"}, {"unmarked", ", 'N'", "N"}, {"marked again", ", 'y'", "Y"}};
    for (const auto& u : updates) {
        SCOPED_TRACE(u.name);
        const auto o = run("exec cl_cr_tlocatew_addr_pru 1, 1, " + record("W61", "61", "61", "Jianguo Road", "42") + u.tail);
        EXPECT_TRUE(messages(o).isEmpty());
        EXPECT_EQ(mark(1), u.after);
    }
    expectRefused(("exec cl_cr_tlocatew_addr_pru 1, 1, " + record("W61", "61", "61", "Jianguo Road", "42") + ", 'X'")
                      .toUtf8());
    // The whole value has to be a mark: 'yes' is refused, not cut to its first letter.
    expectRefused(("exec cl_cr_tlocatew_pri " + record("W61", "63", "63", "Road", "42") + ", 'yes'").toUtf8());
    EXPECT_EQ(mark(1), "Y");
    // Still two locations, so the refused insert for block 63 left no row behind.
    EXPECT_EQ(server->sql("KORU", "SELECT COUNT(*) FROM tlocatew WHERE wip_no = 'W61'").rows[0][0].toInt(), 2);
}

// TEST_P bodies run only through an instantiation of their suite, so new tests need this same
// suite name to be run with the others.
KORU_INSTANTIATE_STORES(PropertyLocationProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
