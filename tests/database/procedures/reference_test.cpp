// The China address cascade's procedures and the business classification lists on the seed
// geography: what each level gives, blank codes, optional trailing arguments, and refused codes.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using CascadeProcedures = ProcedureTest;

// Column 0 and column 1 of every row, joined "a=b".
QStringList pairs(const engine::ResultSet& rs) {
    QStringList out;
    for (const QStringList& row : rs.rows) out << row.value(0).trimmed() + u'=' + row.value(1).trimmed();
    return out;
}

TEST_P(CascadeProcedures, EachLevelListsTheOneBelow) {
    const struct {
        const char* call;
        QStringList rows;  // "first column=second column", or the first column alone
        bool single;
    } cases[] = {
        {"Execute CL_CHN_GETPROVINCES 'CN', 1", {"11=Beijing", "44=Guangdong", "31=Shanghai", "51=Sichuan", "12=Tianjin"}, false},
        {"Execute CL_CHN_GETPROVINCES 'HK', 1", {}, false},  // a known country without provinces
        {"Execute CL_CHN_GETPROVINCES 'CN'", {"11=Beijing", "44=Guangdong", "31=Shanghai", "51=Sichuan", "12=Tianjin"}, false},
        {"EXECUTE CL_CHN_SELECT_CITY 'CN', '44', ' ', 1", {"Guangzhou=4401", "Shenzhen=4403"}, false},
        {"EXECUTE CL_CHN_SELECT_CITY 'CN', '44', '03', 1", {"Shenzhen=4403"}, false},  // the cities with that district
        {"EXECUTE CL_CHN_SELECT_CITY 'CN', ' ', ' ', 1", {}, false},                   // no province, no cities
        {"EXECUTE CL_CHN_SELECT_CITY 'CN', '12'", {"Tianjin=1201"}, false},
        {"Exec CL_CHN_GET_DISTRICTS 'CN', '44', ' ', '4401', 1", {"Tianhe=06", "Yuexiu=04"}, false},
        {"Exec CL_CHN_GET_DISTRICTS 'CN', ' ', ' ', '4401', 1", {"Tianhe=06", "Yuexiu=04"}, false},
        {"Exec CL_CHN_GET_DISTRICTS 'CN', '31', ' ', '4401', 1", {}, false},  // a city of another province
        {"Exec CL_CHN_GET_DISTRICTS 'CN', '44', ' ', ' ', 1", {}, false},
        {"exec CL_CHN_GET_DISTRICT_ZIPCODES '04', 'CHN001', '44', '4401'", {"510030", "510040"}, true},
        // No district: the postal codes of the whole city.
        {"exec CL_CHN_GET_DISTRICT_ZIPCODES ' ', 'CHN001', '11', '1101'", {"100004", "100010", "100020"}, true},
        {"exec CL_CHN_GET_DISTRICT_ZIPCODES '01', 'CHN001', ' ', '1201'", {"300041"}, true},
        {"exec CL_CHN_GET_DISTRICT_ZIPCODES ' ', 'CHN001'", {}, true},
        {"exec CL_CHN_GET_DISTRICT_ZIPCODES '04', 'OTHER', '44', '4401'", {}, true},
        {"Execute CL_CHN_GETCRESTA 'CN', '44'", {"CHN_44A", "CHN_44B"}, true},
        {"Execute CL_CHN_GETCRESTA 'CN', ' '", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto out = run(QString::fromUtf8(c.call));
        ASSERT_TRUE(out.ok);
        EXPECT_TRUE(messages(out).isEmpty());
        const auto rs = firstResult(out);
        EXPECT_EQ(c.single ? column(rs, 0) : pairs(rs), c.rows);
    }
}

TEST_P(CascadeProcedures, ClassificationListsWithAndWithoutTheirOptionalArguments) {
    const struct {
        const char* call;
        QStringList rows;
    } cases[] = {
        {"exec CL_CHN_GET_ALL_ICC",
         {"Business Services=SRV", "Manufacturing=MFG", "Retail Trade=RET", "Transportation and Warehousing=TRN"}},
        {"exec CL_CHN_GET_ALL_ICC 'TRN'", {"Transportation and Warehousing=TRN"}},
        // An occupancy's code part: its standard industry code, a blank, its own code.
        {"exec CL_CHN_GET_LOCAL_OCCUPANCY 'CHN001', ' ', 'MFG'", {"Factory=2211 L201", "Office=6512 L901"}},
        // An industry class keeps its own and the entries of every class.
        {"exec CL_CHN_GET_LOCAL_OCCUPANCY 'CHN001', 'P01', 'TRN'",
         {"Office=6512 L901", "Truck Terminal=4212 L102", "Warehouse=4225 L101"}},
        {"exec CL_CHN_GET_LOCAL_OCCUPANCY 'OTHER', ' ', 'TRN'", {}},
        {"exec CL_CHN_GET_SIC_SUBSIC ' ', 'MFG'", {"Cotton Weaving=2211", "Nonresidential Building Operators=6512"}},
        {"exec CL_CHN_GET_SIC_SUBSIC ' ', 'TRN'",
         {"Local Trucking=4212", "General Warehousing=4225", "Nonresidential Building Operators=6512"}},
        // The SIC of the location's occupancy narrows the list to it.
        {"exec CL_CHN_GET_SIC_SUBSIC '4212', 'TRN'", {"Local Trucking=4212"}},
        {"exec CL_CHN_GET_SIC_SUBSIC '4212', 'TRN', 'Y'", {"Trucking with Storage=41", "Trucking without Storage=42"}},
        {"exec CL_CHN_GET_SIC_SUBSIC '4225', ' ', 'Y'", {"Bonded Warehousing=51"}},
        {"exec CL_CHN_GET_SIC_SUBSIC '4212', 'MFG', 'Y'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto out = run(QString::fromUtf8(c.call));
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(pairs(firstResult(out)), c.rows);
    }
}

TEST_P(CascadeProcedures, AnotherLanguageTakesItsOwnEntriesAndEnglishForTheRest) {
    // Chinese for one entry of a few lists; everything else in English only.
    ASSERT_TRUE(run(QString::fromUtf8(
                        "delete from treftab where table_name in ('CLIENT-TYPE', 'CLIENT-TITLE') and language_id = 2\n"
                        "delete from tcountry where language_id = 2\n"
                        "delete from tstate where language_id = 2\n"
                        "delete from tcity where language_id = 2\n"
                        "delete from tdistrict where language_id = 2\n"
                        "insert into treftab (ref_group_cd, table_name, code, language_id, description) "
                        "values ('CHN001', 'CLIENT-TYPE', '02', 2, '个人')\n"
                        "insert into tstate (country_cd, state_cd, language_id, state_name, region_cd) "
                        "values ('CN', '31', 2, '上海', 'E')\n"
                        "insert into tdistrict (country_cd, city_cd, district_cd, language_id, district_name) "
                        "values ('CN', '3101', '15', 2, '浦东')"))
                    .ok);
    const struct {
        const char* call;
        QStringList rows;  // in any order: the stores sort Chinese names differently
    } cases[] = {
        {"exec cl_cr_select_treftab 'CLIENT-TYPE', 'CHN001', NULL, 2",
         {"01=Named Insured", "02=个人", "03=Group", "04=Organization", "05=All Types"}},
        {"Execute cl_chn_select_treftab  'CLIENT-TITLE' , 'ALL' , ' ' ,2,'ALL',0",
         {"1=Mr", "2=Mrs", "3=Ms", "4=Miss", "5=Dr"}},
        {"exec cl_cr_select_treftab 'CLIENT-TYPE', 'CHN001', NULL, 1",  // English stays as it was
         {"01=Named Insured", "02=Individual", "03=Group", "04=Organization", "05=All Types"}},
        {"Execute CL_CHN_GETPROVINCES 'CN', 2", {"11=Beijing", "12=Tianjin", "31=上海", "44=Guangdong", "51=Sichuan"}},
        {"EXECUTE CL_CHN_SELECT_CITY 'CN', '31', ' ', 2", {"Shanghai=3101"}},
        {"Exec CL_CHN_GET_DISTRICTS 'CN', '31', ' ', '3101', 2", {"Huangpu=01", "浦东=15"}},
        {"Exec CL_CHN_GET_DISTRICTS 'CN', '31', ' ', '3101', 1", {"Huangpu=01", "Pudong=15"}},
        {"exec cl_cr_select_country '', 2", {"China=CN", "Chile=CL", "Hong Kong=HK"}},
        {"exec cl_cr_select_state 'CN', '', 2", {"Beijing=11", "Tianjin=12", "上海=31", "Guangdong=44", "Sichuan=51"}},
        {"exec cl_cr_SelectCity 'CN', ' ', 2, '31', ' '", {"Shanghai=3101"}},
        {"exec cl_cr_SelectDistrict 'CN', '3101', 2, ' ', '31'", {"Huangpu=01", "浦东=15"}},
        {"exec cl_cr_select_district 'CN', '31', '3101', 2", {"Huangpu=01", "浦东=15"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto out = run(QString::fromUtf8(c.call));
        ASSERT_TRUE(out.ok);
        QStringList got = pairs(firstResult(out)), wanted = c.rows;
        got.sort();
        wanted.sort();
        EXPECT_EQ(got, wanted);
    }
}

TEST_P(CascadeProcedures, AnUnknownCodeIsRefusedWithItsName) {
    const struct {
        const char* call;
        const char* text;
    } cases[] = {
        {"Execute CL_CHN_GETPROVINCES 'XX', 1", "Country 'XX' is not known."},
        {"Execute CL_CHN_GETCRESTA 'CN', '99'", "Province '99' is not known."},
        {"EXECUTE CL_CHN_SELECT_CITY 'CN', '4''4', ' ', 1", "Province '4'4' is not known."},
        {"EXECUTE CL_CHN_SELECT_CITY 'CN', '44', '77', 1", "District '77' is not known."},
        {"Exec CL_CHN_GET_DISTRICTS 'CN', '44', ' ', '9999', 1", "City '9999' is not known."},
        {"Exec CL_CHN_GET_DISTRICTS 'CN', '44', '15', '4401', 1", "District '15' is not known."},  // Shanghai's
        {"exec CL_CHN_GET_DISTRICT_ZIPCODES '04', 'CHN001', '44', '4403'", "District '04' is not known."},
        {"exec CL_CHN_GET_LOCAL_OCCUPANCY 'CHN001', ' ', 'ZZZ'", "Industry class 'ZZZ' is not known."},
        {"exec CL_CHN_GET_SIC_SUBSIC '9999', ' ', 'Y'", "SIC '9999' is not known."},
    };
    for (const auto& c : cases) EXPECT_EQ(expectRefused(c.call), QString::fromUtf8(c.text));
    const auto out = run("Execute CL_CHN_GETPROVINCES 'XX', 1");
    ASSERT_FALSE(messages(out).isEmpty());
    EXPECT_EQ(messages(out).first().number, 20150);
}

KORU_INSTANTIATE_STORES(CascadeProcedures);

}  // namespace
}  // namespace koru::test
