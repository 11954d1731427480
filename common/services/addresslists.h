#pragma once
// The address cascade (state, city, district, postal code) and the checks of a typed city and
// postal code; the China cascade (province, city, district, postal code) of every address screen
// with the business classification lists.

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace koru {

// Set True by a loader that ran to its end, False by one whose steps raised an error.
inline bool gbStateListLoaded = false;
inline bool gbCityListLoaded = false;
inline bool gbDistrictListLoaded = false;
inline bool gbZipListLoaded = false;

// Chosen codes of the cascade; the screens set them and pass them back to the loaders.
inline QString gstrAddrCityCd;
inline QString gstrAddrDistrictCd;
inline QString gstrAddrStateCd;
inline QString gstrAddrPostalCd;
// Territory letter of the client's first and second address on the regional layout: "E" East,
// "W" West Malaysia.
inline QString gstrAddr1TerritoryCd;
inline QString gstrAddr2TerritoryCd;

// codes[i] holds the code of the i-th row read (the district loader leaves a blank-name row's
// position empty). A level that is not chosen is passed as one blank.
void LoadStateCombo(QComboBox* list, QStringList& codes);
void LoadCityCombo(QComboBox* list, QStringList& codes, const QString& postalCd, const QString& stateCd,
                   const QString& districtCd);
void LoadDistrictCombo(QComboBox* list, QStringList& codes, const QString& cityCd, const QString& postalCd,
                       const QString& stateCd);
void LoadZipCombo(QComboBox* list, QStringList& codes, const QString& cityCd, const QString& stateCd);

void FillCityZipCodes(QString& city, QComboBox* postalList);
bool ValidateCity(QComboBox* cityList);
bool ValidateCityZipCode(QString& city, QComboBox* postalList);

// --- The China address cascade ------------------------------------------------------------------
// The routines reach a screen's controls by name, so any screen that carries them can use them:
// combos cmbProvince, cmbCity, cmbDistrict, cmbZip (a forms::DropDownCombo for its DropDown),
// cmbCountry; text boxes txtProvince, txtCity, txtDistrict, txtZip, txtAddr1 to txtAddr3,
// txtCresta; cmbLocalOccupancy; the forms::Grid grdAddress; and the screen's public
// Q_INVOKABLE SetAddressControlMode(bool bUseLocalFlag). A screen needs those of the events it
// wires. The screen's object name (its form name) tells the client information screen
// (grid cells) and the location screen (CRESTA zone, product) from the others.
//
// Entries are the name padded (60 for provinces, 90 for the rest) followed by the code; the code
// is also the entry's item data, which is where the cascade reads it back whole.

// The code of the combo's chosen entry; empty when none is chosen.
QString CascadeCode(const QComboBox* combo);
// True for a code, not blank, that is the installation's home country (gstrCountryCd).
bool IsHomeCountry(const QString& countryCd);

// The country code decides the province list (only the home country's is loaded) and, on the
// client information screen, whether the address grid's cell becomes a drop-down of the entries.
// The cascade's own events pass an empty country code.
void LoadCHNProvinceCombo(QWidget& screen, const QString& countryCd);
void LoadCHNCityCombo(QWidget& screen, const QString& countryCd);
void LoadCHNDistrictCombo(QWidget& screen, const QString& countryCd);
void LoadCHNPostalCodeCombo(QWidget& screen, const QString& countryCd);
void LoadLocalOccupancyCombo(QWidget& screen, const QString& industryClassCd);
void LoadSicSubSicCombo(QComboBox* combo, const QString& sicCd, const QString& industryClassCd, bool subSic);
void LoadIndustryClassCombo(QComboBox* combo);

// Reloads the screen's cmbCity (when the city code is not blank) and cmbDistrict (when the
// district code is not blank) for the province chosen and chooses the entries of those codes;
// a code the list lacks leaves the list as its load left it.
void SelectCityDistrictByCode(const QString& districtCd, const QString& cityCd, QWidget& screen);

// Event cores; each empties the lower levels before it loads the next one.
bool frmThClientAddress2_cmbProvince_Click_Core(QWidget& screen);
bool frmThClientAddress2_cmbCity_Click_Core(QWidget& screen);
bool frmThClientAddress2_cmbDistrict_Click_Core(QWidget& screen);
bool frmThClientAddress2_cmbZip_DropDown_Core(QWidget& screen);
bool frmLocationPVN_cmbCountry_DropDown_Core(QWidget& screen);
// prevCountryCd is the screen's own, read and written.
bool frmLocationPVN_cmbCountry_Click_Core(QWidget& screen, QString& prevCountryCd);

// Wires the screen's cmbProvince, cmbCity and cmbDistrict Click (index change) and cmbZip
// DropDown to the cores above, each through the three-step event; controls it lacks are left
// out. Call once from the screen's constructor, after setupUi.
void WireAddressCascade(QWidget& screen);

}  // namespace koru
