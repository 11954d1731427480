#pragma once
// Cores of the report selection.

class QTreeWidget;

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

}  // namespace koru::CHNCReports_cr
