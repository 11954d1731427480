#include "clients/frmThClientInfo.h"

#include "clients/ThClientInfo_cr.h"
#include "common/services/countryclient.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

frmThClientInfo::frmThClientInfo(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The sub-screens and the shared routines reach the open screen through its slot.
    gfrmClientInfo = this;
    forms::markLoaded(this);
    forms::RunEvent({}, [this] { return ThClientInfo_cr::Form_Load_Core(*this); });
}

}  // namespace koru
