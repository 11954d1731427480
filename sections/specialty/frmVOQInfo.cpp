/*
 * Builds the pop-up from its generated layout, wires Cancel to its core and runs the load core
 * last, when the widgets and connections exist; the producer read is a separate method that hands
 * over to its own core.
 */
#include "sections/specialty/frmVOQInfo.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/specialty/FrmVOQInfo_Cr.h"

namespace koru {

using namespace FrmVOQInfo_Cr;

frmVOQInfo::frmVOQInfo(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // OK does nothing: only Cancel or the close box leave the pop-up.
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return FrmVOQInfo_cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return FrmVOQInfo_Form_Load_Core(*this); });
}

void frmVOQInfo::FrmVOQInfo_GetProducerInfo() {
    forms::RunSteps({}, [this] { return FrmVOQInfo_GetProducerInfo_Core(*this); });
}

}  // namespace koru
