/*
 * Builds the currency dialog and hands its buttons to the handlers in DispCur_cr, running the load
 * handler last in the constructor, so a caller that never shows the dialog still finds it loaded.
 */
#include "worksheet/frmDispCur.h"

#include "platform/forms/bind.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "worksheet/DispCur_cr.h"

namespace koru {

frmDispCur::frmDispCur(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace DispCur_cr;
    forms::bind(cmdOk, &QPushButton::clicked, [this] { return frmDispCur_cmdOk_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmDispCur_cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmDispCur_Form_Load_Core(*this); });
}

// Calls the OK button's handler directly, without a click signal from cmdOk.
void frmDispCur::cmdOk_Click_Substitute() {
    forms::RunEvent({}, [this] { return DispCur_cr::frmDispCur_cmdOk_Click_Core(*this); });
}

void frmDispCur::showChoice() { forms::MsgBox(forms::ListText(cmbDispCurCd)); }

}  // namespace koru
