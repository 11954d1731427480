#include "common/dialogs/frmProgress.h"

#include "common/dialogs/Progress_cr.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "ui_frmProgress.h"

namespace koru {

frmProgress::frmProgress(QWidget* parent) : QDialog(parent), ui_(new Ui::frmProgress) {
    ui_->setupUi(this);
    panProgress = ui_->panProgress;
    panInfo = ui_->panInfo;
    forms::markLoaded(this);
    forms::RunEvent({}, [this] { return Progress_cr::Form_Load_Core(*this); });
}

frmProgress::~frmProgress() { delete ui_; }

frmProgress* LoadProgressForm() {
    if (auto* loaded = qobject_cast<frmProgress*>(forms::loadedScreen("frmProgress"))) return loaded;
    return new frmProgress;
}

}  // namespace koru
