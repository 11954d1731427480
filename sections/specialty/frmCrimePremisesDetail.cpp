/*
 * Connects OK and Cancel of the premises dialog to their cores and runs the load core from the
 * constructor. Display and currency conversion are methods on the form, so the load core calls
 * back through them instead of calling their cores directly.
 */
#include "sections/specialty/frmCrimePremisesDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/specialty/frmCrimePremisesDetail_cr.h"

namespace koru {

using namespace frmCrimePremisesDetail_cr;

frmCrimePremisesDetail::frmCrimePremisesDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmCrimePremisesDetail_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmCrimePremisesDetail_cmdCancel_Click_Core(*this); });
    // Comes after setupUi and the bindings, because the load core works on the finished controls.
    forms::RunEvent({}, [this] { return frmCrimePremisesDetail_Form_Load_Core(*this); });
}

void frmCrimePremisesDetail::Display_data() {
    forms::RunSteps({}, [this] { return frmCrimePremisesDetail_Display_data_Core(*this); });
}

void frmCrimePremisesDetail::SubCrimePremXQ5Conv() {
    forms::RunSteps({}, [this] { return frmCrimePremisesDetail_SubCrimePremXQ5Conv_Core(*this); });
}

}  // namespace koru
