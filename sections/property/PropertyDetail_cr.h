#pragma once
// Cores of the property details screen (frmPropertyDetailPVN): its load with the PD/BI mode and the
// "Further Details" layout, its code lists, the display of the section's three stores (the
// line-of-business record, the China record and its further-detail rows) with the location's and
// block's defaults, and the field handlers.

#include <QString>

class QWidget;

namespace koru {

class frmPropertyDetailPVN;

namespace PropertyDetail_cr {

// Item widths the lists' codes are found by.
constexpr qint16 kWideList = 80;
constexpr qint16 kNarrowList = 60;
constexpr qint16 kSicItemWidth = 81;

bool frmPropertyDetailPVN_Form_Load_Before(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_Form_Load_Core(frmPropertyDetailPVN& s, QString& refNo, QString& sectCd);
bool frmPropertyDetailPVN_PopulateLists_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_new_SQL_list_read_Core(frmPropertyDetailPVN& s, const QString& listName, QWidget* list,
                                                 qint16 width, const QString& code, qint16& listLangId);
bool frmPropertyDetailPVN_DispPropDetails_Core(frmPropertyDetailPVN& s, QString& refNo, QString& blockNo,
                                               bool& recordExists, qint16& listLangId);

bool frmPropertyDetailPVN_txtMAS_Change_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_txtMFL_Change_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_txtPML_Change_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_txtSprinklerPct_LostFocus_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_txtYearBuilt_LostFocus_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_cmdCopy_Click_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_cmdBack_Click_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_cmbBusiness_Click_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_cmbSICDetails_Click_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_cmdCancel_Click_Core(frmPropertyDetailPVN& s);

// The save: the entries checked (the validation list names what is missing), then the section's
// record, China record and further details written as one unit, the rating made stale and the
// worksheet row marked changed, and the screen closed. A failed step changes nothing and leaves
// the screen open with its entries.
bool frmPropertyDetailPVN_addupdaterec_Core(frmPropertyDetailPVN& s, QString& refNo, QString& sectCd,
                                            bool& recordExists, qint16& listLangId);
// OK saves, or only closes where the screen is view-only.
bool frmPropertyDetailPVN_cmdOK_Click_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_chkSprinkler_Click_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_cmdBusInterrupt_Click_Core(frmPropertyDetailPVN& s);
bool frmPropertyDetailPVN_cmdCatastrophe_Click_Core(frmPropertyDetailPVN& s);

}  // namespace PropertyDetail_cr
}  // namespace koru
