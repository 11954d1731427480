#pragma once
// The cores of the lost-information dialog (frmCHNLostInfo).

#include <QString>

namespace koru {
class frmCHNLostInfo;
}

namespace koru::modCHNLostInfo_cr {

inline const QString kCompanyList = QStringLiteral("MKT-INSURANCE-COMPANY");
inline const QString kReasonList = QStringLiteral("MKT-QUOTATION-LOST-CODE");

// The update's command text from the dialog's choices and the selection's number.
QString LostCommandText(const frmCHNLostInfo& s, const QString& number);

bool Form_Load_Core(frmCHNLostInfo& s);
bool LoadCompanies_Core(frmCHNLostInfo& s);
bool LoadReasons_Core(frmCHNLostInfo& s);
bool cmdOk_Click_Core(frmCHNLostInfo& s);
bool cmdCancel_Click_Core(frmCHNLostInfo& s);
bool txtExpiryDt_LostFocus_Core(frmCHNLostInfo& s);

}  // namespace koru::modCHNLostInfo_cr
