/*
 * Connects the CRM dialog's widgets to the step functions in CHNCRMDetails_cr, which do the work
 * on the dialog passed to them. The constructor binds the events and then starts the load step;
 * the three public methods let other code run single steps through RunSteps instead of RunEvent.
 */
#include "clients/frmCHNCRMDetails.h"

#include "clients/CHNCRMDetails_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"

namespace koru {

frmCHNCRMDetails::frmCHNCRMDetails(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace CHNCRMDetails_cr;
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    // One handler serves the three date boxes. Each closure copies its pointer, because the loop
    // variable is gone when focus is lost.
    for (forms::DateEdit* date : {txtDateBecomingQORCust, txtCreditCardExpDt, txtHiredDate})
        forms::onLostFocus(date, [date] { forms::RunEvent({}, [date] { return txtDate_LostFocus_Core(date); }); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmCHNCRMDetails::sSetScreenProperties(bool pblnSetOrgProp) {
    forms::RunSteps({}, [&] { return CHNCRMDetails_cr::sSetScreenProperties_Core(*this, pblnSetOrgProp); });
}

void frmCHNCRMDetails::sLoadCRM() {
    forms::RunSteps({}, [this] { return CHNCRMDetails_cr::sLoadCRM_Core(*this); });
}

void frmCHNCRMDetails::sSaveCRM() {
    forms::RunSteps({}, [this] { return CHNCRMDetails_cr::sSaveCRM_Core(*this); });
}

}  // namespace koru
