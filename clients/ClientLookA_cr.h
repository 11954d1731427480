#pragma once
// The client search's behaviour: criteria and their keys, the name searches of the client and
// prospect tables, the result grid, the search by client number, Clear and Cancel, and what the
// chosen client is for (client_state_set by giClientAction: 1 hand back, 2 change, 3 view,
// 4 create from the criteria, 5 search by number, 6 create from a prospect).

#include <QString>


namespace koru {

class frmClientLookA;

namespace ClientLookA_cr {

bool Form_Load_Core(frmClientLookA& s);
bool Form_Activate_Core(frmClientLookA& s);
bool optSearch_Click_Core(frmClientLookA& s);
bool cmbClientType_Click_Core(frmClientLookA& s);
bool txtLName_KeyPress_Core(frmClientLookA& s, qint16& key);
bool txtLocalName_KeyPress_Core(frmClientLookA& s, qint16& key);
bool txtMajorClientGrpCd_KeyPress_Core(frmClientLookA& s, qint16& key);
bool txtFName_KeyPress_Core(frmClientLookA& s, qint16& key);
bool cmbTitle_KeyPress_Core(frmClientLookA& s, qint16& key);
bool txtLName_Change_Core(frmClientLookA& s);
bool txtClID_KeyPress_Core(frmClientLookA& s, qint16& key);
bool grdClientResult_Click_Core(frmClientLookA& s);
bool grdClientResult_DblClick_Core(frmClientLookA& s);
// Enter on a result row does what a double-click on it does.
bool grdClientResult_KeyPress_Core(frmClientLookA& s, qint16& key);
bool cmdClear_Click_Core(frmClientLookA& s);
bool cmdCancel_Click_Core(frmClientLookA& s);
// The questions of Cancel and of the close button; False keeps the screen open.
bool cmdCancel_Steps(frmClientLookA& s);
bool cmdSelect_Click_Core(frmClientLookA& s);
bool cmdOK_Click_Core(frmClientLookA& s);
bool cmdView_Click_Core(frmClientLookA& s);
bool cmdCreate_Click_Core(frmClientLookA& s);
bool cmdCopyPros2Client_Click_Core(frmClientLookA& s);
bool cmdViewPolicies_Click_Core(frmClientLookA& s);

// The screen's methods.
void clearall(frmClientLookA& s);
qint16 search_type(frmClientLookA& s, qint16& key, const QString& box);
bool sql_client_read(frmClientLookA& s, const QString& typeCode, const QString& nameFlag);
qint16 CLIENT_MSG(frmClientLookA& s, qint16& key);
void SetScreenByType(frmClientLookA& s, bool individual);
void FindSelectedType(frmClientLookA& s, QString& kind);
void SetNames(frmClientLookA& s, const QString& englishName, const QString& firstName, const QString& kind);
// The chosen client's previous names (of txtClID), shown only when there are any, the first one
// that begins with wantedPrefix chosen.
void ShowPreviousNames(frmClientLookA& s, const QString& wantedPrefix);
void Disable_Cmd(frmClientLookA& s);
void Enable_Cmd(frmClientLookA& s);
void client_state_set(frmClientLookA& s);
void sDisplayGridLabelsClientResult(frmClientLookA& s);
void sClrGrdClientResult(frmClientLookA& s);
QString fGetClientPhone(const QString& key);
// A client saved from a screen the search opened: its rows in the results show what is stored now
// (name, contact, telephone), not what the search found before the save.
void ShowSavedClient(frmClientLookA& s, const QString& clientNo);
void sLoadDataForClientID(frmClientLookA& s);
void SearchClientById(frmClientLookA& s);

// A typed client number: one beginning with "0" padded with zeros to 10, else as typed (trimmed).
QString NormalizedClientNo(const QString& typed);

}  // namespace ClientLookA_cr
}  // namespace koru
