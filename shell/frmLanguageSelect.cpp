/*
 * Connects the language choice to its core functions, with a before step ahead of the load core.
 * The list can also be filled from outside through the public method, and Esc takes the same path
 * as the close button.
 */
#include "shell/frmLanguageSelect.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "shell/Lang_for_ba.h"
#include "shell/Lang_for_cr.h"
#include "shell/program_icon.h"

namespace koru {

frmLanguageSelect::frmLanguageSelect(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    imgImage1->setPixmap(ProgramIconPixmap(imgImage1->maximumWidth(), devicePixelRatioF()));
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked,
                [this] { return Lang_for_cr::frmLanguageSelect_cmdOK_Click_Core(*this); });
    // Bound before the load, so filling the empty list can already raise this event. Picking the
    // entry that is already current raises nothing.
    forms::bind(cmbLanguage, &QComboBox::currentIndexChanged,
                [this] { return Lang_for_cr::frmLanguageSelect_cmbLanguage_Click_Core(*this); });
    forms::RunEvent([this] { return Lang_for_ba::frmLanguageSelect_Form_Load_Before(*this); },
                    [this] { return Lang_for_cr::frmLanguageSelect_Form_Load_Core(*this); });
}

void frmLanguageSelect::frmLanguageSelect_LoadLanguages() {
    forms::RunEvent({}, [this] { return Lang_for_cr::frmLanguageSelect_LoadLanguages_Core(*this); });
}

void frmLanguageSelect::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({},
                    [&] { return Lang_for_cr::frmLanguageSelect_Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

// Esc is the close button.
void frmLanguageSelect::reject() {
    // The core's answer in cancel is not read here, and QDialog::reject is not called, so Esc
    // alone never hides the dialog.
    bool cancel = false;
    QueryUnload(cancel, forms::vbFormControlMenu);
}

}  // namespace koru
