/*
 * Wires the four buttons of the quick-quote menu to their cores and runs the load core as the last
 * step of construction. The activation core runs again each time the window becomes active, and
 * Esc is turned into a click on Cancel.
 */
#include "newbusiness/frmQQMenu.h"

#include "newbusiness/QQMenu_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

#include <QEvent>

namespace koru {

frmQQMenu::frmQQMenu(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace QQMenu_cr;
    forms::bind(cmdSave, &QPushButton::clicked, [this] { return frmQQMenu_cmdSave_Click_Core(*this); });
    forms::bind(cmdQuote, &QPushButton::clicked, [this] { return frmQQMenu_cmdQuote_Click_Core(*this); });
    forms::bind(cmdConvert, &QPushButton::clicked, [this] { return frmQQMenu_cmdConvert_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmQQMenu_cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmQQMenu_Form_Load_Core(*this); });
}

void frmQQMenu::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ActivationChange also arrives when the window loses activation; isActiveWindow() lets only
    // the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::RunEvent({}, [this] { return QQMenu_cr::frmQQMenu_Form_Activate_Core(*this); });
}

// click() does nothing while cmdCancel is disabled, so Esc is then ignored too.
void frmQQMenu::reject() { cmdCancel->click(); }

}  // namespace koru
