/*
 * Ties the dialog's two buttons to their cores in OptionSelect_cr, and Esc to a click on Cancel,
 * so that both ways of cancelling run the same handler.
 */
#include "shell/frmOptionSelect.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "shell/OptionSelect_cr.h"

namespace koru {

frmOptionSelect::frmOptionSelect(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOk, &QPushButton::clicked,
                [this] { return OptionSelect_cr::frmOptionSelect_cmdOk_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked,
                [this] { return OptionSelect_cr::frmOptionSelect_cmdCancel_Click_Core(*this); });
    // Runs last, so the load core finds the widgets built and both buttons connected.
    forms::RunEvent({}, [this] { return OptionSelect_cr::frmOptionSelect_Form_Load_Core(*this); });
}

// Esc is Cancel.
void frmOptionSelect::reject() { cmdCancel->click(); }

}  // namespace koru
