#include "common/dialogs/frmProgress.h"

#include "common/dialogs/Progress_cr.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

frmProgress::frmProgress(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    forms::markLoaded(this);
    forms::RunEvent({}, [this] { return Progress_cr::Form_Load_Core(*this); });
}

frmProgress* LoadProgressForm() {
    if (auto* loaded = qobject_cast<frmProgress*>(forms::loadedScreen("frmProgress"))) return loaded;
    return new frmProgress;
}

}  // namespace koru
