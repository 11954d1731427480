#pragma once
// Cores of the screens that run a report: the criteria, producer portfolio, retroactive
// reinsurance and confirmation-sheet reprint.

namespace koru {
class frmConfirm;
class frmCriteria;
class frmPFolio;
class frmReport;
}  // namespace koru

namespace koru::ReportScreens_cr {

bool frmCriteria_Form_Load_Core(frmCriteria& s);
bool frmCriteria_cmdOK_Click_Core(frmCriteria& s);
bool frmPFolio_Form_Load_Core(frmPFolio& s);
bool frmPFolio_cmdOK_Click_Core(frmPFolio& s);
bool frmReport_Form_Load_Core(frmReport& s);
bool frmReport_cmdOK_Click_Core(frmReport& s);
bool frmConfirm_Form_Load_Core(frmConfirm& s);
bool frmConfirm_cmdFind_Click_Core(frmConfirm& s);
bool frmConfirm_cmdReprint_Click_Core(frmConfirm& s);

}  // namespace koru::ReportScreens_cr
