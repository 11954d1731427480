/*
 * Connects the document viewer's scroll, reprint and close buttons to the core functions of
 * DocViewer_cr, then loads the document through Form_Load_Core once the handlers are in place.
 * Closing by the window's close box is turned into a press of cmdCancel, so both ways out run the
 * same code.
 */
#include "documents/frmDocViewer.h"

#include "documents/DocViewer_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

frmDocViewer::frmDocViewer(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace DocViewer_cr;
    forms::bind(imageUpButton, &QToolButton::clicked, [this] { return imageUpButton_Click_Core(*this); });
    forms::bind(imageDownButton, &QToolButton::clicked, [this] { return imageDownButton_Click_Core(*this); });
    forms::bind(cmdReprint, &QPushButton::clicked, [this] { return cmdReprint_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmDocViewer::QueryUnload(bool& cancel, int unloadMode) {
    // The close box presses Close.
    if (unloadMode == forms::vbFormControlMenu) {
        // The close itself is refused and cmdCancel_Click_Core decides what follows; other unload
        // modes pass untouched. QPushButton::click does nothing while the button is disabled, so
        // the screen would then stay open.
        cancel = true;
        cmdCancel->click();
    }
}

}  // namespace koru
