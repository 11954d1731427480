#include "sections/schedules/frmRiskSched3.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "sections/schedules/frmRiskSched3_ba.h"
#include "sections/schedules/frmRiskSched3_cr.h"

namespace koru {

frmRiskSched3::frmRiskSched3(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        forms::RunEvent([this] { return frmRiskSched3_ba::frmRiskSched3_cmdOK_Click_Before(*this); },
                        [this] { return frmRiskSched3_cr::frmRiskSched3_cmdOK_Click_Core(*this); });
    });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmRiskSched3_cr::frmRiskSched3_cmdCancel_Click_Core(*this); });
    forms::bind(txtRemarks, &QPlainTextEdit::textChanged,
                [this] { return frmRiskSched3_cr::frmRiskSched3_txtRemarks_Change_Core(*this); });
    forms::onKeyPress(txtRemarks, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmRiskSched3_cr::frmRiskSched3_txtRemarks_KeyPress_Core(*this, keyAscii); });
    });
    forms::RunEvent({}, [this] { return frmRiskSched3_cr::frmRiskSched3_Form_Load_Core(*this); });
}

void frmRiskSched3::reject() { cmdCancel->click(); }

}  // namespace koru
