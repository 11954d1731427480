// The typed addresses of a producer on each store: the load by producer code, the delete and the
// save by owner number with their refusals, the home country's district and city lookups, and
// the reference list read by the default group and a code.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// The tests count on the demo data holding exactly two addresses for owner 1. One test deletes
// them and another still expects two, so each test has to start from freshly seeded data.
class TypedAddressProcedures : public ProcedureTest {
protected:
    // The code goes between the quotes as given, blanks included, so a caller can test how the
    // procedure treats padding; it must hold no single quote.
    engine::ResultSet load(const QString& code) {
        return firstResult(run("exec chsp_0052select_taddr_rec 'CHN001', 'CHN001', 'P', '" + code + "'"));
    }
    // A save call of owner 1 at sequence seq; the values that differ replace the defaults.
    static QString save(int seq, const QString& line1, const QString& country, const QString& district12,
                        const QString& district18, const QString& mail = "N", const QString& owner = "1") {
        // The owner and the sequence fill %1 and %2 first; the last call then fills %3 to %7 in
        // one pass, in the order of the placeholders and not of the parameters. So save(2, "2 Far
        // Street", "HK", "", "Wan Chai") sends '' as the 12th value, HK as the 14th and Wan Chai
        // as the 18th.
        return QStringLiteral("exec cl_chl_save_address 'CHN001', 'P', %1, %2, 'HO', '123', '%3', '', '', "
                              "'Beijing', '11', '%4', '100022', '%5', '%6', '', 'Beijing', '%7'")
            .arg(owner)
            .arg(seq)
            .arg(line1, district12, country, mail, district18);
    }
    // Counts owner 1's rows whatever their address type, and gives the count as text, hence the
    // comparisons with "0" and "2".
    QString stored() {
        return value(run("select count(*) from taddr where ref_group_cd = 'CHN001' and owner_no = 1"));
    }
};

TEST_P(TypedAddressProcedures, LoadGivesTheDemoAgentsAddressesInListOrderWithTheirColumnsInPlace) {
    // The blanks around the code must not keep the producer from being found.
    const auto rs = load(" 1 ");
    // Both sizes are asserted, not just expected, because the loop below indexes two rows and up
    // to column 26.
    ASSERT_EQ(rs.columns.size(), 26);
    ASSERT_EQ(rs.rows.size(), 2);
    // Columns are numbered from 1, so the loop subtracts one; home is the first row and foreign
    // the second.
    const struct { int column; const char* home; const char* foreign; } cases[] = {
        {3, "HO", "BR"},
        {4, "12 Jianguo Road", "20 Queen's Road Central"},
        {5, "Tower B, 7/F", "Cheung Kong Center, 18/F"},
        {14, "110105", ""},
        {16, "Chaoyang", "Central"},
        {17, "Beijing", "Hong Kong"},
        {21, "Beijing", "Hong Kong Island"},
        {22, "11", ""},
        {24, "CN", "HK"},
        {25, "100022", ""},
        {26, "Y", "N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(rs.rows[0][c.column - 1].trimmed(), c.home);
        QString foreign = rs.rows[1][c.column - 1].trimmed();
        // A foreign address may hold a null or a blank where it has no code; both count as empty
        // here. The home row gets no such allowance.
        if (foreign == "NULL") foreign.clear();
        EXPECT_EQ(foreign, c.foreign);
    }
    EXPECT_TRUE(load("BRK001").rows.isEmpty());
    EXPECT_TRUE(firstResult(run("exec chsp_0052select_taddr_rec 'OTHER', 'OTHER', 'P', '1'")).rows.isEmpty());
}

TEST_P(TypedAddressProcedures, SaveKeepsTheHomeDistrictByCodeAndTheForeignOneByName) {
    // With the old rows gone, whatever is read back below can only come from the two saves.
    ASSERT_TRUE(messages(run("exec cl_cr_delete_addresses 'CHN001', 1, 'P'")).isEmpty());
    EXPECT_EQ(stored(), "0");
    ASSERT_TRUE(messages(run(save(1, "1 Home Street", "CN", "110105", "110105", "Y"))).isEmpty());
    ASSERT_TRUE(messages(run(save(2, "2 Far Street", "HK", "", "Wan Chai"))).isEmpty());
    const auto rs = firstResult(run("select address_seq_no, district_cd, district_nm, mail_fg from taddr "
                                    "where owner_no = 1 order by address_seq_no"));
    ASSERT_EQ(rs.rows.size(), 2);
    // The call sent 110105 as both district values, yet the name reads Chaoyang: it was looked up
    // from the code. The abroad address has no code and keeps the name it was sent.
    EXPECT_EQ(rs.rows[0].mid(1), (QStringList{"110105", "Chaoyang", "Y"}));
    EXPECT_EQ(rs.rows[1][1].trimmed(), "NULL");
    EXPECT_EQ(rs.rows[1].mid(2), (QStringList{"Wan Chai", "N"}));
    EXPECT_EQ(load("1").rows.size(), 2);
}

TEST_P(TypedAddressProcedures, RefusedAddressWritesNothing) {
    // All but the sequence 0 case use sequence 3, so a row wrongly added for owner 1 would turn
    // the count of 2 into 3.
    const QString cases[] = {
        save(3, "", "CN", "", ""),                           // no first line
        save(3, "1 Road", "CN", "", "", "X"),                // a mailing flag that is neither Y nor N
        save(0, "1 Road", "CN", "", ""),                     // no place in the list
        save(3, "1 Road", "CN", "", "", "N", "0"),           // an owner not stored yet
        save(3, "1 Road", "CN", "", "", "N", "999"),         // an owner that is no producer
    };
    for (const QString& c : cases) {
        SCOPED_TRACE(c.toStdString());
        expectRefused(c.toUtf8().constData());
        EXPECT_EQ(stored(), "2");
    }
    // The delete, too, refuses owner number 0, and the stored addresses stay.
    expectRefused("exec cl_cr_delete_addresses 'CHN001', 0, 'P'");
    EXPECT_EQ(stored(), "2");
}

TEST_P(TypedAddressProcedures, HomeCountryListsAndTheProvinceOfADistrictOrCity) {
    const auto districts = firstResult(run("exec chsp_0054CommunaSelect 'CN', ' ', ' ', ' ', ' ', 1"));
    ASSERT_FALSE(districts.rows.isEmpty());
    QStringList codes;
    // Collects every code listed under the name, so a district listed twice would fail as well as
    // one with the wrong code.
    for (const auto& r : districts.rows)
        if (r[0].trimmed() == "Chaoyang") codes << r[1].trimmed();
    EXPECT_EQ(codes, QStringList{"110105"});  // the city's code before the district's: one district
    const auto cities = firstResult(run("exec cl_cr_select_city 'CN', ' ', ' ', 1"));
    EXPECT_TRUE(column(cities, 1).contains("4403"));
    EXPECT_TRUE(firstResult(run("exec cl_cr_select_city 'HK', ' ', ' ', 1")).rows.isEmpty());

    const auto district = firstResult(run("exec chsp_0062RetrieveTCityTState 'CN', '110105', 1"));
    ASSERT_EQ(district.rows.size(), 1);
    // Province name and code, then city name and code. The codes nest: 110105 begins with the
    // city's 1101, which begins with the province's 11.
    EXPECT_EQ(district.rows[0], (QStringList{"Beijing", "11", "Beijing", "1101"}));
    const auto city = firstResult(run("exec chsp_0061RetrieveTState 'CN', '4403', 1"));
    ASSERT_EQ(city.rows.size(), 1);
    EXPECT_EQ(city.rows[0], (QStringList{"Guangdong", "44"}));
    EXPECT_TRUE(firstResult(run("exec chsp_0061RetrieveTState 'CN', '9999', 1")).rows.isEmpty());
}

TEST_P(TypedAddressProcedures, ReferenceListByTheDefaultGroupAndACode) {
    // A code narrows the list to its own entry, while NULL or an empty string leaves it whole. The
    // codes are compared in order, so the list must come sorted by code.
    const struct { const char* call; QStringList codes; } cases[] = {
        {"exec cl_cr_select_treftab 'COUNTRY-CODE', '0', 'CN', 1", {"CN"}},
        {"exec cl_cr_select_treftab 'COUNTRY-CODE', 'CHN001', NULL, 1", {"CL", "CN", "HK"}},
        {"exec cl_cr_select_treftab 'COUNTRY-CODE', 'OTHER', 'CN', 1", {}},
        {"exec cl_cr_select_treftab 'ADDRESS-TYPE-CODE', '0', '', 1", {"BL", "BR", "HO", "PB", "RS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(column(firstResult(run(c.call)), 0), c.codes);
    }
    EXPECT_EQ(firstResult(run("exec cl_cr_select_treftab 'COUNTRY-CODE', '0', 'CN', 1")).rows[0][1], "China");
}

KORU_INSTANTIATE_STORES(TypedAddressProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
