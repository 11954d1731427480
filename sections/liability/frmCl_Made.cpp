/*
 * Connects the claims-made dialog to its cores and holds no business logic itself. User events
 * pass through bind or RunEvent, while the public methods that the cores and other screens can
 * call pass through RunSteps. The constructor builds the controls, registers the screen as loaded,
 * connects the handlers and runs the load core last, so that core finds a complete screen.
 */
#include "sections/liability/frmCl_Made.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "sections/liability/Clmade_cr.h"

namespace koru {

using namespace Clmade_cr;

frmCl_Made::frmCl_Made(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    wire();
    forms::RunEvent({}, [this] { return frmCl_Made_Form_Load_Core(*this); });
}

void frmCl_Made::wire() {
    // Adapts a core that takes the screen to the parameterless call bind wants. The function
    // pointer is captured by value because the handler outlives this method.
    const auto core = [this](bool (*f)(frmCl_Made&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, core(frmCl_Made_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmCl_Made_cmdCancel_Click_Core));
    forms::onClick(txt_NoDays, [this] { forms::RunEvent({}, [this] { return frmCl_Made_txt_NoDays_Click_Core(*this); }); });
    forms::onLostFocus(txt_NoDays, [this] {
        forms::RunEvent({}, [this] { return frmCl_Made_txt_NoDays_LostFocus_Core(*this); });
    });
    // The casts give the list one element type, as the boxes need not share a class. Each handler
    // keeps its own copy of the pointer, which tells the shared core which box was left.
    for (QWidget* box : {static_cast<QWidget*>(sidt_RetCovDt), static_cast<QWidget*>(sidt_PriActs),
                         static_cast<QWidget*>(sidt_PenPriLit), static_cast<QWidget*>(sidt_WarDt)})
        forms::onLostFocus(box, [this, box] {
            forms::RunEvent({}, [this, box] { return frmCl_Made_DateBox_LostFocus_Core(*this, box); });
        });
}

QString frmCl_Made::Parent_Form() {
    // RunSteps hands back only a bool, so the text leaves through this variable; it stays empty if
    // the core does not set it.
    QString mode;
    forms::RunSteps({}, [&] {
        mode = frmCl_Made_Parent_Form_Core(*this);
        return true;
    });
    return mode;
}
void frmCl_Made::Load_Pl_data() { forms::RunSteps({}, [this] { return frmCl_Made_Load_Pl_data_Core(*this); }); }
void frmCl_Made::Load_Gl_Data() { forms::RunSteps({}, [this] { return frmCl_Made_Load_Gl_Data_Core(*this); }); }
void frmCl_Made::Enquiry_Data() { forms::RunSteps({}, [this] { return frmCl_Made_Enquiry_Data_Core(*this); }); }
bool frmCl_Made::Validate_Data() {
    return forms::RunSteps({}, [this] { return frmCl_Made_Validate_Data_Core(*this); });
}
bool frmCl_Made::Update_Rec_Gl() {
    return forms::RunSteps({}, [this] { return frmCl_Made_Update_Rec_Gl_Core(*this); });
}
bool frmCl_Made::Update_Rec_Pl() {
    return forms::RunSteps({}, [this] { return frmCl_Made_Update_Rec_Pl_Core(*this); });
}

void frmCl_Made::QueryUnload(bool& cancel, int unloadMode) {
    // Only the window's close button leads to the question here; an unload for any other reason
    // passes without it.
    if (unloadMode == forms::vbFormControlMenu && !CancelConfirmed()) cancel = true;
}

// The base reject is not called, so Escape cannot hide the dialog past the Cancel core. While
// Cancel is disabled, the click and therefore Escape do nothing.
void frmCl_Made::reject() { cmdCancel->click(); }

}  // namespace koru
