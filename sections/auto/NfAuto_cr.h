#pragma once
// The cores of the non-fleet automobile screen: loading the vehicle types and the vehicle, the
// key filters and the checks on leaving a field, OK's checks and upsert of the vehicle with the
// marking of the worksheet row, and the way to the additional interests. Each takes the screen
// first and returns True unless it says otherwise.

#include <QLineEdit>
#include <QString>
#include <QtGlobal>

namespace koru {

class frmNfAuto;

namespace NfAuto_cr {

// Filter kinds: decimal digits, free text, digits.
constexpr qint16 kDecimalDigits = 1, kFreeText = 2, kDigits = 3;

bool ViewOnly();
bool Enquiry();
// The save's command for the fields as they stand.
QString SaveCommand(frmNfAuto& s);

bool Form_Load_Core(frmNfAuto& s);
bool AddModLocationRec_Core(frmNfAuto& s);
bool DispAutoDetails_Core(frmNfAuto& s);
bool CleanupFields_Core(frmNfAuto& s);
bool ClearAutoDetails_Core(frmNfAuto& s);
bool Filter_Core(frmNfAuto& s, qint16& keyCode, int currentLength, int maxLength, qint16 kind);
bool Validate_Core(frmNfAuto& s, qint16 kind, qint16& keyCode);

bool cmdOK_Click_Core(frmNfAuto& s);
bool cmdCancel_Click_Core(frmNfAuto& s);
bool cmdAddInt_Click_Core(frmNfAuto& s);
bool cboVehType_Home_Core(frmNfAuto& s);
// A filtered field's key press.
bool Field_KeyPress_Core(frmNfAuto& s, QLineEdit* field, qint16& keyAscii);
// A field's checks when it loses the focus.
bool Field_LostFocus_Core(frmNfAuto& s, QLineEdit* field);

}  // namespace NfAuto_cr
}  // namespace koru
