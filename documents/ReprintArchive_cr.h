#pragma once
// The cores of "Reprint Archive Document" (frmReprintArchive).

#include <QString>

namespace koru {

class frmReprintArchive;

namespace ReprintArchive_cr {

inline constexpr qint32 kMsgNoReason = 1459;
inline constexpr qint32 kMsgNotReprinted = 1520;

bool Form_Load_Core(frmReprintArchive& s);
bool cmdReprint_Click_Core(frmReprintArchive& s);
bool cmdCancel_Click_Core(frmReprintArchive& s);

}  // namespace ReprintArchive_cr
}  // namespace koru
