#pragma once
// Cores of the policy number screen: the load, the prefix list, the combo's server number, the
// number update with the next endorsement number, the OK that asks and issues, Cancel and the
// close of the window. This edition's hooks (GetPolNo_ba.h) replace the load's proposal and the
// OK; the core OK and the core leaving of txtPolicyNo then never run.

#include <QString>

#include <functional>

class QWidget;

namespace koru {

class frmGetPolNo;

namespace GetPolNo_cr {

// Kept between openings: the length of the last prefix read (0 until a list was read) and the
// can-rewrite answer of the last load ("Y" a cancelled policy rewritten under its number).
inline int gPrefixLength = 0;
inline QString gCanRewrite;

bool frmGetPolNo_Form_Load_Core(frmGetPolNo& s);
bool frmGetPolNo_cbopolicyno_DropDown_Core(frmGetPolNo& s);
bool frmGetPolNo_cbopolicyno_Change_Core(frmGetPolNo& s);
bool frmGetPolNo_cbopolicyno_LostFocus_Core(frmGetPolNo& s);
bool frmGetPolNo_txtPolicyNo_LostFocus_Core(frmGetPolNo& s);
bool frmGetPolNo_cmdOK_Click_Core(frmGetPolNo& s);
bool frmGetPolNo_cmdCancel_Click_Core(frmGetPolNo& s);
bool frmGetPolNo_Form_QueryUnload_Core(frmGetPolNo& s, bool& cancel, int unloadMode);
// Records the number (and the certificate box's number) on the WIP and reads the next
// endorsement number into glEndorNo; result true when both were done. gstrPolicyNo and glCertNo
// change only once the server took the number.
bool frmGetPolNo_UpdatePolNo_Core(frmGetPolNo& s, QString& number, bool& result);

// The accepted number into gstrPolicyNo, the WIP released (false, its warning shown, when it
// was not), beforeBind run, the bind posted and the screen unloaded.
bool ReleaseAndPostBind(frmGetPolNo& s, const QString& number, const std::function<void()>& beforeBind);

// Single-byte characters only in txtPolicyNo; digits only in the certificate box.
void FilterPolicyNoKey(qint16& keyAscii);
void FilterCertificateKey(qint16& keyAscii);
// The certificate box's number: digits, blank is 0.
qint32 CertificateBoxNumber(const frmGetPolNo& s);
// One Right-arrow key stroke to the control with the focus in the screen.
void SendRightArrow(QWidget* screen);

}  // namespace GetPolNo_cr
}  // namespace koru
