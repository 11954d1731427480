#pragma once
// Cores of the PD/BI single-block details screen (frmPropDamageBusiInterDetail): its load from the
// statistics table the server names for the section, the amounts, the limits on leaving each box,
// the save, and the display-currency view.

#include "money/currency.h"

#include <QString>

namespace koru {

class frmPropDamageBusiInterDetail;

namespace pdbid_cr {

inline constexpr qint32 kMsgTsiNeeded = 390;
inline constexpr qint32 kMsgMasAbove100 = 580;
inline constexpr qint32 kMsgPmlAbove100 = 581;
inline constexpr qint32 kMsgStopLossAboveLimit = 582;
inline constexpr qint32 kMsgTsiAboveLimit = 583;
inline constexpr qint32 kMsgNoPdBiTable = 20730;

// Where a section keeps its figures: the table answer of its line of business.
enum class PdBiTable { None, Property, Boiler };
// The answer for the current row's section ("TPPRPTY", "TPBOILMC"; anything else None).
PdBiTable PdBiTableOfRow();
// The read of the current row's figures: the issued copy in enquiry, else the work copy.
QString PdBiLoadCommand(PdBiTable table);
// The write of the figures as the four boxes hold them (PML, MAS, TSI, stop loss).
QString PdBiSaveCommand(PdBiTable table, const QString& pml, const QString& mas, const QString& tsi,
                        const QString& stopLoss);

// An amount box read: locale-neutral, "," and "$" removed, the number it begins with; 0 when it
// begins with none, the largest amount when it is too large to hold.
Currency AmountReading(const QString& text);
// A percentage box read: the number its locale-neutral text begins with.
Currency PercentReading(const QString& text);

bool frmPropDamageBusiInterDetail_Form_Load_Core(frmPropDamageBusiInterDetail& s);
// Writes the figures and closes the screen; stays open when TSI is blank (390) or the save failed.
bool frmPropDamageBusiInterDetail_cmdOK_Click_Core(frmPropDamageBusiInterDetail& s);
bool frmPropDamageBusiInterDetail_cmdCancel_Click_Core(frmPropDamageBusiInterDetail& s);
// Every change of TSI blanks both amounts, until MAS or PML is left again.
bool frmPropDamageBusiInterDetail_txtPropDamageTSI_Change_Core(frmPropDamageBusiInterDetail& s);
// Above 1,000,000,000: 583 (582 for the stop loss) and back to the box; either is blanked unless positive.
bool frmPropDamageBusiInterDetail_txtPropDamageTSI_LostFocus_Core(frmPropDamageBusiInterDetail& s);
bool frmPropDamageBusiInterDetail_txtPropDamageStoploss_LostFocus_Core(frmPropDamageBusiInterDetail& s);
// Above 100: 580 (581 for PML), back to the box, blanked; else the amounts are worked out again.
bool frmPropDamageBusiInterDetail_txtPropDamageMAS_LostFocus_Core(frmPropDamageBusiInterDetail& s);
bool frmPropDamageBusiInterDetail_txtPropDamagePML_LostFocus_Core(frmPropDamageBusiInterDetail& s);

bool frmPropDamageBusiInterDetail_CalcAmounts_Core(frmPropDamageBusiInterDetail& s);
qint16 frmPropDamageBusiInterDetail_CheckValid_Core(frmPropDamageBusiInterDetail& s);
// Sets s.saved: True when the server took the figures and the row is marked; a refused or failed
// save, and a section with no PD/BI table (20730), mark nothing.
bool frmPropDamageBusiInterDetail_Insert_Core(frmPropDamageBusiInterDetail& s);
bool frmPropDamageBusiInterDetail_loadDefault_Core(frmPropDamageBusiInterDetail& s);
bool frmPropDamageBusiInterDetail_SubPDBIDXQ5Conv_Core(frmPropDamageBusiInterDetail& s);

}  // namespace pdbid_cr
}  // namespace koru
