/*
 * Builds the About box, wires its OK button to the core function and runs the load core last, when
 * the controls exist.
 */
#include "shell/frmAbout.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "shell/About_cr.h"
#include "shell/program_icon.h"

namespace koru {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The picture's maximum width sets the icon size, and the pixel ratio keeps it sharp on scaled
    // displays.
    imgIcon->setPixmap(ProgramIconPixmap(imgIcon->maximumWidth(), devicePixelRatioF()));
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return About_cr::frmAbout_cmdOK_Click_Core(*this); });
    forms::RunEvent({}, [this] { return About_cr::frmAbout_Form_Load_Core(*this); });
}

}  // namespace koru
