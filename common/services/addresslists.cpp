/*
 * Fills the address, occupancy and industry lists from stored procedures, in two families. The
 * first works on combos passed in by the caller and returns the codes in a separate string list
 * with a loaded flag. The China cascade finds its combos on the screen by name and keeps each code
 * as item data. There, choosing a province loads cities, a city loads districts and a district
 * loads postal codes, each step running from the change signal of the list above. Signals are
 * therefore blocked while lists are emptied or refilled, and left on when an entry is chosen.
 */
#include "common/services/addresslists.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/bind.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QSignalBlocker>
#include <QVector>

#include <initializer_list>

#include <exception>

namespace koru {

namespace {

// Tells loadLevel how to read a row. State rows hold name, code and region; city rows name and
// code; district rows a name and two code parts, the third column going first; zip rows the code
// alone.
enum class Level { State, City, District, Zip };

// Runs one command and rebuilds list and codes from its rows. No exception leaves this routine: a
// failure shows as loaded false and codes holding one empty string. A command that merely returns
// no rows still sets loaded to true.
void loadLevel(Level level, QComboBox* list, QStringList& codes, const QString& text, bool& loaded) {
    try {
        forms::setMousePointer(forms::vbHourglass);
        // Read before clear(), which also empties the edit field of an editable combo.
        const QString kept = list->currentText();
        list->clear();
        if (level == Level::City || level == Level::Zip) list->setEditText(kept);
        // One empty entry is there from the start, so codes has a first element even when no row
        // comes.
        codes = QStringList{QString()};
        if (ExecuteSQLCommand(text) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED) {
            int n = 0;
            for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
                 rc = SqlNextRow(giDBConn)) {
                // Row n stores its code at index n - 1; the first row reuses the starting entry,
                // so three rows end with three codes.
                ++n;
                while (codes.size() < n) codes << QString();
                const QString c1 = SqlData(giDBConn, 1);
                switch (level) {
                    case Level::State: {
                        const QString region = TrimBlanks(SqlData(giDBConn, 3)).toUpper();
                        // Checked before region.at(0) below, which needs at least one character.
                        // The throw ends the whole load through the catch.
                        if (region.isEmpty())
                            throw RuntimeError(5, "Invalid procedure call or argument: a state without a region");
                        codes[n - 1] = TrimBlanks(SqlData(giDBConn, 2));
                        list->addItem(c1);
                        // The item data is the character code of the region's first letter in
                        // upper case: a region "north" is stored as 78, the code of "N".
                        forms::setItemData(list, list->count() - 1, qint32(region.at(0).unicode()));
                        break;
                    }
                    case Level::City:
                        codes[n - 1] = TrimBlanks(SqlData(giDBConn, 2));
                        list->addItem(c1);
                        break;
                    case Level::District:
                        if (TrimBlanks(c1).isEmpty()) break;
                        list->addItem(c1);
                        // The third column is trimmed before the second is appended, so "01 " and
                        // "15" give "0115" without a gap.
                        codes[n - 1] = TrimBlanks(TrimBlanks(SqlData(giDBConn, 3)) + SqlData(giDBConn, 2));
                        break;
                    case Level::Zip:
                        codes[n - 1] = TrimBlanks(c1);
                        list->addItem(c1);
                        break;
                }
            }
        }
        // Adding to an empty combo selects the first entry; the kept text stays.
        if ((level == Level::City || level == Level::Zip) && list->isEditable()) list->setEditText(kept);
        if (level == Level::State) {
            if (!list->isEditable()) {
                // Filling a drop-down list chooses its first entry; only the kept name is chosen.
                list->setCurrentIndex(-1);
                // The name is compared without regard to case. A kept name that is no longer among
                // the entries leaves nothing chosen.
                for (int i = 0; i < list->count(); ++i)
                    if (list->itemText(i).compare(kept, Qt::CaseInsensitive) == 0) list->setCurrentIndex(i);
            } else {
                list->setEditText(kept);
            }
        }
        forms::setMousePointer(forms::vbDefault);
        loaded = true;
    } catch (const std::exception&) {
        // The pointer is put back on this path too; otherwise the hourglass would stay after a
        // failed load.
        forms::setMousePointer(forms::vbDefault);
        loaded = false;
        codes = QStringList{QString()};
        // The shared city code is dropped with the list, so it cannot outlive the codes it came
        // from.
        if (level == Level::City) gstrAddrCityCd.clear();
    }
}

// Select whose rows, when there are any, refuse the value and become the suggestions.
bool checkAgainst(const QString& text, QComboBox* list, qint32 message) {
    // Stays false when the select itself fails, in which case no message is shown and the list is
    // untouched. A false result thus does not prove that suggestions were loaded.
    bool ok = false;
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED) {
        // No row means that the procedure has no objection, and the value is accepted.
        if (SqlNextRow(giDBConn) != dbclient::REG_ROW) {
            ok = true;
        } else {
            const QString typed = list->currentText();
            // The test above has already fetched the first row, so it is read here; the loop below
            // starts with the second.
            const QString first = TrimBlanks(SqlData(giDBConn, 1));
            forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle);
            list->clear();
            list->addItem(first);
            for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
                 rc = SqlNextRow(giDBConn))
                list->addItem(TrimBlanks(SqlData(giDBConn, 1)));
            // Adding to an empty combo selects the first entry; what the user typed stays.
            if (list->isEditable()) list->setEditText(typed);
        }
    }
    // Runs on each path, so that unread rows do not stay on the shared connection and get in the
    // way of the next command.
    SQL_FlushResults(giDBConn);
    return ok;
}

}  // namespace

// The country comes from gstrCountryCd, which must be set before the call; the city and district
// loaders rely on it too.
void LoadStateCombo(QComboBox* list, QStringList& codes) {
    loadLevel(Level::State, list, codes,
              "exec cl_cr_select_state " + SqlText(gstrCountryCd) + ", '', " + LanguageIdLiteral(), gbStateListLoaded);
}

void LoadCityCombo(QComboBox* list, QStringList& codes, const QString& postalCd, const QString& stateCd,
                   const QString& districtCd) {
    loadLevel(Level::City, list, codes,
              "exec cl_cr_SelectCity " + SqlText(gstrCountryCd) + ", " + SqlText(postalCd) + ", " +
                  LanguageIdLiteral() + ", " + SqlText(stateCd) + ", " + SqlText(districtCd),
              gbCityListLoaded);
}

void LoadDistrictCombo(QComboBox* list, QStringList& codes, const QString& cityCd, const QString& postalCd,
                       const QString& stateCd) {
    loadLevel(Level::District, list, codes,
              "exec cl_cr_SelectDistrict " + SqlText(gstrCountryCd) + ", " + SqlText(cityCd) + ", " +
                  LanguageIdLiteral() + ", " + SqlText(postalCd) + ", " + SqlText(stateCd),
              gbDistrictListLoaded);
}

// Postal codes are selected by the reference group, where the three loaders above go by country.
void LoadZipCombo(QComboBox* list, QStringList& codes, const QString& cityCd, const QString& stateCd) {
    loadLevel(Level::Zip, list, codes,
              "exec cl_cr_SelectZip " + SqlText(gstrRefGroupCd) + ", " + SqlText(cityCd) + ", " + SqlText(stateCd),
              gbZipListLoaded);
}

void FillCityZipCodes(QString& city, QComboBox* postalList) {
    if (TrimBlanks(city).isEmpty()) {
        forms::MsgBox(GetMessageText(2526), forms::vbCritical, gstrAppTitle);
        return;
    }
    // The blank second argument asks for the city's codes in general; ValidateCityZipCode puts the
    // typed postal code in that place of the same procedure.
    const QString text = "exec cl_cr_get_city_zipcodes " + SqlText(city) + ", ' ', " + SqlText(gstrRefGroupCd);
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        // Cleared only once a first row is there, so a city without rows, or a failed select,
        // leaves the old entries standing.
        postalList->clear();
        postalList->addItem(TrimBlanks(SqlData(giDBConn, 1)));
        for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
             rc = SqlNextRow(giDBConn))
            postalList->addItem(TrimBlanks(SqlData(giDBConn, 1)));
    }
    SQL_FlushResults(giDBConn);
}

bool ValidateCity(QComboBox* cityList) {
    return checkAgainst("exec cl_cr_validate_city " + SqlText(cityList->currentText()) + ", " + SqlText(gstrRefGroupCd),
                        cityList, 2528);
}

bool ValidateCityZipCode(QString& city, QComboBox* postalList) {
    return checkAgainst("exec cl_cr_get_city_zipcodes " + SqlText(city) + ", " + SqlText(postalList->currentText()) +
                            ", " + SqlText(gstrRefGroupCd),
                        postalList, 2527);
}

// --- The China address cascade ------------------------------------------------------------------

namespace {

enum class CascadeScreen { Other, ClientInfo, Location };

// The object name decides which extras run: the address grid for the client information screen,
// CRESTA and the product code for the location screen.
CascadeScreen kindOf(const QWidget& screen) {
    const QString name = screen.objectName();
    if (name == u"frmThClientInfo") return CascadeScreen::ClientInfo;
    if (name == u"frmLocationPVN") return CascadeScreen::Location;
    return CascadeScreen::Other;
}

template <typename T>
T* addresslistsControl(const QWidget& screen, const char* name) {
    return forms::NamedControl<T>(&screen, QLatin1String(name));
}

QComboBox* combo(const QWidget& screen, const char* name) { return addresslistsControl<QComboBox>(screen, name); }

// Emptying a list by code raises no Click, as the old list did not.
void clearQuietly(QComboBox* list) {
    if (!list) return;
    const QSignalBlocker quiet(list);
    list->clear();
}

// The text is what the list shows; the code goes into the item data, from which CascadeCode reads
// it back.
struct Entry {
    QString text;
    QString code;
};

// Rows (name, code) as entries: the name padded to width, then the code.
QVector<Entry> entriesOf(const QVector<QStringList>& rows, int nameCol, int codeCol, qint16 width) {
    QVector<Entry> out;
    for (const QStringList& row : rows) {
        // Columns count from 0 here. With width 90 the row ("East", "0115") becomes "East" padded
        // to 90 followed by "0115", with "0115" as its code; with width 0 text and code are both
        // "0115".
        const QString code = TrimBlanks(row.value(codeCol));
        out.push_back({width > 0 ? PadToWidth(row.value(nameCol), width) + code : code, code});
    }
    return out;
}

// Replaces the entries without choosing one and without raising Click.
void fillQuietly(QComboBox* list, const QVector<Entry>& entries) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (const Entry& e : entries) list->addItem(e.text, e.code);
    // Adding to an empty combo chooses its first entry. This takes the choice back while signals
    // are still blocked, so a later choice of entry 0 counts as a change and raises Click.
    list->setCurrentIndex(-1);
}

// A single entry is taken at once; choosing it raises Click, which loads the next level.
void takeSingleEntry(QComboBox* list) {
    // Must run after fillQuietly has released its signal blocker, or the level below would not
    // load.
    if (list && list->count() == 1) forms::setListIndex(list, 0);
}

// A text argument of a procedure call: a blank value goes as one blank.
SpValue textArg(const QString& value) {
    return TrimBlanks(value).isEmpty() ? SpValue(QStringLiteral(" ")) : SpValue(value);
}

// The common loader: a result set replaces the entries (name and code, or without a width the
// code alone); then a single entry is taken.
void loadEntries(QComboBox* list, bool ready, const QVector<QStringList>& rows, qint16 width) {
    if (!list) return;
    // When the command gave no result set, the old entries stay.
    if (ready) fillQuietly(list, entriesOf(rows, 0, width > 0 ? 1 : 0, width));
    takeSingleEntry(list);
}

// The client information screen's address grid follows each address list on its current row:
// for the home country a yellow drop-down of the list's entries, else a plain edit cell.
void prepareGridCell(QWidget& screen, const QComboBox* list, int col, const QString& countryCd) {
    if (kindOf(screen) != CascadeScreen::ClientInfo) return;
    auto* grid = addresslistsControl<forms::Grid>(screen, "grdAddress");
    // No address row yet (an empty grid): there is no cell to prepare, and a row outside the data
    // must not reach the cell setters, which read -1 as every row of the column.
    const int row = grid ? grid->Row() : -1;
    if (!grid || row < grid->FixedRows() || row >= grid->Rows()) return;
    grid->setCol(col);
    // An empty country code is not home, so loaders called with QString(), as the Click routines
    // do, turn the cell into a plain edit cell.
    if (!IsHomeCountry(countryCd)) {
        grid->setCellType(row, col, forms::Grid::CellTypeEdit);
        return;
    }
    QString items;
    for (int i = 0; list && i < list->count(); ++i) items += list->itemText(i) + u'\t';
    grid->setCellType(row, col, forms::Grid::CellTypeComboBox);
    grid->setCellBackColor(row, col, forms::kColorYellow);
    grid->setTypeComboBoxList(row, col, items);
    grid->setTypeComboBoxCurSel(row, col, list ? list->currentIndex() : -1);
}

QString codeOf(const QWidget& screen, const char* name) { return CascadeCode(combo(screen, name)); }

// The code of the location screen's country entry: what follows the description and its blank.
QString countryCodeOf(const QComboBox* list) { return list ? TrimBlanks(list->currentText().mid(31)) : QString(); }

// The home country and the codes of the named lists, each a text literal followed by ", ".
QString codeArgs(const QWidget& screen, std::initializer_list<const char*> lists) {
    // The trailing ", " lets the caller append the language directly; a caller with nothing to
    // append must cut it off. A list without a choice contributes an empty code, so the argument
    // count stays the same.
    QString args = SQL_FormatValue(gstrCountryCd, 1) + ", ";
    for (const char* name : lists) args += SQL_FormatValue(codeOf(screen, name), 1) + ", ";
    return args;
}

constexpr qint16 kProvinceWidth = 60;
constexpr qint16 kListWidth = 90;
// Tied to countryCodeOf: the description fills positions 0 to 29, a blank is at 30 and the code
// starts at 31, hence mid(31) there. Change both together.
constexpr qint16 kLocationCountryWidth = 30;
constexpr int kGridProvinceCol = 5;
constexpr int kGridCityCol = 6;
constexpr int kGridDistrictCol = 7;
constexpr int kGridZipCol = 8;

// Sends a level's command and loads its list, then its grid cell.
void loadAddressLevel(QWidget& screen, const char* name, const QString& text, int col, const QString& countryCd) {
    QComboBox* list = combo(screen, name);
    QVector<QStringList> rows;
    const bool ready = ReadCommandRows(text, &rows);
    // Taking a single entry raises Click, and with the cascade wired the levels below load inside
    // this call. The rows are already in the vector by then, and the lower grid cells are prepared
    // before this one.
    loadEntries(list, ready, rows, kListWidth);
    prepareGridCell(screen, list, col, countryCd);
}

}  // namespace

// Both codes are compared without surrounding blanks. An empty code never matches, even when
// gstrCountryCd is empty too.
bool IsHomeCountry(const QString& countryCd) {
    return !TrimBlanks(countryCd).isEmpty() && TrimBlanks(countryCd) == TrimBlanks(gstrCountryCd);
}

// Reads the item data, not the shown text, so text typed without choosing an entry gives no code.
// No list or no choice gives "".
QString CascadeCode(const QComboBox* combo) {
    if (!combo || combo->currentIndex() < 0) return QString();
    return TrimBlanks(combo->itemData(combo->currentIndex()).toString());
}

// Works apart from loadAddressLevel: the list is refilled for the home country alone, a foreign
// one leaves it as it is, and a single province is not taken automatically, so no Click starts
// from here.
void LoadCHNProvinceCombo(QWidget& screen, const QString& countryCd) {
    QComboBox* list = combo(screen, "cmbProvince");
    if (IsHomeCountry(countryCd) && list) {
        clearQuietly(list);
        QVector<QStringList> rows;
        // Sends the last three characters of the country code; a shorter code goes whole.
        if (ReadCommandRows("Execute CL_CHN_GETPROVINCES " + SQL_FormatValue(TrimBlanks(gstrCountryCd).right(3), 1) +
                                ", " + LanguageIdLiteral(),
                            &rows))
            fillQuietly(list, entriesOf(rows, 1, 0, kProvinceWidth));  // code first, then the name
    }
    prepareGridCell(screen, list, kGridProvinceCol, countryCd);
}

// The command is narrowed by the chosen province and district, so a district left over from an
// earlier choice would limit the cities. The province Click empties that list first.
void LoadCHNCityCombo(QWidget& screen, const QString& countryCd) {
    loadAddressLevel(screen, "cmbCity",
                     "EXECUTE CL_CHN_SELECT_CITY " + codeArgs(screen, {"cmbProvince", "cmbDistrict"}) + LanguageIdLiteral(),
                     kGridCityCol, countryCd);
}

// Needs the city already chosen, since its code is an argument. The district's own code is sent as
// well, and is empty after the city Click has cleared that list.
void LoadCHNDistrictCombo(QWidget& screen, const QString& countryCd) {
    loadAddressLevel(screen, "cmbDistrict",
                     "Exec CL_CHN_GET_DISTRICTS " + codeArgs(screen, {"cmbProvince", "cmbDistrict", "cmbCity"}) +
                         LanguageIdLiteral(),
                     kGridDistrictCol, countryCd);
}

void LoadCHNPostalCodeCombo(QWidget& screen, const QString& countryCd) {
    QComboBox* list = combo(screen, "cmbZip");
    // The parameters go in the order in which they are added: district, reference group, province,
    // city. An unchosen level is sent as one blank, which keeps the others in place.
    SP_Begin(QStringLiteral("CL_CHN_GET_DISTRICT_ZIPCODES"));
    SP_AddParam(textArg(codeOf(screen, "cmbDistrict")));
    SP_AddParam(textArg(gstrRefGroupCd));
    SP_AddParam(textArg(codeOf(screen, "cmbProvince")));
    SP_AddParam(textArg(codeOf(screen, "cmbCity")));
    QVector<QStringList> rows;
    const bool ready = ReadProcedureRows(&rows);
    // Width 0 makes the code both the shown text and the item data, as a postal code has no name.
    loadEntries(list, ready, rows, 0);
    prepareGridCell(screen, list, kGridZipCol, countryCd);
}

void LoadLocalOccupancyCombo(QWidget& screen, const QString& industryClassCd) {
    QString product;
    // The product comes from the general-information screen, and only if that one is loaded; in
    // the other cases it stays empty and is sent as one blank.
    if (kindOf(screen) == CascadeScreen::Location)
        if (QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML")))
            product = GetProdListCode(ginfo->findChild<QWidget*>(QStringLiteral("cmbProdList")));
    SP_Begin(QStringLiteral("CL_CHN_GET_LOCAL_OCCUPANCY"));
    SP_AddParam(textArg(gstrRefGroupCd));
    SP_AddParam(textArg(product));
    // The last parameter is left out when there is no class, instead of being sent as a blank.
    if (!TrimBlanks(industryClassCd).isEmpty()) SP_AddParam(textArg(industryClassCd));
    QVector<QStringList> rows;
    const bool ready = ReadProcedureRows(&rows);
    loadEntries(combo(screen, "cmbLocalOccupancy"), ready, rows, kListWidth);
}

void LoadSicSubSicCombo(QComboBox* list, const QString& sicCd, const QString& industryClassCd, bool subSic) {
    SP_Begin(QStringLiteral("CL_CHN_GET_SIC_SUBSIC"));
    SP_AddParam(textArg(sicCd));
    SP_AddParam(textArg(industryClassCd));
    // One procedure serves both lists; the extra "Y" is the sole difference between the two calls.
    if (subSic) SP_AddParam(QStringLiteral("Y"));
    QVector<QStringList> rows;
    const bool ready = ReadProcedureRows(&rows);
    loadEntries(list, ready, rows, kListWidth);
}

void LoadIndustryClassCombo(QComboBox* list) {
    SP_Begin(QStringLiteral("CL_CHN_GET_ALL_ICC"));
    QVector<QStringList> rows;
    const bool ready = ReadProcedureRows(&rows);
    loadEntries(list, ready, rows, kListWidth);
}

// The province must be chosen already, because the city command reads its code. City comes before
// district: choosing a city runs its Click, which empties the district list and would wipe a
// district chosen earlier. A blank city code skips that step and keeps the current city.
void SelectCityDistrictByCode(const QString& districtCd, const QString& cityCd, QWidget& screen) {
    // Each choice runs the list's Click, which loads the level below.
    const auto chooseCode = [](QComboBox* list, const QString& code) {
        if (!list) return;
        // The first entry with this code is taken; an unknown code chooses nothing, and the steps
        // after it still run.
        for (int i = 0; i < list->count(); ++i)
            if (TrimBlanks(list->itemData(i).toString()) == code) {
                forms::setListIndex(list, i);
                return;
            }
    };
    if (const QString city = TrimBlanks(cityCd); !city.isEmpty()) {
        LoadCHNCityCombo(screen, QString());
        chooseCode(combo(screen, "cmbCity"), city);
    }
    const QString district = TrimBlanks(districtCd);
    if (district.isEmpty()) return;
    LoadCHNDistrictCombo(screen, QString());
    chooseCode(combo(screen, "cmbDistrict"), district);
}

bool frmThClientAddress2_cmbProvince_Click_Core(QWidget& screen) {
    if (kindOf(screen) == CascadeScreen::Location) {
        QVector<QStringList> rows;
        QString args = codeArgs(screen, {"cmbProvince"});
        // Removes the trailing ", " left by codeArgs, as no language follows here: "'A', 'B', "
        // becomes "'A', 'B'".
        args.chop(2);
        ReadCommandRows("Execute CL_CHN_GETCRESTA " + args, &rows);
        // The last row supplies the zone; without a row the old text stays.
        if (auto* cresta = addresslistsControl<QLineEdit>(screen, "txtCresta"); cresta && !rows.isEmpty())
            cresta->setText(TrimBlanks(rows.last().value(0)));
    }
    // All lower lists are emptied before cities are loaded, so the city command gets an empty
    // district code. Blocking the signals keeps the emptying from running the lower Click routines
    // and their queries.
    clearQuietly(combo(screen, "cmbCity"));
    clearQuietly(combo(screen, "cmbZip"));
    clearQuietly(combo(screen, "cmbDistrict"));
    // Deselecting the province also raises the change signal; the lower lists then stay empty and
    // no city command is sent.
    if (const QComboBox* province = combo(screen, "cmbProvince"); province && province->currentIndex() >= 0)
        LoadCHNCityCombo(screen, QString());
    return true;
}

bool frmThClientAddress2_cmbCity_Click_Core(QWidget& screen) {
    // Emptied first, so that no old district code reaches the district command and no postal code
    // of the former city remains.
    clearQuietly(combo(screen, "cmbZip"));
    clearQuietly(combo(screen, "cmbDistrict"));
    LoadCHNDistrictCombo(screen, QString());
    return true;
}

bool frmThClientAddress2_cmbDistrict_Click_Core(QWidget& screen) {
    clearQuietly(combo(screen, "cmbZip"));
    LoadCHNPostalCodeCombo(screen, QString());
    return true;
}

bool frmThClientAddress2_cmbZip_DropDown_Core(QWidget& screen) {
    // A list that already has entries is not fetched again on opening; an empty one gets another
    // try with the codes chosen at that moment.
    if (const QComboBox* zip = combo(screen, "cmbZip"); zip && zip->count() == 0)
        LoadCHNPostalCodeCombo(screen, QString());
    return true;
}

bool frmLocationPVN_cmbCountry_DropDown_Core(QWidget& screen) {
    QComboBox* country = combo(screen, "cmbCountry");
    if (!country) return true;
    // The code must be read before the refill, which removes the entry it comes from.
    const QString kept = countryCodeOf(country);
    {
        // Emptying the list is no choice of a country: the address lines must survive it.
        const QSignalBlocker quiet(country);
        FillRefTableList(QStringLiteral("COUNTRY-CODE"), country, kLocationCountryWidth, QStringLiteral("Y"));
        country->setCurrentIndex(-1);
    }
    // Done with signals back on, so choosing the kept country raises Click. The address lines
    // survive because frmLocationPVN_cmbCountry_Click_Core clears them only when the code differs
    // from the previous one.
    forms::setListIndex(country, FindListIndexByPaddedCode(country, kept, kLocationCountryWidth));
    return true;
}

bool frmLocationPVN_cmbCountry_Click_Core(QWidget& screen, QString& prevCountryCd) {
    const QString code = countryCodeOf(combo(screen, "cmbCountry"));
    const bool local = IsHomeCountry(code);
    // The call goes by name, so the screen must offer SetAddressControlMode(bool) as a slot or
    // invokable method. The layout is switched before any text is cleared.
    if (!QMetaObject::invokeMethod(&screen, "SetAddressControlMode", Qt::DirectConnection, Q_ARG(bool, local)))
        throw RuntimeError(438, "Object doesn't support this property or method: " + screen.objectName() +
                                    " has no SetAddressControlMode");
    // Choosing the same country again keeps the address; a different one blanks the typed parts
    // and deselects city and postal code.
    if (code != TrimBlanks(prevCountryCd)) {
        for (const char* name : {"txtAddr1", "txtAddr2", "txtAddr3", "txtDistrict"})
            if (auto* box = addresslistsControl<QLineEdit>(screen, name)) box->setText(QStringLiteral(" "));
        // If a city was chosen and the cascade is wired, this runs the city Click, which empties
        // the postal-code and district lists.
        forms::setListIndex(combo(screen, "cmbCity"), -1);
        forms::setListIndex(combo(screen, "cmbZip"), -1);
        for (const char* name : {"txtProvince", "txtCity", "txtZip"})
            if (auto* box = addresslistsControl<QLineEdit>(screen, name)) box->setText(QStringLiteral(" "));
    }
    // The caller keeps this value between calls; without the update the next Click on the same
    // country would clear the address again.
    prevCountryCd = code;
    return true;
}

// Connects the lists after the screen has created them; a missing one is skipped. The handlers
// hold a plain pointer to the screen, so the combos must not outlive it. cmbCountry is not
// connected here.
void WireAddressCascade(QWidget& screen) {
    QWidget* s = &screen;
    if (QComboBox* c = combo(screen, "cmbProvince"))
        forms::bind(c, &QComboBox::currentIndexChanged, [s] { return frmThClientAddress2_cmbProvince_Click_Core(*s); });
    if (QComboBox* c = combo(screen, "cmbCity"))
        forms::bind(c, &QComboBox::currentIndexChanged, [s] { return frmThClientAddress2_cmbCity_Click_Core(*s); });
    if (QComboBox* c = combo(screen, "cmbDistrict"))
        forms::bind(c, &QComboBox::currentIndexChanged, [s] { return frmThClientAddress2_cmbDistrict_Click_Core(*s); });
    // The postal code is the last level, so its choice triggers nothing; only its opening is
    // handled, and only when the control is a DropDownCombo, which has that signal.
    if (auto* c = qobject_cast<forms::DropDownCombo*>(combo(screen, "cmbZip")))
        forms::bind(c, &forms::DropDownCombo::DropDown, [s] { return frmThClientAddress2_cmbZip_DropDown_Core(*s); });
}

}  // namespace koru
