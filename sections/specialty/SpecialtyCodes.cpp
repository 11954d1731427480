/*
 * Connects the screen's controls to the cores and wraps each core in a runner: the buttons through
 * bind, the list picks and the load through RunEvent, the public methods through RunSteps. The
 * buttons and both list vectors must be set before wireAndLoad, which uses them without a null
 * check.
 */
#include "sections/specialty/SpecialtyCodes.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "sections/specialty/SpecialtyCodes_cr.h"

namespace koru {

using namespace SpecialtyCodes_cr;

namespace {

constexpr qint16 kKeyS = 83;
constexpr qint16 kShiftCtrl = 2;

bool ctrlS(qint16 keyCode, qint16 shift) { return keyCode == kKeyS && (shift & kShiftCtrl) != 0; }

}  // namespace

void SpecialtyCodesForm::wireAndLoad(const std::function<bool()>& loadBefore) {
    forms::bind(OK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(Cancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    const auto pick = [this] { forms::RunEvent({}, [this] { return List_Click_Core(*this); }); };
    for (const SpecialtyChoice& c : Choices) {
        connect(c.list, &QComboBox::activated, this, pick);
        // Ctrl+S runs the list's click as if the user had picked.
        forms::onControlKeyDown(c.list, [pick](qint16& keyCode, qint16& shift) {
            if (ctrlS(keyCode, shift)) pick();
        });
    }
    for (int i = 0; i < SeveralChoices.size(); ++i) {
        // Captures the index, not the loop's entry, so the handler reads SeveralChoices when the
        // event comes.
        const auto click = [this, i] {
            forms::RunEvent({}, [this, i] { return SeveralChoices_Click_Core(*this, SeveralChoices[i]); });
        };
        connect(SeveralChoices[i].list, &QListWidget::itemSelectionChanged, this, click);
        forms::onControlKeyDown(SeveralChoices[i].list, [click](qint16& keyCode, qint16& shift) {
            if (ctrlS(keyCode, shift)) click();
        });
    }
    // The load runs last, with the handlers already connected; the cores therefore block the
    // lists' signals while they fill and select.
    forms::RunEvent(loadBefore, [this] { return Form_Load_Core(*this); });
}

void SpecialtyCodesForm::LoadCommon() {
    forms::RunSteps({}, [this] { return LoadCommon_Core(*this); });
}
void SpecialtyCodesForm::LoadSpecific() {
    forms::RunSteps({}, [this] { return LoadSpecific_Core(*this); });
}
void SpecialtyCodesForm::loadDefault() {
    forms::RunSteps({}, [this] { return loadDefault_Core(*this); });
}

qint16 SpecialtyCodesForm::CheckValid() {
    // Starts at 0, not valid, so a core that ends early cannot let a save through.
    qint16 result = 0;
    forms::RunSteps({}, [&] { return CheckValid_Core(*this, result); });
    return result;
}

bool SpecialtyCodesForm::Insert() {
    bool result = false;
    forms::RunSteps({}, [&] { return Insert_Core(*this, result); });
    return result;
}

// Goes through the button, so Esc runs the same core as a click; a disabled button ignores
// click().
void SpecialtyCodesForm::reject() { Cancel->click(); }

}  // namespace koru
