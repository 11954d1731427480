#pragma once
// The client's addresses on the client information screen: the grid grdAddress kept in step with
// gobjClientAddrs (grid row i is address i), its load, cell edits, row moves, Add and Delete, the
// row checks and the mailing address copied into the client record.

#include <QString>

namespace koru {
class frmThClientInfo;
struct ClientRecord;
}  // namespace koru

namespace koru::ClientAddrGrid_cr {

// Grid columns after the row-header column.
enum Column {
    kColCountry = 1,
    kColLine1,
    kColLine2,
    kColLine3,
    kColProvince,
    kColCity,
    kColDistrict,
    kColZip,
    kColMail,
};

void DisplayGridLabels(frmThClientInfo& screen);
// Prepares the grid's current row for the country: its country cell, the required colours and
// the home country's lists or the free-text cells of another country.
void SetupAddressGrid(frmThClientInfo& screen, const QString& countryCd);
// Shows the country in the current row's country cell (and in cmbCountry).
void SetCountry(frmThClientInfo& screen, const QString& countryCd);
// The messages the current row raises, each followed by CR LF; empty when it is valid or there
// is no address row.
QString ValidateAddress(frmThClientInfo& screen);
// The messages of every row, each message once; the first failing row becomes the current row.
QString ValidateAllAddresses(frmThClientInfo& screen);

// Rebuilds the list from the client record and its stored other addresses and shows it; the
// last row is the current row.
void LoadAddresses(frmThClientInfo& screen);
// The mailing address into the record's main address; without one the record keeps its own.
void CopyMailingAddress(ClientRecord& record);
// True when an address of the list is the mailing address.
bool HasMailingAddress();

bool grdAddress_Change_Core(frmThClientInfo& screen, int col, int row);
bool grdAddress_Click_Core(frmThClientInfo& screen, int col, int row);
// The user's choice in a list under the grid (province, city, district, postal code by the
// column it fills) is the choice of that entry in the current row's cell, with all that follows.
bool ChooseInCurrentRow(frmThClientInfo& screen, int col);
// The same for a part typed into a box under the grid while the current row is abroad.
bool TypeInCurrentRow(frmThClientInfo& screen, int col);
bool cmdAdd_Click_Core(frmThClientInfo& screen);
bool cmdDelete_Click_Core(frmThClientInfo& screen);

}  // namespace koru::ClientAddrGrid_cr
