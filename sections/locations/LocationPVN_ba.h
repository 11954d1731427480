#pragma once
// The edition's hooks of the China location screen: the seams around its load and activation and
// around the public methods that show, clear, store and delete locations. Each does nothing and
// returns True until the work that fills it is built.

#include <QString>

namespace koru {

class frmLocationPVN;
struct GridRow;

namespace LocationPVN_ba {

bool frmLocationPVN_Form_Load_Before(frmLocationPVN& s, bool& m_bEditable, qint16& m_nAddModDel, QString& m_strWipNo);
bool frmLocationPVN_Form_Load_After(frmLocationPVN& s, bool& m_bEditable, qint16& m_nAddModDel, QString& m_strWipNo);
bool frmLocationPVN_Form_Activate_Before(frmLocationPVN& s, QString& m_strCountryCd, QString& m_strSICCd);
bool frmLocationPVN_Form_Activate_After(frmLocationPVN& s, QString& m_strCountryCd, QString& m_strSICCd);

bool frmLocationPVN_CleanupFields_Before(frmLocationPVN& s);
bool frmLocationPVN_CleanupFields_After(frmLocationPVN& s);
bool frmLocationPVN_ClearLocDetails_Before(frmLocationPVN& s);
bool frmLocationPVN_ClearLocDetails_After(frmLocationPVN& s);
bool frmLocationPVN_AddModLocationRec_Before(frmLocationPVN& s, qint16& m_nAddModDel, bool& m_bAddlInterest,
                                             bool& m_bEnggRequest, qint16& m_nEnggSurvey, GridRow& m_LocRow,
                                             QString& m_strLocNo, QString& m_strLocDesc, bool& m_bUseLocalAddr,
                                             QString& m_strCountryCd);
bool frmLocationPVN_AddModLocationRec_After(frmLocationPVN& s, qint16& m_nAddModDel, bool& m_bAddlInterest,
                                            bool& m_bEnggRequest, qint16& m_nEnggSurvey, GridRow& m_LocRow,
                                            QString& m_strLocNo, QString& m_strLocDesc, bool& m_bUseLocalAddr,
                                            QString& m_strCountryCd);
bool frmLocationPVN_DeleteLocationRec_Before(frmLocationPVN& s, QString& m_strLocNo);
bool frmLocationPVN_DeleteLocationRec_After(frmLocationPVN& s, QString& m_strLocNo);
bool frmLocationPVN_DisplayLocList_Before(frmLocationPVN& s, bool& m_bAddlInterest, bool& m_bEnggRequest,
                                          QString& m_strLocNo);
bool frmLocationPVN_DisplayLocList_After(frmLocationPVN& s, bool& m_bAddlInterest, bool& m_bEnggRequest,
                                         QString& m_strLocNo);
bool frmLocationPVN_DisplayMailAddress_Before(frmLocationPVN& s);
bool frmLocationPVN_DisplayMailAddress_After(frmLocationPVN& s);
bool frmLocationPVN_DispLocDetails_Before(frmLocationPVN& s, QString& m_strLocNo, QString& m_strLocDesc,
                                          QString& m_strSICCd);
bool frmLocationPVN_DispLocDetails_After(frmLocationPVN& s, QString& m_strLocNo, QString& m_strLocDesc,
                                         QString& m_strSICCd);
bool frmLocationPVN_SetForeignAddressControls_Before(frmLocationPVN& s, bool& m_bUseLocalAddr);
bool frmLocationPVN_SetForeignAddressControls_After(frmLocationPVN& s, bool& m_bUseLocalAddr);
bool frmLocationPVN_SetLocalAddressControls_Before(frmLocationPVN& s, bool& m_bUseLocalAddr);
bool frmLocationPVN_SetLocalAddressControls_After(frmLocationPVN& s, bool& m_bUseLocalAddr);

}  // namespace LocationPVN_ba
}  // namespace koru
