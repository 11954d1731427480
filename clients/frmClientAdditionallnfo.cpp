/*
 * Connects OK and Cancel of the individual's details dialog to the step functions in
 * ClientAdditionallnfo_cr and then starts the load step, which needs the widgets that setupUi
 * creates.
 */
#include "clients/frmClientAdditionallnfo.h"

#include "clients/ClientAdditionallnfo_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"

namespace koru {

frmClientAdditionallnfo::frmClientAdditionallnfo(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace ClientAdditionallnfo_cr;
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

}  // namespace koru
