#include "shell/frmOptionSelect.h"

#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "shell/OptionSelect_cr.h"

#include "ui_frmOptionSelect.h"

namespace koru {

frmOptionSelect::frmOptionSelect(QWidget* parent) : QDialog(parent), ui_(new Ui::frmOptionSelect) {
    ui_->setupUi(this);
    optIndication = ui_->optIndication;
    optQuote = ui_->optQuote;
    cmdOk = ui_->cmdOk;
    cmdCancel = ui_->cmdCancel;
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOk, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return OptionSelect_cr::frmOptionSelect_cmdOk_Click_Core(*this); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        forms::RunEvent({}, [this] { return OptionSelect_cr::frmOptionSelect_cmdCancel_Click_Core(*this); });
    });
    forms::RunEvent({}, [this] { return OptionSelect_cr::frmOptionSelect_Form_Load_Core(*this); });
}

frmOptionSelect::~frmOptionSelect() { delete ui_; }

// Esc is Cancel.
void frmOptionSelect::reject() { cmdCancel->click(); }

}  // namespace koru
