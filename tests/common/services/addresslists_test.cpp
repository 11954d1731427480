// The address lists: states, cities, districts and postal codes of the country, and the checks
// of a typed city and postal code.
#include "common/services/addresslists.h"

#include "common/globals.h"
#include "database/engine/engine.h"
#include "platform/forms/controls.h"
#include "tests/common/services/services_fixture.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(SvcPolicy, AddressCascade) {
    gstrCountryCd = "CN";
    QComboBox states;
    QStringList codes;
    LoadStateCombo(&states, codes);
    EXPECT_TRUE(gbStateListLoaded);
    ASSERT_EQ(states.count(), 4);
    EXPECT_EQ(codes, (QStringList{"11", "44", "31", "12"}));
    EXPECT_EQ(forms::ItemData(&states, 1), qint32('S'));

    // City with no district and no postal code chosen: blanks do not narrow the list.
    QComboBox cities;
    LoadCityCombo(&cities, codes, " ", "44", " ");
    EXPECT_TRUE(gbCityListLoaded);
    EXPECT_EQ(codes, (QStringList{"4401", "4403"}));

    QComboBox districts;
    LoadDistrictCombo(&districts, codes, "3101", " ", "31");
    EXPECT_EQ(districts.count(), 2);
    EXPECT_EQ(codes, (QStringList{"310101", "310115"}));

    // A city without districts gives an empty level, still loaded.
    ASSERT_TRUE(run("insert into tcity (country_cd, state_cd, city_cd, language_id, city_name) "
                    "values ('CN', '11', '1102', 1, 'Yanqing')"));
    LoadDistrictCombo(&districts, codes, "1102", " ", "11");
    EXPECT_TRUE(gbDistrictListLoaded);
    EXPECT_EQ(districts.count(), 0);

    QComboBox zips;
    LoadZipCombo(&zips, codes, " ", "31");
    EXPECT_EQ(codes, (QStringList{"200001", "200120"}));
    gstrCountryCd.clear();
}

TEST_F(SvcPolicy, CascadeLoadFlags) {
    gstrCountryCd = "CN";
    // A state row without its region letter breaks the loader's step: the level is not loaded.
    ASSERT_TRUE(run("insert into tstate (country_cd, state_cd, language_id, state_name) values ('CN', '99', 1, 'Zz')"));
    QComboBox states;
    QStringList codes{"a", "b"};
    LoadStateCombo(&states, codes);
    EXPECT_FALSE(gbStateListLoaded);
    EXPECT_EQ(codes, QStringList{QString()});
    EXPECT_EQ(states.count(), 4);  // the entries before the bad row stay

    // A command that fails without raising is a load without rows.
    gstrAddrCityCd = "4401";
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    QComboBox cities;
    LoadCityCombo(&cities, codes, " ", "44", " ");
    EXPECT_TRUE(gbCityListLoaded);
    EXPECT_EQ(cities.count(), 0);
    gstrCountryCd.clear();
}

TEST_F(SvcPolicy, CityAndPostalCodeChecks) {
    QComboBox city;
    city.setEditable(true);
    city.setEditText("Shanghai");
    EXPECT_TRUE(ValidateCity(&city));
    city.setEditText("Shangri'la");
    EXPECT_FALSE(ValidateCity(&city));
    EXPECT_EQ(city.currentText(), "Shangri'la");
    EXPECT_EQ(city.count(), 2);  // Shanghai, Shenzhen
    EXPECT_EQ(boxes->texts(), QStringList{"<2528>"});
    boxes->clear();

    QComboBox zip;
    zip.setEditable(true);
    QString blank = " ";
    zip.addItem("old");
    FillCityZipCodes(blank, &zip);
    EXPECT_EQ(boxes->texts(), QStringList{"<2526>"});
    EXPECT_EQ(zip.count(), 1);
    QString name = "Shanghai";
    FillCityZipCodes(name, &zip);
    EXPECT_EQ(zip.count(), 2);

    zip.setEditText("200120");
    EXPECT_TRUE(ValidateCityZipCode(name, &zip));
    zip.setEditText("510030");
    EXPECT_FALSE(ValidateCityZipCode(name, &zip));
    EXPECT_EQ(zip.count(), 2);
}

}  // namespace
}  // namespace koru::test
