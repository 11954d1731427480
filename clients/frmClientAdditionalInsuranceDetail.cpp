/*
 * Connects the additional insured dialog's name box and buttons to the step functions in
 * ClientAdditionalInsuranceDetail_cr, then starts the load step once the widgets exist and the
 * handlers are bound.
 */
#include "clients/frmClientAdditionalInsuranceDetail.h"

#include "clients/ClientAdditionalInsuranceDetail_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"

namespace koru {

frmClientAdditionalInsuranceDetail::frmClientAdditionalInsuranceDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    grdAddlInsured->setColumnWidth(0, 110);
    forms::markLoaded(this);
    using namespace ClientAdditionalInsuranceDetail_cr;
    // The key is passed on by reference through both lambdas; a copy in either would lose a change
    // the step makes to it.
    forms::onKeyPress(txtClientName, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtClientName_KeyPress_Core(*this, key); });
    });
    forms::bind(cmdDelete, &QPushButton::clicked, [this] { return cmdDelete_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

}  // namespace koru
