/*
 * Wires the confirmation sheet dialog's buttons to their cores and sends Esc through Close, so
 * both leave the same way.
 */
#include "reports/frmConfirm.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "reports/report_screens_cr.h"

namespace koru {

frmConfirm::frmConfirm(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace ReportScreens_cr;
    forms::bind(cmdFind, &QPushButton::clicked, [this] { return frmConfirm_cmdFind_Click_Core(*this); });
    forms::bind(cmdReprint, &QPushButton::clicked, [this] { return frmConfirm_cmdReprint_Click_Core(*this); });
    forms::bind(cmdClose, &QPushButton::clicked, [this] { return forms::Unload(this), true; });
    // Comes last because the load core fills the grid, which needs the widgets that setupUi has
    // made.
    forms::RunEvent({}, [this] { return frmConfirm_Form_Load_Core(*this); });
}

// Esc is Close.
void frmConfirm::reject() { cmdClose->click(); }

}  // namespace koru
