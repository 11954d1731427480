#include "clients/frmDisplayLink.h"

#include "clients/DisplayLink_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"

namespace koru {

frmDisplayLink::frmDisplayLink(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace DisplayLink_cr;
    forms::bind(grdDisp, &forms::Grid::Click, [this] { return grdDisp_Click_Core(*this); });
    forms::bind(cmdDelete, &QPushButton::clicked, [this] { return cmdDelete_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmDisplayLink::DisplayLinkGridLabels() { DisplayLink_cr::DisplayLinkGridLabels(*this); }
void frmDisplayLink::LoadLinkProd() { DisplayLink_cr::LoadLinkProd(*this); }

}  // namespace koru
