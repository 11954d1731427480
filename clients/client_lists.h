#pragma once
// Code lists of the client screens: reference-table lists of this edition and picking a
// country in a country list by its code.

#include <QString>

class QComboBox;

namespace koru {

// Adds one item per reference-table row of that list (description padded to width, one blank,
// code); a sub-code narrows the list to that code. Does not empty the combo first.
void LoadRefTableCombo(const QString& listName, QComboBox* combo, qint16 width, const QString& subCode);

// Select the item whose code, from character 46 (32 in the location screens' list), is the
// wanted one. Each step of the walk selects an item, so without a match the last one stays
// selected. The default-country pick then locks the list when it found the code.
void SelectDefaultCountryAndLock(QComboBox* combo);      // gstrCountryCd
void SelectCountryInCombo(QComboBox* combo);             // gstrAddrCountryCd
void SelectCountryInLocationCombo(QComboBox* combo);     // gstrAddrCountryCd

// The open list of a combo whose items are a description padded to a width before their code
// shows the codes lined up in a column, as the padding means them to be.
void ShowCodesAligned(QComboBox* combo);

}  // namespace koru
