#pragma once
// The address cascade (state, city, district, postal code) and the checks of a typed city and
// postal code.

#include <QString>
#include <QStringList>

class QComboBox;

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

}  // namespace koru
