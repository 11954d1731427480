/*
 * Builds the wizard's second step and ties its four buttons to their cores. The load core comes
 * last because it sets the check boxes that setupUi creates.
 */
#include "policy/referrals/frmAction2.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/named.h"
#include "policy/referrals/Action2_cr.h"

#include <QCheckBox>

namespace koru {

frmAction2::frmAction2(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace Action2_cr;
    forms::bind(cmdBack, &QPushButton::clicked, [this] { return frmAction2_cmdBack_Click_Core(*this); });
    forms::bind(cmdNext, &QPushButton::clicked, [this] { return frmAction2_cmdNext_Click_Core(*this); });
    forms::bind(cmdFinish, &QPushButton::clicked, [this] { return frmAction2_cmdFinish_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmAction2_cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmAction2_Form_Load_Core(*this); });
}

// Index 3 gives chkForm_3. The load core goes through 0 to 4 and uses each result unchecked, so
// renaming a box in the form breaks the load.
QCheckBox* frmAction2::chkForm(int index) const {
    return forms::NamedControl<QCheckBox>(this, QStringLiteral("chkForm_%1").arg(index));
}

}  // namespace koru
