#include "shell/frmLanguageSelect.h"

#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "shell/Lang_for_ba.h"
#include "shell/Lang_for_cr.h"

#include "ui_frmLanguageSelect.h"

namespace koru {

frmLanguageSelect::frmLanguageSelect(QWidget* parent) : QDialog(parent), ui_(new Ui::frmLanguageSelect) {
    ui_->setupUi(this);
    cmbLanguage = ui_->cmbLanguage;
    cmbDate = ui_->cmbDate;
    txtDateFormat = ui_->txtDateFormat;
    cmdOK = ui_->cmdOK;
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        forms::RunEvent({}, [this] { return Lang_for_cr::frmLanguageSelect_cmdOK_Click_Core(*this); });
    });
    forms::RunEvent([this] { return Lang_for_ba::frmLanguageSelect_Form_Load_Before(*this); },
                    [this] { return Lang_for_cr::frmLanguageSelect_Form_Load_Core(*this); });
}

frmLanguageSelect::~frmLanguageSelect() { delete ui_; }

void frmLanguageSelect::frmLanguageSelect_LoadLanguages() {
    forms::RunEvent({}, [this] { return Lang_for_cr::frmLanguageSelect_LoadLanguages_Core(*this); });
}

}  // namespace koru
