/*
 * Connects the reprint and cancel buttons of the archive reprint dialog to ReprintArchive_cr and
 * runs Form_Load_Core once they are connected. A close from the window's close box is refused and
 * replaced by a press of cmdCancel, so cmdCancel_Click_Core handles both.
 */
#include "documents/frmReprintArchive.h"

#include "documents/ReprintArchive_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

frmReprintArchive::frmReprintArchive(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace ReprintArchive_cr;
    forms::bind(cmdReprint, &QPushButton::clicked, [this] { return cmdReprint_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmReprintArchive::QueryUnload(bool& cancel, int unloadMode) {
    // The close box presses Cancel.
    if (unloadMode == forms::vbFormControlMenu) {
        cancel = true;
        cmdCancel->click();
    }
}

}  // namespace koru
