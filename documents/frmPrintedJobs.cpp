/*
 * Connects the list of printed jobs to the core functions of PrintedJobs_cr and manages the
 * screen's way out. Loading runs at the end of the constructor, activation runs
 * Form_Activate_Core, and unloading runs Form_Unload_Core. The unloading flag, set as the first
 * step of Unload, keeps the activation and close box code from running again while the screen goes
 * down.
 */
#include "documents/frmPrintedJobs.h"

#include "documents/PrintedJobs_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

#include <QEvent>

namespace koru {

frmPrintedJobs::frmPrintedJobs(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace PrintedJobs_cr;
    forms::bind(cmdView, &QPushButton::clicked, [this] { return cmdView_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    // A double click goes through the View button, so it does nothing while that button is
    // disabled.
    connect(vaJobList, &QTableWidget::cellDoubleClicked, this, [this] { cmdView->click(); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

frmPrintedJobs::~frmPrintedJobs() = default;

void frmPrintedJobs::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !unloading)
        forms::RunEvent({}, [this] { return PrintedJobs_cr::Form_Activate_Core(*this); });
}

void frmPrintedJobs::QueryUnload(bool& cancel, int unloadMode) {
    // The close box presses Close, which unloads the screen itself.
    if (unloadMode == forms::vbFormControlMenu && !unloading) {
        cancel = true;
        cmdCancel->click();
    }
}

void frmPrintedJobs::Unload(bool&) {
    // Set before Form_Unload_Core, because an activation change during that call would otherwise
    // run Form_Activate_Core on a screen being torn down.
    unloading = true;
    PrintedJobs_cr::Form_Unload_Core(*this);
}

}  // namespace koru
