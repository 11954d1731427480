#pragma once
// The cores of the property and casualty location screen: its load and variants, the location
// list and details, the declared number of locations, the save and delete with their worksheet
// rows, and the code lists, address fills and key filters of the address, block and SIC.

#include <QString>

namespace koru {

class frmLocationSEA;

namespace LocationSEA_cr {

// Every code list of the screen: the description left-justified in 100 characters, then directly
// the code.
inline constexpr qint16 kPadWidth = 100;
// The description of a list item (its first 99 characters, trimmed) and its code (from character
// 99 on, trimmed).
QString ItemDescription(const QString& item);
QString ItemCode(const QString& item);
// A province or district number box's text from its list's text: the last 2 characters of the
// right-trimmed text when it has 46 or more, else two blanks.
QString NumberBoxText(const QString& listText);
// The province or district code the post-code lookup sends: the text from character 46, trimmed.
QString PostLookupCode(const QString& listText);

// A line of the location list: the description in 60 characters, the number in 8.
QString LocationSEAListItem(const QString& number, const QString& description);
// The location number of a list line: from character 61 on, trimmed.
QString ListItemLocationNo(const QString& item);

// The key filters; each gives the key to use (0: refused, after a beep). Backspace always passes.
qint16 LengthFilter(const QString& text, qint16 keyAscii);    // city, province, district: 46
qint16 PostCodeFilter(const QString& text, qint16 keyAscii);  // digits, up to 10
qint16 BlockFilter(const QString& text, qint16 keyAscii);     // digits, up to 9


// --- Load, list, details -----------------------------------------------------------------------
bool frmLocationSEA_Form_Load_Core(frmLocationSEA& s);
bool LoadLocationList(frmLocationSEA& s);
bool ShowLocationDetails(frmLocationSEA& s);
bool lstLocation_Click_Core(frmLocationSEA& s);
// Ctrl+D and Ctrl+S on the list show the chosen location as a click does.
bool lstLocation_KeyDown_Core(frmLocationSEA& s, qint16& keyCode, qint16& shift);

// --- Commands ----------------------------------------------------------------------------------
bool optAddModDel_Click_Core(frmLocationSEA& s, qint16 index);
bool cmdOK_Click_Core(frmLocationSEA& s);
bool cmdCancel_Click_Core(frmLocationSEA& s);
// The follow-up buttons: their request flag set around the Save chain.
bool RunWithRequest(frmLocationSEA& s, bool& flag);
bool SaveLocation(frmLocationSEA& s);
bool DeleteLocation(frmLocationSEA& s);
void ClearForNewLocation(frmLocationSEA& s);
void ClearAddressFields(frmLocationSEA& s);

// --- Code lists and address fills ----------------------------------------------------------------
void LoadSicList(frmLocationSEA& s);
void LoadSubSicList(frmLocationSEA& s);
void LoadBlockNumbers(frmLocationSEA& s);
// The block's address into the address boxes; a number of 0 or less is taken from the block box.
void ShowBlockAddress(frmLocationSEA& s, qint32 block);
// The client's mailing address as the first location's address.
void ShowMailingAddress(frmLocationSEA& s);
void LoadCountryList(frmLocationSEA& s);
void LoadProvinceList(frmLocationSEA& s, const QString& provinceNo);
void LoadDistrictList(frmLocationSEA& s, const QString& districtNo);
void LoadCityList(frmLocationSEA& s);
void LoadPostCodeList(frmLocationSEA& s);

}  // namespace LocationSEA_cr
}  // namespace koru
