// The locations of the two automobile products: a vehicle's 31-value record keeps its whole Auto
// Name as the name and needs no SIC, and reads back with its country; a fleet is a location with a
// name only, listed, renamed and removed with its worksheet rows; what the screens refuse the
// server refuses.
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Two pieces of work serve the tests: W71 for the product with single vehicles and W72 for the one
// with fleets. Neither has a location at the start, so the first one added gets number 1.
class VehicleLocationProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be checked here before the server is used.
        if (HasFatalFailure() || IsSkipped()) return;
        for (const char* sql :
             {"insert into tproduct (ref_group_cd, product_cd, major_line_cd, loc_detail_form_cd) "
              "values ('CHN001', 'TAI', '03', 'FRMAUTONFLT')",
              "insert into tproduct (ref_group_cd, product_cd, major_line_cd, loc_detail_form_cd) "
              "values ('CHN001', 'TAF', '03', 'FRMAUTOFLET')",
              "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) "
              "values ('001', 'W71', '1', 'CHN001', 'TAI')",
              "insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) "
              "values ('001', 'W72', '1', 'CHN001', 'TAF')"})
            server->sql("KORU", QString::fromLatin1(sql));
        // A fatal failure inside the helper would end only the helper; this wrapper ends SetUp as
        // well.
        ASSERT_NO_FATAL_FAILURE(putInWork(QStringLiteral("W71")));
        ASSERT_NO_FATAL_FAILURE(putInWork(QStringLiteral("W72")));
    }

    // The individual screen's 31 values: the Auto Name in 8, the district in 13, no sub-SIC, the
    // country code in 24 and its description in 31.
    static QString vehicle(const QString& name, const char* line2 = "  ") {
        // Quotes in the name are doubled so that O'Neil stays inside its SQL literal; the copy is
        // needed because replace changes the string in place. Both values go in through one arg
        // call, so a %2 within the name would not be taken for a placeholder.
        return QStringLiteral("'W71', '1', ' ', 0, '000000', 0, 0, '%1', 'Jianguo Road', '%2', '', 'Beijing', "
                              "'Chaoyang', '  ', '100022', '3', '301', '', 'UWCHEN', 'CHN001', '001', '  ', '  ', 'HK', "
                              "'  ', '  ', '  ', '  ', '  ', '2', 'Hong Kong'")
            .arg(QString(name).replace(u'\'', QStringLiteral("''")), QLatin1String(line2));
    }
    // Unlike vehicle(), this puts the name in as it stands, so it must hold no single quote.
    static QString fleet(const char* name) {
        return QStringLiteral("'W72', '1', ' ', 0, '000000', 0, '%1', 'UWCHEN', 'CHN001', '001', 0, 0, 0")
            .arg(QLatin1String(name));
    }
    // Puts the server's messages on one line, each as number and text, so that a failed assertion
    // shows why the call was refused.
    static std::string said(const engine::BatchOutcome& o) {
        QStringList out;
        for (const auto& m : messages(o)) out << QString::number(m.number) + u' ' + m.text;
        return out.join(" | ").toStdString();
    }
    // Without a location number at the end the procedure lists all fleets; with one, as in the
    // fleet test below, it gives that fleet alone.
    QStringList fleetNames() {
        return column(firstResult(run("exec cl_cr_au_tlocatew_prs 'W72', '1', ' ', 0, '000000', 0")), 1);
    }
};

TEST_P(VehicleLocationProcedures, AVehicleKeepsItsWholeAutoNameAndCountryWithoutASic) {
    // The text is 48 characters long already, so the padding adds nothing now; it keeps the name
    // at the limit should the text be shortened. The quote in it also tests the escaping.
    const QString longest = QStringLiteral("Toyota Hiace 2.7 Van, reg. Jing-A 12345 (O'Neil)").leftJustified(48, u'x');
    auto o = run("exec cl_cr_tlocatew_pri " + vehicle(longest));
    ASSERT_TRUE(o.ok) << said(o);
    EXPECT_TRUE(messages(o).isEmpty());
    // The call answers with the number of the new location.
    EXPECT_EQ(value(o), "1");
    ASSERT_TRUE(run("exec cl_cr_tlocatew_pri " + vehicle("Truck 2")).ok);

    const auto list = firstResult(run("exec cl_cr_tlocatew_prs 'W71', '1', ' ', 0, 0, '000000'"));
    EXPECT_EQ(column(list, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(column(list, 1), (QStringList{longest, "Truck 2"}));
    EXPECT_EQ(column(list, 2), (QStringList{"N", "N"}));

    // The extra 1 at the end asks for one location in detail. value() gives an empty row or string
    // when something is missing, so a short answer fails the comparisons instead of indexing out
    // of range.
    const auto detail = firstResult(run("exec cl_cr_tlocatew_prs 'W71', '1', ' ', 0, 0, '000000', 1")).rows.value(0);
    // Columns are numbered from 1 and differ from the places in the write: the district goes in as
    // value 13 and comes back in column 7, the country code as value 24 and in column 40.
    const struct {
        int column;
        QString value;
    } expected[] = {{2, longest}, {3, "Jianguo Road"}, {6, "Beijing"}, {7, "Chaoyang"}, {8, "100022"},
                    {9, "3"},     {10, "301"},          {40, "HK"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.column);
        EXPECT_EQ(detail.value(e.column - 1).trimmed(), e.value);
    }
    // Read straight from the table: the digits in the Auto Name must not end up as a street
    // number. COALESCE lets null and blank pass alike.
    EXPECT_EQ(server->sql("KORU", "SELECT COALESCE(street_no, '') FROM tlocatew WHERE wip_no = 'W71' AND loc_no = 1")
                  .rows[0][0]
                  .toString(),
              "");

    // Renamed, its name follows; the whole name again at the widest.
    ASSERT_TRUE(run("exec cl_cr_tlocatew_addr_pru 2, 1, " + vehicle("Truck 2 (spare)")).ok);
    // Only location 2 was renamed, so location 1 must still show its full 48 characters.
    EXPECT_EQ(column(firstResult(run("exec cl_cr_tlocatew_prs 'W71', '1', ' ', 0, 0, '000000'")), 1),
              (QStringList{longest, "Truck 2 (spare)"}));
}

TEST_P(VehicleLocationProcedures, WhatTheScreensRefuseTheServerRefuses) {
    // The length cases use 49 characters, one more than the longest name accepted above. The
    // rename aims at fleet 9, while W72 has no fleet at all here.
    const struct {
        const char* name;
        QString call;
    } refused[] = {
        {"a vehicle without its Auto Name", "exec cl_cr_tlocatew_pri " + vehicle(" ")},
        {"an Auto Name of 49 characters", "exec cl_cr_tlocatew_pri " + vehicle(QString(49, u'A'))},
        {"a fleet without its name", "exec cl_cr_au_tlocatew_pri " + fleet(" ")},
        {"a fleet name of 49 characters", "exec cl_cr_au_tlocatew_pri " + fleet(QByteArray(49, 'F').constData())},
        {"a fleet of a WIP not in work", "exec cl_cr_au_tlocatew_pri 'W79', '1', ' ', 0, '000000', 0, 'F', 'U', "
                                         "'CHN001', '001'"},
        {"a fleet the WIP does not have", "exec cl_cr_au_tlocatew_addr_pru 9, 1, " + fleet("Ninth")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        expectRefused(c.call.toUtf8());
    }
    // Checked once after all the cases: SetUp adds no locations, so any row here would come from a
    // call that was refused but still wrote.
    EXPECT_TRUE(server->sql("KORU", "SELECT loc_no FROM tlocatew WHERE wip_no IN ('W71', 'W72')").rows.isEmpty());
}

TEST_P(VehicleLocationProcedures, FleetsAreListedRenamedAndRemovedWithTheirWorksheetRows) {
    auto o = run("exec cl_cr_au_tlocatew_pri " + fleet("Beijing vans"));
    ASSERT_TRUE(o.ok) << said(o);
    EXPECT_TRUE(messages(o).isEmpty());
    EXPECT_EQ(value(o), "1");
    ASSERT_TRUE(run("exec cl_cr_au_tlocatew_pri " + fleet("Shanghai trucks")).ok);
    EXPECT_EQ(fleetNames(), (QStringList{"Beijing vans", "Shanghai trucks"}));
    const auto one = firstResult(run("exec cl_cr_au_tlocatew_prs 'W72', '1', ' ', 0, '000000', 0, 2"));
    ASSERT_EQ(one.rows.size(), 1);
    EXPECT_EQ(one.rows[0].value(0).trimmed(), "2");
    EXPECT_EQ(one.rows[0].value(2).trimmed(), "N");

    ASSERT_TRUE(run("exec cl_cr_au_tlocatew_addr_pru 1, 1, " + fleet("Beijing vans and buses")).ok);
    EXPECT_EQ(fleetNames(), (QStringList{"Beijing vans and buses", "Shanghai trucks"}));

    // Two worksheet rows for fleet 2, one for the location and one for a section beneath it, to
    // show that the removal reaches both levels.
    server->sql("KORU", "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm) "
                        "VALUES ('W72', '1', 2, 0, 0, 0, 'L', 'Shanghai trucks'), ('W72', '1', 2, 1, 0, 0, 'S', 'OD')");
    o = run("exec cl_cr_au_tlocatew_prd 'W72', '1', ' ', 0, '000000', 0, 2");
    ASSERT_TRUE(o.ok);
    EXPECT_TRUE(messages(o).isEmpty());
    EXPECT_EQ(fleetNames(), QStringList{"Beijing vans and buses"});
    // The worksheet rows stay in the table and are only marked as deleted. The insert above did
    // not set the flag, so both marks come from the removal.
    EXPECT_EQ(server->sql("KORU", "SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W72' AND deleted_fg = 'Y'").rows[0][0].toInt(),
              2);
    // A number given is never given again.
    ASSERT_TRUE(run("exec cl_cr_au_tlocatew_pri " + fleet("Guangzhou buses")).ok);
    // Only fleet 1 was left, so numbering from the remaining rows would have given 2; the new
    // fleet gets 3.
    EXPECT_EQ(column(firstResult(run("exec cl_cr_au_tlocatew_prs 'W72', '1', ' ', 0, '000000', 0")), 0),
              (QStringList{"1", "3"}));
    // Fleet 2 is already gone, so removing it a second time is refused instead of passing
    // silently.
    expectRefused("exec cl_cr_au_tlocatew_prd 'W72', '1', ' ', 0, '000000', 0, 2");
}

// The TEST_P bodies above are only patterns; this line makes them run, once for each store.
KORU_INSTANTIATE_STORES(VehicleLocationProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
