/*
 * Declares the event and helper functions of one form as free functions that take the form by
 * reference and answer with a bool, so forward declarations of the form and QWidget are enough
 * here.
 */
#pragma once
// The cores of the additional liability cover screen (frmliabcov).

#include <QString>

class QWidget;

namespace koru {
class frmliabcov;
}

namespace koru::liabcov_cr {

bool frmliabcov_Form_Load_Core(frmliabcov& s);
bool frmliabcov_GetDefaultdata_Core(frmliabcov& s);
bool frmliabcov_treftab_tcombtab_read_Core(frmliabcov& s, const QString& listName, QWidget* list, qint16 width,
                                           const QString& code, const QString& kind);
bool frmliabcov_cbotariffcode_Click_Core(frmliabcov& s);
bool frmliabcov_cmdOK_Click_Core(frmliabcov& s);
bool frmliabcov_cmdCancel_Click_Core(frmliabcov& s);

}  // namespace koru::liabcov_cr
