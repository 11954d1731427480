/*
 * Connects the expired-quotes job screen to its core functions and owns the timer that drives the
 * job. Estimate, Run Job and Cancel are plain clicks, while the job itself advances through
 * tmrRunJob_Timer_Core on timeouts. Between two ticks control returns to the event loop, so the
 * window can repaint and take clicks.
 */
#include "policy/covernotes/frmCHNUpdMktgExpiredQCN.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "policy/covernotes/modCHNUpdMktgExpiredQCN_cr.h"
#include "policy/covernotes/trapped_event.h"

namespace koru {

using namespace modCHNUpdMktgExpiredQCN_cr;

frmCHNUpdMktgExpiredQCN::frmCHNUpdMktgExpiredQCN(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // Cancel is the only way out, so the DBA screen always comes back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    forms::markLoaded(this);
    // This sets the pace only: the timer does not run until it is started. 100 milliseconds allow
    // at most about ten ticks a second.
    tmrRunJob.setInterval(100);
    forms::bind(cmdEstimate, &QPushButton::clicked,
                [this] { return RunTrapped([this] { return cmdEstimate_Click_Core(*this); }); });
    forms::bind(cmdRunJob, &QPushButton::clicked,
                [this] { return RunTrapped([this] { return cmdRunJob_Click_Core(*this); }); });
    forms::bind(cmdCancel, &QPushButton::clicked,
                [this] { return RunTrapped([this] { return cmdCancel_Click_Core(*this); }); });
    connect(&tmrRunJob, &QTimer::timeout, this,
            [this] { forms::RunEvent({}, [this] { return RunTrapped([this] { return tmrRunJob_Timer_Core(*this); }); }); });
    forms::RunEvent({}, [this] { return RunTrapped([this] { return Form_Load_Core(*this); }); });
}

void frmCHNUpdMktgExpiredQCN::QueryUnload(bool& cancel, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu) cancel = true;
}

// Escape asks as Cancel does.
void frmCHNUpdMktgExpiredQCN::reject() { cmdCancel->click(); }

}  // namespace koru
