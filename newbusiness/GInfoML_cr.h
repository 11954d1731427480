#pragma once
// Cores of the general-information screens that keep the screen in order around its work:
// creation, focus, the list-language key, closing, Exit and unload. They serve both screens.

#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

bool frmGInfoML_Form_Initialize_Core(GInfoScreen& s);
bool frmGInfoML_Form_GotFocus_Core(GInfoScreen& s);
// Ctrl with Backspace (8) or the key of code 192 flips the list language and takes the key.
bool frmGInfoML_Form_KeyDown_Core(GInfoScreen& s, qint16& KeyCode, qint16& Shift);
// The window's close button (mode 0) runs the Cancel chain; other modes run nothing.
bool frmGInfoML_Form_QueryUnload_Core(GInfoScreen& s, bool& Cancel, qint16& UnloadMode,
                                      QString& m_strMasterPolicyNo);
bool frmGInfoML_mnuExit_Click_Core(GInfoScreen& s, QString& m_strMasterPolicyNo);
// Back to the main menu: the previous-losses entry reset, the menu's rights, the screen closed.
bool frmGInfoML_Form_Unload_Core(GInfoScreen& s, bool& Cancel);

// The Cancel chain as the Cancel button runs it: before-hook, Cancel core, after-hook.
void RunCancelChain(GInfoScreen& s);

}  // namespace koru::GInfoML_cr
