#pragma once
// The cores of "Document Printing" (frmDocPrinting).

#include <QString>

namespace koru {

class frmDocPrinting;

namespace DocPrinting_cr {

// Some marked rows were not saved: the screen stays open with their marks.
inline constexpr qint32 kMsgSettingsNotSaved = 22630;

inline constexpr int kColDocument = 1;
inline constexpr int kColPrinter = 2;
inline constexpr int kColDefer = 3;
inline constexpr int kColDocNo = 4;
inline constexpr int kColChanged = 5;

// The defer flag as stored shown as the screen writes it: blank or N "No", Y "Yes", any other
// letter as it is, upper-cased.
QString DeferText(const QString& flag);

bool Form_Load_Core(frmDocPrinting& s);
bool cmbUserId_Click_Core(frmDocPrinting& s);
bool LoadGrid(frmDocPrinting& s);
bool sprDocPrinting_Change_Core(frmDocPrinting& s, int col, int row);
// False when an update was refused or could not be sent; the rows not saved keep their mark.
bool UpdateDeferedPrinting(frmDocPrinting& s);
bool cmdOK_Click_Core(frmDocPrinting& s);
bool cmdCancel_Click_Core(frmDocPrinting& s);

}  // namespace DocPrinting_cr
}  // namespace koru
