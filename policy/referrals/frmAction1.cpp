/*
 * Builds the wizard's first step and ties its four buttons to their cores. The load core runs
 * last, once the controls exist and the buttons are bound.
 */
#include "policy/referrals/frmAction1.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/named.h"
#include "policy/referrals/FrmAction1_Cr.h"

#include <QCheckBox>

namespace koru {

frmAction1::frmAction1(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace FrmAction1_Cr;
    forms::bind(cmdBack, &QPushButton::clicked, [this] { return frmAction1_cmdBack_Click_Core(*this); });
    forms::bind(cmdNext, &QPushButton::clicked, [this] { return frmAction1_cmdNext_Click_Core(*this); });
    forms::bind(cmdFinish, &QPushButton::clicked, [this] { return frmAction1_cmdFinish_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmAction1_cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmAction1_Form_Load_Core(*this); });
}

// Looks the box up by name at each call: index 1 gives chkAction_1. The cores use the result
// without a check, so both names must stay in the form.
QCheckBox* frmAction1::chkAction(int index) const {
    return forms::NamedControl<QCheckBox>(this, QStringLiteral("chkAction_%1").arg(index));
}

}  // namespace koru
