/*
 * Runs the address grid of the client screen, where grid row n shows address n of
 * gobjClientAddrs() and row 0 holds the headings. LoadAddresses builds that list from the client
 * record and the database and draws it; later edits reach grdAddress_Change_Core, which writes the
 * cell into the address object. In the home country province, city, district and postal code form
 * a cascade of lists, elsewhere they are plain text. The lists and boxes under the grid follow the
 * current row, and their entries are passed back through ChooseInCurrentRow and TypeInCurrentRow.
 * Many helpers work on the grid's current row, so setRow has to come before them.
 */
#include "clients/ClientAddrGrid_cr.h"

#include "clients/client_addresses.h"
#include "clients/frmThClientInfo.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/addresslists.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QSet>
#include <QStringList>

namespace koru::ClientAddrGrid_cr {

namespace {

constexpr qint32 kMsgNoCountry = 132;
constexpr qint32 kMsgNoLine1 = 15;
constexpr qint32 kMsgNoProvince = 12;
constexpr qint32 kMsgNoCity = 101;
constexpr qint32 kMsgNoDistrict = 102;
constexpr qint32 kMsgNoZip = 13;
constexpr qint32 kMsgSecondMailing = 12115;

struct ColumnHead {
    qint32 label;
    const char* caption;
    int width;  // twips
};
// One entry for each column from kColCountry on, found as column number minus one, so the order
// here must match the order of the column constants.
constexpr ColumnHead kHeads[] = {
    {117031, "Country", 2000},          {117030, "Address Line 1", 2000}, {117032, "Address Line 2", 1500},
    {117034, "Address Line 3", 1500},   {117037, "Province (State)", 2500}, {117035, "City", 2000},
    {117033, "District", 2000},         {117036, "Postal Code", 1000},  {117064, "Mailing Address", 1500},
};

qint32 windowColor(const forms::Grid* g) { return forms::BgrFromColor(g->palette().color(QPalette::Base)); }

// Each entry ends in a tab, the form in which the grid's combo cells take their list: "A" and "B"
// give "A", tab, "B", tab. A null list gives an empty text.
QString entries(const QComboBox* list) {
    QString items;
    for (int i = 0; list && i < list->count(); ++i) items += TrimBlanks(list->itemText(i)) + u'\t';
    return items;
}

// The code of a country-list entry: three characters from position 46 of the trimmed text.
QString countryCodeOfEntry(const QString& entry) { return TrimBlanks(TrimBlanks(entry).mid(45, 3)); }

// The entry of a cascade list that a grid cell shows: the same text, trimmed.
int entryShownBy(const QComboBox* list, const QString& cellText) {
    // A blank cell returns -1 at once, so it can never match a blank entry of the list.
    const QString wanted = TrimBlanks(cellText);
    if (wanted.isEmpty() || !list) return -1;
    for (int i = 0; i < list->count(); ++i)
        if (TrimBlanks(list->itemText(i)) == wanted) return i;
    return -1;
}

// The cascade keeps each entry's code, trimmed, as its item data.
int entryWithCode(const QComboBox* list, const QString& code) {
    // An empty code counts as no choice. findData also gives -1 for a code that is not listed, so
    // callers can pass the result on as the list index, where -1 clears the selection.
    const QString wanted = TrimBlanks(code);
    return wanted.isEmpty() || !list ? -1 : list->findData(wanted);
}

// The list takes a 16-bit number that equals the grid row; callers test the result for null.
ClientAddrPtr addressAt(int row) { return gobjClientAddrs().GetAddress(qint16(row)); }

// The cell shows a whole country entry, so the code is read from its end: the last three
// characters after trimming. An empty cell gives an empty code.
QString rowCountryCd(const forms::Grid* g, int row) { return TrimBlanks(TrimBlanks(g->TextMatrix(row, kColCountry)).right(3)); }

// A level of the cascade after its list was reloaded for the row: a single entry is taken into
// the cell and the address, otherwise the cell and the address are left without one.
void takeSingle(forms::Grid* g, int row, int col, const QComboBox* list, clsCHNClientAddr::Text& name,
                clsCHNClientAddr::Text* code, int nameWidth) {
    // With one entry there is nothing to choose, so index 0 is taken and the cell's text is cut to
    // nameWidth for the address. With none or several, the cell, the name and the code are all
    // cleared, so nothing of the former parent level stays behind. A null code pointer is for the
    // postal code, which has no separate code.
    if (list && list->count() == 1) {
        g->setTypeComboBoxCurSel(row, col, 0);
        const QString text = TrimBlanks(g->TextMatrix(row, col));
        name = text.left(nameWidth);
        if (code) *code = CascadeCode(list);
    } else {
        g->setTypeComboBoxCurSel(row, col, -1);
        name = QString();
        if (code) *code = QString();
    }
}

void fillDistrict(frmThClientInfo& s, int row, clsCHNClientAddr& a, const QString& country) {
    LoadCHNDistrictCombo(s, country);
    takeSingle(s.grdAddress, row, kColDistrict, s.cmbDistrict, a.District, &a.Districtcd, 45);
}

void fillZip(frmThClientInfo& s, int row, clsCHNClientAddr& a, const QString& country) {
    LoadCHNPostalCodeCombo(s, country);
    takeSingle(s.grdAddress, row, kColZip, s.cmbZip, a.PostalCode, nullptr, 10);
}

// Selects the entry the cell shows in the screen's cascade list; its Click loads the next level.
void selectShown(QComboBox* list, const QString& cellText) { forms::setListIndex(list, entryShownBy(list, cellText)); }

// Switches drawing off and on again, and is called after a group of cell changes.
void redraw(forms::Grid* g) {
    g->setReDraw(false);
    g->setReDraw(true);
}

// The home country's levels of the row: each list loaded and its entry picked by the stored code
// in the list and in the cell; the address keeps its values when a code is no longer listed.
void showHomeLevels(frmThClientInfo& s, int row, const clsCHNClientAddr& a) {
    // Works from the province down, and each level is picked in the screen's list before the next
    // one is loaded: the loaders get just the screen and the country, no parent code. The address
    // itself is not written here, so stored values survive a code that has left the list.
    forms::Grid* g = s.grdAddress;
    LoadCHNProvinceCombo(s, a.CountryCd);
    // Without a stored province code the province list and cell stay as they are; the lower levels
    // are still loaded, and an empty code there clears their selection.
    if (!a.ProvinceCd.str().isEmpty()) {
        const int at = entryWithCode(s.cmbProvince, a.ProvinceCd);
        g->setTypeComboBoxCurSel(row, kColProvince, at);
        forms::setListIndex(s.cmbProvince, at);
    }
    LoadCHNCityCombo(s, a.CountryCd);
    const int city = entryWithCode(s.cmbCity, a.CityCd);
    g->setTypeComboBoxCurSel(row, kColCity, city);
    forms::setListIndex(s.cmbCity, city);
    LoadCHNDistrictCombo(s, a.CountryCd);
    const int district = entryWithCode(s.cmbDistrict, a.Districtcd);
    g->setTypeComboBoxCurSel(row, kColDistrict, district);
    forms::setListIndex(s.cmbDistrict, district);
    // Postal codes are loaded just when the city cell shows something, that is, when the stored
    // city was found in its list.
    if (!TrimBlanks(g->TextMatrix(row, kColCity)).isEmpty()) {
        LoadCHNPostalCodeCombo(s, a.CountryCd);
        QString zip = a.PostalCode;
        // The loader has made the cell a list of cmbZip's entries.
        const int at = a.PostalCode.str().isEmpty() ? -1 : FindListIndexByPrefix(s.cmbZip, zip);
        g->setTypeComboBoxCurSel(row, kColZip, at);
        forms::setListIndex(s.cmbZip, at);
    }
}

void showRow(frmThClientInfo& s, int row, const clsCHNClientAddr& a) {
    forms::Grid* g = s.grdAddress;
    // Sets the cell types for the row's country first, because the texts and list picks below need
    // cells of the right kind. It acts on the grid's current row, so the caller must have made
    // this row current.
    SetupAddressGrid(s, a.CountryCd);
    g->setTextMatrix(row, kColLine1, a.AddressLine1);
    g->setTextMatrix(row, kColLine2, a.AddressLine2);
    g->setTextMatrix(row, kColLine3, a.AddressLine3);
    // Abroad the stored names are shown as plain text; at home the names come from the lists,
    // picked by code.
    if (!IsHomeCountry(a.CountryCd)) {
        g->setTextMatrix(row, kColProvince, a.Province);
        g->setTextMatrix(row, kColCity, a.city);
        g->setTextMatrix(row, kColDistrict, a.District);
        g->setTextMatrix(row, kColZip, a.PostalCode);
    } else {
        showHomeLevels(s, row, a);
    }
    g->setTextMatrix(row, kColMail, QString::number(a.MailFlag));
}

// The boxes under the grid of the levels, by grid column.
QComboBox* levelList(frmThClientInfo& s, int col) {
    switch (col) {
        case kColProvince: return s.cmbProvince;
        case kColCity: return s.cmbCity;
        case kColDistrict: return s.cmbDistrict;
        case kColZip: return s.cmbZip;
        default: return nullptr;
    }
}
QLineEdit* levelBox(frmThClientInfo& s, int col) {
    switch (col) {
        case kColProvince: return s.txtProvince;
        case kColCity: return s.txtCity;
        case kColDistrict: return s.txtDistrict;
        case kColZip: return s.txtZip;
        default: return nullptr;
    }
}

// The lists and boxes under the grid show the current row: its country and that country's
// layout, the home country's levels picked by the row's codes, another country's parts typed.
void followRow(frmThClientInfo& s, int row) {
    const ClientAddrPtr address = addressAt(row);
    // A row without an address, such as the heading row, leaves the lists and boxes as they were.
    if (!address) return;
    const clsCHNClientAddr& a = *address;
    const bool home = IsHomeCountry(a.CountryCd);
    SetCountry(s, a.CountryCd);
    s.SetAddressControlMode(home);
    // Leaving the country list then is no change of country.
    s.mstrLastCountryCd = TrimBlanks(a.CountryCd);
    if (home) {
        showHomeLevels(s, row, a);
        return;
    }
    const std::pair<QLineEdit*, QString> parts[] = {
        {s.txtProvince, a.Province}, {s.txtCity, a.city}, {s.txtDistrict, a.District}, {s.txtZip, a.PostalCode}};
    // Written only for a country other than the home one; the home branch has returned above with
    // its lists picked.
    for (const auto& [box, text] : parts) box->setText(text);
}

// The home country's code and its description in cmbCountry.
std::pair<QString, QString> homeCountry(const frmThClientInfo& s) {
    // Looks the home country up by code among the entries. When it is not listed the code is still
    // returned, with an empty name, so a new address always gets its country code.
    for (int i = 0; i < s.cmbCountry->count(); ++i) {
        const QString entry = TrimBlanks(s.cmbCountry->itemText(i));
        if (countryCodeOfEntry(entry) == TrimBlanks(gstrCountryCd)) return {TrimBlanks(gstrCountryCd), TrimBlanks(entry.left(44))};
    }
    return {TrimBlanks(gstrCountryCd), QString()};
}

ClientAddrPtr newHomeAddress(const frmThClientInfo& s) {
    auto a = std::make_shared<clsCHNClientAddr>();
    const auto [code, name] = homeCountry(s);
    a->CountryCd = code;
    a->Country = name;
    return a;
}

}  // namespace

void DisplayGridLabels(frmThClientInfo& s) {
    forms::Grid* g = s.grdAddress;
    g->setRow(0);
    g->setColWidth(0, 500);
    for (int c = kColCountry; c <= kColMail; ++c) {
        // Column c takes entry c - 1, since column 0 is the narrow row heading with no caption
        // here.
        const ColumnHead& h = kHeads[c - 1];
        g->setTextMatrix(0, c,
                         TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QString::fromLatin1(h.caption), h.label));
        g->setColWidth(c, h.width);
    }
}

void SetupAddressGrid(frmThClientInfo& s, const QString& countryCd) {
    forms::Grid* g = s.grdAddress;
    const int row = g->Row();
    // Row 0 holds the headings and a row past the end does not exist; neither may be given cell
    // types.
    if (row < 1 || row >= g->Rows()) return;
    g->setCellType(row, kColCountry, forms::Grid::CellTypeComboBox);
    g->setCellBackColor(row, kColCountry, forms::kColorYellow);
    // The cell needs its entries before SetCountry can select one of them in it.
    g->setTypeComboBoxList(row, kColCountry, entries(s.cmbCountry));
    SetCountry(s, countryCd);
    g->setCellBackColor(row, kColLine1, forms::kColorYellow);
    g->setCellType(row, kColMail, forms::Grid::CellTypeCheckBox);
    const bool home = IsHomeCountry(countryCd);
    // A row of the home country picks from lists; the screen may not have loaded the provinces yet.
    if (home && s.cmbProvince->count() == 0) LoadCHNProvinceCombo(s, countryCd);
    for (int c = kColProvince; c <= kColZip; ++c) {
        if (home) {
            g->setCellType(row, c, forms::Grid::CellTypeComboBox);
            g->setCellBackColor(row, c, forms::kColorYellow);
            // Only the province can be offered from the start. City, district and postal code
            // begin with empty lists and get their entries as the level above is chosen.
            g->setTypeComboBoxList(row, c, c == kColProvince ? entries(s.cmbProvince) : QString());
        } else {
            g->setCellType(row, c, forms::Grid::CellTypeEdit);
            g->setCellBackColor(row, c, windowColor(g));
        }
    }
}

void SetCountry(frmThClientInfo& s, const QString& countryCd) {
    forms::Grid* g = s.grdAddress;
    const QString wanted = TrimBlanks(countryCd);
    const int count = s.cmbCountry->count();
    int found = -1;
    // Stops at the first match, so of two entries with the same code the earlier is used.
    for (int i = 0; i < count && found < 0; ++i)
        if (countryCodeOfEntry(s.cmbCountry->itemText(i)) == wanted) found = i;
    // The scan leaves the list on the last entry when no country matches.
    forms::setListIndex(s.cmbCountry, found >= 0 ? found : count - 1);
    // The cell is changed only on a real match. With an unknown country the list under the grid
    // moves to its last entry, but the cell keeps what it shows.
    if (found >= 0) g->setTypeComboBoxCurSel(g->Row(), kColCountry, found);
}

QString ValidateAddress(frmThClientInfo& s) {
    const forms::Grid* g = s.grdAddress;
    const int row = g->Row();
    // No address row is current, so there is nothing to complain about. This lets the first
    // address be added while the heading row is current.
    if (row < 1 || row >= g->Rows()) return QString();
    QString out;
    const auto fail = [&](qint32 n) { out += GetMessageText(n) + QStringLiteral("\r\n"); };
    const QString country = rowCountryCd(g, row);
    if (country.isEmpty()) fail(kMsgNoCountry);
    if (TrimBlanks(g->TextMatrix(row, kColLine1)).isEmpty()) fail(kMsgNoLine1);
    if (IsHomeCountry(country)) {
        const std::pair<int, qint32> levels[] = {
            {kColProvince, kMsgNoProvince}, {kColCity, kMsgNoCity}, {kColDistrict, kMsgNoDistrict}, {kColZip, kMsgNoZip}};
        for (const auto& [col, msg] : levels)
            if (TrimBlanks(g->TextMatrix(row, col)).isEmpty()) fail(msg);
    }
    return out;
}

QString ValidateAllAddresses(frmThClientInfo& s) {
    forms::Grid* g = s.grdAddress;
    const int current = g->Row();
    int firstBad = -1;
    QStringList lines;
    for (int row = 1; row < g->Rows(); ++row) {
        // ValidateAddress checks the current row, so each row is made current in turn and the
        // position is set again after the loop.
        g->setRow(row);
        const QString found = ValidateAddress(s);
        if (found.isEmpty()) continue;
        if (firstBad < 0) firstBad = row;
        // The same complaint from several rows is kept once. If rows 2 and 4 both lack a postal
        // code, one line is returned and row 2 becomes current.
        for (const QString& line : found.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            if (!lines.contains(line)) lines << line;
    }
    // Goes to the first row with a gap, or back to where the user was when every row passed.
    g->setRow(firstBad >= 0 ? firstBad : current);
    if (firstBad < 0) return QString();
    g->setCol(kColCountry);
    g->setAction(forms::Grid::ActionActiveCell);
    QString out;
    for (const QString& line : lines) out += line + QStringLiteral("\r\n");
    return out;
}

void LoadAddresses(frmThClientInfo& s) {
    const ClientRecord& rec = gClientRecord;
    // The addresses of the client shown before are dropped, so that the list starts empty and its
    // numbering matches the new grid rows.
    DiscardClientAddrs();
    clsCHNClientAddrs& list = gobjClientAddrs();
    list.ClientNo = TrimBlanks(rec.ClientId);

    auto main = std::make_shared<clsCHNClientAddr>();
    // The record's own address becomes a list entry too. A record without a country code falls
    // back to the home country.
    main->CountryCd = s.mstrRecordCountryCd.isEmpty() ? gstrCountryCd : s.mstrRecordCountryCd;
    main->Country = rec.CountryName.trimmed();
    // A client without a country (a new one) starts in the home country, named.
    if (main->Country.str().isEmpty() && IsHomeCountry(main->CountryCd)) main->Country = homeCountry(s).second;
    main->AddressLine1 = rec.AddressLine1.trimmed();
    main->AddressLine2 = rec.AddressLine2.trimmed();
    main->AddressLine3 = rec.AddressLine3.trimmed();
    main->Province = rec.Province.trimmed();
    main->city = rec.City.trimmed();
    main->District = rec.District.trimmed();
    main->PostalCode = rec.PostalCode.trimmed();
    main->ProvinceCd = rec.ProvinceCd.trimmed();
    main->Districtcd = rec.DistrictCd.trimmed();
    main->CityCd = rec.CityCd.trimmed();
    // The address held in the client record is the mailing address, so it alone is flagged here;
    // CopyMailingAddress later brings the flagged one back to the record.
    main->MailFlag = 1;

    // A client without a number has no stored addresses, so the query is skipped.
    if (!list.ClientNo.isEmpty()) {
        QVector<QStringList> rows;
        const QString text = "exec CL_CHN_SELECT_CLIENT_OTH_ADDRS " + SQL_FormatValue(gstrRefGroupCd, 1) + ", " +
                             SQL_FormatValue(gstrPolicyIssOffCd, 1) + ", " + SQL_FormatValue(rec.ClientId.str(), 1);
        if (ReadCommandRows(text, &rows)) {
            // Added before the rows read so that it becomes address 1. It is left out when its
            // first line is empty, and the other addresses then stand alone.
            if (!main->AddressLine1.str().isEmpty()) list.Add(main);
            for (const QStringList& r : rows) {
                auto a = std::make_shared<clsCHNClientAddr>();
                // The fields are taken by position and must follow the column order of the
                // procedure's result. Note that the names come first and the three codes after the
                // postal code, city before district.
                a->CountryCd = r.value(0);
                a->Country = r.value(1);
                a->AddressLine1 = r.value(2);
                a->AddressLine2 = r.value(3);
                a->AddressLine3 = r.value(4);
                a->Province = r.value(5);
                a->city = r.value(6);
                a->District = r.value(7);
                a->PostalCode = r.value(8);
                a->ProvinceCd = r.value(9);
                a->CityCd = r.value(10);
                a->Districtcd = r.value(11);
                list.Add(a);
            }
        }
    }
    // Covers a new client, a failed read and a client with no address at all: the grid always
    // starts with at least one row to fill in.
    if (list.Count() == 0) list.Add(main);

    forms::Grid* g = s.grdAddress;
    // Removes the old address rows. Each pass below adds one row and makes it current before
    // showRow, which depends on it, so grid rows and list entries are numbered alike.
    g->setMaxRows(0);
    for (const ClientAddrPtr& a : list.GetAllClientAddrs()) {
        g->setMaxRows(g->MaxRows() + 1);
        const int row = g->Rows() - 1;
        g->setRow(row);
        showRow(s, row, *a);
    }
}

// Copies the first address flagged for mailing into the record and stops there. When none is
// flagged the record keeps its address, so HasMailingAddress tells beforehand whether anything
// would be copied.
void CopyMailingAddress(ClientRecord& rec) {
    for (const ClientAddrPtr& a : gobjClientAddrs().GetAllClientAddrs()) {
        if (a->MailFlag != 1) continue;
        rec.CountryName = a->Country;
        rec.AddressLine1 = a->AddressLine1;
        rec.AddressLine2 = a->AddressLine2;
        rec.AddressLine3 = a->AddressLine3;
        rec.ProvinceCd = a->ProvinceCd;
        rec.DistrictCd = a->Districtcd;
        rec.CityCd = a->CityCd;
        rec.Province = a->Province;
        rec.City = a->city;
        rec.District = a->District;
        rec.PostalCode = a->PostalCode;
        return;
    }
}

bool HasMailingAddress() {
    for (const ClientAddrPtr& a : gobjClientAddrs().GetAllClientAddrs())
        if (a->MailFlag == 1) return true;
    return false;
}

bool grdAddress_Change_Core(frmThClientInfo& s, int col, int row) {
    forms::Grid* g = s.grdAddress;
    if (row <= 0) return true;
    // The helpers and loaders called from here act on the current row, so the changed row is made
    // current first.
    g->setRow(row);
    const ClientAddrPtr address = addressAt(row);
    // The heading row has been turned away above; a row that has no address object yet has nowhere
    // to store the change.
    if (!address) return true;
    clsCHNClientAddr& a = *address;
    const QString text = g->TextMatrix(row, col);
    const QString trimmed = TrimBlanks(text);
    const QString country = rowCountryCd(g, row);
    switch (col) {
        case kColCountry: {
            // Another country: nothing typed or picked for the old one belongs to the address.
            const qint16 mail = a.MailFlag;
            // Resetting the whole object also drops the old province, city and district codes,
            // which would otherwise be saved under the new country. Only the mailing flag is
            // carried over.
            a = clsCHNClientAddr{};
            a.CountryCd = trimmed.right(3);
            a.Country = trimmed.left(45);
            a.MailFlag = mail;
            for (int c : {kColLine1, kColLine2, kColLine3}) g->setTextMatrix(row, c, QString());
            if (IsHomeCountry(a.CountryCd)) {
                // Each list is reloaded from the top down and its cell left unselected, so the
                // user has to pick every level again; a single entry is not taken here.
                LoadCHNProvinceCombo(s, a.CountryCd);
                g->setTypeComboBoxCurSel(row, kColProvince, -1);
                LoadCHNCityCombo(s, a.CountryCd);
                g->setTypeComboBoxCurSel(row, kColCity, -1);
                LoadCHNDistrictCombo(s, a.CountryCd);
                g->setTypeComboBoxCurSel(row, kColDistrict, -1);
                LoadCHNPostalCodeCombo(s, a.CountryCd);
                g->setTypeComboBoxCurSel(row, kColZip, -1);
            } else {
                // The new country has no lists, so the four cells become empty text cells in the
                // normal window colour instead of the yellow used for required entries.
                for (int c = kColProvince; c <= kColZip; ++c) {
                    g->setCellType(row, c, forms::Grid::CellTypeEdit);
                    g->setCellBackColor(row, c, windowColor(g));
                    g->setTextMatrix(row, c, QString());
                }
            }
            break;
        }
        case kColLine1: a.AddressLine1 = text; break;
        case kColLine2: a.AddressLine2 = text; break;
        case kColLine3: a.AddressLine3 = text; break;
        case kColProvince:
        case kColCity:
        case kColDistrict: {
            // A level picked: its name and code, then for the home country each level below it,
            // taken at once when its list holds one entry.
            struct Level {
                QComboBox* list;
                clsCHNClientAddr::Text* name;
                clsCHNClientAddr::Text* code;
            };
            const Level levels[] = {{s.cmbProvince, &a.Province, &a.ProvinceCd},
                                    {s.cmbCity, &a.city, &a.CityCd},
                                    {s.cmbDistrict, &a.District, &a.Districtcd}};
            // Relies on province, city and district being neighbouring columns in this order: the
            // city column gives index 1.
            const Level& level = levels[col - kColProvince];
            *level.name = trimmed.left(45);
            // The screen's list is moved to the picked entry first, because the code on the next
            // line is read from that list and not from the cell.
            selectShown(level.list, text);
            *level.code = CascadeCode(level.list);
            // In another country the name is all there is to follow up; no lower level depends on
            // it.
            if (!IsHomeCountry(country)) break;
            // The levels below are refreshed in order. A new province reloads city, district and
            // postal code, a new city the last two, and a new district only the postal code. If
            // the new province has one city, that city is already taken when the districts are
            // loaded.
            if (col < kColCity) {
                LoadCHNCityCombo(s, country);
                takeSingle(g, row, kColCity, s.cmbCity, a.city, &a.CityCd, 45);
            }
            if (col < kColDistrict) fillDistrict(s, row, a, country);
            fillZip(s, row, a, country);
            break;
        }
        case kColZip: a.PostalCode = text; break;
        case kColMail: {
            const bool ticked = TrimBlanks(text) == u"1";
            // Only one address may be the mailing address. The list is searched before this tick
            // is stored, so the tick itself is not counted; a refused one is set back to 0 in the
            // cell and the address stays unflagged.
            if (ticked && HasMailingAddress()) {
                g->setTextMatrix(row, kColMail, QStringLiteral("0"));
                forms::MsgBox(GetMessageText(kMsgSecondMailing), forms::vbCritical, gstrAppTitle);
                return false;
            }
            a.MailFlag = ticked ? 1 : 0;
            break;
        }
        default: break;
    }
    redraw(g);
    return true;
}

bool grdAddress_Click_Core(frmThClientInfo& s, int, int row) {
    forms::Grid* g = s.grdAddress;
    const bool moved = row != g->Row();
    if (moved) {
        // The row being left is still the current one here, so that is the row checked. On a gap
        // the move is refused: the old row stays current, its country cell is made active and the
        // message is shown.
        const QString failed = ValidateAddress(s);
        if (!failed.isEmpty()) {
            g->setCol(kColCountry);
            g->setAction(forms::Grid::ActionActiveCell);
            forms::MsgBox(failed, forms::vbCritical, gstrAppTitle);
            return false;
        }
    }
    g->setRow(row);
    // The lists and boxes are reloaded only on a change of row; a click within the row leaves them
    // alone.
    if (moved) followRow(s, row);
    redraw(g);
    return true;
}

// Carries a pick from a list under the grid into the current row, then runs the same change
// handling as an edit in the cell, so name, code and lower levels are updated in one place. It
// does nothing for a column without a list, for the heading row or for a row of another country.
bool ChooseInCurrentRow(frmThClientInfo& s, int col) {
    forms::Grid* g = s.grdAddress;
    const int row = g->Row();
    const QComboBox* list = levelList(s, col);
    if (!list || row < 1 || row >= g->Rows() || !addressAt(row) || !IsHomeCountry(rowCountryCd(g, row))) return true;
    // The cascade's own event may have left the cell a text cell: it lists the entries again.
    g->setCellType(row, col, forms::Grid::CellTypeComboBox);
    g->setCellBackColor(row, col, forms::kColorYellow);
    // The entries have to be set before the index, as the index refers to them.
    g->setTypeComboBoxList(row, col, entries(list));
    g->setTypeComboBoxCurSel(row, col, list->currentIndex());
    return grdAddress_Change_Core(s, col, row);
}

// The counterpart of ChooseInCurrentRow for the typed boxes, used for rows outside the home
// country.
bool TypeInCurrentRow(frmThClientInfo& s, int col) {
    forms::Grid* g = s.grdAddress;
    const int row = g->Row();
    const QLineEdit* box = levelBox(s, col);
    if (!box || row < 1 || row >= g->Rows() || !addressAt(row) || IsHomeCountry(rowCountryCd(g, row))) return true;
    // A cell that already holds the text is left alone, so the change handling does not run for
    // nothing.
    if (g->TextMatrix(row, col) == box->text()) return true;
    g->setTextMatrix(row, col, box->text());
    return grdAddress_Change_Core(s, col, row);
}

bool cmdAdd_Click_Core(frmThClientInfo& s) {
    forms::Grid* g = s.grdAddress;
    // The current row must be complete before another is added.
    const QString failed = ValidateAddress(s);
    if (!failed.isEmpty()) {
        forms::MsgBox(failed, forms::vbCritical, gstrAppTitle);
        return false;
    }
    g->setMaxRows(g->MaxRows() + 1);
    const int row = g->Rows() - 1;
    g->setRow(row);
    g->setCol(kColCountry);
    g->setAction(forms::Grid::ActionActiveCell);
    // The address goes into the list before followRow is called, since followRow looks it up by
    // row number and returns without doing anything when it is not there.
    gobjClientAddrs().Add(newHomeAddress(s));
    SetupAddressGrid(s, gstrCountryCd);
    followRow(s, row);
    redraw(g);
    s.cmdDelete->setEnabled(true);
    return true;
}

bool cmdDelete_Click_Core(frmThClientInfo& s) {
    forms::Grid* g = s.grdAddress;
    const int row = g->Row();
    if (row > 0 && row < g->Rows()) {
        // The same number is removed from the grid and from the list, which keeps later rows and
        // addresses in step: after deleting row 2, the old row 3 is row 2 in both.
        g->RemoveItem(row);
        g->setRow(row - 1);
        gobjClientAddrs().DeleteAddress(qint16(row));
        // The row above becomes current and the lists under the grid are set to it. For row 1
        // there is only the heading above, which has no address to follow.
        if (row > 1) followRow(s, row - 1);
    }
    if (g->Row() == 0) s.cmdDelete->setEnabled(false);
    redraw(g);
    return true;
}

}  // namespace koru::ClientAddrGrid_cr
