/*
 * Connects the commission grid, its entry box and the buttons to the cores, and loads the screen
 * once everything is wired. Keys travel by reference, so a core can alter or swallow them before
 * the control acts. Mouse presses on the grid are caught by an event filter and handed to a core
 * as button and position. The public methods give the cores and other callers the same step runner
 * around the grid work.
 */
#include "newbusiness/frmProducerCommDetail.h"

#include "newbusiness/ProducerCommDetail_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"

#include <QMouseEvent>

namespace koru {

using namespace ProducerCommDetail_cr;

frmProducerCommDetail::frmProducerCommDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    wire();
    forms::RunEvent({}, [this] { return frmProducerCommDetail_Form_Load_Core(*this); });
}

void frmProducerCommDetail::wire() {
    const auto core = [this](bool (*f)(frmProducerCommDetail&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmProducerCommDetail_cmdCancel_Click_Core));
    forms::bind(cmdRefresh, &QPushButton::clicked, core(frmProducerCommDetail_cmdRefresh_Click_Core));
    forms::bind(cmdOK, &QPushButton::clicked, core(frmProducerCommDetail_cmdOK_Click_Core));
    forms::bind(cmdY, &QPushButton::clicked, core(frmProducerCommDetail_cmdY_Click_Core));
    forms::bind(cmdX, &QPushButton::clicked, core(frmProducerCommDetail_cmdX_Click_Core));
    forms::bind(grdComm, &forms::Grid::Click, core(frmProducerCommDetail_grdComm_Click_Core));
    forms::bind(grdComm, &forms::Grid::DblClick, core(frmProducerCommDetail_grdComm_DblClick_Core));
    // The reference argument works only over a direct connection, within one thread: the core's
    // change to keyCode must be back before the signal returns.
    connect(grdComm, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return frmProducerCommDetail_grdComm_KeyDown_Core(*this, keyCode, shift); });
    });
    connect(grdComm, &forms::Grid::KeyPress, this, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmProducerCommDetail_grdComm_KeyPress_Core(*this, keyAscii); });
    });
    // Mouse events of a scrolling view are delivered to its viewport, so a filter on the grid
    // itself would not see the presses.
    grdComm->viewport()->installEventFilter(this);
    forms::onGotFocus(txtEntry, [this] {
        forms::RunEvent({}, [this] { return frmProducerCommDetail_txtEntry_GotFocus_Core(*this); });
    });
    forms::onKeyPress(txtEntry, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmProducerCommDetail_txtEntry_KeyPress_Core(*this, keyAscii); });
    });
}

bool frmProducerCommDetail::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdComm->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Right gives 2, middle gives 4 and every other button 1, so the extra side buttons count
        // as left.
        const qint16 button = mouse->button() == Qt::RightButton ? 2 : mouse->button() == Qt::MiddleButton ? 4 : 1;
        // Relative to the grid's viewport, not the dialog, and rounded to whole pixels: 10.6, 20.2
        // becomes 11, 20.
        const QPoint at = mouse->position().toPoint();
        forms::RunEvent({}, [&] { return frmProducerCommDetail_grdComm_MouseDown_Core(*this, button, at.x(), at.y()); });
    }
    // The press is passed on, so the grid still handles it afterwards; the core has run before the
    // grid could move its current cell.
    return QDialog::eventFilter(watched, event);
}

bool frmProducerCommDetail::DisplayGridLabels() {
    return forms::RunSteps({}, [this] { return frmProducerCommDetail_DisplayGridLabels_Core(*this); });
}
bool frmProducerCommDetail::InitGrid() {
    return forms::RunSteps({}, [this] { return frmProducerCommDetail_InitGrid_Core(*this); });
}
bool frmProducerCommDetail::ClearGrid(forms::Grid* grid) {
    return forms::RunSteps({}, [this, grid] { return frmProducerCommDetail_ClearGrid_Core(*this, grid); });
}
bool frmProducerCommDetail::DisplayExistingRecords() {
    return forms::RunSteps({}, [this] { return frmProducerCommDetail_DisplayExistingRecords_Core(*this); });
}
bool frmProducerCommDetail::SubProCommDetailXQ5Conv() {
    return forms::RunSteps({}, [this] { return frmProducerCommDetail_SubProCommDetailXQ5Conv_Core(*this); });
}
bool frmProducerCommDetail::AddUpdateRecords() {
    return forms::RunSteps({}, [this] { return frmProducerCommDetail_AddUpdateRecords_Core(*this); });
}
qint16 frmProducerCommDetail::LastNonEmptyRow(forms::Grid* grid) {
    qint16 last = 0;
    forms::RunSteps({}, [&] {
        // The namespace must be written out: inside the class the bare name finds this method
        // first and would call it again. The result stays 0 if the step does not run.
        last = ProducerCommDetail_cr::LastNonEmptyRow(grid);
        return true;
    });
    return last;
}

void frmProducerCommDetail::reject() {
    forms::RunEvent({}, [this] { return frmProducerCommDetail_cmdCancel_Click_Core(*this); });
}

}  // namespace koru
