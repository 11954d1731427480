/*
 * Connects the boxes and buttons of the new-book screen to their core functions. One key handler
 * serves the three number boxes, and the book number and first note have a further step when they
 * lose the focus. Loading comes last and is the one event here with a step before its core.
 */
#include "policy/covernotes/frmNewCovBkDet.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "policy/covernotes/NewCovBkDet_ba.h"
#include "policy/covernotes/NewCovBkDet_cr.h"

namespace koru {

using namespace NewCovBkDet_cr;

frmNewCovBkDet::frmNewCovBkDet(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // Only the book number may hold letters; the two note numbers take digits.
    const struct {
        QLineEdit* box;
        bool letters;
    } boxes[] = {{txtCovBkNo, true}, {txtStartNoteNo, false}, {txtEndNoteNo, false}};
    // Each entry is copied into its handler, since the array ends with the constructor and a
    // reference would outlive it.
    for (const auto& b : boxes)
        forms::onKeyPress(b.box, [this, b](qint16& key) {
            forms::RunEvent({}, [&] { return NoteBox_KeyPress_Core(*this, key, b.letters); });
        });
    forms::onLostFocus(txtStartNoteNo,
                       [this] { forms::RunEvent({}, [this] { return txtStartNoteNo_LostFocus_Core(*this); }); });
    forms::onLostFocus(txtCovBkNo,
                       [this] { forms::RunEvent({}, [this] { return txtCovBkNo_LostFocus_Core(*this); }); });
    forms::bind(cmdIssue, &QPushButton::clicked, [this] { return cmdIssue_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    // The first argument is the step before the core, which the other events leave empty.
    forms::RunEvent([this] { return NewCovBkDet_ba::Form_Load_Before(*this); },
                    [this] { return Form_Load_Core(*this); });
}

// Escape and the close box leave as Cancel does.
void frmNewCovBkDet::reject() { cmdCancel->click(); }

}  // namespace koru
