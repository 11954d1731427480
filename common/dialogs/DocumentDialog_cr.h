/*
 * Event handlers of the question dialog as free functions that take the form by reference;
 * frmDocumentDialog calls them from its bindings and its showEvent.
 */
#pragma once

#include <QtGlobal>

namespace koru {
class frmDocumentDialog;
}

namespace koru::DocumentDialog_cr {

bool Form_Load_Core(frmDocumentDialog& screen);
bool Form_Activate_Core(frmDocumentDialog& screen);
bool cmdOk_Click_Core(frmDocumentDialog& screen);
bool cmdCancel_Click_Core(frmDocumentDialog& screen);
bool optYes_Click_Core(frmDocumentDialog& screen);
bool optNo_Click_Core(frmDocumentDialog& screen);
bool txtDialog_KeyPress_Core(frmDocumentDialog& screen, qint16& keyAscii);

}  // namespace koru::DocumentDialog_cr
