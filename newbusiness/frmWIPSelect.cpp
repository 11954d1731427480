/*
 * Connects the WIP grid and the buttons to their cores and runs the load core once all connections
 * are made.
 */
#include "newbusiness/frmWIPSelect.h"

#include "newbusiness/WipDialogs_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

frmWIPSelect::frmWIPSelect(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace WipDialogs_cr;
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmWIPSelect_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmWIPSelect_cmdCancel_Click_Core(*this); });
    forms::bind(grdWIPSelect, &forms::Grid::Click, [this] { return frmWIPSelect_grdWIPSelect_Click_Core(*this); });
    // A double click runs the OK core directly, without going through cmdOK, so the button's
    // enabled state does not hold it back.
    forms::bind(grdWIPSelect, &forms::Grid::DblClick, [this] { return frmWIPSelect_cmdOK_Click_Core(*this); });
    // The key code comes by reference and is captured that way, so the core is handed the grid's
    // own value.
    connect(grdWIPSelect, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return frmWIPSelect_grdWIPSelect_KeyDown_Core(*this, keyCode, shift); });
    });
    forms::RunEvent({}, [this] { return frmWIPSelect_Form_Load_Core(*this); });
}

void frmWIPSelect::reject() { cmdCancel->click(); }

}  // namespace koru
