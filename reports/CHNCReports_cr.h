#pragma once
// Cores of the report selection.

class QString;
class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;
class QWidget;

namespace koru {
class frmCHNCReports;
}

namespace koru::CHNCReports_cr {

bool frmCHNCReports_Form_Load_Core(frmCHNCReports& s);
bool frmCHNCReports_lstReports_Click_Core(frmCHNCReports& s);
bool frmCHNCReports_lstReports_DblClick_Core(frmCHNCReports& s);
bool frmCHNCReports_cmdShowRpt_Click_Core(frmCHNCReports& s);
bool frmCHNCReports_cmdCancel_Click_Core(frmCHNCReports& s);

// The list of the group's reports (cl_cr_SelectTreports) and the fixed options, the first chosen.
// A report row keeps its file (column 0) and id as item data.
void FillReportList(QTreeWidget* list);

// The load of a report selection screen: its captions, the list filled and its first entry
// chosen, OK enabled.
void LoadReportSelection(QWidget& screen, QTreeWidget* list, QPushButton* ok);

// What an entry of that list chooses: a report row its name, file and id; an option its text and
// its own file, with no id.
void ChooseEntry(const QTreeWidgetItem* item, QString* name, QString* file, QString* id);

}  // namespace koru::CHNCReports_cr
