/*
 * Routes the events of the maintenance screen to two sets of functions, PolicyMaint_cr for most of
 * them and PolicyMaint_ba for the additional producer's name keys and the step given after the
 * load. Producer and M-agent share the same key cores, told apart by a role number. The dialog
 * itself holds only the loaded state that the header declares.
 */
#include "policy/maintenance/frmPolicyMaint.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "policy/maintenance/PolicyMaint_ba.h"
#include "policy/maintenance/PolicyMaint_cr.h"

namespace koru {

namespace cr = PolicyMaint_cr;
namespace ba = PolicyMaint_ba;

frmPolicyMaint::frmPolicyMaint(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cr::frmPolicyMaint_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cr::frmPolicyMaint_cmdCancel_Click_Core(*this); });
    // The role is captured by value because the handler outlives this constructor. The key is
    // passed by reference, so the core can alter it.
    const auto numberKeys = [this](QLineEdit* box, int role) {
        forms::onKeyPress(box, [this, role](qint16& key) {
            forms::RunEvent({}, [&] { return cr::ProducerNo_KeyPress_Core(*this, role, key); });
        });
    };
    numberKeys(txtProducerNo, cr::kProducer);
    numberKeys(txtMAgtNo, cr::kMAgt);
    forms::onKeyPress(txtProducerName, [this](qint16& key) {
        forms::RunEvent({}, [&] { return cr::ProducerName_KeyPress_Core(*this, cr::kProducer, key); });
    });
    forms::onKeyPress(txtMAgtName, [this](qint16& key) {
        forms::RunEvent({}, [&] { return cr::ProducerName_KeyPress_Core(*this, cr::kMAgt, key); });
    });
    // The hook returns nothing, so the step reports success itself.
    forms::onKeyPress(txtAddlProducerName, [this](qint16& key) {
        forms::RunEvent({}, [&] {
            ba::frmPolicyMaint_txtAddlProducerName_KeyPress_Hook(*this, key);
            return true;
        });
    });
    // Selecting the whole commission on entry lets the first typed digit replace the old amount.
    for (QLineEdit* comm : {txtProducerComm, txtMAgtComm})
        forms::onGotFocus(comm, [comm] { comm->selectAll(); });
    forms::onLostFocus(txtEffectiveDate, [this] {
        forms::RunEvent({}, [this] { return cr::txtEffectiveDate_LostFocus_Core(*this); });
    });
    // Runs after every handler is attached, with the ba function handed over as a separate step
    // from the load itself.
    forms::RunEvent({}, [this] { return cr::frmPolicyMaint_Form_Load_Core(*this); },
                    [this] { return ba::frmPolicyMaint_Form_Load_After(*this); });
}

// Escape and the close box leave as Cancel does: the work copy goes.
void frmPolicyMaint::reject() { cmdCancel->click(); }

}  // namespace koru
