/*
 * Runs the report selection: a two-column list of the group's reports followed by three fixed
 * options, from which the user opens one. Report rows carry their file and id as item data, and
 * ChooseEntry turns the current row into the name, file and id kept on the screen. The show button
 * opens what those three fields hold, so the click core has to run before it. LoadReportSelection
 * and ChooseEntry also serve the cover note selection.
 */
#include "reports/CHNCReports_cr.h"

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "reports/frmCHNCReports.h"
#include "reports/report_file.h"

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

namespace koru::CHNCReports_cr {

namespace {

constexpr qint32 kMsgSelectReport = 3902;
constexpr int kFileRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;

// Item data is set for reports alone, and ChooseEntry tells the two kinds apart by its presence; a
// report with an empty file name therefore still counts as a report. The tree owns the item from
// its construction on.
void addEntry(QTreeWidget* list, const QString& id, const QString& name, const QString& file, bool report) {
    auto* item = new QTreeWidgetItem(list, {id, name});
    if (report) {
        item->setData(0, kFileRole, file);
        item->setData(0, kIdRole, id);
    }
}

}  // namespace

void FillReportList(QTreeWidget* list) {
    list->clear();
    QVector<QStringList> rows;
    // A failed call leaves the fixed entries only.
    if (ReadCommandRows("exec cl_cr_SelectTreports " + QuotedText(gstrRefGroupCd), &rows))
        for (const QStringList& row : rows)
            addEntry(list, row.value(2).trimmed(), row.value(0).trimmed(), row.value(1).trimmed(), true);
    addEntry(list, QString(), QString::fromLatin1(kReportOptionsLine), QString(), false);
    addEntry(list, QString(), QString::fromLatin1(kReprintConfirmation), QString(), false);
    addEntry(list, QString(), QString::fromLatin1(kRetroactiveReinsurance), QString(), false);
    list->setCurrentItem(list->topLevelItem(0));
}

void ChooseEntry(const QTreeWidgetItem* item, QString* name, QString* file, QString* id) {
    *name = item->text(1).trimmed();
    if (item->data(0, kFileRole).isValid()) {
        *file = item->data(0, kFileRole).toString();
        *id = item->data(0, kIdRole).toString();
    } else {
        // An option runs its own report file, not the report row chosen before it.
        *file = OptionReportFile(*name);
        id->clear();
    }
}

void LoadReportSelection(QWidget& screen, QTreeWidget* list, QPushButton* ok) {
    LoadReportScreen(screen, QStringLiteral("Report Selection"));
    list->setHeaderLabels({TranslateLabel(QStringLiteral("Report Number")),
                           TranslateLabel(QStringLiteral("Report Name/Option"))});
    FillReportList(list);
    // Measured after the filling, since the width follows the contents.
    list->resizeColumnToContents(0);
    ok->setEnabled(true);
}

bool frmCHNCReports_Form_Load_Core(frmCHNCReports& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    LoadReportSelection(s, s.lstReports, s.cmdShowRpt);
    return true;
}

bool frmCHNCReports_lstReports_Click_Core(frmCHNCReports& s) {
    const QTreeWidgetItem* item = s.lstReports->currentItem();
    if (!item) return true;
    ChooseEntry(item, &s.mstrChosenName, &s.mstrChosenFile, &s.mstrChosenId);
    s.cmdShowRpt->setEnabled(true);
    return true;
}

bool frmCHNCReports_lstReports_DblClick_Core(frmCHNCReports& s) {
    // Makes the row the chosen one before the button opens it, and enables the button, as click()
    // on a disabled one does nothing.
    frmCHNCReports_lstReports_Click_Core(s);
    s.cmdShowRpt->click();
    return true;
}

bool frmCHNCReports_cmdShowRpt_Click_Core(frmCHNCReports& s) {
    if (!s.lstReports->currentItem()) {
        QApplication::beep();
        forms::MsgBox(GetMessageText(kMsgSelectReport));
        s.lstReports->setFocus();
        return false;
    }
    // Uses the stored choice, not the current item, which was tested just for being there.
    OpenChosenReport(s.mstrChosenName, s.mstrChosenFile, s.mstrChosenId);
    return true;
}

bool frmCHNCReports_cmdCancel_Click_Core(frmCHNCReports& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::CHNCReports_cr
