/*
 * Connects the link list's grid and buttons to the steps in DisplayLink_cr and runs the load steps
 * once everything is wired. The two public methods only pass the dialog on to the routines of the
 * same name.
 */
#include "clients/frmDisplayLink.h"

#include "clients/DisplayLink_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"

#include <QKeySequence>
#include <QShortcut>

namespace koru {

frmDisplayLink::frmDisplayLink(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Escape closes the list also from inside its grid.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Going through the button keeps one way out for mouse and Escape; click() does nothing while
    // cmdOK is disabled.
    connect(escape, &QShortcut::activated, cmdOK, &QPushButton::click);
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
