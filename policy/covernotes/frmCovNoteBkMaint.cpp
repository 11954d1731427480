/*
 * Connects the producer boxes, the book grid and the buttons of the book list to their core
 * functions. Key, grid and focus events go through RunEvent and button clicks through bind; the
 * load core runs once these are in place. The public operations that build, clear and read the
 * list run their cores through RunSteps.
 */
#include "policy/covernotes/frmCovNoteBkMaint.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "policy/covernotes/CovNoteBkMaint_cr.h"

namespace koru {

using namespace CovNoteBkMaint_cr;

frmCovNoteBkMaint::frmCovNoteBkMaint(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // The key is passed by reference down to the core, so a change made there reaches the caller
    // of this handler.
    forms::onKeyPress(
        txtProdNo, [this](qint16& key) { forms::RunEvent({}, [&] { return txtProdNo_KeyPress_Core(*this, key); }); });
    forms::onControlKeyDown(txtProdNm, [this](qint16& key, qint16&) {
        forms::RunEvent({}, [&] { return txtProdNm_KeyDown_Core(*this, key); });
    });
    // Column and row are copied for the inner call; the signal gives the column first.
    connect(spdCovNoteBk, &forms::Grid::Click, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return spdCovNoteBk_Click_Core(*this, col, row); });
    });
    // The double click drops its cell, so the core has to find the book's row from the screen's
    // own state.
    connect(spdCovNoteBk, &forms::Grid::DblClick, this,
            [this](int, int) { forms::RunEvent({}, [this] { return spdCovNoteBk_DblClick_Core(*this); }); });
    // Leaving the OK button is an event of its own, apart from the click connected next.
    forms::onLostFocus(cmdOK, [this] { forms::RunEvent({}, [this] { return cmdOK_LostFocus_Core(*this); }); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdIssNewBk, &QPushButton::clicked, [this] { return cmdIssNewBk_Click_Core(*this); });
    forms::bind(cmdRefresh, &QPushButton::clicked, [this] { return cmdRefresh_Click_Core(*this); });
    forms::bind(cmdHistory, &QPushButton::clicked, [this] { return cmdHistory_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

bool frmCovNoteBkMaint::BuildCovNoteBk() {
    return forms::RunSteps({}, [this] { return BuildCovNoteBk_Core(*this); });
}
bool frmCovNoteBkMaint::ClearCovNoteBk() {
    return forms::RunSteps({}, [this] { return ClearCovNoteBk_Core(*this); });
}
bool frmCovNoteBkMaint::GetCovNoteBkInfo(const QString& mode) {
    return forms::RunSteps({}, [&] { return GetCovNoteBkInfo_Core(*this, mode); });
}

// Escape and the close box leave as Close does.
void frmCovNoteBkMaint::reject() { cmdCancel->click(); }

}  // namespace koru
