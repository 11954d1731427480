#pragma once
// The edition's hooks of the China location screen. The load's prepare the province and industry
// class lists; the activation's skip one activation after a failed check and propose the client's
// address for a first location. The display of a location, the clearing of its details, the
// mailing address proposed for a first location and the address layouts are done by their
// before-hooks, which return False. The others do nothing and return True.

#include <QString>

namespace koru {

class frmLocationPVN;
struct GridRow;

namespace LocationPVN_ba {

// Raised by the load; lowered by a save whose checks failed, which makes the next activation run
// neither its core nor its after-hook (and raise the flag again).
inline bool gbLocnActivated = false;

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
