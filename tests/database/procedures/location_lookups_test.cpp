// The code lists of the property and casualty location screen: SICs and a SIC's sub-SICs, the
// cities of a province, a group's block numbers and a block's address by its number sent with decimals, and the post codes
// of a province and district.
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Adds no setup of its own: the tests read the seeded lists, and the one on blocks inserts its own
// rows.
class LocationLookupProcedures : public ProcedureTest {};

TEST_P(LocationLookupProcedures, SicsAreThoseWithoutASicOfTheirOwnAndASicListsItsSubSics) {
    const auto sics = firstResult(run("exec cl_cr_select_siccode"));
    EXPECT_TRUE(column(sics, 1).contains("2211"));
    EXPECT_FALSE(column(sics, 1).contains("11")) << "a sub-SIC is not a SIC";
    const QStringList descriptions = column(sics, 0);
    // QString compares by character code, so this expects an order in which capitals come before
    // small letters.
    EXPECT_TRUE(std::is_sorted(descriptions.begin(), descriptions.end()));
    EXPECT_EQ(firstResult(run("exec cl_cr_select_subsiccode '2211'")).rows,
              (QVector<QStringList>{{"Broadwoven Fabric Mills", "11"}}));
    // A blank SIC lists nothing, and in particular not the SICs that have none above them.
    EXPECT_TRUE(firstResult(run("exec cl_cr_select_subsiccode ' '")).rows.isEmpty());
}

TEST_P(LocationLookupProcedures, TheCitiesOfAProvinceOrOfTheWholeCountry) {
    // An unknown province, 99, gives an empty list and does not widen to the whole country; only a
    // blank one does that, as checked after the loop.
    const struct {
        const char* call;
        QStringList codes;
    } cases[] = {
        {"exec cl_cr_select_city 'CN', '44', ' ', 1", {"4401", "4403"}},
        {"exec cl_cr_select_city 'CN', '11', '05', 1", {"1101"}},
        {"exec cl_cr_select_city 'CN', '99', ' ', 1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(column(firstResult(run(c.call)), 1), c.codes);
    }
    // A lower bound, so that cities added to the seed do not break the test.
    EXPECT_GE(firstResult(run("exec cl_cr_select_city 'CN', ' ', ' ', 1")).rows.size(), 5);
}

TEST_P(LocationLookupProcedures, ABlockIsFoundByItsNumberWithDecimalsAndGivesItsAddress) {
    ASSERT_TRUE(run("insert into tblockno (ref_group_cd, block_no, block_desc, street_no, addr_line_1, addr_line_2, "
                    "province_nm, province_cd, country_nm, country_cd, floor_no, room_no, city_nm, postal_cd) values "
                    "('T01', 12, 'Harbour block', '8', 'Tianhe Road', 'Block A', 'Guangdong', '44', 'China', 'CN', "
                    "'3', '301', 'Guangzhou', '510030'), ('T01', 3, 'Other', '', '', '', '', '', '', '', '', '', '', ''), "
                    "('T02', 7, 'Other group', '', '', '', '', '', '', '', '', '', '', '')")
                    .ok);
    // The numbers sort by value: as text, "12" would come before "3". Block 7 is left out because
    // it belongs to T02.
    EXPECT_EQ(column(firstResult(run("exec cl_cr_select_blockno 'T01'")), 0), (QStringList{"3", "12"}));
    // The cells follow the inserted columns from street_no on; the block's number and description
    // are not part of the address.
    const QStringList address{"8", "Tianhe Road", "Block A", "Guangdong", "44", "China", "CN", "3", "301",
                              "Guangzhou", "510030"};
    // 12.00 and 12 name the same block, but 12.50 must not be rounded or cut to 12. Block 12 asked
    // for under T02 is not found, since the number counts only within its group.
    const struct {
        const char* call;
        bool found;
    } cases[] = {
        {"exec cl_cr_tblkaddr_prs 'T01', 12.00", true},
        {"exec cl_cr_tblkaddr_prs 'T01', 12", true},
        {"exec cl_cr_tblkaddr_prs 'T01', 12.50", false},
        {"exec cl_cr_tblkaddr_prs 'T02', 12.00", false},
        {"exec cl_cr_tblkaddr_prs 'T01', 0.00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rows = firstResult(run(QString::fromLatin1(c.call))).rows;
        EXPECT_EQ(rows, c.found ? QVector<QStringList>{address} : QVector<QStringList>{});
    }
}

TEST_P(LocationLookupProcedures, PostCodesAreThoseOfTheProvinceAndOfTheDistrictWhenOneIsGiven) {
    EXPECT_EQ(column(firstResult(run("exec cl_cr_select_zipcode 'CHN001', '11', '05'")), 0),
              (QStringList{"100004", "100020"}));
    // 100010 is not among the two codes of district 05 above, so finding it shows that a blank
    // district widens the list to the province.
    EXPECT_TRUE(column(firstResult(run("exec cl_cr_select_zipcode 'CHN001', '11', ' '")), 0).contains("100010"));
    // District 05 has codes under province 11, but not under 99: the province must match as well.
    EXPECT_TRUE(firstResult(run("exec cl_cr_select_zipcode 'CHN001', '99', '05'")).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(LocationLookupProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
