#pragma once
// Cores of the fire rate screen (frmExtCvrg): Cancel, the code lists that Enter refills and the
// statistical code list kept in step with its list. The load and OK are hooks (ExtCvrg_ba).

#include <QString>

class QComboBox;

namespace koru {

class frmExtCvrg;

namespace ExtCvrg_cr {

inline constexpr qint32 kMsgPremiumOrRate = 4086;
inline constexpr qint32 kMsgLeaveWithoutSaving = 1752;
inline const QString kStatListKey = QStringLiteral("LOCAL-STAT-ACCOUNT-NUMBER");

// New business and renewal change the values; every other transaction only looks.
bool EditableTransaction();

bool frmExtCvrg_cmdCancel_Click_Core(frmExtCvrg& s);
// Enter in a list that has the focus refills it from its reference list, filtered by the text in
// the box, and selects the first entry; that Enter goes no further (it does not press OK).
bool frmExtCvrg_List_KeyPress_Core(frmExtCvrg& s, QComboBox* list, qint16& keyAscii);
bool frmExtCvrg_cbostatinfo_Click_Core(frmExtCvrg& s);
bool frmExtCvrg_treftab_prop_read_Core(frmExtCvrg& s, const QString& listKey, QComboBox* list, qint16 width,
                                       const QString& code);

}  // namespace ExtCvrg_cr
}  // namespace koru
