/*
 * Wires the reinsurance report dialog: OK goes to its core, while Cancel unloads the form directly
 * and Esc presses Cancel.
 */
#include "reports/frmReport.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "reports/report_screens_cr.h"

namespace koru {

frmReport::frmReport(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return ReportScreens_cr::frmReport_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return forms::Unload(this), true; });
    // Runs after setupUi, since the load core writes the title label.
    forms::RunEvent({}, [this] { return ReportScreens_cr::frmReport_Form_Load_Core(*this); });
}

// Esc is Cancel.
void frmReport::reject() { cmdCancel->click(); }

}  // namespace koru
