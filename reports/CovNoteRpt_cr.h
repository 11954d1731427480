#pragma once
// Cores of the cover notes' report selection.

#include <QString>
#include <QStringList>

namespace koru {
class frmCovNoteRpt;
}

namespace koru::CovNoteRpt_cr {

// The reference group whose OK opens the chosen report's screen.
inline constexpr char kReportGroup[] = "088000";

bool frmCovNoteRpt_Form_Load_Core(frmCovNoteRpt& s);
bool frmCovNoteRpt_lstCovNoteRpt_Click_Core(frmCovNoteRpt& s);
bool frmCovNoteRpt_lstCovNoteRpt_DblClick_Core(frmCovNoteRpt& s);
bool frmCovNoteRpt_cmdShowRpt_Click_Core(frmCovNoteRpt& s);
bool frmCovNoteRpt_cmdCancel_Click_Core(frmCovNoteRpt& s);
bool frmCovNoteRpt_PrintCoverNote_Core(frmCovNoteRpt& s, const QStringList& literals, const QString& selectionFormula);

}  // namespace koru::CovNoteRpt_cr
