/*
 * Sets up the quote's days box, binds OK and then runs the load core; what happens to the days is
 * decided in the cores.
 */
#include "newbusiness/frmCHNQuoteValidityPeriod.h"

#include "newbusiness/WipDialogs_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

#include <QIntValidator>

namespace koru {

frmCHNQuoteValidityPeriod::frmCHNQuoteValidityPeriod(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Typing a minus sign or 1000 is refused, but an empty box stays possible and is left to the
    // OK core.
    intValidityPeriod->setValidator(new QIntValidator(0, 999, intValidityPeriod));
    forms::markLoaded(this);
    using namespace WipDialogs_cr;
    forms::bind(cmdOk, &QPushButton::clicked, [this] { return frmCHNQuoteValidityPeriod_cmdOk_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmCHNQuoteValidityPeriod_Form_Load_Core(*this); });
}

void frmCHNQuoteValidityPeriod::reject() { cmdOk->click(); }

}  // namespace koru
