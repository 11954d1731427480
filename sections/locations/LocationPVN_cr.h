#pragma once
// The cores of the China location screen: its load and activation, the colours of its mandatory
// code lists, the industry class, local occupancy, SIC and sub-SIC chain with its typed codes, the
// client's address proposed for a first location, the location's CRESTA sub-zone kept as an
// additional detail, and the removal of a worksheet row's standard endorsements.

#include <QString>

class QComboBox;
class QLineEdit;

namespace koru {

class frmLocationPVN;
struct GridRow;

namespace LocationPVN_cr {

// Items of the classification lists are the description padded to 90 characters, then the code
// part the list's procedure gives: the code itself, or for a local occupancy its standard industry
// code in 4 characters, a blank and its own code. A typed code is matched against the item from
// character width + 2 (FindListIndexByPaddedCode).
inline constexpr qint16 kIndustryClassCodeWidth = 89;
inline constexpr qint16 kLocalOccupancyCodeWidth = 94;
inline constexpr qint16 kSicCodeWidth = 89;
inline constexpr qint16 kCountryWidth = 30;
// The code of a classification item: its last 4 characters, trimmed.
QString ItemCode(const QString& item);
// The standard industry code of a local-occupancy item: the first 4 of its last 9 characters.
QString OccupancySicCode(const QString& item);

// Set when, for a package (CBU) product, a local occupancy other than the stored one is picked;
// the Save reads it. Cleared at every load.
inline bool m_bLocalOccChanged = false;

// --- Load and activation -------------------------------------------------------------------------
// False in enquiry and cancellation (the load's after-hook does not run).
bool frmLocationPVN_Form_Load_Core(frmLocationPVN& s, bool& m_bEditable, qint16& m_nAddModDel, QString& m_strWipNo);
bool frmLocationPVN_Form_Activate_Core(frmLocationPVN& s, QString& m_strCountryCd, QString& m_strSICCd);
// The colours of the industry class and occupancy lists by the product's line and type.
bool frmLocationPVN_PopulateLists_Core(frmLocationPVN& s);

// --- Industry class, local occupancy, SIC, sub-SIC ------------------------------------------------
bool frmLocationPVN_cmbICC_Click_Core(frmLocationPVN& s);
bool frmLocationPVN_txtICC_LostFocus_Core(frmLocationPVN& s);
bool frmLocationPVN_cmbLocalOccupancy_Click_Core(frmLocationPVN& s);
bool frmLocationPVN_txtLocalOccupancy_LostFocus_Core(frmLocationPVN& s);
bool frmLocationPVN_cmbWWOCC_Click_Core(frmLocationPVN& s);
bool frmLocationPVN_txtWWOcc_LostFocus_Core(frmLocationPVN& s);
bool frmLocationPVN_cmbSIC_click_Core(frmLocationPVN& s);
bool frmLocationPVN_txtSIC_LostFocus_Core(frmLocationPVN& s);
// The got-focus core of the four code boxes: the code is selected for typing over.
bool SelectCodeForTyping(QLineEdit& box);
// Reloads the local occupancies of the industry class in hand.
bool frmLocationPVN_load_LocalOccupancy_Core(frmLocationPVN& s);
// Any character typed in the SIC list opens the keyword search on it; the key goes no further.
bool frmLocationPVN_cmbWWOCC_KeyPress(frmLocationPVN& s, qint16& keyAscii);

// --- Default address --------------------------------------------------------------------------------
// The client's main address as the proposal for the location: the country by name, then the
// address in the foreign layout, or in the home country's lists by name and the postal code by
// its beginning.
void SetLocationFromClientAddress(frmLocationPVN& s);

// --- Additional location details (the CRESTA sub-zone) and row endorsements ---------------------------
inline const QString kCrestaSubZoneElement = QStringLiteral("CL-CRESTA-SUB-ZONE-CODE");
// Reads the sub-zone of the chosen list item's location into gstrCrestaSubZoneCd (blank when it
// has none); from the issued policy in enquiry and cancellation.
bool ReadLocationLAD(frmLocationPVN& s);
// Stores gstrCrestaSubZoneCd for the location; true when the server took it.
bool SaveLocationLAD(const QString& locNo);
bool SaveNewLocationLAD(frmLocationPVN& s);       // the last list item's location
bool SaveSelectedLocationLAD(frmLocationPVN& s);  // the chosen list item's location
bool DeleteLocationLAD(const QString& wipNo, const QString& wipIterNo, qint32 locNo);
// Removes the engineering surveys of the location in gstrCurLocNo; true when the server took it.
bool DeleteEngrSurvey();
// Saves the worksheet's pending edits, then clears the changed marks of the section rows of the
// locations named; false (marks kept) when the save failed.
bool UnmarkLocationSections(const QList<qint64>& locations);
// Removes the standard endorsements of the worksheet row (by its object numbers); true when sent.
bool DeleteRowStdEndorsements(const GridRow& row);
// A line of the location list from a location's number, text and status: "X - " (status E) or
// six blanks, then the text, in 60 characters; the status in 6; the number in 8.
QString LocationListItem(const QString& number, const QString& text, const QString& status);
// The location number of a list item: its last field, trimmed.
QString ListItemLocationNo(const QString& item);
// The status code of a list item: the first character of its status field and what follows.
QString ListItemStatus(const QString& item);
// The location text of a list item, without its status mark.
QString ListItemLocationText(const QString& item);
// Refills the list from the database, no line picked; raises the count of locations to the
// lines listed, never lowers it. A save for a side screen keeps the pick and the count.
bool frmLocationPVN_DisplayLocList_Core(frmLocationPVN& s, bool& m_bAddlInterest, bool& m_bEnggRequest,
                                        QString& m_strLocNo);

// --- The dispatch of the buttons and the list ------------------------------------------------------
// Run the Save chain with their request flag set, then clear it.
bool frmLocationPVN_cmdAddInt_Click_Core(frmLocationPVN& s, bool& m_bAddlInterest);
bool frmLocationPVN_cmdEnggSrv_Click_Core(frmLocationPVN& s, bool& m_bEnggRequest, qint16& m_nEnggSurvey);
bool frmLocationPVN_Location_Core(frmLocationPVN& s);
bool frmLocationPVN_lstLocation_click_Core(frmLocationPVN& s);
// Ctrl+W (key code 87 with the Ctrl bit 2) shows the chosen location as a double-click does.
bool frmLocationPVN_lstLocation_KeyDown_Core(frmLocationPVN& s, qint16& keyCode, qint16& shift);

// --- Save, close, catastrophe, the list, the mode options and the survey date -----------------------
// Save: the location stored, added or deleted by the mode; view-only, the sub-screen its button asked
// for, or the close. True when the screen stays with the location in hand.
bool frmLocationPVN_cmdOK_Click_Core(frmLocationPVN& s, bool& m_bAddlInterest, bool& m_bEnggRequest,
                                     qint16& m_nAddModDel);
// Close: refused (12058, the screen stays) while the policy has locations but no key location.
bool frmLocationPVN_cmdCancel_Click_Core(frmLocationPVN& s);
bool frmLocationPVN_cmdCatastrophe_Click_Core(frmLocationPVN& s);
// Shows the chosen location for modification (1566 for one of status E in an editable screen).
bool frmLocationPVN_lstLocation_dblclick_Core(frmLocationPVN& s, qint16& m_nAddModDel, bool& m_bEditable);
// 0 Add, 1 Modify, 2 Delete: the mode, the buttons and the Save caption.
bool frmLocationPVN_optAddModDel_Click_Core(frmLocationPVN& s, qint16 index, qint16& m_nAddModDel,
                                            QString& m_strCountryCd);
bool frmLocationPVN_txtDate_LostFocus_Core(frmLocationPVN& s);

// --- Seams of the public methods' own work: each does nothing and returns True until that work is
// built.
bool frmLocationPVN_CleanupFields_Core(frmLocationPVN& s);
bool frmLocationPVN_ClearLocDetails_Core(frmLocationPVN& s);
bool frmLocationPVN_AddModLocationRec_Core(frmLocationPVN& s, qint16& m_nAddModDel, bool& m_bAddlInterest,
                                           bool& m_bEnggRequest, qint16& m_nEnggSurvey, GridRow& m_LocRow,
                                           QString& m_strLocNo, QString& m_strLocDesc, bool& m_bUseLocalAddr,
                                           QString& m_strCountryCd);
bool frmLocationPVN_DeleteLocationRec_Core(frmLocationPVN& s, QString& m_strLocNo);
bool frmLocationPVN_DisplayMailAddress_Core(frmLocationPVN& s);
bool frmLocationPVN_DispLocDetails_Core(frmLocationPVN& s, QString& m_strLocNo, QString& m_strLocDesc,
                                        QString& m_strSICCd);
bool frmLocationPVN_SetForeignAddressControls_Core(frmLocationPVN& s, bool& m_bUseLocalAddr);
bool frmLocationPVN_SetLocalAddressControls_Core(frmLocationPVN& s, bool& m_bUseLocalAddr);

}  // namespace LocationPVN_cr
}  // namespace koru
