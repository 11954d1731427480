#pragma once
// The cores of the fees and charges screen: the load and the grid of fee rows, the in-cell
// editor of a fee's value, and the commit that stores one fee and recalculates the charges.

#include <QString>

namespace koru {
class frmFeePVN;
}

namespace koru::frmFeePVN_cr {

bool frmFeePVN_Form_Load_Core(frmFeePVN& s);
bool frmFeePVN_DisplayGridLabel_Core(frmFeePVN& s);
bool frmFeePVN_GetFeesData_Core(frmFeePVN& s);
bool frmFeePVN_grdFees_Click_Core(frmFeePVN& s, qint16& editRow, QString& editChargeType, QString& editRowKey);
bool frmFeePVN_txtGrEdit_KeyDown_Core(frmFeePVN& s, qint16& keyCode, qint16 shift);
bool frmFeePVN_txtGrEdit_KeyPress_Core(frmFeePVN& s, qint16& keyAscii);
// Stores the edit and recalculates the charges, the fee rows read again after; false, with the
// stored value back in the cell and the editor open, when the value is no number or the server
// refused (each said in a box).
bool frmFeePVN_CommitChange_Core(frmFeePVN& s, qint16& editRow, QString& editChargeType, QString& editRowKey);
bool frmFeePVN_cmdOK_Click_Core(frmFeePVN& s);
// The display-currency conversion of the fee values comes with the conversion's own work.
bool frmFeePVN_FeePVNXQ5Conv_Core(frmFeePVN& s);

// The location, section, risk and coverage numbers of a row key such as L1S2R3C4.
struct FeeRowKey {
    QString location, section, risk, coverage;
};
FeeRowKey SplitFeeRowKey(const QString& key);

}  // namespace koru::frmFeePVN_cr
