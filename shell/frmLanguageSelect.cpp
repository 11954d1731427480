#include "shell/frmLanguageSelect.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "shell/Lang_for_ba.h"
#include "shell/Lang_for_cr.h"

namespace koru {

frmLanguageSelect::frmLanguageSelect(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked,
                [this] { return Lang_for_cr::frmLanguageSelect_cmdOK_Click_Core(*this); });
    forms::RunEvent([this] { return Lang_for_ba::frmLanguageSelect_Form_Load_Before(*this); },
                    [this] { return Lang_for_cr::frmLanguageSelect_Form_Load_Core(*this); });
}

void frmLanguageSelect::frmLanguageSelect_LoadLanguages() {
    forms::RunEvent({}, [this] { return Lang_for_cr::frmLanguageSelect_LoadLanguages_Core(*this); });
}

}  // namespace koru
