#pragma once
// Cores of the successful binds: the list read once at load, a row highlighted by a click or
// Ctrl+S, and OK (or the close box) closing it.

#include <QString>

namespace koru {
class frmSBind;
namespace forms {
class Grid;
}
}  // namespace koru

namespace koru::SBind_cr {

// The listing the screen sends for the user: its flag -1 (every user's) or " 0".
QString SBindCommand(qint16 viewAll);

bool frmSBind_Form_Load_Core(frmSBind& screen);
bool frmSBind_cmdOK_Click_Core(frmSBind& screen);
bool frmSBind_Form_QueryUnload_Core(frmSBind& screen, bool& cancel, int unloadMode);
bool frmSBind_grdClntSrvr_click_Core(frmSBind& screen);
bool frmSBind_grdClntSrvr_dblclick_Core(frmSBind& screen);
bool frmSBind_grdClntSrvr_KeyDown_Core(frmSBind& screen, qint16& keyCode, qint16 shift);
bool frmSBind_SBindLabel_Core(frmSBind& screen);
bool frmSBind_BuildGrid_Core(frmSBind& screen, const QString& commandText);
bool frmSBind_ClearGrid_Core(frmSBind& screen, forms::Grid* grid);

}  // namespace koru::SBind_cr
