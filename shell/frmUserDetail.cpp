/*
 * Wires the user profile screen to its cores in USERID_cr and offers two helpers that run their
 * cores through forms::RunSteps and hand back the outcome.
 */
#include "shell/frmUserDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "shell/USERID_cr.h"

namespace koru {

frmUserDetail::frmUserDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace USERID_cr;
    // currentIndexChanged also fires when code changes the selection, so this handler can already
    // run while the load core fills the list.
    forms::bind(cmbUserID, &QComboBox::currentIndexChanged, [this] { return frmUserDetail_cmbUserId_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmUserDetail_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmUserDetail_cmdCancel_Click_Core(*this); });
    // The key goes in by reference, so the core can change what the box receives.
    forms::onKeyPress(txtOverAmt, [this](qint16& key) {
        forms::RunEvent({}, [&] { return frmUserDetail_txtOverAmt_KeyPress_Core(*this, key); });
    });
    forms::RunEvent({}, [this] { return frmUserDetail_Form_Load_Core(*this); });
}

bool frmUserDetail::select_opt_this(QComboBox* list, const QString& code) {
    return forms::RunSteps({}, [&] { return USERID_cr::frmUserDetail_select_opt_this_Core(*this, list, code); });
}

bool frmUserDetail::UsrDataValidation() {
    bool valid = true;
    // The answer comes back through valid, which starts true, and not through the step's own
    // result.
    forms::RunSteps({}, [&] { return USERID_cr::frmUserDetail_UsrDataValidation_Core(*this, valid); });
    return valid;
}

}  // namespace koru
