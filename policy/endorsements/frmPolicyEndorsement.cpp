/*
 * Connects the policy endorsement dialog's controls to handlers that live in two namespaces: pba
 * holds what goes before OK and Cancel, pcr the main behaviour. The constructor binds everything
 * and then runs the load. The public methods let other code start the same handlers or ask a
 * question without touching the controls.
 */
#include "policy/endorsements/frmPolicyEndorsement.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "policy/endorsements/PolicyEndorsement_ba.h"
#include "policy/endorsements/PolicyEndorsement_cr.h"

namespace koru {

namespace pcr = PolicyEndorsement_cr;
namespace pba = PolicyEndorsement_ba;

// The order matters: setupUi creates the widgets that the bindings refer to, and the load comes
// last so that handlers are already in place when it changes the lists.
frmPolicyEndorsement::frmPolicyEndorsement(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Gathers the three option buttons so that position matches the number in the name, for
    // example index 2 is optPremiumCalc_2.
    optPremiumCalc = {optPremiumCalc_0, optPremiumCalc_1, optPremiumCalc_2};
    forms::markLoaded(this);
    forms::bind(cmdRight, &QPushButton::clicked, [this] { return pcr::cmdRight_Click_Core(*this); });
    forms::bind(cmdLeft, &QPushButton::clicked, [this] { return pcr::cmdLeft_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return pba::cmdOK_Click_Before(*this); },
                [this] { return pcr::cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return pba::cmdCancel_Click_Before(*this); },
                [this] { return pcr::cmdCancel_Click_Core(*this); });
    // This signal also fires when code changes the selection, not just on a user's click, so the
    // handler can run while another one is moving items.
    forms::bind(lstEndorsement, &QListWidget::itemSelectionChanged,
                [this] { return pcr::lstEndorsement_click_Core(*this); });
    forms::bind(lstSelEndorsement, &QListWidget::itemSelectionChanged,
                [this] { return pcr::lstSelEndorsement_click_Core(*this); });
    // A double-click has no hooks: it presses the move button.
    connect(lstEndorsement, &QListWidget::itemDoubleClicked, this, [this] {
        if (cmdRight->isEnabled()) cmdRight->click();
    });
    connect(lstSelEndorsement, &QListWidget::itemDoubleClicked, this, [this] {
        forms::RunEvent({}, [this] { return pcr::cmdLeft_Click_Core(*this); });
    });
    forms::onControlKeyDown(lstEndorsement, [this](qint16& keyCode, qint16& shift) {
        forms::RunEvent({}, [&] { return pcr::lstEndorsement_KeyDown_Core(*this, keyCode, shift); });
    });
    forms::onControlKeyDown(lstSelEndorsement, [this](qint16& keyCode, qint16& shift) {
        forms::RunEvent({}, [&] { return pcr::lstSelEndorsement_KeyDown_Core(*this, keyCode, shift); });
    });
    forms::RunEvent({}, [this] { return pcr::Form_Load_Core(*this); });
}

void frmPolicyEndorsement::GetPolicyEndor() {
    forms::RunSteps({}, [this] { return pcr::GetPolicyEndor_Core(*this); });
}

void frmPolicyEndorsement::GetSelPolicyEnds() {
    forms::RunSteps({}, [this] { return pcr::GetSelPolicyEnds_Core(*this); });
}

void frmPolicyEndorsement::DispEnqRecords() {
    forms::RunSteps({}, [this] { return pcr::DispEnqRecords_Core(*this); });
}

// Runs the move directly instead of clicking cmdRight, so it works even while that button is
// disabled.
void frmPolicyEndorsement::cmdRight_Click_Substitute() {
    forms::RunEvent({}, [this] { return pcr::cmdRight_Click_Core(*this); });
}

// Passes the same before-hook and core as the OK button's binding; keep the two in step when
// either changes.
void frmPolicyEndorsement::cmdOk_Click_Substitute() {
    forms::RunEvent([this] { return pba::cmdOK_Click_Before(*this); }, [this] { return pcr::cmdOK_Click_Core(*this); });
}

bool frmPolicyEndorsement::CheckListSelectred4() {
    // Stays false unless the core sets it, so a step that leaves it alone reads as "no".
    bool answer = false;
    forms::RunSteps({}, [&] { return pcr::CheckListSelectred4_Core(*this, answer); });
    return answer;
}

bool frmPolicyEndorsement::PolicyIsAuditable() {
    // Starts as true, the opposite of CheckListSelectred4: the policy counts as auditable unless
    // the core says otherwise.
    bool answer = true;
    forms::RunSteps({}, [&] { return pcr::PolicyIsAuditable_Core(*this, answer); });
    return answer;
}

// Escape and the close box leave as Cancel does.
void frmPolicyEndorsement::reject() { cmdCancel->click(); }

}  // namespace koru
