/*
 * Builds the cover note's days dialog and hands its button and its load to the cores. The click is
 * bound before the load core runs, so that core already works on a wired dialog.
 */
#include "newbusiness/frmCHNCovNotesValidityPd.h"

#include "newbusiness/WipDialogs_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

#include <QRegularExpressionValidator>

namespace koru {

frmCHNCovNotesValidityPd::frmCHNCovNotesValidityPd(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Digits only; the range is OK's to check, with its message.
    txtNoOfDays->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtNoOfDays));
    forms::markLoaded(this);
    using namespace WipDialogs_cr;
    forms::bind(cmdOk, &QPushButton::clicked, [this] { return frmCHNCovNotesValidityPd_cmdOK_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmCHNCovNotesValidityPd_Form_Load_Core(*this); });
}

// Does not call QDialog::reject, so closing is left to the OK core; click() does nothing while
// cmdOk is disabled.
void frmCHNCovNotesValidityPd::reject() { cmdOk->click(); }

}  // namespace koru
