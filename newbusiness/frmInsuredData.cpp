/*
 * Binds Save and Cancel to their cores and then runs the load core; Escape clicks cmdCancel, so it
 * depends on the binding made here as well.
 */
#include "newbusiness/frmInsuredData.h"

#include "newbusiness/InsuredData_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"

namespace koru {

frmInsuredData::frmInsuredData(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace InsuredData_cr;
    forms::bind(cmdSave, &QPushButton::clicked, [this] { return cmdSave_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

}  // namespace koru
