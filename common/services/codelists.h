#pragma once
// Code lists in drop-down lists: an entry shows a padded description and carries its code in
// the same text. Loaders fill lists from the reference tables; lookups find entries by code,
// text or item data.

#include <QString>
#include <QStringList>
#include <QVariant>

class QComboBox;
class QWidget;

namespace koru {

// 0 at start; the general information screen flips it (Ctrl with key 8 or 192).
inline qint16 giListLangToggle = 0;

// The text without leading blanks, left-justified in exactly width characters (cut or padded).
QString PadToWidth(const QString& text, qint16 width);
// The code of a code-list entry: what follows its description of width characters and the
// blank, trimmed.
QString ListEntryCode(const QString& entry, qint16 width);

// An entry whose description holds numbers, each word of the description made plain by the
// workstation's marks: the padding and the code keep their places (a blank thousands mark would
// otherwise take the padding's blanks for marks). Width 0: the whole entry is the description.
QString NormalizedNumberEntry(const QString& entry, qint16 width);
// Fills a list box or combo box from the reference table of that name, sorted by entry text.
// flag "N" adds a blank first entry. Gives the select's result when it failed, else the
// flush's (2).
int FillRefTableList(const QString& listName, QWidget* list, qint16 width, const QString& flag);
// The entries FillRefTableList would add (without the blank first one), for a list not shown.
QStringList RefTableEntries(const QString& listName, qint16 width);
// Adds one item per reference-table row of that list (description padded to width, one blank,
// code); a sub-code narrows the list to that code. Does not empty the combo first.
void LoadRefTableCombo(const QString& listName, QComboBox* combo, qint16 width, const QString& subCode);
// The open list of a combo whose items are a description padded to a width before their code
// shows the codes lined up in a column, as the padding means them to be.
void ShowCodesAligned(QComboBox* combo);
void FillCountryCodeCombo(QWidget* combo, const QString& filter, qint16 width);
void FillStateCodeCombo(QWidget* combo, const QString& code1, const QString& code2, qint16 width);
void FillDistrictCodeCombo(QWidget* combo, const QString& code1, const QString& code2,
                           const QString& code3, qint16 width);
// kind "L" local occupancies, "S" SIC details of the current location of the policy in work.
void FillPropertyCodeList(const QString& kind, QWidget* list, qint16 width);

qint16 FindListIndexByPaddedCode(const QWidget* list, const QString& code, qint16 width);
// The code is trimmed in place; compares the last 5 characters of each entry in exact case.
QVariant FindListItemByCode(const QWidget* list, QString& code);
qint16 FindListIndexByText(const QWidget* list, const QString& text, qint16 length);
// The text is upper-cased and cut of trailing blanks in place.
qint16 FindListIndexByPrefix(const QWidget* list, QString& text);
void SelectListItemByData(QWidget* list, qint32 value);
// The first entry whose Tab-separated field (from 1; past the last, the last field) equals the
// value, both trimmed, in exact case; -1 when none does or the list is empty.
qint16 FindListIndexByField(const QWidget* list, qint16 field, const QString& value);

qint16 GetListLanguageId();

// The session language id as a number literal (0 when it is not a number).
QString LanguageIdLiteral();

// Select the item whose code, from character 46 (32 in the location screens' list), is the
// wanted one. Each step of the walk selects an item, so without a match the last one stays
// selected. The default-country pick then locks the list when it found the code.
void SelectDefaultCountryAndLock(QComboBox* combo);      // gstrCountryCd
void SelectCountryInCombo(QComboBox* combo);             // gstrAddrCountryCd
void SelectCountryInLocationCombo(QComboBox* combo);     // gstrAddrCountryCd

}  // namespace koru
