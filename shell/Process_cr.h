#pragma once
// Cores of the process status screen: its load and listings, the delete of a request, the
// double-click that carries on with a request's work, and the close.

#include <QString>

namespace koru {
class frmProcess;
}

namespace koru::Process_cr {

bool frmProcess_Form_Load_Core(frmProcess& screen);
bool frmProcess_cmdProcStatRefresh_Click_Core(frmProcess& screen);
bool frmProcess_cmdAll_Click_Core(frmProcess& screen);
bool frmProcess_cmdDelete_Click_Core(frmProcess& screen);
bool frmProcess_cmdOK_Click_Core(frmProcess& screen);
bool frmProcess_Form_QueryUnload_Core(frmProcess& screen, bool& cancel, int unloadMode);
bool frmProcess_grdClntSrvr_click_Core(frmProcess& screen);
bool frmProcess_grdClntSrvr_dblclick_Core(frmProcess& screen);
bool frmProcess_grdClntSrvr_KeyDown_Core(frmProcess& screen, qint16& keyCode, qint16 shift);

// The screen's public methods.
void BuildGrid(frmProcess& screen, const QString& commandText);
void ClearGrid(frmProcess& screen);
void ProcessLabel(frmProcess& screen);

// The listing of the load and of Refresh: the failed requests for the exit options, else the
// pending ones, of the signed-on user.
QString ListingCommand(const frmProcess& screen);

}  // namespace koru::Process_cr
