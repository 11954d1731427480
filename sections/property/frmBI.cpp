/*
 * Builds the dialog and ties its buttons and its two entry boxes to their cores, then runs the
 * load core from the constructor, so a new screen is already loaded when the opener gets it.
 */
#include "sections/property/frmBI.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/property/BI_cr.h"

namespace koru {

using namespace BI_cr;

frmBI::frmBI(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmBI_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmBI_cmdCancel_Click_Core(*this); });
    forms::bind(cmdScheduleInfo, &QPushButton::clicked, [this] { return frmBI_cmdScheduleInfo_Click_Core(*this); });
    forms::onLostFocus(txtIndemnityPeriod, [this] {
        forms::RunEvent({}, [this] { return frmBI_txtIndemnityPeriod_LostFocus_Core(*this); });
    });
    forms::onLostFocus(txtBIValues,
                       [this] { forms::RunEvent({}, [this] { return frmBI_txtBIValues_LostFocus_Core(*this); }); });
    // Runs last because the load core needs the controls from setupUi, and the handlers are then
    // in place for whatever it does.
    forms::RunEvent({}, [this] { return frmBI_Form_Load_Core(*this); });
}

}  // namespace koru
