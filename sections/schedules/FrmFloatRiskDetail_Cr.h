#pragma once
// The cores of the inland float risk level screen (frmFloatRiskDetail): the transit lines read
// from the policy in work (the issued policy in enquiry) with each line's description, the entry
// bar's edits, and the save, which checks every line (678, 679) before it writes any and keeps all
// the writes and removals of one OK in one transaction.

#include <QStringList>
#include <QVector>

namespace koru {
class frmFloatRiskDetail;
}

namespace koru::FrmFloatRiskDetail_Cr {

enum FloatColumn : int {
    kFloatText = 1,
    kFloatDescription = 2,
    kFloatDetail = 3,
    kFloatTextId = 4,
    kFloatTextLine = 5,
};
inline constexpr int kFloatColumns = 6;
inline constexpr int kFloatLines = 24;

// The transit update of one grid row with its action: "N" a new line, "C" a loaded one, "D" a
// loaded line removed from the grid (its text id given, its cells blank).
QString TransitUpdateCommand(const frmFloatRiskDetail& s, int row, const QString& action, qint64 removedTextId = 0);

bool FrmFloatRiskDetail_Form_Load_Core(frmFloatRiskDetail& s);
bool FrmFloatRiskDetail_InitGrid_Core(frmFloatRiskDetail& s);
bool FrmFloatRiskDetail_Get_FloatDtls_Core(frmFloatRiskDetail& s);
bool FrmFloatRiskDetail_Get_FloatEnq_Core(frmFloatRiskDetail& s);
bool FrmFloatRiskDetail_SelectText_Core(frmFloatRiskDetail& s);
bool FrmFloatRiskDetail_InsertRec_Core(frmFloatRiskDetail& s);

bool FrmFloatRiskDetail_cmdOK_Click_Core(frmFloatRiskDetail& s);
bool FrmFloatRiskDetail_cmdCancel_Click_Core(frmFloatRiskDetail& s);
bool FrmFloatRiskDetail_cmdX_Click_Core(frmFloatRiskDetail& s);
bool FrmFloatRiskDetail_cmdY_Click_Core(frmFloatRiskDetail& s);
bool FrmFloatRiskDetail_grdFloat_Click_Core(frmFloatRiskDetail& s);
bool FrmFloatRiskDetail_grdFloat_KeyDown_Core(frmFloatRiskDetail& s, qint16& keyCode, qint16 shift);
bool FrmFloatRiskDetail_grdFloat_SelChange_Core(frmFloatRiskDetail& s);
bool FrmFloatRiskDetail_txtEntry_Change_Core(frmFloatRiskDetail& s);
bool FrmFloatRiskDetail_txtEntry_KeyPress_Core(frmFloatRiskDetail& s, qint16& keyAscii);

}  // namespace koru::FrmFloatRiskDetail_Cr
