#pragma once
// The cores of the claims experience screen (frmClmHistoryAndMovments): its load by transaction
// type, the tabs, the Screens menu, the header, claims, experience and summary loads, the two
// grids and their totals, the year filter, the search panel and the previous-loss commands.
// Every core returns true, also after the error it reported ("Err: N, text"), so the after-hook
// runs.

#include "money/currency.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QComboBox;

namespace koru {
class frmClmHistoryAndMovments;
}

namespace koru::ClmHistr_CR {

bool Form_Load_Core(frmClmHistoryAndMovments& s);
bool SSTab_Click_Core(frmClmHistoryAndMovments& s);
bool Sub_mnuScreens_Click_Core(frmClmHistoryAndMovments& s, int index);
bool ComboBoxes_Click_Core(frmClmHistoryAndMovments& s, int index);
bool ComboBoxes_KeyPress_Core(frmClmHistoryAndMovments& s, int index, qint16& keyAscii);
bool SSCommands_Click_Core(frmClmHistoryAndMovments& s, int index);

bool Load_labels_Core(frmClmHistoryAndMovments& s);
bool Load_General_Info_Core(frmClmHistoryAndMovments& s, const QString& policyNo, qint32 endorNo,
                            const QString& renewalCertNo, const QString& appMode, const QString& office);
bool Load_ComboBox_Core(frmClmHistoryAndMovments& s, const QStringList& items, const QString& firstItem,
                        QComboBox* combo);
bool Load_ComboBox_Core(frmClmHistoryAndMovments& s, const QString& command, const QString& firstItem,
                        QComboBox* combo);
bool load_clmsummary_Core(frmClmHistoryAndMovments& s, const QString& office, const QString& policyNo, qint32 certNo,
                          qint32 year, const QString& claimNo, const QString& status, qint32 messageNo,
                          const QString& attachment);
bool load_prmclm_experience_Core(frmClmHistoryAndMovments& s, const QString& office, const QString& policyNo,
                                 qint32 certNo, qint32 year);
bool Load_Clmsummery_gen_info_Core(frmClmHistoryAndMovments& s, const QString& year);
bool sLoadPrevLossClaimDtl_Core(frmClmHistoryAndMovments& s, bool& result);
bool load_grd_Header_Core(frmClmHistoryAndMovments& s);
bool load_grd_clmsummary_Core(frmClmHistoryAndMovments& s, const QVector<QStringList>& rows);
bool load_grd_prmclm_experience_Core(frmClmHistoryAndMovments& s, const QVector<QStringList>& rows);
bool Calc_Totals_Core(frmClmHistoryAndMovments& s);

// A grid cell's or box's number as the totals and the summary read it: trailing non-digits
// dropped ("12.50%"), the thousands marks of the "Standard" style read, the sign kept ("-5" is
// -5); empty is 0. A text that is still no number is a type mismatch (RuntimeError 13).
Currency CellValue(const QString& cell);

}  // namespace koru::ClmHistr_CR
