/*
 * Wires the dialog's events to their cores in two stages: the constructor runs the load once, and
 * showing the screen runs the fill. The typing limits go through List_GotFocus_Core, which calls
 * back into TextLimit here.
 */
#include "sections/property/frmCatastropheDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/property/catastro_cr.h"

#include <QShowEvent>

namespace koru {

using namespace catastro_cr;

frmCatastropheDetail::frmCatastropheDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmCatastropheDetail_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked,
                [this] { return frmCatastropheDetail_cmdCancel_Click_Core(*this); });
    // Entering a list limits its typing; the flood zone does it on its Change, which a drop-down list
    // never raises.
    const std::pair<QComboBox*, int> limits[] = {{cmbCrestaCd, 4},  {cmbSubZone, 30},   {cmbSusceptEQ, 10},
                                                 {cmbSusceptFD, 10}, {cmbSusceptWS, 10}, {cmbWindZone, 20}};
    // The list and limit are copied into each handler, since the table is local to the constructor
    // and gone by the time a list gets the focus.
    for (const auto& [list, limit] : limits)
        forms::onGotFocus(list, [this, list = list, limit = limit] {
            forms::RunEvent({}, [&] { return frmCatastropheDetail_List_GotFocus_Core(*this, list, limit); });
        });
    forms::bind(cmbFloodZone, &QComboBox::editTextChanged,
                [this] { return frmCatastropheDetail_List_GotFocus_Core(*this, cmbFloodZone, 30); });
    forms::RunEvent({}, [this] { return frmCatastropheDetail_Form_Load_Core(*this); });
}

void frmCatastropheDetail::TextLimit(int length, QWidget* control) {
    forms::RunSteps({}, [&] { return frmCatastropheDetail_TextLimit_Core(*this, length, control); });
}

void frmCatastropheDetail::Form_Activate() {
    forms::RunEvent({}, [this] { return frmCatastropheDetail_Form_Activate_Core(*this); });
}

void frmCatastropheDetail::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window. Filling again then would replace the user's unsaved choices with the held values.
    if (!event->spontaneous()) Form_Activate();
}

}  // namespace koru
