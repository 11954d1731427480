/*
 * Runs the cover note report selection on the list and the choice logic shared with
 * CHNCReports_cr. In the report group the show button opens the chosen report directly. For other
 * groups it merely accepts the choice, and PrintCoverNote later runs the chosen file with the
 * literals and selection formula it is given. Both ways rely on the name, file and id that the
 * click core stores on the screen.
 */
#include "reports/CovNoteRpt_cr.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/textutil.h"
#include "common/text/translate.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "reports/CHNCReports_cr.h"
#include "reports/frmCovNoteRpt.h"
#include "reports/report_file.h"

#include <QApplication>

namespace koru::CovNoteRpt_cr {

namespace {

constexpr qint32 kMsgCheckIni = 3901;
constexpr qint32 kCovNoteRptMsgSelectReport = 3902;
constexpr qint32 kMsgSelectCoverNote = 3909;

bool inReportGroup() { return gstrRefGroupCd.trimmed() == QLatin1String(kReportGroup); }

// Returns false so that a core can warn and refuse in one statement.
bool say(qint32 message) {
    QApplication::beep();
    forms::MsgBox(GetMessageText(message));
    return false;
}

}  // namespace

bool frmCovNoteRpt_Form_Load_Core(frmCovNoteRpt& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CHNCReports_cr::LoadReportSelection(s, s.lstCovNoteRpt, s.cmdShowRpt);
    return true;
}

bool frmCovNoteRpt_lstCovNoteRpt_Click_Core(frmCovNoteRpt& s) {
    const QTreeWidgetItem* item = s.lstCovNoteRpt->currentItem();
    if (!item) return true;
    CHNCReports_cr::ChooseEntry(item, &s.mstrChosenName, &s.mstrChosenFile, &s.mstrChosenId);
    s.cmdShowRpt->setEnabled(true);
    return true;
}

bool frmCovNoteRpt_lstCovNoteRpt_DblClick_Core(frmCovNoteRpt& s) {
    // Stores the choice first, and switches the button back on if PrintCoverNote had disabled it;
    // otherwise the click() below would do nothing.
    frmCovNoteRpt_lstCovNoteRpt_Click_Core(s);
    s.cmdShowRpt->click();
    return true;
}

bool frmCovNoteRpt_cmdShowRpt_Click_Core(frmCovNoteRpt& s) {
    if (!s.lstCovNoteRpt->currentItem()) {
        // The same gap is worded by group: 3902 in the report group, 3909 elsewhere.
        say(inReportGroup() ? kCovNoteRptMsgSelectReport : kMsgSelectCoverNote);
        s.lstCovNoteRpt->setFocus();
        return false;
    }
    // Outside the report group the selection only names the report PrintCoverNote runs.
    if (inReportGroup()) OpenChosenReport(s.mstrChosenName, s.mstrChosenFile, s.mstrChosenId);
    return true;
}

bool frmCovNoteRpt_cmdCancel_Click_Core(frmCovNoteRpt& s) {
    forms::Unload(&s);
    return true;
}

bool frmCovNoteRpt_PrintCoverNote_Core(frmCovNoteRpt& s, const QStringList& literals, const QString& selectionFormula) {
    // The report reads the data source of XQ5.INI; without one nothing is run.
    if (ReportIniValue(QStringLiteral("COMMON"), QStringLiteral("DataSourceName")).isEmpty()) return say(kMsgCheckIni);
    if (s.mstrChosenFile.trimmed().isEmpty()) return say(kCovNoteRptMsgSelectReport);
    // Has to succeed before the run, which takes its path and title from gvReportPath and
    // gvReportTitle.
    if (!SetReportFileName(s.mstrChosenFile, s.mstrChosenName)) return false;
    if (!RunReportToViewer(gvReportPath, gvReportTitle, literals, selectionFormula)) return false;
    // Reached after a successful run only, so a failed one can be repeated with the same choice.
    // After a success the file is empty, and another print without a new choice ends at message
    // 3902.
    s.mstrChosenFile.clear();
    s.cmdShowRpt->setEnabled(false);
    return true;
}

}  // namespace koru::CovNoteRpt_cr
