#pragma once
// The cores of the individual automobile screen: its load and activation, the vehicle list and a
// vehicle's details, the modes, Save with its checks and worksheet rows, Delete, Addl Interests,
// the country and its two address layouts, and the city and postal-code checks.

#include <QString>

namespace koru {

class frmAddressLocationDetail;

namespace autoindi_cr {

// The mark before the name of a vehicle whose status is "E"; other names follow 12 blanks.
inline const QString kMark = QStringLiteral("X  -  ");
inline constexpr int kLead = 12;

// The country code of a cmbCountry item: characters 46 to 48, trimmed.
QString ItemCountryCode(const QString& item);

bool Form_Load_Core(frmAddressLocationDetail& s);
bool Form_Activate_Core(frmAddressLocationDetail& s);
// Refills the list from the server; false when the read failed (the list is then empty).
bool FillLocationList(frmAddressLocationDetail& s);
// A click or double-click: the selected vehicle into the fields and Modify.
bool lstLocation_Click_Core(frmAddressLocationDetail& s);
bool optAddModDel_Click_Core(frmAddressLocationDetail& s, qint16 index);
bool cmdOK_Click_Core(frmAddressLocationDetail& s);
bool cmdAddInt_Click_Core(frmAddressLocationDetail& s);
bool cmdCancel_Click_Core(frmAddressLocationDetail& s);
// The user's pick of a country.
bool cmbCountry_Click_Core(frmAddressLocationDetail& s);
// A change or pick of the city empties the postal-code list.
bool cmbCity_Change_Core(frmAddressLocationDetail& s);
bool cmbCity_LostFocus_Core(frmAddressLocationDetail& s);
bool cmbZip_DropDown_Core(frmAddressLocationDetail& s);
bool cmbZip_LostFocus_Core(frmAddressLocationDetail& s);

// The local layout (city and postal-code lists) or the foreign one (free text).
void SetAddressLayout(frmAddressLocationDetail& s, bool local);
void ClearFields(frmAddressLocationDetail& s);

}  // namespace autoindi_cr
}  // namespace koru
